#pragma once

#include "platform/scene/component.h"

#include <string>

namespace platform {
class Label;
class SceneObject;
} // namespace platform

// One row of the daily rankings: its rank, date and score, and the best mark of the first row.
class UIDaily2Item : public platform::Component {
public:
    static constexpr const char* kTemplate = "Prefabs/UI_Daily2Item";

    platform::Label* uiDate = nullptr;
    platform::Label* uiScore = nullptr;
    platform::Label* uiIndex = nullptr;
    platform::SceneObject* uiBestGo = nullptr;

    // Makes a row from its template under parent.
    static UIDaily2Item* Create(platform::SceneObject* parent);
    // "--" for date and score, no best mark.
    void SetEmpty();
    void SetNum(int index);
    void SetData(const std::string& date, int score, bool best);
};
