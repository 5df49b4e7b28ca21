/*
 * Show(true) activates the object before it calls OnShow, so an override always works on an active
 * panel.
 */
#include "ui/ui_base.h"

#include "platform/scene/scene_object.h"

bool UIBase::IsShowing() const {
    return Object()->ActiveSelf();
}

void UIBase::Show(bool show) {
    if (!show) {
        Object()->SetActive(false);
        return;
    }
    Object()->SetActive(true);
    OnShow();
}
