/*
 * The seven control classes derive from CWnd and declare no data members, so what their getters
 * report lives in the control and not in the C++ object. A control object is therefore of use only
 * once Create has given it a window. CImageList stands apart: it is no window and carries its own
 * handle, and the tab, toolbar, tree and list classes take one through SetImageList.
 */
#pragma once
// The common controls and image lists as thin wrappers over the window layer's: up-down,
// tab, tooltip, toolbar, status bar, tree and list controls, each call the control's message.

#include "platform/mfc/wnd.h"
#include "platform/user/controls_common.h"

// As in the old class library, each window class's own Create hides CWnd's.
#if defined(__clang__)
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Woverloaded-virtual"
#endif

namespace platform::mfc {

using platform::user::HIMAGELIST;
using platform::user::HTREEITEM;
using platform::user::LVITEM;
using platform::user::TBBUTTON;
using platform::user::TCITEM;
using platform::user::TOOLINFO;
using platform::user::TVINSERTSTRUCT;
using platform::user::TVITEM;

class CImageList : public CObject {
    DECLARE_DYNCREATE(CImageList)
public:
    // The empty state, with a null handle until Create or Attach. Dynamic creation builds the
    // object through this constructor, so it must stay callable without arguments.
    CImageList() = default;
    ~CImageList() override;

    HIMAGELIST m_hImageList = nullptr;
    operator HIMAGELIST() const { return m_hImageList; }  // NOLINT
    // Answers null for an object with no list. It reads a member, so it needs a real object and
    // not a null CImageList pointer.
    HIMAGELIST GetSafeHandle() const { return m_hImageList; }

    // The number of arguments picks between the two Create overloads: five make an empty list,
    // four load a strip.
    BOOL Create(int cx, int cy, UINT nFlags, int nInitial, int nGrow);
    // A strip of cx-wide pictures from a bitmap resource, crMask transparent.
    BOOL Create(UINT nBitmapID, int cx, int nGrow, COLORREF crMask);
    BOOL Attach(HIMAGELIST hImageList);
    HIMAGELIST Detach();
    BOOL DeleteImageList();

    int GetImageCount() const;
    // A literal 0 as the second argument fits the mask and the colour overload equally well and
    // won't compile. Pass nullptr for this one, or a typed COLORREF for the other.
    int Add(CBitmap* pbmImage, CBitmap* pbmMask);
    int Add(CBitmap* pbmImage, COLORREF crMask);
    int Add(HICON hIcon);
    int Replace(int nImage, HICON hIcon);
    BOOL Remove(int nImage);
    BOOL Draw(CDC* pDC, int nImage, POINT pt, UINT nStyle);
    COLORREF SetBkColor(COLORREF cr);
};

class CSpinButtonCtrl : public CWnd {
    DECLARE_DYNAMIC(CSpinButtonCtrl)
public:
    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);
    void SetRange(int nLower, int nUpper);
    void GetRange(int& lower, int& upper) const;
    void SetRange32(int nLower, int nUpper);
    int SetPos(int nPos);
    // Take the low word alone, and sign-extend it if the range goes below zero: -5 arrives there
    // as 0xFFFB, which reads as 65531 when unsigned.
    int GetPos() const;  // the position in the low word, as it was
    CWnd* SetBuddy(CWnd* pWndBuddy);
    CWnd* GetBuddy() const;
    int SetBase(int nBase);
};

class CTabCtrl : public CWnd {
    DECLARE_DYNAMIC(CTabCtrl)
public:
    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);
    BOOL InsertItem(int nItem, LPCTSTR lpszItem);
    BOOL InsertItem(int nItem, LPCTSTR lpszItem, int nImage);
    BOOL InsertItem(int nItem, TCITEM* pTabCtrlItem);
    BOOL GetItem(int nItem, TCITEM* pTabCtrlItem) const;
    BOOL SetItem(int nItem, TCITEM* pTabCtrlItem);
    BOOL DeleteItem(int nItem);
    BOOL DeleteAllItems();
    int GetItemCount() const;
    int GetCurSel() const;
    int SetCurSel(int nItem);
    BOOL GetItemRect(int nItem, LPRECT lpRect) const;
    // Works in place. TRUE turns a display area into the window rectangle that surrounds it, FALSE
    // turns a window rectangle into the display area left for the page.
    void AdjustRect(BOOL bLarger, LPRECT lpRect);
    CImageList* SetImageList(CImageList* pImageList);
};

