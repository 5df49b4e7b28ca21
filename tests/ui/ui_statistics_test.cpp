/*
 * Drives the statistics screen by taps, keys and stepped game time, then compares its labels, tabs
 * and chart with games written straight into the stores. All tests but the one on chart points
 * share a fixture that boots a table, opens the screen through the game menu and reads its labels
 * into a map. Games are recorded while the screen is closed and it is then opened again, so the
 * checks cover what opening puts on it.
 */
#include "core/ui_constant_string.h"
#include "core/utils.h"
#include "flow/game_control.h"
#include "harness/table_harness.h"
#include "menu_taps.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/label.h"
#include "stats/game_history.h"
#include "stats/total_stats.h"
#include "stats/winnable_stats.h"
#include "ui/ui_bottom.h"
#include "platform/ui/sprite.h"
#include "platform/ui/toggle.h"
#include "ui/ui_control.h"
#include "ui/ui_history_chart.h"
#include "ui/ui_message_box_ny.h"
#include "ui/ui_statistics.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

// Every value label of the screen by its object's name.
using Figures = std::map<std::string, std::string>;

// Builds what the screen shows without games: nine figures in each of three columns, so 27
// entries, each keyed by column prefix plus row name. The keys are names of label objects, so a
// spelling such as WiningStreak has to stay the same as in the scene.
Figures Zeros() {
    Figures figures;
    for (const char* column : {"uiTotal", "uiDraw1", "uiDraw3"}) {
        for (const char* row :
             {"GamesPlayed", "GamesWon", "WiningStreak", "BestMoves", "BestScore", "CumulativeScore"}) {
            figures[std::string(column) + row] = "0";
        }
        figures[std::string(column) + "WinPercentage"] = "0%";
        figures[std::string(column) + "BestTime"] = "--:--";
        figures[std::string(column) + "WinnableWon"] = "-";
    }
    return figures;
}

// A new fixture, and with it a new table, is made for each test. The tests that expect zeros reset
// nothing first, so they depend on Boot leaving no figures from the test before.
class UIStatisticsTest : public testing::Test {
protected:
    void SetUp() override { table.Boot(); }
    // Called while the screen is closed too, by the checks that IsShowing() is false, so the
    // lookup has to find it in that state as well.
    UIStatistics& Screen() { return *table.Game().Engine().Scenes().FindObjectOfType<UIStatistics>(true); }
    platform::Preferences& Prefs() { return table.Game().Engine().Prefs(); }
    // Opens the screen from the game menu box, as the player does.
    void Open() {
        menu_taps::Tap(table, "uiGameBtn");
        // Stepped time lets the menu box come up before the button inside it is tapped; the longer
        // step below does the same for the screen before the check.
        table.Game().StepSeconds(0.3);
        menu_taps::Tap(table, "uiStatsBtn");
        table.Game().StepSeconds(0.6);
        // A failed ASSERT returns from this helper only; the test that called it goes on.
        ASSERT_TRUE(Screen().IsShowing());
    }
    Figures Shown() {
        Figures figures;
        // The true argument takes in labels on inactive objects, so the result does not depend on
        // which page is in front.
        for (platform::Label* label : Screen().Object()->GetComponentsInChildren<platform::Label>(true)) {
            const std::string& name = label->Object()->Name();
            // rfind with position 0 is a prefix test. It keeps the three figure columns and drops
            // captions and the chart's labels, such as uiTopScore, which would break the
            // comparison with the 27 expected entries.
            if (name.rfind("uiTotal", 0) == 0 || name.rfind("uiDraw", 0) == 0) {
                figures[name] = label->Text();
            }
        }
        return figures;
    }
    // One draw-one win of 95 moves in 187 s (a proven deal), two draw-one losses and five draw-three
    // losses; the win and one loss are in the results history.
    void RecordGames() {
        // The proven-deal share, the history and the lifetime totals are separate stores, so each
        // is filled by its own call.
        WinnableStats::Instance().Record(1, true);
        GameHistory::Instance().Add(GameHistory::EndedNow(1, false, 12, true, 1320, 95, 187));
        GameHistory::Instance().Add(GameHistory::EndedNow(1, false, 0, false, 40, 12, 60));
        TotalStats& totals = TotalStats::Instance();
        // The win goes in before the losses, which is why the streak is still expected to be 0
        // while the best figures keep the win's values.
        totals.SetGameStats(1, true, 1320, 95, 187);
        totals.SetGameStats(1, false, 0, 0, 0);
        totals.SetGameStats(1, false, 0, 0, 0);
        for (int i = 0; i < 5; ++i) {
            totals.SetGameStats(3, false, 0, 0, 0);
        }
    }
    harness::TableHarness table;
};

