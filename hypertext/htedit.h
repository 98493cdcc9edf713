#pragma once
// CHTEdit: the page editor control. A child window over one page's markup: the document and
// its layout come from PageEditModel; this class adds the window, the column editors' windows,
// the drawing of rows and elements and the pictures and formulas a page loads.

#include "hypertext/edit_model.h"
#include "hypertext/format_target.h"
#include "hypertext/htedit_seams.h"
#include "platform/mfc/afxwin.h"

using platform::mfc::BOOL;
using platform::mfc::CBitmap;
using platform::mfc::CDC;
using platform::mfc::CMenu;
using platform::mfc::CPoint;
using platform::mfc::CRect;
using platform::mfc::CStringArray;
using platform::mfc::CWnd;
using platform::mfc::DWORD;
using platform::mfc::UINT;

class HYPERTEXT_API CHTEdit : public CWnd,
                              public hypertext::PageEditModel,
                              public hypertext::FormatTarget {
public:
    CHTEdit();
    ~CHTEdit() override;

    void SetStringArray(CStringArray* pMedia, CStringArray* pPages, CStringArray* pSubPages);
    // Makes the window and the document; 1, or 0 when the window cannot be made.
    int Edit(platform::mfc::HWND hParent, CRect rect, platform::mfc::COLORREF crHotLink,
             const char* lpszText, int nCharSpace, int nLineSpace, double dScale);
    using PageEditModel::GetEditText;
    // Inserts a text file at the caret, with the wait cursor while it is read.
    void OpenFile(const char* path);

    // Drawing (rows laid out by SetRow).
    int DrawMyList(CDC* pDC, CMyList* pList, ROW* pRow, CRect rc);
    void ShowMyList(CDC* pDC, CMyList* pList, ROW* pRow, CRect rc, int bSelected);
    void ShowMyListOneLine(CDC* pDC, CMyList* pList, int& x, int nTop, int& nHeight, int nFromLink,
                           int nFromWord, int nFromChar, int nToLink, int nToWord, int nToChar,
                           int bSelected);
    void ShowTextOneLink(CDC* pDC, CLink* pLink, int& x, int nTop, int nHeight, int nFromWord,
                         int nFromChar, int nToWord, int nToChar, int bSelected);
    void ShowImageOneLink(CDC* pDC, CLink* pLink, int& x, int nTop, int nHeight, int bSelected);
    void ShowFormulaOneLink(CDC* pDC, CLink* pLink, int& x, int nTop, int nHeight, int bSelected);
    void ShowScoreOneLink(CDC* pDC, CLink* pLink, int& x, int nTop, int nHeight, int bSelected);
    void ShowEditOneLink(CDC* pDC, CLink* pLink, int& x, int nTop, int nHeight, int bSelected);
    void ShowBmpOneLink(CDC* pDC, unsigned nBitmapID, int& x, int nTop, int nHeight, int bSelected);
    void ShowMColumnOneLink(CDC* pDC, CLink* pGroup, int x, int nTop, int nHeight, int bSelected);

    // Painting and scrolling.
    void ExcludeChildWndClip(CWnd* pWnd, CDC* pDC, CWnd* pSingle);
    // Scrolls the caret's row into view; 1 when the origin changed.
    int SetMyViewPort(CDC* pDC);
    // Destroys the windows of a group's column editors; the editors stay.
    void DestroyMColumn(CLink* pGroup);
    CHTEdit* column_editor(int group, int column) const;

    // The caret on screen: made 2 pixels wide, its foot on its row's bottom.
    void place_caret();
    // Repaints a range of rows in the selected or the normal style.
    void ReShowPartSelected(CDC* pDC, int nLink1, int nWord1, int nChar1, int nLink2, int nWord2,
                            int nChar2, int bSelected);
    // Makes the caret of the host's own, and the 3-pixel caret bitmap.
    void EditMyList(CDC* pDC, CMyList* pList, ROW* pRow, CRect rc);
    static int CreateCaretBmp(CDC* pDC, int nHeight, CBitmap* pBitmap);

    // Cut and copy: the selection into the copy buffer and, for a cut to the clipboard,
    // onto the clipboard, which is opened first so a busy one loses nothing.
    int OnCut(CMyList* pList, int bToClip);
    void OnCopy(CMyList* pList);
    // The private clipboard item: a list of this process's editors.
    static void AddpListToClip(CMyList*& pList);
    static int GetpListFromClip(CMyList*& pList);
    void EmptyMyClip();
    void PastBmpCopy();
    // Writes a DIB block's picture as a 24-bit bitmap file; false when it cannot.
    static bool write_bitmap_file(const std::vector<std::uint8_t>& dib, const std::string& path);

    // Toolbar and current format from the text at the caret; 0 without a tool window or
    // text there.
    int ResetToolBar();
    hypertext::FormatToolbar* tool_bar() const;

    // What the tool window and the symbol table ask of the editor.
    CWnd* format_target_window() override { return this; }
    void forward_key(UINT message, platform::mfc::WPARAM wParam,
                     platform::mfc::LPARAM lParam) override;
    void post_format_notification(UINT message, platform::mfc::WPARAM wParam,
                                  platform::mfc::LPARAM lParam) override;
    void insert_symbol(const std::string& symbol) override;
    // The size list's 37 entries and the size each stands for.
    static int size_of_entry(int index);
    static int entry_of_size(int size);

    // Properties of the element at a point of the document.
    void OnPro(CPoint point);
    // The menu's and the tool window's cut, copy, hot-link and paste items, enabled as the
    // selection and the clipboard allow.
    void update_command_state();

    // Commands (each goes to the column editor being edited, when that is another).
    void OnInsertCopy();
    void OnInsertCut();
    void OnInsertPaste();
    void OnInsertBond();
    void OnInsertItalic();
    void OnInsertULine();
    void OnInsertImage();
    void OnInsertFomular();
    void OnInsertEdit();
    void OnInsertCheck();
    void OnInsertChoice();
    void OnInsertPageScore();
    void OnInsertTotalScore();
    void OnInsertPageTotalScore();
    void OnInsertMColumn();
    void OnInsertHLink();
    void OnSelchangeComboSize();
    void OnSelchangeComboFont();
    void OnbtnFootDown();
    void OnbtnFootUp();
    void OnbtnPro();
    void OnInsertSymbol();
    void OnInsertTxt();
    platform::mfc::LRESULT OnSelchangeComboColor(platform::mfc::WPARAM wParam,
                                                 platform::mfc::LPARAM lParam);

    // Message handlers, public so a host or a test can drive them.
    void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    void OnKeyUp(UINT nChar, UINT nRepCnt, UINT nFlags);
    void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags);
    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnMouseMove(UINT nFlags, CPoint point);
    void OnLButtonUp(UINT nFlags, CPoint point);
    void OnLButtonDblClk(UINT nFlags, CPoint point);
    void OnRButtonDown(UINT nFlags, CPoint point);
    void OnRButtonUp(UINT nFlags, CPoint point);

    CBitmap* m_pMemBitmap = nullptr;
    CWnd* m_pToolBar = nullptr;
    platform::mfc::HCURSOR m_hCursorIBeam = nullptr;
    platform::mfc::HCURSOR m_hCursorArrow = nullptr;
    CPoint m_ptRButton{0, 0};
    CMenu m_Menu;

