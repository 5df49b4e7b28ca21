/*
 * Looks up templates, textures and sprite atlases by path or name, and has picture files decoded,
 * mostly on the queue's single worker. LoadArt sets the decoder and finds the art on disk, so
 * textures from files can be had only after it has run. Such a texture goes from a noted file
 * path, through a pending future if it was prefetched, to the cache that LoadTexture answers from,
 * while atlas pictures go through DecodeAtlas and DecodeLater. Jobs on the worker use their own
 * copies of what they need and never touch the maps, which have no lock and so must stay with one
 * thread.
 */
#include "platform/resources/resources.h"

#include "platform/backend.h"
#include "platform/log.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>

namespace platform {

namespace {
std::vector<std::uint8_t> ReadBytes(const std::string& path) {
    // Opening at the end makes tellg give the file's size, so the buffer is allocated once.
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) {
        return {};
    }
    const std::streamoff size = in.tellg();
    std::vector<std::uint8_t> bytes(size > 0 ? static_cast<std::size_t>(size) : 0);
    in.seekg(0);
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // Keeps only the bytes really read, so a short read leaves no zero padding. A missing file and
    // an empty one both come back as an empty vector.
    bytes.resize(static_cast<std::size_t>(std::max<std::streamsize>(in.gcount(), 0)));
    return bytes;
}
} // namespace

void Resources::RegisterTemplate(const std::string& path, Builder builder) {
    templates_[path] = std::move(builder);
}

SceneObject* Resources::Instantiate(const std::string& path, SceneManager& scene, SceneObject* parent) const {
    auto it = templates_.find(path);
    if (it == templates_.end()) {
        Log::Error("no template at " + path);
        return nullptr;
    }
    return it->second(scene, parent);
}

void Resources::RegisterTexture(const std::string& path, std::shared_ptr<const Texture> texture) {
    textures_[path] = std::move(texture);
}

// The cache is asked first, so a texture registered in code wins over a file of the same path. A
// failed decode is not cached: the next call reads and decodes the file again, on the calling
// thread.
std::shared_ptr<const Texture> Resources::LoadTexture(const std::string& path) const {
    if (auto it = textures_.find(path); it != textures_.end()) {
        return it->second;
    }
    auto file = textureFiles_.find(path);
    if (file == textureFiles_.end() || decoder_ == nullptr) {
        Log::Warning("no texture at " + path);
        return nullptr;
    }
    std::shared_ptr<const Texture> texture;
    if (auto pending = pendingTextures_.find(path); pending != pendingTextures_.end()) {
        // Waits for the worker when the prefetch is still queued or running. The picture is copied
        // out before the erase destroys the future that holds it.
        texture = pending->second.get();
        pendingTextures_.erase(pending);
    } else if (std::shared_ptr<Texture> decoded = decoder_->DecodeImage(ReadBytes(file->second), path)) {
        MakeRedecodable(*decoded, file->second);
        texture = std::move(decoded);
    }
    if (!texture) {
        Log::Warning("texture " + file->second + " could not be decoded");
        return nullptr;
    }
    textures_[path] = texture;
    return texture;
}

// Everything the job needs is copied into it, and the queue is held weakly: a job or picture that
// owned the queue could keep it alive past the resources, or make the worker destroy the queue it
// runs on.
SpriteAtlas::PendingTexture Resources::DecodeLater(std::string file, std::string name, bool halved,
                                                   PixelOrder order, bool wakes) {
    Backend* decoder = decoder_;
    std::weak_ptr<DecodeQueue> queue = decodeQueue_;
    DecodeQueue::Finished finished;
    if (wakes) {
        // Passed as the queue's finished callback, which runs after the future is set, so the
        // engine that wakes finds the picture ready.
        finished = [decoder] { decoder->Wake(); };
    }
    return decodeQueue_->Add([decoder, queue, file = std::move(file), name = std::move(name), halved, order] {
        std::shared_ptr<Texture> decoded = decoder->DecodeImage(ReadBytes(file), name);
        if (halved && decoded) {
            // The whole picture goes as soon as its half exists; a window grown larger decodes it again.
            if (std::shared_ptr<Texture> half = decoded->Halved()) {
                half->SetWhole(Redecoder(file, name, decoder, queue, order));
                decoded = std::move(half);
            }
        }
        if (decoded) {
            // Comes after halving, so a halved picture has only about a quarter of the pixels to
            // swap. The picture is still this job's alone, which changing it in place requires.
            decoded->Reorder(order);
        }
        return std::shared_ptr<const Texture>(std::move(decoded));
    }, std::move(finished));
}

