// One engine frame over a table-sized scene: about 300 objects, 52 of them tweening at any time.

#include "platform/backend/headless/headless_backend.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/tween/tween_position.h"
#include "platform/ui/sprite.h"
#include "platform/ui/widget.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <new>

// Every heap allocation of the process is counted, so a benchmark can show how many a steady frame makes.
namespace {
std::atomic<long> allocations{0};
} // namespace

void* operator new(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size == 0 ? 1 : size)) {
        return p;
    }
    throw std::bad_alloc();
}
// The replaced operator new takes its memory from malloc, so free is the matching release.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t /*size*/) noexcept {
    std::free(p);
}
#pragma GCC diagnostic pop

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

// A steady frame of the same table in which one card moves (so the frame is drawn): after warming up it
// should allocate nothing. Reports the heap allocations per frame.
void BM_SteadyFrameAllocations(benchmark::State& state) {
    platform::Log::SetMinimumLevel(platform::Log::Level::error);
    platform::Engine engine(std::make_unique<platform::HeadlessBackend>(), platform::EngineOptions{});
    auto& scenes = engine.Scenes();
    platform::SceneObject* table = scenes.CreateObject("table");
    platform::SceneObject* moving = nullptr;
    for (int i = 0; i < 52; ++i) {
        platform::SceneObject* card = table->CreateChild("card" + std::to_string(i));
        card->AddComponent<platform::Widget>();
        for (const char* part : {"face", "back", "shadow", "mark"}) {
            card->CreateChild(part)->AddComponent<platform::Sprite>()->SetSpriteName(part);
        }
        moving = card;
    }
    for (int i = 0; i < 120; ++i) {
        moving->SetLocalPosition({static_cast<float>(i), 0, 0});
        engine.Frame();
    }
    long frames = 0;
    const long before = allocations.load();
    float x = 0;
    for (auto _ : state) {
        moving->SetLocalPosition({x += 1, 0, 0});
        engine.Frame();
        ++frames;
    }
    state.counters["allocations_per_frame"] =
        static_cast<double>(allocations.load() - before) / static_cast<double>(frames);
    state.counters["drawn"] = static_cast<double>(engine.DrawnFrames());
}
BENCHMARK(BM_SteadyFrameAllocations)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
