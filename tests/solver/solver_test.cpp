#include "solver/solver.h"

#include "solver/deal_generator.h"
#include "solver/move_checker.h"
#include "solver/search.h"
#include "solver/transposition_table.h"

#include "sanitizer_scale.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>

namespace {

using solver::Card;
using solver::Position;
using solver::Solver;
using solver::Verdict;

class SolverModeTest : public testing::TestWithParam<int> {};

TEST_P(SolverModeTest, EveryWinOnRandomDealsReplaysUnderTheRules) {
    const int draw = GetParam();
    Solver engine(18);
    Solver::Options options;
    options.maxStates = 300000;
    const solver::DealGenerator generator(7);
    int won = 0;
    for (int i = 0; i < 40 / kScale; ++i) {
        const auto deal = generator.Make(static_cast<std::uint64_t>(i));
        const Position position = Position::FromDeal(deal.tableau, deal.stock, draw);
        const auto result = engine.Solve(position, options);
        EXPECT_TRUE(result.problem.empty());
        if (result.verdict == Verdict::won) {
            ++won;
            EXPECT_TRUE(solver::MoveChecker::Wins(position, result.moves)) << "deal " << i;
        } else {
            EXPECT_TRUE(result.moves.empty());
        }
    }
    EXPECT_GT(won, 40 / kScale / 2);
}

TEST_P(SolverModeTest, LostVerdictsHoldWithEveryPruningSwitchedOff) {
    const int draw = GetParam();
    Solver engine(20);
    Solver::Options pruned;
    pruned.maxStates = 2'000'000;
    Solver::Options plain = pruned;
    plain.pruning = false;
    int lost = 0;
    int compared = 0;
    for (std::uint64_t seed = 1; seed <= static_cast<std::uint64_t>(60 / kScale); ++seed) {
        const Position position = solver::DealGenerator(3).MakeReduced(seed, 5, draw);
        const auto fast = engine.Solve(position, pruned);
        const auto slow = engine.Solve(position, plain);
        if (fast.verdict == Verdict::unknown || slow.verdict == Verdict::unknown) {
            continue;
        }
        ++compared;
        EXPECT_EQ(fast.verdict, slow.verdict) << "seed " << seed;
        lost += fast.verdict == Verdict::lost ? 1 : 0;
        for (const auto* result : {&fast, &slow}) {
            if (result->verdict == Verdict::won) {
                EXPECT_TRUE(solver::MoveChecker::Wins(position, result->moves)) << "seed " << seed;
            }
        }
    }
    EXPECT_GT(compared, 60 / kScale / 2);
    EXPECT_GT(lost, 0);
}

TEST_P(SolverModeTest, ShuffledRestartsKeepEveryVerdictAndTheStateBudget) {
    const int draw = GetParam();
    Solver engine(18);
    Solver::Options single;
    single.maxStates = 200000;
    single.restarts = 0;
    // Restarts small enough that many deals get past them to the full search.
    Solver::Options restarted = single;
    restarted.restarts = 20;
    restarted.restartStates = 2000;
    const solver::DealGenerator generator(5);
    int compared = 0;
    for (int i = 0; i < 40 / kScale; ++i) {
        const auto deal = generator.Make(static_cast<std::uint64_t>(i));
        const Position position = Position::FromDeal(deal.tableau, deal.stock, draw);
        const auto once = engine.Solve(position, single);
        const auto again = engine.Solve(position, restarted);
        EXPECT_LE(again.states, restarted.maxStates) << "deal " << i;
        if (again.verdict == Verdict::won) {
            EXPECT_TRUE(solver::MoveChecker::Wins(position, again.moves)) << "deal " << i;
        }
        if (once.verdict != Verdict::unknown && again.verdict != Verdict::unknown) {
            ++compared;
            EXPECT_EQ(once.verdict, again.verdict) << "deal " << i;
        }
    }
    EXPECT_GT(compared, 40 / kScale / 2);
}

// One engine serving many positions, its table grown by the hard ones, answers each exactly as a fresh one.
TEST_P(SolverModeTest, AnswersDoNotDependOnEarlierPositions) {
    const int draw = GetParam();
    Solver reused(18);
    Solver::Options options;
    options.maxStates = 200000;
    const solver::DealGenerator generator(11);
    for (int i = 0; i < 16 / kScale; ++i) {
        const auto deal = generator.Make(static_cast<std::uint64_t>(i));
        const Position position = Position::FromDeal(deal.tableau, deal.stock, draw);
        const auto again = reused.Solve(position, options);
        const auto fresh = Solver(18).Solve(position, options);
        EXPECT_EQ(again.verdict, fresh.verdict) << "deal " << i;
        EXPECT_EQ(again.states, fresh.states) << "deal " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(DrawModes, SolverModeTest, testing::Values(1, 3),
                         [](const testing::TestParamInfo<int>& info) {
                             return "Draw" + std::to_string(info.param);
                         });

// Draw one can copy any draw-three line, and its search gets turns at least as long as the draw-three
// one's, so a draw-three deal lost in draw one is decided within about twice the draw-one effort, even when
// the draw-three search alone would take far longer.
TEST(SolverTest, ADrawThreeDealLostInDrawOneIsDecidedWithinTwiceThatEffort) {
    Solver engine(18);
    const solver::DealGenerator generator(13);
    int checked = 0;
    for (std::uint64_t i = 0; i < 300 / static_cast<std::uint64_t>(kScale); ++i) {
        const auto deal = generator.Make(i);
        Solver::Options options;
        options.maxStates = 300000;
        const auto drawOne = engine.Solve(Position::FromDeal(deal.tableau, deal.stock, 1), options);
        if (drawOne.verdict != Verdict::lost || drawOne.states < 5000) {
            continue; // only losses that take a search
        }
        ++checked;
        options.maxStates = drawOne.states * 3;
        const auto drawThree = engine.Solve(Position::FromDeal(deal.tableau, deal.stock, 3), options);
        EXPECT_EQ(drawThree.verdict, Verdict::lost) << "deal " << i;
    }
    EXPECT_GE(checked, 3);
}

// A search paused and carried on in many small slices goes exactly as one run to its end.
TEST(SolverTest, APausedSearchCarriesOnWhereItStopped) {
    solver::TranspositionTable table(16);
    const solver::DealGenerator generator(3);
    int longOnes = 0;
    for (std::uint64_t i = 0; i < 16; ++i) {
        const auto deal = generator.Make(i);
        const Position position = Position::FromDeal(deal.tableau, deal.stock, i % 2 == 0 ? 1 : 3);
        solver::Search::Limits limits;
        limits.maxStates = 400'000;
        table.Clear();
        solver::Search whole(table);
        const auto once = whole.Run(position, limits);
        table.Clear();
        solver::Search sliced(table);
        auto outcome = sliced.Begin(position, limits);
        while (outcome.verdict == Verdict::unknown && !sliced.Finished() &&
               sliced.States() < limits.maxStates) {
            outcome = sliced.Continue(std::min<std::uint64_t>(777, limits.maxStates - sliced.States()), 0);
        }
        EXPECT_EQ(outcome.verdict, once.verdict) << "deal " << i;
        EXPECT_EQ(sliced.States(), once.states) << "deal " << i;
        EXPECT_EQ(outcome.moves.size(), once.moves.size()) << "deal " << i;
        longOnes += once.verdict != Verdict::unknown && once.states > 10 * 777 ? 1 : 0;
    }
    EXPECT_GE(longOnes, 2); // decided only after many slices
}

// What a pruning rule does on reduced deals (ace to 4 up): the search is run with it and again with it off.
struct RuleEffect {
    int lost = 0;
    int won = 0;
    std::uint64_t statesWith = 0; // of the lost deals
    std::uint64_t statesWithout = 0;
};

// Both runs must reach the same verdict on every deal they decide, and every win found with the rule must
// replay under the rules.
RuleEffect CompareWithRuleOff(int draw, std::uint64_t deals, void (*turnOff)(solver::Search::Limits&)) {
    solver::TranspositionTable table(18);
    const solver::DealGenerator generator(20261222);
    RuleEffect effect;
    for (std::uint64_t i = 0; i < deals; ++i) {
        const Position position = generator.MakeReduced(i, 4, draw);
        solver::Search::Limits limits;
        limits.maxStates = 400'000;
        limits.testDeadEnd = false;
        table.Clear(2);
        solver::Search search(table);
        const auto with = search.Run(position, limits);
        turnOff(limits);
        const auto without = search.Run(position, limits);
        if (with.verdict == Verdict::unknown || without.verdict == Verdict::unknown) {
            continue;
        }
        EXPECT_EQ(with.verdict, without.verdict) << "draw " << draw << ", reduced deal " << i;
        if (with.verdict == Verdict::won) {
            ++effect.won;
            EXPECT_TRUE(solver::MoveChecker::Wins(position, with.moves))
                << "draw " << draw << ", reduced deal " << i;
        } else {
            ++effect.lost;
            effect.statesWith += with.states;
            effect.statesWithout += without.states;
        }
    }
    return effect;
}

// The search that proves losses does not try again, after a move, a move that commutes with it and was
// tried before it; one that marks losses tries every move. Both must reach the same verdicts, the first
// in fewer states.
TEST(SolverTest, SkippingCommutingMovesKeepsEveryVerdict) {
    for (const int draw : {1, 3}) {
        const RuleEffect effect =
            CompareWithRuleOff(draw, 60 / static_cast<std::uint64_t>(kScale),
                               [](solver::Search::Limits& limits) { limits.markLosses = true; });
        EXPECT_GE(effect.lost, 5 / kScale) << "draw " << draw;
        EXPECT_LT(effect.statesWith, effect.statesWithout) << "draw " << draw;
    }
}

// A column top lying on a face-up card that can go up is the only move the search tries, and the search that
// proves losses leaves a state unsearched when the same state with such a card up was reached before; with
// the rule off it tries every move. The verdicts must agree, the losses be proven in fewer states, and every
// win still replay.
TEST(SolverTest, PlayingCardsUpThatCanComeBackKeepsEveryVerdict) {
    for (const int draw : {1, 3}) {
        // All 60 even under the sanitizer (a few seconds there): the first few lost deals are too small to
        // show the difference in draw one.
        const RuleEffect effect =
            CompareWithRuleOff(draw, 60, [](solver::Search::Limits& limits) { limits.upFirst = false; });
        EXPECT_GE(effect.lost, 5) << "draw " << draw;
        EXPECT_GE(effect.won, 5) << "draw " << draw;
        EXPECT_LT(effect.statesWith, effect.statesWithout) << "draw " << draw;
    }
}

// Each rule that plays a card up instead of other moves, turned off alone: with it the search tries fewer
// moves, without it every move. The verdicts must agree, the losses be proven in fewer states, and every win
// still replay.
TEST(SolverTest, RulesThatPlayCardsUpKeepEveryVerdict) {
    struct Rule {
        const char* name;
        void (*turnOff)(solver::Search::Limits&);
    };
    const Rule rules[] = {
        // A talon card that can go up while the top of its foundation would count as safe (in draw three
        // only the last talon card) is the only move.
        {"talon card up", [](solver::Search::Limits& limits) { limits.talonUpFirst = false; }},
        // A card that can go up and would move alone (a column's only face-up card, or a talon card) is not
        // moved onto a column, nor onto the waiting column of a state a move or two after a free one.
        {"up rather than onto a column", [](solver::Search::Limits& limits) { limits.upNotOnto = false; }},
    };
    for (const Rule& rule : rules) {
        for (const int draw : {1, 3}) {
            const RuleEffect effect = CompareWithRuleOff(draw, 60, rule.turnOff);
            EXPECT_GE(effect.lost, 5) << rule.name << ", draw " << draw;
            EXPECT_GE(effect.won, 5) << rule.name << ", draw " << draw;
            EXPECT_LT(effect.statesWith, effect.statesWithout) << rule.name << ", draw " << draw;
        }
    }
}

// In draw three the search that proves losses offers the talon cards from the end of the talon back, so that
// of two states with the same cards, the one whose draws reach the other's place is met first and the other
// is then found seen.
// The order must change no verdict, every win must replay, and the losses take fewer states than with the
// talon offered from its start.
TEST(SolverTest, OfferingTalonCardsFromTheEndKeepsEveryVerdict) {
    const RuleEffect effect =
        CompareWithRuleOff(3, 60, [](solver::Search::Limits& limits) { limits.talonFromEnd = false; });
    EXPECT_GE(effect.lost, 5);
    EXPECT_GE(effect.won, 5);
    EXPECT_LT(effect.statesWith, effect.statesWithout);
}

TEST(SolverTest, DrawOneVerdictDoesNotDependOnTheStockOrder) {
    Solver engine(18);
    Solver::Options options;
    options.maxStates = 300000;
    const solver::DealGenerator generator(11);
    for (std::uint64_t i = 0; i < 12 / static_cast<std::uint64_t>(kScale); ++i) {
        const auto deal = generator.Make(i);
        std::vector<Verdict> verdicts;
        for (std::uint64_t order = 0; order < 6; ++order) {
            const auto stock = generator.StockOrder(deal.tableau, i, order);
            const auto verdict = engine.Solve(Position::FromDeal(deal.tableau, stock, 1), options).verdict;
            if (verdict != Verdict::unknown) {
                verdicts.push_back(verdict);
            }
        }
        EXPECT_TRUE(
            std::all_of(verdicts.begin(), verdicts.end(), [&](Verdict v) { return v == verdicts[0]; }))
            << "deal " << i;
    }
}

TEST(SolverTest, DecidesPositionsInTheMiddleOfAGame) {
    // Hearts and diamonds are up; the black cards lie in two columns, one of them with face-down cards.
    Position position;
    position.foundations = {0, 13, 0, 13};
    for (int rank = 13; rank >= 1; --rank) {
        position.columns[0].push_back(Card{0, static_cast<std::uint8_t>(rank)});
        position.columns[1].push_back(Card{2, static_cast<std::uint8_t>(rank)});
    }
    position.faceDown = {12, 12, 0, 0, 0, 0, 0};
    Solver engine(16);
    const auto won = engine.Solve(position);
    EXPECT_EQ(won.verdict, Verdict::won);
    EXPECT_TRUE(solver::MoveChecker::Wins(position, won.moves));

    // Red cards up, black aces buried, no empty column and no black card able to move: nothing can happen.
    Position stuck;
    stuck.foundations = {0, 13, 0, 13};
    stuck.columns[0] = {Card{0, 1}, Card{2, 5}};
    stuck.columns[1] = {Card{2, 1}, Card{0, 6}};
    int column = 2;
    for (int index = 0; index < 52; ++index) {
        const Card card = Card::FromIndex(index);
        if (!card.IsRed() && !(card.rank == 1 || card == Card{2, 5} || card == Card{0, 6})) {
            stuck.columns[column].push_back(card);
            column = column == 6 ? 2 : column + 1;
        }
    }
    for (int c = 0; c < 7; ++c) {
        stuck.faceDown[c] = static_cast<int>(stuck.columns[c].size()) - 1;
    }
    const auto lost = engine.Solve(stuck);
    EXPECT_EQ(lost.verdict, Verdict::lost);
    EXPECT_TRUE(lost.moves.empty());
}

struct DeadEndCase {
    const char* name;
    std::vector<Card> column0;
    std::vector<Card> stock;
    Verdict verdict;
};

// Each case laid on the late-game table (column 0 from the bottom, only its top card face up, and the
// stock) in both draw modes: the verdict with and without pruning, a loss decided by the dead-end test alone
// before any search, a win that replays.
void ExpectDeadEndVerdicts(const Position& table, const std::vector<DeadEndCase>& cases) {
    Solver engine(16);
    Solver::Options plain;
    plain.pruning = false;
    for (const auto& test : cases) {
        for (const int draw : {1, 3}) {
            Position position = table;
            position.columns[0] = test.column0;
            position.faceDown[0] = static_cast<int>(test.column0.size()) - 1;
            position.stock = test.stock;
            position.drawCount = draw;
            ASSERT_EQ(position.Problem(), "") << test.name;
            const auto fast = engine.Solve(position);
            const auto slow = engine.Solve(position, plain);
            EXPECT_EQ(fast.verdict, test.verdict) << test.name << ", draw " << draw;
            EXPECT_EQ(slow.verdict, test.verdict) << test.name << ", draw " << draw;
            if (test.verdict == Verdict::lost) {
                EXPECT_EQ(fast.states, 0u) << test.name << ", draw " << draw;
            } else {
                EXPECT_TRUE(solver::MoveChecker::Wins(position, fast.moves))
                    << test.name << ", draw " << draw;
            }
        }
    }
}

TEST(SolverTest, CardsThatCanNeverMoveLoseAtOnceAndOnlyThen) {
    // Spades to 10, hearts and diamonds to queen and all clubs are up; the king of spades stands alone in
    // column 1.
    Position table;
    table.foundations = {10, 12, 13, 12};
    table.columns[1] = {Card{0, 13}};
    const Card jackS{0, 11};
    const Card queenS{0, 12};
    const Card kingH{1, 13};
    const Card kingD{3, 13};
    const std::vector<DeadEndCase> cases = {
        // The queen needs the jack under it to go up, and both red kings lie under it too.
        {"both kings and the jack under the queen", {kingH, kingD, jackS, queenS}, {}, Verdict::lost},
        {"a king in the stock", {kingH, jackS, queenS}, {kingD}, Verdict::won},
        {"the jack in the stock", {kingH, kingD, queenS}, {jackS}, Verdict::won},
        {"the queen under the jack", {kingH, kingD, queenS, jackS}, {}, Verdict::won},
    };
    ExpectDeadEndVerdicts(table, cases);
}

TEST(SolverTest, StockCardsThatCanNeverMoveCountInTheDeadEndTest) {
    // Spades and clubs to 10, hearts to jack and diamonds to 9 are up; the black kings stand alone in columns
    // 1 and 2, the queen of hearts (free to move, so that the start has moves) in column 3.
    Position table;
    table.foundations = {10, 11, 10, 9};
    table.columns[1] = {Card{0, 13}};
    table.columns[2] = {Card{2, 13}};
    table.columns[3] = {Card{1, 12}};
    const Card tenD{3, 10};
    const Card jackD{3, 11};
    const Card queenD{3, 12};
    const Card kingD{3, 13};
    const Card jackS{0, 11};
    const Card queenS{0, 12};
    const Card jackC{2, 11};
    const Card queenC{2, 12};
    const Card kingH{1, 13};
    const std::vector<DeadEndCase> cases = {
        // The jack of diamonds fits only on the black queens, which wait in the stock for a red king, and
        // both red kings, both black jacks and the ten of diamonds lie under it.
        {"the black queens in the stock",
         {tenD, jackS, jackC, kingH, kingD, jackD},
         {queenS, queenC, queenD},
         Verdict::lost},
        // Drawn last, so that the draws of three reach it too.
        {"a red king in the stock",
         {tenD, jackS, jackC, kingH, jackD},
         {kingD, queenS, queenC, queenD},
         Verdict::won},
        {"the ten of diamonds in the stock",
         {jackS, jackC, kingH, kingD, jackD},
         {tenD, queenS, queenC, queenD},
         Verdict::won},
    };
    ExpectDeadEndVerdicts(table, cases);
}

// The game asks about one position at a time and drops a search when the player moves on: a cancel set
// before or during a search ends it with an unknown verdict.
TEST(SolverTest, ACancelledSearchEndsUnknown) {
    const auto deal = solver::DealGenerator(17).Make(0);
    const Position position = Position::FromDeal(deal.tableau, deal.stock, 3);
    Solver engine(18);
    std::atomic<bool> cancel{true};
    Solver::Options options;
    options.cancel = &cancel;
    const auto before = engine.Solve(position, options);
    EXPECT_EQ(before.verdict, Verdict::unknown);
    EXPECT_LT(before.states, 5000u);

    // Without pruning and with no budget to speak of, only the cancel can end this search.
    cancel = false;
    options.pruning = false;
    options.maxStates = std::uint64_t{1} << 60;
    Solver::Result during;
    std::thread worker([&] { during = engine.Solve(position, options); });
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    cancel = true;
    worker.join();
    EXPECT_EQ(during.verdict, Verdict::unknown);
    EXPECT_GT(during.states, 0u);

    cancel = false;
    Solver::Options plain;
    plain.maxStates = 200000;
    options = plain;
    options.cancel = &cancel;
    const auto after = engine.Solve(position, options);
    const auto fresh = Solver(18).Solve(position, plain);
    EXPECT_EQ(after.verdict, fresh.verdict) << "a cancelled engine answers the next position as a fresh one";
    EXPECT_EQ(after.states, fresh.states);
}

TEST(SolverTest, ReportsMalformedPositions) {
    Position position;
    position.foundations = {13, 13, 13, 12};
    position.columns[0] = {Card{3, 13}, Card{3, 13}};
    position.faceDown[0] = 1;
    const auto result = Solver(10).Solve(position);
    EXPECT_EQ(result.verdict, Verdict::unknown);
    EXPECT_FALSE(result.problem.empty());
    position.columns[0] = {Card{3, 13}};
    position.faceDown[0] = 0;
    position.drawCount = 2;
    EXPECT_FALSE(Solver(10).Solve(position).problem.empty());
    position.drawCount = 3;
    EXPECT_EQ(Solver(10).Solve(position).verdict, Verdict::won);
}

} // namespace
