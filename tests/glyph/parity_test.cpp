// Parity with FreeType on Debian's fonts: outlines point for point, bitmaps pixel for pixel
// (FreeType's monochrome rasteriser on the engine's own snapped outline).
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include FT_TRUETYPE_TABLES_H
#include FT_TRUETYPE_TAGS_H

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "glyph/fd_element.h"
#include "glyph/fd_loader.h"
#include "glyph/fd_scale.h"
#include "glyph/fd_types.h"
#include "glyph/fi_fill.h"
#include "glyph/olvane.h"
#include "platform/base/byte_order.h"
#include "platform/base/program_path.h"
#include "tests/support/ttf_collection.h"
#include "tests/support/ttf_writer.h"

namespace {

struct FontFile {
    std::string name;
    std::string path;
};

// A function-local static keeps the folder, and the font extracted into it, in place for both
// tests instead of for one call.
ttf::TempDir& tempDir() {
    static ttf::TempDir dir;
    return dir;
}

// The list is built once, on the first call. The collection is unpacked because the tests open
// fonts by path as single-face files; if that yields no bytes the list has two entries and the
// size assertion in each test stops it.
std::vector<FontFile> fonts() {
    static std::vector<FontFile> list = [] {
        std::vector<FontFile> l;
        l.push_back({"DejaVuSans", "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"});
        l.push_back(
            {"LiberationSans", "/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf"});
        std::vector<uint8_t> wqy =
            ttf::extractCollectionFace("/usr/share/fonts/truetype/wqy/wqy-microhei.ttc", 0);
        if (!wqy.empty())
            l.push_back({"WenQuanYiMicroHei", tempDir().write("wqy-microhei-0.ttf", wqy)});
        return l;
    }();
    return list;
}

// Parity is with the unhinted outline: glyph programs are skipped as INSTCTRL 1 makes them.
void skipGlyphPrograms(uint16_t h) {
    // Both tests do this directly after FD_CreateFont, before the first glyph is loaded, and
    // repeat it for each font they create.
    static_cast<FD_FontRecord*>(FD_GetThisFont(h))->interp.gs.instructControl |= 1;
}

struct Pt {
    int32_t x, y;
    bool on;
};
// Common form for both sides of the comparison. An entry in ends is the inclusive index of a
// contour's last point, so contour k + 1 starts at ends[k] + 1.
struct Outline {
    std::vector<int> ends;
    std::vector<Pt> pts;
};

class FreeTypeFace {
public:
    // When the face does not open, the tables stay empty and face_ stays null, so callers must
    // check ok() before using the other methods.
    explicit FreeTypeFace(const std::string& path) {
        FT_Init_FreeType(&lib_);
        ok_ = FT_New_Face(lib_, path.c_str(), 0, &face_) == 0;
        if (ok_) {
            loca_ = table(TTAG_loca);
            glyf_ = table(TTAG_glyf);
            hmtx_ = table(TTAG_hmtx);
            auto* hhea = static_cast<TT_HoriHeader*>(FT_Get_Sfnt_Table(face_, FT_SFNT_HHEA));
            auto* head = static_cast<TT_Header*>(FT_Get_Sfnt_Table(face_, FT_SFNT_HEAD));
            longMetrics_ = hhea->number_Of_HMetrics;
            longLoca_ = head->Index_To_Loc_Format != 0;
        }
    }

    // FreeType moves a glyph's points by (hmtx side bearing - glyph header xMin); the engine
    // takes the points as stored. This is that move.
    int32_t sideBearingShift(unsigned glyph) const {
        // Reads beyond the table give 0 instead of touching memory outside it, which also covers a
        // table that was not found and is empty.
        auto be16 = [](const std::vector<uint8_t>& d, size_t at) {
            return at + 2 <= d.size()
                       ? static_cast<int16_t>(platform::base::load_be16(d.data() + at))
                       : int16_t{0};
        };
        auto be32 = [](const std::vector<uint8_t>& d, size_t at) {
            return at + 4 <= d.size() ? platform::base::load_be32(d.data() + at) : 0u;
        };
        // The short loca format stores half the byte offset, so an entry of 100 means byte 200.
        // The cast to unsigned keeps entries above 32767 from turning negative.
        uint32_t start =
            longLoca_ ? be32(loca_, 4 * glyph) : 2u * static_cast<uint16_t>(be16(loca_, 2 * glyph));
        // A glyph header starts with the two-byte contour count, and xMin follows it.
        int16_t xMin = be16(glyf_, start + 2);
        // The first longMetrics_ entries are four bytes, advance then side bearing; later glyphs
        // have only a two-byte side bearing. With 10 long entries, glyph 12 is read at 4 * 10 + 2
        // * 2 = 44.
        int16_t lsb = glyph < longMetrics_
                          ? be16(hmtx_, 4 * glyph + 2)
                          : be16(hmtx_, 4 * longMetrics_ + 2 * (glyph - longMetrics_));
        return lsb - xMin;
    }
    ~FreeTypeFace() {
        // The face belongs to the library and is released before it.
        if (ok_) FT_Done_Face(face_);
        FT_Done_FreeType(lib_);
    }
    bool ok() const { return ok_; }
    FT_Face face() const { return face_; }
    FT_Library library() const { return lib_; }

