// The solver on 1,000 seeded random deals per draw mode, one thread, at most 1 s of the thread's CPU time
// per deal, each deal with a fresh solver so that its start counts: the share of deals decided, the median
// CPU and wall time, states per CPU second. SOLVER_BENCH_DEALS changes the number of deals,
// SOLVER_BENCH_SECONDS the limit; SOLVER_BENCH_LOG names a file for one line per deal (index, verdict,
// states, CPU ms, wall ms); SOLVER_BENCH_ONLY lists the deal indices to run instead (separated by commas or
// spaces), so that the hard deals of a run can be run again with a longer limit.

#include "solver/deal_generator.h"
#include "solver/position.h"
#include "solver/solver.h"
#include "solver/stopwatch.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

namespace {

void BM_SolveRandomDeals(benchmark::State& state) {
    const int draw = static_cast<int>(state.range(0));
    const char* env = std::getenv("SOLVER_BENCH_DEALS");
    std::vector<std::uint64_t> indices;
    if (const char* only = std::getenv("SOLVER_BENCH_ONLY"); only != nullptr) {
        std::string text = only;
        std::replace(text.begin(), text.end(), ',', ' ');
        std::istringstream list(text);
        for (std::uint64_t index = 0; list >> index;) {
            indices.push_back(index);
        }
    }
    if (indices.empty()) {
        const int count = env != nullptr ? std::max(1, std::atoi(env)) : 1000;
        for (int i = 0; i < count; ++i) {
            indices.push_back(static_cast<std::uint64_t>(i));
        }
    }
    const int deals = static_cast<int>(indices.size());
    solver::Solver::Options options;
    options.maxStates = 1'000'000'000;
    options.maxSeconds =
        std::getenv("SOLVER_BENCH_SECONDS") ? std::atof(std::getenv("SOLVER_BENCH_SECONDS")) : 1.0;
    options.cpuClock = true;
    const char* logName = std::getenv("SOLVER_BENCH_LOG");
    FILE* log = nullptr;
    if (logName != nullptr) {
        log = std::fopen((std::string(logName) + "." + std::to_string(draw)).c_str(), "w");
    }
    const solver::DealGenerator generator(20261222);
    for (auto _ : state) {
        std::vector<double> cpuTimes;
        std::vector<double> wallTimes;
        std::uint64_t states = 0;
        int won = 0;
        int lost = 0;
        double totalCpu = 0;
        for (int i = 0; i < deals; ++i) {
            const auto deal = generator.Make(indices[static_cast<std::size_t>(i)]);
            const auto position = solver::Position::FromDeal(deal.tableau, deal.stock, draw);
            const solver::Stopwatch wall(false);
            const solver::Stopwatch cpu(true);
            solver::Solver engine;
            const auto result = engine.Solve(position, options);
            const double cpuSeconds = cpu.Seconds();
            const double wallSeconds = wall.Seconds();
            cpuTimes.push_back(cpuSeconds);
            wallTimes.push_back(wallSeconds);
            totalCpu += cpuSeconds;
            states += result.states;
            won += result.verdict == solver::Verdict::won ? 1 : 0;
            lost += result.verdict == solver::Verdict::lost ? 1 : 0;
            if (log != nullptr) {
                const char verdict = result.verdict == solver::Verdict::won    ? 'w'
                                     : result.verdict == solver::Verdict::lost ? 'l'
                                                                               : 'u';
                std::fprintf(log, "%llu %c %llu %.3f %.3f\n",
                             static_cast<unsigned long long>(indices[static_cast<std::size_t>(i)]), verdict,
                             static_cast<unsigned long long>(result.states), cpuSeconds * 1000,
                             wallSeconds * 1000);
            }
        }
        std::sort(cpuTimes.begin(), cpuTimes.end());
        std::sort(wallTimes.begin(), wallTimes.end());
        state.counters["median_cpu_ms"] = cpuTimes[cpuTimes.size() / 2] * 1000;
        state.counters["median_wall_ms"] = wallTimes[wallTimes.size() / 2] * 1000;
        state.counters["p98_cpu_ms"] = cpuTimes[cpuTimes.size() * 98 / 100] * 1000;
        state.counters["states_per_cpu_s"] = static_cast<double>(states) / totalCpu;
        state.counters["decided"] = static_cast<double>(won + lost) / deals;
        state.counters["won"] = static_cast<double>(won) / deals;
        state.counters["total_cpu_s"] = totalCpu;
    }
    if (log != nullptr) {
        std::fclose(log);
    }
}

BENCHMARK(BM_SolveRandomDeals)->ArgName("draw")->Arg(1)->Arg(3)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace

BENCHMARK_MAIN();
