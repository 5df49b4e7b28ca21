#pragma once

#include "core/singleton.h"
#include "flow/card_solvable_round.h"
#include "platform/tasks/frame_task.h"

#include <optional>
#include <string>
#include <vector>

// The two tables of prepared winnable deals shipped beside the game, "ey" for new games and "sd" for the
// daily challenge, loaded once in the first frames. A line that cannot be dealt is skipped (and logged)
// when it is picked, so a damaged table still deals its good lines.
class SolvableData : public Singleton<SolvableData> {
public:
    // What a table's sidecar says of one line; a line whose row is missing or damaged keeps no stock and
    // grade 0, and is then never dealt as a proven deal.
    struct RoundMeta {
        // 1 (easiest) to 5 (hardest).
        int grade = 0;
        // The share of sampled random stock orders the solver won in draw three.
        double drawThreeFraction = 0;
        // A stock order (first drawn first, "suit-rank" pieces) the solver won in draw three.
        std::string stock;
    };

    std::vector<std::string> roundList;
    std::vector<std::string> dailyRoundList;
    // The sidecar rows of the two tables, one per line of the table (empty rows when the sidecar is
    // missing).
    std::vector<RoundMeta> roundMetaList;
    std::vector<RoundMeta> dailyMetaList;

    // A deal picked at random from the ordinary table; nullopt while it holds no dealable line.
    std::optional<CardSolvableRound> GetRandomtRound();
    // The daily table's deal at index (wrapped past the table's end); nullopt while it holds no dealable
    // line.
    std::optional<CardSolvableRound> GetDailyRound(int index);
    // The ordinary table's line at index with its proven stock order; nullopt when the line or its stock
    // cannot be dealt.
    std::optional<CardSolvableRound> GetProvenRound(size_t index) const;
    // The daily table's line for the day (wrapped as GetDailyRound does) with its proven stock order;
    // nullopt when that line or its stock cannot be dealt.
    std::optional<CardSolvableRound> GetProvenDailyRound(int index) const;
    // Reads a sidecar: a header, then one row per table line; rows that do not parse stay empty.
    static std::vector<RoundMeta> ParseMeta(const std::string& text, size_t lines);
    // Whether both tables have been read.
    bool Loaded() const { return loaded_; }

protected:
    void Start() override;

private:
    platform::FrameTask LoadTables();
    static std::optional<CardSolvableRound> Proven(const std::vector<std::string>& table,
                                                   const std::vector<RoundMeta>& meta, size_t index);
    static std::vector<std::string> SplitLines(const std::string& text);
    // The first dealable line at index or after it (wrapping round), logging each line skipped.
    static std::optional<CardSolvableRound> FirstDealable(const std::vector<std::string>& table, size_t index,
                                                          const char* tableName);

    bool loaded_ = false;
};
