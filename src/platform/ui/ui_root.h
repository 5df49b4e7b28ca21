#pragma once

#include "platform/scene/component.h"
#include "platform/scene/vec3.h"

namespace platform {

class SceneManager;

// Scales the user interface from a design size to the window. World space is window pixels measured from
// the window's centre with y up; the root sits at the origin and its scale is the pixels per UI unit, so
// everything below it is laid out in UI units.
class UiRoot : public Component {
public:
    // The design size; portrait 720 x 1280 fitted by height, landscape 1280 x 720 fitted by width.
    int manualWidth = 720;
    int manualHeight = 1280;
    bool fitWidth = false;
    bool fitHeight = true;

    // The first root in the scene, or nullptr.
    static UiRoot* Find(SceneManager& scene);

    // Window pixels per UI unit at the present window size.
    float PixelsPerUnit() const;
    // The UI height that fills the window (what a full-screen panel must cover).
    float ActiveHeight() const;
    // Window pixel (y down) to a point in the root's UI units, and back.
    Vec3 ScreenToUi(float x, float y) const;
    Vec3 UiToScreen(const Vec3& ui) const;
    // Reapplies the scale when the window size or the design settings changed.
    void Refresh();

protected:
    void Awake() override;
    void Update() override;

private:
    int lastWidth_ = -1;
    int lastHeight_ = -1;
};

} // namespace platform
