/*
 * Runs the engine for tests, with a data folder of its own and time that moves on just when a test
 * steps frames. Start builds the backend and hands it to the engine; the step and input methods
 * then need that running engine. The folder lasts as long as the object, so saved data outlives a
 * Restart.
 */
#include "harness/headless_game.h"

#include "platform/backend/sdl/sdl_rasterizer.h"

#include "platform/input/pointer_driver.h"
#include "platform/log.h"
#include "platform/time/time.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include <unistd.h>

namespace harness {

namespace {
std::string UniqueFolder() {
    const auto* info = testing::UnitTest::GetInstance()->current_test_info();
    std::string name = info ? std::string(info->test_suite_name()) + "." + info->name() : "game";
    for (char& c : name) {
        // Names of parameterized tests contain slashes, which would turn into subfolders.
        if (c == '/') {
            c = '_';
        }
    }
    // Tells apart several games made within one test; the process id does so for test programs
    // running side by side.
    static int counter = 0;
    return testing::TempDir() + "solitaire-" + name + "-" + std::to_string(::getpid()) + "-" +
           std::to_string(counter++);
}
} // namespace

HeadlessGame::HeadlessGame() : dataPath_(UniqueFolder()) {
    std::filesystem::remove_all(dataPath_);
    platform::Log::SetMinimumLevel(platform::Log::Level::warning);
}

HeadlessGame::~HeadlessGame() {
    // The engine goes first, so nothing is using the folder when it is deleted. The error code
    // keeps a failed removal from throwing out of the destructor.
    Stop();
    std::error_code ec;
    std::filesystem::remove_all(dataPath_, ec);
}

void HeadlessGame::Start() {
    // Pictures decode, text draws and screenshots render through SDL's software renderer, as in the game.
    const platform::ScreenSize size{720, 1280};
    auto rasterizer = std::make_unique<platform::SdlRasterizer>(FontFolder());
    std::unique_ptr<platform::HeadlessBackend> backend =
        backendMaker_ ? backendMaker_(size, std::move(rasterizer))
                      : std::make_unique<platform::HeadlessBackend>(size, std::move(rasterizer));
    // Taken before the move below; the engine then owns the backend, and this pointer stays valid
    // until Stop.
    backend_ = backend.get();
    const char* data = std::getenv("SOLITAIRE_TEST_DATA");
    // A folder set on this object wins over the environment variable, and "data" is the fallback.
    const std::string assets = !streamingAssets_.empty() ? streamingAssets_ : data ? data : "data";
    engine_ =
        std::make_unique<platform::Engine>(std::move(backend), platform::EngineOptions{dataPath_, assets});
    if (loadArt_) {
        engine_->GetResources().LoadArt(engine_->Options().streamingAssetsPath, engine_->GetBackend());
    }
}

std::string HeadlessGame::FontFolder() {
    if (const char* data = std::getenv("SOLITAIRE_TEST_DATA")) {
        return std::string(data) + "/Fonts";
    }
    // Run by hand, a test program sits in the build's tests folder, beside its data folder.
    std::error_code ec;
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    // A program at build/tests/run gives build/data/Fonts.
    return ec ? "data/Fonts" : (exe.parent_path().parent_path() / "data" / "Fonts").string();
}

void HeadlessGame::Restart() {
    Stop();
    Start();
}

void HeadlessGame::Stop() {
    engine_.reset();
    backend_ = nullptr;
}

void HeadlessGame::Step(std::int64_t frames) {
    for (std::int64_t i = 0; i < frames; ++i) {
        engine_->Frame();
    }
}

void HeadlessGame::StepSeconds(double seconds) {
    const auto frames =
        static_cast<std::int64_t>(std::ceil(seconds / platform::HeadlessBackend::kFrameSeconds - 1e-6));
    Step(frames);
}

void HeadlessGame::Tap(float x, float y) {
    platform::PointerDriver::Run(*engine_, platform::PointerDriver::Tap({x, y, 0}));
}

void HeadlessGame::Drag(float x1, float y1, float x2, float y2, int steps) {
    platform::PointerDriver::Run(*engine_, platform::PointerDriver::Drag({x1, y1, 0}, {x2, y2, 0}, steps));
}

void HeadlessGame::PressKey(platform::Key key) {
    engine_->GetInput().InjectKey(key);
    // The key is only queued until a frame runs.
    Step();
}

void HeadlessGame::PressBack() {
    engine_->GetInput().InjectKey(platform::Key::back);
    Step();
}

} // namespace harness
