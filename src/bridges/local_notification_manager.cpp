/*
 * Works out the delay and text of each reminder and passes them to SetNotification, which hands
 * them to the engine's notifications; the analytics report follows the scheduling. Each reminder
 * has its own fixed id, by which ClearNotification can cancel it.
 */
#include "bridges/local_notification_manager.h"

#include "bridges/talking_game_stats.h"
#include "bridges/umeng_params.h"
#include "core/ui_constant_string.h"
#include "core/utils.h"
#include "platform/engine.h"

#include <cstdint>

namespace {
constexpr int kHourSeconds = 3600;
constexpr int kComeBackDays = 3;
constexpr int kDaySeconds = 86400;
// "wake_type" asking for a text at random.
constexpr int kWakeRandom = 99;

std::string Title() {
    return Utils::GetLocalizationValue(UIConstantString::GAME_NAME);
}
} // namespace

void LocalNotificationManager::SetNotification(int id, const std::string& title, const std::string& message,
                                               int seconds, int message_id) {
    // Schedule takes the delay before the texts, unlike this method's own order.
    platform::Engine::Current().Notifications().Schedule(id, seconds, title, message, message_id);
}

void LocalNotificationManager::ClearNotification(int id) {
    platform::Engine::Current().Notifications().Cancel(id);
}

void LocalNotificationManager::SetUnfinishGameNotice() {
    SetNotification(UnfinishNotice, Title(),
                    Utils::GetLocalizationValue(UIConstantString::NOTIFICATION_UNFINISH), kHourSeconds, 0);
    TalkingGameStats::Instance().SetUnfinishGameNotice();
}

int LocalNotificationManager::SecondsToNextNoon(const platform::DateTime& now) {
    // The day is moved first and the clock fields set after: 21:30 on 31 January gives noon on 1
    // February, 52200 seconds ahead. At 00:10 the target is still the next day's noon, 129000
    // seconds ahead.
    platform::DateTime noon = now.AddDays(1);
    noon.hour = 12;
    noon.minute = 0;
    noon.second = 0;
    noon.millisecond = 0;
    // Through UTC, so a change to or from daylight saving tonight counts the hour it adds or takes.
    const std::int64_t millis = platform::WallClock::FromLocal(noon) - platform::WallClock::FromLocal(now);
    // Leftover milliseconds are dropped; the span stays under two days, so it fits an int.
    return static_cast<int>(millis / 1000);
}

void LocalNotificationManager::SetDailyGameNotice() {
    const int delay = SecondsToNextNoon(platform::Engine::Current().Clock().Now());
    SetNotification(DailyNotice, Title(),
                    Utils::GetLocalizationValue(UIConstantString::NOTIFICATION_DAILY_GAME), delay, 0);
    TalkingGameStats::Instance().SetDailyGameNotice();
}

void LocalNotificationManager::SetBackToGameNotice() {
    const int wakeType = UmengParams::Instance().wake_type;
    // Leaves before anything is scheduled or reported; a reminder set earlier is not cancelled
    // here.
    if (wakeType == 0) {
        return;
    }
    const auto& texts = UIConstantString::NOTIFICATION_BACK2GAME;
    const int count = static_cast<int>(texts.size());
    // 1 to 4 name a text; 99, and anything else the publisher sends, picks one at random.
    const int index = wakeType >= 1 && wakeType <= count && wakeType != kWakeRandom
                          ? wakeType - 1
                          : Utils::GetRandomInt(count);
    // A wake_type of 3 gives index 2, which picks the text and also travels as the message id; the
    // delay is 3 * 86400 = 259200 seconds.
    SetNotification(BackToGameNotice, Title(), Utils::GetLocalizationValue(texts[static_cast<size_t>(index)]),
                    kComeBackDays * kDaySeconds, index);
    TalkingGameStats::Instance().SetBackToGameNotice();
}
