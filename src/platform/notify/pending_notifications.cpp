/*
 * Stores notifications in a map keyed by id, which keeps ids unique and listings in ascending
 * order; callers get copies, not references into the map.
 */
#include "platform/notify/pending_notifications.h"

#include <utility>

namespace platform {

void PendingNotifications::Put(ScheduledNotification notification) {
    // Copied out so that the key does not refer into the object being moved from.
    const int id = notification.id;
    byId_.insert_or_assign(id, std::move(notification));
}

bool PendingNotifications::Remove(int id) {
    return byId_.erase(id) > 0;
}

std::vector<ScheduledNotification> PendingNotifications::All() const {
    std::vector<ScheduledNotification> result;
    result.reserve(byId_.size());
    for (const auto& [id, notification] : byId_) {
        result.push_back(notification);
    }
    return result;
}

std::optional<ScheduledNotification> PendingNotifications::Find(int id) const {
    auto it = byId_.find(id);
    if (it == byId_.end()) {
        return std::nullopt;
    }
    return it->second;
}

} // namespace platform
