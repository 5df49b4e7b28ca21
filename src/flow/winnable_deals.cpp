#include "flow/winnable_deals.h"

#include "core/utils.h"
#include "platform/log.h"
#include "platform/storage/preferences.h"

#include <random>
#include <string>

namespace {
std::string Key(const char* what, int drawCount) {
    return std::string("WinnableDeals_") + what + "_" + std::to_string(drawCount);
}

// The order of one round through the eligible lines: a shuffle that only the seed decides, on every
// platform (mt19937's output is fixed by the standard, unlike std::shuffle's use of it).
std::vector<size_t> Order(size_t count, unsigned seed) {
    std::vector<size_t> order(count);
    for (size_t i = 0; i < count; ++i) {
        order[i] = i;
    }
    std::mt19937 random(seed);
    for (size_t i = count; i > 1; --i) {
        std::swap(order[i - 1], order[random() % i]);
    }
    return order;
}
} // namespace

std::vector<size_t> WinnableDeals::Eligible(int drawCount) const {
    std::vector<size_t> lines;
    const auto& meta = tables_.roundMetaList;
    for (size_t i = 0; i < tables_.roundList.size() && i < meta.size(); ++i) {
        if (meta[i].stock.empty() || (drawCount == 3 && meta[i].drawThreeFraction < kDrawThreeFraction)) {
            continue;
        }
        lines.push_back(i);
    }
    return lines;
}

std::optional<WinnableDeals::Pick> WinnableDeals::Next(int drawCount) {
    const std::vector<size_t> lines = Eligible(drawCount);
    const std::string seedKey = Key("Seed", drawCount);
    const std::string nextKey = Key("Next", drawCount);
    // Each line that fails to deal is passed over, so a damaged row cannot stop the round.
    for (size_t tried = 0; tried < lines.size(); ++tried) {
        int next = prefs_.GetInt(nextKey, 0);
        if (!prefs_.HasKey(seedKey) || next < 0 || static_cast<size_t>(next) >= lines.size()) {
            // A new round through the table, in a new order.
            prefs_.SetInt(seedKey, Utils::GetRandomInt(1 << 30));
            next = 0;
        }
        const auto seed = static_cast<unsigned>(prefs_.GetInt(seedKey, 0));
        const size_t line = lines[Order(lines.size(), seed)[static_cast<size_t>(next)]];
        prefs_.SetInt(nextKey, next + 1);
        if (auto round = tables_.GetProvenRound(line)) {
            return Pick{std::move(*round), static_cast<int>(line) + 1, tables_.roundMetaList[line].grade};
        }
        platform::Log::Warning("deal table ey line " + std::to_string(line + 1) +
                               " cannot be dealt with its stock order; skipped");
    }
    return std::nullopt;
}
