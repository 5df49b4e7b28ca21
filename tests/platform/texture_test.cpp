#include "platform/render/texture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <future>
#include <memory>
#include <vector>

// A picture that can be decoded again gives its pixels back and finds the same ones when asked; one whose
// file changed or went meanwhile stays without pixels instead of showing something else.
namespace {

using platform::Texture;

std::vector<std::uint8_t> PatternPixels(int width, int height, std::uint8_t seed) {
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        pixels[i] = static_cast<std::uint8_t>(seed + i * 13);
    }
    return pixels;
}

Texture::Redecode DecodesAs(std::shared_ptr<const Texture> again, int* calls) {
    return [again, calls] {
        ++*calls;
        std::promise<std::shared_ptr<const Texture>> done;
        done.set_value(again);
        return done.get_future().share();
    };
}

TEST(TextureTest, AReleasedPictureDecodesAgainWhenItsPixelsAreAskedFor) {
    Texture picture(4, 3, PatternPixels(4, 3, 7), "picture");
    const std::vector<std::uint8_t> before(picture.Pixels().begin(), picture.Pixels().end());
    // Without a way to decode it again a picture keeps its pixels.
    picture.ReleasePixels();
    EXPECT_TRUE(picture.HasPixels());

    int calls = 0;
    picture.SetRedecode(DecodesAs(std::make_shared<Texture>(4, 3, PatternPixels(4, 3, 7)), &calls));
    picture.ReleasePixels();
    EXPECT_FALSE(picture.HasPixels());
    const std::vector<std::uint8_t> after(picture.Pixels().begin(), picture.Pixels().end());
    EXPECT_EQ(after, before);
    EXPECT_EQ(calls, 1);
    // Asking again decodes nothing more.
    EXPECT_TRUE(picture.HasPixels());
    picture.Pixels();
    EXPECT_EQ(calls, 1);
}

TEST(TextureTest, APictureThatCannotBeDecodedAgainStaysWithoutPixels) {
    struct Case {
        const char* what;
        std::shared_ptr<const Texture> again;
    };
    const Case cases[] = {
        {"the file went", nullptr},
        {"the file is another picture now", std::make_shared<Texture>(5, 3, PatternPixels(5, 3, 1))},
    };
    for (const Case& c : cases) {
        Texture picture(4, 3, PatternPixels(4, 3, 7), "picture");
        int calls = 0;
        picture.SetRedecode(DecodesAs(c.again, &calls));
        picture.ReleasePixels();
        EXPECT_TRUE(picture.Pixels().empty()) << c.what;
        EXPECT_FALSE(picture.HasPixels()) << c.what;
        // It is not tried again every frame.
        EXPECT_FALSE(picture.CanRelease()) << c.what;
        picture.Pixels();
        EXPECT_EQ(calls, 1) << c.what;
    }
}

// Reordering trades each pixel's red and blue bytes in place, once: a second call for the same order
// changes nothing, and going back restores the picture.
TEST(TextureTest, ReorderingSwapsRedAndBlueOnceInPlace) {
    Texture picture(2, 1, std::vector<std::uint8_t>{1, 2, 3, 4, 5, 6, 7, 8}, "picture");
    const std::uint8_t* before = picture.Pixels().data();
    EXPECT_EQ(picture.Order(), platform::PixelOrder::rgba);
    picture.Reorder(platform::PixelOrder::bgra);
    picture.Reorder(platform::PixelOrder::bgra);
    EXPECT_EQ(picture.Order(), platform::PixelOrder::bgra);
    EXPECT_EQ(std::vector<std::uint8_t>(picture.Pixels().begin(), picture.Pixels().end()),
              (std::vector<std::uint8_t>{3, 2, 1, 4, 7, 6, 5, 8}));
    EXPECT_EQ(picture.Pixels().data(), before) << "no second buffer";
    EXPECT_EQ(picture.Halved()->Order(), platform::PixelOrder::bgra) << "a half keeps the order";
    picture.Reorder(platform::PixelOrder::rgba);
    EXPECT_EQ(std::vector<std::uint8_t>(picture.Pixels().begin(), picture.Pixels().end()),
              (std::vector<std::uint8_t>{1, 2, 3, 4, 5, 6, 7, 8}));
}

} // namespace

