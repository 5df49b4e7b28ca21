// Decoding hostile picture headers: each claims a huge picture in one of the formats the picture library
// knows. The counter peak_rss_growth_MiB is how far the process's peak memory rose while decoding; the
// baseline decodes a real 2048 x 2048 PNG, so a refused header should show far less than it.

#include "platform/backend/sdl/sdl_rasterizer.h"
#include "platform/log.h"
#include "platform/render/draw_list.h"

#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

// ru_maxrss is in KiB on Linux, hence the single division. It is the whole process's high-water
// mark, so freeing a picture does not lower it.
double PeakMiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

Bytes Text(std::string_view text) {
    return Bytes(text.begin(), text.end());
}

// Appends each word's highest byte first, as PNG stores numbers: 100000 (0x000186A0) becomes 00 01
// 86 A0.
Bytes BigEndian(Bytes head, std::initializer_list<std::uint32_t> words) {
    for (std::uint32_t word : words) {
        for (int i = 3; i >= 0; --i) {
            head.push_back(static_cast<std::uint8_t>(word >> (8 * i)));
        }
    }
    return head;
}

// Lowest byte first: 30000 (0x7530) becomes 30 75 00 00.
Bytes Little(Bytes head, std::initializer_list<std::uint32_t> words) {
    for (std::uint32_t word : words) {
        for (int i = 0; i < 4; ++i) {
            head.push_back(static_cast<std::uint8_t>(word >> (8 * i)));
        }
    }
    return head;
}

platform::SdlRasterizer& Rasterizer() {
    static platform::SdlRasterizer rasterizer;
    return rasterizer;
}

// Takes one reading before the loop and one after, so the counter covers all iterations together.
// Each result dies within its iteration, so pictures do not pile up, and DoNotOptimize keeps the
// compiler from dropping the call.
void Decode(benchmark::State& state, const Bytes& bytes) {
    platform::Log::SetMinimumLevel(platform::Log::Level::error);
    const double before = PeakMiB();
    for (auto _ : state) {
        benchmark::DoNotOptimize(Rasterizer().Decode(bytes, "bench"));
    }
    state.counters["peak_rss_growth_MiB"] = PeakMiB() - before;
}

// An empty draw list gives a plain picture of the clear colour. It is written, read back whole and
// deleted before the loop, so only decoding from memory is timed.
void BM_DecodeRealPng2048(benchmark::State& state) {
    const std::filesystem::path path = std::filesystem::temp_directory_path() / "decode_bench_2048.png";
    platform::DrawList list;
    list.clearColor = {0.2f, 0.5f, 0.3f, 1.0f};
    Rasterizer().SavePng(path.string(), list, 2048, 2048);
    std::ifstream in(path, std::ios::binary);
    const Bytes bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    std::filesystem::remove(path);
    Decode(state, bytes);
}

void BM_DecodeHostile(benchmark::State& state, Bytes bytes) {
    Decode(state, bytes);
}

// The 13 is the IHDR length: two sides of 4 bytes, then 8 bits a channel, colour type 6 (RGBA) and
// three zero method bytes. The last four zeros fill the checksum's place, and no pixel data
// follows.
Bytes PngClaiming(std::uint32_t side) {
    Bytes png = BigEndian({0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'}, {13});
    png.insert(png.end(), {'I', 'H', 'D', 'R'});
    png = BigEndian(std::move(png), {side, side});
    png.insert(png.end(), {8, 6, 0, 0, 0, 0, 0, 0, 0});
    return png;
}

} // namespace

// The baseline first: peak memory only grows, so a later real decode would hide the hostile ones' growth.
BENCHMARK(BM_DecodeRealPng2048)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_CAPTURE(BM_DecodeHostile, svg_24000,
                  Text(R"(<svg xmlns="http://www.w3.org/2000/svg" width="24000" height="24000"></svg>)"))
    ->Unit(benchmark::kMicrosecond);
// The pixel offset 54 is the 14-byte file header plus the 40-byte info header. 0x00200001 packs
// two 16-bit fields: 1 plane, then 32 bits a pixel, so the claim is 3.6 GB.
BENCHMARK_CAPTURE(BM_DecodeHostile, bmp_30000,
                  Little({'B', 'M', 0, 0, 0, 0, 0, 0, 0, 0, 54, 0, 0, 0}, {40, 30000, 30000, 0x00200001}))
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_DecodeHostile, ppm_30000, Text("P6\n30000 30000\n255\n"))->Unit(benchmark::kMicrosecond);
// The first directory's offset, 8, is exactly where these bytes end.
BENCHMARK_CAPTURE(BM_DecodeHostile, tiff, Little({'I', 'I', 42, 0}, {8}))->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_DecodeHostile, webp,
                  Text("RIFF\x20\0\0\0WEBPVP8X\x0a\0\0\0\0\0\0\0\xff\xff\xff\xff\xff\xff"))
    ->Unit(benchmark::kMicrosecond);
// The four 0xFF bytes claim a screen of 65535 x 65535.
BENCHMARK_CAPTURE(BM_DecodeHostile, gif, Little({'G', 'I', 'F', '8', '9', 'a', 0xFF, 0xFF, 0xFF, 0xFF}, {0}))
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_DecodeHostile, png_100000, PngClaiming(100000))->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
