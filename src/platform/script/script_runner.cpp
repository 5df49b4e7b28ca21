#include "platform/script/script_runner.h"

#include "platform/engine.h"
#include "platform/input/pointer_driver.h"
#include "platform/log.h"
#include "platform/time/time.h"
#include "platform/ui/ui_root.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace platform {

namespace {

bool ReadFloat(const std::string& text, float& value) {
#if defined(__cpp_lib_to_chars)
    const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc() && ptr == text.data() + text.size();
#else
    // The browser build's C++ library reads no floating point with from_chars; the C one does, in the
    // "C" locale the game never leaves.
    if (text.empty() || std::isspace(static_cast<unsigned char>(text.front())) != 0) {
        return false;
    }
    char* end = nullptr;
    errno = 0;
    value = std::strtof(text.c_str(), &end);
    return errno == 0 && end == text.c_str() + text.size();
#endif
}

// Reads all args as numbers; false when any is not one or the count is wrong.
bool ReadFloats(const std::vector<std::string>& args, size_t count, std::vector<float>& out) {
    if (args.size() != count) {
        return false;
    }
    out.resize(count);
    for (size_t i = 0; i < count; ++i) {
        if (!ReadFloat(args[i], out[i])) {
            return false;
        }
    }
    return true;
}

Vec3 ToScreen(float x, float y) {
    // The scene's own root knows the layout in force; without one the window's shape stands in for it.
    if (const UiRoot* root = UiRoot::Find(Engine::Current().Scenes())) {
        return root->UiToScreen({x, y, 0});
    }
    const ScreenSize size = Engine::Current().GetBackend().Size();
    return ScriptRunner::UiToScreen(x, y, size.width, size.height);
}

FrameTask Wait(std::vector<std::string> args, bool* ok) {
    std::vector<float> v;
    if (!(*ok = ReadFloats(args, 1, v) && v[0] >= 0)) {
        co_return;
    }
    co_await WaitSeconds(v[0]);
}

FrameTask Frames(std::vector<std::string> args, bool* ok) {
    std::vector<float> v;
    if (!(*ok = ReadFloats(args, 1, v) && v[0] >= 0)) {
        co_return;
    }
    for (int i = 0; i < static_cast<int>(v[0]); ++i) {
        co_await NextFrame();
    }
}

FrameTask Tap(std::vector<std::string> args, bool* ok) {
    std::vector<float> v;
    if (!(*ok = ReadFloats(args, 2, v))) {
        co_return;
    }
    co_await PointerDriver::Play(PointerDriver::Tap(ToScreen(v[0], v[1])));
}

FrameTask Drag(std::vector<std::string> args, bool* ok) {
    std::vector<float> v;
    if (!(*ok = ReadFloats(args, 4, v))) {
        co_return;
    }
    constexpr int kSteps = 10;
    co_await PointerDriver::Play(PointerDriver::Drag(ToScreen(v[0], v[1]), ToScreen(v[2], v[3]), kSteps));
}

FrameTask KeyCommand(std::vector<std::string> args, bool* ok) {
    const std::optional<Key> key = args.size() == 1 ? KeyNamed(args[0]) : std::nullopt;
    if (!(*ok = key.has_value())) {
        co_return;
    }
    Engine::Current().GetInput().InjectKey(*key);
    co_await NextFrame();
}

// Drops a file onto the window, as a player dragging it from the desktop does.
FrameTask DropCommand(std::vector<std::string> args, bool* ok) {
    if (!(*ok = args.size() == 1)) {
        co_return;
    }
    Engine::Current().GetInput().InjectDroppedFile(args[0]);
    co_await NextFrame();
}

FrameTask Screenshot(std::vector<std::string> args, bool* ok) {
    if (!(*ok = args.size() == 1)) {
        co_return;
    }
    Engine& engine = Engine::Current();
    *ok = engine.GetBackend().SaveScreenshot(args[0], engine.BuildDrawList());
    co_return;
}

// Writes the work time of every frame drawn since the last "frametimes" (or the start), in milliseconds,
// one a line, and starts counting afresh.
FrameTask FrameTimes(std::vector<std::string> args, bool* ok) {
    if (!(*ok = args.size() == 1)) {
        co_return;
    }
    const std::vector<float> times = Engine::Current().TakeFrameTimes();
    std::ofstream out(args[0], std::ios::trunc);
    for (const float seconds : times) {
        out << seconds * 1000 << '\n';
    }
    *ok = static_cast<bool>(out);
    co_return;
}

// Resizes the window to W x H pixels (the headless window too), as a player dragging its corner or
// turning a phone would; the game sees the new size from the next frame.
FrameTask Resize(std::vector<std::string> args, bool* ok) {
    std::vector<float> v;
    if (!(*ok = ReadFloats(args, 2, v) && v[0] >= 1 && v[1] >= 1 && v[0] <= 16384 && v[1] <= 16384)) {
        co_return;
    }
    *ok = Engine::Current().GetBackend().ResizeWindow({static_cast<int>(v[0]), static_cast<int>(v[1])});
    if (!*ok) {
        Log::Warning("[Script] this window cannot be resized");
        co_return;
    }
    co_await NextFrame();
}

// Appends the number of frames run so far to a file, one a line: a bench tells from two of them how often
// the engine woke in between.
FrameTask FrameCount(std::vector<std::string> args, bool* ok) {
    if (!(*ok = args.size() == 1)) {
        co_return;
    }
    std::ofstream out(args[0], std::ios::app);
    out << Time::FrameCount() << std::endl;
    *ok = static_cast<bool>(out);
    co_return;
}

// Ends the app as a player closing it would: it goes to the background first, so the game saves what it
// saves then and a later run resumes it.
void CloseApp() {
    Engine& engine = Engine::Current();
    if (!engine.Paused()) {
        engine.SetPaused(true);
    }
    engine.Quit();
}

FrameTask QuitCommand(std::vector<std::string> /*args*/, bool* ok) {
    *ok = true;
    CloseApp();
    co_return;
}

// Ends the process at once, as a crash or the system killing it would: nothing is saved or closed on the
// way out, so a later run shows what the store held at that moment.
FrameTask KillCommand(std::vector<std::string> /*args*/, bool* ok) {
    *ok = true;
    std::fflush(nullptr);
    std::raise(SIGKILL);
    co_return;
}

} // namespace

