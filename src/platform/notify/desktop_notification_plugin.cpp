/*
 * Logs each schedule and cancel call and mirrors it in the pending list; no timer runs, so an
 * entry stays until it is cancelled or its id is scheduled again.
 */
#include "platform/notify/desktop_notification_plugin.h"

#include "platform/log.h"

namespace platform {

void DesktopNotificationPlugin::Schedule(int id, int delaySeconds, const std::string& title,
                                         const std::string& message, int messageId) {
    Log::Info("Notification " + std::to_string(id) + " due in " + std::to_string(delaySeconds) + " s: \"" +
              title + "\" / \"" + message + "\" (message id " + std::to_string(messageId) + ")");
    pending_.Put({id, delaySeconds, title, message, messageId});
}

void DesktopNotificationPlugin::Cancel(int id) {
    // Removed before logging, because the line reports whether anything was pending.
    const bool wasPending = pending_.Remove(id);
    Log::Info("Notification " + std::to_string(id) +
              (wasPending ? " cancelled" : " cancelled, none was pending"));
}

} // namespace platform
