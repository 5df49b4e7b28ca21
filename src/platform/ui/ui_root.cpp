/*
 * Compares the backend's window size with the design size to get one scale, and puts it on the
 * root object so that everything below follows. Update checks each frame whether the window or
 * design size differs from the one last applied and, if so, calls Refresh, which raises the
 * revision that others compare. The size and conversion queries read the window size afresh on
 * each call.
 */
#include "platform/ui/ui_root.h"

#include "platform/engine.h"

#include <algorithm>

namespace platform {

UiRoot* UiRoot::Find(SceneManager& scene) {
    return scene.FindObjectOfType<UiRoot>();
}

float UiRoot::PixelsPerUnit() const {
    const ScreenSize size = Engine::Current().GetBackend().Size();
    const float byWidth = static_cast<float>(size.width) / static_cast<float>(manualWidth);
    const float byHeight = static_cast<float>(size.height) / static_cast<float>(manualHeight);
    if (fitWidth && fitHeight) {
        // The smaller scale keeps both axes inside: a 720 x 1280 design in a 1080 x 2400 window
        // gives 1.5 and 1.875, so 1.5 is used. The active height is then 1600 and the extra height
        // 320.
        return std::min(byWidth, byHeight);
    }
    // With neither fit set, the height decides.
    return fitWidth ? byWidth : byHeight;
}

float UiRoot::ActiveHeight() const {
    return static_cast<float>(Engine::Current().GetBackend().Size().height) / PixelsPerUnit();
}

float UiRoot::ActiveWidth() const {
    return static_cast<float>(Engine::Current().GetBackend().Size().width) / PixelsPerUnit();
}

float UiRoot::ExtraHeight() const {
    // When only the width is fitted, a wide window can show less than the design height; that
    // counts as 0, not as a negative extra.
    return std::max(0.0f, ActiveHeight() - static_cast<float>(manualHeight));
}

Vec3 UiRoot::ScreenToUi(float x, float y) const {
    const ScreenSize size = Engine::Current().GetBackend().Size();
    const Vec3 world{x - static_cast<float>(size.width) / 2, static_cast<float>(size.height) / 2 - y};
    // The inverse transform divides by the scale Refresh put on the object, so the result follows
    // the last Refresh.
    return Object()->InverseTransformPoint(world);
}

Vec3 UiRoot::UiToScreen(const Vec3& ui) const {
    const ScreenSize size = Engine::Current().GetBackend().Size();
    const Vec3 world = Object()->TransformPoint(ui);
    return {static_cast<float>(size.width) / 2 + world.x, static_cast<float>(size.height) / 2 - world.y};
}

void UiRoot::Refresh() {
    const float ppu = PixelsPerUnit();
    Object()->SetLocalPosition({});
    Object()->SetLocalScale({ppu, ppu, 1});
    // Art decoded for a smaller window is decoded whole when the window has grown past it.
    Engine::Current().GetResources().DrawnAt(ppu);
    const ScreenSize size = Engine::Current().GetBackend().Size();
    // The remembered sizes start at -1, so the first Refresh counts as a change. Later calls with
    // the same sizes set the scale again but leave the revision alone.
    if (size.width != lastWidth_ || size.height != lastHeight_ || manualWidth != lastManualWidth_ ||
        manualHeight != lastManualHeight_) {
        ++revision_;
    }
    lastWidth_ = size.width;
    lastHeight_ = size.height;
    lastManualWidth_ = manualWidth;
    lastManualHeight_ = manualHeight;
}

void UiRoot::Awake() {
    Refresh();
}

void UiRoot::Update() {
    const ScreenSize size = Engine::Current().GetBackend().Size();
    if (size.width != lastWidth_ || size.height != lastHeight_ || manualWidth != lastManualWidth_ ||
        manualHeight != lastManualHeight_) {
        // Growth needs its own check only when the sizes are unchanged, since Refresh makes the
        // DrawnAt call itself.
        Refresh();
    } else if (Engine::Current().GetResources().GrowthPending()) {
        Engine::Current().GetResources().DrawnAt(PixelsPerUnit());
    }
}

} // namespace platform
