#include "platform/backend/sdl/sdl_context.h"
#include "platform/backend/sdl/sdl_drawing.h"
#include "platform/render/draw_list.h"
#include "platform/render/texture.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <future>
#include <cstdint>
#include <memory>
#include <vector>

// A window drawn on the CPU keeps its picture between frames, so SdlDrawing redraws only where the list
// changed; whatever it skips must look exactly as a whole redraw would.
namespace {

using platform::Color;
using platform::DrawItem;
using platform::DrawList;
using platform::Texture;

constexpr int kWidth = 96;
constexpr int kHeight = 128;

// A texture with a gradient and a soft alpha edge, so scaling and blending both show in the result.
std::shared_ptr<Texture> Gradient(int width, int height) {
    std::vector<std::uint8_t> pixels;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const bool edge = x == 0 || y == 0 || x == width - 1 || y == height - 1;
            pixels.insert(pixels.end(), {static_cast<std::uint8_t>(x * 255 / width),
                                         static_cast<std::uint8_t>(y * 255 / height), 90,
                                         static_cast<std::uint8_t>(edge ? 120 : 255)});
        }
    }
    return std::make_shared<Texture>(width, height, std::move(pixels), "gradient");
}

// A card: opaque but for its rounded corners and a soft left and top edge, so only the inside of it hides
// what lies beneath.
std::shared_ptr<Texture> RoundedCard(int width, int height) {
    std::vector<std::uint8_t> pixels;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const int dx = std::min(x, width - 1 - x);
            const int dy = std::min(y, height - 1 - y);
            const bool corner = dx + dy < 3 || x == 0 || y == 0;
            pixels.insert(pixels.end(), {static_cast<std::uint8_t>(200 + x % 50), static_cast<std::uint8_t>(y * 4),
                                         static_cast<std::uint8_t>(90 + x), static_cast<std::uint8_t>(corner ? 60 : 255)});
        }
    }
    return std::make_shared<Texture>(width, height, std::move(pixels), "card");
}

// A surface with a software renderer on it, drawn by one SdlDrawing.
struct Canvas {
    explicit Canvas(bool keepsPicture, Uint32 format = SDL_PIXELFORMAT_RGBA32) {
        surface = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, format);
        drawing = std::make_unique<platform::SdlDrawing>(SDL_CreateSoftwareRenderer(surface));
        drawing->SetKeepsPicture(keepsPicture);
    }
    ~Canvas() {
        drawing.reset();
        SDL_FreeSurface(surface);
    }
    void Draw(const DrawList& list) {
        drawing->Draw(list);
        SDL_RenderPresent(drawing->Renderer());
    }
    // Draws first, then first as apply changes it.
    void DrawChange(const DrawList& first, void (*apply)(DrawList&)) {
        DrawList second = first;
        apply(second);
        Draw(first);
        Draw(second);
    }
    std::vector<std::uint8_t> Pixels() const {
        const auto* bytes = static_cast<const std::uint8_t*>(surface->pixels);
        return std::vector<std::uint8_t>(bytes, bytes + static_cast<std::size_t>(surface->pitch) * kHeight);
    }
    SDL_Surface* surface = nullptr;
    std::unique_ptr<platform::SdlDrawing> drawing;
};

class SdlDrawingTest : public testing::Test {
protected:
    platform::SdlContext context_;
};

