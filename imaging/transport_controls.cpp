/*
 * Creates the buttons and the slider as child windows that all report to one owner, and swaps the
 * play and pause buttons as the state changes. Each control may be absent: its window handle tells
 * whether it exists, so creating one twice is refused and the show calls work before any is made.
 * Two free functions keep a copy of a window's client area and paint it back.
 */
#include "imaging/transport_controls.h"

#include "imaging/line_ends.h"
#include "platform/mfc/dc_windows.h"

namespace imaging {

namespace mfc = platform::mfc;
namespace user = platform::user;

int TransportControls::CreateButton(CBitmapButtonNT& button, int nId, mfc::CWnd* pParent, CDC* pDC,
                                    int x, int y, const char* face, const char* hover,
                                    CPalette* pPalette, int bTransparent) {
    if (button.GetSafeHwnd()) return 0;
    if (!button.Create(pParent, pDC, x, y, nId, user::WS_CHILD, face, hover, pPalette,
                       bTransparent)) {
        return 0;
    }
    // The parent only places the button; clicks go to the owner, which may be another window. The
    // ids 0 to 3 passed by the callers are the cases OnButton switches on.
    button.SetOwnerWnd(m_pOwner);
    return 1;
}

int TransportControls::CreatePlayButton(mfc::CWnd* pParent, CDC* pDC, int x, int y,
                                        const char* play, const char* playHover, const char* pause,
                                        const char* pauseHover, CPalette* pPalette,
                                        int bTransparent) {
    // The result speaks for the play button alone: when it fails no pause button is tried, and a
    // pause button that fails still gives 1.
    if (!CreateButton(m_PlayButton, 0, pParent, pDC, x, y, play, playHover, pPalette,
                      bTransparent)) {
        return 0;
    }
    // The pause button takes the play button's place while playing.
    if (CreateButton(m_PauseButton, 1, pParent, pDC, x, y, pause, pauseHover, pPalette,
                     bTransparent)) {
        m_PauseButton.ShowWindow(user::SW_HIDE);
    }
    return 1;
}

int TransportControls::CreateStopButton(mfc::CWnd* pParent, CDC* pDC, int x, int y,
                                        const char* face, const char* hover, CPalette* pPalette,
                                        int bTransparent) {
    return CreateButton(m_StopButton, 2, pParent, pDC, x, y, face, hover, pPalette, bTransparent);
}

int TransportControls::CreateCloseButton(mfc::CWnd* pParent, CDC* pDC, int x, int y,
                                         const char* face, const char* hover, CPalette* pPalette,
                                         int bTransparent) {
    return CreateButton(m_CloseButton, 3, pParent, pDC, x, y, face, hover, pPalette, bTransparent);
}

int TransportControls::CreatePosSlider(mfc::CWnd* pParent, CDC* pDC, int x, int y, int bHorizontal,
                                       int nLength, const char* lpszThumb) {
    if (m_PosSlider.GetSafeHwnd()) return 0;
    if (!m_PosSlider.Create(pParent, pDC, x, y, nLength, 0, 0, lpszThumb, bHorizontal)) return 0;
    m_PosSlider.SetOwnerWnd(m_pOwner);
    return 1;
}

void TransportControls::DestroyAll() {
    // The casts give the list one element type, since the buttons and the slider are of different
    // classes.
    for (mfc::CWnd* w :
         {static_cast<mfc::CWnd*>(&m_PlayButton), static_cast<mfc::CWnd*>(&m_PauseButton),
          static_cast<mfc::CWnd*>(&m_StopButton), static_cast<mfc::CWnd*>(&m_CloseButton),
          static_cast<mfc::CWnd*>(&m_PosSlider)}) {
        if (w->GetSafeHwnd()) w->DestroyWindow();
    }
}

void TransportControls::ShowPlaying(bool playing) {
    if (m_PauseButton.GetSafeHwnd())
        m_PauseButton.ShowWindow(playing ? user::SW_SHOW : user::SW_HIDE);
    if (m_PlayButton.GetSafeHwnd())
        m_PlayButton.ShowWindow(playing ? user::SW_HIDE : user::SW_SHOW);
}

void TransportControls::ShowPosition(int nSlider) {
    // Moving the slider during a drag would pull the thumb from under the user. OnSlider sets the
    // flag at phase 0 and clears it at phase 2; EndDrag clears it too.
    if (!m_bDragging && m_PosSlider.GetSafeHwnd()) m_PosSlider.SetPos(nSlider);
}

void CaptureClient(mfc::CWnd& wnd, CBitmap& image) {
    if (!wnd.GetSafeHwnd()) return;
    mfc::CClientDC dc(&wnd);
    CRect client;
    wnd.GetClientRect(&client);
    SaveBackground(&dc, client, &image);
}

void PaintCaptured(mfc::CWnd& wnd, CBitmap& image) {
    // The paint DC validates the window's update region, so it is made whatever the image holds;
    // without it WM_PAINT would keep coming.
    mfc::CPaintDC dc(&wnd);
    CRect client;
    wnd.GetClientRect(&client);
    RestoreBackground(&dc, client, &image, 0, 0);
}

}  // namespace imaging
