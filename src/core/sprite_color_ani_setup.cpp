/*
 * Copies animated colour values to the widget on the same object every frame.
 */
#include "core/sprite_color_ani_setup.h"

void SpriteColorAniSetup::LateUpdate() {
    if (!looked_) {
        // Set whatever the lookup finds, so a missing widget is not sought again.
        looked_ = true;
        sprite_ = GetComponent<platform::Widget>();
    }
    if (sprite_ != nullptr) {
        sprite_->SetColor({Red, Green, Blue, Alpha});
    }
}
