/*
 * Plays whole rounds on a booted table: dealing, drawing, winning, restarting, and leaving by the
 * Back key or a confirmed quit. Most tests deal first, step frames until the controller gives the
 * table back to the player, and then read piles, saved preferences, statistics and recorded ad
 * calls or notifications. Settings, deal tables and the debug switch are shared objects reached
 * through Instance(), so a test has to change them before the deal or reboot that reads them. The
 * debug deal has fixed columns, and only its stock order depends on the seed.
 */
#include "core/message_define.h"
#include "core/utils.h"
#include "flow/card_debug.h"
#include "flow/card_solvable_round.h"
#include "flow/game_control.h"
#include "flow/solvable_data.h"
#include "harness/flow_harness.h"
#include "harness/table_harness.h"
#include "platform/notify/recording_notification_plugin.h"
#include "platform/time/time.h"
#include "settings/game_setting.h"
#include "stats/stats.h"
#include "stats/total_stats.h"
#include "table/card_base.h"
#include "table/card_slot.h"
#include "ui/ui_bottom.h"
#include "ui/ui_control.h"
#include "ui/ui_message_box_ny.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <utility>

namespace {

class GameFlowTest : public testing::Test {
protected:
    void SetUp() override { table.Boot(); }

    GameControl& Control() { return table.Control(); }
    UIControl& Screens() { return table.Screens(); }
    platform::Preferences& Prefs() { return table.Game().Engine().Prefs(); }
    // Deals the debug deal, its stock shuffled from seed, and waits until the player may play.
    void DealDebug(std::uint32_t seed) {
        // Both the switch and the seed must be set before StartNewGame, which deals from them. The
        // helper leaves the switch on, so a later StartNewGame in the same test is meant to deal
        // the same columns again.
        CardDebug::Instance().isDebugOn = true;
        Utils::SeedRandom(seed);
        Control().StartNewGame();
        // A failing ASSERT returns from this helper only; the calling test carries on with a table
        // that is not ready.
        ASSERT_TRUE(flow.WaitUntilFree());
        // The top cards finish turning before they can be touched.
        table.Settle();
    }
    // Steps at most 100 frames for the tables to load. It uses EXPECT because ASSERT cannot be
    // used in a function that returns a value. The pointer is to the shared object itself, so
    // callers can replace its lists before dealing.
    SolvableData* WaitForTables() {
        SolvableData& tables = SolvableData::Instance();
        for (int i = 0; i < 100 && !tables.Loaded(); ++i) {
            table.Game().Step();
        }
        EXPECT_TRUE(tables.Loaded());
        return &tables;
    }
    int Count(const std::vector<std::string>& names, const std::string& name) {
        return static_cast<int>(std::count(names.begin(), names.end(), name));
    }
    platform::RecordingNotificationPlugin& RecordNotifications() {
        auto plugin = std::make_unique<platform::RecordingNotificationPlugin>();
        // Taken before the move, which leaves plugin null. The engine then owns the recorder, and
        // the returned reference is good only while the engine keeps it.
        auto* raw = plugin.get();
        table.Game().Engine().SetNotifications(std::move(plugin));
        return *raw;
    }

