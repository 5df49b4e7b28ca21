#include "solver/solver.h"

#include "solver/search.h"

#include <algorithm>
#include <chrono>

namespace solver {

Solver::Solver(int tableBits) : table_(tableBits) {}

Solver::Result Solver::Solve(const Position& position, const Options& options) {
    Result result;
    result.problem = position.Problem();
    if (!result.problem.empty()) {
        return result;
    }
    // A winnable position the usual move order gets lost in is often won at once in another order, so many
    // short searches in shuffled orders come first. Only a search that runs to its end proves a loss, and
    // the last one, in the usual order, gets all that is left of the budget; the states the short ones
    // proved lost it need not search again.
    constexpr double kRestartShare = 0.3;
    const auto started = std::chrono::steady_clock::now();
    auto elapsed = [&] {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    };
    auto secondsLeft = [&](double limit) { return limit <= 0 ? 0.0 : std::max(limit - elapsed(), 1e-9); };
    // Draw one can copy every line of draw three (three single draws turn what one draw of three does), so
    // a deal lost in draw one is lost in draw three; and draw one is much the cheaper search.
    constexpr double kRelaxedShare = 0.25;
    if (position.drawCount == 3 && options.pruning) {
        Position relaxed = position;
        relaxed.drawCount = 1;
        Options relaxedOptions = options;
        relaxedOptions.maxStates =
            static_cast<std::uint64_t>(static_cast<double>(options.maxStates) * kRelaxedShare);
        relaxedOptions.maxSeconds = options.maxSeconds * kRelaxedShare;
        const Result drawOne = Solve(relaxed, relaxedOptions);
        result.states = drawOne.states;
        if (drawOne.verdict == Verdict::lost) {
            result.verdict = Verdict::lost;
            return result;
        }
    }
    // One run per restart and the last one.
    table_.Clear(static_cast<std::uint64_t>(std::max(options.restarts, 0)) + 1);
    Search search(table_);
    const auto restartCap =
        static_cast<std::uint64_t>(static_cast<double>(options.maxStates) * kRestartShare);
    const double restartSeconds = options.maxSeconds * kRestartShare;
    bool deadEndTested = false;
    for (int attempt = 1; attempt <= options.restarts; ++attempt) {
        if (result.states + options.restartStates > restartCap ||
            (options.maxSeconds > 0 && elapsed() >= restartSeconds)) {
            break;
        }
        const Search::Limits limits{options.restartStates,
                                    secondsLeft(restartSeconds),
                                    options.pruning,
                                    static_cast<std::uint64_t>(attempt),
                                    true,
                                    !deadEndTested};
        deadEndTested = true;
        Search::Outcome outcome = search.Run(position, limits);
        result.states += outcome.states;
        if (outcome.verdict != Verdict::unknown) {
            result.verdict = outcome.verdict;
            result.moves = std::move(outcome.moves);
            return result;
        }
    }
    const Search::Limits limits{options.maxStates - result.states,
                                secondsLeft(options.maxSeconds),
                                options.pruning,
                                0,
                                false,
                                !deadEndTested};
    Search::Outcome outcome = search.Run(position, limits);
    result.verdict = outcome.verdict;
    result.moves = std::move(outcome.moves);
    result.states += outcome.states;
    return result;
}

} // namespace solver
