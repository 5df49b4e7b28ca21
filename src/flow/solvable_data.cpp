/*
 * Loads four local files one after another, polling once a frame, into two lists of deal lines and
 * two lists of sidecar rows that run parallel to them. Each sidecar is parsed against the size of
 * its table, so the table has to be read first. Picking then goes one of two ways: the ordinary
 * getters walk on from the chosen index until a line parses, while the proven getters use that one
 * line or nothing.
 */
#include "flow/solvable_data.h"

#include "core/utils.h"
#include "platform/engine.h"
#include "platform/log.h"

#include <cstdlib>

void SolvableData::Start() {
    StartTask(LoadTables());
}

// Blank lines are dropped, so "a\n\nb" gives two lines and an index counts only the lines kept. A
// final newline adds nothing, and a '\r' stays on its line.
std::vector<std::string> SolvableData::SplitLines(const std::string& text) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (start <= text.size()) {
        const size_t end = text.find('\n', start);
        std::string line = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (!line.empty()) {
            lines.push_back(std::move(line));
        }
        if (end == std::string::npos) {
            break;
        }
        start = end + 1;
    }
    return lines;
}

platform::FrameTask SolvableData::LoadTables() {
    platform::Engine& engine = platform::Engine::Current();
    const std::string folder = engine.Options().streamingAssetsPath;
    auto daily = engine.Fetch().Get("file://" + folder + "/sd");
    while (!daily->IsDone()) {
        co_await platform::NextFrame();
    }
    if (daily->Error().empty() && !daily->Bytes().empty()) {
        dailyRoundList = SplitLines(daily->Text());
    }
    auto ordinary = engine.Fetch().Get("file://" + folder + "/ey");
    while (!ordinary->IsDone()) {
        co_await platform::NextFrame();
    }
    if (ordinary->Error().empty()) {
        roundList = SplitLines(ordinary->Text());
    }
    // The sidecars after the tables, which the game needs first; each row is checked when it is read.
    auto dailyMeta = engine.Fetch().Get("file://" + folder + "/sd.meta.tsv");
    while (!dailyMeta->IsDone()) {
        co_await platform::NextFrame();
    }
    // A failed read is passed on as empty text, so the result still has one default row per table
    // line and the two lists stay parallel.
    dailyMetaList = ParseMeta(dailyMeta->Error().empty() ? dailyMeta->Text() : "", dailyRoundList.size());
    auto ordinaryMeta = engine.Fetch().Get("file://" + folder + "/ey.meta.tsv");
    while (!ordinaryMeta->IsDone()) {
        co_await platform::NextFrame();
    }
    roundMetaList = ParseMeta(ordinaryMeta->Error().empty() ? ordinaryMeta->Text() : "", roundList.size());
    if (dailyRoundList.empty() || roundList.empty()) {
        platform::Log::Warning("a deal table is missing or empty; such games are shuffled freely");
    }
    loaded_ = true;
}

std::optional<CardSolvableRound> SolvableData::FirstDealable(const std::vector<std::string>& table,
                                                             size_t index, const char* tableName) {
    // Tries each line at most once. With 100 lines and index 98 it looks at 98, 99, 0, 1 and so
    // on; the log counts lines from 1.
    for (size_t tried = 0; tried < table.size(); ++tried) {
        const size_t at = (index + tried) % table.size();
        if (auto round = CardSolvableRound::Parse(table[at])) {
            return round;
        }
        platform::Log::Warning(std::string("deal table ") + tableName + " line " + std::to_string(at + 1) +
                               " is not a valid deal; skipped");
    }
    return std::nullopt;
}

std::optional<CardSolvableRound> SolvableData::GetRandomtRound() {
    if (roundList.empty()) {
        return std::nullopt;
    }
    const int pick = Utils::GetRandomInt(static_cast<int>(roundList.size()));
    return FirstDealable(roundList, static_cast<size_t>(pick), "ey");
}

