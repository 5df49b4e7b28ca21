/*
 * Drives the table by key presses and checks that they give the same moves, refusals and dialogs
 * as mouse play. The fixture lays one small deal and each of its tests walks the focus, picks up
 * and drops, then reads piles, history and sounds back from the harness. The second half ties the
 * help text to behaviour: HelpCases pairs a help line with a check, and the last test compares
 * those lines with KEYS_HELP before running the checks on fresh tables. Pile numbers used here are
 * 0 to 3 for the foundations, 5 for the waste, 6 for the stock and 7 upwards for the columns.
 */
#include "core/utils.h"
#include "flow/game_control.h"
#include "flow/table_keyboard.h"
#include "flow/ui_hint.h"
#include "harness/table_harness.h"
#include "platform/input/input.h"
#include "platform/ui/label.h"
#include "table/card_base.h"
#include "table/card_slot.h"
#include "ui/ui_control.h"
#include "ui/ui_message_box.h"
#include "ui/ui_message_box_ny.h"

#include <gtest/gtest.h>
#include <functional>
#include <initializer_list>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

using platform::Key;

// The layout leaves one legal column move, QH onto KS, and a face-down 5C under the queen, so a
// single move also shows whether the uncovered card turns up.
class TableKeyboardTest : public testing::Test {
protected:
    void SetUp() override {
        table.Start();
        // Two columns and a stock: the queen of hearts goes onto the king of spades.
        table.Lay({{7, "KS+"}, {8, "5C- QH+"}, {6, "AD- 2C-"}});
    }
    TableKeyboard& Keys() { return *table.Control().keyboard; }
    // Sends the keys without waiting for a card's flight; a press that moves a card needs Land
    // before the piles are read.
    void Press(Key key, int times = 1) {
        for (int i = 0; i < times; ++i) {
            table.Game().PressKey(key);
        }
    }
    // Lets a played gesture and its flight end.
    void Land() {
        table.Game().Step(12);
        table.Settle();
    }
    harness::TableHarness table;
};

// Walks one pick-up and drop that the rules accept, then one they refuse. The steps build on each
// other: the focus position left by one block is where the next one starts.
TEST_F(TableKeyboardTest, ArrowsTabAndEnterMoveACardThroughTheRules) {
    EXPECT_FALSE(Keys().uiFocus->Object()->ActiveSelf()) << "no focus before the first key";
    Press(Key::tab);
    EXPECT_EQ(Keys().FocusPile(), 6) << "the first key shows the focus on the stock";
    EXPECT_TRUE(Keys().uiFocus->Object()->ActiveSelf());
    // Stock, waste, four foundations, then the columns.
    Press(Key::tab, 7);
    // Seven more presses from the stock: waste, four foundations, column 7, column 8. A failed
    // assertion stops here, because the steps below count from this pile.
    ASSERT_EQ(Keys().FocusPile(), 8);
    EXPECT_EQ(Keys().FocusCard(), table.Card("QH"));
    EXPECT_EQ(Keys().uiFocus->Object()->LocalPosition().x, table.Card("QH")->GetPosition().x)
        << "the frame lies on the focused card";
    Press(Key::up);
    EXPECT_NE(Keys().FocusPile(), 8) << "above the top face-up card the focus goes to the top row";
    // Down has to return to column 8 for the next check to hold, since thirteen Tabs bring the
    // focus back to the pile it started on.
    Press(Key::down);
    Press(Key::tab, 13);
    ASSERT_EQ(Keys().FocusPile(), 8) << "Tab cycles all thirteen piles";

    Press(Key::enter);
    EXPECT_EQ(Keys().Held(), table.Card("QH"));
    // The queen stays held while the focus moves one pile back to the king; Space then drops it,
    // so Enter and Space are both shown to work on a hold.
    Press(Key::backTab);
    ASSERT_EQ(Keys().FocusPile(), 7);
    Press(Key::space);
    Land();
    EXPECT_EQ(table.Describe(7), "KS+ QH+");
    EXPECT_EQ(table.Describe(8), "5C+") << "the column's next card turns up as after a drag";
    // One record covers both the queen's move and the turning of 5C.
    EXPECT_EQ(table.HistoryCount(), 1);
    EXPECT_TRUE(table.Played("place_card-wav"));
    EXPECT_EQ(Keys().Held(), nullptr);

    // A move the rules refuse is refused as a drag is: the card goes home.
    Press(Key::right);
    ASSERT_EQ(Keys().FocusPile(), 8);
    // Picks up 5C, goes left to column 7 and drops it on QH. The colours alternate, but a five
    // does not follow a queen, so the pile and the history count must stay as they were.
    Press(Key::enter);
    Press(Key::left);
    Press(Key::enter);
    Land();
    EXPECT_EQ(table.Describe(8), "5C+");
    EXPECT_EQ(table.HistoryCount(), 1);
}

