#pragma once

#include "platform/time/wall_clock.h"

#include <string>

// The game's three reminders on the engine's notification plug-in, each with the localised game name as its
// title: the daily challenge at noon of the next day, the unfinished game an hour after the player leaves,
// and a come-back reminder three days after, whose text the publisher's "wake_type" picks. Each scheduled
// reminder is reported to analytics.
class LocalNotificationManager {
public:
    static constexpr int DailyNotice = 1;
    static constexpr int UnfinishNotice = 2;
    static constexpr int BackToGameNotice = 3;

    // Shows the notification `id` in `seconds` seconds.
    static void SetNotification(int id, const std::string& title, const std::string& message, int seconds,
                                int message_id);
    // Cancels the notification `id`.
    static void ClearNotification(int id);

    // The unfinished-game reminder, an hour from now.
    static void SetUnfinishGameNotice();
    // The daily-challenge reminder, at 12:00 local time of the next day.
    static void SetDailyGameNotice();
    // The come-back reminder, three days from now; none when "wake_type" is 0.
    static void SetBackToGameNotice();

    // Whole seconds from the local date-time `now` to 12:00:00 of the next calendar day.
    static int SecondsToNextNoon(const platform::DateTime& now);
};