std::optional<CardSolvableRound> SolvableData::GetDailyRound(int index) {
    if (dailyRoundList.empty()) {
        return std::nullopt;
    }
    const auto count = static_cast<int>(dailyRoundList.size());
    // With 100 lines, 250 becomes 50, while a negative index becomes 0 rather than counting back
    // from the end.
    if (index >= count) {
        index %= count;
    }
    if (index < 0) {
        index = 0;
    }
    return FirstDealable(dailyRoundList, static_cast<size_t>(index), "sd");
}

std::vector<SolvableData::RoundMeta> SolvableData::ParseMeta(const std::string& text, size_t lines) {
    std::vector<RoundMeta> meta(lines);
    const std::vector<std::string> rows = SplitLines(text);
    size_t damaged = 0;
    // Row 0 is the header; row r describes line r.
    for (size_t r = 1; r < rows.size() && r <= lines; ++r) {
        std::vector<std::string> fields;
        size_t start = 0;
        while (start <= rows[r].size()) {
            const size_t tab = std::min(rows[r].find('\t', start), rows[r].size());
            fields.push_back(rows[r].substr(start, tab - start));
            start = tab + 1;
        }
        // A row without exactly eight fields gets number 0, which cannot equal r because r starts
        // at 1, so the test below refuses it. Text that strtol cannot read gives 0 as well.
        const long number = fields.size() == 8 ? std::strtol(fields[0].c_str(), nullptr, 10) : 0;
        const double fraction = fields.size() == 8 ? std::strtod(fields[4].c_str(), nullptr) : 0;
        const long grade = fields.size() == 8 ? std::strtol(fields[6].c_str(), nullptr, 10) : 0;
        // The fraction's range is tested in negated form so that a NaN is refused too. A row whose
        // number is not its own place is refused rather than paired with another line's deal.
        if (number != static_cast<long>(r) || grade < 1 || grade > 5 || !(fraction >= 0 && fraction <= 1)) {
            ++damaged;
            continue;
        }
        if (!fields[7].empty() && fields[7].back() == '\r') {
            fields[7].pop_back();
        }
        meta[r - 1] = RoundMeta{static_cast<int>(grade), fraction, fields[7]};
    }
    // The header is not counted as missing. With 100 lines and 98 rows including the header, 101 -
    // 98 = 3 are missing; with no rows at all it is 101 - 1 = 100.
    const size_t missing = rows.size() < lines + 1 ? lines + 1 - std::max<size_t>(rows.size(), 1) : 0;
    if (damaged + missing > 0) {
        platform::Log::Warning("a deal table's sidecar lacks or cannot read " +
                               std::to_string(damaged + missing) +
                               " rows; those deals are not dealt as proven ones");
    }
    return meta;
}

// Does not move on to a neighbouring line as FirstDealable does, because a stock order belongs to
// the deal on its own line. An empty stock marks a line without a usable row.
std::optional<CardSolvableRound> SolvableData::Proven(const std::vector<std::string>& table,
                                                      const std::vector<RoundMeta>& meta, size_t index) {
    if (index >= table.size() || index >= meta.size() || meta[index].stock.empty()) {
        return std::nullopt;
    }
    auto round = CardSolvableRound::Parse(table[index]);
    if (!round || !round->SetStock(meta[index].stock)) {
        return std::nullopt;
    }
    return round;
}

std::optional<CardSolvableRound> SolvableData::GetProvenRound(size_t index) const {
    return Proven(roundList, roundMetaList, index);
}

std::optional<CardSolvableRound> SolvableData::GetProvenDailyRound(int index) const {
    if (dailyRoundList.empty()) {
        return std::nullopt;
    }
    const auto count = static_cast<int>(dailyRoundList.size());
    index = index >= count ? index % count : std::max(index, 0);
    return Proven(dailyRoundList, dailyMetaList, static_cast<size_t>(index));
}
