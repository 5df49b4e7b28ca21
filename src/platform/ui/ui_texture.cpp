/*
 * Draws the whole texture as a single quad over the widget's rectangle in the widget's colour, and
 * nothing while no texture is set; setting the same texture again does not call Changed.
 */
#include "platform/ui/ui_texture.h"

namespace platform {

void UiTexture::SetMainTexture(std::shared_ptr<const Texture> texture) {
    if (texture != texture_) {
        texture_ = std::move(texture);
        Changed();
    }
}

void UiTexture::Draw(WidgetDrawer& drawer) const {
    if (texture_) {
        drawer.Quad(LocalRect(), texture_,
                    {0, 0, static_cast<float>(texture_->Width()), static_cast<float>(texture_->Height())},
                    GetColor());
    }
}

} // namespace platform
