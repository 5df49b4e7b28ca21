#pragma once

#include <string>

namespace platform {

// What the game asks of the desktop or phone around it: open a link in the system's handler (a web page in
// the browser, a "mailto:" link in the mail program), put text on the clipboard, and name the machine.
class SystemShell {
public:
    SystemShell() = default;
    SystemShell(const SystemShell&) = delete;
    SystemShell& operator=(const SystemShell&) = delete;
    virtual ~SystemShell() = default;

    // Hands url to the system; false when nothing could take it.
    virtual bool OpenUrl(const std::string& url) = 0;
    // Puts text on the clipboard; false when there is no clipboard.
    virtual bool SetClipboardText(const std::string& text) = 0;
    // The device's model and the operating system's description, for support mail.
    virtual std::string DeviceModel() const = 0;
    virtual std::string OperatingSystem() const = 0;
};

} // namespace platform
