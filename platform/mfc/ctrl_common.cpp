/*
 * Drives the up-down, tab, tooltip, toolbar, status bar, tree and list controls by packing
 * arguments into messages and structs and unpacking the answers. Create comes first, since it
 * registers the common control classes and gives the object its window. Convenience overloads fill
 * a struct, set the mask bits for the fields they filled, and pass it to the overload that sends
 * it. CImageList is no window: it owns an image list handle and destroys it with itself, while
 * lists that controls hand back come in wrappers that own nothing.
 */
#include "platform/mfc/ctrl_common.h"

#include <map>
#include <memory>

#include "platform/user/resources.h"

namespace platform::mfc {

namespace user = platform::user;

// DYNCREATE also lets the run-time class make a CImageList, which needs its default constructor.
// The window classes below have type information only.
IMPLEMENT_DYNCREATE(CImageList, CObject)
IMPLEMENT_DYNAMIC(CSpinButtonCtrl, CWnd)
IMPLEMENT_DYNAMIC(CTabCtrl, CWnd)
IMPLEMENT_DYNAMIC(CToolTipCtrl, CWnd)
IMPLEMENT_DYNAMIC(CToolBarCtrl, CWnd)
IMPLEMENT_DYNAMIC(CStatusBarCtrl, CWnd)
IMPLEMENT_DYNAMIC(CTreeCtrl, CWnd)
IMPLEMENT_DYNAMIC(CListCtrl, CWnd)

namespace {

// Registers the common control classes before each creation, as the class name must be known by
// then. No caption is passed; text is set by later messages.
BOOL create_control(CWnd* wnd, const char* cls, DWORD style, const RECT& rect, CWnd* parent,
                    UINT id) {
    user::InitCommonControls();
    return wnd->CWnd::Create(cls, nullptr, style, rect, parent, id);
}

// Shorten the casts of struct addresses and handles to message parameters. The pointed-to struct
// need only live until SendMessage returns, which is why locals serve throughout.
LPARAM lp(const void* p) { return reinterpret_cast<LPARAM>(p); }
WPARAM wp(const void* p) { return reinterpret_cast<WPARAM>(p); }

// The image list a control gave back: a wrapper that owns nothing, kept per thread.
CImageList* image_list_of(HIMAGELIST h) {
    // A control with no earlier image list answers null, and so does the caller's method.
    if (!h) return nullptr;
    struct Unowned {
        void operator()(CImageList* l) const {
            // Detaching first leaves the destructor with a null handle, so deleting the wrapper
            // doesn't destroy a list that belongs to someone else.
            l->Detach();
            delete l;
        }
    };
    // One wrapper for each handle value, so asking again for the same list gives the same pointer.
    // The map deletes the wrappers when the thread ends; callers must not delete them or call
    // DeleteImageList on them.
    static thread_local std::map<HIMAGELIST, std::unique_ptr<CImageList, Unowned>> wrappers;
    auto& slot = wrappers[h];
    if (!slot) {
        slot.reset(new CImageList);
        slot->m_hImageList = h;
    }
    return slot.get();
}

}  // namespace

// Image lists.

CImageList::~CImageList() { DeleteImageList(); }

// The new handle goes through Attach, so this needs an object that holds no list yet.
BOOL CImageList::Create(int cx, int cy, UINT nFlags, int nInitial, int nGrow) {
    return Attach(user::ImageList_Create(cx, cy, nFlags, nInitial, nGrow));
}

// Builds a list from a bitmap strip: cx is the width of one image and the height is the bitmap's
// own. A bitmap of 64 by 15 with cx 16 makes images of 16 by 15.
BOOL CImageList::Create(UINT nBitmapID, int cx, int nGrow, COLORREF crMask) {
    CBitmap bm;
    if (!bm.LoadBitmap(nBitmapID)) return FALSE;
    BITMAP info;
    bm.GetBitmap(&info);
    // The mask plane is needed because Add below turns pixels of colour crMask transparent. The
    // list starts with no images, so the strip's first image gets index 0.
    if (!Create(cx, info.bmHeight, user::ILC_COLOR32 | user::ILC_MASK, 0, nGrow)) return FALSE;
    // Add answers the index of the first new image or -1, so 0 is a success.
    return Add(&bm, crMask) >= 0;
}

// Takes over ownership, but refuses a null handle and refuses to replace a list already held. Call
// Detach or DeleteImageList first to reuse the object.
BOOL CImageList::Attach(HIMAGELIST hImageList) {
    if (!hImageList || m_hImageList) return FALSE;
    m_hImageList = hImageList;
    return TRUE;
}

// Gives up ownership: the caller must destroy the handle, and the object can take another.
HIMAGELIST CImageList::Detach() {
    HIMAGELIST h = m_hImageList;
    m_hImageList = nullptr;
    return h;
}

BOOL CImageList::DeleteImageList() {
    if (!m_hImageList) return FALSE;
    // Detach clears the member before the list is destroyed, so a second call, or the destructor
    // afterwards, finds null and does nothing.
    return user::ImageList_Destroy(Detach());
}

int CImageList::GetImageCount() const { return user::ImageList_GetImageCount(m_hImageList); }
// Either bitmap may be null and is then passed on as a null handle. The static_cast picks
// CBitmap's conversion to HBITMAP.
int CImageList::Add(CBitmap* pbmImage, CBitmap* pbmMask) {
    return user::ImageList_Add(m_hImageList, pbmImage ? static_cast<HBITMAP>(*pbmImage) : nullptr,
                               pbmMask ? static_cast<HBITMAP>(*pbmMask) : nullptr);
}
int CImageList::Add(CBitmap* pbmImage, COLORREF crMask) {
    return user::ImageList_AddMasked(m_hImageList,
                                     pbmImage ? static_cast<HBITMAP>(*pbmImage) : nullptr, crMask);
}
int CImageList::Add(HICON hIcon) { return user::ImageList_AddIcon(m_hImageList, hIcon); }
int CImageList::Replace(int nImage, HICON hIcon) {
    return user::ImageList_ReplaceIcon(m_hImageList, nImage, hIcon);
}
BOOL CImageList::Remove(int nImage) { return user::ImageList_Remove(m_hImageList, nImage); }
BOOL CImageList::Draw(CDC* pDC, int nImage, POINT pt, UINT nStyle) {
    // A null pDC answers FALSE before its m_hDC is touched.
    return pDC && user::ImageList_Draw(m_hImageList, nImage, pDC->m_hDC, pt.x, pt.y, nStyle);
}
COLORREF CImageList::SetBkColor(COLORREF cr) {
    return user::ImageList_SetBkColor(m_hImageList, cr);
}

// Up-down.

BOOL CSpinButtonCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) {
    return create_control(this, "msctls_updown32", dwStyle, rect, pParentWnd, nID);
}
// The upper limit goes in the low word and the lower in the high word. SetRange(-5, 10) sends
// 0xFFFB000A. Limits must fit in 16 signed bits; use SetRange32 for wider ones.
void CSpinButtonCtrl::SetRange(int nLower, int nUpper) {
    SendMessage(user::UDM_SETRANGE, 0, user::MAKELPARAM(nUpper, nLower));
}
void CSpinButtonCtrl::GetRange(int& lower, int& upper) const {
    const auto r = static_cast<DWORD>(SendMessage(user::UDM_GETRANGE));
    // The cast to short brings the sign back: a high word of 0xFFFB becomes -5, where a plain int
    // would read 65531.
    upper = static_cast<short>(user::LOWORD(r));
    lower = static_cast<short>(user::HIWORD(r));
}
// Here each limit has a parameter of its own, the lower in wParam and the upper in lParam, so
// nothing is cut to 16 bits.
void CSpinButtonCtrl::SetRange32(int nLower, int nUpper) {
    SendMessage(user::UDM_SETRANGE32, static_cast<WPARAM>(nLower), nUpper);
}
// Answers the previous position, sign-extended from the low word: 0xFFFE comes back as -2.
int CSpinButtonCtrl::SetPos(int nPos) {
    return static_cast<short>(
        user::LOWORD(SendMessage(user::UDM_SETPOS, 0, user::MAKELPARAM(nPos, 0))));
}
int CSpinButtonCtrl::GetPos() const { return static_cast<int>(SendMessage(user::UDM_GETPOS)); }
// A null pWndBuddy sends a null handle. The answer is the former buddy, looked up through
// FromHandle.
CWnd* CSpinButtonCtrl::SetBuddy(CWnd* pWndBuddy) {
    return FromHandle(reinterpret_cast<HWND>(
        SendMessage(user::UDM_SETBUDDY, wp(pWndBuddy ? pWndBuddy->m_hWnd : nullptr))));
}
CWnd* CSpinButtonCtrl::GetBuddy() const {
    return FromHandle(reinterpret_cast<HWND>(SendMessage(user::UDM_GETBUDDY)));
}
int CSpinButtonCtrl::SetBase(int nBase) {
    return static_cast<int>(SendMessage(user::UDM_SETBASE, static_cast<WPARAM>(nBase)));
}

