/*
 * Keeps the daily results in memory, one list of 31 scores per month, and mirrors each list in the
 * preferences as a JSON array under the month's key. Access by day goes through Month, which
 * answers from cachedScores, then from the store, and otherwise creates a month of zeros. A change
 * is made in the cache first, because StoreMonth writes out what the cache holds. The crown count
 * has a key of its own and is loaded in Awake.
 */
#include "stats/data_daily.h"

#include "core/utils.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "stats/figure_range.h"

#include <algorithm>

#include <nlohmann/json.hpp>

namespace {
constexpr size_t kDays = 31;
} // namespace

void DataDaily::Awake() {
    auto& prefs = platform::Engine::Current().Prefs();
    const std::string text = prefs.GetString(kAllTimeCrownKey, "");
    if (text.empty()) {
        allTimeCrown = 0;
        prefs.SetString(kAllTimeCrownKey, "0");
        prefs.Save();
    } else {
        allTimeCrown = FigureRange::Clamp(Utils::ParserInt(text, 0));
        // The round trip through to_string catches text that is not the plain decimal form of a
        // count in range, so the store ends up holding what memory holds.
        if (std::to_string(allTimeCrown) != text) {
            platform::Log::Warning("stored crown count \"" + text.substr(0, 32) +
                                   "\" out of range; stored again as " + std::to_string(allTimeCrown));
            prefs.SetString(kAllTimeCrownKey, std::to_string(allTimeCrown));
            prefs.Save();
        }
    }
    showingYear = 0;
    showingMonth = 0;
}

std::string DataDaily::GetKeyName(int year, int month) {
    return std::to_string(year) + "_" + std::to_string(month);
}

bool DataDaily::CacheMonthData(int year, int month) {
    const std::string key = GetKeyName(year, month);
    const std::string text = platform::Engine::Current().Prefs().GetString(key, "");
    if (text.empty()) {
        return false;
    }
    // With exceptions off, malformed text parses to a discarded value, which is not an array and
    // so takes the branch below.
    const nlohmann::json list = nlohmann::json::parse(text, nullptr, false);
    if (!list.is_array()) {
        // An unreadable month is treated as unsolved rather than stopping the calendar.
        platform::Log::Warning("damaged daily results under " + key);
        return false;
    }
    // A short list is filled up with zeros and a long one cut, so the other methods can index day
    // - 1 without looking at the size.
    std::vector<int> scores(kDays, 0);
    bool inRange = list.size() == kDays;
    for (size_t i = 0; i < std::min(kDays, list.size()); ++i) {
        const bool number = list[i].is_number_integer();
        const long long stored = number ? list[i].get<long long>() : 0;
        // Clamped while still a long long: 5000000000 becomes 1000000000, where narrowing first
        // would lose the value. A stored -5 becomes 0, differs from stored and marks the month for
        // storing again.
        scores[i] = static_cast<int>(std::clamp<long long>(stored, 0, FigureRange::kMax));
        inRange = inRange && number && scores[i] == stored;
    }
    cachedScores[key] = std::move(scores);
    if (!inRange) {
        platform::Log::Warning("daily results under " + key + " out of range; stored again in range");
        StoreMonth(year, month);
    }
    return true;
}

void DataDaily::InitMonthData(int year, int month) {
    cachedScores[GetKeyName(year, month)] = std::vector<int>(kDays, 0);
    StoreMonth(year, month);
}

// The reference stays valid while other months are added, since std::map does not move its
// elements.
std::vector<int>& DataDaily::Month(int year, int month) {
    const std::string key = GetKeyName(year, month);
    if (auto it = cachedScores.find(key); it != cachedScores.end()) {
        return it->second;
    }
    if (!CacheMonthData(year, month)) {
        InitMonthData(year, month);
    }
    return cachedScores[key];
}

int DataDaily::GetScore(int year, int month, int day) {
    auto& scores = Month(year, month);
    return day >= 1 && day <= static_cast<int>(kDays) ? scores[static_cast<size_t>(day - 1)] : 0;
}

bool DataDaily::Solved(int year, int month, int day) {
    return GetScore(year, month, day) != 0;
}

int DataDaily::GetCompleteCount(int year, int month) {
    const auto& scores = Month(year, month);
    return static_cast<int>(std::count_if(scores.begin(), scores.end(), [](int s) { return s > 0; }));
}

// Ask before SetTodayScore: once stored, the score ties with itself and the answer is false.
bool DataDaily::TopScoreInMonth(int year, int month, int score) {
    const auto& scores = Month(year, month);
    return std::none_of(scores.begin(), scores.end(), [score](int s) { return s >= score; });
}

void DataDaily::SetTodayScore(int year, int month, int day, int score) {
    auto& scores = Month(year, month);
    if (day < 1 || day > static_cast<int>(kDays) || score <= 0) {
        // A score of 0 would read as unsolved while counting a crown.
        platform::Log::Warning("daily win on day " + std::to_string(day) + " with score " +
                               std::to_string(score) + " ignored");
        return;
    }
    int& entry = scores[static_cast<size_t>(day - 1)];
    // A first win of 500 counts a crown and is stored; a replay with 400 changes nothing; one with
    // 700 replaces the score without another crown.
    if (entry == 0) {
        IncreaseAndSaveAllTimeCrown();
    }
    // A replay that scores less keeps the day's best: the platinum crown and the medals stand on it.
    if (score <= entry) {
        return;
    }
    entry = FigureRange::Clamp(score);
    StoreMonth(year, month);
}

void DataDaily::IncreaseAndSaveAllTimeCrown() {
    allTimeCrown = FigureRange::Add(allTimeCrown, 1);
    auto& prefs = platform::Engine::Current().Prefs();
    prefs.SetString(kAllTimeCrownKey, std::to_string(allTimeCrown));
    prefs.Save();
}

void DataDaily::StoreMonth(int year, int month) {
    auto& prefs = platform::Engine::Current().Prefs();
    prefs.SetString(GetKeyName(year, month), nlohmann::json(cachedScores[GetKeyName(year, month)]).dump());
    prefs.Save();
}
