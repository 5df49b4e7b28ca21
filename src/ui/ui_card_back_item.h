#pragma once

#include "platform/scene/component.h"

#include <string>

namespace platform {
class SceneObject;
class Sprite;
} // namespace platform

// One tile of the card-back chooser: the back, a lock icon and a new-item badge.
class UICardBackItem : public platform::Component {
public:
    // The tile template.
    static constexpr const char* kTemplate = "Prefabs/UI_CardBackItem";
    // How a tile is locked.
    enum class LOCK_TYPE { none = 0, rate_lock = 1, invite_lock = 2 };

    platform::Sprite* uiTexture = nullptr;
    platform::SceneObject* uiLockIconGo = nullptr;
    platform::SceneObject* uiNewIconGo = nullptr;
    platform::Sprite* uiLockIcon = nullptr;
    LOCK_TYPE lockType = LOCK_TYPE::none;

    // A new tile from the template under parent.
    static UICardBackItem* Create(platform::SceneObject* parent);
    // Shows the back of that sprite name.
    void SetTexture(const std::string& name);
    const std::string& TextureName() const { return textureName; }
    // Shows the lock icon "Card-Lock" for a rating lock, "Card-Lock2" for an invite lock, none when free.
    void SetLock(LOCK_TYPE lockIt);
    bool Locked() const { return lockType != LOCK_TYPE::none; }
    void SetNew(bool isNew);

private:
    std::string textureName;
};
