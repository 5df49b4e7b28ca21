#pragma once

#include "platform/ui/widget.h"

#include <string>

namespace platform {
class AnimationClip;
class Button;
class Label;
class SceneObject;
class Toggle;
} // namespace platform

// The small pieces the daily screens share: placed children, plain and localised labels, the dialog frame,
// clip registration, and the row and badge templates of the rankings and history.
class DailyWidgets {
public:
    // A child placed at (x, y).
    static platform::SceneObject* Child(platform::SceneObject* parent, const std::string& name, float x,
                                        float y);
    // A one-line label on a new child.
    static platform::Label* Text(platform::SceneObject* parent, const std::string& name,
                                 const std::string& text, float x, float y, float w, float h, float size,
                                 bool bold, const platform::Color& color, int depth);
    // A one-line label on a new child named "Caption" showing the current language's text for key.
    static platform::Label* Caption(platform::SceneObject* parent, const std::string& key, float x, float y,
                                    float w, float h, float size, int depth, bool bold,
                                    const platform::Color& color);
    // A tab of a group of tabs (one is on): a face that lights while it is on, and its localised caption.
    static platform::Toggle* AddTab(platform::SceneObject* parent, const std::string& name,
                                    const std::string& caption, float x, float y, int group, float w = 250,
                                    float h = 70);
    // A dialog's frame: the dimmer, the "Box" body with its header and (localised) title, and a corner cross.
    static platform::SceneObject* AddDialogBox(platform::SceneObject* object, const std::string& title,
                                               float w, float h, platform::Button** cross);
    static void RegisterIfMissing(platform::AnimationClip clip);
    // A closing clip of the dialogs' usual shape under another name.
    static void RegisterCloseClip(const char* name);
    // The templates of the rankings rows and the seven-day badges and rows.
    static void RegisterTemplates();
};
