// The page editor's window: creation, the column editors' windows, the timer, painting,
// scrolling to the caret and teardown.
#include <algorithm>

#include "hypertext/htedit.h"
#include "platform/user/clipboard.h"
#include "platform/user/icons.h"
#include "platform/user/input.h"

namespace user = platform::user;
using platform::mfc::CClientDC;
using platform::mfc::CPaintDC;
using platform::mfc::CString;

// Creates and tears down the editor's window, and keeps its menu, tool window, painting and scroll
// position in step with the page. One class serves the top editor, whose m_nEditID is -1, and the
// column editors inside it, which get ids from 0 up. Edit sets up either kind; only a call with
// text starts the timer and makes a tool window. The symbol table, clipboard format and active id
// are globals shared by all of them, and the top editor's OnDestroy removes the symbol table.
CWnd* g_pSymbolDlg = nullptr;
// Zero until Edit registers the format; registering the same name again gives the same number, so
// each editor may do it.
UINT g_nClipFormat = 0;
// The m_nEditID of the editor in use. OnPaint compares the two before it places the caret.
int g_nActiveEditID = -1;

namespace {

constexpr UINT kTimerID = 1;
// In milliseconds, so command states follow the selection and the clipboard about three times a
// second.
constexpr UINT kTimerPeriod = 300;
constexpr int kToolBarGap = 20;

// These ids appear again as plain numbers in the message map below; a change has to be made in
// both places.
constexpr UINT kCmdCopy = 53003;
constexpr UINT kCmdCut = 53004;
constexpr UINT kCmdPaste = 53005;
constexpr UINT kCmdHotLink = 53018;
constexpr UINT kCmdSymbols = 52768;

// CS_DBLCLKS is what makes the window receive double clicks, which the message map handles. With
// no background brush the system does not erase the window before a paint.
const char* editor_class(user::HCURSOR cursor) {
    return platform::mfc::AfxRegisterWndClass(
        user::CS_VREDRAW | user::CS_HREDRAW | user::CS_DBLCLKS, cursor, nullptr, nullptr);
}

}  // namespace

BEGIN_MESSAGE_MAP(CHTEdit, CWnd)
ON_WM_CREATE()
ON_WM_DESTROY()
ON_WM_TIMER()
ON_WM_SETCURSOR()
ON_WM_ACTIVATE()
ON_WM_PAINT()
ON_WM_KEYDOWN()
ON_WM_KEYUP()
ON_WM_CHAR()
ON_WM_LBUTTONDOWN()
ON_WM_MOUSEMOVE()
ON_WM_LBUTTONUP()
ON_WM_LBUTTONDBLCLK()
ON_WM_RBUTTONDOWN()
ON_WM_RBUTTONUP()
ON_COMMAND(53003, OnInsertCopy)
ON_COMMAND(53004, OnInsertCut)
ON_COMMAND(53005, OnInsertPaste)
ON_COMMAND(53006, OnInsertBond)
ON_COMMAND(53007, OnInsertItalic)
ON_COMMAND(53008, OnInsertULine)
ON_COMMAND(53009, OnInsertImage)
ON_COMMAND(53010, OnInsertFomular)
ON_COMMAND(53011, OnInsertEdit)
ON_COMMAND(53012, OnInsertCheck)
ON_COMMAND(53013, OnInsertChoice)
ON_COMMAND(53014, OnInsertPageScore)
ON_COMMAND(53015, OnInsertTotalScore)
ON_COMMAND(53016, OnInsertPageTotalScore)
ON_COMMAND(53017, OnInsertMColumn)
ON_COMMAND(53018, OnInsertHLink)
ON_CBN_SELCHANGE(53024, OnSelchangeComboSize)
ON_CBN_SELCHANGE(53025, OnSelchangeComboFont)
ON_COMMAND(53026, OnbtnFootDown)
ON_COMMAND(53027, OnbtnFootUp)
ON_COMMAND(53028, OnbtnPro)
ON_COMMAND(52768, OnInsertSymbol)
ON_COMMAND(52770, OnInsertTxt)
ON_MESSAGE(2028, OnSelchangeComboColor)
END_MESSAGE_MAP()

CHTEdit::CHTEdit() = default;

