// Checks the generated sound effects in the build's data folder: all twelve exist as short, unclipped
// 44.1 kHz 16-bit PCM files.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

// Builds the number from the highest byte down, since WAV fields store the lowest byte first: 44
// AC 00 00 gives 0x0000AC44, or 44100. Indexing is unchecked, so o + bytes must stay within b, and
// four bytes are the most the result can hold.
std::uint32_t Le(const std::vector<unsigned char>& b, size_t o, int bytes) {
    std::uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) {
        v = v << 8 | b[o + i];
    }
    return v;
}

TEST(GeneratedSounds, AllTwelveAreShortCleanPcm) {
    const char* dir = std::getenv("SOLITAIRE_TEST_DATA");
    // With the variable unset, the path becomes "/Sound/" at the file system root.
    const std::string folder = std::string(dir != nullptr ? dir : "") + "/Sound/";
    for (const char* name : {"Achievement", "card_error-wav", "cardbacksite-wav", "draw_card1-wav",
                             "draw_card3-wav", "main_menu_slide_in-wav", "main_menu_slide_out-wav",
                             "new_deal-wav", "new_record", "place_card-wav", "undo", "victory-wav"}) {
        SCOPED_TRACE(name);
        std::ifstream in(folder + name + ".wav", std::ios::binary);
        const std::vector<unsigned char> b((std::istreambuf_iterator<char>(in)),
                                           std::istreambuf_iterator<char>());
        // A file that failed to open reads as zero bytes and stops here, before the fixed header
        // offsets are read.
        ASSERT_GE(b.size(), 44u);
        ASSERT_EQ(std::string(b.begin(), b.begin() + 4), "RIFF");
        ASSERT_EQ(std::string(b.begin() + 8, b.begin() + 16), "WAVEfmt ");
        // The RIFF size leaves out the first eight bytes, which are the tag and the size field
        // itself.
        EXPECT_EQ(Le(b, 4, 4), b.size() - 8);
        EXPECT_EQ(Le(b, 20, 2), 1u) << "not PCM";
        const std::uint32_t channels = Le(b, 22, 2);
        EXPECT_TRUE(channels == 1 || channels == 2);
        EXPECT_EQ(Le(b, 24, 4), 44100u);
        EXPECT_EQ(Le(b, 34, 2), 16u);
        // The data chunk must follow a 16-byte fmt chunk directly: 12 + 8 + 16 = 36.
        ASSERT_EQ(std::string(b.begin() + 36, b.begin() + 40), "data");
        const std::uint32_t bytes = Le(b, 40, 4);
        ASSERT_EQ(bytes, b.size() - 44);
        // Two bytes a sample: 44100 data bytes in mono last 0.5 seconds.
        const double seconds = bytes / (2.0 * channels * 44100);
        EXPECT_GE(seconds, 0.1);
        EXPECT_LE(seconds, 2.2);
        int peak = 0;
        for (size_t i = 44; i + 1 < b.size(); i += 2) {
            // The cast restores the sign: FF FF reads as 65535 and becomes -1. Widening to int
            // before abs lets -32768 count as 32768.
            const auto s = static_cast<std::int16_t>(Le(b, i, 2));
            peak = std::max(peak, std::abs(int(s)));
        }
        EXPECT_LT(peak, 32767) << "clipped";
        EXPECT_GT(peak, 32768 / 10) << "nearly silent";
    }
}

} // namespace
