#pragma once

#include "core/singleton.h"

#include <map>
#include <string>
#include <vector>

// The daily challenge's results: for every month a list of 31 scores (0 unsolved, else the day's best
// win), the all-time count of days solved for the first time, and the month the calendar showed last.
// Every change is stored at once; looking at a month creates its stored record.
class DataDaily : public Singleton<DataDaily> {
public:
    static constexpr const char* kAllTimeCrownKey = "allTimeCrown";

    // The calendar's month in this run; 0 until it shows one.
    int showingMonth = 0;
    int showingYear = 0;
    int allTimeCrown = 0;
    std::map<std::string, std::vector<int>> cachedScores;

    int GetScore(int year, int month, int day);
    bool Solved(int year, int month, int day);
    // Days of the month with a score above 0.
    int GetCompleteCount(int year, int month);
    // Whether score beats every stored score of the month (a tie does not).
    bool TopScoreInMonth(int year, int month, int score);
    // Stores a daily win of that day, counting a crown the first time the day is solved; a replay keeps
    // the higher of its score and the stored one.
    void SetTodayScore(int year, int month, int day, int score);
    // "2024_3" for March 2024.
    static std::string GetKeyName(int year, int month);
    // Loads a stored month into the cache; false when nothing (readable) is stored.
    bool CacheMonthData(int year, int month);
    // Creates, stores and caches a month of 31 zeros.
    void InitMonthData(int year, int month);
    void IncreaseAndSaveAllTimeCrown();

protected:
    void Awake() override;

private:
    std::vector<int>& Month(int year, int month);
    void StoreMonth(int year, int month);
};
