// Engine frames over the real table scene with a game dealt: idle, and with every card of a column flying.

#include "core/utils.h"
#include "flow/game_control.h"
#include "platform/backend/headless/headless_backend.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/scene/scene_manager.h"
#include "platform/tween/tween_position.h"
#include "scenes/table_scene.h"
#include "table/card_base.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

namespace {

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

void BM_TableIdleFrame(benchmark::State& state) {
    DealtTable table;
    const auto drawnBefore = table.engine.DrawnFrames();
    for (auto _ : state) {
        table.engine.Frame();
    }
    state.counters["drawn"] = static_cast<double>(table.engine.DrawnFrames() - drawnBefore);
}
BENCHMARK(BM_TableIdleFrame)->Unit(benchmark::kMicrosecond);

void BM_TableFrameWithFlyingCards(benchmark::State& state) {
    DealtTable table;
    auto& deck = table.control->deck;
    float offset = 40;
    for (auto _ : state) {
        // Every card takes off again as soon as it lands.
        for (CardBase* card : deck) {
            if (!card->tweenPosition->Enabled()) {
                card->MoveTo(card->Object()->LocalPosition() + platform::Vec3{offset, 0, 0}, 1);
            }
        }
        offset = -offset;
        table.engine.Frame();
    }
    state.counters["quads"] = static_cast<double>(table.engine.LastDrawList().items.size());
    state.counters["busy"] = table.control->AutoPlaying() ? 1 : 0;
}
BENCHMARK(BM_TableFrameWithFlyingCards)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
