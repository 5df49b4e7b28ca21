/*
 * Builds the card and the pile objects in code and registers the builders under their template
 * names. A card holds two complete face styles, each with its own Animation above a "Shake" child.
 * The clips registered here address that child by name, and their events come back through a
 * callback to CardShake. Child names, event names and the order of the style lists therefore have
 * to agree between the builders and the clips.
 */
#include "scenes/card_templates.h"

#include "platform/engine.h"
#include "platform/tween/animation.h"
#include "platform/tween/animation_clip.h"
#include "platform/tween/animation_library.h"
#include "platform/tween/tween_position.h"
#include "platform/ui/box_collider.h"
#include "platform/ui/panel.h"
#include "platform/ui/particle_system.h"
#include "platform/ui/sprite.h"
#include "table/card_anchor.h"
#include "table/card_base.h"
#include "table/card_deck.h"
#include "table/card_draw.h"
#include "table/card_layout.h"
#include "table/card_shake.h"
#include "table/card_site.h"
#include "table/scale_particles.h"

namespace {

using platform::SceneObject;
using platform::Sprite;

// Seconds of the card's flight between two places.
constexpr float kMoveDuration = 0.2f;
// Length of the turn and of the shake.
constexpr float kShowLength = 0.16f;
constexpr float kShakeLength = 0.3f;
// The foundation effects draw above the piles and below a card in the hand.
constexpr int kEffectDepth = 950;

// One layout part supplies both the place and the size. The name is that of the new child object,
// while sprite is the picture's name and may be empty.
Sprite* AddSprite(SceneObject* parent, const char* name, const std::string& sprite,
                  const CardLayout::Part& part, int depth) {
    SceneObject* object = parent->CreateChild(name);
    object->SetLocalPosition(part.Position());
    auto* widget = object->AddComponent<Sprite>();
    widget->SetSpriteName(sprite);
    widget->SetSize(part.w, part.h);
    widget->SetDepth(depth);
    return widget;
}

// One face style: shadows, face, rank, suit signs and back, all inside the object the clips move.
void BuildStyle(CardBase* card, SceneObject* root, int style) {
    // Only the front's picture differs by name between styles: style 0 uses "Card-Front" and style
    // 1 "Card-Front-s2". The rank and suit places come from CardLayout by style, and the back and
    // shadows are shared.
    const std::string suffix = style == 0 ? "" : "-s2";
    SceneObject* styleRoot = root->CreateChild(style == 0 ? "Style0" : "Style1");
    auto* ani = styleRoot->AddComponent<platform::Animation>();
    SceneObject* shakeGo = styleRoot->CreateChild("Shake");
    auto* shake = shakeGo->AddComponent<CardShake>();
    // The callback keeps a handle instead of a raw pointer and checks it at each event, so an
    // event with no CardShake left to receive it does nothing.
    platform::Handle<CardShake> shakeHandle(shake);
    // These names must match the AddEvent calls in RegisterClips; a name that matches neither
    // branch is ignored without a message.
    ani->AddOnEvent([shakeHandle](const std::string& name) {
        if (CardShake* target = shakeHandle.Get()) {
            if (name == "OnShakeStop") {
                target->OnShakeStop();
            } else if (name == "OnFlipStop") {
                target->OnFlipStop();
            }
        }
    });

    const CardLayout::Part whole{0, 0, CardLayout::kCardWidth, CardLayout::kCardHeight};
    // Depths stack the parts within the card: shadows 0, face 1, rank and suits 2, back 3. The
    // back has the face's full size, so while it shows it covers the face and its signs.
    Sprite* frontShadow = AddSprite(shakeGo, "FrontShadow", "Card-Shadow", CardLayout::Shadow(), 0);
    // The second shadow is a faint, wide halo that lifts the card off the felt.
    Sprite* backShadow = AddSprite(shakeGo, "BackShadow", "Card-Shadow-Drag", CardLayout::SoftShadow(), 0);
    backShadow->SetAlpha(0.35f);
    AddSprite(shakeGo, "Front", "Card-Front" + suffix, whole, 1);
    // The rank and suit sprites start with no picture name. The card reaches them later through
    // its style lists.
    Sprite* number = AddSprite(shakeGo, "Number", "", CardLayout::Rank(style), 2);
    Sprite* color = AddSprite(shakeGo, "Color", "", CardLayout::SmallSuit(style), 2);
    Sprite* colorBig = AddSprite(shakeGo, "ColorBig", "", CardLayout::BigSuit(style), 2);
    Sprite* back = AddSprite(shakeGo, "Back", "Card-Back-BG-01", whole, 3);

    // The lists run in parallel: each call appends one entry to every list, so an index means the
    // same style in all of them. BuildCard relies on this by building style 0 before style 1.
    card->styleGo.push_back(styleRoot);
    card->cardColorStyle.push_back(color);
    card->cardColorBigStyle.push_back(colorBig);
    card->cardNumberStyle.push_back(number);
    card->cardBackStyle.push_back(back);
    card->aniStyle.push_back(ani);
    card->shakeStyle.push_back(shake);
    card->frontShadowStyle.push_back(frontShadow->Object());
    card->backShadowStyle.push_back(backShadow->Object());
}

// A pile's object with its empty-place outline (no outline for an empty sprite name).
SceneObject* PileObject(platform::SceneManager& scene, SceneObject* parent, const char* name,
                        const std::string& outline) {
    SceneObject* object = scene.CreateObject(name, parent);
    if (!outline.empty()) {
        auto* sprite = object->AddComponent<Sprite>();
        sprite->SetSpriteName(outline);
        // The outline has the card's own size, so a card lying on the pile's position covers it
        // exactly.
        sprite->SetSize(CardLayout::kCardWidth, CardLayout::kCardHeight);
    }
    return object;
}

} // namespace

