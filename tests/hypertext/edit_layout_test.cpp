// Row layout of the page editor with fixed metrics: words, breaks, overhangs and objects.
#include <gtest/gtest.h>

#include <cstring>

#include "hypertext/edit_words.h"
#include "tests/hypertext/edit_fixture.h"

namespace hypertext_test {
namespace {

using hypertext::kPastEnd;

// GetWord hands out one word per call, moves pos past it and returns its length, or 0 at the end,
// which stops the loop. Its last argument is the index of the final byte, not the size. Letters
// and digits join into one word, while a blank, a comma, a line feed and a GBK character each
// stand alone. A run of letters is cut at 127 bytes, so 130 of them give 127 and 3. word_count
// must agree with this loop, since rows and the caret address text by word index.
TEST(EditWordsTest, WordKinds) {
    struct Case {
        std::string text;
        std::vector<std::string> words;
    };
    const Case cases[] = {
        {"ab cd", {"ab", " ", "cd"}},
        {"中a1,\n", {"中", "a1", ",", "\n"}},
        {std::string(130, 'x'), {std::string(127, 'x'), "xxx"}},
        // A lead byte at the very end has no trail byte: a word of its own.
        {"a\xB0", {"a", "\xB0"}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> got;
        char buffer[hypertext::kWordBufferSize];
        int pos = 0;
        while (int n = hypertext::GetWord(c.text, buffer, pos, static_cast<int>(c.text.size()) - 1))
            got.emplace_back(buffer, static_cast<std::size_t>(n));
        EXPECT_EQ(got, c.words) << c.text;
        EXPECT_EQ(hypertext::word_count(c.text), static_cast<int>(c.words.size()));
    }
}

// Two neighbouring bytes out of 13 and 10, in whatever order, make one line feed, and a single 13
// makes one too. So 13 10 13 10 gives two line feeds but 10 10 only one. A zero byte ends the
// text, and a lead byte directly before it is dropped. The case D6 D0 also requires the literals
// here to be compiled as GBK.
TEST(EditWordsTest, FileBytesAsText) {
    struct Case {
        std::vector<std::uint8_t> bytes;
        std::string text;
    };
    const Case cases[] = {
        {{'a', 13, 10, 13, 10, 'b'}, "a\n\nb"},
        {{'a', 10, 10, 'b'}, "a\nb"},
        {{'a', 10, 13, 'b'}, "a\nb"},
        {{'a', 13, 13, 'b'}, "a\nb"},
        {{'a', 13, 'b', 0, 'c'}, "a\nb"},
        {{'a', 0xB0, 0}, "a"},
        {{0xD6, 0xD0, 'x'}, "中x"},
    };
    for (const Case& c : cases) EXPECT_EQ(hypertext::text_of_file_bytes(c.bytes), c.text);
    // Only the first 3,071 bytes count; a lead byte whose trail byte lies past them goes.
    std::vector<std::uint8_t> long_file(3070, 'a');
    // D6 becomes byte 3,071, the last that counts, and D0 falls just outside, so half a character
    // would remain if D6 were kept.
    long_file.push_back(0xD6);
    long_file.push_back(0xD0);
    EXPECT_EQ(hypertext::text_of_file_bytes(long_file), std::string(3070, 'a'));
    // With a plain letter in that place nothing has to be dropped, and the full 3,071 bytes
    // survive.
    long_file[3070] = 'b';
    EXPECT_EQ(hypertext::text_of_file_bytes(long_file).size(), 3071u);
}

using EditLayoutTest = FixedMetrics;

// Even without elements there is one row, so the caret has a place and the window a height.
TEST_F(EditLayoutTest, EmptyPageIsOneRowOf18) {
    auto model = model_of("");
    EXPECT_EQ(rows_of(*model), (std::vector<std::vector<int>>{{18, 0, 0, 0}}));
    EXPECT_EQ(model->GetWinHeight(), 18);
    EXPECT_EQ(model->m_Caret, (EDITPOS{0, 0, 0}));
}

// A row is 2 pixels higher than the tallest thing on it: a font of 20 gives 22, one of 28 gives
// 30. Word indexes count blanks and line feeds, so in ab, line feed, cd the second row starts at
// word 2. Only a word broken inside starts a row with a char index above 0, as the 15 letters do
// at 10.
TEST_F(EditLayoutTest, RowsOfText) {
    struct Case {
        const char* name;
        std::string page;
        int width;
        std::vector<std::vector<int>> rows;
    };
    const Case cases[] = {
        {"three words on a row", "<Font('Arial',20)>ab cd", 400, {{22, 0, 0, 0}}},
        {"a line feed ends the row",
         "<Font('Arial',20)>ab\\ncd",
         400,
         {{22, 0, 0, 0}, {22, 0, 2, 0}}},
        // 28 + 28 + 28 + 28 passes 100 at the fourth, which stays on the row.
        {"a GBK character overhangs",
         "<Font('Arial',28)>中文中文中文",
         100,
         {{30, 0, 0, 0}, {30, 0, 4, 0}}},
        // ab(20) blank(10) then cdefgh (60) would end at 90 > 80: it moves down.
        {"an ASCII word moves down",
         "<Font('Arial',20)>ab cdefgh",
         80,
         {{22, 0, 0, 0}, {22, 0, 2, 0}}},
        // 15 letters are 150 pixels, wider than 100 - 10: broken where the edge is crossed.
        {"a wide word is broken by characters",
         "<Font('Arial',20)>" + std::string(15, 'a'),
         100,
         {{22, 0, 0, 0}, {22, 0, 0, 10}}},
        {"a superscript run is half height",
         "<Font('Arial',28)><FootNote(0)>ab</FootNote>",
         400,
         {{16, 0, 0, 0}}},
    };
    for (const Case& c : cases) {
        auto model = model_of(c.page, c.width);
        EXPECT_EQ(rows_of(*model), c.rows) << c.name;
    }
}

// The run keeps its font of 28; the halving happens in run_font. The height is negative because
// GDI reads a negative font height as character height rather than cell height. Note number 0 is a
// real note, not the lack of one.
TEST_F(EditLayoutTest, SuperscriptFontIsHalfHeight) {
    auto model = model_of("<Font('Arial',28)><FootNote(0)>ab</FootNote>");
    const CLink* run = model->element_at(0);
    ASSERT_NE(run, nullptr);
    EXPECT_EQ(run->m_FootNote.nValue, 0);
    EXPECT_EQ(model->run_font(*run).height, -14);
    EXPECT_EQ(model->run_font(*run).weight, 100);
}

// Objects follow the same rule of 2 extra pixels after their zoom is applied: p.bmp at 50 percent
// is 20 high and gives 22, f.fml at 200 percent is 60 high and gives 62. With mixed content the
// tallest item decides, so the text beside wide.bmp, not the 10 pixel picture, sets 14. In the
// last case x and the line feed are words 0 and 1 of link 1, hence the second row at word 2.
TEST_F(EditLayoutTest, Objects) {
    struct Case {
        const char* name;
        std::string page;
        int width;
        std::vector<std::vector<int>> rows;
    };
    const std::map<std::string, std::pair<int, int>> sizes = {
        {"p.bmp", {100, 40}}, {"wide.bmp", {500, 10}}, {"f.fml", {60, 30}}};
    const Case cases[] = {
        {"an image at its zoom", "<Image('p.bmp',0,50)>", 400, {{22, 0, 0, 0}}},
        {"an object wider than the window stays",
         "ab<Image('wide.bmp',0,100)>",
         100,
         {{14, 0, 0, 0}}},
        {"an object that does not fit moves down",
         "<Image('p.bmp',0,100)><Image('p.bmp',0,100)>",
         150,
         {{42, 0, 0, 0}, {42, 1, 0, 0}}},
        {"edit boxes and boxes",
         "<Edit(50,25,'',0,0,0)><Check(1)><Check(7)>",
         400,
         {{27, 0, 0, 0}}},
        {"a formula at its zoom", "<Formula('f.fml',200,0,0)>", 400, {{62, 0, 0, 0}}},
        // What cannot be loaded takes an empty frame, and what follows still lays out.
        {"a missing picture",
         "<Image('none.bmp',0,100)>x\\ny",
         400,
         {{34, 0, 0, 0}, {14, 1, 2, 0}}},
    };
    for (const Case& c : cases) {
        auto model = model_of(c.page, c.width, sizes);
        EXPECT_EQ(rows_of(*model), c.rows) << c.name;
    }
}

// A zoom of 0 scales the 40 pixel height to 0, and only the 2 extra pixels of the row remain.
TEST_F(EditLayoutTest, ZoomZeroMeasuresNothingUntilDrawn) {
    auto model = model_of("<Image('p.bmp',0,0)>", 400, {{"p.bmp", {100, 40}}});
    EXPECT_EQ(rows_of(*model), (std::vector<std::vector<int>>{{2, 0, 0, 0}}));
}

// Layout rewrites the second parameter of a choice with the number of checks up to the next
// choice, whatever the page said. The text t between the checks does not end the group, so the
// first choice counts 3. Choice(1,5) has no check before the next choice and is removed, which
// puts the last choice at index 5.
TEST_F(EditLayoutTest, ChoicesAreCountedAndEmptyOnesDropped) {
    auto model = model_of(
        "<Choice(1,0)><Check(100)><Check(101)>t<Check(100)><Choice(1,5)><Choice(1,1)><Check(100)>");
    EXPECT_EQ(kinds_of(model->m_pList), (std::vector<int>{5, 4, 4, 0, 4, 5, 4}));
    EXPECT_EQ(model->element_at(0)->m_Param[1].nValue, 3);
    EXPECT_EQ(model->element_at(5)->m_Param[1].nValue, 1);
}

// The caret names its element by index, so removing runs 0 and 2 must renumber it: the second edit
// box moves from 3 to 1. The caret is set before SetRow because that call does both the removal
// and the renumbering.
TEST_F(EditLayoutTest, EmptyRunsGoAndTheCaretFollowsItsElement) {
    auto model = model_of("a<Edit(10,10,'',0,0,0)>b<Edit(10,10,'',0,0,0)>");
    model->element_at(0)->m_Param[0].strText.clear();
    model->element_at(2)->m_Param[0].strText.clear();
    model->m_Caret = {3, 0, 0};
    model->SetRow();
    EXPECT_EQ(kinds_of(model->m_pList), (std::vector<int>{3, 3}));
    EXPECT_EQ(model->m_Caret, (EDITPOS{1, 0, 0}));
}

// The page asks for more than 200 rows, but the entry after the last row kept must still hold the
// end marker, as readers such as rows_of stop there.
TEST_F(EditLayoutTest, LayoutStopsAt127Rows) {
    std::string page = "<Font('Arial',10)>";
    for (int i = 0; i < 200; ++i) page += "\\n";
    auto model = model_of(page);
    EXPECT_EQ(rows_of(*model).size(), 127u);
    EXPECT_EQ(model->m_Row[127].nLink, kPastEnd);
}

// The last row starts at link 1, one past the only run, and has the 18 pixels of an empty page.
TEST_F(EditLayoutTest, ZeroWidthStillEnds) {
    // A column of width 0: every byte gets a row of its own, never the same row again.
    auto model = model_of("<Font('Arial',10)>abc", 0);
    EXPECT_EQ(rows_of(*model), (std::vector<std::vector<int>>{
                                   {12, 0, 0, 0}, {12, 0, 0, 1}, {12, 0, 0, 2}, {18, 1, 0, 0}}));
}

// The steps depend on their order, as each starts from the viewport the one before left. Words
// alternate between a and a line feed, so word 8 opens row 4. The viewport is the negated scroll
// distance: the bottom of row 4 at 110 less the window height of 50 gives -60. The return value
// tells whether the viewport moved.
TEST_F(EditLayoutTest, ScrollingBringsTheCaretRowIntoView) {
    // Ten rows of 22 pixels in a window 50 high.
    std::string page = "<Font('Arial',20)>";
    for (int i = 0; i < 10; ++i) page += "a\\n";
    auto model = model_of(page);
    model->m_rcClient.bottom = 50;
    struct Step {
        EDITPOS caret;
        int changed;
        int viewport;
    };
    const Step steps[] = {
        {{0, 2, 0}, 0, 0},    // row 1, wholly visible
        {{0, 8, 0}, 1, -60},  // row 4 (88 to 110) from below: its bottom on the window's
        {{0, 6, 0}, 0, -60},  // row 3 (66 to 88) lies within 60 to 110
        {{0, 2, 0}, 1, -22},  // row 1 from above: its top on the window's top
        {{0, 0, 0}, 1, 0},
    };
    for (const Step& step : steps) {
        model->m_Caret = step.caret;
        EXPECT_EQ(model->scroll_to_caret(), step.changed) << step.caret.nWord;
        EXPECT_EQ(model->m_nViewportY, step.viewport) << step.caret.nWord;
    }
}

// The box of 100 makes a row of 102, which cannot fit in 40. The bottom edge wins over the top:
// 102 less 40 scrolls by 62.
TEST_F(EditLayoutTest, RowTallerThanTheWindowShowsItsBottom) {
    auto model = model_of("<Edit(50,100,'',0,0,0)>");
    model->m_rcClient.bottom = 40;
    EXPECT_EQ(model->scroll_to_caret(), 1);
    EXPECT_EQ(model->m_nViewportY, -62);
}

}  // namespace
}  // namespace hypertext_test
