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
class OptionsHost;
class UICardBackItem;

// The card-back chooser: every back of the atlas in a fixed order, with a selection frame, locks and
// new-item badges. A choice is stored at once and given to the 52 cards when the chooser closes.
class UICardBack : public UIDialog {
public:
    platform::ScrollView* uiScrollView = nullptr;
    platform::ChildLayout* uiGrid = nullptr;
    std::vector<UICardBackItem*> itemList;
    UICardBackItem* currentSelected = nullptr;
    platform::Button* uiDoneBtn = nullptr;
    platform::SceneObject* uiSelect = nullptr;
    platform::SceneObject* uiSelectParent = nullptr;
    // Backs locked until the player rates the game (none), and the display order of the first fourteen.
    std::vector<std::string> lockCardBack;
    std::vector<std::string> sortedCardBack;
    // Backs locked until the player invites.
    std::vector<std::string> inviteCardBack;
    // The table the choice applies to; set when the scene is built.
    OptionsHost* host = nullptr;

    bool IsInLockList(const std::string& textName) const;
    bool IsInInviteLockList(const std::string& textName) const;
    // Whether a back carries the new-item badge.
    bool IsShowNew(const std::string& textName) const;
    // The lock, badge and selection pass again (after a rating or an invitation).
    void RefreshCardBack();
    void SetSelect(UICardBackItem* item);
    void OnItemClick(UICardBackItem* item);
    // Gives the cards the stored back and closes.
    void OnCloseBtn();
    void OnEscapeKeyDown() override { OnCloseBtn(); }

protected:
    void Awake() override;
    void Start() override;
    void OnShow() override;

private:
    void BuildItems();
    platform::FrameTask SelectLater();

    bool wired_ = false;
};
