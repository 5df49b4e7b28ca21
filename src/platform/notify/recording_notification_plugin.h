#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/notify/notification_plugin.h"
#include "platform/notify/pending_notifications.h"
#include "platform/notify/scheduled_notification.h"

namespace platform {

// A notification plug-in for tests: remembers what is pending and every call in order.
class RecordingNotificationPlugin : public NotificationPlugin {
public:
    // One call that reached the plug-in; a cancel carries only the id.
    struct Entry {
        enum class Kind { schedule, cancel };

        Kind kind = Kind::schedule;
        ScheduledNotification notification;

        bool operator==(const Entry&) const = default;
    };

    void Schedule(int id, int delaySeconds, const std::string& title, const std::string& message,
                  int messageId) override;
    void Cancel(int id) override;

    // The pending notifications, one per id, in id order.
    std::vector<ScheduledNotification> Scheduled() const { return pending_.All(); }
    // The pending notification `id`, if any.
    std::optional<ScheduledNotification> Find(int id) const { return pending_.Find(id); }
    // Every schedule and cancel so far, oldest first.
    const std::vector<Entry>& History() const { return history_; }

private:
    PendingNotifications pending_;
    std::vector<Entry> history_;
};

} // namespace platform
