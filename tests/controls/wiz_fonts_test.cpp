// The font enumerator and the font-name combo box: one record per face with every script it
// was reported under, the Windows faces of the substitution table among them, and the name
// search that starts after item 0 and wraps.

#include "controls/wiz_fonts.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "tests/controls/controls_fixture.h"

namespace {

using namespace controls_test;
using controls::CWizFontNamesComboBox;
using controls::CWizFontsEnumerator;
namespace gdi = platform::gdi;
namespace user = platform::user;

// Sets just the face and the script; the other fields keep their defaults.
gdi::FontFamilyReport report(const char* face, const char* script) {
    gdi::FontFamilyReport r;
    r.log_font.face_name = face;
    r.script = script;
    return r;
}

// An enumerator filled with the reports given, as the system would report them.
class CFakeFonts : public CWizFontsEnumerator {
public:
    CFakeFonts(std::initializer_list<const char*> faces) {
        // Feeds the same step a real enumeration uses, so a face's record index is its place in
        // the list: of "Arial" and "Courier New", the second is record 1. Each face is given once,
        // as TrueType and under one script.
        for (const char* f : faces) DoEnumStep(report(f, "Western"), gdi::TRUETYPE_FONTTYPE);
    }
};

// Runs on the fonts of the machine, so it checks rules and a few known faces instead of a fixed
// count.
TEST(FontsEnumerator, EveryFaceOnceWithTheSubstitutedFacesAndTheirScripts) {
    CWizFontsEnumerator fonts;
    // The cast chooses between the window and DC overloads; a bare nullptr would be ambiguous.
    fonts.Enumerate(static_cast<CWnd*>(nullptr));
    ASSERT_GT(fonts.GetFontsCount(), 0);
    std::set<std::string> names;
    // insert().second is false for a name already in the set, so a face with two records fails
    // here.
    for (int i = 0; i < fonts.GetFontsCount(); ++i)
        EXPECT_TRUE(names.insert(static_cast<const char*>(fonts.GetFont(i)->m_strName)).second);
    for (const char* face : {"Times New Roman", "Arial", "Courier New", "宋体", "黑体", "楷体"}) {
        const CWizFontsEnumerator::Font* f = fonts.GetFont(face);
        ASSERT_NE(f, nullptr) << face;
        EXPECT_GT(f->m_arrScripts.GetSize(), 0) << face;
        // Masks the one flag, since the type may carry others beside it.
        EXPECT_EQ(f->m_dwType & gdi::TRUETYPE_FONTTYPE, gdi::TRUETYPE_FONTTYPE);
    }
    bool gb = false;
    // The loop above has already asserted that this face is found, so the pointer can be used
    // without another check.
    const CWizFontsEnumerator::Font* song = fonts.GetFont("宋体");
    for (INT_PTR i = 0; i < song->m_arrScripts.GetSize(); ++i)
        gb = gb || song->m_arrScripts[i] == "CHINESE_GB2312";
    EXPECT_TRUE(gb);
    EXPECT_EQ(fonts.FindFont("times new roman"), -1);  // letter case counts
    // One past the last index and -1 are the nearest values outside the valid range, and both give
    // null.
    EXPECT_EQ(fonts.GetFont(fonts.GetFontsCount()), nullptr);
    EXPECT_EQ(fonts.GetFont(-1), nullptr);

    // A second enumeration starts over.
    const int count = fonts.GetFontsCount();
    // The DC overload has to arrive at the same count as the window one did.
    fonts.Enumerate(static_cast<CDC*>(nullptr));
    EXPECT_EQ(fonts.GetFontsCount(), count);
}

TEST(FontsEnumerator, AFaceReportedForThreeScriptsIsOneRecord) {
    CWizFontsEnumerator fonts;
    fonts.DoEnumStep(report("Lucida", "Western"), gdi::TRUETYPE_FONTTYPE);
    fonts.DoEnumStep(report("Lucida", ""), gdi::RASTER_FONTTYPE);
    fonts.DoEnumStep(report("Lucida", "Greek"), gdi::RASTER_FONTTYPE);
    fonts.DoEnumStep(report("Lucida", "Cyrillic"), gdi::RASTER_FONTTYPE);
    // Four reports end as one record with three scripts, in the order they came, so Cyrillic is at
    // index 2. The later raster reports change neither the type nor the empty size list.
    ASSERT_EQ(fonts.GetFontsCount(), 1);
    const CWizFontsEnumerator::Font* f = fonts.GetFont(0);
    ASSERT_EQ(f->m_arrScripts.GetSize(), 3);
    EXPECT_EQ(f->m_arrScripts[2], "Cyrillic");
    EXPECT_EQ(f->m_dwType, gdi::TRUETYPE_FONTTYPE);  // of the first report
    EXPECT_EQ(f->m_arrSizes.GetSize(), 0);
}

class NameComboTest : public HostTest {
protected:
    // Without CBS_SORT in extra the items keep the order of the records, which the search tests
    // rely on.
    void make(CWizFontNamesComboBox& combo, DWORD extra = 0) {
        ASSERT_TRUE(combo.Create(user::WS_CHILD | user::WS_VISIBLE | user::CBS_DROPDOWNLIST | extra,
                                 CRect(10, 10, 200, 200), &host, 41));
    }
    CString selected(CWizFontNamesComboBox& combo) {
        CString text;
        // With no selection GetCurSel is -1, and the text stays empty.
        if (combo.GetCurSel() >= 0) combo.GetLBText(combo.GetCurSel(), text);
        return text;
    }
};

TEST_F(NameComboTest, InitializeListsTheFacesWithTheirRecordIndices) {
    CFakeFonts fonts{"Times New Roman", "Arial", "宋体"};
    CWizFontNamesComboBox combo;
    make(combo, user::CBS_SORT);
    combo.Initialize(fonts);
    ASSERT_EQ(combo.GetCount(), 3);
    CString first;
    combo.GetLBText(0, first);
    EXPECT_EQ(first, "Arial");
    // Sorting moves Arial to item 0 while its record stays at index 1. The item data carries that
    // record index, which is how GetCurrentFont gets back to the right record.
    EXPECT_EQ(combo.GetItemData(0), 1u);
    EXPECT_EQ(combo.GetCurSel(), 0);
    EXPECT_EQ(combo.GetCurrentFont(fonts), fonts.GetFont(1));

    CFakeFonts none{};
    // Filling again from an enumerator without faces drops the earlier items and the selection.
    combo.Initialize(none);
    EXPECT_EQ(combo.GetCount(), 0);
    EXPECT_EQ(combo.GetCurSel(), -1);
    EXPECT_EQ(combo.GetCurrentFont(none), nullptr);
}

// One search case: the test's name, the text looked for and the face selected afterwards.
struct Search {
    const char* name;
    const char* text;
    const char* selects;
};

// NameComboTest already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class NameSearch : public NameComboTest, public ::testing::WithParamInterface<Search> {};

TEST_P(NameSearch, SearchStartsAfterItemZeroAndWraps) {
    CFakeFonts fonts{"Arial", "Arial Black", "Courier New", "Times New Roman"};
    CWizFontNamesComboBox combo;
    make(combo);
    combo.Initialize(fonts);
    // Starting on Courier New tells a failed search, which leaves it selected, from one that lands
    // on an Arial face. For "arial" the search begins at item 1, where "Arial Black" matches as a
    // prefix before the exact "Arial" at item 0 is reached.
    combo.SetCurSel(2);
    combo.SetFontName(GetParam().text);
    EXPECT_EQ(selected(combo), GetParam().selects);
}

INSTANTIATE_TEST_SUITE_P(
    Table, NameSearch,
    ::testing::Values(Search{"LongerFaceAfterItemZeroComesFirst", "arial", "Arial Black"},
                      Search{"PrefixInOtherCase", "TIMES", "Times New Roman"},
                      Search{"TrailingBlankMatchesOnlyTheLongerFace", "Arial ", "Arial Black"},
                      Search{"AnyLetterCase", "ARIAL", "Arial Black"},
                      Search{"NoMatchKeepsTheSelection", "Verdana", "Courier New"}),
    [](const ::testing::TestParamInfo<Search>& info) { return std::string(info.param.name); });

TEST_F(NameComboTest, WrappingReachesItemZeroWhenNoLaterItemMatches) {
    CFakeFonts fonts{"Symbol", "Arial", "Courier New"};
    CWizFontNamesComboBox combo;
    make(combo);
    combo.Initialize(fonts);
    // Items 1 and 2 do not begin with "sym", so the search has to come round to "Symbol" at item
    // 0.
    combo.SetCurSel(2);
    combo.SetFontName("sym");
    EXPECT_EQ(combo.GetCurSel(), 0);
}

TEST_F(NameComboTest, SetFontSelectsTheFontsFaceAndAnEmptyFontChangesNothing) {
    CFakeFonts fonts{"Arial", "Courier New", "Times New Roman"};
    CWizFontNamesComboBox combo;
    make(combo);
    combo.Initialize(fonts);
    CFont empty;
    // No GDI font has been created in this object, so there is no face to look up and the
    // selection made by Initialize stays.
    combo.SetFont(&empty);
    EXPECT_EQ(combo.GetCurSel(), 0);
    CFont courier;
    // The size is in tenths of a point, so 100 is 10 points.
    ASSERT_TRUE(courier.CreatePointFont(100, "Courier New"));
    combo.SetFont(&courier);
    EXPECT_EQ(selected(combo), "Courier New");
}

}  // namespace
