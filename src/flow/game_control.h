#pragma once

#include "platform/scene/component.h"

#include <memory>
#include <string>
#include <vector>

namespace platform {
class SceneObject;
}
class CardAnchor;
class CardBase;
class CardDeck;
class CardDraw;
class CardSite;
class HintMoveCtrl;

// The one component that owns the card table: it creates the 52 cards and (through the move rules) the
// fourteen piles, attaches the piles to their placement points, gates the player's input and hears from
// the piles after every move. Dealing, saving, hints and the automatic finish build on this.
class GameControl : public platform::Component {
public:
    // An ordinary game or the daily challenge.
    enum class GameType { normal = 0, daily = 1 };

    // A controller; it sets the table up when it wakes.
    GameControl();
    ~GameControl() override;

    // The live controller, or nullptr.
    static GameControl* gameControl;

    // The waste.
    CardDraw* cardDraw = nullptr;
    // The stock.
    CardDeck* cardDeck = nullptr;
    // The four foundations, piles 0 to 3.
    std::vector<CardSite*> cardSiteList;
    // The seven columns left to right, piles 7 to 13.
    std::vector<CardAnchor*> cardAnchorList;
    // The fourteen placement points of the portrait layout, by pile index; filled when the scene is built.
    std::vector<platform::SceneObject*> allCardSlot;
    // The parent of all 52 cards; filled when the scene is built.
    platform::SceneObject* uiCardsContainerGo = nullptr;
    // Plays the hint ghost.
    std::unique_ptr<HintMoveCtrl> hintCtrl;
    // The 52 cards in creation order (diamonds, hearts, spades, clubs; ace to king); never reordered.
    std::vector<CardBase*> deck;

    // The shown game has been won.
    bool IsWin() const { return isWin; }
    // The table is busy with something the player must not disturb.
    bool AutoPlaying() const { return autoPlaying; }
    // No game has been dealt or resumed yet.
    bool GameInit() const { return gameInit; }
    // Marks the table busy (dealing, the automatic finish, a hint ghost) or free again.
    void SetAutoPlaying(bool busy) { autoPlaying = busy; }
    // A game is under way on the table (set by dealing or resuming).
    void SetGameStarted() {
        gameInit = false;
        isWin = false;
    }

    // Whether the cards may react to the player: not won and not busy.
    bool Clickable() const { return !isWin && !autoPlaying; }
    // True when the game has just been or already was won (every foundation holds its 13 cards).
    bool CheckGameWin();
    // Offers or withdraws the automatic finish; false while there is none to offer.
    bool CheckGamePoint();
    // Takes back the most recent move.
    void UndoMove();
    // Attaches every pile to its placement point.
    void SetLayout();

    // --- Hints (game_control_hint.cpp): declarations of the hint work go here ---

    // --- Win and automatic finish (game_control_win.cpp): declarations of that work go here ---

    // Shows or hides the cards.
    void ShowCards(bool show);

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void CreateCards();

    // --- Hints (game_control_hint.cpp): private members of the hint work go here ---

    // --- Win and automatic finish (game_control_win.cpp): private members of that work go here ---

    bool isWin = false;
    bool autoPlaying = false;
    bool gameInit = true;
};