// The window has to go here and not in the base destructor: by then the object is no longer a
// CHTEdit and its own OnDestroy would not be reached.
CHTEdit::~CHTEdit() {
    // A host that deletes the editor with its window still up gets the same teardown as one
    // that destroys the window first: the timer, the symbol table and the column windows go.
    if (m_hWnd && user::IsWindow(m_hWnd)) DestroyWindow();
    delete m_pMemBitmap;
    if (m_nEditID == -1) {
        delete m_pToolBar;
        m_pToolBar = nullptr;
    }
}

// Copies the names, so the caller's arrays need not outlive the call. A null array leaves its list
// empty.
void CHTEdit::SetStringArray(CStringArray* pMedia, CStringArray* pPages, CStringArray* pSubPages) {
    auto copy = [](CStringArray* from, std::vector<std::string>& to) {
        to.clear();
        if (!from) return;
        for (platform::mfc::INT_PTR i = 0; i < from->GetSize(); ++i)
            to.emplace_back(static_cast<const char*>(from->GetAt(i)));
    };
    copy(pMedia, m_arrMedia);
    copy(pPages, m_arrPages);
    copy(pSubPages, m_arrSubPages);
}

// Returns 0 if the window cannot be made, otherwise 1. OnCreate runs inside CreateEx, before the
// fields below are set. A null lpszText, as start_column_editor passes, gives an editor without
// timer or tool window.
int CHTEdit::Edit(platform::mfc::HWND hParent, CRect rect, platform::mfc::COLORREF crHotLink,
                  const char* lpszText, int nCharSpace, int nLineSpace, double dScale) {
    m_hCursorIBeam = user::LoadCursor(nullptr, user::IDC_IBEAM);
    m_hCursorArrow = user::LoadCursor(nullptr, user::IDC_ARROW);
    if (!CreateEx(user::WS_EX_TRANSPARENT, editor_class(m_hCursorIBeam), "",
                  user::WS_CHILD | user::WS_VISIBLE, rect.left, rect.top, rect.Width(),
                  rect.Height(), hParent, 0))
        return 0;
    g_nClipFormat = user::RegisterClipboardFormat("super text edit");
    m_dScale = dScale;
    // The first editor to get here makes the symbol table, hidden; later ones find it and share
    // it.
    if (!g_pSymbolDlg) {
        g_pSymbolDlg = hypertext::create_symbol_dialog(this);
        if (g_pSymbolDlg) g_pSymbolDlg->ShowWindow(user::SW_HIDE);
    }
    CRect window;
    GetWindowRect(&window);
    m_rcClient = CRect(0, 0, window.Width(), window.Height());
    m_crHotLink = crHotLink;
    m_nCharSpace = nCharSpace;
    m_nLineSpace = nLineSpace;
    // Each editor starts as the top one; start_column_editor gives a column its own id after this
    // call returns.
    m_nEditID = g_nActiveEditID = -1;
    if (lpszText) {
        SetTimer(kTimerID, kTimerPeriod);
        m_pToolBar = hypertext::create_format_toolbar(this);
        if (m_pToolBar) {
            CRect bar;
            m_pToolBar->GetWindowRect(&bar);
            // Places the tool window above the editor: with the editor's top at 300 and a bar 40
            // high, it goes to 300 - 40 - 20 = 240.
            m_pToolBar->SetWindowPos(nullptr, window.left, window.top - bar.Height() - kToolBarGap,
                                     0, 0, user::SWP_NOSIZE | user::SWP_NOZORDER);
            m_pToolBar->ShowWindow(user::SW_SHOW);
        }
    }
    // Drops the menu of an earlier call, so a second Edit does not add to it or leak it.
    m_Menu.DestroyMenu();
    m_Menu.CreatePopupMenu();
    m_Menu.AppendMenu(user::MF_STRING, kCmdCut, "剪切(&T)");
    m_Menu.AppendMenu(user::MF_STRING, kCmdCopy, "复制(&C)");
    m_Menu.AppendMenu(user::MF_STRING, kCmdPaste, "粘贴(&P)");
    m_Menu.AppendMenu(user::MF_SEPARATOR);
    m_Menu.AppendMenu(user::MF_STRING, kCmdHotLink, "热链接(&H)");
    open_document(lpszText);
    return 1;
}

