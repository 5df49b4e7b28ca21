#pragma once

#include "platform/system/system_shell.h"

namespace platform {

// The desktop around the window: links go to the desktop's handlers, text to its clipboard.
class SdlSystemShell : public SystemShell {
public:
    bool OpenUrl(const std::string& url) override;
    bool SetClipboardText(const std::string& text) override;
    std::string DeviceModel() const override { return "Desktop"; }
    std::string OperatingSystem() const override;
};

} // namespace platform
