// The DC against QPainter on the same drawing at 800 x 600, where Qt has it: a copy, a fill
// clipped by an ellipse, a stretch; and the 256 ternary raster operations, which Qt has not.
// Each benchmark times ours; the counter "ratio" is ours over QPainter's in the same run.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QRegion>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <vector>

#include "platform/gdi/dc.h"
#include "platform/gdi/qt_bridge.h"
#include "platform/gdi/region.h"

namespace {

using platform::gdi::DC;
using platform::gdi::Surface;
using Clock = std::chrono::steady_clock;

// Both are even, so the half-size sources below scale by exactly two each way.
constexpr int kW = 800, kH = 600;

// A linear congruential generator wrapping at 32 bits, so a given seed yields the same picture in
// every run. The shift drops the low bits, which repeat with short periods. Seed 1 steps to
// 1015568748, and its first pixel is 0x3C8859.
void fill_noise(Surface& s, std::uint32_t seed) {
    for (int y = 0; y < s.height(); ++y)
        for (int x = 0; x < s.width(); ++x) {
            seed = seed * 1664525u + 1013904223u;
            s.set_pixel(x, y, seed >> 8);
        }
}

void BM_SrcCopy(benchmark::State& state) {
    Surface src(kW, kH), dst(kW, kH);
    fill_noise(src, 1);
    DC dc(dst), sdc(src);
    // Qt draws from a copy of the same pixels, made outside the timing.
    const QImage qsrc = platform::gdi::qimage_copy(src);
    QImage qdst(kW, kH, QImage::Format_RGB32);
    Clock::duration ours{}, qt{};
    for (auto _ : state) {
        auto t0 = Clock::now();
        dc.BitBlt(0, 0, kW, kH, &sdc, 0, 0, platform::gdi::SRCCOPY);
        // Makes the compiler treat the pixels as observed, so the writes cannot be dropped or
        // moved past the clock reading below.
        benchmark::ClobberMemory();
        ours += Clock::now() - t0;
        t0 = Clock::now();
        {
            // The inner block ends the painter before the clock is read, so its set-up and finish
            // both count as Qt's time. The DC is made once, ahead of the loop.
            QPainter p(&qdst);
            // Source mode replaces the destination pixels without blending, which is what SRCCOPY
            // does.
            p.setCompositionMode(QPainter::CompositionMode_Source);
            p.drawImage(0, 0, qsrc);
        }
        benchmark::ClobberMemory();
        qt += Clock::now() - t0;
    }
    // Converted to floating-point seconds first, because dividing two clock durations directly
    // gives a whole number: 3 ms over 2 ms would be 1, not 1.5. Below 1 means the DC was quicker.
    state.counters["ratio"] =
        std::chrono::duration<double>(ours).count() / std::chrono::duration<double>(qt).count();
}
BENCHMARK(BM_SrcCopy);

void BM_ClippedSolidFill(benchmark::State& state) {
    Surface dst(kW, kH);
    DC dc(dst);
    const platform::gdi::Region clip = platform::gdi::ellipse_region(0, 0, kW, kH);
    // The clip stays selected for the whole loop, whereas each new QPainter starts without one and
    // has to be given its region again inside the timing.
    dc.SelectClipRgn(&clip);
    QImage qdst(kW, kH, QImage::Format_RGB32);
    const QRegion qclip(0, 0, kW, kH, QRegion::Ellipse);
    Clock::duration ours{}, qt{};
    for (auto _ : state) {
        auto t0 = Clock::now();
        dc.FillRect(platform::gdi::RECT{0, 0, kW, kH}, platform::gdi::RGB(10, 200, 30));
        benchmark::ClobberMemory();
        ours += Clock::now() - t0;
        t0 = Clock::now();
        {
            QPainter p(&qdst);
            p.setClipRegion(qclip);
            p.fillRect(0, 0, kW, kH, QColor(10, 200, 30));
        }
        benchmark::ClobberMemory();
        qt += Clock::now() - t0;
    }
    state.counters["ratio"] =
        std::chrono::duration<double>(ours).count() / std::chrono::duration<double>(qt).count();
}
BENCHMARK(BM_ClippedSolidFill);

void BM_StretchColorOnColor(benchmark::State& state) {
    Surface src(kW / 2, kH / 2), dst(kW, kH);
    fill_noise(src, 3);
    DC dc(dst), sdc(src);
    // COLORONCOLOR repeats or drops pixels without averaging. From 400 x 300 to 800 x 600 each
    // source pixel covers a 2 x 2 block. Qt's smooth transform is switched off below so that it
    // does no filtering either.
    dc.SetStretchBltMode(platform::gdi::COLORONCOLOR);
    const QImage qsrc = platform::gdi::qimage_copy(src);
    QImage qdst(kW, kH, QImage::Format_RGB32);
    Clock::duration ours{}, qt{};
    for (auto _ : state) {
        auto t0 = Clock::now();
        dc.StretchBlt(0, 0, kW, kH, &sdc, 0, 0, kW / 2, kH / 2, platform::gdi::SRCCOPY);
        benchmark::ClobberMemory();
        ours += Clock::now() - t0;
        t0 = Clock::now();
        {
            QPainter p(&qdst);
            p.setCompositionMode(QPainter::CompositionMode_Source);
            p.setRenderHint(QPainter::SmoothPixmapTransform, false);
            p.drawImage(QRect(0, 0, kW, kH), qsrc);
        }
        benchmark::ClobberMemory();
        qt += Clock::now() - t0;
    }
    state.counters["ratio"] =
        std::chrono::duration<double>(ours).count() / std::chrono::duration<double>(qt).count();
}
BENCHMARK(BM_StretchColorOnColor);

// An 8-bit DIB at half size stretched onto the whole picture, against Qt drawing the same
// indexed image stretched.
void BM_Stretch8BitDib(benchmark::State& state) {
    constexpr int w = kW / 2, h = kH / 2;
    // A BITMAPINFO has its colour table directly behind the header. This struct gives room for all
    // 256 entries, and its address is cast to BITMAPINFO at the call.
    struct {
        platform::gdi::BITMAPINFOHEADER header;
        platform::gdi::RGBQUAD colors[256];
    } info{};
    // 40 is the byte size of a BITMAPINFOHEADER. The fields not set here stay zero, which in a DIB
    // header means uncompressed pixels and a full colour table for the bit depth.
    info.header.biSize = 40;
    info.header.biWidth = w;
    // A positive height means the rows are stored bottom-up, the first row in memory being the
    // lowest of the picture.
    info.header.biHeight = h;
    info.header.biPlanes = 1;
    info.header.biBitCount = 8;
    QImage qsrc(w, h, QImage::Format_Indexed8);
    QList<QRgb> table;
    for (int i = 0; i < 256; ++i) {
        // RGBQUAD lists blue, green, red, while qRgb takes red, green, blue. Both entries are the
        // same colour: i = 100 gives red 188 (700 modulo 256), green 155 and blue 100.
        info.colors[i] =
            platform::gdi::RGBQUAD{static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(255 - i),
                                   static_cast<std::uint8_t>(i * 7), 0};
        table.push_back(qRgb(i * 7 & 0xFF, 255 - i, i));
    }
    qsrc.setColorTable(table);
    // DIB rows are padded to four bytes. A width of 400 is already a multiple of four, so w bytes
    // a row is the right stride; another width could need rounding up.
    std::vector<std::uint8_t> bits(static_cast<std::size_t>(w) * h);
    std::uint32_t seed = 7;
    for (std::size_t i = 0; i < bits.size(); ++i) {
        seed = seed * 1664525u + 1013904223u;
        bits[i] = static_cast<std::uint8_t>(seed >> 24);
    }
    for (int y = 0; y < h; ++y)
        std::memcpy(qsrc.scanLine(h - 1 - y), bits.data() + static_cast<std::size_t>(y) * w, w);
    Surface dst(kW, kH);
    DC dc(dst);
    dc.SetStretchBltMode(platform::gdi::COLORONCOLOR);
    QImage qdst(kW, kH, QImage::Format_RGB32);
    Clock::duration ours{}, qt{};
    for (auto _ : state) {
        auto t0 = Clock::now();
        dc.StretchDIBits(0, 0, kW, kH, 0, 0, w, h, bits.data(),
                         reinterpret_cast<const platform::gdi::BITMAPINFO*>(&info),
                         platform::gdi::DIB_RGB_COLORS, platform::gdi::SRCCOPY);
        benchmark::ClobberMemory();
        ours += Clock::now() - t0;
        t0 = Clock::now();
        {
            QPainter p(&qdst);
            p.setCompositionMode(QPainter::CompositionMode_Source);
            p.setRenderHint(QPainter::SmoothPixmapTransform, false);
            p.drawImage(QRect(0, 0, kW, kH), qsrc);
        }
        benchmark::ClobberMemory();
        qt += Clock::now() - t0;
    }
    state.counters["ratio"] =
        std::chrono::duration<double>(ours).count() / std::chrono::duration<double>(qt).count();
}
BENCHMARK(BM_Stretch8BitDib);

// Every operation code once per iteration, with a solid brush.
void BM_All256Rop3(benchmark::State& state) {
    Surface src(kW, kH), dst(kW, kH);
    fill_noise(src, 4);
    fill_noise(dst, 5);
    DC dc(dst), sdc(src);
    // Operations whose code involves the pattern need a brush, and a solid one gives them the same
    // colour at every pixel.
    dc.SelectBrush(platform::gdi::Brush{platform::gdi::BS_SOLID, platform::gdi::RGB(12, 34, 56)});
    for (auto _ : state) {
        // The operation index lies in bits 16 to 23 of a raster code, so 0xCC becomes 0xCC0000.
        // Each operation works on what the one before left in dst. Code 0 is blackness, which
        // ignores its inputs, so later iterations start from the same state as the first.
        for (std::uint32_t op = 0; op < 256; ++op) dc.BitBlt(0, 0, kW, kH, &sdc, 0, 0, op << 16);
        benchmark::ClobberMemory();
    }
    // The flags multiply 256 by the iterations, divide by the elapsed time and invert, giving time
    // per operation: an iteration of 25.6 ms yields 100 µs.
    state.counters["per_op_us"] = benchmark::Counter(
        256, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert,
        benchmark::Counter::OneK::kIs1000);
}
BENCHMARK(BM_All256Rop3)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    // Has to be set before the application object below is constructed, since that is when Qt
    // loads its platform plugin.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
