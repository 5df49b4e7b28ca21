#pragma once

#include "platform/json/json_record.h"
#include "platform/scene/component.h"
#include "platform/scene/vec3.h"
#include "platform/tasks/frame_task.h"
#include "table/card_base.h"

#include <memory>
#include <string>
#include <vector>

class TableHost;
class Move;
class MoveCardCtrl;

// The base of every pile: an ordered list of cards, their layout and depths, the gestures of its cards, the
// tap move, the drag-and-drop move, the undo of a recorded move, and the pile's stored form. The plain pile
// fills the slot that never holds cards; the stock, waste, columns and foundations derive from it.
class CardSlot : public platform::Component {
public:
    // Pile kinds, each made from its own template.
    enum class Type { empty = 0, deck = 1, draw = 2, site = 3, anchor = 4 };

    // A stored pile.
    struct CardSlotData {
        // The pile's index among the move rules' piles and in move records.
        int anchorIndex = 0;
        std::vector<CardBase::CardData> cards;
    };

    // An empty pile; Init sets it up.
    CardSlot();
    ~CardSlot() override;

    // Distance from a face-up card down to the next card.
    float flipCardSpace = 0;
    // Distance from a face-down card down to the next card.
    float unflipCardSpace = 0;
    // The pile's name, also the suffix of its saved-game key.
    std::string type;
    // The pile's index among the move rules' piles and in move records.
    int anchorIndex = 0;
    // The cards, bottom first (the stock keeps its own order).
    std::vector<CardBase*> cardStack;
    // Set when the layout must be redone; the next frame does it.
    bool needRefresh = false;
    // Flies cards into this pile, carries a run dragged out of it and slides a refused run back.
    std::unique_ptr<MoveCardCtrl> moveCtrl;
    // Drawing depth of the pile's bottom card.
    int baseDepth = 200;
    // The game above the table, told about every move (nullptr: nobody listens).
    TableHost* host = nullptr;
    // The pile's place: the position of the layout point it hangs on.
    platform::Vec3 parentPosition;
    // Sound of a tap move out of this pile.
    std::string placeCardSound;
    // Sound of a drag-and-drop move out of this pile.
    std::string dropCardSound;

    // The template of a pile kind.
    static const char* TemplateOf(Type type);
    // Instantiates the template of a pile kind; nullptr for a value outside the kinds.
    static platform::SceneObject* Create(Type type);

    // Sets the pile up as slot index of the move rules.
    virtual void Init(TableHost* tableHost, int index);
    // The pile's stored form.
    virtual std::string ToJsonString();
    // Adds the stored cards from deck. Damaged text, a card the deck does not hold, or the same card
    // twice changes nothing and returns false (the caller then discards the saved game).
    virtual bool FromJsonString(const std::string& data, const std::vector<CardBase*>& deck);
    // Attaches the pile to a layout point; the pile's position becomes the point's.
    virtual void SetParent(platform::SceneObject* parent);
    // Puts cards on top, in order; each card's slot becomes this pile.
    virtual void AddCards(const std::vector<CardBase*>& cards);
    // Lays the cards out at once.
    virtual void Refresh();
    // The card the player sees on top, or nullptr.
    virtual CardBase* GetTopCard();
    // The bottom card, or nullptr.
    virtual CardBase* GetLastCard();
    // Turns the top card; only a column does anything.
    virtual void FlipTopCard(bool flip);
    // A tapped run found no target: error sound and shake.
    virtual void OnDenySmartMove(const std::vector<CardBase*>& cards);
    // Cards of an undone move come back to this pile.
    virtual void OnReverseMove(const std::vector<CardBase*>& cards, bool flip);
    // Undoes a move that ended on this pile.
    virtual void ReverseMove(const Move& move);
    // Receives a run with animation.
    virtual void SmartMove(const std::vector<CardBase*>& cards, CardSlot* source);
    // Sends a tapped run from this pile to target and records the move.
    virtual void OnPrepareSmartMove(const std::vector<CardBase*>& cards, CardSlot* target);
    // A card of this pile was tapped; always false (the card goes back to idle).
    virtual bool OnTapCard(CardBase* card);
    // A drag starts on a card of this pile.
    virtual void OnDragCard(CardBase* card);
    // The dragged run moves by delta UI units.
    virtual void OnDraging(CardBase* card, const platform::Vec3& delta);
    // A dropped run lands on this pile.
    virtual void DropCard(const std::vector<CardBase*>& cardList);
    // The dragged run was let go; true when a pile took it.
    virtual bool OnDropCard(CardBase* card);
    // Whether card lies close enough to this pile's top card (or place) to be dropped on it.
    virtual bool IsOverlap(CardBase* card);
    // Whether card may be laid on this pile.
    virtual bool CanDropCard(CardBase* card);
    // The places num more cards would take on this pile, lowest first.
    virtual std::vector<platform::Vec3> GetEmptyPosition(int num);
    // The top card, taken off when remove is set.
    virtual CardBase* PopTopCard(bool remove);
    // The run from card up, taken off when removeCard is set; empty when card is not here.
    virtual std::vector<CardBase*> PopTapCards(CardBase* card, bool removeCard);
    // Whether the rules let the player lift run (from a card of this pile up to its top) as the pile holds
    // it now, cards still flying in included: here only the top card.
    virtual bool MayLift(const std::vector<CardBase*>& run) const;

    // The pile's place.
    platform::Vec3 GetPosition() const { return parentPosition; }
    // Asks for a layout at the next frame.
    void SetRefresh() { needRefresh = true; }
    // Lays out a pile that waits for it at once rather than on its next frame (a layout change then shows
    // in one frame), unless the player drags a run out of it.
    void RefreshNow();
    // How many cards the pile holds.
    int Count() const { return static_cast<int>(cardStack.size()); }
    // Empties the list; the cards themselves are untouched.
    void Clear() { cardStack.clear(); }
    // Whether s is this pile (same index).
    bool EqualTo(const CardSlot* s) const { return s != nullptr && s->anchorIndex == anchorIndex; }
    // Takes off the top num cards, lowest first; nothing (and no change) when there are fewer.
    std::vector<CardBase*> PopCards(int num);
    // Ends the shaking of every card.
    static void ResetCards(const std::vector<CardBase*>& cards);

protected:
    void Update() override;
    // The shake of a refused run.
    platform::FrameTask ShakeCards(std::vector<CardBase*> cards);
    // The winning check after a move, then the finishing check.
    void AfterMove();
};

PLATFORM_JSON_RECORD(CardSlot::CardSlotData, anchorIndex, cards)
