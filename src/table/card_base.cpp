#include "table/card_base.h"

#include "flow/game_control.h"
#include "platform/engine.h"
#include "platform/tween/animation.h"
#include "platform/tween/tween_position.h"
#include "platform/ui/event_listener.h"
#include "platform/ui/panel.h"
#include "platform/ui/sprite.h"
#include "platform/ui/ui_root.h"
#include "settings/game_setting.h"
#include "table/card_layout.h"
#include "table/card_shake.h"
#include "table/card_slot.h"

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
    if (const auto at = out.find("{0}"); at != std::string::npos) {
        out.replace(at, 3, text);
    }
    return out;
}

void CardBase::Awake() {
    myPosition = Object()->LocalPosition();
    if (const GameSetting* settings = GameSetting::Instance()) {
        style = settings->style;
    }
    clickable = false;
    state = State::ide;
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
    const bool red = IsSameColor(nullptr);
    for (size_t i = 0; i < 2 && i < cardColorStyle.size(); ++i) {
        const bool s2 = i == 1;
        cardColorStyle[i]->SetSpriteName(Format(s2 ? suitSpriteS2 : suitSprite, name));
        const char* numberFormat =
            red ? (s2 ? cardRedNumS2 : cardRedNum) : (s2 ? cardBlackNumS2 : cardBlackNum);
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
    copy->slot = slot;
    copy->SetStyle(style);
    if (const GameSetting* settings = GameSetting::Instance()) {
        copy->SetCardBack(settings->cardback);
    }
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
    Object()->SetLocalPosition(position);
}

platform::Vec3 CardBase::GetPosition() const {
    return Object()->LocalPosition();
}

void CardBase::MoveTo(const platform::Vec3& position, float speed) {
    tweenPosition->from = Object()->LocalPosition();
    myPosition = position;
    if (speed > 0) {
        tweenPosition->duration = tweenPosition->duration / speed;
    }
    tweenPosition->ResetToBeginning();
    tweenPosition->to = position;
    tweenPosition->PlayForward();
    tweenPosition->SetEnabled(true);
}

void CardBase::SetDepth(int depth) {
    depthPanel->SetDepth(depth);
}

int CardBase::GetDepth() const {
    return depthPanel->Depth();
}

bool CardBase::IsSameColor(const CardBase* peer) const {
    const bool red = static_cast<int>(suit) < 2;
    if (peer == nullptr) {
        return red;
    }
    return red == (static_cast<int>(peer->suit) < 2);
}

void CardBase::ShakeCard() {
    state = State::shake;
    Ani()->Rewind();
    Ani()->Play(kShakeClip);
}

void CardBase::StopShaking() {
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
    return std::string(r) + suits[static_cast<int>(suit) & 3] + (flip ? "+" : "-");
}

bool CardBase::TableAllowsInput() {
    return GameControl::gameControl != nullptr && GameControl::gameControl->Clickable();
}

void CardBase::OnClick() {
    if (!Clickable() || !TableAllowsInput() || slot == nullptr) {
        return;
    }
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
}

void CardBase::OnDrag(const platform::Vec3& deltaPixels) {
    if (state == State::drag && slot != nullptr) {
        slot->OnDraging(this, deltaPixels * scaleDiff);
    }
}

void CardBase::OnDragEnd() {
    if (state == State::drag && slot != nullptr) {
        slot->OnDropCard(this);
    }
}
