/*
 * Refuses each request with false after logging it; the URL goes into the log, the clipboard text
 * does not.
 */
#include "platform/system/null_system_shell.h"

#include "platform/log.h"

namespace platform {

bool NullSystemShell::OpenUrl(const std::string& url) {
    Log::Info("no system to open " + url);
    return false;
}

bool NullSystemShell::SetClipboardText(const std::string& /*text*/) {
    Log::Info("no clipboard to hold the text");
    return false;
}

} // namespace platform
