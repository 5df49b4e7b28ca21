// The store failing under the game: a kill right after any write of a new deal or of a win, and a store
// that cannot be written at all.
#include "core/utils.h"
#include "flow/card_debug.h"
#include "flow/game_control.h"
#include "harness/flow_harness.h"
#include "harness/table_harness.h"
#include "platform/storage/commit_hook.h"
#include "stats/game_history.h"
#include "stats/score_stats.h"
#include "stats/total_stats.h"
#include "ui/ui_control.h"
#include "ui/ui_message_box.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

namespace {

namespace fs = std::filesystem;

// Copies the store's files after every commit: each copy is what a kill right after that write leaves.
class SnapshotDisk : public platform::CommitHook {
public:
    SnapshotDisk(std::string file, fs::path folder) : file_(std::move(file)), folder_(std::move(folder)) {}
    bool AllowWrite() override { return true; }
    void Committed() override { Take(); }
    // Copies the files as they are now.
    void Take() {
        const fs::path to = folder_ / std::to_string(count_++);
        fs::create_directories(to);
        for (const char* suffix : {"", "-wal"}) {
            if (fs::exists(file_ + suffix)) {
                fs::copy_file(file_ + suffix, to / (fs::path(file_).filename().string() + suffix));
            }
        }
    }
    int Count() const { return count_; }
    fs::path Folder(int i) const { return folder_ / std::to_string(i); }

private:
    std::string file_;
    fs::path folder_;
    int count_ = 0;
};

// Refuses every write while told to, as a read-only file or a full disk would.
class LockedDisk : public platform::CommitHook {
public:
    bool writable = false;
    bool AllowWrite() override { return writable; }
    void Committed() override {}
};

class StoreFaultTest : public testing::Test {
protected:
    void SetUp() override { table.Boot(); }
    GameControl& Control() { return table.Control(); }
    platform::Preferences& Prefs() { return table.Game().Engine().Prefs(); }
    std::string StoreFile() { return table.Game().DataPath() + "/preferences.sqlite"; }
    void Background() {
        table.Game().Engine().SetPaused(true);
        table.Game().Engine().SetPaused(false);
        table.Game().Step();
    }
    // Ends the game as a kill would after the copy's write and starts it again on what the copy holds.
    void BootOn(const fs::path& copy) {
        table.Game().Stop();
        for (const char* suffix : {"", "-wal", "-shm"}) {
            fs::remove(StoreFile() + suffix);
        }
        for (const auto& entry : fs::directory_iterator(copy)) {
            fs::copy_file(entry.path(), fs::path(table.Game().DataPath()) / entry.path().filename());
        }
        table.Reboot();
        table.Game().Step(2);
        table.Settle();
    }
    const TotalStats::Stats& Draw1() { return TotalStats::Instance().GetDraw1Stats(); }

