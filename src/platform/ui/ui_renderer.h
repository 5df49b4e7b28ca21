#pragma once

#include "platform/render/draw_list.h"

namespace platform {

class SceneManager;

// Turns the scene's widgets into the frame's draw list, back to front in draw order.
class UiRenderer {
public:
    // The colour behind everything (visible where no backdrop covers the window).
    Color clearColor{0.05f, 0.33f, 0.18f, 1};

    void Build(SceneManager& scene, DrawList& list, int screenWidth, int screenHeight);
};

} // namespace platform
