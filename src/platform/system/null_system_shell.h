#pragma once

#include "platform/system/system_shell.h"

namespace platform {

// No system around the game (headless runs): every request is logged and refused.
class NullSystemShell : public SystemShell {
public:
    bool OpenUrl(const std::string& url) override;
    bool SetClipboardText(const std::string& text) override;
    std::string DeviceModel() const override { return "Headless"; }
    std::string OperatingSystem() const override { return "Unknown"; }
};

} // namespace platform
