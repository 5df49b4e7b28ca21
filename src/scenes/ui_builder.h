#pragma once

#include <string>

namespace platform {
class Button;
class Label;
class SceneObject;
class Sprite;
} // namespace platform

// The small steps every screen built in code repeats: a sprite, a one-line label, a dimmed backdrop that
// keeps taps off the table, a button with a face and a caption.
class UiBuilder {
public:
    // Adds an atlas sprite of the given size and depth to object; sliced stretches it by its 9-slice border.
    static platform::Sprite* AddSprite(platform::SceneObject* object, const std::string& name, float w,
                                       float h, int depth, bool sliced = false);
    // Adds a one-line label (drawn smaller when its text is too wide) to object.
    static platform::Label* AddLabel(platform::SceneObject* object, const std::string& text, float w, float h,
                                     float size, int depth, bool bold);
    // Adds a one-line label showing the current language's text for key, kept up to date when the
    // language changes.
    static platform::Label* AddCaption(platform::SceneObject* object, const std::string& key, float w,
                                       float h, float size, int depth, bool bold);
    // Makes an existing label show the current language's text for key from now on; returns the label.
    static platform::Label* Localize(platform::Label* label, const std::string& key);
    // A child named "uiBackground" that dims the whole window behind a dialog and swallows its taps.
    static platform::SceneObject* AddDimmer(platform::SceneObject* dialog, float alpha);
    // A child button with a 9-slice face and a centred, localised caption.
    static platform::Button* AddTextButton(platform::SceneObject* parent, const std::string& name,
                                           const std::string& face, const std::string& caption, float w,
                                           float h, int depth);
};
