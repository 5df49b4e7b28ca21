/*
 * Shows the banner with the one picture whose position equals index; an index outside the list
 * leaves all the pictures hidden.
 */
#include "daily/ui_daily30_get_medal.h"

#include "platform/scene/scene_object.h"
#include "platform/tween/animation.h"

void UIDaily30GetMedal::Show(bool show, int index) {
    Object()->SetActive(show);
    if (!show) {
        return;
    }
    for (size_t i = 0; i < uiMedals.size(); ++i) {
        if (uiMedals[i] != nullptr) {
            uiMedals[i]->SetActive(static_cast<int>(i) == index);
        }
    }
    if (ani != nullptr) {
        ani->Play(kClip);
        ani->Rewind();
    }
}
