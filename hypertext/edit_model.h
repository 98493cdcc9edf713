#pragma once
// The page editor's document and layout without a window: the page object list with its
// column groups kept by column editors, the row table and the format new text takes. CHTEdit
// adds the window, the drawing and the objects a page loads; tests use the model alone.

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "hypertext/edit_defs.h"
#include "hypertext/word_analyzer.h"
#include "platform/gdi/font.h"
#include "platform/gdi/types.h"

namespace hypertext {

// A copy of an element without its loaded objects (CopyLink).
HYPERTEXT_API CLink* copy_link(const CLink& from);

class HYPERTEXT_API PageEditModel {
public:
    PageEditModel();
    virtual ~PageEditModel();
    PageEditModel(const PageEditModel&) = delete;
    PageEditModel& operator=(const PageEditModel&) = delete;

    // The document from a page text (none for a null text), its groups regrouped into
    // column editors and laid out: what Edit does besides making windows.
    void open_document(const char* text);

    void SetDirPrj(const std::string& folder);
    void set_string_arrays(const std::vector<std::string>& media,
                           const std::vector<std::string>& pages,
                           const std::vector<std::string>& sub_pages);
    // The height of the laid-out page.
    int GetWinHeight() const;
    // Appends the page's markup, column groups written back as their tags.
    void GetEditText(std::string& out);
    // The same into a buffer of capacity bytes holding a string: 0 and the buffer unchanged
    // when the markup does not fit after what is there.
    int GetEditText(char* buffer, int capacity);
    // Inserts a text file at the caret.
    void OpenFile(const char* path);
    // Inserts text at the caret in the current format: into the run there when it has that
    // format, splitting a run of another format, or extending the run before the caret.
    void AddStringInCur(const std::string& text);

    // Caret steps over the document (one character, an ASCII word's byte, or an object).
    void NextObject(EDITPOS& pos) const;
    void PrevObject(EDITPOS& pos) const;
    void NextObject() { NextObject(m_Caret); }
    void PrevObject() { PrevObject(m_Caret); }
    void HomeObject();
    void EndObject();
    // Up and Down: 0 on the first or last row, where nothing moves.
    int UpObject();
    int DownObject();
    // The position End gives on the last row.
    EDITPOS document_end() const;
    // The caret at a point of the document (negative coordinates taken as 0).
    void GetLinkWordChar(int x, int y);
    // The caret's x, the top of its row and the row's height.
    void RePostitionCaret(int& x, int& y, int& height);
    // Adds to x the width from a row start to a position.
    void GetProperX(int& x, const EDITPOS& row_start, const EDITPOS& pos);
    int GetTextLength(const CLink* pLink, int from_word, int from_char, int to_word,
                      int to_char) const;
    int GetProperCharHeight();
    // The width the caret steps over an object.
    int caret_width_of(CLink& link);
    // The row a position stands in (the last row starting at or before it) and its top.
    int row_of(const EDITPOS& pos, int* top = nullptr) const;

    // Elements in the current format.
    void InitLink(CLink* pLink) const;
    int IsFontSame(const CLink* pLink) const;
    static int IsFontSameEachother(const CLink* a, const CLink* b);
    int footnote_value() const;
    // Inserts an element at the caret, splitting a run the caret stands in, merging a run of
    // the same format into the run before it; the element then belongs to the list or is gone.
    void InsertLinkInCurr(CLink* pLink, CMyList* pList);

    // Backspace and Delete; 0 when nothing changed.
    int OnBack();
    int OnDelete();
    // The text a typed character code inserts (empty for none). A lead byte waits for its
    // trail byte in a buffer all editors share.
    static std::string text_for_char(unsigned code);
    static void clear_pending_lead();

    // The selection in document order; empty when its ends are equal.
    bool has_selection() const { return !(m_SelAnchor == m_SelEnd); }
    void ordered_selection(EDITPOS& from, EDITPOS& to) const;
    // Takes the selection out of the document into the list given (appended in order); 0 when
    // it is empty. The columns of a group taken stay, for the group may come back.
    int take_selection(CMyList& into);
    // Copies of what take_selection would take; the document stays.
    void copy_selection(CMyList& into) const;
    // Deletes the elements of a list that leaves the editor for good, with the column editors
    // of its groups when no group of the document still uses them.
    void release_list(CMyList* list);
    void ClearBuff();
    int IsBuffEmpty() const;
    // The current format of new text.
    void set_footnote(int superscript, int subscript);

    // Regrouping: column groups of the parsed page become group elements whose columns live
    // in column editors. A group whose tags do not form a whole group stays as it is.
    void PrevCreateList();
    // The layout: tidies the document, then fills the row table.
    void SetRow();

