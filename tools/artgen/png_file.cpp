/*
 * Turns a cairo canvas into straight-alpha RGBA bytes and packs raw rows into a PNG container,
 * with zlib supplying the compression and the checksum. Write takes its bytes from Pixels, which
 * calls StraightRgba and then settles the alpha; WriteRaw also accepts rows from elsewhere. The
 * whole file is built in memory before it is opened on disk. The functions share no state, so the
 * order of calls does not matter.
 */
#include "png_file.h"

#include "canvas.h"

#include <zlib.h>

#include <array>
#include <cstddef>
#include <cstdio>
#include <cstdlib>

namespace artgen {

namespace {

std::uint32_t Crc(const std::uint8_t* data, size_t size, std::uint32_t crc) {
    return static_cast<std::uint32_t>(crc32(crc, data, static_cast<uInt>(size)));
}

void PutU32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    out.push_back(static_cast<std::uint8_t>(v >> 24));
    out.push_back(static_cast<std::uint8_t>(v >> 16));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
    out.push_back(static_cast<std::uint8_t>(v));
}

// The length field counts the body alone, while the checksum covers the type and the body, so
// start is taken after the length is written. An empty IEND comes to 12 bytes: length 0, four type
// letters and the CRC.
void PutChunk(std::vector<std::uint8_t>& out, const char* type, const std::vector<std::uint8_t>& body) {
    PutU32(out, static_cast<std::uint32_t>(body.size()));
    const size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), body.begin(), body.end());
    PutU32(out, Crc(out.data() + start, out.size() - start, 0));
}

// Ties must go to a, then b, then c, because a decoder repeats the same choice to undo the filter.
// With a = 10, b = 20, c = 15 the estimate is 15, and c wins at distance 0.
int Paeth(int a, int b, int c) {
    const int p = a + b - c;
    const int pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
    if (pa <= pb && pa <= pc) {
        return a;
    }
    return pb <= pc ? b : c;
}

} // namespace

std::vector<std::uint8_t> PngFile::StraightRgba(const Canvas& canvas, int bleedSteps) {
    // Cairo may hold drawing back until the flush, so the pixels are read after it.
    cairo_surface_flush(canvas.Surface());
    const std::uint8_t* data = cairo_image_surface_get_data(canvas.Surface());
    const int stride = cairo_image_surface_get_stride(canvas.Surface());
    const int w = canvas.Width(), h = canvas.Height();
    std::vector<std::uint8_t> rgba(static_cast<size_t>(w) * h * 4);
    for (int y = 0; y < h; ++y) {
        // Rows are found by the stride, which may be wider than w * 4 bytes.
        const auto* row = reinterpret_cast<const std::uint32_t*>(data + static_cast<ptrdiff_t>(y) * stride);
        for (int x = 0; x < w; ++x) {
            const std::uint32_t p = row[x];
            const int a = static_cast<int>(p >> 24);
            std::uint8_t* o = &rgba[(static_cast<size_t>(y) * w + x) * 4];
            if (a == 0) {
                o[0] = o[1] = o[2] = o[3] = 0;
                continue;
            }
            const int r = static_cast<int>((p >> 16) & 0xff), g = static_cast<int>((p >> 8) & 0xff),
                      b = static_cast<int>(p & 0xff);
            // Undoes the premultiplication, rounding to nearest: r = 64 at a = 128 gives (16320 +
            // 64) / 128 = 128. The cap holds a channel that exceeds its alpha to 255.
            o[0] = static_cast<std::uint8_t>(std::min(255, (r * 255 + a / 2) / a));
            o[1] = static_cast<std::uint8_t>(std::min(255, (g * 255 + a / 2) / a));
            o[2] = static_cast<std::uint8_t>(std::min(255, (b * 255 + a / 2) / a));
            o[3] = static_cast<std::uint8_t>(a);
        }
    }
    // Linear filtering mixes in the colour of transparent neighbours, so they take the colour of the ink
    // next to them instead of black.
    std::vector<std::uint8_t> known(static_cast<size_t>(w) * h);
    for (size_t i = 0; i < known.size(); ++i) {
        known[i] = rgba[i * 4 + 3] != 0 ? 1 : 0;
    }
    // A pass grows the coloured area by one pixel in all eight directions. Alpha stays 0, so the
    // bled pixels remain invisible by themselves.
    for (int step = 0; step < bleedSteps; ++step) {
        std::vector<size_t> filled;
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                const size_t i = static_cast<size_t>(y) * w + x;
                if (known[i]) {
                    continue;
                }
                int sum[3] = {0, 0, 0}, n = 0;
                for (int dy = -1; dy <= 1; ++dy) {
                    for (int dx = -1; dx <= 1; ++dx) {
                        const int nx = x + dx, ny = y + dy;
                        if (nx < 0 || ny < 0 || nx >= w || ny >= h) {
                            continue;
                        }
                        const size_t j = static_cast<size_t>(ny) * w + nx;
                        if (known[j] == 1) {
                            sum[0] += rgba[j * 4];
                            sum[1] += rgba[j * 4 + 1];
                            sum[2] += rgba[j * 4 + 2];
                            ++n;
                        }
                    }
                }
                if (n > 0) {
                    for (int c = 0; c < 3; ++c) {
                        rgba[i * 4 + c] = static_cast<std::uint8_t>(sum[c] / n);
                    }
                    filled.push_back(i);
                }
            }
        }
        // Nothing is left to fill, or the canvas has no ink to spread from.
        if (filled.empty()) {
            break;
        }
        // Marked after the whole pass, so that pixels filled in this pass do not feed their
        // neighbours and the result does not depend on the scan direction.
        for (size_t i : filled) {
            known[i] = 1;
        }
    }
    return rgba;
}

