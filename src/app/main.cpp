// The solitaire executable: reads the command line, picks the backend and runs the engine.

#include "bridges/orvane_sdk.h"
#include "command_line.h"
#include "game_start.h"
#include "core/utils.h"
#include "platform/backend/headless/headless_backend.h"
#include "platform/backend/sdl/sdl_backend.h"
#include "platform/backend/sdl/sdl_rasterizer.h"
#include "platform/backend/sdl/sdl_system_shell.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/script/script_runner.h"
#include "platform/storage/preferences.h"
#include "scenes/game_script_commands.h"
#include "stats/game_history.h"

#include <malloc.h>
#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

namespace {

// Where the desktop window's place, size and full-screen state are kept between runs.
const char* const kWindowPlacementKey = "windowPlacement";

std::string DefaultDataDir() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && *xdg != '\0') {
        return std::string(xdg) + "/solitaire";
    }
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') {
        return std::string(home) + "/.local/share/solitaire";
    }
    return ".solitaire";
}

// The build's data folder sits beside the executable; an installed game finds it in the prefix it was
// installed to (share/solitaire beside bin); a checkout run from its root finds ./data.
std::string StreamingAssetsDir() {
    std::error_code ec;
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec) {
        for (const auto& folder :
             {exe.parent_path() / "data", exe.parent_path() / SOLITAIRE_INSTALLED_DATA}) {
            if (std::filesystem::is_directory(folder / "Atlas", ec)) {
                return folder.lexically_normal().string();
            }
        }
    }
    return "data";
}

// --export-history: the results history as the store holds it, written without starting the game; the
// store is only read, and a missing store is an empty history.
int ExportHistory(const CommandLine& line) {
    const std::string store =
        (line.dataDir.empty() ? DefaultDataDir() : line.dataDir) + "/" + platform::EngineOptions{}.preferencesFile;
    std::vector<GameHistory::Game> games;
    std::error_code ec;
    if (std::filesystem::exists(store, ec)) {
        platform::Preferences prefs;
        prefs.Open(store);
        games = GameHistory::Read(prefs);
    }
    std::string error;
    if (!GameHistory::WriteCsv(games, line.exportHistory, error)) {
        std::fprintf(stderr, "solitaire: %s; nothing was exported\n", error.c_str());
        return 1;
    }
    return 0;
}

std::unique_ptr<platform::Backend> MakeBackend(const CommandLine& line) {
    const std::string fonts = StreamingAssetsDir() + "/Fonts";
    if (line.headless) {
        const platform::ScreenSize size{line.windowWidth > 0 ? line.windowWidth : 720,
                                        line.windowHeight > 0 ? line.windowHeight : 1280};
        return std::make_unique<platform::HeadlessBackend>(size,
                                                           std::make_unique<platform::SdlRasterizer>(fonts));
    }
    platform::SdlWindowOptions options;
    options.size = {line.windowWidth, line.windowHeight};
    options.fontFolder = fonts;
    auto backend = std::make_unique<platform::SdlBackend>(options);
    if (!backend->IsOpen()) {
        return nullptr;
    }
    return backend;
}

// The figures the bench scripts read: when the first frame was presented (against the clock the script
// started the process by), the CPU time used and the peak resident memory.
void PrintReport(const platform::Engine& engine, std::chrono::steady_clock::time_point mainStart) {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const double cpu = static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                       static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
    const double sinceMain =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - mainStart).count();
    std::printf("report first_present_unix_ns %lld\n",
                static_cast<long long>(engine.FirstPresentUnixNanos()));
    std::printf("report drawn_frames %lld\n", static_cast<long long>(engine.DrawnFrames()));
    std::printf("report cpu_seconds %.3f\n", cpu);
    std::printf("report run_ms %.1f\n", sinceMain);
    std::printf("report peak_rss_kb %ld\n", usage.ru_maxrss);
}

} // namespace

