// The imaging readers against reference decoders of the same bytes in one run: GIF decoding
// against giflib, BMP reading against Qt's QImageReader (the counter "ratio" is ours over
// theirs; goal for GIF: 1.0 or less), and the stretched drawing of an 8-bit 640 x 480 DIB
// through CDIB::Draw (goal: 2 ms or less).
#include <benchmark/benchmark.h>
#include <gif_lib.h>

#include <QBuffer>
#include <QByteArray>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <vector>

#include "imaging/dib.h"
#include "imaging/gif_reader.h"
#include "platform/mfc/dc.h"
#include "platform/mfc/gdi_objects.h"
#include "tests/support/gif_writer.h"

namespace {

using Clock = std::chrono::steady_clock;
using platform::mfc::CRect;

constexpr int kW = 640, kH = 480;

double seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

// Red climbs from 0 to 255 while green falls, and blue is seven times red, modulo 256. Entry 1 of
// 32 has v = 255 / 31 = 8, giving 0x08F738. The max keeps a single colour from dividing by zero.
std::vector<std::uint32_t> ramp(int n) {
    std::vector<std::uint32_t> c;
    for (int i = 0; i < n; ++i) {
        const auto v = static_cast<std::uint32_t>(i * 255 / std::max(1, n - 1));
        c.push_back(v << 16 | (255 - v) << 8 | ((v * 7) & 255));
    }
    return c;
}

// A picture-like index image: smooth bands with some noise, so codes of every width occur.
std::vector<std::uint8_t> picture(int w, int h, int colors, int shift) {
    std::vector<std::uint8_t> p(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
    // The fixed seed makes every run time the same bytes; adding the shift gives each animation
    // frame its own noise.
    std::uint32_t seed = 12345u + static_cast<std::uint32_t>(shift);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // The generator relies on unsigned wrap at 32 bits. The top four bits let about 3
            // pixels in 16 take noise, a value from 0 to 7.
            seed = seed * 1664525u + 1013904223u;
            const int noise = (seed >> 28) < 3 ? static_cast<int>(seed >> 24 & 7) : 0;
            // Bands are 5 pixels wide and 7 high, and the modulo keeps each index inside the
            // palette. The last pixel of the 640 x 480 picture at shift 0 gives 127 + 68 = 195
            // before noise, so 256 colours never wrap, while the 32-colour frames do.
            const int v = ((x + shift) / 5 + y / 7 + noise) % colors;
            p[static_cast<std::size_t>(y) * static_cast<std::size_t>(w) +
              static_cast<std::size_t>(x)] = static_cast<std::uint8_t>(v);
        }
    return p;
}

test_support::GifFrameSpec frame_of(int w, int h, std::vector<std::uint8_t> pixels) {
    test_support::GifFrameSpec f;
    f.width = w;
    f.height = h;
    f.pixels = std::move(pixels);
    return f;
}

// The kinds must stay in step with the labels and the range of BM_GifDecode.
std::vector<std::uint8_t> gif_file(int kind) {
    test_support::GifSpec spec;
    switch (kind) {
        case 0:  // one 640 x 480 picture of 256 colours
        case 1:  // the same, interlaced
            spec.width = kW;
            spec.height = kH;
            spec.global_colors = ramp(256);
            spec.frames.push_back(frame_of(kW, kH, picture(kW, kH, 256, 0)));
            // Kinds 0 and 1 hold the same pixels, so their timings differ only by the interlacing.
            spec.frames[0].interlaced = kind == 1;
            break;
        default:  // an animation of 16 frames of 160 x 120 in 32 colours
            spec.width = 160;
            spec.height = 120;
            spec.global_colors = ramp(32);
            for (int i = 0; i < 16; ++i) {
                // Each frame moves the bands 3 pixels to the left of the one before.
                spec.frames.push_back(frame_of(160, 120, picture(160, 120, 32, i * 3)));
                spec.frames.back().control = true;
                spec.frames.back().delay = 5;
            }
            break;
    }
    return test_support::write_gif(spec);
}

// A read position over bytes it does not own; the vector must outlive the giflib handle.
struct MemoryInput {
    const std::vector<std::uint8_t>* bytes;
    std::size_t pos = 0;
};

// The callback giflib pulls its input through. Near the end it returns fewer bytes than asked,
// then 0; pos never passes the size, so the subtraction cannot wrap.
int read_memory(GifFileType* gif, GifByteType* out, int n) {
    auto* in = static_cast<MemoryInput*>(gif->UserData);
    const std::size_t take = std::min(static_cast<std::size_t>(n), in->bytes->size() - in->pos);
    std::memcpy(out, in->bytes->data() + in->pos, take);
    in->pos += take;
    return static_cast<int>(take);
}

// giflib's whole-file read: every image's raster decoded.
int giflib_decode(const std::vector<std::uint8_t>& bytes) {
    MemoryInput in{&bytes};
    int error = 0;
    GifFileType* gif = DGifOpen(&in, read_memory, &error);
    if (!gif) return -1;
    const int ok = DGifSlurp(gif);
    // The count is used only after a full read, so -1 stands for any failure and cannot equal a
    // real frame count. The handle is closed either way.
    const int count = ok == GIF_OK ? gif->ImageCount : -1;
    DGifCloseFile(gif, &error);
    return count;
}

void BM_GifDecode(benchmark::State& state) {
    const int kind = static_cast<int>(state.range(0));
    const std::vector<std::uint8_t> bytes = gif_file(kind);
    imaging::GifImage image;
    // Both decoders must accept the file and find the same number of frames before timing starts.
    // Only the counts are compared, not the pixels.
    if (!imaging::read_gif(bytes, image) || giflib_decode(bytes) != image.frame_count) {
        state.SkipWithError("the decoders disagree on the file");
        return;
    }
    Clock::duration ours{}, theirs{};
    for (auto _ : state) {
        auto t0 = Clock::now();
        imaging::read_gif(bytes, image);
        benchmark::DoNotOptimize(image.frames[0].bitmap.data());
        ours += Clock::now() - t0;
        t0 = Clock::now();
        // Opening and closing the giflib handle is part of its time, as every pass starts again
        // from the raw bytes.
        benchmark::DoNotOptimize(giflib_decode(bytes));
        theirs += Clock::now() - t0;
    }
    state.counters["ratio"] = seconds(ours) / seconds(theirs);
    static const char* const names[] = {"640x480", "640x480 interlaced", "16 frames 160x120"};
    state.SetLabel(names[kind]);
}
BENCHMARK(BM_GifDecode)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

// BMP fields are little-endian: the low byte goes first here and the low half first in put32, so
// 0x12345678 is written as 78 56 34 12.
void put16(std::vector<std::uint8_t>& b, unsigned v) {
    b.push_back(static_cast<std::uint8_t>(v));
    b.push_back(static_cast<std::uint8_t>(v >> 8));
}
void put32(std::vector<std::uint8_t>& b, std::uint32_t v) {
    put16(b, v & 0xFFFF);
    put16(b, v >> 16);
}

// An 8-bit BMP file of the picture: file header, 40-byte header, 256 colours, bottom-up rows.
std::vector<std::uint8_t> bmp_file() {
    const std::vector<std::uint8_t> px = picture(kW, kH, 256, 0);
    const std::vector<std::uint32_t> colors = ramp(256);
    // The pixels start at 14 + 40 + 1024 = 1078 and take 307200 bytes, 308278 in all. BMP rows are
    // padded to a multiple of 4 bytes; 640 already is one, so no padding is written, but another
    // width could need it.
    const std::uint32_t offset = 14 + 40 + 256 * 4, image = kW * kH;
    std::vector<std::uint8_t> b;
    b.push_back('B');
    b.push_back('M');
    put32(b, offset + image);
    put32(b, 0);
    put32(b, offset);
    // The positive height marks the rows as bottom-up, which the loop at the end must match.
    for (const std::uint32_t v : {40u, std::uint32_t{kW}, std::uint32_t{kH}}) put32(b, v);
    put16(b, 1);
    put16(b, 8);
    // No compression, the image size, 2835 pixels a metre (72 dpi) both ways, 256 colours used,
    // and 0 for all of them being important.
    for (const std::uint32_t v : {0u, image, 2835u, 2835u, 256u, 0u}) put32(b, v);
    // Little-endian order turns 0xRRGGBB into the blue, green, red, zero bytes of a BMP palette
    // entry.
    for (const std::uint32_t c : colors) put32(b, c);
    for (int y = kH - 1; y >= 0; --y)
        b.insert(b.end(), px.begin() + y * kW, px.begin() + (y + 1) * kW);
    return b;
}

// The file and Qt's copy of it are made before the loop, so neither side pays for them.
void BM_BmpRead(benchmark::State& state) {
    const std::vector<std::uint8_t> bytes = bmp_file();
    const QByteArray data(reinterpret_cast<const char*>(bytes.data()),
                          static_cast<qsizetype>(bytes.size()));
    Clock::duration ours{}, qt{};
    for (auto _ : state) {
        auto t0 = Clock::now();
        {
            imaging::CDIB dib;
            if (!dib.ReadBytes(bytes, nullptr, 0)) state.SkipWithError("CDIB read nothing");
            benchmark::DoNotOptimize(dib.GetBits());
        }
        // Read after the block closes, so destroying the CDIB counts too, as destroying the reader
        // and image does on Qt's side.
        ours += Clock::now() - t0;
        t0 = Clock::now();
        {
            QBuffer buffer;
            buffer.setData(data);
            buffer.open(QIODevice::ReadOnly);
            QImageReader reader(&buffer, "bmp");
            const QImage image = reader.read();
            if (image.isNull()) state.SkipWithError("Qt read nothing");
            benchmark::DoNotOptimize(image.constBits());
        }
        qt += Clock::now() - t0;
    }
    state.counters["ratio"] = seconds(ours) / seconds(qt);
}
BENCHMARK(BM_BmpRead)->Unit(benchmark::kMillisecond);

// The 640 x 480 picture stretched onto an 800 x 600 colour bitmap.
void BM_DibStretchDraw(benchmark::State& state) {
    imaging::CDIB dib;
    // Loaded once before the loop, so only the drawing is timed.
    if (!dib.ReadBytes(bmp_file(), nullptr, 0)) {
        state.SkipWithError("CDIB read nothing");
        return;
    }
    platform::mfc::CDC dc;
    dc.CreateCompatibleDC(nullptr);
    platform::mfc::CBitmap bitmap;
    bitmap.CreateBitmap(800, 600, 1, 32, nullptr);
    platform::mfc::CBitmap* old = dc.SelectObject(&bitmap);
    for (auto _ : state) {
        // The stretch is 1.25 times in both directions, 640 to 800 and 480 to 600.
        dib.Draw(&dc, CRect(0, 0, 800, 600), nullptr, CRect());
        benchmark::ClobberMemory();
    }
    // The bitmap is declared after the DC and so destroyed first; putting the old one back keeps
    // it from being deleted while still selected.
    dc.SelectObject(old);
}
BENCHMARK(BM_DibStretchDraw)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    // Qt picks its platform plugin when the application object is built, so this must come first;
    // offscreen needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
