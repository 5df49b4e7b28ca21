#include "solver/search.h"

#include "solver/stopwatch.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <utility>

namespace solver {

// Why the search may skip what it skips (each rule keeps every winnable position winnable):
//
// Safe cards. Let card c of rank r be next on its foundation, both foundations of the other colour hold at
// least r - 1 cards and the other foundation of c's colour at least r - 2. Call L the cards those
// foundations hold up to those ranks, plus the r - 1 of c's suit. Only L cards can ever be built on L cards
// or on c, and no L card is a king, so in any winning line the L cards taken off the foundations only ever
// sit on top of columns; dropping every move of an L card leaves a line that is still legal and still wins,
// and no longer. In such a line nothing is ever built on c, so c only waits to go up, and playing it at once
// loses nothing: the card under it merely turns earlier. From the waste this holds in draw one only, where
// the stock is a set; in draw three taking a card out of the waste shifts the later draws.
//
// Foundation cards. For the same reason a foundation top that would count as safe is never taken back down.
//
// Moves that only prepare the next one. Some moves change nothing another move needs until a later move uses
// their cards, so in some shortest winning line each of them comes right before that use, and the search
// tries them only together with a follow-up (the state in between is a node of its own, marked with what
// it waits for):
// - a run moved off the middle of a column onto the twin (same rank and colour) of the card it lay on:
//   followed by the uncovered card going up or a card being built on it; any other use of either twin can
//   be made before the move;
// - a run that empties a column: followed by a king into that column;
// - a card taken down from a foundation: followed by a card built on it or the card under it taken down;
// - in draw one, a talon card built on a column: followed by a card built on it. Not in draw three, where
//   a talon play cannot wait past the next one, which would clash with the rules above.
// A shortest line never moves a run onto a twin and straight back, so that follow-up is not offered, and a
// waiting move is only made when some card could still make its follow-up. A run that empties a column, and
// a waiting move from a state that is itself waiting, are only made when the state after them would have a
// move at all (else it would be left at once); asking costs about what making the move and leaving it again
// does, so it is asked only where it is often refused. A waiting state has exactly one state before it, so
// it is not recorded in the table (a few in a row at most, which keeps chains finite).
//
// Symmetry. Columns are compared as a set, so the order of columns never matters; a king goes to the first
// empty column only, and a king already at the bottom of its column never moves to another empty one.
//
// The stock. Draws only change which talon card is playable, and they commute with every other move, so
// they are folded into the moves: each card the draws can reach is offered directly. In draw one every
// talon card is reachable at any time, so the draw position is not part of the state; in draw three every
// position reachable from the start of the talon (multiples of three, or its end) is the same state.
// In draw three the search that proves losses offers the talon cards from the end of the talon back. Every
// rule here holds whatever the order of the moves, so the order only decides which of two states the search
// meets first, and this one lets the draws' rule (see NoteDrawnTo) catch more repeats: two talon plays made
// in either order (with other moves between) end at the place of the card played second; playing the later
// card first ends at the earlier card's place, from which the draws reach the place the other order ends
// at when the two places are a multiple of three apart. So the state that reaches more is searched first
// and the other is then found seen; in the other order both are searched. In long draw-three proofs, a
// fifth to a quarter of the new states were such a state met after the one it reaches beyond; in this order
// 0-11 % fewer states are searched. The short and best-first searches keep the talon's order, which wins
// as often.
//
// Moves that commute. Call a move from a state clean if it is a card to its foundation, a run that turns a
// card moved onto a card, or in draw three a talon card onto a card, and no safe card goes up after it.
// Such a move is offered by the generator whenever it is legal (none of the generator's other rules apply
// to it) unless a card must go up first or its own card could go up instead (see below: no move leading to
// such a state is put to sleep), and
// it leads to a free state. Two clean moves t and m from a state P that touch different
// columns and are not both talon plays commute: each is still legal, hence offered, after the other (a
// column move leaves the talon's draw position alone, and two cards going up are of different suits), and
// both orders end in the same state (neither alone sends a safe card up, so after both the same ones go
// up whatever the order). The search that proves losses (the one that marks none) then does not try t
// from P·m when t was tried from P before m. Every state the search would reach is still reached, or is
// a round of draws from one reached, or lies below a state proven lost: take a skipped pair (P·m, t),
// P·m first reached at time T. P·t was tried before m, so it was reached before T, and m is offered from
// P·t, so P·t·m, which is P·m·t, is reached unless m was skipped from P·t, a pair whose first state was
// reached before T (if P·t is only a round of draws from a reached state X, X was recorded at the same
// time and m is a move of X too, column moves not depending on the draw position; if P·t lies below a
// lost state, so does P·t·m). The times fall, so the chain ends in a move that was tried. The short
// searches, which mark losses, try every move: they stop early, so the branch of an earlier move may not
// be settled when a state is marked lost.
//
// Cards up that can come back. Let B be a free state in which the top card c of a column lies on a
// face-up card p and could go up, and A the same state with c on its foundation. From A, c can come back
// down onto p, so A can win whatever B can. It can also do so in no more moves, if cards taken down from
// the foundations count as free and every other move as one: in a winning line from B, the moves before
// the first one that moves c, builds on c or takes the card under c down from the foundation can be made
// from A too; then, if c goes up, A skips that move; if c moves alone, A takes it down to the same place;
// if c is carried by a run, A moves the run and takes c down onto it; if a card is built on c or the card
// under it comes down, A first takes c down onto p. Every rule above keeps some shortest winning line in
// that count too: they drop moves, reorder them or fold draws, and a card taken down and never used can
// be dropped with its way back up. So:
// - c going up is the only move of B (that of the first such column). A state proven lost through it is
//   lost, since B could only win if A could.
// - The search that proves losses searches no further from such a B when A is already recorded (seen, a
//   round of draws from one seen, or proven lost). The short searches do not skip these: B might be
//   marked lost through an A not yet settled.
// Why the search still finds a win when there is one: take, of the winnable states it searched, one
// nearest to a win (in the count above), and of those one with the most cards up. A free state is never
// reached by a card taken down (that leaves a waiting state), so a state left unsearched for its A was
// reached by a move that counts one, and its A, recorded, is nearer than the state it was reached from;
// and if the chosen state is such a B, its A is no farther and has a card more up. The clean moves above
// are offered whenever legal except from such a B, so a move that led to one is not put to sleep.
//
// Talon cards up whose foundation stays. Let B be a free state in which a talon card t could go up, in draw
// three only the last card of the talon, and the top d of t's foundation would count as safe (or there is
// none), and A the same state with t up. Then A is no farther from a win than B in the count above: some
// shortest winning line from B never moves d or the cards that make it safe (see "Foundation cards": the
// line without those moves still wins, in no more moves). Its moves before the first one that moves t can
// be made from A: they leave d on its foundation, so none goes onto t's foundation, and they play other
// talon cards, which A reaches as B does. In draw one every talon card is reachable at any time; in draw
// three t is last, so taking it out moves no other card's place, and A draws and recycles as B does,
// except that where B's draws end on t, A's end on the card before it, the end of its talon, from which
// the same draws follow. Then, if t goes up, A skips that move; if t goes onto a column, A takes it down
// from its foundation to the same place, and both reach the same state. So t going up is the only move of
// B, and B's place in the argument above is that of a state with a column top that can come back.
//
// Cards up rather than onto a column. In a free state B, a card c that could go up and would move alone
// (a column's only face-up card, or a talon card) is not moved onto a column top or into an empty column:
// let m be such a move and A the state with c up instead. Taking c down from A to where m puts it is free
// and gives exactly B·m: the card under c turns in both, or c's column empties in both, and in draw three
// the draw position is left at c's place in both. So A is no farther from a win than B·m, and B reaches
// each by a move that counts one: in the argument above A takes the place of B·m (c going up is offered,
// or asleep only where that argument finds its state reached another way). Clean moves left out this way
// (a card that turns a card, a talon card onto a card in draw three) make B a state that does not offer
// every clean move, so the move that led to it is not put to sleep either.
// The same holds a few steps later: let W be a waiting state reached from the last free state F by waiting
// moves x1 … xk of which at most one counts (the others take cards down), and m a follow-up that moves such
// a card c onto the waiting column. Waiting moves turn no card, so c was face up at F; a run lying on it
// could only have left by a move after which c is the waiting column, whose follow-ups take c up or go
// onto c, so c would not lie alone at W to be moved. So c lay alone at F (or in the talon, which waiting
// moves in draw three leave alone), and none of the x's moves c, covers it or takes its suit down (c would
// then lie on a column top, not alone), so c could go up from F too. From F with c up, x1 … xk and then c
// taken down onto the waiting column give exactly W·m, counting at most one move: F·(c up), a state F
// offers, is no farther than W when m begins a shortest line from W, and has a card more up. So W does not
// make m; the xs are still made when m was the only way on (W then has no move), which costs a state and
// keeps the test for them as it is.
namespace {

constexpr std::uint64_t Mix(std::uint64_t x) {
    x ^= x >> 30;
    x *= 0xbf58476d1ce4e5b9ULL;
    x ^= x >> 27;
    x *= 0x94d049bb133111ebULL;
    x ^= x >> 31;
    return x;
}

// A column card's share of the key depends on the card it lies on (52: the bottom of a column, or without
// pruning 53 + the column, where columns are not a set), and a face-down card adds one more. The cards under
// each card name every column from its bottom up, so the layout is told apart as a set of columns by the
// exclusive or of these shares alone, and a run that moves changes one of them, that of its lowest card.
struct Keys {
    std::uint64_t link[2][60][52];
    std::uint64_t faceDown[2][52];
    std::uint64_t foundation[2][4][14];
    std::uint64_t talon[2][25];

