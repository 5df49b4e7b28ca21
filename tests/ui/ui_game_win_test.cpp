/*
 * Plays games to a win on a booted table and checks what the win panel then shows, offers and
 * announces. The won_games helpers finish a normal or daily game with chosen score, moves and
 * seconds; taps, the back key and stepped time then drive the panel, and texts, sounds and
 * announcements are read back. Card mode, invite state and earlier bests live in shared objects,
 * so a test sets them before the win. Wins on one table build on each other's bests, which makes
 * the order of cases matter. A panel that marks a best ignores its buttons for about a second,
 * hence the steps of 1.1 seconds before many taps.
 */
#include "flow/game_control.h"
#include "harness/table_harness.h"
#include "menu_taps.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "settings/game_setting.h"
#include "stats/data_daily.h"
#include "stats/stats.h"
#include "ui/ui_control.h"
#include "ui/ui_game_win.h"
#include "ui/ui_tip_invite.h"
#include "won_games.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// The tests fetch the panel before the first win, so the lookup has to find it while it is still
// hidden. The result is dereferenced unchecked: the table must have been booted.
UIGameWin& Win(harness::TableHarness& table) {
    return *table.Game().Engine().Scenes().FindObjectOfType<UIGameWin>(true);
}

bool Shown(const platform::Button* button) {
    return button->Object()->ActiveSelf();
}

// The new-record marks shown, as moves, score, time.
std::vector<bool> Marks(UIGameWin& win) {
    std::vector<bool> marks;
    for (size_t i = 0; i < 3; ++i) {
        // Each figure has a bar and a star that must be switched together. A mismatch is reported
        // without ending the loop, and the bar's state is the one returned.
        EXPECT_EQ(win.uiRecordBar[i]->ActiveSelf(), win.uiRecordStar[i]->ActiveSelf()) << i;
        marks.push_back(win.uiRecordBar[i]->ActiveSelf());
    }
    return marks;
}

// The rows run in order on one table. Row three scores 600 against 700 but needs 100 moves against
// 120 and 350 seconds against 400, so moves and time are marked and score is not. Row four is
// slower than that, yet earns all three marks because draw three has no win so far, while the
// record text stays at 700 from draw one.
TEST(UIGameWinTest, ShowsTheFiguresAndMarksOnlyTheBestsTheGameBeats) {
    struct Case {
        const char* what;
        int mode, score, moves, seconds;
        // In the order of Marks, moves, score, time, which differs from the order of the figures
        // above.
        std::vector<bool> marks;
        const char* todayBest;
        const char* record;
    };
    const Case cases[] = {
        {"the first win of a mode", 1, 700, 120, 400, {true, true, true}, "700", "700"},
        {"a tie", 1, 700, 120, 400, {false, false, false}, "700", "700"},
        {"fewer moves and less time", 1, 600, 100, 350, {true, false, true}, "700", "700"},
        {"draw three keeps bests of its own", 3, 650, 130, 3725, {true, true, true}, "700", "700"},
        {"the record is the best of both modes", 3, 900, 140, 3800, {false, true, false}, "900", "900"},
    };
    harness::TableHarness table;
    table.Boot();
    UIGameWin& win = Win(table);
    EXPECT_FALSE(win.IsShowing());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The mode has to be set before the win, as it selects the bests the figures are compared
        // with.
        GameSetting::Instance().cardMode = c.mode;
        won_games::WinNormal(table, c.score, c.moves, c.seconds);
        ASSERT_TRUE(win.IsShowing());
        EXPECT_EQ(win.uiScore->Text(), std::to_string(c.score));
        EXPECT_EQ(win.uiMoves->Text(), std::to_string(c.moves));
        EXPECT_EQ(win.uiTime->Text(), Stats::FormatClock(c.seconds));
        EXPECT_EQ(win.uiTodayBest->Text(), c.todayBest);
        EXPECT_EQ(win.uiRecord->Text(), c.record);
        EXPECT_EQ(Marks(win), c.marks);
        const bool any = c.marks[0] || c.marks[1] || c.marks[2];
        EXPECT_EQ(win.playingAni, any);
        EXPECT_FALSE(win.uiGetCrownAniGo->ActiveSelf());
        EXPECT_FALSE(table.Control().uiCardsContainerGo->ActiveSelf()) << "the cards hide behind the panel";
        // Long enough for the sounds to start and for the buttons of a marked panel to answer, so
        // the closing tap below works in every row.
        table.Game().StepSeconds(1.5);
        EXPECT_TRUE(table.Played("victory-wav"));
        EXPECT_EQ(table.Played("new_record"), any);
        menu_taps::Tap(table, "uiCloseBtn");
        EXPECT_FALSE(win.IsShowing());
    }
}

