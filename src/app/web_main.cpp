// The solitaire game in a web browser: the page's canvas is the window, the browser calls each frame, the
// persistent data folder is an IndexedDB database, and the page's address carries the few options a player
// or a test may give (?seed=7&now=2026-12-22+09:00:00&lang=fr), read as the desktop's command line.

#include "command_line.h"
#include "core/utils.h"
#include "game_start.h"
#include "platform/backend/web/idbfs_commit_hook.h"
#include "platform/backend/web/web_backend.h"
#include "platform/backend/sdl/sdl_system_shell.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "scenes/game_script_commands.h"

#include <emscripten/emscripten.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {

// The game lives for the page's lifetime: main returns to the browser, which calls Frame from then on.
std::unique_ptr<platform::Engine> engine;
platform::WebBackend* backend = nullptr;
platform::IdbfsCommitHook storeSync;

void Frame() {
    if (!backend->FrameDue()) {
        return;
    }
    engine->Frame();
}

// The answers of the functions the page calls; kept until the next call.
std::string answer;

} // namespace

extern "C" {

// The table as the "state" script command writes it (JSON), or "" while no table is shown.
EMSCRIPTEN_KEEPALIVE const char* solitaire_state() {
    answer = GameScriptCommands::StateJson().value_or("");
    return answer.c_str();
}

// Where a finger goes for a script line ("tapstock", "tapcard S R", "dragcard S R PILE", "button NAME"): the
// gesture's frames as JSON arrays of {"type","x","y"} in the canvas's pixels, or "" when the line names
// nothing on screen. Tests play it as touches.
EMSCRIPTEN_KEEPALIVE const char* solitaire_gesture(const char* line) {
    answer = GameScriptCommands::GestureJson(line).value_or("");
    return answer.c_str();
}

// The page went out of sight (+1: another tab, the phone's home screen, the tab closing) or came back (0):
// the game saves as a phone app does when sent to the background. The browser stops calling frames for a
// hidden page, so the page reports it here rather than through the window's events.
EMSCRIPTEN_KEEPALIVE void solitaire_background(int hidden) {
    if (engine) {
        engine->SetPaused(hidden != 0);
    }
}

// Frames drawn so far: the page's first picture, for the start-up measurements.
EMSCRIPTEN_KEEPALIVE int solitaire_drawn_frames() {
    return engine ? static_cast<int>(engine->DrawnFrames()) : 0;
}

// The work time of each frame drawn since the last call, in milliseconds, comma-separated.
EMSCRIPTEN_KEEPALIVE const char* solitaire_take_frame_times() {
    answer.clear();
    if (engine) {
        for (const float seconds : engine->TakeFrameTimes()) {
            answer += (answer.empty() ? "" : ",") + std::to_string(seconds * 1000.0f);
        }
    }
    return answer.c_str();
}

} // extern "C"

int main(int argc, char** argv) {
    std::string error;
    const auto line = CommandLine::Parse(std::vector<std::string>(argv + 1, argv + argc), error);
    if (!line) {
        std::fprintf(stderr, "solitaire: %s\n", error.c_str());
        return 2;
    }
    std::optional<platform::DateTime> now;
    if (!line->now.empty() && !(now = platform::DateTime::Parse(line->now))) {
        std::fprintf(stderr, "solitaire: now takes \"YYYY-MM-DD HH:MM:SS\"\n");
        return 2;
    }
    if (line->debugLog) {
        platform::Log::SetMinimumLevel(platform::Log::Level::debug);
    }
    platform::SdlWindowOptions window;
    window.fontFolder = "/data/Fonts";
    auto web = std::make_unique<platform::WebBackend>(window);
    if (!web->IsOpen()) {
        std::fprintf(stderr, "solitaire: the canvas could not be drawn on\n");
        return 1;
    }
    backend = web.get();
    platform::EngineOptions options;
    options.dataPath = platform::IdbfsCommitHook::kMountPoint;
    options.streamingAssetsPath = "/data";
    engine = std::make_unique<platform::Engine>(std::move(web), options);
    engine->Prefs().SetCommitHook(&storeSync);
    if (line->seed) {
        Utils::SeedRandom(*line->seed);
    }
    engine->SetShell(std::make_unique<platform::SdlSystemShell>());
    if (now) {
        engine->Clock().SetLocal(*now);
    }
    if (!GameStart::LoadLocalization(*engine, line->lang)) {
        return 2;
    }
    GameStart::LoadScenes(*engine);
    // The browser's display rate drives the frames; main returns and the page keeps the game.
    emscripten_set_main_loop(Frame, 0, 0);
    return 0;
}
