// The page editor's caret, typing and selection on the model with fixed metrics (every byte
// 10 pixels wide, every GBK character 20; size 20 text, so a row is 22 high).
#include <gtest/gtest.h>

#include "tests/hypertext/edit_fixture.h"

namespace hypertext_test {
namespace {

using hypertext::kPastEnd;

constexpr const char* kFont = "<Font('Arial',20)>";

class EditCaretTest : public FixedMetrics {
protected:
    SizedModel& open(const std::string& body, int width = 400) {
        model = model_of(kFont + body, width);
        model->m_strFace = "Arial";
        model->m_nSize = 20;
        return *model;
    }
    std::string text(int i) const { return model->element_at(i)->m_Param[0].strText; }
    std::unique_ptr<SizedModel> model;
};

std::vector<int> pos(const EDITPOS& p) { return {p.nLink, p.nWord, p.nChar}; }

TEST_F(EditCaretTest, StepsRightAndLeftOverWordsBytesAndObjects) {
    SizedModel& m = open("ab 中<Check(1)>");
    const std::vector<std::vector<int>> right = {{0, 0, 1}, {0, 1, 0}, {0, 2, 0},
                                                 {1, 0, 0}, {2, 0, 0}, {2, 0, 0}};
    for (const auto& want : right) {
        m.NextObject();
        EXPECT_EQ(pos(m.m_Caret), want);
    }
    const std::vector<std::vector<int>> left = {{1, 0, 0}, {0, 2, 0}, {0, 1, 0},
                                                {0, 0, 1}, {0, 0, 0}, {0, 0, 0}};
    for (const auto& want : left) {
        m.PrevObject();
        EXPECT_EQ(pos(m.m_Caret), want);
    }
    // Right at the end of a final run stays after its last word.
    SizedModel& run = open("ab");
    run.m_Caret = {0, 1, 0};
    run.NextObject();
    EXPECT_EQ(pos(run.m_Caret), (std::vector<int>{0, 1, 0}));
}

TEST_F(EditCaretTest, HomeEndUpDownAndPoints) {
    // Width 80: "aaaa bbbb cccc" wraps before each word after the first.
    SizedModel& m = open("aaaa bbbb cccc", 80);
    ASSERT_EQ(rows_of(m).size(), 3u);
    m.m_Caret = {0, 2, 1};
    m.EndObject();
    EXPECT_EQ(pos(m.m_Caret), (std::vector<int>{0, 3, 0}));  // before the row's blank
    m.HomeObject();
    EXPECT_EQ(pos(m.m_Caret), (std::vector<int>{0, 2, 0}));
    m.m_Caret = {0, 4, 2};
    m.EndObject();
    EXPECT_EQ(pos(m.m_Caret), (std::vector<int>{0, 5, 0}));  // the document's end
    EXPECT_EQ(m.DownObject(), 0);
    m.m_Caret = {0, 0, 2};
    EXPECT_EQ(m.UpObject(), 0);
    ASSERT_EQ(m.DownObject(), 1);
    EXPECT_EQ(pos(m.m_Caret), (std::vector<int>{0, 2, 2}));
    int x = 0, y = 0, h = 0;
    m.RePostitionCaret(x, y, h);
    EXPECT_EQ((std::vector<int>{x, y, h}), (std::vector<int>{20, 22, 22}));
    // Points: at a boundary, left of it, below the page, past a row's end.
    const std::vector<std::pair<std::vector<int>, std::vector<int>>> points = {
        {{30, 5}, {0, 0, 3}},  {{34, 5}, {0, 0, 3}},  {{-5, -5}, {0, 0, 0}},
        {{5, 300}, {0, 5, 0}}, {{99, 30}, {0, 3, 0}}, {{0, 22}, {0, 2, 0}}};
    for (const auto& [point, want] : points) {
        m.GetLinkWordChar(point[0], point[1]);
        EXPECT_EQ(pos(m.m_Caret), want) << point[0] << "," << point[1];
    }
}

TEST_F(EditCaretTest, TypedCodes) {
    hypertext::PageEditModel::clear_pending_lead();
    const std::pair<unsigned, std::string> codes[] = {
        {'a', "a"}, {13, "\n"}, {9, "    "}, {27, ""}, {3, ""}, {0xD6, ""}, {0xD0, "\xD6\xD0"}};
    for (const auto& [code, want] : codes)
        EXPECT_EQ(hypertext::PageEditModel::text_for_char(code), want) << code;
}

TEST_F(EditCaretTest, TypingMergesSplitsAndExtends) {
    SizedModel& m = open("abcdef");
    m.m_Caret = {0, 0, 3};
    m.AddStringInCur("XY");
    EXPECT_EQ(text(0), "abcXYdef");
    EXPECT_EQ(pos(m.m_Caret), (std::vector<int>{0, 0, 5}));
    // Another format inside the run: three runs, the caret after the typed one.
    m.m_bBold = 1;
    m.AddStringInCur("Z");
    ASSERT_EQ(m.element_count(), 3);
    EXPECT_EQ(text(0), "abcXY");
    EXPECT_EQ(text(1), "Z");
    EXPECT_EQ(m.element_at(1)->m_Font[3].nValue, 1);
    EXPECT_EQ(text(2), "def");
    EXPECT_EQ(pos(m.m_Caret), (std::vector<int>{2, 0, 0}));
    // At the start of a run of another format right after a bold run: the bold run grows.
    m.AddStringInCur("W");
    EXPECT_EQ(m.element_count(), 3);
    EXPECT_EQ(text(1), "ZW");
    // Typing at the end of the last run moves past it.
    m.m_bBold = 0;
    m.m_Caret = {2, 1, 0};
    m.AddStringInCur("g");
    EXPECT_EQ(text(2), "defg");
    EXPECT_EQ(pos(m.m_Caret), (std::vector<int>{3, 0, 0}));
}

TEST_F(EditCaretTest, BackspaceAndDelete) {
    SizedModel& m = open("a<Font('Arial',20)><Color(255,0,0)>中</Color>bc");
    ASSERT_EQ(m.element_count(), 3);
    m.m_Caret = {2, 0, 0};
    ASSERT_EQ(m.OnBack(), 1);  // the one-character run goes whole
    EXPECT_EQ(m.element_count(), 2);
    EXPECT_EQ(pos(m.m_Caret), (std::vector<int>{1, 0, 0}));
    m.OnBack();  // "a" goes too
    EXPECT_EQ(m.element_count(), 1);
    EXPECT_EQ(text(0), "bc");
    m.m_Caret = {0, 1, 0};
    EXPECT_EQ(m.OnDelete(), 0);  // at the very end
    m.m_Caret = {0, 0, 1};
    EXPECT_EQ(m.OnDelete(), 1);
    EXPECT_EQ(text(0), "b");
    m.m_Caret = {0, 0, 0};
    m.OnDelete();
    // An empty document keeps one empty run.
    ASSERT_EQ(m.element_count(), 1);
    EXPECT_EQ(text(0), "");
    // A GBK character goes whole; an empty run before the caret goes alone.
    SizedModel& g = open("x中文<Check(1)>");
    g.m_Caret = {0, 2, 0};
    g.OnBack();
    EXPECT_EQ(text(0), "x文");
    g.element_at(0)->m_Param[0].strText.clear();
    g.m_Caret = {1, 0, 0};
    g.OnBack();
    EXPECT_EQ(kinds_of(g.m_pList), (std::vector<int>{kLinkCheck}));
    EXPECT_EQ(pos(g.m_Caret), (std::vector<int>{0, 0, 0}));
}

TEST_F(EditCaretTest, CutInsideARunAcrossRunsAndTheWholePage) {
    SizedModel& m = open("abcdef");
    m.m_SelAnchor = {0, 0, 4};
    m.m_SelEnd = {0, 0, 1};
    CMyList taken;
    ASSERT_EQ(m.take_selection(taken), 1);
    EXPECT_EQ(text(0), "aef");
    EXPECT_EQ(taken.m_pHead->m_pNext->m_Param[0].strText, "bcd");
    EXPECT_EQ(pos(m.m_Caret), (std::vector<int>{0, 0, 1}));

    SizedModel& r = open("ab cd<Check(1)><Font('Arial',20)><Color(255,0,0)>efgh");
    r.m_SelAnchor = {0, 2, 1};
    r.m_SelEnd = {2, 0, 2};
    CMyList across;
    CMyList copy;
    r.copy_selection(copy);
    ASSERT_EQ(r.take_selection(across), 1);
    EXPECT_EQ(kinds_of(&across), (std::vector<int>{kLinkText, kLinkCheck, kLinkText}));
    EXPECT_EQ(kinds_of(&copy), kinds_of(&across));
    EXPECT_EQ(across.m_pHead->m_pNext->m_Param[0].strText, "d");
    EXPECT_EQ(across.m_pTail->m_Param[0].strText, "ef");
    EXPECT_EQ(copy.m_pTail->m_Param[0].strText, "ef");
    EXPECT_EQ(text(0), "ab c");
    EXPECT_EQ(text(1), "gh");
    EXPECT_EQ(pos(r.m_Caret), (std::vector<int>{1, 0, 0}));

    SizedModel& w = open("xy<Check(0)>");
    w.m_SelAnchor = {0, 0, 0};
    w.m_SelEnd = {2, 0, 0};
    CMyList all;
    w.take_selection(all);
    ASSERT_EQ(w.element_count(), 1);
    EXPECT_EQ(text(0), "");
    EXPECT_EQ(pos(w.m_Caret), (std::vector<int>{0, 0, 0}));
    // A cut that empties the first run leaves the caret where it was.
    SizedModel& f = open("ab<Check(0)>");
    f.m_SelAnchor = {0, 0, 0};
    f.m_SelEnd = {0, 1, 0};
    CMyList run;
    f.take_selection(run);
    EXPECT_EQ(kinds_of(f.m_pList), (std::vector<int>{kLinkCheck}));
    EXPECT_EQ(pos(f.m_Caret), (std::vector<int>{0, 0, 0}));
}

TEST_F(EditCaretTest, InsertAtTheCaretSplitsAndMerges) {
    SizedModel& m = open("abcdef");
    m.m_Caret = {0, 0, 3};
    CLink* picture = new CLink;
    picture->m_nKind = kLinkImage;
    m.InsertLinkInCurr(picture, m.m_pList);
    EXPECT_EQ(kinds_of(m.m_pList), (std::vector<int>{kLinkText, kLinkImage, kLinkText}));
    EXPECT_EQ(text(0), "abc");
    EXPECT_EQ(text(2), "def");
    EXPECT_EQ(pos(m.m_Caret), (std::vector<int>{2, 0, 0}));
    CLink* same = hypertext::copy_link(*m.element_at(0));
    same->m_Param[0].strText = "Q";
    m.m_Caret = {1, 0, 0};
    m.InsertLinkInCurr(same, m.m_pList);
    EXPECT_EQ(m.element_count(), 3);
    EXPECT_EQ(text(0), "abcQ");
    // Past the end of the list nothing goes in.
    m.m_Caret = {9, 0, 0};
    m.InsertLinkInCurr(new CLink, m.m_pList);
    EXPECT_EQ(m.element_count(), 3);
}

}  // namespace
}  // namespace hypertext_test