// Plays the help's keys one after another on a single table, so it also covers how they follow
// each other; the per-line cases further down start from a new table instead.
TEST_F(TableKeyboardTest, EveryKeyOfTheHelpDoesWhatItSays) {
    Press(Key::f1);
    UIMessageBox* help = table.Screens().uiMessageBox;
    ASSERT_TRUE(help->Object()->ActiveInHierarchy());
    EXPECT_EQ(help->uiText->Text(), Utils::GetLocalizationValue(TableKeyboard::KEYS_HELP));
    // D would draw if it got through the box: the stock must still hold both of its cards.
    Press(Key::d);
    Land();
    EXPECT_EQ(table.Pile(6)->Count(), 2) << "keys of play wait while the help box is open";
    table.Game().PressBack();
    table.Settle();
    // The box must be closed before going on, as the draw below would otherwise be held back too.
    ASSERT_FALSE(help->Object()->ActiveInHierarchy());

    Press(Key::d);
    Land();
    // The first card listed for the stock is the one drawn: "AD- 2C-" gives AD, turned face up on
    // the waste.
    EXPECT_EQ(table.Describe(5), "AD+") << "D draws";
    Press(Key::ctrlZ);
    Land();
    EXPECT_EQ(table.Pile(5)->Count(), 0) << "Ctrl+Z undoes";
    // Draws again so that U has a move of its own to undo, after Ctrl+Z took the first one back.
    Press(Key::d);
    Land();
    Press(Key::u);
    Land();
    EXPECT_EQ(table.Pile(6)->Count(), 2) << "U undoes";

    // Escape puts back a pick-up before it is Back.
    Press(Key::tab, 8);
    Press(Key::enter);
    ASSERT_NE(Keys().Held(), nullptr);
    // With a card held, Back is spent on putting it down, so the quit question must stay hidden.
    table.Game().PressBack();
    table.Game().Step();
    EXPECT_EQ(Keys().Held(), nullptr);
    EXPECT_FALSE(table.Screens().uiMessageBoxNY->Object()->ActiveInHierarchy()) << "no quit question";

    Press(Key::h);
    EXPECT_TRUE(table.Control().uiHint->IsShowing()) << "H hints";
    table.Settle();
    table.Game().StepSeconds(1.5);

    // N asks before giving up the game with moves.
    Press(Key::d);
    Land();
    Press(Key::n);
    table.Game().StepSeconds(0.4);
    UIMessageBoxNY* question = table.Screens().uiMessageBoxNY;
    ASSERT_TRUE(question->Object()->ActiveInHierarchy());
    EXPECT_EQ(question->uiText->Text(), Utils::GetLocalizationValue(GameControl::GIVE_UP_GAME_TIP));
}

