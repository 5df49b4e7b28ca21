/*
 * Builds one row per language when first woken and then tracks a pending choice. OnShow marks the
 * row of the language in use, a tap moves the mark, and currentLanguage holds the marked name
 * until confirming passes it to the settings and the localisation table. A tap alone changes
 * neither.
 */
#include "ui/ui_select_language.h"

#include "platform/engine.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/button.h"
#include "platform/ui/child_layout.h"
#include "platform/ui/event_listener.h"
#include "platform/ui/scroll_view.h"
#include "settings/game_setting.h"
#include "ui/ui_language_item.h"
#include "ui/ui_statistics.h"

#include <string>

void UISelectLanguage::Awake() {
    if (wired_) {
        return;
    }
    wired_ = true;
    if (uiConfirmBtn != nullptr) {
        uiConfirmBtn->AddOnClick([this] { OnConfirmBtn(); });
    }
    platform::SceneObject* table = uiTable != nullptr ? uiTable->Object() : Object();
    const auto& languages = platform::Engine::Current().GetLocalization().Languages();
    // The two-digit names keep text order equal to table order: index 2 becomes "02" and sorts
    // before "10".
    for (size_t i = 0; i < languages.size(); ++i) {
        UILanguageItem* item = UILanguageItem::Create(table, languages[i], uiOrientation);
        if (item == nullptr) {
            break;
        }
        // The table's own order.
        item->Object()->SetName((i < 10 ? "0" : "") + std::to_string(i));
        platform::EventListener::Get(item->Object())->onClick = [this, item] { OnLanguageItemSelect(item); };
        itemList.push_back(item);
    }
    if (uiTable != nullptr) {
        uiTable->Reposition();
    }
    if (uiScrollview != nullptr) {
        uiScrollview->ResetPosition();
    }
}

void UISelectLanguage::OnShow() {
    if (ani != nullptr) {
        ani->Play(UIStatistics::kOpenClip);
    }
    if (uiSelectParentView != nullptr && uiTable != nullptr) {
        uiSelectParentView->SetLocalPosition(uiTable->Object()->LocalPosition());
    }
    const std::string& current = platform::Engine::Current().GetLocalization().Language();
    // If no row carries the current language, the mark and currentLanguage keep their earlier
    // values.
    for (UILanguageItem* item : itemList) {
        if (item->CountryName() == current) {
            SetSelect(item);
            break;
        }
    }
}

void UISelectLanguage::SetSelect(UILanguageItem* item) {
    if (item == nullptr) {
        return;
    }
    currentLanguage = item->CountryName();
    // The old mark goes before the new one is set, so tapping the marked row again leaves it
    // marked.
    if (selectedItem != nullptr) {
        selectedItem->SetSelected(false);
    }
    item->SetSelected(true);
    selectedItem = item;
}

void UISelectLanguage::OnLanguageItemSelect(UILanguageItem* item) {
    SetSelect(item);
}

void UISelectLanguage::OnConfirmBtn() {
    GameSetting& settings = GameSetting::Instance();
    // An unchanged language just closes the box; an empty setting never counts as unchanged.
    if ((!settings.language.empty() && settings.language == currentLanguage)) {
        OnClose();
        return;
    }
    settings.SetLanguage(currentLanguage);
    // Reads the setting just written, so the settings have to be updated first.
    platform::Engine::Current().GetLocalization().SetLanguage(settings.language);
    OnClose();
}
