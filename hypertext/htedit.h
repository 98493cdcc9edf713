#pragma once
// CHTEdit: the page editor control. A child window over one page's markup: the document and
// its layout come from PageEditModel; this class adds the window, the column editors' windows,
// the drawing of rows and elements and the pictures and formulas a page loads.

#include "hypertext/edit_model.h"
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

class HYPERTEXT_API CHTEdit : public CWnd, public hypertext::PageEditModel {
public:
    CHTEdit();
    ~CHTEdit() override;

    void SetStringArray(CStringArray* pMedia, CStringArray* pPages, CStringArray* pSubPages);
    // Makes the window and the document; 1, or 0 when the window cannot be made.
    int Edit(platform::mfc::HWND hParent, CRect rect, platform::mfc::COLORREF crHotLink,
             const char* lpszText, int nCharSpace, int nLineSpace, double dScale);
    using PageEditModel::GetEditText;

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

    int OnCreate(platform::mfc::LPCREATESTRUCT lpCreateStruct);
    void OnDestroy();
    void OnTimer(platform::mfc::UINT_PTR nIDEvent);
    BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
    void OnActivate(UINT nState, CWnd* pWndOther, BOOL bMinimized);
    void OnPaint();

    DECLARE_MESSAGE_MAP()

private:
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

// The box bitmaps, drawn in code, in the library's resource module.
platform::user::HINSTANCE edit_resource_module();

}  // namespace hypertext