    constexpr Keys() : link(), faceDown(), foundation(), talon() {
        std::uint64_t seed = 0x2545F4914F6CDD1DULL;
        auto next = [&seed] {
            seed += 0x9e3779b97f4a7c15ULL;
            return Mix(seed);
        };
        for (int k = 0; k < 2; ++k) {
            for (auto& row : link[k]) {
                for (auto& value : row) {
                    value = next();
                }
            }
            for (auto& value : faceDown[k]) {
                value = next();
            }
            for (auto& row : foundation[k]) {
                for (auto& value : row) {
                    value = next();
                }
            }
            for (auto& value : talon[k]) {
                value = next();
            }
        }
    }
};

// Worked out by the compiler, so that reading them needs no check that they are made yet.
constexpr Keys kKeys;

constexpr const Keys& TheKeys() {
    return kKeys;
}

// Lookups instead of divisions by 13: these are asked for in every inner loop of the move generator.
struct CardFacts {
    std::uint8_t suit[52];
    std::uint8_t rank[52];
    constexpr CardFacts() : suit(), rank() {
        for (int card = 0; card < 52; ++card) {
            suit[card] = static_cast<std::uint8_t>(card / 13);
            rank[card] = static_cast<std::uint8_t>(card % 13 + 1);
        }
    }
};
constexpr CardFacts kCardFacts;

inline int SuitOf(std::uint8_t card) {
    return kCardFacts.suit[card];
}
inline int RankOf(std::uint8_t card) {
    return kCardFacts.rank[card];
}

// The two cards that can be built on each card, as bits by card index (none on an ace).
struct FittingCards {
    std::uint64_t on[52];
    constexpr FittingCards() : on() {
        for (int card = 0; card < 52; ++card) {
            const int rank = card % 13 + 1;
            const int other = (card / 13 & 1) ^ 1;
            on[card] = rank == 1 ? 0
                                 : std::uint64_t{1} << (other * 13 + rank - 2) |
                                       std::uint64_t{1} << ((other + 2) * 13 + rank - 2);
        }
    }
};
constexpr FittingCards kFittingCards;

inline std::uint64_t CardsFittingOn(std::uint8_t card) {
    return kFittingCards.on[card];
}

// Each card as a bit, and none for what stands for the bottom of a column (52 and up, see Search::Under),
// so that the card under another can be added to a set without asking whether there is one.
struct CardBits {
    std::uint64_t of[60];
    constexpr CardBits() : of() {
        for (int card = 0; card < 52; ++card) {
            of[card] = std::uint64_t{1} << card;
        }
    }
};
constexpr CardBits kCardBits;

inline std::uint64_t BitOf(int card) {
    return kCardBits.of[card];
}

constexpr std::uint64_t kKings =
    std::uint64_t{1} << 12 | std::uint64_t{1} << 25 | std::uint64_t{1} << 38 | std::uint64_t{1} << 51;

// The cards that fit on any card of a set, the whole set at once: one rank lower, of the other colour.
// Bits run by suit (spades, hearts, clubs, diamonds), thirteen ranks each, so a colour's ranks are two
// fields 26 bits apart.
constexpr std::uint64_t ChildrenOf(std::uint64_t cards) {
    const std::uint64_t black = (cards | cards >> 26) & 0x1fff;
    const std::uint64_t red = (cards >> 13 | cards >> 39) & 0x1fff;
    return (black >> 1) << 13 | (black >> 1) << 39 | (red >> 1) | (red >> 1) << 26;
}

constexpr bool ChildrenAgreeWithTheTable() {
    for (int card = 0; card < 52; ++card) {
        if (ChildrenOf(std::uint64_t{1} << card) != kFittingCards.on[card]) {
            return false;
        }
    }
    return true;
}
static_assert(ChildrenAgreeWithTheTable());

// The two cards each card fits on (a king's are 52, no card: kings go to empty columns).
struct ParentCards {
    std::uint8_t of[52][2];
    constexpr ParentCards() : of() {
        for (int card = 0; card < 52; ++card) {
            const int rank = card % 13 + 1;
            const int other = (card / 13 & 1) ^ 1;
            of[card][0] = static_cast<std::uint8_t>(rank == 13 ? 52 : other * 13 + rank);
            of[card][1] = static_cast<std::uint8_t>(rank == 13 ? 52 : (other + 2) * 13 + rank);
        }
    }
};
constexpr ParentCards kParentCards;

// For each suit and count of its foundation, the next card to go up and the top card, as bits.
struct FoundationCards {
    std::uint64_t next[4][14];
    std::uint64_t top[4][14];
    constexpr FoundationCards() : next(), top() {
        for (int suit = 0; suit < 4; ++suit) {
            for (int count = 0; count <= 13; ++count) {
                next[suit][count] = count < 13 ? std::uint64_t{1} << (suit * 13 + count) : 0;
                top[suit][count] = count > 0 ? std::uint64_t{1} << (suit * 13 + count - 1) : 0;
            }
        }
    }
};
constexpr FoundationCards kFoundationCards;

// The top bit of each byte where the byte of a is at most that of b (bytes below 128).
constexpr std::uint32_t AtMost(std::uint32_t a, std::uint32_t b) {
    return ((b | 0x80808080u) - a) & 0x80808080u;
}

// Every card of each set of suits, by a bit per suit.
struct SuitCards {
    std::uint64_t of[16];
    constexpr SuitCards() : of() {
        for (int suits = 0; suits < 16; ++suits) {
            for (int suit = 0; suit < 4; ++suit) {
                of[suits] |= (suits >> suit & 1) != 0 ? std::uint64_t{0x1fff} << (suit * 13) : 0;
            }
        }
    }
};
constexpr SuitCards kSuitCards;

// Every card of the suits whose byte has its top bit set.
inline std::uint64_t SuitsFlagged(std::uint32_t flags) {
    // Gathers the four flags into four adjacent bits; the products do not overlap, so nothing carries.
    return kSuitCards.of[((std::uint64_t{flags} >> 7 & 0x01010101u) * 0x204081u) >> 21 & 0xf];
}

// The bits set in a word, by shifts and masks: the processors the game is built for need not have an
// instruction for it.
constexpr int CountBits(std::uint32_t x) {
    x = x - ((x >> 1) & 0x55555555u);
    x = (x & 0x33333333u) + ((x >> 2) & 0x33333333u);
    x = (x + (x >> 4)) & 0x0f0f0f0fu;
    return static_cast<int>((x * 0x01010101u) >> 24);
}

} // namespace

void Search::Load(const Position& start) {
    drawCount_ = start.drawCount;
    Snapshot snapshot{};
    int at = 0;
    for (int c = 0; c < 7; ++c) {
        for (const Card& card : start.columns[c]) {
            snapshot.cards[at++] = static_cast<std::uint8_t>(card.Index());
        }
        snapshot.count[c] = static_cast<std::uint8_t>(start.columns[c].size());
        snapshot.down[c] = static_cast<std::uint8_t>(start.faceDown[c]);
    }
    for (int s = 0; s < 4; ++s) {
        snapshot.foundations[s] = static_cast<std::uint8_t>(start.foundations[s]);
    }
    const int talonStart = at;
    for (const Card& card : start.waste) {
        snapshot.cards[at++] = static_cast<std::uint8_t>(card.Index());
    }
    snapshot.talonPos = static_cast<std::uint8_t>(at - talonStart);
    for (auto it = start.stock.rbegin(); it != start.stock.rend(); ++it) {
        snapshot.cards[at++] = static_cast<std::uint8_t>(it->Index());
    }
    snapshot.talonSize = static_cast<std::uint8_t>(at - talonStart);
    Restore(snapshot);
}

void Search::Save(Snapshot& snapshot) const {
    int at = 0;
    for (int c = 0; c < 7; ++c) {
        const Column& column = columns_[c];
        std::copy(column.cards, column.cards + column.count, snapshot.cards + at);
        at += column.count;
        snapshot.count[c] = column.count;
        snapshot.down[c] = column.down;
    }
    std::copy(talon_, talon_ + talonSize_, snapshot.cards + at);
    std::copy(foundations_, foundations_ + 4, snapshot.foundations);
    snapshot.talonSize = static_cast<std::uint8_t>(talonSize_);
    snapshot.talonPos = static_cast<std::uint8_t>(talonPos_);
}

// Every table kept beside the cards is made anew here, the one way a state is set up.
void Search::Restore(const Snapshot& snapshot) {
    const Keys& keys = TheKeys();
    layoutHash_ = 0;
    layoutCheck_ = 0;
    faceUp_ = 0;
    inTalon_ = 0;
    int at = 0;
    for (int c = 0; c < 7; ++c) {
        Column& column = columns_[c];
        column.count = 0;
        column.down = 0;
        // What the bottom card lies on, for the key: with pruning columns are a set, so all bottoms are alike.
        column.cards[kMaxColumn - 1] = static_cast<std::uint8_t>(pruning_ ? 52 : 53 + c);
        for (int i = 0; i < snapshot.count[c]; ++i) {
            const std::uint8_t card = snapshot.cards[at++];
            const int under = Under(c, i);
            layoutHash_ ^= keys.link[0][under][card];
            layoutCheck_ ^= keys.link[1][under][card];
            columnOf_[card] = static_cast<std::uint8_t>(c);
            faceUp_ |= std::uint64_t{1} << card;
            column.cards[i] = card;
            column.count = static_cast<std::uint8_t>(i + 1);
        }
        SetDown(c, snapshot.down[c]);
        TurnUp(c);
    }
    nextUp_ = foundationTops_ = foundationHash_ = foundationCheck_ = 0;
    for (int s = 0; s < 4; ++s) {
        foundations_[s] = 0;
        nextUp_ |= kFoundationCards.next[s][0];
        foundationHash_ ^= keys.foundation[0][s][0];
        foundationCheck_ ^= keys.foundation[1][s][0];
    }
    for (int s = 0; s < 4; ++s) {
        foundations_[s] = snapshot.foundations[s];
        FoundationChanged(s, 0);
    }
    // The moves keep these up card by card; here they are made from the columns.
    tops_ = bases_ = 0;
    empty_ = 0;
    for (int c = 0; c < 7; ++c) {
        const Column& column = columns_[c];
        if (column.count > 0) {
            tops_ |= BitOf(column.cards[column.count - 1]);
            bases_ |= BitOf(column.cards[column.down]);
        } else {
            empty_ |= 1u << c;
        }
    }
    talonSize_ = snapshot.talonSize;
    talonPos_ = snapshot.talonPos;
    for (int i = 0; i < talonSize_; ++i) {
        talon_[i] = snapshot.cards[at + i];
        inTalon_ |= std::uint64_t{1} << talon_[i];
        talonSlot_[talon_[i]] = static_cast<std::uint8_t>(i);
    }
    talonSlots_ = (std::uint32_t{1} << talonSize_) - 1;
}

inline std::uint64_t Search::TopOf(int c) const {
    const Column& column = columns_[c];
    return column.count > 0 ? BitOf(column.cards[column.count - 1]) : 0;
}

inline void Search::FoundationChanged(int suit, int before) {
    const Keys& keys = TheKeys();
    const int count = foundations_[suit];
    foundationHash_ ^= keys.foundation[0][suit][before] ^ keys.foundation[0][suit][count];
    foundationCheck_ ^= keys.foundation[1][suit][before] ^ keys.foundation[1][suit][count];
    const std::uint64_t field = std::uint64_t{0x1fff} << (suit * 13);
    nextUp_ = (nextUp_ & ~field) | kFoundationCards.next[suit][count];
    foundationTops_ = (foundationTops_ & ~field) | kFoundationCards.top[suit][count];
    // Most moves onto a foundation or off it are taken back before the generator runs again.
    safetyStale_ = true;
}

void Search::UpdateSafety() {
    if (!safetyStale_) {
        return;
    }
    safetyStale_ = false;
    std::uint32_t own;
    std::memcpy(&own, foundations_, sizeof own);
    // They follow from the four counts alone, and the search keeps going back and forth between a few of
    // them (a card up, and back), so the last few are kept.
    SafetyOf& known = safetyOf_[(own * 0x9e3779b1u) >> (32 - kSafetyBits)];
    if (known.own != own) {
        known.own = own;
        Safety(own, nextUp_, foundationTops_, known.safeNext, known.comeDown, known.belowComesDown);
    }
    safeNext_ = known.safeNext;
    comeDown_ = known.comeDown;
    belowComesDown_ = known.belowComesDown;
}

// Which foundation cards count as safe (see the top of the file): with the other colour's foundations at a
// and b cards and the other foundation of its colour at c, a card of rank r is safe when a >= r - 1,
// b >= r - 1 and c >= r - 2. The four suits are worked out at once, one byte each: byte s of own holds
// suit s's count.
inline void Search::Safety(std::uint32_t own, std::uint64_t nextUp, std::uint64_t tops,
                           std::uint64_t& safeNext, std::uint64_t& comeDown, std::uint64_t& belowComesDown) {
    static_assert(std::endian::native == std::endian::little);
    // Byte s of other holds the count of suit s ^ 1, of opposite that of s ^ 3 (the other colour), of same
    // that of s ^ 2.
    const std::uint32_t other = (own & 0x00ff00ffu) << 8 | (own >> 8 & 0x00ff00ffu);
    const std::uint32_t opposite = __builtin_bswap32(own);
    const std::uint32_t same = own << 16 | own >> 16;
    // Safe with r - 1 = count (the next card), r = count (the top) and r - 1 = count - 1 (the card under it).
    auto safeAt = [&](std::uint32_t slack) {
        return AtMost(own, other + slack * 0x01010101u) & AtMost(own, opposite + slack * 0x01010101u) &
               AtMost(own, same + (slack + 1) * 0x01010101u);
    };
    safeNext = nextUp & SuitsFlagged(safeAt(0));
    comeDown = tops & SuitsFlagged(~safeAt(1));
    belowComesDown = tops & SuitsFlagged(~safeAt(2));
}

inline int Search::Under(int c, int index) const {
    // The column's last byte stands for its bottom (see Restore), so index 0 needs no test.
    return columns_[c].cards[(index - 1) & (kMaxColumn - 1)];
}

// A card put on a column face up: the lowest face-up card if it lies on none or on a face-down one.
inline void Search::PushCard(int c, std::uint8_t card) {
    Column& column = columns_[c];
    const Keys& keys = TheKeys();
    const int under = Under(c, column.count);
    layoutHash_ ^= keys.link[0][under][card];
    layoutCheck_ ^= keys.link[1][under][card];
    tops_ ^= BitOf(under) ^ BitOf(card);
    bases_ ^= column.count == column.down ? BitOf(card) : 0;
    empty_ &= ~(1u << c);
    columnOf_[card] = static_cast<std::uint8_t>(c);
    column.cards[column.count++] = card;
    faceUp_ |= std::uint64_t{1} << card;
}

inline std::uint8_t Search::PopCard(int c) {
    Column& column = columns_[c];
    const Keys& keys = TheKeys();
    const std::uint8_t card = column.cards[--column.count];
    const int under = Under(c, column.count);
    layoutHash_ ^= keys.link[0][under][card];
    layoutCheck_ ^= keys.link[1][under][card];
    tops_ ^= BitOf(under) ^ BitOf(card);
    bases_ ^= column.count == column.down ? BitOf(card) : 0;
    empty_ |= column.count == 0 ? 1u << c : 0u;
    faceUp_ &= ~(std::uint64_t{1} << card);
    return card;
}

// Copies of fixed length need no loop (the array has room for them past the talon's end), and through a
// local copy they need no call to a function that allows for overlap.
void Search::ShiftTalon(int from, int to) {
    std::uint8_t cards[kMaxTalon];
    std::memcpy(cards, &talon_[from], kMaxTalon);
    std::memcpy(&talon_[to], cards, kMaxTalon);
}

// The cards stay face up. The work is gathered in locals: a store to a byte array could change any member
// as far as the compiler knows, so members would be read and written again after each one.
[[gnu::always_inline]] inline void Search::MoveRun(int from, int to, int count) {
    Column& source = columns_[from];
    Column& target = columns_[to];
    const Keys& keys = TheKeys();
    const int first = source.count - count;
    const int at = target.count;
    // Only the lowest card of the run lies on another card now.
    const std::uint8_t lowest = source.cards[first];
    const int before = Under(from, first);
    const int after = Under(to, at);
    layoutHash_ ^= keys.link[0][before][lowest] ^ keys.link[0][after][lowest];
    layoutCheck_ ^= keys.link[1][before][lowest] ^ keys.link[1][after][lowest];
    // The run's top card stays a top; the cards under the run's lowest, before and after, trade places.
    tops_ ^= BitOf(before) ^ BitOf(after);
    // The lowest card is the lowest face-up one where it lies on no card or a face-down one.
    const bool baseBefore = first == source.down;
    const bool baseAfter = at == target.down;
    bases_ ^= BitOf(lowest) & (std::uint64_t{0} - static_cast<std::uint64_t>(baseBefore != baseAfter));
    empty_ ^= static_cast<unsigned>(first == 0) << from ^ static_cast<unsigned>(at == 0) << to;
    // A run has at most 13 cards and a column room for 16 beyond its longest (see kMaxColumn): the copy
    // needs no loop. Whatever it copies past the run lies past the column's top, where nothing is read.
    std::uint8_t run[16];
    std::memcpy(run, &source.cards[first], sizeof run);
    std::memcpy(&target.cards[at], run, sizeof run);
    for (int i = 0; i < count; ++i) {
        columnOf_[run[i]] = static_cast<std::uint8_t>(to);
    }
    source.count = static_cast<std::uint8_t>(first);
    target.count = static_cast<std::uint8_t>(at + count);
}

void Search::SetDown(int c, int down) {
    Column& column = columns_[c];
    const Keys& keys = TheKeys();
    for (int i = down; i < column.down && i < column.count; ++i) {
        faceUp_ |= std::uint64_t{1} << column.cards[i];
        layoutHash_ ^= keys.faceDown[0][column.cards[i]];
        layoutCheck_ ^= keys.faceDown[1][column.cards[i]];
    }
    for (int i = column.down; i < down && i < column.count; ++i) {
        faceUp_ &= ~(std::uint64_t{1} << column.cards[i]);
        layoutHash_ ^= keys.faceDown[0][column.cards[i]];
        layoutCheck_ ^= keys.faceDown[1][column.cards[i]];
    }
    column.down = static_cast<std::uint8_t>(down);
}

bool Search::TurnUp(int c) {
    const Column& column = columns_[c];
    if (column.down > 0 && column.down >= column.count) {
        SetDown(c, column.count - 1);
        bases_ |= BitOf(column.cards[column.down]);
        return true;
    }
    return false;
}

// Takes back TurnUp: the column's one face-up card, its top, goes face down again.
void Search::TurnDown(int c) {
    const Column& column = columns_[c];
    bases_ ^= BitOf(column.cards[column.down]);
    SetDown(c, column.down + 1);
}

// The record is put together in a register and stored in one piece: put together from single bytes in memory
// and read back whole before those stores are done, it would stall the processor.
Search::Undo Search::MakeUndo(const Step& step, std::uint8_t card, bool flipped, int oldTalonPos) {
    static_assert(std::endian::native == std::endian::little && sizeof(Undo) == 8);
    const std::uint64_t bits = std::uint64_t{step.kind} | std::uint64_t{step.a} << 8 | std::uint64_t{step.b} << 16 |
                               std::uint64_t{step.count} << 24 | std::uint64_t{card} << 32 |
                               std::uint64_t{flipped} << 40 | static_cast<std::uint64_t>(oldTalonPos) << 48;
    Undo undo;
    std::memcpy(&undo, &bits, sizeof undo);
    return undo;
}

void Search::Do(const Step& step) {
    const int oldTalonPos = talonPos_;
    std::uint8_t card = 0;
    bool flipped = false;
    switch (step.kind) {
    case columnToFoundation:
        card = PopCard(step.a);
        ++foundations_[SuitOf(card)];
        flipped = TurnUp(step.a);
        FoundationChanged(SuitOf(card), RankOf(card) - 1);
        break;
    case columnToColumn: {
        MoveRun(step.a, step.b, step.count);
        flipped = TurnUp(step.a);
        break;
    }
    case talonToFoundation:
    case talonToColumn: {
        card = talon_[step.a];
        inTalon_ &= ~(std::uint64_t{1} << card);
        talonSlots_ &= ~(std::uint32_t{1} << talonSlot_[card]);
        ShiftTalon(step.a + 1, step.a);
        --talonSize_;
        talonPos_ = step.a;
        if (step.kind == talonToFoundation) {
            ++foundations_[SuitOf(card)];
            FoundationChanged(SuitOf(card), RankOf(card) - 1);
        } else {
            PushCard(step.b, card);
        }
        break;
    }
    case foundationToColumn:
        card = static_cast<std::uint8_t>(step.a * 13 + foundations_[step.a] - 1);
        --foundations_[step.a];
        PushCard(step.b, card);
        FoundationChanged(step.a, RankOf(card));
        break;
    }
    undo_.push_back(MakeUndo(step, card, flipped, oldTalonPos));
}

void Search::UndoTo(std::size_t mark) {
    while (undo_.size() > mark) {
        const Undo undo = undo_.back();
        undo_.pop_back();
        const Step& step = undo.step;
        switch (step.kind) {
        case columnToFoundation:
            if (undo.flipped) {
                TurnDown(step.a);
            }
            --foundations_[SuitOf(undo.card)];
            PushCard(step.a, undo.card);
            FoundationChanged(SuitOf(undo.card), RankOf(undo.card));
            break;
        case columnToColumn: {
            if (undo.flipped) {
                TurnDown(step.a);
            }
            MoveRun(step.b, step.a, step.count);
            break;
        }
        case talonToFoundation:
        case talonToColumn:
            if (step.kind == talonToFoundation) {
                --foundations_[SuitOf(undo.card)];
                FoundationChanged(SuitOf(undo.card), RankOf(undo.card));
            } else {
                PopCard(step.b);
            }
            ShiftTalon(step.a, step.a + 1);
            talon_[step.a] = undo.card;
            inTalon_ |= std::uint64_t{1} << undo.card;
            talonSlots_ |= std::uint32_t{1} << talonSlot_[undo.card];
            ++talonSize_;
            talonPos_ = undo.oldTalonPos;
            break;
        case foundationToColumn:
            PopCard(step.b);
            ++foundations_[step.a];
            FoundationChanged(step.a, RankOf(undo.card) - 1);
            break;
        }
    }
}

void Search::PlaySafeCards() {
    // In passes over the columns, then the talon, each playing what is safe when its turn comes.
    UpdateSafety();
    while ((tops_ & safeNext_) != 0 || (drawCount_ == 1 && (inTalon_ & safeNext_) != 0)) {
        for (int c = 0; c < 7; ++c) {
            if ((TopOf(c) & safeNext_) != 0) {
                Do(Step{columnToFoundation, static_cast<std::uint8_t>(c), 0, 1});
                UpdateSafety();
            }
        }
        if (drawCount_ == 1) {
            for (std::uint32_t from = 0, places; (places = TalonPlaces(inTalon_ & safeNext_) >> from) != 0;) {
                from += static_cast<std::uint32_t>(__builtin_ctz(places));
                Do(Step{talonToFoundation, static_cast<std::uint8_t>(from), 0, 1});
                UpdateSafety();
            }
        }
    }
}

namespace {

// Which talon cards the draws can bring to the waste top, by talon size and draw position: it depends on
// nothing else, so draw three looks it up instead of stepping through the draws at every state.
struct ThreeDrawReach {
    std::uint32_t mask[Search::kMaxTalon + 1][Search::kMaxTalon + 1];
    constexpr ThreeDrawReach() : mask() {
        for (int size = 1; size <= Search::kMaxTalon; ++size) {
            for (int at = 0; at <= size; ++at) {
                std::uint32_t reach = at > 0 ? std::uint32_t{1} << (at - 1) : 0;
                for (int pos = at; pos < size;) {
                    pos = pos + 3 < size ? pos + 3 : size;
                    reach |= std::uint32_t{1} << (pos - 1);
                }
                for (int pos = 0; pos < size;) {
                    pos = pos + 3 < size ? pos + 3 : size;
                    reach |= std::uint32_t{1} << (pos - 1);
                }
                mask[size][at] = reach;
            }
        }
    }
};
constexpr ThreeDrawReach kThreeDrawReach;

} // namespace

// The next place of a set of talon places to offer a play from, taken out of the set: in draw three from the
// end of the talon back (see the top of the file), in draw one from its start.
inline int Search::TakeTalonPlace(std::uint32_t& places) const {
    const int place = talonFromEnd_ ? 31 - __builtin_clz(places) : __builtin_ctz(places);
    places &= ~(std::uint32_t{1} << place);
    return place;
}

std::uint32_t Search::TalonPlaces(std::uint64_t cards) const {
    std::uint32_t places = 0;
    for (; cards != 0; cards &= cards - 1) {
        const std::uint32_t slot = talonSlot_[__builtin_ctzll(cards)];
        places |= std::uint32_t{1} << CountBits(talonSlots_ & ((std::uint32_t{1} << slot) - 1));
    }
    return places;
}

std::uint64_t Search::ReachableCards() const {
    std::uint64_t cards = 0;
    for (std::uint32_t mask = ReachableTalon(); mask != 0; mask &= mask - 1) {
        cards |= std::uint64_t{1} << talon_[__builtin_ctz(mask)];
    }
    return cards;
}

std::uint32_t Search::ReachableTalon() const {
    if (drawCount_ == 1) {
        return (std::uint32_t{1} << talonSize_) - 1;
    }
    return kThreeDrawReach.mask[talonSize_][talonPos_];
}

Search::Pending Search::PendingAfter(const Step& step) const {
    Pending pending;
    if (!pruning_) {
        return pending;
    }
    if (step.kind == columnToColumn && undo_.back().flipped == 0) {
        const bool emptied = columns_[step.a].count == 0;
        pending = Pending{emptied ? Pending::onto : Pending::exposed, 0, step.a, step.b};
    } else if (step.kind == foundationToColumn) {
        pending = Pending{Pending::pulled, step.a, step.b, 0};
    } else if (drawCount_ == 1 && step.kind == talonToColumn) {
        pending = Pending{Pending::onto, 0, step.b, 0};
    }
    return pending;
}

void Search::Shuffle(std::size_t begin) {
    if (!shuffling_ || steps_.size() - begin < 2) {
        return;
    }
    // Foundation plays stay in front: they rarely hurt, and shuffling them behind the rest costs wins.
    std::size_t first = begin;
    while (first < steps_.size() &&
           (steps_[first].kind == columnToFoundation || steps_[first].kind == talonToFoundation)) {
        ++first;
    }
    for (std::size_t i = steps_.size(); i > first + 1; --i) {
        shuffle_ += 0x9e3779b97f4a7c15ULL;
        std::swap(steps_[i - 1], steps_[first + Mix(shuffle_) % (i - first)]);
    }
}

void Search::GenerateInOrder(const Pending& pending, bool nearFree) {
    if (pending.kind != Pending::none) {
        GenerateWaiting(pending, nearFree);
    } else {
        GenerateFree();
    }
}

void Search::GenerateFree() {
    UpdateSafety();
    auto add = [this](int kind, int a, int b, int count) {
        steps_.push_back(Step{static_cast<std::uint8_t>(kind), static_cast<std::uint8_t>(a),
                              static_cast<std::uint8_t>(b), static_cast<std::uint8_t>(count)});
    };
    // Which moves exist follows no pattern a branch could learn, so the cards that could move are gathered as
    // bits (by card index) first, and the loops below run over the moves found, not over every place.
    const std::uint64_t tops = tops_;
    const unsigned empty = empty_;
    // The cards that may be built on, and the empty columns a king may go to (with pruning only the first).
    const std::uint64_t targetTops = tops;
    const unsigned kingColumns = pruning_ ? empty & (0u - empty) : empty;
    const std::uint64_t fittingAny = ChildrenOf(targetTops) | (kingColumns != 0 ? kKings : 0);
    // A card that can go up is not moved alone onto a column: going up and coming down there does as much.
    const std::uint64_t fitting =
        upNotOnto_ ? fittingAny & ~(nextUp_ & ((tops & bases_) | inTalon_)) : fittingAny;
    // The columns a card could be built on.
    auto targets = [&](std::uint8_t card) {
        const std::uint8_t* parents = kParentCards.of[card];
        return static_cast<unsigned>(targetTops >> parents[0] & 1) << columnOf_[parents[0]] |
               static_cast<unsigned>(targetTops >> parents[1] & 1) << columnOf_[parents[1]] |
               (RankOf(card) == 13 ? kingColumns : 0u);
    };
    auto addEach = [&](unsigned columns, int kind, int a, int count) {
        for (; columns != 0; columns &= columns - 1) {
            add(kind, a, __builtin_ctz(columns), count);
        }
    };
    auto columnsOf = [this](std::uint64_t cards) {
        unsigned columns = 0;
        for (; cards != 0; cards &= cards - 1) {
            columns |= 1u << columnOf_[__builtin_ctzll(cards)];
        }
        return columns;
    };
    const std::uint32_t reachable = ReachableTalon();
    // A move that waits for a follow-up is only made when one may exist: the state after it would have no
    // other moves. So note every card a follow-up could move: reachable talon cards, face-up cards, and
    // foundation tops that may come down.
    std::uint64_t movable = 0;
    std::uint64_t talonCards = 0;
    if (pruning_) {
        talonCards = drawCount_ == 1 ? inTalon_ : ReachableCards();
        movable = faceUp_ | talonCards | comeDown_;
    }

    auto canMove = [&](int suit, int rank) { return (movable >> (suit * 13 + rank - 1) & 1) != 0; };
    // Whether some card could be built on this one.
    auto canTake = [&](std::uint8_t card) { return (movable & CardsFittingOn(card)) != 0; };

    const std::uint64_t nextUp = nextUp_;
    // Cheap progress first: cards to the foundations, then moves that turn a card.
    // A column top lying on a face-up card that can go up is the only move (see the top of the file).
    onlyUp_ = false;
    if (upFirst_) {
        for (unsigned upTops = columnsOf(tops & nextUp); upTops != 0; upTops &= upTops - 1) {
            const int c = __builtin_ctz(upTops);
            if (columns_[c].count - 1 > columns_[c].down) {
                add(columnToFoundation, c, 0, 1);
                onlyUp_ = true;
                return;
            }
        }
    }
    // So is a talon card that can go up while its foundation's top never comes down; in draw three only the
    // last one, whose leaving shifts no later draw.
    if (talonUpFirst_ && (inTalon_ & nextUp) != 0) {
        std::uint64_t up = inTalon_ & nextUp;
        if (drawCount_ == 3) {
            up &= std::uint64_t{1} << talon_[talonSize_ - 1];
        }
        for (; up != 0; up &= up - 1) {
            const auto card = static_cast<std::uint8_t>(__builtin_ctzll(up));
            if ((comeDown_ & std::uint64_t{0x1fff} << (SuitOf(card) * 13)) == 0) {
                add(talonToFoundation, __builtin_ctz(TalonPlaces(std::uint64_t{1} << card)), 0, 1);
                onlyUp_ = true;
                return;
            }
        }
    }
    // A clean move left out that way, a card turning a card or a draw-three talon card, counts the same.
    if (const std::uint64_t leftOut = fittingAny & ~fitting; leftOut != 0) {
        for (std::uint64_t cards = leftOut & bases_; cards != 0; cards &= cards - 1) {
            onlyUp_ = onlyUp_ || columns_[columnOf_[__builtin_ctzll(cards)]].down > 0;
        }
        onlyUp_ = onlyUp_ || (drawCount_ == 3 && (leftOut & talonCards) != 0);
    }
    for (unsigned upTops = columnsOf(tops & nextUp); upTops != 0; upTops &= upTops - 1) {
        add(columnToFoundation, __builtin_ctz(upTops), 0, 1);
    }
    if ((inTalon_ & nextUp) != 0) {
        for (std::uint32_t mask = TalonPlaces(inTalon_ & nextUp) & reachable; mask != 0;) {
            add(talonToFoundation, TakeTalonPlace(mask), 0, 1);
        }
    }
    // Columns with the most face-down cards first: turning those cards is what most deals are short of.
    // Only the few columns whose run has somewhere to go are put in order.
    // The lowest face-up cards that fit somewhere: of columns with cards face down, or of columns to empty.
    const unsigned fittingBases = columnsOf(bases_ & fitting);
    unsigned turning = 0;
    for (unsigned columns = fittingBases; columns != 0; columns &= columns - 1) {
        const int c = __builtin_ctz(columns);
        turning |= columns_[c].down > 0 ? 1u << c : 0u;
    }
    if (turning != 0) {
        std::uint8_t order[7];
        int movers = 0;
        for (unsigned columns = turning; columns != 0; columns &= columns - 1) {
            const int c = __builtin_ctz(columns);
            int j = movers++;
            for (; j > 0 && columns_[order[j - 1]].down < columns_[c].down; --j) {
                order[j] = order[j - 1];
            }
            order[j] = static_cast<std::uint8_t>(c);
        }
        for (int k = 0; k < movers; ++k) {
            const Column& column = columns_[order[k]];
            addEach(targets(column.cards[column.down]), columnToColumn, order[k], column.count - column.down);
        }
    }
    // In draw one a talon card on a column waits for a card built on it, unless it was the last one.
    if ((inTalon_ & fitting) != 0) {
        const bool talonWaits = pruning_ && drawCount_ == 1 && talonSize_ > 1;
        for (std::uint32_t mask = TalonPlaces(inTalon_ & fitting) & reachable; mask != 0;) {
            const int i = TakeTalonPlace(mask);
            if (!talonWaits || canTake(talon_[i])) {
                addEach(targets(talon_[i]), talonToColumn, i, 1);
            }
        }
    }
    // Moves that empty a column, then runs split off the middle of a column. An emptied column waits for a
    // king, which only goes to the first empty column (so no column after it is emptied).
    unsigned emptying = fittingBases & ~turning;
    if (pruning_) {
        emptying &= (movable & kKings) != 0 ? ~columnsOf(bases_ & fitting & kKings) : 0u;
        emptying &= empty != 0 ? (empty & (0u - empty)) - 1 : 0x7fu;
    }
    for (unsigned columns = emptying; columns != 0; columns &= columns - 1) {
        const int c = __builtin_ctz(columns);
        const unsigned to = targets(columns_[c].cards[0]);
        // The column waits for a king, so it is only emptied when one could go there.
        if (!pruning_ || LeadsSomewhere(Step{columnToColumn, static_cast<std::uint8_t>(c),
                                             static_cast<std::uint8_t>(__builtin_ctz(to)), columns_[c].count},
                                        talonCards)) {
            addEach(to, columnToColumn, c, columns_[c].count);
        }
    }
    // A split run starts at a face-up card above the lowest one. It leaves the card under it waiting to go up
    // or to take the twin of the run's first card.
    std::uint64_t splitting = ChildrenOf(targetTops) & faceUp_ & ~bases_;
    if (splitting != 0) {
        // By source column, then by target column: at most one card of a column fits a given target.
        std::uint8_t split[7][7];
        unsigned splitTargets[7] = {};
        unsigned sources = 0;
        for (; splitting != 0; splitting &= splitting - 1) {
            const auto card = static_cast<std::uint8_t>(__builtin_ctzll(splitting));
            const int c = columnOf_[card];
            const Column& column = columns_[c];
            // The face-up run descends one rank a card from its lowest card.
            const int index = column.down + RankOf(column.cards[column.down]) - RankOf(card);
            if (pruning_) {
                const std::uint8_t under = column.cards[index - 1];
                if ((nextUp >> under & 1) == 0 && !canMove(SuitOf(card) ^ 2, RankOf(card))) {
                    continue;
                }
            }
            const unsigned to = targets(card);
            sources |= 1u << c;
            splitTargets[c] |= to;
            for (unsigned mask = to; mask != 0; mask &= mask - 1) {
                split[c][__builtin_ctz(mask)] = static_cast<std::uint8_t>(column.count - index);
            }
        }
        for (; sources != 0; sources &= sources - 1) {
            const int c = __builtin_ctz(sources);
            for (unsigned mask = splitTargets[c]; mask != 0; mask &= mask - 1) {
                add(columnToColumn, c, __builtin_ctz(mask), split[c][__builtin_ctz(mask)]);
            }
        }
    }
    // Foundation tops that may come down (with pruning, those not safe) and fit somewhere, by suit.
    const std::uint64_t downs = pruning_ ? comeDown_ : foundationTops_;
    for (std::uint64_t down = downs & fitting; down != 0; down &= down - 1) {
        const auto card = static_cast<std::uint8_t>(__builtin_ctzll(down));
        const int s = SuitOf(card);
        if (!pruning_ || canTake(card) || (belowComesDown_ >> card & 1) != 0) {
            // The card waits for a card built on it or for the one under it to come down as well.
            addEach(targets(card), foundationToColumn, s, 1);
        }
    }
}

inline Search::Waiting Search::WaitingNow(const Pending& pending) {
    UpdateSafety();
    Waiting w;
    const Column& waiting = columns_[pending.column];
    w.firstEmpty = empty_ & (0u - empty_);
    w.top = TopOf(pending.column);
    w.fitting = waiting.count > 0                      ? CardsFittingOn(waiting.cards[waiting.count - 1])
                : w.firstEmpty == 1u << pending.column ? kKings
                                                       : 0;
    w.faceUp = faceUp_;
    w.bases = bases_;
    w.tops = tops_;
    w.talon = drawCount_ == 1 ? inTalon_ : ReachableCards();
    w.nextUp = nextUp_;
    w.comeDown = comeDown_;
    w.belowComesDown = belowComesDown_;
    w.movable = faceUp_ | w.talon | comeDown_;
    w.talonWaits = drawCount_ == 1 && talonSize_ > 1;
    return w;
}

// The moves of a waiting state, in the order of the full generator's rules (which see for why each is
// offered): the uncovered card up, runs that turn a card by the number face down (most first), talon
// cards, runs that empty a column, runs split off the middle of one, foundation cards. Each goes onto the
// waiting column, save the next card down of a suit just taken down, which may go anywhere. Add returns
// true to stop at that move, and so does this.
template <typename Add>
[[gnu::always_inline]] inline bool Search::WaitingMoves(const Waiting& w, const Pending& pending,
                                                        Add&& add) const {
    const int to = pending.column;
    auto canTake = [&](int card) {
        return (w.movable & CardsFittingOn(static_cast<std::uint8_t>(card))) != 0;
    };
    if (pending.kind == Pending::exposed && (w.top & w.nextUp) != 0 && add(columnToFoundation, to, 0, 1)) {
        return true;
    }
    // At most four cards fit (kings into an empty column), each the base of at most one column.
    std::uint8_t turning[4];
    std::uint8_t emptying[4];
    int turns = 0;
    int empties = 0;
    const bool kingMovable = (w.movable & kKings) != 0;
    for (std::uint64_t bases = w.bases & w.fitting; bases != 0; bases &= bases - 1) {
        const auto card = static_cast<std::uint8_t>(__builtin_ctzll(bases));
        const std::uint8_t c = columnOf_[card];
        if (columns_[c].down > 0) {
            int j = turns++;
            for (; j > 0 && (columns_[turning[j - 1]].down < columns_[c].down ||
                             (columns_[turning[j - 1]].down == columns_[c].down && turning[j - 1] > c));
                 --j) {
                turning[j] = turning[j - 1];
            }
            turning[j] = c;
        } else if (kingMovable && RankOf(card) != 13 && (w.firstEmpty == 0 || (1u << c) < w.firstEmpty)) {
            int j = empties++;
            for (; j > 0 && emptying[j - 1] > c; --j) {
                emptying[j] = emptying[j - 1];
            }
            emptying[j] = c;
        }
    }
    for (int k = 0; k < turns; ++k) {
        const Column& column = columns_[turning[k]];
        if (add(columnToColumn, turning[k], to, column.count - column.down)) {
            return true;
        }
    }
    if (std::uint64_t talon = w.talon & w.fitting; talon != 0) {
        // The cards by their place in the talon, which is the order of the places they were loaded at.
        std::uint8_t cards[4];
        int count = 0;
        for (; talon != 0; talon &= talon - 1) {
            const auto card = static_cast<std::uint8_t>(__builtin_ctzll(talon));
            if (!w.talonWaits || canTake(card)) {
                int j = count++;
                for (; j > 0 && talonSlot_[cards[j - 1]] > talonSlot_[card]; --j) {
                    cards[j] = cards[j - 1];
                }
                cards[j] = card;
            }
        }
        for (int n = 0; n < count; ++n) {
            // From the end of the talon back in draw three, as in the full generator.
            const int k = talonFromEnd_ ? count - 1 - n : n;
            const std::uint32_t below = talonSlots_ & ((std::uint32_t{1} << talonSlot_[cards[k]]) - 1);
            if (add(talonToColumn, CountBits(below), to, 1)) {
                return true;
            }
        }
    }
    for (int k = 0; k < empties; ++k) {
        if (add(columnToColumn, emptying[k], to, columns_[emptying[k]].count)) {
            return true;
        }
    }
    // Kings are always the lowest face-up card of their column, so these are the two cards of one rank.
    if (std::uint64_t split = w.fitting & w.faceUp & ~w.bases; split != 0) {
        const int back = pending.kind == Pending::exposed ? pending.from : -1;
        std::uint8_t from[2];
        std::uint8_t count[2];
        int sources = 0;
        for (; split != 0; split &= split - 1) {
            const auto card = static_cast<std::uint8_t>(__builtin_ctzll(split));
            const int c = columnOf_[card];
            const Column& column = columns_[c];
            const int index = column.down + RankOf(column.cards[column.down]) - RankOf(card);
            const std::uint8_t under = column.cards[index - 1];
            const int twin = card < 26 ? card + 26 : card - 26;
            if (c == back || ((w.nextUp >> under & 1) == 0 && (w.movable >> twin & 1) == 0)) {
                continue;
            }
            from[sources] = static_cast<std::uint8_t>(c);
            count[sources++] = static_cast<std::uint8_t>(column.count - index);
        }
        if (sources == 2 && from[0] > from[1]) {
            std::swap(from[0], from[1]);
            std::swap(count[0], count[1]);
        }
        for (int k = 0; k < sources; ++k) {
            if (add(columnToColumn, from[k], to, count[k])) {
                return true;
            }
        }
    }
    const std::uint64_t pulled =
        pending.kind == Pending::pulled ? w.comeDown & std::uint64_t{0x1fff} << (pending.suit * 13) : 0;
    for (std::uint64_t down = (w.comeDown & w.fitting) | pulled; down != 0; down &= down - 1) {
        const auto card = static_cast<std::uint8_t>(__builtin_ctzll(down));
        const int s = SuitOf(card);
        if (pulled != 0 && s == pending.suit) {
            const std::uint8_t* parents = kParentCards.of[card];
            unsigned onto = static_cast<unsigned>(w.tops >> parents[0] & 1) << columnOf_[parents[0]] |
                            static_cast<unsigned>(w.tops >> parents[1] & 1) << columnOf_[parents[1]] |
                            (RankOf(card) == 13 ? w.firstEmpty : 0u);
            for (; onto != 0; onto &= onto - 1) {
                if (add(foundationToColumn, s, __builtin_ctz(onto), 1)) {
                    return true;
                }
            }
        } else if ((canTake(card) || (w.belowComesDown >> card & 1) != 0) &&
                   add(foundationToColumn, s, to, 1)) {
            return true;
        }
    }
    return false;
}

void Search::GenerateWaiting(const Pending& pending, bool nearFree) {
    const Waiting w = WaitingNow(pending);
    // Near a free state, a card that could go up is not moved alone onto the waiting column (see the top of
    // the file).
    const std::uint64_t upAlone = upNotOnto_ && nearFree ? w.nextUp & ((w.tops & w.bases) | w.talon) : 0;
    WaitingMoves(w, pending, [&](int kind, int a, int b, int count) {
        const Step step{static_cast<std::uint8_t>(kind), static_cast<std::uint8_t>(a),
                        static_cast<std::uint8_t>(b), static_cast<std::uint8_t>(count)};
        if (upAlone != 0 && (kind == talonToColumn || kind == columnToColumn)) {
            const std::uint8_t card =
                kind == talonToColumn ? talon_[a] : columns_[a].cards[columns_[a].count - count];
            if ((upAlone >> card & 1) != 0) {
                return false;
            }
        }
        // Only moves into another waiting state are asked about (turning runs and cards up never are).
        const bool waits = kind == talonToColumn || kind == foundationToColumn ||
                           (kind == columnToColumn && columns_[a].down == 0 && columns_[a].count == count);
        if (!waits || LeadsSomewhere(step, w.talon)) {
            steps_.push_back(step);
        }
        return false;
    });
}

// The state a move would lead to, as the waiting generator reads it. The cards that fit its waiting column
// are neither the moved card nor under it, and lie where they lay (kings are never in a run moved onto a
// card), so the columns, the talon and the table of where cards are can be read as they are now.
[[gnu::always_inline]] inline Search::Waiting Search::WaitingAfter(const Step& step,
                                                                   std::uint64_t talon) const {
    Waiting w;
    w.faceUp = faceUp_;
    w.bases = bases_;
    w.tops = tops_ & ~TopOf(step.b);
    w.talon = talon;
    w.nextUp = nextUp_;
    w.comeDown = comeDown_;
    w.belowComesDown = belowComesDown_;
    w.talonWaits = drawCount_ == 1 && talonSize_ > 1;
    unsigned empty = empty_;
    if (step.kind == columnToColumn) {
        // A run that empties its column, which waits for a king.
        w.bases &= ~BitOf(columns_[step.a].cards[0]);
        empty |= 1u << step.a;
        w.firstEmpty = empty & (0u - empty);
        w.fitting = w.firstEmpty == 1u << step.a ? kKings : 0;
    } else {
        const std::uint8_t card = step.kind == talonToColumn
                                      ? talon_[step.a]
                                      : static_cast<std::uint8_t>(step.a * 13 + foundations_[step.a] - 1);
        const std::uint64_t bit = std::uint64_t{1} << card;
        w.fitting = CardsFittingOn(card);
        w.top = bit;
        w.faceUp |= bit;
        w.bases |= (empty >> step.b & 1) != 0 ? bit : 0;
        w.tops |= bit;
        empty &= ~(1u << step.b);
        w.firstEmpty = empty & (0u - empty);
        if (step.kind == talonToColumn) {
            w.talon &= ~bit;
            w.talonWaits = drawCount_ == 1 && talonSize_ > 2;
        } else {
            // One card fewer on the suit's foundation changes what counts as safe.
            const int suit = step.a;
            const int count = foundations_[suit] - 1;
            const std::uint64_t field = std::uint64_t{0x1fff} << (suit * 13);
            std::uint32_t own;
            std::memcpy(&own, foundations_, sizeof own);
            own -= std::uint32_t{1} << (8 * suit);
            w.nextUp = (nextUp_ & ~field) | kFoundationCards.next[suit][count];
            std::uint64_t safeNext = 0;
            Safety(own, w.nextUp, (foundationTops_ & ~field) | kFoundationCards.top[suit][count], safeNext,
                   w.comeDown, w.belowComesDown);
        }
    }
    w.movable = w.faceUp | w.talon | w.comeDown;
    return w;
}

// Whether the state after a move that waits for a follow-up (a talon card onto a column in draw one, not
// the last one, which may win; a run that empties a column; a card taken down from a foundation) would
// have a move. `talon` holds the talon cards the draws can reach.
bool Search::LeadsSomewhere(const Step& step, std::uint64_t talon) const {
    const bool talonWaits = drawCount_ == 1 && talonSize_ > 1;
    const Pending pending =
        step.kind == talonToColumn        ? Pending{talonWaits ? Pending::onto : Pending::none, 0, step.b, 0}
        : step.kind == foundationToColumn ? Pending{Pending::pulled, step.a, step.b, 0}
        : step.kind == columnToColumn && columns_[step.a].count == step.count && columns_[step.a].down == 0
            ? Pending{Pending::onto, 0, step.a, 0}
            : Pending{};
    if (pending.kind == Pending::none) {
        return true;
    }
    return WaitingMoves(WaitingAfter(step, talon), pending, [](int, int, int, int) { return true; });
}

// Whether the move just made, with nothing after it, is a clean one (see the top of the file); the caller
// checks that no safe card went up and that the state after it is free.
bool Search::Commutes(const Step& step, const Undo& undo) const {
    switch (step.kind) {
    case columnToFoundation:
    case talonToFoundation:
        return true;
    case columnToColumn:
        return undo.flipped != 0 && columns_[step.b].count > step.count;
    case talonToColumn:
        return drawCount_ == 3 && columns_[step.b].count > 1;
    default:
        return false;
    }
}

// Whether two such moves touch different columns and are not both talon plays (which shift the talon).
bool Search::Independent(const Step& a, const Step& b) {
    auto columns = [](const Step& step) -> unsigned {
        switch (step.kind) {
        case columnToFoundation:
            return 1u << step.a;
        case columnToColumn:
            return 1u << step.a | 1u << step.b;
        case talonToColumn:
            return 1u << step.b;
        default:
            return 0;
        }
    };
    const bool talonA = a.kind == talonToFoundation || a.kind == talonToColumn;
    const bool talonB = b.kind == talonToFoundation || b.kind == talonToColumn;
    return !(talonA && talonB) && (columns(a) & columns(b)) == 0;
}

bool Search::IsWon() const {
    if (talonSize_ != 0) {
        return false;
    }
    for (const Column& column : columns_) {
        if (column.down != 0) {
            return false;
        }
    }
    return true;
}

// A position is lost if it has a nonempty set S of cards in the columns or the talon, none of them a king,
// each column card of S lying on a face-down card, on a card of S or at the bottom of its column, such that
// for each card of S both cards it could be built on and some lower card of its own suit are blocked: lie
// under cards of S, or are talon cards of S. Proof: take the first move of a winning line that moves cards
// of S, and X the lowest card of S it moves. X is not carried by the card under it: that card is in S, or
// face down until X moves. X cannot go up, nor onto a column top, since the lower card of its suit and both
// cards it fits on are still under cards of S or in the talon, none of which has moved; nor onto an empty
// column, not being a king. So no card of S ever moves, and the game is never won. The largest such S is
// found by starting from every candidate and dropping cards that fail until none does.
// Only a move that puts cards on a column can make such a set where there was none: taking a card off a
// column uncovers, and a card going up leaves one lower card fewer to be blocked. Still the search tests
// only the start: tested after every such move, it found no such set in millions of states of the hardest
// deals, at about three times the cost of the states themselves.
bool Search::IsStuck() const {
    constexpr std::int8_t kTalon = 7;
    std::int8_t columnOf[52];
    std::int8_t indexOf[52];
    for (int card = 0; card < 52; ++card) {
        columnOf[card] = -1;
        indexOf[card] = 0;
    }
    std::uint64_t stuck = 0;
    for (int c = 0; c < 7; ++c) {
        const Column& column = columns_[c];
        for (int i = 0; i < column.count; ++i) {
            const std::uint8_t card = column.cards[i];
            columnOf[card] = static_cast<std::int8_t>(c);
            indexOf[card] = static_cast<std::int8_t>(i);
            if (RankOf(card) != 13) {
                stuck |= std::uint64_t{1} << card;
            }
        }
    }
    for (int i = 0; i < talonSize_; ++i) {
        const std::uint8_t card = talon_[i];
        columnOf[card] = kTalon;
        if (RankOf(card) != 13) {
            stuck |= std::uint64_t{1} << card;
        }
    }
    for (bool changed = stuck != 0; changed;) {
        changed = false;
        // highest[kTalon] stays above every index, so a talon card still in S counts as blocked.
        int highest[8] = {-1, -1, -1, -1, -1, -1, -1, 127};
        for (std::uint64_t mask = stuck; mask != 0; mask &= mask - 1) {
            const int card = __builtin_ctzll(mask);
            if (columnOf[card] != kTalon) {
                highest[columnOf[card]] = std::max<int>(highest[columnOf[card]], indexOf[card]);
            }
        }
        auto blocked = [&](int card) {
            return columnOf[card] >= 0 && indexOf[card] < highest[columnOf[card]] &&
                   (columnOf[card] != kTalon || (stuck >> card & 1) != 0);
        };
        for (std::uint64_t mask = stuck; mask != 0; mask &= mask - 1) {
            const int card = __builtin_ctzll(mask);
            const int suit = SuitOf(static_cast<std::uint8_t>(card));
            const int rank = RankOf(static_cast<std::uint8_t>(card));
            const int other = (suit & 1) ^ 1;
            bool lowerBlocked = false;
            for (int r = foundations_[suit] + 1; r < rank && !lowerBlocked; ++r) {
                lowerBlocked = blocked(suit * 13 + r - 1);
            }
            bool carried = false;
            if (columnOf[card] != kTalon) {
                const int index = indexOf[card];
                const Column& column = columns_[columnOf[card]];
                carried = index > column.down && (stuck >> column.cards[index - 1] & 1) == 0;
            }
            if (carried || !lowerBlocked || !blocked(other * 13 + rank) || !blocked((other + 2) * 13 + rank)) {
                stuck &= ~(std::uint64_t{1} << card);
                changed = true;
            }
        }
    }
    return stuck != 0;
}

void Search::Key(std::uint64_t& hash, std::uint64_t& check) const {
    const Keys& keys = TheKeys();
    const int pos = KeyedTalonPos();
    hash = layoutHash_ ^ foundationHash_ ^ keys.talon[0][pos];
    check = layoutCheck_ ^ foundationCheck_ ^ keys.talon[1][pos];
}

// The draw position as the key sees it: with pruning, every position the draws lead to from the start of the
// talon counts as that start.
int Search::KeyedTalonPos() const {
    if (pruning_ && (drawCount_ == 1 || talonPos_ % drawCount_ == 0 || talonPos_ == talonSize_)) {
        return 0;
    }
    return talonPos_;
}

// Whether the table holds this free state (whose key is given) with one of its column tops lying on a
// face-up card on its foundation instead (see the top of the file).
bool Search::CoveredBySeen(std::uint64_t hash, std::uint64_t check) const {
    std::uint64_t up = tops_ & nextUp_;
    if (up == 0) {
        return false;
    }
    const Keys& keys = TheKeys();
    std::uint64_t hashes[4];
    std::uint64_t checks[4];
    int count = 0;
    for (; up != 0; up &= up - 1) {
        const auto card = static_cast<std::uint8_t>(__builtin_ctzll(up));
        const int c = columnOf_[card];
        const Column& column = columns_[c];
        if (column.count - 1 <= column.down) {
            continue;
        }
        const int suit = SuitOf(card);
        const int before = foundations_[suit];
        // The card leaves the face-up card it lies on for its foundation.
        const int under = column.cards[column.count - 2];
        hashes[count] = hash ^ keys.link[0][under][card] ^ keys.foundation[0][suit][before] ^
                        keys.foundation[0][suit][before + 1];
        checks[count] = check ^ keys.link[1][under][card] ^ keys.foundation[1][suit][before] ^
                        keys.foundation[1][suit][before + 1];
        table_.Prefetch(hashes[count++]);
    }
    for (int i = 0; i < count; ++i) {
        if (table_.Contains(hashes[i], checks[i])) {
            return true;
        }
    }
    return false;
}

// In draw three the draws alone lead from a state to the same layout at every later draw position of the
// same round and, through the recycle, to the start of the talon. Whatever those states can win this one
// can win in as few moves, since every talon card they reach it reaches too. So they are recorded as seen
// with it: reaching one later adds nothing, and a loss is still only proven by the whole search.
void Search::NoteDrawnTo(std::uint64_t hash, std::uint64_t check) {
    if (drawCount_ == 1 || talonPos_ % drawCount_ == 0 || talonPos_ == talonSize_) {
        return;
    }
    const Keys& keys = TheKeys();
    hash ^= keys.talon[0][talonPos_];
    check ^= keys.talon[1][talonPos_];
    // The states land in unrelated buckets, so all of them are fetched at once before any is written.
    std::uint64_t hashes[kMaxTalon / 3 + 2];
    std::uint64_t checks[kMaxTalon / 3 + 2];
    int count = 0;
    hashes[count] = hash ^ keys.talon[0][0];
    checks[count++] = check ^ keys.talon[1][0];
    for (int pos = talonPos_ + drawCount_; pos < talonSize_; pos += drawCount_) {
        hashes[count] = hash ^ keys.talon[0][pos];
        checks[count++] = check ^ keys.talon[1][pos];
    }
    for (int i = 0; i < count; ++i) {
        table_.Prefetch(hashes[i]);
    }
    for (int i = 0; i < count; ++i) {
        table_.Insert(hashes[i], checks[i]);
    }
}

std::vector<Move> Search::Solution(const Position& start) {
    std::vector<Move> moves;
    // Replay the talon alone to turn each folded talon play back into draws.
    std::array<std::uint8_t, kMaxTalon> talon{};
    int size = 0;
    for (const Card& card : start.waste) {
        talon[size++] = static_cast<std::uint8_t>(card.Index());
    }
    int pos = size;
    for (auto it = start.stock.rbegin(); it != start.stock.rend(); ++it) {
        talon[size++] = static_cast<std::uint8_t>(it->Index());
    }
    for (const Undo& undo : undo_) {
        const Step& step = undo.step;
        switch (step.kind) {
        case columnToFoundation:
            moves.push_back(Move{Move::Kind::columnToFoundation, step.a, 0, 1});
            break;
        case columnToColumn:
            moves.push_back(Move{Move::Kind::columnToColumn, step.a, step.b, step.count});
            break;
        case foundationToColumn:
            moves.push_back(Move{Move::Kind::foundationToColumn, step.a, step.b, 1});
            break;
        case talonToFoundation:
        case talonToColumn: {
            for (int guard = 0; pos != step.a + 1 && guard < 2 * kMaxTalon + 4; ++guard) {
                if (pos == size) {
                    moves.push_back(Move{Move::Kind::recycle, 0, 0, 1});
                    pos = 0;
                } else {
                    moves.push_back(Move{Move::Kind::draw, 0, 0, 1});
                    pos = pos + drawCount_ < size ? pos + drawCount_ : size;
                }
            }
            if (step.kind == talonToFoundation) {
                moves.push_back(Move{Move::Kind::wasteToFoundation, 0, 0, 1});
            } else {
                moves.push_back(Move{Move::Kind::wasteToColumn, 0, step.b, 1});
            }
            for (int i = step.a; i + 1 < size; ++i) {
                talon[i] = talon[i + 1];
            }
            --size;
            pos = step.a;
            break;
        }
        }
    }
    // Everything is face up and the talon is empty: the lowest card showing can always go up next.
    std::array<Column, 7> columns{};
    for (int c = 0; c < 7; ++c) {
        columns[c] = columns_[c];
    }
    std::array<int, 4> foundations{foundations_[0], foundations_[1], foundations_[2], foundations_[3]};
    for (bool played = true; played;) {
        played = false;
        for (int c = 0; c < 7; ++c) {
            Column& column = columns[c];
            if (column.count > 0) {
                const std::uint8_t card = column.cards[column.count - 1];
                if (foundations[SuitOf(card)] == RankOf(card) - 1) {
                    ++foundations[SuitOf(card)];
                    --column.count;
                    moves.push_back(Move{Move::Kind::columnToFoundation, c, 0, 1});
                    played = true;
                }
            }
        }
    }
    return moves;
}

Search::Outcome Search::Run(const Position& start, const Limits& limits) {
    Outcome outcome = Begin(start, limits);
    if (outcome.verdict != Verdict::unknown || Finished()) {
        return outcome;
    }
    return Continue(limits.maxStates, limits.maxSeconds);
}

Search::Outcome Search::Begin(const Position& start, const Limits& limits) {
    Outcome outcome;
    limits_ = limits;
    start_ = &start;
    states_ = 0;
    frames_.clear();
    pruning_ = limits.pruning;
    shuffling_ = limits.orderSeed != 0;
    sleeping_ = pruning_ && !limits.markLosses;
    upFirst_ = pruning_ && limits.upFirst;
    talonUpFirst_ = pruning_ && limits.talonUpFirst;
    upNotOnto_ = pruning_ && limits.upNotOnto;
    skipCovered_ = upFirst_ && !limits.markLosses;
    shuffle_ = Mix(limits.orderSeed);
    table_.ForgetSeen();
    undo_.clear();
    steps_.clear();
    Load(start);
    talonFromEnd_ = drawCount_ == 3 && limits.talonFromEnd && !shuffling_ && !limits.markLosses;
    if (pruning_) {
        PlaySafeCards();
    }
    if (IsWon()) {
        outcome.verdict = Verdict::won;
        outcome.moves = Solution(start);
        return outcome;
    }
    if (pruning_ && limits.testDeadEnd && IsStuck()) {
        outcome.verdict = Verdict::lost;
        return outcome;
    }
    std::uint64_t hash = 0;
    std::uint64_t check = 0;
    Key(hash, check);
    table_.Insert(hash, check);
    frames_.reserve(1024);
    undo_.reserve(2048);
    steps_.reserve(16384);
    frames_.push_back(Frame{0, 0, undo_.size(), 0, true, false, hash, check});
    GenerateInOrder(Pending{});
    Shuffle(0);
    return outcome;
}

// A state waiting for a follow-up can only be reached from the one state before it, so recording it would
// never find a repeat; it is recorded anyway after a few in a row, which keeps every chain finite.
// A state is proven lost once every move from it led to a state proven lost. A move that led to a state
// merely seen (still being searched above, or not proven lost itself) proves nothing: that state may win by
// a way that runs back through this one. Such a state is marked open, and so are the states above it, which
// are then only seen.
Search::Outcome Search::Continue(std::uint64_t maxStates, double maxSeconds) {
    constexpr int kUnrecordedChain = 6;
    Outcome outcome;
    const Stopwatch stopwatch(limits_.cpuClock);
    std::uint64_t states = 0;
    // The budget is checked between states, so a paused search carries on exactly where it stopped. The
    // count only ever grows by one, so the limits are looked at only when it reaches the next count that
    // could end the run: the budget, or the next multiple at which the clock or the cancel flag is read.
    std::uint64_t nextCheck = 0;
    while (!frames_.empty()) {
        if (states >= nextCheck) {
            if (states >= maxStates ||
                (maxSeconds > 0 && (states & 0x3fff) == 0 && states > 0 && stopwatch.Seconds() > maxSeconds) ||
                ((states & 0x3ff) == 0 && limits_.cancel != nullptr &&
                 limits_.cancel->load(std::memory_order_relaxed))) {
                break;
            }
            nextCheck = std::min(maxStates, (states | 0x3ff) + 1);
        }
        Frame& frame = frames_.back();
        if (frame.nextStep == steps_.size()) {
            const Frame done = frame;
            frames_.pop_back();
            steps_.resize(done.firstStep);
            if (frames_.empty()) {
                outcome.verdict = Verdict::lost;
                break;
            }
            if (done.open) {
                frames_.back().open = true;
            } else if (limits_.markLosses && done.recorded) {
                table_.MarkLost(done.hash, done.check);
            }
            UndoTo(done.undoMark);
            continue;
        }
        const Step step = steps_[frame.nextStep++];
        const int chain = frame.chain;
        // The moves since the last free state, cards taken down not counted.
        const int counted = (frame.waiting ? frame.counted : 0) + (step.kind != foundationToColumn ? 1 : 0);
        const std::size_t mark = undo_.size();
        Do(step);
        const Pending pending = PendingAfter(step);
        if (pruning_ && pending.kind == Pending::none) {
            PlaySafeCards();
        }
        ++states;
        if (IsWon()) {
            outcome.verdict = Verdict::won;
            outcome.moves = Solution(*start_);
            frames_.clear();
            break;
        }
        const std::size_t tried = frame.nextStep - 1 - frame.firstStep;
        const bool commutes = sleeping_ && tried < 64 && pending.kind == Pending::none &&
                              undo_.size() == mark + 1 && Commutes(step, undo_[mark]);
        if (commutes) {
            frame.commuting |= std::uint64_t{1} << tried;
        }
        int childChain = 0;
        bool recorded = false;
        std::uint64_t hash = 0;
        std::uint64_t check = 0;
        const std::size_t first = steps_.size();
        if (pending.kind != Pending::none && chain + 1 < kUnrecordedChain) {
            childChain = chain + 1;
            GenerateInOrder(pending, counted <= 1);
        } else {
            recorded = true;
            // A state waiting for a follow-up is a different node from the same state free to do anything.
            // Columns are compared as a set, so the waiting column is named by its top card (empty columns
            // are all alike), not its place.
            Key(hash, check);
            if (pending.kind != Pending::none) {
                auto name = [this](int c) {
                    return columns_[c].count > 0 ? columns_[c].cards[columns_[c].count - 1] : 52;
                };
                hash ^= Mix(0x100 + pending.kind * 8 + pending.suit) ^ Mix(0x200 + name(pending.column));
                if (pending.kind == Pending::exposed) {
                    hash ^= Mix(0x300 + name(pending.from));
                }
            }
            const TranspositionTable::Probe probe = table_.Insert(hash, check);
            if (probe != TranspositionTable::Probe::added) {
                if (probe == TranspositionTable::Probe::seen) {
                    frame.open = true;
                }
                UndoTo(mark);
                continue;
            }
            if (pruning_ && pending.kind == Pending::none) {
                NoteDrawnTo(hash, check);
                if (skipCovered_ && CoveredBySeen(hash, check)) {
                    frame.open = true;
                    UndoTo(mark);
                    continue;
                }
            }
            GenerateInOrder(pending, counted <= 1);
        }
        // A state whose only move is a card up does not offer every clean move, so the moves that led to
        // one are not put to sleep after others.
        if (commutes && onlyUp_) {
            frame.commuting &= ~(std::uint64_t{1} << tried);
        }
        // The moves tried before this one that commute with it, which the new state need not try again.
        Step asleep[64];
        int sleeping = 0;
        if (commutes) {
            for (std::uint64_t mask = frame.commuting & ((std::uint64_t{1} << tried) - 1); mask != 0;
                 mask &= mask - 1) {
                const Step& before =
                    steps_[frame.firstStep + static_cast<std::size_t>(__builtin_ctzll(mask))];
                if (Independent(before, step)) {
                    asleep[sleeping++] = before;
                }
            }
        }
        if (sleeping > 0) {
            auto isAsleep = [&](const Step& next) {
                return std::any_of(asleep, asleep + sleeping, [&](const Step& s) {
                    return s.kind == next.kind && s.a == next.a && s.b == next.b && s.count == next.count;
                });
            };
            steps_.erase(
                std::remove_if(steps_.begin() + static_cast<std::ptrdiff_t>(first), steps_.end(), isAsleep),
                steps_.end());
        }
        if (steps_.size() == first) {
            // No moves (or only moves asleep): lost, without a frame of its own (most waiting states end here).
            if (limits_.markLosses && recorded) {
                table_.MarkLost(hash, check);
            }
            UndoTo(mark);
            continue;
        }
        if (shuffling_) {
            Shuffle(first);
        }
        const auto countedSoFar = static_cast<std::uint8_t>(std::min(counted, 2));
        frames_.push_back(Frame{first, first, mark, childChain, recorded, false, hash, check, 0,
                                pending.kind != Pending::none, countedSoFar});
    }
    states_ += states;
    outcome.states = states;
    return outcome;
}

} // namespace solver
