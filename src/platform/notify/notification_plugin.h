#pragma once

#include <string>

namespace platform {

// The device's local reminder service: shows a notification some seconds from now, or takes it back.
class NotificationPlugin {
public:
    NotificationPlugin() = default;
    NotificationPlugin(const NotificationPlugin&) = delete;
    NotificationPlugin& operator=(const NotificationPlugin&) = delete;
    virtual ~NotificationPlugin() = default;

    // Shows `title` and `message` in `delaySeconds` seconds; scheduling an id again replaces the earlier one.
    virtual void Schedule(int id, int delaySeconds, const std::string& title, const std::string& message,
                          int messageId) = 0;
    // Cancels the pending notification `id`; an id with nothing pending is ignored.
    virtual void Cancel(int id) = 0;
};

} // namespace platform
