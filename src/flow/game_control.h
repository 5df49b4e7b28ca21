#pragma once

#include "core/callback.h"
#include "flow/card_solvable_round.h"
#include "platform/scene/component.h"
#include "platform/tasks/frame_task.h"
#include "platform/time/wall_clock.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {
class SceneObject;
class UiTexture;
} // namespace platform
class CardAnchor;
class CardBase;
class CardDeck;
class CardDraw;
class CardSite;
class CardSlot;
class DealCardsAni;
class HintMoveCtrl;
class MoveCardCtrl;
class UIAutoComplete;
class UIControl;
class UIGameWin;
class UIHint;
class UIMessageBox;
class UIMessageBoxNY;
class UIRateBox;
class UITipInvite;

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
    // The fourteen placement points of the landscape layout, as built for right-handed play.
    std::vector<platform::SceneObject*> allCardSlotLandscape;
    // The parent of all 52 cards; filled when the scene is built.
    platform::SceneObject* uiCardsContainerGo = nullptr;
    // The table area and the top bar, shown and hidden together; filled when the scene is built.
    platform::SceneObject* uiTableGo = nullptr;
    platform::SceneObject* uiTopGo = nullptr;
    // The picture behind the table; filled when the scene is built.
    platform::UiTexture* uiBackgroud = nullptr;
    // The message boxes and prompts the controller opens; filled when the scene is built (may be absent).
    UIMessageBox* uiMessageBox = nullptr;
    UIRateBox* uiRateBox = nullptr;
    UIMessageBoxNY* uiMessageBoxNY = nullptr;
    UIMessageBoxNY* uiMessageBoxYN = nullptr;
    UITipInvite* uiTipInvite = nullptr;
    // The dealing animation; filled when the scene is built.
    DealCardsAni* dealCardAni = nullptr;
    // Orientation, layout and the screen switcher; filled when the scene is built.
    UIControl* uiControl = nullptr;
    // Plays the hint ghost.
    std::unique_ptr<HintMoveCtrl> hintCtrl;
    // The 52 cards in creation order (diamonds, hearts, spades, clubs; ace to king); never reordered.
    std::vector<CardBase*> deck;
    // Utils::GetUnixTime() at the player's last touch, and when the last automatic hint was shown; 0 at
    // first.
    int lastInputTimeStamp = 0;
    int lastHintTimeStamp = 0;
    // Waits for the game-service sign-in result, or is empty.
    Callback<std::string> onSignInCallback;

    // The shown game has been won.
    bool IsWin() const { return isWin; }
    // The table is busy with something the player must not disturb.
    bool AutoPlaying() const { return autoPlaying; }
    // No game has been dealt or resumed yet.
    bool GameInit() const { return gameInit; }
    // The shown game's type, and its date: the day it was dealt (midnight), or the challenge's date.
    GameType GetGameType() const { return gameType; }
    const platform::DateTime& GameDateTime() const { return gameDateTime; }
    // Whether the message that the player rated has arrived.
    bool ShowRateFinish() const { return showRateFinish; }
    // A game is under way: dealt or resumed, and not won.
    bool GameInProgress() const { return !gameInit && !isWin; }
    // Marks the table busy (dealing, the automatic finish, a hint ghost) or free again.
    void SetAutoPlaying(bool busy) { autoPlaying = busy; }
    // A game is under way on the table (set by dealing or resuming).
    void SetGameStarted() {
        gameInit = false;
        isWin = false;
    }

    // One card of a table laid out by hand.
    struct LaidCard {
        CardBase* card = nullptr;
        bool faceUp = false;
    };
    // Lays the table out by hand as a game in progress, for scripts and tests: each pile's cards by pile
    // index in the order the piles keep them (bottom first; the stock lists its next card first); cards
    // named nowhere are hidden. Score, moves and the move history start afresh.
    void LayTable(const std::vector<std::vector<LaidCard>>& piles);

    // Whether the cards may react to the player: not won and not busy.
    bool Clickable() const { return !isWin && !autoPlaying; }
    // True when the game has just been or already was won (every foundation holds its 13 cards).
    bool CheckGameWin();
    // Offers or withdraws the automatic finish; false while there is none to offer.
    bool CheckGamePoint();
    // Takes back the most recent move; nothing while the table is busy or won, or with nothing to undo.
    void UndoMove();

    // Starts an ordinary game (a table deal, a free shuffle or the debug deal); the deal runs as a task.
    void StartNewGame();
    // Starts the daily challenge of the date dt; the deal runs as a task.
    void StartDailyGame(platform::DateTime dt);
    // Deals the shown game again from the layout it was dealt with.
    void RestartGame();
    // Whether a free shuffle is playable enough: the 24 stock cards and the seven columns of its trial.
    static bool CheckAble2Win(const std::vector<CardBase*>& deck, const std::vector<CardAnchor*>& anchorList);
    // Every card back to the centre, face down, in no pile, idle, with a 0.2 s flight.
    void ResetCardsState();
    // Sets every card's flight duration.
    void ResetCardDuration(float duration);
    // Clears the saved game, so that the next start resumes nothing.
    void SetEmptyHistory();

    // Shows or hides the top bar and the table together.
    void ShowTable(bool show);
    // Shows or hides the banner ad.
    void ShowBanner(bool show);
    // Shows the menu bar's daily badge exactly while today's challenge is unsolved.
    void ShowDailyBottomTip();
    // Opens the daily-challenge notice and remembers today as the day it was shown.
    void ShowDailyNotice();
    // Asks whether to quit; a yes saves the game and ends the application.
    void PromptQuitGame();
    // Shows the one-button message box with text.
    void ShowMessageBox(const std::string& text);
    // Asks a yes/no question in the first question box (isNY) or the second; cb hears the answer.
    void ShowNYMessageBox(const std::string& text, Callback<bool> cb, bool isNY);
    // Opens the invitation prompt as a question.
    void ShowInviteAdBox(Callback<bool> cb);
    // Asks whether to invite friends to unlock a card back (cardBack) or a backdrop.
    void ShowInvite2Unlock(bool cardBack);
    // Opens the rating prompt to unlock an item.
    void ShowRate2Unlock();
    // The rating prompt after a win, when it is due; true when it was shown.
    bool ShowRate();
    // Picks and localises an invitation text and reports the invitation.
    void SendInvitation();
    // Opens the leaderboards of a signed-in player, or starts the sign-in.
    void ShowLeaderBoard();
    // The game-service sign-in answered (called from the Android side by name).
    void OnGameServicesSignInCallback(const std::string& result);
    // Places the piles on the portrait points: stock, waste and foundations mirrored for left-handed play.
    void ChangePortraitLayout();
    // Places the piles on the landscape points, first mirroring the stock, waste and foundation points in
    // place when they sit on the wrong side for the player's hand.
    void ChangeLandscapeLayout();
    // The controller's part of a layout change: hint frame, new-game flashing, finish offer and banner.
    void SetLayout();

    // Shows the backdrop the settings name: a built-in picture, or a picture file of the player's.
    void ChangeBackdrop();
    // Gives all 52 cards the card back the settings name.
    void ChangeCardBack();
    // Gives all 52 cards the face style the settings name.
    void ChangeCardFront();

    // --- Hints (game_control_hint.cpp): declarations of the hint work go here ---
    // The hint frame; filled when the scene is built.
    UIHint* uiHint = nullptr;
    // The hint button's hint: ghost copies of the cards glide to their target, or the frame blinks on the
    // stock. Nothing while the table is busy or won, or while the frame is shown.
    void ShowHint();
    // Once a second for the controller's life: an automatic hint after more than five seconds without a
    // touch, at most one per touch; started on the first frame.
    platform::FrameTask HintTimer();

    // --- Win and automatic finish (game_control_win.cpp): declarations of that work go here ---
    // The automatic-finish offer; filled when the scene is built.
    UIAutoComplete* uiAutoComplete = nullptr;
    // The card movers the automatic finish drives, the one flying now first.
    std::vector<std::shared_ptr<MoveCardCtrl>> movingList;

    // Shows or hides the cards.
    void ShowCards(bool show);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnDestroy() override;

