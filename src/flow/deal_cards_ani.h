#pragma once

#include "flow/card_solvable_round.h"
#include "platform/scene/component.h"
#include "platform/tasks/frame_task.h"

#include <optional>
#include <vector>

class CardAnchor;
class CardBase;
class CardDeck;

// Lays a new game out: flies the 28 column cards one by one from the stock to the seven columns, pass by
// pass, puts the other 24 on the stock and turns each column's top card face up. It deals a shuffled list
// in its order or, given a parsed deal string, the columns the string names (and its stock order, when it
// fixes one).
class DealCardsAni : public platform::Component {
public:
    // The cards still to place, in shuffled order; used up while dealing.
    std::vector<CardBase*> deck;
    // The stock.
    CardDeck* cardDeck = nullptr;
    // The seven columns, left to right.
    std::vector<CardAnchor*> cardAnchorList;
    // The deal to lay out; none deals deck in its order.
    std::optional<CardSolvableRound> round;
    // True while no deal runs.
    bool finish = true;

    // Takes the four arguments and starts dealing; returns at once.
    void StartDeal(std::vector<CardBase*> cards, CardDeck* stock, std::vector<CardAnchor*> columns,
                   std::optional<CardSolvableRound> deal);
    // Flies card to the next place of a column and adds it there.
    void MoveCard(CardAnchor* sourceSlot, CardBase* card);

protected:
    void Start() override;

private:
    platform::FrameTask DoDeal2();
    // Takes the column's next card out of deck: the next in order, or the one the deal names; nullptr when
    // the column needs nothing more in this deal.
    CardBase* NextCardFor(size_t column);
    // Puts the cards left for the stock in the order the deal fixes, first drawn first.
    void OrderStock();

    bool dealing_ = false;
};
