/*
 * Maps sprite names to pixel regions and supplies the texture they share. The parsing overloads
 * converge on the one that takes a texture callback, which checks the index, builds the atlas and
 * adds its sprites. An ordinary atlas keeps its texture through a shared future. An on-demand
 * atlas has decode_ set instead: Prefetch starts a decode into pending_, and GetTexture hands the
 * result to the caller while keeping only a weak reference.
 */
#include "platform/ui/sprite_atlas.h"

#include "platform/log.h"

#include <nlohmann/json.hpp>

namespace platform {

namespace {
// Wraps a finished texture in a future that is already fulfilled, so both kinds of texture take
// the same path.
SpriteAtlas::PendingTexture Ready(std::shared_ptr<const Texture> texture) {
    std::promise<std::shared_ptr<const Texture>> promise;
    promise.set_value(std::move(texture));
    return promise.get_future().share();
}
} // namespace

SpriteAtlas::SpriteAtlas(std::string name, std::shared_ptr<const Texture> texture, float pixelsPerUnit)
    : SpriteAtlas(std::move(name), Ready(std::move(texture)), pixelsPerUnit) {}

// A missing or non-positive scale becomes 1, so callers can divide by it.
SpriteAtlas::SpriteAtlas(std::string name, PendingTexture texture, float pixelsPerUnit)
    : name_(std::move(name)), texture_(std::move(texture)),
      pixelsPerUnit_(pixelsPerUnit > 0 ? pixelsPerUnit : 1) {}

std::shared_ptr<SpriteAtlas> SpriteAtlas::FromJson(std::string_view json,
                                                   std::shared_ptr<const Texture> texture) {
    return FromJson(json, Ready(std::move(texture)));
}

std::shared_ptr<SpriteAtlas> SpriteAtlas::OnDemandFromJson(std::string_view json,
                                                           std::function<PendingTexture(float pixelsPerUnit)> texture) {
    // Nothing is decoded yet: the parse asks for no texture.
    auto atlas = FromJson(json, [](float) { return PendingTexture{}; });
    if (atlas) {
        // Captures the atlas's corrected scale, so an index without one asks for its texture at 1
        // rather than 0. Copying the value also keeps the closure from depending on the atlas.
        atlas->decode_ = [texture = std::move(texture), pixelsPerUnit = atlas->pixelsPerUnit_] {
            return texture(pixelsPerUnit);
        };
    }
    return atlas;
}

std::shared_ptr<const Texture> SpriteAtlas::GetTexture() const {
    if (!decode_) {
        return texture_.valid() ? texture_.get() : nullptr;
    }
    if (std::shared_ptr<const Texture> held = held_.lock()) {
        return held;
    }
    if (failed_) {
        return nullptr;
    }
    // Starts a decode only if none is pending, so one begun earlier is picked up here; get then
    // waits for it.
    Prefetch();
    std::shared_ptr<const Texture> texture = pending_.valid() ? pending_.get() : nullptr;
    // Dropping the future leaves the returned pointer as the atlas's last strong hold on the
    // pixels. Were it kept, the texture would outlive the sprites that draw it.
    pending_ = {};
    failed_ = texture == nullptr;
    held_ = texture;
    return texture;
}

void SpriteAtlas::Prefetch() const {
    // Starts nothing after a failure, during a decode, or while somebody still holds the texture,
    // so repeated calls cost no second decode.
    if (decode_ && !failed_ && !pending_.valid() && held_.expired()) {
        pending_ = decode_();
    }
}

std::shared_ptr<SpriteAtlas> SpriteAtlas::FromJson(std::string_view json, PendingTexture texture) {
    // Moving out of the capture works because the overload below calls the function at most once.
    return FromJson(json, [&texture](float) { return std::move(texture); });
}

std::shared_ptr<SpriteAtlas> SpriteAtlas::FromJson(std::string_view json,
                                                   const std::function<PendingTexture(float pixelsPerUnit)>& texture) {
    // With exceptions turned off, malformed text yields a discarded value. The contains check must
    // precede the indexing, since operator[] on a const object requires the key to exist.
    const nlohmann::json index = nlohmann::json::parse(json, nullptr, false);
    if (index.is_discarded() || !index.is_object() || !index.contains("sprites") ||
        !index["sprites"].is_array()) {
        Log::Warning("atlas index is damaged");
        return nullptr;
    }
    // A missing or non-numeric field reads as 0, so "w": "12" gives a width of 0.
    auto number = [](const nlohmann::json& object, const char* key) {
        const auto it = object.find(key);
        return it != object.end() && it->is_number() ? it->get<float>() : 0.0f;
    };
    const std::string name = index.value("name", std::string());
    const float pixelsPerUnit = number(index, "pixelsPerUnit");
    auto atlas = std::make_shared<SpriteAtlas>(name, texture(pixelsPerUnit), pixelsPerUnit);
    for (const auto& entry : index["sprites"]) {
        if (!entry.is_object() || !entry.contains("name") || !entry["name"].is_string()) {
            continue;
        }
        SpriteInfo sprite;
        sprite.name = entry["name"].get<std::string>();
        sprite.pixels = {number(entry, "x"), number(entry, "y"), number(entry, "w"), number(entry, "h")};
        // Insets count only as an array of exactly four; otherwise the border stays zero and the
        // sprite draws unsliced.
        if (const auto border = entry.find("border");
            border != entry.end() && border->is_array() && border->size() == 4) {
            for (size_t i = 0; i < 4; ++i) {
                sprite.border[i] = (*border)[i].is_number() ? (*border)[i].get<float>() : 0.0f;
            }
        }
        atlas->Add(std::move(sprite));
    }
    return atlas;
}

void SpriteAtlas::Add(SpriteInfo sprite) {
    // A repeated name replaces the earlier sprite. The key is still intact when read, as std::move
    // only casts and the assignment comes last.
    sprites_[sprite.name] = std::move(sprite);
}

// Map nodes do not move, so the pointer survives adding other names.
const SpriteInfo* SpriteAtlas::Find(const std::string& spriteName) const {
    auto it = sprites_.find(spriteName);
    return it == sprites_.end() ? nullptr : &it->second;
}

} // namespace platform