// Tabs.

BOOL CTabCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) {
    return create_control(this, "SysTabControl32", dwStyle, rect, pParentWnd, nID);
}
// The message answers the new tab's index or -1; this turns it into success or failure, so index 0
// counts as TRUE.
BOOL CTabCtrl::InsertItem(int nItem, TCITEM* pTabCtrlItem) {
    return SendMessage(user::TCM_INSERTITEM, static_cast<WPARAM>(nItem), lp(pTabCtrlItem)) >= 0;
}
BOOL CTabCtrl::InsertItem(int nItem, LPCTSTR lpszItem) {
    TCITEM item;
    // The mask tells the control which fields to read, so a field filled without its bit is
    // ignored.
    item.mask = user::TCIF_TEXT;
    // The cast is needed because the same struct also serves reads, where pszText is a buffer to
    // write to.
    item.pszText = const_cast<char*>(lpszItem);
    return InsertItem(nItem, &item);
}
BOOL CTabCtrl::InsertItem(int nItem, LPCTSTR lpszItem, int nImage) {
    TCITEM item;
    item.mask = user::TCIF_TEXT | user::TCIF_IMAGE;
    item.pszText = const_cast<char*>(lpszItem);
    item.iImage = nImage;
    return InsertItem(nItem, &item);
}
BOOL CTabCtrl::GetItem(int nItem, TCITEM* pTabCtrlItem) const {
    return static_cast<BOOL>(
        SendMessage(user::TCM_GETITEM, static_cast<WPARAM>(nItem), lp(pTabCtrlItem)));
}
BOOL CTabCtrl::SetItem(int nItem, TCITEM* pTabCtrlItem) {
    return static_cast<BOOL>(
        SendMessage(user::TCM_SETITEM, static_cast<WPARAM>(nItem), lp(pTabCtrlItem)));
}
BOOL CTabCtrl::DeleteItem(int nItem) {
    return static_cast<BOOL>(SendMessage(user::TCM_DELETEITEM, static_cast<WPARAM>(nItem)));
}
BOOL CTabCtrl::DeleteAllItems() { return static_cast<BOOL>(SendMessage(user::TCM_DELETEALLITEMS)); }
int CTabCtrl::GetItemCount() const { return static_cast<int>(SendMessage(user::TCM_GETITEMCOUNT)); }
int CTabCtrl::GetCurSel() const { return static_cast<int>(SendMessage(user::TCM_GETCURSEL)); }
// Answers the tab selected before, or -1. Changing the tab this way sends the parent no
// selection-change notice, so the caller must switch pages itself.
int CTabCtrl::SetCurSel(int nItem) {
    return static_cast<int>(SendMessage(user::TCM_SETCURSEL, static_cast<WPARAM>(nItem)));
}
BOOL CTabCtrl::GetItemRect(int nItem, LPRECT lpRect) const {
    return static_cast<BOOL>(
        SendMessage(user::TCM_GETITEMRECT, static_cast<WPARAM>(nItem), lp(lpRect)));
}
// Changes lpRect in place. TRUE turns a display area into the window rectangle around it; FALSE
// turns a window rectangle into the area left for pages.
void CTabCtrl::AdjustRect(BOOL bLarger, LPRECT lpRect) {
    SendMessage(user::TCM_ADJUSTRECT, static_cast<WPARAM>(bLarger), lp(lpRect));
}
// Only the handle goes to the control; pImageList still owns the list and must outlive its use
// there. The answer is the former list in a wrapper that owns nothing.
CImageList* CTabCtrl::SetImageList(CImageList* pImageList) {
    return image_list_of(reinterpret_cast<HIMAGELIST>(SendMessage(
        user::TCM_SETIMAGELIST, 0, lp(pImageList ? pImageList->m_hImageList : nullptr))));
}

