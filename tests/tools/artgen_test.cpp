// Checks the generated art in the build's data folder: every sprite the game names, well-formed atlases and
// the backdrops.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

// getenv returns null for an unset variable, and building a std::string from null is undefined, so
// that case gives an empty string.
std::string DataDir() {
    const char* dir = std::getenv("SOLITAIRE_TEST_DATA");
    return dir != nullptr ? dir : "";
}

// Zero in both fields stands for a file that could not be read as a PNG, so a comparison with a
// real size fails without a separate error path.
struct PngSize {
    int width = 0, height = 0;
};

// Reads the size from a PNG's header; zero when the file is not a PNG.
PngSize ReadPngSize(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    // 24 bytes reach just past the size: 8 of signature, 4 of chunk length, 4 of chunk type, 4 of
    // width and 4 of height.
    unsigned char h[24] = {};
    in.read(reinterpret_cast<char*>(h), sizeof h);
    const unsigned char sig[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    // A file shorter than 24 bytes leaves the stream failed, which is tested first. The type at
    // offset 12 must be IHDR, the chunk that comes first in a PNG and holds the size.
    if (!in || !std::equal(sig, sig + 8, h) || std::string(reinterpret_cast<char*>(h + 12), 4) != "IHDR") {
        return {};
    }
    // PNG stores its numbers with the highest byte first: 00 00 04 38 becomes 4 * 256 + 56 = 1080.
    // The bytes are unsigned, so a value above 127 does not spread a sign into the higher bits.
    auto be = [&](int o) {
        return int(h[o]) << 24 | int(h[o + 1]) << 16 | int(h[o + 2]) << 8 | int(h[o + 3]);
    };
    return {be(16), be(20)};
}

struct Sprite {
    std::string atlas;
    int x, y, w, h;
};

class GeneratedArt : public testing::Test {
protected:
    // Every test runs in its own process under ctest, so each loads the atlases itself.
    static void SetUpTestSuite() {
        // The containers are static, so a repeated run in one process would otherwise list the
        // atlases twice and report their sprites as duplicates.
        atlases.clear();
        sprites.clear();
        std::ifstream indexFile(DataDir() + "/Atlas/index.json");
        // With false as the last argument a parse error gives a discarded value instead of an
        // exception. The lists then stay empty, and the tests fail on their first assertion with
        // the folder's name.
        const nlohmann::json index = nlohmann::json::parse(indexFile, nullptr, false);
        if (index.is_discarded()) {
            return;
        }
        // The atlases decoded at start, then those decoded only while drawn (a path under Atlas/).
        nlohmann::json names = index.value("atlases", nlohmann::json::array());
        for (const auto& name : index.value("onDemand", nlohmann::json::array())) {
            names.push_back(name);
        }
        for (const auto& name : names) {
            std::ifstream file(DataDir() + "/Atlas/" + name.get<std::string>() + ".json");
            // An atlas that does not parse is kept too, so the test of the atlases can name it as
            // broken.
            atlases.emplace_back(name.get<std::string>(), nlohmann::json::parse(file, nullptr, false));
            // A reference into the vector, good only until the next emplace_back may move the
            // elements.
            const nlohmann::json& j = atlases.back().second;
            if (j.is_discarded() || !j.contains("sprites")) {
                continue;
            }
            for (const auto& s : j["sprites"]) {
                // A name used twice keeps only the last sprite here; the set of names in the first
                // test is what reports the repeat.
                sprites[s.value("name", "")] = {atlases.back().first, s.value("x", 0), s.value("y", 0),
                                                s.value("w", 0), s.value("h", 0)};
            }
        }
    }
    static inline std::vector<std::pair<std::string, nlohmann::json>> atlases;
    static inline std::map<std::string, Sprite> sprites;
};

TEST_F(GeneratedArt, AtlasesAreWellFormedAndSpritesDoNotOverlap) {
    ASSERT_FALSE(atlases.empty()) << "no Atlas/index.json under " << DataDir();
    std::set<std::string> names;
    for (const auto& [atlas, j] : atlases) {
        SCOPED_TRACE(atlas);
        ASSERT_FALSE(j.is_discarded());
        // For a path under a folder this is the part after the last slash. Without a slash rfind
        // gives npos, and npos + 1 wraps to 0, so the whole name is compared.
        EXPECT_EQ(j["name"], atlas.substr(atlas.rfind('/') + 1));
        EXPECT_EQ(j["pixelsPerUnit"], 2);
        const int width = j["width"], height = j["height"];
        const PngSize png = ReadPngSize(DataDir() + "/Atlas/" + atlas + ".png");
        EXPECT_EQ(png.width, width);
        EXPECT_EQ(png.height, height);
        EXPECT_LE(width, 4096);
        EXPECT_LE(height, 4096);
        // Placement is compared within one atlas only, while names, declared outside the loop,
        // must be unique across the atlases.
        std::vector<Sprite> placed;
        for (const auto& s : j["sprites"]) {
            const Sprite sp{atlas, s["x"], s["y"], s["w"], s["h"]};
            const std::string name = s["name"];
            EXPECT_TRUE(sp.x >= 0 && sp.y >= 0 && sp.w > 0 && sp.h > 0 && sp.x + sp.w <= width &&
                        sp.y + sp.h <= height)
                << name << " lies outside the texture";
            const auto& border = s["border"];
            ASSERT_EQ(border.size(), 4u) << name;
            // Entries 0 and 2 are taken from the width, 1 and 3 from the height. The comparison is
            // strict, so at least one pixel is left between opposite borders.
            EXPECT_LT(int(border[0]) + int(border[2]), sp.w) << name << " has borders wider than itself";
            EXPECT_LT(int(border[1]) + int(border[3]), sp.h) << name << " has borders taller than itself";
            EXPECT_TRUE(names.insert(name).second) << name << " appears twice";
            placed.push_back(sp);
        }
        for (size_t a = 0; a < placed.size(); ++a) {
            // Starting at a + 1 compares a pair once and never a sprite with itself.
            for (size_t b = a + 1; b < placed.size(); ++b) {
                const Sprite &p = placed[a], &q = placed[b];
                // Two rectangles are apart when one ends before the other begins on either axis.
                // Touching edges pass: a sprite at x 0 with width 10 and one at x 10 do not
                // overlap.
                const bool apart =
                    p.x + p.w <= q.x || q.x + q.w <= p.x || p.y + p.h <= q.y || q.y + q.h <= p.y;
                EXPECT_TRUE(apart) << "sprites " << a << " and " << b << " overlap";
            }
        }
    }
}

TEST_F(GeneratedArt, EverySpriteTheGameNamesExists) {
    ASSERT_FALSE(sprites.empty()) << "no atlases under " << DataDir();
    std::vector<std::string> wanted = {
        "Card-Shadow",      "Card-Slot",       "Card-Slot-Stock", "Card-Slot-A",       "Card-Style-01",
        "Card-Style-02",    "Card-Lock",       "Card-Lock2",      "Flag_English",      "Flag_Polish",
        "Flag_Turkish",     "UI-Sparkle",      "UI-Crown",        "UI-Crown-Platinum", "UI-Medal-10",
        "UI-Medal-20",      "UI-Medal-All",    "UI-Hint-Frame",   "UI-Lock",           "UI-Star",
        "UI-Calendar-Cell", "UI-Frame-Select", "Tip-Button-01",   "Tip-Button-21"};
    const char* suits[] = {"Diamonds", "Hearts", "Spades", "Clubs"};
    // The empty style gives the plain names and the other adds its ending, as in
    // Card-Texture-JackHearts-s2. A style adds 1 front, 4 suit signs, 12 courts and 26 numbers, 43
    // names in all; with the 24 above and the 30 backs the list has 140.
    for (const std::string style : {"", "-s2"}) {
        wanted.push_back("Card-Front" + style);
        for (const char* suit : suits) {
            wanted.push_back(std::string("Card-Color-") + suit + style);
            for (const char* court : {"Jack", "Queen", "King"}) {
                wanted.push_back(std::string("Card-Texture-") + court + suit + style);
            }
        }
        for (int rank = 1; rank <= 13; ++rank) {
            char num[16];
            // The number is padded to two digits, so the ace is 01 and the king 13.
            std::snprintf(num, sizeof num, "%02d", rank);
            wanted.push_back(std::string("Card-Red-Num-") + num + style);
            wanted.push_back(std::string("Card-Black-Num-") + num + style);
        }
    }
    for (int back = 1; back <= 30; ++back) {
        char name[32];
        std::snprintf(name, sizeof name, "Card-Back-BG-%02d", back);
        wanted.push_back(name);
    }
    for (const std::string& name : wanted) {
        EXPECT_TRUE(sprites.count(name)) << name << " is missing";
    }
    // Card faces are assembled on the card's own size, and every back must match it.
    EXPECT_EQ(sprites["Card-Front"].w, 184);
    EXPECT_EQ(sprites["Card-Front"].h, 256);
    // Looking up a missing name with [] adds a sprite of zero size, so a missing back fails the
    // comparison instead of stopping the test. The width is checked on the first back and the
    // height on the last.
    EXPECT_EQ(sprites["Card-Back-BG-01"].w, sprites["Card-Front"].w);
    EXPECT_EQ(sprites["Card-Back-BG-30"].h, sprites["Card-Front"].h);
}

TEST(GeneratedBackdrops, NamedBackdropsExistAtFullSize) {
    const std::string folder = DataDir() + "/Textures/UI/BG";
    for (const char* name : {"BG01", "BG02", "BG03", "BG32", "BG33", "BG34", "BG29", "BG30", "BG31"}) {
        // A missing backdrop reads as 0 by 0 and fails both checks under its own name.
        const PngSize size = ReadPngSize(folder + "/" + name + ".png");
        EXPECT_EQ(size.width, 1080) << name;
        EXPECT_EQ(size.height, 1920) << name;
    }
    int count = 0;
    std::error_code ec;
    // With the error code, opening a missing folder gives an empty range instead of an exception,
    // so the count stays 0 and the last check fails.
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        count += entry.path().extension() == ".png" ? 1 : 0;
    }
    // The nine named backdrops alone are not enough; the folder needs at least three more.
    EXPECT_GE(count, 12);
}

} // namespace