// Makes columns that can have windows, which lets the casts to CHTEdit in this class succeed.
hypertext::PageEditModel* CHTEdit::new_column_editor() { return new CHTEdit; }

// Gives null for indexes out of range, for an empty slot and for a column that is not a CHTEdit.
CHTEdit* CHTEdit::column_editor(int group, int column) const {
    if (group < 0 || group >= hypertext::kMaxGroups || column < 0 ||
        column >= hypertext::kMaxColumns)
        return nullptr;
    return dynamic_cast<CHTEdit*>(m_pColumnEdit[group][column]);
}

void CHTEdit::start_column_editor(hypertext::PageEditModel* editor, int group, int column,
                                  int width) {
    auto* column_edit = dynamic_cast<CHTEdit*>(editor);
    if (!column_edit || !m_hWnd) {
        // Without a window here, or with a plain model as the column, there is nothing to host, so
        // the base class does the work.
        PageEditModel::start_column_editor(editor, group, column, width);
        return;
    }
    column_edit->m_strDirPrj = m_strDirPrj;
    if (!column_edit->m_hWnd)
        column_edit->Edit(m_hWnd, CRect(0, 0, width, 0), m_crHotLink, nullptr, m_nCharSpace,
                          m_nLineSpace, 1.0);
    // Edit took this rectangle from the new window; it is set again so that the SetRow below lays
    // the column out at the wanted width, also when the window already existed.
    column_edit->m_rcClient = CRect(0, 0, width, 0);
    if (column_edit->m_hWnd) column_edit->ShowWindow(user::SW_HIDE);
    // Must follow Edit, which resets the id to -1. Since column is less than kMaxColumns, no two
    // columns share an id: if kMaxColumns were 4, group 2, column 1 would be 9.
    column_edit->m_nEditID = group * hypertext::kMaxColumns + column;
    column_edit->SetRow();
}

// Closes the columns' windows only; the editor objects are not deleted here.
void CHTEdit::DestroyMColumn(CLink* pGroup) {
    for (PageEditModel* column : columns_of(*pGroup)) {
        auto* editor = dynamic_cast<CHTEdit*>(column);
        if (editor && editor->m_hWnd) editor->DestroyWindow();
    }
}

int CHTEdit::OnCreate(platform::mfc::LPCREATESTRUCT lpCreateStruct) {
    if (CWnd::OnCreate(lpCreateStruct) == -1) return -1;
    SetFocus();
    g_nActiveEditID = m_nEditID;
    return 0;
}

void CHTEdit::OnDestroy() {
    // The cursors are the system's shared ones; nothing to free.
    m_hCursorIBeam = m_hCursorArrow = nullptr;
    // Columns leave the timer and the shared symbol table alone, so closing one column does not
    // take the table from the rest.
    if (m_nEditID == -1) {
        KillTimer(kTimerID);
        if (g_pSymbolDlg) {
            g_pSymbolDlg->DestroyWindow();
            delete g_pSymbolDlg;
            // The null lets the next Edit make a new table and keeps OnTimer from reading a
            // deleted one.
            g_pSymbolDlg = nullptr;
        }
    }
    CWnd::OnDestroy();
}

void CHTEdit::update_command_state() {
    // The clipboard can be held by another program; the states then stay as they are until a later
    // tick.
    if (!user::OpenClipboard(m_hWnd)) return;
    const bool selection = has_selection();
    // Any one of the editor's own format, plain text or a bitmap is enough to offer Paste.
    const bool paste = user::IsClipboardFormatAvailable(g_nClipFormat) ||
                       user::IsClipboardFormatAvailable(user::CF_TEXT) ||
                       user::IsClipboardFormatAvailable(user::CF_BITMAP);
    user::CloseClipboard();
    const UINT on = user::MF_ENABLED, off = user::MF_GRAYED;
    for (UINT id : {kCmdCut, kCmdCopy, kCmdHotLink})
        m_Menu.EnableMenuItem(id, selection ? on : off);
    m_Menu.EnableMenuItem(kCmdPaste, paste ? on : off);
    // The tool window shows a command it cannot take grey.
    if (hypertext::FormatToolbar* bar = tool_bar()) {
        for (UINT id : {kCmdCut, kCmdCopy, kCmdHotLink}) bar->set_indeterminate(id, !selection);
        bar->set_indeterminate(kCmdPaste, !paste);
    }
}

