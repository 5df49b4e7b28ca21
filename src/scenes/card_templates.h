#pragma once

namespace platform {
class SceneManager;
class SceneObject;
} // namespace platform

// The templates of the card and of the five pile kinds, and the card's two clips.
class CardTemplates {
public:
    // Registers "Prefabs/CardBase", "Prefabs/CardSlot", "Prefabs/CardDeck", "Prefabs/CardDraw",
    // "Prefabs/CardSite" and "Prefabs/CardAnchor" with the engine's resources, and the clips
    // "AM_Card_Show" and "AM_Card_Shake" with the animation library.
    static void Register();

    // The builders, one per template.
    static platform::SceneObject* BuildCard(platform::SceneManager& scene, platform::SceneObject* parent);
    static platform::SceneObject* BuildSlot(platform::SceneManager& scene, platform::SceneObject* parent);
    static platform::SceneObject* BuildDeck(platform::SceneManager& scene, platform::SceneObject* parent);
    static platform::SceneObject* BuildDraw(platform::SceneManager& scene, platform::SceneObject* parent);
    static platform::SceneObject* BuildSite(platform::SceneManager& scene, platform::SceneObject* parent);
    static platform::SceneObject* BuildAnchor(platform::SceneManager& scene, platform::SceneObject* parent);

    // The two clips of a card.
    static void RegisterClips();
};
