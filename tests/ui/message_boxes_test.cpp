/*
 * Opens the game's message boxes through GameControl, taps their buttons and checks the answer and
 * the closing. Two boxes ask a question and pass a bool to a callback, while the third just shows
 * a text. The boxes use the same button names, and taps find their target by name, so one box must
 * be closed before the next is opened.
 */
#include "flow/game_control.h"
#include "harness/table_harness.h"
#include "menu_taps.h"
#include "platform/ui/label.h"
#include "ui/ui_control.h"
#include "ui/ui_message_box.h"
#include "ui/ui_message_box_ny.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

class MessageBoxesTest : public testing::Test {
protected:
    void SetUp() override { table.Boot(); }
    GameControl& Control() { return table.Control(); }
    UIControl& Screens() { return table.Screens(); }
    // Tappable returns nullptr when no such object takes taps, and the result is used unchecked,
    // so the box must be open.
    float ScreenX(const std::string& name) { return menu_taps::Tappable(table, name)->WorldPosition().x; }
    harness::TableHarness table;
};

TEST_F(MessageBoxesTest, EachQuestionBoxAnswersThroughItsButtonsAndCloses) {
    struct Case {
        bool isNY;
        const char* tap;
        bool answer;
    };
    for (const Case& c : {Case{true, "uiConfirm", true}, Case{true, "uiCancel", false},
                          Case{false, "uiConfirm", true}, Case{false, "uiCancel", false}}) {
        // An optional keeps "not answered yet" apart from an answer of No; a plain bool set to
        // false could not show that Cancel called back. The callback refers to this local, so the
        // answer has to arrive within the same pass.
        std::optional<bool> answered;
        Control().ShowNYMessageBox("Reset?", {[&answered](bool yes) { answered = yes; }}, c.isNY);
        table.Game().StepSeconds(0.4);
        UIMessageBoxNY* box = c.isNY ? Screens().uiMessageBoxNY : Screens().uiMessageBoxYN;
        ASSERT_TRUE(box->Object()->ActiveInHierarchy());
        EXPECT_EQ(box->uiText->Text(), "Reset?");
        // The two question boxes differ only in which side yes sits on.
        EXPECT_EQ(ScreenX("uiConfirm") > ScreenX("uiCancel"), c.isNY);
        menu_taps::Tap(table, c.tap);
        // The answer is due as soon as the tap is done, before the box has had time to close.
        EXPECT_EQ(answered, std::optional<bool>(c.answer)) << c.isNY << " " << c.tap;
        table.Game().StepSeconds(0.4);
        EXPECT_FALSE(box->Object()->ActiveInHierarchy());
        // A button left behind could take the next pass's tap, as the names repeat.
        EXPECT_EQ(menu_taps::Tappable(table, "uiConfirm"), nullptr);
    }
}

TEST_F(MessageBoxesTest, TheInformationBoxShowsItsTextAndClosesOnOk) {
    Control().ShowMessageBox("Thanks for your rating.");
    table.Game().StepSeconds(0.4);
    ASSERT_TRUE(Screens().uiMessageBox->Object()->ActiveInHierarchy());
    EXPECT_EQ(Screens().uiMessageBox->uiText->Text(), "Thanks for your rating.");
    // Cards under the box stay out of reach: the dimmer takes the tap.
    EXPECT_NE(menu_taps::Tappable(table, "uiBackground"), nullptr);
    menu_taps::Tap(table, "uiConfirm");
    table.Game().StepSeconds(0.4);
    EXPECT_FALSE(Screens().uiMessageBox->Object()->ActiveInHierarchy());
}

} // namespace
