// The win signal as the game runs it: the time from a settled move to the indicator's answer over positions
// taken along played games in both draw modes (a solver worker with the game's table size and budget), the
// solver's peak memory, and the table's frame time while a search runs against an idle one.

#include "core/utils.h"
#include "flow/game_control.h"
#include "flow/solver_worker.h"
#include "flow/win_signal.h"
#include "platform/backend/headless/headless_backend.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/scene/scene_manager.h"
#include "scenes/table_scene.h"
#include "solver/deal_string.h"
#include "solver/move_checker.h"
#include "solver/random.h"

#include "dealt_table.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <string>
#include <vector>

namespace {

std::string DataFolder() {
    const char* folder = std::getenv("SOLITAIRE_DATA");
    return folder != nullptr ? folder : "data";
}

// Resident memory of the process in MB, from /proc.
double ResidentMb() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmRSS:", 0) == 0) {
            return std::stod(line.substr(6)) / 1024.0;
        }
    }
    return 0;
}

// Every legal move of a position (draws and recycles included).
std::vector<solver::Move> LegalMoves(const solver::Position& position) {
    using Kind = solver::Move::Kind;
    std::vector<solver::Move> candidates = {{Kind::draw}, {Kind::recycle}, {Kind::wasteToFoundation}};
    for (int a = 0; a < 7; ++a) {
        candidates.push_back({Kind::wasteToColumn, 0, a});
        candidates.push_back({Kind::columnToFoundation, a});
        for (int b = 0; b < 7; ++b) {
            for (int count = 1; count <= 13 && a != b; ++count) {
                candidates.push_back({Kind::columnToColumn, a, b, count});
            }
        }
        for (int suit = 0; suit < 4; ++suit) {
            candidates.push_back({Kind::foundationToColumn, suit, a});
        }
    }
    std::vector<solver::Move> legal;
    for (const solver::Move& move : candidates) {
        if (solver::MoveChecker(position).Apply(move)) {
            legal.push_back(move);
        }
    }
    return legal;
}

// Positions after the moves of games played by a casual player (foundation moves when it sees them, other
// moves at random, the stock when nothing else tempts it), from the proven deals of the ordinary table.
std::vector<solver::Position> PlayedPositions(int drawCount, std::size_t wanted) {
    std::ifstream deals(DataFolder() + "/ey");
    std::ifstream meta(DataFolder() + "/ey.meta.tsv");
    std::string line;
    std::string row;
    std::getline(meta, row); // header
    std::vector<solver::Position> positions;
    solver::Random random(static_cast<std::uint64_t>(drawCount) * 7919);
    while (positions.size() < wanted && std::getline(deals, line) && std::getline(meta, row)) {
        const auto tableau = solver::DealString::Parse(line);
        const auto stock = solver::DealString::ParseCards(row.substr(row.rfind('\t') + 1));
        if (!tableau || !stock) {
            continue;
        }
        solver::MoveChecker game(solver::Position::FromDeal(*tableau, *stock, drawCount));
        for (int step = 0; step < 120 && positions.size() < wanted; ++step) {
            std::vector<solver::Move> moves = LegalMoves(game.Current());
            if (moves.empty() || game.Current().IsWon()) {
                break;
            }
            auto pick = moves.end();
            for (auto it = moves.begin(); it != moves.end(); ++it) {
                if (it->kind == solver::Move::Kind::columnToFoundation ||
                    it->kind == solver::Move::Kind::wasteToFoundation) {
                    pick = it;
                }
            }
            if (pick == moves.end()) {
                pick = moves.begin() + random.Below(static_cast<std::uint32_t>(moves.size()));
            }
            game.Apply(*pick);
            // Every third position, so that one game does not fill the sample.
            if (step % 3 == 2) {
                positions.push_back(game.Current());
            }
        }
    }
    return positions;
}

