#pragma once

#include "platform/scene/component.h"

#include <string>

namespace platform {
class Label;
class SceneObject;
} // namespace platform

// One row of the seven-day history: its number, the day's date and best score, the best-day mark and a
// background on every other row.
class UIDaily3HistoryItem : public platform::Component {
public:
    static constexpr const char* kTemplate = "Prefabs/UI_Daily3HistoryItem";

    platform::Label* uiDate = nullptr;
    platform::Label* uiScore = nullptr;
    platform::Label* uiNo = nullptr;
    platform::SceneObject* uiIconGo = nullptr;
    platform::SceneObject* uiBGGo = nullptr;

    // Makes a row from its template under parent.
    static UIDaily3HistoryItem* Create(platform::SceneObject* parent, int no, const std::string& date,
                                       const std::string& score, bool showIcon, bool showBG);
    void ShowIcon(bool show);
    void SetData(const std::string& date, const std::string& score);
};
