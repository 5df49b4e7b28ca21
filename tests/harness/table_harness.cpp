#include "harness/table_harness.h"

#include "core/utils.h"
#include "flow/game_control.h"
#include "platform/ui/ui_root.h"
#include "scenes/table_scene.h"
#include "stats/stats.h"
#include "table/card_base.h"
#include "table/card_slot.h"
#include "table/move_card_ctrl.h"
#include "table/move_history.h"
#include "table/move_rule.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <set>
#include <sstream>

namespace harness {

namespace {
constexpr const char* kRanks = "A23456789TJQK";
constexpr const char* kSuits = "DHSC";
// The grab point's offset from a card's centre: left of the part a fan's next card covers, and below the
// top edge, inside the strip a column's next card leaves visible.
const platform::Vec3 kGrabOffset{-30, 57, 0};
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
    if (beforeBuild) {
        beforeBuild(game_.Engine());
    }
    control_ = TableScene::Build(game_.Engine().Scenes());
    game_.Step();
}

void TableHarness::Reboot() {
    control_ = nullptr;
    game_.Restart();
    if (beforeBuild) {
        beforeBuild(game_.Engine());
    }
    control_ = TableScene::Build(game_.Engine().Scenes());
    game_.Step();
}

CardSlot* TableHarness::Pile(int index) const {
    const auto& slots = MoveRule::Instance()->allCardSlot;
    return index >= 0 && static_cast<size_t>(index) < slots.size() ? slots[static_cast<size_t>(index)]
                                                                   : nullptr;
}

CardBase* TableHarness::Parse(const std::string& code, bool* faceUp) const {
    if (code.size() < 2) {
        return nullptr;
    }
    const char* rank = std::strchr(kRanks, code[0]);
    const char* suit = std::strchr(kSuits, code[1]);
    if (rank == nullptr || suit == nullptr || code[0] == '\0' || code[1] == '\0') {
        return nullptr;
    }
    if (faceUp != nullptr) {
        *faceUp = code.size() > 2 && code[2] == '+';
    }
    const int r = static_cast<int>(rank - kRanks) + 1;
    const int s = static_cast<int>(suit - kSuits);
    return control_->deck[static_cast<size_t>(s * 13 + r - 1)];
}

CardBase* TableHarness::Card(const std::string& code) const {
    CardBase* card = Parse(code, nullptr);
    EXPECT_NE(card, nullptr) << "no card " << code;
    return card;
}

void TableHarness::Lay(const std::map<int, std::string>& piles) {
    std::vector<std::vector<GameControl::LaidCard>> laid(MoveRule::Instance()->allCardSlot.size());
    for (const auto& [index, text] : piles) {
        std::istringstream words(text);
        std::string word;
        while (words >> word) {
            bool faceUp = false;
            CardBase* card = Parse(word, &faceUp);
            EXPECT_NE(card, nullptr) << "bad card " << word;
            if (card != nullptr && index >= 0 && static_cast<size_t>(index) < laid.size()) {
                laid[static_cast<size_t>(index)].push_back({card, faceUp});
            }
        }
    }
    control_->LayTable(laid);
    game_.Backend().RecordedAudio().ClearPlayed();
    game_.Step();
}

void TableHarness::DealShuffled(std::uint32_t seed) {
    Utils::SeedRandom(seed);
    std::vector<CardBase*> cards = control_->deck;
    Utils::Shuffle(cards);
    std::map<int, std::string> piles;
    size_t next = 0;
    for (int column = 7; column <= 13; ++column) {
        std::string text;
        for (int i = 0; i < column - 6; ++i) {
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
    // Cards and placement points share the table's frame, which sits at the UI root's origin.
    platform::UiRoot* root = platform::UiRoot::Find(game_.Engine().Scenes());
    return root->UiToScreen(ui);
}

platform::Vec3 TableHarness::GrabPoint(const CardBase* card) const {
    return ScreenOf(card->GetPosition() + kGrabOffset);
}

void TableHarness::TapCard(const std::string& code) {
    TapCard(Card(code));
}

void TableHarness::TapCard(const CardBase* card) {
    const platform::Vec3 at = GrabPoint(card);
    game_.Tap(at.x, at.y);
}

void TableHarness::DragCardTo(const CardBase* card, const platform::Vec3& target, int steps) {
    const platform::Vec3 from = GrabPoint(card);
    const platform::Vec3 to = ScreenOf(target + kGrabOffset);
    game_.Drag(from.x, from.y, to.x, to.y, steps);
}

void TableHarness::DragCardToPile(const CardBase* card, int pile) {
    CardSlot* target = Pile(pile);
    const CardBase* top = target->GetTopCard();
    DragCardTo(card, top != nullptr ? top->GetPosition() : target->GetPosition());
}

void TableHarness::PressStock() {
    const platform::Vec3 at = ScreenOf(Pile(6)->GetPosition());
    game_.Tap(at.x, at.y);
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
        std::string name = path.substr(path.find_last_of('/') + 1);
        if (name.size() > 4 && name.compare(name.size() - 4, 4, ".wav") == 0) {
            name.resize(name.size() - 4);
        }
        names.push_back(name);
    }
    return names;
}

bool TableHarness::Played(const std::string& name) {
    const std::vector<std::string> names = Sounds();
    return std::find(names.begin(), names.end(), name) != names.end();
}

int TableHarness::Score() const {
    return Stats::Instance()->Score();
}

int TableHarness::Moves() const {
    return Stats::Instance()->Moves();
}

int TableHarness::HistoryCount() const {
    return MoveHistory::Instance()->Count();
}

std::string TableHarness::CheckInvariant() const {
    std::ostringstream problems;
    std::set<const CardBase*> seen;
    const auto& slots = MoveRule::Instance()->allCardSlot;
    if (slots.size() != 14) {
        problems << "there are " << slots.size() << " piles; ";
    }
    for (const CardSlot* pile : slots) {
        for (const CardBase* card : pile->cardStack) {
            if (!seen.insert(card).second) {
                problems << Code(card) << " is in two piles; ";
            }
            if (card->slot != pile) {
                problems << Code(card) << " lies in " << pile->type << " but names another pile; ";
            }
        }
    }
    if (slots.size() > 4 && !slots[4]->cardStack.empty()) {
        problems << "the placeholder pile holds cards; ";
    }
    for (const CardBase* card : control_->deck) {
        if (!seen.contains(card)) {
            problems << Code(card) << " is in no pile; ";
        }
    }
    return problems.str();
}

} // namespace harness