// Tooltips.

BOOL CToolTipCtrl::Create(CWnd* pParentWnd, DWORD dwStyle) {
    // This Create doesn't use create_control, so it must register the classes itself. The window
    // is a popup of zero size, since the tip gets its place and size when it is shown.
    user::InitCommonControls();
    return CreateEx(0, "tooltips_class32", nullptr, user::WS_POPUP | dwStyle, 0, 0, 0, 0,
                    pParentWnd ? pParentWnd->m_hWnd : nullptr, 0);
}

// Names a tool by window and id. With id 0 and no rectangle the window itself is the tool and its
// handle is the id; otherwise nIDTool is the id. Give a rectangle tool a nonzero id: DelTool and
// UpdateTipText pass no rectangle, so with 0 they would name the whole window instead.
void CToolTipCtrl::fill(TOOLINFO& ti, CWnd* pWnd, UINT_PTR nIDTool, LPCRECT lpRect) const {
    ti.hwnd = pWnd ? pWnd->m_hWnd : nullptr;
    if (nIDTool == 0 && !lpRect) {
        // The whole window is the tool.
        ti.uFlags |= user::TTF_IDISHWND;
        ti.uId = reinterpret_cast<UINT_PTR>(ti.hwnd);
    } else {
        ti.uId = nIDTool;
    }
    if (lpRect) ti.rect = *lpRect;
}

BOOL CToolTipCtrl::AddTool(CWnd* pWnd, LPCTSTR lpszText, LPCRECT lpRectTool, UINT_PTR nIDTool) {
    TOOLINFO ti;
    // Must be set before fill, which ORs in its own flag; assigned afterwards it would wipe
    // TTF_IDISHWND. TTF_SUBCLASS lets the tip watch the window's mouse messages itself, so these
    // tools need no RelayEvent.
    ti.uFlags = user::TTF_SUBCLASS;
    fill(ti, pWnd, nIDTool, lpRectTool);
    ti.lpszText = const_cast<char*>(lpszText);
    return static_cast<BOOL>(SendMessage(user::TTM_ADDTOOL, 0, lp(&ti)));
}

BOOL CToolTipCtrl::AddTool(CWnd* pWnd, UINT nIDText, LPCRECT lpRectTool, UINT_PTR nIDTool) {
    std::string text;
    user::load_string(nIDText, text);
    // The pointer comes from a local string and holds only until this call returns.
    return AddTool(pWnd, text.c_str(), lpRectTool, nIDTool);
}

void CToolTipCtrl::DelTool(CWnd* pWnd, UINT_PTR nIDTool) {
    TOOLINFO ti;
    fill(ti, pWnd, nIDTool, nullptr);
    SendMessage(user::TTM_DELTOOL, 0, lp(&ti));
}

void CToolTipCtrl::UpdateTipText(LPCTSTR lpszText, CWnd* pWnd, UINT_PTR nIDTool) {
    TOOLINFO ti;
    fill(ti, pWnd, nIDTool, nullptr);
    ti.lpszText = const_cast<char*>(lpszText);
    SendMessage(user::TTM_UPDATETIPTEXT, 0, lp(&ti));
}

