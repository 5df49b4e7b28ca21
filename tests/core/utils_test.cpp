/*
 * Pins down the general helpers: time and number formatting, seeded random draws, hashing,
 * parsing, files, localisation, the Android package lookup and texture loading. The plain tests
 * call them without an engine, while those on the fixture need a headless one for its clock,
 * preferences, folders or bridge. The random generator is shared by all callers, so the tests that
 * compare sequences seed it right before drawing. Many checks are tables of input and expected
 * result, where each row stands for one rule.
 */
#include "core/utils.h"
#include "harness/headless_game.h"
#include "platform/android/recording_android_bridge.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <iterator>
#include <numeric>
#include <random>
#include <vector>

namespace {

TEST(UtilsTest, FormatTime) {
    // Minutes do not roll over into hours: 3725 seconds is 62 minutes and 5 seconds, and 6000
    // seconds gives three digits of minutes.
    const std::pair<int, const char*> cases[] = {{0, "00:00"},  {59, "00:59"},   {60, "01:00"},
                                                 {75, "01:15"}, {3725, "62:05"}, {6000, "100:00"}};
    for (const auto& [seconds, text] : cases) {
        EXPECT_EQ(Utils::FormatTime(seconds), text) << seconds;
    }
}

TEST(UtilsTest, ShufflingFewerThanTwoItemsDrawsNoNumber) {
    // Finds out whether a shuffle consumed random numbers. The seed is the same each time, so the
    // draw that follows equals the untouched one when the shuffle took nothing.
    auto nextDrawAfter = [](auto shuffle) {
        Utils::SeedRandom(1234);
        shuffle();
        return Utils::GetRandomInt(1000000);
    };
    const int untouched = nextDrawAfter([] {});
    std::vector<int> empty;
    std::vector<int> one{7};
    EXPECT_EQ(nextDrawAfter([&] { Utils::Shuffle(empty); }), untouched);
    EXPECT_EQ(nextDrawAfter([&] { Utils::Shuffle(one); }), untouched);
    EXPECT_EQ(one, std::vector<int>{7});
    std::vector<int> two{1, 2};
    // Two items do need a draw, which also proves that the probe can see one.
    EXPECT_NE(nextDrawAfter([&] { Utils::Shuffle(two); }), untouched);
}

TEST(UtilsTest, ShuffleIsAPermutationRepeatableBySeed) {
    std::vector<int> a(52);
    std::iota(a.begin(), a.end(), 0);
    std::vector<int> b = a;
    // Both vectors start equal and are shuffled under the same seed, so any difference would come
    // from state outside the seed.
    Utils::SeedRandom(42);
    Utils::Shuffle(a);
    Utils::SeedRandom(42);
    Utils::Shuffle(b);
    EXPECT_EQ(a, b);
    // Sorting must give back 0 to 51, which shows that no card was lost or doubled. The last check
    // rules out a shuffle that moves nothing.
    std::vector<int> sorted = a;
    std::sort(sorted.begin(), sorted.end());
    for (int i = 0; i < 52; ++i) {
        ASSERT_EQ(sorted[static_cast<size_t>(i)], i);
    }
    EXPECT_NE(a, sorted);
}

TEST(UtilsTest, RandomIntStaysInRange) {
    Utils::SeedRandom(7);
    for (int i = 0; i < 1000; ++i) {
        const int v = Utils::GetRandomInt(3);
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 3);
    }
    // The upper bound is excluded, so 1 leaves 0 as the sole result, and 0 is accepted and answers
    // 0 as well.
    EXPECT_EQ(Utils::GetRandomInt(0), 0);
    EXPECT_EQ(Utils::GetRandomInt(1), 0);
}