namespace {

// Halving keeps what a window drawing the picture at half size would show: the mean of each two by two,
// whose transparent pixels lend it no colour.
TEST(TextureTest, HalvingAveragesEachTwoByTwoWithColoursWeightedByAlpha) {
    struct Case {
        const char* what;
        int width;
        int height;
        std::vector<std::uint8_t> pixels;
        std::vector<std::uint8_t> halved;
    };
    const Case cases[] = {
        {"opaque: the plain mean, rounded", 2, 2,
         {10, 20, 30, 255, 11, 20, 30, 255, 10, 20, 31, 255, 10, 22, 30, 255},
         {10, 21, 30, 255}},
        {"a transparent neighbour lends no colour", 2, 2,
         {200, 100, 50, 255, 0, 0, 0, 0, 200, 100, 50, 255, 0, 0, 0, 0},
         {200, 100, 50, 128}},
        {"colours weighted by alpha", 2, 2,
         {255, 0, 0, 255, 0, 0, 255, 85, 255, 0, 0, 255, 0, 0, 255, 85},
         {191, 0, 64, 170}},
        {"all transparent: the plain mean", 2, 2,
         {8, 0, 0, 0, 0, 8, 0, 0, 0, 0, 8, 0, 4, 4, 4, 0},
         {3, 3, 3, 0}},
        {"an odd last column stands for itself twice", 3, 2,
         {0, 0, 0, 255, 0, 0, 0, 255, 90, 60, 30, 255, 0, 0, 0, 255, 0, 0, 0, 255, 90, 60, 30, 0},
         {0, 0, 0, 255, 90, 60, 30, 128}},
        {"an odd last row too", 1, 1, {40, 50, 60, 70}, {40, 50, 60, 70}},
    };
    for (const Case& c : cases) {
        const Texture full(c.width, c.height, c.pixels, "full");
        const std::shared_ptr<Texture> half = full.Halved();
        ASSERT_NE(half, nullptr) << c.what;
        EXPECT_EQ(half->Width(), (c.width + 1) / 2) << c.what;
        EXPECT_EQ(half->Height(), (c.height + 1) / 2) << c.what;
        EXPECT_EQ(std::vector<std::uint8_t>(half->Pixels().begin(), half->Pixels().end()), c.halved) << c.what;
        EXPECT_EQ(half->RegionScale(), 0.5f) << c.what;
        EXPECT_EQ(half->Halved()->RegionScale(), 0.25f) << c.what;
    }
    // A damaged picture (too few pixels for its size) has no half.
    EXPECT_EQ(Texture(4, 4, std::vector<std::uint8_t>(12), "short").Halved(), nullptr);
}

// A picture decoded at half size for a small window is decoded whole once the window grows: its smaller
// pixels stay until the whole ones are there, then pixels, size and region scale change together.
TEST(TextureTest, AHalvedPictureGrowsToItsWholePixelsOnceTheyAreDecoded) {
    const auto whole = std::make_shared<Texture>(4, 2, PatternPixels(4, 2, 3), "atlas");
    const std::shared_ptr<Texture> half = whole->Halved();
    std::promise<std::shared_ptr<const Texture>> decoded;
    const std::shared_future<std::shared_ptr<const Texture>> again = decoded.get_future().share();
    int calls = 0;
    half->SetWhole([&] {
        ++calls;
        return again;
    });
    EXPECT_FALSE(half->Growing());
    half->GrowLater();
    half->GrowLater();
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(half->Growing());
    EXPECT_FALSE(half->TakeGrown());
    EXPECT_EQ(half->Width(), 2);
    EXPECT_EQ(half->Pixels().size(), 2u * 1 * 4);

    decoded.set_value(whole);
    EXPECT_TRUE(half->GrownReady());
    EXPECT_TRUE(half->TakeGrown());
    EXPECT_FALSE(half->Growing());
    EXPECT_EQ(half->Width(), 4);
    EXPECT_EQ(half->Height(), 2);
    EXPECT_EQ(half->RegionScale(), 1.0f);
    EXPECT_EQ(std::vector<std::uint8_t>(half->Pixels().begin(), half->Pixels().end()), PatternPixels(4, 2, 3));
}

TEST(TextureTest, AHalvedPictureThatCannotBeDecodedWholeKeepsItsSmallerPixels) {
    const std::shared_ptr<const Texture> cases[] = {nullptr, std::make_shared<Texture>(2, 1, PatternPixels(2, 1, 9))};
    for (const auto& again : cases) {
        const std::shared_ptr<Texture> half = Texture(4, 2, PatternPixels(4, 2, 3)).Halved();
        const std::vector<std::uint8_t> before(half->Pixels().begin(), half->Pixels().end());
        int calls = 0;
        half->SetWhole(DecodesAs(again, &calls));
        half->GrowLater();
        EXPECT_FALSE(half->TakeGrown());
        EXPECT_FALSE(half->Growing());
        EXPECT_EQ(half->Width(), 2);
        EXPECT_EQ(half->RegionScale(), 0.5f);
        EXPECT_EQ(std::vector<std::uint8_t>(half->Pixels().begin(), half->Pixels().end()), before);
        // Tried once.
        half->GrowLater();
        EXPECT_EQ(calls, 1);
    }
}

} // namespace