class CToolTipCtrl : public CWnd {
    DECLARE_DYNAMIC(CToolTipCtrl)
public:
    BOOL Create(CWnd* pParentWnd, DWORD dwStyle = 0);
    // A tool over a window, or over a rectangle of it with an id; the text is GBK or
    // LPSTR_TEXTCALLBACK (the window is asked with TTN_NEEDTEXT).
    BOOL AddTool(CWnd* pWnd, LPCTSTR lpszText = platform::user::LPSTR_TEXTCALLBACK,
                 LPCRECT lpRectTool = nullptr, UINT_PTR nIDTool = 0);
    // The text from a string resource. The defaults start one argument later than in the overload
    // above, so AddTool(pWnd) alone takes the callback text.
    BOOL AddTool(CWnd* pWnd, UINT nIDText, LPCRECT lpRectTool = nullptr, UINT_PTR nIDTool = 0);
    // A tool is known by its window and id together. The default 0 reaches only a tool added with
    // id 0; one added over a rectangle with its own id needs that id here, and in UpdateTipText
    // and SetToolRect.
    void DelTool(CWnd* pWnd, UINT_PTR nIDTool = 0);
    void UpdateTipText(LPCTSTR lpszText, CWnd* pWnd, UINT_PTR nIDTool = 0);
    void SetToolRect(CWnd* pWnd, UINT_PTR nIDTool, LPCRECT lpRect);
    // Passes on a mouse message so the tip can time itself; a parent usually does this in
    // PreTranslateMessage, before dispatch.
    void RelayEvent(MSG* pMsg);
    void Activate(BOOL bActivate);
    void SetDelayTime(UINT nDelay);
    int GetToolCount() const;
    void Pop();

private:
    // Sets up the TOOLINFO that names a tool by window and id.
    void fill(TOOLINFO& ti, CWnd* pWnd, UINT_PTR nIDTool, LPCRECT lpRect) const;
};

class CToolBarCtrl : public CWnd {
    DECLARE_DYNAMIC(CToolBarCtrl)
public:
    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);
    // The control uses this size to tell TBBUTTON layouts apart, so send it before adding bitmaps
    // or buttons.
    void SetButtonStructSize(int nSize);
    BOOL SetButtonSize(CSize size);
    BOOL SetBitmapSize(CSize size);
    int AddBitmap(int nNumButtons, UINT nBitmapID);
    int AddBitmap(int nNumButtons, CBitmap* pBitmap);
    BOOL AddButtons(int nNumButtons, TBBUTTON* lpButtons);
    BOOL InsertButton(int nIndex, TBBUTTON* lpButton);
    BOOL DeleteButton(int nIndex);
    BOOL GetButton(int nIndex, TBBUTTON* lpButton) const;
    int GetButtonCount() const;
    // Bridges the two ways to name a button: the calls with nIndex take a position, those with nID
    // a command. The result is unsigned, so a -1 for an unknown command shows as 0xFFFFFFFF; test
    // for that before using it as an index.
    UINT CommandToIndex(UINT nID) const;
    BOOL GetItemRect(int nIndex, LPRECT lpRect) const;
    BOOL EnableButton(int nID, BOOL bEnable = TRUE);
    BOOL CheckButton(int nID, BOOL bCheck = TRUE);
    BOOL PressButton(int nID, BOOL bPress = TRUE);
    BOOL HideButton(int nID, BOOL bHide = TRUE);
    BOOL Indeterminate(int nID, BOOL bIndeterminate = TRUE);
    BOOL IsButtonEnabled(int nID) const;
    BOOL IsButtonChecked(int nID) const;
    BOOL IsButtonPressed(int nID) const;
    BOOL IsButtonHidden(int nID) const;
    BOOL IsButtonIndeterminate(int nID) const;
    // Replaces the whole set of state flags, while EnableButton, CheckButton and the like change
    // one of them.
    BOOL SetState(int nID, UINT nState);
    int GetState(int nID) const;
    void AutoSize();
    int GetRows() const;
    CImageList* SetImageList(CImageList* pImageList);
    int HitTest(LPPOINT ppt) const;
};

class CStatusBarCtrl : public CWnd {
    DECLARE_DYNAMIC(CStatusBarCtrl)
public:
    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);
    BOOL SetText(LPCTSTR lpszText, int nPane, int nType);
    CString GetText(int nPane, int* pType = nullptr) const;
    int GetTextLength(int nPane, int* pType = nullptr) const;
    // Despite the name, pWidths holds the right edge of each pane, not its width: {100, 250, -1}
    // gives panes 100 and 150 wide and a last one that runs to the end of the bar.
    BOOL SetParts(int nParts, int* pWidths);
    int GetParts(int nParts, int* pParts) const;
    void SetMinHeight(int nMin);
    BOOL SetSimple(BOOL bSimple = TRUE);
    BOOL GetRect(int nPane, LPRECT lpRect) const;
};

