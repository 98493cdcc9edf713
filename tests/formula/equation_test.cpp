/*
 * Checks how one equation node edits, lays out, draws and unlinks its text runs and child nodes.
 * The tests build nodes by hand, run an operation and compare exact texts, indices and pixels,
 * which works because the fixture measures 7 pixels a byte. `Node` supplies the shift state that
 * the key handler asks for, and the table of key cases builds on it. Tests with children take the
 * root at index 0 of a line, tie scripts in with `attach_child` and use the run index it returns
 * for the next link. Two of them also save the line and load it again.
 */
#include "formula/equation.h"

#include "formula/builder.h"
#include "formula/supscripe.h"
#include "formula/text.h"
#include "formula_test_util.h"
#include "platform/user/beep.h"
#include "platform/user/keys.h"

namespace formula_test {
namespace {

namespace vk = platform::user;

// "中" in GBK, and text that mixes it with ASCII.
const std::string kZhong = "\xD6\xD0";

// A byte string, an index into it and the expected answer: 1 when that byte is the second half of
// a double-byte character, 0 otherwise.
struct TrailCase {
    std::string text;
    int index;
    int trail;
};

class TrailBytes : public ::testing::TestWithParam<TrailCase> {};

TEST_P(TrailBytes, CountsTheHighBytesBeforeTheIndex) {
    EXPECT_EQ(CEquation::IsTrailByte(GetParam().text, GetParam().index), GetParam().trail);
}

// In a D6 D0 D6 D0, index 3 has two high bytes in a row before it, so it starts a character and
// gives 0; index 4 has three, an odd count, and gives 1. In D6 D0 x D6 D0 the x breaks the row, so
// index 4 counts one high byte. An index past the end and an ASCII byte give 0.
INSTANTIATE_TEST_SUITE_P(Texts, TrailBytes,
                         ::testing::Values(TrailCase{"", 0, 0}, TrailCase{"ab", 1, 0},
                                           TrailCase{"ab", 5, 0}, TrailCase{kZhong, 0, 0},
                                           TrailCase{kZhong, 1, 1},
                                           TrailCase{"a" + kZhong + kZhong, 3, 0},
                                           TrailCase{"a" + kZhong + kZhong, 4, 1},
                                           TrailCase{kZhong + "x" + kZhong, 4, 1},
                                           TrailCase{kZhong + "x", 2, 0}));

// Fixture whose shift key is the member `shift_`, so a test can hold and release it between two
// key presses.
class Node : public FixedMetrics {
protected:
    void SetUp() override {
        FixedMetrics::SetUp();
        // The query holds `this` and reads `shift_` at the moment of the key press, so it must not
        // outlive the fixture.
        set_shift_query([this] { return shift_; });
    }
    void TearDown() override {
        // Cleared before the base teardown, so that no later key press calls into a destroyed
        // fixture.
        set_shift_query(nullptr);
        FixedMetrics::TearDown();
    }
    // A text node whose run 2 holds the text, the caret at `caret`.
    std::unique_ptr<CText> text_node(const std::string& text, int caret) {
        auto t = std::make_unique<CText>(20, 30, 55, 65, kText);
        // Run 2 is the current run of a new text node, so keys and characters sent to the node
        // reach the text set here.
        set_run_text(t.get(), 2, text, dc());
        t->Run(2)->m_nCaret = caret;
        // Layout comes last because it fits the boxes to runs whose text and width are already
        // set.
        t->Layout(0);
        return t;
    }
    // Passes on the node's answer: 0 when the key was dealt with inside the run, 1 when Left would
    // leave it at the start, 2 when Right would leave it at the end, 3 for Delete.
    int key(CEquation& n, UINT k) { return n.OnKeyDown(dc(), k); }
    bool shift_ = false;
};

TEST_F(Node, HitTestPlacesTheCaretFromTheAverageWidth) {
    auto t = text_node("abcd", 0);
    EXPECT_RECT(t->Run(2)->m_rect, 20, 34, 48, 69);
    // 15 pixels into the run at 7 a character gives 15 / 7 = 2, rounded down, so the caret lands
    // before c.
    EXPECT_TRUE(t->HitTest(dc(), CPoint(20 + 15, 40)));
    EXPECT_EQ(t->Run(2)->m_nCaret, 2);
    // 27 / 7 = 3, so a click at the right end puts the caret before d and not behind it at 4.
    EXPECT_TRUE(t->HitTest(dc(), CPoint(47, 40)));  // beyond the last character
    EXPECT_EQ(t->Run(2)->m_nCaret, 3);
    // The right edge, 20 + 4 * 7 = 48, already counts as outside, and y = 20 in the next check
    // lies above the run's top at 34.
    EXPECT_FALSE(t->HitTest(dc(), CPoint(48, 40)));
    EXPECT_FALSE(t->HitTest(dc(), CPoint(30, 20)));
}

// A caret between the two bytes of a character would let the next edit split it. Byte 2 has one
// high byte before it, so the caret goes back to 1, in front of the whole character.
TEST_F(Node, HitTestStepsOffATrailByte) {
    auto t = text_node("a" + kZhong + "b", 0);
    EXPECT_TRUE(t->HitTest(dc(), CPoint(20 + 14, 40)));  // k = 2, the trail of 中
    EXPECT_EQ(t->Run(2)->m_nCaret, 1);
}

// One key press on run 2: text, caret and shift before it, then the expected answer, text and
// caret. Carets count bytes, so passing a double-byte character changes them by 2.
struct KeyCase {
    const char* name;
    std::string text;
    int caret;
    UINT key;
    bool shift;
    int result;
    std::string after;
    int caret_after;
};

class Keys : public Node, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(Keys, EditTheRunAndAnswer) {
    const KeyCase c = GetParam();
    auto t = text_node(c.text, c.caret);
    shift_ = c.shift;
    EXPECT_EQ(key(*t, c.key), c.result);
    EXPECT_EQ(t->Run(2)->m_strText.str(), c.after);
    EXPECT_EQ(t->Run(2)->m_nCaret, c.caret_after);
    // The width has to follow the edit at once. It counts bytes too: a plus one double-byte
    // character is 3 bytes, 21 pixels.
    EXPECT_EQ(t->Run(2)->m_rect.Width(), 7 * static_cast<int>(c.after.size()));
}

// Delete answers 3 even at the end of the text, where it removes nothing. Left at the start
// answers 1, but 0 with shift held, so extending a selection does not leave the run. Each `name`
// becomes part of a test name and must be unique.
INSTANTIATE_TEST_SUITE_P(
    Cases, Keys,
    ::testing::Values(
        KeyCase{"back", "abc", 2, vk::VK_BACK, false, 0, "ac", 1},
        KeyCase{"back_at_start", "abc", 0, vk::VK_BACK, false, 0, "abc", 0},
        KeyCase{"back_double", "a" + kZhong, 3, vk::VK_BACK, false, 0, "a", 1},
        KeyCase{"back_leading_double", kZhong + kZhong, 4, vk::VK_BACK, false, 0, kZhong, 2},
        KeyCase{"delete", "abc", 1, vk::VK_DELETE, false, 3, "ac", 1},
        KeyCase{"delete_double", kZhong + "x", 0, vk::VK_DELETE, false, 3, "x", 0},
        KeyCase{"delete_at_end", "ab", 2, vk::VK_DELETE, false, 3, "ab", 2},
        KeyCase{"home", "abc", 2, vk::VK_HOME, false, 0, "abc", 0},
        KeyCase{"end", "abc", 1, vk::VK_END, false, 0, "abc", 3},
        KeyCase{"left", "abc", 2, vk::VK_LEFT, false, 0, "abc", 1},
        KeyCase{"left_double", "a" + kZhong, 3, vk::VK_LEFT, false, 0, "a" + kZhong, 1},
        KeyCase{"left_at_start", "abc", 0, vk::VK_LEFT, false, 1, "abc", 0},
        KeyCase{"right", "abc", 1, vk::VK_RIGHT, false, 0, "abc", 2},
        KeyCase{"right_double", kZhong + "a", 0, vk::VK_RIGHT, false, 0, kZhong + "a", 2},
        KeyCase{"right_at_end", "abc", 3, vk::VK_RIGHT, false, 2, "abc", 3},
        KeyCase{"shift_left_at_start", "abc", 0, vk::VK_LEFT, true, 0, "abc", 0}),
    [](const auto& info) { return std::string(info.param.name); });

// The position where the selection began stays as its anchor, here 1. Right selects 1 to 2 and End
// 1 to 4; Home then crosses the anchor and selects 0 to 1, so the start stays below the end.
TEST_F(Node, ShiftSelectionsGrowAndShrink) {
    auto t = text_node("abcd", 1);
    CEquText* r = t->Run(2);
    shift_ = true;
    key(*t, vk::VK_RIGHT);
    EXPECT_TRUE(r->m_bSel);
    EXPECT_EQ(r->m_nSelStart, 1);
    EXPECT_EQ(r->m_nSelEnd, 2);
    key(*t, vk::VK_END);
    EXPECT_EQ(r->m_nSelEnd, 4);
    key(*t, vk::VK_HOME);  // the caret stood after the start: the selection flips to the left
    EXPECT_EQ(r->m_nSelStart, 0);
    EXPECT_EQ(r->m_nSelEnd, 1);
    shift_ = false;
    // A caret key without shift drops the selection.
    key(*t, vk::VK_RIGHT);
    EXPECT_FALSE(r->m_bSel);
}

// The selection runs from 1 up to but not including 3, so b and c go. Delete must not take the d
// as well, and the caret stays where the gap closed.
TEST_F(Node, DeleteRemovesTheSelectionOnly) {
    auto t = text_node("abcd", 1);
    CEquText* r = t->Run(2);
    r->m_bSel = TRUE;
    r->m_nSelStart = 1;
    r->m_nSelEnd = 3;
    EXPECT_EQ(key(*t, vk::VK_DELETE), 3);
    EXPECT_EQ(r->m_strText.str(), "ad");
    EXPECT_FALSE(r->m_bSel);
    EXPECT_EQ(r->m_nCaret, 1);
}

TEST_F(Node, TypingInsertsAtTheCaretAndWidens) {
    auto t = text_node("ac", 1);
    t->OnChar(dc(), 'b');
    EXPECT_EQ(t->Run(2)->m_strText.str(), "abc");
    EXPECT_EQ(t->Run(2)->m_nCaret, 2);
    // Three characters at 7 pixels: the box has grown with its run.
    EXPECT_EQ(t->Box(2)->m_rect.Width(), 21);
    int beeps = 0;
    // The observer refers to the local `beeps`, so it has to be removed before the test returns.
    platform::user::set_beep_observer([&](UINT type) { beeps += type == 0xFFFFFFFF; });
    // Character 8 is Backspace. Deleting is done by `OnKeyDown`; arriving as a typed character it
    // beeps and leaves the text alone.
    t->OnChar(dc(), 8);
    platform::user::set_beep_observer(nullptr);
    EXPECT_EQ(beeps, 1);
    EXPECT_EQ(t->Run(2)->m_strText.str(), "abc");
    // A run without its frame takes no typing.
    t->Run(2)->m_bFrame = FALSE;
    t->OnChar(dc(), 'x');
    EXPECT_EQ(t->Run(2)->m_strText.str(), "abc");
}

TEST_F(Node, SetRadioBelowTheThresholdsChangesNothing) {
    auto t = text_node("ab", 0);
    CMyFont* font = t->Run(2)->m_pFont;
    // Ratios within 5 percent of 1 and a very small one are ignored: the size stays and the run
    // keeps the same font object.
    for (double ratio : {1.05, 0.95, 0.05}) {
        t->SetRadio(dc(), ratio);
        EXPECT_EQ(t->m_nSize, 35);
        EXPECT_EQ(t->Run(2)->m_pFont, font);
    }
    t->SetRadio(dc(), 2.0);
    EXPECT_EQ(t->m_nSize, 70);
    // The list still holds three fonts, but 0xFFFF says the old one is no longer among them.
    // `font` serves here as an address to look for and is not read through.
    EXPECT_EQ(t->m_Fonts.GetSize(), 3);
    EXPECT_EQ(t->m_Fonts.IndexOf(font), 0xFFFF);
    EXPECT_EQ(t->Run(2)->m_pFont->m_lf.lfHeight, -70);
    EXPECT_EQ(t->Run(2)->m_rect.bottom, t->Run(2)->m_rect.top + 16);
}

TEST_F(Node, TheChainPutsAChildAfterItsRunAndTheFollowerAfterTheChild) {
    auto f = text_formula(dc(), "ab");
    CEquations& line = *f->GetLine(0);
    CEquation* root = line.GetAt(0);
    auto* s = new CSupscripe(100, 30, 135, 65, kSuper);
    // Ties `s` between run 2 and a following run that holds cd, and returns that run's index.
    const int next = attach_child(line, root, s, 2, "cd", dc());
    // From left to right come run 2, the child and the following run, each starting where the one
    // before ends. The box reaches to the end of the last run.
    EXPECT_EQ(s->m_Rect.m_rect.left, root->Run(2)->m_rect.right);
    EXPECT_EQ(root->Run(next)->m_rect.left, s->m_Rect.m_rect.right);
    EXPECT_EQ(root->Box(2)->m_rect.right, root->Run(next)->m_rect.right);
    // A follower that names no run stops the layout before the boxes are fitted.
    s->m_nNextText = 9;
    // The 50 extra pixels would move the box's right edge if the layout got as far as fitting it.
    // An unchanged box shows that it stopped at the bad index 9.
    root->Run(2)->m_rect.right += 50;
    const CRect box = root->Box(2)->m_rect;
    root->Layout(0);
    EXPECT_RECT(root->Box(2)->m_rect, box.left, box.top, box.right, box.bottom);
}

TEST_F(Node, UnlinkJoinsTheRunsAroundAndRenumbersTheSiblings) {
    auto f = text_formula(dc(), "a");
    CEquations& line = *f->GetLine(0);
    CEquation* root = line.GetAt(0);
    auto* first = new CSupscripe(0, 30, 35, 65, kSuper);
    const int r1 = attach_child(line, root, first, 2, "b", dc());
    auto* second = new CSupscripe(0, 30, 35, 65, kSuper);
    const int r2 = attach_child(line, root, second, r1, "c", dc());
    ASSERT_EQ(r1, 3);
    ASSERT_EQ(r2, 4);
    first->m_bSelected = TRUE;
    // Run 2 takes over the text of run 3, and the runs behind move down by one. The second child's
    // links go from 3 and 4 to 2 and 3; an unchanged 4 would point past the last run, since four
    // runs end at index 3.
    root->DeleteSelection(dc());
    EXPECT_EQ(root->m_Children.GetCount(), 1);
    EXPECT_EQ(root->Run(2)->m_strText.str(), "ab");
    EXPECT_EQ(root->RunCount(), 4);
    EXPECT_EQ(second->m_nPrevText, 2);
    EXPECT_EQ(second->m_nNextText, 3);
    EXPECT_EQ(root->Run(3)->m_strText.str(), "c");
    EXPECT_EQ(second->m_Rect.m_rect.left, root->Run(2)->m_rect.right);
}

TEST_F(Node, UnlinkLetsAnUnselectedChildTakeTheNodesPlace) {
    auto f = text_formula(dc(), "a");
    CEquations& line = *f->GetLine(0);
    CEquation* root = line.GetAt(0);
    auto* outer = new CSupscripe(0, 30, 35, 65, kSuper);
    attach_child(line, root, outer, 2, "b", dc());
    auto* inner = new CSupscripe(0, 30, 35, 65, kSub);
    attach_child(line, outer, inner, 0, "", dc());
    // The outer node is selected and the inner one is not, so the inner survives. It takes the
    // outer node's links in the root, runs 2 and 3, in exchange for the links it had inside the
    // outer node.
    outer->m_bSelected = TRUE;
    root->Unlink(root, root, dc());
    EXPECT_EQ(inner->m_pParent, root);
    EXPECT_EQ(inner->m_nPrevText, 2);
    EXPECT_EQ(inner->m_nNextText, 3);
    EXPECT_EQ(inner->m_nSlot, 2);
    EXPECT_EQ(root->m_Children.GetCount(), 1);
    EXPECT_EQ(root->m_Children.GetHead(), inner);
}

// A parent of twenty children hands a deleted child's place to that child's own child: the
// heir stands where the node stood, and nothing goes without an ID into the file.
TEST_F(Node, UnlinkGivesAFullParentNoTwentyFirstChild) {
    auto f = text_formula(dc(), "a");
    CEquations& line = *f->GetLine(0);
    CEquation* root = line.GetAt(0);
    int run = 2;
    std::vector<CEquation*> kids;
    for (int i = 0; i < kMaxChildren; ++i) {
        kids.push_back(new CSupscripe(0, 30, 35, 65, kSuper));
        run = attach_child(line, root, kids.back(), run, "b", dc());
    }
    // The heir joins the line behind the root and the twenty children, so the line now holds 22
    // nodes.
    auto* heir = new CSupscripe(0, 30, 35, 65, kSub);
    attach_child(line, kids[5], heir, 0, "", dc());
    kids[5]->m_bSelected = TRUE;
    root->Unlink(root, root, dc());
    ASSERT_EQ(root->m_Children.GetCount(), kMaxChildren);
    EXPECT_EQ(root->m_Children.GetAt(root->m_Children.FindIndex(5)), heir);
    EXPECT_EQ(heir->m_pParent, root);
    EXPECT_EQ(kids[5]->m_Children.GetCount(), 0);
    // `Unlink` takes a node out of the tree but not out of the line. With the root at 0, kids[5]
    // stands at 1 + 5 = 6; deleting it leaves 21 nodes to save.
    line.RemoveAndDelete(6);
    CFormula back;
    ASSERT_TRUE(load_formula_bytes(back, formula_bytes(*f)));
    EXPECT_EQ(back.GetLine(0)->GetSize(), kMaxChildren + 1);
    EXPECT_EQ(back.GetLine(0)->GetAt(0)->m_Children.GetCount(), kMaxChildren);
}

// Deleting renumbers nothing by itself: saving does, so the file reads back.
TEST_F(Node, ALineSavedAfterADeletionReadsBack) {
    auto f = text_formula(dc(), "a");
    CEquations& line = *f->GetLine(0);
    CEquation* root = line.GetAt(0);
    int run = 2;
    std::vector<CEquation*> kids;
    for (const char* follower : {"b", "c", "d"}) {
        kids.push_back(new CSupscripe(0, 30, 35, 65, kSuper));
        run = attach_child(line, root, kids.back(), run, follower, dc());
    }
    // The root's runs from 2 on hold a, b, c and d. Removing the first child joins them to ab, c
    // and d; the node itself leaves the line in a separate step, so a root and two children are
    // saved.
    kids[0]->m_bSelected = TRUE;
    root->DeleteSelection(dc());
    line.RemoveAndDelete(1);
    CFormula back;
    ASSERT_TRUE(load_formula_bytes(back, formula_bytes(*f)));
    CEquations* read = back.GetLine(0);
    ASSERT_EQ(read->GetSize(), 3);
    CEquation* r = read->GetAt(0);
    EXPECT_EQ(r->m_Children.GetCount(), 2);
    EXPECT_EQ(r->Run(2)->m_strText.str(), "ab");
    EXPECT_EQ(read->GetAt(1)->m_pParent, r);
    // The last child's following run moved from 5 to 4. Looking the text up through the loaded
    // link shows that link and runs still agree.
    EXPECT_EQ(r->Run(read->GetAt(2)->m_nNextText)->m_strText.str(), "d");
}

// An empty run is 8 pixels wide, from 20 to 28. Edit mode 0 hides its box; that draw needs a fresh
// canvas because the first one still holds ink.
TEST_F(Node, EmptyFramedRunDrawsAnEightPixelDottedBox) {
    CText t(20, 30, 55, 65, kText);
    t.Draw(dc());
    EXPECT_GT(canvas.inked(CRect(20, 34, 29, 35)), 0);
    EXPECT_EQ(canvas.inked(CRect(29, 30, 60, 70)), 0);
    t.SetEditMode(0);
    FormulaCanvas clean(100, 100);
    t.Draw(clean.dc());
    EXPECT_EQ(clean.inked(CRect(0, 0, 100, 100)), 0);
}

TEST_F(Node, ASelectionInsideTheTextIsInverted) {
    auto t = text_node("abcd", 0);
    CEquText* r = t->Run(2);
    r->m_bSel = TRUE;
    r->m_nSelStart = 1;
    r->m_nSelEnd = 3;
    r->Draw(dc(), FALSE);
    // From left + 7 to left + 21: mostly inverted to black, the glyphs light inside it.
    EXPECT_GT(canvas.inked(CRect(27, 34, 41, 69)), 14 * 35 * 3 / 4);
    // Behind the selection, under d, less than half of the 6 * 35 = 210 pixels may be dark.
    EXPECT_LT(canvas.inked(CRect(42, 34, 48, 69)), 6 * 35 / 2);
    FormulaCanvas other(100, 100);
    r->m_nSelEnd = 9;  // past the text: no inversion
    r->Draw(other.dc(), FALSE);
    EXPECT_EQ(other.pixel(20 + 7 + 1, 60), RGB(255, 255, 255));
}

}  // namespace
}  // namespace formula_test
