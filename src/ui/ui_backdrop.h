#pragma once

#include "ui/ui_dialog.h"

#include <memory>
#include <string>
#include <vector>

namespace platform {
class Button;
class Resources;
class ChildLayout;
class SceneObject;
class ScrollView;
class Texture;
} // namespace platform
class OptionsHost;
class UIBackdropItem;

// The backdrop chooser: the player's own pictures first, then the built-in ones in their display order,
// with a selection frame, invite locks and new-item badges. A choice is stored at once and put on the table
// when the chooser closes.
class UIBackdrop : public UIDialog {
public:
    platform::ScrollView* uiScrollView = nullptr;
    platform::ChildLayout* uiGrid = nullptr;
    std::vector<UIBackdropItem*> itemList;
    UIBackdropItem* currentSelected = nullptr;
    platform::Button* uiDoneBtn = nullptr;
    platform::SceneObject* uiSelect = nullptr;
    platform::SceneObject* uiSelectParent = nullptr;
    // The table the choice applies to; set when the scene is built.
    OptionsHost* host = nullptr;

    // The lock and badge pass again (after a rating or an invitation).
    void RefreshBackdrop();
    // Whether a tile's backdrop carries the new-item badge.
    bool IsShowNew(const std::string& textName) const;
    void SetSelect(UIBackdropItem* item);
    void OnItemClick(UIBackdropItem* item);
    // Puts the stored backdrop on the table and closes.
    void OnCloseBtn();
    void OnEscapeKeyDown() override { OnCloseBtn(); }

    // A copy of a picture at most maxSide pixels on its longer side (the picture itself when it is smaller).
    static std::shared_ptr<const platform::Texture>
    Thumbnail(std::shared_ptr<const platform::Texture> picture, int maxSide);
    // The chooser's tile of a built-in backdrop: the small copy the art tools made, or one reduced here.
    static std::shared_ptr<const platform::Texture> BuiltInTile(platform::Resources& resources,
                                                                const std::string& name);

protected:
    void Awake() override;
    void OnShow() override;

private:
    platform::FrameTask DoOnShow();
    UIBackdropItem* AddItem(std::shared_ptr<const platform::Texture> texture, const std::string& name);
    void LockPass();

    bool wired_ = false;
    bool builtIn_ = false;
    bool loading_ = false;
    // Counts the player's tiles made, so their names keep the folder's order.
    int playerTiles_ = 0;
};
