// Loading and drawing a 640 x 480 picture of each kit format: the kit's reader and paint
// against QImageReader and QPainter where Qt reads the format (JPEG, TIFF, TGA). The counter
// "ratio" is ours over Qt's in the same run; PCX and PSD, which Qt does not read, are timed
// alone.
#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QByteArray>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <chrono>
#include <functional>
#include <vector>

#include "platform/gdi/api.h"
#include "platform/imagekit/kit.h"
#include "tests/support/kit_picture_writer.h"

namespace {

namespace kit = platform::imagekit;
using Clock = std::chrono::steady_clock;

constexpr int kW = 640, kH = 480;

const test_support::KitPixels& photo() {
    static const test_support::KitPixels px = test_support::rgb_pixels(kW, kH);
    return px;
}

std::vector<std::uint8_t> bytes_of(int format) {
    using namespace test_support;
    switch (format) {
        case 0:
            return jpeg_bytes(photo(), false, 90);
        case 1:
            return tiff_bytes(photo(), TiffKind::kRgb, 5);
        case 2:
            return tga_bytes(photo(), 2, 24, false);  // Qt reads no packed TGA
        case 3:
            return pcx_bytes(indexed_pixels(kW, kH, 256), PcxDepth::k8);
        default:
            return psd_bytes(photo(), PsdMode::kRgb, true);
    }
}

void load_and_paint(const std::vector<std::uint8_t>& bytes, platform::gdi::HDC hdc) {
    kit::BITMAPHANDLE b;
    if (kit::L_LoadMemory(bytes, &b, 0, kit::ORDER_BGR, 3) != kit::SUCCESS) return;
    // As the kit picture does: rows that come top first are flipped.
    if (b.ViewPerspective == kit::VIEW_TOP_DOWN) {
        kit::L_FlipBitmap(&b);
        b.ViewPerspective = kit::VIEW_BOTTOM_UP;
    }
    const platform::gdi::RECT r{0, 0, kW, kH};
    kit::L_PaintDC(hdc, &b, &r, nullptr, &r, nullptr, platform::gdi::SRCCOPY);
    kit::L_FreeBitmap(&b);
}

const char* const qt_formats[] = {"jpeg", "tiff", "tga"};

void BM_Kit(benchmark::State& state) {
    const int format = static_cast<int>(state.range(0));
    const std::vector<std::uint8_t> bytes = bytes_of(format);
    platform::gdi::Surface surface(kW, kH);
    platform::gdi::DC dc(surface);
    const platform::gdi::HDC hdc = platform::gdi::hdc_of(&dc);
    const bool qt_reads = format <= 2;
    const QByteArray data(reinterpret_cast<const char*>(bytes.data()),
                          static_cast<qsizetype>(bytes.size()));
    QImage target(kW, kH, QImage::Format_RGB32);
    Clock::duration ours{}, qt{};
    for (auto _ : state) {
        auto t0 = Clock::now();
        load_and_paint(bytes, hdc);
        benchmark::ClobberMemory();
        ours += Clock::now() - t0;
        if (!qt_reads) continue;
        t0 = Clock::now();
        {
            QBuffer buffer;
            buffer.setData(data);
            buffer.open(QIODevice::ReadOnly);
            // TGA has no signature, so Qt is told each format.
            QImageReader reader(&buffer, qt_formats[format]);
            const QImage image = reader.read();
            if (image.isNull()) state.SkipWithError("Qt read nothing");
            QPainter p(&target);
            p.drawImage(0, 0, image);
        }
        benchmark::ClobberMemory();
        qt += Clock::now() - t0;
    }
    if (qt_reads)
        state.counters["ratio"] =
            std::chrono::duration<double>(ours).count() / std::chrono::duration<double>(qt).count();
    static const char* const names[] = {"jpeg", "tiff", "tga", "pcx", "psd"};
    state.SetLabel(names[format]);
}
BENCHMARK(BM_Kit)->DenseRange(0, 4)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
