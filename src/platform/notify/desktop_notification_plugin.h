#pragma once

#include <string>
#include <vector>

#include "platform/notify/notification_plugin.h"
#include "platform/notify/pending_notifications.h"
#include "platform/notify/scheduled_notification.h"

namespace platform {

// The desktop has no reminder service: this plug-in only keeps what is pending and logs each call.
class DesktopNotificationPlugin : public NotificationPlugin {
public:
    void Schedule(int id, int delaySeconds, const std::string& title, const std::string& message,
                  int messageId) override;
    void Cancel(int id) override;

    // The pending notifications, one per id, in id order.
    std::vector<ScheduledNotification> Scheduled() const { return pending_.All(); }

private:
    PendingNotifications pending_;
};

} // namespace platform
