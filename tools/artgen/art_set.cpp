/*
 * Draws the game's pictures and writes them as PNG files, with an index of the atlases, and can
 * lay them out on one large sheet for viewing. Generate() fills one atlas builder per worker
 * thread, draws icons and backdrops on further threads, and joins them all before it writes the
 * index. WriteContactSheet() uses both the builders kept in memory and the PNG files on disk, so
 * it needs an earlier Generate() on the same object and folder. The two helpers at the top paint
 * interface sprites for the sheet's mock table.
 */
#include "art_set.h"

#include "backdrop_art.h"
#include "card_back_art.h"
#include "card_composer.h"
#include "card_layout.h"
#include "card_parts_art.h"
#include "flag_art.h"
#include "platform/render/reduced_picture.h"
#include "png_file.h"
#include "settings/backdrop_tile.h"
#include "ui_art.h"

#include <atomic>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <thread>

namespace artgen {

namespace {

// The folder under Atlas/ of the atlases decoded only while drawn.
constexpr const char* kBacksFolder = "Backs";

// Draws a 9-slice sprite stretched over (x, y, w, h) in target pixels; k is target pixels per sprite pixel.
void DrawSliced(const Canvas& target, const AtlasBuilder& atlas, const std::string& name, double x, double y,
                double w, double h, double k) {
    // An unknown sprite name draws nothing and reports nothing; the gap on the sheet is the only
    // sign.
    const Canvas* s = atlas.Find(name);
    if (s == nullptr) {
        return;
    }
    // The border counts bottom before top, while the canvas counts y downwards. So the top border
    // b[3] gives the first row edge, and the bottom b[1] is taken off the height.
    const std::array<int, 4> b = atlas.Border(name); // left, bottom, right, top
    const double sx[4] = {0, double(b[0]), double(s->Width() - b[2]), double(s->Width())};
    const double sy[4] = {0, double(b[3]), double(s->Height() - b[1]), double(s->Height())};
    // Whole-pixel slice edges keep the pieces from showing seams where they meet.
    const double dx[4] = {std::round(x), std::round(x + b[0] * k), std::round(x + w - b[2] * k),
                          std::round(x + w)};
    const double dy[4] = {std::round(y), std::round(y + b[3] * k), std::round(y + h - b[1] * k),
                          std::round(y + h)};
    cairo_t* cr = target.Cr();
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            const double sw = sx[i + 1] - sx[i], sh = sy[j + 1] - sy[j];
            const double dw = dx[i + 1] - dx[i], dh = dy[j + 1] - dy[j];
            // A border of 0 gives an empty slice, and a target narrower than its two borders a
            // negative middle. Skipping both also keeps the divisions by sw and sh below from
            // meeting zero.
            if (sw <= 0 || sh <= 0 || dw <= 0 || dh <= 0) {
                continue;
            }
            // Saved and restored for each piece, because the clip and the scale would otherwise
            // add up from one piece to the next.
            cairo_save(cr);
            cairo_rectangle(cr, dx[i], dy[j], dw, dh);
            cairo_clip(cr);
            cairo_translate(cr, dx[i], dy[j]);
            cairo_scale(cr, dw / sw, dh / sh);
            // The whole sprite is the source, shifted so that this slice's corner lies on the
            // origin; the clip hides the other slices.
            cairo_set_source_surface(cr, s->Surface(), -sx[i], -sy[j]);
            cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BILINEAR);
            // Bilinear sampling at the sprite's rim reaches past its last pixel. PAD repeats that
            // pixel, where the default would blend in transparency and fade the edge.
            cairo_pattern_set_extend(cairo_get_source(cr), CAIRO_EXTEND_PAD);
            cairo_paint(cr);
            cairo_restore(cr);
        }
    }
}

