#include "flow/ui_hint.h"

#include "core/utils.h"
#include "platform/scene/scene_object.h"
#include "platform/tween/tween_alpha.h"
#include "platform/ui/sprite.h"

namespace {
// Whole seconds a blinking frame stays up on its own.
constexpr int kShiningSeconds = 7;
} // namespace

void UIHint::Show(bool s) {
    show = s;
    Object()->SetActive(s);
    PlayShiningAni(false);
}

void UIHint::SetSize(int width, int height) {
    if (uiHintSprite != nullptr) {
        uiHintSprite->SetSize(static_cast<float>(width + 20), static_cast<float>(height + 20));
    }
}

void UIHint::SetPosition(const platform::Vec3& pos) {
    Object()->SetLocalPosition(pos);
}

void UIHint::PlayShiningAni(bool ani) {
    playAni = ani;
    shiningTime = ani ? Utils::GetUnixTime() : 0;
    if (uiTweenAlpha == nullptr) {
        return;
    }
    if (ani) {
        // Forward first: a blink stopped on its way back would otherwise restart from the faded end.
        uiTweenAlpha->PlayForward();
        uiTweenAlpha->ResetToBeginning();
    } else {
        uiTweenAlpha->SetEnabled(false);
        // A stopped frame is solid again, so a manual hint's frame is never caught half faded.
        uiTweenAlpha->Sample(0);
    }
}

void UIHint::Update() {
    if (show && playAni && Utils::GetUnixTime() - shiningTime > kShiningSeconds) {
        Show(false);
    }
}
