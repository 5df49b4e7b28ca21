#pragma once

// The real table scene on a headless engine with a game dealt, for the benchmarks of the table's frames.

#include "core/utils.h"
#include "flow/game_control.h"
#include "platform/backend/headless/headless_backend.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/scene/scene_manager.h"
#include "scenes/table_scene.h"

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace bench {

// A dealt table on a fresh data folder, its deal finished.
struct DealtTable {
    std::string folder = (std::filesystem::temp_directory_path() / "solitaire-table-bench").string();
    platform::Engine engine;
    GameControl* control = nullptr;

    DealtTable()
        : engine(std::make_unique<platform::HeadlessBackend>(),
                 platform::EngineOptions{folder, std::getenv("SOLITAIRE_DATA") ? std::getenv("SOLITAIRE_DATA")
                                                                               : ""}) {
        platform::Log::SetMinimumLevel(platform::Log::Level::error);
        TableScene::Register(engine.Scenes());
        engine.Scenes().LoadScene(TableScene::kSceneName);
        for (int i = 0; i < 10; ++i) {
            engine.Frame();
        }
        Utils::SeedRandom(7);
        control = engine.Scenes().FindObjectOfType<GameControl>();
        control->StartNewGame();
        for (int i = 0; i < 600 && control->AutoPlaying(); ++i) {
            engine.Frame();
        }
    }
    ~DealtTable() {
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }
};

} // namespace bench
