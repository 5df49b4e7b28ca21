#pragma once

#include <map>
#include <optional>
#include <vector>

#include "platform/notify/scheduled_notification.h"

namespace platform {

// The notifications a plug-in holds in memory, at most one per id.
class PendingNotifications {
public:
    // Adds `notification`, replacing any pending one with its id.
    void Put(ScheduledNotification notification);
    // Drops the notification `id`; returns whether one was pending.
    bool Remove(int id);
    // The pending notifications in id order.
    std::vector<ScheduledNotification> All() const;
    // The pending notification `id`, if any.
    std::optional<ScheduledNotification> Find(int id) const;

private:
    std::map<int, ScheduledNotification> byId_;
};

} // namespace platform
