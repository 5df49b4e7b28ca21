/*
 * Provides the building steps shared by screens made in code. AddSprite and AddLabel each put one
 * component on an existing object, while AddDimmer and AddTextButton create a child and compose it
 * from those steps. Captions go through Localize, which attaches the component that ties a label
 * to its text key. Depths are passed in by the caller, and composed widgets count upwards from
 * that value.
 */
#include "scenes/ui_builder.h"

#include "platform/localization/localized_text.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/box_collider.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"

namespace {
// Far larger than any window in design units, so the dimmer covers it whatever its shape.
constexpr float kDimmerSize = 2400;
const platform::Color kButtonText{1, 1, 1, 1};
} // namespace

platform::Sprite* UiBuilder::AddSprite(platform::SceneObject* object, const std::string& name, float w,
                                       float h, int depth, bool sliced) {
    auto* sprite = object->AddComponent<platform::Sprite>();
    sprite->SetSpriteName(name);
    if (sliced) {
        sprite->SetType(platform::Sprite::Type::sliced);
    }
    sprite->SetSize(w, h);
    sprite->SetDepth(depth);
    return sprite;
}

platform::Label* UiBuilder::AddLabel(platform::SceneObject* object, const std::string& text, float w, float h,
                                     float size, int depth, bool bold) {
    auto* label = object->AddComponent<platform::Label>();
    label->SetSize(w, h);
    label->SetFontSize(size);
    label->SetBold(bold);
    // One line, drawn smaller where a language's wording is long.
    label->SetWrap(false);
    label->SetDepth(depth);
    label->SetText(text);
    return label;
}

// The key doubles as the label's first text, until the localised wording takes its place.
platform::Label* UiBuilder::AddCaption(platform::SceneObject* object, const std::string& key, float w,
                                       float h, float size, int depth, bool bold) {
    return Localize(AddLabel(object, key, w, h, size, depth, bold), key);
}

// Each call adds another LocalizedText component, so call it once per label; to change the wording
// later, set the key on the component already there.
platform::Label* UiBuilder::Localize(platform::Label* label, const std::string& key) {
    label->Object()->AddComponent<platform::LocalizedText>()->SetKey(key);
    return label;
}

platform::SceneObject* UiBuilder::AddDimmer(platform::SceneObject* dialog, float alpha) {
    platform::SceneObject* background = dialog->CreateChild("uiBackground");
    // Black at the given opacity, at depth 0: the dialog's own sprites need a higher depth to
    // appear over it.
    AddSprite(background, "UI-White", kDimmerSize, kDimmerSize, 0)->SetColor({0, 0, 0, alpha});
    // Without a collider the dimmed area would let taps through to the cards.
    background->AddComponent<platform::BoxCollider>();
    return background;
}

// No click handler is attached; the caller connects one to the returned button.
platform::Button* UiBuilder::AddTextButton(platform::SceneObject* parent, const std::string& name,
                                           const std::string& face, const std::string& caption, float w,
                                           float h, int depth) {
    platform::SceneObject* go = parent->CreateChild(name);
    AddSprite(go, face, w, h, depth, true);
    platform::SceneObject* labelGo = go->CreateChild("Label");
    labelGo->SetLocalPosition({0, 3});
    // The caption is inset and drawn one depth above the face, so the caller should keep depth + 1
    // free. A 280 x 96 button leaves it 256 x 68.
    AddCaption(labelGo, caption, w - 24, h - 28, 32, depth + 1, true)->SetColor(kButtonText);
    auto* button = go->AddComponent<platform::Button>();
    button->pressedScale = 0.95f;
    return button;
}
