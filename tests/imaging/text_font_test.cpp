#include "imaging/text_font.h"

#include <cstring>

#include "imaging/page_engine.h"
#include "platform/gdi/text_measurer.h"
#include "tests/imaging/imaging_fixture.h"

namespace {

using namespace imaging;
namespace gdi = platform::gdi;

std::vector<std::string> units_of(std::string_view text, int end) {
    std::vector<std::string> out;
    char unit[kMaxTextUnit + 1];
    int pos = 0;
    while (int n = NextTextUnit(text, unit, pos, end)) {
        EXPECT_EQ(static_cast<int>(std::strlen(unit)), n);
        out.emplace_back(unit);
        EXPECT_LE(pos, end);
    }
    return out;
}

TEST(TextUnits, CutByKind) {
    using V = std::vector<std::string>;
    struct Case {
        std::string text;
        V units;
    } cases[] = {
        {"ab12,cd", {"ab12", ",", "cd"}}, {"中文ab", {"中", "文", "ab"}},
        {"x 中1", {"x", " ", "中", "1"}}, {"a\r\n\tb", {"a", "\r", "\n", "\t", "b"}},
        {"ab\xD6", {"ab", "\xD6"}},  // a lead byte at the end stays alone
    };
    for (const Case& c : cases)
        EXPECT_EQ(units_of(c.text, static_cast<int>(c.text.size())), c.units) << c.text;
    EXPECT_EQ(units_of("abcdef", 3), (V{"abc"}));
    EXPECT_EQ(units_of("中文", 1), (V{"\xD6"}));
}

TEST(TextUnits, LongWordIsCutAt127Bytes) {
    const std::string word(200, 'w');
    const auto units = units_of(word, 200);
    ASSERT_EQ(units.size(), 2u);
    EXPECT_EQ(units[0].size(), 127u);
    EXPECT_EQ(units[1].size(), 73u);
}

TEST(TextFont, DefaultsAndFontsPerFlavour) {
    {
        TextFontHolder q(Flavour::kQuillon32);
        TextFontHolder h(Flavour::kHypertext);
        const gdi::LOGFONT& lf = global_text_font(Flavour::kQuillon32);
        EXPECT_EQ(lf.lfHeight, 16);
        EXPECT_EQ(lf.lfWeight, 100);
        EXPECT_EQ(lf.lfCharSet, 1);
        EXPECT_EQ(lf.lfOutPrecision, 5);
        EXPECT_STREQ(lf.lfFaceName, "Times new roman");
        EXPECT_STREQ(global_text_font(Flavour::kHypertext).lfFaceName, "Times New Roman");
        EXPECT_STREQ(global_text_font(Flavour::kDirectory).lfFaceName, "Times New Roman");

        CFont font;
        MakeFont(Flavour::kQuillon32, &font, "宋体", 20, 1, 2, 1);
        gdi::LOGFONT made;
        font.GetLogFont(&made);
        EXPECT_EQ(made.lfHeight, -20);
        EXPECT_EQ(made.lfWeight, 100);  // bold only for exactly 1
        EXPECT_EQ(made.lfItalic, 1);
        EXPECT_EQ(made.lfUnderline, 1);
        EXPECT_STREQ(made.lfFaceName, "宋体");

        // The global font keeps the face set before when given none.
        CFont* g = MakeGlobalFont(Flavour::kQuillon32, nullptr, 12, 0, 1, 0);
        g->GetLogFont(&made);
        EXPECT_STREQ(made.lfFaceName, "宋体");
        EXPECT_EQ(made.lfWeight, 700);
        EXPECT_STREQ(global_text_font(Flavour::kHypertext).lfFaceName, "Times New Roman");
        // The page engine is a holder: making one resets the description.
        CPageEngine engine;
        EXPECT_STREQ(global_text_font(Flavour::kQuillon32).lfFaceName, "Times new roman");
    }
    EXPECT_EQ(global_font_object(Flavour::kQuillon32).m_hObject, nullptr);
}

// 8 pixels a byte, 16 a GBK character, 16-pixel cells.
class Layout : public testing::Test {
protected:
    void SetUp() override {
        old_ = gdi::set_current_text_measurer(std::make_shared<gdi::FixedTextMeasurer>(8, 16, 13));
    }
    void TearDown() override { gdi::set_current_text_measurer(old_); }
    std::shared_ptr<const gdi::TextMeasurer> old_;
    imaging_test::Canvas canvas{100, 100};
    CRect box{10, 10, 90, 90};
};

TEST_F(Layout, LayoutPlacesUnitsWithSpacingAndBreaksLines) {
    CPoint pen(10, 10);
    // A GBK character takes the character spacing, an ASCII word none.
    EXPECT_EQ(LayoutTextUnit(&canvas.dc, box, pen, 16, "中", 3, 4), CRect(10, 10, 29, 30));
    EXPECT_EQ(LayoutTextUnit(&canvas.dc, box, pen, 16, "ab12", 3, 4), CRect(29, 10, 61, 30));
    // 61 + 32 > 90: the pen goes to the next line and nothing is drawn.
    EXPECT_EQ(LayoutTextUnit(&canvas.dc, box, pen, 16, "wxyz", 3, 4), CRect());
    EXPECT_EQ(pen, CPoint(10, 30));
    EXPECT_EQ(LayoutTextUnit(&canvas.dc, box, pen, 16, "wxyz", 3, 4), CRect(10, 30, 42, 50));
    // Control units.
    EXPECT_EQ(LayoutTextUnit(&canvas.dc, box, pen, 16, "\r", 3, 4), CRect());
    EXPECT_EQ(pen, CPoint(42, 30));
    EXPECT_EQ(LayoutTextUnit(&canvas.dc, box, pen, 16, "\t", 3, 4), CRect());
    EXPECT_EQ(pen, CPoint(10 + 64, 30));
    EXPECT_EQ(LayoutTextUnit(&canvas.dc, box, pen, 16, "\t", 3, 4), CRect());
    EXPECT_EQ(pen, CPoint(74, 30));  // a fixed column, even from beyond it
    EXPECT_EQ(LayoutTextUnit(&canvas.dc, box, pen, 16, "\n", 3, 4), CRect());
    EXPECT_EQ(pen, CPoint(10, 50));
    // Too wide for the box at its left edge: drawn there anyway.
    EXPECT_EQ(LayoutTextUnit(&canvas.dc, box, pen, 16, std::string(12, 'm'), 0, 0),
              CRect(10, 50, 106, 66));
}

TEST_F(Layout, SpacedTextKeepsTheTallestLine) {
    CPoint pen(10, 10);
    int line = 0;
    EXPECT_EQ(DrawSpacedText(&canvas.dc, box, pen, 16, line, "ab", 2, 4), CRect(10, 10, 26, 30));
    EXPECT_EQ(line, 20);
    line = 30;  // a taller unit earlier on the line
    EXPECT_EQ(DrawSpacedText(&canvas.dc, box, pen, 16, line, "中", 2, 4), CRect(26, 10, 44, 30));
    EXPECT_EQ(line, 30);
    // Does not fit: a new line, by the line's own height; the unit is drawn there.
    EXPECT_EQ(DrawSpacedText(&canvas.dc, box, pen, 16, line, "abcdefg", 2, 4),
              CRect(10, 40, 66, 60));
    EXPECT_EQ(line, 20);
    EXPECT_EQ(DrawSpacedText(&canvas.dc, box, pen, 16, line, "\n", 2, 4), CRect());
    EXPECT_EQ(pen, CPoint(10, 60));
    int inked = 0;  // the word was drawn on the second line
    for (int y = 40; y < 60; ++y)
        for (int x = 10; x < 66; ++x) inked += canvas.at(x, y) != gdi::RGB(255, 255, 255);
    EXPECT_GT(inked, 0);
}

TEST_F(Layout, MeasureTreatsOnlyLineFeedAsControl) {
    CPoint pen(10, 10);
    EXPECT_EQ(MeasureTextUnit(&canvas.dc, box, pen, 20, "\t", 5), CPoint(18, 10));
    EXPECT_EQ(MeasureTextUnit(&canvas.dc, box, pen, 20, "中", 5), CPoint(39, 10));
    EXPECT_EQ(MeasureTextUnit(&canvas.dc, box, pen, 20, "abcdefg", 5), CPoint(66, 30));
    EXPECT_EQ(MeasureTextUnit(&canvas.dc, box, pen, 20, "\n", 5), CPoint(10, 50));
    EXPECT_EQ(canvas.at(12, 12), gdi::RGB(255, 255, 255));  // nothing drawn
}

}  // namespace
