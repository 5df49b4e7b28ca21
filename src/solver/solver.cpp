#include "solver/solver.h"

#include "solver/search.h"
#include "solver/stopwatch.h"

#include <algorithm>

namespace solver {

Solver::Solver(int tableBits, int startBits)
    : table_(tableBits, startBits), relaxedTable_(tableBits - 1, startBits) {}

Verdict Solver::Advance(Line& line, std::uint64_t states, double seconds, const Options& options,
                        Result& result) {
    const Stopwatch stopwatch(options.cpuClock);
    auto secondsLeft = [&] { return seconds <= 0 ? 0.0 : std::max(seconds - stopwatch.Seconds(), 1e-9); };
    const std::uint64_t before = line.states;
    Verdict verdict = Verdict::unknown;
    // A winnable position the usual move order gets lost in is often won at once in another order, so many
    // short searches in shuffled orders come first. Only a search that runs to its end proves a loss; the
    // states the short ones proved lost the full one need not search again.
    auto cancelled = [&] {
        return options.cancel != nullptr && options.cancel->load(std::memory_order_relaxed);
    };
    while (!line.full && verdict == Verdict::unknown && !cancelled()) {
        const bool testDeadEnd = line.attempt == 0;
        const bool shortOne =
            line.attempt < options.restarts && line.states + options.restartStates <= line.shortStates &&
            (options.maxSeconds <= 0 || line.seconds + stopwatch.Seconds() < line.shortSeconds);
        if (shortOne && line.states > before && line.states - before + options.restartStates > states) {
            break; // the next short search is for the next slice
        }
        if (!shortOne && line.bestFirstStates > 0) {
            Search::Outcome outcome;
            if (!line.bestFirstBegun) {
                line.bestFirstBegun = true;
                Search::Limits limits{0, 0, options.cpuClock, options.pruning, 0, false, false, options.cancel};
                outcome = line.bestFirst.Begin(line.position, limits);
            }
            if (outcome.verdict == Verdict::unknown) {
                const std::uint64_t budget = std::min(line.bestFirstStates, states - (line.states - before));
                outcome = line.bestFirst.Continue(budget, secondsLeft());
                line.bestFirstStates -= std::min(line.bestFirstStates, outcome.states);
                line.states += outcome.states;
                if (line.bestFirst.Finished() || outcome.states < budget) {
                    line.bestFirstStates = 0;
                }
            }
            if (outcome.verdict == Verdict::won) {
                verdict = Verdict::won;
                result.moves = std::move(outcome.moves);
            }
            if (line.bestFirstStates == 0) {
                line.bestFirst.Release();
            }
            if (line.states - before >= states) {
                break;
            }
            continue;
        }
        ++line.attempt;
        Search::Limits limits{shortOne ? options.restartStates : 0,
                              secondsLeft(),
                              options.cpuClock,
                              options.pruning,
                              shortOne ? static_cast<std::uint64_t>(line.attempt) : 0,
                              shortOne,
                              testDeadEnd,
                              options.cancel};
        if (!shortOne) {
            line.full = true;
            limits.maxStates = states - (line.states - before);
        }
        Search::Outcome outcome = line.search.Run(line.position, limits);
        line.states += outcome.states;
        verdict = outcome.verdict;
        if (verdict != Verdict::unknown) {
            result.moves = std::move(outcome.moves);
        }
    }
    if (line.full && verdict == Verdict::unknown && line.states - before < states && !cancelled()) {
        Search::Outcome outcome = line.search.Continue(states - (line.states - before), secondsLeft());
        line.states += outcome.states;
        verdict = outcome.verdict;
        if (verdict == Verdict::won) {
            result.moves = std::move(outcome.moves);
        }
    }
    line.seconds += stopwatch.Seconds();
    line.done = verdict != Verdict::unknown;
    return verdict;
}

Solver::Result Solver::Solve(const Position& position, const Options& options) {
    Result result;
    result.problem = position.Problem();
    if (!result.problem.empty()) {
        return result;
    }
    const Stopwatch stopwatch(options.cpuClock);
    auto secondsLeft = [&] {
        return options.maxSeconds <= 0 ? 0.0 : std::max(options.maxSeconds - stopwatch.Seconds(), 1e-9);
    };
    auto outOfTime = [&] {
        return (options.maxSeconds > 0 && stopwatch.Seconds() >= options.maxSeconds) ||
               (options.cancel != nullptr && options.cancel->load(std::memory_order_relaxed));
    };
    // The short searches take at most this share of the budget.
    constexpr double kRestartShare = 0.3;
    // One run per short search and the full one.
    const auto searches = static_cast<std::uint64_t>(std::max(options.restarts, 0)) + 2;
    table_.Clear(searches);
    Line line(position, table_);
    // In draw one the best-first phase won no deal the other searches did not (1,000 seeded deals, 1 s
    // each, and longer on the hard ones), and its costly states took about an eighth of the time of the
    // deals that take longest, so only draw three runs it.
    line.bestFirstStates =
        position.drawCount == 1 ? 0 : std::min(options.bestFirstStates, options.maxStates / 10);
    line.shortStates = static_cast<std::uint64_t>(static_cast<double>(options.maxStates) * kRestartShare);
    line.shortSeconds = options.maxSeconds * kRestartShare;

    // Draw one can copy every line of draw three (three single draws turn what one draw of three does), so
    // a deal lost in draw one is lost in draw three; and draw one is usually the cheaper search, though not
    // always. So the two take turns in slices. Draw one wins nearly every deal it wins within a few
    // thousand states: once it has gone longer without a win, the deal is mostly lost there too, and the
    // draw-one proof is then usually the shorter, so it gets ten slices to the draw-three search's one.
    // The draw-one searches may take at most 90% of the budget. Once draw one has gone two million states
    // without a win, the draw-three search waits until it ends or reaches that share: of 1,000 seeded deals
    // none that draw three won within a second had so long a draw-one search, and the draw-one proofs that
    // end near the second's end took 3-8% fewer states.
    constexpr double kRelaxedShare = 0.9;
    constexpr std::uint64_t kLongDrawOne = 20000;
    constexpr std::uint64_t kLongDrawOneSlices = 10;
    constexpr std::uint64_t kVeryLongDrawOne = 2'000'000;
    // Slices of about 10 ms, fewer for a small state budget.
    const std::uint64_t sliceStates = std::clamp<std::uint64_t>(options.maxStates / 64, 1024, 1 << 16);
    Position relaxed = position;
    relaxed.drawCount = 1;
    Line relaxedLine(relaxed, relaxedTable_);
    relaxedLine.done = position.drawCount != 3 || !options.pruning;
    if (!relaxedLine.done) {
        relaxedTable_.Clear(searches);
    }
    const auto relaxedStates =
        static_cast<std::uint64_t>(static_cast<double>(options.maxStates) * kRelaxedShare);
    relaxedLine.shortStates =
        static_cast<std::uint64_t>(static_cast<double>(relaxedStates) * kRestartShare / 2);
    relaxedLine.shortSeconds = options.maxSeconds * kRelaxedShare * kRestartShare / 2;
    while (true) {
        const std::uint64_t used = line.states + relaxedLine.states;
        if (used >= options.maxStates || outOfTime()) {
            break;
        }
        const bool relaxedTurn =
            !relaxedLine.done && relaxedLine.states < relaxedStates &&
            (options.maxSeconds <= 0 || relaxedLine.seconds < options.maxSeconds * kRelaxedShare);
        if (relaxedTurn) {
            Result ignored;
            const std::uint64_t slice =
                std::min({sliceStates * (relaxedLine.states > kLongDrawOne ? kLongDrawOneSlices : 1),
                          relaxedStates - relaxedLine.states, options.maxStates - used});
            if (Advance(relaxedLine, slice, secondsLeft(), options, ignored) == Verdict::lost) {
                result.verdict = Verdict::lost;
                break;
            }
        }
        const std::uint64_t left = options.maxStates - line.states - relaxedLine.states;
        if (left == 0 || outOfTime()) {
            break;
        }
        if (relaxedTurn && relaxedLine.states > kVeryLongDrawOne && !relaxedLine.done) {
            continue;
        }
        // Alone, the draw-three search takes all that is left.
        const std::uint64_t slice = relaxedTurn ? std::min(sliceStates, left) : left;
        const Verdict verdict = Advance(line, slice, secondsLeft(), options, result);
        if (verdict != Verdict::unknown) {
            result.verdict = verdict;
            break;
        }
    }
    if (result.verdict != Verdict::won) {
        result.moves.clear();
    }
    result.states = line.states + relaxedLine.states;
    return result;
}

} // namespace solver
