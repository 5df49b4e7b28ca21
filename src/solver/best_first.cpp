#include "solver/best_first.h"

#include "solver/stopwatch.h"

#include <algorithm>

namespace solver {

// Cards up count for, cards face down and in the talon against; the weights were picked on hard deals,
// though others did about as well.
std::int64_t BestFirst::Score() const {
    const Search& s = search_;
    int up = 0;
    for (int f = 0; f < 4; ++f) {
        up += s.foundations_[f];
    }
    int down = 0;
    for (const Search::Column& column : s.columns_) {
        down += column.down;
    }
    return 4 * up - 6 * down - s.talonSize_;
}

Search::Outcome BestFirst::Begin(const Position& start, const Search::Limits& limits) {
    Search& s = search_;
    Search::Outcome outcome;
    start_ = &start;
    s.limits_ = limits;
    s.start_ = &start;
    s.states_ = 0;
    s.frames_.clear();
    s.pruning_ = limits.pruning;
    s.shuffling_ = false;
    s.table_.ForgetSeen();
    s.undo_.clear();
    s.steps_.clear();
    nodes_.clear();
    open_.clear();
    s.Load(start);
    s.talonFromEnd_ = false; // the talon's own order, as in the short searches
    if (s.pruning_) {
        s.PlaySafeCards();
    }
    if (s.IsWon()) {
        outcome.verdict = Verdict::won;
        outcome.moves = s.Solution(start);
        return outcome;
    }
    std::uint64_t hash = 0;
    std::uint64_t check = 0;
    s.Key(hash, check);
    s.table_.Insert(hash, check);
    nodes_.push_back(Node{});
    s.Save(nodes_.back().snapshot);
    nodes_.back().parent = 0;
    open_.emplace_back(Score(), 0);
    return outcome;
}

Search::Outcome BestFirst::Continue(std::uint64_t maxStates, double maxSeconds) {
    Search& s = search_;
    Search::Outcome outcome;
    const Stopwatch stopwatch(s.limits_.cpuClock);
    std::uint64_t states = 0;
    for (std::uint64_t expanded = 0; !open_.empty() && states < maxStates; ++expanded) {
        if ((expanded & 63) == 0 && expanded > 0 &&
            ((maxSeconds > 0 && stopwatch.Seconds() > maxSeconds) ||
             (s.limits_.cancel != nullptr && s.limits_.cancel->load(std::memory_order_relaxed)))) {
            break;
        }
        const std::uint32_t id = open_.front().second;
        s.Restore(nodes_[id].snapshot);
        s.undo_.clear();
        s.steps_.clear();
        s.GenerateInOrder(Search::Pending{});
        if (states + s.steps_.size() > maxStates) {
            break; // the state's moves are all made at once, so it waits for a budget that holds them
        }
        std::pop_heap(open_.begin(), open_.end());
        open_.pop_back();
        steps_.assign(s.steps_.begin(), s.steps_.end());
        for (const Search::Step& step : steps_) {
            s.Do(step);
            if (s.pruning_) {
                s.PlaySafeCards();
            }
            ++states;
            if (s.IsWon()) {
                outcome.verdict = Verdict::won;
                outcome.moves = Solution(id, step);
                open_.clear();
                break;
            }
            std::uint64_t hash = 0;
            std::uint64_t check = 0;
            s.Key(hash, check);
            if (s.table_.Insert(hash, check) == TranspositionTable::Probe::added) {
                const auto child = static_cast<std::uint32_t>(nodes_.size());
                nodes_.push_back(Node{});
                s.Save(nodes_.back().snapshot);
                nodes_.back().parent = id;
                nodes_.back().step = step;
                open_.emplace_back(Score(), child);
                std::push_heap(open_.begin(), open_.end());
            }
            s.UndoTo(0);
        }
    }
    s.states_ += states;
    outcome.states = states;
    return outcome;
}

void BestFirst::Release() {
    std::vector<Node>().swap(nodes_);
    std::vector<std::pair<std::int64_t, std::uint32_t>>().swap(open_);
}

// The moves are worked out again from the start: the states on the way are made anew, safe cards and all,
// and the depth-first search's record of them turns into the moves.
std::vector<Move> BestFirst::Solution(std::uint32_t last, const Search::Step& step) {
    Search& s = search_;
    std::vector<Search::Step> path{step};
    for (std::uint32_t id = last; id != 0; id = nodes_[id].parent) {
        path.push_back(nodes_[id].step);
    }
    std::reverse(path.begin(), path.end());
    s.undo_.clear();
    s.Load(*start_);
    if (s.pruning_) {
        s.PlaySafeCards();
    }
    for (const Search::Step& next : path) {
        s.Do(next);
        if (s.pruning_) {
            s.PlaySafeCards();
        }
    }
    return s.Solution(*start_);
}

} // namespace solver
