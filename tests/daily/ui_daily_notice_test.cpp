/*
 * Checks that the daily notice appears on the first start of a new day, that each of its buttons
 * closes it, and that only the play button leads to the calendar.
 */
#include "daily/ui_daily.h"
#include "daily/ui_daily_notice.h"
#include "daily_table.h"
#include "settings/game_setting.h"
#include "ui/ui_bottom.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using daily_table::DailyTable;

TEST(UIDailyNoticeTest, ANewDayGreetsThePlayerOnceAndPlayOpensTheCalendar) {
    struct Case {
        const char* button;
        bool calendar;
    };
    for (const Case& c :
         {Case{"uiLaterBtn", false}, Case{"uiNoticeCloseBtn", false}, Case{"uiNoticePlayBtn", true}}) {
        SCOPED_TRACE(c.button);
        DailyTable t("2026-12-22 10:00:00");
        UIBottom& bottom = *t.Screens().bottom;
        EXPECT_FALSE(bottom.uiDailyNotice->IsShowing()) << "not on the first day ever";
        // The date is kept as month/day/year. Yesterday's date is saved before the reboot, so the
        // restarted game finds a day that has not been greeted yet.
        GameSetting::Instance().lastDailyNotice = "12/21/2026";
        GameSetting::Instance().Save();
        t.Table().Reboot();
        UIBottom& again = *t.Screens().bottom;
        ASSERT_TRUE(again.uiDailyNotice->IsShowing());
        EXPECT_EQ(GameSetting::Instance().lastDailyNotice, "12/22/2026");
        t.Tap(c.button);
        t.Step(0.6);
        EXPECT_FALSE(again.uiDailyNotice->IsShowing());
        EXPECT_EQ(again.uiDaily->IsShowing(), c.calendar);
        t.Table().Reboot();
        EXPECT_FALSE(t.Screens().bottom->uiDailyNotice->IsShowing()) << "once a day";
    }
}

} // namespace
