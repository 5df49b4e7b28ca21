/*
 * Draws a named atlas region as one quad or as nine slices. Draw asks Resolve for the atlas and
 * region, which are cached in resolved_ against the resources' atlas generation, then obtains the
 * texture. For an atlas decoded on demand the sprite itself holds the texture from its first
 * successful fetch until it is disabled or renamed; the atlas keeps only a weak reference. Draw is
 * const, so this cache is mutable.
 */
#include "platform/ui/sprite.h"

#include "platform/engine.h"
#include "platform/ui/sprite_atlas.h"

namespace platform {

namespace {
const SpriteAtlas* AtlasFor(const std::string& name) {
    return Engine::Exists() ? Engine::Current().GetResources().AtlasOf(name) : nullptr;
}
} // namespace

void Sprite::SetSpriteName(const std::string& name) {
    if (name != spriteName_) {
        spriteName_ = name;
        // Resetting lets go of the old picture as well as the old region, and puts the generation
        // back to 0 so that Resolve sees a mismatch with any other generation.
        resolved_ = {};
        Changed();
    }
}

void Sprite::OnDisable() {
    if (!waitsForPicture_ && !resolved_.held) {
        // A tile closed before its picture came: the decode nobody takes is not kept.
        if (const SpriteAtlas* atlas = AtlasFor(spriteName_); atlas != nullptr && atlas->OnDemand()) {
            atlas->DropPrefetch();
        }
    }
    resolved_.held.reset();
}

void Sprite::SetType(Type type) {
    if (type != type_) {
        type_ = type;
        Changed();
    }
}

bool Sprite::HasSprite(const std::string& name) {
    return AtlasFor(name) != nullptr;
}

void Sprite::MakePixelPerfect() {
    const SpriteAtlas* atlas = AtlasFor(spriteName_);
    if (const SpriteInfo* info = atlas ? atlas->Find(spriteName_) : nullptr) {
        // A region 128 pixels wide at 2 pixels per unit makes the widget 64 units wide.
        SetSize(info->pixels.w / atlas->PixelsPerUnit(), info->pixels.h / atlas->PixelsPerUnit());
    }
}

const Sprite::Resolved& Sprite::Resolve() const {
    if (!Engine::Exists()) {
        resolved_ = {};
        return resolved_;
    }
    const std::uint64_t generation = Engine::Current().GetResources().AtlasGeneration();
    if (resolved_.generation != generation) {
        resolved_.atlas = AtlasFor(spriteName_);
        resolved_.info = resolved_.atlas != nullptr ? resolved_.atlas->Find(spriteName_) : nullptr;
        resolved_.generation = generation;
    }
    return resolved_;
}

void Sprite::Draw(WidgetDrawer& drawer) const {
    const Rect rect = LocalRect();
    const Resolved& resolved = Resolve();
    const SpriteAtlas* atlas = resolved.atlas;
    const SpriteInfo* info = resolved.info;
    if (info == nullptr) {
        const Color& c = GetColor();
        drawer.Quad(rect, nullptr, {}, {c.r * 0.8f, c.g * 0.8f, c.b * 0.8f, c.a});
        return;
    }
    if (atlas->OnDemand() && !resolved.held) {
        if (!waitsForPicture_ && !Engine::Current().GetBackend().WaitsForPictures()) {
            atlas->Prefetch();
            // Asked after Prefetch, so a decode that has already finished falls through and is
            // drawn in this frame.
            if (atlas->Decoding()) {
                // The frame goes on without it; the one after its decode draws it.
                Engine::Current().GetResources().AwaitPicture(atlas);
                drawer.Quad(rect, nullptr, {}, {0.5f, 0.5f, 0.5f, 0.12f * GetColor().a});
                return;
            }
        }
        // This blocks while a decode is pending. A failed decode leaves held null, so later draws
        // ask again, and the atlas then answers null at once. The local resolved refers to
        // resolved_, so the new texture is visible through it below.
        resolved_.held = atlas->GetTexture();
    }
    const std::shared_ptr<const Texture> texture = atlas->OnDemand() ? resolved.held : atlas->GetTexture();
    const Rect& px = info->pixels;
    const bool sliced = type_ == Type::sliced && (info->border[0] > 0 || info->border[1] > 0 ||
                                                  info->border[2] > 0 || info->border[3] > 0);
    if (!sliced) {
        drawer.Quad(rect, texture, px, GetColor());
        return;
    }
    // Nine pieces: columns left/middle/right and rows bottom/middle/top, borders kept at their own size.
    const float ppu = atlas->PixelsPerUnit();
    const float left = info->border[0], bottom = info->border[1], right = info->border[2],
                top = info->border[3];
    // Borders are pixels in the source but units on screen. A region 30 pixels wide from x 0 with
    // side borders of 10, at 2 pixels per unit on a widget 100 wide from 0, gives ux 0, 5, 95, 100
    // and sx 0, 10, 20, 30; only the middle stretches.
    const float ux[4] = {rect.x, rect.x + left / ppu, rect.x + rect.w - right / ppu, rect.x + rect.w};
    const float uy[4] = {rect.y, rect.y + bottom / ppu, rect.y + rect.h - top / ppu, rect.y + rect.h};
    const float sx[4] = {px.x, px.x + left, px.x + px.w - right, px.x + px.w};
    // Texture rows run downwards, UI rows upwards.
    const float sy[4] = {px.y + px.h, px.y + px.h - bottom, px.y + top, px.y};
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            const Rect local{ux[col], uy[row], ux[col + 1] - ux[col], uy[row + 1] - uy[row]};
            // The sy values fall as the row rises, so a piece's upper texture edge is sy[row + 1].
            // With a region 30 high from y 0 and a bottom border of 10, row 0 reads from 20 to 30.
            const Rect source{sx[col], sy[row + 1], sx[col + 1] - sx[col], sy[row] - sy[row + 1]};
            // A zero border yields an empty piece, and a widget narrower than its borders a middle
            // of negative width; neither is drawn.
            if (local.w > 0 && local.h > 0 && source.w > 0 && source.h > 0) {
                drawer.Quad(local, texture, source, GetColor());
            }
        }
    }
}

} // namespace platform
