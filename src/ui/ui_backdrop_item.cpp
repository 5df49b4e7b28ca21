/*
 * Makes chooser tiles from the template and switches their picture, lock icon and badge. Create
 * gives a tile its picture and name only; the chooser sets lock and badge afterwards.
 */
#include "ui/ui_backdrop_item.h"

#include "platform/engine.h"
#include "platform/log.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/ui_texture.h"

UIBackdropItem* UIBackdropItem::Create(platform::SceneObject* parent,
                                       std::shared_ptr<const platform::Texture> texture,
                                       const std::string& name) {
    platform::Engine& engine = platform::Engine::Current();
    platform::SceneObject* object = engine.GetResources().Instantiate(kTemplate, engine.Scenes(), parent);
    UIBackdropItem* item = object != nullptr ? object->GetComponent<UIBackdropItem>() : nullptr;
    // Covers both a template that could not be instantiated and one without this component.
    if (item == nullptr) {
        platform::Log::Warning("[UIBackdropItem] the tile template is missing");
        return nullptr;
    }
    object->SetLocalPosition({0, 0});
    object->SetLocalScale({1, 1, 1});
    item->SetTexture(std::move(texture), name);
    return item;
}

void UIBackdropItem::SetTexture(std::shared_ptr<const platform::Texture> texture, const std::string& name) {
    // Stored even when there is no uiTexture, since the chooser finds and compares tiles by this
    // name.
    textureName = name;
    if (uiTexture != nullptr) {
        uiTexture->SetMainTexture(std::move(texture));
    }
}

void UIBackdropItem::SetLock(LOCK_TYPE lockIt) {
    // Kept apart from the icon, because the chooser decides from lockType whether a tap opens a
    // prompt.
    lockType = lockIt;
    if (uiInviteLockIconGo != nullptr) {
        uiInviteLockIconGo->SetActive(lockIt != LOCK_TYPE::none);
    }
}

void UIBackdropItem::SetNew(bool isNew) {
    if (uiNewIconGo != nullptr) {
        uiNewIconGo->SetActive(isNew);
    }
}
