#pragma once

#include "ui/ui_dialog.h"

#include <array>

namespace platform {
class Button;
class SceneObject;
} // namespace platform
class OptionsHost;

// The card-face chooser: a sample of each face style under a selection frame. A choice is stored at once
// and given to the 52 cards when the chooser closes.
class UICardFront : public UIDialog {
public:
    // The samples of style 0 and style 1 (index = style).
    std::array<platform::SceneObject*, 2> uiCardFrontList{};
    platform::SceneObject* uiSelect = nullptr;
    platform::Button* uiDoneBtn = nullptr;
    // The table the choice applies to; set when the scene is built.
    OptionsHost* host = nullptr;

    void OnLeftCardFrontClick();
    void OnRightCardFrontClick();
    // Gives the cards the stored style and closes.
    void OnCloseBtn();
    void OnEscapeKeyDown() override { OnCloseBtn(); }

protected:
    void Awake() override;
    void OnShow() override;

private:
    void Frame(int style);

    bool wired_ = false;
};
