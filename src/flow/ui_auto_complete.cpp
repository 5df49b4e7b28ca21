#include "flow/ui_auto_complete.h"

#include "core/orientation.h"
#include "platform/engine.h"
#include "platform/scene/scene_object.h"
#include "platform/tween/animation.h"
#include "platform/ui/button.h"
#include "platform/ui/ui_root.h"
#include "platform/ui/widget.h"

namespace {
// Distance of the frame's bottom edge above the screen's bottom edge.
constexpr float kPortraitOffset = 650;
constexpr float kLandscapeOffset = 500;
// The hide clip is made no longer than this.
constexpr double kCloseSeconds = 0.25;
} // namespace

void UIAutoComplete::Awake() {
    // The panel owns its button's answer: whatever the scene put there is replaced.
    if (uiConfirm != nullptr) {
        uiConfirm->onClick = {[this] { OnConfirmBtn(); }};
    }
}

void UIAutoComplete::Show(bool show, Callback<bool> cb) {
    callback = std::move(cb);
    if (!show) {
        if (IsShowing()) {
            StartClosing();
        }
        return;
    }
    // An offer made again while the last one is still sliding out stays.
    if (closing_ != 0) {
        StopTask(closing_);
        closing_ = 0;
    }
    Object()->SetActive(true);
    ApplyAnchor();
    if (animation != nullptr) {
        animation->Play(kShowClip);
    }
}

bool UIAutoComplete::IsShowing() const {
    return Object()->ActiveSelf();
}

void UIAutoComplete::SetLayout() {
    if (!IsShowing()) {
        return;
    }
    bottomOffset_ =
        Orientation::CurrentOrientation() == Orientation::landscape ? kLandscapeOffset : kPortraitOffset;
    ApplyAnchor();
}

void UIAutoComplete::OnConfirmBtn() {
    if (callback) {
        // One answer per offer: a second click while the panel slides out must not start a second finish.
        Callback<bool> answer = std::move(callback);
        callback = nullptr;
        answer(true);
    }
    StartClosing();
}

void UIAutoComplete::StartClosing() {
    if (closing_ != 0 || !IsShowing()) {
        return;
    }
    closing_ = StartTask(DoClose());
}

platform::FrameTask UIAutoComplete::DoClose() {
    if (animation != nullptr) {
        animation->Play(kHideClip);
    }
    co_await platform::WaitSeconds(kCloseSeconds);
    closing_ = 0;
    Object()->SetActive(false);
}

void UIAutoComplete::LateUpdate() {
    // The anchor follows the window when it is resized.
    ApplyAnchor();
}

void UIAutoComplete::ApplyAnchor() {
    if (uiWidget == nullptr) {
        return;
    }
    platform::UiRoot* root = platform::UiRoot::Find(platform::Engine::Current().Scenes());
    const float screenBottom = root != nullptr ? -root->ActiveHeight() / 2 : -640.0f;
    platform::SceneObject* frame = uiWidget->Object();
    // The frame is the panel's object or a child of it, and the panel lies on the root's horizontal axis.
    const float parentY = frame->Parent() != nullptr ? frame->Parent()->LocalPosition().y : 0.0f;
    platform::Vec3 at = frame->LocalPosition();
    at.y = screenBottom + bottomOffset_ + uiWidget->PivotY() * uiWidget->Height() - parentY;
    frame->SetLocalPosition(at);
}
