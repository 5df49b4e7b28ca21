#pragma once

#include "ui/ui_dialog.h"

#include <string>
#include <vector>

namespace platform {
class Button;
class ChildLayout;
class SceneObject;
class ScrollView;
} // namespace platform
class UILanguageItem;

// The language chooser: one row per language of the localisation table with its flag and its own name,
// the language in use marked. Confirming stores the marked language and re-localises every text at once;
// Back leaves everything as it was.
class UISelectLanguage : public UIDialog {
public:
    platform::ChildLayout* uiTable = nullptr;
    platform::ScrollView* uiScrollview = nullptr;
    platform::SceneObject* uiSelectParentView = nullptr;
    platform::Button* uiConfirmBtn = nullptr;
    std::string currentLanguage;
    std::vector<UILanguageItem*> itemList;
    // The layout of this chooser: 1 (landscape) takes the horizontal row template.
    int uiOrientation = 0;
    UILanguageItem* selectedItem = nullptr;

    void SetSelect(UILanguageItem* item);
    void OnLanguageItemSelect(UILanguageItem* item);
    void OnConfirmBtn();

protected:
    void Awake() override;
    void OnShow() override;

private:
    bool wired_ = false;
};
