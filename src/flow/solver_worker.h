#pragma once

#include "solver/position.h"
#include "solver/solver.h"

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

// Decides positions on a thread of its own, one at a time: a position handed over while another is searched
// cancels that search. The frame only hands positions over and picks answers up; it never waits. The
// solver's tables live as long as the worker, so destroying it frees them.
class SolverWorker {
public:
    // One decided position.
    struct Answer {
        // The number the position was handed over with.
        unsigned serial = 0;
        solver::Verdict verdict = solver::Verdict::unknown;
        std::uint64_t states = 0;
        // Wall-clock time of the search.
        double seconds = 0;
    };

    // Starts the thread with a solver of that table size (see solver::Solver); answered runs on the
    // worker's thread after each answer is ready, to wake the frame loop.
    SolverWorker(int tableBits, std::function<void()> answered);
    // Cancels the search under way and waits for the thread to end.
    ~SolverWorker();
    SolverWorker(const SolverWorker&) = delete;
    SolverWorker& operator=(const SolverWorker&) = delete;

    // Hands a position over, dropping the one waiting and cancelling the one being searched.
    void Submit(unsigned serial, const solver::Position& position, const solver::Solver::Options& options);
    // The latest answer not yet taken, if any.
    std::optional<Answer> Take();

private:
    struct Request {
        unsigned serial = 0;
        solver::Position position;
        solver::Solver::Options options;
    };
    void Run(int tableBits);

    std::function<void()> answered_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::optional<Request> pending_;
    std::optional<Answer> answer_;
    bool quit_ = false;
    std::atomic<bool> cancel_{false};
    std::thread thread_;
};