// A normal win must offer uiNewGameBtn and hide uiConformBtn, and a daily win the reverse.
TEST(UIGameWinTest, TheButtonsFollowTheGameTypeAndWaitASecondAfterABest) {
    harness::TableHarness table;
    table.Boot();
    UIGameWin& win = Win(table);
    won_games::WinNormal(table, 700, 120, 400);
    EXPECT_TRUE(Shown(win.uiNewGameBtn));
    EXPECT_FALSE(Shown(win.uiConformBtn));
    // No time has passed since this first win, which beats every best, so the tap must be
    // swallowed.
    menu_taps::Tap(table, "uiCloseBtn");
    EXPECT_TRUE(win.IsShowing()) << "ignored while the bests are marked";
    table.Game().StepSeconds(1.1);
    menu_taps::Tap(table, "uiCloseBtn");
    EXPECT_FALSE(win.IsShowing());

    // The same figures beat nothing, so the buttons answer at once.
    won_games::WinDaily(table, table.Game().Engine().Clock().Now(), 700, 120, 400);
    EXPECT_FALSE(Shown(win.uiNewGameBtn));
    EXPECT_TRUE(Shown(win.uiConformBtn));
    EXPECT_FALSE(win.playingAni);
    menu_taps::Tap(table, "uiConformBtn");
    EXPECT_FALSE(win.IsShowing());
}

// Each exit gets a table of its own, because each round must be the day's first win to have a
// crown to announce.
TEST(UIGameWinTest, CloseAndBackAnnounceOnceWhileNewGameDealsWithoutAnnouncing) {
    struct Case {
        const char* exit;
        std::vector<std::string> heard;
    };
    for (const Case& c :
         {Case{"uiCloseBtn", {"7day 0"}}, Case{"back", {"7day 0"}}, Case{"uiNewGameBtn", {}}}) {
        SCOPED_TRACE(c.exit);
        harness::TableHarness table;
        table.Boot();
        won_games::Announcements heard;
        UIGameWin& win = Win(table);
        // The day's first win gives the seven-day crown.
        won_games::WinNormal(table, 700, 120, 400);
        EXPECT_TRUE(win.playGetCrownAni);
        table.Game().StepSeconds(1.1);
        if (std::string(c.exit) == "back") {
            table.Game().PressBack();
            EXPECT_EQ(table.Ads().Count("switchQuitViewInUIThread"), 0) << "the panel took the key";
        } else {
            menu_taps::Tap(table, c.exit);
        }
        EXPECT_FALSE(win.IsShowing());
        EXPECT_EQ(heard.Take(), c.heard);
        // The panel is already hidden, so the handler is called directly. Even after New Game,
        // which announced nothing, it must stay silent.
        win.OnConfrimBtn();
        EXPECT_TRUE(heard.Take().empty()) << "at most once per win";
        EXPECT_EQ(table.Control().AutoPlaying(), std::string(c.exit) == "uiNewGameBtn") << "a new deal runs";
    }
}

