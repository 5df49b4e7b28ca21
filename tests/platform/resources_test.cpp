#include "platform/resources/resources.h"

#include "platform/backend/headless/headless_backend.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Notes the order in which pictures are decoded (on the decode thread) and decodes none.
class DecodeOrderBackend : public platform::HeadlessBackend {
public:
    std::shared_ptr<platform::Texture> DecodeImage(std::span<const std::uint8_t> /*bytes*/,
                                                   const std::string& name) override {
        std::lock_guard lock(mutex_);
        decoded_.push_back(fs::path(name).stem().string());
        changed_.notify_all();
        return nullptr;
    }
    // The names decoded once `count` have been, or what there is after a while.
    std::vector<std::string> Decoded(std::size_t count) {
        std::unique_lock lock(mutex_);
        changed_.wait_for(lock, std::chrono::seconds(10), [&] { return decoded_.size() >= count; });
        return decoded_;
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<std::string> decoded_;
};

// An atlas index with no sprites and a picture file of `bytes` bytes (only its size matters here).
void WriteAtlas(const fs::path& folder, const std::string& name, std::size_t bytes) {
    std::ofstream(folder / (name + ".json"))
        << R"({"name":")" << name << R"(","width":8,"height":8,"pixelsPerUnit":1,"sprites":[]})";
    std::ofstream(folder / (name + ".png"), std::ios::binary) << std::string(bytes, 'x');
}

TEST(ResourcesTest, TheNamedAtlasesDecodeFirstThenTheSmallest) {
    const fs::path data = fs::temp_directory_path() / ("resources-order-" + std::to_string(getpid()));
    fs::remove_all(data);
    fs::create_directories(data / "Atlas");
    WriteAtlas(data / "Atlas", "Large", 3000);
    WriteAtlas(data / "Atlas", "Small", 100);
    WriteAtlas(data / "Atlas", "Middle", 2000);
    WriteAtlas(data / "Atlas", "Splash", 1000);
    DecodeOrderBackend backend;
    {
        platform::Resources resources;
        EXPECT_EQ(resources.LoadArt(data.string(), backend, {"Splash", "Large"}), 4);
        EXPECT_EQ(backend.Decoded(4), (std::vector<std::string>{"Splash", "Large", "Small", "Middle"}));
    }
    fs::remove_all(data);
}

// Decodes every picture as two by two pixels of red 1 green 2 blue 3 alpha 4, for a backend that draws
// from BGRA.
class BgraBackend : public platform::HeadlessBackend {
public:
    std::shared_ptr<platform::Texture> DecodeImage(std::span<const std::uint8_t> /*bytes*/,
                                                   const std::string& name) override {
        return std::make_shared<platform::Texture>(2, 2, Pixel({1, 2, 3, 4}, 4), name);
    }
    platform::PixelOrder DrawnPixelOrder() const override { return platform::PixelOrder::bgra; }
    static std::vector<std::uint8_t> Pixel(const std::vector<std::uint8_t>& bytes, int count) {
        std::vector<std::uint8_t> pixels;
        for (int i = 0; i < count; ++i) {
            pixels.insert(pixels.end(), bytes.begin(), bytes.end());
        }
        return pixels;
    }
};

// The atlases, drawn most, come in the order the backend draws from, halved or decoded whole again for a
// grown window too; other pictures (read for thumbnails as well) stay RGBA.
TEST(ResourcesTest, AtlasesAreDecodedInTheOrderTheBackendDrawsFrom) {
    const fs::path data = fs::temp_directory_path() / ("resources-pixel-order-" + std::to_string(getpid()));
    fs::remove_all(data);
    fs::create_directories(data / "Atlas");
    fs::create_directories(data / "Textures");
    std::ofstream(data / "Atlas" / "Cards.json")
        << R"({"name":"Cards","width":2,"height":2,"pixelsPerUnit":2,"sprites":[{"name":"Dot","x":0,"y":0,"w":2,"h":2}]})";
    std::ofstream(data / "Atlas" / "Cards.png", std::ios::binary) << "x";
    std::ofstream(data / "Textures" / "Backdrop.png", std::ios::binary) << "x";
    const auto bytes = [](const std::shared_ptr<const platform::Texture>& texture) {
        return std::vector<std::uint8_t>(texture->Pixels().begin(), texture->Pixels().end());
    };
    BgraBackend backend;
    for (const float drawn : {0.0f, 1.0f}) {
        platform::Resources resources;
        ASSERT_EQ(resources.LoadArt(data.string(), backend, {}, drawn), 1);
        const auto atlas = resources.AtlasOf("Dot")->GetTexture();
        ASSERT_NE(atlas, nullptr);
        EXPECT_EQ(atlas->Order(), platform::PixelOrder::bgra) << drawn;
        EXPECT_EQ(bytes(atlas), BgraBackend::Pixel({3, 2, 1, 4}, atlas->Width() * atlas->Height())) << drawn;
        const auto picture = resources.LoadTexture("Textures/Backdrop");
        ASSERT_NE(picture, nullptr);
        EXPECT_EQ(picture->Order(), platform::PixelOrder::rgba) << drawn;
        if (drawn > 0) {
            ASSERT_EQ(atlas->Width(), 1);
            resources.DrawnAt(2);
            for (int i = 0; i < 1000 && !atlas->GrownReady(); ++i) {
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            }
            ASSERT_TRUE(atlas->TakeGrown());
            EXPECT_EQ(atlas->Order(), platform::PixelOrder::bgra);
            EXPECT_EQ(bytes(atlas), BgraBackend::Pixel({3, 2, 1, 4}, 4)) << "grown";
        }
    }
    fs::remove_all(data);
}

} // namespace