// Checks the empty screen, closes it, records games and opens it again. The close matters because
// Open() starts from the game button on the table.
TEST_F(UIStatisticsTest, ShowsTheTwentySevenFigures) {
    Open();
    EXPECT_EQ(Shown(), Zeros()) << "no games yet";
    menu_taps::Tap(table, "uiConfirmBtn");
    table.Game().StepSeconds(0.6);

    RecordGames();
    Open();
    // Starting from the zeros means the list names only what the games change. One win in 8 games
    // is 12.5%, one in 3 is 33.33%, and 187 s is 3 minutes 7 seconds. Draw three has five losses
    // and no proven deal, so its share stays "0%" and its winnable row "-".
    Figures expected = Zeros();
    for (const auto& [name, text] : Figures{{"uiTotalGamesPlayed", "8"},
                                            {"uiTotalGamesWon", "1"},
                                            {"uiTotalWinPercentage", "12.5%"},
                                            {"uiTotalBestMoves", "95"},
                                            {"uiTotalBestTime", "03:07"},
                                            {"uiTotalBestScore", "1320"},
                                            {"uiTotalCumulativeScore", "1320"},
                                            {"uiDraw1GamesPlayed", "3"},
                                            {"uiDraw1GamesWon", "1"},
                                            {"uiDraw1WinPercentage", "33.33%"},
                                            {"uiDraw1BestMoves", "95"},
                                            {"uiDraw1BestTime", "03:07"},
                                            {"uiDraw1BestScore", "1320"},
                                            {"uiDraw1CumulativeScore", "1320"},
                                            {"uiDraw3GamesPlayed", "5"},
                                            {"uiTotalWinnableWon", "100%"},
                                            {"uiDraw1WinnableWon", "100%"}}) {
        expected[name] = text;
    }
    EXPECT_EQ(Shown(), expected);
    // Assigning to a misspelt name would add an entry to the map, so the size also guards the list
    // above.
    EXPECT_EQ(expected.size(), 27u);
}

// Answers the question first with no, then with yes. The labels and the stored strings are both
// compared, so a change to only one of them shows up.
TEST_F(UIStatisticsTest, ResetAsksAndOnlyYesWipesTheFigures) {
    RecordGames();
    Open();
    const Figures before = Shown();
    const std::string draw1 = Prefs().GetString("draw1ModelStats");
    const std::string draw3 = Prefs().GetString("draw3ModelStats");
    // Guards the test itself: if the figures were zeros already, the comparison after the reset
    // would prove nothing.
    ASSERT_NE(before, Zeros());

    menu_taps::Tap(table, "uiResetBtn");
    table.Game().StepSeconds(0.3);
    UIMessageBoxNY* question = table.Screens().uiMessageBoxYN;
    ASSERT_TRUE(question->Object()->ActiveSelf());
    EXPECT_EQ(question->uiText->Text(), Utils::GetLocalizationValue(UIConstantString::STATS_RESET_TIP));
    menu_taps::Tap(table, "uiCancel");
    table.Game().StepSeconds(0.3);
    EXPECT_EQ(Shown(), before);
    EXPECT_EQ(Prefs().GetString("draw1ModelStats"), draw1);
    EXPECT_EQ(Prefs().GetString("draw3ModelStats"), draw3);
    // One stored key per game: RecordGames() adds two games to the history.
    EXPECT_EQ(Prefs().KeysWithPrefix(GameHistory::kKeyPrefix).size(), 2u) << "no keeps the history";

    menu_taps::Tap(table, "uiResetBtn");
    table.Game().StepSeconds(0.3);
    menu_taps::Tap(table, "uiConfirm");
    table.Game().StepSeconds(0.3);
    EXPECT_TRUE(Screen().IsShowing()) << "the open screen shows the zeros";
    EXPECT_EQ(Shown(), Zeros());
    // The two raw literals join into one string. The comparison is exact, so field order and
    // spacing are part of the stored form, and a reset has to write zeros rather than remove the
    // key.
    const std::string zero = R"({"gamePlayed":0,"gameWon":0,"winningStreak":0,"lastGameResult":false,)"
                             R"("bestMoves":0,"bestScore":0,"bestTime":0,"cumulativeScore":0})";
    EXPECT_EQ(Prefs().GetString("draw1ModelStats"), zero);
    EXPECT_EQ(Prefs().GetString("draw3ModelStats"), zero);
    EXPECT_TRUE(GameHistory::Instance().Games().empty()) << "the history goes with the figures";
    EXPECT_TRUE(Prefs().KeysWithPrefix(GameHistory::kKeyPrefix).empty());
}

