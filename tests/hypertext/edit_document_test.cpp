// The page editor's document: column groups kept by column editors, their markup written
// back, hostile groups, pasted copies of groups and the text written into a host's buffer.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>

#include "tests/hypertext/edit_fixture.h"
#include "tests/hypertext/markup_fixtures.h"

namespace hypertext_test {
namespace {

using hypertext::PageEditModel;

std::string text_of(PageEditModel& model) {
    std::string out;
    model.GetEditText(out);
    return out;
}

// The walk starts after the list's head node, which carries no element. A null list gives an empty
// result, and elements that are not text add their first parameter's string too.
std::vector<std::string> texts_in(const CMyList* list) {
    std::vector<std::string> out;
    for (const CLink* l = list ? list->m_pHead->m_pNext : nullptr; l; l = l->m_pNext)
        out.push_back(l->m_Param[0].strText);
    return out;
}

// A null slot means that the column has no editor, so this counts columns, not groups.
int editors_in(const PageEditModel& model) {
    int n = 0;
    for (const auto& group : model.m_pColumnEdit)
        for (const PageEditModel* editor : group) n += editor != nullptr;
    return n;
}

// The second width is 0 on purpose: the editor gives the last column whatever the page width
// leaves.
const char* const kGroupPage =
    "A<MultiColumn(2,10,100,0)><StartColumn>x<EndColumn><StartColumn>y<EndColumn>B";

using EditDocumentTest = FixedMetrics;

TEST_F(EditDocumentTest, GroupColumnsLiveInColumnEditors) {
    auto model = model_of(kGroupPage, 400);
    // The start and end markers and the column contents leave the main list; one element of kind
    // 16 stands for the whole group.
    EXPECT_EQ(kinds_of(model->m_pList), (std::vector<int>{0, 16, 0}));
    const CLink* group = model->element_at(1);
    EXPECT_EQ(group->m_Param[4].nValue, 0);  // the group index after the two widths
    PageEditModel* first = model->m_pColumnEdit[0][0];
    PageEditModel* second = model->m_pColumnEdit[0][1];
    ASSERT_TRUE(first && second);
    EXPECT_EQ(texts_in(first->m_pList), (std::vector<std::string>{"x"}));
    EXPECT_EQ(texts_in(second->m_pList), (std::vector<std::string>{"y"}));
    EXPECT_EQ(first->m_rcClient.right, 100);
    // 400 - (100 + 10) = 290: the page width less the first column and the gap.
    EXPECT_EQ(second->m_rcClient.right, 290);
    EXPECT_EQ(first->m_nEditID, 0);
    EXPECT_EQ(second->m_nEditID, 1);
    // The group's row is as tall as its tallest column.
    EXPECT_EQ(model->m_Row[1].nHeight, 14);
}

TEST_F(EditDocumentTest, GroupMarkupIsWrittenInOrder) {
    auto model = model_of(kGroupPage, 400);
    // The expected markup goes through the same parser and writer, so only the editor's change,
    // the last width going from 0 to 290, has to be spelled out.
    EXPECT_EQ(text_of(*model),
              parse_and_write("A<MultiColumn(2,10,100,290)><StartColumn>x<EndColumn>"
                              "<StartColumn>y<EndColumn>B"));
}

TEST_F(EditDocumentTest, LastColumnNeverNegative) {
    auto model = model_of(
        "<MultiColumn(2,10,500,0)><StartColumn>x<EndColumn><StartColumn>y<EndColumn>", 300);
    // 300 - (500 + 10) would be -210, so the width stops at 0, both in the element and in the
    // column's editor.
    EXPECT_EQ(model->element_at(0)->m_Param[3].nValue, 0);
    EXPECT_EQ(model->m_pColumnEdit[0][1]->m_rcClient.right, 0);
}

TEST_F(EditDocumentTest, MalformedGroupsStayPlainAndLoseNothing) {
    struct Case {
        const char* page;
        // Compared with the number of column editors; the one group that is accepted here has a
        // single column, so the two counts agree.
        int groups;
    };
    // The pages break one rule each: a column count of 0, -1 or 17, a missing width, text before
    // or between columns, a column opened inside another, a missing end marker, and markers in the
    // wrong order. The nested page keeps its inner group because only the outer one is broken.
    const Case cases[] = {
        {"<MultiColumn(0,10)>a", 0},
        {"<MultiColumn(-1,10)><StartColumn>a<EndColumn>", 0},
        {"<MultiColumn(17,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1)><StartColumn>a<EndColumn>", 0},
        {"<MultiColumn(2,10,100)><StartColumn>a<EndColumn><StartColumn>b<EndColumn>", 0},
        {"<MultiColumn(1,10,100)>stray<StartColumn>a<EndColumn>", 0},
        {"<MultiColumn(2,10,100,100)><StartColumn>a<EndColumn>between<StartColumn>b<EndColumn>", 0},
        {"<MultiColumn(1,10,100)><StartColumn>a<StartColumn>b<EndColumn>", 0},
        {"<MultiColumn(1,10,100)><StartColumn>a<MultiColumn(1,1,400)><StartColumn>b<EndColumn><"
         "EndColumn>",
         1},
        {"<MultiColumn(2,10,100,100)><StartColumn>a<EndColumn><StartColumn>b", 0},
        {"<EndColumn>a<StartColumn>", 0},
    };
    // A whole group inside a broken one is still a group of its own.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.page);
        auto model = model_of(c.page, 400);
        EXPECT_EQ(editors_in(*model), c.groups);
        // A refused group must come back as plain elements with nothing dropped. The accepted
        // inner group already has width 400, the value the editor would set, so its markup does
        // not change either.
        EXPECT_EQ(text_of(*model), parse_and_write(c.page));
    }
}

TEST_F(EditDocumentTest, NoMoreThanEightGroups) {
    std::string page;
    for (int i = 0; i < 9; ++i)
        page += "<MultiColumn(1,0,400)><StartColumn>c" + std::to_string(i) + "<EndColumn>";
    auto model = model_of(page, 400);
    std::vector<int> expected(8, kLinkColumnGroup);
    // The ninth group finds no free index and stays in the list as its raw elements: group marker,
    // start marker, text and end marker.
    for (int k : {13, 14, 0, 15}) expected.push_back(k);
    EXPECT_EQ(kinds_of(model->m_pList), expected);
    EXPECT_EQ(editors_in(*model), 8);
    EXPECT_EQ(text_of(*model), parse_and_write(page));
}

// Mimics a paste by appending a copy at the end of the main list. Callers must run SetRow
// afterwards, which is where a copied group gets its own index and editors or is removed.
CLink* pasted_copy(PageEditModel& model, int index) {
    CLink* copy = hypertext::copy_link(*model.element_at(index));
    model.m_pList->Append(copy);
    return copy;
}

TEST_F(EditDocumentTest, PastedGroupGetsItsOwnColumns) {
    auto model = model_of(kGroupPage, 400);
    CLink* copy = pasted_copy(*model, 1);
    model->SetRow();
    // Index 0 belongs to the original, so the copy moves to the next free one.
    EXPECT_EQ(copy->m_Param[4].nValue, 1);
    ASSERT_TRUE(model->m_pColumnEdit[1][0] && model->m_pColumnEdit[1][1]);
    EXPECT_NE(model->m_pColumnEdit[1][0]->m_pList, model->m_pColumnEdit[0][0]->m_pList);
    EXPECT_EQ(texts_in(model->m_pColumnEdit[1][1]->m_pList), (std::vector<std::string>{"y"}));
    // 17 is 1 * 16 + 1, group 1 and column 1; the original's columns have 0 and 1.
    EXPECT_EQ(model->m_pColumnEdit[1][1]->m_nEditID, 17);
    // Editing the copy leaves the original alone.
    model->m_pColumnEdit[1][1]->m_pList->m_pHead->m_pNext->m_Param[0].strText = "z";
    EXPECT_EQ(texts_in(model->m_pColumnEdit[0][1]->m_pList), (std::vector<std::string>{"y"}));
}

TEST_F(EditDocumentTest, CopyWithNoFreeIndexIsRefused) {
    std::string page = "t";
    for (int i = 0; i < 8; ++i) page += "<MultiColumn(1,0,50)><StartColumn>c<EndColumn>";
    auto model = model_of(page, 400);
    pasted_copy(*model, 1);
    // The text, eight groups and the copy make ten elements, so link 10 is just past the end. Once
    // the copy is removed the caret has to follow to 9, or it would point beyond the list.
    model->m_Caret = {10, 0, 0};
    model->SetRow();
    EXPECT_EQ(model->element_count(), 9);
    EXPECT_EQ(model->m_Caret.nLink, 9);
}

TEST_F(EditDocumentTest, GroupWithoutEditorsIsEmptyColumns) {
    auto model = model_of(kGroupPage, 400);
    CLink* orphan = pasted_copy(*model, 1);
    orphan->m_Param[4].nValue = 5;  // an index whose editors do not exist
    CLink* out_of_range = pasted_copy(*model, 1);
    // This index lies outside the editor table, so it must be checked before it is used to look
    // anything up.
    out_of_range->m_Param[4].nValue = 1000;
    model->SetRow();
    // A, the group, B, the two empty groups and the empty row after a group at the end.
    EXPECT_EQ(rows_of(*model).size(), 6u);
    EXPECT_EQ(model->m_Row[3].nHeight, 18);
    const std::string text = text_of(*model);
    // Both widths survive from the copied element, and each column without an editor is written as
    // an empty start and end pair, so the group still parses.
    EXPECT_NE(
        text.find("<MultiColumn(2,10,100,290)><StartColumn><EndColumn><StartColumn><EndColumn>"),
        std::string::npos)
        << text;
    // A new group takes an index no group carries, not the orphan's.
    EXPECT_EQ(model->free_group_index(), 1);
    // One editor in the first slot is enough to mark an index as taken. With 0 to 4 in use and 5
    // carried by the orphan, the next free index is 6.
    for (int g = 1; g < 5; ++g) model->m_pColumnEdit[g][0] = new PageEditModel;
    EXPECT_EQ(model->free_group_index(), 6);
}

TEST_F(EditDocumentTest, ColumnEditorDropsNestedGroups) {
    auto model = model_of(kGroupPage, 400);
    PageEditModel* column = model->m_pColumnEdit[0][0];
    // The copy goes straight into the column's own list, as a paste inside a column would. SetRow
    // must remove it, leaving only the text run, because groups do not nest.
    column->m_pList->Append(hypertext::copy_link(*model->element_at(1)));
    column->SetRow();
    EXPECT_EQ(kinds_of(column->m_pList), (std::vector<int>{0}));
}

TEST_F(EditDocumentTest, TextIntoTheHostsBuffer) {
    auto model = model_of("ab", 400);
    const std::string markup = text_of(*model);
    // Exactly enough room for the two characters already there, the markup and the terminating
    // zero.
    std::vector<char> buffer(markup.size() + 3, 'x');
    std::strcpy(buffer.data(), "pq");
    EXPECT_EQ(model->GetEditText(buffer.data(), static_cast<int>(buffer.size())), 1);
    EXPECT_EQ(std::string(buffer.data()), "pq" + markup);
    // One more character at the front makes the result a byte too long. The call then returns 0
    // and leaves the buffer untouched instead of writing part of the markup.
    std::strcpy(buffer.data(), "pqr");
    EXPECT_EQ(model->GetEditText(buffer.data(), static_cast<int>(buffer.size())), 0);
    EXPECT_EQ(std::string(buffer.data()), "pqr");
    // An empty document leaves the buffer as it was.
    auto empty = model_of("", 400);
    // Nothing has to be added, so this succeeds even though the buffer had no room for markup a
    // moment ago.
    EXPECT_EQ(empty->GetEditText(buffer.data(), static_cast<int>(buffer.size())), 1);
    EXPECT_EQ(std::string(buffer.data()), "pqr");
}

TEST_F(EditDocumentTest, NamesResolveAgainstTheProjectFolder) {
    PageEditModel model;
    EXPECT_EQ(model.resolve_name("Image\\a.bmp"), "Image\\a.bmp");
    // From here on relative names are joined to the folder with a backslash, while names with a
    // drive letter or a leading slash are returned unchanged.
    model.SetDirPrj("C:\\course");
    EXPECT_EQ(model.resolve_name("Image\\a.bmp"), "C:\\course\\Image\\a.bmp");
    EXPECT_EQ(model.resolve_name("D:\\a.bmp"), "D:\\a.bmp");
    EXPECT_EQ(model.resolve_name("/x/a.bmp"), "/x/a.bmp");
}

TEST_F(EditDocumentTest, OpenFileInsertsAtTheCaret) {
    std::string dir = testing::TempDir() + "ht_openXXXXXX";
    // mkdtemp replaces the X characters in place, so dir holds the real name only after this call.
    ASSERT_NE(mkdtemp(dir.data()), nullptr);
    const std::string path = dir + "/t.txt";
    // Binary mode keeps the carriage return in the file on every platform; the editor is expected
    // to reduce the pair to a single newline.
    std::ofstream(path, std::ios::binary) << "c\r\nd";
    auto model = model_of("ab", 400);
    model->m_Caret = {0, 0, 1};
    model->OpenFile(path.c_str());
    // The file's text takes the current format, here not the run's: the run is split.
    auto texts = [&] {
        std::vector<std::string> out;
        for (int i = 0; i < model->element_count(); ++i)
            out.push_back(model->element_at(i)->m_Param[0].strText);
        return out;
    };
    EXPECT_EQ(texts(), (std::vector<std::string>{"a", "c\nd", "b"}));
    // A file that cannot be opened leaves the document as it is.
    model->OpenFile((dir + "/missing.txt").c_str());
    EXPECT_EQ(texts(), (std::vector<std::string>{"a", "c\nd", "b"}));
    // The file goes first, since a directory can be removed only when it is empty.
    std::remove(path.c_str());
    std::remove(dir.c_str());
}

// Pages of every element kind; each, edited and written back, is written back again the same.
const char* const kCorpus[] = {
    "abc",
    "<Font('Arial',20,1,0,0)>x</Font>y<Color(255,0,0)>red</Color>",
    "<FootNote(0)>up</FootNote><FootNote(1)>down</FootNote>plain\\nnext",
    "<HotLink(0,'Page2')>link<Image('Image\\a.bmp',1,50)></HotLink><Image('b',0,100)>",
    "<Formula('f.fml',50,30,40)><Edit(80,20,'ans',255,65535,2)>",
    "<Choice(2,3)><Check(100)><Check(101)><Check(100)><Check(1)><Check(0)>",
    "<Choice(1,4)>lone<Choice(1,1)><Check(101)>",
    "<Font('A',30)><Color(1,2,3)><PageTotalScore('P1')><PageScore('P2')><TotalScore('')>",
    "A<MultiColumn(2,10,100,0)><StartColumn>x<Edit(10,10,'',0,0,0)><EndColumn>"
    "<StartColumn>y<EndColumn>B",
    "<MultiColumn(1,10,100)>stray<StartColumn>a<EndColumn>",
    "中文<Font('黑体',16)>汉字</Font>\\n",
    "",
};

TEST_F(EditDocumentTest, RoundTripIsStable) {
    for (const char* page : kCorpus) {
        SCOPED_TRACE(page);
        const std::map<std::string, std::pair<int, int>> sizes = {{"f.fml", {33, 44}}};
        auto model = model_of(page, 400, sizes);
        // The first pass may change the page, for instance by recounting choices or setting
        // widths, so the second pass is compared with the first result and not with the source
        // page.
        const std::string once = text_of(*model);
        auto again = model_of(once, 400, sizes);
        EXPECT_EQ(text_of(*again), once);
    }
}

// The elements a page should read back as once the editor has had it: in the main
// document and in each column of a whole group, the choice counts recounted and the empty
// runs and option-less choices gone; a whole group's last column as wide as the editor
// leaves it; a formula the editor loads with its size in parameters 2 and 3.
std::vector<std::string> after_editing(const std::string& page, int width,
                                       const std::map<std::string, std::pair<int, int>>& sizes) {
    // The expectation is worked out from the parsed elements alone, without an editor, so it can
    // disagree with the model. The elements are changed in place before they are written out.
    Page parsed = parse(page);
    const std::vector<CLink*>& links = parsed.links;
    // Which elements stand inside a whole group's columns, by column.
    std::vector<int> column_of(links.size(), -1);
    // Columns are numbered through the whole page, not per group, so two groups never share a
    // number; -1 stands for the main document.
    int next_column = 0;
    for (std::size_t i = 0; i < links.size(); ++i) {
        CLink* multi = links[i];
        const int n = multi->m_Param[0].nValue;
        if (multi->m_nKind != kLinkMultiColumn || n < 1 || n > hypertext::kMaxColumns) continue;
        std::size_t j = i + 1;
        bool whole = true;
        // Marks stay provisional until the whole group has been checked, so a broken group leaves
        // its elements in the main document.
        std::vector<int> marks(links.size(), -1);
        for (int c = 0; c < n && whole; ++c) {
            // Each column must open exactly where the previous one ended; any element before or
            // between columns breaks the group.
            whole = j < links.size() && links[j]->m_nKind == kLinkStartColumn;
            for (++j; whole && j < links.size() && links[j]->m_nKind != kLinkEndColumn; ++j) {
                const int k = links[j]->m_nKind;
                whole = k != kLinkMultiColumn && k != kLinkStartColumn;
                marks[j] = next_column + c;
            }
            // Reaching the end of the page without an end marker also breaks the group.
            whole = whole && j < links.size();
            ++j;
        }
        // The outer loop goes on with the very next element, so a whole group inside a broken one
        // is still found.
        if (!whole) continue;
        int left = 0;
        for (int c = 0; c + 1 < n; ++c)
            left += multi->m_Param[c + 2].nValue + multi->m_Param[1].nValue;
        // Parameter 0 is the count, 1 the gap, and the widths start at 2, which puts the last one
        // at n + 1. For (2,10,100,0) on a page 400 wide, left is 110 and parameter 3 becomes 290.
        multi->m_Param[n + 1].nValue = std::max(width - left, 0);
        for (std::size_t k = i + 1; k < j; ++k) column_of[k] = marks[k];
        next_column += n;
    }
    std::vector<bool> kept(links.size(), true);
    // Every column has its own editor, so choices are counted separately in each; a check in a
    // column never adds to a choice in the main document.
    for (int column = -1; column < next_column; ++column) {
        CLink* choice = nullptr;
        int count = 0;
        auto close = [&] {
            // There may be no choice yet, as when a column starts with checks; those are counted
            // but the number is thrown away.
            if (choice) choice->m_Param[1].nValue = count;
        };
        for (std::size_t i = 0; i < links.size(); ++i) {
            if (column_of[i] != column) continue;
            CLink* l = links[i];
            if (l->m_nKind == kLinkChoice) {
                close();
                choice = l;
                count = 0;
            } else if (l->m_nKind == kLinkCheck &&
                       (l->m_Param[0].nValue == 100 || l->m_Param[0].nValue == 101)) {
                // Only checks with value 100 or 101 are options. Other elements in between do not
                // end a choice; only the next choice or the end of the column does.
                ++count;
            }
        }
        // The last choice has no successor to close it, so its count is stored here.
        close();
    }
    std::vector<std::string> out;
    for (std::size_t i = 0; i < links.size(); ++i) {
        CLink* l = links[i];
        // This relies on the recount above: in "<Choice(1,4)>lone" the stated 4 has become 0, so
        // only the text remains.
        if ((l->m_nKind == kLinkChoice && l->m_Param[1].nValue == 0) ||
            (l->m_nKind == kLinkText && l->m_Param[0].strText.empty()))
            continue;
        const auto size = sizes.find(l->m_Param[0].strText);
        if (l->m_nKind == kLinkFormula && size != sizes.end()) {
            // The loaded size replaces whatever the page stated, so 30 by 40 for f.fml becomes 33
            // by 44.
            l->m_Param[2].nValue = size->second.first;
            l->m_Param[3].nValue = size->second.second;
        }
        out.push_back(hypertext::element_markup(*l));
    }
    return out;
}

TEST_F(EditDocumentTest, EveryCorpusPageReadsBackWithTheEditorsEditsOnly) {
    const std::map<std::string, std::pair<int, int>> sizes = {{"f.fml", {33, 44}}};
    std::vector<std::string> pages(std::begin(kMarkupCorpus), std::end(kMarkupCorpus));
    pages.insert(pages.end(), std::begin(kCorpus), std::end(kCorpus));
    for (const std::string& page : pages) {
        SCOPED_TRACE(page);
        auto model = model_of(page, 400, sizes);
        const std::string once = text_of(*model);
        Page back = parse(once);
        // The written text is parsed without an editor, so an element that was lost, added or
        // reordered shows up here and cannot be hidden by a second round of editing.
        EXPECT_EQ(contents(back), after_editing(page, 400, sizes)) << once;
        auto again = model_of(once, 400, sizes);
        EXPECT_EQ(text_of(*again), once);
    }
}

TEST_F(EditDocumentTest, RoundTripMakesTheEditorsEdits) {
    struct Case {
        const char* page;
        const char* written;
    };
    // In turn: a count of 9 corrected to the two options present, a choice without options
    // dropped, a formula given its loaded size, and a line break at the end of the page removed.
    const Case cases[] = {
        {"<Choice(1,9)><Check(100)><Check(101)>", "<Choice(1,2)><Check(100)><Check(101)>"},
        {"<Choice(1,4)>x", "x"},
        {"<Formula('f.fml',50,0,0)>", "<Formula('f.fml',50,33,44)>"},
        {"<Check(1)>\r\n", "<Check(1)>"},
    };
    for (const Case& c : cases) {
        auto model = model_of(c.page, 400, {{"f.fml", {33, 44}}});
        EXPECT_EQ(text_of(*model), parse_and_write(c.written)) << c.page;
    }
}

}  // namespace
}  // namespace hypertext_test
