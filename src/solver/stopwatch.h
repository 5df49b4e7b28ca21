#pragma once

namespace solver {

// Seconds since it was started, on the wall clock or on the calling thread's CPU clock (which load on a
// shared machine does not advance).
class Stopwatch {
public:
    explicit Stopwatch(bool threadCpu = false);

    double Seconds() const;

private:
    static double Now(bool threadCpu);

    bool threadCpu_;
    double start_;
};

} // namespace solver
