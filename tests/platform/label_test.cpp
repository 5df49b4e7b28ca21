/*
 * Follows text from markup to pixels: TextMarkup splits colour tags into runs, the rasterizer
 * measures strings and caches their pictures, and Label lays the runs out as lines of pieces that
 * end up in the draw list. The parser and rasterizer tests work on those classes alone, while
 * LabelTest starts a headless game and hangs its labels under a UiRoot. Many expected sizes come
 * from the backend's own measurement or from the layout's line height instead of fixed numbers, so
 * they follow the font. The final tests step the engine, then examine the draw list and a saved
 * screenshot.
 */
#include "harness/headless_game.h"
#include "platform/backend/sdl/sdl_rasterizer.h"
#include "platform/ui/label.h"
#include "platform/ui/text_markup.h"
#include "platform/ui/ui_root.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

namespace {

using platform::Color;
using platform::Label;
using platform::TextMarkup;

// Components run from 0 to 1, so ff in a tag has to parse to exactly 1 to equal these.
constexpr Color kRed{1, 0, 0, 1};
constexpr Color kGreen{0, 1, 0, 1};

TEST(TextMarkupTest, ParsesColourRuns) {
    using Runs = std::vector<TextMarkup::Run>;
    // A tag may carry a fourth pair of digits for alpha: hex 80 is 128, divided by 255. Runs are
    // compared exactly, so the expected value uses the same division.
    const Color half{1, 0, 0, 128 / 255.0f};
    // Colours nest like a stack: in the a, b, c, d row the first [-] returns from green to red and
    // the second to no colour. Neighbouring runs of equal colour merge into one, and a [-] with
    // nothing open disappears. A tag that is not exactly right stays as text, such as one with
    // seven digits, a non-hex letter or no closing bracket.
    const struct {
        const char* text;
        Runs runs;
    } cases[] = {
        {"", {}},
        {"plain", {{"plain", std::nullopt}}},
        {"[ff0000]red[-] and", {{"red", kRed}, {" and", std::nullopt}}},
        {"[FF0000]up[-]", {{"up", kRed}}},
        {"[ff0000]a[00ff00]b[-]c[-]d", {{"a", kRed}, {"b", kGreen}, {"c", kRed}, {"d", std::nullopt}}},
        {"[ff0000]a[-][ff0000]b[-]", {{"ab", kRed}}},
        {"[ff000080]a", {{"a", half}}},
        {"x[-]y", {{"xy", std::nullopt}}},
        {"[b]x[/b] [ff00001] [gg0000] [ff0000", {{"[b]x[/b] [ff00001] [gg0000] [ff0000", std::nullopt}}},
        {"[[ff0000]]", {{"[", std::nullopt}, {"]", kRed}}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TextMarkup::Parse(c.text), c.runs) << c.text;
    }
    // Removes only what the parser accepts as a tag, so [x] stays in the text.
    EXPECT_EQ(TextMarkup::Strip("[ff0000]5[-] cards [x]"), "5 cards [x]");
}

TEST(TextRasterizerTest, PicksTheFontByScriptAndCachesPictures) {
    platform::SdlRasterizer rasterizer(harness::HeadlessGame::FontFolder());
    const auto latin = rasterizer.MeasureText("Aa", 40, false);
    const auto cjk = rasterizer.MeasureText("中文", 40, false);
    ASSERT_GT(latin.width, 0);
    EXPECT_GT(cjk.height, latin.height) << "CJK text is set in the taller CJK font";
    EXPECT_GT(rasterizer.MeasureText("Aa", 40, true).width, latin.width) << "bold is wider";

    const auto first = rasterizer.RenderText("Hello", 30, false);
    ASSERT_NE(first, nullptr);
    // Layout relies on measured widths, so a picture of another width would leave gaps or overlaps
    // between pieces.
    EXPECT_EQ(first->Width(), rasterizer.MeasureText("Hello", 30, false).width);
    // Pointer equality shows that the picture came from the cache. Size is part of the key, so 31
    // needs a new picture; the count of 2 covers sizes 30 and 31, and neither the repeat nor the
    // measuring adds to it.
    EXPECT_EQ(rasterizer.RenderText("Hello", 30, false), first);
    EXPECT_NE(rasterizer.RenderText("Hello", 31, false), first);
    EXPECT_EQ(rasterizer.Text().RenderedCount(), 2);
    EXPECT_EQ(rasterizer.RenderText("", 30, false), nullptr);

    // The <= makes one more distinct text than the cache holds, on top of the two pictures from
    // above, so older entries must be dropped for the count to stop at the limit.
    for (std::size_t i = 0; i <= platform::SdlTextRenderer::kMaxCachedTexts; ++i) {
        rasterizer.RenderText(std::to_string(i), 8, false);
    }
    EXPECT_EQ(rasterizer.Text().CachedCount(), platform::SdlTextRenderer::kMaxCachedTexts);
}

TEST(TextRasterizerTest, WithoutFontsTextIsEstimatedAndNotDrawn) {
    platform::SdlRasterizer noFonts(testing::TempDir() + "no-such-font-folder");
    // Without a font the width is estimated as 5 characters times 0.6 of size 10, which is 30.
    EXPECT_EQ(noFonts.MeasureText("abcde", 10, false).width, 30);
    EXPECT_EQ(noFonts.RenderText("abcde", 10, false), nullptr);
    platform::HeadlessBackend bare;
    // The last two bytes form a single code point, so the width is 3 times 6. Counting bytes would
    // give 24.
    EXPECT_EQ(bare.MeasureText("ab\xC3\xA9", 10, false).width, 18) << "0.6 of the size per code point";
    EXPECT_EQ(bare.RenderText("abc", 10, false), nullptr);
}

class LabelTest : public testing::Test {
protected:
    void SetUp() override {
        game.Start();
        root = game.Engine().Scenes().CreateObject("UI Root");
        root->AddComponent<platform::UiRoot>();
    }