void Resources::DrawnAt(float pixelsPerUnit) {
    // The scale only rises: after 2 and then 1.5 it stays 2, so a window made smaller and larger
    // again asks for nothing new.
    drawnPixelsPerUnit_ = std::max(drawnPixelsPerUnit_, pixelsPerUnit);
    growthPending_ = false;
    for (const auto& atlas : atlases_) {
        std::shared_ptr<const Texture> texture;
        if (atlas->OnDemand()) {
            // Only one being drawn grows; the others are decoded at the window's size when next drawn.
            texture = atlas->HeldTexture();
        } else if (!atlas->TextureReady()) {
            // Asking this atlas for its texture now could wait for the decode, so it is skipped
            // and the flag makes a later call look again.
            growthPending_ = true;
            continue;
        } else {
            texture = atlas->GetTexture();
        }
        // The product is how many decoded pixels a unit has. Art of 4 pixels per unit decoded at
        // half size has 0.5 * 4 = 2: enough for a window at 2, too few for one at 3.
        if (texture && texture->RegionScale() * atlas->PixelsPerUnit() < drawnPixelsPerUnit_) {
            texture->GrowLater();
        }
    }
}

// Halves only when half the art still covers the largest scale seen so far. At a scale of 2, art
// of 4 pixels per unit is halved (4 >= 4); at 2.5 it stays whole (4 < 5). DrawnAt never sets
// halves_, so art loaded with a scale of 0 stays whole whatever the window does later.
SpriteAtlas::PendingTexture Resources::DecodeAtlas(const std::string& picture, float artPixelsPerUnit,
                                                   bool wakes) {
    // Only where LoadArt was told a window's scale: headless frames keep every pixel of the art, however
    // small the screen they are drawn for.
    const bool halved = halves_ && artPixelsPerUnit >= 2 * drawnPixelsPerUnit_;
    return DecodeLater(picture, picture, halved, pixelOrder_, wakes);
}

void Resources::PrefetchSprite(const std::string& spriteName) const {
    if (const SpriteAtlas* atlas = AtlasOf(spriteName)) {
        atlas->Prefetch();
    }
}

// Sprites of one atlas may all ask in the same frame, so it is listed once. Null is ignored, which
// lets a caller pass the result of AtlasOf unchecked.
void Resources::AwaitPicture(const SpriteAtlas* atlas) {
    if (atlas != nullptr && std::find(awaited_.begin(), awaited_.end(), atlas) == awaited_.end()) {
        awaited_.push_back(atlas);
    }
}

bool Resources::AwaitedPicturesArrived() {
    // One whose decode was let go (its sprites were put away) is awaited no more either: a frame drawn for
    // it draws nothing new, and is rare.
    return std::erase_if(awaited_, [](const SpriteAtlas* atlas) { return !atlas->Decoding(); }) > 0;
}

void Resources::MakeRedecodable(Texture& texture, const std::string& file) const {
    MakeRedecodable(texture, file, decoder_, decodeQueue_);
}

// Static, so that a job on the worker can call it without reaching into the resources. It leaves
// the order at RGBA, matching the textures loaded by path, which are not reordered here.
void Resources::MakeRedecodable(Texture& texture, const std::string& file, Backend* decoder,
                                std::weak_ptr<DecodeQueue> queue) {
    texture.SetRedecode(Redecoder(file, texture.Name(), decoder, std::move(queue)));
}

