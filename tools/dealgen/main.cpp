// Writes the two deal tables and their sidecars: dealgen [--seed N] [--ey N] [--sd N] [--orders N]
// [--states N] [--threads N] [--out DIR] [--stocks-only]. Every kept tableau is won in draw one (the
// solution is checked move by move) and wins in draw three for at least 90% of a sample of random stock
// orders. Then each sidecar row gets one stock order that the solver won in draw three, checked move by
// move (draw one can copy any draw-three line, so that order wins in draw one too); --stocks-only does
// this last pass alone, over the tables already in DIR. Threads only share out the work; the output
// depends on the arguments alone.

#include "solver/deal_generator.h"
#include "solver/deal_string.h"
#include "solver/move_checker.h"
#include "solver/random.h"
#include "solver/solver.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

namespace {

struct Settings {
    std::uint64_t seed = 1;
    int ey = 10000;
    int sd = 367;
    int orders = 32;
    std::uint64_t states = 100000;
    int threads = 0;
    std::string out = "data";
    bool stocksOnly = false;
};

struct Verdicts {
    bool kept = false;
    int drawThreeWon = 0;
    double effort = 0; // mean states of the draw-three searches
    int grade = 0;
};

constexpr int kGrades = 5;

// Difficulty from the mean effort of the draw-three searches, against bounds that split the ordinary table
// into five equal parts.
int Grade(double effort, const std::vector<double>& bounds) {
    int grade = 1;
    for (double bound : bounds) {
        if (effort >= bound) {
            ++grade;
        }
    }
    return grade;
}

std::vector<double> GradeBounds(const std::vector<Verdicts>& verdicts) {
    std::vector<double> efforts;
    for (const Verdicts& v : verdicts) {
        efforts.push_back(v.effort);
    }
    std::sort(efforts.begin(), efforts.end());
    std::vector<double> bounds;
    for (int g = 1; g < kGrades && !efforts.empty(); ++g) {
        bounds.push_back(efforts[efforts.size() * static_cast<std::size_t>(g) / kGrades]);
    }
    return bounds;
}

bool Wins(solver::Solver& engine, const solver::Position& position, const solver::Solver::Options& options,
          std::uint64_t& states) {
    const auto result = engine.Solve(position, options);
    states += result.verdict == solver::Verdict::won ? result.states : options.maxStates;
    return result.verdict == solver::Verdict::won && solver::MoveChecker::Wins(position, result.moves);
}

Verdicts Judge(solver::Solver& engine, const solver::DealGenerator& generator, std::uint64_t index,
               const Settings& settings) {
    Verdicts verdicts;
    const auto deal = generator.Make(index);
    solver::Solver::Options options;
    options.maxStates = settings.states;
    std::uint64_t states = 0;
    if (!Wins(engine, solver::Position::FromDeal(deal.tableau, deal.stock, 1), options, states)) {
        return verdicts;
    }
    const int allowedLosses = settings.orders - static_cast<int>(std::ceil(0.9 * settings.orders));
    states = 0;
    int lost = 0;
    for (int order = 0; order < settings.orders; ++order) {
        const auto stock = generator.StockOrder(deal.tableau, index, static_cast<std::uint64_t>(order));
        if (Wins(engine, solver::Position::FromDeal(deal.tableau, stock, 3), options, states)) {
            ++verdicts.drawThreeWon;
        } else if (++lost > allowedLosses) {
            return verdicts;
        }
    }
    verdicts.kept = true;
    verdicts.effort = static_cast<double>(states) / settings.orders;
    return verdicts;
}

struct Table {
    std::vector<std::string> lines;
    std::vector<Verdicts> verdicts;
};

// Judges candidates of one generator in batches across threads and hands them to `take` in index order
// until it says the table is full.
template <typename Take>
void Fill(const solver::DealGenerator& generator, const Settings& settings, Take&& take) {
    const int threads = settings.threads;
    const std::size_t batch = static_cast<std::size_t>(threads) * 32;
    std::vector<solver::Solver> engines;
    engines.reserve(static_cast<std::size_t>(threads));
    for (int t = 0; t < threads; ++t) {
        // A table of full size from the start: one that grows drops other states on the way, which would
        // tie verdicts at the edge of the state budget to the table's first size.
        engines.emplace_back(18, 18);
    }
    for (std::uint64_t start = 0;; start += batch) {
        std::vector<Verdicts> results(batch);
        std::atomic<std::size_t> next{0};
        std::vector<std::thread> workers;
        for (int t = 0; t < threads; ++t) {
            workers.emplace_back([&, t] {
                for (std::size_t i = next++; i < batch; i = next++) {
                    results[i] = Judge(engines[static_cast<std::size_t>(t)], generator, start + i, settings);
                }
            });
        }
        for (auto& worker : workers) {
            worker.join();
        }
        for (std::size_t i = 0; i < batch; ++i) {
            if (results[i].kept && take(start + i, results[i])) {
                return;
            }
        }
    }
}

bool Write(const Table& table, const std::string& path, int orders) {
    std::ofstream deals(path, std::ios::binary);
    std::ofstream meta(path + ".meta.tsv", std::ios::binary);
    if (!deals || !meta) {
        return false;
    }
    meta << "line\tdraw_one\tdraw_three_won\tdraw_three_orders\tdraw_three_fraction\teffort\tgrade\n";
    for (std::size_t i = 0; i < table.lines.size(); ++i) {
        const Verdicts& v = table.verdicts[i];
        char row[160];
        std::snprintf(row, sizeof row, "%zu\twon\t%d\t%d\t%.3f\t%.0f\t%d\n", i + 1, v.drawThreeWon, orders,
                      static_cast<double>(v.drawThreeWon) / orders, v.effort, v.grade);
        deals << table.lines[i] << '\n';
        meta << row;
    }
    return static_cast<bool>(deals) && static_cast<bool>(meta);
}

std::vector<std::string> ReadLines(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::vector<std::string> lines;
    std::string line;
    while (std::getline(file, line)) {
        lines.push_back(line);
    }
    return lines;
}

// A stock order of the tableau (in draw order) that the solver wins in draw three, or empty when none of
// the orders tried wins within the budget. Line `number` of a table always tries the same orders.
std::vector<solver::Card> WonDrawThreeStock(solver::Solver& engine, const solver::DealGenerator& generator,
                                            const solver::DealString::Tableau& tableau, std::uint64_t number,
                                            const Settings& settings) {
    solver::Solver::Options options;
    options.maxStates = settings.states;
    std::uint64_t states = 0;
    for (int order = 0; order < settings.orders; ++order) {
        auto stock = generator.StockOrder(tableau, number, static_cast<std::uint64_t>(order));
        if (Wins(engine, solver::Position::FromDeal(tableau, stock, 3), options, states)) {
            return stock;
        }
    }
    return {};
}

// Gives every row of the table's sidecar a last column, "draw_three_stock": the 24 stock cards in the
// order they are drawn, as a draw-three win was found for them ("-" when none was). Rows keep their
// first seven columns.
bool AddStocks(const std::string& path, std::uint64_t seed, const Settings& settings) {
    const std::vector<std::string> lines = ReadLines(path);
    std::vector<std::string> meta = ReadLines(path + ".meta.tsv");
    if (lines.empty() || meta.size() != lines.size() + 1) {
        std::fprintf(stderr, "dealgen: %s and its sidecar do not match\n", path.c_str());
        return false;
    }
    const solver::DealGenerator generator(seed);
    std::vector<std::string> stocks(lines.size());
    std::atomic<std::size_t> next{0};
    std::atomic<int> bad{0};
    std::vector<std::thread> workers;
    for (int t = 0; t < settings.threads; ++t) {
        workers.emplace_back([&] {
            solver::Solver engine(18, 18); // full size from the start, as in Fill
            for (std::size_t i = next++; i < lines.size(); i = next++) {
                const auto tableau = solver::DealString::Parse(lines[i]);
                const auto stock = tableau ? WonDrawThreeStock(engine, generator, *tableau, i + 1, settings)
                                           : std::vector<solver::Card>{};
                stocks[i] = stock.empty() ? "-" : solver::DealString::FormatCards(stock);
                bad += stock.empty() ? 1 : 0;
            }
        });
    }
    for (auto& worker : workers) {
        worker.join();
    }
    std::ofstream out(path + ".meta.tsv", std::ios::binary);
    for (std::size_t row = 0; row < meta.size(); ++row) {
        // Only the first seven columns are kept, so a second pass replaces the stock column.
        std::string kept;
        std::size_t start = 0;
        for (int column = 0; column < 7 && start <= meta[row].size(); ++column) {
            const std::size_t end = std::min(meta[row].find('\t', start), meta[row].size());
            kept += (column == 0 ? "" : "\t") + meta[row].substr(start, end - start);
            start = end + 1;
        }
        out << kept << '\t' << (row == 0 ? std::string("draw_three_stock") : stocks[row - 1]) << '\n';
    }
    std::printf("dealgen: %s: %zu stock orders won in draw three, %d lines without one\n", path.c_str(),
                lines.size() - static_cast<std::size_t>(bad.load()), bad.load());
    return static_cast<bool>(out);
}

int Usage() {
    std::fprintf(stderr, "usage: dealgen [--seed N] [--ey N] [--sd N] [--orders N] [--states N] "
                         "[--threads N] [--out DIR] [--stocks-only]\n");
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    Settings settings;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--stocks-only") {
            settings.stocksOnly = true;
            continue;
        }
        if (i + 1 >= argc) {
            return Usage();
        }
        const char* value = argv[++i];
        if (arg == "--seed") {
            settings.seed = std::strtoull(value, nullptr, 10);
        } else if (arg == "--ey") {
            settings.ey = std::atoi(value);
        } else if (arg == "--sd") {
            settings.sd = std::atoi(value);
        } else if (arg == "--orders") {
            settings.orders = std::max(1, std::atoi(value));
        } else if (arg == "--states") {
            settings.states = std::strtoull(value, nullptr, 10);
        } else if (arg == "--threads") {
            settings.threads = std::atoi(value);
        } else if (arg == "--out") {
            settings.out = value;
        } else {
            return Usage();
        }
    }
    if (settings.threads <= 0) {
        settings.threads = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    }
    const auto started = std::chrono::steady_clock::now();
    // The stock orders come from generators of their own, so the pass alone gives what the full run gives.
    const auto addStocks = [&] {
        return AddStocks(settings.out + "/ey", settings.seed * 2 + 1000, settings) &&
               AddStocks(settings.out + "/sd", settings.seed * 2 + 1001, settings);
    };
    const auto elapsed = [&] {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    };
    if (settings.stocksOnly) {
        if (!addStocks()) {
            return 1;
        }
        std::printf("dealgen: stock orders of both tables, %d threads, %.1f s\n", settings.threads,
                    elapsed());
        return 0;
    }

    Table ey;
    const solver::DealGenerator eyGenerator(settings.seed * 2);
    Fill(eyGenerator, settings, [&](std::uint64_t index, const Verdicts& verdicts) {
        ey.lines.push_back(solver::DealString::Format(eyGenerator.Make(index).tableau));
        ey.verdicts.push_back(verdicts);
        return static_cast<int>(ey.lines.size()) >= settings.ey;
    });

    const std::vector<double> bounds = GradeBounds(ey.verdicts);
    for (Verdicts& v : ey.verdicts) {
        v.grade = Grade(v.effort, bounds);
    }

    // The daily table takes equal shares of every grade, then shuffles them over the year.
    Table sd;
    const solver::DealGenerator sdGenerator(settings.seed * 2 + 1);
    std::vector<int> quota(kGrades, settings.sd / kGrades);
    for (int g = 0; g < settings.sd % kGrades; ++g) {
        ++quota[static_cast<std::size_t>(g)];
    }
    Fill(sdGenerator, settings, [&](std::uint64_t index, const Verdicts& verdicts) {
        Verdicts graded = verdicts;
        graded.grade = Grade(verdicts.effort, bounds);
        int& left = quota[static_cast<std::size_t>(graded.grade - 1)];
        if (left > 0) {
            --left;
            sd.lines.push_back(solver::DealString::Format(sdGenerator.Make(index).tableau));
            sd.verdicts.push_back(graded);
        }
        return static_cast<int>(sd.lines.size()) >= settings.sd;
    });
    solver::Random random(settings.seed);
    for (std::size_t i = sd.lines.size(); i > 1; --i) {
        const std::size_t j = random.Below(static_cast<std::uint32_t>(i));
        std::swap(sd.lines[i - 1], sd.lines[j]);
        std::swap(sd.verdicts[i - 1], sd.verdicts[j]);
    }

    if (!Write(ey, settings.out + "/ey", settings.orders) ||
        !Write(sd, settings.out + "/sd", settings.orders)) {
        std::fprintf(stderr, "dealgen: cannot write the tables under %s\n", settings.out.c_str());
        return 1;
    }
    if (!addStocks()) {
        return 1;
    }
    std::printf("dealgen: %zu ey and %zu sd deals, %d draw-three orders each, %d threads, %.1f s\n",
                ey.lines.size(), sd.lines.size(), settings.orders, settings.threads, elapsed());
    return 0;
}
