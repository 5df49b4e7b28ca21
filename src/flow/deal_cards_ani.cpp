/*
 * Runs a deal as a frame task that hands out cards pass by pass until a whole pass gives no column
 * a card, then gives the rest to the stock and flips the columns' top cards. StartDeal fills the
 * shared deck and round, and the task uses up deck and the column groups as it goes, so a card
 * taken for a column is no longer there for the stock.
 */
#include "flow/deal_cards_ani.h"

#include "platform/log.h"
#include "settings/sound_manager.h"
#include "table/card_anchor.h"
#include "table/card_base.h"
#include "table/card_deck.h"

#include <algorithm>

namespace {
// Passes that start with the deal sound; later passes deal in silence.
constexpr int kSoundedPasses = 4;
} // namespace

void DealCardsAni::Start() {
    // A deal started before this first frame keeps its flag.
    if (!dealing_) {
        finish = true;
    }
}

void DealCardsAni::StartDeal(std::vector<CardBase*> cards, CardDeck* stock, std::vector<CardAnchor*> columns,
                             std::optional<CardSolvableRound> deal) {
    deck = std::move(cards);
    cardDeck = stock;
    cardAnchorList = std::move(columns);
    round = std::move(deal);
    // Both flags change before the task starts, so a caller looking right after StartDeal already
    // sees a running deal.
    finish = false;
    dealing_ = true;
    StartTask(DoDeal2());
}

void DealCardsAni::MoveCard(CardAnchor* sourceSlot, CardBase* card) {
    // The place is read before the card joins the column, so that it is the next free one.
    const platform::Vec3 target = sourceSlot->GetDealPosition();
    card->MoveTo(target, 1);
    sourceSlot->AddCards({card});
}

CardBase* DealCardsAni::NextCardFor(size_t column) {
    if (!round) {
        CardAnchor* anchor = cardAnchorList[column];
        // Without a parsed deal, the column's capacity alone decides when it has its share.
        if (anchor->Count() >= anchor->capacity || deck.empty()) {
            return nullptr;
        }
        CardBase* card = deck.front();
        deck.erase(deck.begin());
        return card;
    }
    if (column >= round->cardList.size()) {
        return nullptr;
    }
    // The group is used as a queue from the bottom card up, one card per pass.
    auto& group = round->cardList[column];
    while (!group.empty()) {
        const CardSolvableItem item = group.front();
        group.erase(group.begin());
        auto found = std::find_if(deck.begin(), deck.end(), [&](const CardBase* card) {
            return card->suit == item.suit && card->rank == item.rank;
        });
        if (found != deck.end()) {
            CardBase* card = *found;
            deck.erase(found);
            return card;
        }
        // Valid deals name every card once, so this only happens to a damaged one; the card stays in the
        // stock rather than appearing twice.
        platform::Log::Warning("[DealCardsAni] the deal names a card already dealt; skipped");
    }
    return nullptr;
}

void DealCardsAni::OrderStock() {
    std::vector<CardBase*> ordered;
    for (const CardSolvableItem& item : round->stockList) {
        auto found = std::find_if(deck.begin(), deck.end(), [&](const CardBase* card) {
            return card->suit == item.suit && card->rank == item.rank;
        });
        if (found == deck.end()) {
            break;
        }
        ordered.push_back(*found);
    }
    // Only a stock order naming exactly the cards left is taken; a damaged deal keeps its shuffle.
    if (ordered.size() != deck.size()) {
        platform::Log::Warning("[DealCardsAni] the deal's stock order does not fit the cards left; shuffled");
        return;
    }
    deck = std::move(ordered);
}

platform::FrameTask DealCardsAni::DoDeal2() {
    int depth = 200;
    int pass = 0;
    // Set again only when some column takes a card. With columns of 1 to 7 cards, the seventh pass
    // serves just the last column and the eighth finds nothing and ends the loop.
    bool busy = true;
    while (busy) {
        ++pass;
        busy = false;
        const std::vector<platform::Vec3> stockPlace = cardDeck->GetEmptyPosition(1);
        for (CardBase* card : deck) {
            // Depths keep growing: with 52 cards the first pass numbers the waiting ones 200 to
            // 251, and the first card to fly gets 252, above them all.
            card->SetDepth(depth++);
            card->SetPosition(stockPlace.front());
        }
        if (pass <= kSoundedPasses) {
            SoundManager::Instance().PlaySound("new_deal-wav");
        }
        for (size_t i = 0; i < cardAnchorList.size(); ++i) {
            CardBase* card = NextCardFor(i);
            if (card == nullptr) {
                continue;
            }
            busy = true;
            card->SetDepth(depth++);
            MoveCard(cardAnchorList[i], card);
            co_await platform::NextFrame();
        }
        co_await platform::WaitFixedStep();
    }
    // Ordering waits until the columns are served, because only then does deck hold just the
    // stock's cards.
    if (round && !round->stockList.empty()) {
        OrderStock();
    }
    cardDeck->AddCards(deck);
    deck.clear();
    cardDeck->SetRefresh();
    for (CardAnchor* column : cardAnchorList) {
        column->FlipTopCard(true);
        co_await platform::WaitFixedStep();
    }
    dealing_ = false;
    finish = true;
}
