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
    lastSize_ = platform::Engine::Current().GetBackend().Size();
    if (watch_ == 0 || !IsTaskRunning(watch_)) {
        watch_ = StartTask(Watch());
    }
}

void DeviceEvent::SetCallback(Callback<platform::DeviceOrientation> callback) {
    OnOrientationChange = std::move(callback);
}

void DeviceEvent::SetLocked(bool lock) {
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
    // A window resized is looked at in the frame it arrives, so the new shape is never drawn in the old
    // layout first; the timed look below serves devices that turn without a resize.
    const platform::ScreenSize size = platform::Engine::Current().GetBackend().Size();
    if (watch_ != 0 && (size.width != lastSize_.width || size.height != lastSize_.height)) {
        lastSize_ = size;
        Look();
    }
}

platform::FrameTask DeviceEvent::Watch() {
    while (isAlive) {
        Look();
        co_await platform::WaitSeconds(CheckDelay);
    }
}
