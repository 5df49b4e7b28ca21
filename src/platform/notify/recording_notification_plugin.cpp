/*
 * Each call goes to both stores: history_ only grows, while pending_ keeps just the latest
 * schedule of an id.
 */
#include "platform/notify/recording_notification_plugin.h"

namespace platform {

void RecordingNotificationPlugin::Schedule(int id, int delaySeconds, const std::string& title,
                                           const std::string& message, int messageId) {
    const ScheduledNotification notification{id, delaySeconds, title, message, messageId};
    history_.push_back({Entry::Kind::schedule, notification});
    pending_.Put(notification);
}

void RecordingNotificationPlugin::Cancel(int id) {
    ScheduledNotification cancelled;
    cancelled.id = id;
    // Recorded even when nothing is pending under the id.
    history_.push_back({Entry::Kind::cancel, cancelled});
    pending_.Remove(id);
}

} // namespace platform