// Needs no table, since Points() is called directly on a list of games.
TEST(UIHistoryChartTest, PointsAreTheLastFiftyWithTheWinRateOfEveryGameBefore) {
    std::vector<GameHistory::Game> games(60);
    for (size_t i = 0; i < games.size(); ++i) {
        // The first ten all won, then one win in three.
        games[i].won = i < 10 || i % 3 == 0;
        games[i].score = static_cast<int>(i) * 10;
    }
    // Of 60 games the chart keeps indexes 10 to 59. Index 10 has score 100 and is lost (10 % 3 is
    // 1), so its rate is the 10 earlier wins over 11 games.
    const std::vector<UIHistoryChart::Point> points = UIHistoryChart::Points(games);
    ASSERT_EQ(points.size(), 50u);
    EXPECT_EQ(points.front().score, 100) << "game 11 is the oldest shown";
    EXPECT_FALSE(points.front().won);
    EXPECT_FLOAT_EQ(points.front().winRate, 10.0f / 11.0f) << "the rate counts the games before the chart";
    // Counted from the list rather than written out: 10 wins at the start and 16 multiples of
    // three from 12 to 57 make 26 of 60.
    int won = 0;
    for (const GameHistory::Game& game : games) {
        won += game.won ? 1 : 0;
    }
    EXPECT_FLOAT_EQ(points.back().winRate, static_cast<float>(won) / 60.0f);
    EXPECT_EQ(points.back().score, 590);
    // Below fifty games there is one point per game, and no games give no points.
    EXPECT_TRUE(UIHistoryChart::Points({}).empty());
    EXPECT_EQ(UIHistoryChart::Points(std::vector<GameHistory::Game>(3)).size(), 3u);
}

TEST_F(UIStatisticsTest, TheHistoryPageChartsTheLastGamesAndTheFiguresComeFirst) {
    Open();
    menu_taps::Tap(table, "uiHistoryTab");
    table.Game().StepSeconds(0.2);
    ASSERT_TRUE(Screen().ShowsHistory());
    EXPECT_FALSE(Screen().uiSummaryGo->ActiveSelf());
    // The reference is kept over closing and reopening, so the later checks read the same chart
    // object.
    UIHistoryChart& chart = *Screen().uiHistoryChart;
    EXPECT_TRUE(chart.uiEmptyGo->ActiveSelf()) << "no games yet: the note";
    EXPECT_FALSE(chart.uiChartGo->ActiveSelf());
    menu_taps::Tap(table, "uiConfirmBtn");
    table.Game().StepSeconds(0.6);

    // 55 games: a loss of 0, then wins of 700 and losses of 200 in turn.
    for (int i = 0; i < 55; ++i) {
        // Odd indexes win, 1 to 53, which makes 27 wins; 27 / 55 is 49.09%, shown as 49%.
        const bool won = i > 0 && i % 2 == 1;
        GameHistory::Instance().Add(GameHistory::EndedNow(1, false, 0, won, i == 0 ? 0 : won ? 700 : 200, 50, 60));
    }
    Open();
    EXPECT_FALSE(Screen().ShowsHistory()) << "the screen opens on the figures";
    EXPECT_TRUE(Screen().uiSummaryTab->Value());
    menu_taps::Tap(table, "uiHistoryTab");
    table.Game().StepSeconds(0.2);
    ASSERT_TRUE(chart.uiChartGo->ActiveSelf());
    EXPECT_FALSE(chart.uiEmptyGo->ActiveSelf());
    // Counts pieces by their object's active flag, so a piece that exists but is switched off is
    // left out.
    auto active = [](const std::vector<platform::Sprite*>& pieces) {
        int count = 0;
        for (const platform::Sprite* piece : pieces) {
            count += piece->Object()->ActiveSelf() ? 1 : 0;
        }
        return count;
    };
    EXPECT_EQ(active(chart.dots), 50);
    EXPECT_EQ(active(chart.marks), 50);
    // Segments join neighbouring points, one fewer than the 50 dots.
    EXPECT_EQ(active(chart.segments), 49);
    EXPECT_EQ(active(chart.bars), 50) << "the loss of 0 is no longer among the last 50";
    EXPECT_EQ(chart.uiTopScore->Text(), "700");
    EXPECT_EQ(chart.uiRateNow->Text(), "49%") << "27 of 55 games won";
    // Wins and losses take their colours, and a higher score a taller bar.
    const platform::Sprite* lastWin = chart.bars[48];
    const platform::Sprite* lastLoss = chart.bars[49];
    EXPECT_NE(lastWin->GetColor().r, lastLoss->GetColor().r);
    EXPECT_NE(chart.marks[48]->GetColor().g, chart.marks[49]->GetColor().g);
    // 700 / 200 is 3.5, so a factor of 3 leaves room for rounding while still requiring heights
    // close to proportional.
    EXPECT_GT(lastWin->Height(), 3 * lastLoss->Height());

    menu_taps::Tap(table, "uiSummaryTab");
    table.Game().StepSeconds(0.2);
    EXPECT_FALSE(Screen().ShowsHistory());
    EXPECT_TRUE(Screen().uiSummaryGo->ActiveSelf());
    EXPECT_FALSE(Screen().uiHistoryGo->ActiveSelf());
}

