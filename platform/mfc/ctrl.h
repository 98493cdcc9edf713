/*
 * Declares classes that hold no data members of their own: the one-line calls are sent inline, and
 * those that pack arguments or handle strings are defined out of line. An object is usable once
 * its Create has succeeded or it has been tied to an existing window. Subclasses customise drawing
 * by overriding DrawItem or MeasureItem, which OnChildNotify calls when the parent passes the
 * request back.
 */
#pragma once
// The standard controls as thin CWnd classes over the window layer's control classes: each
// call is the control's message. An owner-drawn button or combo box draws itself: the
// parent's WM_DRAWITEM and WM_MEASUREITEM come back to its DrawItem and MeasureItem.

#include "platform/mfc/wnd.h"
#include "platform/user/controls.h"

// As in the old class library, each window class's own Create hides CWnd's.
#if defined(__clang__)
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Woverloaded-virtual"
#endif

namespace platform::mfc {

// A push button, check box, radio button or group box, depending on the style given to Create.
class CButton : public CWnd {
    DECLARE_DYNAMIC(CButton)
public:
    BOOL Create(LPCTSTR lpszCaption, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);

    // 0 is unchecked, 1 checked and 2 the undetermined state of a three-state button.
    int GetCheck() const { return static_cast<int>(SendMessage(platform::user::BM_GETCHECK)); }
    void SetCheck(int nCheck) {
        SendMessage(platform::user::BM_SETCHECK, static_cast<WPARAM>(nCheck));
    }
    // A set of bits that holds the check state together with highlight and focus; mask it before
    // comparing.
    UINT GetState() const { return static_cast<UINT>(SendMessage(platform::user::BM_GETSTATE)); }
    void SetState(BOOL bHighlight) {
        SendMessage(platform::user::BM_SETSTATE, static_cast<WPARAM>(bHighlight));
    }
    // The low word holds the button's own style bits and the high word the general window styles:
    // 0x50010003 gives 0x0003.
    UINT GetButtonStyle() const { return GetStyle() & 0xFFFF; }
    void SetButtonStyle(UINT nStyle, BOOL bRedraw = TRUE) {
        SendMessage(platform::user::BM_SETSTYLE, nStyle, bRedraw);
    }
    HICON SetIcon(HICON hIcon);
    HICON GetIcon() const;
    HBITMAP SetBitmap(HBITMAP hBitmap);
    HBITMAP GetBitmap() const;

    // Owner-drawn buttons paint here.
    virtual void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct);

protected:
    // A subclass that overrides this must call it for messages it doesn't handle, or DrawItem is
    // no longer reached.
    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
};

// Shows text, an icon or a bitmap.
class CStatic : public CWnd {
    DECLARE_DYNAMIC(CStatic)
public:
    // The default id is the low word of -1, the customary id for a static that isn't looked up
    // later.
    BOOL Create(LPCTSTR lpszText, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd,
                UINT nID = 0xFFFF);
    HICON SetIcon(HICON hIcon);
    HICON GetIcon() const;
    HBITMAP SetBitmap(HBITMAP hBitmap);
};

// A text field whose text, selection, limit and undo state are held by the control.
class CEdit : public CWnd {
    DECLARE_DYNAMIC(CEdit)
public:
    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);

    // Start in the low word, end in the high word; the overload below splits them.
    DWORD GetSel() const;
    void GetSel(int& nStartChar, int& nEndChar) const;
    void SetSel(int nStartChar, int nEndChar, BOOL bNoScroll = FALSE);
    void SetSel(DWORD dwSelection, BOOL bNoScroll = FALSE);
    void ReplaceSel(LPCTSTR lpszNewText, BOOL bCanUndo = FALSE);
    void LimitText(int nChars = 0) {
        SendMessage(platform::user::EM_LIMITTEXT, static_cast<WPARAM>(nChars));
    }
    void SetLimitText(UINT nMax) { LimitText(static_cast<int>(nMax)); }
    UINT GetLimitText() const {
        return static_cast<UINT>(SendMessage(platform::user::EM_GETLIMITTEXT));
    }
    int GetLineCount() const {
        return static_cast<int>(SendMessage(platform::user::EM_GETLINECOUNT));
    }
    // The control raises this flag when the user edits; clear it with SetModify(FALSE) after
    // saving.
    BOOL GetModify() const { return static_cast<BOOL>(SendMessage(platform::user::EM_GETMODIFY)); }
    void SetModify(BOOL bModified = TRUE) {
        SendMessage(platform::user::EM_SETMODIFY, static_cast<WPARAM>(bModified));
    }
    BOOL SetReadOnly(BOOL bReadOnly = TRUE) {
        return static_cast<BOOL>(
            SendMessage(platform::user::EM_SETREADONLY, static_cast<WPARAM>(bReadOnly)));
    }
    void Clear() { SendMessage(platform::user::WM_CLEAR); }
    void Copy() { SendMessage(platform::user::WM_COPY); }
    void Cut() { SendMessage(platform::user::WM_CUT); }
    void Paste() { SendMessage(platform::user::WM_PASTE); }
    BOOL Undo() { return static_cast<BOOL>(SendMessage(platform::user::WM_UNDO)); }
};