void CardTemplates::RegisterClips() {
    using Clip = platform::AnimationClip;
    // The track name "Shake" is the child that BuildStyle creates under the object with the
    // Animation. Renaming one without the other would leave the clip without its target.
    Clip show(CardBase::kShowClip);
    // The face opens from its edge like a card being turned over.
    show.AddTrack("Shake", Clip::Property::scaleX, {{0, 0.05f}, {kShowLength, 1}});
    // The height starts 6 percent too tall and settles at 1 together with the width, so both are
    // at rest when OnFlipStop is due.
    show.AddTrack("Shake", Clip::Property::scaleY, {{0, 1.06f}, {kShowLength, 1}});
    show.AddEvent(kShowLength, "OnFlipStop");
    platform::AnimationLibrary::Shared().Register(std::move(show));

    Clip shake(CardBase::kShakeClip);
    // The swings shrink from 10 to 8 to 4 units and end at 0, so the card is left where it stood.
    shake.AddTrack(
        "Shake", Clip::Property::positionX,
        {{0, 0}, {0.05f, -10}, {0.1f, 10}, {0.15f, -8}, {0.2f, 8}, {0.25f, -4}, {kShakeLength, 0}});
    // A shake that cuts a turn short finishes the turn.
    shake.AddTrack("Shake", Clip::Property::scaleX, {{0, 1}});
    shake.AddTrack("Shake", Clip::Property::scaleY, {{0, 1}});
    // The event falls on the last position key, when the offset is back at 0.
    shake.AddEvent(kShakeLength, "OnShakeStop");
    platform::AnimationLibrary::Shared().Register(std::move(shake));
}

// Returns the root already active. The root carries the collider, the move tween and the CardBase,
// while the two styles hang below it as children.
SceneObject* CardTemplates::BuildCard(platform::SceneManager& scene, SceneObject* parent) {
    SceneObject* root = scene.CreateObject("CardBase", parent);
    // The card's parts and links are in place before the card component wakes up.
    root->SetActive(false);
    auto* panel = root->AddComponent<platform::Panel>();
    auto* area = root->AddComponent<platform::Widget>();
    area->SetSize(CardLayout::kCardWidth, CardLayout::kCardHeight);
    root->AddComponent<platform::BoxCollider>();
    auto* tween = root->AddComponent<platform::TweenPosition>();
    tween->duration = kMoveDuration;
    // The tween starts switched off, so activating the root does not set the card moving.
    tween->SetEnabled(false);
    auto* card = root->AddComponent<CardBase>();
    card->depthPanel = panel;
    card->tweenPosition = tween;
    BuildStyle(card, root, 0);
    BuildStyle(card, root, 1);
    // Both styles are built up front, but only style 0 starts visible. Index 1 is valid here only
    // after the second BuildStyle call.
    card->styleGo[1]->SetActive(false);
    root->SetActive(true);
    return root;
}