Vec3 ScriptRunner::UiToScreen(float x, float y, int screenWidth, int screenHeight) {
    const bool landscape = screenWidth > screenHeight;
    const float designWidth = landscape ? 1280.0f : 720.0f;
    const float designHeight = landscape ? 720.0f : 1280.0f;
    const float scale = std::min(static_cast<float>(screenWidth) / designWidth,
                                 static_cast<float>(screenHeight) / designHeight);
    return {static_cast<float>(screenWidth) / 2 + x * scale,
            static_cast<float>(screenHeight) / 2 - y * scale};
}

void ScriptRunner::Awake() {
    RegisterBuiltins();
}

void ScriptRunner::RegisterBuiltins() {
    commands_["wait"] = Wait;
    commands_["frames"] = Frames;
    commands_["tap"] = Tap;
    commands_["drag"] = Drag;
    commands_["key"] = KeyCommand;
    commands_["drop"] = DropCommand;
    commands_["screenshot"] = Screenshot;
    commands_["quit"] = QuitCommand;
    commands_["kill"] = KillCommand;
    commands_["frametimes"] = FrameTimes;
    commands_["resize"] = Resize;
    commands_["framecount"] = FrameCount;
}

void ScriptRunner::RegisterCommand(const std::string& name, Command command) {
    commands_[name] = std::move(command);
}

bool ScriptRunner::Load(std::string_view text) {
    lines_.clear();
    std::istringstream in{std::string(text)};
    std::string raw;
    int number = 0;
    bool good = true;
    while (std::getline(in, raw)) {
        ++number;
        std::istringstream words(raw);
        Line line{number, {}, {}};
        if (!(words >> line.name) || line.name.front() == '#') {
            continue;
        }
        for (std::string word; words >> word;) {
            line.args.push_back(word);
        }
        if (!commands_.contains(line.name)) {
            Log::Error("script line " + std::to_string(number) + ": unknown command " + line.name);
            good = false;
        }
        lines_.push_back(std::move(line));
    }
    return good;
}

void ScriptRunner::Start() {
    StartTask(Run());
}

FrameTask ScriptRunner::Run() {
    for (const Line& line : lines_) {
        auto it = commands_.find(line.name);
        bool ok = it != commands_.end();
        if (ok) {
            co_await it->second(line.args, &ok);
        }
        if (!ok) {
            Log::Error("script line " + std::to_string(line.number) + " failed: " + line.name);
            failed_ = true;
            Engine::Current().Quit(2);
            co_return;
        }
        if (Engine::Current().QuitRequested()) {
            break;
        }
    }
    finished_ = true;
    if (quitAtEnd_) {
        CloseApp();
    }
}

} // namespace platform
