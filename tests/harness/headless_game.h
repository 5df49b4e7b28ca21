#pragma once

#include "platform/backend/headless/headless_backend.h"
#include "platform/engine.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace harness {

// A whole engine on the headless backend with its own temporary data folder: start it, step frames or
// seconds of virtual time, inject taps, drags and the Back key, and restart it on the same data.
class HeadlessGame {
public:
    // Picks a fresh data folder named after the running test; Start() boots the engine on it.
    HeadlessGame();
    ~HeadlessGame();

    void Start();
    // Loads the generated atlases and textures at every Start (off by default: decoding them takes time).
    void SetLoadArt(bool load) { loadArt_ = load; }
    // Makes the backend of each Start from then on (a test's own kind of headless backend).
    using BackendMaker = std::function<std::unique_ptr<platform::HeadlessBackend>(
        platform::ScreenSize, std::unique_ptr<platform::Rasterizer>)>;
    void SetBackendMaker(BackendMaker maker) { backendMaker_ = std::move(maker); }
    // Uses another installed data folder (sounds, deal tables) from the next Start on.
    void SetStreamingAssets(std::string path) { streamingAssets_ = std::move(path); }
    // Ends the engine (as the process would at exit) and starts a new one on the same data folder.
    void Restart();
    void Stop();

    // The fonts of the build's data folder (SOLITAIRE_TEST_DATA, else the one beside the tests folder).
    static std::string FontFolder();

    platform::Engine& Engine() { return *engine_; }
    platform::HeadlessBackend& Backend() { return *backend_; }
    const std::string& DataPath() const { return dataPath_; }

    void Step(std::int64_t frames = 1);
    // Runs frames until at least this much virtual time has passed.
    void StepSeconds(double seconds);
    // Presses at a window pixel on one frame and lets go on the next; both frames run.
    void Tap(float x, float y);
    // Presses at one point, moves there in a few frames and releases; the frames run.
    void Drag(float x1, float y1, float x2, float y2, int steps = 6);
    void PressBack();
    // Presses a key of keyboard play; the frame that reads it runs.
    void PressKey(platform::Key key);

private:
    std::string dataPath_;
    std::string streamingAssets_;
    bool loadArt_ = false;
    BackendMaker backendMaker_;
    platform::HeadlessBackend* backend_ = nullptr;
    std::unique_ptr<platform::Engine> engine_;
};

} // namespace harness
