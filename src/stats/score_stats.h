#pragma once

#include "core/singleton.h"
#include "platform/json/json_record.h"

#include <optional>
#include <string>
#include <vector>

// One win (or, in the seven-day status, one day's best score).
struct ScoreData {
    int score = 0;
    int moves = 0;
    int time = 0;
    // Local calendar date "yyyy-M-d" (2024-3-7).
    std::string date;
};
PLATFORM_JSON_RECORD(ScoreData, score, moves, time, date)

// The wins of the current seven-day window, newest first, and the best score of each of its seven days.
// The window lasts while the player wins every day; a missed day, or a start past its end, begins a new one
// today. Both lists are stored after every change.
class ScoreStats : public Singleton<ScoreStats> {
public:
    static constexpr const char* kScoreListKey = "scoreDataList";
    static constexpr const char* kDay7Key = "day7Status";

    std::vector<ScoreData> scoreDataList;
    std::vector<ScoreData> day7Status;

    // Records one win today.
    void SetTodayScore(int score, int moves, int time);
    // Today's wins, highest score first (taken from the front of the list while dated today).
    std::vector<ScoreData> GetTodayTopScore() const;
    // The seven days, highest score first.
    std::vector<ScoreData> Get7DaysTopScore() const;
    // The seven days in date order.
    const std::vector<ScoreData>& Get7DaysStatus() const { return day7Status; }
    // Today's entry of the window, if the window holds today.
    std::optional<ScoreData> GetTodayHighScore() const;
    // Today's local date as "yyyy-M-d".
    static std::string Today();

protected:
    void Awake() override;

private:
    void Reset();
    void StoreList();
    void StoreStatus();
};