// With 8 days solved the ninth gives a plain crown, and with 9 the tenth gives a medal. Day 30
// earns a medal only where it completes the month: April has 30 days, March 31. The word top needs
// a score above the 500 of the earlier days, so 800 has it and 400 does not.
TEST(UIGameWinTest, ADailyWinAnnouncesItsCrownMedalOrTheSevenDayCrown) {
    struct Case {
        const char* what;
        int month;
        int solvedBefore; // days 1 to this one, each solved for 500
        int day;
        int score;
        std::vector<std::string> heard;
    };
    const Case cases[] = {
        {"the ninth solved day", 4, 8, 9, 800, {"crown 2024-4-9 top"}},
        {"the tenth solved day", 4, 9, 10, 800, {"medal 10"}},
        {"the thirtieth of a 30-day month", 4, 29, 30, 800, {"medal 30"}},
        {"the thirtieth of a 31-day month", 3, 29, 30, 800, {"crown 2024-3-30 top"}},
        {"below the month's best", 4, 3, 4, 400, {"crown 2024-4-4"}},
        {"a replayed day", 4, 9, 5, 400, {"7day 0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        harness::TableHarness table;
        table.Boot();
        // With the clock at 30 April, each day played in the table is today or in the past.
        table.Game().Engine().Clock().SetLocal(*platform::DateTime::Parse("2024-04-30 12:00:00"));
        DataDaily& daily = DataDaily::Instance();
        for (int d = 1; d <= c.solvedBefore; ++d) {
            daily.SetTodayScore(2024, c.month, d, 500);
        }
        won_games::Announcements heard;
        // The month is padded by the fixed zero, so it must have one digit; the day is padded when
        // below 10. Month 4 and day 9 give 2024-04-09.
        const platform::DateTime day = *platform::DateTime::Parse(
            "2024-0" + std::to_string(c.month) + "-" + (c.day < 10 ? "0" : "") + std::to_string(c.day));
        won_games::WinDaily(table, day, c.score, 120, 400);
        table.Game().StepSeconds(1.1);
        menu_taps::Tap(table, "uiConformBtn");
        EXPECT_EQ(heard.Take(), c.heard);
        // Day 5 with 9 days solved is a replay: 400 leaves the stored 500 and the crown count
        // stays 9. Day 9 with 8 solved is new: it stores 800 and the count becomes 9.
        const bool replayed = c.day <= c.solvedBefore;
        EXPECT_EQ(daily.GetScore(2024, c.month, c.day), replayed ? std::max(500, c.score) : c.score)
            << "the day's best score";
        EXPECT_EQ(daily.allTimeCrown, c.solvedBefore + (replayed ? 0 : 1));
    }
}

// The marker shows only in the case with rateNotice 5 and inviteNotice 1. The prompt depends on
// inviteNotice alone: it comes for 1 with either rateNotice and is skipped for 0.
TEST(UIGameWinTest, TheInviteMarkerAndButtonFollowTheInviteLock) {
    struct Case {
        int rateNotice, inviteNotice;
        bool marker;
        int prompts;
    };
    for (const Case& c : {Case{1, 1, false, 1}, Case{5, 1, true, 1}, Case{5, 0, false, 0}}) {
        SCOPED_TRACE(std::to_string(c.rateNotice) + " " + std::to_string(c.inviteNotice));
        harness::TableHarness table;
        table.Boot();
        UITipInvite* prompt = table.Screens().uiTipInvite;
        ASSERT_NE(prompt, nullptr);
        GameSetting::Instance().rateNotice = c.rateNotice;
        GameSetting::Instance().inviteNotice = c.inviteNotice;
        UIGameWin& win = Win(table);
        won_games::WinNormal(table, 700, 120, 400);
        EXPECT_EQ(win.uiTipInviteGo->ActiveSelf(), c.marker);
        menu_taps::Tap(table, "uiInviteBtn");
        ASSERT_EQ(table.ScreenCalls().Count("AskInvite"), c.prompts)
            << "without a lock the invitation goes out at once";
        if (c.prompts > 0) {
            EXPECT_TRUE(prompt->IsShowing());
            // Runs the prompt's callback with a yes instead of tapping its button, so what is
            // tested is the panel's reaction to the answer.
            prompt->cb(true);
            EXPECT_EQ(GameSetting::Instance().inviteNotice, 0) << "inviting opens the lock";
            EXPECT_FALSE(win.uiTipInviteGo->ActiveSelf());
        }
        EXPECT_TRUE(win.IsShowing()) << "inviting leaves the panel open";
    }
}

} // namespace
