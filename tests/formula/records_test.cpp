/*
 * Checks the records behind a formula file: the font and pen tables, the text runs and the classes
 * that can be created by name. Objects are written to bytes in memory by store() and read back by
 * load(), and several tests compare those bytes directly or feed in hand-made ones, which pins the
 * file layout. The rest checks lookups outside a table, duplicates and the state of a new pen
 * table.
 */
#include "formula/records.h"

#include <cstring>

#include "formula/classes.h"
#include "formula/runs.h"
#include "formula_test_util.h"

namespace formula_test {
namespace {

std::vector<BYTE> store(CObject& ob) {
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        ob.Serialize(ar);
        // The archive buffers what it writes, so it has to be closed before the file gives up its
        // bytes.
        ar.Close();
    }
    return file.Detach();
}

// Lets an archive exception pass through to the caller; the test of a count that is too large
// relies on it.
void load(CObject& ob, const std::vector<BYTE>& bytes) {
    CMemFile file(bytes.data(), static_cast<UINT>(bytes.size()));
    CArchive ar(&file, CArchive::load);
    ob.Serialize(ar);
}

TEST(FontTable, IndexOfAndGetAtOutsideTheTable) {
    CFonts fonts;
    CMyFont* a = fonts.AddFont(-35, 0, 0, 0, 0, 0xF4, 0, 0, 0, 0, 0, 0, 0, "Times New Roman");
    CMyFont* b = fonts.AddFont(-35, 0, 0, 0, 0, 0xF4, 0, 0, 0, 0, 0, 0, 0, "Times New Roman");
    CMyFont stranger;
    EXPECT_NE(a, b);  // no entry is reused
    EXPECT_EQ(fonts.IndexOf(b), 1);
    // 0xFFFF stands for a font that is not in the table, and GetAt turns the same value into null,
    // so a failed lookup can be passed on.
    EXPECT_EQ(fonts.IndexOf(&stranger), 0xFFFF);
    EXPECT_EQ(fonts.GetAt(1), b);
    EXPECT_EQ(fonts.GetAt(2), nullptr);
    EXPECT_EQ(fonts.GetAt(0xFFFF), nullptr);
    EXPECT_EQ(a->m_lf.lfHeight, -35);
    // The italic byte is kept as given, not reduced to 0 or 1.
    EXPECT_EQ(a->m_lf.lfItalic, 0xF4);
}

TEST(FontTable, StoresItsDescriptionsInOrderAndLoadsEveryEntry) {
    CFonts fonts;
    fonts.AddFont(-20, 3, 0, 0, 700, 0xF4, 1, 0, 134, 0, 0, 0, 0, "Arial");
    fonts.AddFont(-20, 3, 0, 0, 700, 0xF4, 1, 0, 134, 0, 0, 0, 0, "Arial");
    const std::vector<BYTE> bytes = store(fonts);
    // The count 2 in four bytes, low byte first, then lfHeight -20 as EC FF FF FF and lfWidth 3.
    const std::vector<BYTE> expected_start = {2, 0, 0, 0, 0xEC, 0xFF, 0xFF, 0xFF, 3, 0, 0, 0};
    // Each entry takes five 4-byte numbers, eight single bytes, a length byte and the five letters
    // of the face: 34. Two of them and the count make 72.
    ASSERT_GE(bytes.size(), 2 * (20u + 8 + 1 + 5) + 4);
    EXPECT_TRUE(std::equal(expected_start.begin(), expected_start.end(), bytes.begin()));
    // lfWeight, then the eight bytes and the face.
    EXPECT_EQ(bytes[20], 0xBC);
    EXPECT_EQ(bytes[21], 0x02);
    const std::vector<BYTE> tail = {0xF4, 1, 0, 134, 0, 0, 0, 0, 5, 'A', 'r', 'i', 'a', 'l'};
    EXPECT_TRUE(std::equal(tail.begin(), tail.end(), bytes.begin() + 24));
    CFonts back;
    load(back, bytes);
    ASSERT_EQ(back.GetSize(), 2);  // equal fonts are not merged
    EXPECT_EQ(back.GetAt(1)->m_lf.lfWeight, 700);
    EXPECT_STREQ(back.GetAt(1)->m_lf.lfFaceName, "Arial");
}

// A single entry with zeros for its 28 fixed bytes and a face of 40 letters. lfFaceName has room
// for 32 characters, the last of them the terminator, so 31 remain.
TEST(FontTable, ALongFaceNameLoadsCutTo31Bytes) {
    std::vector<BYTE> bytes = {1, 0, 0, 0};
    for (int i = 0; i < 5 * 4 + 8; ++i) bytes.push_back(0);
    bytes.push_back(40);
    for (int i = 0; i < 40; ++i) bytes.push_back(static_cast<BYTE>('a' + i % 26));
    CFonts fonts;
    load(fonts, bytes);
    ASSERT_EQ(fonts.GetSize(), 1);
    EXPECT_EQ(std::strlen(fonts.GetAt(0)->m_lf.lfFaceName), 31u);
}

TEST(FontTable, ACountBeyondTheBytesIsRefused) {
    // The count reads as 65535 while three bytes follow. Loading must stop with an end-of-file
    // error and leave the table empty.
    const std::vector<BYTE> bytes = {0xFF, 0xFF, 0, 0, 1, 2, 3};
    CFonts fonts;
    bool refused = false;
    try {
        load(fonts, bytes);
    } catch (CArchiveException* e) {
        refused = e->m_cause == CArchiveException::endOfFile;
        // MFC exceptions are caught by pointer and released with Delete.
        e->Delete();
    }
    EXPECT_TRUE(refused);
    EXPECT_EQ(fonts.GetSize(), 0);
}

TEST(PenTable, ANewTableHoldsOneSolidBlackPenOfWidthTwo) {
    CPens pens;
    ASSERT_EQ(pens.GetSize(), 1);
    LOGPEN lp{};
    pens.m_pCurrent->GetLogPen(&lp);
    // The current pen is the table's own entry, not a separate one.
    EXPECT_EQ(pens.m_pCurrent, pens.m_Items.GetAt(0));
    EXPECT_EQ(lp.lopnStyle, static_cast<unsigned>(PS_SOLID));
    EXPECT_EQ(lp.lopnWidth.x, 2);
    EXPECT_EQ(lp.lopnColor, RGB(0, 0, 0));
    EXPECT_EQ(pens.GetAt(1), nullptr);
}

TEST(PenTable, StoresPensAndTheCurrentIndex) {
    CPens pens;
    pens.AddPen(PS_DOT, 1, RGB(1, 2, 3));
    pens.GetAt(0);
    const std::vector<BYTE> bytes = store(pens);
    // A 4-byte count, 16 bytes a pen (style 4, width 8, colour 4) and a 2-byte index: 38 in all.
    EXPECT_EQ(bytes.size(), 4u + 2 * 16 + 2);
    CPens back;
    load(back, bytes);
    // Two pens, not three: loading replaces the pen that a new table starts with.
    ASSERT_EQ(back.GetSize(), 2);
    EXPECT_EQ(back.m_pCurrent, back.m_Items.GetAt(0));
}

TEST(TextRuns, LoadingClearsCaretAndSelection) {
    CEquText run;
    run.m_strText = "ab";
    run.m_rect = CRect(1, 2, 3, 4);
    run.m_nCaret = 2;
    run.m_bSel = TRUE;
    run.m_nSelEnd = 2;
    run.m_bFrame = TRUE;
    run.m_nBox = 2;
    const std::vector<BYTE> bytes = store(run);
    // A length byte and the text, then the four sides of the rectangle as 4-byte numbers, low byte
    // first; the last four bytes are the box number.
    const std::vector<BYTE> expected = {2, 'a', 'b', 1, 0, 0, 0, 2, 0, 0, 0, 3, 0, 0, 0, 4,
                                        0, 0,   0,   1, 0, 0, 0, 0, 0, 0, 1, 2, 0, 0, 0};
    EXPECT_EQ(bytes, expected);
    CEquText back;
    load(back, bytes);
    EXPECT_EQ(back.m_strText.str(), "ab");
    EXPECT_EQ(back.m_nCaret, 0);
    EXPECT_FALSE(back.m_bSel);
    EXPECT_EQ(back.m_nSelEnd, 0);
    EXPECT_EQ(back.m_nBox, 2);
}

TEST(TextRuns, AddingTheSameRunTwiceKeepsOneEntry) {
    CEquTexts runs;
    auto* run = new CEquText;
    runs.Add(run);
    // Were the run listed twice, the single Remove below would leave an entry behind.
    runs.Add(run);
    EXPECT_EQ(runs.GetSize(), 1);
    runs.Remove(run);
    EXPECT_EQ(runs.GetSize(), 0);
}

TEST(Registry, EveryFormulaClassIsCreatedByName) {
    // Registration has to come first, because FromName finds a class only by its registered name.
    register_formula_classes();
    for (const char* name : {"CText", "CSupscripe", "CTopLine", "CSquare", "CDivide", "CEquation",
                             "CEquations", "CEquText", "CEquTexts", "CMyFont", "CFonts"}) {
        CRuntimeClass* cls = CRuntimeClass::FromName(name);
        ASSERT_NE(cls, nullptr) << name;
        EXPECT_EQ(cls->m_wSchema, 0x0100u) << name;
        // CreateObject hands over a new object, which the pointer deletes at the end of each turn.
        std::unique_ptr<CObject> ob(cls->CreateObject());
        EXPECT_NE(ob, nullptr) << name;
    }
}

}  // namespace
}  // namespace formula_test
