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
    // The design size (720 x 1280 portrait, 1280 x 720 landscape), fitted inside the window on both axes
    // so that nothing of it is ever off screen; the window's extra length shows more of the backdrop, and
    // what is anchored to an edge (UiAnchor) follows that edge.
    int manualWidth = 720;
    int manualHeight = 1280;
    bool fitWidth = true;
    bool fitHeight = true;

    // The first root in the scene, or nullptr.
    static UiRoot* Find(SceneManager& scene);

    // Window pixels per UI unit at the present window size.
    float PixelsPerUnit() const;
    // The UI height and width that fill the window (what a full-screen panel must cover).
    float ActiveHeight() const;
    float ActiveWidth() const;
    // How much taller than the design the window is, in UI units (0 when the width limits the fit less).
    float ExtraHeight() const;
    // Whether the design in force is the landscape one (wider than tall).
    bool LandscapeDesign() const { return manualWidth > manualHeight; }
    // Counts the changes of scale or window size, so that others can notice one without redoing work.
    int Revision() const { return revision_; }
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
    int lastManualWidth_ = -1;
    int lastManualHeight_ = -1;
    int revision_ = 0;
};

} // namespace platform
