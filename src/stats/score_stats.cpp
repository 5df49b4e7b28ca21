/*
 * Keeps two stored lists in step: the wins of the window and seven dated entries with each day's
 * best score. Awake decides whether the stored window still holds; only then does it load the
 * wins, otherwise Reset starts both lists afresh. SetTodayScore puts a win at the front, an order
 * that GetTodayTopScore and the cutting of long lists rely on. Today is read from the clock at
 * each call, as text to compare with the stored dates.
 */
#include "stats/score_stats.h"

#include "platform/engine.h"
#include "platform/log.h"
#include "stats/figure_range.h"

#include <algorithm>

namespace {
std::string FormatDate(const platform::DateTime& d) {
    // Without zero padding "2024-3-10" sorts before "2024-3-7" as text, so these dates can only be
    // compared for equality; the order of days comes from their place in the list.
    return std::to_string(d.year) + "-" + std::to_string(d.month) + "-" + std::to_string(d.day);
}

// More wins than anyone makes in seven days; a longer stored list is cut to its newest entries.
constexpr size_t kMaxWins = 1000;
// "yyyy-M-d" is at most ten characters.
constexpr size_t kMaxDateLength = 10;

// The entry with its figures in range; false when its date cannot be one the game wrote.
bool InRange(ScoreData& entry) {
    // The clamps change the entry in place, so this copy is what shows whether a figure was out of
    // range.
    const ScoreData stored = entry;
    entry.score = FigureRange::Clamp(entry.score);
    entry.moves = FigureRange::Clamp(entry.moves);
    entry.time = FigureRange::Clamp(entry.time);
    return entry.date.size() <= kMaxDateLength && entry.score == stored.score &&
           entry.moves == stored.moves && entry.time == stored.time;
}

bool ByScoreDescending(const ScoreData& a, const ScoreData& b) {
    return a.score > b.score;
}
} // namespace

std::string ScoreStats::Today() {
    return FormatDate(platform::Engine::Current().Clock().Now());
}

void ScoreStats::Awake() {
    auto& prefs = platform::Engine::Current().Prefs();
    const std::string statusText = prefs.GetString(kDay7Key, "");
    if (statusText.empty()) {
        Reset();
        return;
    }
    // A damaged status cannot say whether the window holds; a new window is the safe reading.
    auto status = platform::FromJson<std::vector<ScoreData>>(statusText);
    if (!status) {
        platform::Log::Warning("damaged seven-day status; starting a new window");
        Reset();
        return;
    }
    bool statusInRange = status->size() == 7;
    for (ScoreData& day : *status) {
        statusInRange = InRange(day) && statusInRange;
    }
    if (!statusInRange) {
        platform::Log::Warning("seven-day status out of range; starting a new window");
        Reset();
        return;
    }
    day7Status = std::move(*status);
    const std::string today = Today();
    bool valid = false;
    // Today is tested before the score, so a day not yet won does not end its own window. With
    // days 1 to 3 won, day 4 is reached and the window holds; with day 2 at 0 the search stops
    // there. A date past the seventh entry is not found at all.
    for (const ScoreData& day : day7Status) {
        if (day.date == today) {
            valid = true;
            break;
        }
        if (day.score == 0) {
            break;
        }
    }
    if (!valid) {
        Reset();
        return;
    }
    const std::string listText = prefs.GetString(kScoreListKey, "");
    if (!listText.empty()) {
        if (auto list = platform::FromJson<std::vector<ScoreData>>(listText)) {
            const size_t stored = list->size();
            if (list->size() > kMaxWins) {
                // The newest win comes first, so cutting the end loses the oldest ones.
                list->resize(kMaxWins);
            }
            // An entry with a date the game never writes is dropped; figures out of range are held in it.
            bool inRange = list->size() == stored;
            std::vector<ScoreData> kept;
            for (ScoreData& win : *list) {
                // Called on its own line rather than behind the &&, so that entries after a bad
                // one are still clamped.
                const bool whole = InRange(win);
                inRange = inRange && whole;
                if (win.date.size() <= kMaxDateLength) {
                    kept.push_back(std::move(win));
                }
            }
            scoreDataList = std::move(kept);
            if (!inRange) {
                platform::Log::Warning("score list out of range; stored again in range");
                StoreList();
            }
        } else {
            platform::Log::Warning("damaged score list; keeping the seven-day status only");
        }
    }
}

void ScoreStats::Reset() {
    const platform::DateTime now = platform::Engine::Current().Clock().Now();
    day7Status.clear();
    for (int i = 0; i < 7; ++i) {
        // Entry 0 is today: a reset on 2024-3-7 makes a window up to 2024-3-13.
        day7Status.push_back({0, 0, 0, FormatDate(now.AddDays(i))});
    }
    StoreStatus();
    scoreDataList.clear();
    StoreList();
}

void ScoreStats::SetTodayScore(int score, int moves, int time) {
    score = FigureRange::Clamp(score);
    moves = FigureRange::Clamp(moves);
    time = FigureRange::Clamp(time);
    const std::string today = Today();
    // Room is made before the insertion, so the list stays within kMaxWins; the back holds the
    // oldest win.
    if (scoreDataList.size() >= kMaxWins) {
        scoreDataList.pop_back();
    }
    scoreDataList.insert(scoreDataList.begin(), ScoreData{score, moves, time, today});
    StoreList();
    for (ScoreData& day : day7Status) {
        // Only a higher score changes the day's entry and stores the status again; an equal one
        // leaves both alone.
        if (day.date == today && day.score < score) {
            day.score = score;
            StoreStatus();
            break;
        }
    }
}

std::vector<ScoreData> ScoreStats::GetTodayTopScore() const {
    const std::string today = Today();
    std::vector<ScoreData> wins;
    for (const ScoreData& win : scoreDataList) {
        if (win.date != today) {
            break;
        }
        wins.push_back(win);
    }
    // The stable sort keeps equal scores newest first.
    std::stable_sort(wins.begin(), wins.end(), ByScoreDescending);
    return wins;
}

std::vector<ScoreData> ScoreStats::Get7DaysTopScore() const {
    // Sorting a copy leaves day7Status in date order, which the walk in Awake depends on. Days
    // with equal scores stay in that order here.
    std::vector<ScoreData> days = day7Status;
    std::stable_sort(days.begin(), days.end(), ByScoreDescending);
    return days;
}

std::optional<ScoreData> ScoreStats::GetTodayHighScore() const {
    const std::string today = Today();
    for (const ScoreData& day : day7Status) {
        if (day.date == today) {
            return day;
        }
    }
    return std::nullopt;
}

void ScoreStats::StoreList() {
    auto& prefs = platform::Engine::Current().Prefs();
    prefs.SetString(kScoreListKey, platform::ToJson(scoreDataList));
    prefs.Save();
}

void ScoreStats::StoreStatus() {
    auto& prefs = platform::Engine::Current().Prefs();
    prefs.SetString(kDay7Key, platform::ToJson(day7Status));
    prefs.Save();
}
