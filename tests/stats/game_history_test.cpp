/*
 * Follows finished games from the moment they are stamped and added, through the preference store
 * and a restart, to the exported CSV. Each game is stored under its own numbered key, and the list
 * in memory has to agree with those keys after trimming, reloading and the removal of damaged
 * entries. Tests that alter stored entries save them and restart, because the history is read back
 * at that point. The CSV functions are static and work on the games passed to them, so those tests
 * need no stored history.
 */
#include "harness/headless_game.h"
#include "platform/log.h"
#include "platform/storage/preferences.h"
#include "stats/game_history.h"
#include "stats/total_stats.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

class GameHistoryTest : public testing::Test {
protected:
    void SetUp() override {
        game.Start();
        // EndedNow takes its dates from this clock, so a fixed start makes the expected texts
        // exact.
        game.Engine().Clock().SetLocal(*platform::DateTime::Parse("2026-12-22 09:00:00"));
    }
    GameHistory& History() { return GameHistory::Instance(); }
    platform::Preferences& Prefs() { return game.Engine().Prefs(); }
    static std::string ReadText(const std::string& path) {
        // Binary mode keeps line ends as they are in the file, so the comparison is byte for byte.
        std::ifstream in(path, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
    harness::HeadlessGame game;
};

TEST_F(GameHistoryTest, GamesSurviveARestartInTheirOrder) {
    // The arguments are draw mode, daily, deal, won, score, moves and time in seconds.
    History().Add(GameHistory::EndedNow(1, false, 17, true, 735, 102, 254));
    game.Engine().Clock().Advance(3600);
    History().Add(GameHistory::EndedNow(3, true, 0, false, 45, 9, 70));
    game.Restart();
    const std::vector<GameHistory::Game>& games = History().Games();
    ASSERT_EQ(games.size(), 2u);
    EXPECT_EQ(games[0].local, "2026-12-22 09:00:00");
    EXPECT_EQ(games[0].deal, 17);
    EXPECT_TRUE(games[0].won);
    EXPECT_EQ(games[0].score, 735);
    EXPECT_EQ(games[1].local, "2026-12-22 10:00:00");
    EXPECT_EQ(games[1].drawMode, 3);
    EXPECT_TRUE(games[1].daily);
    EXPECT_FALSE(games[1].won);
    EXPECT_EQ(games[1].time, 70);
    // The two local texts must parse back to instants 3600 s apart, counted here in milliseconds.
    EXPECT_EQ(platform::WallClock::FromLocal(*platform::DateTime::Parse(games[1].local)) -
                  platform::WallClock::FromLocal(*platform::DateTime::Parse(games[0].local)),
              3'600'000);
    EXPECT_TRUE(platform::DateTime::Parse(games[1].utc)) << games[1].utc;
}

TEST_F(GameHistoryTest, TheOldestGamesGoPastTheCapacity) {
    {
        // One commit for the lot, only to keep the test quick.
        platform::Preferences::Transaction group(Prefs());
        // The score equals the order of adding. With five games too many, scores 0 to 4 are
        // dropped and 5 becomes the oldest.
        for (int i = 0; i < GameHistory::kCapacity + 5; ++i) {
            History().Add(GameHistory::EndedNow(1, false, 0, i % 2 == 0, i, i, i));
        }
        group.Commit();
    }
    EXPECT_EQ(History().Games().size(), static_cast<size_t>(GameHistory::kCapacity));
    EXPECT_EQ(History().Games().front().score, 5);
    game.Restart();
    ASSERT_EQ(History().Games().size(), static_cast<size_t>(GameHistory::kCapacity));
    // Trimming must reach the store as well: one key per game kept, with none left over from the
    // dropped ones.
    EXPECT_EQ(Prefs().KeysWithPrefix(GameHistory::kKeyPrefix).size(), static_cast<size_t>(GameHistory::kCapacity));
    EXPECT_EQ(History().Games().front().score, 5);
    EXPECT_EQ(History().Games().back().score, GameHistory::kCapacity + 4);
    // The history is full, so this game pushes out the one scored 5. Score 6 then leads and 9999
    // comes last.
    History().Add(GameHistory::EndedNow(1, false, 0, true, 9999, 1, 1));
    EXPECT_EQ(History().Games().front().score, 6) << "the numbering goes on after a restart";
    EXPECT_EQ(History().Games().back().score, 9999);
}

TEST_F(GameHistoryTest, DamagedEntriesGoAndEverythingElseStays) {
    History().Add(GameHistory::EndedNow(1, false, 3, true, 500, 80, 200));
    History().Add(GameHistory::EndedNow(3, false, 4, false, 20, 5, 30));
    TotalStats::Instance().SetGameStats(1, true, 500, 80, 200);
    const std::string stats = Prefs().GetString(TotalStats::kDraw1Key);
    // The numbers in the keys are padded with zeros to ten digits, so their text order is also the
    // order of the games. The rest of the test relies on keys[1] being the second game, deal 4.
    const std::vector<std::string> keys = Prefs().KeysWithPrefix(GameHistory::kKeyPrefix);
    ASSERT_EQ(keys.size(), 2u);
    // Taken before the damage, to show later that the surviving entry was not rewritten in another
    // form.
    const std::string good = Prefs().GetString(keys[1]);
    // Each a way a stored entry can be wrong: not JSON, the wrong kind, a value out of range, an
    // impossible date, a key the history never writes.
    Prefs().SetString(keys[0], "{\"utc\":\"2026-12-22 0");
    Prefs().SetString(std::string(GameHistory::kKeyPrefix) + "0000000003", "[1,2,3]");
    // Both dates are real here; the draw mode 2 is the value out of range, as games are drawn by 1
    // or 3.
    Prefs().SetString(std::string(GameHistory::kKeyPrefix) + "0000000004",
                      R"({"utc":"2026-12-22 08:00:00","local":"2026-12-22 09:00:00","drawMode":2})");
    Prefs().SetString(std::string(GameHistory::kKeyPrefix) + "0000000005",
                      R"({"utc":"2026-02-30 08:00:00","local":"2026-02-30 09:00:00","drawMode":1})");
    // The first 20 characters of a good entry: it begins correctly and breaks off.
    Prefs().SetString(std::string(GameHistory::kKeyPrefix) + "0000000006", good.substr(0, 20));
    // This key shares the prefix but has no number after it, so a search by prefix finds it and
    // the load has to remove it.
    Prefs().SetInt(std::string(GameHistory::kKeyPrefix) + "x", 1);
    Prefs().SetString("unrelated", "kept");
    Prefs().Save();
    std::vector<std::string> warnings;
    // The sink writes into a local vector by reference, so the previous sink must be back in place
    // before the test ends.
    platform::Log::Sink previous =
        platform::Log::SetSink([&](platform::Log::Level level, std::string_view text) {
            if (level == platform::Log::Level::warning) {
                warnings.emplace_back(text);
            }
        });
    game.Restart();
    // Touches the history while the sink is still listening, so that warnings from loading it are
    // caught even if that happens on first use.
    History();
    platform::Log::SetSink(previous);
    ASSERT_EQ(History().Games().size(), 1u);
    EXPECT_EQ(History().Games()[0].deal, 4);
    // All six bad keys are gone from the store too, not merely skipped in memory.
    EXPECT_EQ(Prefs().KeysWithPrefix(GameHistory::kKeyPrefix), std::vector<std::string>{keys[1]});
    EXPECT_EQ(Prefs().GetString(keys[1]), good);
    EXPECT_EQ(Prefs().GetString(TotalStats::kDraw1Key), stats);
    EXPECT_EQ(Prefs().GetString("unrelated"), "kept");
    bool named = false;
    for (const std::string& line : warnings) {
        named = named || line.find("results history") != std::string::npos;
    }
    EXPECT_TRUE(named) << "the damage is logged";
    History().Add(GameHistory::EndedNow(1, false, 0, true, 1, 1, 1));
    EXPECT_EQ(History().Games().size(), 2u) << "and the history goes on";
}

TEST_F(GameHistoryTest, TheCsvHasAHeaderAndOneLinePerGame) {
    EXPECT_EQ(GameHistory::ToCsv({}), std::string(GameHistory::kCsvHeader) + "\n");
    GameHistory::Game won;
    won.utc = "2026-12-22 08:00:00";
    won.local = "2026-12-22 09:00:00";
    won.deal = 128;
    won.won = true;
    won.score = 735;
    won.moves = 102;
    won.time = 254;
    // Copied from the won game, so the dates, moves and seconds of both rows are the same.
    GameHistory::Game lost = won;
    lost.drawMode = 3;
    lost.daily = true;
    lost.deal = 0;
    lost.won = false;
    lost.score = 0;
    // The won game leaves draw mode and daily at their defaults, which print as 1 and no. A deal
    // of 0 prints as an empty field, hence the two commas after yes.
    EXPECT_EQ(GameHistory::ToCsv({won, lost}),
              "date_utc,date_local,draw,daily,deal,result,score,moves,seconds\n"
              "2026-12-22 08:00:00,2026-12-22 09:00:00,1,no,128,won,735,102,254\n"
              "2026-12-22 08:00:00,2026-12-22 09:00:00,3,yes,,lost,0,102,254\n");
}

TEST_F(GameHistoryTest, WritingTheCsvToAPlaceThatCannotBeWrittenFails) {
    const std::string folder = game.DataPath() + "/export";
    std::filesystem::create_directories(folder);
    std::string error;
    EXPECT_TRUE(GameHistory::WriteCsv({}, folder + "/history.csv", error)) << error;
    EXPECT_EQ(ReadText(folder + "/history.csv"), std::string(GameHistory::kCsvHeader) + "\n");
    // The first path lies in a folder that does not exist, which the export must not create; the
    // second is itself a folder.
    for (const std::string& path : {folder + "/missing/history.csv", folder}) {
        // Emptied first, so the path found in the message can only come from this attempt.
        error.clear();
        EXPECT_FALSE(GameHistory::WriteCsv({}, path, error)) << path;
        EXPECT_NE(error.find(path), std::string::npos) << error;
    }
}

} // namespace
