#include "ui/device_event.h"

#include "platform/engine.h"

namespace {
bool Counts(platform::DeviceOrientation d) {
    using DO = platform::DeviceOrientation;
    return d != DO::unknown && d != DO::faceUp && d != DO::faceDown;
}
} // namespace

void DeviceEvent::Awake() {
    isAlive = true;
}

void DeviceEvent::OnDestroy() {
    isAlive = false;
}

void DeviceEvent::Init(Callback<platform::DeviceOrientation> callback, bool lock) {
    OnOrientationChange = std::move(callback);
    lockChange = lock;
    orientation = platform::Engine::Current().GetBackend().GetDeviceOrientation();
    lastSize_ = platform::Engine::Current().GetBackend().Size();
    watching_ = true;
}

void DeviceEvent::SetCallback(Callback<platform::DeviceOrientation> callback) {
    OnOrientationChange = std::move(callback);
}

void DeviceEvent::SetLocked(bool lock) {
    if (lockChange && !lock && watching_) {
        // A resize seen while locked was not recorded; the next frame looks again.
        lookPending_ = true;
        platform::Engine::Current().RequestFrame();
    }
    lockChange = lock;
}

void DeviceEvent::Look() {
    if (lockChange) {
        return;
    }
    const platform::DeviceOrientation d = platform::Engine::Current().GetBackend().GetDeviceOrientation();
    if (Counts(d) && d != orientation) {
        orientation = d;
        if (OnOrientationChange) {
            // A copy: the receiver may replace itself while it runs.
            Callback<platform::DeviceOrientation> receiver = OnOrientationChange;
            receiver(d);
        }
    }
}

void DeviceEvent::Update() {
    // A window resized is looked at in the frame it arrives (the resize wakes the engine), so the new
    // shape is never drawn in the old layout first.
    if (!watching_) {
        return;
    }
    const platform::ScreenSize size = platform::Engine::Current().GetBackend().Size();
    if (lookPending_ || size.width != lastSize_.width || size.height != lastSize_.height) {
        lastSize_ = size;
        lookPending_ = false;
        Look();
    }
}
