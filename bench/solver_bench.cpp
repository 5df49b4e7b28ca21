// The solver on 1,000 seeded random deals per draw mode, one thread, at most 1 s per deal: median time,
// states per second and the share of deals decided. SOLVER_BENCH_DEALS changes the number of deals.

#include "solver/deal_generator.h"
#include "solver/position.h"
#include "solver/solver.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <vector>

namespace {

void BM_SolveRandomDeals(benchmark::State& state) {
    const int draw = static_cast<int>(state.range(0));
    const char* env = std::getenv("SOLVER_BENCH_DEALS");
    const int deals = env != nullptr ? std::max(1, std::atoi(env)) : 1000;
    solver::Solver engine;
    solver::Solver::Options options;
    options.maxStates = 1'000'000'000;
    options.maxSeconds =
        std::getenv("SOLVER_BENCH_SECONDS") ? std::atof(std::getenv("SOLVER_BENCH_SECONDS")) : 1.0;
    const solver::DealGenerator generator(20261222);
    for (auto _ : state) {
        std::vector<double> times;
        std::uint64_t states = 0;
        int won = 0;
        int lost = 0;
        double total = 0;
        for (int i = 0; i < deals; ++i) {
            const auto deal = generator.Make(static_cast<std::uint64_t>(i));
            const auto position = solver::Position::FromDeal(deal.tableau, deal.stock, draw);
            const auto started = std::chrono::steady_clock::now();
            const auto result = engine.Solve(position, options);
            const double seconds =
                std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
            times.push_back(seconds);
            total += seconds;
            states += result.states;
            won += result.verdict == solver::Verdict::won ? 1 : 0;
            lost += result.verdict == solver::Verdict::lost ? 1 : 0;
        }
        std::sort(times.begin(), times.end());
        state.counters["median_ms"] = times[times.size() / 2] * 1000;
        state.counters["p98_ms"] = times[times.size() * 98 / 100] * 1000;
        state.counters["states_per_s"] = static_cast<double>(states) / total;
        state.counters["decided"] = static_cast<double>(won + lost) / deals;
        state.counters["won"] = static_cast<double>(won) / deals;
        state.counters["won_of_decided"] = won + lost > 0 ? static_cast<double>(won) / (won + lost) : 0;
        state.counters["total_s"] = total;
    }
}

BENCHMARK(BM_SolveRandomDeals)->ArgName("draw")->Arg(1)->Arg(3)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace

BENCHMARK_MAIN();
