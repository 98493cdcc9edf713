/*
 * Turns method calls on buttons, statics, edits and combo boxes into window messages and casts the
 * answers back to the caller's types. What the calls read and change lives in the control window,
 * so a window must exist before they have anything to talk to. Each Create goes through one helper
 * that registers the control classes first. Traffic the other way arrives at OnChildNotify, which
 * hands owner-draw requests to the virtual DrawItem and MeasureItem and passes the rest to CWnd.
 */
#include "platform/mfc/ctrl.h"

namespace platform::mfc {

namespace user = platform::user;

// Each class here needs its DECLARE_DYNAMIC in the header; the pair gives it run-time type
// information, but not creation by class name.
IMPLEMENT_DYNAMIC(CButton, CWnd)
IMPLEMENT_DYNAMIC(CStatic, CWnd)
IMPLEMENT_DYNAMIC(CEdit, CWnd)
IMPLEMENT_DYNAMIC(CComboBox, CWnd)

namespace {

// Registers the control classes on each call, because a window can't be made from a class name
// that isn't registered yet.
BOOL create_control(CWnd* wnd, const char* cls, LPCTSTR text, DWORD style, const RECT& rect,
                    CWnd* parent, UINT id) {
    user::register_control_classes();
    // The qualified name runs CWnd's own Create directly, with no virtual dispatch back into a
    // derived class.
    return wnd->CWnd::Create(cls, text, style, rect, parent, id);
}

}  // namespace

// Buttons.

BOOL CButton::Create(LPCTSTR lpszCaption, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd,
                     UINT nID) {
    return create_control(this, "BUTTON", lpszCaption, dwStyle, rect, pParentWnd, nID);
}

// Answers the icon the button showed before, or null if it had none.
HICON CButton::SetIcon(HICON hIcon) {
    return reinterpret_cast<HICON>(
        SendMessage(user::BM_SETIMAGE, user::IMAGE_ICON, reinterpret_cast<LPARAM>(hIcon)));
}
HICON CButton::GetIcon() const {
    return reinterpret_cast<HICON>(SendMessage(user::BM_GETIMAGE, user::IMAGE_ICON));
}
HBITMAP CButton::SetBitmap(HBITMAP hBitmap) {
    return reinterpret_cast<HBITMAP>(
        SendMessage(user::BM_SETIMAGE, user::IMAGE_BITMAP, reinterpret_cast<LPARAM>(hBitmap)));
}
HBITMAP CButton::GetBitmap() const {
    return reinterpret_cast<HBITMAP>(SendMessage(user::BM_GETIMAGE, user::IMAGE_BITMAP));
}

void CButton::DrawItem(LPDRAWITEMSTRUCT) {}

// Reports WM_DRAWITEM as handled even when DrawItem isn't overridden and draws nothing. pResult
// may be null.
BOOL CButton::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
    if (message != user::WM_DRAWITEM) return CWnd::OnChildNotify(message, wParam, lParam, pResult);
    DrawItem(reinterpret_cast<LPDRAWITEMSTRUCT>(lParam));
    if (pResult) *pResult = TRUE;
    return TRUE;
}

// Statics.

BOOL CStatic::Create(LPCTSTR lpszText, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd,
                     UINT nID) {
    return create_control(this, "STATIC", lpszText, dwStyle, rect, pParentWnd, nID);
}
HICON CStatic::SetIcon(HICON hIcon) {
    // STM_SETICON takes the handle in wParam, unlike STM_SETIMAGE below, where wParam is the image
    // kind and lParam the handle.
    return reinterpret_cast<HICON>(SendMessage(user::STM_SETICON, reinterpret_cast<WPARAM>(hIcon)));
}
HICON CStatic::GetIcon() const { return reinterpret_cast<HICON>(SendMessage(user::STM_GETICON)); }
HBITMAP CStatic::SetBitmap(HBITMAP hBitmap) {
    return reinterpret_cast<HBITMAP>(
        SendMessage(user::STM_SETIMAGE, user::IMAGE_BITMAP, reinterpret_cast<LPARAM>(hBitmap)));
}

// Edits.

BOOL CEdit::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) {
    return create_control(this, "EDIT", nullptr, dwStyle, rect, pParentWnd, nID);
}
DWORD CEdit::GetSel() const { return static_cast<DWORD>(SendMessage(user::EM_GETSEL)); }
// Splits the packed answer: 0x00070003 gives start 3 and end 7. Each end has 16 bits, so this form
// can't express a position above 65535.
void CEdit::GetSel(int& nStartChar, int& nEndChar) const {
    const DWORD sel = GetSel();
    nStartChar = user::LOWORD(sel);
    nEndChar = user::HIWORD(sel);
}
void CEdit::SetSel(int nStartChar, int nEndChar, BOOL bNoScroll) {
    SendMessage(user::EM_SETSEL, static_cast<WPARAM>(nStartChar), nEndChar);
    (void)bNoScroll;
}
// Takes the packed form GetSel returns, so a saved selection can be put back as it was.
void CEdit::SetSel(DWORD dwSelection, BOOL bNoScroll) {
    SetSel(user::LOWORD(dwSelection), user::HIWORD(dwSelection), bNoScroll);
}
void CEdit::ReplaceSel(LPCTSTR lpszNewText, BOOL bCanUndo) {
    SendMessage(user::EM_REPLACESEL, static_cast<WPARAM>(bCanUndo),
                reinterpret_cast<LPARAM>(lpszNewText));
}

