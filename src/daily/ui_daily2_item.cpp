/*
 * Builds one ranking row from its template and writes its texts. Labels and the best mark are
 * optional: a missing one is skipped. Create returns null when the template gives no object or the
 * object has no such component, so callers must check.
 */
#include "daily/ui_daily2_item.h"

#include "platform/engine.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/label.h"

UIDaily2Item* UIDaily2Item::Create(platform::SceneObject* parent) {
    auto& engine = platform::Engine::Current();
    platform::SceneObject* object = engine.GetResources().Instantiate(kTemplate, engine.Scenes(), parent);
    if (object == nullptr) {
        return nullptr;
    }
    object->SetLocalScale({1, 1, 1});
    object->SetLocalPosition({0, 0, 0});
    return object->GetComponent<UIDaily2Item>();
}

void UIDaily2Item::SetEmpty() {
    // SetData can only write the score as a number, here "0", so the dashes have to go in after
    // it.
    SetData("--", 0, false);
    if (uiScore != nullptr) {
        uiScore->SetText("--");
    }
}

void UIDaily2Item::SetNum(int index) {
    if (uiIndex != nullptr) {
        uiIndex->SetText(std::to_string(index));
    }
}

void UIDaily2Item::SetData(const std::string& date, int score, bool best) {
    if (uiDate != nullptr) {
        uiDate->SetText(date);
    }
    if (uiScore != nullptr) {
        uiScore->SetText(std::to_string(score));
    }
    if (uiBestGo != nullptr) {
        uiBestGo->SetActive(best);
    }
}
