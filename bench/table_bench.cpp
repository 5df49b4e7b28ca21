// Engine frames over the real table scene with a game dealt: idle, with every card of a column flying, with
// a move made in it (and what the move brings: the card's flight, the game saved), and in mid-celebration
// after a win (all 52 cards thrown off the foundations).

#include "core/utils.h"
#include "flow/game_control.h"
#include "flow/win_celebration.h"
#include "platform/backend/headless/headless_backend.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/scene/scene_manager.h"
#include "platform/tween/tween_position.h"
#include "scenes/table_scene.h"
#include "table/card_base.h"
#include "table/card_deck.h"

#include "dealt_table.h"

#include <algorithm>
#include <chrono>
#include <vector>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

namespace {

using bench::DealtTable;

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

// A frame in which the player draws from the stock (turning the waste over when the stock runs out), as
// the tap's own frame: the move, the first step of its flight and the game's save in the store's file.
// "max_ms" is the slowest such frame: a frame at 60 a second has 16.7 ms.
void BM_TableFrameWithAMove(benchmark::State& state) {
    DealtTable table;
    CardDeck& stock = *table.control->cardDeck;
    double slowest = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        if (stock.Count() > 0) {
            stock.OnTapCard(nullptr);
        } else {
            stock.OnPress(false);
        }
        table.engine.Frame();
        slowest = std::max(slowest, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    state.counters["max_ms"] = slowest;
}
BENCHMARK(BM_TableFrameWithAMove)->Unit(benchmark::kMicrosecond);

// One frame of the win celebration with every card in the air: the table is laid won (each suit on a
// foundation) and the celebration started again whenever it ends, outside the timing.
void BM_CelebrationFrame(benchmark::State& state) {
    DealtTable table;
    std::vector<std::vector<GameControl::LaidCard>> piles(14);
    std::vector<CardBase*> cards = table.control->deck;
    std::sort(cards.begin(), cards.end(), [](const CardBase* a, const CardBase* b) {
        return a->suit != b->suit ? a->suit < b->suit : a->rank < b->rank;
    });
    for (size_t i = 0; i < cards.size(); ++i) {
        piles[i / 13].push_back({cards[i], true});
    }
    WinCelebration& celebration = *table.control->celebration;
    auto restart = [&] {
        table.control->LayTable(piles);
        celebration.Play({});
        // Past the launches, so that every card flies.
        while (celebration.Playing() && celebration.Elapsed() < WinCelebration::kLaunchSeconds) {
            table.engine.Frame();
        }
    };
    restart();
    for (auto _ : state) {
        if (!celebration.Playing()) {
            state.PauseTiming();
            restart();
            state.ResumeTiming();
        }
        table.engine.Frame();
    }
    state.counters["quads"] = static_cast<double>(table.engine.LastDrawList().items.size());
}
BENCHMARK(BM_CelebrationFrame)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
