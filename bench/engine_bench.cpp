// One engine frame over a table-sized scene: about 300 objects, 52 of them tweening at any time.

#include "platform/backend/headless/headless_backend.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/tween/tween_position.h"
#include "platform/ui/widget.h"

#include <benchmark/benchmark.h>

#include <filesystem>

namespace {

void BM_EngineFrame(benchmark::State& state) {
    platform::Log::SetMinimumLevel(platform::Log::Level::error);
    platform::Engine engine(std::make_unique<platform::HeadlessBackend>(), platform::EngineOptions{});
    auto& scenes = engine.Scenes();
    platform::SceneObject* table = scenes.CreateObject("table");
    std::vector<platform::SceneObject*> cards;
    // Fourteen piles, 52 cards each with a face, a back and a shadow, and a menu of widgets.
    for (int pile = 0; pile < 14; ++pile) {
        table->CreateChild("pile" + std::to_string(pile))->AddComponent<platform::Widget>();
    }
    for (int i = 0; i < 52; ++i) {
        platform::SceneObject* card = table->CreateChild("card" + std::to_string(i));
        card->AddComponent<platform::Widget>();
        for (const char* part : {"face", "back", "shadow", "mark"}) {
            card->CreateChild(part)->AddComponent<platform::Widget>();
        }
        cards.push_back(card);
    }
    platform::SceneObject* menu = scenes.CreateObject("menu");
    for (int i = 0; i < 26; ++i) {
        menu->CreateChild("button" + std::to_string(i))->AddComponent<platform::Widget>();
    }
    engine.Frame();

    float target = 100;
    for (auto _ : state) {
        // Keep every card in flight: restart each tween as it lands.
        for (platform::SceneObject* card : cards) {
            auto* tween = card->GetComponent<platform::TweenPosition>();
            if (tween == nullptr || !tween->Enabled()) {
                platform::TweenPosition::Begin(card, 0.2f, {target, -target, 0});
            }
        }
        target = -target;
        engine.Frame();
    }
}
BENCHMARK(BM_EngineFrame)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace

BENCHMARK_MAIN();
