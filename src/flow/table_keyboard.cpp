/*
 * Turns key presses into a focus on the table and into the pointer gestures that play a move.
 * Update hands each new key to OnKey, which runs the commands itself and passes the rest to the
 * focus moves or to Press. A first press only marks a card as held; a second one on another pile
 * asks the table driver for a drag, which PlayGesture plays while playing_ holds other keys back.
 * The focus is kept as a pile number and a card index, so it is clamped again when the piles may
 * have changed, and ShowFocus places both frames.
 */
#include "flow/table_keyboard.h"

#include "core/utils.h"
#include "flow/game_control.h"
#include "flow/game_screens.h"
#include "flow/ui_auto_complete.h"
#include "flow/ui_hint.h"
#include "platform/engine.h"
#include "platform/ui/sprite.h"
#include "table/card_base.h"
#include "table/card_slot.h"
#include "table/move_rule.h"
#include "table/pile_index.h"
#include "table/table_driver.h"

#include <cmath>
#include <vector>

namespace {

// The order Tab visits the piles in: the stock, the waste, the foundations, then the columns.
constexpr int kCycle[] = {PileIndex::kStock, PileIndex::kWaste, 0, 1, 2, 3, 7, 8, 9, 10, 11, 12, 13};
constexpr int kCycleLength = static_cast<int>(sizeof kCycle / sizeof kCycle[0]);

// The focus frame shows in its own colours; the frame of a pick-up is the hint's, in gold.
const platform::Color kFocusColor{1, 1, 1, 1};
const platform::Color kHeldColor{1, 0.85f, 0.2f, 1};

CardSlot* PileAt(int index) {
    return index < 0 ? nullptr : TableDriver::Pile(index);
}

bool TopRow(int pile) {
    return !PileIndex::IsColumn(pile);
}

// The pile of the other row nearest across the screen to x.
int NearestInRow(bool topRow, float x) {
    // Stays -1 when the row has no piles; at equal distances the pile earlier in kCycle wins.
    int best = -1;
    float bestDistance = 0;
    for (const int pile : kCycle) {
        CardSlot* slot = PileAt(pile);
        if (slot == nullptr || TopRow(pile) != topRow) {
            continue;
        }
        const float distance = std::fabs(slot->GetPosition().x - x);
        if (best < 0 || distance < bestDistance) {
            best = pile;
            bestDistance = distance;
        }
    }
    return best;
}

} // namespace

CardBase* TableKeyboard::FocusCard() const {
    CardSlot* pile = PileAt(focusPile_);
    // The index can be out of date once the pile has shrunk, so it is checked on every use.
    if (pile == nullptr || focusCard_ < 0 || focusCard_ >= pile->Count()) {
        return nullptr;
    }
    return pile->cardStack[static_cast<size_t>(focusCard_)];
}

bool TableKeyboard::CancelPickUp() {
    if (held_ == nullptr) {
        return false;
    }
    // Nothing has to be moved back: a pick-up is only this mark, and the cards stay in their pile
    // until the drop.
    held_ = nullptr;
    heldPile_ = -1;
    ShowFocus();
    return true;
}

bool TableKeyboard::Busy() const {
    return playing_ || control == nullptr || (control->screens != nullptr && control->screens->CoversTable());
}

void TableKeyboard::Update() {
    if (control == nullptr) {
        return;
    }
    const platform::Input& input = platform::Engine::Current().GetInput();
    using platform::Key;
    for (const Key key : {Key::up, Key::down, Key::left, Key::right, Key::tab, Key::backTab, Key::enter,
                          Key::space, Key::f1, Key::a, Key::d, Key::h, Key::n, Key::u, Key::ctrlZ}) {
        // Busy() is asked again for each key, so a screen opened or a gesture begun by one key
        // holds back those after it in the list.
        if (input.GetKeyDown(key) && !Busy()) {
            OnKey(key);
        }
    }
    // A picked-up card that left its pile (an undo, a deal) is no longer held.
    if (held_ != nullptr) {
        CardSlot* from = PileAt(heldPile_);
        const std::vector<CardBase*> run =
            from != nullptr ? from->PopTapCards(held_, false) : std::vector<CardBase*>{};
        if (run.empty()) {
            CancelPickUp();
        }
    }
    // The piles change under the focus (a move, an undo, a deal): it follows them.
    if (shown_ && !playing_) {
        ShowFocus();
    }
}

