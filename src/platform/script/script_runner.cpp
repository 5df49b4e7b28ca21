#include "platform/script/script_runner.h"

#include "platform/engine.h"
#include "platform/log.h"

#include <charconv>
#include <fstream>
#include <sstream>

namespace platform {

namespace {

bool ReadFloat(const std::string& text, float& value) {
    const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc() && ptr == text.data() + text.size();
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
    const ScreenSize size = Engine::Current().GetBackend().Size();
    return ScriptRunner::UiToScreen(x, y, size.width, size.height);
}

void Inject(PointerSample::Type type, float x, float y) {
    const Vec3 at = ToScreen(x, y);
    Engine::Current().GetInput().InjectPointer({type, 0, at.x, at.y});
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
    Inject(PointerSample::Type::down, v[0], v[1]);
    co_await NextFrame();
    Inject(PointerSample::Type::up, v[0], v[1]);
    co_await NextFrame();
}

FrameTask Drag(std::vector<std::string> args, bool* ok) {
    std::vector<float> v;
    if (!(*ok = ReadFloats(args, 4, v))) {
        co_return;
    }
    constexpr int kSteps = 10;
    Inject(PointerSample::Type::down, v[0], v[1]);
    co_await NextFrame();
    for (int i = 1; i <= kSteps; ++i) {
        const float t = static_cast<float>(i) / kSteps;
        Inject(PointerSample::Type::move, v[0] + (v[2] - v[0]) * t, v[1] + (v[3] - v[1]) * t);
        co_await NextFrame();
    }
    Inject(PointerSample::Type::up, v[2], v[3]);
    co_await NextFrame();
}

FrameTask KeyCommand(std::vector<std::string> args, bool* ok) {
    if (!(*ok = args.size() == 1 && args[0] == "back")) {
        co_return;
    }
    Engine::Current().GetInput().InjectKey(Key::back);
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

} // namespace

Vec3 ScriptRunner::UiToScreen(float x, float y, int screenWidth, int screenHeight) {
    const bool landscape = screenWidth > screenHeight;
    const float scale =
        landscape ? static_cast<float>(screenWidth) / 1280.0f : static_cast<float>(screenHeight) / 1280.0f;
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
    commands_["screenshot"] = Screenshot;
    commands_["quit"] = QuitCommand;
    commands_["frametimes"] = FrameTimes;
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
