/*
 * Holds one game's score, moves and playing clock. Time is kept in two parts: timeElapse has the
 * banked seconds, and startTime marks the start of a running stretch that counts only while pause
 * is false. Pause and Bank move the stretch into timeElapse; SetWin and ToJsonString see the
 * banked seconds only.
 */
#include "stats/stats.h"

#include "core/utils.h"
#include "stats/figure_range.h"

#include <algorithm>
#include <cstdio>

Stats::Stats() {
    Reset();
}

std::string Stats::FormatClock(int t) {
    char text[32];
    if (t >= -3599 && t <= 3599) {
        std::snprintf(text, sizeof text, "%02d:%02d", t / 60, t % 60);
    } else {
        // 3725 seconds give "01:02:05", while 125 take the branch above and give "02:05".
        std::snprintf(text, sizeof text, "%02d:%02d:%02d", t / 3600, (t / 60) % 60, t % 60);
    }
    return text;
}

std::string Stats::Time() {
    if (startTime != 0 && !pause) {
        lastFormatTime = FormatClock(timeElapse + Utils::GetUnixTime() - startTime);
    }
    return lastFormatTime;
}

void Stats::Reset() {
    timeElapse = 0;
    score = 0;
    moves = 0;
    startTime = 0;
    pause = true;
    lastFormatTime = "00:00";
}

void Stats::StartCounting() {
    startTime = Utils::GetUnixTime();
    pause = false;
}

void Stats::AddMoves() {
    if (pause) {
        StartCounting();
    }
    moves = FigureRange::Add(moves, 1);
}

void Stats::Pause() {
    if (!pause && startTime != 0) {
        timeElapse = FigureRange::Add(timeElapse, Utils::GetUnixTime() - startTime);
    }
    pause = true;
}

void Stats::Bank() {
    if (!pause && startTime != 0) {
        // With 40 seconds banked and a start at 1000, a call at 1025 leaves 65 banked and the
        // start at 1025, so no second counts twice.
        Pause();
        StartCounting();
    }
}

int Stats::Move2Site() {
    score = FigureRange::Add(score, 10);
    return 10;
}

int Stats::MoveOutSite() {
    MinusScore(10);
    return -10;
}

int Stats::FlipCard() {
    score = FigureRange::Add(score, 5);
    return 5;
}

int Stats::DrawCard() {
    score = FigureRange::Add(score, 5);
    return 5;
}

void Stats::MinusScore(int s) {
    // s is held to the range before the sign changes, because negating the smallest int would
    // overflow.
    score = FigureRange::Add(score, -std::clamp(s, -FigureRange::kMax, FigureRange::kMax));
}

void Stats::SetWin() {
    // Both figures are divisors below. The divisions drop fractions: 100 seconds and 50 moves give
    // 3 * 80 + 1 * 300 = 540, and a time over 300 or more than 52 moves adds nothing for its part.
    if (timeElapse != 0 && moves != 0) {
        score = FigureRange::Add(score, (300 / timeElapse) * 80 + (52 / moves) * 300);
    }
}

std::string Stats::ToJsonString() const {
    return platform::ToJson(StatsData{score, moves, timeElapse});
}

bool Stats::FromJsonString(const std::string& data) {
    const auto stored = platform::FromJson<StatsData>(data);
    if (!stored) {
        platform::Log::Warning("[Stats] stored figures are damaged; keeping the current ones");
        return false;
    }
    // Figures out of range (a hand-edited store) are held in range rather than overflowing later.
    moves = FigureRange::Clamp(stored->moves);
    score = FigureRange::Clamp(stored->score);
    timeElapse = FigureRange::Clamp(stored->timeElapse);
    lastFormatTime = FormatClock(timeElapse);
    return true;
}
