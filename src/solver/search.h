#pragma once

#include "solver/move.h"
#include "solver/position.h"
#include "solver/transposition_table.h"
#include "solver/verdict.h"

#include <atomic>
#include <cstdint>
#include <vector>

namespace solver {

// One depth-first search over a position, made and unmade in place; the Solver drives it.
class Search {
public:
    // Limits and switches for one run.
    struct Limits {
        std::uint64_t maxStates = 0;
        double maxSeconds = 0; // 0: no time limit
        bool cpuClock = false; // maxSeconds is the thread's CPU time rather than wall time
        bool pruning = true;
        std::uint64_t orderSeed = 0; // 0: the usual move order; otherwise moves are shuffled from this seed
        bool markLosses = false;     // marks in the table the states proven lost, for later runs
        bool testDeadEnd = true;     // tests the start for cards that can never move (once per position)
        const std::atomic<bool>* cancel = nullptr; // set by another thread: stop soon, verdict unknown
        // A column top lying on a face-up card that can go up is the only move tried (it can come back
        // down); without loss marks, a state is not searched when the same state with such a card up has
        // been reached.
        bool upFirst = true;
        // A talon card that can go up while the top of its foundation never comes down (in draw three only
        // the last one) is the only move tried.
        bool talonUpFirst = true;
        // A card that can go up (a column's only face-up card, or a talon card) is not moved alone onto a
        // column.
        bool upNotOnto = true;
        // In draw three, without loss marks or a shuffled order, the talon cards are offered from the end
        // of the talon back rather than from its start.
        bool talonFromEnd = true;
    };

    // What one run found.
    struct Outcome {
        Verdict verdict = Verdict::unknown;
        std::vector<Move> moves;
        std::uint64_t states = 0;
    };

    // Uses the table for the states it reaches. Each run forgets the states earlier runs saw but keeps those
    // they proved lost, so the owner clears the table before the runs of another position.
    explicit Search(TranspositionTable& table) : table_(table) {}

    // Decides a well-formed position (see Position::Problem) within the limits.
    Outcome Run(const Position& start, const Limits& limits);

    // Starts a search of the position, which must outlive it: decides it at once if it can (already won, or
    // stuck), else leaves the search ready for Continue.
    Outcome Begin(const Position& start, const Limits& limits);

    // Searches on from where the last call stopped, for at most this many more states (and seconds, 0 for
    // no limit); the outcome counts the states of this call. Unknown means it stopped for the budget.
    Outcome Continue(std::uint64_t maxStates, double maxSeconds);

    // Whether the search has run to its end (or found a win): Continue would do nothing more.
    bool Finished() const { return frames_.empty(); }

    // States examined since Begin.
    std::uint64_t States() const { return states_; }

    static constexpr int kMaxTalon = 24; // cards in the stock and waste together

private:
    friend class BestFirst; // searches the same states in another order

    // Six face-down cards and thirteen face up at most, room for a copy of 16 past them, and a last byte
    // for what the bottom card lies on.
    static constexpr int kMaxColumn = 64;

    enum Kind : std::uint8_t {
        columnToFoundation,
        columnToColumn,
        talonToFoundation,
        talonToColumn,
        foundationToColumn
    };

    struct Step {
        std::uint8_t kind;
        std::uint8_t a; // source column, talon index or suit
        std::uint8_t b; // target column
        std::uint8_t count;
    };

    struct Undo {
        Step step;
        std::uint8_t card;
        std::uint8_t flipped;
        std::uint8_t oldTalonPos;
        std::uint8_t unused; // eight bytes in all, stored in one piece (see MakeUndo)
    };

    // A move whose only point is the next one: until it is made, only moves that use its card are searched.
    struct Pending {
        enum Kind : std::uint8_t { none, onto, exposed, pulled } kind = none;
        std::uint8_t suit = 0;
        std::uint8_t column = 0;
        std::uint8_t from = 0; // for exposed: where the run went, so it is not simply moved back
    };