TEST_F(SdlDrawingTest, RedrawingOnlyTheChangedAreaMatchesAWholeRedraw) {
    ASSERT_TRUE(context_.Ok());
    const auto backdrop = Gradient(150, 200);
    const auto card = Gradient(30, 40);
    DrawList first;
    first.clearColor = {0.1f, 0.2f, 0.3f, 1};
    // Larger than the window, scaled down; a card scaled up; a tinted half-transparent card; a turned one;
    // one clipped to a panel.
    first.items.push_back({backdrop, {}, {-20, -30, 140, 190}, 0, Color{}});
    first.items.push_back({card, {0, 0, 30, 40}, {10, 10, 45, 60}, 0, Color{}});
    first.items.push_back({card, {5, 5, 20, 30}, {50, 70, 20, 30}, 0, Color{1, 0.5f, 0.5f, 0.6f}});
    first.items.push_back({card, {}, {30, 80, 30, 40}, 30, Color{}});
    DrawItem clipped{card, {}, {60, 10, 30, 40}, 0, Color{}};
    clipped.clipped = true;
    clipped.clip = {65, 0, 40, 30};
    first.items.push_back(clipped);
    first.items.push_back({nullptr, {}, {0, 120, 96, 8}, 0, Color{0, 0, 0, 0.5f}});

    struct Change {
        const char* what;
        void (*apply)(DrawList&);
    };
    const Change changes[] = {
        {"a card moves by a fraction of a pixel", [](DrawList& l) { l.items[1].target.x += 7.4f; }},
        {"the tinted card changes colour",
         [](DrawList& l) {
             l.items[2].color = Color{0.2f, 1, 1, 1};
         }},
        {"the turned card turns on", [](DrawList& l) { l.items[3].rotationDegrees = 75; }},
        {"the clipped card moves under its clip", [](DrawList& l) { l.items[4].target.y += 9; }},
        {"nothing changes", [](DrawList&) {}},
        {"an item goes", [](DrawList& l) { l.items.pop_back(); }},
    };
    for (const Change& change : changes) {
        Canvas partial(true);
        partial.DrawChange(first, change.apply);
        Canvas whole(false);
        whole.DrawChange(first, change.apply);
        EXPECT_EQ(partial.Pixels(), whole.Pixels()) << change.what;
    }
}

// On a target without alpha (a window) what a later opaque picture covers is not drawn; the picture must
// come out the same to the last bit: a column of overlapping cards with translucent tinted shadows, cards
// at fractions of a pixel, one turned, a fill, moved on a picture that keeps itself.
TEST_F(SdlDrawingTest, SkippingWhatOpaquePicturesCoverChangesNoPixel) {
    ASSERT_TRUE(context_.Ok());
    const auto backdrop = Gradient(150, 200);
    const auto card = RoundedCard(30, 40);
    DrawList first;
    first.items.push_back({backdrop, {}, {-20, -30, 140, 190}, 0, Color{}});
    for (int i = 0; i < 5; ++i) {
        const float x = 20 + 0.4f * static_cast<float>(i);
        const float y = 10 + 13.3f * static_cast<float>(i);
        first.items.push_back({card, {}, {x - 2, y - 2, 34, 44}, 0, Color{0, 0, 0, 0.35f}});
        first.items.push_back({card, {}, {x, y, 30, 40}, 0, Color{}});
    }
    first.items.push_back({card, {}, {60, 60, 30, 40}, 20, Color{}});
    first.items.push_back({nullptr, {}, {50, 90, 40, 10}, 0, Color{1, 0, 0, 0.5f}});
    first.items.push_back({card, {}, {55, 80, 30, 40}, 0, Color{}});
    const auto move = [](DrawList& l) {
        for (std::size_t i = 9; i < 11; ++i) {
            l.items[i].target.x += 9.5f;
            l.items[i].target.y -= 3;
        }
    };
    for (const bool keeps : {false, true}) {
        Canvas skipping(keeps, SDL_PIXELFORMAT_RGB888);
        skipping.drawing->SetSkipsCovered(true);
        Canvas drawingAll(keeps, SDL_PIXELFORMAT_RGB888);
        skipping.DrawChange(first, move);
        drawingAll.DrawChange(first, move);
        EXPECT_EQ(skipping.Pixels(), drawingAll.Pixels()) << (keeps ? "changed area" : "whole picture");
    }
}

// The start-up screen: a stretched fill under an opaque backdrop as large as the window. On a window the
// fill is hidden whole, so it is neither drawn nor scaled (a window-sized copy made for nothing), and the
// picture is still the one drawn with everything.
TEST_F(SdlDrawingTest, APictureWhollyUnderAnOpaqueOneIsNeverScaled) {
    ASSERT_TRUE(context_.Ok());
    const auto fill = Gradient(8, 8);
    const auto backdrop = RoundedCard(30, 40);
    DrawList list;
    list.items.push_back({fill, {}, {-50, -50, 200, 240}, 0, Color{}});
    // Only its opaque inside, stretched over the whole window.
    list.items.push_back({backdrop, {2, 2, 26, 36}, {0, 0, kWidth, kHeight}, 0, Color{}});
    Canvas skipping(true, SDL_PIXELFORMAT_RGB888);
    skipping.drawing->SetSkipsCovered(true);
    Canvas drawingAll(true, SDL_PIXELFORMAT_RGB888);
    skipping.Draw(list);
    drawingAll.Draw(list);
    EXPECT_EQ(skipping.drawing->ScaledCopies(), 1u);
    EXPECT_EQ(drawingAll.drawing->ScaledCopies(), 2u);
    EXPECT_EQ(skipping.Pixels(), drawingAll.Pixels());
}