protected:
    hypertext::PageEditModel* new_column_editor() override;
    void start_column_editor(hypertext::PageEditModel* editor, int group, int column,
                             int width) override;
    bool picture_size(CLink& link, int& w, int& h) override;
    bool formula_size(CLink& link, int& w, int& h) override;
    void group_taken(CLink& group) override;

    int OnCreate(platform::mfc::LPCREATESTRUCT lpCreateStruct);
    void OnDestroy();
    void OnTimer(platform::mfc::UINT_PTR nIDEvent);
    BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
    void OnActivate(UINT nState, CWnd* pWndOther, BOOL bMinimized);
    void OnPaint();

    DECLARE_MESSAGE_MAP()

private:
    // The editor that takes a command: the column editor being edited, or this one.
    CHTEdit* command_target();
    // After an edit: a new layout, then the window invalidated or the rows drawn at once,
    // then the caret.
    void refresh_after_edit(bool invalidate);
    // After typing: a new layout and repaint, the caret scrolled into view.
    void refresh_after_typing();
    void after_caret_move(bool scroll, bool shift_selection, const EDITPOS& old_end);
    // A reformat of the selection: taken out in memory, each element changed by change and
    // put back, the range shown selected again.
    void reformat_selection(const std::function<void(CLink&)>& change);
    void insert_and_refresh(CLink* link);
    // Places the list on the clipboard, which the caller holds open.
    static void place_list(CMyList* list);
    bool dragging_ = false;

    void draw_missing_frame(CDC* pDC, int& x, int nTop, int nHeight, int bSelected);
    // The element's loaded picture or formula at w x h with its top-left at (x, y).
    void draw_picture(CDC* pDC, CLink& link, int x, int y, int w, int h, DWORD rop);
    void draw_formula(CDC* pDC, CLink& link, int x, int y, int w, int h, DWORD rop);
};

// The process-wide state every editor shares.
extern HYPERTEXT_API platform::mfc::CWnd* g_pSymbolDlg;
extern HYPERTEXT_API UINT g_nClipFormat;
extern HYPERTEXT_API int g_nActiveEditID;

namespace hypertext {

// The format toolbar the main editor opens over itself and the special-symbol dialog; both
// come with the editor's dialogs, and until then no window is made (null).
CWnd* create_format_toolbar(CHTEdit* pOwner);
CWnd* create_symbol_dialog(CHTEdit* pOwner);

// The hot-link dialog's fields preset from an element's 18 hot-link slots (the media entry the
// last whose leading number is the first argument's), and the slots a dialog's answer writes.
HYPERTEXT_API HotLinkFields hotlink_preset(const LINKVALUE* hot,
                                           const std::vector<std::string>& media);
HYPERTEXT_API void hotlink_apply(const HotLinkFields& fields, LINKVALUE* hot);

// The box bitmaps, drawn in code, in the library's resource module.
platform::user::HINSTANCE edit_resource_module();

}  // namespace hypertext