TEST_F(UIStatisticsTest, TheKeysSwitchThePages) {
    Open();
    // The first key shows the focus on the first tab; Right moves it to the second, Enter takes it.
    table.Game().PressKey(platform::Key::tab);
    table.Game().PressKey(platform::Key::right);
    table.Game().PressKey(platform::Key::enter);
    table.Game().StepSeconds(0.2);
    EXPECT_TRUE(Screen().ShowsHistory());
    // Tab is not pressed again: the focus is still on the second tab, so one Left returns to the
    // first.
    table.Game().PressKey(platform::Key::left);
    table.Game().PressKey(platform::Key::enter);
    table.Game().StepSeconds(0.2);
    EXPECT_FALSE(Screen().ShowsHistory());
}

TEST_F(UIStatisticsTest, ConfirmAndTheCrossBothClose) {
    for (const char* button : {"uiConfirmBtn", "uiCloseBtn"}) {
        Open();
        // Forgets the sounds of opening and of the previous round, so the slide-out found below
        // comes from this button.
        table.Game().Backend().RecordedAudio().ClearPlayed();
        menu_taps::Tap(table, button);
        table.Game().StepSeconds(0.3);
        // Checked at 0.3 s and again at 0.6 s after the tap, so the closing has to end between the
        // two.
        EXPECT_TRUE(Screen().IsShowing()) << button << ": visible while its closing clip plays";
        table.Game().StepSeconds(0.3);
        EXPECT_FALSE(Screen().IsShowing()) << button;
        EXPECT_TRUE(table.Played("main_menu_slide_out-wav"));
    }
}

TEST_F(UIStatisticsTest, BackClosesTheScreenWithoutAskingToQuit) {
    Open();
    table.Game().PressBack();
    table.Game().StepSeconds(0.7);
    EXPECT_FALSE(Screen().IsShowing());
    // The quit question is uiMessageBoxNY, a different box from the uiMessageBoxYN that asks about
    // the reset.
    EXPECT_FALSE(table.Screens().uiMessageBoxNY->Object()->ActiveInHierarchy()) << "no quit question";
}

TEST_F(UIStatisticsTest, DoesNotOpenWhileTheGameFinishesItself) {
    table.Control().SetAutoPlaying(true);
    // Calls the button's handler directly, so it is the handler that has to refuse and not a
    // blocked tap.
    table.Screens().bottom->OnStatisticsClick();
    table.Game().StepSeconds(0.6);
    EXPECT_FALSE(Screen().IsShowing());
}

} // namespace