// The id must be the one given to AddTool, as it is what finds the tool whose rectangle changes.
void CToolTipCtrl::SetToolRect(CWnd* pWnd, UINT_PTR nIDTool, LPCRECT lpRect) {
    TOOLINFO ti;
    fill(ti, pWnd, nIDTool, lpRect);
    SendMessage(user::TTM_NEWTOOLRECT, 0, lp(&ti));
}

void CToolTipCtrl::RelayEvent(MSG* pMsg) { SendMessage(user::TTM_RELAYEVENT, 0, lp(pMsg)); }
void CToolTipCtrl::Activate(BOOL bActivate) {
    SendMessage(user::TTM_ACTIVATE, static_cast<WPARAM>(bActivate));
}
// One value in milliseconds from which the control derives its several delays.
void CToolTipCtrl::SetDelayTime(UINT nDelay) {
    SendMessage(user::TTM_SETDELAYTIME, user::TTDT_AUTOMATIC, static_cast<LPARAM>(nDelay));
}
int CToolTipCtrl::GetToolCount() const {
    return static_cast<int>(SendMessage(user::TTM_GETTOOLCOUNT));
}
void CToolTipCtrl::Pop() { SendMessage(user::TTM_POP); }

// Toolbar control.

BOOL CToolBarCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) {
    if (!create_control(this, "ToolbarWindow32", dwStyle, rect, pParentWnd, nID)) return FALSE;
    // The control must know the size of TBBUTTON before buttons or bitmaps are added, so it is
    // sent at once and callers can add them straight after Create.
    SetButtonStructSize(sizeof(TBBUTTON));
    return TRUE;
}
void CToolBarCtrl::SetButtonStructSize(int nSize) {
    SendMessage(user::TB_BUTTONSTRUCTSIZE, static_cast<WPARAM>(nSize));
}
// Width in the low word, height in the high word: 24 by 22 becomes 0x00160018.
BOOL CToolBarCtrl::SetButtonSize(CSize size) {
    return static_cast<BOOL>(
        SendMessage(user::TB_SETBUTTONSIZE, 0, user::MAKELPARAM(size.cx, size.cy)));
}
BOOL CToolBarCtrl::SetBitmapSize(CSize size) {
    return static_cast<BOOL>(
        SendMessage(user::TB_SETBITMAPSIZE, 0, user::MAKELPARAM(size.cx, size.cy)));
}
// nID is a resource id within the module in hInst. The answer is the index of the first new image,
// to which the buttons' image numbers refer, or -1.
int CToolBarCtrl::AddBitmap(int nNumButtons, UINT nBitmapID) {
    user::TBADDBITMAP ab;
    ab.hInst = user::host_module();
    ab.nID = nBitmapID;
    return static_cast<int>(
        SendMessage(user::TB_ADDBITMAP, static_cast<WPARAM>(nNumButtons), lp(&ab)));
}
int CToolBarCtrl::AddBitmap(int nNumButtons, CBitmap* pBitmap) {
    user::TBADDBITMAP ab;
    // In this overload nID carries the bitmap's handle instead of a resource id.
    ab.nID = reinterpret_cast<UINT_PTR>(pBitmap ? pBitmap->m_hObject : nullptr);
    return static_cast<int>(
        SendMessage(user::TB_ADDBITMAP, static_cast<WPARAM>(nNumButtons), lp(&ab)));
}
BOOL CToolBarCtrl::AddButtons(int nNumButtons, TBBUTTON* lpButtons) {
    return static_cast<BOOL>(
        SendMessage(user::TB_ADDBUTTONS, static_cast<WPARAM>(nNumButtons), lp(lpButtons)));
}
BOOL CToolBarCtrl::InsertButton(int nIndex, TBBUTTON* lpButton) {
    return static_cast<BOOL>(
        SendMessage(user::TB_INSERTBUTTON, static_cast<WPARAM>(nIndex), lp(lpButton)));
}
// Takes a position, not a command id; use CommandToIndex to get one. Later buttons move down by
// one position.
BOOL CToolBarCtrl::DeleteButton(int nIndex) {
    return static_cast<BOOL>(SendMessage(user::TB_DELETEBUTTON, static_cast<WPARAM>(nIndex)));
}
BOOL CToolBarCtrl::GetButton(int nIndex, TBBUTTON* lpButton) const {
    return static_cast<BOOL>(
        SendMessage(user::TB_GETBUTTON, static_cast<WPARAM>(nIndex), lp(lpButton)));
}
int CToolBarCtrl::GetButtonCount() const {
    return static_cast<int>(SendMessage(user::TB_BUTTONCOUNT));
}
// An unknown command answers -1, which comes out of the unsigned cast as 0xFFFFFFFF; compare with
// that, not with less than zero.
UINT CToolBarCtrl::CommandToIndex(UINT nID) const {
    return static_cast<UINT>(SendMessage(user::TB_COMMANDTOINDEX, nID));
}
BOOL CToolBarCtrl::GetItemRect(int nIndex, LPRECT lpRect) const {
    return static_cast<BOOL>(
        SendMessage(user::TB_GETITEMRECT, static_cast<WPARAM>(nIndex), lp(lpRect)));
}

namespace {
// Reduces the flag to 1 or 0 in the low word. A true value such as 0x10000 would otherwise leave a
// low word of 0 and read as false.
LPARAM flag(BOOL b) { return user::MAKELPARAM(b ? 1 : 0, 0); }
}  // namespace

