/*
 * A count and a start result shared by all instances, both guarded by one mutex, decide which
 * constructor starts the libraries and which destructor stops them.
 */
#include "platform/backend/sdl/sdl_context.h"

#include "platform/log.h"

#include <SDL.h>
#include <SDL_image.h>

#include <mutex>
#include <string>

namespace platform {

namespace {

std::mutex contextMutex;
int contextUsers = 0;
bool contextOk = false;

} // namespace

SdlContext::SdlContext() {
    const std::lock_guard lock(contextMutex);
    // The count rises even when the start fails, so later instances share that failure until it
    // falls back to 0.
    if (contextUsers++ == 0) {
        // No subsystem is needed for surfaces, the software renderer and decoding; windows add their own.
        contextOk = SDL_Init(0) == 0;
        if (!contextOk) {
            Log::Error(std::string("SDL could not start: ") + SDL_GetError());
        } else {
            const int wanted = IMG_INIT_PNG | IMG_INIT_JPG;
            // The result is a bit mask, so PNG without JPEG also warns, yet contextOk stays true.
            if ((IMG_Init(wanted) & wanted) != wanted) {
                Log::Warning(std::string("SDL_image lacks PNG or JPEG support: ") + IMG_GetError());
            }
        }
    }
    ok_ = contextOk;
}

SdlContext::~SdlContext() {
    const std::lock_guard lock(contextMutex);
    if (--contextUsers == 0) {
        if (contextOk) {
            // SDL_image rests on SDL, so it goes first.
            IMG_Quit();
            SDL_Quit();
        }
        contextOk = false;
    }
}

} // namespace platform
