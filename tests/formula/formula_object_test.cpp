/*
 * Checks the formula as a whole: its rectangle, how drawing moves and rescales it to fit a target,
 * and what is saved afterwards. A rescale rebuilds the formula from the bytes that `Open` read, so
 * most tests that need one first save the demo formula and open it. The scale is taken from the
 * original size, so repeated draws do not add up. A formula that was built in memory has no such
 * bytes and ends up empty.
 */
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "formula/text.h"
#include "formula_test_util.h"

namespace formula_test {
namespace {

class FormulaObject : public FixedMetrics {
protected:
    void SetUp() override {
        FixedMetrics::SetUp();
        char tmpl[] = "/tmp/formula_object_XXXXXX";
        ASSERT_NE(::mkdtemp(tmpl), nullptr);
        dir_ = tmpl;
    }
    void TearDown() override {
        std::filesystem::remove_all(dir_);
        FixedMetrics::TearDown();
    }
    // The demo formula saved and opened from its file.
    std::unique_ptr<CFormula> opened() {
        const std::string path = dir_ + "/demo.fml";
        EXPECT_EQ(demo_formula(dc())->Save(path.c_str()), 1);
        auto f = std::make_unique<CFormula>();
        EXPECT_EQ(f->Open(path.c_str()), 1);
        return f;
    }
    // The root's size shows the scale in effect: 35 as stored, 70 after doubling.
    int root_size(CFormula& f) { return f.GetLine(0)->GetAt(0)->m_nSize; }
    std::string dir_;
};

TEST_F(FormulaObject, AnEmptyFormulaHasNoRectangleAndDrawsNothing) {
    CFormula f;
    EXPECT_RECT(f.GetRect(), 0, 0, 0, 0);
    // The formula's width is 0, so no scale can be worked out from it, and `m_dScale` stays at
    // 1.0.
    f.Draw(dc(), CRect(0, 0, 200, 100), 1.0);
    EXPECT_EQ(canvas.inked(CRect(0, 0, 400, 300)), 0);
    EXPECT_EQ(f.m_dScale, 1.0);
}

TEST_F(FormulaObject, GetRectAddsTheMarginsToTheFirstRightAndTheLastBottom) {
    auto f = text_formula(dc(), "abc");
    auto* line = new CEquations;
    f->AddLine(line);
    auto* wide = new CText(5, 100, 40, 135, kText);
    line->Add(wide);
    wide->Run(2)->m_strText = "0123456789";
    // Assigning the text does not measure it, so the width, ten characters of 7 pixels, is set by
    // hand before the layout.
    wide->Run(2)->m_rect.right = 5 + 70;
    wide->Layout(0);
    const CRect first = f->GetLine(0)->GetAt(0)->m_Rect.m_rect;
    // The first line ends at 41, and even with its margin stays short of 75, so the second line's
    // bare right edge wins. The bottom is the last line's 139 plus 10.
    EXPECT_RECT(first, 20, 34, 41, 69);
    // Left and right follow the widest root; only the first right edge has the margin.
    EXPECT_RECT(f->GetRect(), 5, 34, 75, 139 + 10);
}

TEST_F(FormulaObject, ScaledDrawRereadsOnlyBeyondTheThreshold) {
    auto f = opened();
    const CRect r = f->GetRect();
    // 105 percent lies below the threshold, so the formula is drawn at its stored size and the
    // scale still reads 1.0.
    f->Draw(dc(), CRect(0, 0, r.Width() * 105 / 100, r.Height()), 1.0);
    EXPECT_EQ(root_size(*f), 35);
    EXPECT_EQ(f->m_dScale, 1.0);
    f->Draw(dc(), CRect(0, 0, r.Width() * 2, r.Height() * 2), 1.0);
    EXPECT_EQ(root_size(*f), 70);
    EXPECT_EQ(f->m_dScale, 2.0);
    // Again into the same rectangle: no second rescale from 70.
    f->Draw(dc(), CRect(0, 0, r.Width() * 2, r.Height() * 2), 1.0);
    EXPECT_EQ(root_size(*f), 70);
    EXPECT_FALSE(f->m_bEditView);
}

TEST_F(FormulaObject, DrawMovesTheLinesToTheRectangle) {
    auto f = opened();
    // The target is as wide as the formula, so this draw moves it without rescaling. The root
    // lands 3 pixels inside the corner, at 50 + 3 and 60 + 3.
    f->Draw(dc(), CRect(50, 60, 50 + f->GetRect().Width(), 200), 1.0);
    const CRect once = f->GetLine(0)->GetAt(0)->m_Rect.m_rect;
    EXPECT_EQ(once.left, 53);
    EXPECT_EQ(once.top, 63);
    // The same target again must give the same place; an offset added to the moved position would
    // shift it.
    f->Draw(dc(), CRect(50, 60, 50 + f->m_rcOrig.Width(), 200), 1.0);
    const CRect twice = f->GetLine(0)->GetAt(0)->m_Rect.m_rect;
    EXPECT_EQ(twice.left, once.left);
    EXPECT_EQ(twice.top, once.top);
    EXPECT_GT(canvas.inked(CRect(50, 60, 400, 200)), 0);
}

TEST_F(FormulaObject, RescaleStartsFromTheBytesReadNotFromTheFile) {
    const std::string path = dir_ + "/demo.fml";
    ASSERT_EQ(demo_formula(dc())->Save(path.c_str()), 1);
    CFormula f;
    ASSERT_EQ(f.Open(path.c_str()), 1);
    // With the file gone, the rescale can succeed only from bytes kept in memory.
    std::filesystem::remove(path);
    const CRect r = f.GetRect();
    f.Draw(dc(), CRect(0, 0, r.Width() * 2, r.Height() * 2), 1.0);
    ASSERT_EQ(f.GetLineCount(), 1);
    EXPECT_EQ(root_size(f), 70);
}

// Binary mode keeps the bytes as they are. A file that cannot be opened gives an empty vector, so
// callers check the save first.
std::vector<char> file_bytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST_F(FormulaObject, SavingWhatWasOnlyDrawnKeepsTheBytesReadAndAnEditIsSaved) {
    const std::string path = dir_ + "/demo.fml", copy = dir_ + "/copy.fml";
    auto f = opened();
    const std::vector<char> read = file_bytes(path);
    const CRect r = f->GetRect();
    // Moved, rescaled and back: drawing is not the user's change.
    f->Draw(dc(), CRect(40, 30, 40 + r.Width() * 2, 30 + r.Height() * 2), 1.0);
    f->Draw(dc(), CRect(0, 0, r.Width(), r.Height()), 1.0);
    ASSERT_EQ(f->Save(copy.c_str()), 1);
    EXPECT_EQ(file_bytes(copy), read);
    // A run's text changed after the draw is saved, and reads back.
    f->GetLine(0)->GetAt(0)->Run(2)->m_strText = "q";
    ASSERT_EQ(f->Save(copy.c_str()), 1);
    EXPECT_NE(file_bytes(copy), read);
    CFormula back;
    ASSERT_EQ(back.Open(copy.c_str()), 1);
    EXPECT_EQ(std::string(back.GetLine(0)->GetAt(0)->Run(2)->m_strText), "q");
}

// Scripts and the fraction's bar keep their distances from the text's top in proportion.
TEST_F(FormulaObject, ARescaleMagnifiesThePlacesOfScriptsAndTemplates) {
    auto f = opened();
    // The nodes are looked up anew at each call, because a rescale reads the formula again and
    // pointers taken before it would be stale.
    auto offsets = [&f] {
        CEquations& line = *f->GetLine(0);
        const int top = line.GetAt(0)->Run(2)->m_rect.top;
        return std::pair<int, int>{line.GetAt(1)->Run(1)->m_rect.top - top,
                                   line.GetAt(4)->m_ptSymbol.y - top};
    };
    const auto [sub, bar] = offsets();
    // Offsets above 10 give the check its force: an unscaled 11 is far from 22, while 2 pixels are
    // allowed for rounding.
    ASSERT_GT(sub, 10);
    ASSERT_GT(bar, 10);
    const CRect r = f->GetRect();
    f->Draw(dc(), CRect(0, 0, r.Width() * 2, r.Height() * 2), 1.0);
    const auto [sub2, bar2] = offsets();
    EXPECT_NEAR(sub2, 2 * sub, 2);
    EXPECT_NEAR(bar2, 2 * bar, 2);
}

TEST_F(FormulaObject, AFormulaNeverOpenedBecomesEmptyOnARescale) {
    auto f = demo_formula(dc());
    const CRect r = f->GetRect();
    // Three times the size calls for a rescale, but there are no bytes from an `Open` to start
    // from, so no line is left.
    f->Draw(dc(), CRect(0, 0, r.Width() * 3, r.Height() * 3), 1.0);
    EXPECT_EQ(f->GetLineCount(), 0);
}

TEST_F(FormulaObject, SecondLineSitsTwelveThirtyFifthsBelowTheFirst) {
    auto f = text_formula(dc(), "a");
    auto* line = new CEquations;
    f->AddLine(line);
    line->Add(new CText(20, 200, 55, 235, kText));
    f->Draw(dc(), CRect(0, 0, f->GetRect().Width(), 100), 1.0);
    const CRect first = f->GetLine(0)->GetAt(0)->m_Rect.m_rect;
    const CRect second = f->GetLine(1)->GetAt(0)->m_Rect.m_rect;
    // The gap is 12 / 35 of the root's size, and 35 * 12 / 35 = 12 pixels. The second line was
    // built at y = 200 and is pulled up to this place.
    EXPECT_EQ(second.top, first.bottom + 12);
    EXPECT_EQ(second.left, 3);
}

}  // namespace
}  // namespace formula_test
