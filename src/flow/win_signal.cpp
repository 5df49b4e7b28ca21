/*
 * Follows the table frame by frame and turns its position into a published state and, at times, a
 * question to the player. Update starts a search when the key of a settled table has changed, and
 * later frames poll for the answer with the matching serial. OnAnswer publishes the verdict and
 * may call Offer, whose answers lead to a new game or to DoUndoTo, a frame task that holds Update
 * back through undoing_ while it works.
 */
#include "flow/win_signal.h"

#include "core/message_define.h"
#include "core/utils.h"
#include "flow/game_control.h"
#include "flow/game_screens.h"
#include "flow/solver_worker.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/messenger/message_hub.h"
#include "settings/game_setting.h"
#include "table/card_base.h"
#include "table/move_history.h"
#include "table/move_rule.h"

#include <string>
#include <system_error>

// Both are defined here because destroying worker_ needs the complete SolverWorker, which the
// header only declares.
WinSignal::WinSignal() = default;
WinSignal::~WinSignal() = default;

void WinSignal::Update() {
    const GameSetting& settings = GameSetting::Instance();
    const bool indicator = settings.winSignal == 1;
    // Without either switch the table behaves as it always did.
    if ((!indicator && settings.winnableOnly != 1) || control == nullptr) {
        worker_.reset();
        // Without a key the position counts as new once a switch is turned on again.
        key_.reset();
        searching_ = false;
        Publish(State::off);
        return;
    }
    if (!indicator && worker_ && !searching_) {
        worker_.reset(); // the notices need it only now and then
    }
    if (control->TableOperationRunning() || control->GameInit()) {
        // A deal, restart or resume begins another game.
        key_.reset();
        // A history length from the game before means nothing in the next one.
        lastWinnable_.reset();
        offeredUndo_ = false;
        offeredNoMoves_ = false;
        searching_ = false;
        Publish(indicator && !control->GameInit() ? State::unknown : State::off);
        return;
    }
    if (control->IsWin()) {
        searching_ = false;
        Publish(indicator ? State::winnable : State::off);
        return;
    }
    // The last state stays published while cards fly, and a finished search waits for its answer
    // to be taken.
    if (undoing_ || !Settled()) {
        return;
    }
    const std::vector<CardSlot*>& piles = MoveRule::Instance().allCardSlot;
    const TablePosition::Key key = TablePosition::KeyOf(piles);
    if (!key_ || *key_ != key) {
        key_ = key;
        const int moves = MoveHistory::Instance().Count();
        // Every earlier position of a winnable line is winnable too.
        if (lastWinnable_ && moves < *lastWinnable_) {
            // Winnable at 30 moves and undone to 24, the mark drops to 24; left at 30 it would
            // count moves already taken back.
            lastWinnable_ = moves;
        }
        const std::optional<solver::Position> position = TablePosition::Read(piles, control->DrawCount());
        // Cleared before the early returns below, so that an answer for the former position is not
        // polled for.
        searching_ = false;
        if (!position) {
            Publish(indicator ? State::unknown : State::off);
            return;
        }
        searchedStuck_ = TablePosition::NoUsefulMove(*position);
        // Without the indicator the solver is asked only to confirm that nothing is left.
        if (!indicator && !searchedStuck_) {
            Publish(State::off);
            return;
        }
        if (!worker_ && !workerUnavailable_) {
            platform::Engine& engine = platform::Engine::Current();
            try {
                // The callback requests a frame so that Update runs and can take the answer.
                worker_ = std::make_unique<SolverWorker>(kTableBits,
                                                         [&engine] { engine.RequestFrameFromAnyThread(); });
            } catch (const std::system_error& error) {
                // Searching on the frame's own thread would hold the frames up for seconds.
                platform::Log::Info(std::string("no win signal: the solver has no thread (") + error.what() + ")");
                // Remembered so that later positions do not try to start a thread again.
                workerUnavailable_ = true;
            }
        }
        if (!worker_) {
            Publish(State::off);
            return;
        }
        solver::Solver::Options options;
        options.maxSeconds = kBudgetSeconds;
        options.maxStates = 2'000'000'000;
        worker_->Submit(++serial_, *position, options);
        searchedMoves_ = moves;
        searching_ = true;
        Publish(indicator ? State::unknown : State::off);
    }
    if (searching_ && worker_) {
        // An answer with an older serial is dropped and the polling goes on.
        if (const auto answer = worker_->Take(); answer && answer->serial == serial_) {
            searching_ = false;
            OnAnswer(answer->verdict);
        }
    }
}

