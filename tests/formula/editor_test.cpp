// The editor's operations on a formula, drawn into a canvas with fixed text metrics: new
// lines, inserting templates at the caret, keys across runs and nodes, the rubber band and
// Delete, the node factory, and a formula that reads back the same after editing.
#include <functional>
#include <map>
#include <set>
#include <string>

#include "editor_test_util.h"
#include "formula/divide.h"
#include "formula/formula.h"
#include "formula/text.h"
#include "formula_test_util.h"
#include "platform/user/beep.h"
#include "platform/user/keys.h"

namespace formula_test {
namespace {

namespace user = platform::user;

// OnNew takes this as a command id; the factory table near the end maps the same number to a
// CDivide of kind 1111129.
constexpr UINT kFraction = 32798;

// The protected steps of the editor, for the factory's table.
class EditorFormula : public CFormula {
public:
    using CFormula::NewObj;
};

// A test steers the editor through the shift flag and reads refusals from the beeps counter; both
// reach the editor through callbacks that SetUp installs.
class Editor : public FixedMetrics {
protected:
    void SetUp() override {
        FixedMetrics::SetUp();
        // The lambda reads the member at each call, so a test that flips shift changes the very
        // next key.
        set_shift_query([this] { return shift; });
        user::set_beep_observer([this](UINT) { ++beeps; });
        // Drawing an empty formula creates its first line with one text node. Without this step
        // root() would have no line to look in.
        f.Draw(dc());
    }
    void TearDown() override {
        // Both callbacks captured this fixture, so they are cleared before it is destroyed.
        set_shift_query(nullptr);
        user::set_beep_observer(nullptr);
        FixedMetrics::TearDown();
    }
    void type(const std::string& text) {
        // The cast keeps a byte above 127 from turning into a huge code where char is signed.
        for (char c : text) f.OnChar(dc(), static_cast<unsigned char>(c));
    }
    void key(UINT vk, int times = 1) {
        for (int i = 0; i < times; ++i) f.OnKeyDown(dc(), vk);
    }
    // The pointer is looked up anew on each call, so it stays right after a Delete that frees the
    // old nodes.
    CEquation* root(int line = 0) { return f.GetLine(line)->GetAt(0); }
    CString text(CEquation* node, int run) { return node->Run(run)->m_strText; }
    void drag(CPoint from, CPoint to) {
        f.OnLButtonDown(dc(), 0, from);
        f.OnMouseMove(dc(), 0, to);
        f.OnLButtonUp(dc(), 0, to);
    }
    // "abc" with a fraction inserted after "a"; the fraction is current.
    CEquation* abc_with_fraction() {
        type("abc");
        // The caret stands at 3 after typing; two steps left put it at 1, between "a" and "bc".
        key(user::VK_LEFT, 2);
        f.OnNew(kFraction, dc());
        // The drags and position checks read the nodes' rectangles, so the new fraction has to be
        // laid out first.
        f.Draw(dc());
        return f.m_pCurNode;
    }

