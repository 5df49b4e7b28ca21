/*
 * Builds a day badge and switches it between its won and not yet won looks. Create sets only the
 * label, so the caller chooses the first look with SetState. Create can return null.
 */
#include "daily/ui_daily3_item.h"

#include "platform/engine.h"
#include "platform/scene/scene_object.h"
#include "platform/tween/animation.h"
#include "platform/ui/label.h"

#include <string>

UIDaily3Item* UIDaily3Item::Create(platform::SceneObject* parent, int day) {
    auto& engine = platform::Engine::Current();
    platform::SceneObject* object = engine.GetResources().Instantiate(kTemplate, engine.Scenes(), parent);
    if (object == nullptr) {
        return nullptr;
    }
    object->SetLocalScale({1, 1, 1});
    object->SetLocalPosition({0, 0, 0});
    auto* item = object->GetComponent<UIDaily3Item>();
    if (item != nullptr && item->uiDayLabel != nullptr) {
        item->uiDayLabel->SetText(std::to_string(day));
    }
    return item;
}

// The two pictures are always set to opposite states, so one call is enough to change the look.
void UIDaily3Item::SetState(bool done) {
    if (uiDoneGo != nullptr) {
        uiDoneGo->SetActive(done);
    }
    if (uiUndoneGo != nullptr) {
        uiUndoneGo->SetActive(!done);
    }
}

void UIDaily3Item::PlayDoneAni() {
    // Set before the clip, so a badge without an animation still ends up won.
    SetState(true);
    if (ani != nullptr) {
        ani->Play(kDoneClip);
        ani->Rewind();
    }
}
