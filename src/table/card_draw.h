#pragma once

#include "table/card_slot.h"

// The waste: face-up drawn cards, its top three fanned to the left with the top card rightmost.
class CardDraw : public CardSlot {
public:
    CardDraw();
    ~CardDraw() override;

    // Slides the waste's own top two cards when the fan closes or opens.
    std::unique_ptr<MoveCardCtrl> stackMove;
    // Where every card lies but the top two: 70 units left of the pile.
    platform::Vec3 leftSlot;
    // The second card from the top: 35 units left of the pile.
    platform::Vec3 centerSlot;
    // The top card: the pile position.
    platform::Vec3 rightSlot;

    void Init(TableHost* tableHost, int index) override;
    void SetParent(platform::SceneObject* parent) override;
    // Cards go on top face up, not clickable.
    void AddCards(const std::vector<CardBase*>& cards) override;
    // Adds the stored cards and lays them out on the fan at once.
    bool FromJsonString(const std::string& data, const std::vector<CardBase*>& deck) override;
    // The fan's places for num arriving cards, lowest first.
    std::vector<platform::Vec3> GetEmptyPosition(int num) override;
    void Refresh() override;
    // Receives drawn cards: the fan closes and the cards fly to its places.
    void SmartMove(const std::vector<CardBase*>& cards, CardSlot* source) override;
    // Only the top card may be tapped.
    bool OnTapCard(CardBase* card) override;
    void OnPrepareSmartMove(const std::vector<CardBase*>& cards, CardSlot* target) override;
    bool OnDropCard(CardBase* card) override;
    // Cards of an undone move come back onto the fan.
    void OnReverseMove(const std::vector<CardBase*>& cards, bool flip) override;
    void ReverseMove(const Move& move) override;
    // Turns the whole waste over into the stock (when it holds two cards or more) and records it.
    void RecycleCards();
    // Slides the fan's top two cards left to make room for num arriving cards.
    void CollapseCards(int num);
    // Slides the fan's top two cards back to the centre and right places.
    void ExpandCards(int num = 0);

protected:
    void Update() override;

private:
    void ComputeFan();
};