// Checks that A depends on the offer and not just on the table: the same key on the same cards
// does nothing first and wins after CheckGamePoint.
TEST_F(TableKeyboardTest, AFinishesWhenTheFinishIsOffered) {
    std::map<int, std::string> piles;
    const std::string suits = "DHSC";
    // Builds a full deck of face-up cards: for s = 2, pile 2 gets "AS+ 2S+ " up to "QS+ " and
    // column 9 gets "KS+". With twelve cards on each foundation, just the four kings are left to
    // move.
    for (int s = 0; s < 4; ++s) {
        for (const char rank : std::string("A23456789TJQ")) {
            piles[s] += std::string(1, rank) + suits[s] + "+ ";
        }
        piles[7 + s] = std::string("K") + suits[s] + "+";
    }
    table.Lay(piles);
    Press(Key::a);
    table.Game().StepSeconds(0.5);
    EXPECT_FALSE(table.Control().IsWin()) << "nothing offered yet";
    // This call makes the offer that the second press of A accepts, so it has to come between the
    // two presses.
    ASSERT_TRUE(table.Control().CheckGamePoint());
    table.Game().StepSeconds(0.5);
    Press(Key::a);
    table.Game().StepSeconds(4);
    EXPECT_TRUE(table.Control().IsWin());
}

} // namespace

