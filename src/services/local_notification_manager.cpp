/*
 * Turns each reminder into a delay in seconds from now and hands it to the engine with a fixed id
 * and localised text.
 */
#include "services/local_notification_manager.h"

#include "core/utils.h"
#include "platform/engine.h"
#include "ui/ui_constant_string.h"

namespace {
void Schedule(int id, int delaySeconds, const char* text) {
    platform::Engine::Current().Notifications().Schedule(id, delaySeconds, UIConstantString::GAME_NAME,
                                                         Utils::GetLocalizationValue(text), 0);
}
} // namespace

void LocalNotificationManager::SetUnfinishGameNotice() {
    Schedule(kUnfinishGame, 3600, UIConstantString::NOTIFICATION_UNFINISH);
}

void LocalNotificationManager::SetDailyGameNotice() {
    const platform::DateTime now = platform::Engine::Current().Clock().Now();
    const int sinceMidnight = now.hour * 3600 + now.minute * 60 + now.second;
    // The rest of today plus twelve hours. At 18:30 sinceMidnight is 66600, so the delay is 86400
    // - 66600 + 43200 = 63000 seconds, or 17.5 hours.
    Schedule(kDailyGame, 24 * 3600 - sinceMidnight + 12 * 3600, UIConstantString::NOTIFICATION_DAILY_GAME);
}

void LocalNotificationManager::SetBackToGameNotice() {
    Schedule(kBackToGame, 24 * 3600, UIConstantString::NOTIFICATION_BACK2GAME[0]);
}
