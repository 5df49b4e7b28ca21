/*
 * Parses the stored piles one after another and ticks their cards off in one table shared by all
 * of them, stopping with a logged warning at the first fault.
 */
#include "flow/pile_check.h"

#include "platform/log.h"
#include "table/card_slot.h"

#include <array>

bool PileCheck::CardsOnceEach(const std::vector<std::string>& piles, bool all52) {
    std::array<bool, 52> seen{};
    int count = 0;
    for (const std::string& text : piles) {
        const auto pile = platform::FromJson<CardSlot::CardSlotData>(text);
        if (!pile) {
            platform::Log::Warning("[PileCheck] a stored pile is not readable");
            return false;
        }
        for (const CardBase::CardData& card : pile->cards) {
            if (card.suit < 0 || card.suit > 3 || card.rank < 1 || card.rank > 13) {
                platform::Log::Warning("[PileCheck] a stored pile names a card that is not in the deck");
                return false;
            }
            // Suit 0 rank 1 gives 0 and suit 3 rank 13 gives 39 + 13 - 1 = 51, so the range check
            // above keeps the index inside the table.
            bool& mark = seen[static_cast<size_t>(card.suit * 13 + card.rank - 1)];
            if (mark) {
                platform::Log::Warning("[PileCheck] a stored pile names a card twice");
                return false;
            }
            mark = true;
            ++count;
        }
    }
    // Repeats were turned away above, so a count of 52 means the whole deck; 50 is logged as 2
    // missing.
    if (all52 && count != 52) {
        platform::Log::Warning("[PileCheck] the stored piles miss " + std::to_string(52 - count) + " cards");
        return false;
    }
    return true;
}