namespace {

// Decodes every picture as a 4 x 4 one, without reading it.
class SquareBackend : public platform::HeadlessBackend {
public:
    std::shared_ptr<platform::Texture> DecodeImage(std::span<const std::uint8_t> /*bytes*/,
                                                   const std::string& name) override {
        return std::make_shared<platform::Texture>(4, 4, std::vector<std::uint8_t>(64, 200), name);
    }
};

// A window that draws a UI unit on fewer pixels than half its art has is given atlases of half the size;
// one drawing it larger, and a backend that compares every pixel (0), keep them whole.
TEST(ResourcesTest, AtlasesAreDecodedAtHalfSizeWhereTheWindowDrawsNoMoreOfThem) {
    const fs::path data = fs::temp_directory_path() / ("resources-halved-" + std::to_string(getpid()));
    fs::remove_all(data);
    fs::create_directories(data / "Atlas");
    for (const auto& [name, pixelsPerUnit] : {std::pair{"Fine", 2}, std::pair{"Coarse", 1}}) {
        std::ofstream(data / "Atlas" / (std::string(name) + ".json"))
            << R"({"name":")" << name << R"(","width":4,"height":4,"pixelsPerUnit":)" << pixelsPerUnit
            << R"(,"sprites":[{"name":")" << name << R"(-Sprite","x":0,"y":0,"w":4,"h":4}]})";
        std::ofstream(data / "Atlas" / (std::string(name) + ".png"), std::ios::binary) << "x";
    }
    struct Case {
        float drawnPixelsPerUnit;
        int fineWidth;
        int coarseWidth;
    };
    for (const Case& c : {Case{0, 4, 4}, Case{1, 2, 4}, Case{0.5f, 2, 2}, Case{1.2f, 4, 4}}) {
        SquareBackend backend;
        platform::Resources resources;
        ASSERT_EQ(resources.LoadArt(data.string(), backend, {}, c.drawnPixelsPerUnit), 2);
        const auto& fine = resources.AtlasOf("Fine-Sprite")->GetTexture();
        const auto& coarse = resources.AtlasOf("Coarse-Sprite")->GetTexture();
        ASSERT_TRUE(fine && coarse);
        EXPECT_EQ(fine->Width(), c.fineWidth) << c.drawnPixelsPerUnit;
        EXPECT_EQ(fine->RegionScale(), c.fineWidth / 4.0f) << c.drawnPixelsPerUnit;
        EXPECT_EQ(coarse->Width(), c.coarseWidth) << c.drawnPixelsPerUnit;
        // The sprites keep the places the index gives, in the art's pixels.
        EXPECT_EQ(resources.AtlasOf("Fine-Sprite")->Find("Fine-Sprite")->pixels.w, 4) << c.drawnPixelsPerUnit;
    }
    fs::remove_all(data);
}

// A window grown past what a halved atlas holds has it decoded whole, once; the atlases it already drew
// whole, and a window that shrinks again, decode nothing.
TEST(ResourcesTest, AHalvedAtlasIsDecodedWholeOnceTheWindowDrawsMoreOfIt) {
    const fs::path data = fs::temp_directory_path() / ("resources-grown-" + std::to_string(getpid()));
    fs::remove_all(data);
    fs::create_directories(data / "Atlas");
    std::ofstream(data / "Atlas" / "Fine.json")
        << R"({"name":"Fine","width":4,"height":4,"pixelsPerUnit":2,"sprites":[{"name":"Fine-Sprite","x":0,"y":0,"w":4,"h":4}]})";
    std::ofstream(data / "Atlas" / "Fine.png", std::ios::binary) << "x";
    SquareBackend backend;
    platform::Resources resources;
    ASSERT_EQ(resources.LoadArt(data.string(), backend, {}, 1), 1);
    const auto& texture = resources.AtlasOf("Fine-Sprite")->GetTexture();
    ASSERT_EQ(texture->Width(), 2);
    for (const float drawn : {1.0f, 0.5f}) {
        resources.DrawnAt(drawn);
        EXPECT_FALSE(texture->Growing()) << drawn;
    }
    EXPECT_FALSE(resources.GrowthPending());
    resources.DrawnAt(1.5f);
    ASSERT_TRUE(texture->Growing());
    for (int i = 0; i < 1000 && !texture->GrownReady(); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_TRUE(texture->TakeGrown());
    EXPECT_EQ(texture->Width(), 4);
    EXPECT_EQ(texture->RegionScale(), 1.0f);
    resources.DrawnAt(2);
    EXPECT_FALSE(texture->Growing());
    fs::remove_all(data);
}

// A fresh data folder whose Atlas/Backs/ holds one atlas decoded on demand, "Back" with the sprite
// "Back-Sprite" of 4 x 4 pixels (its picture's bytes do not matter to the backends here).
fs::path DataWithABack(const std::string& prefix, int pixelsPerUnit) {
    const fs::path data = fs::temp_directory_path() / (prefix + std::to_string(getpid()));
    fs::remove_all(data);
    fs::create_directories(data / "Atlas" / "Backs");
    std::ofstream(data / "Atlas" / "Backs" / "Back.json")
        << R"({"name":"Back","width":4,"height":4,"pixelsPerUnit":)" << pixelsPerUnit
        << R"(,"sprites":[{"name":"Back-Sprite","x":0,"y":0,"w":4,"h":4}]})";
    std::ofstream(data / "Atlas" / "Backs" / "Back.png", std::ios::binary) << "x";
    return data;
}

// An atlas in a folder of Atlas/ is decoded only when drawn, at the scale in force then: halved for a window
// that shows no more of it, whole once the window has drawn more, and always whole where LoadArt was told no
// window's scale (headless frames, however small their screen).
TEST(ResourcesTest, AnAtlasDecodedOnDemandTakesTheScaleInForceWhenItIsDrawn) {
    const fs::path data = DataWithABack("resources-on-demand-", 2);
    struct Case {
        float loadedAt;
        float drawnAt;
        int width;
    };
    for (const Case& c : {Case{0, 0, 4}, Case{0, 1, 4}, Case{1, 1, 2}, Case{1, 2, 4}}) {
        SquareBackend backend;
        platform::Resources resources;
        ASSERT_EQ(resources.LoadArt(data.string(), backend, {}, c.loadedAt), 1);
        const platform::SpriteAtlas* atlas = resources.AtlasOf("Back-Sprite");
        ASSERT_TRUE(atlas != nullptr && atlas->OnDemand());
        EXPECT_EQ(atlas->HeldTexture(), nullptr) << "nothing decoded at start";
        if (c.drawnAt > 0) {
            resources.DrawnAt(c.drawnAt);
        }
        const auto texture = atlas->GetTexture();
        ASSERT_NE(texture, nullptr);
        EXPECT_EQ(texture->Width(), c.width) << c.loadedAt << " " << c.drawnAt;
    }
    fs::remove_all(data);
}

// A picture decoded on demand wakes a sleeping engine once it is ready (not before: the frame it wakes must
// find it), and a sprite's wait for it ends in the first frame that looks after that.
TEST(ResourcesTest, APictureDecodedOnDemandWakesTheEngineOnceItIsReady) {
    const fs::path data = DataWithABack("resources-wake-", 1);
    // Notes whether the atlas was still decoding when the decode thread woke it.
    class WakingBackend : public SquareBackend {
    public:
        void Wake() override {
            std::lock_guard lock(mutex);
            decodingAtWake.push_back(atlas != nullptr && atlas->Decoding());
            woken.notify_all();
        }
        const platform::SpriteAtlas* atlas = nullptr;
        std::mutex mutex;
        std::condition_variable woken;
        std::vector<bool> decodingAtWake;
    };
    WakingBackend backend;
    platform::Resources resources;
    ASSERT_EQ(resources.LoadArt(data.string(), backend), 1);
    backend.atlas = resources.AtlasOf("Back-Sprite");
    {
        // The decode thread cannot wake before the wait below begins.
        std::unique_lock lock(backend.mutex);
        resources.PrefetchSprite("Back-Sprite");
        backend.woken.wait_for(lock, std::chrono::seconds(10), [&] { return !backend.decodingAtWake.empty(); });
        ASSERT_EQ(backend.decodingAtWake, std::vector<bool>{false});
        resources.AwaitPicture(backend.atlas);
    }
    EXPECT_TRUE(resources.AwaitedPicturesArrived());
    EXPECT_FALSE(resources.AwaitedPicturesArrived()) << "once";
    fs::remove_all(data);
}

} // namespace
