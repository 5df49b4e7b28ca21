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
    std::vector<std::string> roundList;
    std::vector<std::string> dailyRoundList;

    // A deal picked at random from the ordinary table; nullopt while it holds no dealable line.
    std::optional<CardSolvableRound> GetRandomtRound();
    // The daily table's deal at index (wrapped past the table's end); nullopt while it holds no dealable line.
    std::optional<CardSolvableRound> GetDailyRound(int index);
    // Whether both tables have been read.
    bool Loaded() const { return loaded_; }

protected:
    void Start() override;

private:
    platform::FrameTask LoadTables();
    static std::vector<std::string> SplitLines(const std::string& text);
    // The first dealable line at index or after it (wrapping round), logging each line skipped.
    static std::optional<CardSolvableRound> FirstDealable(const std::vector<std::string>& table, size_t index,
                                                          const char* tableName);

    bool loaded_ = false;
};
