/*
 * Builds one history row and lets its owner change it later. The number and the background are set
 * once in Create, while date, score and mark go through SetData and ShowIcon, which can be called
 * again whenever the figures change. Parts absent from the template are skipped.
 */
#include "daily/ui_daily3_history_item.h"

#include "platform/engine.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/label.h"

UIDaily3HistoryItem* UIDaily3HistoryItem::Create(platform::SceneObject* parent, int no,
                                                 const std::string& date, const std::string& score,
                                                 bool showIcon, bool showBG) {
    auto& engine = platform::Engine::Current();
    platform::SceneObject* object = engine.GetResources().Instantiate(kTemplate, engine.Scenes(), parent);
    if (object == nullptr) {
        return nullptr;
    }
    object->SetLocalScale({1, 1, 1});
    object->SetLocalPosition({0, 0, 0});
    auto* item = object->GetComponent<UIDaily3HistoryItem>();
    // The row's fields are written just below, so a template without the component has to end
    // here.
    if (item == nullptr) {
        return nullptr;
    }
    if (item->uiNo != nullptr) {
        item->uiNo->SetText(std::to_string(no));
    }
    item->SetData(date, score);
    item->ShowIcon(showIcon);
    if (item->uiBGGo != nullptr) {
        item->uiBGGo->SetActive(showBG);
    }
    return item;
}

void UIDaily3HistoryItem::ShowIcon(bool show) {
    if (uiIconGo != nullptr) {
        uiIconGo->SetActive(show);
    }
}

// The score is text, so that a caller can pass "--" for a day without one.
void UIDaily3HistoryItem::SetData(const std::string& date, const std::string& score) {
    if (uiDate != nullptr) {
        uiDate->SetText(date);
    }
    if (uiScore != nullptr) {
        uiScore->SetText(score);
    }
}
