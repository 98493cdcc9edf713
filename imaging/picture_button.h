#pragma once
// CBitmapButtonNT: a picture button with a normal and a hover face, drawn straight or composed
// over the page area saved under it. It reports to its owner by posted messages: WM_USER+124
// and the click as WM_LBUTTONDOWN, entry as WM_MOUSEMOVE, right clicks and key releases.

#include "imaging/multi_picture.h"
#include "platform/mfc/wnd.h"

// As in the old class library, the control's own Create hides CWnd's.
#if defined(__clang__)
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Woverloaded-virtual"
#endif

namespace imaging {

using platform::user::BOOL;
using platform::user::DWORD;
using platform::user::UINT;

class CBitmapButtonNT : public platform::mfc::CWnd {
public:
    CBitmapButtonNT() = default;
    ~CBitmapButtonNT() override;

    int Create(platform::mfc::CWnd* pOwner, CDC* pDC, int x, int y, int nId, DWORD dwStyle,
               const char* lpszNormal, const char* lpszHover, CPalette* pPalette, int bComposed);
    void SetOwnerWnd(platform::mfc::CWnd* pOwner) { m_pOwner = pOwner; }
    int IsComposed() const { return m_bComposed; }

protected:
    void DrawFace(CMultiPicture& face);
    platform::mfc::CPoint ToOwner(platform::mfc::CPoint point) const;
    bool Over(platform::mfc::CPoint point) const;
    void PostToOwner(UINT message, platform::user::WPARAM wParam, platform::user::LPARAM lParam);

    void OnLButtonDown(UINT nFlags, platform::mfc::CPoint point);
    void OnMouseMove(UINT nFlags, platform::mfc::CPoint point);
    void OnLButtonUp(UINT nFlags, platform::mfc::CPoint point);
    void OnRButtonUp(UINT nFlags, platform::mfc::CPoint point);
    void OnKeyUp(UINT nChar, UINT nRepCnt, UINT nFlags);
    BOOL OnSetCursor(platform::mfc::CWnd* pWnd, UINT nHitTest, UINT message);
    void OnPaint();
    void OnClose();
    platform::user::LRESULT OnPaletteChanged(platform::user::WPARAM, platform::user::LPARAM);
    DECLARE_MESSAGE_MAP()

    platform::mfc::CWnd* m_pOwner = nullptr;
    CBitmap m_bmpBack;
    CBitmap m_bmpWork;
    CMultiPicture m_Normal;
    CMultiPicture m_Hover;
    CPalette* m_pPalette = nullptr;
    int m_nId = 0;
    int m_bPressed = 0;
    int m_bInside = 0;
    int m_bOutside = 0;
    int m_bComposed = 0;
};

}  // namespace imaging

#if defined(__clang__)
#pragma clang diagnostic pop
#endif
