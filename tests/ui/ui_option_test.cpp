/*
 * Taps the switches of the options screen on a booted table and compares the stored setting, the
 * behaviour of the table and, for most switches, the state after a reboot. The fixture's helpers
 * open and close the screen and let time pass after each tap. They look screens up anew on each
 * call, so a test carries no reference across a reboot. Links the game opens land in a recording
 * shell instead of a real mail program. Tests that need a game under way deal one first, since
 * some switches act differently without it.
 */
#include "flow/game_control.h"
#include "flow/ui_hint.h"
#include "harness/table_harness.h"
#include "menu_taps.h"
#include "platform/engine.h"
#include "platform/system/recording_system_shell.h"
#include "platform/ui/sprite.h"
#include "platform/ui/toggle.h"
#include "settings/game_setting.h"
#include "table/card_base.h"
#include "table/card_slot.h"
#include "ui/ui_card_back.h"
#include "ui/ui_control.h"
#include "ui/ui_message_box.h"
#include "ui/ui_option.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

// The options screen through the real table: each switch takes effect at once, is saved at once and
// survives a restart.
namespace {

class UIOptionTest : public testing::Test {
protected:
    void SetUp() override {
        // The hook must be set before Boot, which builds the engine. The engine takes ownership of
        // the shell, and the fixture keeps a plain pointer to read what was recorded.
        table.beforeBuild = [this](platform::Engine& engine) {
            auto recording = std::make_unique<platform::RecordingSystemShell>();
            shell = recording.get();
            engine.SetShell(std::move(recording));
        };
        table.Boot();
    }
    UIOption& Screen() { return *table.Game().Engine().Scenes().FindObjectOfType<UIOption>(true); }
    GameSetting& Settings() { return GameSetting::Instance(); }
    // The 0.6 seconds let a screen finish opening or closing; Open and Close check its state right
    // after the tap and depend on this wait.
    void Tap(const std::string& name) {
        menu_taps::Tap(table, name);
        table.Game().StepSeconds(0.6);
    }
    void Open() {
        Tap("uiOptionBtn");
        // A failed assertion here leaves only this helper, and the calling test runs on.
        ASSERT_TRUE(Screen().IsShowing());
    }
    void Close() {
        Tap("uiConfirm");
        ASSERT_FALSE(Screen().IsShowing());
    }
    UIMessageBox& Message() { return *table.Game().Engine().Scenes().FindObjectOfType<UIMessageBox>(true); }
    bool MessageShown() { return Message().Object()->ActiveSelf(); }
    // Pile 6 is the stock. Its sign tells the side of the table: positive is right, negative is
    // left.
    float StockX() { return table.Pile(6)->Object()->WorldPosition().x; }

