/*
 * Keeps one running record for each of the draw modes 1 and 3, stored as JSON under separate keys.
 * Awake loads both, SetGameStats adds a finished game to one and stores it, and GetTotalStats
 * combines the two on demand without storing the result. In bestMoves and bestTime a 0 means that
 * nothing is set yet, so a search for the smallest value has to leave it out.
 */
#include "stats/total_stats.h"

#include "core/utils.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "stats/figure_range.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {
// The record with every figure in range and the counts consistent (no more wins than games, no longer
// streak than wins); a record the game wrote comes back unchanged.
TotalStats::Stats InRange(const TotalStats::Stats& s) {
    TotalStats::Stats out = s;
    out.gamePlayed = FigureRange::Clamp(s.gamePlayed);
    // Each limit uses the figure already corrected above it, so the order matters: 5 games, 9 wins
    // and a streak of 7 become 5, 5 and 5.
    out.gameWon = std::clamp(s.gameWon, 0, out.gamePlayed);
    out.winningStreak = std::clamp(s.winningStreak, 0, out.gameWon);
    out.bestMoves = FigureRange::Clamp(s.bestMoves);
    out.bestScore = FigureRange::Clamp(s.bestScore);
    out.bestTime = FigureRange::Clamp(s.bestTime);
    out.cumulativeScore = FigureRange::Clamp(s.cumulativeScore);
    return out;
}

bool operator==(const TotalStats::Stats& a, const TotalStats::Stats& b) {
    return a.gamePlayed == b.gamePlayed && a.gameWon == b.gameWon && a.winningStreak == b.winningStreak &&
           a.lastGameResult == b.lastGameResult && a.bestMoves == b.bestMoves && a.bestScore == b.bestScore &&
           a.bestTime == b.bestTime && a.cumulativeScore == b.cumulativeScore;
}
} // namespace

std::string TotalStats::Stats::WinPercentage() const {
    // This also keeps a record without games away from the division below.
    if (gamePlayed == 0 || gameWon == 0) {
        return "0%";
    }
    // Single-precision quotient, rounded to four places (ties to even), shown without trailing zeros.
    const double share = static_cast<double>(static_cast<float>(gameWon) / static_cast<float>(gamePlayed));
    // 1 win in 3 games becomes 0.3333 and is shown as "33.33%"; 1 in 2 is shown as "50%".
    const double rounded = std::nearbyint(share * 10000.0) / 10000.0;
    char text[32];
    // Fifteen significant digits hide the small binary error that the multiplication by 100 can
    // leave.
    std::snprintf(text, sizeof text, "%.15g%%", rounded * 100.0);
    return text;
}

std::string TotalStats::Stats::BestTime() const {
    return bestTime == 0 ? "--:--" : Utils::FormatTime(bestTime);
}

void TotalStats::Awake() {
    auto& prefs = platform::Engine::Current().Prefs();
    for (int mode : {1, 3}) {
        const char* key = mode == 1 ? kDraw1Key : kDraw3Key;
        const std::string text = prefs.GetString(key, "");
        if (text.empty()) {
            Select(mode) = Stats{};
            Store(mode);
        } else if (auto stored = platform::FromJson<Stats>(text)) {
            Select(mode) = InRange(*stored);
            // InRange returns a sound record unchanged, so the store is written only when a figure
            // was corrected.
            if (!(Select(mode) == *stored)) {
                platform::Log::Warning(std::string("statistics under ") + key +
                                       " out of range; stored again in range");
                Store(mode);
            }
        } else {
            // Keep the damaged text until the next game is recorded; the screen shows zeros meanwhile.
            platform::Log::Warning(std::string("damaged statistics under ") + key + "; starting from zero");
            Select(mode) = Stats{};
        }
    }
}

TotalStats::Stats TotalStats::GetTotalStats() const {
    // The smaller of two set values, or the one that is set: 90 and 120 give 90, 0 and 120 give
    // 120, and two zeros stay 0.
    auto smallestSet = [](int a, int b) { return a != 0 && b != 0 ? std::min(a, b) : std::max(a, b); };
    Stats total;
    // With both counts held to 1000000000 the sum is at most 2000000000, which still fits an int.
    total.gamePlayed = draw1ModelStats.gamePlayed + draw3ModelStats.gamePlayed;
    total.gameWon = draw1ModelStats.gameWon + draw3ModelStats.gameWon;
    total.cumulativeScore = draw1ModelStats.cumulativeScore + draw3ModelStats.cumulativeScore;
    // Streaks are counted per mode, so the longer one is taken; a sum would join games that do not
    // follow one another.
    total.winningStreak = std::max(draw1ModelStats.winningStreak, draw3ModelStats.winningStreak);
    total.bestScore = std::max(draw1ModelStats.bestScore, draw3ModelStats.bestScore);
    total.bestMoves = smallestSet(draw1ModelStats.bestMoves, draw3ModelStats.bestMoves);
    total.bestTime = smallestSet(draw1ModelStats.bestTime, draw3ModelStats.bestTime);
    total.lastGameResult = false;
    return total;
}

// Ask before SetGameStats: it takes the score into the record, and a score that only equals the
// best is not a new one.
bool TotalStats::IsNewBestScore(int mode, int score) const {
    return Select(mode).bestScore < score;
}

bool TotalStats::IsNewBestMoves(int mode, int moves) const {
    const int best = Select(mode).bestMoves;
    // With no best set yet, whatever figure is passed counts as new.
    return best == 0 || moves < best;
}

bool TotalStats::IsNewBestTime(int mode, int time) const {
    const int best = Select(mode).bestTime;
    return best == 0 || time < best;
}

void TotalStats::SetGameStats(int mode, bool result, int score, int moves, int time) {
    // A reference into the kept record, so Store at the end writes the figures changed here.
    Stats& s = Select(mode);
    s.gamePlayed = FigureRange::Add(s.gamePlayed, 1);
    if (result) {
        s.gameWon = FigureRange::Add(s.gameWon, 1);
        s.winningStreak = FigureRange::Add(s.winningStreak, 1);
    } else {
        s.winningStreak = 0;
    }
    s.lastGameResult = result;
    // Clamped before the comparisons, so that no figure out of range can become a best.
    score = FigureRange::Clamp(score);
    moves = FigureRange::Clamp(moves);
    time = FigureRange::Clamp(time);
    // The first figure fills an unset best; after that only a smaller one other than 0 replaces
    // it. With a best of 120, 95 is taken and 0 is ignored. The time below follows the same rule.
    if (s.bestMoves == 0) {
        s.bestMoves = moves;
    }
    if (moves != 0 && moves < s.bestMoves) {
        s.bestMoves = moves;
    }
    if (s.bestScore == 0 || s.bestScore < score) {
        s.bestScore = score;
    }
    if (s.bestTime == 0) {
        s.bestTime = time;
    }
    if (time != 0 && time < s.bestTime) {
        s.bestTime = time;
    }
    // The sum stops at the upper limit instead of overflowing.
    s.cumulativeScore = FigureRange::Add(s.cumulativeScore, score);
    Store(mode);
}

void TotalStats::ResetData() {
    for (int mode : {1, 3}) {
        Select(mode) = Stats{};
        // Stored as a record of zeros rather than deleted, so the next Awake finds text it can
        // read under each key.
        Store(mode);
    }
}

void TotalStats::Store(int mode) {
    auto& prefs = platform::Engine::Current().Prefs();
    // Any mode other than 1 goes under the key for mode 3.
    prefs.SetString(mode == 1 ? kDraw1Key : kDraw3Key, platform::ToJson(Select(mode)));
    prefs.Save();
}
