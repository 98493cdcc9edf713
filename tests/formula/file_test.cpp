/*
 * Checks that a formula turned into bytes or into a file reads back as the same tree, and that
 * damaged bytes are refused. The byte tests stay in memory with `formula_bytes` and
 * `load_formula_bytes`; the file tests use `Save` and `Open` in a temporary folder made for each
 * test. `minimal_file` is the fixed reference, one empty text node whose fields lie at known
 * offsets, which the damage cases overwrite one at a time. The last test writes sample files on
 * request.
 */
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "formula/text.h"
#include "formula_test_util.h"

namespace formula_test {
namespace {

class FormulaFile : public FixedMetrics {};

// Counts children as well as roots, since a line keeps its nodes in one flat list whatever their
// depth.
int count_nodes(CFormula& f) {
    int n = 0;
    for (int i = 0; i < f.GetLineCount(); ++i) n += f.GetLine(i)->GetSize();
    return n;
}

TEST_F(FormulaFile, EveryKindSavedReadAndSavedAgainGivesTheSameBytes) {
    auto f = every_kind_formula(dc());
    const std::vector<BYTE> first = formula_bytes(*f);
    CFormula back;
    ASSERT_TRUE(load_formula_bytes(back, first));
    EXPECT_EQ(count_nodes(back), count_nodes(*f));
    const std::vector<BYTE> second = formula_bytes(back);
    // `std::mismatch` walks the second range for the length of the first, so equal sizes have to
    // be settled before it runs.
    ASSERT_EQ(second.size(), first.size());
    const auto diff = std::mismatch(first.begin(), first.end(), second.begin());
    EXPECT_EQ(diff.first, first.end()) << "first difference at " << (diff.first - first.begin());
    // The tree comes back: the fraction's numerator holds the inner root.
    CEquations* line = back.GetLine(1);
    int children = 0;
    for (int i = 0; i < line->GetSize(); ++i) children += line->GetAt(i)->m_Children.GetCount();
    // In a single tree each node except the root is the child of one parent, so the child counts
    // add up to the number of nodes less one.
    EXPECT_EQ(children, line->GetSize() - 1);
}

TEST_F(FormulaFile, TheMinimalFileReadsBackToItsTree) {
    const std::vector<BYTE> bytes = minimal_file();
    CFormula f;
    ASSERT_TRUE(load_formula_bytes(f, bytes));
    ASSERT_EQ(f.GetLineCount(), 1);
    ASSERT_EQ(f.GetLine(0)->GetSize(), 1);
    CEquation* node = f.GetLine(0)->GetAt(0);
    EXPECT_STREQ(node->GetRuntimeClass()->m_lpszClassName, "CText");
    EXPECT_RECT(node->m_Rect.m_rect, 20, 34, 28, 69);
    EXPECT_EQ(node->m_nCurText, 2);
    EXPECT_EQ(node->m_nSize, 35);
    EXPECT_EQ(node->Run(2)->m_pFont->m_lf.lfHeight, -35);
    EXPECT_EQ(node->m_pParent, nullptr);
    // A text node built from the same rectangle stores the same bytes.
    CFormula made;
    auto* line = new CEquations;
    made.AddLine(line);
    line->Add(new CText(20, 30, 55, 65, kText));
    // Ties the writer to the same fixed bytes as the reader. A round trip alone would still pass
    // if both changed in the same way.
    EXPECT_EQ(formula_bytes(made), bytes);
}

TEST_F(FormulaFile, ClassTagsCountAcrossLines) {
    auto f = demo_formula(dc());
    std::vector<BYTE> bytes = formula_bytes(*f);
    // Line 1, node 1: a new class (index 1), the object takes 2; the second text-class node
    // of a later line would be 0x8001. The supscript is the second class: tag 0xFFFF again.
    EXPECT_EQ(bytes[6], 0xFF);
    EXPECT_EQ(bytes[7], 0xFF);
    auto two = text_formula(dc(), "a");
    two->AddLine(new CEquations);
    two->GetLine(1)->Add(new CText(20, 100, 55, 135, kText));
    bytes = formula_bytes(*two);
    const std::vector<BYTE> single = formula_bytes(*text_formula(dc(), "a"));
    // After the first line: the second line's count, then 0x8001.
    const std::size_t at = single.size();
    ASSERT_GT(bytes.size(), at + 4);
    EXPECT_EQ(bytes[at], 1);
    // 0x8001 is stored low byte first. The class numbering carries on from the first line; started
    // afresh for each line, it would give 0xFFFF here.
    EXPECT_EQ(bytes[at + 2], 0x01);
    EXPECT_EQ(bytes[at + 3], 0x80);
}

TEST_F(FormulaFile, ACutFileIsRefusedAtEveryLength) {
    auto f = demo_formula(dc());
    const std::vector<BYTE> bytes = formula_bytes(*f);
    // The loop stops one byte short of the full size, the length that does load. Each cut gets a
    // new formula, so nothing is left over from the one before.
    for (std::size_t n = 0; n < bytes.size(); ++n) {
        CFormula back;
        const std::vector<BYTE> cut(bytes.begin(), bytes.begin() + static_cast<long>(n));
        EXPECT_FALSE(load_formula_bytes(back, cut)) << n;
    }
}

// Offsets into the minimal file.
// Header 17, fonts 4 + 3 * 44, run count 4, then run 0: text 1, rectangle 16, frame and colour.
constexpr std::size_t kRun0Box = 17 + 136 + 4 + 1 + 16 + 8;
// Runs 3 * 29, run fonts 6, kind 4, boxes 4 + 48, geometry 24.
constexpr std::size_t kLinks = 17 + 136 + 4 + 87 + 6 + 4 + 52 + 24;

// A 32-bit field of the minimal file to overwrite: its offset and the value to put there.
struct Damage {
    const char* name;
    std::size_t at;
    std::uint32_t value;
};

class DamagedFile : public FixedMetrics, public ::testing::WithParamInterface<Damage> {};

TEST_P(DamagedFile, IsRefusedAndLeavesTheFormulaEmpty) {
    std::vector<BYTE> bytes = minimal_file();
    // If the file's layout changes, this stops the test before the offsets hit other fields: 330 +
    // 24 = 354 bytes.
    ASSERT_EQ(bytes.size(), kLinks + 24);
    const Damage d = GetParam();
    // Low byte first, as the file stores it: 0x10000 becomes 00 00 01 00.
    for (int i = 0; i < 4; ++i) bytes[d.at + i] = static_cast<BYTE>(d.value >> (8 * i));
    CFormula f;
    EXPECT_FALSE(load_formula_bytes(f, bytes));
}

// Several values sit just past a limit. The node has three boxes, so index 3 is the first bad one,
// and 0xFFFFFFFE is -2 as a signed number. With a single node, parent 2 names nobody and parent 1
// is the node itself. 21 children are one more than a parent may have.
INSTANTIATE_TEST_SUITE_P(
    Fields, DamagedFile,
    ::testing::Values(Damage{"line_count", 0, 0x7FFFFFFF}, Damage{"font_count", 17, 0x10000},
                      Damage{"run_box", kRun0Box, 3}, Damage{"negative_box", kRun0Box, 0xFFFFFFFE},
                      Damage{"parent", kLinks + 4, 2}, Damage{"self_parent", kLinks + 4, 1},
                      Damage{"child_count", kLinks + 8, 21}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FormulaFile, AChildLinkOutsideItsParentIsRefused) {
    auto f = demo_formula(dc());
    CEquation* child = f->GetLine(0)->GetAt(1);
    // Saving writes the link as it stands; it is the loader that finds no run 99 in the parent.
    child->m_nNextText = 99;
    const std::vector<BYTE> bytes = formula_bytes(*f);
    CFormula back;
    EXPECT_FALSE(load_formula_bytes(back, bytes));
}

TEST_F(FormulaFile, ANodeWithFewerThanThreeRunsIsRefused) {
    auto f = text_formula(dc(), "");
    CEquation* node = f->GetLine(0)->GetAt(0);
    // After the removal the former runs 1 and 2 answer to 0 and 1. Both are pointed at box 0,
    // which exists, so the file is refused for its number of runs and not for a box index.
    node->m_Texts.Remove(node->Run(0));
    node->Run(0)->m_nBox = 0;
    node->Run(1)->m_nBox = 0;
    CFormula back;
    EXPECT_FALSE(load_formula_bytes(back, formula_bytes(*f)));
}

class FormulaFiles : public FixedMetrics {
protected:
    void SetUp() override {
        FixedMetrics::SetUp();
        // `mkdtemp` writes the final name over the X's, so it needs a writable array and not a
        // pointer to a literal.
        char tmpl[] = "/tmp/formula_test_XXXXXX";
        ASSERT_NE(::mkdtemp(tmpl), nullptr);
        dir_ = tmpl;
    }
    void TearDown() override {
        std::filesystem::remove_all(dir_);
        FixedMetrics::TearDown();
    }
    std::string path(const char* name) const { return dir_ + "/" + name; }
    std::string dir_;
};

TEST_F(FormulaFiles, OpenReadsWhatSaveWrote) {
    auto f = every_kind_formula(dc());
    ASSERT_EQ(f->Save(path("a.fml").c_str()), 1);
    EXPECT_TRUE(f->GetCurrentFileName().IsEmpty());  // Save keeps the name
    CFormula back;
    // `Save` and `Open` answer 1 on success and 0 on failure. `Open` also takes the path as the
    // current file name.
    ASSERT_EQ(back.Open(path("a.fml").c_str()), 1);
    EXPECT_EQ(back.GetCurrentFileName().str(), path("a.fml"));
    EXPECT_EQ(formula_bytes(back), formula_bytes(*f));
    EXPECT_EQ(std::filesystem::directory_iterator(dir_)->path().filename(), "a.fml");
}

TEST_F(FormulaFiles, OpenOfNothingOrOfADamagedFileGivesZeroAndAnEmptyFormula) {
    CFormula f;
    // Starting from a loaded formula makes the line count of 0 below meaningful: the failed `Open`
    // has cleared what was there.
    ASSERT_TRUE(load_formula_bytes(f, minimal_file()));
    EXPECT_EQ(f.Open(""), 0);
    EXPECT_EQ(f.GetLineCount(), 0);
    EXPECT_EQ(f.Open(path("missing.fml").c_str()), 0);
    std::vector<BYTE> bytes = formula_bytes(*demo_formula(dc()));
    bytes.resize(bytes.size() - 7);
    ASSERT_TRUE(write_file(path("cut.fml"), bytes));
    EXPECT_EQ(f.Open(CString(path("cut.fml"))), 0);
    EXPECT_EQ(f.GetLineCount(), 0);
    EXPECT_EQ(f.GetRect().Width(), 0);
}

TEST_F(FormulaFiles, ALongNameOpensAsAShortOne) {
    const std::string folder = path(std::string(200, 'd').c_str());
    std::filesystem::create_directory(folder);
    // The 5 stands for the slash and the four characters of the ending. The whole path is longer
    // than the 260 characters of MAX_PATH on Windows, while each part stays within the 255 that
    // Linux file systems commonly allow.
    const std::string name = folder + "/" + std::string(300 - folder.size() - 5, 'n') + ".fml";
    ASSERT_EQ(name.size(), 300u);
    ASSERT_TRUE(write_file(name, minimal_file()));
    CFormula f;
    EXPECT_EQ(f.Open(CString(name)), 1);
    EXPECT_EQ(f.GetLineCount(), 1);
}

TEST_F(FormulaFiles, AFailedSaveKeepsTheOldFile) {
    ASSERT_TRUE(write_file(path("old.fml"), minimal_file()));
    auto f = demo_formula(dc());
    // A folder where the temporary file would go makes the write fail.
    const std::string blocker = path("old.fml") + "." + std::to_string(::getpid()) + ".tmp";
    // The blocker has to match the temporary name that `Save` forms: target, process ID, tmp. With
    // another name the save would succeed and the next check would fail.
    std::filesystem::create_directory(blocker);
    EXPECT_EQ(f->Save(path("old.fml").c_str()), 0);
    CFormula back;
    ASSERT_EQ(back.Open(path("old.fml").c_str()), 1);
    EXPECT_EQ(formula_bytes(back), minimal_file());
    EXPECT_EQ(f->Save(""), 0);
}

// Built with the installed fonts' measures, so that `fml render` draws them as a page would.
TEST(FormulaSeeds, ForTheFuzzTargetWhenAsked) {
    // Without the variable the test is skipped, so an ordinary run writes no sample files.
    const char* dir = std::getenv("FORMULA_SEED_DIR");
    if (!dir) GTEST_SKIP() << "FORMULA_SEED_DIR not set";
    const std::string d = dir;
    FormulaCanvas canvas(400, 300);
    EXPECT_TRUE(write_file(d + "/minimal.fml", minimal_file()));
    EXPECT_TRUE(write_file(d + "/demo.fml", formula_bytes(*demo_formula(canvas.dc()))));
    EXPECT_TRUE(write_file(d + "/every_kind.fml", formula_bytes(*every_kind_formula(canvas.dc()))));
    EXPECT_TRUE(write_file(d + "/three_lines.fml", formula_bytes(*bench_formula(canvas.dc()))));
}

}  // namespace
}  // namespace formula_test
