// Colours, fonts, pens and brushes as the canvas hands them to the device context.

#include "platform/vcl/graphics.h"

#include <gtest/gtest.h>

#include "platform/vcl/types.h"

using namespace platform::vcl;

// Sets properties on fonts, pens, brushes and sets, then reads back either a property that depends
// on them or the plain record made for the device context. Size and Height are two views of one
// font height, tied by 96 pixels to 72 points, so 11 points is 14.67 pixels and is stored as -15.
// Fonts also report changes through OnChange, while pens and brushes turn their styles and colours
// into device context values when gdi_pen or gdi_brush is called.
TEST(Font, SizeInPointsAndHeightInPixelsFollowEachOtherAt96Dpi) {
    struct Case {
        int size, height;
    };
    for (const Case c : {Case{8, -11}, Case{9, -12}, Case{10, -13}, Case{11, -15}, Case{12, -16},
                         Case{14, -19}, Case{72, -96}}) {
        TFont f;
        f.Size = c.size;
        EXPECT_EQ(f.Height, c.height) << c.size;
        // A second font, so that Size is worked out from Height alone and not remembered from the
        // setter above.
        TFont g;
        g.Height = c.height;
        EXPECT_EQ(g.Size, c.size) << c.height;
    }
    // A positive height is a cell height; its size comes out negative, as it did.
    TFont cell;
    cell.Height = 16;
    // 16 * 72 / 96 is 12, and the sign is the opposite of the height's.
    EXPECT_EQ(cell.Size, -12);
}

TEST(Font, OnChangeFiresOncePerRealChangeAndAssignCopiesEverything) {
    TFont f;
    int changes = 0;
    f.OnChange = [&](TObject* sender) {
        EXPECT_EQ(sender, &f);
        ++changes;
    };
    f.Color = clRed;
    f.Color = clRed;
    f.Name = "宋体";
    f.Style = TFontStyles() << fsBold << fsItalic;
    // Red, the name and the style count once each; setting red again changes nothing and stays
    // silent.
    EXPECT_EQ(changes, 3);

    TFont other;
    other.Name = "黑体";
    other.Size = 14;
    other.Color = clBlue;
    other.Style = TFontStyles() << fsUnderline;
    other.Charset = 134;
    other.Pitch = fpFixed;
    changes = 0;
    // Six properties differ, but the copy is reported as a single change, so a listener never sees
    // a half-copied font.
    f.Assign(other);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(f.Name.get(), "黑体");
    EXPECT_EQ(f.Height, -19);
    EXPECT_EQ(f.Color, clBlue);
    EXPECT_TRUE(f.Style.Contains(fsUnderline));
    EXPECT_FALSE(f.Style.Contains(fsBold));
    EXPECT_EQ(f.Charset, 134);
    EXPECT_EQ(f.Pitch, fpFixed);
}

TEST(Font, LogicalFontCarriesHeightStyleFaceAndCharset) {
    TFont f;
    f.Name = "楷体";
    f.Size = 12;
    f.Style = TFontStyles{fsBold, fsStrikeOut};
    f.Charset = platform::gdi::GB2312_CHARSET;
    const platform::gdi::LogFont lf = f.log_font();
    // 12 points * 96 / 72 is 16 pixels, negative because it is a character height and not a cell
    // height.
    EXPECT_EQ(lf.height, -16);
    EXPECT_EQ(lf.weight, platform::gdi::FW_BOLD);
    EXPECT_FALSE(lf.italic);
    EXPECT_FALSE(lf.underline);
    EXPECT_TRUE(lf.strike_out);
    EXPECT_EQ(lf.charset, platform::gdi::GB2312_CHARSET);
    EXPECT_EQ(lf.face_name, "楷体");
}

