/*
 * Plays small hand-laid tables through drags and checks what the player is told about them: the
 * winnable or lost signal, the text on the top bar and the question box. The solver answers from
 * its own thread, so the tests step frames and poll for a state instead of expecting it right
 * after a move. The first test also solves the table on the test's own thread to confirm the
 * verdict shown. One test drives the worker directly, without a table.
 */
#include "core/utils.h"
#include "flow/game_control.h"
#include "flow/solver_worker.h"
#include "flow/table_position.h"
#include "flow/win_signal.h"
#include "harness/table_harness.h"
#include "platform/ui/label.h"
#include "settings/game_setting.h"
#include "solver/deal_generator.h"
#include "table/card_slot.h"
#include "table/move_rule.h"
#include "ui/ui_control.h"
#include "ui/ui_message_box_ny.h"
#include "ui/ui_top.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <map>
#include <string>
#include <thread>

namespace {

using State = WinSignal::State;

// Four foundations up to the nines, and sixteen cards in play. One move (the queen of clubs onto the king
// of diamonds) turns this winnable table into a lost one.
std::map<int, std::string> TrapTable() {
    // Piles 0 to 3 are the foundations, and the columns start at 7. Cards are listed from the
    // bottom up, with "+" for face up and "-" for face down, so the ten of spades lies hidden
    // under the queen of clubs.
    return {{0, "AS+ 2S+ 3S+ 4S+ 5S+ 6S+ 7S+ 8S+ 9S+"},
            {1, "AH+ 2H+ 3H+ 4H+ 5H+ 6H+ 7H+ 8H+ 9H+"},
            {2, "AC+ 2C+ 3C+ 4C+ 5C+ 6C+ 7C+ 8C+ 9C+"},
            {3, "AD+ 2D+ 3D+ 4D+ 5D+ 6D+ 7D+ 8D+ 9D+"},
            {7, "TC+"},
            {8, "TS- QC+"},
            {9, "QH- TD- JH+"},
            {10, "JC- JD- JS- QS+"},
            {11, "KC- KH- KS- TH- QD+"},
            {12, "KD+"}};
}

// The same foundations, every column topped by a card that can go nowhere and the tens buried: nothing is
// left to play.
std::map<int, std::string> DeadEndTable() {
    // Replaces every column, so only the foundations remain from the other table. The four kings
    // on top find no empty column, the three jacks need a queen that is buried, and the
    // foundations wait for tens that are all face down.
    std::map<int, std::string> piles = TrapTable();
    piles.erase(12);
    piles[7] = "TS- KD+";
    piles[8] = "TH- KC+";
    piles[9] = "TC- KH+";
    piles[10] = "TD- KS+";
    piles[11] = "JC- QS- JH+";
    piles[12] = "QH- QC- JD+";
    piles[13] = "QD- JS+";
    return piles;
}

class WinSignalTest : public testing::Test {
protected:
    void SetUp() override {
        table.Boot();
        GameSetting::Instance().winSignal = 1;
        signal = table.Game().Engine().Scenes().FindObjectOfType<WinSignal>();
        // A fatal failure here keeps the test body from running, so the tests can use the pointer
        // without checking it.
        ASSERT_NE(signal, nullptr);
    }
    // Runs frames until the condition holds; the solver works in real time on its own thread.
    bool WaitFor(const std::function<bool()>& condition) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (std::chrono::steady_clock::now() < until) {
            // The frame comes before the check, so the condition is never judged on the state left
            // by the caller.
            table.Game().Step();
            if (condition()) {
                return true;
            }
            // Frames alone pass no fixed amount of real time; the short sleep leaves the solver's
            // thread some to work in.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return false;
    }
    UIMessageBoxNY* OpenQuestion() {
        // The question may appear in either of two boxes, so both are looked at and the active one
        // is returned; null means that nothing is being asked.
        for (UIMessageBoxNY* box : {table.Screens().uiMessageBoxNY, table.Screens().uiMessageBoxYN}) {
            if (box != nullptr && box->Object()->ActiveSelf()) {
                return box;
            }
        }
        return nullptr;
    }
    solver::Verdict SolveTable() {
        const auto position =
            TablePosition::Read(MoveRule::Instance().allCardSlot, table.Control().DrawCount());
        // ASSERT_TRUE can't be used in a function that returns a value, so an unreadable table is
        // reported here and then comes back as unknown.
        EXPECT_TRUE(position);
        return position ? solver::Solver(18).Solve(*position).verdict : solver::Verdict::unknown;
    }
    harness::TableHarness table;
    WinSignal* signal = nullptr;
};

TEST_F(WinSignalTest, ALosingMoveTurnsTheSignalAndTheOfferTakesTheTableBackToAWinnablePosition) {
    table.Lay(TrapTable());
    ASSERT_TRUE(WaitFor([&] { return signal->Current() == State::winnable; }));
    EXPECT_EQ(signal->LastWinnable(), 0);
    const UITop* bar = table.Game().Engine().Scenes().FindObjectOfType<UITop>();
    table.Game().StepSeconds(0.05);
    EXPECT_EQ(bar->uiSignal->Text(), UITop::SignalText(static_cast<int>(State::winnable)));

    table.DragCardToPile(table.Card("QC"), 12);
    table.Settle();
    // Stops at once if the drag didn't land; otherwise the wait below would use up its 30 seconds
    // before failing.
    ASSERT_EQ(table.Describe(12), "KD+ QC+");
    ASSERT_TRUE(WaitFor([&] { return signal->Current() == State::lost; }));
    EXPECT_EQ(SolveTable(), solver::Verdict::lost);
    table.Game().StepSeconds(0.5);
    UIMessageBoxNY* question = OpenQuestion();
    ASSERT_NE(question, nullptr) << "the offer to take the moves back";
    EXPECT_EQ(question->uiText->Text(), Utils::GetLocalizationValue(WinSignal::kUndoOfferTip));
    EXPECT_EQ(bar->uiSignal->Text(), UITop::SignalText(static_cast<int>(State::lost)));

    // Read before the confirm, because the undo itself has to raise the count.
    const int moves = table.Moves();
    table.TapObject("uiConfirm");
    // Both halves are needed: an empty history shows that the move was taken back, and the signal
    // shows that the restored table has been judged again.
    ASSERT_TRUE(WaitFor([&] { return table.HistoryCount() == 0 && signal->Current() == State::winnable; }));
    EXPECT_EQ(table.Describe(8), "TS- QC+") << "the normal undo turned the ten back down";
    EXPECT_EQ(table.Describe(12), "KD+");
    EXPECT_GT(table.Moves(), moves) << "an undo counts as a move, as the undo button's does";
    EXPECT_EQ(SolveTable(), solver::Verdict::won);
    EXPECT_EQ(table.CheckInvariant(), "");

    // Offered once a game: losing again asks nothing more.
    table.Game().StepSeconds(0.5);
    table.DragCardToPile(table.Card("QC"), 12);
    table.Settle();
    ASSERT_EQ(table.Describe(12), "KD+ QC+");
    ASSERT_TRUE(WaitFor([&] { return signal->Current() == State::lost; }));
    table.Game().StepSeconds(0.5);
    EXPECT_EQ(OpenQuestion(), nullptr);
}

TEST_F(WinSignalTest, ADeadEndSaysNoMoreMovesAndOffersANewGameOrUndo) {
    GameSetting::Instance().winSignal = 0; // the notice comes with winnable deals alone
    table.Lay(DeadEndTable());
    ASSERT_TRUE(WaitFor([&] { return OpenQuestion() != nullptr; }));
    EXPECT_EQ(OpenQuestion()->uiText->Text(), Utils::GetLocalizationValue(WinSignal::kNoMovesTip));
    EXPECT_EQ(signal->Current(), State::off) << "the indicator stays hidden while it is switched off";
    table.TapObject("uiConfirm");
    ASSERT_TRUE(WaitFor([&] {
        // A full deal puts 1 + 2 + ... + 7 = 28 cards in the columns and leaves 52 - 28 = 24 in
        // the stock. The dead end was laid without a stock, so this count can't come from the old
        // table.
        return !table.Control().TableOperationRunning() && table.Pile(6)->Count() == 24;
    })) << "a new deal";
}

TEST_F(WinSignalTest, AMoveOnATableWithUsefulMovesAsksNothingWithoutTheSignal) {
    GameSetting::Instance().winSignal = 0;
    table.Lay(TrapTable());
    table.DragCardToPile(table.Card("QC"), 12);
    table.Settle();
    // That no question comes can only be checked after giving it time to open.
    table.Game().StepSeconds(1);
    EXPECT_EQ(OpenQuestion(), nullptr) << "lost, but moves are left, and the player did not ask to know";
    EXPECT_FALSE(signal->Searching());
}

// A position handed over while another is searched cancels it: the first search (which without pruning
// and with no budget to speak of would run on for hours) never answers, the second does.
TEST(SolverWorkerTest, ANewerPositionCancelsTheSearchUnderWay) {
    // Atomic because the callback may run on the worker's thread. Declared before the worker, so
    // it is destroyed after it and the callback's reference stays valid.
    std::atomic<int> answered{0};
    SolverWorker worker(18, [&] { ++answered; });
    const auto deal = solver::DealGenerator(17).Make(0);
    solver::Solver::Options endless;
    endless.pruning = false;
    endless.maxStates = std::uint64_t{1} << 60;
    worker.Submit(1, solver::Position::FromDeal(deal.tableau, deal.stock, 3), endless);
    // Gives the first search time to get under way, so that the second position interrupts it
    // rather than just replacing it.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    solver::Position won;
    // One card short of a win: the fourth foundation holds twelve cards, and its king lies alone
    // in the first column.
    won.foundations = {13, 13, 13, 12};
    won.columns[0] = {solver::Card{3, 13}};
    worker.Submit(2, won, solver::Solver::Options{});
    std::optional<SolverWorker::Answer> answer;
    // Up to 3000 waits of 10 ms, so about 30 seconds before the test gives up.
    for (int i = 0; i < 3000 && !answer; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        answer = worker.Take();
    }
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->serial, 2u);
    EXPECT_EQ(answer->verdict, solver::Verdict::won);
    EXPECT_EQ(answered, 1);
}

// A move made while the search of the last position runs: the indicator follows the newer position.
TEST_F(WinSignalTest, TheIndicatorFollowsTheNewerPosition) {
    table.Lay(TrapTable());
    table.Game().Step();
    // Either is right, since the solver may have answered within that one frame.
    EXPECT_TRUE(signal->Searching() || signal->Current() == State::winnable);
    table.DragCardToPile(table.Card("QC"), 12);
    table.Settle();
    ASSERT_TRUE(WaitFor([&] { return !signal->Searching(); }));
    // The first table was winnable, so an answer kept from the earlier search would show up here.
    EXPECT_EQ(signal->Current(), State::lost);
}

} // namespace