int main(int argc, char** argv) {
    const auto mainStart = std::chrono::steady_clock::now();
    // Pictures are large, short-lived buffers while they decode; given back to the system as soon as they
    // are freed, they do not stay in the decode thread's heap for the rest of the run.
    mallopt(M_MMAP_THRESHOLD, 1 << 20);
    std::string error;
    const auto line = CommandLine::Parse(std::vector<std::string>(argv + 1, argv + argc), error);
    if (!line) {
        std::fprintf(stderr, "solitaire: %s\n%s", error.c_str(), CommandLine::Usage());
        return 2;
    }
    if (line->help) {
        std::fputs(CommandLine::Usage(), stdout);
        return 0;
    }
    if (!line->exportHistory.empty()) {
        return ExportHistory(*line);
    }
    std::optional<platform::DateTime> now;
    if (!line->now.empty() && !(now = platform::DateTime::Parse(line->now))) {
        std::fprintf(stderr, "solitaire: --now takes \"YYYY-MM-DD HH:MM:SS\"\n");
        return 2;
    }
    std::optional<std::string> script;
    if (!line->script.empty() && !(script = GameStart::ReadFile(line->script))) {
        std::fprintf(stderr, "solitaire: cannot read script %s\n", line->script.c_str());
        return 2;
    }
    if (line->debugLog) {
        platform::Log::SetMinimumLevel(platform::Log::Level::debug);
    }
    auto backend = MakeBackend(*line);
    if (!backend) {
        std::fprintf(stderr, "solitaire: no window could be opened (try --headless)\n");
        return 1;
    }
    platform::EngineOptions options;
    options.dataPath = line->dataDir.empty() ? DefaultDataDir() : line->dataDir;
    options.streamingAssetsPath = StreamingAssetsDir();
    platform::Engine engine(std::move(backend), options);
    if (!line->onlineParams.empty()) {
        engine.SetAndroidBridge(OrvaneSdk::PretendPhone(line->onlineParams));
    }
    // The desktop window opens where and as large as the last run left it, unless --window asks for a size.
    auto* window = dynamic_cast<platform::SdlBackend*>(&engine.GetBackend());
    if (window != nullptr && line->windowWidth <= 0) {
        const std::string stored = engine.Prefs().GetString(kWindowPlacementKey);
        if (const auto placement = platform::WindowPlacement::Parse(stored)) {
            window->ApplyPlacement(*placement);
        } else if (!stored.empty()) {
            platform::Log::Warning("the remembered window place cannot be read; the window opens as new");
        }
    }
    // After the engine starts, whose start gives the generator a fresh sequence.
    if (line->seed) {
        Utils::SeedRandom(*line->seed);
    }
    if (window != nullptr) {
        engine.SetShell(std::make_unique<platform::SdlSystemShell>());
    }
    if (now) {
        engine.Clock().SetLocal(*now);
    }
    if (!GameStart::LoadLocalization(engine, line->lang)) {
        return 2;
    }
    GameStart::LoadScenes(engine);

    std::int64_t frames = line->frames;
    if (script) {
        platform::SceneObject* holder = engine.Scenes().CreateObject("(script)");
        engine.Scenes().DontDestroyOnLoad(holder);
        auto* runner = holder->AddComponent<platform::ScriptRunner>();
        GameScriptCommands::Register(*runner);
        if (!runner->Load(*script)) {
            return 2;
        }
        // Headless, the run ends with the script; in a window the player may go on playing.
        runner->SetQuitAtEnd(line->headless);
    } else if (line->headless && frames < 0) {
        frames = 60;
    }

    const int status = engine.Run(frames);
    if (window != nullptr) {
        if (const auto placement = window->Placement()) {
            engine.Prefs().SetString(kWindowPlacementKey, placement->Format());
            engine.Prefs().Save();
        }
    }
    if (line->report) {
        PrintReport(engine, mainStart);
    }
    if (!line->screenshot.empty() &&
        !engine.GetBackend().SaveScreenshot(line->screenshot, engine.BuildDrawList())) {
        return status == 0 ? 1 : status;
    }
    return status;
}
