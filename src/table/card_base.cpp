/*
 * Runs a card from its creation through looks, flights and gestures. Awake connects the clip ends
 * and the listener's gestures; taps and drags then pass the state and table checks and go on to
 * the card's pile, which decides what they do. Two places are kept apart: myPosition is where the
 * card rests or is heading, the object's local position where it is drawn now. Sprites are set for
 * both face styles at once, while clips play on the current style only.
 */
#include "table/card_base.h"

#include "platform/engine.h"
#include "platform/input/input.h"
#include "platform/tween/animation.h"
#include "platform/tween/tween_position.h"
#include "platform/ui/box_collider.h"
#include "platform/ui/event_listener.h"
#include "platform/ui/panel.h"
#include "platform/ui/sprite.h"
#include "platform/ui/ui_root.h"
#include "settings/game_setting.h"
#include "table/card_layout.h"
#include "table/card_shake.h"
#include "table/card_slot.h"
#include "table/move_card_ctrl.h"
#include "table/table_host.h"

#include <cstdio>

CardBase* CardBase::Create(platform::SceneObject* parent) {
    auto& engine = platform::Engine::Current();
    platform::SceneObject* object = engine.GetResources().Instantiate(kTemplate, engine.Scenes(), parent);
    if (object == nullptr) {
        return nullptr;
    }
    object->SetLocalPosition({});
    object->SetLocalScale({1, 1, 1});
    auto* card = object->GetComponent<CardBase>();
    if (card != nullptr) {
        // Awake copies the resting place from the object, so both are zeroed here to agree
        // whichever runs first.
        card->myPosition = {};
    }
    return card;
}

std::string CardBase::SuitName(Suit suit) {
    switch (suit) {
    case Suit::Diamonds:
        return "Diamonds";
    case Suit::Hearts:
        return "Hearts";
    case Suit::Spades:
        return "Spades";
    case Suit::Clubs:
        return "Clubs";
    }
    return "";
}

std::string CardBase::Format(const char* format, const std::string& text) {
    std::string out = format;
    // Replaces the first {0} only, three characters long: "Card-Color-{0}" with "Hearts" gives
    // "Card-Color-Hearts". A format without it comes back unchanged.
    if (const auto at = out.find("{0}"); at != std::string::npos) {
        out.replace(at, 3, text);
    }
    return out;
}

void CardBase::Awake() {
    myPosition = Object()->LocalPosition();
    // Only a style the card has sprites for; anything else keeps the first.
    const GameSetting& settings = GameSetting::Instance();
    if (settings.style >= 0 && static_cast<size_t>(settings.style) < styleGo.size()) {
        style = settings.style;
    }
    clickable = false;
    state = State::ide;
    // The clip ends bring the card back to idle. Without these callbacks a card that had turned or
    // shaken would keep that state and refuse taps. Each style has its own shake object, so all
    // are wired.
    for (CardShake* shake : shakeStyle) {
        if (shake != nullptr) {
            shake->cb = [this] { ShakeStop(); };
            shake->flipCB = [this] { FlipStop(); };
        }
    }
    UpdateScaleDiff();
    auto* listener = platform::EventListener::Get(Object());
    listener->onClick = [this] { OnClick(); };
    listener->onDragStart = [this] { OnDragStart(); };
    listener->onDrag = [this](const platform::Vec3& delta) { OnDrag(delta); };
    listener->onDragEnd = [this] { OnDragEnd(); };
}

void CardBase::UpdateScaleDiff() {
    // Pixels to UI units: the inverse of the root's present scale (design height over screen height when
    // the root fits the height).
    if (platform::UiRoot* root = platform::UiRoot::Find(Scene())) {
        // At 0.5 pixels per unit the factor is 2, so a drag of 10 pixels moves the card 20 units.
        // With no root the former factor stays.
        scaleDiff = 1.0f / root->PixelsPerUnit();
    }
}

