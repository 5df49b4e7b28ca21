#include "bridges/adjust_event_manager.h"

#include "android_fixture.h"
#include "publisher_table.h"
#include "ui/won_games.h"

namespace {

using Kind = platform::RecordingAndroidBridge::RecordedCall::Kind;

class AdjustEventManagerTest : public AndroidFixture {
protected:
    // Starts the app on that morning, as the controller does when the table is created.
    AdjustEventManager& OpenOn(int month, int day) {
        RestartApp();
        game.Engine().Clock().SetLocal({2026, month, day, 9, 30, 0});
        AdjustEventManager& events = AdjustEventManager::Instance();
        events.OnOpen();
        return events;
    }
    void Win(int times) {
        for (int i = 0; i < times; ++i) {
            AdjustEventManager::Instance().OnGameWin();
        }
    }
    // The attribution events sent so far in this run of the app, by token.
    std::vector<std::string> Sent() const {
        std::vector<std::string> tokens;
        for (const auto& call : android->Calls()) {
            if (call.kind == Kind::newObject && call.className == "com.adjust.sdk.AdjustEvent") {
                tokens.push_back(std::get<std::string>(call.args.at(0)));
            }
        }
        return tokens;
    }
    static std::string Token(int event) {
        return AdjustEventManager::kEventTokens[static_cast<size_t>(event)];
    }
};

TEST_F(AdjustEventManagerTest, ConsecutiveDaysCountAndAGapStartsANewRun) {
    EXPECT_EQ(OpenOn(5, 1).Data().loginDays, 1);
    EXPECT_EQ(OpenOn(5, 2).Data().loginDays, 2);
    Win(1);
    EXPECT_EQ(AdjustEventManager::Instance().Data().winTimesLastDays, (std::vector<int>{0, 1}));
    AdjustEventManager& again = OpenOn(5, 2);
    EXPECT_EQ(again.Data().loginDays, 2) << "two opens on one day are one login day";
    EXPECT_EQ(again.Data().openTimes, 3);
    AdjustEventManager& later = OpenOn(5, 4);
    EXPECT_EQ(later.Data().loginDays, 1);
    EXPECT_TRUE(later.Data().winTimesLastDays.empty());
    EXPECT_EQ(later.Data().lastLoginDt, "2026-05-04 00:00:00");
    EXPECT_EQ(later.Data().winTimes, 1);
    // Over a month's end.
    EXPECT_EQ(OpenOn(5, 31).Data().loginDays, 1);
    EXPECT_EQ(OpenOn(6, 1).Data().loginDays, 2);
}

TEST_F(AdjustEventManagerTest, EachEventIsSentOnceAcrossStarts) {
    OpenOn(5, 1);
    Win(4);
    EXPECT_TRUE(Sent().empty());
    Win(2);
    EXPECT_EQ(Sent(), (std::vector<std::string>{Token(0)})) << "the fifth win, but one open only";
    OpenOn(5, 2);
    Win(1);
    EXPECT_EQ(Sent(), (std::vector<std::string>{Token(1)})) << "two opens and five wins";
    Win(1);
    EXPECT_EQ(Sent(), (std::vector<std::string>{Token(1), Token(2)})) << "two wins on each of two days";
    Win(4);
    OpenOn(5, 3);
    Win(6);
    OpenOn(5, 4);
    Win(5);
    EXPECT_TRUE(Sent().empty());
    Win(1);
    EXPECT_EQ(Sent(), (std::vector<std::string>{Token(3)})) << "six wins on each of four days";
    // The tracker gets the event object made with the token.
    const auto& calls = android->Calls();
    ASSERT_GE(calls.size(), 2u);
    EXPECT_EQ(calls.back().name, "trackEvent");
    EXPECT_EQ(calls.back().className, "com.adjust.sdk.Adjust");
    EXPECT_EQ(std::get<platform::JavaObject>(calls.back().args.at(0)).className,
              "com.adjust.sdk.AdjustEvent");
    OpenOn(5, 5);
    Win(20);
    EXPECT_TRUE(Sent().empty()) << "never twice";
}

TEST_F(AdjustEventManagerTest, ADayWithoutAWinBlocksTheRunsEvents) {
    OpenOn(5, 1);
    OpenOn(5, 2);
    Win(10);
    const auto& data = AdjustEventManager::Instance().Data();
    EXPECT_EQ(data.winTimesLastDays, (std::vector<int>{0, 10}));
    EXPECT_TRUE(data.report5Play);
    EXPECT_FALSE(data.report2Stay2PlayPerStay);
}

TEST_F(AdjustEventManagerTest, ADamagedRecordStartsAfreshAndKeepsTheOtherValues) {
    for (const char* damaged : {"{not json", "[1,2]", R"({"loginDays":"many","lastLoginDt":"yesterday"})",
                                R"({"winTimes":-5,"openTimes":-1,"winTimesLastDays":[-3,2]})"}) {
        platform::Preferences& prefs = game.Engine().Prefs();
        prefs.SetString("AdjustEventSaveData", damaged);
        prefs.SetString("Stats", "kept");
        prefs.SetInt("play_game_count", 12);
        prefs.Save();
        AdjustEventManager& events = OpenOn(5, 1);
        EXPECT_EQ(events.Data().loginDays, 1) << damaged;
        EXPECT_EQ(events.Data().openTimes, 1) << damaged;
        EXPECT_EQ(events.Data().winTimes, 0) << damaged;
        Win(1);
        EXPECT_EQ(events.Data().winTimesLastDays, (std::vector<int>{1})) << damaged;
        EXPECT_EQ(game.Engine().Prefs().GetString("Stats"), "kept");
        EXPECT_EQ(game.Engine().Prefs().GetInt("play_game_count"), 12);
    }
}

TEST_F(AdjustEventManagerTest, AFreshRecordIsSavedAtOnceInItsFieldOrder) {
    AdjustEventManager::Instance();
    EXPECT_EQ(game.Engine().Prefs().GetString("AdjustEventSaveData"),
              R"({"report5Play":false,"report2Open5Play":false,"report2Stay2PlayPerStay":false,)"
              R"("report4Stay6PlayPerStay":false,"loginDays":0,"lastLoginDt":"","winTimes":0,"openTimes":0,)"
              R"("winTimesLastDays":[]})");
}

// Through the whole game: each app start (the table is built on a morning set as --now sets it) counts an
// open, each win on the table counts a win, and the four events reach the attribution tracker once each
// over the starts of consecutive and broken days.
class AdjustEventFlowTest : public PublisherTable {
protected:
    // Starts the app on that morning of May 2026 (the first start is a fresh installation).
    void StartOn(int day) {
        collect();
        morning_ = {2026, 5, day, 9, 30, 0};
        if (!table) {
            Open({}, {}, [this](platform::Engine& engine) { engine.Clock().SetLocal(morning_); });
        } else {
            Reopen();
        }
    }
    void Win(int games) {
        for (int i = 0; i < games; ++i) {
            won_games::WinNormal(*table, 500, 80, 400);
        }
    }
    // Every event sent since the installation, by token.
    std::vector<std::string> Sent() {
        collect();
        return sent_;
    }
    static std::string Token(int event) {
        return AdjustEventManager::kEventTokens[static_cast<size_t>(event)];
    }

private:
    // Moves the attribution events of the running app's bridge into the list.
    void collect() {
        if (android == nullptr) {
            return;
        }
        for (const auto& call : android->Calls()) {
            if (call.kind == platform::RecordingAndroidBridge::RecordedCall::Kind::newObject &&
                call.className == "com.adjust.sdk.AdjustEvent") {
                sent_.push_back(std::get<std::string>(call.args.at(0)));
            }
        }
        android->ClearCalls();
    }
    platform::DateTime morning_;
    std::vector<std::string> sent_;
};

TEST_F(AdjustEventFlowTest, EachEventIsSentOnceOverStartsOnConsecutiveAndBrokenDays) {
    StartOn(1);
    Win(2);
    StartOn(2);
    Win(1);
    EXPECT_TRUE(Sent().empty());
    Win(1);
    EXPECT_EQ(Sent(), (std::vector<std::string>{Token(2)})) << "two wins on each of two days";
    Win(1);
    EXPECT_EQ(Sent(), (std::vector<std::string>{Token(2), Token(0), Token(1)})) << "the fifth win, two opens";
    // A second start on the same day is no new day; a gap of a day starts the run again.
    StartOn(2);
    StartOn(4);
    EXPECT_EQ(AdjustEventManager::Instance().Data().loginDays, 1);
    Win(6);
    for (const int day : {5, 6}) {
        StartOn(day);
        Win(6);
    }
    StartOn(7);
    Win(5);
    EXPECT_EQ(Sent().size(), 3u) << "three days of six wins are not four";
    Win(1);
    EXPECT_EQ(Sent(), (std::vector<std::string>{Token(2), Token(0), Token(1), Token(3)}));
    StartOn(8);
    Win(6);
    EXPECT_EQ(Sent().size(), 4u) << "never twice";
    const AdjustEventManager::AdjustEventSaveData& data = AdjustEventManager::Instance().Data();
    EXPECT_EQ(data.openTimes, 8);
    EXPECT_EQ(data.loginDays, 5);
    EXPECT_EQ(data.winTimes, 5 + 6 * 4 + 6);
}

} // namespace
