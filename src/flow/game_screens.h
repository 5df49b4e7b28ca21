#pragma once

#include "core/callback.h"

#include <string>

// What the controller asks of the screens drawn over the table: the menu bar, the win screen and the
// message boxes live in the layer above the controller, which sees them only through this. The screens'
// switcher implements it; a table built without screens leaves the controller's pointer empty.
class GameScreens {
public:
    // Why the rating prompt opens.
    enum class RatePrompt { gameWin, unlock };

    virtual ~GameScreens() = default;

    // Lays the table out for the window on the controller's first frame.
    virtual void Init() = 0;
    // The menu bar's new-game button calls for attention, or stops.
    virtual void FlashNewGame(bool flash) = 0;
    // The menu bar's daily badge shows or hides.
    virtual void ShowDailyBadge(bool show) = 0;
    // Opens the daily-challenge notice; false when there is none to show (the day is not used up).
    virtual bool OpenDailyNotice() = 0;
    // Opens the win screen with the won game's results.
    virtual void ShowWin() = 0;
    // Opens the one-button message box with text.
    virtual void ShowMessage(const std::string& text) = 0;
    // Asks a yes/no question in the box with No on the left (noYes) or the other; cb hears the answer.
    // False when the scene has no such box (the question is not asked).
    virtual bool Ask(const std::string& text, Callback<bool> cb, bool noYes) = 0;
    // Opens the invitation prompt as a question.
    virtual void AskInvite(Callback<bool> cb) = 0;
    // Opens the rating prompt; false when it does not open (no prompt, or an after-win prompt to a player
    // who has rated).
    virtual bool ShowRatePrompt(RatePrompt kind) = 0;
    // Offers the Back key to the open question or screen; true when one took it.
    virtual bool TakeBackKey() = 0;
    // Whether a question, dialog or screen lies over the table, so that keys of play must leave it alone.
    virtual bool CoversTable() const { return false; }
};
