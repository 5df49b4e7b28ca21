#include "platform/backend/sdl/sdl_rasterizer.h"

#include "platform/log.h"
#include "platform/render/draw_list.h"
#include "platform/render/texture.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// Without a display only the off-screen half of the SDL backend can run, so these tests cover the
// rasterizer; the window itself is checked by hand.
namespace {

namespace fs = std::filesystem;
using platform::Color;
using platform::DrawItem;
using platform::DrawList;
using platform::Rect;
using platform::SdlRasterizer;
using platform::Texture;
using Rgba = std::array<int, 4>;
using Bytes = std::vector<std::uint8_t>;

constexpr Color kRed{1, 0, 0, 1};
constexpr Color kBlue{0, 0, 1, 1};
constexpr Color kWhite{1, 1, 1, 1};
constexpr Color kClearGrey{0.2f, 0.2f, 0.2f, 1};
constexpr Rgba kRedPixel{255, 0, 0, 255};
constexpr Rgba kBluePixel{0, 0, 255, 255};
constexpr Rgba kGreyPixel{51, 51, 51, 255};

// A texture of width x height whose left half is one colour and right half another.
std::shared_ptr<Texture> SplitTexture(int width, int height, Rgba left, Rgba right) {
    std::vector<std::uint8_t> pixels;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const Rgba& c = x < width / 2 ? left : right;
            pixels.insert(pixels.end(), c.begin(), c.end());
        }
    }
    return std::make_shared<Texture>(width, height, std::move(pixels), "split");
}

Rgba PixelAt(const Texture& texture, int x, int y) {
    const auto at = (static_cast<std::size_t>(y) * texture.Width() + x) * 4;
    const auto& p = texture.Pixels();
    return {p[at], p[at + 1], p[at + 2], p[at + 3]};
}

bool Near(const Rgba& actual, const Rgba& expected, int tolerance) {
    for (int i = 0; i < 4; ++i) {
        if (std::abs(actual[i] - expected[i]) > tolerance) {
            return false;
        }
    }
    return true;
}

std::string Show(const Rgba& c) {
    return "(" + std::to_string(c[0]) + "," + std::to_string(c[1]) + "," + std::to_string(c[2]) + "," +
           std::to_string(c[3]) + ")";
}

void AppendBigEndian(Bytes& out, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) {
        out.push_back(static_cast<std::uint8_t>(value >> shift));
    }
}

std::uint32_t Crc32(const std::uint8_t* data, std::size_t size) {
    std::uint32_t crc = 0xFFFFFFFFu;
    for (std::size_t i = 0; i < size; ++i) {
        crc ^= data[i];
        for (int bit = 0; bit < 8; ++bit) {
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
        }
    }
    return ~crc;
}

