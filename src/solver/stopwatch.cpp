/*
 * Measures elapsed time as the difference between two readings of the same clock.
 */
#include "solver/stopwatch.h"

#include <ctime>

namespace solver {

Stopwatch::Stopwatch(bool threadCpu) : threadCpu_(threadCpu), start_(Now(threadCpu)) {}

double Stopwatch::Seconds() const {
    return Now(threadCpu_) - start_;
}

double Stopwatch::Now(bool threadCpu) {
    timespec now{};
    // The CPU clock is per thread, so a stopwatch using it must be read on the thread that built
    // it.
    clock_gettime(threadCpu ? CLOCK_THREAD_CPUTIME_ID : CLOCK_MONOTONIC, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

} // namespace solver