void WinSignal::OnDisable() {
    worker_.reset();
    searching_ = false;
    key_.reset();
}

bool WinSignal::Settled() const {
    if (control->AutoPlaying()) {
        return false;
    }
    for (const CardBase* card : control->deck) {
        if (card->state != CardBase::State::ide && card->state != CardBase::State::shake) {
            return false;
        }
    }
    return true;
}

// Broadcasts only changes, so Update may call it every frame; published_ lets the first state out
// even when it equals the initial off.
void WinSignal::Publish(State state) {
    if (published_ && state == state_) {
        return;
    }
    state_ = state;
    published_ = true;
    platform::Engine::Current().Messenger().Broadcast<int>(MessageDefine::ShowWinSignalMessage,
                                                           static_cast<int>(state));
}

void WinSignal::OnAnswer(solver::Verdict verdict) {
    const bool indicator = GameSetting::Instance().winSignal == 1;
    if (verdict == solver::Verdict::won) {
        lastWinnable_ = searchedMoves_;
        Publish(indicator ? State::winnable : State::off);
        return;
    }
    if (verdict == solver::Verdict::unknown) {
        Publish(indicator ? State::unknown : State::off);
        return;
    }
    Publish(indicator ? State::lost : State::off);
    // The rule check made before the search picks the notice: a stuck table gets it even without
    // the indicator, the undo offer needs the indicator.
    if (searchedStuck_) {
        Offer(true);
    } else if (indicator) {
        Offer(false);
    }
}

void WinSignal::Offer(bool noMoves) {
    GameScreens* screens = control->screens;
    const int moves = MoveHistory::Instance().Count();
    // At 42 moves with 35 known winnable this gives 35; with none known it gives 41. With no moves
    // made it is -1, and answering no then undoes nothing.
    const int back = lastWinnable_ && *lastWinnable_ < moves ? *lastWinnable_ : moves - 1;
    if (screens == nullptr) {
        return;
    }
    if (noMoves) {
        if (offeredNoMoves_) {
            return;
        }
        offeredNoMoves_ = true;
        screens->Ask(
            Utils::GetLocalizationValue(kNoMovesTip),
            [this, back](bool yes) {
                if (yes) {
                    // The player has chosen; the loss is counted as for any game given up.
                    control->StartNewGame();
                } else if (back >= 0) {
                    UndoTo(back);
                }
            },
            true);
        return;
    }
    if (offeredUndo_ || !lastWinnable_ || *lastWinnable_ >= moves) {
        return;
    }
    offeredUndo_ = true;
    // The answer comes later, so the target is copied and stays fixed whatever lastWinnable_
    // becomes.
    const int target = *lastWinnable_;
    screens->Ask(
        Utils::GetLocalizationValue(kUndoOfferTip),
        [this, target](bool yes) {
            if (yes) {
                UndoTo(target);
            }
        },
        true);
}

void WinSignal::UndoTo(int target) {
    StartTask(DoUndoTo(target));
}

platform::FrameTask WinSignal::DoUndoTo(int target) {
    // Keeps Update from searching each position passed on the way back.
    undoing_ = true;
    while (MoveHistory::Instance().Count() > target) {
        const int before = MoveHistory::Instance().Count();
        control->UndoMove();
        // A refused undo leaves the count as it was, and the loop would never end.
        if (MoveHistory::Instance().Count() >= before) {
            platform::Log::Warning("[WinSignal] an undo was refused; the table stays where it is");
            break;
        }
        // Each move flies back before the next is taken back.
        do {
            // Waits one frame at least, even if the cards already look settled.
            co_await platform::NextFrame();
        } while (!Settled());
    }
    // From here Update sees the changed key and judges the position reached.
    undoing_ = false;
}