// What the window sends to the screen is what Draw drew: nothing for an unchanged list, the old and new
// places of a moved card, everything for a list of another length.
TEST_F(SdlDrawingTest, TheDrawnAreasAreWhatChanged) {
    ASSERT_TRUE(context_.Ok());
    const auto card = Gradient(30, 40);
    DrawList first;
    first.items.push_back({card, {}, {10, 10, 30, 40}, 0, Color{}});
    first.items.push_back({card, {}, {50, 70, 30, 40}, 0, Color{}});
    struct Case {
        const char* what;
        void (*apply)(DrawList&);
        long pixels; // drawn, or -1: the whole window
    };
    const Case cases[] = {
        {"nothing changes", [](DrawList&) {}, 0},
        // 30 x 40 moved 4 px right: 34 x 40, and a pixel of filtering on each side.
        {"a card moves", [](DrawList& l) { l.items[0].target.x += 4; }, 36 * 42},
        {"an item goes", [](DrawList& l) { l.items.pop_back(); }, -1},
    };
    for (const Case& c : cases) {
        Canvas canvas(true);
        canvas.DrawChange(first, c.apply);
        long pixels = 0;
        for (const SDL_Rect& area : canvas.drawing->DrawnAreas()) {
            pixels += static_cast<long>(area.w) * area.h;
        }
        EXPECT_EQ(pixels, c.pixels < 0 ? kWidth * kHeight : c.pixels) << c.what;
    }
}

// A window drawn on the CPU draws a picture read from a file from its scaled copies alone, so the picture
// gives its pixels back; when the window's size asks for a new copy, the frame does not wait for the
// decoder: the old copy stands in, scaled, until the pixels are back, and then the picture is drawn as if it
// had never left.
TEST_F(SdlDrawingTest, AWindowDrawsAReleasedPictureFromACopyStandingInUntilItIsDecodedAgain) {
    ASSERT_TRUE(context_.Ok());
    const auto card = RoundedCard(30, 40);
    const auto list = [&](const std::shared_ptr<Texture>& backdrop, const platform::Rect& place) {
        DrawList l;
        l.items.push_back({backdrop, {}, place, 0, Color{}});
        l.items.push_back({card, {}, {20, 30, 30, 40}, 0, Color{}});
        return l;
    };
    const platform::Rect wide{-20, -30, 140, 190};
    const platform::Rect resized{0, 0, 96, 128};
    auto picture = Gradient(150, 200);
    std::promise<std::shared_ptr<const Texture>> decoded;
    const std::shared_future<std::shared_ptr<const Texture>> again = decoded.get_future().share();
    int redecodes = 0;
    picture->SetRedecode([&] {
        ++redecodes;
        return again;
    });
    Canvas window(true, SDL_PIXELFORMAT_RGB888);
    window.drawing->SetSkipsCovered(true);
    window.drawing->SetReleasesPictures(true);
    // The same picture, never released, on a canvas of its own: what each frame must show.
    Canvas reference(true, SDL_PIXELFORMAT_RGB888);
    reference.drawing->SetSkipsCovered(true);
    const auto kept = Gradient(150, 200);

    window.Draw(list(picture, wide));
    reference.Draw(list(kept, wide));
    EXPECT_FALSE(picture->HasPixels());
    EXPECT_EQ(window.Pixels(), reference.Pixels());
    // Drawn again whole, the copies are all it takes.
    window.drawing->Invalidate();
    window.Draw(list(picture, wide));
    EXPECT_EQ(window.Pixels(), reference.Pixels());
    EXPECT_EQ(redecodes, 0);

    // The window's size changed: the decoder is asked, and the frame draws the old copy meanwhile.
    window.drawing->Invalidate();
    window.Draw(list(picture, resized));
    EXPECT_EQ(redecodes, 1);
    EXPECT_FALSE(window.drawing->PicturesRestored());
    const std::vector<std::uint8_t> standIn = window.Pixels();
    // A point beside the card that the old copy holds.
    const std::size_t shown = (static_cast<std::size_t>(100) * kWidth + 70) * 4;
    EXPECT_NE(standIn[shown] | standIn[shown + 1] | standIn[shown + 2], 0) << "the stand-in shows";

    decoded.set_value(Gradient(150, 200));
    EXPECT_TRUE(window.drawing->PicturesRestored());
    window.Draw(window.drawing->LastDrawn());
    reference.Draw(list(kept, resized));
    EXPECT_EQ(window.Pixels(), reference.Pixels());
    EXPECT_FALSE(window.drawing->PicturesRestored());
    EXPECT_FALSE(picture->HasPixels());
}