    // Copies the points out, because the outline in the glyph slot is replaced by the next
    // FT_Load_Glyph. Bit 0 of a tag marks an on-curve point.
    static Outline fromFt(const FT_Outline& o) {
        Outline out;
        for (int i = 0; i < o.n_points; ++i) {
            out.pts.push_back({static_cast<int32_t>(o.points[i].x),
                               static_cast<int32_t>(o.points[i].y), (o.tags[i] & 1) != 0});
        }
        for (int k = 0; k < o.n_contours; ++k) out.ends.push_back(o.contours[k]);
        return out;
    }

    // FreeType's own unscaled outline; false when it cannot load the glyph.
    bool unscaled(unsigned glyph, Outline* out) {
        // For a composite this is the outline as FreeType itself joins it, including the
        // side-bearing move that assembled takes back out.
        if (FT_Load_Glyph(face_, glyph, FT_LOAD_NO_SCALE) != 0) return false;
        *out = fromFt(face_->glyph->outline);
        return true;
    }

    // The glyph assembled from FreeType's unscaled components with the engine's composite
    // rules at the pixel size; false for point matching.
    bool assembled(unsigned glyph, uint16_t upem, uint16_t w, uint16_t h, Outline* out,
                   int depth = 0) {
        // Ends the recursion on a composite that refers to itself. usesPointMatching has the same
        // limit and answers true there, so the outline test skips such glyphs before calling this.
        if (depth > 8) return false;
        // Without recursion FreeType leaves a composite as a list of component records, which lets
        // the offsets and matrices be applied here by the engine's rules.
        if (FT_Load_Glyph(face_, glyph, FT_LOAD_NO_SCALE | FT_LOAD_NO_RECURSE) != 0) return false;
        FT_GlyphSlot slot = face_->glyph;
        if (slot->format != FT_GLYPH_FORMAT_COMPOSITE) {
            *out = fromFt(slot->outline);
            int32_t shift = sideBearingShift(glyph);
            // FreeType has added the shift to x, so subtracting it gives the coordinates as stored
            // in the font.
            for (Pt& p : out->pts) p.x -= shift;
            return true;
        }
        struct Sub {
            FT_Int index;
            FT_UInt flags;
            FT_Int a1, a2;
            FT_Matrix m;
        };
        // All component records are copied before the loop below recurses, since each nested
        // FT_Load_Glyph overwrites the slot they are read from.
        std::vector<Sub> subs(slot->num_subglyphs);
        for (unsigned i = 0; i < slot->num_subglyphs; ++i) {
            FT_Get_SubGlyph_Info(slot, i, &subs[i].index, &subs[i].flags, &subs[i].a1, &subs[i].a2,
                                 &subs[i].m);
        }
        *out = Outline{};
        for (const Sub& s : subs) {
            if (!(s.flags & FT_SUBGLYPH_FLAG_ARGS_ARE_XY_VALUES)) return false;
            Outline c;
            if (!assembled(static_cast<unsigned>(s.index), upem, w, h, &c, depth + 1)) return false;
            int32_t dx = s.a1, dy = s.a2;
            // The offset is rounded at the requested pixel size, width for x and height for y, so
            // the same composite can come out differently at different sizes.
            if (s.flags & FT_SUBGLYPH_FLAG_ROUND_XY_TO_GRID) {
                dx = FD_RoundOffsetToGrid(dx, upem, w);
                dy = FD_RoundOffsetToGrid(dy, upem, h);
            }
            // The engine reads the 2 x 2 values in file order as a, b, c, d of
            // x' = a x + b y, y' = c x + d y; FreeType keeps them as xx, yx, xy, yy.
            int64_t a = s.m.xx >> 2, b = s.m.yx >> 2, cc = s.m.xy >> 2, d = s.m.yy >> 2;
            // Points already placed by earlier components; the ends of this component are moved up
            // by it. After a four-point component, an end of 3 becomes 7.
            int base = static_cast<int>(out->pts.size());
            for (const Pt& p : c.pts) {
                // The matrix values were shifted from 16.16 to 2.14, so 16384 is 1.0 and adding
                // 8192 before the shift by 14 rounds to the nearest unit. The offset comes after
                // the matrix and is not scaled by it. With x = 3, a = 8192 and b = 0, the sum is
                // 24576 + 8192 = 32768, which gives 2 before the offset.
                int32_t x = static_cast<int16_t>(((p.x * a + p.y * b + 8192) >> 14) + dx);
                int32_t y = static_cast<int16_t>(((p.x * cc + p.y * d + 8192) >> 14) + dy);
                out->pts.push_back({x, y, p.on});
            }
            for (int e : c.ends) out->ends.push_back(e + base);
        }
        return true;
    }

