/*
 * Runs one solver on one thread behind a single request slot and a single answer slot, both
 * guarded by one mutex. Submit fills the request slot and raises the cancel flag; Run empties the
 * slot, lowers the flag, searches with the lock released and fills the answer slot. If 2 and then
 * 3 arrive while 1 is being searched, 2 is overwritten and only 3 gets an answer.
 */
#include "flow/solver_worker.h"

#include <chrono>
#include <utility>

// thread_ is declared last, so everything Run uses is built before the thread starts.
SolverWorker::SolverWorker(int tableBits, std::function<void()> answered)
    : answered_(std::move(answered)), thread_([this, tableBits] { Run(tableBits); }) {}

SolverWorker::~SolverWorker() {
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        quit_ = true;
        cancel_ = true;
    }
    wake_.notify_one();
    thread_.join();
}

void SolverWorker::Submit(unsigned serial, const solver::Position& position,
                          const solver::Solver::Options& options) {
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        pending_ = Request{serial, position, options};
        cancel_ = true;
    }
    wake_.notify_one();
}

std::optional<SolverWorker::Answer> SolverWorker::Take() {
    const std::lock_guard<std::mutex> lock(mutex_);
    return std::exchange(answer_, std::nullopt);
}

void SolverWorker::Run(int tableBits) {
    // Made on this thread and gone with it: the tables are touched only as a search needs them.
    solver::Solver engine(tableBits);
    while (true) {
        Request request;
        {
            std::unique_lock<std::mutex> lock(mutex_);
            wake_.wait(lock, [this] { return quit_ || pending_.has_value(); });
            if (quit_) {
                return;
            }
            request = std::move(*pending_);
            pending_.reset();
            // Lowered under the same lock that Submit raises it under, so a later cancel cannot be
            // lost.
            cancel_ = false;
        }
        request.options.cancel = &cancel_;
        const auto started = std::chrono::steady_clock::now();
        const solver::Solver::Result result = engine.Solve(request.position, request.options);
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        {
            const std::lock_guard<std::mutex> lock(mutex_);
            // A search cancelled for a newer position has nothing to say.
            if (pending_.has_value() || quit_) {
                continue;
            }
            answer_ = Answer{request.serial, result.verdict, result.states, seconds};
        }
        // Called with the mutex released, so the callback may itself call Take.
        if (answered_) {
            answered_();
        }
    }
}
