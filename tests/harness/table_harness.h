#pragma once

#include "harness/headless_game.h"
#include "harness/recording_ad_network.h"
#include "harness/recording_game_screens.h"
#include "platform/scene/vec3.h"
#include "table/table_driver.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class CardBase;
class CardSlot;
class GameControl;
class UIControl;

namespace harness {

// The card table booted headless: lay cards into piles from a short description, touch cards where they
// lie on screen through injected pointer input (so the real gesture path runs), press the stock, undo,
// step time, and read the piles back.
//
// A pile is described bottom card first as cards separated by spaces, each a rank (A, 2-9, T, J, Q, K), a
// suit (D, H, S, C) and + for face up or - for face down: "5H- KS+". The stock is described in its own
// list order, from the card drawn next down to its bottom card.
class TableHarness {
public:
    TableHarness();
    ~TableHarness();

    // Boots the engine, builds the table and runs one frame.
    void Start();
    // Boots the engine and builds the table as the game starts it: the controller's start-up runs (a saved
    // game resumes, else the cards stay hidden and nothing is dealt); one frame runs.
    void Boot();
    // Runs on the new engine before each Boot or Reboot builds the table (languages, settings, device).
    std::function<void(platform::Engine&)> beforeBuild;
    // Keeps the game's own ad network (the publisher's rules, then the SDK over the engine's Android bridge)
    // instead of installing the recording one, so a test sees what reaches the Android side; Ads() is then
    // not available.
    bool realAdNetwork = false;
    // Ends the engine (as the process would at exit) and boots a new one on the same data folder.
    void Reboot();

    HeadlessGame& Game() { return game_; }
    GameControl& Control() { return *control_; }
    // The switcher of the screens over the table: menu bar, win screen, message boxes.
    UIControl& Screens() const;
    // What the game asked of the ad network, and of the screens, since the table was built.
    RecordingAdNetwork& Ads();
    RecordingGameScreens& ScreenCalls() { return *screenCalls_; }
    // The pile at a move-record index (0-3 foundations, 5 waste, 6 stock, 7-13 columns).
    CardSlot* Pile(int index) const;
    // The card of a code such as "QC" or "TH".
    CardBase* Card(const std::string& code) const;

    // Empties the table and lays out the described piles (by pile index); unnamed cards are hidden and
    // belong to no pile. The score, moves, history and recorded sounds start afresh; one frame runs.
    void Lay(const std::map<int, std::string>& piles);
    // Piles for Lay: every card on its foundation but the king of clubs, which lies on the first column,
    // so that one move wins.
    static std::map<int, std::string> OneMoveFromWin();
    // A seeded Klondike deal: column i gets i - 6 cards with only its top card face up, the rest is stock.
    void DealShuffled(std::uint32_t seed);

    // The driver that places and builds every touch below, as the script commands use it.
    TableDriver Driver() const { return TableDriver(game_.Engine()); }
    // The window pixel where the player grabs card: near its top left, the part a fan leaves visible.
    platform::Vec3 GrabPoint(const CardBase* card) const;
    // The window pixel of a point in the table's UI units.
    platform::Vec3 ScreenOf(const platform::Vec3& ui) const;
    // Taps a card at its grab point; the frame of the tap runs.
    void TapCard(const std::string& code);
    void TapCard(const CardBase* card);
    // Drags a card so that its centre ends on target (UI units), moving in steps frames; the frames run.
    void DragCardTo(const CardBase* card, const platform::Vec3& target, int steps = 6);
    // Drags a card onto a pile's top card (or its empty place).
    void DragCardToPile(const CardBase* card, int pile);
    // Taps the stock's place: draws from a stock with cards, turns the waste over on an empty one.
    void PressStock();
    // Taps the active object of that name that takes taps (a button), where a tap reaches it; also one whose
    // collider is off for now, where it lies.
    void TapObject(const std::string& name);
    // Runs a gesture of the driver, a frame after each frame's samples; fails the test when there is none.
    void Play(const std::optional<TableDriver::Frames>& frames);
    // Takes back the last move.
    void Undo();
    // Lets every animation finish (one second of frames).
    void Settle();

    // The pile described as Lay reads it.
    std::string Describe(int pile) const;
    // Runs two frames, so that sounds whose files were still loading have played, then returns the names
    // of the sounds played since the last Lay, oldest first ("place_card-wav").
    std::vector<std::string> Sounds();
    // The last of Sounds(), or "(none)" when no sound played, so that a check fails rather than crashes.
    std::string LastSound();
    // Whether Sounds() holds name.
    bool Played(const std::string& name);
    int Score() const;
    int Moves() const;
    int HistoryCount() const;
    // Every card's code with its face, for messages: "5H+".
    static std::string Code(const CardBase* card);
    // Checks that the fourteen piles hold the 52 cards once each and that every card's pile is the one
    // that holds it; returns an empty string when so, else what is wrong.
    std::string CheckInvariant() const;

private:
    CardBase* Parse(const std::string& code, bool* faceUp) const;
    // The driver's point, or the origin with a failure when the scene could not place it.
    static platform::Vec3 Driven(const std::optional<platform::Vec3>& at, const char* what);

    // Builds the table on the running engine with the recording doubles in place; one frame runs.
    void Build();

    // Declared before the engine so that it outlives it: the controller may still call the screens as the
    // engine shuts down.
    std::unique_ptr<RecordingGameScreens> screenCalls_;
    // Owned by the engine's ad SDK.
    RecordingAdNetwork* ads_ = nullptr;
    UIControl* screens_ = nullptr;
    // Mutable so that the reading helpers can reach the engine's scene.
    mutable HeadlessGame game_;
    GameControl* control_ = nullptr;
};

} // namespace harness
