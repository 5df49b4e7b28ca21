#pragma once

#include "core/callback.h"

#include <string>

// What the options screen and its choosers ask of the table: apply a choice the settings now hold, and open
// the prompts the controller owns. The controller implements it; the screens are handed one when the scene
// is built, so they need neither the controller's header nor its global.
class OptionsHost {
public:
    virtual ~OptionsHost() = default;

    // Puts the backdrop the settings name on the table.
    virtual void ChangeBackdrop() = 0;
    // Gives all 52 cards the card back the settings name.
    virtual void ChangeCardBack() = 0;
    // Gives all 52 cards the face style the settings name.
    virtual void ChangeCardFront() = 0;
    // Whether a game is under way (dealt or resumed, not won).
    virtual bool GameInProgress() const = 0;
    // Whether the table is busy with something the player must not disturb.
    virtual bool AutoPlaying() const = 0;
    // The one-button message box.
    virtual void ShowMessageBox(const std::string& text) = 0;
    // Asks whether to invite friends to unlock a card back (cardBack) or a backdrop.
    virtual void ShowInvite2Unlock(bool cardBack) = 0;
    // Opens the rating prompt to unlock an item.
    virtual void ShowRate2Unlock() = 0;
    // Opens the invitation prompt; cb hears the answer.
    virtual void ShowInviteAdBox(Callback<bool> cb) = 0;
    // Sends an invitation at once.
    virtual void SendInvitation() = 0;
    // Asks whether to quit.
    virtual void PromptQuitGame() = 0;
};
