/*
 * Plays the menus and the give-up question from the keyboard and checks where the focus lands and
 * what each key sets off. Press sends a key and runs one frame, and Focus then reads the result
 * from the scene's KeyNavigator. Screens that open or close get extra time before they are
 * checked. Both tests start from the table laid in SetUp, so its piles and the move history show
 * whether a key changed the game.
 */
#include "flow/game_control.h"
#include "harness/table_harness.h"
#include "menu_taps.h"
#include "platform/input/input.h"
#include "platform/scene/scene_manager.h"
#include "platform/ui/key_navigator.h"
#include "platform/ui/sprite.h"
#include "table/card_slot.h"
#include "ui/ui_control.h"
#include "ui/ui_game_tip_box.h"
#include "ui/ui_message_box_ny.h"
#include "ui/ui_statistics.h"

#include <gtest/gtest.h>
#include <string>

namespace {

using platform::Key;

class KeyboardMenusTest : public testing::Test {
protected:
    void SetUp() override {
        table.Start();
        // The second test draws from pile 6 and later finds AD, listed first here, on pile 5.
        table.Lay({{7, "KS+"}, {8, "5C- QH+"}, {6, "AD- 2C-"}});
    }
    // The lookup is dereferenced unchecked, so the scene must already hold a navigator.
    platform::KeyNavigator& Navigator() {
        return *table.Game().Engine().Scenes().FindObjectOfType<platform::KeyNavigator>();
    }
    // An empty string stands for no focus, which lets the tests compare names without a null
    // check.
    std::string Focus() {
        const platform::SceneObject* focused = Navigator().Focused();
        return focused != nullptr ? focused->Name() : "";
    }
    void Press(Key key) {
        table.Game().PressKey(key);
        table.Game().Step();
    }
    // Presses Down until the focus is on the named object; false when it never gets there.
    bool DownTo(const std::string& name) {
        // Twelve presses at most, so a name that never gets the focus ends in false and not in an
        // endless loop. When the focus is already there, no key is sent.
        for (int i = 0; i < 12 && Focus() != name; ++i) {
            Press(Key::down);
        }
        return Focus() == name;
    }
    // The check on IsShowing makes a screen that exists but is closed count as nullptr, so one
    // call serves to test both for open and for closed.
    template <class T> T* Open() {
        for (T* screen : table.Game().Engine().Scenes().FindObjectsOfType<T>()) {
            if (screen->IsShowing()) {
                return screen;
            }
        }
        return nullptr;
    }
    harness::TableHarness table;
};

TEST_F(KeyboardMenusTest, TheGameMenuAnswersDownUpAndEnter) {
    menu_taps::Tap(table, "uiGameBtn");
    table.Game().StepSeconds(0.5);
    ASSERT_NE(Open<UIGameTipBox>(), nullptr);
    EXPECT_EQ(Focus(), "") << "a menu opened by the pointer shows no focus";
    Press(Key::down);
    EXPECT_EQ(Focus(), "uiNewGameBtn") << "the first key shows the focus on the top button";
    EXPECT_TRUE(Navigator().mark->Object()->ActiveInHierarchy());
    ASSERT_TRUE(DownTo("uiStatsBtn"));
    // Up must leave Statistics and the next Down must return to it, or Enter would press another
    // button.
    Press(Key::up);
    EXPECT_NE(Focus(), "uiStatsBtn");
    Press(Key::down);
    Press(Key::enter);
    table.Game().StepSeconds(1);
    EXPECT_EQ(Open<UIGameTipBox>(), nullptr) << "Enter pressed Statistics as a tap does";
    ASSERT_NE(Open<UIStatistics>(), nullptr);
    EXPECT_NE(Focus(), "") << "a screen opened from the keyboard shows its focus at once";
    // Back keeps its meaning: it closes the screen.
    table.Game().PressBack();
    table.Game().StepSeconds(1);
    EXPECT_EQ(Open<UIStatistics>(), nullptr);
    EXPECT_FALSE(Navigator().mark->Object()->ActiveInHierarchy()) << "no mark over the bare table";
    EXPECT_EQ(table.Describe(8), "5C- QH+") << "no key reached the table meanwhile";
}

TEST_F(KeyboardMenusTest, TheGiveUpQuestionAnswersFromTheKeyboard) {
    Press(Key::d);
    table.Settle();
    // This one recorded move tells the two answers apart later: No leaves the count at 1, Yes
    // brings it to 0.
    ASSERT_EQ(table.HistoryCount(), 1);
    Press(Key::n);
    table.Game().StepSeconds(0.5);
    UIMessageBoxNY* question = table.Screens().uiMessageBoxNY;
    ASSERT_TRUE(question->Object()->ActiveInHierarchy());
    EXPECT_EQ(Focus(), "uiCancel") << "after a key the question shows its focus at once, on No";
    Press(Key::enter);
    table.Game().StepSeconds(1);
    EXPECT_FALSE(question->Object()->ActiveInHierarchy());
    EXPECT_EQ(table.HistoryCount(), 1) << "No changes nothing";
    EXPECT_EQ(table.Describe(5), "AD+");

    Press(Key::n);
    table.Game().StepSeconds(0.5);
    ASSERT_TRUE(question->Object()->ActiveInHierarchy());
    // Yes sits to the right of No in this box, so Right moves the focus onto it.
    Press(Key::right);
    EXPECT_EQ(Focus(), "uiConfirm");
    Press(Key::space);
    // A deal runs over many frames, and the pile can be counted once its cards have landed.
    menu_taps::StepUntilFree(table);
    table.Settle();
    EXPECT_FALSE(question->Object()->ActiveInHierarchy());
    EXPECT_EQ(table.HistoryCount(), 0) << "Yes dealt a new game";
    // The layout in SetUp names no pile 13, so seven cards there point to a real deal.
    EXPECT_EQ(table.Pile(13)->Count(), 7);
}

} // namespace