    struct Column {
        std::uint8_t cards[kMaxColumn];
        std::uint8_t count;
        std::uint8_t down;
    };

    struct Frame {
        std::size_t firstStep;
        std::size_t nextStep;
        std::size_t undoMark;
        int chain; // unrecorded waiting states in a row ending here
        bool recorded;
        bool open;
        std::uint64_t hash;
        std::uint64_t check;
        std::uint64_t commuting = 0; // of the first 64 moves tried from here, those that may commute
        bool waiting = false;        // the state waits for a follow-up
        std::uint8_t counted = 0;    // if so, the moves since the last free state but take-downs, up to 2
    };

    // A state in few bytes, for a search that keeps many of them.
    struct Snapshot {
        std::uint8_t cards[52]; // each column's cards from the bottom, column after column, then the talon
        std::uint8_t count[7];
        std::uint8_t down[7];
        std::uint8_t foundations[4];
        std::uint8_t talonSize;
        std::uint8_t talonPos;
    };

    void Load(const Position& start);
    void Save(Snapshot& snapshot) const;
    void Restore(const Snapshot& snapshot);
    int Under(int column, int index) const; // what the card at that place lies on, for the key
    void PushCard(int column, std::uint8_t card);
    std::uint8_t PopCard(int column);
    void MoveRun(int from, int to, int count);
    void ShiftTalon(int from, int to); // the talon from a place on, to another place
    void SetDown(int column, int down);
    bool TurnUp(int column);
    void TurnDown(int column);
    std::uint64_t TopOf(int column) const; // as a bit, 0 for an empty column
    void FoundationChanged(int suit, int before);
    void UpdateSafety();
    static void Safety(std::uint32_t own, std::uint64_t nextUp, std::uint64_t tops, std::uint64_t& safeNext,
                       std::uint64_t& comeDown, std::uint64_t& belowComesDown);
    static Undo MakeUndo(const Step& step, std::uint8_t card, bool flipped, int oldTalonPos);
    void Do(const Step& step);
    void UndoTo(std::size_t mark);
    void PlaySafeCards();
    std::uint32_t ReachableTalon() const;
    std::uint64_t ReachableCards() const;                 // the talon cards at those places
    std::uint32_t TalonPlaces(std::uint64_t cards) const; // the places in the talon of these talon cards
    int TakeTalonPlace(std::uint32_t& places) const;
    Pending PendingAfter(const Step& step) const;
    void Shuffle(std::size_t firstStep); // the moves from there on, when the order is to be shuffled
    // nearFree: the moves since the last free state, cards taken down not counted, are at most one.
    void GenerateInOrder(const Pending& pending, bool nearFree = false);
    void GenerateFree();
    // What the move generator reads of a state that waits for a follow-up: only the few cards that fit the
    // waiting column can make one, so it looks where those are instead of running over the whole state.
    struct Waiting {
        std::uint64_t fitting = 0; // the cards that fit the waiting column (kings if it is empty and first)
        std::uint64_t top = 0;     // the waiting column's top card
        std::uint64_t faceUp = 0;
        std::uint64_t bases = 0;
        std::uint64_t tops = 0;
        std::uint64_t talon = 0; // the talon cards the draws can reach
        std::uint64_t nextUp = 0;
        std::uint64_t comeDown = 0;
        std::uint64_t belowComesDown = 0;
        std::uint64_t movable = 0; // every card a move could take: face up, reachable talon, comeDown
        unsigned firstEmpty = 0;   // the first empty column as a bit, 0 for none
        bool talonWaits = false;   // a talon card onto a column would wait for a card built on it
    };
    Waiting WaitingNow(const Pending& pending);
    template <typename Add> bool WaitingMoves(const Waiting& w, const Pending& pending, Add&& add) const;
    void GenerateWaiting(const Pending& pending, bool nearFree);
    Waiting WaitingAfter(const Step& step, std::uint64_t talon) const;
    bool LeadsSomewhere(const Step& step, std::uint64_t talon) const;
    bool Commutes(const Step& step, const Undo& undo) const;
    static bool Independent(const Step& a, const Step& b);
    bool IsWon() const;
    bool CoveredBySeen(std::uint64_t hash, std::uint64_t check) const;
    int KeyedTalonPos() const;
    bool IsStuck() const;
    void Key(std::uint64_t& hash, std::uint64_t& check) const;
    void NoteDrawnTo(std::uint64_t hash, std::uint64_t check);
    std::vector<Move> Solution(const Position& start);

