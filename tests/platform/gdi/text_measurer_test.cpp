/*
 * Tests two text measurers with the same calls: one that works out sizes from three fixed numbers,
 * and the Qt one that asks real fonts. One measurer is current for the whole process, and it is
 * the Qt one until another is set. Setting returns the one that was in force before, and null
 * brings the default back, also while other threads are measuring.
 */
#include "platform/gdi/text_measurer.h"

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <thread>
#include <vector>

#include "platform/gdi/font_qt.h"

namespace platform::gdi {
namespace {

LogFont face(const char* name, int height) {
    LogFont lf;
    lf.face_name = name;
    lf.height = height;
    return lf;
}

TEST(FixedTextMeasurer, ExtentsCountHalfAndFullWidths) {
    // The arguments are the half width, the cell height and the ascent; the descent is what
    // remains, 16 - 13 = 3.
    const FixedTextMeasurer m(7, 16, 13);
    const LogFont lf;
    struct Case {
        const char* text;
        int cx;
    };
    // Two full widths and one half make 14 + 14 + 7 = 35 for the mixed text. The height stays 16
    // even for empty text.
    for (const Case c : {Case{"", 0},
                         {"a", 7},
                         {"abc", 21},
                         {"坐", 14},
                         {"坐标:", 35},
                         {"\x81", 7}}) {  // a lead byte at the end stands alone
        EXPECT_EQ(m.extent(lf, c.text), (SIZE{c.cx, 16})) << c.text;
    }
    const TextMetric tm = m.metrics(lf);
    EXPECT_EQ(tm.height, 16);
    EXPECT_EQ(tm.ascent, 13);
    EXPECT_EQ(tm.descent, 3);
    EXPECT_EQ(tm.ave_char_width, 7);
}

TEST(FixedTextMeasurer, CharWidthsOfSingleAndDoubleByteCodes) {
    const FixedTextMeasurer m(6, 12, 10);
    int w[3] = {-1, -1, -1};
    ASSERT_TRUE(m.char_widths({}, 'a', 'c', w));
    // Both ends of the range count, so 'a' to 'c' fills three widths of 6.
    EXPECT_EQ(w[0] + w[1] + w[2], 18);
    ASSERT_TRUE(m.char_widths({}, 0xD7F8, 0xD7F9, w));  // two GBK characters
    EXPECT_EQ(w[0], 12);
    EXPECT_EQ(w[1], 12);
    // A range that ends before it starts is refused.
    EXPECT_FALSE(m.char_widths({}, 'b', 'a', w));
}

TEST(QtTextMeasurer, AgreesWithItselfAndTheFont) {
    const auto m = qt_text_measurer();
    const LogFont song = face("宋体", -16);
    const SIZE one = m->extent(song, "坐");
    // A height of -16 sets the em to 16 pixels, and a Chinese character fills the em.
    EXPECT_EQ(one.cx, 16);
    EXPECT_EQ(one.cy, m->metrics(song).height);
    EXPECT_EQ(m->extent(song, "坐坐坐").cx, 48);
    int w[2];
    ASSERT_TRUE(m->char_widths(song, 'A', 'B', w));
    EXPECT_EQ(w[0] + w[1], m->extent(song, "AB").cx);
    // The Symbol face measures its own glyphs, not GBK: 0xE5 alone is no GBK character.
    const LogFont sym = face("Symbol", -40);
    EXPECT_EQ(m->extent(sym, "\xE5").cx,
              QFontMetrics(make_qfont(sym)).horizontalAdvance(font_text(sym, "\xE5")));
    EXPECT_GT(m->extent(sym, "\xE5").cx, 2 * m->extent(sym, "\xF2").cx);
}

TEST(CurrentTextMeasurer, SetAndPutBackFromManyThreads) {
    const auto qt = qt_text_measurer();
    // Holds only if earlier tests have put the default back, which is why this one ends by doing
    // so.
    EXPECT_EQ(current_text_measurer(), qt);
    const auto fixed = std::make_shared<FixedTextMeasurer>(5, 10, 8);
    EXPECT_EQ(set_current_text_measurer(fixed), qt);
    EXPECT_EQ(current_text_measurer()->extent({}, "ab").cx, 10);
    // Readers and measuring on other threads while it is swapped.
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([] {
            for (int i = 0; i < 200; ++i) {
                const SIZE s = current_text_measurer()->extent(face("Arial", -12), "ab");
                // Either measurer may answer in a given round, so no exact width can be expected
                // here.
                EXPECT_GT(s.cx, 0);
            }
        });
    // Even rounds bring the default back and odd ones set the fixed measurer, so the last round,
    // 49, leaves the fixed one for the check after the joins.
    for (int i = 0; i < 50; ++i) set_current_text_measurer(i % 2 ? fixed : nullptr);
    for (std::thread& t : threads) t.join();
    EXPECT_EQ(set_current_text_measurer(nullptr), fixed);
    EXPECT_EQ(current_text_measurer(), qt);
}

}  // namespace
}  // namespace platform::gdi