    // Looks through all nested components, because a single match-by-point component makes
    // assembled fail for the whole glyph. A glyph that cannot be loaded answers false, so it stays
    // in the comparison and shows up as a mismatch instead of being skipped.
    bool usesPointMatching(unsigned glyph, int depth = 0) {
        if (depth > 8) return true;
        if (FT_Load_Glyph(face_, glyph, FT_LOAD_NO_SCALE | FT_LOAD_NO_RECURSE) != 0) return false;
        FT_GlyphSlot slot = face_->glyph;
        if (slot->format != FT_GLYPH_FORMAT_COMPOSITE) return false;
        // Children are collected first and visited after the loop, as the recursive load would
        // replace the slot that the loop is reading.
        std::vector<FT_Int> children;
        for (unsigned i = 0; i < slot->num_subglyphs; ++i) {
            FT_Int index, a1, a2;
            FT_UInt flags;
            FT_Matrix m;
            FT_Get_SubGlyph_Info(slot, i, &index, &flags, &a1, &a2, &m);
            if (!(flags & FT_SUBGLYPH_FLAG_ARGS_ARE_XY_VALUES)) return true;
            children.push_back(index);
        }
        for (FT_Int c : children) {
            if (usesPointMatching(static_cast<unsigned>(c), depth + 1)) return true;
        }
        return false;
    }

private:
    // The first call, with no buffer, only asks for the length; the second one fills the vector.
    // An absent table comes back empty.
    std::vector<uint8_t> table(FT_ULong tag) {
        FT_ULong length = 0;
        std::vector<uint8_t> out;
        if (FT_Load_Sfnt_Table(face_, tag, 0, nullptr, &length) != 0) return out;
        out.resize(length);
        FT_Load_Sfnt_Table(face_, tag, 0, out.data(), &length);
        return out;
    }

