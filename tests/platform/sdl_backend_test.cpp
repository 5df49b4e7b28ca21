/*
 * Checks the rasterizer by drawing lists to PNG files, decoding them again and probing single
 * pixels, and by feeding its decoder damaged, oversized or foreign pictures. The fixture gives
 * each test its own folder and a log sink that collects warnings, so a test can require both the
 * result and the exact number of complaints. Most drawing goes through RenderAndReload, which
 * chains SavePng, ReadFile and Decode. Hand-built PNG and JPEG headers let a test claim any size
 * without holding that many pixels.
 */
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
#include <initializer_list>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// The off-screen half of the SDL backend, which runs without a display: the rasterizer. The window's event
// loop is in sdl_backend_events_test.cpp.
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
// 0.2 of 255 is 51, which is why kGreyPixel below is 51 in each colour channel; the two must
// change together.
constexpr Color kClearGrey{0.2f, 0.2f, 0.2f, 1};
constexpr Rgba kRedPixel{255, 0, 0, 255};
constexpr Rgba kBluePixel{0, 0, 255, 255};
constexpr Rgba kGreyPixel{51, 51, 51, 255};

// A texture of width x height whose left half is one colour and right half another.
std::shared_ptr<Texture> SplitTexture(int width, int height, Rgba left, Rgba right) {
    std::vector<std::uint8_t> pixels;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Integer division puts the border at width / 2: for 8 columns, 0 to 3 are left and 4
            // to 7 right. An odd width gives the extra column to the right half.
            const Rgba& c = x < width / 2 ? left : right;
            pixels.insert(pixels.end(), c.begin(), c.end());
        }
    }
    return std::make_shared<Texture>(width, height, std::move(pixels), "split");
}

// Pixels are four bytes each, row after row, so (2, 2) in a 64 wide frame starts at (2 * 64 + 2) *
// 4 = 520. There is no range check; the caller must pass a point inside a texture that has all its
// pixels.
Rgba PixelAt(const Texture& texture, int x, int y) {
    const auto at = (static_cast<std::size_t>(y) * texture.Width() + x) * 4;
    const auto& p = texture.Pixels();
    return {p[at], p[at + 1], p[at + 2], p[at + 3]};
}

// The tolerance is per channel and inclusive, and alpha is compared as well: 127 against 130
// passes with 3 and fails with 2.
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

// PNG stores its integers with the highest byte first, so 13 becomes 0, 0, 0, 13.
void AppendBigEndian(Bytes& out, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) {
        out.push_back(static_cast<std::uint8_t>(value >> shift));
    }
}

// The CRC-32 that PNG chunks carry, worked out bit by bit without a table, which is fast enough
// for the few bytes of a header.
std::uint32_t Crc32(const std::uint8_t* data, std::size_t size) {
    std::uint32_t crc = 0xFFFFFFFFu;
    for (std::size_t i = 0; i < size; ++i) {
        crc ^= data[i];
        for (int bit = 0; bit < 8; ++bit) {
            // 0 - (crc & 1) is all ones when the low bit is set and zero otherwise, so the
            // polynomial is mixed in just for set bits, without a branch.
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
        }
    }
    return ~crc;
}