void CardBase::SetCard(Suit s, int r, bool f) {
    suit = s;
    rank = r;
    Flip(f, false);
    const std::string name = SuitName(suit);
    char number[16];
    std::snprintf(number, sizeof number, "%02d", rank);
    // With no peer, IsSameColor tells whether this card itself is red.
    const bool red = IsSameColor(nullptr);
    // Both styles are filled in, so SetStyle can switch later without naming sprites again.
    for (size_t i = 0; i < 2 && i < cardColorStyle.size(); ++i) {
        const bool s2 = i == 1;
        cardColorStyle[i]->SetSpriteName(Format(s2 ? suitSpriteS2 : suitSprite, name));
        const char* numberFormat =
            red ? (s2 ? cardRedNumS2 : cardRedNum) : (s2 ? cardBlackNumS2 : cardBlackNum);
        // Overrides the red or black choice in the second style only: the queen of clubs uses
        // "Card-Black-Num-12" in the first and "Card-Green-Num-12-s2" in the second.
        if (s2 && suit == Suit::Diamonds) {
            numberFormat = cardBlueNumS2;
        } else if (s2 && suit == Suit::Clubs) {
            numberFormat = cardGreenNumS2;
        }
        cardNumberStyle[i]->SetSpriteName(Format(numberFormat, number));
        if (rank >= 1 && rank <= 10) {
            cardColorBigStyle[i]->SetSpriteName(Format(s2 ? suitSpriteS2 : suitSprite, name));
        } else if (rank == 11) {
            cardColorBigStyle[i]->SetSpriteName(Format(s2 ? cardJackS2 : cardJack, name));
        } else if (rank == 12) {
            cardColorBigStyle[i]->SetSpriteName(Format(s2 ? cardQueenS2 : cardQueen, name));
        } else if (rank == 13) {
            cardColorBigStyle[i]->SetSpriteName(Format(s2 ? cardKingS2 : cardKing, name));
        }
        // A court picture is larger than a suit sign and sits elsewhere on the face.
        const CardLayout::Part big =
            rank >= 11 ? CardLayout::Court(static_cast<int>(i)) : CardLayout::BigSuit(static_cast<int>(i));
        cardColorBigStyle[i]->Object()->SetLocalPosition(big.Position());
        cardColorBigStyle[i]->SetSize(big.w, big.h);
    }
}

void CardBase::SetStyle(int s) {
    // The accessors index their vectors by style without a check, so a number out of range must
    // not reach it.
    if (s < 0 || static_cast<size_t>(s) >= styleGo.size()) {
        platform::Log::Warning("[CardBase] no face style " + std::to_string(s) + "; keeping " +
                               std::to_string(style));
        return;
    }
    for (platform::SceneObject* root : styleGo) {
        root->SetActive(false);
    }
    styleGo[static_cast<size_t>(s)]->SetActive(true);
    style = s;
}

void CardBase::SetCardBack(const std::string& textureName) {
    for (platform::Sprite* back : cardBackStyle) {
        back->SetSpriteName(textureName);
    }
}

void CardBase::Flip(bool f, bool ani) {
    flip = f;
    for (size_t i = 0; i < cardBackStyle.size(); ++i) {
        cardBackStyle[i]->Object()->SetActive(!f);
        frontShadowStyle[i]->SetActive(f);
        backShadowStyle[i]->SetActive(f);
    }
    // The flip state blocks taps until the clip's end calls FlipStop. A turn without animation
    // leaves the state as it was, since no clip end would reset it.
    if (f && ani) {
        state = State::flip;
        Ani()->Play(kShowClip);
    }
}

void CardBase::Show(bool show) {
    Object()->SetActive(show);
}

void CardBase::ShowShadows() {
    FrontShadow()->SetActive(true);
    BackShadow()->SetActive(true);
}

void CardBase::HideShadows() {
    FrontShadow()->SetActive(false);
    BackShadow()->SetActive(false);
}

CardBase* CardBase::Duplicate() {
    CardBase* copy = Create(Object()->Parent());
    if (copy == nullptr) {
        return nullptr;
    }
    copy->SetPosition(GetPosition());
    copy->SetCard(suit, rank, flip);
    // The copy points to the pile but is not added to its stack here, nor does it take over
    // clickable or the state.
    copy->slot = slot;
    copy->SetStyle(style);
    const GameSetting& settings = GameSetting::Instance();
    copy->SetCardBack(settings.cardback);
    return copy;
}

