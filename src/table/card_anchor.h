#pragma once

#include "table/card_slot.h"

// A tableau column: built down in alternating colours, fanned downwards, face-down cards closer together
// than face-up ones, and squeezed when it would run off the screen.
class CardAnchor : public CardSlot {
public:
    // Face-up spacing of a column that fits.
    static constexpr float defaultflipCardSpace = 50;
    // The height a column may take in the design of each layout before its face-up cards close up.
    static constexpr float kPortraitLimit = 1280;
    static constexpr float kLandscapeLimit = 700;

    // How many cards the deal puts here: index - 6.
    int capacity = 0;

    void Init(TableHost* tableHost, int anchorIndex) override;
    // A king on an empty column; otherwise one rank below the top card and of the other colour.
    bool CanDropCard(CardBase* card) override;
    std::vector<platform::Vec3> GetEmptyPosition(int num) override;
    // Where the next dealt card lies while every card so far is face down.
    platform::Vec3 GetDealPosition() const;
    void Refresh() override;
    // Turns the top card (turning up animates) and makes it clickable exactly when face up.
    void FlipTopCard(bool flip) override;
    // A face-up run built down in alternating colours.
    bool MayLift(const std::vector<CardBase*>& run) const override;
    // Whether any card of the column is face down.
    bool HaveUnflipCard() const;
    // The column's face-up cards, bottom first.
    std::vector<CardBase*> GetFlippedCards() const;
    // Recomputes the face-up spacing so that the column fits the screen.
    void Refactory();
    // The height the column may take now: the limit of the layout in force plus the window's extra height.
    static float HeightLimit();
};
