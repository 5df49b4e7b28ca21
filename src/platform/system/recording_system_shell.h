#pragma once

#include "platform/system/system_shell.h"

#include <string>
#include <vector>

namespace platform {

// A system for tests: takes every request and keeps it, so that links and clipboard texts can be checked.
class RecordingSystemShell : public SystemShell {
public:
    // The links opened and the texts put on the clipboard, oldest first.
    std::vector<std::string> openedUrls;
    std::vector<std::string> clipboardTexts;

    bool OpenUrl(const std::string& url) override {
        openedUrls.push_back(url);
        return true;
    }
    bool SetClipboardText(const std::string& text) override {
        clipboardTexts.push_back(text);
        return true;
    }
    std::string DeviceModel() const override { return "Test Device"; }
    std::string OperatingSystem() const override { return "Test OS 1.0"; }
};

} // namespace platform
