#pragma once

#include "core/singleton.h"
#include "platform/json/json_record.h"

#include <string>

// The player's lifetime statistics, one record per draw mode, each stored as JSON under its own key and
// written again (and flushed) after every change.
class TotalStats : public Singleton<TotalStats> {
public:
    // One mode's figures; 0 in a best means no record yet.
    struct Stats {
        int gamePlayed = 0;
        int gameWon = 0;
        // The current run of consecutive wins in this mode.
        int winningStreak = 0;
        bool lastGameResult = false;
        int bestMoves = 0;
        int bestScore = 0;
        int bestTime = 0;
        int cumulativeScore = 0;

        // The share of games won, "0%" with none won; 1 of 3 gives "33.33%", 1 of 8 "12.5%".
        std::string WinPercentage() const;
        // The best time as "MM:SS", "--:--" with none.
        std::string BestTime() const;
    };

    static constexpr const char* kDraw1Key = "draw1ModelStats";
    static constexpr const char* kDraw3Key = "draw3ModelStats";

    Stats draw1ModelStats;
    Stats draw3ModelStats;

    Stats& GetDraw1Stats() { return draw1ModelStats; }
    Stats& GetDraw3Stats() { return draw3ModelStats; }
    // Both modes combined, for the total column; a copy that is not stored.
    Stats GetTotalStats() const;

    // Whether a won game beats the mode's stored best; a tie does not.
    bool IsNewBestScore(int mode, int score) const;
    bool IsNewBestMoves(int mode, int moves) const;
    bool IsNewBestTime(int mode, int time) const;
    // Records one finished game (a loss with score, moves and time 0) and stores the mode's record.
    void SetGameStats(int mode, bool result, int score, int moves, int time);
    // Replaces both records with zero records and stores them.
    void ResetData();

protected:
    void Awake() override;

private:
    Stats& Select(int mode) { return mode == 1 ? draw1ModelStats : draw3ModelStats; }
    const Stats& Select(int mode) const { return mode == 1 ? draw1ModelStats : draw3ModelStats; }
    void Store(int mode);
};

PLATFORM_JSON_RECORD(TotalStats::Stats, gamePlayed, gameWon, winningStreak, lastGameResult, bestMoves,
                     bestScore, bestTime, cumulativeScore)
