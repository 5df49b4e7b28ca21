/*
 * Creates card-back tiles from a template and drives their picture, lock icon and badge. The name
 * and lock type are stored even when a picture object is missing, because the chooser decides by
 * them.
 */
#include "ui/ui_card_back_item.h"

#include "platform/engine.h"
#include "platform/log.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/sprite.h"

UICardBackItem* UICardBackItem::Create(platform::SceneObject* parent) {
    platform::Engine& engine = platform::Engine::Current();
    platform::SceneObject* object = engine.GetResources().Instantiate(kTemplate, engine.Scenes(), parent);
    // A template that cannot be instantiated and one without this component end alike: a warning
    // and null, on which the chooser stops building.
    UICardBackItem* item = object != nullptr ? object->GetComponent<UICardBackItem>() : nullptr;
    if (item == nullptr) {
        platform::Log::Warning("[UICardBackItem] the tile template is missing");
        return nullptr;
    }
    // Clears whatever placement the instance came with.
    object->SetLocalPosition({0, 0});
    object->SetLocalScale({1, 1, 1});
    return item;
}

void UICardBackItem::SetTexture(const std::string& name) {
    textureName = name;
    if (uiTexture != nullptr) {
        uiTexture->SetSpriteName(name);
    }
}

void UICardBackItem::SetLock(LOCK_TYPE lockIt) {
    lockType = lockIt;
    if (uiLockIconGo != nullptr) {
        uiLockIconGo->SetActive(lockIt != LOCK_TYPE::none);
    }
    // An unlocked tile keeps its old lock sprite, which is harmless because the icon's object is
    // already inactive.
    if (uiLockIcon != nullptr && lockIt != LOCK_TYPE::none) {
        uiLockIcon->SetSpriteName(lockIt == LOCK_TYPE::rate_lock ? "Card-Lock" : "Card-Lock2");
    }
}

void UICardBackItem::SetNew(bool isNew) {
    if (uiNewIconGo != nullptr) {
        uiNewIconGo->SetActive(isNew);
    }
}