class CTreeCtrl : public CWnd {
    DECLARE_DYNAMIC(CTreeCtrl)
public:
    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);
    HTREEITEM InsertItem(TVINSERTSTRUCT* lpInsertStruct);
    HTREEITEM InsertItem(LPCTSTR lpszItem, HTREEITEM hParent = platform::user::TVI_ROOT,
                         HTREEITEM hInsertAfter = platform::user::TVI_LAST);
    HTREEITEM InsertItem(LPCTSTR lpszItem, int nImage, int nSelectedImage,
                         HTREEITEM hParent = platform::user::TVI_ROOT,
                         HTREEITEM hInsertAfter = platform::user::TVI_LAST);
    // The children go with the item, so handles kept for any of them are dead afterwards. A walk
    // that deletes must fetch the next sibling first.
    BOOL DeleteItem(HTREEITEM hItem);
    BOOL DeleteAllItems();
    BOOL Expand(HTREEITEM hItem, UINT nCode);
    HTREEITEM GetNextItem(HTREEITEM hItem, UINT nCode) const;
    HTREEITEM GetChildItem(HTREEITEM hItem) const;
    HTREEITEM GetNextSiblingItem(HTREEITEM hItem) const;
    HTREEITEM GetParentItem(HTREEITEM hItem) const;
    HTREEITEM GetRootItem() const;
    HTREEITEM GetSelectedItem() const;
    BOOL SelectItem(HTREEITEM hItem);
    BOOL GetItem(TVITEM* pItem) const;
    BOOL SetItem(TVITEM* pItem);
    CString GetItemText(HTREEITEM hItem) const;
    BOOL SetItemText(HTREEITEM hItem, LPCTSTR lpszItem);
    DWORD_PTR GetItemData(HTREEITEM hItem) const;
    BOOL SetItemData(HTREEITEM hItem, DWORD_PTR dwData);
    BOOL ItemHasChildren(HTREEITEM hItem) const;
    UINT GetCount() const;
    CImageList* SetImageList(CImageList* pImageList, int nImageListType);
    HTREEITEM HitTest(CPoint pt, UINT* pFlags = nullptr) const;
    BOOL EnsureVisible(HTREEITEM hItem);
};

class CListCtrl : public CWnd {
    DECLARE_DYNAMIC(CListCtrl)
public:
    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);
    int InsertColumn(int nCol, LPCTSTR lpszColumnHeading, int nFormat = platform::user::LVCFMT_LEFT,
                     int nWidth = -1, int nSubItem = -1);
    BOOL DeleteColumn(int nCol);
    int GetColumnWidth(int nCol) const;
    BOOL SetColumnWidth(int nCol, int cx);
    int InsertItem(const LVITEM* pItem);
    // Use the returned index for later calls on the item: a sorting list may place it elsewhere
    // than nItem.
    int InsertItem(int nItem, LPCTSTR lpszItem);
    int InsertItem(int nItem, LPCTSTR lpszItem, int nImage);
    BOOL GetItem(LVITEM* pItem) const;
    BOOL SetItem(const LVITEM* pItem);
    BOOL SetItemText(int nItem, int nSubItem, LPCTSTR lpszText);
    CString GetItemText(int nItem, int nSubItem) const;
    // nMask names the bits to change and nState their new values, so a zero nState with a mask
    // clears just those bits.
    BOOL SetItemState(int nItem, UINT nState, UINT nMask);
    UINT GetItemState(int nItem, UINT nMask) const;
    DWORD_PTR GetItemData(int nItem) const;
    BOOL SetItemData(int nItem, DWORD_PTR dwData);
    // Later items move down by one: after deleting item 3, the old item 4 is item 3. A loop that
    // deletes should run from the last index to the first.
    BOOL DeleteItem(int nItem);
    BOOL DeleteAllItems();
    int GetItemCount() const;
    // Looks after nItem, not at it. Start with -1 and feed each result back in until -1 comes out.
    int GetNextItem(int nItem, int nFlags) const;
    UINT GetSelectedCount() const;
    BOOL EnsureVisible(int nItem, BOOL bPartialOK);
    CImageList* SetImageList(CImageList* pImageList, int nImageListType);
    int HitTest(CPoint pt, UINT* pFlags = nullptr) const;
    BOOL SetBkColor(COLORREF cr);
};

}  // namespace platform::mfc

#if defined(__clang__)
#pragma clang diagnostic pop
#endif