// This and the state calls after it take the button's command id, so they still work when buttons
// are inserted or removed.
BOOL CToolBarCtrl::EnableButton(int nID, BOOL bEnable) {
    return static_cast<BOOL>(
        SendMessage(user::TB_ENABLEBUTTON, static_cast<WPARAM>(nID), flag(bEnable)));
}
BOOL CToolBarCtrl::CheckButton(int nID, BOOL bCheck) {
    return static_cast<BOOL>(
        SendMessage(user::TB_CHECKBUTTON, static_cast<WPARAM>(nID), flag(bCheck)));
}
BOOL CToolBarCtrl::PressButton(int nID, BOOL bPress) {
    return static_cast<BOOL>(
        SendMessage(user::TB_PRESSBUTTON, static_cast<WPARAM>(nID), flag(bPress)));
}
BOOL CToolBarCtrl::HideButton(int nID, BOOL bHide) {
    return static_cast<BOOL>(
        SendMessage(user::TB_HIDEBUTTON, static_cast<WPARAM>(nID), flag(bHide)));
}
BOOL CToolBarCtrl::Indeterminate(int nID, BOOL bIndeterminate) {
    return static_cast<BOOL>(
        SendMessage(user::TB_INDETERMINATE, static_cast<WPARAM>(nID), flag(bIndeterminate)));
}
BOOL CToolBarCtrl::IsButtonEnabled(int nID) const {
    return static_cast<BOOL>(SendMessage(user::TB_ISBUTTONENABLED, static_cast<WPARAM>(nID)));
}
BOOL CToolBarCtrl::IsButtonChecked(int nID) const {
    return static_cast<BOOL>(SendMessage(user::TB_ISBUTTONCHECKED, static_cast<WPARAM>(nID)));
}
BOOL CToolBarCtrl::IsButtonPressed(int nID) const {
    return static_cast<BOOL>(SendMessage(user::TB_ISBUTTONPRESSED, static_cast<WPARAM>(nID)));
}
BOOL CToolBarCtrl::IsButtonHidden(int nID) const {
    return static_cast<BOOL>(SendMessage(user::TB_ISBUTTONHIDDEN, static_cast<WPARAM>(nID)));
}
BOOL CToolBarCtrl::IsButtonIndeterminate(int nID) const {
    return static_cast<BOOL>(SendMessage(user::TB_ISBUTTONINDETERMINATE, static_cast<WPARAM>(nID)));
}
// Replaces the whole set of state bits, where EnableButton, CheckButton and the like change one.
// To change a single bit here, start from GetState.
BOOL CToolBarCtrl::SetState(int nID, UINT nState) {
    return static_cast<BOOL>(SendMessage(user::TB_SETSTATE, static_cast<WPARAM>(nID),
                                         user::MAKELPARAM(static_cast<int>(nState), 0)));
}
int CToolBarCtrl::GetState(int nID) const {
    return static_cast<int>(SendMessage(user::TB_GETSTATE, static_cast<WPARAM>(nID)));
}
void CToolBarCtrl::AutoSize() { SendMessage(user::TB_AUTOSIZE); }
int CToolBarCtrl::GetRows() const { return static_cast<int>(SendMessage(user::TB_GETROWS)); }
CImageList* CToolBarCtrl::SetImageList(CImageList* pImageList) {
    return image_list_of(reinterpret_cast<HIMAGELIST>(SendMessage(
        user::TB_SETIMAGELIST, 0, lp(pImageList ? pImageList->m_hImageList : nullptr))));
}
// A negative answer means the point isn't on a button, so it can't be used as an index.
int CToolBarCtrl::HitTest(LPPOINT ppt) const {
    return static_cast<int>(SendMessage(user::TB_HITTEST, 0, lp(ppt)));
}

// Status bar control.

BOOL CStatusBarCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) {
    return create_control(this, "msctls_statusbar32", dwStyle, rect, pParentWnd, nID);
}
// The pane number fills the low byte and the drawing type the bits above: pane 1 with type 0x0100
// sends 0x0101.
BOOL CStatusBarCtrl::SetText(LPCTSTR lpszText, int nPane, int nType) {
    return static_cast<BOOL>(
        SendMessage(user::SB_SETTEXT, static_cast<WPARAM>(nPane | nType), lp(lpszText)));
}
// The answer holds the length in the low word and the drawing type in the high word: 0x01000005 is
// 5 bytes of type 0x0100.
int CStatusBarCtrl::GetTextLength(int nPane, int* pType) const {
    const auto r =
        static_cast<DWORD>(SendMessage(user::SB_GETTEXTLENGTH, static_cast<WPARAM>(nPane)));
    if (pType) *pType = user::HIWORD(r);
    return user::LOWORD(r);
}
CString CStatusBarCtrl::GetText(int nPane, int* pType) const {
    // Runs before the early return, so pType is filled even for an empty pane.
    const int len = GetTextLength(nPane, pType);
    CString s;
    if (len <= 0) return s;
    // The message has no size argument; the buffer is sized by the length just read, and GetBuffer
    // adds room for the terminator.
    SendMessage(user::SB_GETTEXT, static_cast<WPARAM>(nPane), lp(s.GetBuffer(len)));
    s.ReleaseBuffer();
    return s;
}
// pWidths holds nParts right edges, not widths, measured from the bar's left side; -1 runs the
// last pane to the border.
BOOL CStatusBarCtrl::SetParts(int nParts, int* pWidths) {
    return static_cast<BOOL>(
        SendMessage(user::SB_SETPARTS, static_cast<WPARAM>(nParts), lp(pWidths)));
}
// Fills at most nParts edges but answers the number of panes in the bar, so a call with 0 and null
// can size the array first.
int CStatusBarCtrl::GetParts(int nParts, int* pParts) const {
    return static_cast<int>(
        SendMessage(user::SB_GETPARTS, static_cast<WPARAM>(nParts), lp(pParts)));
}
void CStatusBarCtrl::SetMinHeight(int nMin) {
    SendMessage(user::SB_SETMINHEIGHT, static_cast<WPARAM>(nMin));
}
BOOL CStatusBarCtrl::SetSimple(BOOL bSimple) {
    return static_cast<BOOL>(SendMessage(user::SB_SIMPLE, static_cast<WPARAM>(bSimple)));
}
BOOL CStatusBarCtrl::GetRect(int nPane, LPRECT lpRect) const {
    return static_cast<BOOL>(SendMessage(user::SB_GETRECT, static_cast<WPARAM>(nPane), lp(lpRect)));
}

