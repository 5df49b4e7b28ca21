/*
 * Finds a winning line of play for the table as it lies and replays it through gestures. Solve
 * copies the piles into a plain Model, then searches depth first over the steps that Moves
 * proposes, keeping the actions of the current path and the keys of tables already seen. Each step
 * carries its own copy of the table, so going back needs no undo. Moves leaves out many legal
 * moves to keep the search small, so an empty result doesn't prove that the table is lost.
 */
#include "harness/flow_harness.h"

#include "flow/game_control.h"
#include "table/card_base.h"
#include "table/card_slot.h"

#include <array>
#include <functional>
#include <sstream>
#include <unordered_set>

namespace harness {

namespace {

// The table as the search sees it: cards as suit * 13 + rank - 1.
struct Model {
    // Bottom card first, so the back of the vector is the card that can be played.
    std::array<std::vector<int>, 7> columns;
    // How many cards at the bottom of each column lie face down.
    std::array<int, 7> faceDown{};
    // The stock in its drawing order: index 0 is drawn next.
    std::vector<int> stock;
    // The waste, bottom first.
    std::vector<int> waste;
    // Not tied to a suit: an ace opens the first empty pile, and its suit then holds for that
    // pile.
    std::array<std::vector<int>, 4> foundations;

    // Text that is equal for tables the search may treat as the same. A card becomes one character
    // from '0' (48) to 'c' (99), which can't clash with the '|' (124) between piles. For the
    // foundations the sizes are enough, because the cards missing elsewhere already tell which
    // suits have been built up.
    std::string Key() const {
        std::string key;
        for (size_t c = 0; c < 7; ++c) {
            key += static_cast<char>('a' + faceDown[c]);
            for (int card : columns[c]) {
                key += static_cast<char>('0' + card);
            }
            key += '|';
        }
        for (int card : stock) {
            key += static_cast<char>('0' + card);
        }
        key += '|';
        for (int card : waste) {
            key += static_cast<char>('0' + card);
        }
        for (const auto& f : foundations) {
            key += '|' + std::to_string(f.size());
        }
        return key;
    }
    bool Won() const {
        for (const auto& f : foundations) {
            if (f.size() != 13) {
                return false;
            }
        }
        return true;
    }
};

// Undoes the numbering: 50 gives 50 % 13 + 1 = 12, a queen, and 50 / 13 = 3, clubs.
int Rank(int card) {
    return card % 13 + 1;
}
int Suit(int card) {
    return card / 13;
}
// Suits run diamonds, hearts, spades, clubs, so the two red ones come first.
bool Red(int card) {
    return Suit(card) < 2;
}

// The first foundation that takes card, as a tap sends it; -1 for none.
int FoundationFor(const Model& m, int card) {
    for (size_t f = 0; f < 4; ++f) {
        const auto& pile = m.foundations[f];
        // An empty pile takes just an ace; any other takes the next rank of its own suit.
        if (pile.empty() ? Rank(card) == 1
                         : Suit(pile.back()) == Suit(card) && Rank(pile.back()) + 1 == Rank(card)) {
            return static_cast<int>(f);
        }
    }
    return -1;
}

// An empty column takes a king alone. Otherwise the card must be one rank lower than the column's
// last card and of the other colour.
bool ColumnTakes(const Model& m, size_t column, int card) {
    const auto& pile = m.columns[column];
    if (pile.empty()) {
        return Rank(card) == 13;
    }
    return Rank(pile.back()) == Rank(card) + 1 && Red(pile.back()) != Red(card);
}

// Turns up the new last card once the face-up cards above it have left: with 2 cards left and 2
// face down, the count drops to 1. Must run after each removal from a column, since Moves relies
// on a column that isn't empty ending in a face-up card.
void Uncover(Model& m, size_t column) {
    if (!m.columns[column].empty() && m.faceDown[column] >= static_cast<int>(m.columns[column].size())) {
        m.faceDown[column] = static_cast<int>(m.columns[column].size()) - 1;
    }
}

std::string CodeOf(int card) {
    static const char* ranks = "A23456789TJQK";
    static const char* suits = "DHSC";
    return std::string(1, ranks[Rank(card) - 1]) + suits[Suit(card)];
}

struct Step {
    FlowHarness::Action action;
    Model next;
};

Step MakeStep(FlowHarness::Action::Kind kind, const std::string& card, int pile, const Model& next) {
    Step step;
    step.action.kind = kind;
    step.action.card = card;
    step.action.pile = pile;
    step.next = next;
    return step;
}

// The order of the steps is the order in which the search tries them, so foundation moves come
// first and the stock comes last.
std::vector<Step> Moves(const Model& m) {
    std::vector<Step> moves;
    using Kind = FlowHarness::Action::Kind;
    // Onto the foundations first: from the columns, then from the waste.
    for (size_t c = 0; c < 7; ++c) {
        if (m.columns[c].empty()) {
            continue;
        }
        const int card = m.columns[c].back();
        const int f = FoundationFor(m, card);
        if (f >= 0) {
            Model next = m;
            next.columns[c].pop_back();
            next.foundations[static_cast<size_t>(f)].push_back(card);
            Uncover(next, c);
            moves.push_back(MakeStep(Kind::tap, CodeOf(card), f, next));
        }
    }
    if (!m.waste.empty()) {
        const int card = m.waste.back();
        const int f = FoundationFor(m, card);
        if (f >= 0) {
            Model next = m;
            next.waste.pop_back();
            next.foundations[static_cast<size_t>(f)].push_back(card);
            moves.push_back(MakeStep(Kind::tap, CodeOf(card), f, next));
        }
    }
    // Runs between columns that uncover a card or free a card for a foundation.
    for (size_t c = 0; c < 7; ++c) {
        const auto& from = m.columns[c];
        // Starts at the first face-up card, as the cards below it can't be moved.
        for (size_t i = static_cast<size_t>(m.faceDown[c]); i < from.size(); ++i) {
            const bool lowest = static_cast<int>(i) == m.faceDown[c];
            // With i at 0 the whole column would move and nothing would be turned up, so such
            // moves are left out.
            const bool uncovers = lowest && i > 0;
            // Splitting a run is worth a try just when the card above the split can go to a
            // foundation. Not being the lowest face-up card means i is at least 1, so i - 1 stays
            // in range.
            const bool frees = !lowest && FoundationFor(m, from[i - 1]) >= 0;
            if (!uncovers && !frees) {
                continue;
            }
            for (size_t d = 0; d < 7; ++d) {
                // Only the first card of the run is matched against the target; the rest are taken
                // to follow it in sequence.
                if (d == c || !ColumnTakes(m, d, from[i])) {
                    continue;
                }
                Model next = m;
                next.columns[d].insert(next.columns[d].end(), from.begin() + static_cast<long>(i),
                                       from.end());
                next.columns[c].resize(i);
                Uncover(next, c);
                moves.push_back(MakeStep(Kind::drag, CodeOf(from[i]), static_cast<int>(d) + 7, next));
                // One target per run is enough for this search; a second column that would also
                // take it isn't tried.
                break;
            }
        }
    }
    if (!m.waste.empty()) {
        const int card = m.waste.back();
        for (size_t d = 0; d < 7; ++d) {
            if (ColumnTakes(m, d, card)) {
                Model next = m;
                next.waste.pop_back();
                next.columns[d].push_back(card);
                moves.push_back(MakeStep(Kind::drag, CodeOf(card), static_cast<int>(d) + 7, next));
                break;
            }
        }
    }
    if (!m.stock.empty()) {
        Model next = m;
        // One card at a time, so the line found fits a draw-one game.
        next.waste.push_back(next.stock.front());
        next.stock.erase(next.stock.begin());
        moves.push_back(MakeStep(Kind::stock, "", 6, next));
    } else if (m.waste.size() >= 2) {
        Model next = m;
        // The waste lies with its first drawn card at the bottom, so a plain copy brings the cards
        // back in the same drawing order.
        next.stock = next.waste;
        next.waste.clear();
        moves.push_back(MakeStep(Kind::stock, "", 6, next));
    }
    return moves;
}

// Gives the numbers that Rank, Suit and CodeOf take apart, so the suit values of the cards must
// follow the order in CodeOf.
int CardNumber(const CardBase* card) {
    return static_cast<int>(card->suit) * 13 + card->rank - 1;
}

} // namespace

bool FlowHarness::WaitUntilFree(int maxFrames) {
    for (int i = 0; i < maxFrames && table_.Control().AutoPlaying(); ++i) {
        table_.Game().Step();
    }
    // Asks again after the loop, because running out of frames ends it as well.
    return !table_.Control().AutoPlaying();
}

std::string FlowHarness::Snapshot() const {
    std::ostringstream text;
    for (int pile : {0, 1, 2, 3, 5, 6, 7, 8, 9, 10, 11, 12, 13}) {
        text << pile << ": " << table_.Describe(pile) << "\n";
    }
    text << "score " << table_.Score() << " moves " << table_.Moves() << "\n";
    return text.str();
}

std::vector<FlowHarness::Action> FlowHarness::Solve(int maxNodes) const {
    Model start;
    for (size_t c = 0; c < 7; ++c) {
        const CardSlot* pile = table_.Pile(static_cast<int>(c) + 7);
        for (const CardBase* card : pile->cardStack) {
            start.columns[c].push_back(CardNumber(card));
            // IsFlip is true for a card that lies face up, so the others are counted.
            start.faceDown[c] += card->IsFlip() ? 0 : 1;
        }
    }
    for (const CardBase* card : table_.Pile(6)->cardStack) {
        start.stock.push_back(CardNumber(card));
    }
    for (const CardBase* card : table_.Pile(5)->cardStack) {
        start.waste.push_back(CardNumber(card));
    }
    for (size_t f = 0; f < 4; ++f) {
        for (const CardBase* card : table_.Pile(static_cast<int>(f))->cardStack) {
            start.foundations[f].push_back(CardNumber(card));
        }
    }
    std::unordered_set<std::string> seen;
    std::vector<Action> line;
    int nodes = 0;
    std::function<bool(const Model&)> search = [&](const Model& m) {
        // Comes before the budget check, so a win reached on the last node still counts. A table
        // that is already won returns an empty line too.
        if (m.Won()) {
            return true;
        }
        // Repeated tables also use up the budget. The set is shared by all branches, which is what
        // ends endless rounds through the stock.
        if (++nodes > maxNodes || !seen.insert(m.Key()).second) {
            return false;
        }
        for (Step& step : Moves(m)) {
            // Added before going deeper and removed on failure, so on success the line holds
            // exactly the path to the win.
            line.push_back(step.action);
            if (search(step.next)) {
                return true;
            }
            line.pop_back();
        }
        return false;
    };
    if (!search(start)) {
        return {};
    }
    return line;
}

void FlowHarness::Replay(const std::vector<Action>& actions) {
    for (const Action& action : actions) {
        // Checked before each action, as the game may be won before the line is used up.
        if (table_.Control().IsWin()) {
            return;
        }
        switch (action.kind) {
        case Action::Kind::tap:
            // The pile in the action isn't used here: the tap leaves the choice of foundation to
            // the game.
            table_.TapCard(action.card);
            break;
        case Action::Kind::drag:
            table_.DragCardToPile(table_.Card(action.card), action.pile);
            break;
        case Action::Kind::stock:
            table_.PressStock();
            break;
        }
        table_.Game().StepSeconds(0.4);
    }
}

} // namespace harness