    TranspositionTable& table_;
    bool pruning_ = true;
    bool shuffling_ = false;
    bool sleeping_ = false;     // moves that commute with one searched before are not searched again
    bool upFirst_ = false;      // a column top that can go up and come back down is the only move
    bool talonUpFirst_ = false; // so is a talon card that can go up while its foundation's top stays
    bool upNotOnto_ = false;    // a card that can go up is not moved alone onto a column
    // The state the generator last saw had only such a move, or left out a clean move that way.
    bool onlyUp_ = false;
    bool skipCovered_ = false;  // states covered by a seen one with a column top up are not searched
    bool talonFromEnd_ = false; // talon plays are offered from the end of the talon back
    std::uint64_t shuffle_ = 0; // counter behind the move-order shuffle
    int drawCount_ = 1;
    Column columns_[7] = {};
    // The column of each card in the columns (stale for the others), so that a set of cards as bits can be
    // turned into moves without a search; index 52 stands for no card.
    std::uint8_t columnOf_[53] = {};
    // The talon only loses cards and keeps the order of the rest, so a card's place in it is the number of
    // cards left of those loaded before it.
    std::uint8_t talonSlot_[52] = {};
    std::uint32_t talonSlots_ = 0; // the loaded places still held
    // What the move generator asks of the columns, as bits by card, kept up card by card as they move.
    std::uint64_t tops_ = 0;  // the top card of each column
    std::uint64_t bases_ = 0; // the lowest face-up card of each column
    unsigned empty_ = 0;      // the empty columns, one bit each
    // And of the foundations: the next card of each, the top of each, the next ones safe to play, the tops that
    // may come down (not safe), those whose card under them may come down too, and their share of the key.
    std::uint64_t nextUp_ = 0;
    std::uint64_t foundationTops_ = 0;
    std::uint64_t safeNext_ = 0;
    std::uint64_t comeDown_ = 0;
    std::uint64_t belowComesDown_ = 0;
    bool safetyStale_ = true; // the last three are worked out only when asked for
    struct SafetyOf {
        std::uint32_t own = ~0u; // the foundations' counts, a byte each (none are 255)
        std::uint64_t safeNext = 0, comeDown = 0, belowComesDown = 0;
    };
    static constexpr int kSafetyBits = 3;
    SafetyOf safetyOf_[1 << kSafetyBits];
    std::uint64_t foundationHash_ = 0;
    std::uint64_t foundationCheck_ = 0;
    std::uint8_t foundations_[4];
    std::uint8_t talon_[2 * kMaxTalon] = {}; // twice the room, so a shift can copy a fixed length
    int talonSize_ = 0;
    int talonPos_ = 0;          // waste is talon_[0, talonPos_), its top talon_[talonPos_ - 1]
    std::uint64_t faceUp_ = 0;  // one bit per card (by index) face up in a column
    std::uint64_t inTalon_ = 0; // one bit per card in the stock or waste
    // The columns' share of the state key (see Keys in search.cpp), kept up as cards move.
    std::uint64_t layoutHash_ = 0;
    std::uint64_t layoutCheck_ = 0;
    Limits limits_;
    const Position* start_ = nullptr;
    std::uint64_t states_ = 0;
    std::vector<Frame> frames_; // the path from the start; empty once the search has ended
    std::vector<Undo> undo_;
    std::vector<Step> steps_;
};

} // namespace solver
