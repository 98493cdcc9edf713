/*
 * Keeps a page as a linked list of elements, with column groups held in editors of their own.
 * open_document parses markup into m_pList, PrevCreateList moves the content of whole groups into
 * column editors, and SetRow cleans up the list and builds the row table. A group element stays in
 * the list, and one of its slots names the entry of m_pColumnEdit with its columns. Columns must
 * be laid out before their parent, which takes the group's row height from them. GetEditText goes
 * the other way and folds the columns back into one list for the markup.
 */
#include "hypertext/edit_model.h"

#include <cstdio>
#include <cstring>

#include "hypertext/edit_words.h"
#include "platform/base/whole_file.h"
#include "platform/fs/file_names.h"

namespace hypertext {

namespace {

// Empties the list without deleting anything: the caller owns the links until put_all returns
// them. Each is cut from its successor, and the list is left with its bare head, ready for Append.
std::vector<CLink*> take_all(CMyList& list) {
    std::vector<CLink*> links;
    for (CLink* link = list.m_pHead->m_pNext; link;) {
        CLink* next = link->m_pNext;
        link->m_pNext = nullptr;
        links.push_back(link);
        link = next;
    }
    list.m_pHead->m_pNext = nullptr;
    list.m_pTail = list.m_pCurr = list.m_pHead;
    return links;
}

void put_all(CMyList& list, const std::vector<CLink*>& links) {
    for (CLink* link : links) list.Append(link);
    list.First();
}

CLink* marker(int kind) {
    CLink* link = new CLink;
    link->m_nKind = kind;
    return link;
}

}  // namespace

// Copies what the markup describes, but neither the link to the next element nor the loaded
// picture, so the copy can go into another list. A copied group still names the original's
// columns; duplicate_groups gives it its own.
CLink* copy_link(const CLink& from) {
    CLink* link = new CLink;
    link->m_nKind = from.m_nKind;
    for (int i = 0; i < 5; ++i) link->m_Font[i] = from.m_Font[i];
    for (int i = 0; i < 3; ++i) link->m_Color[i] = from.m_Color[i];
    link->m_FootNote = from.m_FootNote;
    for (int i = 0; i < 18; ++i) link->m_HotLink[i] = from.m_HotLink[i];
    for (int i = 0; i < kParamSlots; ++i) link->m_Param[i] = from.m_Param[i];
    return link;
}

namespace {

int next_serial() {
    static int serial = 0;
    return ++serial;
}

}  // namespace

PageEditModel::PageEditModel() : serial_(next_serial()) {
    // With end markers throughout, the table reads as having no rows until SetRow fills it.
    for (ROW& row : m_Row) row = {kPastEnd, kPastEnd, kPastEnd, kPastEnd};
}

// The editor owns its list, its buffer and its column editors, which free their own content in
// turn.
PageEditModel::~PageEditModel() {
    delete m_pList;
    delete m_pBuffer;
    for (auto& group : m_pColumnEdit) {
        for (PageEditModel*& editor : group) {
            delete editor;
            editor = nullptr;
        }
    }
}

void PageEditModel::SetDirPrj(const std::string& folder) { m_strDirPrj = folder; }

void PageEditModel::set_string_arrays(const std::vector<std::string>& media,
                                      const std::vector<std::string>& pages,
                                      const std::vector<std::string>& sub_pages) {
    m_arrMedia = media;
    m_arrPages = pages;
    m_arrSubPages = sub_pages;
}

// Null text keeps the present list and only prepares it again; with no list at all nothing
// happens.
void PageEditModel::open_document(const char* text) {
    if (text) {
        delete m_pList;
        m_pList = new CMyList;
        m_WordAnalyzer.Convert(text, m_pList);
    }
    if (!m_pList) return;
    PrevCreateList();
    for (CLink* link = m_pList->m_pHead->m_pNext; link; link = link->m_pNext) {
        // The columns get their widths and rows here, before SetRow asks for their heights.
        if (link->m_nKind == kLinkColumnGroup) start_group_columns(*link);
    }
    m_nViewportY = 0;
    m_Caret = m_SelAnchor = m_SelEnd = {0, 0, 0};
    SetRow();
}

PageEditModel* PageEditModel::new_column_editor() { return new PageEditModel; }

// The rectangle has no height, as a column's height comes from its rows. The scale is 1.0 whatever
// the parent's is. The number, for example 2 * 16 + 3 = 35 for group 2 and column 3, is never -1,
// and by that SetRow tells a column from the main editor.
void PageEditModel::start_column_editor(PageEditModel* editor, int group, int column, int width) {
    editor->m_rcClient = {0, 0, width, 0};
    editor->m_crHotLink = m_crHotLink;
    editor->m_nCharSpace = m_nCharSpace;
    editor->m_nLineSpace = m_nLineSpace;
    editor->m_dScale = 1.0;
    editor->m_strDirPrj = m_strDirPrj;
    editor->m_nEditID = group * kMaxColumns + column;
    editor->m_Caret = editor->m_SelAnchor = editor->m_SelEnd = {0, 0, 0};
    editor->SetRow();
}

// Answering false makes object_size use the 32 by 32 frame; formula_size below has the same
// effect.
bool PageEditModel::picture_size(CLink&, int&, int&) { return false; }

bool PageEditModel::formula_size(CLink&, int&, int&) { return false; }

// A count outside 1 to 16 gives 0, which callers treat as no group. The limit also keeps slot n +
// 2 within the 20 slots.
int PageEditModel::column_count(const CLink& group) {
    const int n = group.m_Param[0].nValue;
    return n >= 1 && n <= kMaxColumns ? n : 0;
}

// Gives all of a group's columns or none. Slot 0 holds the count n, slot 1 the space between
// columns, slots 2 to n + 1 the widths and slot n + 2 the index in m_pColumnEdit; with three
// columns the index is in slot 5.
std::vector<PageEditModel*> PageEditModel::columns_of(const CLink& group) const {
    std::vector<PageEditModel*> columns;
    const int n = column_count(group);
    const int g = n ? group.m_Param[n + 2].nValue : -1;
    if (g < 0 || g >= kMaxGroups) return columns;
    for (int c = 0; c < n; ++c) {
        if (!m_pColumnEdit[g][c]) return {};
        columns.push_back(m_pColumnEdit[g][c]);
    }
    return columns;
}

// The last column takes what the others leave. In 600 pixels with widths 150 and 200 and a space
// of 10, it gets 600 - 160 - 210 = 230; if nothing is left, it gets 0.
void PageEditModel::fit_last_column(CLink& group) const {
    const int n = column_count(group);
    if (!n) return;
    long long left = 0;
    for (int c = 0; c + 1 < n; ++c)
        left += static_cast<long long>(group.m_Param[c + 2].nValue) + group.m_Param[1].nValue;
    const long long width = (m_rcClient.right - m_rcClient.left) - left;
    group.m_Param[n + 1].nValue = width < 0 ? 0 : static_cast<int>(width);
}

void PageEditModel::start_group_columns(CLink& group) {
    const std::vector<PageEditModel*> columns = columns_of(group);
    if (columns.empty()) return;
    // Must come before the widths are read, as it writes the last of them.
    fit_last_column(group);
    const int g = group.m_Param[column_count(group) + 2].nValue;
    for (int c = 0; c < static_cast<int>(columns.size()); ++c) {
        const int width = group.m_Param[c + 2].nValue;
        start_column_editor(columns[c], g, c, width < 0 ? 0 : width);
    }
}

// Accepts a group if a table entry is left, its count and widths are of type 0, and exactly n
// start and end pairs follow one another directly. Nothing may stand between the pairs, and no
// group may start inside a column.
bool PageEditModel::group_tags_whole(CLink* multi, int groups_made) const {
    if (groups_made >= kMaxGroups) return false;
    const int n = multi->m_Param[0].nValue;
    if (multi->m_Param[0].nType != 0 || n < 1 || n > kMaxColumns || n + 2 >= kParamSlots)
        return false;
    for (int i = 1; i <= n + 1; ++i) {
        if (multi->m_Param[i].nType != 0) return false;
    }
    const CLink* link = multi->m_pNext;
    for (int c = 0; c < n; ++c) {
        if (!link || link->m_nKind != kLinkStartColumn) return false;
        link = link->m_pNext;
        while (link && link->m_nKind != kLinkEndColumn) {
            if (link->m_nKind == kLinkMultiColumn || link->m_nKind == kLinkStartColumn ||
                link->m_nKind == kLinkColumnGroup)
                return false;
            link = link->m_pNext;
        }
        if (!link) return false;
        link = link->m_pNext;
    }
    return true;
}

void PageEditModel::PrevCreateList() {
    if (!m_pList) return;
    // Whole groups are checked before anything moves: one that is not stays as plain
    // elements, so its content is kept and no table entry is written for it.
    std::vector<bool> whole;
    int groups = 0;
    for (CLink* link = m_pList->m_pHead->m_pNext; link; link = link->m_pNext) {
        const bool ok = link->m_nKind == kLinkMultiColumn && group_tags_whole(link, groups);
        whole.push_back(ok);
        if (ok) ++groups;
    }
    // The vector keeps the list's order, so in[i] and whole[i] speak of the same element.
    std::vector<CLink*> in = take_all(*m_pList);
    std::vector<CLink*> out;
    int g = 0;
    for (std::size_t i = 0; i < in.size();) {
        CLink* link = in[i];
        if (!whole[i]) {
            out.push_back(link);
            ++i;
            continue;
        }
        const int n = link->m_Param[0].nValue;
        link->m_nKind = kLinkColumnGroup;
        // Slot n + 2 is overwritten with the table index, whatever the markup had there.
        link->m_Param[n + 2] = {0, g, {}};
        out.push_back(link);
        ++i;
        for (int c = 0; c < n; ++c) {
            delete in[i++];  // StartColumn
            PageEditModel* editor = new_column_editor();
            // The column's links move over to the new editor and are not copied. The loops need no
            // bounds test, because group_tags_whole has already found each marker.
            editor->m_pList = new CMyList;
            while (in[i]->m_nKind != kLinkEndColumn) editor->m_pList->Append(in[i++]);
            delete in[i++];  // EndColumn
            editor->m_pList->First();
            delete m_pColumnEdit[g][c];
            m_pColumnEdit[g][c] = editor;
        }
        ++g;
    }
    put_all(*m_pList, out);
}

int PageEditModel::element_count() const {
    int n = 0;
    if (m_pList)
        for (const CLink* link = m_pList->m_pHead->m_pNext; link; link = link->m_pNext) ++n;
    return n;
}

CLink* PageEditModel::element_at(int index) const {
    if (!m_pList || index < 0) return nullptr;
    CLink* link = m_pList->m_pHead->m_pNext;
    for (; link && index > 0; --index) link = link->m_pNext;
    return link;
}

// Takes out and deletes one element, keeping the tail pointer and the caret right. A caret after
// it moves down by one; a caret on it keeps its index and so stands on the element that follows.
void PageEditModel::remove_element(int index) {
    CLink* before = index > 0 ? element_at(index - 1) : m_pList->m_pHead;
    if (!before || !before->m_pNext) return;
    CLink* gone = before->m_pNext;
    before->m_pNext = gone->m_pNext;
    if (m_pList->m_pTail == gone) m_pList->m_pTail = before;
    m_pList->First();
    if (m_Caret.nLink != kPastEnd && index < m_Caret.nLink) --m_Caret.nLink;
    gone->m_pNext = nullptr;
    if (gone->m_nKind == kLinkColumnGroup && m_nEditID == -1) {
        // A removed copy keeps the index of a group still in the document.
        bool shared = false;
        const int n = column_count(*gone);
        for (CLink* link = m_pList->m_pHead->m_pNext; link && n; link = link->m_pNext)
            shared |= link->m_nKind == kLinkColumnGroup && column_count(*link) &&
                      link->m_Param[column_count(*link) + 2].nValue == gone->m_Param[n + 2].nValue;
        if (!shared) DeleteMColumn(gone);
    }
    delete gone;
}

void PageEditModel::DeleteMColumn(CLink* pGroup) {
    const int n = column_count(*pGroup);
    const int g = n ? pGroup->m_Param[n + 2].nValue : -1;
    if (g < 0 || g >= kMaxGroups) return;
    for (int c = 0; c < n; ++c) {
        delete m_pColumnEdit[g][c];
        // Clearing the pointer keeps the destructor from deleting the editor again and makes
        // columns_of report the group as having no columns.
        m_pColumnEdit[g][c] = nullptr;
    }
}

// Copied groups name the same table entry as their source. The first in the document keeps it, and
// each later one gets a free index with editors holding copies of the columns, so that editing one
// leaves the other alone.
void PageEditModel::duplicate_groups() {
    for (int i = 0; CLink* group = element_at(i); ++i) {
        if (group->m_nKind != kLinkColumnGroup) continue;
        const std::vector<PageEditModel*> source = columns_of(*group);
        if (source.empty()) continue;
        const int n = column_count(*group);
        const int index = group->m_Param[n + 2].nValue;
        for (int j = i + 1; CLink* copy = element_at(j);) {
            const int cn = column_count(*copy);
            if (copy->m_nKind != kLinkColumnGroup || !cn || cn != n ||
                copy->m_Param[cn + 2].nValue != index) {
                ++j;
                continue;
            }
            const int k = free_group_index();
            if (k < 0) {
                // No free index: the copy goes rather than sharing another group's columns.
                CLink* before = element_at(j - 1);
                before->m_pNext = copy->m_pNext;
                if (m_pList->m_pTail == copy) m_pList->m_pTail = before;
                m_pList->First();
                if (m_Caret.nLink != kPastEnd && j < m_Caret.nLink) --m_Caret.nLink;
                copy->m_pNext = nullptr;
                delete copy;
                // j stays, because the next element has moved into its place.
                continue;
            }
            copy->m_Param[n + 2].nValue = k;
            for (int c = 0; c < n; ++c) {
                PageEditModel* editor = new_column_editor();
                editor->m_pList = new CMyList;
                const CMyList* from = source[c]->m_pList;
                for (const CLink* l = from ? from->m_pHead->m_pNext : nullptr; l; l = l->m_pNext)
                    editor->m_pList->Append(copy_link(*l));
                editor->m_pList->First();
                delete m_pColumnEdit[k][c];
                m_pColumnEdit[k][c] = editor;
            }
            start_group_columns(*copy);
            ++j;
        }
    }
}

void PageEditModel::delete_groups() {
    for (int i = 0; CLink* link = element_at(i);) {
        if (link->m_nKind == kLinkColumnGroup) {
            // remove_element drops columns for the main editor alone, so a column editor has to
            // delete them itself first.
            DeleteMColumn(link);
            remove_element(i);
        } else {
            ++i;
        }
    }
}

// Writes into each choice how many option boxes, those with value 100 or 101, follow it before the
// next choice. For a choice, boxes 100, 101 and 1, then another choice at the end, the first gets
// 2 and the second 0.
void PageEditModel::count_choices() {
    CLink* choice = nullptr;
    int count = 0;
    for (CLink* link = m_pList->m_pHead->m_pNext; link; link = link->m_pNext) {
        if (link->m_nKind == kLinkChoice) {
            if (choice) choice->m_Param[1].nValue = count;
            choice = link;
            count = 0;
        } else if (link->m_nKind == kLinkCheck &&
                   (link->m_Param[0].nValue == 100 || link->m_Param[0].nValue == 101)) {
            ++count;
        }
    }
    if (choice) choice->m_Param[1].nValue = count;
}

// Removes empty text runs and choices without options. It relies on the numbers count_choices has
// just written.
void PageEditModel::tidy() {
    for (int i = 0; CLink* link = element_at(i);) {
        const bool empty_choice = link->m_nKind == kLinkChoice && link->m_Param[1].nValue == 0;
        const bool empty_run = link->m_nKind == kLinkText && link->m_Param[0].strText.empty();
        if (empty_choice || empty_run)
            remove_element(i);
        else
            ++i;
    }
}

// Brings the list into order and rebuilds the rows. Groups come first, since the layout needs
// their columns; then the counting, the tidying that depends on it, and last the layout, so that
// the row table's indices match the final list.
void PageEditModel::SetRow() {
    if (!m_pList) return;
    if (m_pList->IsEmpty()) m_Caret = m_SelAnchor = m_SelEnd = {0, 0, 0};
    if (m_nEditID == -1)
        duplicate_groups();
    else
        delete_groups();
    for (ROW& row : m_Row) row = {0, 0, 0, 0};
    count_choices();
    tidy();
    lay_out_rows();
}

int PageEditModel::GetWinHeight() const {
    int height = 0;
    for (int r = 0; r < kRowCount && m_Row[r].nLink != kPastEnd; ++r) height += m_Row[r].nHeight;
    return height;
}

// Appends the markup to out and leaves the document as it is, since the flat list is built from
// copies. A group is written as a multi-column element followed by a start marker, the content and
// an end marker for each column.
void PageEditModel::GetEditText(std::string& out) {
    if (!m_pList || m_pList->IsEmpty()) return;
    CMyList flat;
    for (const CLink* link = m_pList->m_pHead->m_pNext; link; link = link->m_pNext) {
        if (link->m_nKind != kLinkColumnGroup) {
            flat.Append(copy_link(*link));
            continue;
        }
        const std::vector<PageEditModel*> columns = columns_of(*link);
        const int n = column_count(*link);
        CLink* multi = copy_link(*link);
        multi->m_nKind = kLinkMultiColumn;
        flat.Append(multi);
        // A group whose columns are gone is written with empty columns.
        for (int c = 0; c < n; ++c) {
            flat.Append(marker(kLinkStartColumn));
            const CMyList* list = columns.empty() ? nullptr : columns[c]->m_pList;
            for (const CLink* l = list ? list->m_pHead->m_pNext : nullptr; l; l = l->m_pNext)
                flat.Append(copy_link(*l));
            flat.Append(marker(kLinkEndColumn));
        }
    }
    std::string markup;
    m_WordAnalyzer.CodeGeneration(markup, &flat, 0);
    out += markup;
}

// Appends after the string already in the buffer, all or nothing. With capacity 10 and 3 bytes in
// use, 6 bytes of markup just fit with the closing zero; 7 return 0 and leave the buffer
// unchanged. So does a buffer without a zero inside its capacity.
int PageEditModel::GetEditText(char* buffer, int capacity) {
    if (!buffer || capacity <= 0) return 0;
    const std::size_t used = strnlen(buffer, static_cast<std::size_t>(capacity));
    if (used == static_cast<std::size_t>(capacity)) return 0;
    std::string markup;
    GetEditText(markup);
    if (used + markup.size() + 1 > static_cast<std::size_t>(capacity)) return 0;
    std::memcpy(buffer + used, markup.data(), markup.size());
    buffer[used + markup.size()] = 0;
    return 1;
}

// A name counts as absolute if it starts with a slash of either kind or has a colon as its second
// character; others are put behind the project folder, with a backslash added if the folder does
// not end in a separator.
std::string PageEditModel::resolve_name(const std::string& name) const {
    if (m_strDirPrj.empty() || name.empty()) return name;
    const bool absolute = name[0] == '\\' || name[0] == '/' || (name.size() > 1 && name[1] == ':');
    if (absolute) return name;
    const char last = m_strDirPrj.back();
    return m_strDirPrj + (last == '\\' || last == '/' ? "" : "\\") + name;
}

// Inserts the start of a file, at most kTextFileLimit bytes, as text at the caret. A file that
// cannot be read or yields no text leaves the document unchanged.
void PageEditModel::OpenFile(const char* path) {
    if (!path) return;
    const platform::base::FileBytes file = platform::base::read_file_start(
        platform::fs::resolve_windows_path(resolve_name(path)), kTextFileLimit);
    if (!file.ok()) return;
    const std::string text = text_of_file_bytes(file.bytes);
    if (!text.empty()) AddStringInCur(text);
}

}  // namespace hypertext
