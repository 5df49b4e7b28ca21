#pragma once

#include "platform/scene/component.h"

#include <memory>
#include <string>

namespace platform {
class SceneObject;
class Texture;
class UiTexture;
} // namespace platform

// One picture tile of the backdrop chooser: the picture, a lock icon and a new-item badge.
class UIBackdropItem : public platform::Component {
public:
    // The tile template.
    static constexpr const char* kTemplate = "Prefabs/UI_BackdropItem";
    // How a tile is locked.
    enum class LOCK_TYPE { none = 0, rate_lock = 1, invite_lock = 2 };

    platform::UiTexture* uiTexture = nullptr;
    platform::SceneObject* uiInviteLockIconGo = nullptr;
    platform::SceneObject* uiNewIconGo = nullptr;
    LOCK_TYPE lockType = LOCK_TYPE::none;

    // A new tile from the template under parent, showing texture under a backdrop's name.
    static UIBackdropItem* Create(platform::SceneObject* parent,
                                  std::shared_ptr<const platform::Texture> texture, const std::string& name);
    // Shows the picture and takes its backdrop name.
    void SetTexture(std::shared_ptr<const platform::Texture> texture, const std::string& name);
    // The backdrop's name as the settings store it (a built-in name or a full file path).
    const std::string& TextureName() const { return textureName; }
    void SetTextureName(const std::string& name) { textureName = name; }
    // Shows the lock icon for either lock kind.
    void SetLock(LOCK_TYPE lockIt);
    bool Locked() const { return lockType != LOCK_TYPE::none; }
    void SetNew(bool isNew);

private:
    std::string textureName;
};
