// A page's formula: open a three-line file of 30 nodes, lay it out and draw it, at its own
// scale and at twice it (which rescales every node). The goal is 0.3 ms each.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <QGuiApplication>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/gdi/dc.h"
#include "platform/gdi/surface.h"
#include "tests/support/formula_fixtures.h"

namespace {

using namespace formula_fixtures;  // NOLINT

std::string& file_path() {
    static std::string path;
    return path;
}

void open_layout_draw(benchmark::State& state) {
    const int scale = static_cast<int>(state.range(0));
    CRect own;
    {
        CFormula f;
        f.Open(file_path().c_str());
        own = f.GetRect();
    }
    platform::gdi::Surface surface(own.Width() * scale + 8, own.Height() * scale + 8);
    platform::gdi::DC gdc(surface);
    CDC dc;
    dc.Attach(platform::gdi::hdc_of(&gdc));
    const CRect target(0, 0, own.Width() * scale, own.Height() * scale);
    // Cleared once: clearing the page is the page's cost, not the formula's (at twice the
    // scale it took as long as the formula), and every run draws the same pixels.
    surface.fill(RGB(255, 255, 255));
    for (auto _ : state) {
        CFormula f;
        if (!f.Open(file_path().c_str())) state.SkipWithError("the formula file does not open");
        f.Draw(&dc, target, 1.0);
        benchmark::DoNotOptimize(f.GetLineCount());
    }
    dc.Detach();
}

BENCHMARK(open_layout_draw)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

// The share of the above that is the file and the layout: opening lays every line out.
void open_and_layout(benchmark::State& state) {
    for (auto _ : state) {
        CFormula f;
        if (!f.Open(file_path().c_str())) state.SkipWithError("the formula file does not open");
        benchmark::DoNotOptimize(f.GetRect());
    }
}

BENCHMARK(open_and_layout)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    char tmpl[] = "/tmp/formula_bench_XXXXXX";
    if (!mkdtemp(tmpl)) return 1;
    file_path() = std::string(tmpl) + "/three_lines.fml";
    {
        FormulaCanvas canvas(8, 8);
        auto f = bench_formula(canvas.dc());
        if (!f->Save(file_path().c_str())) return 1;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::filesystem::remove_all(tmpl);
    return 0;
}
