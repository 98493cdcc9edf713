// Whole-font runs of the hinting interpreter on the reference fonts: every glyph loads with
// hinting, and the report gives per font the glyphs that ended with the error flag, how far
// hinting moved the points (in font units: programs run at ppem = unitsPerEm), and where the
// hinted points differ from FreeType's v35 interpreter at the same size (a report, not a gate).
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_DRIVER_H
#include FT_MODULE_H

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "glyph/fd_element.h"
#include "glyph/fd_interp.h"
#include "glyph/fd_loader.h"
#include "glyph/fd_types.h"
#include "glyph/olvane.h"
#include "tests/support/ttf_collection.h"
#include "tests/support/ttf_writer.h"

namespace {

struct FontFile {
    std::string name;
    std::string path;
};

std::vector<FontFile> fonts() {
    static ttf::TempDir dir;
    static std::vector<FontFile> list = [] {
        std::vector<FontFile> l;
        l.push_back({"DejaVuSans", "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"});
        l.push_back(
            {"LiberationSans", "/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf"});
        std::vector<uint8_t> wqy =
            ttf::extractCollectionFace("/usr/share/fonts/truetype/wqy/wqy-microhei.ttc", 0);
        if (!wqy.empty()) l.push_back({"WenQuanYiMicroHei", dir.write("wqy-microhei-0.ttf", wqy)});
        return l;
    }();
    return list;
}

struct Points {
    bool ok = false;
    std::vector<int32_t> x, y;
};

Points load(FD_FontRecord* rec, unsigned glyph, bool hinted) {
    uint16_t saved = rec->interp.gs.instructControl;
    if (!hinted) rec->interp.gs.instructControl |= 1;
    FD_GlyphElement el;
    Points out;
    if (FD_ElementCreate(&el, rec->face.contourCapacity + 5u, 2052)) {
        out.ok = FD_LoadGlyph(rec, &el, static_cast<uint16_t>(glyph), 1) != 0;
        for (int i = 0; i < FD_ElementPoints(&el); ++i) {
            out.x.push_back(el.pX[i]);
            out.y.push_back(el.pY[i]);
        }
        FD_ElementFree(&el);
    }
    rec->interp.gs.instructControl = saved;
    return out;
}

// Buckets of the largest coordinate move of a point, in font units.
int bucket(int32_t d) {
    d = std::abs(d);
    if (d == 0) return 0;
    if (d <= 1) return 1;
    if (d <= 4) return 2;
    if (d <= 16) return 3;
    if (d <= 64) return 4;
    return 5;
}
const char* kBucketNames[] = {"0", "1", "2-4", "5-16", "17-64", ">64"};

TEST(HintFontTest, EveryGlyphOfTheReferenceFontsLoadsHinted) {
    ASSERT_EQ(fonts().size(), 3u);
    FT_Library lib;
    ASSERT_EQ(FT_Init_FreeType(&lib), 0);
    FT_UInt v35 = TT_INTERPRETER_VERSION_35;
    FT_Property_Set(lib, "truetype", "interpreter-version", &v35);
    for (const FontFile& f : fonts()) {
        FT_Face face;
        ASSERT_EQ(FT_New_Face(lib, f.path.c_str(), 0, &face), 0);
        uint16_t upem = face->units_per_EM;
        FT_Set_Pixel_Sizes(face, upem, upem);
        uint16_t h = FD_CreateFont(f.path.c_str(), upem, upem);
        ASSERT_NE(h, 0);
        auto* rec = static_cast<FD_FontRecord*>(FD_GetThisFont(h));
        EXPECT_EQ(rec->interp.valid, 1) << f.name << ": the font's programs did not run";
        long long moves[6] = {};
        int glyphs = 0, errors = 0, failedLoads = 0;
        int ftSame = 0, ftDiffer = 0, ftDifferComposite = 0, ftSkipped = 0, ftDifferWithError = 0;
        long long ftPointsDiffer = 0;
        std::vector<unsigned> firstErrors, firstDiffers;
        for (unsigned g = 1; g < rec->maxp.numGlyphs; ++g) {
            Points plain = load(rec, g, false);
            uint32_t before = FD_GetHintCounters()->errors;
            Points hinted = load(rec, g, true);
            bool error = FD_GetHintCounters()->errors != before;
            ++glyphs;
            if (plain.ok != hinted.ok || plain.x.size() != hinted.x.size()) {
                ++failedLoads;
                continue;
            }
            if (error) {
                ++errors;
                if (firstErrors.size() < 10) firstErrors.push_back(g);
            }
            for (size_t i = 0; i < plain.x.size(); ++i) {
                int32_t d = std::max(std::abs(hinted.x[i] - plain.x[i]),
                                     std::abs(hinted.y[i] - plain.y[i]));
                ++moves[bucket(d)];
            }
            if (FT_Load_Glyph(face, g, FT_LOAD_NO_AUTOHINT | FT_LOAD_TARGET_MONO) != 0 ||
                face->glyph->format != FT_GLYPH_FORMAT_OUTLINE ||
                static_cast<size_t>(face->glyph->outline.n_points) != hinted.x.size()) {
                ++ftSkipped;
                continue;
            }
            const FT_Outline& o = face->glyph->outline;
            int differing = 0;
            for (int i = 0; i < o.n_points; ++i) {
                auto fx = static_cast<int32_t>((o.points[i].x + 31) >> 6);
                auto fy = static_cast<int32_t>((o.points[i].y + 31) >> 6);
                if (fx != hinted.x[i] || fy != hinted.y[i]) ++differing;
            }
            if (differing == 0) {
                ++ftSame;
            } else {
                ++ftDiffer;
                FT_Load_Glyph(face, g, FT_LOAD_NO_SCALE | FT_LOAD_NO_RECURSE);
                if (face->glyph->format == FT_GLYPH_FORMAT_COMPOSITE) ++ftDifferComposite;
                ftPointsDiffer += differing;
                if (error) ++ftDifferWithError;
                if (firstDiffers.size() < 10) firstDiffers.push_back(g);
            }
        }
        std::printf("%s: %d glyphs, %d ended with the error flag, %d failed to load\n",
                    f.name.c_str(), glyphs, errors, failedLoads);
        std::printf("  point moves (font units):");
        for (int b = 0; b < 6; ++b) std::printf(" %s: %lld", kBucketNames[b], moves[b]);
        std::printf(
            "\n  FreeType v35 at ppem %u: %d glyphs the same, %d differ (%lld points; %d "
            "composites, "
            "%d with the engine's error flag), %d not compared\n",
            upem, ftSame, ftDiffer, ftPointsDiffer, ftDifferComposite, ftDifferWithError,
            ftSkipped);
        std::printf("  first error glyphs:");
        for (unsigned g : firstErrors) std::printf(" %u", g);
        std::printf("\n  first differing glyphs:");
        for (unsigned g : firstDiffers) std::printf(" %u", g);
        std::printf("\n");
        EXPECT_EQ(failedLoads, 0) << f.name;
        FD_DeleteFont(h);
        FT_Done_Face(face);
    }
    FT_Done_FreeType(lib);
}

}  // namespace
