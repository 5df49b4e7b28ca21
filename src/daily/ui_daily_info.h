#pragma once

#include "ui/ui_dialog.h"

#include <vector>

namespace platform {
class Button;
class SceneObject;
} // namespace platform

// The daily challenge's help: pages browsed with previous and next, wrapping at both ends. The page in
// view stays when the dialog is closed and opened again.
class UIDailyInfo : public UIDialog {
public:
    static constexpr const char* kOpenClip = "AM_BoxOpen";
    static constexpr const char* kCloseClip = "AM_UI_TipBox_Close2";

    std::vector<platform::SceneObject*> uiPageList;
    platform::Button* uiPagePrevBtn = nullptr;
    platform::Button* uiPageNextBtn = nullptr;
    platform::Button* uiConfirmBtn = nullptr;
    int pageIndex = 0;

    void OnPagePrevBtn();
    void OnPageNextBtn();
    // Shows page pageIndex only.
    void ShowPage();
    void OnConfirmBtn() { OnClose(); }

protected:
    void Awake() override;
    // Plays the opening clip; the page stays as it was.
    void OnShow() override;
    // The other layout's help: the page in view.
    void TakeStateFrom(const UIDialog& other) override;

private:
    bool wired_ = false;
};
