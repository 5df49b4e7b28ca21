#include "core/utils.h"
#include "flow/card_debug.h"
#include "flow/game_control.h"
#include "flow/solvable_data.h"
#include "harness/flow_harness.h"
#include "harness/table_harness.h"
#include "platform/storage/commit_hook.h"
#include "settings/game_setting.h"
#include "stats/stats.h"
#include "stats/total_stats.h"
#include "table/card_slot.h"
#include "ui/ui_bottom.h"
#include "ui/ui_control.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>

namespace {

const char* const kPileKeys[] = {
    "SaveHistory_CardAnchor_7",  "SaveHistory_CardAnchor_8",  "SaveHistory_CardAnchor_9",
    "SaveHistory_CardAnchor_10", "SaveHistory_CardAnchor_11", "SaveHistory_CardAnchor_12",
    "SaveHistory_CardAnchor_13", "SaveHistory_CardSite_0",    "SaveHistory_CardSite_1",
    "SaveHistory_CardSite_2",    "SaveHistory_CardSite_3",    "SaveHistory_CardDraw",
    "SaveHistory_CardDeck"};

class SaveResumeTest : public testing::Test {
protected:
    void SetUp() override { table.Boot(); }

    GameControl& Control() { return table.Control(); }
    UIControl& Screens() { return table.Screens(); }
    platform::Preferences& Prefs() { return table.Game().Engine().Prefs(); }

    // Deals the debug deal and plays a few moves over some seconds: draws, a waste card onto a column, a
    // column onto another (which turns a card).
    void DealAndPlay(bool daily = false) {
        CardDebug::Instance().isDebugOn = true;
        Utils::SeedRandom(1);
        if (daily) {
            // The daily table holds the debug deal alone, so the daily game deals it too.
            SolvableData& tables = SolvableData::Instance();
            for (int i = 0; i < 100 && !tables.Loaded(); ++i) {
                table.Game().Step();
            }
            tables.dailyRoundList = {CardDebug::Instance().debugData};
            platform::DateTime date;
            date.year = 2026;
            date.month = 3;
            date.day = 5;
            Control().StartDailyGame(date);
        } else {
            Control().StartNewGame();
        }
        ASSERT_TRUE(flow.WaitUntilFree());
        table.Settle();
        table.PressStock();
        table.Settle();
        table.PressStock();
        table.Settle();
        table.Game().StepSeconds(3);
        // The debug deal's 3D goes onto the 4S, turning the 2H.
        table.DragCardToPile(table.Card("3D"), 13);
        table.Settle();
        ASSERT_EQ(table.Describe(13).substr(table.Describe(13).size() - 3), "3D+");
    }
    // Sends the app to the background and back, which saves the game.
    void Background() {
        table.Game().Engine().SetPaused(true);
        table.Game().Engine().SetPaused(false);
        table.Game().Step();
    }
    std::string Figures() {
        Stats& stats = Stats::Instance();
        return std::to_string(stats.Score()) + " " + std::to_string(stats.Moves()) + " " +
               std::to_string(stats.TimeElapse());
    }
    // The statistics and a setting the player chose, which no damaged saved game may touch.
    void KeepPlayerData() {
        TotalStats::Instance().SetGameStats(1, true, 500, 90, 200);
        GameSetting::Instance().SetCardback("Card-Back-BG-03");
    }
    void ExpectPlayerDataKept() {
        const TotalStats::Stats& draw1 = TotalStats::Instance().GetDraw1Stats();
        EXPECT_EQ(draw1.gameWon, 1);
        EXPECT_EQ(draw1.bestScore, 500);
        EXPECT_EQ(GameSetting::Instance().cardback, "Card-Back-BG-03");
    }
    void ExpectNothingResumed() {
        EXPECT_TRUE(Control().GameInit());
        EXPECT_EQ(table.Pile(6)->Count(), 0);
        for (int column = 7; column <= 13; ++column) {
            EXPECT_EQ(table.Pile(column)->Count(), 0);
        }
        EXPECT_EQ(Prefs().GetString("Stats"), "") << "the damaged saved game is discarded";
        for (const char* key : kPileKeys) {
            EXPECT_EQ(Prefs().GetString(key), "") << key;
        }
    }

