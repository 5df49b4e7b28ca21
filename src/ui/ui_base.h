#pragma once

#include "platform/scene/component.h"

// A panel of the interface that is simply shown and hidden: it is showing exactly while its own object is
// active.
class UIBase : public platform::Component {
public:
    // Whether the panel's own object is active (its parents' flags do not count).
    virtual bool IsShowing() const;
    // Hides the panel, or shows it and runs OnShow.
    virtual void Show(bool show);

protected:
    // Runs each time the panel is shown.
    virtual void OnShow() {}
};
