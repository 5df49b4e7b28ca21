#pragma once

#include "core/callback.h"
#include "platform/scene/component.h"
#include "platform/tasks/frame_task.h"

#include <cstdint>

namespace platform {
class Animation;
class Button;
class Widget;
} // namespace platform

// The automatic-finish offer: a small panel with one confirm button that slides in once the game can be
// finished without a choice. Its frame's bottom edge keeps a fixed distance from the bottom of the screen.
class UIAutoComplete : public platform::Component {
public:
    // The clips of sliding in and out.
    static constexpr const char* kShowClip = "AM_AutoComplete_Show";
    static constexpr const char* kHideClip = "AM_AutoComplete_hide";

    // The panel's only button.
    platform::Button* uiConfirm = nullptr;
    // Plays the show and hide clips.
    platform::Animation* animation = nullptr;
    // Told true when the player confirms.
    Callback<bool> callback;
    // The panel's frame; its bottom edge is anchored to the screen.
    platform::Widget* uiWidget = nullptr;

    // Keeps cb (also when hiding); shows the panel with its clip, or starts closing a visible one.
    void Show(bool show, Callback<bool> cb);
    // Whether the panel is visible.
    bool IsShowing() const;
    // Puts a visible panel's bottom edge 500 units above the screen's bottom in landscape, 650 in portrait.
    void SetLayout();
    // The confirm button was clicked: tells the callback yes, then closes.
    void OnConfirmBtn();
    // The bottom anchor's offset last applied, in UI units above the screen's bottom edge.
    float BottomOffset() const { return bottomOffset_; }

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    platform::FrameTask DoClose();
    void StartClosing();
    // Places the frame so that its bottom edge lies bottomOffset_ above the screen's bottom.
    void ApplyAnchor();

    float bottomOffset_ = 650;
    std::uint64_t closing_ = 0;
};
