/*
 * Builds and fills one row of the language chooser: Create instantiates the template, resets its
 * placement, has SetLanguage fill it in and leaves it unselected, so the chooser marks the current
 * language itself through SetSelected.
 */
#include "ui/ui_language_item.h"

#include "core/ui_constant_string.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"

UILanguageItem* UILanguageItem::Create(platform::SceneObject* parent, const std::string& country,
                                       int orientation) {
    platform::Engine& engine = platform::Engine::Current();
    platform::SceneObject* object = engine.GetResources().Instantiate(
        orientation == 1 ? kHorizontalTemplate : kTemplate, engine.Scenes(), parent);
    // A template that cannot be instantiated and one without this component end alike, in a
    // warning and a null result that the caller must check.
    UILanguageItem* item = object != nullptr ? object->GetComponent<UILanguageItem>() : nullptr;
    if (item == nullptr) {
        platform::Log::Warning("[UILanguageItem] the row template is missing");
        return nullptr;
    }
    object->SetLocalPosition({0, 0});
    object->SetLocalScale({1, 1, 1});
    item->SetLanguage(country);
    if (item->uiSelectedGo != nullptr) {
        item->uiSelectedGo->SetActive(false);
    }
    return item;
}

void UILanguageItem::SetLanguage(const std::string& country) {
    // Kept even when the row has no label or flag, since CountryName answers from it.
    countryName = country;
    if (uiCountry != nullptr) {
        uiCountry->SetText(UIConstantString::GetCountyLanguage(country));
    }
    if (uiFlag != nullptr) {
        uiFlag->SetSpriteName("Flag_" + country);
    }
}

void UILanguageItem::SetSelected(bool select) {
    if (uiSelectedGo != nullptr) {
        uiSelectedGo->SetActive(select);
    }
}