// The PNG signature and an IHDR chunk with a valid checksum, and no pixel data: 33 bytes.
Bytes PngHeader(std::uint32_t width, std::uint32_t height) {
    Bytes png{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    AppendBigEndian(png, 13);
    const std::size_t chunkStart = png.size();
    png.insert(png.end(), {'I', 'H', 'D', 'R'});
    AppendBigEndian(png, width);
    AppendBigEndian(png, height);
    png.insert(png.end(), {8, 6, 0, 0, 0}); // 8-bit RGBA, no interlacing
    AppendBigEndian(png, Crc32(png.data() + chunkStart, png.size() - chunkStart));
    return png;
}

// A JPEG start with an application segment to skip and then a baseline frame header.
Bytes JpegHeader(std::uint16_t width, std::uint16_t height) {
    Bytes jpeg{0xFF, 0xD8, 0xFF, 0xE0, 0x00, 0x04, 0x00, 0x00, 0xFF, 0xC0, 0x00, 0x11, 0x08};
    jpeg.insert(jpeg.end(), {static_cast<std::uint8_t>(height >> 8), static_cast<std::uint8_t>(height),
                             static_cast<std::uint8_t>(width >> 8), static_cast<std::uint8_t>(width)});
    jpeg.insert(jpeg.end(), {3, 1, 0x22, 0, 2, 0x11, 1, 3, 0x11, 1});
    return jpeg;
}

class SdlRasterizerTest : public testing::Test {
protected:
    void SetUp() override {
        std::string name = testing::UnitTest::GetInstance()->current_test_info()->name();
        std::replace(name.begin(), name.end(), '/', '_');
        dir_ = fs::path(testing::TempDir()) / ("sdl_rasterizer_" + std::to_string(getpid()) + "_" + name);
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        previousSink_ = platform::Log::SetSink([this](platform::Log::Level level, std::string_view text) {
            if (level >= platform::Log::Level::warning) {
                warnings_.emplace_back(text);
            }
        });
    }

    void TearDown() override {
        platform::Log::SetSink(std::move(previousSink_));
        fs::remove_all(dir_);
    }

    std::string PathFor(const std::string& file) const { return (dir_ / file).string(); }

    static Bytes ReadFile(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    // Renders through a PNG file and decodes it again, as a screenshot would be looked at.
    std::shared_ptr<Texture> RenderAndReload(SdlRasterizer& rasterizer, const DrawList& list, int width,
                                             int height, const std::string& file = "frame.png") {
        const std::string path = PathFor(file);
        if (!rasterizer.SavePng(path, list, width, height)) {
            return nullptr;
        }
        return rasterizer.Decode(ReadFile(path), file);
    }

    SdlRasterizer rasterizer_;
    fs::path dir_;
    std::vector<std::string> warnings_;
    platform::Log::Sink previousSink_;
};

TEST_F(SdlRasterizerTest, FillsBlendsAndRoundTripsThroughPng) {
    // Half-transparent green in the texture's own pixels; half-transparent white from the item's colour.
    const auto translucentGreen = SplitTexture(4, 4, {0, 255, 0, 128}, {0, 255, 0, 128});
    DrawList list;
    list.clearColor = kClearGrey;
    list.items.push_back({nullptr, {}, {0, 0, 32, 32}, 0, kRed});
    list.items.push_back({nullptr, {}, {32, 32, 32, 32}, 0, kBlue});
    list.items.push_back({translucentGreen, {0, 0, 4, 4}, {8, 8, 16, 16}, 0, kWhite});
    list.items.push_back({nullptr, {}, {40, 40, 16, 16}, 0, {1, 1, 1, 0.5f}});

    const auto frame = RenderAndReload(rasterizer_, list, 64, 64);
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->Width(), 64);
    EXPECT_EQ(frame->Height(), 64);
    struct Probe {
        int x, y;
        Rgba expected;
        int tolerance;
    };
    const Probe probes[] = {
        {60, 2, kGreyPixel, 0},            // only the clear colour
        {2, 2, kRedPixel, 0},              // opaque fill
        {34, 34, kBluePixel, 0},           // opaque fill
        {16, 16, {127, 128, 0, 255}, 3},   // texture alpha over red
        {48, 48, {128, 128, 255, 255}, 3}, // colour alpha over blue
    };
    for (const Probe& probe : probes) {
        const Rgba actual = PixelAt(*frame, probe.x, probe.y);
        EXPECT_TRUE(Near(actual, probe.expected, probe.tolerance))
            << "at " << probe.x << "," << probe.y << " got " << Show(actual) << " want "
            << Show(probe.expected);
    }
    EXPECT_TRUE(warnings_.empty());
}

TEST_F(SdlRasterizerTest, HonoursSourceRectAndClockwiseRotation) {
    // Left half red, right half blue; every target is 40 x 20 around the centre (32, 32) of a 64 x 64 frame.
    const auto split = SplitTexture(8, 4, kRedPixel, kBluePixel);
    const Rect target{12, 22, 40, 20};
    struct Case {
        const char* name;
        bool textured;
        Rect source;
        float rotation;
        std::vector<std::pair<std::array<int, 2>, Rgba>> probes;
    };
    const Case cases[] = {
        {"upright",
         true,
         {0, 0, 8, 4},
         0,
         {{{15, 32}, kRedPixel}, {{49, 32}, kBluePixel}, {{32, 16}, kGreyPixel}}},
        {"right half only", true, {4, 0, 4, 4}, 0, {{{15, 32}, kBluePixel}, {{49, 32}, kBluePixel}}},
        {"empty source is whole picture", true, {}, 0, {{{15, 32}, kRedPixel}, {{49, 32}, kBluePixel}}},
        {"quarter turn puts left on top",
         true,
         {0, 0, 8, 4},
         90,
         {{{32, 15}, kRedPixel}, {{32, 49}, kBluePixel}, {{15, 32}, kGreyPixel}}},
        {"half turn swaps sides", true, {0, 0, 8, 4}, 180, {{{15, 32}, kBluePixel}, {{49, 32}, kRedPixel}}},
        {"turned fill",
         false,
         {},
         90,
         {{{32, 15}, kRedPixel}, {{32, 49}, kRedPixel}, {{15, 32}, kGreyPixel}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DrawList list;
        list.clearColor = kClearGrey;
        list.items.push_back({c.textured ? split : nullptr, c.source, target, c.rotation, kRed});
        if (c.textured) {
            list.items.back().color = kWhite;
        }
        const auto frame = RenderAndReload(rasterizer_, list, 64, 64);
        ASSERT_NE(frame, nullptr);
        for (const auto& [point, expected] : c.probes) {
            const Rgba actual = PixelAt(*frame, point[0], point[1]);
            EXPECT_TRUE(Near(actual, expected, 8)) << "at " << point[0] << "," << point[1] << " got "
                                                   << Show(actual) << " want " << Show(expected);
        }
    }
    EXPECT_TRUE(warnings_.empty());
}

TEST_F(SdlRasterizerTest, TextureIsUploadedAgainForEachRenderer) {
    const auto split = SplitTexture(8, 4, kRedPixel, kBluePixel);
    DrawList list;
    list.items.push_back({split, {0, 0, 8, 4}, {0, 0, 32, 16}, 0, kWhite});
    {
        // Its renderer, and the copy it made, are gone when this rasterizer is.
        SdlRasterizer first;
        const auto frame = RenderAndReload(first, list, 32, 16, "first.png");
        ASSERT_NE(frame, nullptr);
        EXPECT_EQ(PixelAt(*frame, 1, 8), kRedPixel);
    }
    for (const char* file : {"second.png", "third.png"}) {
        const auto frame = RenderAndReload(rasterizer_, list, 32, 16, file);
        ASSERT_NE(frame, nullptr);
        EXPECT_EQ(PixelAt(*frame, 1, 8), kRedPixel) << file;
        EXPECT_EQ(PixelAt(*frame, 30, 8), kBluePixel) << file;
    }
    EXPECT_TRUE(warnings_.empty());
}

TEST_F(SdlRasterizerTest, TextureWithTooFewPixelsIsSkippedWithOneWarning) {
    DrawList list;
    list.clearColor = kClearGrey;
    list.items.push_back({std::make_shared<Texture>(8, 8, std::vector<std::uint8_t>(10), "short"),
                          {0, 0, 8, 8},
                          {0, 0, 16, 16},
                          0,
                          kWhite});
    list.items.push_back(list.items.back());
    const auto frame = RenderAndReload(rasterizer_, list, 16, 16);
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(PixelAt(*frame, 8, 8), kGreyPixel);
    ASSERT_EQ(warnings_.size(), 1u);
    EXPECT_NE(warnings_[0].find("short"), std::string::npos);
}

TEST_F(SdlRasterizerTest, SavePngFailsCleanly) {
    DrawList list;
    struct Case {
        const char* name;
        std::string path;
        int width, height;
    };
    const Case cases[] = {
        {"missing folder", PathFor("no/such/folder/frame.png"), 16, 16},
        {"zero width", PathFor("zero.png"), 0, 16},
        {"negative height", PathFor("negative.png"), 16, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        warnings_.clear();
        EXPECT_FALSE(rasterizer_.SavePng(c.path, list, c.width, c.height));
        EXPECT_EQ(warnings_.size(), 1u);
        EXPECT_FALSE(fs::exists(c.path));
    }
}

TEST_F(SdlRasterizerTest, DecodeRefusesWhatIsNotASmallEnoughPicture) {
    Bytes truncated = PngHeader(16, 16);
    struct Case {
        const char* name;
        Bytes bytes;
        const char* warningMentions; // the claimed size, when the header alone must refuse it
    };
    const Case cases[] = {
        {"empty", {}, nullptr},
        {"garbage",
         {'n', 'o', 't', ' ', 'a', ' ', 'p', 'i', 'c', 't', 'u', 'r', 'e', 0, 0xFF, 0xD8},
         nullptr},
        {"png signature only", Bytes(truncated.begin(), truncated.begin() + 8), nullptr},
        {"png header without pixels", truncated, nullptr},
        {"png 100000 x 100000", PngHeader(100000, 100000), "100000x100000"},
        {"png one side too wide", PngHeader(8193, 16), "8193x16"},
        {"png one side too tall", PngHeader(16, 8193), "16x8193"},
        {"png too many pixels", PngHeader(7000, 7000), "7000x7000"},
        {"png sides past 2^31", PngHeader(0xFFFFFFFFu, 0xFFFFFFFFu), "4294967295x4294967295"},
        {"jpeg 65535 x 65535", JpegHeader(65535, 65535), "65535x65535"},
        {"jpeg too wide", JpegHeader(9000, 8), "9000x8"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        warnings_.clear();
        EXPECT_EQ(rasterizer_.Decode(c.bytes, c.name), nullptr);
        ASSERT_EQ(warnings_.size(), 1u);
        if (c.warningMentions != nullptr) {
            EXPECT_NE(warnings_[0].find(c.warningMentions), std::string::npos) << warnings_[0];
        }
    }
}

TEST_F(SdlRasterizerTest, DecodeAcceptsTheWidestAllowedPictureAndNoWider) {
    DrawList list;
    list.clearColor = kRed;
    const auto widest = RenderAndReload(rasterizer_, list, SdlRasterizer::kMaxPictureSide, 2, "widest.png");
    ASSERT_NE(widest, nullptr);
    EXPECT_EQ(widest->Width(), SdlRasterizer::kMaxPictureSide);
    EXPECT_EQ(PixelAt(*widest, SdlRasterizer::kMaxPictureSide - 1, 1), kRedPixel);
    EXPECT_TRUE(warnings_.empty());

    EXPECT_EQ(RenderAndReload(rasterizer_, list, SdlRasterizer::kMaxPictureSide + 1, 2, "wider.png"),
              nullptr);
    ASSERT_EQ(warnings_.size(), 1u);
    EXPECT_NE(warnings_[0].find("8193x2"), std::string::npos) << warnings_[0];
}

} // namespace