    // Layout steps, as the rows are made.
    int GetLineMaxHeight(CMyList* pList, const platform::gdi::RECT& rc, int& x, int& height,
                         int& link, int& word, int& chr);
    int GetTextLineMaxHeight(const platform::gdi::RECT& rc, CLink* pLink, int& x, int& height,
                             int& word, int& chr);
    int GetObjectLineMaxHeight(const platform::gdi::RECT& rc, int w, int h, int& x, int& height);
    int GetLinkWordNum(const CLink* pLink) const;
    // Width of an unbroken word in the run's font.
    int GetWordWidth(const platform::gdi::LogFont& font, std::string_view word) const;

    // The run's font as layout and drawing build it; its pixel height.
    platform::gdi::LogFont run_font(const CLink& link) const;
    static int font_pixel_height(const platform::gdi::LogFont& font);
    // What an object measures; false for kinds that take no room.
    bool object_size(CLink& link, int& w, int& h);
    static unsigned box_bitmap_for_layout(const CLink& link);
    static unsigned box_bitmap_for_drawing(const CLink& link);
    // The column editors of a group element that exist, by column; empty for a group whose
    // index or count is out of range, or whose editors are gone.
    std::vector<PageEditModel*> columns_of(const CLink& group) const;
    static int column_count(const CLink& group);
    int group_height(const CLink& group) const;
    // The file a page names, against the project folder when the name is relative.
    std::string resolve_name(const std::string& name) const;

    // The row the caret stands in, and the scroll that brings it into view: 1 when
    // m_nViewportY changed.
    int caret_row() const;
    int scroll_to_caret();

    // Deletes the group's column editors and clears their entries.
    void DeleteMColumn(CLink* pGroup);
    // Whether a group of the document carries this group index.
    bool group_index_in_use(int index) const;
    // The first group index with no column editors that no group of the document carries
    // (a group whose editors are gone keeps its index); -1 when all are taken.
    int free_group_index() const;
    static int group_index_of(const CLink& group);
    // A group taken or copied out of an editor carries the editor's mark in the slot after
    // its index (never written as markup): its index means something only in that editor.
    void mark_group(CLink& group) const;
    // A group pasted from another editor has no columns here: its index is dropped, so it
    // lays out and is written as empty columns and never takes another group's.
    void unmark_foreign_group(CLink& group) const;
    int element_count() const;
    CLink* element_at(int index) const;

    PageEditModel* m_pColumnEdit[kMaxGroups][kMaxColumns] = {};
    CWordAnalyzer m_WordAnalyzer;
    CMyList* m_pList = nullptr;
    CMyList* m_pBuffer = nullptr;
    ROW m_Row[kRowCount];
    int m_nCharSpace = 0;
    int m_nLineSpace = 2;
    platform::gdi::RECT m_rcClient{};
    std::uint32_t m_crHotLink = 0;  // COLORREF
    EDITPOS m_Caret{0, 0, 0};
    EDITPOS m_SelAnchor{0, 0, 0};
    EDITPOS m_SelEnd{0, 0, 0};
    int m_bSelShown = 0;
    int m_bShiftSel = 0;
    std::string m_strFace = "Arial";
    int m_nSize = 28;
    int m_nRed = 0, m_nGreen = 0, m_nBlue = 0;
    int m_nHotLink = kNoHotLink;
    int m_bItalic = 0, m_bBold = 0, m_bUnderline = 0;
    int m_bSuperscript = 0, m_bSubscript = 0;
    int m_nViewportY = 0;
    double m_dScale = 1.0;
    int m_nEditID = -1;
    std::vector<std::string> m_arrMedia;
    std::vector<std::string> m_arrPages;
    std::vector<std::string> m_arrSubPages;
    std::string m_strDirPrj;

protected:
    // A column editor, made without a window; the window side makes its own kind.
    virtual PageEditModel* new_column_editor();
    // Sets a column editor up for column c of group g at the width given.
    virtual void start_column_editor(PageEditModel* editor, int group, int column, int width);
    // The natural size of an image's picture or a formula, loading it first; false when it
    // cannot be loaded. The model alone loads nothing.
    virtual bool picture_size(CLink& link, int& w, int& h);
    virtual bool formula_size(CLink& link, int& w, int& h);
    // A group taken out of the document: the window side hides its columns.
    virtual void group_taken(CLink&) {}

    // Sets the last column's width from the editor's width; never below 0.
    void fit_last_column(CLink& group) const;
    void start_group_columns(CLink& group);

private:
    void duplicate_groups();
    void delete_groups();
    void count_choices();
    void tidy();
    void remove_element(int index);
    bool group_tags_whole(CLink* multi, int groups_made) const;
    void lay_out_rows();

    // This editor's mark on the groups it gives away.
    const int serial_;

    // Widths of words measured during one layout, by font and word: a page repeats them.
    mutable std::unordered_map<std::string, int> word_widths_;
};

}  // namespace hypertext
