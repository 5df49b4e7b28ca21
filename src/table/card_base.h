#pragma once

#include "platform/json/json_record.h"
#include "platform/scene/component.h"
#include "platform/scene/vec3.h"

#include <optional>
#include <string>
#include <vector>

namespace platform {
class Animation;
class Panel;
class SceneObject;
class Sprite;
class TweenPosition;
} // namespace platform

class CardShake;
class CardSlot;

// One playing card on the table: suit, rank, face, the pile that holds it, its resting place and depth, and
// a small state machine. It turns the player's taps and drags on it into calls on its pile, shows one of its
// two face styles and plays its turn and shake clips.
class CardBase : public platform::Component {
public:
    // Below Spades is red.
    enum class Suit { Diamonds = 0, Hearts = 1, Spades = 2, Clubs = 3 };
    // What the card is doing; only an idle card reacts to the player.
    enum class State { ide = 0, click = 1, drag = 2, shake = 3, move = 4, flip = 5, auto_move = 6 };

    // A card of a stored pile.
    struct CardData {
        int suit = 0;
        // 1 (ace) to 13 (king).
        int rank = 0;
        bool flip = false;
    };

    // The template every card is made from.
    static constexpr const char* kTemplate = "Prefabs/CardBase";
    // The clips of turning face up and of the refusal shake.
    static constexpr const char* kShowClip = "AM_Card_Show";
    static constexpr const char* kShakeClip = "AM_Card_Shake";

    // Face style shown: 0 or 1.
    int style = 0;
    // Root object of each face style; only the one at style is active.
    std::vector<platform::SceneObject*> styleGo;
    // Per style, the small suit sign.
    std::vector<platform::Sprite*> cardColorStyle;
    // Per style, the large centre picture (suit sign, or court picture for J, Q, K).
    std::vector<platform::Sprite*> cardColorBigStyle;
    // Per style, the rank sign.
    std::vector<platform::Sprite*> cardNumberStyle;
    // Per style, the card back.
    std::vector<platform::Sprite*> cardBackStyle;
    // Per style, the player of the card's clips.
    std::vector<platform::Animation*> aniStyle;
    // Per style, the object the clips move, which reports their ends.
    std::vector<CardShake*> shakeStyle;
    // Per style, the shadow under the card.
    std::vector<platform::SceneObject*> frontShadowStyle;
    // Per style, the second, closer shadow.
    std::vector<platform::SceneObject*> backShadowStyle;
    // Flies the card between two places.
    platform::TweenPosition* tweenPosition = nullptr;
    // The card's own drawing layer; its depth orders the cards on screen.
    platform::Panel* depthPanel = nullptr;

    // The card's suit.
    Suit suit = Suit::Diamonds;
    // 1 (ace) to 13 (king).
    int rank = 0;
    // Whether the player may tap or drag the card; set by the piles.
    bool clickable = false;
    // What the card is doing now.
    State state = State::ide;
    // The pile that last took the card, or nullptr.
    CardSlot* slot = nullptr;
    // Window pixels to UI units, for drag movement.
    float scaleDiff = 1;
    // Where the card rests: the place it was put at or is flying to.
    platform::Vec3 myPosition;

    // Instantiates the card template under parent, at local position zero and scale one.
    static CardBase* Create(platform::SceneObject* parent);
    // The name of a suit ("Hearts").
    static std::string SuitName(Suit suit);

    // Sets suit and rank, turns the card (without animation) and names the sprites of both styles.
    void SetCard(Suit suit, int rank, bool f);
    // Shows face style 0 or 1.
    void SetStyle(int style);
    // Names the back sprite of both styles.
    void SetCardBack(const std::string& textureName);
    // Turns the card face up or down; only turning up with ani plays the show clip.
    void Flip(bool f, bool ani);
    // Whether the card lies face up.
    bool IsFlip() const { return flip; }
    // Activates or deactivates the card's object.
    void Show(bool show);
    // The current style's shadows on or off.
    void ShowShadows();
    void HideShadows();
    // A copy under the same parent at this card's place, with the same card, face, pile and style.
    CardBase* Duplicate();
    // The stored form of this card.
    CardData ToCardData() const;

    // Places the card at once: resting place, tween ends and local position; a flight under way ends.
    void SetPosition(const platform::Vec3& position);
    // The present local position, perhaps mid-flight or mid-drag.
    platform::Vec3 GetPosition() const;
    // Flies the card to position in its move duration divided by speed. While it flies the card lets
    // touches through to what lies under it, so a quick second tap on the stock reaches the next card.
    void MoveTo(const platform::Vec3& position, float speed);
    // How long a flight at speed 1 takes; the controller sets it for a deal and for play.
    void SetMoveDuration(float seconds);
    // The duration set last, else the card template's.
    float MoveDuration() const;
    // Whether the card is flying to its place.
    bool Flying() const;
    // The depth of the card's drawing panel; higher draws on top.
    void SetDepth(int depth);
    int GetDepth() const;
    // The pile that holds the card.
    void SetSlot(CardSlot* s) { slot = s; }
    CardSlot* GetSourceSlot() const { return slot; }