// Two steps: the returned function runs on the thread that wants the pixels and only queues work,
// and the inner job reads and decodes on the worker. The raw decoder pointer is used only by jobs
// of a queue that still exists, so a picture that outlives the resources does not reach it.
Texture::Redecode Resources::Redecoder(const std::string& file, const std::string& name, Backend* decoder,
                                       std::weak_ptr<DecodeQueue> queue, PixelOrder order) {
    return [decoder, queue, file, name, order] {
        const std::shared_ptr<DecodeQueue> alive = queue.lock();
        if (!alive) {
            // The engine is going: nothing is drawn any more.
            std::promise<std::shared_ptr<const Texture>> none;
            // The future is ready at once with null, so nobody waits for a decode that will not
            // come.
            none.set_value(nullptr);
            return none.get_future().share();
        }
        return alive->Add([decoder, file, name, order] {
            std::shared_ptr<Texture> again = decoder->DecodeImage(ReadBytes(file), name);
            if (again) {
                again->Reorder(order);
            }
            decoder->Wake();
            return std::shared_ptr<const Texture>(std::move(again));
        });
    };
}

// The file stays noted, so HasTexture is still true. A prefetch under way is left alone, and the
// next LoadTexture takes its result.
void Resources::ForgetTexture(const std::string& path) {
    if (textureFiles_.contains(path)) {
        textures_.erase(path);
    }
}

void Resources::PrefetchTexture(const std::string& path) {
    auto file = textureFiles_.find(path);
    // A path already pending is skipped too, since a second job would decode the same file twice.
    if (textures_.contains(path) || pendingTextures_.contains(path) || file == textureFiles_.end() ||
        decoder_ == nullptr) {
        return;
    }
    // The job holds what it needs itself: it may still run while the resources are being destroyed.
    Backend* decoder = decoder_;
    std::weak_ptr<DecodeQueue> queue = decodeQueue_;
    pendingTextures_[path] = decodeQueue_->Add([decoder, queue, file = file->second, path] {
        std::shared_ptr<Texture> texture = decoder->DecodeImage(ReadBytes(file), path);
        if (texture) {
            MakeRedecodable(*texture, file, decoder, queue);
        }
        return std::shared_ptr<const Texture>(std::move(texture));
    });
}

} // namespace platform