// Tree control.

BOOL CTreeCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) {
    return create_control(this, "SysTreeView32", dwStyle, rect, pParentWnd, nID);
}
HTREEITEM CTreeCtrl::InsertItem(TVINSERTSTRUCT* lpInsertStruct) {
    return reinterpret_cast<HTREEITEM>(SendMessage(user::TVM_INSERTITEM, 0, lp(lpInsertStruct)));
}
// hParent and hInsertAfter may also be the special TVI_ values, such as the root as parent or the
// last place among its children.
HTREEITEM CTreeCtrl::InsertItem(LPCTSTR lpszItem, HTREEITEM hParent, HTREEITEM hInsertAfter) {
    TVINSERTSTRUCT tis;
    tis.hParent = hParent;
    tis.hInsertAfter = hInsertAfter;
    tis.item.mask = user::TVIF_TEXT;
    tis.item.pszText = const_cast<char*>(lpszItem);
    return InsertItem(&tis);
}
HTREEITEM CTreeCtrl::InsertItem(LPCTSTR lpszItem, int nImage, int nSelectedImage, HTREEITEM hParent,
                                HTREEITEM hInsertAfter) {
    // An item has one image for its normal look and one for when it is selected; both mask bits
    // are needed for the two to take effect.
    TVINSERTSTRUCT tis;
    tis.hParent = hParent;
    tis.hInsertAfter = hInsertAfter;
    tis.item.mask = user::TVIF_TEXT | user::TVIF_IMAGE | user::TVIF_SELECTEDIMAGE;
    tis.item.pszText = const_cast<char*>(lpszItem);
    tis.item.iImage = nImage;
    tis.item.iSelectedImage = nSelectedImage;
    return InsertItem(&tis);
}
BOOL CTreeCtrl::DeleteItem(HTREEITEM hItem) {
    return static_cast<BOOL>(SendMessage(user::TVM_DELETEITEM, 0, lp(hItem)));
}
// Deleting the root pseudo-item removes the whole tree.
BOOL CTreeCtrl::DeleteAllItems() { return DeleteItem(user::TVI_ROOT); }
BOOL CTreeCtrl::Expand(HTREEITEM hItem, UINT nCode) {
    return static_cast<BOOL>(SendMessage(user::TVM_EXPAND, nCode, lp(hItem)));
}
// The other navigation calls go through here; nCode picks the relation to hItem. The answer is
// null when there is no such item, which ends a walk over siblings.
HTREEITEM CTreeCtrl::GetNextItem(HTREEITEM hItem, UINT nCode) const {
    return reinterpret_cast<HTREEITEM>(SendMessage(user::TVM_GETNEXTITEM, nCode, lp(hItem)));
}
HTREEITEM CTreeCtrl::GetChildItem(HTREEITEM hItem) const {
    return GetNextItem(hItem, user::TVGN_CHILD);
}
HTREEITEM CTreeCtrl::GetNextSiblingItem(HTREEITEM hItem) const {
    return GetNextItem(hItem, user::TVGN_NEXT);
}
HTREEITEM CTreeCtrl::GetParentItem(HTREEITEM hItem) const {
    return GetNextItem(hItem, user::TVGN_PARENT);
}
// The root and the selection belong to the tree, not to an item, so hItem is null.
HTREEITEM CTreeCtrl::GetRootItem() const { return GetNextItem(nullptr, user::TVGN_ROOT); }
HTREEITEM CTreeCtrl::GetSelectedItem() const { return GetNextItem(nullptr, user::TVGN_CARET); }
// Null takes the selection away.
BOOL CTreeCtrl::SelectItem(HTREEITEM hItem) {
    return static_cast<BOOL>(SendMessage(user::TVM_SELECTITEM, user::TVGN_CARET, lp(hItem)));
}
BOOL CTreeCtrl::GetItem(TVITEM* pItem) const {
    return static_cast<BOOL>(SendMessage(user::TVM_GETITEM, 0, lp(pItem)));
}
BOOL CTreeCtrl::SetItem(TVITEM* pItem) {
    return static_cast<BOOL>(SendMessage(user::TVM_SETITEM, 0, lp(pItem)));
}
CString CTreeCtrl::GetItemText(HTREEITEM hItem) const {
    // Holds 1023 bytes and a terminator, so longer text is cut. Zero-filling makes the result an
    // empty string if the control writes nothing.
    char buf[1024] = {};
    TVITEM item;
    item.mask = user::TVIF_TEXT | user::TVIF_HANDLE;
    item.hItem = hItem;
    item.pszText = buf;
    item.cchTextMax = sizeof buf;
    GetItem(&item);
    // Reads the pointer in the struct rather than buf, as a control may point it at text of its
    // own; null gives an empty string.
    return item.pszText ? CString(item.pszText) : CString();
}
BOOL CTreeCtrl::SetItemText(HTREEITEM hItem, LPCTSTR lpszItem) {
    TVITEM item;
    item.mask = user::TVIF_TEXT | user::TVIF_HANDLE;
    item.hItem = hItem;
    item.pszText = const_cast<char*>(lpszItem);
    return SetItem(&item);
}
DWORD_PTR CTreeCtrl::GetItemData(HTREEITEM hItem) const {
    TVITEM item;
    // TVIF_HANDLE marks hItem as valid and TVIF_PARAM asks for the caller's value alone, so no
    // text buffer is needed.
    item.mask = user::TVIF_PARAM | user::TVIF_HANDLE;
    item.hItem = hItem;
    GetItem(&item);
    return static_cast<DWORD_PTR>(item.lParam);
}
BOOL CTreeCtrl::SetItemData(HTREEITEM hItem, DWORD_PTR dwData) {
    TVITEM item;
    item.mask = user::TVIF_PARAM | user::TVIF_HANDLE;
    item.hItem = hItem;
    item.lParam = static_cast<LPARAM>(dwData);
    return SetItem(&item);
}
// Looks for a real child, so an item that only shows an expand button, to be filled later, answers
// FALSE.
BOOL CTreeCtrl::ItemHasChildren(HTREEITEM hItem) const { return GetChildItem(hItem) != nullptr; }
UINT CTreeCtrl::GetCount() const { return static_cast<UINT>(SendMessage(user::TVM_GETCOUNT)); }
CImageList* CTreeCtrl::SetImageList(CImageList* pImageList, int nImageListType) {
    return image_list_of(reinterpret_cast<HIMAGELIST>(
        SendMessage(user::TVM_SETIMAGELIST, static_cast<WPARAM>(nImageListType),
                    lp(pImageList ? pImageList->m_hImageList : nullptr))));
}
// pt is in the tree's client coordinates. Answers null away from any item, and the flags tell
// which part was hit.
HTREEITEM CTreeCtrl::HitTest(CPoint pt, UINT* pFlags) const {
    user::TVHITTESTINFO hti;
    hti.pt = pt;
    const auto h = reinterpret_cast<HTREEITEM>(SendMessage(user::TVM_HITTEST, 0, lp(&hti)));
    if (pFlags) *pFlags = hti.flags;
    return h;
}
BOOL CTreeCtrl::EnsureVisible(HTREEITEM hItem) {
    return static_cast<BOOL>(SendMessage(user::TVM_ENSUREVISIBLE, 0, lp(hItem)));
}

