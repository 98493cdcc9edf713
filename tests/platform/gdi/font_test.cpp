/*
 * Checks how a LogFont becomes a Qt font and where text drawn with it lands on a surface. The
 * first tests take a face name through substitute_face and make_qfont and look at the family, size
 * and style that come out; the next follow LogFont and TextMetric fields into the Windows
 * structures and, for LogFont, back. The TextOutTest fixture then draws through a DC on a white
 * surface and compares the changed pixels with rectangles built from GetTextExtent. The expected
 * families and sizes need the substitute fonts to be installed.
 */
#include "platform/gdi/font.h"

#include <gtest/gtest.h>

#include <QFontInfo>
#include <QFontMetrics>
#include <QStringList>
#include <cstring>
#include <limits>
#include <ostream>
#include <string>

#include "platform/gdi/dc.h"
#include "platform/gdi/font_qt.h"
#include "platform/gdi/spans.h"

namespace platform::gdi {

// Readable failures: a pixel set as its runs, a rectangle as its edges.
[[maybe_unused]] static void PrintTo(const SpanSet& s, std::ostream* os) {
    *os << "{";
    // x1 is one past the last pixel: y3:10-12 covers pixels 10 and 11.
    for (const Span& sp : s.spans()) *os << " y" << sp.y << ":" << sp.x0 << "-" << sp.x1;
    *os << " }";
}
[[maybe_unused]] static void PrintTo(const RECT& r, std::ostream* os) {
    *os << "(" << r.left << "," << r.top << "," << r.right << "," << r.bottom << ")";
}
[[maybe_unused]] static void PrintTo(const POINT& p, std::ostream* os) {
    *os << "(" << p.x << "," << p.y << ")";
}

namespace {

constexpr COLORREF kWhite = RGB(255, 255, 255);

const std::string kMing = "AR PL UMing CN";
const std::string kKai = "AR PL UKai CN";
const std::string kZenHei = "WenQuanYi Zen Hei";
const std::string kSans = "Liberation Sans";
const std::string kSerif = "Liberation Serif";
const std::string kMono = "Liberation Mono";
const std::string kGothic = "URW Gothic";
const std::string kSymbol = "Standard Symbols PS";

// A negative height gives the pixel size directly, so the default of -16 yields a 16-pixel font
// whatever the face's ascent and descent.
LogFont face(const std::string& name, int height = -16) {
    LogFont lf;
    lf.face_name = name;
    lf.height = height;
    return lf;
}

TEST(FontTable, MapsEachFace) {
    struct Case {
        std::string face;
        std::string latin;
        std::string cjk;
    };
    // Matching ignores the case of Latin letters but is otherwise exact: "宋体 " with a trailing
    // space gets the same default as an unknown or empty name, Liberation Sans with UMing for
    // Chinese.
    const Case cases[] = {
        {"宋体", kMing, kMing},
        {"新宋体", kMing, kMing},
        {"仿宋", kMing, kMing},
        {"仿宋_GB2312", kMing, kMing},
        {"SimSun", kMing, kMing},
        {"楷体", kKai, kMing},
        {"楷体_GB2312", kKai, kMing},
        {"黑体", kZenHei, kZenHei},
        {"Arial", kSans, kMing},
        {"ARIAL", kSans, kMing},
        {"MS Sans Serif", kSans, kMing},
        {"System", kSans, kMing},
        {"Times New Roman", kSerif, kMing},
        {"times new roman", kSerif, kMing},
        {"Courier New", kMono, kMing},
        {"Century Gothic", kGothic, kMing},
        {"Symbol", kSymbol, kMing},
        {"SYMBOL", kSymbol, kMing},
        {"Wingdings", kSans, kMing},
        {"", kSans, kMing},
        {"宋体 ", kSans, kMing},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.face);
        EXPECT_EQ(substitute_face(c.face), (FontFamilies{c.latin, c.cjk}));
        // The family Qt actually opens is the one asked for, not a fallback's guess.
        const QFont f = make_qfont(face(c.face));
        // Qt names the foundry too when two provide a family: "URW Gothic [UKWN]".
        const QString latin = QString::fromUtf8(c.latin), cjk = QString::fromUtf8(c.cjk);
        EXPECT_TRUE(QFontInfo(f).family().startsWith(latin)) << QFontInfo(f).family().toStdString();
        QStringList families{latin};
        // Where both families are the same, as for 宋体, the font lists it once. Otherwise the
        // Chinese family stands second, and Qt turns to it for characters the Latin one lacks.
        if (cjk != latin) families.append(cjk);
        EXPECT_EQ(f.families(), families);
        // The drawing tests rely on this: without antialiasing a text pixel has the text colour
        // itself, not a blend.
        EXPECT_TRUE(f.styleStrategy() & QFont::NoAntialias);
    }
}

TEST(FontTable, FacesAreGbkBytes) {
    // The literal is GBK at run time: two bytes per character.
    const std::string song = "宋体";
    ASSERT_EQ(song.size(), 4u);
    // The cast matters where plain char is signed: the byte would then compare as a negative
    // number instead of 0xCB.
    EXPECT_EQ(static_cast<unsigned char>(song[0]), 0xCB);
    EXPECT_EQ(substitute_face(song).latin, kMing);
}

TEST(FontHeight, NegativeIsPixelSizePositiveIsCellHeight) {
    for (const char* name : {"宋体", "Arial", "黑体", "Times New Roman", "楷体"}) {
        for (int h : {9, 12, 16, 20, 27, 36}) {
            SCOPED_TRACE(testing::Message() << name << " " << h);
            EXPECT_EQ(make_qfont(face(name, -h)).pixelSize(), h);
            const QFont cell = make_qfont(face(name, h));
            const TextMetric tm = text_metrics(cell);
            // The largest size whose cell fits.
            EXPECT_LE(tm.height, h);
            // One pixel more must overflow the requested height. Together with the check above,
            // this pins the chosen size from both sides.
            QFont bigger = cell;
            bigger.setPixelSize(cell.pixelSize() + 1);
            const QFontMetrics fm(bigger);
            EXPECT_GT(fm.ascent() + fm.descent(), h);
            EXPECT_LE(cell.pixelSize(), h);
        }
    }
    // Height 0 asks for the default, so it must give the same cell as kDefaultCellHeight passed
    // outright.
    EXPECT_EQ(text_metrics(make_qfont(face("宋体", 0))).height,
              text_metrics(make_qfont(face("宋体", kDefaultCellHeight))).height);
}

TEST(FontHeight, HeightsBeyondTheLargestDrawAsIt) {
    // The two signs have separate limits: -kMaxFontHeight is itself the pixel size, while
    // +kMaxFontHeight is a cell height, whose pixel size can be smaller.
    const int largest_pixels = make_qfont(face("宋体", -kMaxFontHeight)).pixelSize();
    const int largest_cell = make_qfont(face("宋体", kMaxFontHeight)).pixelSize();
    EXPECT_EQ(largest_pixels, kMaxFontHeight);
    // INT_MIN is in the list because it has no positive counterpart in int: a plain negation to
    // get the pixel size would overflow.
    for (int h : {-kMaxFontHeight - 1, -1000000000, std::numeric_limits<int>::min()})
        EXPECT_EQ(make_qfont(face("宋体", h)).pixelSize(), largest_pixels) << h;
    for (int h : {kMaxFontHeight + 1, std::numeric_limits<int>::max()})
        EXPECT_EQ(make_qfont(face("宋体", h)).pixelSize(), largest_cell) << h;
}

TEST(FontStyle, WeightItalicUnderlineWidth) {
    LogFont lf = face("Arial", -20);
    lf.weight = FW_BOLD;
    lf.italic = true;
    lf.underline = true;
    const QFont f = make_qfont(lf);
    EXPECT_EQ(f.weight(), QFont::Bold);
    EXPECT_TRUE(f.italic());
    EXPECT_TRUE(f.underline());
    EXPECT_FALSE(f.strikeOut());
    EXPECT_EQ(make_qfont(face("Arial", -20)).weight(), QFont::Normal);
    // The thin weights draw regular; the substitutes have no thin face to fall back on.
    struct WeightCase {
        int lf_weight;
        int drawn;
    };
    // FW_DONTCARE is 0 and lands on 400 like the thin weights. 5000 is cut to 1000, the top of
    // Qt's weight range.
    for (const WeightCase c : {WeightCase{FW_DONTCARE, FW_NORMAL},
                               {FW_THIN, FW_NORMAL},
                               {FW_LIGHT, FW_NORMAL},
                               {FW_MEDIUM, FW_MEDIUM},
                               {FW_HEAVY, FW_HEAVY},
                               {5000, 1000}}) {
        LogFont w = face("Times New Roman", -20);
        w.weight = c.lf_weight;
        EXPECT_EQ(make_qfont(w).weight(), c.drawn) << c.lf_weight;
    }
    // The orientation never changes the font; only the escapement rotates text.
    LogFont turned = face("Symbol", -40);
    // Orientation counts in tenths of a degree, so this is 70 degrees. QFont's comparison covers
    // the font's attributes together and would show it if it leaked into one of them.
    turned.orientation = 700;
    EXPECT_EQ(make_qfont(turned), make_qfont(face("Symbol", -40)));

    // A requested average width stretches the face; double the width, about double the text.
    LogFont narrow = face("Arial", -20), wide = narrow;
    narrow.width = 5;
    wide.width = 10;
    const int w_narrow = text_extent(make_qfont(narrow), "ABCDEFGHIJ").cx;
    const int w_wide = text_extent(make_qfont(wide), "ABCDEFGHIJ").cx;
    // Qt stretches by whole percentages and advances are rounded, so exact doubling cannot be
    // expected. With 50 for the narrow text, 90 to 110 would pass.
    EXPECT_NEAR(w_wide, 2 * w_narrow, w_narrow / 5);
    EXPECT_NEAR(text_metrics(make_qfont(wide)).ave_char_width, 10, 2);
}

TEST(LogFontLayout, EveryFieldCrossesBothWays) {
    LogFont lf;
    lf.height = -40;
    lf.width = 7;
    lf.escapement = 900;
    lf.orientation = 700;
    lf.weight = FW_HEAVY;
    // The flags get 1, 2 and 3 rather than plain true, so the round trip shows that the byte
    // itself is carried and not reduced to a boolean.
    lf.italic = 1;
    lf.underline = 2;
    lf.strike_out = 3;
    lf.charset = GB2312_CHARSET;
    lf.out_precision = OUT_DEVICE_PRECIS;
    lf.clip_precision = CLIP_STROKE_PRECIS;
    lf.quality = PROOF_QUALITY;
    lf.pitch_and_family = FIXED_PITCH | FF_MODERN;
    lf.face_name = "楷体_GB2312";
    const LOGFONT w = to_LOGFONT(lf);
    // The results are compared with literal numbers where the input used constants, so these lines
    // also pin the constants' values, such as 134 for GB2312_CHARSET and 0x31 for FIXED_PITCH with
    // FF_MODERN.
    EXPECT_EQ(w.lfHeight, -40);
    EXPECT_EQ(w.lfWidth, 7);
    EXPECT_EQ(w.lfEscapement, 900);
    EXPECT_EQ(w.lfOrientation, 700);
    EXPECT_EQ(w.lfWeight, 900);
    EXPECT_EQ(w.lfItalic, 1);
    EXPECT_EQ(w.lfUnderline, 2);
    EXPECT_EQ(w.lfStrikeOut, 3);
    EXPECT_EQ(w.lfCharSet, 134);
    EXPECT_EQ(w.lfOutPrecision, 5);
    EXPECT_EQ(w.lfClipPrecision, 2);
    EXPECT_EQ(w.lfQuality, 2);
    EXPECT_EQ(w.lfPitchAndFamily, 0x31);
    EXPECT_STREQ(w.lfFaceName, lf.face_name.c_str());
    // The round trip is exact because the face name takes 11 bytes in GBK and fits; a name over 31
    // bytes would come back shortened.
    EXPECT_EQ(from_LOGFONT(w), lf);
}

TEST(LogFontLayout, FaceIsCutToThirtyOneBytesOnACharacterBoundary) {
    struct Case {
        std::string face;
        std::size_t kept;
    };
    const std::string han15 = "一二三四五六七八九十甲乙丙丁戊";  // 30 bytes
    // The array has 32 bytes and one goes to the NUL, leaving 31 for the name. In han15 + "己" byte
    // 31 is the first half of 己, so the cut moves back to 30. A leading "a" shifts the pairs by
    // one, and 31 then falls between two characters.
    const Case cases[] = {
        {"", 0},
        {std::string(31, 'a'), 31},
        {std::string(40, 'a'), 31},
        {han15, 30},
        {han15 + "己", 30},             // 32 bytes: the last character would be split
        {"a" + han15 + "己", 31},       // 33 bytes: ends after the 15th character
        {"a" + han15 + "b", 31},        // 32 bytes
        {std::string("ab\0cd", 5), 2},  // a NUL ends the name
    };
    for (const Case& c : cases) {
        const LOGFONT w = to_LOGFONT(LogFont{.face_name = c.face});
        EXPECT_EQ(std::strlen(w.lfFaceName), c.kept) << c.face;
        EXPECT_EQ(std::string(w.lfFaceName), c.face.substr(0, c.kept));
    }
    // A full array without a NUL reads as its 32 bytes, no further.
    LOGFONT full;
    std::memset(full.lfFaceName, 'x', sizeof full.lfFaceName);
    EXPECT_EQ(from_LOGFONT(full).face_name, std::string(LF_FACESIZE, 'x'));
}

TEST(FontMetrics, WindowsLayoutOfTheMetrics) {
    TextMetric tm;
    tm.height = 18;
    tm.ascent = 14;
    tm.descent = 4;
    tm.internal_leading = 2;
    tm.external_leading = 1;
    tm.ave_char_width = 8;
    tm.max_char_width = 16;
    tm.weight = FW_BOLD;
    tm.overhang = 3;
    tm.italic = true;
    tm.struck_out = true;
    tm.pitch_and_family = 7;
    tm.charset = GB2312_CHARSET;
    const TEXTMETRIC w = to_TEXTMETRIC(tm);
    EXPECT_EQ(w.tmHeight, 18);
    EXPECT_EQ(w.tmAscent, 14);
    EXPECT_EQ(w.tmDescent, 4);
    EXPECT_EQ(w.tmInternalLeading, 2);
    EXPECT_EQ(w.tmExternalLeading, 1);
    EXPECT_EQ(w.tmAveCharWidth, 8);
    EXPECT_EQ(w.tmMaxCharWidth, 16);
    EXPECT_EQ(w.tmWeight, 700);
    EXPECT_EQ(w.tmOverhang, 3);
    EXPECT_EQ(w.tmItalic, 1);
    // Left unset between two flags that are set, so a flag copied into its neighbour's place would
    // show.
    EXPECT_EQ(w.tmUnderlined, 0);
    EXPECT_EQ(w.tmStruckOut, 1);
    // The test sets no character range, so 0x20 to 0xFF is what a TEXTMETRIC holds when the caller
    // gives none.
    EXPECT_EQ(w.tmFirstChar, 0x20);
    EXPECT_EQ(w.tmLastChar, 0xFF);
    EXPECT_EQ(w.tmPitchAndFamily, 7);
    EXPECT_EQ(w.tmCharSet, 134);
}

TEST(FontMetrics, ChineseFacesHaveHalfWidthAverage) {
    const TextMetric tm = text_metrics(make_qfont(face("宋体", -16)));
    EXPECT_EQ(tm.height, tm.ascent + tm.descent);
    EXPECT_GE(tm.height, 16);
    // Half an em is 8 at this size. The bound of 10 allows for the font's own Latin widths and
    // still rules out a full-width average of 16.
    EXPECT_LE(tm.ave_char_width, 10);
    EXPECT_GE(tm.max_char_width, 16);
    // Full-width characters are one em wide.
    EXPECT_EQ(text_extent(make_qfont(face("宋体", -16)), "坐").cx, 16);
}

// Fixture with a 120 x 60 surface and a DC that draws on it. s is declared before dc because dc is
// built from it and draws into it, and members are destroyed in reverse order. Tests call SetUp
// again to wipe the surface between cases; it restores the pixels, the font and the text colour,
// while alignment, background mode and clip carry over.
class TextOutTest : public testing::Test {
protected:
    void SetUp() override {
        for (int y = 0; y < s.height(); ++y)
            for (int x = 0; x < s.width(); ++x) s.set_pixel(x, y, kWhite);
        dc.SelectFont(face("宋体", -16));
        dc.SetTextColor(kRed);
    }
    // A background fill counts as well when its colour is not white: in OPAQUE mode the set is the
    // whole text box, in TRANSPARENT mode just the glyphs.
    SpanSet pixels_not_white() const {
        SpanSet out;
        for (int y = 0; y < s.height(); ++y)
            for (int x = 0; x < s.width(); ++x)
                if (s.pixel(x, y) != kWhite) out.add_pixel(x, y);
        return out;
    }
    static constexpr COLORREF kRed = RGB(200, 0, 0);
    Surface s{120, 60};
    DC dc{s};
};

TEST_F(TextOutTest, DrawsInTheTextColourWithinTheExtent) {
    dc.SetBkMode(TRANSPARENT);
    dc.SetROP2(R2_XORPEN);  // text ignores the raster mode
    const std::string label = "坐标:";
    const SIZE ext = dc.GetTextExtent(label);
    // Widths simply add up, two full-width characters and a colon, with no kerning in between. The
    // cell checks below depend on it.
    EXPECT_EQ(ext.cx, 2 * dc.GetTextExtent("坐").cx + dc.GetTextExtent(":").cx);
    EXPECT_EQ(ext.cy, dc.GetTextMetrics().height);
    ASSERT_TRUE(dc.TextOut(10, 20, label));
    const SpanSet ink = pixels_not_white();
    // Without a lower bound the colour loop below would pass on an empty picture.
    ASSERT_GT(ink.pixel_count(), 40u);
    for (const Span& sp : ink.spans())
        for (int x = sp.x0; x < sp.x1; ++x) ASSERT_EQ(s.pixel(x, sp.y), kRed) << "antialiased";
    const RECT box = ink.bounds();
    EXPECT_GE(box.left, 10);
    EXPECT_GE(box.top, 20);
    EXPECT_LE(box.right, 10 + ext.cx);
    EXPECT_LE(box.bottom, 20 + ext.cy);
    // Ink in each character cell: the glyphs were found.
    const int em = dc.GetTextExtent("坐").cx;
    // With an em of 16 the cells are x 10 to 26, 26 to 42 and 42 to the end. The bounds alone
    // would not reveal a missing glyph in the middle.
    EXPECT_FALSE(ink.intersected(SpanSet::rect(10, 20, 10 + em, 20 + ext.cy)).empty());
    EXPECT_FALSE(ink.intersected(SpanSet::rect(10 + em, 20, 10 + 2 * em, 20 + ext.cy)).empty());
    EXPECT_FALSE(ink.intersected(SpanSet::rect(10 + 2 * em, 20, 10 + ext.cx, 20 + ext.cy)).empty());
}

TEST_F(TextOutTest, OpaqueFillsExactlyTheExtent) {
    dc.SetBkMode(OPAQUE);
    dc.SetBkColor(RGB(0, 0, 160));
    const SIZE ext = dc.GetTextExtent("坐标:");
    dc.TextOut(10, 20, "坐标:");
    // Equality works both ways: a hole in the background fails as much as a pixel outside the
    // extent. Glyph pixels count too, since red also differs from white.
    EXPECT_EQ(pixels_not_white(), SpanSet::rect(10, 20, 10 + ext.cx, 20 + ext.cy));
}

TEST_F(TextOutTest, AlignmentMovesTheBox) {
    struct Case {
        unsigned align;
        int dx;  // in units of the width
        int dy;  // 0 top, 1 baseline, 2 bottom
    };
    dc.SetBkMode(OPAQUE);
    dc.SetBkColor(RGB(0, 0, 160));
    const SIZE ext = dc.GetTextExtent("AB");
    const int ascent = dc.GetTextMetrics().ascent;
    for (const Case c : {Case{TA_RIGHT | TA_TOP, 1, 0}, Case{TA_LEFT | TA_BASELINE, 0, 1},
                         Case{TA_RIGHT | TA_BOTTOM, 1, 2}}) {
        // Wipes the box of the previous case; the opaque mode and the blue background set before
        // the loop stay in force.
        SetUp();
        dc.SetTextAlign(c.align);
        dc.TextOut(100, 30, "AB");
        // If the text were 16 wide, TA_RIGHT at x = 100 would put the left edge at 84. The top
        // moves up by the ascent for the baseline and by the full height for the bottom.
        const int left = 100 - c.dx * ext.cx;
        const int top = 30 - (c.dy == 1 ? ascent : c.dy == 2 ? ext.cy : 0);
        EXPECT_EQ(pixels_not_white(), SpanSet::rect(left, top, left + ext.cx, top + ext.cy))
            << c.align;
    }
    // Updating the current position draws there and advances it.
    SetUp();
    dc.SetTextAlign(TA_UPDATECP);
    dc.MoveTo(5, 6);
    // The 0, 0 is ignored under TA_UPDATECP: the box starts at the current position (5, 6), and
    // afterwards x alone has moved, by the text's width.
    dc.TextOut(0, 0, "AB");
    EXPECT_EQ(dc.GetCurrentPosition(), (POINT{5 + ext.cx, 6}));
    EXPECT_EQ(pixels_not_white().bounds(), (RECT{5, 6, 5 + ext.cx, 6 + ext.cy}));
}

// Text kept for reuse is placed where it is drawn; over every edge of the surface it must
// cut as the clip cuts it, and drawn again in the same place give the same pixels.
TEST_F(TextOutTest, TextOverTheEdgesDrawsAsUnderAClipOfTheSurface) {
    dc.SetBkMode(TRANSPARENT);
    const SIZE ext = dc.GetTextExtent("坐标AB");
    // The first point hangs over the left and top edges, the second puts the middle of the text
    // near the bottom right corner, and the third keeps it inside.
    for (const POINT at :
         {POINT{-7, -5}, POINT{s.width() - ext.cx / 2, s.height() - ext.cy / 2}, POINT{20, 20}}) {
        SetUp();
        dc.SelectClipRgn(nullptr);
        dc.TextOut(at.x, at.y, "坐标AB");
        // Transparent text without blending covers the same pixels again, so a second draw that
        // landed elsewhere would enlarge the set.
        dc.TextOut(at.x, at.y, "坐标AB");
        const SpanSet unclipped = pixels_not_white();
        SetUp();
        dc.IntersectClipRect(0, 0, s.width(), s.height());
        dc.TextOut(at.x, at.y, "坐标AB");
        const SpanSet clipped = pixels_not_white();
        // SetUp leaves the clip alone, so it is removed here.
        dc.SelectClipRgn(nullptr);
        // Two empty sets would compare equal and prove nothing.
        ASSERT_FALSE(clipped.empty()) << at.x;
        EXPECT_EQ(unclipped, clipped) << at.x << "," << at.y;
    }
}

}  // namespace
}  // namespace platform::gdi
