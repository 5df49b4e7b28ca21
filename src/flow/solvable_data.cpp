#include "flow/solvable_data.h"

#include "core/utils.h"
#include "platform/engine.h"
#include "platform/log.h"

void SolvableData::Start() { StartTask(LoadTables()); }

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
    if (dailyRoundList.empty() || roundList.empty()) {
        platform::Log::Warning("a deal table is missing or empty; such games are shuffled freely");
    }
    loaded_ = true;
}

std::optional<CardSolvableRound> SolvableData::FirstDealable(const std::vector<std::string>& table, size_t index,
                                                             const char* tableName) {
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
    if (index >= count) {
        index %= count;
    }
    if (index < 0) {
        index = 0;
    }
    return FirstDealable(dailyRoundList, static_cast<size_t>(index), "sd");
}
