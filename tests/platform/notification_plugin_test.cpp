/*
 * Plays one fixed series of schedule and cancel calls into two notification plug-ins and expects
 * the same pending list from both. Beyond that list, the recording plug-in is checked for its
 * complete call history and the desktop plug-in for one info log line per call.
 */
#include "platform/notify/notification_plugin.h"

#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "platform/log.h"
#include "platform/notify/desktop_notification_plugin.h"
#include "platform/notify/recording_notification_plugin.h"
#include "platform/notify/scheduled_notification.h"

namespace platform {
namespace {

// The calls both plug-ins see: a reschedule of id 2 and a cancel of id 1 leave ids 2 and 3 pending.
void PlayReminders(NotificationPlugin& plugin) {
    plugin.Schedule(1, 86400, "solitaire", "New Daily Challenge is ready.", 0);
    plugin.Schedule(2, 3600, "solitaire", "You are running an unfinished game.", 0);
    plugin.Schedule(3, 259200, "solitaire", "Free and no ads. Enjoy it please!!", 1);
    // Id 2 is already pending, so this replaces its delay of 3600 and its text instead of adding a
    // second entry.
    plugin.Schedule(2, 1800, "solitaire", "Later text", 0);
    plugin.Cancel(1);
    // Id 9 was not scheduled. The pending list stays as it is, but the call still counts in the
    // history and the log.
    plugin.Cancel(9);
}

// Vectors are compared in order, so id 2 must come before id 3 even though it was rescheduled
// later.
const std::vector<ScheduledNotification> kPendingAfterReminders = {
    {2, 1800, "solitaire", "Later text", 0},
    {3, 259200, "solitaire", "Free and no ads. Enjoy it please!!", 1},
};

TEST(NotificationPluginTest, RecordingPluginKeepsOnePerIdAndTheFullHistory) {
    RecordingNotificationPlugin plugin;
    PlayReminders(plugin);

    EXPECT_EQ(plugin.Scheduled(), kPendingAfterReminders);
    ASSERT_TRUE(plugin.Find(3).has_value());
    EXPECT_EQ(plugin.Find(3)->messageId, 1);
    EXPECT_FALSE(plugin.Find(1).has_value());

    using Kind = RecordingNotificationPlugin::Entry::Kind;
    const auto& history = plugin.History();
    // Four schedules and two cancels, including those that were later replaced or had nothing to
    // cancel.
    ASSERT_EQ(history.size(), 6u);
    EXPECT_EQ(history[0].kind, Kind::schedule);
    EXPECT_EQ(history[0].notification.id, 1);
    // The old entry keeps its 3600 after the reschedule; the new values stand in entry 3.
    EXPECT_EQ(history[1].notification.delaySeconds, 3600);
    EXPECT_EQ(history[3].notification, kPendingAfterReminders[0]);
    EXPECT_EQ(history[4].kind, Kind::cancel);
    EXPECT_EQ(history[4].notification.id, 1);
    EXPECT_EQ(history[5].kind, Kind::cancel);
    EXPECT_EQ(history[5].notification.id, 9);
}

TEST(NotificationPluginTest, DesktopPluginKeepsThePendingOnesAndLogsEachCall) {
    std::vector<std::string> lines;
    Log::SetMinimumLevel(Log::Level::info);
    Log::Sink previous = Log::SetSink([&](Log::Level level, std::string_view text) {
        if (level == Log::Level::info) {
            lines.emplace_back(text);
        }
    });
    DesktopNotificationPlugin plugin;
    PlayReminders(plugin);
    // The sink writes to the local vector, so it is taken out before the checks, where a failed
    // ASSERT would leave the test.
    Log::SetSink(std::move(previous));

    EXPECT_EQ(plugin.Scheduled(), kPendingAfterReminders);
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_NE(lines[1].find("You are running an unfinished game."), std::string::npos);
    EXPECT_NE(lines[1].find("3600"), std::string::npos);
}

} // namespace
} // namespace platform