    harness::TableHarness table;
    harness::FlowHarness flow{table};
};

// A kill at any write of a new deal leaves either the old game, saved and not counted, or the new deal
// with the old game counted once: never the old game counted and still saved.
TEST_F(StoreFaultTest, AKillAtAnyWriteOfANewDealLeavesOneConsistentGame) {
    CardDebug::Instance().isDebugOn = true;
    Utils::SeedRandom(1);
    Control().StartNewGame();
    ASSERT_TRUE(flow.WaitUntilFree());
    table.Settle();
    table.PressStock();
    table.Settle();
    Background();
    const std::string old = flow.Snapshot();

    SnapshotDisk disk(StoreFile(), fs::path(table.Game().DataPath()).parent_path() /
                                       (fs::path(table.Game().DataPath()).filename().string() + "-kills"));
    disk.Take();
    Prefs().SetCommitHook(&disk);
    Utils::SeedRandom(9);
    Control().StartNewGame();
    ASSERT_TRUE(flow.WaitUntilFree());
    table.Settle();
    table.PressStock();
    table.Settle();
    Background();
    Prefs().SetCommitHook(nullptr);
    ASSERT_GE(disk.Count(), 3);

    int oldGames = 0;
    int newGames = 0;
    for (int i = 0; i < disk.Count(); ++i) {
        SCOPED_TRACE("kill after write " + std::to_string(i));
        BootOn(disk.Folder(i));
        EXPECT_FALSE(Control().GameInit()) << "a game resumes";
        EXPECT_EQ(table.CheckInvariant(), "");
        if (Draw1().gamePlayed == 0) {
            EXPECT_EQ(flow.Snapshot(), old);
            EXPECT_TRUE(GameHistory::Instance().Games().empty());
            ++oldGames;
        } else {
            EXPECT_EQ(Draw1().gamePlayed, 1);
            ASSERT_EQ(GameHistory::Instance().Games().size(), 1u) << "the given-up game is one row";
            EXPECT_FALSE(GameHistory::Instance().Games()[0].won);
            EXPECT_EQ(GameHistory::Instance().Games()[0].moves, 1);
            EXPECT_NE(flow.Snapshot(), old);
            ++newGames;
        }
    }
    EXPECT_GT(oldGames, 0);
    EXPECT_GT(newGames, 0);
    fs::remove_all(disk.Folder(0).parent_path());
}

// A kill at any write of a win leaves either the game saved and the win not recorded, or every record of
// the win and no saved game.
TEST_F(StoreFaultTest, AKillAtAnyWriteOfAWinLeavesTheWinWholeOrNotAtAll) {
    table.Lay(harness::TableHarness::OneMoveFromWin());
    Background();

    SnapshotDisk disk(StoreFile(), fs::path(table.Game().DataPath()).parent_path() /
                                       (fs::path(table.Game().DataPath()).filename().string() + "-kills"));
    disk.Take();
    Prefs().SetCommitHook(&disk);
    table.TapCard("KC");
    table.Settle();
    ASSERT_TRUE(Control().IsWin());
    table.Game().StepSeconds(2);
    Prefs().SetCommitHook(nullptr);
    ASSERT_GE(disk.Count(), 2);

    for (int i = 0; i < disk.Count(); ++i) {
        SCOPED_TRACE("kill after write " + std::to_string(i));
        BootOn(disk.Folder(i));
        if (Draw1().gameWon == 0) {
            EXPECT_FALSE(Control().GameInit()) << "the game is still saved";
            EXPECT_EQ(table.Describe(7), "KC+");
            EXPECT_TRUE(ScoreStats::Instance().scoreDataList.empty());
            EXPECT_TRUE(GameHistory::Instance().Games().empty());
        } else {
            EXPECT_EQ(Draw1().gameWon, 1);
            ASSERT_EQ(GameHistory::Instance().Games().size(), 1u) << "the win is one row";
            EXPECT_TRUE(GameHistory::Instance().Games()[0].won);
            EXPECT_EQ(Draw1().gamePlayed, 1);
            EXPECT_TRUE(Control().GameInit()) << "no saved game comes back";
            EXPECT_EQ(ScoreStats::Instance().scoreDataList.size(), 1u);
        }
    }
    fs::remove_all(disk.Folder(0).parent_path());
}

// A kill while the cards fly off the foundations, before the win screen, finds the win recorded: the
// store's files as they stand mid-flight hold every record of it and no saved game.
TEST_F(StoreFaultTest, AKillDuringTheWinCelebrationKeepsTheWin) {
    table.Lay(harness::TableHarness::OneMoveFromWin());
    Background();
    table.TapCard("KC");
    for (int i = 0; i < 120 && !table.Screens().Celebrating(); ++i) {
        table.Game().Step();
    }
    table.Game().StepSeconds(0.5);
    ASSERT_TRUE(table.Screens().Celebrating()) << "mid-flight";
    SnapshotDisk disk(StoreFile(), fs::path(table.Game().DataPath()).parent_path() /
                                       (fs::path(table.Game().DataPath()).filename().string() + "-kills"));
    disk.Take();
    BootOn(disk.Folder(0));
    EXPECT_EQ(Draw1().gameWon, 1);
    EXPECT_EQ(Draw1().gamePlayed, 1);
    EXPECT_TRUE(Control().GameInit()) << "no saved game comes back";
    EXPECT_EQ(ScoreStats::Instance().scoreDataList.size(), 1u);
    fs::remove_all(disk.Folder(0).parent_path());
}

// A store the game cannot write: the saved game and the statistics are still read, the player is told
// once, and the next save that can write stores the progress.
TEST_F(StoreFaultTest, AStoreThatCannotBeWrittenIsReadAndThePlayerToldOnce) {
    CardDebug::Instance().isDebugOn = true;
    Control().StartNewGame();
    ASSERT_TRUE(flow.WaitUntilFree());
    table.Settle();
    TotalStats::Instance().SetGameStats(1, true, 100, 90, 80);
    Background();
    const std::string saved = flow.Snapshot();

    LockedDisk disk;
    table.beforeBuild = [&](platform::Engine& engine) {
        engine.Prefs().SetCommitHook(&disk);
        engine.Prefs().Open(StoreFile());
    };
    table.Reboot();
    table.Game().Step(2);
    table.Settle();
    EXPECT_FALSE(Prefs().CanWrite());
    EXPECT_EQ(flow.Snapshot(), saved) << "the saved game is read";
    EXPECT_EQ(Draw1().gameWon, 1) << "the statistics are read";
    UIMessageBox* box = table.Screens().uiMessageBox;
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->Object()->ActiveSelf()) << "the player is told";
    box->OnConfirmBtn();
    table.Game().StepSeconds(1);
    table.PressStock();
    table.Settle();
    Background();
    EXPECT_FALSE(box->Object()->ActiveSelf()) << "once";

    disk.writable = true;
    table.PressStock();
    table.Settle();
    Background();
    EXPECT_TRUE(Prefs().CanWrite());
    const std::string later = flow.Snapshot();
    Prefs().SetCommitHook(nullptr);
    table.beforeBuild = nullptr;
    table.Reboot();
    table.Game().Step(2);
    table.Settle();
    EXPECT_EQ(flow.Snapshot(), later);
    EXPECT_EQ(Draw1().gameWon, 1);
}

} // namespace