void CHTEdit::OnTimer(platform::mfc::UINT_PTR nIDEvent) {
    if (nIDEvent == kTimerID) {
        // Once the tool window is gone the timer stops itself.
        if (!m_pToolBar || !m_pToolBar->m_hWnd) {
            KillTimer(kTimerID);
            return;
        }
        // The column being edited decides what can be cut or pasted.
        command_target()->update_command_state();
        if (hypertext::FormatToolbar* bar = tool_bar())
            bar->set_checked(kCmdSymbols, g_pSymbolDlg && g_pSymbolDlg->m_hWnd &&
                                              g_pSymbolDlg->IsWindowVisible());
        // The call above set the column's own menu; this window's Cut, Copy and link entries are
        // set here from the column's selection.
        if (command_target() != this) {
            const CHTEdit* column = command_target();
            const UINT state = column->has_selection() ? user::MF_ENABLED : user::MF_GRAYED;
            for (UINT id : {kCmdCut, kCmdCopy, kCmdHotLink}) m_Menu.EnableMenuItem(id, state);
        }
    }
    CWnd::OnTimer(nIDEvent);
}

BOOL CHTEdit::OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message) {
    if (nHitTest == user::HTCLIENT) {
        user::SetCursor(m_hCursorIBeam);
        // TRUE ends the handling, so the default does not replace the cursor; outside the client
        // area the base class chooses it.
        return platform::mfc::TRUE;
    }
    return CWnd::OnSetCursor(pWnd, nHitTest, message);
}

void CHTEdit::OnActivate(UINT nState, CWnd* pWndOther, BOOL bMinimized) {
    CWnd::OnActivate(nState, pWndOther, bMinimized);
    g_nActiveEditID = m_nEditID;
}

void CHTEdit::OnPaint() {
    // Constructed before the test for a page: it marks the window as painted, and without it
    // Windows would keep sending WM_PAINT.
    CPaintDC dc(this);
    if (!m_pList) return;
    SetRow();
    // Has to come before the draw, so that the page does not paint over the column windows.
    ExcludeChildWndClip(this, &dc, nullptr);
    DrawMyList(&dc, m_pList, m_Row, CRect(m_rcClient));
    if (has_selection())
        ReShowPartSelected(&dc, m_SelAnchor.nLink, m_SelAnchor.nWord, m_SelAnchor.nChar,
                           m_SelEnd.nLink, m_SelEnd.nWord, m_SelEnd.nChar, 1);
    // One caret per thread: only the editor being edited shows it.
    if (g_nActiveEditID == m_nEditID) place_caret();
}

void CHTEdit::group_taken(CLink& group) { DestroyMColumn(&group); }

// Cuts child windows out of the DC's clip region: pSingle alone if given, otherwise each direct
// child. ExcludeClipRect reads the rectangle in the DC's logical units, so call this while the
// viewport origin is still 0, 0, as OnPaint and refresh_after_edit do.
void CHTEdit::ExcludeChildWndClip(CWnd* pWnd, CDC* pDC, CWnd* pSingle) {
    auto exclude = [&](CWnd* child) {
        CRect rc;
        child->GetWindowRect(&rc);
        pWnd->ScreenToClient(&rc);
        pDC->ExcludeClipRect(&rc);
    };
    if (pSingle) {
        exclude(pSingle);
        return;
    }
    for (CWnd* child = pWnd->GetWindow(user::GW_CHILD); child;
         child = child->GetWindow(user::GW_HWNDNEXT))
        exclude(child);
}

// Returns 1 when scroll_to_caret reports a scroll, which callers take as the sign to invalidate
// the window. On 0 the DC's origin is left as it was, and a null DC is allowed.
int CHTEdit::SetMyViewPort(CDC* pDC) {
    if (!scroll_to_caret()) return 0;
    if (pDC) pDC->SetViewportOrg(0, m_nViewportY);
    return 1;
}
