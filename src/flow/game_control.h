#pragma once

#include "bridges/ad_host.h"
#include "core/callback.h"
#include "flow/card_solvable_round.h"
#include "flow/game_requests.h"
#include "flow/options_host.h"
#include "platform/scene/component.h"
#include "platform/tasks/frame_task.h"
#include "platform/time/wall_clock.h"
#include "stats/game_history.h"
#include "table/table_host.h"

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
class WinCelebration;
class TableKeyboard;
class MoveCardCtrl;
class GameScreens;
class UIAutoComplete;
class UIHint;

// The one component that owns the card table: it creates the 52 cards and (through the move rules) the
// fourteen piles, attaches the piles to their placement points, gates the player's input and hears from
// the piles after every move. Dealing, saving, hints and the automatic finish build on this.
class GameControl : public platform::Component,
                    public TableHost,
                    public GameRequests,
                    public OptionsHost,
                    public AdHost {
public:
    // An ordinary game or the daily challenge.
    enum class GameType { normal = 0, daily = 1 };

    // Told when an invitation was put on the clipboard.
    static constexpr const char* kInviteOnClipboard =
        "The invitation is on your clipboard: paste it into a message to your friends.";

    // A controller; it sets the table up when it wakes.
    GameControl();
    ~GameControl() override;

    // The stock.
    CardDeck* cardDeck = nullptr;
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
    // The dealing animation; filled when the scene is built.
    DealCardsAni* dealCardAni = nullptr;
    // The menu bar, win screen and message boxes, through their switcher; filled when the scene is built
    // (may be absent).
    GameScreens* screens = nullptr;
    // Keyboard play on the table, or nullptr; filled when the scene is built.
    TableKeyboard* keyboard = nullptr;
    // The cards' flight off the foundations between a win and its screen, or nullptr; filled when the
    // scene is built.
    WinCelebration* celebration = nullptr;
    // Plays the hint ghost.
    std::unique_ptr<HintMoveCtrl> hintCtrl;
    // The 52 cards in creation order (diamonds, hearts, spades, clubs; ace to king); never reordered.
    std::vector<CardBase*> deck;
    // Utils::GetUnixTime() at the player's last touch, and when the last automatic hint was shown; 0 at
    // first.
    int lastInputTimeStamp = 0;
    int lastHintTimeStamp = 0;

    // The shown game has been won.
    bool IsWin() const { return isWin; }
    // The table is busy with something the player must not disturb.
    bool AutoPlaying() const override { return autoPlaying; }
    // No game has been dealt or resumed yet.
    bool GameInit() const { return gameInit; }
    // The shown game's type, and its date: the day it was dealt (midnight), or the challenge's date.
    GameType GetGameType() const { return gameType; }
    const platform::DateTime& GameDateTime() const { return gameDateTime; }
    // The shown game as a row of the results history, ending now with the running game's figures.
    GameHistory::Game HistoryRow(bool won) const;
    // Whether the message that the player rated has arrived.
    bool ShowRateFinish() const { return showRateFinish; }
    // Whether a deal, a restart, a resume or the automatic finish is running: one such table operation at a
    // time, and a request for another meanwhile is refused.
    bool TableOperationRunning() const { return tableOperation_ != TableOperation::none; }
    // Marks the table busy (dealing, the automatic finish, a hint ghost) or free again.
    void SetAutoPlaying(bool busy) { autoPlaying = busy; }
    // Whether the store holds the table as shown: no move made or taken back since the game was last saved
    // (true while no game is in progress).
    bool Saved() const;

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
    bool Clickable() const override { return !isWin && !autoPlaying; }
    // True when the game has just been or already was won (every foundation holds its 13 cards).
    bool CheckGameWin() override;
    // Offers or withdraws the automatic finish; false while there is none to offer.
    bool CheckGamePoint() override;
    // Takes back the most recent move; nothing while the table is busy or won, or with nothing to undo.
    void UndoMove();

    // Starts an ordinary game (a table deal, a free shuffle or the debug deal); the deal runs as a task.
    void StartNewGame() override;
    // Starts the daily challenge of the date dt; the deal runs as a task.
    void StartDailyGame(platform::DateTime dt) override;
    // A new deal asked for by the player: asks first when it would give up a game with moves.
    void RequestNewGame() override;
    void RequestDailyGame(platform::DateTime dt) override;
    // Whether a new deal now would count a game the player has made moves in as lost.
    bool WouldGiveUpGame() const;
    // The question asked before giving up a game with moves.
    static constexpr const char* GIVE_UP_GAME_TIP =
        "Start a new game? The game in progress will count as a loss.";
    // Deals the shown game again from the layout it was dealt with.
    void RestartGame();
    // Whether a free shuffle is playable enough: the 24 stock cards and the seven columns of its trial.
    static bool CheckAble2Win(const std::vector<CardBase*>& deck, const std::vector<CardAnchor*>& anchorList);
    // Clears the saved game, so that the next start resumes nothing.
    void SetEmptyHistory();

    // Shows or hides the banner ad.
    void ShowBanner(bool show);
    // Shows the menu bar's daily badge exactly while today's challenge is unsolved.
    void ShowDailyBottomTip();
    // Asks whether to quit; a yes saves the game and ends the application.
    void PromptQuitGame() override;
    // Shows the one-button message box with text.
    void ShowMessageBox(const std::string& text) override;
    // Asks a yes/no question in the first question box (isNY) or the second; cb hears the answer.
    void ShowNYMessageBox(const std::string& text, Callback<bool> cb, bool isNY);
    // Opens the invitation prompt as a question.
    void ShowInviteAdBox(Callback<bool> cb) override;
    // Picks and localises an invitation text and reports the invitation.
    void SendInvitation() override;
    // Opens the leaderboards of a signed-in player, or starts the sign-in.
    void ShowLeaderBoard() override;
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
    void ChangeBackdrop() override;
    // Gives all 52 cards the card back the settings name.
    void ChangeCardBack() override;
    // Gives all 52 cards the face style the settings name.
    void ChangeCardFront() override;
    // The rating prompt after a win, when it is due (every rate_pop-th win, never while rate_pop is 0);
    // true when it was shown. No flow asks for it yet.
    bool ShowRate();
    // The options screen's requests.
    // A game is under way: dealt or resumed, and not won.
    bool GameInProgress() const override { return !gameInit && !isWin; }
    // Asks whether to invite friends to unlock a card back (cardBack) or a backdrop.
    void ShowInvite2Unlock(bool cardBack) override;
    // Opens the rating prompt to unlock an item.
    void ShowRate2Unlock() override;
    // The cards the stock turns over per tap in the shown game: the draw mode it was dealt with (the
    // setting changes the next deal, not the game under way).
    int DrawCount() const override { return drawCount; }
    // The shown game's line of the ordinary table, counted from 1, when it was dealt as a proven winnable
    // deal (with the stock order the solver won); 0 otherwise.
    int DealNumber() const { return dealNumber_; }
    // That deal's difficulty, 1 (easiest) to 5; 0 when DealNumber is 0.
    int DealGrade() const { return dealGrade_; }

    // --- Hints (game_control_hint.cpp): declarations of the hint work go here ---
    // The hint frame; filled when the scene is built.
    UIHint* uiHint = nullptr;
    // The hint button's hint: ghost copies of the cards glide to their target, or the frame blinks on the
    // stock. Nothing while the table is busy or won, or while the frame is shown.
    void ShowHint();

    // --- Win and automatic finish (game_control_win.cpp): declarations of that work go here ---
    // The automatic-finish offer; filled when the scene is built.
    UIAutoComplete* uiAutoComplete = nullptr;

    // Shows or hides the cards.
    void ShowCards(bool show);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnApplicationPause(bool paused) override;
    void OnDestroy() override;

    // The ad policy's questions (AdHost): no ads on the first game, the rating prompt's state, the layout
    // in force, and the banner applied as the policy says.
    bool FirstPlay() const override;
    int RateNotice() const override;
    bool LandscapeLayout() const override;
    void ApplyBanner() override;

private:
    // Whether the piles were last placed on the landscape points.
    bool landscapeLayout_ = false;
    // --- Used by the controller's own work only ---
    // The waste.
    CardDraw* cardDraw = nullptr;
    // The four foundations, piles 0 to 3.
    std::vector<CardSite*> cardSiteList;
    // Waits for the game-service sign-in result, or is empty.
    Callback<std::string> onSignInCallback;
    // A game is under way on the table (set by dealing or resuming).
    void SetGameStarted() {
        gameInit = false;
        isWin = false;
    }
    // Every card back to the centre, face down, in no pile, idle, with a 0.2 s flight.
    void ResetCardsState();
    // Sets every card's flight duration.
    void ResetCardDuration(float duration);
    // Shows or hides the top bar and the table together.
    void ShowTable(bool show);
    // Opens the daily-challenge notice and remembers today as the day it was shown.
    void ShowDailyNotice();
    // Once a second for the controller's life: an automatic hint after more than five seconds without a
    // touch, at most one per touch; started on the first frame.
    platform::FrameTask HintTimer();
    // The card movers the automatic finish drives, the one flying now first.
    std::vector<std::shared_ptr<MoveCardCtrl>> movingList;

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
    // The operations that rebuild the table; one runs at a time.
    enum class TableOperation { none, deal, restart, finish, resume };
    // Ends the operation of serial when it goes out of scope, however its task ends.
    struct OperationEnd {
        GameControl* control;
        unsigned serial;
        ~OperationEnd() { control->EndOperation(serial); }
    };
    // True (with a log line) when another table operation is running, so what must not start.
    bool RefusedDuringOperation(const char* what);
    // Marks operation as running and returns its serial.
    unsigned BeginOperation(TableOperation operation);
    // Ends the operation of serial, unless a later one has begun since.
    void EndOperation(unsigned serial);
    // Remembers that a game under way is being abandoned for a new deal.
    void NoteAbandonedGame();
    // Counts the abandoned game as lost, once; called inside the group that clears its save.
    void RecordAbandonedGame();
    // Runs start at once, or after a yes when it would give up a game with moves.
    void AskBeforeGivingUp(Callback<> start);
    platform::FrameTask DoStartNewGame2(std::optional<CardSolvableRound> round, unsigned serial);
    platform::FrameTask DoRestartGame(unsigned serial);
    // Writes the saved game in one group of the store.
    void SaveHistory();
    // Saves the game once a move was made or taken back and the table is free again, so that a crash or a
    // killed app loses nothing: at most one save a frame, one try for each change.
    void SaveAfterMove();
    // The move history's revision the store holds, and the last one a save after a move tried.
    unsigned savedRevision_ = 0;
    unsigned triedRevision_ = 0;
    // Reads and checks the saved game; starts resuming it and returns true when it is whole.
    bool LoadGame();
    platform::FrameTask DoLoadGame2(std::string jStats, std::string jDeck, std::string jDraw,
                                    std::vector<std::string> jSite, std::vector<std::string> jAnchor,
                                    unsigned serial);
    // Starts the once-a-second automatic hint timer for the controller's life.
    void StartHintTimer();
    // Hides the hint frame after a touch.
    void HideHintFrame();
    // Forgets the automatic finish's card movers.
    void ClearMovingList();
    // Ends a win's celebration without its screen: the table is about to be laid anew.
    void StopCelebration();
    // Hides the automatic-finish offer.
    void HideAutoCompleteOffer();

    // Loads a player's picture file as the backdrop; a file that cannot be read falls back to the default.
    platform::FrameTask ChangeBackdropInDataPath(std::string path);
    // The player's picture at path cannot be shown: the setting goes back to the default backdrop, which is
    // shown, so that the picture cannot fail again at the next start.
    void FallBackToDefaultBackdrop(const std::string& path, const std::string& why);
    // Sizes the backdrop to cover the whole window, keeping the picture's proportions.
    void CoverWindowWithBackdrop();
    // The window or the layout changed size: the backdrop covers it again and the columns take their room.
    void FitTableToWindow();
    // The UI root's revision the table was last fitted to.
    int fittedRevision_ = -1;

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
    platform::FrameTask DoAutoPlaying(unsigned serial);
    // Records and flies card from source to the foundation target with a mover of its own.
    void PlayCardToSite(CardSlot* source, CardBase* card, CardSlot* target);

    bool showRateFinish = false;
    // The shown game's draw mode (1 or 3).
    int drawCount = 1;
    // The draw mode the settings choose for the next deal (1 or 3).
    static int SettingDrawCount();
    bool isWin = false;
    bool autoPlaying = false;
    bool gameInit = true;
    TableOperation tableOperation_ = TableOperation::none;
    // The player has been told that progress cannot be saved.
    bool toldProgressNotSaved_ = false;
    unsigned operationSerial_ = 0;
    // An abandoned game whose loss is recorded with the new deal's first save.
    std::optional<GameHistory::Game> pendingLoss_;
    // Whether that game was a proven winnable deal.
    bool pendingLossWinnable_ = false;
    // The shown game's proven deal (see DealNumber), kept with the saved game.
    int dealNumber_ = 0;
    int dealGrade_ = 0;
    // Tells the top bar which deal is shown.
    void AnnounceDeal();
    GameType gameType = GameType::normal;
    platform::DateTime gameDateTime;
    // The message-hub subscriptions, ended with the controller.
    std::vector<std::uint64_t> listeners_;
};
