#include "platform/resources/resources.h"

#include "platform/backend.h"
#include "platform/log.h"

#include <filesystem>
#include <fstream>
#include <iterator>

namespace platform {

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

std::shared_ptr<const Texture> Resources::LoadTexture(const std::string& path) const {
    if (auto it = textures_.find(path); it != textures_.end()) {
        return it->second;
    }
    auto file = textureFiles_.find(path);
    if (file == textureFiles_.end() || decoder_ == nullptr) {
        Log::Warning("no texture at " + path);
        return nullptr;
    }
    std::ifstream in(file->second, std::ios::binary);
    const std::vector<std::uint8_t> bytes(std::istreambuf_iterator<char>(in), {});
    std::shared_ptr<const Texture> texture = decoder_->DecodeImage(bytes, path);
    if (!texture) {
        Log::Warning("texture " + file->second + " could not be decoded");
        return nullptr;
    }
    textures_[path] = texture;
    return texture;
}

} // namespace platform

namespace platform {

void Resources::RegisterAtlas(std::shared_ptr<const SpriteAtlas> atlas) {
    if (!atlas) {
        return;
    }
    for (const auto& [name, sprite] : atlas->Sprites()) {
        spriteIndex_[name] = atlas.get();
    }
    atlases_.push_back(std::move(atlas));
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

int Resources::LoadArt(const std::string& dataFolder, Backend& backend) {
    namespace fs = std::filesystem;
    auto readBytes = [](const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in),
                                         std::istreambuf_iterator<char>());
    };
    decoder_ = &backend;
    int loaded = 0;
    std::error_code ec;
    const fs::path atlasFolder = fs::path(dataFolder) / "Atlas";
    for (const auto& entry : fs::directory_iterator(atlasFolder, ec)) {
        if (entry.path().extension() != ".json" || entry.path().stem() == "index") {
            continue;
        }
        fs::path picture = entry.path();
        picture.replace_extension(".png");
        const auto pixels = readBytes(picture);
        auto texture = backend.DecodeImage(pixels, picture.string());
        const auto index = readBytes(entry.path());
        auto atlas =
            texture ? SpriteAtlas::FromJson(std::string(index.begin(), index.end()), texture) : nullptr;
        if (!atlas) {
            Log::Warning("atlas " + entry.path().string() + " could not be loaded");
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
        const std::string path =
            fs::relative(entry.path(), dataFolder, ec).replace_extension().generic_string();
        textureFiles_[path] = entry.path().string();
    }
    if (loaded == 0) {
        Log::Warning("no sprite atlases in " + atlasFolder.string() + "; drawing placeholders");
    }
    return loaded;
}

} // namespace platform