// Draws a sprite at its natural size (scaled by k) centred on (cx, cy), tinted when tint has alpha.
void DrawIcon(const Canvas& target, const AtlasBuilder& atlas, const std::string& name, double cx, double cy,
              double k, const Rgba& tint) {
    const Canvas* s = atlas.Find(name);
    if (s == nullptr) {
        return;
    }
    cairo_t* cr = target.Cr();
    cairo_save(cr);
    cairo_translate(cr, cx - s->Width() * k / 2, cy - s->Height() * k / 2);
    cairo_scale(cr, k, k);
    // A tint uses the sprite as a mask: its alpha gives the shape and its own colours are lost.
    // Callers pass an alpha of 0 to keep the sprite's colours.
    if (tint.a > 0) {
        cairo_set_source_rgba(cr, tint.r, tint.g, tint.b, tint.a);
        cairo_mask_surface(cr, s->Surface(), 0, 0);
    } else {
        cairo_set_source_surface(cr, s->Surface(), 0, 0);
        cairo_paint(cr);
    }
    cairo_restore(cr);
}

} // namespace

// A picture that cannot be written does not stop the others, and the index is written all the
// same. Only a folder error returns before the drawing starts.
bool ArtSet::Generate(const std::string& folder) {
    std::error_code ec;
    std::filesystem::create_directories(folder + "/Atlas", ec);
    std::filesystem::create_directories(folder + "/Textures/UI/BG", ec);
    std::filesystem::create_directories(folder + "/" + BackdropTile::kFolder, ec);
    std::filesystem::create_directories(folder + "/Icons", ec);
    if (ec) {
        std::fprintf(stderr, "artgen: cannot create folders under %s\n", folder.c_str());
        return false;
    }
    // All five builders exist before the first thread starts, and each is then filled by one
    // worker only. They are members because the contact sheet draws from them afterwards.
    cards = std::make_unique<AtlasBuilder>("Cards");
    ui = std::make_unique<AtlasBuilder>("UI");
    flags = std::make_unique<AtlasBuilder>("Flags");
    start = std::make_unique<AtlasBuilder>("Start");
    backs = std::make_unique<AtlasBuilder>("Backs");
    std::atomic<bool> ok = true;
    std::vector<std::thread> workers;
    workers.emplace_back([&] {
        CardPartsArt::AddParts(*cards);
        CardPartsArt::AddStylePreviews(*cards);
        // Write stands left of && so that it runs even when ok is already false.
        ok = cards->Write(folder + "/Atlas") && ok;
    });
    // The table shows one back and only the chooser all 32 (6 MB decoded), so each back is a picture of its
    // own, decoded while it is drawn.
    workers.emplace_back([&] {
        CardBackArt::AddAll(*backs);
        ok = backs->WriteEach(folder + "/Atlas/" + kBacksFolder) && ok;
    });
    workers.emplace_back([&] {
        UiArt::AddAll(*ui);
        ok = ui->Write(folder + "/Atlas") && ok;
    });
    workers.emplace_back([&] {
        UiArt::AddStart(*start);
        ok = start->Write(folder + "/Atlas") && ok;
    });
    workers.emplace_back([&] {
        FlagArt::AddAll(*flags);
        ok = flags->Write(folder + "/Atlas") && ok;
    });
    workers.emplace_back([&] {
        Canvas icon(256, 256);
        UiArt::DrawAppIcon(icon);
        if (!PngFile::Write(folder + "/Textures/UI/AppIcon.png", icon, false)) {
            std::fprintf(stderr, "artgen: cannot write the application icon\n");
            ok = false;
        }
    });
    // The desktop's icon themes take the icon at each usual size, drawn at that size rather than scaled.
    for (const int size : {16, 24, 32, 48, 64, 128, 256, 512}) {
        // size is copied because the loop moves on while the thread runs. folder and ok can be
        // taken by reference, since both outlive the join below.
        workers.emplace_back([&, size] {
            Canvas icon(size, size);
            UiArt::DrawAppIcon(icon);
            if (!PngFile::Write(folder + "/Icons/" + std::to_string(size) + ".png", icon, false)) {
                std::fprintf(stderr, "artgen: cannot write the %d px icon\n", size);
                ok = false;
            }
        });
    }
    for (const std::string& name : BackdropArt::Names()) {
        // The name is copied for the same reason as the icon size above.
        workers.emplace_back([&, name] {
            const Canvas c = BackdropArt::Draw(name);
            // Taken from the canvas once and used twice, for the full picture and as the source of
            // the tile.
            const std::vector<std::uint8_t> rgba = PngFile::Pixels(c, true);
            if (!PngFile::WriteRaw(folder + "/Textures/UI/BG/" + name + ".png", c.Width(), c.Height(), rgba, true)) {
                std::fprintf(stderr, "artgen: cannot write backdrop %s\n", name.c_str());
                ok = false;
            }
            // The chooser's tile, reduced here as the game reduces a player's picture, so that opening the
            // chooser decodes none of the full pictures.
            const platform::ReducedPicture tile = platform::ReducedPicture::Of(
                rgba, c.Width(), c.Height(), BackdropTile::kMaxSide);
            // An empty result means the reduction failed; the test comes first so that nothing is
            // written from it.
            if (tile.pixels.empty() ||
                !PngFile::WriteRaw(folder + "/" + BackdropTile::kFolder + "/" + name + ".png", tile.width,
                                   tile.height, tile.pixels, true)) {
                std::fprintf(stderr, "artgen: cannot write the tile of backdrop %s\n", name.c_str());
                ok = false;
            }
        });
    }
    // The workers refer to locals of this function, and destroying a thread that was not joined
    // ends the program.
    for (std::thread& t : workers) {
        t.join();
    }
    std::ofstream index(folder + "/Atlas/index.json", std::ios::binary);
    // The backs are left out of "atlases" and listed one by one under "onDemand", since each is a
    // file of its own.
    index << "{\"atlases\":[\"Cards\",\"UI\",\"Flags\",\"Start\"],\"onDemand\":[";
    for (int i = 1; i <= CardBackArt::kCount; ++i) {
        char name[48];
        // The comma goes before every entry but the first, so the list has no trailing one:
        // "Backs/Card-Back-BG-01","Backs/Card-Back-BG-02" and so on.
        std::snprintf(name, sizeof name, "%s\"%s/Card-Back-BG-%02d\"", i > 1 ? "," : "", kBacksFolder, i);
        index << name;
    }
    index << "]}";
    // A failed open leaves the stream in its failed state through all the output above, so one
    // test at the end covers it.
    if (!index) {
        std::fprintf(stderr, "artgen: cannot write the atlas index\n");
        return false;
    }
    return ok;
}

