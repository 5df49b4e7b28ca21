/*
 * Switches the crown banner on or off; without an animation it simply appears.
 */
#include "daily/ui_daily30_get_crown.h"

#include "platform/scene/scene_object.h"
#include "platform/tween/animation.h"

void UIDaily30GetCrown::Show(bool show) {
    Object()->SetActive(show);
    if (show && ani != nullptr) {
        ani->Play(kClip);
        ani->Rewind();
    }
}
