#pragma once

#include "harness/table_harness.h"
#include "platform/android/recording_android_bridge.h"
#include "platform/engine.h"
#include "platform/notify/recording_notification_plugin.h"
#include "platform/system/recording_system_shell.h"
#include "ui/seven_day_screen.h"
#include "ui/ui_bottom.h"
#include "ui/ui_control.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

// The whole table on the game's own ad network, with the recording Android bridge answering as a phone (an
// activity, the online parameters the test sets) and recording notifications and system shell, installed
// before the scene is built so that the managers read them when they are made. Each Open is a fresh
// installation (its own data folder) unless Reopen keeps the store.
class PublisherTable : public ::testing::Test {
protected:
    void TearDown() override { table.reset(); }

    // A fresh installation, past the first game (no ads are shown on the very first game), started with
    // these online parameters and stored settings; `before` runs too before each start builds the table (the
    // clock of --now, say).
    void Open(std::map<std::string, std::string> onlineParams, std::map<std::string, int> settings = {},
              std::function<void(platform::Engine&)> before = {}) {
        table.reset();
        params = std::move(onlineParams);
        table = std::make_unique<harness::TableHarness>();
        table->realAdNetwork = true;
        settings.emplace("firstPlay", 6);
        table->beforeBuild = [this, settings, before](platform::Engine& engine) {
            Install(engine);
            if (!engine.Prefs().HasKey("firstPlay")) {
                for (const auto& [key, value] : settings) {
                    engine.Prefs().SetInt(key, value);
                }
            }
            if (before) {
                before(engine);
            }
        };
        table->Boot();
    }
    // The app started again on the same store (another app start).
    void Reopen() { table->Reboot(); }

    // Closes the seven-day screen that closing a win screen opens, as the player would.
    void PutAwayTheWeek() {
        if (UIDialog* week = table->Screens().bottom->ui7Day; week != nullptr && week->IsShowing()) {
            table->Game().PressBack();
            table->Game().StepSeconds(1);
        }
    }

    // The static calls of that method that reached the bridge since the last ClearCalls.
    std::vector<std::vector<platform::JavaValue>> CallsOf(const std::string& method) const {
        std::vector<std::vector<platform::JavaValue>> found;
        for (const auto& call : android->Calls()) {
            if (call.kind == platform::RecordingAndroidBridge::RecordedCall::Kind::staticCall &&
                call.name == method) {
                found.push_back(call.args);
            }
        }
        return found;
    }

    std::unique_ptr<harness::TableHarness> table;
    std::map<std::string, std::string> params;
    platform::RecordingAndroidBridge* android = nullptr;
    platform::RecordingNotificationPlugin* notices = nullptr;
    platform::RecordingSystemShell* shell = nullptr;

private:
    void Install(platform::Engine& engine) {
        auto bridge = std::make_unique<platform::RecordingAndroidBridge>();
        android = bridge.get();
        android->SetAnswer("currentActivity", platform::JavaObject{7, "android.app.Activity"});
        android->SetHandler("getOnlineParam", [this](const std::vector<platform::JavaValue>& args) {
            const auto* key = args.empty() ? nullptr : std::get_if<std::string>(&args[0]);
            const auto it = key != nullptr ? params.find(*key) : params.end();
            return platform::JavaValue(it != params.end() ? it->second : std::string());
        });
        engine.SetAndroidBridge(std::move(bridge));
        auto plugin = std::make_unique<platform::RecordingNotificationPlugin>();
        notices = plugin.get();
        engine.SetNotifications(std::move(plugin));
        auto system = std::make_unique<platform::RecordingSystemShell>();
        shell = system.get();
        engine.SetShell(std::move(system));
    }
};
