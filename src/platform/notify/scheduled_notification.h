#pragma once

#include <string>

namespace platform {

// One notification as handed to a plug-in's Schedule().
struct ScheduledNotification {
    int id = 0;
    int delaySeconds = 0;
    std::string title;
    std::string message;
    int messageId = 0;

    bool operator==(const ScheduledNotification&) const = default;
};

} // namespace platform
