#include "solver/best_first.h"

#include "solver/deal_generator.h"
#include "solver/move_checker.h"
#include "solver/solver.h"
#include "solver/transposition_table.h"

#include "sanitizer_scale.h"

#include <gtest/gtest.h>

namespace {

using solver::BestFirst;
using solver::Position;
using solver::Verdict;

// It finds wins only: a win replays under the rules, and a search with nothing left to try says unknown.
TEST(BestFirstTest, WinsReplayUnderTheRulesAndNoLossIsClaimed) {
    solver::TranspositionTable table(18);
    const solver::DealGenerator generator(5);
    for (const int draw : {1, 3}) {
        int won = 0;
        for (std::uint64_t i = 0; i < 30 / static_cast<std::uint64_t>(kScale); ++i) {
            const auto deal = generator.Make(i);
            const Position position = Position::FromDeal(deal.tableau, deal.stock, draw);
            table.Clear();
            BestFirst search(table);
            solver::Search::Limits limits;
            auto outcome = search.Begin(position, limits);
            if (outcome.verdict == Verdict::unknown) {
                outcome = search.Continue(100'000, 0);
            }
            ASSERT_NE(outcome.verdict, Verdict::lost) << "deal " << i;
            if (outcome.verdict == Verdict::won) {
                ++won;
                EXPECT_TRUE(solver::MoveChecker::Wins(position, outcome.moves))
                    << "draw " << draw << ", deal " << i;
            }
        }
        EXPECT_GT(won * 3, 30 / kScale) << "draw " << draw; // about half are won within this budget
    }
}

// A small reduced deal whose every state it can reach without a win: it runs out of states to carry on from.
TEST(BestFirstTest, ALostPositionEndsUnknownWithNothingLeft) {
    solver::TranspositionTable table(16);
    const solver::DealGenerator generator(20261222);
    solver::Solver engine(16);
    int checked = 0;
    for (std::uint64_t i = 0; i < 40 && checked < 3; ++i) {
        const Position position = generator.MakeReduced(i, 9, 3);
        if (engine.Solve(position).verdict != Verdict::lost) {
            continue;
        }
        table.Clear();
        BestFirst search(table);
        auto outcome = search.Begin(position, solver::Search::Limits{});
        while (outcome.verdict == Verdict::unknown && !search.Finished()) {
            outcome = search.Continue(10'000, 0);
        }
        EXPECT_EQ(outcome.verdict, Verdict::unknown) << "reduced deal " << i;
        EXPECT_TRUE(outcome.moves.empty());
        ++checked;
    }
    EXPECT_GE(checked, 1);
}

// A draw-three deal the depth-first searches do not win in a long while, which the best-first phase wins at
// once: deal 1860 of the solver bench's seeded generator (981, the bench's own, the depth-first search now
// wins without it).
TEST(BestFirstTest, TheSolverWinsADealItsDepthFirstOrderGetsLostIn) {
    const solver::DealGenerator generator(20261222);
    const auto deal = generator.Make(1860);
    const Position position = Position::FromDeal(deal.tableau, deal.stock, 3);
    solver::Solver engine(20);
    solver::Solver::Options options;
    options.maxStates = 2'000'000;
    const auto with = engine.Solve(position, options);
    ASSERT_EQ(with.verdict, Verdict::won);
    EXPECT_TRUE(solver::MoveChecker::Wins(position, with.moves));
    options.bestFirstStates = 0;
    EXPECT_EQ(engine.Solve(position, options).verdict, Verdict::unknown);
}

} // namespace
