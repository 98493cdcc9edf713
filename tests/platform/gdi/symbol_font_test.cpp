#include "platform/gdi/symbol_font.h"

#include <gtest/gtest.h>

#include <QFont>
#include <QFontMetrics>
#include <QStringList>

#include "platform/gdi/font_qt.h"

namespace platform::gdi {
namespace {

TEST(SymbolFont, MapsTheSignsTheFormulasDraw) {
    struct Case {
        std::uint8_t byte;
        char16_t unicode;
    };
    for (const Case c : {Case{0xE5, u'\u2211'},  // summation
                         {0xD5, u'\u220F'},      // product
                         {0xF2, u'\u222B'},      // integral
                         {0x61, u'\u03B1'},      // alpha
                         {0x53, u'\u03A3'},      // Sigma, the letter
                         {0x44, u'\u0394'},      // Delta
                         {0x22, u'\u2200'},      // universal
                         {0x2D, u'\u2212'},      // minus
                         {0x20, u' '},
                         {0x7E, u'\u223C'},
                         {0xA0, u'\u20AC'},
                         {0xF3, u'\u2320'},
                         {0xF4, u'\uF8F5'},  // integral extension: private use
                         {0xFE, u'\uF8FE'}}) {
        EXPECT_EQ(symbol_to_unicode(c.byte), c.unicode) << int(c.byte);
    }
    for (const std::uint8_t none : {0x00, 0x1F, 0x7F, 0x80, 0x9F, 0xF0, 0xFF})
        EXPECT_EQ(symbol_to_unicode(none), 0) << int(none);
}

TEST(SymbolFont, FaceIsKnownWithoutRegardToCase) {
    EXPECT_TRUE(is_symbol_face("Symbol"));
    EXPECT_TRUE(is_symbol_face("SYMBOL"));
    EXPECT_FALSE(is_symbol_face("Symbol "));
    EXPECT_FALSE(is_symbol_face("Wingdings"));
}

LogFont symbol(int height = -40) {
    LogFont lf;
    lf.face_name = "symbol";
    lf.height = height;
    return lf;
}

TEST(SymbolFont, TextOfTheFaceShowsTheSymbolGlyphs) {
    LogFont lf = symbol();
    // The substitute alone, so that no other family answers for it.
    QFont only(make_qfont(lf).families().front());
    only.setPixelSize(40);
    only.setStyleStrategy(QFont::NoFontMerging);
    const QFontMetrics fm(only);
    for (int b = 0x20; b <= 0xFE; ++b) {
        if (symbol_to_unicode(static_cast<std::uint8_t>(b)) == 0) continue;
        const QString shown = font_text(lf, std::string(1, static_cast<char>(b)));
        ASSERT_EQ(shown.size(), 1);
        EXPECT_TRUE(fm.inFont(shown[0])) << std::hex << b;
    }
    // The same codes whatever character set the font names.
    const std::string signs =
        "\xE5\xD5\xF2"
        "a";
    const QString as_default = font_text(lf, signs);
    for (const std::uint8_t charset : {ANSI_CHARSET, SYMBOL_CHARSET, GB2312_CHARSET}) {
        lf.charset = charset;
        EXPECT_EQ(font_text(lf, signs), as_default);
    }
    // Summation and product are broad, the integral narrow: no Latin "\xE5\xF2" looks so.
    const QFontMetrics drawn(make_qfont(lf));
    const int sum = drawn.horizontalAdvance(font_text(lf, "\xE5"));
    const int integral = drawn.horizontalAdvance(font_text(lf, "\xF2"));
    EXPECT_GT(sum, 2 * integral);
    // A code without a glyph shows as a blank.
    EXPECT_EQ(font_text(lf, "\xFF\x80"), QStringLiteral("  "));
    // Any other face reads the same bytes as GBK.
    lf.face_name = "宋体";
    EXPECT_EQ(font_text(lf, "坐"), QString(QChar(0x5750)));
}

}  // namespace
}  // namespace platform::gdi