CardBase::CardData CardBase::ToCardData() const {
    return {static_cast<int>(suit), rank, flip};
}

void CardBase::SetPosition(const platform::Vec3& position) {
    myPosition = position;
    tweenPosition->from = position;
    tweenPosition->to = position;
    // Placing at once ends a flight, so that a drag that follows is not pulled back by it.
    tweenPosition->SetEnabled(false);
    // MoveTo turns the collider off for the flight; a flight cut short here must turn it on again,
    // or the card could not be touched.
    SetTouchable(true);
    Object()->SetLocalPosition(position);
}

platform::Vec3 CardBase::GetPosition() const {
    return Object()->LocalPosition();
}

void CardBase::MoveTo(const platform::Vec3& position, float speed) {
    // The callback is added once per card; adding it on each flight would pile up copies.
    if (!watchesFlights_) {
        watchesFlights_ = true;
        tweenPosition->AddOnFinished([this] { SetTouchable(true); });
    }
    // The template's duration is kept before the line below overwrites it. Otherwise two flights
    // at speed 2 would take a half and then a quarter of it.
    if (moveDuration_ < 0) {
        moveDuration_ = tweenPosition->duration;
    }
    // Starts from where the card is drawn now, so a card sent elsewhere in mid-flight turns from
    // there without a jump. The resting place changes at once, ahead of the arrival.
    tweenPosition->from = Object()->LocalPosition();
    myPosition = position;
    // Each flight starts from the card's own duration, so a fast move does not speed up the later ones.
    tweenPosition->duration = speed > 0 ? MoveDuration() / speed : MoveDuration();
    tweenPosition->ResetToBeginning();
    tweenPosition->to = position;
    tweenPosition->PlayForward();
    tweenPosition->SetEnabled(true);
    SetTouchable(false);
}

void CardBase::SetMoveDuration(float seconds) {
    moveDuration_ = seconds;
    tweenPosition->duration = seconds;
}

float CardBase::MoveDuration() const {
    return moveDuration_ >= 0 ? moveDuration_ : tweenPosition->duration;
}

bool CardBase::Flying() const {
    return tweenPosition->Enabled();
}

void CardBase::SetTouchable(bool touchable) {
    if (auto* collider = Object()->GetComponent<platform::BoxCollider>()) {
        collider->SetEnabled(touchable);
    }
}

void CardBase::SetDepth(int depth) {
    depthPanel->SetDepth(depth);
}

int CardBase::GetDepth() const {
    return depthPanel->Depth();
}

bool CardBase::IsSameColor(const CardBase* peer) const {
    // Relies on the enum's order: diamonds 0 and hearts 1 are red, spades 2 and clubs 3 black.
    const bool red = static_cast<int>(suit) < 2;
    if (peer == nullptr) {
        return red;
    }
    return red == (static_cast<int>(peer->suit) < 2);
}

void CardBase::ShakeCard() {
    state = State::shake;
    // Rewound first, so a shake asked for during another starts over.
    Ani()->Rewind();
    Ani()->Play(kShakeClip);
}

void CardBase::StopShaking() {
    // The state is reset by hand instead of waiting for the clip's end. The last call also ends a
    // flight, putting the card at its destination.
    state = State::ide;
    Ani()->Stop();
    Shake()->Object()->SetLocalPosition({});
    // A turn cut short would leave the face narrowed.
    Shake()->Object()->SetLocalScale({1, 1, 1});
    SetPosition(myPosition);
}

int CardBase::Width() const {
    return static_cast<int>(CardBack()->Width());
}

int CardBase::Height() const {
    return static_cast<int>(CardBack()->Height());
}

std::string CardBase::ToString() const {
    static const char* ranks[] = {"?", "A", "2", "3", "4", "5", "6", "7", "8", "9", "T", "J", "Q", "K"};
    static const char suits[] = {'D', 'H', 'S', 'C'};
    const char* r = rank >= 1 && rank <= 13 ? ranks[rank] : "?";
    // The mask keeps the index within the four letters, which follow the enum's order. A face-down
    // seven of hearts reads "7H-", and a rank outside 1 to 13 shows "?".
    return std::string(r) + suits[static_cast<int>(suit) & 3] + (flip ? "+" : "-");
}

