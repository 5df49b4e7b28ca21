#pragma once

#include "harness/headless_game.h"
#include "platform/android/recording_android_bridge.h"
#include "platform/log.h"
#include "platform/notify/recording_notification_plugin.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

// A headless engine whose Android side is the recording bridge answering as a phone: an activity, the
// online parameters the test sets, and a recording notification plug-in. Debug lines are collected.
class AndroidFixture : public ::testing::Test {
protected:
    void SetUp() override {
        game.Start();
        Install();
        previousSink_ = platform::Log::SetSink([this](platform::Log::Level level, std::string_view text) {
            if (level == platform::Log::Level::debug) {
                debugLines.emplace_back(text);
            } else if (level >= platform::Log::Level::warning) {
                warnings.emplace_back(text);
            }
        });
    }
    void TearDown() override {
        platform::Log::SetMinimumLevel(platform::Log::Level::warning);
        platform::Log::SetSink(std::move(previousSink_));
    }

    // Puts the recording doubles into the running engine (again after a restart).
    void Install() {
        auto bridge = std::make_unique<platform::RecordingAndroidBridge>();
        android = bridge.get();
        if (withActivity) {
            android->SetAnswer("currentActivity", platform::JavaObject{7, "android.app.Activity"});
        }
        android->SetHandler("getOnlineParam", [this](const std::vector<platform::JavaValue>& args) {
            const auto* key = args.empty() ? nullptr : std::get_if<std::string>(&args[0]);
            const auto it = key != nullptr ? params.find(*key) : params.end();
            return it != params.end() ? platform::JavaValue(it->second) : platform::JavaValue(std::string());
        });
        game.Engine().SetAndroidBridge(std::move(bridge));
        auto plugin = std::make_unique<platform::RecordingNotificationPlugin>();
        notices = plugin.get();
        game.Engine().SetNotifications(std::move(plugin));
        platform::Log::SetMinimumLevel(platform::Log::Level::debug);
    }

    // Ends the app and starts it again on the same store, with the doubles in place.
    void RestartApp() {
        game.Restart();
        Install();
    }

    // How many debug lines contain `text`.
    int DebugCount(const std::string& text) const {
        int n = 0;
        for (const std::string& line : debugLines) {
            n += line.find(text) != std::string::npos ? 1 : 0;
        }
        return n;
    }

    // The SDK agent calls made, by method name, in order.
    std::vector<std::string> SdkCalls() const {
        std::vector<std::string> names;
        for (const auto& call : android->Calls()) {
            if (call.kind == platform::RecordingAndroidBridge::RecordedCall::Kind::staticCall &&
                call.name != "getOnlineParam") {
                names.push_back(call.name);
            }
        }
        return names;
    }

    bool withActivity = true;
    harness::HeadlessGame game;
    platform::RecordingAndroidBridge* android = nullptr;
    platform::RecordingNotificationPlugin* notices = nullptr;
    std::map<std::string, std::string> params;
    std::vector<std::string> debugLines;
    std::vector<std::string> warnings;

private:
    platform::Log::Sink previousSink_;
};
