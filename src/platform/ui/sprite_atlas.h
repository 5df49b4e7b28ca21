#pragma once

#include "platform/render/draw_list.h"
#include "platform/render/texture.h"

#include <chrono>
#include <functional>
#include <future>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// One picture of an atlas: where it lies in the atlas texture and its 9-slice insets, in pixels.
struct SpriteInfo {
    std::string name;
    Rect pixels;                    // y from the top of the texture
    float border[4] = {0, 0, 0, 0}; // left, bottom, right, top
};

// A texture holding many named sprites, with the pixels-per-UI-unit it was drawn at. The texture may still
// be decoding when the atlas is made: the sprites' names and places are known at once, and the first
// drawing waits for the pixels. An atlas decoded on demand (a card back) holds no texture of its own: it
// decodes it when first asked for, those drawing it hold it, and once they all let go it goes, to be
// decoded again when next asked for.
class SpriteAtlas {
public:
    // The texture, or one still being decoded.
    using PendingTexture = std::shared_future<std::shared_ptr<const Texture>>;

    SpriteAtlas(std::string name, std::shared_ptr<const Texture> texture, float pixelsPerUnit);
    SpriteAtlas(std::string name, PendingTexture texture, float pixelsPerUnit);

    // Reads the atlas index written by the art generator; nullopt (and a log line) for a damaged index.
    static std::shared_ptr<SpriteAtlas> FromJson(std::string_view json,
                                                 std::shared_ptr<const Texture> texture);
    static std::shared_ptr<SpriteAtlas> FromJson(std::string_view json, PendingTexture texture);
    // The same, with the texture asked for once the index has said how many pixels a unit its art has.
    static std::shared_ptr<SpriteAtlas> FromJson(std::string_view json,
                                                 const std::function<PendingTexture(float pixelsPerUnit)>& texture);
    // An atlas decoded on demand: texture is asked again for each decode.
    static std::shared_ptr<SpriteAtlas> OnDemandFromJson(std::string_view json,
                                                         std::function<PendingTexture(float pixelsPerUnit)> texture);

    const std::string& Name() const { return name_; }
    // The texture; waits for it when it is still being decoded (or, on demand, decodes it when nobody holds
    // it). Null when it could not be decoded.
    std::shared_ptr<const Texture> GetTexture() const;
    // Whether the texture is decoded (or failed to be): GetTexture answers at once. On demand: always.
    bool TextureReady() const {
        return OnDemand() || texture_.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    }
    bool OnDemand() const { return static_cast<bool>(decode_); }
    // On demand: the texture while someone holds it, or null; decodes nothing.
    std::shared_ptr<const Texture> HeldTexture() const { return held_.lock(); }
    // Starts decoding an atlas decoded on demand that nobody holds, so that its first drawing waits less; the
    // pixels are then kept until someone asks for them.
    void Prefetch() const;
    // On demand: whether a decode is under way that GetTexture would wait for.
    bool Decoding() const {
        return pending_.valid() && pending_.wait_for(std::chrono::seconds(0)) != std::future_status::ready;
    }
    // On demand: lets go of a decode (or its pixels) that nobody took, for a sprite put away before its
    // picture came; the picture is decoded again when next asked for.
    void DropPrefetch() const { pending_ = {}; }
    float PixelsPerUnit() const { return pixelsPerUnit_; }
    void Add(SpriteInfo sprite);
    const SpriteInfo* Find(const std::string& spriteName) const;
    size_t Count() const { return sprites_.size(); }
    const std::map<std::string, SpriteInfo>& Sprites() const { return sprites_; }

private:
    std::string name_;
    PendingTexture texture_;
    // On demand: the decode, the texture while someone holds it, a decode not yet asked for, and whether a
    // decode failed (it is not tried again).
    std::function<PendingTexture()> decode_;
    mutable std::weak_ptr<const Texture> held_;
    mutable PendingTexture pending_;
    mutable bool failed_ = false;
    float pixelsPerUnit_;
    std::map<std::string, SpriteInfo> sprites_;
};

} // namespace platform
