#pragma once

#include "platform/scene/component.h"

#include <string>

namespace platform {
class Label;
class SceneObject;
class Sprite;
} // namespace platform

// One row of the language chooser: the language's flag and its own name, and a marker when chosen.
class UILanguageItem : public platform::Component {
public:
    // The row templates of the portrait and the landscape chooser.
    static constexpr const char* kTemplate = "Prefabs/UI_LanguageItem";
    static constexpr const char* kHorizontalTemplate = "Prefabs/UI_LanguageItem_Horizontal";

    platform::Label* uiCountry = nullptr;
    platform::SceneObject* uiSelectedGo = nullptr;
    platform::Sprite* uiFlag = nullptr;

    // A new row under parent for a language, from the horizontal template when orientation is 1.
    static UILanguageItem* Create(platform::SceneObject* parent, const std::string& country, int orientation);
    // Shows the language's own name (and flag) and takes its name.
    void SetLanguage(const std::string& country);
    const std::string& CountryName() const { return countryName; }
    void SetSelected(bool select);

private:
    std::string countryName;
};
