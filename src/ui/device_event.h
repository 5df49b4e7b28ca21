#pragma once

#include "core/callback.h"
#include "platform/backend.h"
#include "platform/display/screen_orientation.h"
#include "platform/scene/component.h"

// Watches how the device is held (on the desktop: the window's shape) and reports each real change: the
// posture present when the watch starts is recorded, not reported, and undefined, face-up and face-down
// postures are ignored, so laying a device flat keeps the last layout. The posture follows the window's
// size, so the watcher looks when the size changes (and when it is unlocked) instead of on a timer: an
// idle game is not woken to look at a window nobody touched.
class DeviceEvent : public platform::Component {
public:
    // The last orientation seen; readable by everyone.
    platform::DeviceOrientation orientation = platform::DeviceOrientation::unknown;
    // True from creation until the component is destroyed.
    bool isAlive = false;
    // While true, changes are neither recorded nor reported.
    bool lockChange = false;
    // Hears each change.
    Callback<platform::DeviceOrientation> OnOrientationChange;
    // Stores both, records the present orientation without reporting it and starts watching.
    void Init(Callback<platform::DeviceOrientation> callback, bool lockChange);
    // Replaces the receiver.
    void SetCallback(Callback<platform::DeviceOrientation> callback);
    // Stops (true) or resumes (false) watching; on resuming, a change made meanwhile is reported.
    void SetLocked(bool lock);

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    // Reads the device once and reports a real change.
    void Look();
    // Set by Init: before it there is nothing to compare with.
    bool watching_ = false;
    // A look is due in the next Update (the watcher was unlocked).
    bool lookPending_ = false;
    // The window size at the last look, so that a resize is looked at at once.
    platform::ScreenSize lastSize_;
};
