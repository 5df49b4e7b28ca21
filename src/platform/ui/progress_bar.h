#pragma once

#include "platform/scene/component.h"
#include "platform/scene/handle.h"

namespace platform {

class Widget;

// Shows a value from 0 to 1 by filling a foreground widget (a sliced sprite reads best) from its left edge:
// the foreground's width is the full width times the value.
class ProgressBar : public Component {
public:
    // The fill, 0 to 1; full by default.
    float Value() const { return value_; }
    // Clamps to 0..1 and resizes the foreground.
    void SetValue(float value);
    // The widget filled; its present width becomes the full width and its left edge stays where it is.
    // By default the widget of the child named "Foreground".
    Widget* Foreground() const { return foreground_.Get(); }
    void SetForeground(Widget* foreground);
    // The foreground's width at value 1, in its UI units.
    float FullWidth() const { return fullWidth_; }
    void SetFullWidth(float width);

protected:
    void Awake() override;

private:
    void Apply();

    Handle<Widget> foreground_;
    float fullWidth_ = 0;
    float value_ = 1;
};

} // namespace platform
