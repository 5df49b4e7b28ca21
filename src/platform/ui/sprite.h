#pragma once

#include "platform/ui/widget.h"

#include <cstdint>
#include <memory>
#include <string>

namespace platform {

class SpriteAtlas;
class Texture;
struct SpriteInfo;

// A picture from a sprite atlas, by name; sliced sprites stretch their middle and keep their borders.
// A name that no atlas holds draws a plain placeholder of the widget's size.
class Sprite : public Widget {
public:
    enum class Type { simple, sliced };

    const std::string& SpriteName() const { return spriteName_; }
    void SetSpriteName(const std::string& name);
    Type GetType() const { return type_; }
    void SetType(Type type);
    // Whether any loaded atlas holds a sprite of that name.
    static bool HasSprite(const std::string& name);
    // Sizes the widget to the sprite's own size in UI units.
    void MakePixelPerfect();
    // Whether a frame that draws this sprite waits for its picture when it is decoded on demand and still
    // decoding (the default). One that does not wait (a tile among many drawn at once) draws a faint stand-in
    // of its size until the picture is decoded, and the frame after draws the picture. Backends whose frames
    // must not depend on the decode thread's pace (headless) wait all the same.
    void SetWaitsForPicture(bool waits) { waitsForPicture_ = waits; }

    void Draw(WidgetDrawer& drawer) const override;

protected:
    // A sprite put away lets go of a picture decoded on demand (and of its decode, when it did not wait).
    void OnDisable() override;

private:
    // The atlas and region of the name, looked up again only when the name or the loaded atlases change
    // (drawing looks them up every frame).
    struct Resolved {
        const SpriteAtlas* atlas = nullptr;
        const SpriteInfo* info = nullptr;
        std::uint64_t generation = 0;
        // The texture of an atlas decoded on demand, held from the first drawing while the sprite is enabled.
        std::shared_ptr<const Texture> held;
    };
    const Resolved& Resolve() const;

    std::string spriteName_;
    Type type_ = Type::simple;
    bool waitsForPicture_ = true;
    mutable Resolved resolved_;
};

} // namespace platform
