/*
 * Turns formulas into the bytes of a saved file and reads those back, to check that good bytes
 * survive the trip and that cut or altered ones are refused. The formulas come from the builders
 * in templates2_util.h; the damage tests use one_node_formula, where number 4 gives a 2 x 2
 * matrix. A last test writes two sample files, only when the environment names a folder.
 */
#include <cstdlib>
#include <cstring>

#include "templates2_util.h"

namespace formula_test {
namespace {

class Templates2File : public FixedMetrics {};

int count_nodes(CFormula& f) {
    int n = 0;
    for (int i = 0; i < f.GetLineCount(); ++i) n += f.GetLine(i)->GetSize();
    return n;
}

void expect_same_bytes(const std::vector<BYTE>& first, const std::vector<BYTE>& second) {
    // The sizes must match first: this std::mismatch gets no end for the second range and would
    // read past a shorter one.
    ASSERT_EQ(second.size(), first.size());
    const auto diff = std::mismatch(first.begin(), first.end(), second.begin());
    EXPECT_EQ(diff.first, first.end()) << "first difference at " << (diff.first - first.begin());
}

TEST_F(Templates2File, EveryNewKindSavedReadAndSavedAgainGivesTheSameBytes) {
    auto f = every_new_kind_formula(dc());
    const std::vector<BYTE> first = formula_bytes(*f);
    CFormula back;
    ASSERT_TRUE(load_formula_bytes(back, first));
    EXPECT_EQ(count_nodes(back), count_nodes(*f));
    expect_same_bytes(first, formula_bytes(back));
    // Classes, kinds and the matrix fields come back.
    CEquations* line = back.GetLine(2);
    // Index 0 of a line is its root text, so 1 is the first template added to it.
    auto* m = dynamic_cast<CMatrix*>(line->GetAt(1));
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->m_nRows, 2);
    EXPECT_EQ(m->m_nCols, 3);
    EXPECT_EQ((std::array<int, 3>{m->m_pRowLines[0], m->m_pRowLines[1], m->m_pRowLines[2]}),
              (std::array<int, 3>{0, 1, 2}));
    EXPECT_EQ(m->m_pColLines[3], 1);
    // The one child is the fraction put into cell 4.
    EXPECT_EQ(m->m_Children.GetCount(), 1);
    EXPECT_STREQ(back.GetLine(0)->GetAt(1)->GetRuntimeClass()->m_lpszClassName, "CCollection");
    EXPECT_EQ(back.GetLine(1)->GetAt(1)->m_nKind, kIntegral);
    EXPECT_STREQ(back.GetLine(1)->GetAt(8)->GetRuntimeClass()->m_lpszClassName, "CIntegrate1");
    // Loading makes the integrand current, as after construction.
    EXPECT_EQ(back.GetLine(1)->GetAt(1)->m_nCurBox, 2);
}

// One small formula per class, cut at every length.
std::unique_ptr<CFormula> one_node_formula(CDC* dc, int which) {
    auto f = std::make_unique<CFormula>();
    CText* root = add_root(*f, dc, "a");
    CEquations& line = *f->GetLine(0);
    CEquation* n = nullptr;
    switch (which) {
        case 0:
            n = add_node<CDivide2>(line, root, 2, kDivide2, "", dc);
            break;
        case 1:
            n = add_node<CCollection>(line, root, 2, kSumBoth, "", dc);
            break;
        case 2:
            n = add_node<CIntegrate>(line, root, 2, kContour2, "", dc);
            break;
        case 3:
            n = add_node<CIntegrate1>(line, root, 2, kContour3Under, "", dc);
            break;
        default: {
            const int rules[3] = {0, 1, 2};
            n = add_matrix(line, root, 2, 2, 2, rules, rules, "", dc);
            break;
        }
    }
    set_run_text(n, 2, "x", dc);
    settle_tree(root);
    return f;
}

class CutFile : public FixedMetrics, public ::testing::WithParamInterface<int> {};

// The uncut bytes must load first, or a formula that never loads would pass as refused. Each
// length from 0 to one byte short of the whole gets its own CFormula, so nothing left by a failed
// read reaches the next.
TEST_P(CutFile, IsRefusedAtEveryLength) {
    auto f = one_node_formula(dc(), GetParam());
    const std::vector<BYTE> bytes = formula_bytes(*f);
    CFormula whole;
    ASSERT_TRUE(load_formula_bytes(whole, bytes));
    for (std::size_t n = 0; n < bytes.size(); ++n) {
        CFormula back;
        const std::vector<BYTE> cut(bytes.begin(), bytes.begin() + static_cast<long>(n));
        EXPECT_FALSE(load_formula_bytes(back, cut)) << n;
    }
}

// The end is exclusive: 0 to 4, where 4 reaches the matrix through the default case of
// one_node_formula.
INSTANTIATE_TEST_SUITE_P(Classes, CutFile, ::testing::Range(0, 5));

// Where the matrix body starts: after its class tag (0xFFFF, schema, name length, name).
std::size_t matrix_body(const std::vector<BYTE>& bytes) {
    const char* name = "CMatrix";
    const auto it = std::search(bytes.begin(), bytes.end(), name, name + 7);
    // No match gives 0, which a match cannot, as 7 is added to its position.
    return it == bytes.end() ? 0 : static_cast<std::size_t>(it - bytes.begin()) + 7;
}

struct MatrixDamage {
    const char* name;
    std::size_t field;  // 0 rows, 1 columns
    std::uint32_t value;
};

class DamagedMatrix : public FixedMetrics, public ::testing::WithParamInterface<MatrixDamage> {};

TEST_P(DamagedMatrix, IsRefused) {
    std::vector<BYTE> bytes = formula_bytes(*one_node_formula(dc(), 4));
    const std::size_t at = matrix_body(bytes) + 4 * GetParam().field;
    // Stops before any write when the name was not found, as the offset is then 0 or 4.
    ASSERT_GT(at, 7u);
    // Low byte first: 0x40000000 is written as 00 00 00 40.
    for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<BYTE>(GetParam().value >> (8 * i));
    CFormula f;
    EXPECT_FALSE(load_formula_bytes(f, bytes));
}

// The other count stays 2, so either huge value takes rows * columns past a signed 32-bit integer:
// 0x40000000 * 2 is 0x80000000. 0xFFFFFFFF is -1 as a signed count, and 3 rows of 2 columns ask
// for 6 cells where 4 were saved.
INSTANTIATE_TEST_SUITE_P(Counts, DamagedMatrix,
                         ::testing::Values(MatrixDamage{"rows_huge", 0, 0x7FFFFFFF},
                                           MatrixDamage{"cols_huge", 1, 0x40000000},
                                           MatrixDamage{"rows_zero", 0, 0},
                                           MatrixDamage{"cols_negative", 1, 0xFFFFFFFF},
                                           MatrixDamage{"more_cells_than_runs", 0, 3}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Templates2File, AMatrixOfMoreCellsThanRunsIsRefused) {
    auto f = one_node_formula(dc(), 4);
    auto* m = static_cast<CMatrix*>(f->GetLine(0)->GetAt(1));
    // The count and the column styles grow, to 3 and 3 + 1; the cells built stay four, against the
    // 2 * 3 = 6 the file now claims.
    m->m_nCols = 3;
    m->m_pColLines = std::make_unique<int[]>(4);
    CFormula back;
    EXPECT_FALSE(load_formula_bytes(back, formula_bytes(*f)));
}

// Loading leaves position 2 current in an integral. One or two cells have no such position, so the
// last cell takes its place: index 0 for one column, 1 for two.
TEST_F(Templates2File, AMatrixOfFewerThanThreeCellsLoadsWithItsLastCellCurrent) {
    for (int cols : {1, 2}) {
        CFormula f;
        CText* root = add_root(f, dc(), "a");
        add_matrix(*f.GetLine(0), root, 2, 1, cols, nullptr, nullptr, "", dc());
        CFormula back;
        ASSERT_TRUE(load_formula_bytes(back, formula_bytes(f))) << cols;
        const CEquation* m = back.GetLine(0)->GetAt(1);
        EXPECT_EQ(m->m_nCurText, cols - 1);
        EXPECT_EQ(m->m_nCurBox, cols - 1);
    }
}

// Unlike a bad count, an unknown style does not stop the load: 77 comes back as saved and is
// passed over in drawing. The ink check covers the matrix's left three pixels over its full
// height.
TEST_F(Templates2File, ARuleStyleThePenDoesNotKnowDrawsNoRule) {
    auto f = one_node_formula(dc(), 4);
    auto* m = static_cast<CMatrix*>(f->GetLine(0)->GetAt(1));
    for (int i = 0; i <= 2; ++i) m->m_pRowLines[i] = m->m_pColLines[i] = 77;
    CFormula back;
    ASSERT_TRUE(load_formula_bytes(back, formula_bytes(*f)));
    auto* read = static_cast<CMatrix*>(back.GetLine(0)->GetAt(1));
    EXPECT_EQ(read->m_pRowLines[1], 77);
    read->SetEditMode(0);
    read->Draw(dc());
    const CRect r = read->m_Rect.m_rect;
    EXPECT_EQ(canvas.inked(CRect(r.left, r.top, r.left + 3, r.bottom)), 0);
}

// Built with the installed fonts' measures, so that `fml render` draws them as a page would.
TEST(Templates2Seeds, WrittenWhenAsked) {
    const char* dir = std::getenv("FORMULA_SEED_DIR");
    if (!dir) GTEST_SKIP() << "FORMULA_SEED_DIR not set";
    const std::string d = dir;
    FormulaCanvas canvas(400, 300);
    EXPECT_TRUE(
        write_file(d + "/every_new_kind.fml", formula_bytes(*every_new_kind_formula(canvas.dc()))));
    EXPECT_TRUE(write_file(d + "/sum_integral_matrix.fml",
                           formula_bytes(*sum_integral_matrix_formula(canvas.dc()))));
}

}  // namespace
}  // namespace formula_test
