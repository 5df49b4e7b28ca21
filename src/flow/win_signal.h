#pragma once

#include "flow/table_position.h"
#include "platform/scene/component.h"
#include "platform/tasks/frame_task.h"
#include "solver/verdict.h"

#include <memory>
#include <optional>

class GameControl;
class SolverWorker;

// Watches the table for the answer to "can this game still be won?". After each move, once the cards have
// settled, it hands the position (every card known) to a solver on a worker thread, with a budget; a newer
// move cancels the older search, and the frame never waits. The answer drives a small indicator (when the
// player switched it on, since it tells about face-down cards), an offer to take back the moves since the
// last position known to be winnable, and the "no more moves" notice when nothing useful is left.
class WinSignal : public platform::Component {
public:
    // What the indicator shows.
    enum class State { off = 0, unknown = 1, winnable = 2, lost = 3 };

    // Table bits of the solver: 5 << 19 states in 32 MB for the position, half that for its draw-one pass,
    // so at most 48 MB in all.
    static constexpr int kTableBits = 19;
    // The budget of one search, in seconds of wall-clock time.
    static constexpr double kBudgetSeconds = 10;

    // Asked when a lost game can go back to a winnable position.
    static constexpr const char* kUndoOfferTip =
        "This game can no longer be won. Take back your moves to the last position that could still be won?";
    // Told when no useful move is left.
    static constexpr const char* kNoMovesTip =
        "No more moves. Start a new game? No takes back moves instead.";

    WinSignal();
    ~WinSignal() override;

    // The table's controller; set when the scene is built.
    GameControl* control = nullptr;

    // The indicator's state for the position on the table now.
    State Current() const { return state_; }
    // The length of the move history at the last position known to be winnable in this game; none before
    // the first answer.
    std::optional<int> LastWinnable() const { return lastWinnable_; }
    // Whether a search is under way or waiting for its answer.
    bool Searching() const { return searching_; }
    // Takes back the moves after the history length target through the normal undo, one at a time.
    void UndoTo(int target);

protected:
    void Update() override;
    void OnDisable() override;

private:
    // Whether the piles hold a settled game: none is being dealt, finished or flying.
    bool Settled() const;
    void Publish(State state);
    void OnAnswer(solver::Verdict verdict);
    void Offer(bool noMoves);
    platform::FrameTask DoUndoTo(int target);

    std::unique_ptr<SolverWorker> worker_;
    // No thread could be started for the solver (the browser build): the signal stays off.
    bool workerUnavailable_ = false;
    std::optional<TablePosition::Key> key_;
    unsigned serial_ = 0;
    bool searching_ = false;
    // The history length of the position searched, and whether the rules found nothing useful left in it.
    int searchedMoves_ = 0;
    bool searchedStuck_ = false;
    State state_ = State::off;
    bool published_ = false;
    std::optional<int> lastWinnable_;
    // Each offer is made once per game (a deal, restart or resume starts a new one).
    bool offeredUndo_ = false;
    bool offeredNoMoves_ = false;
    bool undoing_ = false;
};