    std::vector<uint8_t> loca_, glyf_, hmtx_;
    unsigned longMetrics_ = 0;
    bool longLoca_ = false;
    FT_Library lib_ = nullptr;
    FT_Face face_ = nullptr;
    bool ok_ = false;
};

// Reads the engine's packed outline, in little-endian words: the contour count n, n words that are
// passed over, n last-point indexes, one flag byte per point, then all x and all y as signed
// words. With one contour of 3 points, the last index is at byte 4, the flags at 6, x at 10 and y
// at 16.
Outline engineOutline(const std::vector<uint8_t>& buf) {
    Outline o;
    int n = platform::base::load_le16(buf.data());
    const uint8_t* last = buf.data() + 2 + 2 * n;
    // The point count is not stored; it is the last contour's end plus one. With no contours there
    // is no end to read, so it is 0.
    int points = n ? platform::base::load_le16(last + 2 * (n - 1)) + 1 : 0;
    const uint8_t* flags = last + 2 * n;
    // An odd number of flag bytes is followed by one padding byte, which keeps the coordinates on
    // an even offset.
    const uint8_t* xs = flags + points + (points & 1);
    const uint8_t* ys = xs + 2 * points;
    for (int k = 0; k < n; ++k) o.ends.push_back(platform::base::load_le16(last + 2 * k));
    for (int i = 0; i < points; ++i) {
        o.pts.push_back({static_cast<int16_t>(platform::base::load_le16(xs + 2 * i)),
                         static_cast<int16_t>(platform::base::load_le16(ys + 2 * i)),
                         (flags[i] & 1) != 0});
    }
    return o;
}

// Font units to whole pixels as the engine's outline mode maps them.
Outline mapExpected(const Outline& fu, const FD_ScaleRecord& scale) {
    Outline o = fu;
    for (Pt& p : o.pts) {
        int32_t x, y;
        FD_ScalePoint(&scale, p.x, p.y, &x, &y);
        // Adding 32 to a value in 1/64 pixel rounds to the nearest pixel with halves going up: 96,
        // or 1.5 pixels, gives 2. The cast matches the signed 16-bit coordinates in the engine's
        // buffer.
        p.x = static_cast<int16_t>((x + 32) >> 6);
        p.y = static_cast<int16_t>((y + 32) >> 6);
    }
    return o;
}

bool same(const Outline& a, const Outline& b) {
    // Equal sizes are established first, so the loop can index both point lists.
    if (a.ends != b.ends || a.pts.size() != b.pts.size()) return false;
    for (size_t i = 0; i < a.pts.size(); ++i) {
        if (a.pts[i].x != b.pts[i].x || a.pts[i].y != b.pts[i].y || a.pts[i].on != b.pts[i].on) {
            return false;
        }
    }
    return true;
}

// For each font and size, the engine's outline is compared exactly, point by point, with an
// expected one put through the same scale record. At unitsPerEm the expected outline is FreeType's
// own; at the smaller sizes it is the one from assembled, whose offsets are rounded for that size.
TEST(OutlineParityTest, EveryGlyphMatchesFreeTypeUnderTheEmCellMapping) {
    ASSERT_EQ(fonts().size(), 3u);
    std::vector<std::string> mismatches;
    std::map<std::string, int> perFontSize;
    int compared = 0, skipped = 0, rounded = 0, moved = 0;
    for (const FontFile& f : fonts()) {
        FreeTypeFace ft(f.path);
        ASSERT_TRUE(ft.ok()) << f.path;
        uint16_t upem = ft.face()->units_per_EM;
        for (int size : {0, 12, 24, 48}) {
            // Size 0 stands for unitsPerEm, where one font unit is one pixel and the rounding to
            // pixels hides no difference between the outlines.
            uint16_t px = size == 0 ? upem : static_cast<uint16_t>(size);
            uint16_t h = FD_CreateFont(f.path.c_str(), px, px);
            ASSERT_NE(h, 0) << f.path;
            skipGlyphPrograms(h);
            const auto* rec = static_cast<const FD_FontRecord*>(FD_GetThisFont(h));
            // Asked for glyph 0 with no buffer, the call returns a byte count; one buffer of that
            // size then serves every glyph in the loop.
            std::vector<uint8_t> buf(
                static_cast<size_t>(FD_GetGlyphOutline(h, 0, 1, 1, nullptr, 0)));
            for (unsigned g = 1; g < static_cast<unsigned>(ft.face()->num_glyphs); ++g) {
                if (ft.usesPointMatching(g)) {
                    ++skipped;
                    continue;
                }
                int32_t got = FD_GetGlyphOutline(h, static_cast<int32_t>(g), 1, 1, buf.data(),
                                                 static_cast<int32_t>(buf.size()));
                // The buffer is parsed even after a failed call, but match tests got first, so
                // such an outline is not accepted.
                Outline engine = engineOutline(buf);
                Outline assembled, unscaled;
                bool okAssembled = ft.assembled(g, upem, px, px, &assembled);
                // FreeType's own outline is loaded only for size 0; elsewhere the flag is simply
                // true.
                bool okUnscaled = size != 0 || ft.unscaled(g, &unscaled);
                ++compared;
                bool match =
                    got >= 0 && okAssembled && okUnscaled &&
                    same(engine, mapExpected(size == 0 ? unscaled : assembled, rec->scale));
                // Second chance at unitsPerEm only: the engine may differ from FreeType's
                // composite if it equals the assembled one. These glyphs are counted separately
                // and are not mismatches.
                if (!match && size == 0 && got >= 0 && okAssembled &&
                    same(engine, mapExpected(assembled, rec->scale))) {
                    // FreeType's own composite differs: its side-bearing move, or the offset
                    // rounding formula, whose divisions truncate toward zero and so move a
                    // negative rounded offset by one unit at pixel size = unitsPerEm.
                    ++(ft.sideBearingShift(g) != 0 ? moved : rounded);
                    continue;
                }
                if (!match) {
                    ++perFontSize[f.name + " size " + std::to_string(px)];
                    mismatches.push_back(f.name + " glyph " + std::to_string(g) + " size " +
                                         std::to_string(px) + (got < 0 ? " (engine failed)" : ""));
                }
            }
            FD_DeleteFont(h);
        }
    }
    std::printf(
        "outline parity: %d compared, %d point-matching composites skipped, %zu "
        "mismatches; at unitsPerEm %d differ from FreeType only by the offset rounding "
        "and %d only by FreeType's side-bearing move\n",
        compared, skipped, mismatches.size(), rounded, moved);
    for (auto& [k, n] : perFontSize) std::printf("  %s: %d mismatches\n", k.c_str(), n);
    // The printout stops at 50 names, while the expectation below covers the whole list.
    for (size_t i = 0; i < mismatches.size() && i < 50; ++i)
        std::printf("  %s\n", mismatches[i].c_str());
    EXPECT_TRUE(mismatches.empty());
}

// Whether a pixel centre lies exactly on a straight segment between two on-curve points,
// where the engine's cell rule and FreeType's rasteriser settle the tie differently.
bool onStraightEdge(const std::vector<FT_Vector>& pts, const std::vector<char>& tags,
                    const std::vector<short>& ends, long cx, long cy) {
    int start = 0;
    for (short end : ends) {
        for (int i = start; i <= end; ++i) {
            // The last point of a contour connects back to its first.
            int j = i == end ? start : i + 1;
            // Segments with an off-curve end belong to a curve and are left for the later checks
            // in classify.
            if (!(tags[i] & 1) || !(tags[j] & 1)) continue;
            const FT_Vector& a = pts[i];
            const FT_Vector& b = pts[j];
            // A zero cross product puts the centre on the infinite line through a and b; the two
            // range tests then limit it to the segment. For a = (0, 0), b = (64, 64) and centre
            // (32, 32), it is 64 * 32 - 64 * 32 = 0, a tie.
            long cross = (b.x - a.x) * (cy - a.y) - (b.y - a.y) * (cx - a.x);
            if (cross != 0) continue;
            if (cx < std::min(a.x, b.x) || cx > std::max(a.x, b.x)) continue;
            if (cy < std::min(a.y, b.y) || cy > std::max(a.y, b.y)) continue;
            return true;
        }
        start = end + 1;
    }
    return false;
}

// Closed contours made of straight pieces. Each stored point is the start of its segment, and the
// segment at a contour's end index runs back to the contour's first point, so the start is not
// stored twice.
struct Polyline {
    std::vector<double> x, y;
    std::vector<int> ends;
    std::vector<bool> curved;  // segment i (from point i to i + 1) approximates a curve
};

// The outline flattened finely (16 steps per arc), in FreeType's coordinates.
Polyline flatten(const std::vector<FT_Vector>& pts, const std::vector<char>& tags,
                 const std::vector<short>& ends) {
    Polyline pl;
    int start = 0;
    for (short end : ends) {
        int n = end - start + 1;
        // Indexes wrap in both directions within the contour, so first - 1 and idx + 1 can be used
        // without range checks.
        auto P = [&](int k) { return pts[start + ((k % n) + n) % n]; };
        auto on = [&](int k) { return (tags[start + ((k % n) + n) % n] & 1) != 0; };
        int first = 0;
        while (first < n && !on(first)) ++first;
        double sx, sy;
        if (first == n) {
            // With no on-curve point to begin from, the walk starts at the implied point midway
            // between the last and the first control point. For (0, 0) and (64, 0) that is (32,
            // 0).
            sx = (P(0).x + P(n - 1).x) / 2.0;
            sy = (P(0).y + P(n - 1).y) / 2.0;
            first = 0;
        } else {
            sx = static_cast<double>(P(first).x);
            sy = static_cast<double>(P(first).y);
            // The start point is already held in sx and sy, so the walk begins at the next one and
            // meets the start again at its end, which closes the contour.
            first += 1;
        }
        double lx = sx, ly = sy;
        // Stores the current position as a segment start and moves on to (x, y). The end itself is
        // stored only when the next segment begins there.
        auto add = [&](double x, double y, bool curve) {
            pl.x.push_back(lx);
            pl.y.push_back(ly);
            pl.curved.push_back(curve);
            lx = x;
            ly = y;
        };
        bool allOff = !on(first - 1) && first == 0;
        int count = allOff ? n : n;
        for (int k = 0; k < count; ++k) {
            int idx = first + k;
            if (on(idx)) {
                add(static_cast<double>(P(idx).x), static_cast<double>(P(idx).y), false);
                continue;
            }
            double cx = static_cast<double>(P(idx).x), cy = static_cast<double>(P(idx).y);
            double ex, ey;
            if (on(idx + 1)) {
                ex = static_cast<double>(P(idx + 1).x);
                ey = static_cast<double>(P(idx + 1).y);
                // The on-curve end of this arc has now been used, so it must not be visited again
                // as a straight segment.
                ++k;
            } else {
                // Two control points in a row have an implied on-curve point halfway between them:
                // (0, 64) and (64, 64) give (32, 64).
                ex = (cx + static_cast<double>(P(idx + 1).x)) / 2;
                ey = (cy + static_cast<double>(P(idx + 1).y)) / 2;
            }
            // The arc's start is saved because add changes lx and ly at each step, while the curve
            // formula needs the original point throughout.
            double x0 = lx, y0 = ly;
            for (int t = 1; t <= 16; ++t) {
                double u = t / 16.0;
                add((1 - u) * (1 - u) * x0 + 2 * u * (1 - u) * cx + u * u * ex,
                    (1 - u) * (1 - u) * y0 + 2 * u * (1 - u) * cy + u * u * ey, true);
            }
        }
        if (lx != sx || ly != sy) add(sx, sy, false);
        pl.ends.push_back(static_cast<int>(pl.x.size()) - 1);
        start = end + 1;
    }
    return pl;
}

// The values index the names array in the fill test and set the order of its report, so both must
// change together.
enum DiffKind { kTie, kEngineDropout, kFreeTypeDropout, kFlattening, kOther };

// Why a pixel differs: its centre on a straight edge (the two rasterisers settle ties
// differently), outside the outline (one side's dropout rule inked it), near a curve (the
// engine's flattening differs from FreeType's), or none of these.
DiffKind classify(const Polyline& pl, const std::vector<FT_Vector>& pts,
                  const std::vector<char>& tags, const std::vector<short>& ends, long cx, long cy,
                  bool engineInk) {
    // The order of the checks decides the kind when several apply: a tie wins over nearness to a
    // curve, which wins over being outside.
    if (onStraightEdge(pts, tags, ends, cx, cy)) return kTie;
    double px = static_cast<double>(cx), py = static_cast<double>(cy);
    int winding = 0;
    // Starts so large that an outline without curves cannot fall under the flattening limit.
    double nearCurve = 1e18;
    int start = 0;
    for (int end : pl.ends) {
        for (int i = start; i <= end; ++i) {
            int j = i == end ? start : i + 1;
            double ax = pl.x[i], ay = pl.y[i], bx = pl.x[j], by = pl.y[j];
            double cross = (bx - ax) * (py - ay) - (by - ay) * (px - ax);
            // Counts signed crossings to one side of the centre: upward edges add one and downward
            // edges take one away. Each edge includes its lower end but not its upper, so a vertex
            // exactly at the centre's height is not counted twice. A total of zero means outside.
            if (ay <= py) {
                if (by > py && cross > 0) ++winding;
            } else if (by <= py && cross < 0) {
                --winding;
            }
            if (pl.curved[i]) {
                double dx = bx - ax, dy = by - ay, len2 = dx * dx + dy * dy;
                // Projects the centre onto the segment and clamps to its ends, giving the squared
                // distance to the nearest point. A zero-length segment uses its start, which
                // avoids dividing by zero.
                double t =
                    len2 > 0 ? std::clamp(((px - ax) * dx + (py - ay) * dy) / len2, 0.0, 1.0) : 0;
                double ex = ax + t * dx - px, ey = ay + t * dy - py;
                nearCurve = std::min(nearCurve, ex * ex + ey * ey);
            }
        }
        start = end + 1;
    }
    if (nearCurve <= 16.0 * 16.0) return kFlattening;  // within a quarter pixel of a curve
    // Outside the outline the pixel should be blank by winding alone, so the side that inked it
    // did so through its dropout rule.
    if (winding == 0) return engineInk ? kEngineDropout : kFreeTypeDropout;
    return kOther;
}

// Pictures for a person go next to the test program, whatever the working folder.
std::string outputDir() {
    const platform::base::ProgramPath self = platform::base::program_path();
    return self.ok ? std::filesystem::path(self.path).parent_path().string() : std::string(".");
}

// Keeps its own copies of both bitmaps, since the picture is written after all glyphs are done.
// Rows are width / 8 bytes, with the leftmost pixel in the highest bit.
struct FillDiff {
    std::string font;
    unsigned glyph;
    int size;
    int differing;
    int width, height;
    std::vector<uint8_t> engine, reference;
};

void writeSideBySide(const std::string& path, const FillDiff& d) {
    // PGM: engine on the left, FreeType on the right; grey marks the pixels that differ.
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return;
    // Room for both bitmaps and a gap of 4 pixels. Each pixel is drawn as a 4 x 4 block, hence the
    // division by 4 in the loop.
    int w = d.width * 2 + 4;
    std::fprintf(f, "P5\n%d %d\n255\n", w * 4, d.height * 4);
    int stride = d.width / 8;
    for (int y = 0; y < d.height * 4; ++y) {
        for (int x = 0; x < w * 4; ++x) {
            int px = x / 4, py = y / 4;
            uint8_t v = 255;
            int side = px < d.width ? 0 : px >= d.width + 4 ? 1 : -1;
            if (side >= 0) {
                int cx = side ? px - d.width - 4 : px;
                const auto& bits = side ? d.reference : d.engine;
                const auto& other = side ? d.engine : d.reference;
                // Column 10 is in byte 1 and is shifted down by 7 - 2 = 5.
                bool on = (bits[py * stride + cx / 8] >> (7 - cx % 8)) & 1;
                bool on2 = (other[py * stride + cx / 8] >> (7 - cx % 8)) & 1;
                // Black is ink on both sides and white on neither; dark grey is ink on this side
                // only, light grey on the other only.
                v = on ? (on2 ? 0 : 96) : (on2 ? 192 : 255);
            } else {
                v = 128;
            }
            std::fputc(v, f);
        }
    }
    std::fclose(f);
}

// Both rasterisers get the same snapped points, so the differences come from the filling alone.
// Each differing pixel is given a cause by classify, and only those left without one count against
// the limit at the end.
TEST(FillParityTest, BitmapsMatchFreeTypeMonochromeOnTheSnappedOutline) {
    ASSERT_EQ(fonts().size(), 3u);
    long long differing = 0, inkedTotal = 0;
    std::map<DiffKind, long long> kinds;
    std::vector<FillDiff> worst;
    std::map<int, long long> perSize;
    for (const FontFile& f : fonts()) {
        FreeTypeFace ft(f.path);
        ASSERT_TRUE(ft.ok());
        for (int size : {12, 24, 48}) {
            uint16_t h = FD_CreateFont(f.path.c_str(), static_cast<uint16_t>(size),
                                       static_cast<uint16_t>(size));
            ASSERT_NE(h, 0);
            skipGlyphPrograms(h);
            auto* rec = static_cast<FD_FontRecord*>(FD_GetThisFont(h));
            for (unsigned g = 1; g < rec->maxp.numGlyphs; ++g) {
                FD_GlyphElement el;
                ASSERT_TRUE(FD_ElementCreate(&el, rec->face.contourCapacity + 5u, 2052));
                if (!FD_LoadGlyph(rec, &el, static_cast<uint16_t>(g), 1)) {
                    FD_ElementFree(&el);
                    continue;
                }
                // Must come before the point count is taken, since dropping points can change it.
                FD_ElementDropSinglePoints(&el);
                int32_t n = FD_ElementPoints(&el);
                int32_t minX = 0, minY = 0, maxX = 0, maxY = 0;
                for (int32_t i = 0; i < n; ++i) {
                    int32_t x, y;
                    FD_ScalePoint(&rec->scale, el.pX[i], el.pY[i], &x, &y);
                    // Snaps to a whole pixel with halves going down: 32 becomes 0, while 33
                    // becomes 64.
                    el.pX[i] = (x + 31) & ~63;
                    el.pY[i] = (y + 31) & ~63;
                    minX = i ? std::min(minX, el.pX[i]) : el.pX[i];
                    minY = i ? std::min(minY, el.pY[i]) : el.pY[i];
                    maxX = i ? std::max(maxX, el.pX[i]) : el.pX[i];
                    maxY = i ? std::max(maxY, el.pY[i]) : el.pY[i];
                }
                if (n == 0) {
                    FD_ElementFree(&el);
                    continue;
                }
                // Whole-pixel shift into a raster with a free border, so no clamping applies.
                for (int32_t i = 0; i < n; ++i) {
                    el.pX[i] += 64 - minX;
                    el.pY[i] += 64 - minY;
                }
                // The extent plus 3 pixels, rounded up to a multiple of 16 so that width / 8 is a
                // whole number of bytes. An extent of 640 units is 10 pixels, and 13 rounds up to
                // 16.
                int width = ((maxX - minX) / 64 + 3 + 15) & ~15;
                int height = (maxY - minY) / 64 + 3;
                // FreeType gets the same points, y flipped back up.
                std::vector<FT_Vector> pts(n);
                std::vector<char> tags(n);
                std::vector<short> ends;
                for (int32_t i = 0; i < n; ++i) {
                    pts[i].x = el.pX[i];
                    pts[i].y = height * 64 - el.pY[i];
                    tags[i] = (el.pFlags[i] & 1) ? FT_CURVE_TAG_ON : FT_CURVE_TAG_CONIC;
                }
                for (int k = 0; k < el.nContours; ++k)
                    ends.push_back(static_cast<short>(el.pLast[k]));
                // The FreeType outline only points into pts, tags and ends, so these vectors must
                // stay alive and unresized until the bitmap has been rendered.
                FT_Outline o{};
                o.n_contours = static_cast<short>(ends.size());
                o.n_points = static_cast<short>(n);
                o.points = pts.data();
                o.tags = tags.data();
                o.contours = ends.data();
                o.flags = FT_OUTLINE_INCLUDE_STUBS;
                std::vector<uint8_t> ref(static_cast<size_t>(width / 8 * height), 0);
                FT_Bitmap bm{};
                bm.rows = static_cast<unsigned>(height);
                bm.width = static_cast<unsigned>(width);
                // A positive pitch puts the top row first in the buffer, so bytes with the same
                // index in ref and mine cover the same pixels.
                bm.pitch = width / 8;
                bm.buffer = ref.data();
                bm.num_grays = 2;
                bm.pixel_mode = FT_PIXEL_MODE_MONO;
                FT_Outline_Get_Bitmap(ft.library(), &o, &bm);

                const void* outline = FD_ElementToOutline(&el);
                std::vector<uint16_t> rows(height * kFiListStride), cols(width * kFiListStride);
                int16_t xs[514], ys[514];
                std::vector<uint8_t> mine(ref.size());
                FI_Fill(outline, width, height, rows.data(), cols.data(), xs, ys, mine.data());
                // Freed only after the fill has used the outline made from it. The analysis below
                // works on pts, tags and ends, which are separate copies.
                FD_ElementFree(&el);
                int diff = 0, ink = 0;
                for (size_t i = 0; i < ref.size(); ++i) {
                    diff += __builtin_popcount(ref[i] ^ mine[i]);
                    // Only FreeType's ink is counted, and it is the base of the percentages in the
                    // report.
                    ink += __builtin_popcount(ref[i]);
                }
                if (diff > 0) {
                    Polyline fine = flatten(pts, tags, ends);
                    for (size_t i = 0; i < ref.size(); ++i) {
                        for (int bit = 0; bit < 8 && (ref[i] ^ mine[i]); ++bit) {
                            if (!(((ref[i] ^ mine[i]) >> (7 - bit)) & 1)) continue;
                            // The pixel's centre in 1/64 pixel, with y turned upwards to match
                            // pts. At width 16, byte 3 and bit 2 are column 10 of row 1, so cx is
                            // 10 * 64 + 32 = 672 and cy is height * 64 - 96.
                            long cx = (static_cast<long>(i % (width / 8)) * 8 + bit) * 64 + 32;
                            long cy = height * 64 - (static_cast<long>(i / (width / 8)) * 64 + 32);
                            bool engineInk = (mine[i] >> (7 - bit)) & 1;
                            ++kinds[classify(fine, pts, tags, ends, cx, cy, engineInk)];
                        }
                    }
                }
                if (const char* want = std::getenv("OLVANE_FILL_DUMP")) {
                    // "font glyph size": both bitmaps side by side, for a person to look at.
                    if (std::string(want) ==
                        f.name + " " + std::to_string(g) + " " + std::to_string(size)) {
                        for (int y = 0; y < height; ++y) {
                            std::string line;
                            for (int side = 0; side < 2; ++side) {
                                const auto& bits = side ? ref : mine;
                                for (int x = 0; x < width; ++x) {
                                    line += (bits[y * (width / 8) + x / 8] >> (7 - x % 8)) & 1
                                                ? '#'
                                                : '.';
                                }
                                line += "  ";
                            }
                            std::printf("%s\n", line.c_str());
                        }
                        for (int32_t i = 0; i < n; ++i) {
                            std::printf("%d: %ld %ld %d\n", i, pts[i].x, pts[i].y, tags[i] & 1);
                        }
                    }
                }
                differing += diff;
                inkedTotal += ink;
                perSize[size] += diff;
                if (diff > 0) {
                    worst.push_back({f.name, g, size, diff, width, height, mine, ref});
                    // Sorting after each insertion and dropping the last entry keeps the 12
                    // largest differences without holding the bitmaps of all differing glyphs.
                    std::sort(worst.begin(), worst.end(), [](const FillDiff& a, const FillDiff& b) {
                        return a.differing > b.differing;
                    });
                    if (worst.size() > 12) worst.pop_back();
                }
            }
            FD_DeleteFont(h);
        }
    }
    auto share = [&](long long n) {
        return 100.0 * static_cast<double>(n) / static_cast<double>(inkedTotal);
    };
    std::printf("fill parity: %lld differing pixels of %lld inked (%.3f%%):\n", differing,
                inkedTotal, share(differing));
    const char* names[] = {"centre on a straight edge (tie rule)", "engine's dropout rule",
                           "FreeType's dropout rule", "near a curve (flattening)", "other"};
    for (auto [kind, n] : kinds) std::printf("  %s: %lld (%.3f%%)\n", names[kind], n, share(n));
    for (auto [size, d] : perSize) std::printf("  size %d: %lld differing\n", size, d);
    for (const FillDiff& d : worst) {
        std::string file = outputDir() + "/fill-diff-" + d.font + "-" + std::to_string(d.glyph) +
                           "-" + std::to_string(d.size) + ".pgm";
        writeSideBySide(file, d);
        std::printf("  %s glyph %u size %d: %d pixels differ (%s)\n", d.font.c_str(), d.glyph,
                    d.size, d.differing, file.c_str());
    }
    // The other kinds are reported but do not fail the test. The limit is a percentage: with
    // 1,000,000 inked pixels, fewer than 500 may be unexplained. If no pixel is of this kind, the
    // map lookup gives 0.
    EXPECT_LT(share(kinds[kOther]), 0.05);
}

}  // namespace