// Combo boxes.

BOOL CComboBox::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) {
    return create_control(this, "COMBOBOX", nullptr, dwStyle, rect, pParentWnd, nID);
}
int CComboBox::AddString(LPCTSTR lpszString) {
    return static_cast<int>(
        SendMessage(user::CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(lpszString)));
}
// Places the string at nIndex even in a sorted list, whereas AddString lets the control choose the
// place.
int CComboBox::InsertString(int nIndex, LPCTSTR lpszString) {
    return static_cast<int>(SendMessage(user::CB_INSERTSTRING, static_cast<WPARAM>(nIndex),
                                        reinterpret_cast<LPARAM>(lpszString)));
}
// The message carries no buffer size, so lpszText must have room for GetLBTextLen bytes and a
// terminator.
int CComboBox::GetLBText(int nIndex, LPTSTR lpszText) const {
    return static_cast<int>(SendMessage(user::CB_GETLBTEXT, static_cast<WPARAM>(nIndex),
                                        reinterpret_cast<LPARAM>(lpszText)));
}
void CComboBox::GetLBText(int nIndex, CString& rString) const {
    const int len = GetLBTextLen(nIndex);
    // Covers both an empty item and the -1 that answers a bad index; either way the caller gets an
    // empty string, not its old contents.
    if (len <= 0) {
        rString.Empty();
        return;
    }
    // GetBuffer adds the terminator's byte itself, so len is enough. ReleaseBuffer must follow, to
    // set the length from the NUL the control wrote.
    GetLBText(nIndex, rString.GetBuffer(len));
    rString.ReleaseBuffer();
}
int CComboBox::GetLBTextLen(int nIndex) const {
    return static_cast<int>(SendMessage(user::CB_GETLBTEXTLEN, static_cast<WPARAM>(nIndex)));
}
// Matches the start of an item and begins after nStartAfter, so -1 searches from the top.
// FindStringExact needs the whole item to match.
int CComboBox::FindString(int nStartAfter, LPCTSTR lpszString) const {
    return static_cast<int>(SendMessage(user::CB_FINDSTRING, static_cast<WPARAM>(nStartAfter),
                                        reinterpret_cast<LPARAM>(lpszString)));
}
int CComboBox::FindStringExact(int nIndexStart, LPCTSTR lpszFind) const {
    return static_cast<int>(SendMessage(user::CB_FINDSTRINGEXACT, static_cast<WPARAM>(nIndexStart),
                                        reinterpret_cast<LPARAM>(lpszFind)));
}
int CComboBox::SelectString(int nStartAfter, LPCTSTR lpszString) {
    return static_cast<int>(SendMessage(user::CB_SELECTSTRING, static_cast<WPARAM>(nStartAfter),
                                        reinterpret_cast<LPARAM>(lpszString)));
}
DWORD_PTR CComboBox::GetItemData(int nIndex) const {
    return static_cast<DWORD_PTR>(SendMessage(user::CB_GETITEMDATA, static_cast<WPARAM>(nIndex)));
}
int CComboBox::SetItemData(int nIndex, DWORD_PTR dwItemData) {
    return static_cast<int>(SendMessage(user::CB_SETITEMDATA, static_cast<WPARAM>(nIndex),
                                        static_cast<LPARAM>(dwItemData)));
}
// Packs the start in the low word and the end in the high word: 2 and 5 become 0x00050002.
BOOL CComboBox::SetEditSel(int nStartChar, int nEndChar) {
    return static_cast<BOOL>(
        SendMessage(user::CB_SETEDITSEL, 0, user::MAKELPARAM(nStartChar, nEndChar)));
}
// An index of -1 means the selection field rather than a list item.
int CComboBox::SetItemHeight(int nIndex, UINT cyItemHeight) {
    return static_cast<int>(SendMessage(user::CB_SETITEMHEIGHT, static_cast<WPARAM>(nIndex),
                                        static_cast<LPARAM>(cyItemHeight)));
}
int CComboBox::GetItemHeight(int nIndex) const {
    return static_cast<int>(SendMessage(user::CB_GETITEMHEIGHT, static_cast<WPARAM>(nIndex)));
}

void CComboBox::DrawItem(LPDRAWITEMSTRUCT) {}
void CComboBox::MeasureItem(LPMEASUREITEMSTRUCT) {}

// Both owner-draw messages carry their struct's address in lParam, and MeasureItem can write sizes
// into it for the sender to read.
BOOL CComboBox::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
    if (message == user::WM_DRAWITEM) {
        DrawItem(reinterpret_cast<LPDRAWITEMSTRUCT>(lParam));
    } else if (message == user::WM_MEASUREITEM) {
        MeasureItem(reinterpret_cast<LPMEASUREITEMSTRUCT>(lParam));
    } else {
        return CWnd::OnChildNotify(message, wParam, lParam, pResult);
    }
    if (pResult) *pResult = TRUE;
    return TRUE;
}

}  // namespace platform::mfc
