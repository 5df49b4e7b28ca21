#pragma once

#include "platform/scene/component.h"

#include <vector>

namespace platform {
class UiRoot;
}

// Keeps the size of the particle effects below it in step with the scale of the user interface.
class ScaleParticles : public platform::Component {
public:
    // The reference scale of the UI root the effects' sizes were made for.
    static constexpr float scaleRoot = 0.0015625f;

    // Each particle system's start size at the reference scale.
    std::vector<float> initialSizes;
    // The scene's UI root.
    platform::UiRoot* uiRoot = nullptr;

    // Resizes every particle system below to the root's present scale.
    void UpdateScale();

protected:
    void Awake() override;
};
