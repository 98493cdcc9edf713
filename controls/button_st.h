#pragma once
// CButtonST: a push button that draws itself through an off-screen DC. A flat button lights
// up while the mouse is over it (it holds the capture for that time); each state has its own
// text and background colours, an icon may sit left of or above the caption, and the
// courseware player's buttons carry a face picture per state and hand their clicks, moves and
// keys on to the page window behind them. The formula library's buttons are the reduced
// variant of the same class, chosen per object.

#include "imaging/multi_picture.h"
#include "imaging/page_engine.h"
#include "platform/mfc/ctrl.h"

namespace controls {

// The class library's names are this folder's vocabulary.
using namespace platform::mfc;

enum class ButtonStVariant {
    kFull,    // the player's: faces, own font, Init, re-posting; run-time class "CButtonST"
    kSefira,  // the formula library's: the window's font, no faces, reports CButton's class
};

class CButtonST : public CButton {
    DECLARE_DYNCREATE(CButtonST)
public:
    explicit CButtonST(ButtonStVariant variant = ButtonStVariant::kFull);
    ~CButtonST() override;

    ButtonStVariant variant() const { return m_variant; }

    void SetIcon(int nIconInId, int nIconOutId, BYTE cx, BYTE cy);
    BOOL SetBtnCursor(int nCursorId = -1);
    void SetFlat(BOOL bState = TRUE, BOOL bRepaint = TRUE);
    BOOL GetFlat() const { return m_bIsFlat; }
    void SetAlign(int nAlign, BOOL bRepaint = TRUE);
    int GetAlign() const { return m_nAlign; }
    void DrawBorder(BOOL bEnable = TRUE) { m_bDrawBorder = bEnable; }
    static const char* GetVersionC() { return "2.3"; }
    static short GetVersionI() { return 23; }
    void SetShowText(BOOL bShow = TRUE, BOOL bRepaint = TRUE);
    BOOL GetShowText() const { return m_bShowText; }

    void SetDefaultInactiveBgColor(BOOL bRepaint = FALSE);
    void SetInactiveBgColor(COLORREF crNew, BOOL bRepaint = FALSE);
    COLORREF GetInactiveBgColor() const { return m_crInactiveBg; }
    void SetDefaultInactiveFgColor(BOOL bRepaint = FALSE);
    void SetInactiveFgColor(COLORREF crNew, BOOL bRepaint = FALSE);
    COLORREF GetInactiveFgColor() const { return m_crInactiveFg; }
    void SetDefaultActiveBgColor(BOOL bRepaint = FALSE);
    void SetActiveBgColor(COLORREF crNew, BOOL bRepaint = FALSE);
    COLORREF GetActiveBgColor() const { return m_crActiveBg; }
    void SetDefaultActiveFgColor(BOOL bRepaint = FALSE);
    void SetActiveFgColor(COLORREF crNew, BOOL bRepaint = FALSE);
    COLORREF GetActiveFgColor() const { return m_crActiveFg; }
    void SetFlatFocus(BOOL bDrawFlatFocus, BOOL bRepaint = FALSE);
    BOOL GetFlatFocus() const { return m_bDrawFlatFocus; }

    // The player's set-up before the window exists. The face names are resolved in place
    // against the course folder (buffers of at least platform::fs::kMaxPath bytes).
    void Init(int bFlat, const char* lpszFace, int nSize, int bItalic, int bBold, int bUnderline,
              COLORREF crActiveFg, COLORREF crInactiveFg, COLORREF crActiveBg,
              COLORREF crInactiveBg, char* lpszActiveFace, char* lpszInactiveFace,
              imaging::CPageEngine* pEngine);

    void DrawItem(LPDRAWITEMSTRUCT lpDIS) override;

    // State the tests and the player read.
    BOOL is_hover() const { return m_bHover; }
    BOOL left_press_pending() const { return m_bLButtonDown; }
    BOOL right_press_pending() const { return m_bRButtonDown; }
    BOOL active_face_loaded() const { return m_bActiveFaceLoaded; }
    BOOL inactive_face_loaded() const { return m_bInactiveFaceLoaded; }
    HICON active_icon() const { return m_hIconIn; }
    HICON inactive_icon() const { return m_hIconOut; }

protected:
    BOOL PreCreateWindow(platform::mfc::CREATESTRUCT& cs) override;
    void PreSubclassWindow() override;

    void OnCaptureChanged(CWnd* pWnd);
    BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
    void OnKillFocus(CWnd* pNewWnd);
    void OnMouseMove(UINT nFlags, CPoint point);
    void OnLButtonUp(UINT nFlags, CPoint point);
    void OnRButtonUp(UINT nFlags, CPoint point);
    void OnKeyUp(UINT nChar, UINT nRepCnt, UINT nFlags);
    void OnLButtonDblClk(UINT nFlags, CPoint point);
    void OnRButtonDblClk(UINT nFlags, CPoint point);
    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnRButtonDown(UINT nFlags, CPoint point);
    DECLARE_MESSAGE_MAP()

private:
    bool full() const { return m_variant == ButtonStVariant::kFull; }
    // A repaint requested by a setter acts only for exactly 1.
    void repaint_if(BOOL bRepaint) {
        if (bRepaint == 1 && m_hWnd) Invalidate(TRUE);
    }
    void hover_repaint();
    // The message to the parent at the point in its client coordinates, when the point lies
    // in the button.
    void repost_to_parent(UINT message, CPoint point);
    void DrawTheIcon(platform::mfc::CDC* pDC, CString* title, const CRect& rcItem,
                     CRect* captionRect, BOOL bIsPressed, BOOL bIsDisabled);
    void free_resources();

    ButtonStVariant m_variant;
    int m_bLButtonDown = 0;
    int m_bRButtonDown = 0;
    CFont m_font;
    int m_nAlign = 0;
    int m_bShowText = 1;
    int m_bDrawBorder = 1;
    int m_bIsFlat = 1;
    int m_bHover = 0;
    int m_bDrawFlatFocus = 0;
    HCURSOR m_hCursor = nullptr;
    HICON m_hIconIn = nullptr;
    HICON m_hIconOut = nullptr;
    BYTE m_cyIcon = 0;
    BYTE m_cxIcon = 0;
    COLORREF m_crInactiveBg = 0;
    COLORREF m_crInactiveFg = 0;
    COLORREF m_crActiveBg = 0;
    COLORREF m_crActiveFg = 0;
    imaging::CMultiPicture m_csActiveFace;
    imaging::CMultiPicture m_csInactiveFace;
    int m_bActiveFaceLoaded = 0;
    int m_bInactiveFaceLoaded = 0;
};

// Loads a face picture from a name resolved in place against the course folder; false when
// the name is empty, the joined path is refused or the picture does not load.
bool load_button_face(imaging::CMultiPicture& face, char* name);

}  // namespace controls
