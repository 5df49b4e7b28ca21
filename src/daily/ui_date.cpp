/*
 * Draws one calendar cell and remembers the date it stands for. Set gives the cell its date and
 * starting marks; the crown methods then change its look, either at once or through an award clip.
 * The icons themselves hold the crown state, as the queries read whether they are active. Parts
 * missing from the template are skipped.
 */
#include "daily/ui_date.h"

#include "daily/scene_parts.h"
#include "platform/engine.h"
#include "platform/scene/scene_object.h"
#include "platform/tween/animation.h"
#include "platform/ui/label.h"

#include <string>

namespace {
using scene_parts::SetActive;
// A missing icon counts as not shown.
bool Active(const platform::SceneObject* object) {
    return object != nullptr && object->ActiveSelf();
}
} // namespace

UIDate* UIDate::Create(platform::SceneObject* parent, const platform::Vec3& position) {
    auto& engine = platform::Engine::Current();
    platform::SceneObject* object = engine.GetResources().Instantiate(kTemplate, engine.Scenes(), parent);
    if (object == nullptr) {
        return nullptr;
    }
    object->SetLocalScale({1, 1, 1});
    object->SetLocalPosition(position);
    return object->GetComponent<UIDate>();
}

void UIDate::Show(bool show) {
    Object()->SetActive(show);
}

void UIDate::ShowNewTip(bool show) {
    SetActive(uiNewTipGo, show);
}

void UIDate::Set(int y, int m, int d, bool isCrown, bool isPlatinumCrown, bool isSelected, bool isBefore) {
    year = y;
    month = m;
    day = d;
    // A clip still running from the cell's previous look could change the marks set below.
    if (ani != nullptr && ani->IsPlaying()) {
        ani->Stop();
    }
    if (uiNumber != nullptr) {
        uiNumber->SetText(std::to_string(d));
        uiNumber->Object()->SetActive(true);
        // A day still to come is only a number, greyed.
        uiNumber->SetAlpha(isBefore ? 1.0f : 0.35f);
    }
    SetActive(uiIconCrown, isCrown);
    SetActive(uiIconPlatinumCrown, isPlatinumCrown);
    SetActive(uiTodayIcon, isSelected);
    SetActive(uiBefore, isBefore);
    // The badge is cleared on each Set, so ShowNewTip(true) has to come after it.
    SetActive(uiNewTipGo, false);
    // Scripts and tests name a cell by the day it shows.
    Object()->SetName("uiDate_" + std::to_string(d));
}

void UIDate::SetSelected(bool selected) {
    SetActive(uiTodayIcon, selected);
}

// Passing false returns to the plain number and takes away either crown, not just this one.
void UIDate::ShowCrown(bool isShow, bool playAni) {
    if (!isShow) {
        HideCrowns();
        return;
    }
    if (uiNumber != nullptr) {
        uiNumber->Object()->SetActive(false);
    }
    SetActive(uiIconPlatinumCrown, false);
    // With a clip the icon is not switched on here; that is left to the clip, so IsShowCrown may
    // still be false right after the call. Without an animation the code falls through and shows
    // the crown at once.
    if (playAni && ani != nullptr) {
        ani->Play(kCrownClip);
        return;
    }
    SetActive(uiIconCrown, true);
}

// Mirrors ShowCrown with the two icons swapped, so a change to one usually belongs in the other.
void UIDate::ShowPlatinumCrown(bool isShow, bool playAni) {
    if (!isShow) {
        HideCrowns();
        return;
    }
    if (uiNumber != nullptr) {
        uiNumber->Object()->SetActive(false);
    }
    SetActive(uiIconCrown, false);
    if (playAni && ani != nullptr) {
        ani->Play(kPlatinumCrownClip);
        return;
    }
    SetActive(uiIconPlatinumCrown, true);
}

void UIDate::HideCrowns() {
    // Stopped first, or a running award clip could bring its crown back after it is hidden.
    if (ani != nullptr && ani->IsPlaying()) {
        ani->Stop();
    }
    if (uiNumber != nullptr) {
        uiNumber->Object()->SetActive(true);
    }
    SetActive(uiIconCrown, false);
    SetActive(uiIconPlatinumCrown, false);
}

bool UIDate::IsShowCrown() const {
    return Active(uiIconCrown);
}

bool UIDate::IsShowPlatinumCrown() const {
    return Active(uiIconPlatinumCrown);
}

// A hidden cell keeps its last date, so the active test stops it from matching a day it no longer
// shows.
bool UIDate::Equal(const platform::DateTime& dt) const {
    return Object()->ActiveSelf() && year == dt.year && month == dt.month && day == dt.day;
}