SceneObject* CardTemplates::BuildSlot(platform::SceneManager& scene, SceneObject* parent) {
    // Slot and draw piles get no outline sprite; the deck, site and anchor do.
    SceneObject* object = PileObject(scene, parent, "CardSlot", "");
    object->AddComponent<CardSlot>();
    return object;
}

SceneObject* CardTemplates::BuildDeck(platform::SceneManager& scene, SceneObject* parent) {
    SceneObject* object = PileObject(scene, parent, "CardDeck", "Card-Slot-Stock");
    // Covers the empty stock, so that pressing it turns the waste over.
    object->AddComponent<platform::BoxCollider>();
    object->AddComponent<CardDeck>();
    return object;
}

SceneObject* CardTemplates::BuildDraw(platform::SceneManager& scene, SceneObject* parent) {
    SceneObject* object = PileObject(scene, parent, "CardDraw", "");
    object->AddComponent<CardDraw>();
    return object;
}

SceneObject* CardTemplates::BuildSite(platform::SceneManager& scene, SceneObject* parent) {
    SceneObject* object = PileObject(scene, parent, "CardSite", "Card-Slot-A");
    auto* site = object->AddComponent<CardSite>();
    SceneObject* effects = object->CreateChild("Effects");
    // The effects have a panel of their own, because their depth has to be set apart from that of
    // the pile's outline.
    effects->AddComponent<platform::Panel>()->SetDepth(kEffectDepth);
    static const platform::Color tints[] = {
        {1.0f, 0.55f, 0.2f, 1}, {1.0f, 0.3f, 0.35f, 1}, {0.55f, 0.7f, 1.0f, 1}, {0.5f, 0.95f, 0.55f, 1}};
    // The loop index serves as the suit value, the tint index and the place in particleList, so
    // the tints must stay in the order of CardBase::Suit, whose values are taken to run from 0 to
    // 3.
    for (int suit = 0; suit < 4; ++suit) {
        SceneObject* effect =
            effects->CreateChild("Effect_" + CardBase::SuitName(static_cast<CardBase::Suit>(suit)));
        auto* system = effect->AddComponent<platform::ParticleSystem>();
        system->spriteName = "UI-Sparkle";
        system->color = tints[suit];
        // Each effect stays inactive until it is wanted, so a new site shows no sparkles.
        effect->SetActive(false);
        site->particleList.push_back(effect);
    }
    site->sp = effects->AddComponent<ScaleParticles>();
    return object;
}

SceneObject* CardTemplates::BuildAnchor(platform::SceneManager& scene, SceneObject* parent) {
    SceneObject* object = PileObject(scene, parent, "CardAnchor", "Card-Slot");
    object->AddComponent<CardAnchor>();
    return object;
}

void CardTemplates::Register() {
    auto& resources = platform::Engine::Current().GetResources();
    resources.RegisterTemplate(CardBase::kTemplate, &CardTemplates::BuildCard);
    resources.RegisterTemplate("Prefabs/CardSlot", &CardTemplates::BuildSlot);
    resources.RegisterTemplate("Prefabs/CardDeck", &CardTemplates::BuildDeck);
    resources.RegisterTemplate("Prefabs/CardDraw", &CardTemplates::BuildDraw);
    resources.RegisterTemplate("Prefabs/CardSite", &CardTemplates::BuildSite);
    resources.RegisterTemplate("Prefabs/CardAnchor", &CardTemplates::BuildAnchor);
    RegisterClips();
}