    harness::TableHarness table;
    platform::RecordingSystemShell* shell = nullptr;
};

TEST_F(UIOptionTest, AFreshInstallShowsTheDefaults) {
    Open();
    EXPECT_TRUE(Screen().uiSound->Value());
    EXPECT_FALSE(Screen().uiDraw3->Value());
    EXPECT_TRUE(Screen().uiHint->Value());
    EXPECT_FALSE(Screen().uiLeftHand->Value());
    // Automatic orientation, set a frame after opening.
    EXPECT_FALSE(Screen().uiOrientation[0]->Value());
    EXPECT_FALSE(Screen().uiOrientation[1]->Value());
    EXPECT_TRUE(Screen().uiOrientation[2]->Value());
}

TEST_F(UIOptionTest, SoundOffSilencesEveryEffectAndSurvivesARestart) {
    table.DealShuffled(3);
    Open();
    Tap("uiSound");
    EXPECT_EQ(Settings().sound, 0);
    Close();
    // Sounds made by the menu are cleared away before the stock is pressed, so that an empty list
    // afterwards speaks for the draw alone.
    table.Sounds();
    table.Game().Backend().RecordedAudio().ClearPlayed();
    table.PressStock();
    table.Settle();
    EXPECT_TRUE(table.Sounds().empty());

    table.Reboot();
    EXPECT_EQ(GameSetting::Instance().sound, 0);
    table.DealShuffled(3);
    Open();
    EXPECT_FALSE(Screen().uiSound->Value());
    Tap("uiSound");
    Close();
    // Cleared again, so the draw sound found below must come from this press and not from an
    // earlier one.
    table.Game().Backend().RecordedAudio().ClearPlayed();
    table.PressStock();
    EXPECT_TRUE(table.Played("draw_card1-wav"));
}

// The setting changes to 3 at once, but the game under way keeps the count it was dealt with. The
// test therefore compares cardMode, the wish for the next deal, with DrawCount, the rule of the
// current one.
TEST_F(UIOptionTest, DrawThreeWaitsForTheNextDealAndSaysSo) {
    table.DealShuffled(5);
    Open();
    Tap("uiDraw3");
    EXPECT_EQ(Settings().cardMode, 3);
    EXPECT_TRUE(MessageShown()) << "a game is under way";
    // The message has to be gone before Close taps the screen beneath it.
    Message().OnConfirmBtn();
    table.Game().StepSeconds(0.6);
    Close();
    // The game under way keeps drawing one.
    table.PressStock();
    table.Settle();
    EXPECT_EQ(table.Pile(5)->Count(), 1);
    EXPECT_EQ(table.Control().DrawCount(), 1);

    // The next deal draws three, also after a restart of the app in the middle of it.
    Tap("uiGameBtn");
    Tap("uiNewGameBtn");
    // The game with a move is given up only after a yes.
    table.Game().StepSeconds(0.4);
    // The question's yes has the same name as the button that closes the options. The options are
    // closed by now, so the tap reaches the question.
    Tap("uiConfirm");
    menu_taps::StepUntilFree(table);
    EXPECT_EQ(table.Control().DrawCount(), 3);
    // The seven columns take 1 to 7 cards, 28 together, which leaves 24 of the 52 in the stock.
    ASSERT_EQ(table.Pile(6)->Count(), 24);
    table.Settle();
    table.PressStock();
    table.Settle();
    EXPECT_EQ(table.Pile(5)->Count(), 3);
    table.Game().Engine().SetPaused(true);
    table.Reboot();
    table.Settle();
    EXPECT_EQ(table.Control().DrawCount(), 3);
    EXPECT_EQ(table.Pile(5)->Count(), 3);
}

// With no deal there is no game whose draw count could differ from the switch, so no message is
// due. The second tap leads back from 3 to 1.
TEST_F(UIOptionTest, DrawThreeBeforeAnyGameTellsNothing) {
    Open();
    Tap("uiDraw3");
    EXPECT_EQ(Settings().cardMode, 3);
    EXPECT_FALSE(MessageShown());
    Tap("uiDraw3");
    EXPECT_EQ(Settings().cardMode, 1);
}

TEST_F(UIOptionTest, HintsOffStopTheAutomaticHint) {
    table.DealShuffled(11);
    Open();
    Tap("uiHint");
    EXPECT_EQ(Settings().hint, 0);
    Close();
    // The table is left untouched for 12 seconds, and no hint may appear by itself.
    table.Game().StepSeconds(12);
    EXPECT_FALSE(table.Control().uiHint->IsShowing());
    table.Reboot();
    EXPECT_EQ(GameSetting::Instance().hint, 0);
}

TEST_F(UIOptionTest, LeftHandedMovesThePilesAndTheMenuBarAtOnce) {
    table.DealShuffled(2);
    const float stockX = StockX();
    // Both positions are taken before the switch. The stock must change sign, while the button is
    // only required to lie further right than it did.
    const float optionX = menu_taps::Tappable(table, "uiOptionBtn")->WorldPosition().x;
    ASSERT_GT(stockX, 0);
    Open();
    Tap("uiLeftHand");
    EXPECT_EQ(Settings().leftHanded, 1);
    table.Settle();
    EXPECT_LT(StockX(), 0);
    EXPECT_GT(menu_taps::Tappable(table, "uiOptionBtn")->WorldPosition().x, optionX);
    table.Reboot();
    EXPECT_EQ(GameSetting::Instance().leftHanded, 1);
    EXPECT_LT(StockX(), 0);
}

TEST_F(UIOptionTest, AnOrientationChoiceIsStoredOnceAndTheSameChoiceDoesNothing) {
    Open();
    Tap("uiPortrait");
    EXPECT_EQ(Settings().orientation, 0);
    // The orientation toggles form one choice, so turning on slot 0 has to turn off slot 2, the
    // automatic one.
    EXPECT_FALSE(Screen().uiOrientation[2]->Value());
    // Tapping the choice that is on leaves it on.
    Tap("uiPortrait");
    EXPECT_TRUE(Screen().uiOrientation[0]->Value());
    EXPECT_EQ(Settings().orientation, 0);
    table.Reboot();
    EXPECT_EQ(GameSetting::Instance().orientation, 0);
    Open();
    EXPECT_TRUE(Screen().uiOrientation[0]->Value());
}

TEST_F(UIOptionTest, SupportMailOpensAMailtoLinkWithSpacesAsPercentTwenty) {
    Open();
    Tap("uiContactUsBtn");
    ASSERT_EQ(shell->openedUrls.size(), 1u);
    EXPECT_EQ(shell->openedUrls[0], std::string("mailto:") + UIOption::kDefaultSupportMail +
                                        "?subject=Solitaire%20feedback%20%281.10.014%2C%20Test%20Device%2C%20"
                                        "Test%20OS%201.0%29&body=");
    // A plus in the text is escaped as well, and a space becomes %20. A space written as a plus
    // would stay a plus in a mailto link.
    EXPECT_EQ(OrvaneSDKUtil::MyEscapeURL("a+b c"), "a%2Bb%20c");
    // The mailbox is a setting.
    table.Game().Engine().Prefs().SetString(UIOption::kSupportMailKey, "help@example.org");
    // No reboot lies between storing the mailbox and this tap, so the address must be read when
    // the button is pressed.
    Tap("uiContactUsBtn");
    EXPECT_EQ(shell->openedUrls.back().rfind("mailto:help@example.org?subject=", 0), 0u);
    // A stored mailbox that is not a plain address falls back to the default.
    for (const std::string& bad : {std::string("x@y.z?cc=all@example.org"), std::string("a b@c.d"),
                                   std::string(5000, 'a') + "@b.c", std::string("nobody")}) {
        // The values fail in different ways: a query of its own that adds a recipient, a space, a
        // length of 5004 characters, and no at sign.
        table.Game().Engine().Prefs().SetString(UIOption::kSupportMailKey, bad);
        Tap("uiContactUsBtn");
        EXPECT_EQ(
            shell->openedUrls.back().rfind(std::string("mailto:") + UIOption::kDefaultSupportMail + "?", 0),
            0u)
            << bad.substr(0, 40);
    }
}

TEST_F(UIOptionTest, BackClosesTheScreen) {
    Open();
    table.Game().PressBack();
    table.Game().StepSeconds(0.6);
    EXPECT_FALSE(Screen().IsShowing());
}

// A missing mode and the unusable 7 both fall back to the settings, which say 3. A stored 1 is
// usable and wins over them.
TEST_F(UIOptionTest, ASavedGameWithoutAReadableDrawModePlaysInTheModeOfTheSettings) {
    struct Case {
        const char* stored; // nullptr: a save written before the mode was kept
        int expected;
    };
    for (const Case& c : {Case{nullptr, 3}, Case{"7", 3}, Case{"1", 1}}) {
        SCOPED_TRACE(c.stored != nullptr ? c.stored : "none");
        table.DealShuffled(4);
        // The pause comes before the stored mode is edited, so the edited value is the one the
        // restart finds.
        table.Game().Engine().SetPaused(true);
        platform::Preferences& prefs = table.Game().Engine().Prefs();
        if (c.stored == nullptr) {
            prefs.DeleteKey("SaveHistory_CardMode");
        } else {
            prefs.SetString("SaveHistory_CardMode", c.stored);
        }
        prefs.Save();
        GameSetting::Instance().cardMode = 3;
        GameSetting::Instance().Save();
        table.Reboot();
        table.Settle();
        // GameInit is true until a game is on the table, so false means that the saved game came
        // back.
        EXPECT_FALSE(table.Control().GameInit()) << "the game resumes";
        EXPECT_EQ(table.Control().DrawCount(), c.expected);
        // Back to draw one, so that the next round's game is again dealt in a mode other than the
        // 3 stored later.
        GameSetting::Instance().cardMode = 1;
        GameSetting::Instance().Save();
    }
}

} // namespace