double Percentile(std::vector<double> values, double share) {
    if (values.empty()) {
        return 0;
    }
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1,
                           static_cast<std::size_t>(share * static_cast<double>(values.size())))];
}

// From handing a settled position over to the answer, as the frame would pick it up.
void BM_SignalAnswerTime(benchmark::State& state) {
    const int drawCount = static_cast<int>(state.range(0));
    const std::vector<solver::Position> positions = PlayedPositions(drawCount, 1000);
    std::vector<double> ms;
    int won = 0;
    int lost = 0;
    double peakMb = 0;
    for (auto _ : state) {
        const double before = ResidentMb();
        std::mutex mutex;
        std::condition_variable answered;
        bool ready = false;
        SolverWorker worker(WinSignal::kTableBits, [&] {
            const std::lock_guard<std::mutex> lock(mutex);
            ready = true;
            answered.notify_one();
        });
        solver::Solver::Options options;
        options.maxSeconds = WinSignal::kBudgetSeconds;
        options.maxStates = 2'000'000'000;
        unsigned serial = 0;
        for (const solver::Position& position : positions) {
            const auto start = std::chrono::steady_clock::now();
            {
                const std::lock_guard<std::mutex> lock(mutex);
                ready = false;
            }
            worker.Submit(++serial, position, options);
            std::unique_lock<std::mutex> lock(mutex);
            answered.wait(lock, [&] { return ready; });
            lock.unlock();
            const auto answer = worker.Take();
            ms.push_back(
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
            won += answer && answer->verdict == solver::Verdict::won ? 1 : 0;
            lost += answer && answer->verdict == solver::Verdict::lost ? 1 : 0;
            peakMb = std::max(peakMb, ResidentMb() - before);
        }
    }
    const auto within = [&](double limit) {
        return static_cast<double>(
                   std::count_if(ms.begin(), ms.end(), [&](double m) { return m <= limit; })) /
               static_cast<double>(std::max<std::size_t>(ms.size(), 1));
    };
    state.counters["positions"] = static_cast<double>(ms.size());
    state.counters["median_ms"] = Percentile(ms, 0.5);
    state.counters["p95_ms"] = Percentile(ms, 0.95);
    state.counters["within_250ms"] = within(250);
    state.counters["within_2s"] = within(2000);
    state.counters["won"] = won;
    state.counters["lost"] = lost;
    state.counters["solver_peak_MB"] = peakMb;
}
BENCHMARK(BM_SignalAnswerTime)->Arg(1)->Arg(3)->Iterations(1)->Unit(benchmark::kSecond);

using bench::DealtTable;

// The table's frame with nothing else running (range 0) and while the worker searches without end on
// another core (range 1).
void BM_TableFrameDuringSearch(benchmark::State& state) {
    DealtTable table;
    std::unique_ptr<SolverWorker> worker;
    if (state.range(0) == 1) {
        worker = std::make_unique<SolverWorker>(WinSignal::kTableBits, [] {});
        solver::Solver::Options endless;
        endless.pruning = false;
        endless.maxStates = std::uint64_t{1} << 60;
        const auto start = solver::Position::FromDeal(
            *solver::DealString::Parse("0-6|3-12 0-1|3-3 1-5 0-2|0-7 0-10 2-12 3-10|1-9 3-1 1-7 3-7 3-11|"
                                       "1-6 3-4 0-5 3-13 2-3 2-13|0-9 1-8 1-11 0-8 2-9 3-5 2-6"),
            *solver::DealString::ParseCards(
                "2-4 1-13 0-3 1-2 3-6 0-4 0-13 2-5 2-11 0-12 1-4 2-8 3-2 1-12 2-2 1-3 "
                "0-11 1-1 3-8 3-9 2-10 2-7 1-10 2-1"),
            3);
        worker->Submit(1, start, endless);
    }
    for (auto _ : state) {
        table.engine.Frame();
    }
}
BENCHMARK(BM_TableFrameDuringSearch)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