void TableKeyboard::OnKey(platform::Key key) {
    using platform::Key;
    switch (key) {
    case Key::f1:
        control->ShowMessageBox(Utils::GetLocalizationValue(KEYS_HELP));
        return;
    case Key::n:
        CancelPickUp();
        control->RequestNewGame();
        return;
    case Key::u:
    case Key::ctrlZ:
        CancelPickUp();
        control->UndoMove();
        return;
    case Key::h:
        control->ShowHint();
        return;
    case Key::a:
        if (control->uiAutoComplete != nullptr && control->uiAutoComplete->IsShowing()) {
            CancelPickUp();
            control->uiAutoComplete->OnConfirmBtn();
        }
        return;
    case Key::d:
        if (control->Clickable() && !control->GameInit()) {
            CancelPickUp();
            if (auto frames = TableDriver(platform::Engine::Current()).TapStock()) {
                StartTask(PlayGesture(std::move(*frames)));
            }
        }
        return;
    default:
        break;
    }
    if (control->GameInit()) {
        return;
    }
    if (!shown_ || PileAt(focusPile_) == nullptr) {
        // The first key of play shows the focus where the player will most likely start: the stock.
        shown_ = true;
        Focus(PileIndex::kStock, -1);
        // Enter and Space go on to Press(), so as the first key they tap the stock at once; an
        // arrow or Tab only brings the frame up.
        if (key != Key::enter && key != Key::space) {
            return;
        }
    }
    switch (key) {
    case Key::left:
        MoveAcross(-1);
        break;
    case Key::right:
        MoveAcross(1);
        break;
    case Key::up:
        MoveAlong(-1);
        break;
    case Key::down:
        MoveAlong(1);
        break;
    case Key::tab:
        Cycle(1);
        break;
    case Key::backTab:
        Cycle(-1);
        break;
    case Key::enter:
    case Key::space:
        Press();
        break;
    default:
        break;
    }
}

void TableKeyboard::Focus(int pile, int card) {
    focusPile_ = pile;
    CardSlot* slot = PileAt(pile);
    // A negative card asks for the top one. On an empty pile that gives 0 - 1 = -1, which
    // FocusCard reads as no card.
    focusCard_ = card < 0 && slot != nullptr ? slot->Count() - 1 : card;
    ClampFocus();
    ShowFocus();
}

void TableKeyboard::ClampFocus() {
    CardSlot* slot = PileAt(focusPile_);
    if (slot == nullptr) {
        return;
    }
    const int top = slot->Count() - 1;
    if (!PileIndex::IsColumn(focusPile_) || focusCard_ > top || focusCard_ < 0) {
        focusCard_ = top;
        return;
    }
    // Moves off face-down cards towards the top: in a column of five whose first three are face
    // down, index 1 becomes 3.
    while (focusCard_ < top && !slot->cardStack[static_cast<size_t>(focusCard_)]->IsFlip()) {
        ++focusCard_;
    }
}

void TableKeyboard::MoveAcross(int step) {
    CardSlot* here = PileAt(focusPile_);
    const bool topRow = TopRow(focusPile_);
    int best = -1;
    float bestX = 0;
    for (const int pile : kCycle) {
        CardSlot* slot = PileAt(pile);
        if (slot == nullptr || TopRow(pile) != topRow || pile == focusPile_) {
            continue;
        }
        // The step's sign makes distances in the wanted direction positive. From x = 3 with step
        // -1, piles at 1 and 2 give 2 and 1, so the one at 2 wins, while a pile at 4 gives -1 and
        // is passed over.
        const float dx = (slot->GetPosition().x - here->GetPosition().x) * static_cast<float>(step);
        if (dx > 0 && (best < 0 || dx < bestX)) {
            best = pile;
            bestX = dx;
        }
    }
    if (best >= 0) {
        Focus(best, -1);
    }
}

void TableKeyboard::MoveAlong(int step) {
    CardSlot* slot = PileAt(focusPile_);
    if (PileIndex::IsColumn(focusPile_)) {
        const int next = focusCard_ + step;
        // Going up from the first face-up card meets a face-down card or index -1, and the focus
        // leaves for the top row. Going down from the last card meets index Count(), and the focus
        // stays.
        const bool faceUp =
            next >= 0 && next < slot->Count() && slot->cardStack[static_cast<size_t>(next)]->IsFlip();
        if (faceUp) {
            focusCard_ = next;
            ShowFocus();
            return;
        }
        if (step < 0) {
            Focus(NearestInRow(true, slot->GetPosition().x), -1);
        }
        return;
    }
    if (step > 0) {
        Focus(NearestInRow(false, slot->GetPosition().x), -1);
    }
}

void TableKeyboard::Cycle(int step) {
    int at = 0;
    for (int i = 0; i < kCycleLength; ++i) {
        if (kCycle[i] == focusPile_) {
            at = i;
        }
    }
    // Adding the length keeps the left side of % from going negative: one back from the first of
    // the 13 entries is (0 - 1 + 13) % 13 = 12, the last column.
    Focus(kCycle[(at + step + kCycleLength) % kCycleLength], -1);
}

