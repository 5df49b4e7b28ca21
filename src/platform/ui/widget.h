#pragma once

#include "platform/render/draw_list.h"
#include "platform/scene/component.h"
#include "platform/ui/widget_drawer.h"

namespace platform {

// Base of everything the UI draws: a rectangle of a size around a pivot, a colour, an alpha and a depth.
// The rectangle lies in the owning object's local space; alpha multiplies down the tree of widgets.
class Widget : public Component {
public:
    float Width() const { return width_; }
    float Height() const { return height_; }
    void SetSize(float width, float height);
    // Pivot within the rectangle, (0,0) bottom left to (1,1) top right; (0.5,0.5) by default.
    float PivotX() const { return pivotX_; }
    float PivotY() const { return pivotY_; }
    void SetPivot(float x, float y);

    const Color& GetColor() const { return color_; }
    void SetColor(const Color& color);
    float Alpha() const { return color_.a; }
    void SetAlpha(float alpha);
    // Alpha times the alpha of every widget above this one.
    float FinalAlpha() const;

    // Order among widgets of the same panel: higher draws on top.
    int Depth() const { return depth_; }
    void SetDepth(int depth);

    // The widget's rectangle in its own local space, placed by the pivot.
    Rect LocalRect() const { return {-pivotX_ * width_, -pivotY_ * height_, width_, height_}; }
    // Adds this widget's quads; a plain widget draws nothing (it groups and fades its children).
    virtual void Draw(WidgetDrawer& /*drawer*/) const {}

protected:
    void Changed();

private:
    float width_ = 100;
    float height_ = 100;
    float pivotX_ = 0.5f;
    float pivotY_ = 0.5f;
    Color color_;
    int depth_ = 0;
};

} // namespace platform
