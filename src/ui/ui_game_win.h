#pragma once

#include "core/callback.h"
#include "platform/scene/component.h"
#include "platform/tasks/frame_task.h"

#include <optional>
#include <vector>

namespace platform {
class Animation;
class Button;
class Label;
class SceneObject;
} // namespace platform

class GameControl;

// The panel shown over the table when the last card reaches a foundation. It settles the won game (clock,
// bonus, lifetime statistics, the seven-day scores and, for a daily game, the month's results), shows its
// figures with a mark on each beaten personal best, and on closing announces the daily crown, medal or
// seven-day crown that the win earned.
class UIGameWin : public platform::Component {
public:
    // The controller of the table; filled when the scene is built.
    GameControl* control = nullptr;
    // The game's final score, clock text and moves.
    platform::Label* uiScore = nullptr;
    platform::Label* uiTime = nullptr;
    platform::Label* uiMoves = nullptr;
    // The best score of today's wins, and the best score of all time over both draw modes.
    platform::Label* uiTodayBest = nullptr;
    platform::Label* uiRecord = nullptr;
    // Confirm (after a daily game), invite, new game (after a normal game) and close.
    platform::Button* uiConformBtn = nullptr;
    platform::Button* uiInviteBtn = nullptr;
    platform::Button* uiNewGameBtn = nullptr;
    platform::Button* uiCloseBtn = nullptr;
    // The crown decoration, hidden at set-up.
    platform::SceneObject* uiGetCrownAniGo = nullptr;
    // The marker on the invite button while inviting still unlocks something.
    platform::SceneObject* uiTipInviteGo = nullptr;
    // The new-record bars and stars of moves, score and time, in that order.
    std::vector<platform::SceneObject*> uiRecordBar;
    std::vector<platform::SceneObject*> uiRecordStar;
    // The entrance, and the mark of each beaten best.
    platform::Animation* ani = nullptr;
    platform::Animation* bestMoveAni = nullptr;
    platform::Animation* bestScoreAni = nullptr;
    platform::Animation* bestTimeAni = nullptr;
    // True while confirm and new game are ignored (the second after a best was beaten).
    bool playingAni = false;
    // Whether closing the panel announces what the win earned.
    bool playGetCrownAni = false;
    // The announcement made on closing, or empty.
    Callback<> confirmCallback;

    // The clips the panel plays: the entrance on `ani`, the new-record mark on each best's animation.
    static constexpr const char* kShowClip = "AM_GameWin_Show";
    static constexpr const char* kRecordClip = "AM_GameWin_NewRecord";

    // Whether the panel's own object is active.
    bool IsShowing() const;
    // Hides the panel, or shows it with the victory sound and its entrance.
    void Show(bool show);
    // Settles the won game and records it, keeping what the panel will show: called the moment the game is
    // won, so that nothing shown afterwards (the celebration) can delay the record.
    void RecordWin();
    // Fills the panel with the recorded win (recording it first when RecordWin was not called); called
    // right after Show(true).
    void SetData();
    // Closes the panel, first announcing what the win earned; ignored during the record animations.
    void OnConfrimBtn();
    // Closes the panel and deals a new game, announcing nothing; ignored during the record animations.
    void OnNewGameBtn();
    // The Back key while the panel shows: the same as confirm.
    void OnEscapeKeyDown();
    // Invites friends, through the invitation prompt while inviting still unlocks something.
    void OnInviteBtn();
    // Shows the marks of the beaten bests and plays their animations and sound 1.3 s later.
    platform::FrameTask PlayGetBestRecords(bool move, bool score, bool time);
    // Lets the buttons answer again after one second.
    platform::FrameTask WaitForAni();

protected:
    void Awake() override;
    // The Back key is taken after every Update, once the controller has seen that a screen is open.

private:
    // What RecordWin kept for the panel.
    struct Recorded {
        bool daily = false;
        int score = 0;
        int seconds = 0;
        int moves = 0;
        bool newMoves = false;
        bool newScore = false;
        bool newTime = false;
    };
    std::optional<Recorded> recorded_;
    bool wired_ = false;
};
