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

std::vector<std::uint8_t> Bytes(int width, int height, std::uint8_t seed) {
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
    Texture picture(4, 3, Bytes(4, 3, 7), "picture");
    const std::vector<std::uint8_t> before(picture.Pixels().begin(), picture.Pixels().end());
    // Without a way to decode it again a picture keeps its pixels.
    picture.ReleasePixels();
    EXPECT_TRUE(picture.HasPixels());

    int calls = 0;
    picture.SetRedecode(DecodesAs(std::make_shared<Texture>(4, 3, Bytes(4, 3, 7)), &calls));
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
        {"the file is another picture now", std::make_shared<Texture>(5, 3, Bytes(5, 3, 1))},
    };
    for (const Case& c : cases) {
        Texture picture(4, 3, Bytes(4, 3, 7), "picture");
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

} // namespace
