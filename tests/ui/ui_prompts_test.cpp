/*
 * Raises the rating and invitation prompts, answers them by button, star or back key, and checks
 * the settings, opened links, clipboard texts and message boxes that follow. The central state is
 * rateNotice: it starts at 1, grows when an after-win prompt is put off and becomes 0 once the
 * player has rated. The flag inviteNotice goes from 1 to 0 with the first invitation. Both outlive
 * a prompt, so tests that raise several put rateNotice back where a fresh start is needed. The
 * fixture records links and clipboard texts through a shell installed before the game is built.
 */
#include "bridges/ad_sdk.h"
#include "bridges/orvane_sdk.h"
#include "bridges/orvane_sdk_util.h"
#include "bridges/umeng_params.h"
#include "core/ui_constant_string.h"
#include "flow/game_control.h"
#include "harness/recording_ad_network.h"
#include "harness/table_harness.h"
#include "menu_taps.h"
#include "platform/engine.h"
#include "platform/system/recording_system_shell.h"
#include "platform/ui/label.h"
#include "settings/game_setting.h"
#include "stats/total_stats.h"
#include "ui/ui_bottom.h"
#include "ui/ui_control.h"
#include "ui/ui_message_box.h"
#include "ui/ui_message_box_ny.h"
#include "ui/ui_option.h"
#include "ui/ui_rate_box.h"
#include "ui/ui_rate_tip_box.h"
#include "ui/ui_tip_invite.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