    harness::TableHarness table;
    harness::FlowHarness flow{table};
};

TEST_F(SaveResumeTest, AGameSavedMidPlayResumesInASecondEngine) {
    for (const bool daily : {false, true}) {
        SCOPED_TRACE(daily ? "daily" : "normal");
        DealAndPlay(daily);
        Background();
        const std::string table1 = flow.Snapshot();
        const std::string figures = Figures();
        EXPECT_NE(Stats::Instance().TimeElapse(), 0);
        EXPECT_EQ(Prefs().GetString("SaveHistory_GameType"), daily ? "1" : "0");
        if (daily) {
            EXPECT_EQ(Prefs().GetString("SaveHistory_DateTime"), "03/05/2026");
        }

        // The daily notice would be due, but a start that resumes a game never shows it.
        GameSetting::Instance().lastDailyNotice = "01/02/2020";
        GameSetting::Instance().Save();

        table.Reboot();
        table.Game().Step(2);
        EXPECT_FALSE(Control().GameInit());
        EXPECT_FALSE(Control().AutoPlaying());
        EXPECT_EQ(flow.Snapshot(), table1);
        EXPECT_EQ(Figures(), figures);
        EXPECT_EQ(Stats::Instance().Time(), Stats::FormatClock(Stats::Instance().TimeElapse()));
        EXPECT_EQ(Control().GetGameType(),
                  daily ? GameControl::GameType::daily : GameControl::GameType::normal);
        if (daily) {
            EXPECT_EQ(Control().GameDateTime().month, 3);
            EXPECT_EQ(Control().GameDateTime().day, 5);
            EXPECT_EQ(Control().GameDateTime().year, 2026);
        }
        EXPECT_EQ(table.CheckInvariant(), "");
        EXPECT_EQ(table.ScreenCalls().Count("OpenDailyNotice"), 0);
        // Nothing to undo, and the clock stays stopped until the next move.
        EXPECT_EQ(table.HistoryCount(), 0);
        table.Undo();
        EXPECT_EQ(flow.Snapshot(), table1);
        table.Game().StepSeconds(2);
        EXPECT_EQ(Figures(), figures);
        const int moves = Stats::Instance().Moves();
        table.PressStock();
        table.Settle();
        EXPECT_EQ(Stats::Instance().Moves(), moves + 1);
        EXPECT_FALSE(Stats::Instance().IsPaused());

        // A restart after the resume returns to the dealt layout.
        Control().RestartGame();
        table.Settle();
        EXPECT_EQ(table.Describe(10), "TS- QD- 9S- KH+");
        EXPECT_EQ(table.Pile(6)->Count(), 24);
        // The next round starts with no game to resume; without the day's notice over the table.
        GameSetting::Instance().lastDailyNotice.clear();
        GameSetting::Instance().Save();
        table.Reboot();
    }
}

TEST_F(SaveResumeTest, AGameSavedBeforeItsFirstMoveResumesWithNothingCounted) {
    CardDebug::Instance().isDebugOn = true;
    Control().StartNewGame();
    ASSERT_TRUE(flow.WaitUntilFree());
    table.Game().PressBack();
    table.Reboot();
    table.Game().Step(2);
    EXPECT_FALSE(Control().GameInit());
    EXPECT_EQ(Figures(), "0 0 0");
    EXPECT_EQ(Stats::Instance().Time(), "00:00");
    EXPECT_EQ(table.Pile(6)->Count(), 24);
}

struct Damage {
    const char* name;
    std::function<void(platform::Preferences&)> apply;
};

void PrintTo(const Damage& damage, std::ostream* os) {
    *os << damage.name;
}

class DamagedSaveTest : public SaveResumeTest, public testing::WithParamInterface<Damage> {};

TEST_P(DamagedSaveTest, ResumesNothingAndKeepsStatisticsAndSettings) {
    DealAndPlay();
    KeepPlayerData();
    Background();
    ASSERT_FALSE(Prefs().GetString("Stats").empty());
    GetParam().apply(Prefs());
    Prefs().Save();
    table.Reboot();
    table.Game().Step(2);
    ExpectNothingResumed();
    ExpectPlayerDataKept();
    // A new game deals as on a fresh table.
    Control().StartNewGame();
    ASSERT_TRUE(flow.WaitUntilFree());
    EXPECT_EQ(table.CheckInvariant(), "");
}

INSTANTIATE_TEST_SUITE_P(
    EachDamage, DamagedSaveTest,
    testing::Values(
        Damage{"PileMissing", [](platform::Preferences& p) { p.DeleteKey("SaveHistory_CardAnchor_9"); }},
        Damage{"PileEmpty", [](platform::Preferences& p) { p.SetString("SaveHistory_CardSite_2", ""); }},
        Damage{"CardTwice",
               [](platform::Preferences& p) {
                   p.SetString("SaveHistory_CardSite_0", p.GetString("SaveHistory_CardAnchor_13"));
               }},
        Damage{"CardNotInDeck",
               [](platform::Preferences& p) {
                   p.SetString("SaveHistory_CardSite_1",
                               R"({"anchorIndex":1,"cards":[{"suit":7,"rank":3,"flip":true}]})");
               }},
        Damage{"CardLost",
               [](platform::Preferences& p) {
                   p.SetString("SaveHistory_CardAnchor_7", R"({"anchorIndex":7,"cards":[]})");
               }},
        Damage{"UnreadableJson",
               [](platform::Preferences& p) { p.SetString("SaveHistory_CardDeck", "{\"anch"); }},
        Damage{"UnreadableStats", [](platform::Preferences& p) { p.SetString("Stats", "score=3"); }},
        Damage{"UnknownType", [](platform::Preferences& p) { p.SetString("SaveHistory_GameType", "7"); }},
        Damage{"TypeNotANumber",
               [](platform::Preferences& p) { p.SetString("SaveHistory_GameType", "daily"); }},
        Damage{"UnparsableDate",
               [](platform::Preferences& p) { p.SetString("SaveHistory_DateTime", "2026-03-05"); }},
        Damage{"ImpossibleDate",
               [](platform::Preferences& p) { p.SetString("SaveHistory_DateTime", "02/30/2026"); }}),
    [](const testing::TestParamInfo<Damage>& info) { return std::string(info.param.name); });

TEST_F(SaveResumeTest, ACrashInTheMiddleOfSavingKeepsThePreviousSave) {
    DealAndPlay();
    KeepPlayerData();
    Background();
    const std::string saved = flow.Snapshot();
    const std::string figures = Figures();
    {
        // The process dies while the next saves are under way (the one after each move, and the one when
        // the app leaves): their group never commits.
        platform::Preferences::Transaction dying(Prefs());
        table.PressStock();
        table.Settle();
        table.PressStock();
        table.Settle();
        ASSERT_NE(flow.Snapshot(), saved);
        Background();
        EXPECT_NE(Prefs().GetString("SaveHistory_CardDraw"), "") << "the second save is written in the group";
    }
    table.Reboot();
    table.Game().Step(2);
    EXPECT_FALSE(Control().GameInit());
    EXPECT_EQ(flow.Snapshot(), saved) << "the previous saved game, whole";
    EXPECT_EQ(Figures(), figures);
    EXPECT_EQ(table.CheckInvariant(), "");
    ExpectPlayerDataKept();
}

TEST_F(SaveResumeTest, LeavingWhileTheResumeIsUnderWayKeepsTheSavedGame) {
    DealAndPlay();
    Background();
    const std::string saved = flow.Snapshot();
    table.Reboot();
    // The resume waits a frame before it lays the piles; the app goes to the background meanwhile.
    ASSERT_EQ(table.Pile(6)->Count(), 0);
    Background();
    table.Reboot();
    table.Game().Step(2);
    EXPECT_EQ(flow.Snapshot(), saved);
}

// Each move is saved as soon as the table is free again, so a kill at any moment of play (no save on the
// way out) resumes the last move, its figures and the time played up to it.
TEST_F(SaveResumeTest, AKillAfterAnyMoveResumesAtThatMove) {
    struct Case {
        const char* name;
        std::function<void()> lastMove;
    };
    const Case cases[] = {
        {"a drag that turns a card", [] {}},
        {"a draw from the stock", [this] { table.PressStock(); }},
        {"an undo", [this] { table.Undo(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DealAndPlay();
        c.lastMove();
        table.Settle();
        const std::string played = flow.Snapshot();
        const std::string figures = Figures();
        EXPECT_TRUE(Control().Saved());
        table.Reboot();
        table.Game().Step(2);
        table.Settle();
        EXPECT_FALSE(Control().GameInit());
        EXPECT_EQ(flow.Snapshot(), played);
        EXPECT_EQ(Figures(), figures);
        EXPECT_EQ(table.CheckInvariant(), "");
        Control().SetEmptyHistory();
        table.Reboot();
    }
}

// A move is written in one commit of its own, in the frame it was made; frames without a move write nothing.
TEST_F(SaveResumeTest, AMoveIsSavedOnceInItsOwnFrame) {
    class CountingDisk : public platform::CommitHook {
    public:
        int commits = 0;
        bool AllowWrite() override { return true; }
        void Committed() override { ++commits; }
    } disk;
    DealAndPlay();
    table.Settle();
    Prefs().SetCommitHook(&disk);
    table.PressStock();
    EXPECT_TRUE(Control().Saved());
    EXPECT_EQ(disk.commits, 1);
    table.Settle();
    table.Game().StepSeconds(2);
    EXPECT_EQ(disk.commits, 1) << "the flight and the idle frames after it";
    EXPECT_NE(Prefs().GetString("Stats"), "");
    EXPECT_EQ(Prefs().GetString("SaveHistory_CardDraw"), table.Pile(5)->ToJsonString());
    Prefs().SetCommitHook(nullptr);
}

// The new deal's first save replaces the old game: a kill right after the deal resumes the new deal, and
// the abandoned game, already counted as lost, never comes back.
TEST_F(SaveResumeTest, AFreshDealIsSavedAndResumes) {
    DealAndPlay();
    Background();
    Utils::SeedRandom(7);
    Control().StartNewGame();
    ASSERT_TRUE(flow.WaitUntilFree());
    table.Settle();
    const std::string dealt = flow.Snapshot();
    EXPECT_EQ(Prefs().GetString("Stats"), R"({"score":0,"moves":0,"timeElapse":0})");
    table.Reboot();
    table.Game().Step(2);
    table.Settle();
    EXPECT_FALSE(Control().GameInit());
    EXPECT_EQ(flow.Snapshot(), dealt);
    EXPECT_EQ(TotalStats::Instance().GetDraw1Stats().gamePlayed, 1) << "the abandoned game, once";
}

// Quitting right after New Game (the app leaves while the deal runs) counts the abandoned game once and
// leaves nothing of it to resume; a kill during the deal leaves the old game saved and not yet counted.
TEST_F(SaveResumeTest, QuittingDuringANewDealCountsTheOldGameOnceAndNeverResumesIt) {
    DealAndPlay();
    Background();
    Control().StartNewGame();
    table.Game().Step(5);
    table.Game().Engine().SetPaused(true);
    table.Reboot();
    table.Game().Step(2);
    EXPECT_TRUE(Control().GameInit()) << "nothing to resume";
    EXPECT_EQ(TotalStats::Instance().GetDraw1Stats().gamePlayed, 1);
}

TEST_F(SaveResumeTest, AKillDuringANewDealLeavesTheOldGameUncounted) {
    DealAndPlay();
    Background();
    const std::string old = flow.Snapshot();
    Control().StartNewGame();
    table.Game().Step(5);
    table.Reboot();
    table.Game().Step(2);
    table.Settle();
    EXPECT_FALSE(Control().GameInit());
    EXPECT_EQ(flow.Snapshot(), old);
    EXPECT_EQ(TotalStats::Instance().GetDraw1Stats().gamePlayed, 0);
}

} // namespace