// The numbers a seed draws are fixed, whichever C++ library the build has: the desktop and the browser deal
// the same cards for a seed. (These are the draws the desktop's library made before they were written out.)
TEST(UtilsTest, ASeedDrawsTheSameNumbersInEveryBuild) {
    struct Case {
        std::uint32_t seed;
        std::vector<int> ints;
        std::vector<double> units;
    };
    // The draws are made in this order from one seed, so each depends on those before it.
    // Reordering the bounds, or using up a different number of raw values in one draw, shifts the
    // results that follow.
    const int maxima[] = {1, 2, 3, 7, 52, 1000, 1000000, 2147483647};
    const Case cases[] = {
        {1, {0, 1, 2, 6, 0, 128, 302332, 2145423169}, {0.23608897629816927, 0.39658072616260942, 0.38791074026056116}},
        {7, {0, 0, 2, 2, 22, 978, 723465, 978361139}, {0.30801276722410453, 0.26387084078474343, 0.086743435240611552}},
        {4000000000u, {0, 0, 2, 0, 2, 506, 48048, 311226114},
         {0.74607802223301478, 0.23366450437160008, 0.24134109026908673}},
    };
    for (const Case& c : cases) {
        Utils::SeedRandom(c.seed);
        for (size_t i = 0; i < std::size(maxima); ++i) {
            EXPECT_EQ(Utils::GetRandomInt(maxima[i]), c.ints[i]) << "seed " << c.seed << ", below " << maxima[i];
        }
        for (const double unit : c.units) {
            // The unit draws continue the sequence after the integers. They are compared exactly,
            // since even a difference in the last bit would mean a different calculation.
            EXPECT_EQ(Utils::GetRandomUnit(), unit) << "seed " << c.seed;
        }
    }
}

TEST(UtilsTest, Md5OfKnownStrings) {
    const std::pair<const char*, const char*> cases[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"The quick brown fox jumps over the lazy dog", "9e107d9d372bb6826bd81d3542a419d6"},
        // 56 bytes: the padding spills into a second block.
        {"12345678901234567890123456789012345678901234567890123456", "49f193adce178490e34d1b3a4ec0064c"},
        {"\xe4\xbd\xa0\xe5\xa5\xbd", "7eca689f0d3389d9dea66ae112e5cfd7"},
    };
    // The last row holds bytes above 0x7F, so the digest must treat the text as raw unsigned
    // bytes.
    for (const auto& [text, digest] : cases) {
        EXPECT_EQ(Utils::Md5Sum(text), digest) << text;
    }
}

TEST(UtilsTest, ParserIntFallsBackToTheDefault) {
    // The whole text must be one number, with spaces around it and a single sign allowed. Trailing
    // letters, a fraction or a second sign give the default, and so does 2147483648, one more than
    // an int can hold.
    const std::pair<const char*, int> cases[] = {
        {"42", 42},         {" -7 ", -7}, {"+5", 5},   {"", -1},    {"abc", -1},
        {"12abc", -1},      {"1.5", -1},  {"--3", -1}, {"+-3", -1}, {"2147483647", 2147483647},
        {"2147483648", -1}, {"-", -1}};
    for (const auto& [text, value] : cases) {
        EXPECT_EQ(Utils::ParserInt(text, -1), value) << '"' << text << '"';
    }
}

TEST(UtilsTest, ParseUmengParam) {
    using Map = std::map<std::string, std::string>;
    // Each closed pair of braces is one entry and text outside them is ignored. An entry needs
    // exactly one equals sign, so {pop_type=2=3} is skipped while {b=} gives an empty value.
    // Spaces stay part of the key, a repeated key keeps its last value and an unclosed brace adds
    // nothing.
    const std::pair<const char*, Map> cases[] = {
        {"", {}},
        {"{pop_type=2}", {{"pop_type", "2"}}},
        {"{show_type=1}{pop_type=2}", {{"show_type", "1"}, {"pop_type", "2"}}},
        {"{pop_type=2=3}{a=1}", {{"a", "1"}}},
        {"{ show_type =0}", {{" show_type ", "0"}}},
        {"{noequals}{b=2}", {{"b", "2"}}},
        {"}{a=1}", {{"a", "1"}}},
        {"{a=1}{a=2}", {{"a", "2"}}},
        {"{a=1", {}},
        {"x{a=1}y{b=}", {{"a", "1"}, {"b", ""}}},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(Utils::ParseUmengParam(text), expected) << text;
    }
}