    EditorFormula f;
    bool shift = false;
    int beeps = 0;
};

TEST_F(Editor, LinesStartAtTheMarginAndFollowTwentyPixelsApart) {
    ASSERT_EQ(f.GetLineCount(), 1);
    type("a");
    key(user::VK_RETURN);
    type("b");
    key(user::VK_RETURN);
    type("c");
    f.Draw(dc());
    ASSERT_EQ(f.GetLineCount(), 3);
    EXPECT_POINT(root(0)->m_Rect.m_rect.TopLeft(), 33, 33);
    // The gap runs from the bottom of one line to the top of the next, so it does not depend on
    // the line's height.
    EXPECT_EQ(root(1)->m_Rect.m_rect.top, root(0)->m_Rect.m_rect.bottom + 20);
    EXPECT_EQ(root(2)->m_Rect.m_rect.left, 33);
    // Enter on the middle line: the new empty line comes right after it.
    f.OnLButtonDown(dc(), 0,
                    CPoint(root(1)->Run(2)->m_rect.left + 1, root(1)->Run(2)->m_rect.top + 2));
    f.OnLButtonUp(dc(), 0,
                  CPoint(root(1)->Run(2)->m_rect.left + 1, root(1)->Run(2)->m_rect.top + 2));
    EXPECT_EQ(f.m_nCurLine, 1);
    key(user::VK_RETURN);
    ASSERT_EQ(f.GetLineCount(), 4);
    EXPECT_EQ(f.m_nCurLine, 2);
    EXPECT_EQ(text(root(1), 2), CString("b"));
    EXPECT_EQ(text(root(2), 2), CString(""));
    EXPECT_EQ(text(root(3), 2), CString("c"));
    // Shows that the current node moved along with m_nCurLine, since typing follows the node.
    type("x");
    EXPECT_EQ(text(root(2), 2), CString("x"));
}

TEST_F(Editor, AFractionAtTheCaretSplitsTheRun) {
    CEquation* frac = abc_with_fraction();
    ASSERT_NE(frac, root());
    EXPECT_STREQ(frac->GetRuntimeClass()->m_lpszClassName, "CDivide");
    EXPECT_EQ(frac->m_nKind, 1111129);
    // The run keeps what stood before the caret, and the rest moves to a new run 3: "abc" cut at 1
    // gives "a" and "bc".
    EXPECT_EQ(text(root(), 2), CString("a"));
    ASSERT_EQ(root()->RunCount(), 4);
    EXPECT_EQ(text(root(), 3), CString("bc"));
    EXPECT_EQ(frac->m_pParent, root());
    // These are indexes of the parent's runs on either side of the child, not of the child's own
    // runs.
    EXPECT_EQ(frac->m_nPrevText, 2);
    EXPECT_EQ(frac->m_nNextText, 3);
    // The link is held by number as well as by pointer: the parent's first child slot must carry
    // the child's m_nID.
    EXPECT_EQ(frac->m_nID, 2);
    EXPECT_EQ(root()->m_nChildID[0], 2);
    // "a", the fraction, "bc" from left to right without overlap.
    EXPECT_LE(root()->Run(2)->m_rect.right, frac->m_Rect.m_rect.left);
    EXPECT_LE(frac->m_Rect.m_rect.right, root()->Run(3)->m_rect.left);
    expect_sound(f);
}

TEST_F(Editor, KeysMoveOutOfRunsAndDeleteAcrossNodes) {
    CEquation* frac = abc_with_fraction();
    // Left at the start of the fraction's run: back into "a", at its end.
    key(user::VK_LEFT);
    ASSERT_EQ(f.m_pCurNode, root());
    EXPECT_EQ(root()->m_nCurText, 2);
    EXPECT_EQ(root()->Run(2)->m_nCaret, 1);
    key(user::VK_BACK);
    // The run stays in place though it is empty, because the fraction still names it as the run
    // before it.
    EXPECT_EQ(text(root(), 2), CString(""));
    // Right at the end of the run goes into the fraction; Right at its end, on to "bc".
    key(user::VK_RIGHT);
    EXPECT_EQ(f.m_pCurNode, frac);
    type("n");
    // Right may have to pass through more than one slot. The loop stops once the fraction is left,
    // so no extra press moves on through "bc".
    for (int i = 0; i < 3 && f.m_pCurNode == frac; ++i) key(user::VK_RIGHT);
    // Shift+Left at the start of "bc" selects the fraction; Delete takes it and joins the runs.
    f.m_pCurNode = root();
    // A caret position takes three values: the current node, its current run and the offset in
    // that run. Setting them by hand makes the next step independent of where the loop ended.
    root()->m_nCurText = 3;
    root()->Run(3)->m_nCaret = 0;
    shift = true;
    key(user::VK_LEFT);
    // Cleared before the next key, so that Delete arrives without Shift.
    shift = false;
    EXPECT_TRUE(frac->m_bSelected);
    key(user::VK_DELETE);
    ASSERT_EQ(f.GetLine(0)->GetSize(), 1);
    EXPECT_EQ(f.m_pCurNode, root());
    // The empty run 2 and "bc" from run 3 become one run again.
    EXPECT_EQ(text(root(), 2), CString("bc"));
    key(user::VK_DELETE);  // the caret went to the start of run 2
    EXPECT_EQ(text(root(), 2), CString("c"));
    expect_sound(f);
}

TEST_F(Editor, RubberBandSelectsTheInnerNodeAndDeleteRemovesIt) {
    CEquation* frac = abc_with_fraction();
    // A copy, because Delete frees the node that owns the rectangle.
    const CRect r = frac->m_Rect.m_rect;
    drag(CPoint(r.left + 2, r.top + 2), CPoint(r.right - 2, r.bottom - 2));
    EXPECT_TRUE(frac->m_bSelected);
    // The band also lies within the formula's root, yet only the innermost node may be marked; a
    // selected root would take the whole line with it.
    EXPECT_FALSE(root()->m_bSelected);
    EXPECT_EQ(f.m_pCurNode, frac);
    key(user::VK_DELETE);
    ASSERT_EQ(f.GetLine(0)->GetSize(), 1);
    EXPECT_EQ(text(root(), 2), CString("abc"));
    EXPECT_EQ(f.m_pCurNode, root());
    expect_sound(f);
}

TEST_F(Editor, ShortAndBackwardDragsSelectNothing) {
    CEquation* frac = abc_with_fraction();
    const CRect r = frac->m_Rect.m_rect;
    drag(CPoint(r.left + 2, r.top + 2), CPoint(r.left + 5, r.top + 5));  // 3 pixels
    // The same two corners as in the test above, in reverse order, so only the direction can make
    // the difference.
    drag(CPoint(r.right - 2, r.bottom - 2), CPoint(r.left + 2, r.top + 2));
    EXPECT_FALSE(frac->m_bSelected);
    EXPECT_FALSE(root()->m_bSelected);
}

TEST_F(Editor, DeletingEveryNodeOfTheOnlyLineLeavesAFreshTextNode) {
    abc_with_fraction();
    // A band over "a" alone selects the root, and with it the whole line.
    const CRect a = root()->Run(2)->m_rect;
    drag(CPoint(a.left, a.top + 1), CPoint(a.right, a.bottom - 1));
    ASSERT_TRUE(root()->m_bSelected);
    key(user::VK_DELETE);
    ASSERT_EQ(f.GetLineCount(), 1);
    ASSERT_EQ(f.GetLine(0)->GetSize(), 1);
    // The old root was freed with its fraction; root() now finds the node made in its place.
    EXPECT_STREQ(root()->GetRuntimeClass()->m_lpszClassName, "CText");
    EXPECT_EQ(text(root(), 2), CString(""));
    EXPECT_EQ(f.m_pCurNode, root());
    type("z");
    EXPECT_EQ(text(root(), 2), CString("z"));
}

TEST_F(Editor, DragAcrossTwoLinesThenDeleteLeavesASoundTreeThatReadsBack) {
    abc_with_fraction();
    key(user::VK_RIGHT, 6);
    f.m_pCurNode = root();
    // Puts the caret behind "bc", at offset 2 of run 3, whatever the Right keys did.
    root()->m_nCurText = 3;
    root()->Run(3)->m_nCaret = 2;
    key(user::VK_RETURN);
    // Enter made the new line current, so the helper builds its second "abc" there.
    abc_with_fraction();
    CEquation* second = f.m_pCurNode;
    f.Draw(dc());
    // From the first line's fraction down into the second's.
    CEquation* first = f.GetLine(0)->GetAt(1);
    const CRect a = first->m_Rect.m_rect, b = second->m_Rect.m_rect;
    drag(CPoint(a.left + 2, a.top + 2), CPoint(b.right - 2, b.bottom - 2));
    EXPECT_EQ(f.m_pCurNode, second);
    EXPECT_EQ(f.m_nCurLine, 1);
    key(user::VK_DELETE);
    f.Draw(dc());
    expect_sound(f);
    EXPECT_EQ(f.GetLine(1)->GetSize(), 1);
    EXPECT_EQ(text(root(1), 2), CString("abc"));
    EXPECT_EQ(f.GetLine(0)->GetSize(), 2);

    // Renumbered on saving, the edited tree comes back the same.
    const std::string before = shape(f);
    CFormula back;
    ASSERT_TRUE(load_formula_bytes(back, formula_bytes(f)));
    EXPECT_EQ(shape(back), before);
    expect_sound(back);
}

TEST_F(Editor, TypingAfterAFileWasReadGoesIntoTheFirstNode) {
    abc_with_fraction();
    CFormula back;
    ASSERT_TRUE(load_formula_bytes(back, formula_bytes(f)));
    // Reading leaves no current node, so OnChar has to pick one itself before it can type.
    ASSERT_EQ(back.m_pCurNode, nullptr);
    back.OnChar(dc(), 'q');
    ASSERT_NE(back.m_pCurNode, nullptr);
    EXPECT_EQ(back.m_pCurNode, back.GetLine(0)->GetAt(0));
}

TEST_F(Editor, TheTwentyFirstChildIsRefusedWithABeep) {
    for (int i = 0; i < kMaxChildren; ++i) {
        // OnNew makes the new node current. Without going back to the root, each fraction would
        // nest in the last one and the root would never fill up.
        f.m_pCurNode = root();
        f.OnNew(kFraction, dc());
    }
    EXPECT_EQ(root()->m_Children.GetCount(), kMaxChildren);
    const int runs = root()->RunCount();
    f.m_pCurNode = root();
    f.OnNew(kFraction, dc());
    EXPECT_EQ(root()->m_Children.GetCount(), kMaxChildren);
    EXPECT_EQ(root()->RunCount(), runs);  // the run was not cut either
    // Exactly one beep also proves that none of the accepted insertions beeped.
    EXPECT_EQ(beeps, 1);
    EXPECT_EQ(f.GetLine(0)->GetSize(), kMaxChildren + 1);
}

TEST_F(Editor, DeleteDropsEveryPointerToTheNodesItFrees) {
    CEquation* frac = abc_with_fraction();
    const CRect r = frac->m_Rect.m_rect;
    drag(CPoint(r.left + 2, r.top + 2), CPoint(r.right - 2, r.bottom - 2));
    // Set by hand, so that Delete has a second pointer to the doomed node to clear.
    f.m_pNewNode = frac;
    key(user::VK_DELETE);
    EXPECT_EQ(f.m_pNewNode, nullptr);
    EXPECT_EQ(root()->m_Children.GetCount(), 0);
}

TEST(EditorFactory, CommandsMakeTheirClassesAndKinds) {
    struct Case {
        UINT id;
        const char* cls;
        int kind;
        bool shifted;
    };
    // Within a group the kind rises with the id: 32783 to 32789 is six steps, as is 1111111 to
    // 1111117. A kind alone does not name a class, since CSupscripe and CTopLine share 1111133.
    const Case cases[] = {
        {0, "CText", 0, false},
        {32777, "CSquare", 1111127, true},
        {32778, "CSquare", 1111128, true},
        {32783, "CIntegrate", 1111111, true},
        {32789, "CIntegrate", 1111117, true},
        {32790, "CIntegrate1", 1111118, true},
        {32795, "CIntegrate1", 1111123, true},
        {32798, "CDivide", 1111129, true},
        {32799, "CDivide2", 1111130, true},
        {32800, "CSupscripe", 1111131, true},
        {32802, "CSupscripe", 1111133, true},
        {32803, "CTopLine", 1111133, true},
        {32812, "CTopLine", 1111142, true},
        {32814, "CMatrix", 1111149, true},
        {32817, "CDivide", 1111143, true},
        {32822, "CDivide", 1111148, true},
        {32825, "CCollection", 1111150, false},
        {32830, "CCollection", 1111155, false},
    };
    EditorFormula f;
    for (const Case& c : cases) {
        // The caller owns what NewObj returns, so each node is freed at the end of its round.
        std::unique_ptr<CEquation> node(f.NewObj(c.id, CRect(20, 30, 55, 65)));
        ASSERT_NE(node, nullptr) << c.id;
        EXPECT_STREQ(node->GetRuntimeClass()->m_lpszClassName, c.cls) << c.id;
        EXPECT_EQ(node->m_nKind, c.kind) << c.id;
        // Shifted classes start two pixels right of the rectangle's left edge: 20 becomes 22.
        EXPECT_EQ(node->m_ptOrigin.x, c.shifted ? 22 : 20) << c.id;
    }
    // These ids lie in gaps beside valid ones, such as 32815 and 32816 between 32814 and 32817, so
    // a range test that is too wide shows up here.
    for (UINT bad : {1u, 32813u, 32815u, 32816u, 32823u, 32831u})
        EXPECT_EQ(f.NewObj(bad, CRect(20, 30, 55, 65)), nullptr) << bad;
}

TEST(EditorWithoutDC, OperationsGivenNoDCDoNothing) {
    CFormula f;
    f.Draw(nullptr);
    f.OnChar(nullptr, 'a');
    f.OnKeyDown(nullptr, 13);
    f.OnNew(0, nullptr);
    f.OnLButtonDown(nullptr, 0, CPoint(1, 1));
    // Still no line, so even Draw stopped before the step that creates the first one.
    EXPECT_EQ(f.GetLineCount(), 0);
}

}  // namespace
}  // namespace formula_test
