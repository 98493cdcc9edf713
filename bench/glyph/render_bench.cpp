// Every glyph of the three reference fonts rendered as one-bit bitmaps at 12, 24 and 48 px,
// by the engine and by FreeType (monochrome), unhinted and hinted, with the ratios engine /
// FreeType.
#include <benchmark/benchmark.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "glyph/fd_types.h"
#include "glyph/olvane.h"
#include "tests/support/ttf_collection.h"
#include "tests/support/ttf_writer.h"

namespace {

// One font as both sides open it: FreeType takes path with a face index, the engine takes
// enginePath, a file holding a single face.
struct Font {
    std::string path;
    int face;  // face index for FreeType
    std::string enginePath;
};

std::vector<Font>& fonts() {
    // Static like the list, and constructed before it, because the list's third entry points to a
    // file written into this directory and the benchmarks open it again on every run.
    static ttf::TempDir dir;
    static std::vector<Font> list = [] {
        std::vector<Font> l;
        // These three files have to be installed at these paths before either benchmark runs.
        l.push_back({"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", 0, ""});
        l.push_back({"/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf", 0, ""});
        l.push_back({"/usr/share/fonts/truetype/wqy/wqy-microhei.ttc", 0, ""});
        for (Font& f : l) f.enginePath = f.path;
        // The third font is a collection. Face 0 is written out as a font file of its own for the
        // engine, while FreeType reads the same face from the collection, so both render the same
        // glyphs.
        auto face0 = ttf::extractCollectionFace(l[2].path, 0);
        l[2].enginePath = dir.write("wqy-microhei-0.ttf", face0);
        return l;
    }();
    return list;
}

void Engine(benchmark::State& state) {
    int size = static_cast<int>(state.range(0));
    bool hinted = state.range(1) != 0;
    std::vector<uint16_t> handles;
    std::vector<int> counts;
    for (const Font& f : fonts()) {
        handles.push_back(FD_CreateFont(f.enginePath.c_str(), size, size));
        // Unhinted: glyph programs skipped, as INSTCTRL 1 makes them.
        if (!hinted) {
            // The flag sits in the record of this one font, so it is set for each handle right
            // after creation and before the first glyph is asked for.
            static_cast<FD_FontRecord*>(FD_GetThisFont(handles.back()))
                ->interp.gs.instructControl |= 1;
        }
        // FreeType is opened here only to learn the glyph count, so that both benchmarks walk the
        // same glyph indices.
        FT_Library lib;
        FT_Face face;
        FT_Init_FreeType(&lib);
        FT_New_Face(lib, f.path.c_str(), f.face, &face);
        counts.push_back(static_cast<int>(face->num_glyphs));
        FT_Done_Face(face);
        FT_Done_FreeType(lib);
    }
    // Called with a null buffer, the function returns a byte count. One buffer of that size serves
    // the whole loop, which keeps allocation out of the timing.
    std::vector<uint8_t> bits(
        static_cast<size_t>(FD_GetGlyphOutline(handles[0], 0, 1, 0, nullptr, 0)));
    int64_t glyphs = 0;
    for (auto _ : state) {
        for (size_t i = 0; i < handles.size(); ++i) {
            // Glyph 0, the missing-glyph box, is left out, hence counts[i] - 1 in the total.
            for (int g = 1; g < counts[i]; ++g) {
                benchmark::DoNotOptimize(FD_GetGlyphOutline(handles[i], g, 1, 0, bits.data(),
                                                            static_cast<int32_t>(bits.size())));
            }
            glyphs += counts[i] - 1;
        }
    }
    for (uint16_t h : handles) FD_DeleteFont(h);
    // kIsRate divides the total over all iterations by the elapsed time.
    state.counters["glyphs/s"] =
        benchmark::Counter(static_cast<double>(glyphs), benchmark::Counter::kIsRate);
}

void FreeType(benchmark::State& state) {
    int size = static_cast<int>(state.range(0));
    // The | binds tighter than the conditional, so the unhinted case carries both flags and the
    // monochrome target applies either way.
    FT_Int32 flags =
        state.range(1) ? FT_LOAD_TARGET_MONO : FT_LOAD_NO_HINTING | FT_LOAD_TARGET_MONO;
    FT_Library lib;
    FT_Init_FreeType(&lib);
    std::vector<FT_Face> faces;
    for (const Font& f : fonts()) {
        FT_Face face;
        FT_New_Face(lib, f.path.c_str(), f.face, &face);
        // The size is set once per face, ahead of the loop, matching the engine's fonts, which are
        // also created outside the timing.
        FT_Set_Pixel_Sizes(face, static_cast<FT_UInt>(size), static_cast<FT_UInt>(size));
        faces.push_back(face);
    }
    int64_t glyphs = 0;
    for (auto _ : state) {
        for (FT_Face face : faces) {
            for (int g = 1; g < face->num_glyphs; ++g) {
                // Loading yields the outline, and the separate render call turns it into the
                // one-bit bitmap. A glyph that does not load is passed over.
                if (FT_Load_Glyph(face, static_cast<FT_UInt>(g), flags) == 0) {
                    FT_Render_Glyph(face->glyph, FT_RENDER_MODE_MONO);
                }
            }
            glyphs += face->num_glyphs - 1;
        }
    }
    // Faces go before the library, because FT_Done_FreeType also destroys the faces it still owns.
    for (FT_Face face : faces) FT_Done_Face(face);
    FT_Done_FreeType(lib);
    state.counters["glyphs/s"] =
        benchmark::Counter(static_cast<double>(glyphs), benchmark::Counter::kIsRate);
}

// Arguments: pixel size, hinted. Three repetitions each: the ratios use the quickest, since a
// shared machine only ever makes a run slower.
BENCHMARK(Engine)
    ->ArgsProduct({{12, 24, 48}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->MinTime(1.0)
    ->Repetitions(3);
// The arguments must match Engine's, since the ratios pair the two by them.
BENCHMARK(FreeType)
    ->ArgsProduct({{12, 24, 48}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->MinTime(1.0)
    ->Repetitions(3);

// Keeps the quickest time per iteration of every benchmark, by name and arguments, so that the
// ratios can follow the table.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& r : runs) {
            // Repetitions also report aggregates such as mean and median, which must not enter the
            // minimum.
            if (r.run_type != Run::RT_Iteration) continue;
            // Gives keys like Engine/12/0, without the minimum time and repetition parts of the
            // full name. main builds the same form.
            const std::string key = r.run_name.function_name + "/" + r.run_name.args;
            const double t = r.GetAdjustedRealTime();
            // emplace stores only the first time for a key, and later ones replace it only if
            // smaller: 5.1, 4.8 and 4.9 leave 4.8.
            auto [it, added] = times.emplace(key, t);
            if (!added && t < it->second) it->second = t;
        }
    }
    std::map<std::string, double> times;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    for (int hinted : {0, 1}) {
        for (int size : {12, 24, 48}) {
            std::string s = std::to_string(size) + "/" + std::to_string(hinted);
            auto e = reporter.times.find("Engine/" + s);
            auto f = reporter.times.find("FreeType/" + s);
            // A benchmark filter on the command line can leave out one side, and then no ratio is
            // printed for that case.
            if (e != reporter.times.end() && f != reporter.times.end()) {
                std::printf("ratio engine/FreeType %s at %d px: %.2f\n",
                            hinted ? "hinted" : "unhinted", size, e->second / f->second);
            }
        }
    }
    benchmark::Shutdown();
    return 0;
}