TEST(UtilsTest, FromUnixTimeCountsMilliseconds) {
    // The first part is one full day, and 3661500 ms is 1 hour, 1 minute, 1 second and 500 ms. The
    // text form leaves the milliseconds out, so they are checked separately.
    const platform::DateTime t = Utils::FromUnixTime(86'400'000LL + 3'661'500);
    EXPECT_EQ(t.ToString(), "1970-01-02 01:01:01");
    EXPECT_EQ(t.millisecond, 500);
}

class UtilsWithEngineTest : public testing::Test {
protected:
    void SetUp() override { game.Start(); }
    harness::HeadlessGame game;
};

TEST_F(UtilsWithEngineTest, UnixTimeFollowsTheWallClock) {
    // The 999 ms are cut off and not rounded up, so the second stays at 1700000000 until it is
    // over.
    game.Engine().Clock().SetUnixMillis(1'700'000'000'999);
    EXPECT_EQ(Utils::GetUnixTime(), 1'700'000'000);
    game.StepSeconds(2);
    EXPECT_EQ(Utils::GetUnixTime(), 1'700'000'002);
}

TEST_F(UtilsWithEngineTest, LocalizationFallsBackToTheKey) {
    // EMPTY is a known key with no text, and it falls back to the key just like a key that is not
    // in the table.
    ASSERT_TRUE(game.Engine().GetLocalization().LoadCsv("KEY,English\nNEW_GAME,New Game\nEMPTY,\n"));
    EXPECT_EQ(Utils::GetLocalizationValue("NEW_GAME"), "New Game");
    EXPECT_EQ(Utils::GetLocalizationValue("EMPTY"), "EMPTY");
    EXPECT_EQ(Utils::GetLocalizationValue("Untranslated text"), "Untranslated text");
}

TEST_F(UtilsWithEngineTest, FileHelpers) {
    // Neither BG nor sub has been made by this test, so creating the file has to create its
    // folders too.
    const std::string file = Utils::GetDataPath() + "/BG/sub/picture.bin";
    const std::uint8_t bytes[] = {1, 2, 3};
    EXPECT_FALSE(Utils::isFileExists(file));
    Utils::CreateFile(file, bytes);
    EXPECT_TRUE(Utils::isFileExists(file));
    EXPECT_EQ(std::filesystem::file_size(file), 3u);
    Utils::DeleteFile(file);
    EXPECT_FALSE(Utils::isFileExists(file));
    Utils::DeleteFile(file); // a missing file is no error
    // BG is left over from the file above, so this call also meets a folder that already exists.
    Utils::CreateFolder(Utils::GetDataPath() + "/BG");
    EXPECT_TRUE(std::filesystem::is_directory(Utils::GetDataPath() + "/BG"));
}

TEST_F(UtilsWithEngineTest, PackageLookupWalksTheInstalledApplications) {
    EXPECT_FALSE(Utils::IsPackageInstalled("com.example.mail")) << "off Android nothing is installed";

    auto bridge = std::make_unique<platform::RecordingAndroidBridge>();
    // The engine takes ownership of the bridge on the next line. This plain pointer is kept for
    // scripting it and is good only while the engine holds that bridge.
    auto* android = bridge.get();
    game.Engine().SetAndroidBridge(std::move(bridge));
    // Answers are scripted by method name, one for each link of the lookup: activity, package
    // manager, flag, list and size. The objects carry different numbers so that they stay
    // distinct.
    android->SetAnswer("currentActivity", platform::JavaObject{1, "Activity"});
    android->SetAnswer("getPackageManager", platform::JavaObject{2, "PackageManager"});
    android->SetAnswer("GET_META_DATA", 128);
    android->SetAnswer("getInstalledApplications", platform::JavaObject{3, "List"});
    android->SetAnswer("size", 3);
    android->SetHandler("get", [](const std::vector<platform::JavaValue>& args) -> platform::JavaValue {
        return platform::JavaObject{10 + std::get<int>(args.at(0)), "ApplicationInfo"};
    });
    int next = 0;
    const std::vector<std::string> names{"com.example.chat", "com.example.mail", "com.example.maps"};
    // The handler is not told which application is being read, so it hands out the names in order
    // of asking. This works as long as the lookup reads each name once, from the front. Both
    // locals are captured by reference and must outlive the calls.
    android->SetHandler("packageName", [&](const std::vector<platform::JavaValue>&) -> platform::JavaValue {
        return names[static_cast<size_t>(next++ % 3)];
    });

    EXPECT_TRUE(Utils::IsPackageInstalled("com.example.mail"));
    EXPECT_EQ(android->CountCalls("packageName"), 2u) << "stops at the first match";
    EXPECT_EQ(android->CountCalls("getInstalledApplications"), 1u);
    // The first lookup stopped after two names, so without this reset the second would begin at
    // the third one. Now it sees all three and finds no match.
    next = 0;
    EXPECT_FALSE(Utils::IsPackageInstalled("com.example.none"));
}

} // namespace

namespace {

// Starts Utils::SetTexture as a frame task of its own.
class TextureLoader : public platform::Component {
public:
    void Load(platform::UiTexture* target, const std::string& url) {
        StartTask(Utils::SetTexture(target, url));
    }
};

TEST_F(UtilsWithEngineTest, SetTextureLoadsAPictureOnALaterFrame) {
    // A 2 x 1 picture written by the engine's own screenshot path.
    platform::DrawList list;
    list.clearColor = {1, 0, 0, 1};
    const std::string picture = game.DataPath() + "/BG/red.png";
    Utils::CreateFolder(game.DataPath() + "/BG");
    ASSERT_TRUE(game.Backend().SaveScreenshot(picture, list));

    auto* object = game.Engine().Scenes().CreateObject("backdrop");
    auto* texture = object->AddComponent<platform::UiTexture>();
    auto* loader = object->AddComponent<TextureLoader>();
    loader->Load(texture, picture);
    // Starting the load must not fill the widget at once; the picture arrives while the following
    // frames are stepped.
    EXPECT_EQ(texture->MainTexture(), nullptr);
    game.Step(2);
    ASSERT_NE(texture->MainTexture(), nullptr);
    EXPECT_EQ(texture->MainTexture()->Width(), 720);

    const auto before = texture->MainTexture();
    // The missing picture is given as a file URL, where the first load used a bare path. The
    // texture from the first load is held for comparison.
    loader->Load(texture, "file:///" + game.DataPath() + "/BG/missing.png");
    game.Step(2);
    EXPECT_EQ(texture->MainTexture(), before) << "a failed load leaves the widget unchanged";
}

} // namespace

namespace {

// A seeded sequence belongs to the engine it was seeded under: a new engine (a new start of the app, the
// next test) draws a fresh one, and seeding after the start repeats the seeded one.
TEST(UtilsTest, ANewEngineDrawsAFreshSequenceAndSeedingAfterItRepeats) {
    // The braces fix the order of the two draws. With a range of 2^30 for each, two sequences that
    // differ are very unlikely to match by chance.
    auto firstDraws = [] {
        return std::vector<int>{Utils::GetRandomInt(1 << 30), Utils::GetRandomInt(1 << 30)};
    };
    harness::HeadlessGame game;
    game.Start();
    Utils::SeedRandom(5);
    const std::vector<int> seeded = firstDraws();
    // The seed is set again just before the restart. If it outlived the engine, the next two draws
    // would equal the seeded ones and the check would fail.
    Utils::SeedRandom(5);
    game.Restart();
    EXPECT_NE(firstDraws(), seeded);
    Utils::SeedRandom(5);
    EXPECT_EQ(firstDraws(), seeded);
}

} // namespace