// The rating and invitation prompts through the real table: what each answer stores, what it opens, and
// who hears of it.
namespace {

constexpr const char* kStore = "https://store.example/apps";
// The store's page of the game: the configured web page with the application identifier.
constexpr const char* kGamePage = "https://store.example/apps?id=org.solitaire.klondike";

class PromptsTest : public testing::Test {
protected:
    void SetUp() override {
        table.beforeBuild = [this](platform::Engine& engine) {
            auto recording = std::make_unique<platform::RecordingSystemShell>();
            shell = recording.get();
            engine.SetShell(std::move(recording));
            // Stored before the game is built, so the link expected in kGamePage follows from this
            // setting and not from a built-in page.
            engine.Prefs().SetString(OrvaneSDKUtil::kStorePageKey, kStore);
        };
        table.Boot();
    }
    UIControl& Screens() { return table.Screens(); }
    UIRateBox& Rate() { return *Screens().uiRateBox; }
    GameSetting& Settings() { return GameSetting::Instance(); }
    UIMessageBox& Message() { return *Screens().uiMessageBox; }
    bool MessageShown() { return Message().Object()->ActiveSelf(); }
    // Time for a prompt or box to finish opening or closing before its state is read or the next
    // tap is made.
    void Step() { table.Game().StepSeconds(0.6); }
    void OpenRate(GameScreens::RatePrompt kind) {
        // ShowRatePrompt returns false when it refuses to ask, as it does for an after-win prompt
        // once the player has rated. The assertion ends only this helper, not the calling test.
        ASSERT_TRUE(Screens().ShowRatePrompt(kind));
        Step();
        ASSERT_TRUE(Rate().IsShowing());
    }
    int LitStars() {
        int lit = 0;
        for (platform::SceneObject* star : Rate().uiStarList) {
            lit += star->ActiveSelf() ? 1 : 0;
        }
        return lit;
    }
    harness::TableHarness table;
    platform::RecordingSystemShell* shell = nullptr;
};

TEST_F(PromptsTest, AStarRatingStoresOnceAndOnlyFourOrFiveStarsOpenTheStore) {
    for (const int stars : {3, 4, 5, 1}) {
        SCOPED_TRACE(stars);
        // Every rating turns the notice off, so each round starts it again at 1.
        Settings().rateNotice = 1;
        // The shell keeps the links of earlier rounds, so a round can only compare with the count
        // at its start.
        const size_t opened = shell->openedUrls.size();
        OpenRate(GameScreens::RatePrompt::unlock);
        EXPECT_EQ(LitStars(), 0);
        // The star objects count from zero: three stars means tapping Star2, which must light
        // three.
        menu_taps::Tap(table, "Star" + std::to_string(stars - 1));
        EXPECT_EQ(LitStars(), stars);
        // Checked before any time passes: the answer is stored with the tap, not when the box has
        // finished closing.
        EXPECT_EQ(Settings().rateNotice, UIRateBox::RATE_NOTICE_OFF);
        Step();
        EXPECT_FALSE(Rate().IsShowing());
        if (stars >= 4) {
            ASSERT_EQ(shell->openedUrls.size(), opened + 1);
            EXPECT_EQ(shell->openedUrls.back(), kGamePage);
            EXPECT_FALSE(MessageShown());
        } else {
            EXPECT_EQ(shell->openedUrls.size(), opened);
            ASSERT_TRUE(MessageShown());
            EXPECT_EQ(Message().uiText->Text(), UIConstantString::RATE_3_STAR_TIP);
            // The thanks box of a low rating must be closed, or it would still be up when the next
            // round begins.
            Message().OnConfirmBtn();
            Step();
        }
    }
}

TEST_F(PromptsTest, ClosingPostponesOnlyAnAfterWinPrompt) {
    OpenRate(GameScreens::RatePrompt::unlock);
    menu_taps::Tap(table, "uiRateLaterBtn");
    Step();
    EXPECT_EQ(Settings().rateNotice, 1) << "an unlock prompt stores nothing";
    // Putting off moves the notice from 1 to 5, then to 10, where it stays. The back key counts as
    // closing the prompt.
    for (const int expected : {5, 10, 10}) {
        OpenRate(GameScreens::RatePrompt::gameWin);
        table.Game().PressBack();
        Step();
        EXPECT_FALSE(Rate().IsShowing());
        EXPECT_EQ(Settings().rateNotice, expected);
    }
    // Once rated, an after-win prompt stays shut.
    Settings().rateNotice = 0;
    EXPECT_FALSE(Screens().ShowRatePrompt(GameScreens::RatePrompt::gameWin));
}

// This prompt has steps of its own: 7 and then 10, where the star prompt goes to 5 and then 10.
// Both stop at 10. Rating stores 0 and opens the store at once, without stars.
TEST_F(PromptsTest, TheTwoButtonPromptRatesOrStepsItsOwnPostponement) {
    UIRateTipBox& tip = *Screens().uiRateTipBox;
    Settings().rateNotice = UIRateTipBox::RATE_NOTICE_1;
    for (const int expected : {7, 10, 10}) {
        tip.Show(true, {});
        tip.SetType(UIRateTipBox::RateType::game_win);
        Step();
        menu_taps::Tap(table, "uiLaterBtn");
        Step();
        EXPECT_EQ(Settings().rateNotice, expected);
    }
    tip.Show(true, {});
    Step();
    menu_taps::Tap(table, "uiRateBtn");
    EXPECT_EQ(Settings().rateNotice, 0);
    EXPECT_EQ(shell->openedUrls.back(), kGamePage);
}

// With rate_pop at 0 the game never asks, whatever the number of wins. With 2 it asks when the
// wins divide evenly: 2 wins do, 3 leave a remainder of 1.
TEST_F(PromptsTest, AnAfterWinPromptComesEveryRatePopWinsAndNeverByDefault) {
    TotalStats& totals = TotalStats::Instance();
    totals.SetGameStats(1, true, 100, 90, 200);
    totals.SetGameStats(1, true, 100, 90, 200);
    ASSERT_EQ(totals.GetTotalStats().gameWon, 2);
    EXPECT_EQ(UmengParams::Instance().rate_pop, 0);
    EXPECT_FALSE(table.Control().ShowRate()) << "the default never asks";

    // The publisher sets it in the online parameters.
    auto network = std::make_unique<harness::RecordingAdNetwork>();
    // The parameters are filled in before the network is handed over, because the move leaves this
    // pointer empty.
    network->onlineParams["in_app_banner_ctrl"] = "{show_type=1}{rate_pop=2}";
    network->onlineParams["notification_ctrl"] = "{app_invite=x}";
    AdSdk::Instance().SetNetwork(std::move(network));
    // The values are taken over only here, so the network must already be set. The unreadable
    // app_invite leaves the default of 1 in place.
    UmengParams::Instance().UpdateData();
    EXPECT_EQ(UmengParams::Instance().rate_pop, 2);
    EXPECT_EQ(UmengParams::Instance().app_invite, 1) << "a value that is not a number is ignored";
    EXPECT_TRUE(table.Control().ShowRate());
    Step();
    EXPECT_TRUE(Rate().IsShowing());
    EXPECT_EQ(Rate().type, UIRateBox::RateType::game_win);
    totals.SetGameStats(1, true, 100, 90, 200);
    EXPECT_FALSE(table.Control().ShowRate()) << "three wins are not a multiple of two";
}

// One test walks through three taps of the same button: put off, accepted, and repeated after
// acceptance. Each stage relies on the inviteNotice left by the one before, so their order cannot
// change.
TEST_F(PromptsTest, TheOptionsInviteButtonAsksFirstThenInvitesDirectly) {
    menu_taps::Tap(table, "uiOptionBtn");
    Step();
    UITipInvite& prompt = *Screens().uiTipInvite;
    // Later: nothing is sent, nothing unlocks.
    menu_taps::Tap(table, "uiInviteBtn");
    Step();
    ASSERT_TRUE(prompt.IsShowing());
    menu_taps::Tap(table, "uiInviteLaterBtn");
    Step();
    EXPECT_FALSE(prompt.IsShowing());
    EXPECT_TRUE(shell->clipboardTexts.empty());
    // Still 1, so the next tap on the button must ask again.
    EXPECT_EQ(Settings().inviteNotice, 1);

    // Invite: the text goes to the clipboard, the lock opens and the player is told.
    menu_taps::Tap(table, "uiInviteBtn");
    Step();
    menu_taps::Tap(table, "uiInviteConfirmBtn");
    Step();
    ASSERT_EQ(shell->clipboardTexts.size(), 1u);
    // The index is the default app_invite of 1, as no online parameters are set in this test.
    EXPECT_EQ(shell->clipboardTexts[0], UIConstantString::INVITE_MESSAGE[1]) << "the text app_invite picks";
    EXPECT_EQ(Settings().inviteNotice, 0);
    ASSERT_TRUE(MessageShown());
    EXPECT_EQ(Message().uiText->Text(), UIConstantString::RATE_5_STAR_TIP);
    Message().OnConfirmBtn();
    Step();

    // Afterwards the button invites at once, with no prompt and no unlock box.
    menu_taps::Tap(table, "uiInviteBtn");
    Step();
    EXPECT_FALSE(prompt.IsShowing());
    // The recorder keeps both texts, so a count of two means that this tap sent one more. The
    // message now speaks of the clipboard instead of the unlock.
    EXPECT_EQ(shell->clipboardTexts.size(), 2u);
    EXPECT_EQ(Message().uiText->Text(), GameControl::kInviteOnClipboard);
}

TEST_F(PromptsTest, ARatingFinishedOutsideTheOptionsBadgesTheOptionsButton) {
    UIBottom& bar = *Screens().bottom;
    // The badge is switched off first, so finding it on later can only be the work of the rating.
    bar.ShowOptionTips(false);
    OpenRate(GameScreens::RatePrompt::unlock);
    // The fifth star leads to the store and raises no message box, so the options button stays
    // free for the next tap.
    menu_taps::Tap(table, "Star4");
    Step();
    EXPECT_TRUE(bar.uiOptionTipGo->ActiveSelf());
    // Opening the options clears it, and a rating while they are open leaves it off.
    menu_taps::Tap(table, "uiOptionBtn");
    Step();
    EXPECT_FALSE(bar.uiOptionTipGo->ActiveSelf());
    // The first rating stored 0. The notice is put back to 1 for a second prompt, which is raised
    // while the options are still open.
    Settings().rateNotice = 1;
    OpenRate(GameScreens::RatePrompt::unlock);
    menu_taps::Tap(table, "Star4");
    Step();
    EXPECT_FALSE(bar.uiOptionTipGo->ActiveSelf());
}

} // namespace