    // Same suit and rank.
    bool IsEqual(const CardBase* c) const { return c != nullptr && c->suit == suit && c->rank == rank; }
    // Both red or both black.
    bool IsSameColor(const CardBase* peer) const;
    // Clickable and idle.
    bool Clickable() const { return clickable && state == State::ide; }
    // Clickable and idle or shaking.
    bool Dragable() const { return clickable && (state == State::ide || state == State::shake); }

    // Starts the refusal shake.
    void ShakeCard();
    // Ends a shake at once and puts the card back on its resting place.
    void StopShaking();
    // Back to idle.
    void SetIdle() { state = State::ide; }
    // The show clip ended.
    void FlipStop() { state = State::ide; }
    // The shake clip ended.
    void ShakeStop() { state = State::ide; }

    // Accessors of the current style's parts.
    platform::Sprite* CardColor() const { return cardColorStyle[Index()]; }
    platform::Sprite* CardColorBig() const { return cardColorBigStyle[Index()]; }
    platform::Sprite* CardNumber() const { return cardNumberStyle[Index()]; }
    platform::Sprite* CardBack() const { return cardBackStyle[Index()]; }
    platform::Animation* Ani() const { return aniStyle[Index()]; }
    CardShake* Shake() const { return shakeStyle[Index()]; }
    platform::SceneObject* FrontShadow() const { return frontShadowStyle[Index()]; }
    platform::SceneObject* BackShadow() const { return backShadowStyle[Index()]; }
    // Size of the current back sprite in UI units.
    int Width() const;
    int Height() const;

    // Text form for logs and test messages, such as "QC+" (queen of clubs, face up).
    std::string ToString() const;

    // Gesture handlers, wired to the card's collider.
    void OnClick();
    void OnDragStart();
    void OnDrag(const platform::Vec3& deltaPixels);
    void OnDragEnd();

protected:
    void Awake() override;

private:
    size_t Index() const { return static_cast<size_t>(style); }
    // Whether the game above the table (its pile's host) lets the player touch the table now.
    bool TableAllowsInput() const;
    // Refreshes scaleDiff from the UI root's present scale.
    void UpdateScaleDiff();
    // The pointer in the space the card is placed in (its parent's), or nothing without a parent.
    std::optional<platform::Vec3> PointerInParent() const;
    // Where the dragged card is about to be: its place plus this frame's moves not yet applied.
    platform::Vec3 HeldAt() const;
    // When the window or the layout changed since the last drag step (the table moved under the finger),
    // puts the dragged run back under the finger where it was held; true when it did.
    bool PutBackUnderFinger();
    // Notes where the finger holds the card, for PutBackUnderFinger.
    void NoteGrab();
    // The root's revision at the last drag step, and where the finger holds the card (pointer minus the
    // card's place, in the card's parent's units).
    int dragRevision_ = -1;
    platform::Vec3 grabOffset_;

    // Sprite-name formats; {0} is the suit's name or the rank in two digits.
    static constexpr const char* suitSprite = "Card-Color-{0}";
    static constexpr const char* cardBlackNum = "Card-Black-Num-{0}";
    static constexpr const char* cardRedNum = "Card-Red-Num-{0}";
    static constexpr const char* cardJack = "Card-Texture-Jack{0}";
    static constexpr const char* cardQueen = "Card-Texture-Queen{0}";
    static constexpr const char* cardKing = "Card-Texture-King{0}";
    static constexpr const char* suitSpriteS2 = "Card-Color-{0}-s2";
    static constexpr const char* cardBlackNumS2 = "Card-Black-Num-{0}-s2";
    static constexpr const char* cardRedNumS2 = "Card-Red-Num-{0}-s2";
    // The easy-to-read face gives diamonds and clubs colours of their own, so all four suits differ.
    static constexpr const char* cardBlueNumS2 = "Card-Blue-Num-{0}-s2";
    static constexpr const char* cardGreenNumS2 = "Card-Green-Num-{0}-s2";
    static constexpr const char* cardJackS2 = "Card-Texture-Jack{0}-s2";
    static constexpr const char* cardQueenS2 = "Card-Texture-Queen{0}-s2";
    static constexpr const char* cardKingS2 = "Card-Texture-King{0}-s2";

    // Puts text in place of the format's {0}.
    static std::string Format(const char* format, const std::string& text);

    // Turns the card's collider on or off; off while it flies.
    void SetTouchable(bool touchable);

    bool flip = false;
    // The duration of a flight at speed 1; negative until set, the template's tween duration then.
    float moveDuration_ = -1;
    bool watchesFlights_ = false;
};

PLATFORM_JSON_RECORD(CardBase::CardData, suit, rank, flip)