void TableKeyboard::Press() {
    if (!control->Clickable()) {
        return;
    }
    CardSlot* slot = PileAt(focusPile_);
    TableDriver driver(platform::Engine::Current());
    if (held_ != nullptr) {
        CardBase* card = held_;
        const int from = heldPile_;
        // The pick-up ends before the drop is tried, so it is over even when the driver returns no
        // gesture.
        held_ = nullptr;
        heldPile_ = -1;
        if (from == focusPile_) {
            ShowFocus();
            return;
        }
        if (auto frames = driver.DragCardToPile(card, slot)) {
            StartTask(PlayGesture(std::move(*frames)));
        }
        return;
    }
    if (focusPile_ == PileIndex::kStock) {
        if (auto frames = driver.TapStock()) {
            StartTask(PlayGesture(std::move(*frames)));
        }
        return;
    }
    CardBase* card = FocusCard();
    if (card == nullptr || !card->IsFlip() || !slot->MayLift(slot->PopTapCards(card, false))) {
        return;
    }
    held_ = card;
    heldPile_ = focusPile_;
    ShowFocus();
}

platform::FrameTask TableKeyboard::PlayGesture(platform::PointerDriver::Frames frames) {
    // While this is set, Busy() refuses keys and Update leaves the frames where they are.
    playing_ = true;
    co_await platform::PointerDriver::Play(std::move(frames));
    playing_ = false;
    // The gesture may have shortened the focused pile. After a one-card draw from a stock of 24,
    // index 23 is past the end and becomes 22.
    ClampFocus();
    ShowFocus();
}

void TableKeyboard::ShowFocus() {
    ShowHeld();
    if (uiFocus == nullptr) {
        return;
    }
    CardSlot* slot = PileAt(focusPile_);
    // A screen over the table has its own focus.
    const bool covered = control->screens != nullptr && control->screens->CoversTable();
    // A held card keeps the focus frame up even when the table is not clickable, so the pile it
    // would drop on stays marked.
    if (!shown_ || slot == nullptr || covered || control->GameInit() || (held_ == nullptr && !control->Clickable())) {
        if (uiFocus->Object()->ActiveSelf()) {
            uiFocus->Show(false);
        }
        return;
    }
    ClampFocus();
    const CardBase* card = FocusCard();
    // An empty pile has no card to measure, so the first card of the deck lends its size to the
    // frame.
    const CardBase* sample =
        card != nullptr ? card : (control->deck.empty() ? nullptr : control->deck.front());
    if (sample == nullptr) {
        return;
    }
    // Set only when it changes, so that an idle table is not drawn again.
    const platform::Vec3 at = card != nullptr ? card->GetPosition() : slot->GetPosition();
    if (uiFocus->Object()->ActiveSelf() && at.x == shownAt_.x && at.y == shownAt_.y) {
        return;
    }
    shownAt_ = at;
    if (!uiFocus->Object()->ActiveSelf()) {
        uiFocus->Show(true);
        if (uiFocus->uiHintSprite != nullptr) {
            uiFocus->uiHintSprite->SetColor(kFocusColor);
        }
    }
    uiFocus->SetSize(sample->Width(), sample->Height());
    uiFocus->SetPosition(at);
}

void TableKeyboard::ShowHeld() {
    if (uiHeld == nullptr) {
        return;
    }
    CardSlot* from = PileAt(heldPile_);
    if (held_ == nullptr || from == nullptr || from->Count() == 0) {
        if (uiHeld->Object()->ActiveSelf()) {
            uiHeld->Show(false);
        }
        return;
    }
    // Around the card and every card on it.
    const platform::Vec3 low = held_->GetPosition();
    const platform::Vec3 high = from->cardStack.back()->GetPosition();
    // The frame is centred between the held card and the last one on it. With y at 50 and -10 and
    // a card height of 100, the centre is 20 and the height 160.
    const platform::Vec3 at{(low.x + high.x) / 2, (low.y + high.y) / 2, low.z};
    const float height = held_->Height() + std::fabs(high.y - low.y);
    if (uiHeld->Object()->ActiveSelf() && at.x == heldAt_.x && at.y == heldAt_.y && height == heldHeight_) {
        return;
    }
    heldAt_ = at;
    heldHeight_ = height;
    if (!uiHeld->Object()->ActiveSelf()) {
        uiHeld->Show(true);
        if (uiHeld->uiHintSprite != nullptr) {
            uiHeld->uiHintSprite->SetColor(kHeldColor);
        }
    }
    uiHeld->SetSize(held_->Width(), static_cast<int>(height));
    uiHeld->SetPosition(at);
}