// The PNG signature and an IHDR chunk with a valid checksum, and no pixel data: 33 bytes.
Bytes PngHeader(std::uint32_t width, std::uint32_t height) {
    Bytes png{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    // The length counts the chunk's data alone: width 4, height 4 and the five bytes after them
    // make 13.
    AppendBigEndian(png, 13);
    // Taken after the length, because a PNG checksum covers the chunk's type and data but not its
    // length field.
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
    // The first segment's length of 4 includes its own two bytes, so two more must be skipped to
    // land on the frame marker 0xFF 0xC0. That segment's length of 0x11 is 17: 2 for itself, 1 for
    // precision, 4 for the size, 1 for the component count and 3 for each of three components.
    Bytes jpeg{0xFF, 0xD8, 0xFF, 0xE0, 0x00, 0x04, 0x00, 0x00, 0xFF, 0xC0, 0x00, 0x11, 0x08};
    // JPEG puts height before width, high byte first; a width of 9000 is written as 0x23, 0x28.
    jpeg.insert(jpeg.end(), {static_cast<std::uint8_t>(height >> 8), static_cast<std::uint8_t>(height),
                             static_cast<std::uint8_t>(width >> 8), static_cast<std::uint8_t>(width)});
    jpeg.insert(jpeg.end(), {3, 1, 0x22, 0, 2, 0x11, 1, 3, 0x11, 1});
    return jpeg;
}

// Keeps a scratch folder and the warnings seen so far. A test that runs several cases clears
// warnings_ itself, since nothing else empties it within a test.
class SdlRasterizerTest : public testing::Test {
protected:
    void SetUp() override {
        std::string name = testing::UnitTest::GetInstance()->current_test_info()->name();
        // Names of parameterised tests contain slashes, which would otherwise turn into nested
        // folders.
        std::replace(name.begin(), name.end(), '/', '_');
        // The process id and the test's name keep test processes running at the same time out of
        // each other's files.
        dir_ = fs::path(testing::TempDir()) / ("sdl_rasterizer_" + std::to_string(getpid()) + "_" + name);
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        // The sink holds a pointer to this fixture, so it must not stay installed after the test;
        // TearDown puts the former one back. Levels below warning are dropped, which lets tests
        // count warnings without being upset by informational lines.
        previousSink_ = platform::Log::SetSink([this](platform::Log::Level level, std::string_view text) {
            if (level >= platform::Log::Level::warning) {
                // Stored as a string of its own, because the view need not outlive the call.
                warnings_.emplace_back(text);
            }
        });
    }

    void TearDown() override {
        platform::Log::SetSink(std::move(previousSink_));
        fs::remove_all(dir_);
    }

    std::string PathFor(const std::string& file) const { return (dir_ / file).string(); }

    // A file that cannot be opened gives an empty result and not an error, so a missing picture
    // shows up as a failed decode.
    static Bytes ReadFile(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    // Renders through a PNG file and decodes it again, as a screenshot would be looked at.
    std::shared_ptr<Texture> RenderAndReload(SdlRasterizer& rasterizer, const DrawList& list, int width,
                                             int height, const std::string& file = "frame.png") {
        const std::string path = PathFor(file);
        // Null means that either saving or decoding failed, so callers must assert on the result
        // before reading pixels. The file name is also handed to Decode as the picture's name.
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
    // Items are drawn in list order, so the two opaque squares have to come before the translucent
    // ones that are blended over them.
    DrawList list;
    list.clearColor = kClearGrey;
    list.items.push_back({nullptr, {}, {0, 0, 32, 32}, 0, kRed});
    list.items.push_back({nullptr, {}, {32, 32, 32, 32}, 0, kBlue});
    // White as the item's colour leaves the texture's own colours to be seen, so the blend comes
    // from its alpha of 128 alone.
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
    // Worked through: green at 128/255 over red leaves 255 * 127/255 = 127 of red and adds 128 of
    // green. White at 0.5 over blue gives about 128 in red and green, and blue stays at 255. The
    // tolerance of 3 is for rounding; the unblended pixels must match exactly.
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
    // Upright it spans x 12 to 52 and y 22 to 42. After a quarter turn about its centre it spans x
    // 22 to 42 and y 12 to 52, so (15, 32) falls outside and shows the clear colour while (32, 15)
    // falls inside. Probes sit a few pixels from the edges.
    const Rect target{12, 22, 40, 20};
    struct Case {
        const char* name;
        bool textured;
        Rect source;
        float rotation;
        std::vector<std::pair<std::array<int, 2>, Rgba>> probes;
    };
    // A source starting at x = 4 takes in the blue half alone, so both ends must be blue. The
    // quarter turn tells clockwise from anticlockwise: turned the other way, red would be at the
    // bottom.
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
        // The red given above is meant for the plain fill; a textured item needs white so that its
        // blue half is not tinted.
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
    // The list keeps the texture alive across all the rasterizers below, so whatever one of them
    // remembers about it must not be mistaken for valid by the next.
    list.items.push_back({split, {0, 0, 8, 4}, {0, 0, 32, 16}, 0, kWhite});
    {
        // Its renderer, and the copy it made, are gone when this rasterizer is.
        SdlRasterizer first;
        const auto frame = RenderAndReload(first, list, 32, 16, "first.png");
        ASSERT_NE(frame, nullptr);
        EXPECT_EQ(PixelAt(*frame, 1, 8), kRedPixel);
    }
    // The second file is the first drawing by another rasterizer, and the third repeats it with
    // the same one, so both a new and a repeated use of the texture are covered. Checking both
    // halves shows that the whole picture was uploaded.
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
    // An 8 x 8 picture needs 8 * 8 * 4 = 256 bytes, and this one has 10.
    list.items.push_back({std::make_shared<Texture>(8, 8, std::vector<std::uint8_t>(10), "short"),
                          {0, 0, 8, 8},
                          {0, 0, 16, 16},
                          0,
                          kWhite});
    // The same texture is listed twice, which is what makes the count of one warning below
    // meaningful: the second use must be skipped silently.
    list.items.push_back(list.items.back());
    const auto frame = RenderAndReload(rasterizer_, list, 16, 16);
    ASSERT_NE(frame, nullptr);
    // The item would have covered the whole frame, so grey at its middle proves that it was not
    // drawn, while the frame itself was still saved.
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
    // The last two paths lie in the test's existing folder, so the size alone is what must make
    // them fail.
    const Case cases[] = {
        {"missing folder", PathFor("no/such/folder/frame.png"), 16, 16},
        {"zero width", PathFor("zero.png"), 0, 16},
        {"negative height", PathFor("negative.png"), 16, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared for each case so that the count below belongs to this call and not to an earlier
        // one.
        warnings_.clear();
        EXPECT_FALSE(rasterizer_.SavePng(c.path, list, c.width, c.height));
        EXPECT_EQ(warnings_.size(), 1u);
        // A refused save must not leave an empty or partial file behind.
        EXPECT_FALSE(fs::exists(c.path));
    }
}

TEST_F(SdlRasterizerTest, DecodeRefusesWhatIsNotASmallEnoughPicture) {
    // Correct as far as it goes, with a size well within the limits, so what is wrong with it is
    // the absent pixel data. Its first 8 bytes also serve as the signature-only case.
    Bytes truncated = PngHeader(16, 16);
    struct Case {
        const char* name;
        Bytes bytes;
        const char* warningMentions; // the claimed size, when the header alone must refuse it
    };
    // The sizes sit on either side of separate limits: 8193 is one more than the longest side
    // allowed, while 7000 x 7000 has allowed sides but 49,000,000 pixels in total. The 0xFFFFFFFF
    // case would read as -1 if the sides were held in signed 32-bit numbers, so the warning must
    // show them unsigned. If the limits change, these cases must follow.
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
        // The claimed size in the text shows that the header was read and the picture turned down
        // for its size, and not for its missing pixels, which would give null as well.
        if (c.warningMentions != nullptr) {
            EXPECT_NE(warnings_[0].find(c.warningMentions), std::string::npos) << warnings_[0];
        }
    }
}

// Headers of the formats the picture library could decode, each claiming a huge picture: none may reach a
// decoder, whatever it claims (an SVG of 24000 x 24000 once crashed inside one).
Bytes Text(std::string_view text) {
    return Bytes(text.begin(), text.end());
}

// Appends each word lowest byte first to its own copy of head, so 40 becomes 40, 0, 0, 0. Two
// 16-bit fields can share one word: 0x00200001 comes out as 1, 0, 32, 0.
Bytes Little(Bytes head, std::initializer_list<std::uint32_t> words) {
    for (std::uint32_t word : words) {
        for (int i = 0; i < 4; ++i) {
            head.push_back(static_cast<std::uint8_t>(word >> (8 * i)));
        }
    }
    return head;
}

TEST_F(SdlRasterizerTest, DecodeTakesOnlyPngAndJpeg) {
    struct Case {
        const char* name;
        Bytes bytes;
    };
    // The last entry does start like a JPEG but goes straight to the scan marker 0xFF 0xDA, so
    // there is no frame header to take a size from, and it must be refused like the foreign
    // formats.
    const Case cases[] = {
        {"svg", Text(R"(<svg xmlns="http://www.w3.org/2000/svg" width="24000" height="24000"><rect )"
                     R"(width="24000" height="24000" fill="red"/></svg>)")},
        {"bmp", Little({'B', 'M', 0, 0, 0, 0, 0, 0, 0, 0, 54, 0, 0, 0}, {40, 60000, 60000, 0x00200001})},
        {"ppm", Text("P6\n60000 60000\n255\n")},
        {"tiff", Little({'I', 'I', 42, 0}, {8})},
        {"webp", Text("RIFF\x20\0\0\0WEBPVP8X\x0a\0\0\0\0\0\0\0\xff\xff\xff\xff\xff\xff")},
        {"gif", Little({'G', 'I', 'F', '8', '9', 'a', 0xFF, 0xFF, 0xFF, 0xFF}, {0})},
        {"jpeg without a frame header", {0xFF, 0xD8, 0xFF, 0xDA, 0x00, 0x02, 0x00}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        warnings_.clear();
        EXPECT_EQ(rasterizer_.Decode(c.bytes, c.name), nullptr);
        ASSERT_EQ(warnings_.size(), 1u);
        // The warning has to name the picture, so that a bad file can be found from the log.
        EXPECT_NE(warnings_[0].find(c.name), std::string::npos) << warnings_[0];
    }

    // A real JPEG still decodes (a 4 x 2 red photo).
    const Bytes jpeg = {
        0xff, 0xd8, 0xff, 0xe0, 0x00, 0x10, 0x4a, 0x46, 0x49, 0x46, 0x00, 0x01, 0x01, 0x00, 0x00, 0x01, 0x00,
        0x01, 0x00, 0x00, 0xff, 0xdb, 0x00, 0x43, 0x00, 0x03, 0x02, 0x02, 0x03, 0x02, 0x02, 0x03, 0x03, 0x03,
        0x03, 0x04, 0x03, 0x03, 0x04, 0x05, 0x08, 0x05, 0x05, 0x04, 0x04, 0x05, 0x0a, 0x07, 0x07, 0x06, 0x08,
        0x0c, 0x0a, 0x0c, 0x0c, 0x0b, 0x0a, 0x0b, 0x0b, 0x0d, 0x0e, 0x12, 0x10, 0x0d, 0x0e, 0x11, 0x0e, 0x0b,
        0x0b, 0x10, 0x16, 0x10, 0x11, 0x13, 0x14, 0x15, 0x15, 0x15, 0x0c, 0x0f, 0x17, 0x18, 0x16, 0x14, 0x18,
        0x12, 0x14, 0x15, 0x14, 0xff, 0xdb, 0x00, 0x43, 0x01, 0x03, 0x04, 0x04, 0x05, 0x04, 0x05, 0x09, 0x05,
        0x05, 0x09, 0x14, 0x0d, 0x0b, 0x0d, 0x14, 0x14, 0x14, 0x14, 0x14, 0x14, 0x14, 0x14, 0x14, 0x14, 0x14,
        0x14, 0x14, 0x14, 0x14, 0x14, 0x14, 0x14, 0x14, 0x14, 0x14, 0x14, 0x14, 0x14, 0x14, 0x14, 0x14, 0x14,
        0x14, 0x14, 0x14, 0x14, 0x14, 0x14, 0x14, 0x14, 0x14, 0x14, 0x14, 0x14, 0x14, 0x14, 0x14, 0x14, 0x14,
        0x14, 0x14, 0x14, 0x14, 0x14, 0xff, 0xc0, 0x00, 0x11, 0x08, 0x00, 0x02, 0x00, 0x04, 0x03, 0x01, 0x22,
        0x00, 0x02, 0x11, 0x01, 0x03, 0x11, 0x01, 0xff, 0xc4, 0x00, 0x1f, 0x00, 0x00, 0x01, 0x05, 0x01, 0x01,
        0x01, 0x01, 0x01, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x01, 0x02, 0x03, 0x04, 0x05,
        0x06, 0x07, 0x08, 0x09, 0x0a, 0x0b, 0xff, 0xc4, 0x00, 0xb5, 0x10, 0x00, 0x02, 0x01, 0x03, 0x03, 0x02,
        0x04, 0x03, 0x05, 0x05, 0x04, 0x04, 0x00, 0x00, 0x01, 0x7d, 0x01, 0x02, 0x03, 0x00, 0x04, 0x11, 0x05,
        0x12, 0x21, 0x31, 0x41, 0x06, 0x13, 0x51, 0x61, 0x07, 0x22, 0x71, 0x14, 0x32, 0x81, 0x91, 0xa1, 0x08,
        0x23, 0x42, 0xb1, 0xc1, 0x15, 0x52, 0xd1, 0xf0, 0x24, 0x33, 0x62, 0x72, 0x82, 0x09, 0x0a, 0x16, 0x17,
        0x18, 0x19, 0x1a, 0x25, 0x26, 0x27, 0x28, 0x29, 0x2a, 0x34, 0x35, 0x36, 0x37, 0x38, 0x39, 0x3a, 0x43,
        0x44, 0x45, 0x46, 0x47, 0x48, 0x49, 0x4a, 0x53, 0x54, 0x55, 0x56, 0x57, 0x58, 0x59, 0x5a, 0x63, 0x64,
        0x65, 0x66, 0x67, 0x68, 0x69, 0x6a, 0x73, 0x74, 0x75, 0x76, 0x77, 0x78, 0x79, 0x7a, 0x83, 0x84, 0x85,
        0x86, 0x87, 0x88, 0x89, 0x8a, 0x92, 0x93, 0x94, 0x95, 0x96, 0x97, 0x98, 0x99, 0x9a, 0xa2, 0xa3, 0xa4,
        0xa5, 0xa6, 0xa7, 0xa8, 0xa9, 0xaa, 0xb2, 0xb3, 0xb4, 0xb5, 0xb6, 0xb7, 0xb8, 0xb9, 0xba, 0xc2, 0xc3,
        0xc4, 0xc5, 0xc6, 0xc7, 0xc8, 0xc9, 0xca, 0xd2, 0xd3, 0xd4, 0xd5, 0xd6, 0xd7, 0xd8, 0xd9, 0xda, 0xe1,
        0xe2, 0xe3, 0xe4, 0xe5, 0xe6, 0xe7, 0xe8, 0xe9, 0xea, 0xf1, 0xf2, 0xf3, 0xf4, 0xf5, 0xf6, 0xf7, 0xf8,
        0xf9, 0xfa, 0xff, 0xc4, 0x00, 0x1f, 0x01, 0x00, 0x03, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01,
        0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08, 0x09, 0x0a,
        0x0b, 0xff, 0xc4, 0x00, 0xb5, 0x11, 0x00, 0x02, 0x01, 0x02, 0x04, 0x04, 0x03, 0x04, 0x07, 0x05, 0x04,
        0x04, 0x00, 0x01, 0x02, 0x77, 0x00, 0x01, 0x02, 0x03, 0x11, 0x04, 0x05, 0x21, 0x31, 0x06, 0x12, 0x41,
        0x51, 0x07, 0x61, 0x71, 0x13, 0x22, 0x32, 0x81, 0x08, 0x14, 0x42, 0x91, 0xa1, 0xb1, 0xc1, 0x09, 0x23,
        0x33, 0x52, 0xf0, 0x15, 0x62, 0x72, 0xd1, 0x0a, 0x16, 0x24, 0x34, 0xe1, 0x25, 0xf1, 0x17, 0x18, 0x19,
        0x1a, 0x26, 0x27, 0x28, 0x29, 0x2a, 0x35, 0x36, 0x37, 0x38, 0x39, 0x3a, 0x43, 0x44, 0x45, 0x46, 0x47,
        0x48, 0x49, 0x4a, 0x53, 0x54, 0x55, 0x56, 0x57, 0x58, 0x59, 0x5a, 0x63, 0x64, 0x65, 0x66, 0x67, 0x68,
        0x69, 0x6a, 0x73, 0x74, 0x75, 0x76, 0x77, 0x78, 0x79, 0x7a, 0x82, 0x83, 0x84, 0x85, 0x86, 0x87, 0x88,
        0x89, 0x8a, 0x92, 0x93, 0x94, 0x95, 0x96, 0x97, 0x98, 0x99, 0x9a, 0xa2, 0xa3, 0xa4, 0xa5, 0xa6, 0xa7,
        0xa8, 0xa9, 0xaa, 0xb2, 0xb3, 0xb4, 0xb5, 0xb6, 0xb7, 0xb8, 0xb9, 0xba, 0xc2, 0xc3, 0xc4, 0xc5, 0xc6,
        0xc7, 0xc8, 0xc9, 0xca, 0xd2, 0xd3, 0xd4, 0xd5, 0xd6, 0xd7, 0xd8, 0xd9, 0xda, 0xe2, 0xe3, 0xe4, 0xe5,
        0xe6, 0xe7, 0xe8, 0xe9, 0xea, 0xf2, 0xf3, 0xf4, 0xf5, 0xf6, 0xf7, 0xf8, 0xf9, 0xfa, 0xff, 0xda, 0x00,
        0x0c, 0x03, 0x01, 0x00, 0x02, 0x11, 0x03, 0x11, 0x00, 0x3f, 0x00, 0xf9, 0xd2, 0x8a, 0x28, 0xaf, 0xc3,
        0x0f, 0xf5, 0x4c, 0xff, 0xd9,
    };
    // Drops the warning left by the last refused case; otherwise the check for none at the end
    // would fail.
    warnings_.clear();
    const auto photo = rasterizer_.Decode(jpeg, "photo.jpg");
    ASSERT_NE(photo, nullptr);
    EXPECT_EQ(photo->Width(), 4);
    EXPECT_EQ(photo->Height(), 2);
    EXPECT_TRUE(warnings_.empty());
}

TEST_F(SdlRasterizerTest, DecodeAcceptsTheWidestAllowedPictureAndNoWider) {
    DrawList list;
    list.clearColor = kRed;
    // The list has no items, so the clear colour alone fills the frame. This also shows that
    // SavePng can write a picture as wide as Decode accepts.
    const auto widest = RenderAndReload(rasterizer_, list, SdlRasterizer::kMaxPictureSide, 2, "widest.png");
    ASSERT_NE(widest, nullptr);
    EXPECT_EQ(widest->Width(), SdlRasterizer::kMaxPictureSide);
    // The last column of the last row, which would be wrong if the far end of so wide a picture
    // were cut off.
    EXPECT_EQ(PixelAt(*widest, SdlRasterizer::kMaxPictureSide - 1, 1), kRedPixel);
    EXPECT_TRUE(warnings_.empty());

    // One column past the limit must be refused on the way back in.
    EXPECT_EQ(RenderAndReload(rasterizer_, list, SdlRasterizer::kMaxPictureSide + 1, 2, "wider.png"),
              nullptr);
    ASSERT_EQ(warnings_.size(), 1u);
    // RenderAndReload gives null for a failed save too, so the text is checked for the size. The
    // 8193 is kMaxPictureSide + 1 written out and must be changed along with it.
    EXPECT_NE(warnings_[0].find("8193x2"), std::string::npos) << warnings_[0];
}

} // namespace
