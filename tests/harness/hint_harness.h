#pragma once

#include "harness/table_harness.h"
#include "platform/scene/vec3.h"

#include <functional>
#include <map>
#include <string>

class GameControl;
class UIAutoComplete;
class UIGameWin;
class UIHint;

namespace harness {

// The card table with its hint frame, automatic-finish offer and win screen: lays a game out with the cards
// shown, reads the frame back, touches the offer's button and the bare felt, and steps time frame by frame
// until something happens.
class HintHarness {
public:
    // Boots the table; the cards are shown as in a game.
    void Start();

    TableHarness& Table() { return table_; }
    GameControl& Control() { return table_.Control(); }
    UIHint& Hint();
    UIAutoComplete& Offer();
    // The scene's win screen, or nullptr.
    UIGameWin* WinScreen();

    // Lays the piles as TableHarness::Lay does and shows the cards.
    void Lay(const std::map<int, std::string>& piles);
    // The frame's place in the cards' space and its picture's size.
    platform::Vec3 FramePosition();
    float FrameWidth();
    float FrameHeight();
    // How many card objects lie in the card container, ghost copies included.
    int CardObjects();

    // Steps one frame at a time until done() holds (true) or seconds have passed (false).
    bool StepUntil(const std::function<bool()>& done, double seconds);
    // Taps the offer's confirm button where it lies on screen.
    void TapConfirm();
    // A touch on the felt below the columns, where nothing takes it.
    void TapFelt();
    // The game's wall clock in whole seconds.
    static int Now();

private:
    TableHarness table_;
};

} // namespace harness
