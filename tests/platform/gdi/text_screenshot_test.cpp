// Text as the formula and page code draws it: the Symbol face's signs from a font that asks for
// an orientation (drawn upright), and captions in the Chinese and Latin faces of the
// substitution table. Writes text_faces.png for a person to look at.

#include <gtest/gtest.h>

#include <QImage>
#include <QString>
#include <string>

#include "platform/gdi/dc.h"
#include "platform/gdi/qt_bridge.h"

namespace platform::gdi {
namespace {

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBlack = RGB(0, 0, 0);

// The box of the pixels that are not white inside (l, t, r, b).
RECT ink_box(const Surface& s, int l, int t, int r, int b) {
    RECT box{r, b, l, t};
    for (int y = t; y < b; ++y)
        for (int x = l; x < r; ++x)
            if (s.pixel(x, y) != kWhite) {
                box.left = std::min(box.left, x);
                box.top = std::min(box.top, y);
                box.right = std::max(box.right, x + 1);
                box.bottom = std::max(box.bottom, y + 1);
            }
    return box;
}

LogFont face(const char* name, int height, std::uint8_t charset) {
    LogFont lf;
    lf.face_name = name;
    lf.height = height;
    lf.charset = charset;
    return lf;
}

TEST(TextFaces, SymbolSignsUprightAndCaptionsInTheirFaces) {
    Surface s(420, 200);
    s.fill(kWhite);
    DC dc(s);
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(kBlack);

    // The big-operator sign font: Symbol, orientation 700, as the formula nodes make it, for
    // both character sets they ask for.
    int x = 10;
    for (std::uint8_t charset : {ANSI_CHARSET, DEFAULT_CHARSET}) {
        LogFont sign = face("Symbol", -40, charset);
        sign.orientation = 700;
        dc.SelectFont(sign);
        for (const char* sym : {"\xE5", "\xD5", "\xF2"}) {
            ASSERT_TRUE(dc.TextOut(x, 10, sym));
            const SIZE cell = dc.GetTextExtent(sym);
            const RECT ink = ink_box(s, x - 2, 0, x + cell.cx + 2, 70);
            // Upright: the sign's ink lies about its own cell (an integral reaches a little
            // past it), not turned away from its reference point.
            EXPECT_GT(ink.right, ink.left) << int(charset) << " " << int(sym[0] & 0xFF);
            EXPECT_GE(ink.top, 10 - cell.cy / 4);
            EXPECT_LE(ink.bottom, 10 + cell.cy + cell.cy / 4);
            x += cell.cx + 12;
        }
    }
    // The Symbol mapping gives the signs, not the Latin letters of the same bytes: Σ in
    // Symbol differs from "\xE5" drawn as GBK text in a Latin face.
    {
        Surface a(60, 60), b(60, 60);
        a.fill(kWhite);
        b.fill(kWhite);
        DC da(a), db(b);
        da.SetBkMode(TRANSPARENT);
        db.SetBkMode(TRANSPARENT);
        da.SelectFont(face("Symbol", -40, ANSI_CHARSET));
        db.SelectFont(face("Arial", -40, ANSI_CHARSET));
        da.TextOut(5, 5, "S");
        db.TextOut(5, 5, "S");
        // "S" in Symbol is the capital sigma, in Arial a Latin S.
        bool differ = false;
        for (int yy = 0; yy < 60 && !differ; ++yy)
            for (int xx = 0; xx < 60; ++xx)
                if (a.pixel(xx, yy) != b.pixel(xx, yy)) {
                    differ = true;
                    break;
                }
        EXPECT_TRUE(differ);
    }

    // Chinese captions in the Chinese faces, Latin ones in the Latin faces.
    int y = 80;
    for (const char* name : {"宋体", "楷体", "黑体"}) {
        dc.SelectFont(face(name, -20, GB2312_CHARSET));
        const std::string caption = std::string(name) + " 公式格式定义 Abc";
        ASSERT_TRUE(dc.TextOut(10, y, caption));
        const RECT ink = ink_box(s, 10, y, 410, y + 24);
        EXPECT_GT(ink.right - ink.left, 150) << name;
        y += 28;
    }
    int lx = 230;
    for (const char* name : {"Arial", "Times New Roman", "Courier New"}) {
        dc.SelectFont(face(name, -16, ANSI_CHARSET));
        ASSERT_TRUE(dc.TextOut(lx, 80 + (lx - 230) / 60 * 20, name));
        lx += 60;
    }
    qimage_copy(s).save(QStringLiteral("text_faces.png"), "PNG");
}

}  // namespace
}  // namespace platform::gdi
