#pragma once

#include "platform/input/input.h"
#include "platform/input/pointer_driver.h"
#include "platform/scene/component.h"
#include "platform/scene/vec3.h"
#include "platform/tasks/frame_task.h"

#include <string>

class CardBase;
class CardSlot;
class GameControl;
class UIHint;

// Keyboard play on the table. A visible frame marks the focused pile or card: the arrows move it (left and
// right between piles of a row, up and down along a column's face-up cards and between the rows), Tab and
// Shift+Tab cycle the piles. Enter or Space picks up the focused card with the cards on it (a gold frame
// stays around them while the focus moves on) and, pressed again on another pile, drops it there; Escape
// cancels a pick-up. D draws, Ctrl+Z or U undoes, H hints,
// N asks for a new game, A takes the automatic finish when offered and F1 lists the keys. Moves are played
// as the pointer's taps and drags through the table driver, so they meet the same rules, records, scores and
// sounds as a player's finger. Keys do nothing while a screen covers the table.
class TableKeyboard : public platform::Component {
public:
    // The controller whose table the keys play; filled when the scene is built.
    GameControl* control = nullptr;
    // The focus frame, and the frame around a picked-up card and the cards on it; filled when the scene is
    // built.
    UIHint* uiFocus = nullptr;
    UIHint* uiHeld = nullptr;

    // The help box's text, one key a line.
    static constexpr const char* KEYS_HELP = "Arrows, Tab, Shift+Tab: move the focus\n"
                                             "Enter or Space: pick up, then drop\n"
                                             "Escape: put back what was picked up\n"
                                             "D: draw from the stock\n"
                                             "Ctrl+Z or U: undo\n"
                                             "H: hint\n"
                                             "N: new game\n"
                                             "A: finish automatically when offered\n"
                                             "F1: this help";

    // The Back key: puts back a picked-up card; true when there was one.
    bool CancelPickUp();
    // The focused pile's number, or -1 before the first key.
    int FocusPile() const { return focusPile_; }
    // The focused card, or nullptr on an empty pile or before the first key.
    CardBase* FocusCard() const;
    // The picked-up card, or nullptr.
    CardBase* Held() const { return held_; }

protected:
    void Update() override;

private:
    void OnKey(platform::Key key);
    // Plays a gesture of the table driver; keys wait until it is over.
    platform::FrameTask PlayGesture(platform::PointerDriver::Frames frames);
    void MoveAcross(int step);
    void MoveAlong(int step);
    void Cycle(int step);
    void Press();
    void Focus(int pile, int card);
    // The focused card index clamped to the pile: a face-up card of a column, else the top card.
    void ClampFocus();
    void ShowFocus();
    // Frames the picked-up run, or hides its frame.
    void ShowHeld();
    bool Busy() const;

    int focusPile_ = -1;
    int focusCard_ = -1;
    CardBase* held_ = nullptr;
    int heldPile_ = -1;
    // Whether the focus frame has been shown (the first key shows it without moving it).
    bool shown_ = false;
    bool playing_ = false;
    // Where the frame was last put, and whether it marked a pick-up.
    platform::Vec3 shownAt_;
    platform::Vec3 heldAt_;
    float heldHeight_ = 0;
};
