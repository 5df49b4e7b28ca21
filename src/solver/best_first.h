#pragma once

#include "solver/position.h"
#include "solver/search.h"
#include "solver/transposition_table.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace solver {

// A search for wins that always carries on from the most promising state it has reached (most cards up,
// fewest face down), where the depth-first search carries on from the latest. It keeps every state it has
// not yet carried on from, so it is only run for a bounded number of states, and it proves no loss: a
// winnable position the depth-first order gets lost in is sometimes won this way soon. Every state gets
// the moves the depth-first search offers a free state, and states the table holds as lost are skipped.
class BestFirst {
public:
    explicit BestFirst(TranspositionTable& table) : search_(table) {}

    // Starts on the position, which must outlive the search; won if it is won already.
    Search::Outcome Begin(const Position& start, const Search::Limits& limits);

    // Carries on for at most this many more states (and seconds, 0 for no limit): won, or unknown when the
    // budget ran out or every state was carried on from.
    Search::Outcome Continue(std::uint64_t maxStates, double maxSeconds);

    // Whether there is nothing left to carry on from.
    bool Finished() const { return open_.empty(); }

    // Frees the kept states.
    void Release();

private:
    struct Node {
        Search::Snapshot snapshot;
        std::uint32_t parent;
        Search::Step step; // what led here from the parent
    };

    std::int64_t Score() const;
    std::vector<Move> Solution(std::uint32_t last, const Search::Step& step);

    Search search_;
    const Position* start_ = nullptr;
    std::vector<Node> nodes_;
    // (score, node) of the states not carried on from yet, as a heap: the best score first, then the latest.
    std::vector<std::pair<std::int64_t, std::uint32_t>> open_;
    std::vector<Search::Step> steps_;
};

} // namespace solver