private:
    // Picks the display language when the controller is created: the player's choice, else the device's
    // language when the table has it, else English (traditional characters for a device that says only
    // "Chinese").
    void SetLanguage();
    void CreateCards();
    // Whether the daily notice is due at start-up: the stored day differs from today (storing today when
    // none is stored).
    bool DailyNoticeDue();
    // The Back key reached the table.
    void OnBackKey();
    // Stops the clock and saves a game in progress.
    void SaveGameState();
    // Saves the game state and schedules the reminders for leaving the app.
    void LeaveGame();
    // The analytics report of abandoning the shown game.
    void AbandonGame();
    // The mission name of the shown game for analytics.
    std::string MissionName() const;
    platform::FrameTask DoStartNewGame2(std::optional<CardSolvableRound> round);
    platform::FrameTask DoRestartGame();
    // Writes the saved game in one group of the store.
    void SaveHistory();
    // Reads and checks the saved game; starts resuming it and returns true when it is whole.
    bool LoadGame();
    platform::FrameTask DoLoadGame2(std::string jStats, std::string jDeck, std::string jDraw,
                                    std::vector<std::string> jSite, std::vector<std::string> jAnchor);
    // Starts the once-a-second automatic hint timer for the controller's life.
    void StartHintTimer();
    // Hides the hint frame after a touch.
    void HideHintFrame();
    // Forgets the automatic finish's card movers.
    void ClearMovingList();
    // Hides the automatic-finish offer.
    void HideAutoCompleteOffer();

    // Loads a player's picture file as the backdrop; a file that cannot be read leaves the backdrop as it
    // was.
    platform::FrameTask ChangeBackdropInDataPath(std::string path);
    // Sizes the backdrop to cover the whole window, keeping the picture's proportions.
    void CoverWindowWithBackdrop();

    // --- Hints (game_control_hint.cpp): private members of the hint work go here ---
    // Shows a hint unless the frame is shown: a card to a foundation first, else another useful move.
    void DoShowHint(bool isAuto);
    // A column's top card, else the waste's, that a foundation takes; true when hinted.
    bool OnShowSiteHint(bool isAuto);
    // A column's face-up run onto a pile that holds cards, else the waste's card anywhere, else the stock
    // blink; true when something was shown.
    bool OnShowSmartMoveHint(bool isAuto);
    // Frames the cards; blinks (automatic) or sends ghost copies to target (manual).
    void PlayShowHintAni(const std::vector<CardBase*>& cardList, CardSlot* target, bool isAuto);
    // Blinks the frame at a place, sized for one card.
    void PlayShiningHintAni(int width, int height, const platform::Vec3& position);
    // The ghost copies of the running manual hint.
    std::vector<CardBase*> hintCardList;

    // --- Win and automatic finish (game_control_win.cpp): private members of that work go here ---
    // Whether the table can be finished without a choice: not won, every column face up and, drawing
    // three, the stock empty and at most one waste card. Busy or not does not count here.
    bool AtGamePoint() const;
    // Plays the remaining cards to the foundations, one flight at a time, until the win.
    platform::FrameTask DoAutoPlaying();
    // Records and flies card from source to the foundation target with a mover of its own.
    void PlayCardToSite(CardSlot* source, CardBase* card, CardSlot* target);
    // The win screen of the scene, or nullptr.
    UIGameWin* GameWin() const;

    bool showRateFinish = false;
    bool isWin = false;
    bool autoPlaying = false;
    bool gameInit = true;
    GameType gameType = GameType::normal;
    platform::DateTime gameDateTime;
    // The message-hub subscriptions, ended with the controller.
    std::vector<std::uint64_t> listeners_;
};