// List control.

BOOL CListCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) {
    return create_control(this, "SysListView32", dwStyle, rect, pParentWnd, nID);
}
int CListCtrl::InsertColumn(int nCol, LPCTSTR lpszColumnHeading, int nFormat, int nWidth,
                            int nSubItem) {
    user::LVCOLUMN col;
    // Heading and alignment are sent in any case. Width and subitem join the mask only when they
    // aren't -1, so with both at -1 the control uses its own defaults.
    col.mask = user::LVCF_TEXT | user::LVCF_FMT;
    col.fmt = nFormat;
    col.pszText = const_cast<char*>(lpszColumnHeading);
    if (nWidth != -1) {
        col.mask |= user::LVCF_WIDTH;
        col.cx = nWidth;
    }
    if (nSubItem != -1) {
        col.mask |= user::LVCF_SUBITEM;
        col.iSubItem = nSubItem;
    }
    return static_cast<int>(
        SendMessage(user::LVM_INSERTCOLUMN, static_cast<WPARAM>(nCol), lp(&col)));
}
BOOL CListCtrl::DeleteColumn(int nCol) {
    return static_cast<BOOL>(SendMessage(user::LVM_DELETECOLUMN, static_cast<WPARAM>(nCol)));
}
int CListCtrl::GetColumnWidth(int nCol) const {
    return static_cast<int>(SendMessage(user::LVM_GETCOLUMNWIDTH, static_cast<WPARAM>(nCol)));
}
BOOL CListCtrl::SetColumnWidth(int nCol, int cx) {
    return static_cast<BOOL>(SendMessage(user::LVM_SETCOLUMNWIDTH, static_cast<WPARAM>(nCol), cx));
}
// Answers the index the row really got, or -1. In a sorted list it can differ from the one asked
// for, so use the answer in later calls.
int CListCtrl::InsertItem(const LVITEM* pItem) {
    return static_cast<int>(SendMessage(user::LVM_INSERTITEM, 0, lp(pItem)));
}
int CListCtrl::InsertItem(int nItem, LPCTSTR lpszItem) {
    LVITEM item;
    item.mask = user::LVIF_TEXT;
    item.iItem = nItem;
    item.pszText = const_cast<char*>(lpszItem);
    return InsertItem(&item);
}
int CListCtrl::InsertItem(int nItem, LPCTSTR lpszItem, int nImage) {
    LVITEM item;
    item.mask = user::LVIF_TEXT | user::LVIF_IMAGE;
    item.iItem = nItem;
    item.pszText = const_cast<char*>(lpszItem);
    item.iImage = nImage;
    return InsertItem(&item);
}
BOOL CListCtrl::GetItem(LVITEM* pItem) const {
    return static_cast<BOOL>(SendMessage(user::LVM_GETITEM, 0, lp(pItem)));
}
BOOL CListCtrl::SetItem(const LVITEM* pItem) {
    return static_cast<BOOL>(SendMessage(user::LVM_SETITEM, 0, lp(pItem)));
}
// The row travels in wParam, and the struct needs just the column and the text, so no mask is set.
// Column 0 is the row's own label.
BOOL CListCtrl::SetItemText(int nItem, int nSubItem, LPCTSTR lpszText) {
    LVITEM item;
    item.iSubItem = nSubItem;
    item.pszText = const_cast<char*>(lpszText);
    return static_cast<BOOL>(
        SendMessage(user::LVM_SETITEMTEXT, static_cast<WPARAM>(nItem), lp(&item)));
}
CString CListCtrl::GetItemText(int nItem, int nSubItem) const {
    // As in the tree, text is cut at 1023 bytes, and an untouched buffer reads as an empty string.
    char buf[1024] = {};
    LVITEM item;
    item.iSubItem = nSubItem;
    item.pszText = buf;
    item.cchTextMax = sizeof buf;
    SendMessage(user::LVM_GETITEMTEXT, static_cast<WPARAM>(nItem), lp(&item));
    return CString(buf);
}
// Only bits in nMask change, each to its value in nState. State 2 with mask 3 sets bit 2 and
// clears bit 1; state 0 with mask 2 only clears bit 2.
BOOL CListCtrl::SetItemState(int nItem, UINT nState, UINT nMask) {
    LVITEM item;
    item.state = nState;
    item.stateMask = nMask;
    return static_cast<BOOL>(
        SendMessage(user::LVM_SETITEMSTATE, static_cast<WPARAM>(nItem), lp(&item)));
}
// Bits outside nMask don't count in the answer, so ask for each bit you test.
UINT CListCtrl::GetItemState(int nItem, UINT nMask) const {
    return static_cast<UINT>(
        SendMessage(user::LVM_GETITEMSTATE, static_cast<WPARAM>(nItem), nMask));
}
DWORD_PTR CListCtrl::GetItemData(int nItem) const {
    LVITEM item;
    item.mask = user::LVIF_PARAM;
    item.iItem = nItem;
    GetItem(&item);
    return static_cast<DWORD_PTR>(item.lParam);
}
// The caller's value belongs to the row as a whole, so no subitem is named.
BOOL CListCtrl::SetItemData(int nItem, DWORD_PTR dwData) {
    LVITEM item;
    item.mask = user::LVIF_PARAM;
    item.iItem = nItem;
    item.lParam = static_cast<LPARAM>(dwData);
    return SetItem(&item);
}
BOOL CListCtrl::DeleteItem(int nItem) {
    return static_cast<BOOL>(SendMessage(user::LVM_DELETEITEM, static_cast<WPARAM>(nItem)));
}
BOOL CListCtrl::DeleteAllItems() {
    return static_cast<BOOL>(SendMessage(user::LVM_DELETEALLITEMS));
}
int CListCtrl::GetItemCount() const {
    return static_cast<int>(SendMessage(user::LVM_GETITEMCOUNT));
}
// The search starts after nItem, so begin with -1 to include row 0, then pass each answer back in
// until -1 comes.
int CListCtrl::GetNextItem(int nItem, int nFlags) const {
    return static_cast<int>(SendMessage(user::LVM_GETNEXTITEM, static_cast<WPARAM>(nItem),
                                        user::MAKELPARAM(nFlags, 0)));
}
UINT CListCtrl::GetSelectedCount() const {
    return static_cast<UINT>(SendMessage(user::LVM_GETSELECTEDCOUNT));
}
// With bPartialOK true, a row that already shows in part causes no scrolling.
BOOL CListCtrl::EnsureVisible(int nItem, BOOL bPartialOK) {
    return static_cast<BOOL>(
        SendMessage(user::LVM_ENSUREVISIBLE, static_cast<WPARAM>(nItem), bPartialOK));
}
// nImageListType picks the large, small or state list; each is held separately, and the answer is
// the former list of that type.
CImageList* CListCtrl::SetImageList(CImageList* pImageList, int nImageListType) {
    return image_list_of(reinterpret_cast<HIMAGELIST>(
        SendMessage(user::LVM_SETIMAGELIST, static_cast<WPARAM>(nImageListType),
                    lp(pImageList ? pImageList->m_hImageList : nullptr))));
}
// Answers the row index, or -1 when pt, in client coordinates, is on no row. pFlags may be null.
int CListCtrl::HitTest(CPoint pt, UINT* pFlags) const {
    user::LVHITTESTINFO hti;
    hti.pt = pt;
    const int i = static_cast<int>(SendMessage(user::LVM_HITTEST, 0, lp(&hti)));
    if (pFlags) *pFlags = hti.flags;
    return i;
}
BOOL CListCtrl::SetBkColor(COLORREF cr) {
    return static_cast<BOOL>(SendMessage(user::LVM_SETBKCOLOR, 0, static_cast<LPARAM>(cr)));
}

}  // namespace platform::mfc