// A list of strings with an optional edit field. Items are addressed by zero-based index, and
// inserting or deleting shifts the indices after it, so keep item data rather than an index to
// recognise an item later.
class CComboBox : public CWnd {
    DECLARE_DYNAMIC(CComboBox)
public:
    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);

    int GetCount() const { return static_cast<int>(SendMessage(platform::user::CB_GETCOUNT)); }
    // -1 when nothing is selected, so test it before using it as an index.
    int GetCurSel() const { return static_cast<int>(SendMessage(platform::user::CB_GETCURSEL)); }
    // -1 clears the selection, and the answer is then -1 too, though nothing failed.
    int SetCurSel(int nSelect) {
        return static_cast<int>(
            SendMessage(platform::user::CB_SETCURSEL, static_cast<WPARAM>(nSelect)));
    }
    int AddString(LPCTSTR lpszString);
    int InsertString(int nIndex, LPCTSTR lpszString);
    // Answers how many items remain. When deleting several by index, go from the highest down so
    // the remaining indices still hold.
    int DeleteString(UINT nIndex) {
        return static_cast<int>(SendMessage(platform::user::CB_DELETESTRING, nIndex));
    }
    void ResetContent() { SendMessage(platform::user::CB_RESETCONTENT); }
    int GetLBText(int nIndex, LPTSTR lpszText) const;
    void GetLBText(int nIndex, CString& rString) const;
    // The length in bytes without the terminator, or -1 for a bad index.
    int GetLBTextLen(int nIndex) const;
    int FindString(int nStartAfter, LPCTSTR lpszString) const;
    int FindStringExact(int nIndexStart, LPCTSTR lpszFind) const;
    int SelectString(int nStartAfter, LPCTSTR lpszString);
    void ShowDropDown(BOOL bShowIt = TRUE) {
        SendMessage(platform::user::CB_SHOWDROPDOWN, static_cast<WPARAM>(bShowIt));
    }
    BOOL GetDroppedState() const {
        return static_cast<BOOL>(SendMessage(platform::user::CB_GETDROPPEDSTATE));
    }
    DWORD_PTR GetItemData(int nIndex) const;
    int SetItemData(int nIndex, DWORD_PTR dwItemData);
    // A bad index gives -1 as a pointer, which isn't null.
    void* GetItemDataPtr(int nIndex) const { return reinterpret_cast<void*>(GetItemData(nIndex)); }
    // Stores the address alone; the object behind it must outlive the item or be freed by the
    // caller.
    int SetItemDataPtr(int nIndex, void* pData) {
        return SetItemData(nIndex, reinterpret_cast<DWORD_PTR>(pData));
    }
    BOOL LimitText(int nMaxChars) {
        return static_cast<BOOL>(
            SendMessage(platform::user::CB_LIMITTEXT, static_cast<WPARAM>(nMaxChars)));
    }
    BOOL SetEditSel(int nStartChar, int nEndChar);
    int SetItemHeight(int nIndex, UINT cyItemHeight);
    int GetItemHeight(int nIndex) const;

    // Owner-drawn combo boxes draw and measure their items here.
    virtual void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct);
    // Called for WM_MEASUREITEM. It can come while the window is still being created, before the
    // code after Create has run.
    virtual void MeasureItem(LPMEASUREITEMSTRUCT lpMeasureItemStruct);

protected:
    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
};

}  // namespace platform::mfc

#if defined(__clang__)
#pragma clang diagnostic pop
#endif
