#pragma once

// The game's three reminders on the engine's notification plug-in: 1 the daily challenge, 2 the
// unfinished game, 3 come back. Stand-in until the notification work lands: it schedules each reminder
// with a plain text and a fixed delay and reports nothing to analytics.
class LocalNotificationManager {
public:
    static constexpr int kDailyGame = 1;
    static constexpr int kUnfinishGame = 2;
    static constexpr int kBackToGame = 3;

    // The unfinished-game reminder, an hour from now.
    static void SetUnfinishGameNotice();
    // The daily-challenge reminder, at noon of the next day.
    static void SetDailyGameNotice();
    // The come-back reminder, a day from now.
    static void SetBackToGameNotice();
};
