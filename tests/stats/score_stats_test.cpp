/*
 * Exercises the list of wins and the seven-day window that together make up the recent scores.
 * Each win goes into the list and may raise the best of its day in the window. Whether both carry
 * on or start over is decided when the app starts on a later date, so the tests move through days
 * by restarting with a new clock. List and window are stored under separate keys and can be
 * damaged separately.
 */
#include "harness/headless_game.h"
#include "stats/score_stats.h"

#include <gtest/gtest.h>

namespace {

class ScoreStatsTest : public testing::Test {
protected:
    void SetUp() override { StartOn("2024-03-07 10:00:00"); }
    // (Re)starts the app with the wall clock at a local time.
    void StartOn(const char* when) {
        game.Stop();
        game.Start();
        // The clock is set after the start, and the tests ask for scores only afterwards, so the
        // window is judged by this date. The text must be a valid date, since the parsed result is
        // used unchecked.
        game.Engine().Clock().SetLocal(*platform::DateTime::Parse(when));
    }
    ScoreStats& Scores() { return ScoreStats::Instance(); }
    // The best score of each day in window order, with the first day at the front and 0 for a day
    // without a win.
    std::vector<int> StatusScores() {
        std::vector<int> out;
        for (const auto& d : Scores().Get7DaysStatus())
            out.push_back(d.score);
        return out;
    }
    harness::HeadlessGame game;
};

TEST_F(ScoreStatsTest, FirstStartOpensAWindowFromToday) {
    const auto& status = Scores().Get7DaysStatus();
    ASSERT_EQ(status.size(), 7u);
    // Dates are stored without leading zeros. The window counts its first day, so seven days from
    // the 7th end on the 13th.
    EXPECT_EQ(status.front().date, "2024-3-7");
    EXPECT_EQ(status.back().date, "2024-3-13");
    EXPECT_EQ(game.Engine().Prefs().GetString("scoreDataList"), "[]");
    EXPECT_NE(game.Engine()
                  .Prefs()
                  .GetString("day7Status")
                  .find(R"({"score":0,"moves":0,"time":0,"date":"2024-3-7"})"),
              std::string::npos);
}

TEST_F(ScoreStatsTest, TodaysWinsRankAndTheDayKeepsItsBest) {
    for (int score : {900, 1320, 900, 400}) {
        Scores().SetTodayScore(score, 100, 200);
    }
    const auto top = Scores().GetTodayTopScore();
    // Equal scores are both kept: the two wins of 900 take second and third place.
    ASSERT_EQ(top.size(), 4u);
    EXPECT_EQ(top[0].score, 1320);
    EXPECT_EQ(top[1].score, 900);
    EXPECT_EQ(top[3].score, 400);
    EXPECT_EQ(Scores().GetTodayHighScore()->score, 1320);
    // The last win was only 400, yet the day still shows 1320.
    EXPECT_EQ(StatusScores(), (std::vector<int>{1320, 0, 0, 0, 0, 0, 0}));
}

TEST_F(ScoreStatsTest, TheWindowHoldsOnlyWhileEveryDayIsWon) {
    struct Case {
        const char* what;
        std::vector<const char*> winDays; // a start and a win on each
        const char* startOn;
        bool keeps;
    };
    // In the second case the 9th has no win, so the start on the 10th opens a new window. In the
    // third no day is missed, but the 7th to the 13th fill all seven places and the 14th falls
    // outside.
    const Case cases[] = {
        {"next day after a win", {"2024-03-07 10:00:00"}, "2024-03-08 09:00:00", true},
        {"a missed day", {"2024-03-07 10:00:00", "2024-03-08 10:00:00"}, "2024-03-10 09:00:00", false},
        {"the eighth day",
         {"2024-03-07 10:00:00", "2024-03-08 10:00:00", "2024-03-09 10:00:00", "2024-03-10 10:00:00",
          "2024-03-11 10:00:00", "2024-03-12 10:00:00", "2024-03-13 10:00:00"},
         "2024-03-14 09:00:00",
         false},
    };
    for (const Case& c : cases) {
        // Emptied before the first start of the case, so no wins carry over from the case before.
        game.Engine().Prefs().DeleteAll();
        for (const char* day : c.winDays) {
            StartOn(day);
            Scores().SetTodayScore(500, 90, 180);
        }
        StartOn(c.startOn);
        // A kept window still begins on its old first day and has its wins; a new one begins today
        // with an empty list.
        EXPECT_EQ(Scores().scoreDataList.empty(), !c.keeps) << c.what;
        const std::string today = ScoreStats::Today();
        EXPECT_EQ(Scores().Get7DaysStatus().front().date == today, !c.keeps) << c.what;
    }
}

// A stored list or status with figures out of range, or with dates the game never writes, comes back in
// range: the list keeps its readable entries, a status that is not seven days opens a new window.
TEST_F(ScoreStatsTest, ExtremeStoredEntriesAreHeldInRange) {
    Scores().SetTodayScore(500, 90, 200);
    // The first entry is readable and only has its score and moves brought into range. The second
    // is dropped whole because its date is 100,000 nines.
    game.Engine().Prefs().SetString(ScoreStats::kScoreListKey,
                                    R"([{"score":2147483647,"moves":-1,"time":5,"date":"2024-3-7"},)"
                                    R"({"score":1,"moves":1,"time":1,"date":")" +
                                        std::string(100000, '9') + R"("}])");
    game.Engine().Prefs().Save();
    StartOn("2024-03-07 11:00:00");
    ASSERT_EQ(Scores().scoreDataList.size(), 1u);
    EXPECT_EQ(Scores().scoreDataList[0].score, 1000000000);
    EXPECT_EQ(Scores().scoreDataList[0].moves, 0);
    EXPECT_EQ(game.Engine().Prefs().GetString(ScoreStats::kScoreListKey),
              R"([{"score":1000000000,"moves":0,"time":5,"date":"2024-3-7"}])");
    // The window has its own key, so the altered list does not change the 500 already won today.
    EXPECT_EQ(StatusScores()[0], 500);

    game.Engine().Prefs().SetString(ScoreStats::kDay7Key,
                                    R"([{"score":-1,"moves":0,"time":0,"date":"2024-3-7"}])");
    game.Engine().Prefs().Save();
    StartOn("2024-03-07 12:00:00");
    EXPECT_EQ(StatusScores(), std::vector<int>(7, 0)) << "a new window";
    // A new window clears the list as well, although the stored list itself was readable.
    EXPECT_TRUE(Scores().scoreDataList.empty());
}

} // namespace