// Everything is painted in order, later over earlier, at fixed positions on a 2200 by 4300 canvas.
// The result tells only whether the sheet itself was written.
bool ArtSet::WriteContactSheet(const std::string& folder, const std::string& file) const {
    const int W = 2200, H = 4300;
    Canvas sheet(W, H);
    cairo_t* cr = sheet.Cr();
    cairo_rectangle(cr, 0, 0, W, H);
    sheet.SetColor(Hex(0x3A4450));
    cairo_fill(cr);
    // Felt behind the decks, the first backdrop scaled into a strip.
    cairo_surface_t* felt =
        cairo_image_surface_create_from_png((folder + "/Textures/UI/BG/BG01.png").c_str());
    // Cairo returns an error surface rather than null when a file cannot be read, so the status is
    // what to test, and destroying it is right in both cases. Without the picture the plain fill
    // stays.
    if (cairo_surface_status(felt) == CAIRO_STATUS_SUCCESS) {
        cairo_save(cr);
        cairo_rectangle(cr, 0, 0, W, 1180);
        cairo_clip(cr);
        cairo_scale(cr, W / 1080.0, W / 1080.0);
        cairo_set_source_surface(cr, felt, 0, 0);
        cairo_paint(cr);
        cairo_restore(cr);
    }
    cairo_surface_destroy(felt);
    const CardComposer composer(*cards);
    // The backs live in their own builder, so they need a second composer; the card shadow still
    // comes from the first.
    const CardComposer backComposer(*backs);
    const Suit suits[] = {Suit::Spades, Suit::Hearts, Suit::Clubs, Suit::Diamonds};
    for (int style = 0; style < 2; ++style) {
        for (int s = 0; s < 4; ++s) {
            for (int rank = 1; rank <= 13; ++rank) {
                const double cx = 90 + (rank - 1) * 160, cy = 80 + (style * 4 + s) * 138;
                // Every row overlaps like a tableau column would: only the top strip of most cards shows.
                composer.DrawFace(sheet, cx, cy + 60, 0.8, style, suits[s], rank, true);
            }
        }
    }
    // The court cards and a few pips at full size, both styles.
    const int shown[] = {1, 7, 10, 11, 12, 13};
    for (int style = 0; style < 2; ++style) {
        for (int s = 0; s < 4; ++s) {
            for (int k = 0; k < 6; ++k) {
                // The 24 cards of a style go 12 to a row. Suit 2 with k = 1 is number 13: column
                // 1, second row, so x is 280 and, for style 0, y is 1540.
                const double cx = 100 + (s * 6 + k) % 12 * 180,
                             cy = 1290 + (style * 2 + (s * 6 + k) / 12) * 250;
                composer.DrawFace(sheet, cx, cy, 0.9, style, suits[s], shown[k], true);
            }
        }
    }
    // Moves all that follows down, below the four rows of large cards that end at 2040. Without it
    // the backs would start at 1290, on top of the first of those rows.
    const int shift = 900;
    // The backs, two rows.
    for (int i = 1; i <= CardBackArt::kCount; ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "Card-Back-BG-%02d", i);
        // Sixteen to a row: back 17 starts the second row at x = 70, y = 2390.
        backComposer.DrawSprite(sheet, name, 70 + ((i - 1) % 16) * 136, 1290 + shift + ((i - 1) / 16) * 200, 0.7);
    }
    // Backdrops, scaled down.
    int n = 0;
    for (const std::string& name : BackdropArt::Names()) {
        cairo_surface_t* bg =
            cairo_image_surface_create_from_png((folder + "/Textures/UI/BG/" + name + ".png").c_str());
        // Fourteen fit across: the last starts at 2048, and a fifteenth would start at 2204, past
        // the sheet's edge. n also counts a picture that could not be read, which leaves its place
        // empty.
        if (cairo_surface_status(bg) == CAIRO_STATUS_SUCCESS && n < 14) {
            cairo_save(cr);
            cairo_translate(cr, 20 + n * 156, 1600 + shift);
            cairo_scale(cr, 0.14, 0.14);
            cairo_set_source_surface(cr, bg, 0, 0);
            cairo_paint(cr);
            cairo_restore(cr);
        }
        cairo_surface_destroy(bg);
        ++n;
    }
    // The UI and flag atlases as written.
    cairo_surface_t* uiPng = cairo_image_surface_create_from_png((folder + "/Atlas/UI.png").c_str());
    if (cairo_surface_status(uiPng) == CAIRO_STATUS_SUCCESS) {
        // Fits the atlas into 1460 by 1060 in proportion and never enlarges it. A 2048 by 2048
        // atlas gets min(0.713, 0.518), so 0.518.
        const double s = std::min(1.0, std::min(1460.0 / cairo_image_surface_get_width(uiPng),
                                                1060.0 / cairo_image_surface_get_height(uiPng)));
        cairo_save(cr);
        cairo_rectangle(cr, 0, 1880 + shift, 1500, 1100);
        sheet.SetColor(Hex(0x20262E));
        cairo_fill(cr);
        cairo_translate(cr, 20, 1890 + shift);
        cairo_scale(cr, s, s);
        cairo_set_source_surface(cr, uiPng, 0, 0);
        cairo_paint(cr);
        cairo_restore(cr);
    }
    cairo_surface_destroy(uiPng);
    cairo_surface_t* flagPng = cairo_image_surface_create_from_png((folder + "/Atlas/Flags.png").c_str());
    if (cairo_surface_status(flagPng) == CAIRO_STATUS_SUCCESS) {
        cairo_save(cr);
        cairo_translate(cr, 1520, 1900 + shift);
        cairo_scale(cr, 0.5, 0.5);
        cairo_set_source_surface(cr, flagPng, 0, 0);
        cairo_paint(cr);
        cairo_restore(cr);
    }
    cairo_surface_destroy(flagPng);
    composer.DrawSprite(sheet, "Card-Style-01", 950, 2300 + shift, 0.9);
    composer.DrawSprite(sheet, "Card-Style-02", 1280, 2300 + shift, 0.9);
    // A mock table at the game's scale (design units times 0.75 px): does the whole look hold together?
    {
        // The 720 by 1280 design becomes 540 by 960 pixels with its corner at (1520, 3200), which
        // ends at (2060, 4160), inside the sheet.
        const double u = 0.75, ox = 1520, oy = 2300 + shift;
        cairo_surface_t* bg =
            cairo_image_surface_create_from_png((folder + "/Textures/UI/BG/BG01.png").c_str());
        cairo_save(cr);
        cairo_rectangle(cr, ox, oy, 720 * u, 1280 * u);
        cairo_clip(cr);
        cairo_translate(cr, ox, oy);
        cairo_scale(cr, 720 * u / 1080, 720 * u / 1080);
        cairo_set_source_surface(cr, bg, 0, 0);
        cairo_paint(cr);
        cairo_restore(cr);
        cairo_surface_destroy(bg);
        // X and Y turn design positions into sheet pixels, X(360) being 1520 + 270 = 1790. They
        // add the origin, so widths and heights are multiplied by u instead.
        auto X = [&](double ux) { return ox + ux * u; };
        auto Y = [&](double uy) { return oy + uy * u; };
        // A factor of u / 2 means that two sprite pixels make one design unit.
        DrawSliced(sheet, *ui, "UI-Bar-Top", X(0), Y(0), 720 * u, 44 * u, u / 2);
        const double col = 720.0 / 7;
        const double scale = u / 2;
        for (int i = 0; i < 7; ++i) {
            const double cx = X(col * (i + 0.5)), top = Y(110);
            // The top row: four slots, a gap at column 4, an open card at column 5 and a closed
            // one at column 6.
            if (i < 4) {
                composer.DrawSprite(sheet, i == 0 ? "Card-Slot-A" : "Card-Slot-A", cx, top, scale);
            } else if (i == 6) {
                // The shadow goes first and 3 units lower, so that only its lower rim shows under
                // the card.
                composer.DrawSprite(sheet, "Card-Shadow", cx, top + 3 * u, scale);
                backComposer.DrawSprite(sheet, "Card-Back-BG-01", cx, top, scale);
            } else if (i == 5) {
                composer.DrawFace(sheet, cx, top, scale, 0, Suit::Hearts, 9, true);
            }
            double y = Y(260);
            // y runs on into the loop of open cards. Column 3 has three closed cards at steps of
            // 15, so its first open card lies at 260 + 45 = 305.
            for (int k = 0; k < i; ++k, y += 15 * u) {
                composer.DrawSprite(sheet, "Card-Shadow", cx, y + 3 * u, scale);
                backComposer.DrawSprite(sheet, "Card-Back-BG-01", cx, y, scale);
            }
            // Black and red take turns here, so stepping through the suits gives a proper run.
            // Column 4 shows the nine of spades, then the eight of hearts; the lowest rank reached
            // is 6, in column 5.
            const Suit run[] = {Suit::Spades, Suit::Hearts, Suit::Clubs, Suit::Diamonds};
            for (int k = 0; k < (i % 3) + 1; ++k, y += 50 * u) {
                composer.DrawFace(sheet, cx, y, scale, 0, run[(i + k) % 4], 13 - i - k, true);
            }
        }
        // Frames the first open card of column 2: two closed cards put it at 260 + 30, and 58 and
        // 76 are half the frame's size. It has to come after the cards to lie over them.
        DrawSliced(sheet, *ui, "UI-Hint-Frame", X(col * 2.5 - 58), Y(260 + 30 - 76), 116 * u, 152 * u, u / 2);
        DrawSliced(sheet, *ui, "UI-Bar-Bottom", X(0), Y(1280 - 110), 720 * u, 110 * u, u / 2);
        const char* icons[] = {"UI-Icon-Options", "UI-Icon-Daily", "UI-Icon-Game", "UI-Icon-Hint",
                               "UI-Icon-Undo"};
        const double iconX[] = {60, 160, 460, 560, 660};
        for (int i = 0; i < 5; ++i) {
            DrawIcon(sheet, *ui, icons[i], X(iconX[i]), Y(1280 - 60), u / 2 * 0.9, Rgba{1, 1, 1, 0.95});
        }
        // Sits 22 units right of and above the centre of the second icon, and is drawn after it to
        // stay on top.
        DrawIcon(sheet, *ui, "UI-Badge", X(iconX[1] + 22), Y(1280 - 82), u / 2, Rgba{0, 0, 0, 0});
        DrawIcon(sheet, *ui, "UI-Handle", X(360), Y(1280 - 124), u / 2, Rgba{0, 0, 0, 0});
        DrawIcon(sheet, *ui, "UI-Handle-Arrow", X(360), Y(1280 - 122), u / 2, Rgba{0, 0, 0, 0});
        // A dialog with a header, two buttons and a toggle.
        DrawSliced(sheet, *ui, "UI-Panel", X(90), Y(420), 540 * u, 420 * u, u / 2);
        DrawSliced(sheet, *ui, "UI-Panel-Header", X(96), Y(424), 528 * u, 70 * u, u / 2);
        sheet.TextFit("Game", "DejaVu Sans", true, X(360), Y(459), 200 * u, 26 * u, Hex(0xFFFFFF));
        // Each label below is centred on its button: 130 + 220 / 2 is 240, and 370 + 110 is 480.
        DrawSliced(sheet, *ui, "UI-Button-Green", X(130), Y(720), 220 * u, 76 * u, u / 2);
        DrawSliced(sheet, *ui, "UI-Button-Blue", X(370), Y(720), 220 * u, 76 * u, u / 2);
        sheet.TextFit("New game", "DejaVu Sans", true, X(240), Y(755), 160 * u, 24 * u, Hex(0xFFFFFF));
        sheet.TextFit("Restart", "DejaVu Sans", true, X(480), Y(755), 160 * u, 24 * u, Hex(0xFFFFFF));
        DrawIcon(sheet, *ui, "UI-Toggle-On", X(540), Y(560), u / 2, Rgba{0, 0, 0, 0});
        // Tinted dark to show on the panel, while the neighbours with a zero tint keep their own
        // colours.
        DrawIcon(sheet, *ui, "UI-Icon-Sound-On", X(160), Y(560), u / 2 * 0.7, Hex(0x3A4656));
        DrawIcon(sheet, *ui, "UI-Crown", X(300), Y(640), u / 2, Rgba{0, 0, 0, 0});
        DrawIcon(sheet, *ui, "UI-Crown-Platinum", X(380), Y(640), u / 2, Rgba{0, 0, 0, 0});
        DrawIcon(sheet, *ui, "UI-Medal-All", X(460), Y(640), u / 2 * 0.8, Rgba{0, 0, 0, 0});
        DrawIcon(sheet, *ui, "UI-Close", X(600), Y(430), u / 2, Rgba{0, 0, 0, 0});
    }
    return PngFile::Write(file, sheet, true);
}

} // namespace artgen
