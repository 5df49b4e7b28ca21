#pragma once

#include "core/singleton.h"
#include "platform/json/json_record.h"

#include <string>

// The running game's score, move count and playing clock; the move history and the controller decide when
// each operation applies, this class only does the arithmetic and keeps time.
class Stats : public Singleton<Stats> {
public:
    // The stored form of a game's figures.
    struct StatsData {
        int score = 0;
        int moves = 0;
        int timeElapse = 0;
    };

    // Starts as a fresh game.
    Stats();

    // The current score; never below 0.
    int Score() const { return score; }
    // Moves made in this game, undos included.
    int Moves() const { return moves; }
    // Seconds played up to the last time the clock stopped.
    int TimeElapse() const { return timeElapse; }
    // Whether the clock is stopped.
    bool IsPaused() const { return pause; }
    // The clock text ("MM:SS", or "HH:MM:SS" past an hour); it stays as it was while the clock is stopped.
    std::string Time();
    // The preference key of the stored figures.
    static std::string saveDataName() { return "Stats"; }

    // A new game: every figure to zero, the clock stopped.
    void Reset();
    // Starts the clock now.
    void StartCounting();
    // Counts one move and starts the clock if it is stopped.
    void AddMoves();
    // Stops the clock and banks the running stretch; a stopped clock stays as it is.
    void Pause();
    // Banks the running stretch and lets the clock run on: a save during play stores the time so far.
    void Bank();
    // A move onto a foundation: +10.
    int Move2Site();
    // A move off a foundation: -10, the score floored at 0; returns -10 regardless.
    int MoveOutSite();
    // A card turned face up: +5.
    int FlipCard();
    // A card played from the waste: +5.
    int DrawCard();
    // Takes s off the score, not below 0.
    void MinusScore(int s);
    // Adds the end-of-game bonus for a quick game with few moves.
    void SetWin();
    // The stored form of the score, moves and time.
    std::string ToJsonString() const;
    // Takes score, moves and time from a stored form; damaged text changes nothing and returns false.
    bool FromJsonString(const std::string& data);

    // The clock text of t seconds.
    static std::string FormatClock(int t);

private:
    int score = 0;
    int moves = 0;
    int timeElapse = 0;
    std::string lastFormatTime = "00:00";
    int startTime = 0;
    bool pause = true;
};

PLATFORM_JSON_RECORD(Stats::StatsData, score, moves, timeElapse)