    harness::TableHarness table;
    // Built from table, so it must stay declared after it: members are constructed in declaration
    // order and destroyed in reverse.
    harness::FlowHarness flow{table};
};

// Damaged settings once crashed the table at every start (a face style with no sprites) or broke the stock
// (a draw mode of 0 or below); the table now starts and plays on the values read back in range.
TEST_F(GameFlowTest, DamagedSettingsStillGiveAPlayableTable) {
    for (const auto& [style, mode] : {std::pair{7, 0}, std::pair{-1, -3}, std::pair{2147483647, 2}}) {
        // The hook is stored in table and outlives this loop pass, so it holds copies of the two
        // values. It has to be set before Reboot, since the bad settings must be in the
        // preferences when the table is built.
        table.beforeBuild = [style = style, mode = mode](platform::Engine& engine) {
            engine.Prefs().SetInt("style", style);
            engine.Prefs().SetInt("cardMode", mode);
            engine.Prefs().Save();
        };
        table.Reboot();
        // The previous round's deal resumes first.
        ASSERT_TRUE(flow.WaitUntilFree());
        DealDebug(3);
        const int stock = table.Pile(6)->Count();
        table.PressStock();
        table.Settle();
        // One press draws a single card for each of the modes 0, -3 and 2.
        EXPECT_EQ(table.Pile(6)->Count(), stock - 1) << "style " << style << ", mode " << mode;
        EXPECT_EQ(table.CheckInvariant(), "");
        EXPECT_EQ(GameSetting::Instance().style, 0);
    }
}

TEST_F(GameFlowTest, AFirstStartShowsNoGameAndNoNotice) {
    EXPECT_TRUE(Control().GameInit());
    EXPECT_FALSE(table.Game().Engine().Scenes().Find("UI Root/Table/Cards")->ActiveSelf());
    EXPECT_EQ(table.Pile(6)->Count(), 0);
    UIBottom* bottom = Screens().bottom;
    EXPECT_EQ(table.ScreenCalls().Count("OpenDailyNotice"), 0);
    EXPECT_TRUE(bottom->dailyTips) << "today's challenge is unsolved";
    // The first start stamps today's date although it opens no notice. That is why an old date has
    // to be stored before the reboot below for the notice to appear.
    const platform::DateTime now = table.Game().Engine().Clock().Now();
    char today[16];
    std::snprintf(today, sizeof today, "%02d/%02d/%04d", now.month, now.day, now.year);
    EXPECT_EQ(GameSetting::Instance().lastDailyNotice, today);

    // A later start on another day shows the notice once.
    GameSetting::Instance().lastDailyNotice = "01/02/2020";
    GameSetting::Instance().Save();
    table.Reboot();
    EXPECT_EQ(table.ScreenCalls().Count("OpenDailyNotice"), 1);
    EXPECT_EQ(GameSetting::Instance().lastDailyNotice, today);
}

TEST_F(GameFlowTest, TheDebugDealLaysItsColumnsAndTwentyFourStockCards) {
    const int firstPlay = GameSetting::Instance().firstPlay;
    CardDebug::Instance().isDebugOn = true;
    Control().StartNewGame();
    EXPECT_FALSE(Control().Clickable()) << "the deal keeps the player away";
    // The lambda runs at once: it steps until the deal releases the table and returns that game
    // time, from which the banner's delay is measured further down.
    const double freeAt = [&] {
        for (int i = 0; i < 2000 && Control().AutoPlaying(); ++i) {
            table.Game().Step();
        }
        return platform::Time::GameTime();
    }();
    ASSERT_FALSE(Control().AutoPlaying());
    EXPECT_TRUE(Control().Clickable());

    const auto round = CardSolvableRound::Parse(CardDebug::Instance().debugData);
    ASSERT_TRUE(round);
    // Collects the card objects found in the columns, so that the stock loop can prove no object
    // lies in both places.
    std::set<CardBase*> named;
    // Columns are piles 7 to 13 and column i holds i + 1 cards with only the last face up. That
    // makes 28 cards, which leaves 24 of the 52 for the stock.
    for (size_t i = 0; i < 7; ++i) {
        const CardSlot* column = table.Pile(static_cast<int>(i) + 7);
        ASSERT_EQ(column->Count(), static_cast<int>(i) + 1);
        for (size_t j = 0; j <= i; ++j) {
            CardBase* card = column->cardStack[j];
            EXPECT_EQ(card->suit, round->cardList[i][j].suit) << "column " << i;
            EXPECT_EQ(card->rank, round->cardList[i][j].rank) << "column " << i;
            EXPECT_EQ(card->IsFlip(), j == i);
            EXPECT_EQ(card->clickable, j == i);
            named.insert(card);
        }
    }
    // Pile 10 is the fourth column, so it lists four cards from the bottom up; a minus marks a
    // face-down card and a plus a face-up one.
    EXPECT_EQ(table.Describe(10), "TS- QD- 9S- KH+");
    ASSERT_EQ(table.Pile(6)->Count(), 24);
    for (const CardBase* card : table.Pile(6)->cardStack) {
        EXPECT_FALSE(named.contains(const_cast<CardBase*>(card)));
        EXPECT_FALSE(card->IsFlip());
    }
    EXPECT_EQ(table.CheckInvariant(), "");
    EXPECT_EQ(GameSetting::Instance().firstPlay, firstPlay) << "the debug deal does not count";
    EXPECT_EQ(Prefs().GetInt("play_game_count"), 1);
    EXPECT_EQ(Prefs().GetString("Stats"), R"({"score":0,"moves":0,"timeElapse":0})") << "the first save";
    EXPECT_FALSE(Prefs().GetString("CardAnchor_13").empty()) << "the restart snapshot";

    EXPECT_EQ(Count(table.Sounds(), "new_deal-wav"), 4);
    // The banner is asked for at start-up (by the layout, then by the controller) and once half a second
    // after the player may play.
    const harness::RecordingAdNetwork& ads = table.Ads();
    table.Game().StepSeconds(1);
    ASSERT_EQ(ads.Count("showBanner"), 3);
    // Only the latest ad call is looked at. If it is not the banner, -1 makes the comparison below
    // fail.
    const double bannerAt = ads.Calls().back().name == "showBanner" ? ads.Calls().back().gameTime : -1;
    EXPECT_NEAR(bannerAt - freeAt, 0.5, 1.0 / 30);
}

TEST_F(GameFlowTest, AnEmptyTableFallsBackToAFreeShuffle) {
    // Emptied only after loading is done and before the deal, so the new game finds no entry to
    // use. The cards are then unpredictable, and only pile sizes and the invariant can be checked.
    WaitForTables()->roundList.clear();
    Control().StartNewGame();
    ASSERT_TRUE(flow.WaitUntilFree());
    for (int column = 7; column <= 13; ++column) {
        EXPECT_EQ(table.Pile(column)->Count(), column - 6);
    }
    EXPECT_EQ(table.Pile(6)->Count(), 24);
    EXPECT_EQ(table.CheckInvariant(), "");
    EXPECT_EQ(GameSetting::Instance().firstPlay, 2);
}

TEST_F(GameFlowTest, TheFirstFiveNewGamesComeFromTheTable) {
    SolvableData* tables = WaitForTables();
    // With a single entry, each game taken from the table has the same known layout. The sixth
    // game is no longer bound to it, so its cards are not compared.
    tables->roundList = {CardDebug::Instance().debugData};
    ASSERT_EQ(GameSetting::Instance().firstPlay, 1);
    for (int game = 1; game <= 6; ++game) {
        Control().StartNewGame();
        ASSERT_TRUE(flow.WaitUntilFree());
        if (game <= 5) {
            EXPECT_EQ(table.Describe(10), "TS- QD- 9S- KH+") << "game " << game;
        }
        // The counter starts at 1, reads 6 after the fifth game and stays there after the sixth,
        // while play_game_count goes on counting games.
        EXPECT_EQ(GameSetting::Instance().firstPlay, std::min(game + 1, 6));
    }
    EXPECT_EQ(Prefs().GetInt("firstPlay"), 6);
    EXPECT_EQ(Prefs().GetInt("play_game_count"), 6);
}

TEST_F(GameFlowTest, ADailyGameDealsTheEntryOfItsDayOfTheYear) {
    SolvableData* tables = WaitForTables();
    // Entry 1 is the debug deal; the others cannot be dealt.
    tables->dailyRoundList = {"not a deal", CardDebug::Instance().debugData, "not a deal"};
    platform::DateTime newYear;
    // Only the year is set: the test relies on the default month and day being January 1. That is
    // day 1 of the year, so it picks entry 1 and not entry 0.
    newYear.year = 2027;
    Control().StartDailyGame(newYear);
    ASSERT_TRUE(flow.WaitUntilFree());
    EXPECT_EQ(table.Describe(10), "TS- QD- 9S- KH+");
    EXPECT_EQ(Control().GetGameType(), GameControl::GameType::daily);
    EXPECT_EQ(Control().GameDateTime().year, 2027);
    EXPECT_EQ(Prefs().GetInt("play_game_count"), 0) << "daily games are not counted";
}

// Any two of the three conditions are enough. The first row passes on the ace and column moves,
// the third on the ace and stock moves. The second has neither an ace nor enough column moves, so
// even a helpful stock could give it only one.
TEST_F(GameFlowTest, CheckAble2WinNeedsTwoOfAcesColumnMovesAndStockMoves) {
    struct Case {
        std::map<int, std::string> columns;
        std::string stock;
        bool accepted;
    };
    const std::vector<Case> cases = {
        // An ace on top and two column moves, no stock card fits.
        {{{7, "AS+"}, {8, "9H+"}, {9, "8C+"}, {10, "8S+"}, {11, "2D+"}, {12, "2H+"}, {13, "4D+"}},
         "KD- KH-",
         true},
        // No ace and exactly one column move, whatever the stock holds.
        {{{7, "5S+"}, {8, "9H+"}, {9, "8C+"}, {10, "2S+"}, {11, "2D+"}, {12, "2H+"}, {13, "4D+"}},
         "8S- 3C- 3S- 3H- QD- QH-",
         false},
        // An ace in the stock and more than five stock moves.
        {{{7, "5S+"}, {8, "9H+"}, {9, "JC+"}, {10, "2S+"}, {11, "2D+"}, {12, "2H+"}, {13, "4D+"}},
         "AD- 8S- 8C- 3C- 3S- 3D- 4H- 4C-",
         true},
    };
    for (const Case& c : cases) {
        std::map<int, std::string> piles = c.columns;
        piles[6] = c.stock;
        table.Lay(piles);
        std::vector<CardAnchor*> columns = Control().cardAnchorList;
        // The check is static and gets its piles as arguments, so laying the cards is enough and
        // no deal has to run.
        EXPECT_EQ(GameControl::CheckAble2Win(table.Pile(6)->cardStack, columns), c.accepted) << c.stock;
    }
}

TEST_F(GameFlowTest, AKnownDealIsWonThroughTapsAndDrags) {
    std::vector<harness::FlowHarness::Action> line;
    // Some stock orders may yield no solution, so up to 12 seeds are tried. The loop ends right
    // after the first success, which leaves on the table the very deal that was solved; Replay
    // depends on starting from that position.
    for (std::uint32_t seed = 1; seed <= 12 && line.empty(); ++seed) {
        DealDebug(seed);
        line = flow.Solve();
    }
    ASSERT_FALSE(line.empty()) << "no stock order of the debug deal could be solved";
    int taps = 0;
    int drags = 0;
    for (const auto& action : line) {
        taps += action.kind == harness::FlowHarness::Action::Kind::tap ? 1 : 0;
        drags += action.kind == harness::FlowHarness::Action::Kind::drag ? 1 : 0;
    }
    // Without both kinds of action in the line, a win would not show that both ways of playing a
    // card work.
    EXPECT_GT(taps, 0);
    EXPECT_GT(drags, 0);
    flow.Replay(line);
    table.Settle();
    EXPECT_TRUE(Control().IsWin()) << flow.Snapshot();
    for (int site = 0; site < 4; ++site) {
        EXPECT_EQ(table.Pile(site)->Count(), 13);
    }
    EXPECT_FALSE(Control().Clickable());
    EXPECT_EQ(table.CheckInvariant(), "");
}

TEST_F(GameFlowTest, ANewDealOverAGameInProgressCountsALoss) {
    DealDebug(1);
    EXPECT_EQ(TotalStats::Instance().GetDraw1Stats().gamePlayed, 0) << "nothing was shown before";
    table.PressStock();
    table.Settle();
    // The first deal replaced no game, so nothing was counted. This one replaces a game with a
    // draw already made, which adds one played and none won, while play_game_count counts both
    // deals.
    Control().StartNewGame();
    ASSERT_TRUE(flow.WaitUntilFree());
    const TotalStats::Stats& draw1 = TotalStats::Instance().GetDraw1Stats();
    EXPECT_EQ(draw1.gamePlayed, 1);
    EXPECT_EQ(draw1.gameWon, 0);
    EXPECT_EQ(Prefs().GetInt("play_game_count"), 2);
}

TEST_F(GameFlowTest, RestartReturnsToTheDealtLayoutWithoutCountingAnything) {
    DealDebug(2);
    const std::string dealt = flow.Snapshot();
    table.PressStock();
    table.Settle();
    table.PressStock();
    table.Settle();
    // Guards the comparison below: if the two draws had changed nothing, a restart that did
    // nothing would pass as well.
    ASSERT_NE(flow.Snapshot(), dealt);
    Control().RestartGame();
    table.Settle();
    EXPECT_FALSE(Control().AutoPlaying());
    EXPECT_EQ(flow.Snapshot(), dealt);
    EXPECT_EQ(table.HistoryCount(), 0);
    EXPECT_EQ(TotalStats::Instance().GetDraw1Stats().gamePlayed, 0);
    EXPECT_EQ(Prefs().GetInt("play_game_count"), 1);
    EXPECT_EQ(table.CheckInvariant(), "");
}

TEST_F(GameFlowTest, ADamagedRestartSnapshotLeavesTheGameAsItIs) {
    DealDebug(2);
    table.PressStock();
    table.Settle();
    const std::string playing = flow.Snapshot();
    // A column stored twice would put its cards on the table twice.
    Prefs().SetString("CardAnchor_9", Prefs().GetString("CardAnchor_13"));
    // Pile 9 is now stored with the seven cards of pile 13, while its own three cards are stored
    // nowhere. The restart has to notice this before it moves a card, because the draw made above
    // must still be on the table afterwards and the player must not stay locked out.
    Control().RestartGame();
    table.Settle();
    EXPECT_EQ(flow.Snapshot(), playing);
    EXPECT_FALSE(Control().AutoPlaying());
    EXPECT_EQ(table.CheckInvariant(), "");
}

TEST_F(GameFlowTest, BackKeySavesAndSchedulesRemindersOnlyForAGameInProgress) {
    auto& notices = RecordNotifications();
    const harness::RecordingAdNetwork* ads = &table.Ads();

    // An open screen takes the key: nothing else happens.
    Screens().bottom->OnGameBtnClick();
    table.Game().StepSeconds(0.1);
    table.Game().PressBack();
    EXPECT_TRUE(notices.History().empty());
    EXPECT_EQ(ads->Count("switchQuitViewInUIThread"), 0);
    // Gives the screen that took the key time to close, so that the next press reaches the
    // controller.
    table.Game().StepSeconds(0.6);

    table.Game().PressBack();
    // Notice 3 is scheduled with or without a game, notice 2 only when there is one to come back
    // to.
    EXPECT_TRUE(notices.Find(3).has_value());
    EXPECT_FALSE(notices.Find(2).has_value());
    EXPECT_EQ(ads->Count("switchQuitViewInUIThread"), 1);
    EXPECT_EQ(Prefs().GetString("Stats"), "") << "no game, nothing saved";
    // Without an exit dialog of the ad SDK the game asks itself; Back again answers no.
    table.Game().StepSeconds(0.4);
    ASSERT_TRUE(Screens().uiMessageBoxNY->Object()->ActiveInHierarchy());
    table.Game().PressBack();
    table.Game().StepSeconds(0.4);
    EXPECT_FALSE(Screens().uiMessageBoxNY->Object()->ActiveInHierarchy());
    // Answering no with Back must not count as a new request to quit, so the count stays at 1
    // until the press during the game.
    EXPECT_EQ(ads->Count("switchQuitViewInUIThread"), 1);
    EXPECT_FALSE(table.Game().Engine().QuitRequested());

    DealDebug(1);
    table.PressStock();
    table.Settle();
    table.Game().PressBack();
    EXPECT_TRUE(notices.Find(2).has_value());
    EXPECT_TRUE(notices.Find(3).has_value());
    EXPECT_EQ(ads->Count("switchQuitViewInUIThread"), 2);
    EXPECT_FALSE(Prefs().GetString("Stats").empty()) << "the game was saved";
}

TEST_F(GameFlowTest, TheControllerHearsItsThreeMessages) {
    platform::MessageHub& hub = table.Game().Engine().Messenger();
    EXPECT_FALSE(Control().ShowRateFinish());
    // No frame is stepped between a broadcast and its checks, so the controller has to react
    // within the call itself.
    hub.Broadcast(MessageDefine::ShowFinishRateMessage);
    EXPECT_TRUE(Control().ShowRateFinish());
    hub.Broadcast(MessageDefine::ShowTableMessage, false);
    EXPECT_FALSE(Control().uiTableGo->ActiveSelf());
    EXPECT_FALSE(Control().uiTopGo->ActiveSelf());
    hub.Broadcast(MessageDefine::ShowTableMessage, true);
    EXPECT_TRUE(Control().uiTableGo->ActiveSelf());
    hub.Broadcast(MessageDefine::ShowFinishInviteMessage);
    EXPECT_EQ(GameSetting::Instance().inviteNotice, 0);
    // The default of 1 makes a missing key fail; only a stored 0 passes.
    EXPECT_EQ(Prefs().GetInt("inviteNotice", 1), 0);
}

TEST_F(GameFlowTest, AConfirmedQuitSavesAndEndsTheApplication) {
    // A box of the test's own replaces the table's, so its buttons can be called directly. It must
    // be in place before the first prompt.
    auto* box = table.Game().Engine().Scenes().CreateObject("QuitBox")->AddComponent<UIMessageBoxNY>();
    Screens().uiMessageBoxNY = box;
    DealDebug(1);
    table.PressStock();
    table.Settle();
    // The draw was saved as it was made.
    const std::string afterDraw = Prefs().GetString("Stats");
    EXPECT_NE(afterDraw.find(R"("moves":1)"), std::string::npos);

    Control().PromptQuitGame();
    box->OnCancelBtn();
    EXPECT_FALSE(table.Game().Engine().QuitRequested());
    EXPECT_EQ(Prefs().GetString("Stats"), afterDraw) << "a declined quit saves nothing";
    EXPECT_FALSE(Stats::Instance().IsPaused()) << "and leaves the clock running";
    table.Game().StepSeconds(0.5);

    // Recording starts only after the declined quit, so the notices found below come from the
    // confirmed one.
    auto& notices = RecordNotifications();
    Control().PromptQuitGame();
    box->OnConfirmBtn();
    EXPECT_TRUE(table.Game().Engine().QuitRequested());
    EXPECT_NE(Prefs().GetString("Stats").find(R"("moves":1)"), std::string::npos) << "the draw is saved";
    EXPECT_TRUE(Stats::Instance().IsPaused()) << "with the clock stopped";
    EXPECT_TRUE(notices.Find(2).has_value());
    EXPECT_TRUE(notices.Find(3).has_value());
}

TEST_F(GameFlowTest, TouchesStampTheLastInputTime) {
    // The stamp is 0 until the first touch. The automatic hint counts its waiting time from it, so
    // a touch that left it alone would bring no hint.
    EXPECT_EQ(Control().lastInputTimeStamp, 0);
    table.Game().Tap(10, 10);
    EXPECT_EQ(Control().lastInputTimeStamp, Utils::GetUnixTime());
}

} // namespace
