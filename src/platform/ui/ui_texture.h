#pragma once

#include "platform/ui/widget.h"

#include <memory>

namespace platform {

// A widget showing one whole texture (a backdrop, a player's picture), stretched to the widget's size.
class UiTexture : public Widget {
public:
    const std::shared_ptr<const Texture>& MainTexture() const { return texture_; }
    void SetMainTexture(std::shared_ptr<const Texture> texture);

    void Draw(WidgetDrawer& drawer) const override;

private:
    std::shared_ptr<const Texture> texture_;
};

} // namespace platform
