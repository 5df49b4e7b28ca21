/*
 * Turns a seed and deal number into card orders. Each method seeds its own local generator,
 * shuffles a list built in dense index order, then splits or returns it, so no call affects
 * another. The list's starting order is part of the result: changing it changes every deal.
 */
#include "solver/deal_generator.h"

#include <utility>

namespace solver {

namespace {

// Fisher-Yates from the back: each step fixes the last open slot. Lists of zero or one card draw
// no random number.
template <typename T> void Shuffle(std::vector<T>& items, Random& random) {
    for (std::size_t i = items.size(); i > 1; --i) {
        std::swap(items[i - 1], items[random.Below(static_cast<std::uint32_t>(i))]);
    }
}

} // namespace

DealGenerator::Deal DealGenerator::Make(std::uint64_t index) const {
    Random random(seed_ * 0x9e3779b97f4a7c15ULL + index);
    std::vector<Card> deck;
    for (int i = 0; i < 52; ++i) {
        deck.push_back(Card::FromIndex(i));
    }
    Shuffle(deck, random);
    Deal deal;
    std::size_t next = 0;
    for (int column = 0; column < 7; ++column) {
        // Column i takes i + 1 cards, 28 in all, leaving 24 for the stock.
        for (int i = 0; i <= column; ++i) {
            deal.tableau[column].push_back(deck[next++]);
        }
    }
    deal.stock.assign(deck.begin() + static_cast<std::ptrdiff_t>(next), deck.end());
    return deal;
}

Position DealGenerator::MakeReduced(std::uint64_t index, int low, int drawCount) const {
    Random random((seed_ ^ 0x2f2d61ab43c0ffeeULL) * 0x9e3779b97f4a7c15ULL + index);
    std::vector<Card> rest;
    for (int i = 0; i < 52; ++i) {
        if (Card::FromIndex(i).rank > low) {
            rest.push_back(Card::FromIndex(i));
        }
    }
    Shuffle(rest, random);
    std::array<std::vector<Card>, 7> tableau;
    std::size_t next = 0;
    // Both loops also stop when cards run out: low 9 leaves 16 cards, so columns 0 to 4 take 15,
    // column 5 gets one and the stock is empty.
    for (int column = 0; column < 7 && next < rest.size(); ++column) {
        for (int i = 0; i <= column && next < rest.size(); ++i) {
            tableau[column].push_back(rest[next++]);
        }
    }
    Position position = Position::FromDeal(
        tableau, std::vector<Card>(rest.begin() + static_cast<std::ptrdiff_t>(next), rest.end()), drawCount);
    position.foundations = {low, low, low, low};
    return position;
}

std::vector<Card> DealGenerator::StockOrder(const std::array<std::vector<Card>, 7>& tableau,
                                            std::uint64_t index, std::uint64_t order) const {
    std::array<bool, 52> inTableau{};
    for (const auto& column : tableau) {
        for (const Card& card : column) {
            inTableau[card.Index()] = true;
        }
    }
    std::vector<Card> stock;
    for (int i = 0; i < 52; ++i) {
        if (!inTableau[i]) {
            stock.push_back(Card::FromIndex(i));
        }
    }
    // Orders below 1000003 never reach the next index's range of seeds.
    Random random((seed_ ^ 0x5851f42d4c957f2dULL) * 0x9e3779b97f4a7c15ULL + index * 1000003ULL + order);
    Shuffle(stock, random);
    return stock;
}

} // namespace solver