TEST(Color, ColorToRgbKeepsPlainColoursAndMapsSystemOnes) {
    struct Case {
        TColor in;
        platform::gdi::COLORREF out;
    };
    // The first three are plain colours and pass through unchanged. The rest name system colours,
    // which have no red, green and blue of their own until ColorToRGB looks them up.
    const Case cases[] = {
        {clRed, platform::gdi::RGB(255, 0, 0)},
        {clNavy, platform::gdi::RGB(0, 0, 128)},
        {clTeal, platform::gdi::RGB(0, 128, 128)},
        {clBtnFace, platform::gdi::RGB(192, 192, 192)},
        {clBtnShadow, platform::gdi::RGB(128, 128, 128)},
        {clBtnHighlight, platform::gdi::RGB(255, 255, 255)},
        {clWindow, platform::gdi::RGB(255, 255, 255)},
        {clWindowText, platform::gdi::RGB(0, 0, 0)},
        {clHighlight, platform::gdi::RGB(0, 0, 128)},
        {clInfoBk, platform::gdi::RGB(255, 255, 225)},
    };
    for (const Case& c : cases) EXPECT_EQ(ColorToRGB(c.in), c.out) << std::hex << c.in;
    // A plain colour already has the COLORREF layout, red in the lowest byte, so a cast is enough.
    EXPECT_EQ(static_cast<platform::gdi::COLORREF>(clYellow), platform::gdi::RGB(255, 255, 0));
}

TEST(PenAndBrush, StylesAndModesMapToTheDeviceContextCodes) {
    struct Case {
        TPenStyle style;
        int ps;
    };
    for (const Case c :
         {Case{psSolid, platform::gdi::PS_SOLID}, Case{psDash, platform::gdi::PS_DASH},
          Case{psDot, platform::gdi::PS_DOT}, Case{psDashDot, platform::gdi::PS_DASHDOT},
          Case{psDashDotDot, platform::gdi::PS_DASHDOTDOT},
          Case{psClear, platform::gdi::PS_NULL}}) {
        TPen pen;
        pen.Style = c.style;
        EXPECT_EQ(pen.gdi_pen().style, c.ps);
    }
    TPen pen;
    // A system colour on purpose: the pen must resolve it before the device context gets it.
    pen.Color = clBtnShadow;
    pen.Width = 3;
    EXPECT_EQ(pen.gdi_pen().color, platform::gdi::RGB(128, 128, 128));
    EXPECT_EQ(pen.gdi_pen().width, 3);

    // Indexed by the value of TPenMode, so the entries must stay in the order of that enum from
    // pmBlack to pmNotXor.
    const int rop2[] = {
        platform::gdi::R2_BLACK,       platform::gdi::R2_WHITE,      platform::gdi::R2_NOP,
        platform::gdi::R2_NOT,         platform::gdi::R2_COPYPEN,    platform::gdi::R2_NOTCOPYPEN,
        platform::gdi::R2_MERGEPENNOT, platform::gdi::R2_MASKPENNOT, platform::gdi::R2_MERGENOTPEN,
        platform::gdi::R2_MASKNOTPEN,  platform::gdi::R2_MERGEPEN,   platform::gdi::R2_NOTMERGEPEN,
        platform::gdi::R2_MASKPEN,     platform::gdi::R2_NOTMASKPEN, platform::gdi::R2_XORPEN,
        platform::gdi::R2_NOTXORPEN};
    for (int m = pmBlack; m <= pmNotXor; ++m)
        EXPECT_EQ(pen_mode_rop2(static_cast<TPenMode>(m)), rop2[m]) << m;

    TBrush brush;
    brush.Style = bsClear;
    EXPECT_EQ(brush.gdi_brush().style, platform::gdi::BS_NULL);
    brush.Style = bsSolid;
    brush.Color = clLime;
    EXPECT_EQ(brush.gdi_brush().style, platform::gdi::BS_SOLID);
    EXPECT_EQ(brush.gdi_brush().color, platform::gdi::RGB(0, 255, 0));
}

TEST(Set, ShiftStatesCombineAndCompare) {
    TShiftState s;
    EXPECT_TRUE(s.Empty());
    s << ssShift << ssLeft;
    EXPECT_TRUE(s.Contains(ssShift));
    EXPECT_FALSE(s.Contains(ssCtrl));
    // Removes one member and leaves the others.
    s >> ssShift;
    EXPECT_EQ(s, TShiftState{ssLeft});
    // The product keeps the members common to both sets and the sum joins them; the order in which
    // members are listed makes no difference.
    EXPECT_EQ(TShiftState({ssAlt, ssCtrl}) * TShiftState({ssCtrl}), TShiftState{ssCtrl});
    EXPECT_EQ(TShiftState({ssAlt}) + TShiftState({ssCtrl}), TShiftState({ssCtrl, ssAlt}));
}