bool CardBase::TableAllowsInput() const {
    return slot != nullptr && slot->host != nullptr && slot->host->Clickable();
}

void CardBase::OnClick() {
    if (!Clickable() || !TableAllowsInput() || slot == nullptr) {
        return;
    }
    // Set before the call, so the card already counts as busy while the pile handles the tap. A
    // refused tap makes it idle again; after an accepted one the state is not reset here.
    state = State::click;
    if (!slot->OnTapCard(this)) {
        state = State::ide;
    }
}

void CardBase::OnDragStart() {
    if (!Clickable() || !TableAllowsInput() || slot == nullptr) {
        return;
    }
    UpdateScaleDiff();
    slot->OnDragCard(this);
    // NoteGrab returns early without a pointer place or move controller. Clearing the revision
    // first keeps PutBackUnderFinger from then using the grab of an earlier drag.
    dragRevision_ = -1;
    NoteGrab();
}

void CardBase::OnDrag(const platform::Vec3& deltaPixels) {
    if (state == State::drag && slot != nullptr) {
        // Either the correction or the finger's delta is applied, not both: the correction already
        // brings the card to the pointer's present place, so adding the delta would overshoot.
        if (!PutBackUnderFinger()) {
            slot->OnDraging(this, deltaPixels * scaleDiff);
        }
        NoteGrab();
    }
}

void CardBase::OnDragEnd() {
    if (state == State::drag && slot != nullptr) {
        // Catches a layout change between the last drag step and the release, before the pile
        // handles the drop.
        PutBackUnderFinger();
        slot->OnDropCard(this);
    }
}

std::optional<platform::Vec3> CardBase::PointerInParent() const {
    const platform::SceneObject* parent = Object()->Parent();
    if (parent == nullptr) {
        return std::nullopt;
    }
    const platform::Engine& engine = platform::Engine::Current();
    const platform::Input& input = const_cast<platform::Engine&>(engine).GetInput();
    const platform::ScreenSize size = const_cast<platform::Engine&>(engine).GetBackend().Size();
    // Pointer pixels count from the top left with y down, the world from the centre with y up. In
    // a 1000 by 800 window, pointer (600, 100) becomes (100, 300).
    const platform::Vec3 world{input.PointerX() - static_cast<float>(size.width) / 2,
                               static_cast<float>(size.height) / 2 - input.PointerY(), 0};
    platform::Vec3 at = parent->InverseTransformPoint(world);
    at.z = 0;
    return at;
}

platform::Vec3 CardBase::HeldAt() const {
    // Where the card is about to be: its place and the moves of this frame not yet applied.
    platform::Vec3 at = GetPosition() + slot->moveCtrl->moveDelta;
    at.z = 0;
    return at;
}

bool CardBase::PutBackUnderFinger() {
    const platform::UiRoot* root = platform::UiRoot::Find(Scene());
    const int revision = root != nullptr ? root->Revision() : -1;
    const std::optional<platform::Vec3> finger = PointerInParent();
    // A noted revision of -1 means there is no grab to restore, and an equal one that the layout
    // has not changed.
    if (dragRevision_ == -1 || revision == dragRevision_ || !finger || slot == nullptr || !slot->moveCtrl) {
        return false;
    }
    UpdateScaleDiff();
    // The move is the wanted place minus the held one, already in the parent's units, so scaleDiff
    // is not applied. With finger (300, 100), grab (10, -20) and card at (250, 120), the target is
    // (290, 120) and the move (40, 0).
    slot->OnDraging(this, *finger - grabOffset_ - HeldAt());
    return true;
}

void CardBase::NoteGrab() {
    const platform::UiRoot* root = platform::UiRoot::Find(Scene());
    const std::optional<platform::Vec3> finger = PointerInParent();
    if (!finger || slot == nullptr || !slot->moveCtrl) {
        return;
    }
    // Revision and offset are stored together, so the offset belongs to the layout it was measured
    // in.
    dragRevision_ = root != nullptr ? root->Revision() : -1;
    grabOffset_ = *finger - HeldAt();
}
