#pragma once

#include "core/singleton.h"
#include "flow/card_solvable_round.h"

#include <optional>
#include <string>

// A fixed deal for checking the table by hand: while isDebugOn is set every new game deals it.
class CardDebug : public Singleton<CardDebug> {
public:
    bool isDebugOn = false;
    std::string debugData = "3-2 |0-11 2-7 |2-6 2-12 3-4 |0-10 3-12 0-9 1-13 |1-4 0-1 3-10 2-2 3-9 |0-8 2-4 1-10 1-8 "
                            "1-2 3-3 |1-12 2-5 2-3 1-7 0-5 3-13 0-4";

    // The debug deal, parsed afresh.
    std::optional<CardSolvableRound> GetDebugCards() const { return CardSolvableRound::Parse(debugData); }
};
