#pragma once

#include "platform/scene/component.h"
#include "platform/tasks/frame_task.h"

#include <string>

// The start-up scene's logic: it brings the long-lived managers into being one a frame, so that the deal
// tables, sounds, backdrops, the reference time and the publisher's switches are under way behind the splash,
// then opens the table scene.
class LoginScene : public platform::Component {
public:
    // Seconds the splash stays after the last manager, in game time.
    static constexpr double kSplashSeconds = 1.5;

    // The scene loaded at the end.
    std::string nextScene;

protected:
    void Start() override;

private:
    platform::FrameTask Run();
};
