/*
 * Passes links and clipboard text to SDL, whose nonzero result on failure becomes a logged warning
 * with SDL's own error text and a false return, so a refusal never stops the caller.
 */
#include "platform/backend/sdl/sdl_system_shell.h"

#include "platform/log.h"

#include <SDL.h>

namespace platform {

bool SdlSystemShell::OpenUrl(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0) {
        Log::Warning(std::string("the link could not be opened: ") + SDL_GetError());
        return false;
    }
    return true;
}

bool SdlSystemShell::SetClipboardText(const std::string& text) {
    if (SDL_SetClipboardText(text.c_str()) != 0) {
        Log::Warning(std::string("the clipboard did not take the text: ") + SDL_GetError());
        return false;
    }
    return true;
}

std::string SdlSystemShell::OperatingSystem() const {
    return SDL_GetPlatform();
}

} // namespace platform
