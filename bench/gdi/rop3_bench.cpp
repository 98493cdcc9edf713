// Cost of the raster-operation loop on a window-sized surface.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "platform/gdi/rop3.h"

namespace {

// Deterministic noise: the same seed fills a surface of the same size with the same pixels, so
// runs are comparable. The top 24 bits of the state form the colour.
void fill_noise(platform::gdi::Surface& s, std::uint32_t seed) {
    for (int y = 0; y < s.height(); ++y)
        for (int x = 0; x < s.width(); ++x) {
            seed = seed * 1664525u + 1013904223u;
            s.set_pixel(x, y, seed >> 8);
        }
}

// The benchmark argument is the bare operation index, moved into bits 16 to 23 of the raster code.
// Source and destination share one format. The destination is not refilled between iterations, so
// with 0x66, an exclusive or, every second blit restores the earlier picture.
void run(benchmark::State& state, platform::gdi::PixelFormat format) {
    const auto rop = static_cast<std::uint32_t>(state.range(0)) << 16;
    platform::gdi::Surface src(640, 480, format), dst(640, 480, format);
    fill_noise(src, 1);
    fill_noise(dst, 2);
    for (auto _ : state) {
        platform::gdi::rop3_blit(dst, 0, 0, 640, 480, &src, 0, 0, platform::gdi::RGB(12, 34, 56),
                                 false, rop);
        benchmark::ClobberMemory();
    }
}

// 0xCC SRCCOPY and 0x66 SRCINVERT take fast paths; 0xB8 and 0xE2 the generic loop.
void BM_Rop3_640x480_Rgb32(benchmark::State& state) {
    run(state, platform::gdi::PixelFormat::Rgb32);
}
void BM_Rop3_640x480_Rgb565(benchmark::State& state) {
    run(state, platform::gdi::PixelFormat::Rgb565);
}
// 0x5A combines the brush colour with the destination and does not read the source.
BENCHMARK(BM_Rop3_640x480_Rgb32)->Arg(0xCC)->Arg(0x66)->Arg(0xB8)->Arg(0xE2)->Arg(0x5A);
BENCHMARK(BM_Rop3_640x480_Rgb565)->Arg(0xCC)->Arg(0xB8);

void BM_StretchBlit_320x240_to_640x480(benchmark::State& state) {
    platform::gdi::Surface src(320, 240), dst(640, 480);
    fill_noise(src, 3);
    for (auto _ : state) {
        // SRCCOPY uses no pattern, so the brush colour is simply 0.
        platform::gdi::rop3_stretch_blit(dst, 0, 0, 640, 480, &src, 0, 0, 320, 240, 0, false,
                                         platform::gdi::SRCCOPY);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_StretchBlit_320x240_to_640x480);

}  // namespace

BENCHMARK_MAIN();