namespace {

// Each line of the help box, with what its keys must do on a fresh table (two columns and a stock, the
// queen of hearts ready to go onto the king of spades).
struct HelpCase {
    // Must match the help's line character for character, because the test below compares the two
    // lists as strings.
    const char* line;
    // Runs on a table of its own and may lay other piles over the starting ones.
    std::function<void(harness::TableHarness&)> check;
};

// Presses the keys in the order given. The cases need it as a free function because they run
// outside the fixture and are handed their table.
void Keys(harness::TableHarness& t, std::initializer_list<Key> keys) {
    for (const Key key : keys) {
        t.Game().PressKey(key);
    }
}

void Land(harness::TableHarness& t) {
    t.Game().Step(12);
    t.Settle();
}

// Built on the first call and kept, so both loops of the test go over the same list. The order of
// the entries matters, as it is compared with the order of the help's lines.
const std::vector<HelpCase>& HelpCases() {
    static const std::vector<HelpCase> cases{
        {"Arrows, Tab, Shift+Tab: move the focus",
         [](harness::TableHarness& t) {
             TableKeyboard& k = *t.Control().keyboard;
             Keys(t, {Key::tab});
             EXPECT_EQ(k.FocusPile(), 6) << "the first key shows the focus";
             Keys(t, {Key::tab});
             EXPECT_EQ(k.FocusPile(), 5) << "Tab";
             Keys(t, {Key::backTab});
             EXPECT_EQ(k.FocusPile(), 6) << "Shift+Tab";
             Keys(t, {Key::down});
             EXPECT_GE(k.FocusPile(), 7) << "Down goes to the columns";
             // The column where Down lands is remembered rather than fixed; Left and Right are
             // judged relative to it.
             const int column = k.FocusPile();
             Keys(t, {Key::left});
             EXPECT_EQ(k.FocusPile(), column - 1) << "Left";
             Keys(t, {Key::right});
             EXPECT_EQ(k.FocusPile(), column) << "Right";
             Keys(t, {Key::up});
             EXPECT_LT(k.FocusPile(), 7) << "Up goes to the top row";
         }},
        {"Enter or Space: pick up, then drop",
         [](harness::TableHarness& t) {
             // The first Tab shows the focus on the stock and seven more reach column 8, so Enter
             // picks up QH.
             Keys(t, {Key::tab, Key::tab, Key::tab, Key::tab, Key::tab, Key::tab, Key::tab, Key::tab, Key::enter});
             EXPECT_EQ(t.Control().keyboard->Held(), t.Card("QH"));
             Keys(t, {Key::left, Key::space});
             Land(t);
             EXPECT_EQ(t.Describe(7), "KS+ QH+");
         }},
        {"Escape: put back what was picked up",
         [](harness::TableHarness& t) {
             Keys(t, {Key::tab, Key::tab, Key::tab, Key::tab, Key::tab, Key::tab, Key::tab, Key::tab, Key::enter});
             // A failed ASSERT leaves this lambda alone; the test goes on with the next case.
             ASSERT_NE(t.Control().keyboard->Held(), nullptr);
             t.Game().PressBack();
             t.Game().Step();
             EXPECT_EQ(t.Control().keyboard->Held(), nullptr);
             EXPECT_EQ(t.Describe(8), "5C- QH+");
         }},
        {"D: draw from the stock",
         [](harness::TableHarness& t) {
             Keys(t, {Key::d});
             Land(t);
             EXPECT_EQ(t.Describe(5), "AD+");
         }},
        {"Ctrl+Z or U: undo",
         [](harness::TableHarness& t) {
             // The undo puts the card back on the stock, so the second key starts from the same
             // table as the first.
             for (const Key undo : {Key::ctrlZ, Key::u}) {
                 Keys(t, {Key::d});
                 Land(t);
                 ASSERT_EQ(t.Pile(5)->Count(), 1);
                 Keys(t, {undo});
                 Land(t);
                 EXPECT_EQ(t.Pile(5)->Count(), 0);
             }
         }},
        {"H: hint",
         [](harness::TableHarness& t) {
             Keys(t, {Key::h});
             EXPECT_TRUE(t.Control().uiHint->IsShowing());
         }},
        {"N: new game",
         [](harness::TableHarness& t) {
             Keys(t, {Key::d});
             Land(t);
             Keys(t, {Key::n});
             t.Game().StepSeconds(0.4);
             EXPECT_TRUE(t.Screens().uiMessageBoxNY->Object()->ActiveInHierarchy())
                 << "a game with moves asks first";
         }},
        {"A: finish automatically when offered",
         [](harness::TableHarness& t) {
             // Replaces the starting piles by a table with four kings left to play, since the
             // finish is not offered on the small one.
             std::map<int, std::string> piles;
             const std::string suits = "DHSC";
             for (int s = 0; s < 4; ++s) {
                 for (const char rank : std::string("A23456789TJQ")) {
                     piles[s] += std::string(1, rank) + suits[static_cast<size_t>(s)] + "+ ";
                 }
                 piles[7 + s] = std::string("K") + suits[static_cast<size_t>(s)] + "+";
             }
             t.Lay(piles);
             ASSERT_TRUE(t.Control().CheckGamePoint());
             t.Game().StepSeconds(0.5);
             Keys(t, {Key::a});
             t.Game().StepSeconds(4);
             EXPECT_TRUE(t.Control().IsWin());
         }},
        {"F1: this help",
         [](harness::TableHarness& t) {
             Keys(t, {Key::f1});
             EXPECT_TRUE(t.Screens().uiMessageBox->Object()->ActiveInHierarchy());
             EXPECT_EQ(t.Screens().uiMessageBox->uiText->Text(),
                       Utils::GetLocalizationValue(TableKeyboard::KEYS_HELP));
         }},
    };
    return cases;
}

// Guards both directions: a help line without a case, or a case without a line, fails the
// comparison, and a line whose keys do something else fails its check.
TEST(TableKeyboardHelpTest, EveryKeyTheHelpListsDoesWhatItSays) {
    std::vector<std::string> lines;
    std::istringstream help(TableKeyboard::KEYS_HELP);
    // Splits the text at its newlines; a newline at the very end would add no empty line.
    for (std::string line; std::getline(help, line);) {
        lines.push_back(line);
    }
    std::vector<std::string> covered;
    for (const HelpCase& c : HelpCases()) {
        covered.push_back(c.line);
    }
    EXPECT_EQ(covered, lines) << "one case for each line of the help, in its order";
    for (const HelpCase& c : HelpCases()) {
        SCOPED_TRACE(c.line);
        // Created inside the loop, so focus, held card and open dialogs of one case do not reach
        // the next.
        harness::TableHarness table;
        table.Start();
        table.Lay({{7, "KS+"}, {8, "5C- QH+"}, {6, "AD- 2C-"}});
        c.check(table);
    }
}

} // namespace
