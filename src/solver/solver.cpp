#include "solver/solver.h"

#include "solver/search.h"

namespace solver {

Solver::Solver(int tableBits) : table_(tableBits) {}

Solver::Result Solver::Solve(const Position& position, const Options& options) {
    Result result;
    result.problem = position.Problem();
    if (!result.problem.empty()) {
        return result;
    }
    Search search(table_);
    Search::Outcome outcome =
        search.Run(position, Search::Limits{options.maxStates, options.maxSeconds, options.pruning});
    result.verdict = outcome.verdict;
    result.moves = std::move(outcome.moves);
    result.states = outcome.states;
    return result;
}

} // namespace solver
