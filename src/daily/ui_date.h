#pragma once

#include "platform/scene/component.h"
#include "platform/scene/vec3.h"
#include "platform/time/wall_clock.h"

namespace platform {
class Animation;
class Label;
class SceneObject;
} // namespace platform

// One day cell of the daily calendar: its number, or a crown once the day is solved, or the platinum crown
// of the month's best day, with the selection mark, the playable mark and the "new" badge of today.
class UIDate : public platform::Component {
public:
    static constexpr const char* kTemplate = "Prefabs/Date";
    // The cell's award clips; each ends with its crown showing.
    static constexpr const char* kCrownClip = "AM_DataGetCrown";
    static constexpr const char* kPlatinumCrownClip = "AM_DataGetCrown2";

    // Whether a tap selects the cell.
    bool clickable = false;
    platform::Label* uiNumber = nullptr;
    platform::SceneObject* uiIconCrown = nullptr;
    platform::SceneObject* uiIconPlatinumCrown = nullptr;
    // The selection mark.
    platform::SceneObject* uiTodayIcon = nullptr;
    // The mark of a playable day (today or earlier).
    platform::SceneObject* uiBefore = nullptr;
    platform::SceneObject* uiNewTipGo = nullptr;
    int year = 0;
    int month = 0;
    int day = 0;
    platform::Animation* ani = nullptr;

    // Makes a cell from its template under parent at a local position.
    static UIDate* Create(platform::SceneObject* parent, const platform::Vec3& position);

    void Show(bool show);
    void ShowNewTip(bool show);
    // Shows the day's number with the given marks, hides the "new" badge and keeps the date.
    void Set(int year, int month, int day, bool isCrown, bool isPlatinumCrown, bool isSelected,
             bool isBefore);
    void SetClickable(bool value) { clickable = value; }
    void SetSelected(bool selected);
    // Crown look; with playAni the number and the platinum crown go and the clip brings the crown in.
    void ShowCrown(bool isShow, bool playAni);
    // Platinum look; with playAni the number and the crown go and the clip brings the platinum crown in.
    void ShowPlatinumCrown(bool isShow, bool playAni);
    // Number look.
    void HideCrowns();
    bool IsShowCrown() const;
    bool IsShowPlatinumCrown() const;
    // Whether the cell is shown and holds the date of dt.
    bool Equal(const platform::DateTime& dt) const;
};
