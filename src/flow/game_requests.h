#pragma once

#include "platform/time/wall_clock.h"

// The controller's calls that screens built above the table make. They are given this when the scene is
// built and never reach for the controller itself.
class GameRequests {
public:
    virtual ~GameRequests() = default;
    // Starts an ordinary game.
    virtual void StartNewGame() = 0;
    // Starts the daily challenge of the date dt.
    virtual void StartDailyGame(platform::DateTime dt) = 0;
    // As StartNewGame and StartDailyGame, but a game with moves under way, which the new deal would count
    // as lost, is only given up after the player says yes.
    virtual void RequestNewGame() = 0;
    virtual void RequestDailyGame(platform::DateTime dt) = 0;
    // Opens the game service's leaderboards, or starts the sign-in.
    virtual void ShowLeaderBoard() = 0;
};