// An atlas decoded at half size is drawn from the same regions, given in its art's pixels: each item
// shows what the halved pixels show when their own regions are named.
TEST_F(SdlDrawingTest, AHalvedPictureDrawsTheRegionsOfItsArt) {
    ASSERT_TRUE(context_.Ok());
    const std::shared_ptr<Texture> halved = RoundedCard(120, 160)->Halved();
    ASSERT_NE(halved, nullptr);
    // The same pixels, as a picture whose regions are its own.
    const auto own = std::make_shared<Texture>(halved->Width(), halved->Height(),
                                               std::vector<std::uint8_t>(halved->Pixels().begin(),
                                                                         halved->Pixels().end()),
                                               "own");
    const auto list = [](const std::shared_ptr<Texture>& picture, float scale) {
        const auto region = [scale](float x, float y, float w, float h) {
            return platform::Rect{x * scale, y * scale, w * scale, h * scale};
        };
        DrawList l;
        l.items.push_back({picture, {}, {0, 0, 96, 128}, 0, Color{}});
        // At the size it holds, larger, smaller, turned, tinted.
        l.items.push_back({picture, region(20, 40, 60, 80), {5, 5, 30, 40}, 0, Color{}});
        l.items.push_back({picture, region(0, 0, 60, 80), {40, 10, 45, 60}, 0, Color{}});
        l.items.push_back({picture, region(60, 80, 60, 80), {10, 80, 20, 26}, 0, Color{}});
        l.items.push_back({picture, region(20, 20, 40, 40), {50, 80, 30, 30}, 40, Color{1, 0.5f, 0.5f, 0.7f}});
        return l;
    };
    Canvas drawn(true, SDL_PIXELFORMAT_RGB888);
    drawn.Draw(list(halved, 1));
    Canvas expected(true, SDL_PIXELFORMAT_RGB888);
    expected.Draw(list(own, 0.5f));
    EXPECT_EQ(drawn.Pixels(), expected.Pixels());
}

// A window grown past what a halved picture holds draws it from the smaller pixels until the whole ones are
// decoded, then draws its last list again from those, as a picture never halved.
TEST_F(SdlDrawingTest, AHalvedPictureDecodedWholeIsDrawnFromItsWholePixels) {
    ASSERT_TRUE(context_.Ok());
    const auto whole = RoundedCard(120, 160);
    const std::shared_ptr<Texture> halved = whole->Halved();
    std::promise<std::shared_ptr<const Texture>> decoded;
    const std::shared_future<std::shared_ptr<const Texture>> again = decoded.get_future().share();
    halved->SetWhole([&] { return again; });
    const auto list = [](const std::shared_ptr<Texture>& picture) {
        DrawList l;
        l.items.push_back({picture, {10, 20, 60, 80}, {5, 5, 60, 80}, 0, Color{}});
        l.items.push_back({picture, {0, 0, 120, 160}, {30, 40, 60, 80}, 20, Color{}});
        return l;
    };
    Canvas window(true, SDL_PIXELFORMAT_RGB888);
    window.drawing->SetSkipsCovered(true);
    Canvas reference(true, SDL_PIXELFORMAT_RGB888);
    reference.drawing->SetSkipsCovered(true);
    reference.Draw(list(whole));

    halved->GrowLater();
    window.Draw(list(halved));
    const std::vector<std::uint8_t> smaller = window.Pixels();
    EXPECT_NE(smaller, reference.Pixels());
    EXPECT_FALSE(window.drawing->PicturesRestored());

    decoded.set_value(RoundedCard(120, 160));
    EXPECT_TRUE(window.drawing->PicturesRestored());
    window.Draw(window.drawing->LastDrawn());
    EXPECT_EQ(window.Pixels(), reference.Pixels());
    EXPECT_EQ(halved->Width(), 120);
    EXPECT_FALSE(window.drawing->PicturesRestored());
}

