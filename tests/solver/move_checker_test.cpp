/*
 * Plays moves on hand-built late-game positions and checks which ones the rules let through. Apply
 * reports whether a move was legal and changes the position that Current shows, while Wins replays
 * a whole list from a starting position and accepts it only if it ends with every card up. Most
 * tests start from NearlyWon, where a handful of moves finishes the game.
 */
#include "solver/move_checker.h"

#include "solver/deal_string.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using solver::Card;
using solver::Move;
using solver::MoveChecker;
using solver::Position;

// Everything on the foundations except the kings, which wait on the tableau, and one queen per suit.
Position NearlyWon(int drawCount) {
    Position position;
    position.drawCount = drawCount;
    // Indexed by suit, each entry being the highest rank already up. Four suits up to the jack
    // make 44 cards; the five in columns, one in the waste and two in the stock complete the 52.
    position.foundations = {11, 11, 11, 11};
    position.columns[0] = {Card{0, 13}, Card{1, 12}}; // queen of hearts on king of spades
    position.columns[1] = {Card{1, 13}};
    position.columns[2] = {Card{2, 13}};
    position.columns[3] = {Card{3, 13}};
    position.waste = {Card{2, 12}};
    position.stock = {Card{3, 12}, Card{0, 12}}; // queen of spades drawn first
    return position;
}

TEST(MoveCheckerTest, AppliesOnlyLegalMoves) {
    struct Case {
        const char* name;
        Move move;
        bool legal;
    };
    // After the kind come source, target and card count: 0, 4, 2 takes two cards from column 0 to
    // the empty column 4. That is legal because the king of spades leads them, while a count of 1
    // would bring only the queen.
    const Case cases[] = {
        {"waste queen of clubs goes up", {Move::Kind::wasteToFoundation}, true},
        {"queen of hearts goes up", {Move::Kind::columnToFoundation, 0}, true},
        {"king cannot go up before its queen", {Move::Kind::columnToFoundation, 1}, false},
        {"cannot recycle while the stock has cards", {Move::Kind::recycle}, false},
        {"queen of clubs fits on the king of hearts", {Move::Kind::wasteToColumn, 0, 1}, true},
        {"queen of clubs does not fit on the king of clubs", {Move::Kind::wasteToColumn, 0, 2}, false},
        {"the two top cards of column 0 move onto nothing", {Move::Kind::columnToColumn, 0, 4, 2}, true},
        {"a queen alone cannot fill an empty column", {Move::Kind::columnToColumn, 0, 4, 1}, false},
        {"jack of diamonds cannot come down onto a king", {Move::Kind::foundationToColumn, 3, 1}, false},
        {"column out of range", {Move::Kind::columnToFoundation, 7}, false},
        {"more cards than the column holds", {Move::Kind::columnToColumn, 0, 4, 3}, false},
    };
    for (const Case& c : cases) {
        // A fresh checker for each case keeps a legal move from changing the start of the next
        // one.
        MoveChecker checker(NearlyWon(1));
        const Position before = checker.Current();
        EXPECT_EQ(checker.Apply(c.move), c.legal) << c.name;
        if (!c.legal) {
            EXPECT_EQ(checker.Current().columns, before.columns) << c.name;
            EXPECT_EQ(checker.Current().foundations, before.foundations) << c.name;
        }
    }
}

TEST(MoveCheckerTest, DrawThreeTurnsWhatIsLeftAndRecyclesInOrder) {
    Position position = NearlyWon(3);
    MoveChecker checker(position);
    ASSERT_TRUE(checker.Apply({Move::Kind::draw}));
    EXPECT_TRUE(checker.Current().stock.empty());
    // Only two cards were left to turn, and they join the queen of clubs already in the waste. The
    // queen of diamonds, at the front of the stock, is turned last and ends on top.
    ASSERT_EQ(checker.Current().waste.size(), 3u);
    EXPECT_EQ(checker.Current().waste.back(), (Card{3, 12}));
    EXPECT_FALSE(checker.Apply({Move::Kind::draw}));
    ASSERT_TRUE(checker.Apply({Move::Kind::recycle}));
    EXPECT_TRUE(checker.Current().waste.empty());
    // The first card ever turned is again the first to come.
    EXPECT_EQ(checker.Current().stock.back(), (Card{2, 12}));
}

TEST(MoveCheckerTest, WinsOnlyWhenEveryCardIsUp) {
    const Position position = NearlyWon(1);
    const std::vector<Move> win = {
        {Move::Kind::columnToFoundation, 0},
        {Move::Kind::wasteToFoundation},
        {Move::Kind::draw},
        {Move::Kind::wasteToFoundation},
        {Move::Kind::draw},
        {Move::Kind::wasteToFoundation},
        {Move::Kind::columnToFoundation, 0},
        {Move::Kind::columnToFoundation, 1},
        {Move::Kind::columnToFoundation, 2},
        {Move::Kind::columnToFoundation, 3},
    };
    EXPECT_TRUE(MoveChecker::Wins(position, win));
    // Without the last move the king of diamonds stays in column 3, so a list of legal moves alone
    // is not enough.
    EXPECT_FALSE(MoveChecker::Wins(position, std::vector<Move>(win.begin(), win.end() - 1)));
    std::vector<Move> wrongOrder = win;
    // Moves the eighth entry to the front and shifts the first seven back by one, leaving the rest
    // in place.
    std::rotate(wrongOrder.begin(), wrongOrder.begin() + 7,
                wrongOrder.begin() + 8); // king of hearts before its queen
    EXPECT_FALSE(MoveChecker::Wins(position, wrongOrder));
}

TEST(MoveCheckerTest, TurnsUpTheCardUnderAMovedRun) {
    Position position;
    position.columns[0] = {Card{0, 5}, Card{1, 13}};
    position.faceDown[0] = 1;
    // Spades stand at 4, so the face-down five in column 0 can go up as soon as it is turned.
    position.foundations = {4, 12, 13, 13};
    position.stock = {Card{0, 13}, Card{0, 12}, Card{0, 11}, Card{0, 10},
                      Card{0, 9},  Card{0, 8},  Card{0, 7},  Card{0, 6}};
    MoveChecker checker(position);
    EXPECT_FALSE(checker.Apply({Move::Kind::columnToColumn, 0, 1, 2})); // a face-down card cannot move
    ASSERT_TRUE(checker.Apply({Move::Kind::columnToColumn, 0, 1, 1}));
    EXPECT_EQ(checker.Current().faceDown[0], 0);
    EXPECT_TRUE(checker.Apply({Move::Kind::columnToFoundation, 0}));
}

} // namespace