namespace platform {

void Resources::RegisterAtlas(std::shared_ptr<const SpriteAtlas> atlas) {
    if (!atlas) {
        return;
    }
    for (const auto& [name, sprite] : atlas->Sprites()) {
        // When two atlases share a sprite name, the one registered last answers for it. The plain
        // pointer stays valid because atlases_ owns the atlas and nothing is removed from it.
        spriteIndex_[name] = atlas.get();
    }
    atlases_.push_back(std::move(atlas));
    ++atlasGeneration_;
}

const SpriteAtlas* Resources::AtlasOf(const std::string& spriteName) const {
    auto it = spriteIndex_.find(spriteName);
    return it == spriteIndex_.end() ? nullptr : it->second;
}

std::vector<std::string> Resources::SpriteNames(const std::string& atlasName) const {
    std::vector<std::string> names;
    for (const auto& atlas : atlases_) {
        if (atlas->Name() == atlasName) {
            for (const auto& [name, sprite] : atlas->Sprites()) {
                names.push_back(name);
            }
        }
    }
    return names;
}

int Resources::LoadArt(const std::string& dataFolder, Backend& backend, const std::vector<std::string>& first,
                       float drawnPixelsPerUnit) {
    namespace fs = std::filesystem;
    // Set before any atlas is read, because the decodes started below copy this pointer into their
    // jobs.
    decoder_ = &backend;
    drawnPixelsPerUnit_ = drawnPixelsPerUnit;
    halves_ = drawnPixelsPerUnit > 0;
    // Atlases are drawn from most, often at their own size: kept in the order the backend draws from.
    pixelOrder_ = backend.DrawnPixelOrder();
    int loaded = 0;
    std::error_code ec;
    const fs::path atlasFolder = fs::path(dataFolder) / "Atlas";
    // The named atlases first, then the smallest picture first: the first frame waits only for its own.
    std::vector<std::pair<std::pair<std::size_t, std::uintmax_t>, fs::path>> indexes;
    for (const auto& entry : fs::directory_iterator(atlasFolder, ec)) {
        if (entry.path().extension() != ".json" || entry.path().stem() == "index") {
            continue;
        }
        fs::path picture = entry.path();
        picture.replace_extension(".png");
        const std::uintmax_t size = fs::file_size(picture, ec);
        if (ec) {
            Log::Warning("atlas " + entry.path().string() + " has no picture");
            continue;
        }
        const auto named = std::find(first.begin(), first.end(), entry.path().stem().string());
        // An atlas not named in first gets first.size() as its position, so it sorts after every
        // named one. With two names, the second has position 1 and all the others 2, where the
        // smaller file goes first and equal sizes go by path.
        indexes.push_back({{static_cast<std::size_t>(named - first.begin()), size}, entry.path()});
    }
    std::sort(indexes.begin(), indexes.end());
    for (const auto& [order, path] : indexes) {
        fs::path picture = path;
        picture.replace_extension(".png");
        const auto index = ReadBytes(path.string());
        // This callback borrows the loop's picture path, so it may be called only during FromJson.
        // The one for atlases on demand is kept longer and therefore copies its path.
        auto atlas = SpriteAtlas::FromJson(std::string(index.begin(), index.end()), [&](float artPixelsPerUnit) {
            return DecodeAtlas(picture.string(), artPixelsPerUnit);
        });
        if (!atlas) {
            Log::Warning("atlas " + path.string() + " could not be loaded");
            continue;
        }
        RegisterAtlas(std::move(atlas));
        ++loaded;
    }
    // The atlases in a folder of Atlas/ are decoded only while something draws them (the card backs: the
    // table shows one, the chooser all).
    std::vector<fs::path> onDemand;
    for (const auto& folder : fs::directory_iterator(atlasFolder, ec)) {
        if (!folder.is_directory(ec)) {
            continue;
        }
        for (const auto& entry : fs::directory_iterator(folder.path(), ec)) {
            if (entry.path().extension() == ".json") {
                onDemand.push_back(entry.path());
            }
        }
    }
    // Directory order is unspecified. Sorting fixes the order of registration, which decides who
    // wins a shared sprite name.
    std::sort(onDemand.begin(), onDemand.end());
    for (const fs::path& path : onDemand) {
        const std::string picture = fs::path(path).replace_extension(".png").string();
        const auto index = ReadBytes(path.string());
        // The atlas lives as long as the resources that decode it.
        auto atlas = SpriteAtlas::OnDemandFromJson(std::string(index.begin(), index.end()),
                                                   [this, picture](float artPixelsPerUnit) {
                                                       return DecodeAtlas(picture, artPixelsPerUnit, true);
                                                   });
        if (!atlas) {
            Log::Warning("atlas " + path.string() + " could not be loaded");
            continue;
        }
        RegisterAtlas(std::move(atlas));
        ++loaded;
    }
    const fs::path textures = fs::path(dataFolder) / "Textures";
    for (const auto& entry : fs::recursive_directory_iterator(textures, ec)) {
        if (entry.path().extension() != ".png") {
            continue;
        }
        // The key is relative to the data folder, with forward slashes on every platform:
        // Textures/UI/BG/BG01.png becomes "Textures/UI/BG/BG01".
        const std::string path =
            fs::relative(entry.path(), dataFolder, ec).replace_extension().generic_string();
        textureFiles_[path] = entry.path().string();
    }
    if (loaded == 0) {
        Log::Warning("no sprite atlases in " + atlasFolder.string() + "; drawing placeholders");
    }
    return loaded;
}

std::vector<std::string> Resources::TextureNames(const std::string& folder) const {
    const std::string prefix = folder + "/";
    // A texture loaded from a file is in both maps; the set lists it once and keeps the names
    // sorted.
    std::set<std::string> names;
    auto add = [&](const std::string& path) {
        // For "Textures/UI", the path "Textures/UI/Logo" gives "Logo", while "Textures/UI/BG/BG01"
        // has a further slash and is left out.
        if (path.size() > prefix.size() && path.compare(0, prefix.size(), prefix) == 0 &&
            path.find('/', prefix.size()) == std::string::npos) {
            names.insert(path.substr(prefix.size()));
        }
    };
    for (const auto& [path, texture] : textures_) {
        add(path);
    }
    for (const auto& [path, file] : textureFiles_) {
        add(path);
    }
    return {names.begin(), names.end()};
}

} // namespace platform
