// Whole-font runs of the hinting interpreter on the reference fonts: every glyph loads with
// hinting, and the report gives per font the glyphs that ended with the error flag, how far
// hinting moved the points (in font units: programs run at ppem = unitsPerEm), and where the
// hinted points differ from FreeType's v35 interpreter at the same size (a report, not a gate),
// each differing simple glyph classified by the engine rules its program met (hint_trace).
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_DRIVER_H
#include FT_MODULE_H

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "glyph/fd_element.h"
#include "glyph/fd_interp.h"
#include "glyph/fd_loader.h"
#include "glyph/fd_types.h"
#include "glyph/olvane.h"
#include "platform/base/byte_order.h"
#include "platform/base/whole_file.h"
#include "tests/glyph/hint_trace.h"
#include "tests/support/ttf_collection.h"
#include "tests/support/ttf_writer.h"

namespace {

// Each reference font is opened in the engine and in FreeType at a size where one font unit is one
// pixel, and its glyphs from 1 on are loaded plain and hinted. The plain and hinted points give
// the distance hinting moved them, and the hinted points are then compared with FreeType's. For a
// simple glyph that differs, the program is read from the font file and run again under a tracer
// that names the rules it met. Loads switch hinting through the font's shared interpreter state,
// so each helper that changes it has to put it back.
struct FontFile {
    std::string name;
    std::string path;
};

std::vector<FontFile> fonts() {
    // Static, and constructed before the list, so the directory that holds the extracted face
    // lasts as long as the path stored in the list.
    static ttf::TempDir dir;
    static std::vector<FontFile> list = [] {
        std::vector<FontFile> l;
        l.push_back({"DejaVuSans", "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"});
        l.push_back(
            {"LiberationSans", "/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf"});
        std::vector<uint8_t> wqy =
            ttf::extractCollectionFace("/usr/share/fonts/truetype/wqy/wqy-microhei.ttc", 0);
        // A missing collection leaves the list one short, which the test reports through its check
        // for three fonts.
        if (!wqy.empty()) l.push_back({"WenQuanYiMicroHei", dir.write("wqy-microhei-0.ttf", wqy)});
        return l;
    }();
    return list;
}

// The outcome of one load. If the element cannot be created, ok stays false and both lists stay
// empty.
struct Points {
    bool ok = false;
    std::vector<int32_t> x, y;
};

Points load(FD_FontRecord* rec, unsigned glyph, bool hinted) {
    uint16_t saved = rec->interp.gs.instructControl;
    // Bit 0 of instructControl switches glyph programs off. For a hinted load the field is left as
    // the font's own programs set it.
    if (!hinted) rec->interp.gs.instructControl |= 1;
    FD_GlyphElement el;
    Points out;
    if (FD_ElementCreate(&el, rec->face.contourCapacity + 5u, 2052)) {
        out.ok = FD_LoadGlyph(rec, &el, static_cast<uint16_t>(glyph), 1) != 0;
        // The points are copied out because the element's arrays are released right after.
        for (int i = 0; i < FD_ElementPoints(&el); ++i) {
            out.x.push_back(el.pX[i]);
            out.y.push_back(el.pY[i]);
        }
        FD_ElementFree(&el);
    }
    // The state belongs to the open font, so without this a plain load would switch off hinting
    // for the loads that follow.
    rec->interp.gs.instructControl = saved;
    return out;
}

// A simple glyph's instruction bytes, read from the font file (empty for composites).
class GlyphPrograms {
public:
    explicit GlyphPrograms(const std::string& path) {
        data_ = platform::base::read_whole_file(path).bytes;
        uint32_t tables = be16(4);
        for (uint32_t t = 0; t < tables; ++t) {
            // Table records are 16 bytes each and start after the 12-byte header; a table's file
            // offset is at byte 8 of its record.
            uint32_t e = 12 + 16 * t;
            std::string tag(reinterpret_cast<const char*>(&data_[e]), 4);
            if (tag == "head") head_ = be32(e + 8);
            if (tag == "loca") loca_ = be32(e + 8);
            if (tag == "glyf") glyf_ = be32(e + 8);
        }
        // This field of the head table gives the width of the loca entries: 0 for 16 bits,
        // otherwise 32.
        longLoca_ = be16(head_ + 50) != 0;
    }
    // The instructions of simple glyph g; false for a composite or empty glyph.
    bool simple(unsigned g, std::vector<uint8_t>* out) const {
        // 16-bit entries hold half the offset, so they are doubled: an entry of 50 means byte 100.
        // The next entry marks the glyph's end.
        uint32_t a = longLoca_ ? be32(loca_ + 4 * g) : 2 * be16(loca_ + 2 * g);
        uint32_t b = longLoca_ ? be32(loca_ + 4 * g + 4) : 2 * be16(loca_ + 2 * g + 2);
        // Equal offsets mean a glyph without data, such as a space.
        if (b <= a) return false;
        uint32_t p = glyf_ + a;
        auto contours = static_cast<int16_t>(be16(p));
        if (contours < 0) return false;
        // Skips the 10-byte glyph header and one 16-bit end index per contour. With two contours
        // the instruction length is at p + 14 and the code at p + 16.
        uint32_t ins = p + 10 + 2u * static_cast<uint32_t>(contours);
        uint32_t len = be16(ins);
        // A length of 0 gives an empty program and still returns true, as the glyph is a simple
        // one.
        out->assign(data_.begin() + ins + 2, data_.begin() + ins + 2 + len);
        return true;
    }

private:
    uint32_t be16(uint32_t o) const { return platform::base::load_be16(data_.data() + o); }
    uint32_t be32(uint32_t o) const { return platform::base::load_be32(data_.data() + o); }
    std::vector<uint8_t> data_;
    uint32_t head_ = 0, loca_ = 0, glyf_ = 0;
    bool longLoca_ = false;
};

// Runs the glyph's program traced on its unhinted outline: the rules it met, and whether the
// traced run gave the engine's own hinted points.
std::set<std::string> classify(FD_FontRecord* rec, unsigned glyph,
                               const std::vector<uint8_t>& program, const Points& hinted,
                               bool* same) {
    std::set<std::string> causes;
    uint16_t saved = rec->interp.gs.instructControl;
    // Loads the outline with its program switched off, so that the traced run starts from unhinted
    // points and does not hint them a second time.
    rec->interp.gs.instructControl |= 1;
    FD_GlyphElement el;
    *same = false;
    if (FD_ElementCreate(&el, rec->face.contourCapacity + 5u, 2052)) {
        FD_LoadGlyph(rec, &el, static_cast<uint16_t>(glyph), 1);
        // Restored before the traced run, which works on this same interpreter state and should
        // find the setting the engine's hinted load had.
        rec->interp.gs.instructControl = saved;
        hint_trace::tracedHint(&rec->interp, &el, program.data(),
                               static_cast<int32_t>(program.size()), &causes);
        *same = static_cast<size_t>(FD_ElementPoints(&el)) == hinted.x.size();
        // Relies on the size check just before it: if the counts differ, the loop does not start
        // and hinted is not indexed past its end.
        for (int i = 0; *same && i < FD_ElementPoints(&el); ++i) {
            *same = el.pX[i] == hinted.x[i] && el.pY[i] == hinted.y[i];
        }
        FD_ElementFree(&el);
    }
    // Needed for the path where the element could not be created; after a traced run it also
    // undoes any change made to the field.
    rec->interp.gs.instructControl = saved;
    return causes;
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
    // Set on the library before any face is opened, so that all three fonts run under the same
    // interpreter version.
    FT_Property_Set(lib, "truetype", "interpreter-version", &v35);
    for (const FontFile& f : fonts()) {
        FT_Face face;
        ASSERT_EQ(FT_New_Face(lib, f.path.c_str(), 0, &face), 0);
        uint16_t upem = face->units_per_EM;
        // Pixels per em equal to units per em gives a scale of 1, so the engine's font units and
        // FreeType's pixels can be compared directly.
        FT_Set_Pixel_Sizes(face, upem, upem);
        uint16_t h = FD_CreateFont(f.path.c_str(), upem, upem);
        ASSERT_NE(h, 0);
        auto* rec = static_cast<FD_FontRecord*>(FD_GetThisFont(h));
        EXPECT_EQ(rec->interp.valid, 1) << f.name << ": the font's programs did not run";
        long long moves[6] = {};
        int glyphs = 0, errors = 0, failedLoads = 0;
        int ftSame = 0, ftDiffer = 0, ftDifferComposite = 0, ftSkipped = 0, ftDifferWithError = 0;
        long long ftPointsDiffer = 0;
        std::vector<unsigned> firstErrors, firstDiffers, unexplained;
        std::map<std::string, int> causeCount;
        int mirrorMismatch = 0;
        GlyphPrograms programs(f.path);
        for (unsigned g = 1; g < rec->maxp.numGlyphs; ++g) {
            Points plain = load(rec, g, false);
            // The error counter is cumulative. Reading it between the two loads ties an increase
            // to the hinted one.
            uint32_t before = FD_GetHintCounters()->errors;
            Points hinted = load(rec, g, true);
            bool error = FD_GetHintCounters()->errors != before;
            ++glyphs;
            // Points are compared by index from here on, so a glyph whose two loads disagree in
            // outcome or point count is counted and left out.
            if (plain.ok != hinted.ok || plain.x.size() != hinted.x.size()) {
                ++failedLoads;
                continue;
            }
            if (error) {
                ++errors;
                if (firstErrors.size() < 10) firstErrors.push_back(g);
            }
            for (size_t i = 0; i < plain.x.size(); ++i) {
                // A point's move is the larger of its x and y moves, not the distance: 3 across
                // and 4 up counts as 4.
                int32_t d = std::max(std::abs(hinted.x[i] - plain.x[i]),
                                     std::abs(hinted.y[i] - plain.y[i]));
                ++moves[bucket(d)];
            }
            // Uses the font's own bytecode rather than the autohinter. Glyphs that FreeType cannot
            // load, or loads with another number of points, cannot be matched by index and are
            // skipped.
            if (FT_Load_Glyph(face, g, FT_LOAD_NO_AUTOHINT | FT_LOAD_TARGET_MONO) != 0 ||
                face->glyph->format != FT_GLYPH_FORMAT_OUTLINE ||
                static_cast<size_t>(face->glyph->outline.n_points) != hinted.x.size()) {
                ++ftSkipped;
                continue;
            }
            const FT_Outline& o = face->glyph->outline;
            int differing = 0;
            for (int i = 0; i < o.n_points; ++i) {
                // Rounds from 64ths to whole pixels with halves going down: 32 gives 0 and 33
                // gives 1.
                auto fx = static_cast<int32_t>((o.points[i].x + 31) >> 6);
                auto fy = static_cast<int32_t>((o.points[i].y + 31) >> 6);
                if (fx != hinted.x[i] || fy != hinted.y[i]) ++differing;
            }
            if (differing == 0) {
                ++ftSame;
            } else {
                ++ftDiffer;
                // Reloads without following components, because an ordinary load delivers a
                // composite already merged into one outline. This overwrites the glyph slot that o
                // refers to, so it must come after the point comparison.
                FT_Load_Glyph(face, g, FT_LOAD_NO_SCALE | FT_LOAD_NO_RECURSE);
                if (face->glyph->format == FT_GLYPH_FORMAT_COMPOSITE) ++ftDifferComposite;
                std::vector<uint8_t> program;
                if (face->glyph->format != FT_GLYPH_FORMAT_COMPOSITE &&
                    programs.simple(g, &program)) {
                    bool same = false;
                    std::set<std::string> causes = classify(rec, g, program, hinted, &same);
                    // If the traced run ends at other points than the engine, the causes it lists
                    // do not explain the engine's result.
                    if (!same) ++mirrorMismatch;
                    // The causes are a set, so a glyph adds at most one to each rule however often
                    // its program meets it.
                    for (const std::string& c : causes) ++causeCount[c];
                    // Differs from FreeType without having met a known rule; these glyphs are
                    // listed by number in the report.
                    if (causes.empty()) unexplained.push_back(g);
                }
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
        std::printf(
            "\n  simple glyphs that differ, by the engine rule met (a glyph may meet several):\n");
        for (const auto& [cause, n] : causeCount) std::printf("    %5d  %s\n", n, cause.c_str());
        std::printf("  unexplained simple glyphs (%zu):", unexplained.size());
        for (unsigned g : unexplained) std::printf(" %u", g);
        std::printf("\n");
        // Differences from FreeType are merely printed. What can fail for the glyphs is a tracer
        // that strays from the engine, or a plain and a hinted load that disagree.
        EXPECT_EQ(mirrorMismatch, 0) << f.name << ": the traced run left other points";
        EXPECT_EQ(failedLoads, 0) << f.name;
        FD_DeleteFont(h);
        FT_Done_Face(face);
    }
    FT_Done_FreeType(lib);
}

}  // namespace