// A picture kept in the renderer's own layout is blitted straight from its pixels wherever it is drawn
// upright at its own size, with no copy, and shows what a copy of it would: at fractions of a pixel,
// tinted, clipped, partly off the window, after a move; a turned or scaled region still gets its copy.
TEST_F(SdlDrawingTest, APictureInTheRenderersLayoutIsDrawnFromItsOwnPixelsAsACopyWouldBe) {
    ASSERT_TRUE(context_.Ok());
    const auto list = [](const std::shared_ptr<Texture>& card, bool turnedAndScaled) {
        DrawList l;
        l.clearColor = {0.1f, 0.3f, 0.2f, 1};
        l.items.push_back({card, {0, 0, 30, 40}, {10, 10, 30, 40}, 0, Color{}});
        l.items.push_back({card, {10, 0, 20, 40}, {20.6f, 30.4f, 20, 40}, 0, Color{1, 0.5f, 0.5f, 0.6f}});
        l.items.push_back({card, {0, 0, 30, 40}, {-8.5f, 100, 30, 40}, 0, Color{}});
        DrawItem clipped{card, {0, 0, 30, 40}, {60, 10, 30, 40}, 0, Color{}};
        clipped.clipped = true;
        clipped.clip = {65, 0, 40, 30};
        l.items.push_back(clipped);
        if (turnedAndScaled) {
            l.items.push_back({card, {0, 0, 30, 40}, {50, 70, 30, 40}, 25, Color{}});
            l.items.push_back({card, {0, 0, 30, 40}, {60, 60, 45, 60}, 0, Color{}});
        }
        return l;
    };
    const auto rgba = RoundedCard(30, 40);
    const auto bgra = RoundedCard(30, 40);
    bgra->Reorder(platform::PixelOrder::bgra);
    const auto move = [](DrawList& l) { l.items[1].target.x += 9.5f; };
    for (const bool keeps : {false, true}) {
        for (const bool turnedAndScaled : {false, true}) {
            Canvas copies(keeps, SDL_PIXELFORMAT_RGB888);
            copies.drawing->SetSkipsCovered(true);
            Canvas views(keeps, SDL_PIXELFORMAT_RGB888);
            views.drawing->SetSkipsCovered(true);
            views.drawing->SetTarget(views.surface);
            views.DrawChange(list(bgra, turnedAndScaled), move);
            copies.DrawChange(list(rgba, turnedAndScaled), move);
            const char* what = turnedAndScaled ? "with a turned and a scaled copy" : "views only";
            EXPECT_EQ(views.Pixels(), copies.Pixels()) << what << (keeps ? ", changed area" : "");
            if (!keeps) {
                // Drawn whole each time: the copies are those of the last frame. Views hold no pixels; the
                // turned card, the scaled one (the part of it inside the window) and the card cut by the
                // window's edge at half a pixel (its 21 columns drawn on 22) are copies.
                constexpr std::size_t kCut = 22u * 28 * 4;
                EXPECT_GT(copies.drawing->ScaledBytes(), 0u) << what;
                EXPECT_EQ(views.drawing->ScaledBytes(), turnedAndScaled ? (30u * 40 + 36 * 60) * 4 + kCut : kCut)
                    << what;
            }
        }
    }
}

// A card half off the window's left edge, at a fraction of a pixel: the part inside rounds to a region that
// ended a pixel past the picture, so the whole picture was uploaded to draw it.
TEST_F(SdlDrawingTest, ARegionCutByTheWindowsEdgeIsCopiedAndThePictureNeverUploaded) {
    ASSERT_TRUE(context_.Ok());
    for (const float x : {-8.5f, -0.5f, 80.5f}) {
        const auto card = RoundedCard(30, 40);
        Canvas canvas(false);
        DrawList l;
        l.items.push_back({card, {0, 0, 30, 40}, {x, 100.5f, 30, 40}, 0, Color{}});
        canvas.Draw(l);
        EXPECT_EQ(card->backendData, nullptr) << x;
        EXPECT_GT(canvas.drawing->ScaledBytes(), 0u) << x;
    }
}

} // namespace
