/*
 * Boots an engine, builds the card table on it and lets tests lay piles, make gestures and read
 * the result. Boot, Reboot and Start all go through Build, which puts the recording doubles in
 * place, and nearly everything else needs the controller that Build stores. Gestures come from a
 * TableDriver as frames of pointer samples and run through Play. Pile texts go through Parse,
 * which finds cards by their place in the controller's deck, so that deck must keep its order.
 * Piles, score and history are read from the game's singletons, not from copies.
 */
#include "harness/table_harness.h"

#include "bridges/ad_sdk.h"
#include "core/utils.h"
#include "flow/game_control.h"
#include "platform/input/pointer_driver.h"
#include "platform/ui/box_collider.h"
#include "scenes/table_scene.h"
#include "stats/stats.h"
#include "table/card_base.h"
#include "table/card_slot.h"
#include "table/move_card_ctrl.h"
#include "table/move_history.h"
#include "table/move_rule.h"
#include "ui/ui_control.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <set>
#include <sstream>

namespace harness {

namespace {
// A character's position gives the rank less one: A is at 0, K at 12.
constexpr const char* kRanks = "A23456789TJQK";
// The order matches the suit order of the deck, since Parse multiplies the position by 13.
constexpr const char* kSuits = "DHSC";
} // namespace

TableHarness::TableHarness() = default;
TableHarness::~TableHarness() = default;

void TableHarness::Start() {
    Boot();
    // The controller hides the cards until a game starts; the table's own tests use them at once.
    control_->ShowCards(true);
}

void TableHarness::Boot() {
    game_.Start();
    Build();
}

void TableHarness::Reboot() {
    // The controller belongs to the engine about to end, so the pointer is cleared before it can
    // dangle.
    control_ = nullptr;
    game_.Restart();
    Build();
}

void TableHarness::Build() {
    if (beforeBuild) {
        beforeBuild(game_.Engine());
    }
    // The recording doubles go in before the table asks anything of them.
    ads_ = nullptr;
    if (!realAdNetwork) {
        auto network = std::make_unique<RecordingAdNetwork>();
        // The plain pointer is taken before the move, which leaves the local unique_ptr empty; the
        // object itself stays where it is.
        ads_ = network.get();
        AdSdk::Instance().SetNetwork(std::move(network));
    }
    control_ = TableScene::Build(game_.Engine().Scenes());
    // The real switcher has to be read before the recorder replaces it below; afterwards this cast
    // would meet the recorder and give null.
    screens_ = dynamic_cast<UIControl*>(control_->screens);
    // This frees the recorder of the previous table, which is possible on a reboot because the old
    // engine has already ended.
    screenCalls_ = std::make_unique<RecordingGameScreens>(control_->screens);
    control_->screens = screenCalls_.get();
    game_.Step();
}

CardSlot* TableHarness::Pile(int index) const {
    const auto& slots = MoveRule::Instance().allCardSlot;
    return index >= 0 && static_cast<size_t>(index) < slots.size() ? slots[static_cast<size_t>(index)]
                                                                   : nullptr;
}

CardBase* TableHarness::Parse(const std::string& code, bool* faceUp) const {
    if (code.size() < 2) {
        return nullptr;
    }
    const char* rank = std::strchr(kRanks, code[0]);
    const char* suit = std::strchr(kSuits, code[1]);
    // strchr also finds the terminating zero of its string, so a zero character in the code would
    // pass as a rank or suit without the last two tests.
    if (rank == nullptr || suit == nullptr || code[0] == '\0' || code[1] == '\0') {
        return nullptr;
    }
    if (faceUp != nullptr) {
        *faceUp = code.size() > 2 && code[2] == '+';
    }
    const int r = static_cast<int>(rank - kRanks) + 1;
    const int s = static_cast<int>(suit - kSuits);
    // The deck holds 13 cards per suit in rank order. For "QC", r is 12 and s is 3, so the index
    // is 3 * 13 + 11 = 50.
    return control_->deck[static_cast<size_t>(s * 13 + r - 1)];
}

RecordingAdNetwork& TableHarness::Ads() {
    if (ads_ == nullptr) {
        ADD_FAILURE() << "the table keeps the game's own ad network; there is no recording one";
        // A reference must be returned even after the failure is reported; being static, this one
        // outlives the call.
        static RecordingAdNetwork unused;
        return unused;
    }
    return *ads_;
}

UIControl& TableHarness::Screens() const {
    return *screens_;
}

CardBase* TableHarness::Card(const std::string& code) const {
    CardBase* card = Parse(code, nullptr);
    EXPECT_NE(card, nullptr) << "no card " << code;
    return card;
}

std::map<int, std::string> TableHarness::OneMoveFromWin() {
    std::map<int, std::string> piles;
    const std::string suits = "DHSC";
    for (int s = 0; s < 4; ++s) {
        // Suit 3 is clubs, whose king is left off its foundation and put on column 7 below.
        for (const char rank : std::string(s == 3 ? "A23456789TJQ" : "A23456789TJQK")) {
            piles[s] += std::string(1, rank) + suits[static_cast<size_t>(s)] + "+ ";
        }
    }
    piles[7] = "KC+";
    return piles;
}

void TableHarness::Lay(const std::map<int, std::string>& piles) {
    // A game saved by an earlier engine resumes over the first frames; it would lay its piles over these.
    for (int frame = 0; frame < 600 && control_->TableOperationRunning(); ++frame) {
        game_.Step();
    }
    // One entry per pile, empty at first, so piles not named in the map are laid out empty.
    std::vector<std::vector<GameControl::LaidCard>> laid(MoveRule::Instance().allCardSlot.size());
    for (const auto& [index, text] : piles) {
        std::istringstream words(text);
        std::string word;
        while (words >> word) {
            bool faceUp = false;
            CardBase* card = Parse(word, &faceUp);
            EXPECT_NE(card, nullptr) << "bad card " << word;
            // A bad code has already failed the test and is skipped; a pile index out of range is
            // skipped without a failure.
            if (card != nullptr && index >= 0 && static_cast<size_t>(index) < laid.size()) {
                laid[static_cast<size_t>(index)].push_back({card, faceUp});
            }
        }
    }
    control_->LayTable(laid);
    // Cleared after the laying, so that sounds played up to here do not count as the test's own.
    game_.Backend().RecordedAudio().ClearPlayed();
    game_.Step();
}

void TableHarness::DealShuffled(std::uint32_t seed) {
    Utils::SeedRandom(seed);
    // Shuffles a copy, because Parse relies on the order of the controller's deck.
    std::vector<CardBase*> cards = control_->deck;
    Utils::Shuffle(cards);
    std::map<int, std::string> piles;
    size_t next = 0;
    for (int column = 7; column <= 13; ++column) {
        std::string text;
        // Column 7 gets 1 card and column 13 gets 7, 28 in all, which leaves 24 of the 52 for the
        // stock. The last card added is the top one and gets the plus.
        for (int i = 0; i < column - 6; ++i) {
            // Only rank and suit are kept from the code; the face mark is set afresh for the deal.
            text += Code(cards[next++]).substr(0, 2) + (i == column - 7 ? "+ " : "- ");
        }
        piles[column] = text;
    }
    std::string stock;
    while (next < cards.size()) {
        stock += Code(cards[next++]).substr(0, 2) + "- ";
    }
    piles[6] = stock;
    Lay(piles);
}

platform::Vec3 TableHarness::ScreenOf(const platform::Vec3& ui) const {
    return Driven(Driver().ScreenOf(ui), "a point");
}

platform::Vec3 TableHarness::GrabPoint(const CardBase* card) const {
    return Driven(Driver().GrabPoint(card), "a grab point");
}

void TableHarness::TapCard(const std::string& code) {
    TapCard(Card(code));
}

void TableHarness::TapCard(const CardBase* card) {
    Play(Driver().TapCard(card));
}

void TableHarness::DragCardTo(const CardBase* card, const platform::Vec3& target, int steps) {
    Play(Driver().DragCardTo(card, target, steps));
}

void TableHarness::DragCardToPile(const CardBase* card, int pile) {
    Play(Driver().DragCardToPile(card, Pile(pile)));
}

void TableHarness::PressStock() {
    Play(Driver().TapStock());
}

void TableHarness::TapObject(const std::string& name) {
    const platform::BoxCollider* collider = Driver().FindTappable(name, false);
    ASSERT_NE(collider, nullptr) << "nothing tappable named " << name;
    Play(Driver().TapObject(collider));
}

void TableHarness::Play(const std::optional<TableDriver::Frames>& frames) {
    // A failed ASSERT returns from this function, so the empty optional is not dereferenced below.
    ASSERT_TRUE(frames.has_value()) << "the scene has no UI root to place the gesture by";
    platform::PointerDriver::Run(game_.Engine(), *frames);
}

platform::Vec3 TableHarness::Driven(const std::optional<platform::Vec3>& at, const char* what) {
    EXPECT_TRUE(at.has_value()) << "the scene has no UI root to place " << what << " by";
    return at.value_or(platform::Vec3());
}

void TableHarness::Undo() {
    control_->UndoMove();
    game_.Step();
}

void TableHarness::Settle() {
    game_.StepSeconds(1.0);
}

std::string TableHarness::Code(const CardBase* card) {
    return card->ToString();
}

std::string TableHarness::Describe(int pile) const {
    std::string text;
    for (const CardBase* card : Pile(pile)->cardStack) {
        text += (text.empty() ? "" : " ") + Code(card);
    }
    return text;
}

std::vector<std::string> TableHarness::Sounds() {
    game_.Step(2);
    std::vector<std::string> names;
    for (const std::string& path : game_.Backend().RecordedAudio().Played()) {
        // Without a slash, find_last_of gives npos, and adding 1 wraps to 0, so the whole path is
        // kept.
        std::string name = path.substr(path.find_last_of('/') + 1);
        if (name.size() > 4 && name.compare(name.size() - 4, 4, ".wav") == 0) {
            name.resize(name.size() - 4);
        }
        names.push_back(name);
    }
    return names;
}

std::string TableHarness::LastSound() {
    const std::vector<std::string> names = Sounds();
    return names.empty() ? "(none)" : names.back();
}

bool TableHarness::Played(const std::string& name) {
    const std::vector<std::string> names = Sounds();
    return std::find(names.begin(), names.end(), name) != names.end();
}

int TableHarness::Score() const {
    return Stats::Instance().Score();
}

int TableHarness::Moves() const {
    return Stats::Instance().Moves();
}

int TableHarness::HistoryCount() const {
    return MoveHistory::Instance().Count();
}

std::string TableHarness::CheckInvariant() const {
    std::ostringstream problems;
    std::set<const CardBase*> seen;
    const auto& slots = MoveRule::Instance().allCardSlot;
    if (slots.size() != 14) {
        problems << "there are " << slots.size() << " piles; ";
    }
    for (const CardSlot* pile : slots) {
        for (const CardBase* card : pile->cardStack) {
            // insert reports false for a card already seen, so a card listed twice in the same
            // pile is caught here too.
            if (!seen.insert(card).second) {
                problems << Code(card) << " is in two piles; ";
            }
            // Each card also points back to its pile, and both sides must agree after a move.
            if (card->slot != pile) {
                problems << Code(card) << " lies in " << pile->type << " but names another pile; ";
            }
        }
    }
    if (slots.size() > 4 && !slots[4]->cardStack.empty()) {
        problems << "the placeholder pile holds cards; ";
    }
    // Going through the deck finds cards that the walk over the piles could not meet.
    for (const CardBase* card : control_->deck) {
        if (!seen.contains(card)) {
            problems << Code(card) << " is in no pile; ";
        }
    }
    return problems.str();
}

} // namespace harness
