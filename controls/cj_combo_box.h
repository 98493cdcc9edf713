#pragma once
// CCJComboBox: a combo box with a flat look. Its system border is taken away and it draws a
// thin frame of its own over its face: flat while the mouse is away and it has no focus,
// raised while the mouse is over it or it has the focus, pressed while the left button is
// held on it. A 10 ms poll of the cursor notices when the mouse leaves.

#include "platform/mfc/ctrl.h"

namespace controls {

// The class library's names are this folder's vocabulary.
using namespace platform::mfc;

// The looks DrawCombo draws.
constexpr DWORD kComboNormal = 1;
constexpr DWORD kComboRaised = 2;
constexpr DWORD kComboPressed = 4;

class CCJComboBox : public CComboBox {
    DECLARE_DYNAMIC(CCJComboBox)
public:
    CCJComboBox() = default;
    ~CCJComboBox() override = default;

    void DrawCombo(DWORD dwStyle, COLORREF clrTopLeft, COLORREF clrBottomRight);
    // The drop button's width: the system's scroll-thumb width.
    int Offset();

    BOOL m_bLBtnDown = FALSE;
    // One for every flat combo box: the poll drew a hover or pressed look to take back.
    static BOOL s_bHot;

    // The look drawn last (0 before the first), for the tests.
    DWORD last_look() const { return m_dwLastLook; }

protected:
    void OnMouseMove(UINT nFlags, CPoint point);
    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnLButtonUp(UINT nFlags, CPoint point);
    void OnTimer(UINT_PTR nIDEvent);
    void OnPaint();
    void OnSetFocus(CWnd* pOldWnd);
    void OnKillFocus(CWnd* pNewWnd);
    DECLARE_MESSAGE_MAP()

private:
    void draw_normal();
    void draw_raised();
    bool has_focus() const;

    DWORD m_dwLastLook = 0;
};

}  // namespace controls
