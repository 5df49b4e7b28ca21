#pragma once

#include "platform/scene/component.h"

#include <string>
#include <vector>

class OptionsHost;
class UIBackdrop;

// Takes the files a player drops onto the window as new backdrops: a picture that passes the checks is
// copied into the player's picture folder and offered by the backdrop chooser; anything else is refused
// with a message box, and nothing else changes.
class UIPictureDrop : public platform::Component {
public:
    // Told when a dropped file became a backdrop, and when one was refused.
    static constexpr const char* PICTURE_ADDED = "The picture was added to your backdrops.";
    static constexpr const char* PICTURE_REFUSED =
        "This file cannot be a backdrop. Drop a PNG or JPEG picture of at most 4096 x 4096 pixels.";

    // Where the messages appear; set when the scene is built.
    OptionsHost* host = nullptr;
    // The backdrop choosers, which offer a new picture at once when they are open.
    std::vector<UIBackdrop*> choosers;

    // Checks and copies one dropped file, and tells the player how it went.
    void OnFileDropped(const std::string& path);

protected:
    void Update() override;
};