    // Overflow, wrapping and markup stay at the label's defaults, and tests change them
    // afterwards. Each call adds another child to root, so labels made earlier in a test remain in
    // the scene and in its draw list.
    Label* MakeLabel(const std::string& text, float width, float height, float fontSize = 30) {
        auto* label = root->CreateChild("label")->AddComponent<Label>();
        label->SetSize(width, height);
        label->SetFontSize(fontSize);
        label->SetText(text);
        return label;
    }

    // Measures regular weight. The default of 30 matches the default font size of MakeLabel, so
    // the result can be used directly as a label width as long as one UI unit is one window pixel.
    float Measure(const std::string& text, int pixelSize = 30) {
        return static_cast<float>(game.Backend().MeasureText(text, pixelSize, false).width);
    }

    // The text of each laid-out line.
    static std::vector<std::string> Lines(const Label& label) {
        std::vector<std::string> lines;
        for (const auto& line : label.Layout().lines) {
            // Joins the pieces of a line, so a comparison does not depend on where colours split
            // it.
            std::string text;
            for (const auto& piece : line.pieces) {
                text += piece.text;
            }
            lines.push_back(text);
        }
        return lines;
    }

    harness::HeadlessGame game;
    platform::SceneObject* root = nullptr;
};

TEST_F(LabelTest, BreaksLinesAtNewlinesAndWrapsToTheWidth) {
    using Lines_ = std::vector<std::string>;
    // Widths are the measured text plus 1, which leaves room for rounding but not for another
    // letter. Spaces at a break are dropped, even two of them, and an empty line between newlines
    // is kept. A word wider than the label is cut between characters, as is text written without
    // spaces. Tags take no width and do not split a word, and empty text gives no lines at all.
    const struct {
        std::string text;
        float width;
        bool wrap;
        Lines_ lines;
    } cases[] = {
        {"aaaa bbbb cccc", Measure("aaaa bbbb") + 1, true, {"aaaa bbbb", "cccc"}},
        {"aaaa bbbb cccc", Measure("aaaa bbbb") + 1, false, {"aaaa bbbb cccc"}},
        {"abcd  abcd", Measure("abcd") + 1, true, {"abcd", "abcd"}},
        {"a\nb\r\n\nc", 500, true, {"a", "b", "", "c"}},
        {"abcdefghijkl", Measure("abcd") + 1, true, {"abcd", "efgh", "ijkl"}},
        {"\xE4\xB8\x80\xE4\xBA\x8C\xE4\xB8\x89\xE5\x9B\x9B",
         Measure("\xE4\xB8\x80\xE4\xBA\x8C") + 1,
         true,
         {"\xE4\xB8\x80\xE4\xBA\x8C", "\xE4\xB8\x89\xE5\x9B\x9B"}},
        {"[ff0000]aaaa[-] bb[00ff00]bb[-] cccc", Measure("aaaa bbbb") + 1, true, {"aaaa bbbb", "cccc"}},
        {"", 100, true, {}},
    };
    for (const auto& c : cases) {
        Label* label = MakeLabel(c.text, c.width, 1000);
        label->SetWrap(c.wrap);
        // This mode keeps the font size, so the widths measured at 30 stay valid; the height of
        // 1000 leaves room for every line.
        label->SetOverflow(Label::Overflow::clampContent);
        EXPECT_EQ(Lines(*label), c.lines) << c.text;
        for (const auto& line : label->Layout().lines) {
            // The huge bound stands for no limit, since an unwrapped line may run past the label.
            EXPECT_LE(line.width, c.wrap ? c.width : 1e9f) << c.text;
        }
    }
}

TEST_F(LabelTest, MarkupColoursThePiecesAndTheWidgetColourTheRest) {
    Label* label = MakeLabel("[ff0000]5[-] cards", 500, 100);
    label->SetColor(kGreen);
    // The piece outside the tags stores no colour of its own. The widget's green is filled in only
    // when the draw list is built, as the item colours below show.
    const auto& pieces = label->Layout().lines.at(0).pieces;
    ASSERT_EQ(pieces.size(), 2u);
    EXPECT_EQ(pieces[0].color, kRed);
    EXPECT_EQ(pieces[1].color, std::nullopt);
    EXPECT_NEAR(pieces[1].x, pieces[0].width, 1e-3);

    const auto& list = game.Engine().BuildDrawList();
    ASSERT_EQ(list.items.size(), 2u);
    EXPECT_EQ(list.items[0].color, kRed);
    EXPECT_EQ(list.items[1].color, kGreen);
    // With markup off the tags are ordinary characters and appear in the line.
    label->SetMarkup(false);
    EXPECT_EQ(Lines(*label), std::vector<std::string>{"[ff0000]5[-] cards"});
}

TEST_F(LabelTest, ShrinksToFitAndResizesToTheText) {
    // The label keeps its default overflow, which reduces the font size. Any tiny size would fit
    // in 200, so the lower bound of 170 is what forces the search to stop near the largest one.
    Label* shrunk = MakeLabel("A caption much too long", 200, 60, 40);
    shrunk->SetWrap(false);
    const auto& layout = shrunk->Layout();
    EXPECT_LT(layout.fontSize, 40);
    EXPECT_LE(layout.width, 200.5f);
    EXPECT_GT(layout.width, 170) << "the largest size that fits, not any smaller one";

    Label* wrapped = MakeLabel("one two three four five six", 200, 90, 40);
    EXPECT_LE(wrapped->PrintedHeight(), 90.5f);
    EXPECT_GT(wrapped->Layout().lines.size(), 1u) << "wraps before shrinking";

    Label* shortText = MakeLabel("OK", 200, 60, 40);
    EXPECT_FLOAT_EQ(shortText->Layout().fontSize, 40) << "never grows";

    Label* oneLine = MakeLabel("one two three four", 1000, 1000, 40);
    oneLine->SetMaxLines(1);
    EXPECT_EQ(oneLine->Layout().lines.size(), 1u);

    Label* resized = MakeLabel("Hello", 10, 10);
    // No frame is stepped before the size is read, so Width and Height must already reflect the
    // current text, here and after the next SetText.
    resized->SetOverflow(Label::Overflow::resizeFreely);
    EXPECT_FLOAT_EQ(resized->Width(), Measure("Hello"));
    EXPECT_FLOAT_EQ(resized->Height(), resized->Layout().lineHeight);
    resized->SetText("Hello\nagain");
    EXPECT_FLOAT_EQ(resized->Height(), 2 * resized->Layout().lineHeight);

    // The width is kept, so the text wraps into two lines. Spacing counts between lines and not
    // after the last, giving two line heights plus 4.
    Label* taller = MakeLabel("aaaa bbbb cccc", Measure("aaaa bbbb") + 1, 10);
    taller->SetSpacingY(4);
    taller->SetOverflow(Label::Overflow::resizeHeight);
    EXPECT_FLOAT_EQ(taller->Height(), 2 * taller->Layout().lineHeight + 4);

    Label* clamped = MakeLabel("a\nb\nc", 100, 0);
    clamped->SetOverflow(Label::Overflow::clampContent);
    // Room for two and a half lines: the third would not fit whole and is dropped. The size is set
    // only now because it depends on the line height of the finished label.
    clamped->SetSize(100, 2.5f * clamped->Layout().lineHeight);
    EXPECT_EQ(Lines(*clamped), (std::vector<std::string>{"a", "b"}));
}

TEST_F(LabelTest, AlignsLinesInsideTheRectangle) {
    using H = Label::Alignment;
    using V = Label::VerticalAlignment;
    const float w = Measure("Hi");
    // The 400 by 200 rectangle is centred on the origin with y pointing up, so it spans -200 to
    // 200 and -100 to 100. A line's top is top plus topLines line heights: middle puts it half a
    // line above 0, bottom one full line above -100. For right alignment x is 200 minus the text
    // width.
    const struct {
        H horizontal;
        V vertical;
        float x;
        float top; // with h the line height
        float topLines;
    } cases[] = {
        {H::left, V::top, -200, 100, 0},
        {H::center, V::middle, -w / 2, 0, 0.5f},
        {H::right, V::bottom, 200 - w, -100, 1},
    };
    for (const auto& c : cases) {
        Label* label = MakeLabel("Hi", 400, 200);
        label->SetAlignment(c.horizontal);
        label->SetVerticalAlignment(c.vertical);
        const auto& layout = label->Layout();
        ASSERT_EQ(layout.lines.size(), 1u);
        EXPECT_NEAR(layout.lines[0].x, c.x, 1e-3);
        EXPECT_NEAR(layout.lines[0].top, c.top + c.topLines * layout.lineHeight, 1e-3);
    }
}

TEST_F(LabelTest, RendersAtTheWindowsPixelSizeAndOnlyOnce) {
    Label* label = MakeLabel("Score", 400, 100, 32);
    label->SetOverflow(Label::Overflow::resizeFreely);
    EXPECT_EQ(label->Layout().pixelSize, 32);
    // Lets the first drawing happen before the count is taken; the five idle frames after it must
    // not raise the count.
    game.Step(2);
    const auto drawn = game.Engine().DrawnFrames();
    game.Step(5);
    EXPECT_EQ(game.Engine().DrawnFrames(), drawn) << "an idle label draws nothing";
    const auto first = game.Engine().BuildDrawList().items.at(0).texture;
    EXPECT_EQ(game.Engine().BuildDrawList().items.at(0).texture, first)
        << "an unchanged label reuses its picture";

    game.Backend().SetSize({1080, 1920});
    game.Step();
    // The window grows from 720 to 1080 pixels across, a factor of 1.5, so size 32 is now rendered
    // at 48 pixels.
    EXPECT_EQ(label->Layout().pixelSize, 48);
    const auto& item = game.Engine().BuildDrawList().items.at(0);
    EXPECT_NE(item.texture, first);
    // Equal widths and a whole-numbered x let picture pixels fall exactly on window pixels;
    // otherwise the text would be resampled and blurred.
    EXPECT_FLOAT_EQ(item.target.w, static_cast<float>(item.texture->Width())) << "drawn one to one";
    EXPECT_FLOAT_EQ(item.target.x, std::round(item.target.x));
}

TEST_F(LabelTest, ScreenshotShowsTheTextInItsColours) {
    // Black differs from both text colours, so the gap between the labels can be checked at the
    // end.
    game.Engine().Renderer().clearColor = {0, 0, 0, 1};
    Label* red = MakeLabel("[ff0000]\xE2\x96\x88\xE2\x96\x88\xE2\x96\x88[-]", 400, 150, 120);
    // UI y points up while image rows run down, so a label at +300 is found above the middle row,
    // at 340.
    red->Object()->SetLocalPosition({0, 300});
    Label* green = MakeLabel("\xE2\x96\x88\xE2\x96\x88\xE2\x96\x88", 400, 150, 120);
    green->SetColor(kGreen);
    green->Object()->SetLocalPosition({0, -300});
    game.Step();

    const std::string path = game.DataPath() + "-label.png";
    ASSERT_TRUE(game.Backend().SaveScreenshot(path, game.Engine().BuildDrawList()));
    std::ifstream in(path, std::ios::binary);
    // The empty braces become a default stream iterator, which marks the end of the file.
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), {});
    // Deleted before the checks that follow, so a failed decode leaves no file behind.
    std::filesystem::remove(path);
    const auto shot = game.Backend().DecodeImage(bytes, "shot");
    ASSERT_NE(shot, nullptr);
    const auto pixel = [&](int x, int y) {
        // Pixels are stored row by row with four bytes each. For (360, 340) in a 720 wide shot
        // that is (340 * 720 + 360) * 4 = 980640; the fourth byte, alpha, is not compared.
        const auto at = (static_cast<std::size_t>(y) * shot->Width() + x) * 4;
        return std::vector<int>{shot->Pixels()[at], shot->Pixels()[at + 1], shot->Pixels()[at + 2]};
    };
    // Full blocks fill the middle of each label: (360, 640 - 300) and (360, 640 + 300) in window pixels.
    EXPECT_EQ(pixel(360, 340), (std::vector<int>{255, 0, 0}));
    EXPECT_EQ(pixel(360, 940), (std::vector<int>{0, 255, 0}));
    EXPECT_EQ(pixel(360, 640), (std::vector<int>{0, 0, 0}));
}

} // namespace