// Rows must be packed without padding, and pixels must hold at least height * width * channels
// bytes.
bool PngFile::WriteRaw(const std::string& path, int width, int height,
                       const std::vector<std::uint8_t>& pixels, bool hasAlpha) {
    const int channels = hasAlpha ? 4 : 3;
    const size_t rowBytes = static_cast<size_t>(width) * channels;
    std::vector<std::uint8_t> filtered;
    filtered.reserve((rowBytes + 1) * height);
    for (int y = 0; y < height; ++y) {
        const std::uint8_t* row = &pixels[static_cast<size_t>(y) * rowBytes];
        const std::uint8_t* up = y > 0 ? row - rowBytes : nullptr;
        filtered.push_back(4); // Paeth suits both smooth gradients and flat areas.
        for (size_t i = 0; i < rowBytes; ++i) {
            const int a = i >= static_cast<size_t>(channels) ? row[i - channels] : 0;
            const int b = up != nullptr ? up[i] : 0;
            const int c = (up != nullptr && i >= static_cast<size_t>(channels)) ? up[i - channels] : 0;
            // The difference wraps modulo 256: 5 predicted as 10 is stored as 251, and the
            // decoder's 10 + 251 wraps back to 5.
            filtered.push_back(static_cast<std::uint8_t>(row[i] - Paeth(a, b, c)));
        }
    }
    // packedSize goes in as the capacity and comes back as the length used, hence the resize
    // below.
    uLongf packedSize = compressBound(static_cast<uLong>(filtered.size()));
    std::vector<std::uint8_t> packed(packedSize);
    if (compress2(packed.data(), &packedSize, filtered.data(), static_cast<uLong>(filtered.size()), 6) !=
        Z_OK) {
        return false;
    }
    packed.resize(packedSize);

    std::vector<std::uint8_t> out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    std::vector<std::uint8_t> header;
    PutU32(header, static_cast<std::uint32_t>(width));
    PutU32(header, static_cast<std::uint32_t>(height));
    header.push_back(8);
    // Colour type 6 is RGBA and 2 is RGB; the three zeros after it are the compression, filter and
    // interlace methods.
    header.push_back(hasAlpha ? 6 : 2);
    header.push_back(0);
    header.push_back(0);
    header.push_back(0);
    PutChunk(out, "IHDR", header);
    PutChunk(out, "IDAT", packed);
    PutChunk(out, "IEND", {});

    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (f == nullptr) {
        return false;
    }
    const bool ok = std::fwrite(out.data(), 1, out.size(), f) == out.size();
    // fclose runs first, so the file is closed even after a short write, and a failed final flush
    // counts as an error.
    return std::fclose(f) == 0 && ok;
}

std::vector<std::uint8_t> PngFile::Pixels(const Canvas& canvas, bool opaque) {
    // Opaque pictures skip the bleed: an empty pixel becomes solid black, and a partly covered one
    // takes its full straight colour.
    std::vector<std::uint8_t> rgba = StraightRgba(canvas, opaque ? 0 : 4);
    if (opaque) {
        // Opaque pictures keep an alpha channel, all 255: the game decodes them straight into its RGBA
        // pixels, where an RGB file would be decoded and then converted beside itself (a backdrop twice).
        for (size_t i = 3; i < rgba.size(); i += 4) {
            rgba[i] = 255;
        }
    }
    return rgba;
}

bool PngFile::Write(const std::string& path, const Canvas& canvas, bool opaque) {
    return WriteRaw(path, canvas.Width(), canvas.Height(), Pixels(canvas, opaque), true);
}

} // namespace artgen
