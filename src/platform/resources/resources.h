#pragma once

#include "platform/render/texture.h"
#include "platform/resources/decode_queue.h"
#include "platform/ui/sprite_atlas.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace platform {

class SceneObject;
class SceneManager;

// Templates and textures by path. Templates ("Prefabs/CardBase") are builder functions registered in code
// that assemble an object tree; textures ("Textures/UI/BG/BG01") are registered from the generated art.
class Resources {
public:
    // Builds one instance of a template under parent (nullptr: a root) and returns its top object.
    using Builder = std::function<SceneObject*(SceneManager&, SceneObject* parent)>;

    void RegisterTemplate(const std::string& path, Builder builder);
    bool HasTemplate(const std::string& path) const { return templates_.contains(path); }
    // A new instance of the template, or nullptr (and a log line) for an unknown path.
    SceneObject* Instantiate(const std::string& path, SceneManager& scene,
                             SceneObject* parent = nullptr) const;

    void RegisterTexture(const std::string& path, std::shared_ptr<const Texture> texture);
    // The texture at path, decoded on first use, or nullptr (and a log line) when there is none.
    std::shared_ptr<const Texture> LoadTexture(const std::string& path) const;
    bool HasTexture(const std::string& path) const {
        return textures_.contains(path) || textureFiles_.contains(path);
    }
    // The names of the textures directly under folder (given without its trailing "/"), in name order.
    std::vector<std::string> TextureNames(const std::string& folder) const;
    // Starts decoding the texture at path on a worker thread, so that a later LoadTexture finds it ready;
    // does nothing for a texture already decoded or unknown.
    void PrefetchTexture(const std::string& path);
    // Lets go of the decoded picture at path when it was read from a file (a later LoadTexture decodes it
    // again); those holding it keep their copy. A texture registered in code stays.
    void ForgetTexture(const std::string& path);

    // Sprite atlases from the generated art; sprite names are unique across them.
    void RegisterAtlas(std::shared_ptr<const SpriteAtlas> atlas);
    // The atlas holding a sprite of that name, or nullptr.
    const SpriteAtlas* AtlasOf(const std::string& spriteName) const;
    // Counts the atlases registered (from 1), so that sprites know when a name they resolved may now lie
    // elsewhere.
    std::uint64_t AtlasGeneration() const { return atlasGeneration_; }
    bool HasSprite(const std::string& spriteName) const { return AtlasOf(spriteName) != nullptr; }
    // Starts decoding the atlas of a sprite that is decoded on demand (a card back about to be drawn);
    // does nothing for the others, which decode at start.
    void PrefetchSprite(const std::string& spriteName) const;
    // A sprite drawn without its picture decoded on demand (still decoding) waits for it here: the first frame
    // after the picture is decoded draws again (its decode wakes a sleeping engine).
    void AwaitPicture(const SpriteAtlas* atlas);
    // Whether a picture awaited is decoded since the last call (the frame must then be drawn again).
    bool AwaitedPicturesArrived();
    // Every sprite name of one atlas, in name order; empty for an unknown atlas.
    std::vector<std::string> SpriteNames(const std::string& atlasName) const;
    // Loads the atlases of the installed data folder's Atlas/ and notes its Textures/**.png (decoded when
    // first asked for, by path without extension); returns how many atlases loaded. The atlases' pictures
    // decode on worker threads, all at once, and a sprite's first drawing waits for its atlas: the atlases
    // named in `first` decode first (the first frame's), in that order, then the others smallest first.
    // The atlases in folders of Atlas/ are decoded on demand instead (SpriteAtlas::OnDemand).
    // Missing art logs once and leaves placeholders. drawnPixelsPerUnit is the most window pixels a UI unit
    // is drawn at: an atlas whose art has at least twice as many is decoded at half size, which is all that
    // such a window shows of it (0: every atlas keeps all its pixels, as screenshots compared pixel for
    // pixel need).
    int LoadArt(const std::string& dataFolder, class Backend& backend, const std::vector<std::string>& first = {},
                float drawnPixelsPerUnit = 0);
    // The window now draws a UI unit on that many pixels: an atlas decoded smaller than that shows is decoded
    // whole on the decode thread, once (its smaller pixels are drawn meanwhile). An atlas still decoding is
    // looked at again by the next call; GrowthPending says one is due.
    void DrawnAt(float pixelsPerUnit);
    bool GrowthPending() const { return growthPending_; }

private:
    // An atlas's picture decoded on the decode thread as LoadArt was told: at half size where the window
    // shows no more of it, in the order the backend draws from.
    // One decoded on demand wakes the engine when done, since a sprite may be drawn without it meanwhile.
    SpriteAtlas::PendingTexture DecodeAtlas(const std::string& picture, float artPixelsPerUnit,
                                            bool wakes = false);
    // Reads and decodes a picture file on the decode thread, at half size when halved, its pixels in order;
    // wakes the backend once the picture is ready when wakes.
    SpriteAtlas::PendingTexture DecodeLater(std::string file, std::string name, bool halved = false,
                                            PixelOrder order = PixelOrder::rgba, bool wakes = false);
    // Lets a picture read from file give its pixels back, to be decoded again on the decode thread (which
    // then wakes the engine, so that the picture is drawn as soon as it is back).
    void MakeRedecodable(Texture& texture, const std::string& file) const;
    static void MakeRedecodable(Texture& texture, const std::string& file, Backend* decoder,
                                std::weak_ptr<DecodeQueue> queue);
    // Decodes the file whole again on the decode thread, its pixels in order, which then wakes the engine.
    static Texture::Redecode Redecoder(const std::string& file, const std::string& name, Backend* decoder,
                                       std::weak_ptr<DecodeQueue> queue, PixelOrder order = PixelOrder::rgba);

    std::map<std::string, Builder> templates_;
    mutable std::map<std::string, std::shared_ptr<const Texture>> textures_;
    std::map<std::string, std::string> textureFiles_;
    mutable std::map<std::string, SpriteAtlas::PendingTexture> pendingTextures_;
    Backend* decoder_ = nullptr;
    std::vector<std::shared_ptr<const SpriteAtlas>> atlases_;
    std::map<std::string, const SpriteAtlas*> spriteIndex_;
    std::uint64_t atlasGeneration_ = 1;
    // The atlases decoded on demand that a sprite was drawn without, until their pictures are decoded.
    std::vector<const SpriteAtlas*> awaited_;
    // The most pixels a UI unit the window has drawn on since the art loaded (0: every atlas is whole).
    float drawnPixelsPerUnit_ = 0;
    bool growthPending_ = false;
    // Whether atlases may be decoded at half size (LoadArt was told the window's scale).
    bool halves_ = false;
    // The order of pixels the backend draws from, which the atlases are decoded in.
    PixelOrder pixelOrder_ = PixelOrder::rgba;
    // Last, so it is destroyed first: its pictures' decoder must still exist while it finishes.
    // Shared with the pictures that can be decoded again, which hold it weakly.
    std::shared_ptr<DecodeQueue> decodeQueue_ = std::make_shared<DecodeQueue>();
};

} // namespace platform
