#pragma once
// The transport that the media window and the animation window offer their page: a play
// button with a pause button in its place while playing, stop and close buttons, and a
// position slider. The buttons report to the window by WM_BUTTON_CLICKED (0 play, 1 pause,
// 2 stop, 3 close) and the slider by WM_SLIDER_MOVED (its value and phase); the window hands
// both messages here, and they become its own Play, Pause, Resume, Stop and Close.

#include "imaging/picture_button.h"
#include "imaging/slider.h"
#include "platform/mfc/wnd.h"

namespace imaging {

class TransportControls {
public:
    // `pOwner` is the window the controls report to.
    explicit TransportControls(platform::mfc::CWnd* pOwner) : m_pOwner(pOwner) {}

    // Each is made once; 0 when it already is or cannot be made.
    int CreatePlayButton(platform::mfc::CWnd* pParent, CDC* pDC, int x, int y, const char* play,
                         const char* playHover, const char* pause, const char* pauseHover,
                         CPalette* pPalette, int bTransparent);
    int CreateStopButton(platform::mfc::CWnd* pParent, CDC* pDC, int x, int y, const char* face,
                         const char* hover, CPalette* pPalette, int bTransparent);
    int CreateCloseButton(platform::mfc::CWnd* pParent, CDC* pDC, int x, int y, const char* face,
                          const char* hover, CPalette* pPalette, int bTransparent);
    int CreatePosSlider(platform::mfc::CWnd* pParent, CDC* pDC, int x, int y, int bHorizontal,
                        int nLength, const char* lpszThumb);
    void DestroyAll();

    // The pause button while playing, the play button otherwise.
    void ShowPlaying(bool playing);
    // The slider follows the position, except while the user holds its thumb.
    void ShowPosition(int nSlider);
    void EndDrag() { m_bDragging = 0; }
    int IsDragging() const { return m_bDragging; }

    // WM_BUTTON_CLICKED: play (or resume a paused play), pause, stop or close `w`.
    template <class Window>
    platform::user::LRESULT OnButton(Window& w, platform::user::WPARAM wParam) {
        switch (wParam) {
            case 0:
                ShowPlaying(true);
                if (w.IsPaused()) {
                    w.Resume();
                } else {
                    w.Play(0, -1);
                }
                break;
            case 1:
                ShowPlaying(false);
                w.Pause();
                break;
            case 2:
                ShowPlaying(false);
                w.Stop();
                break;
            case 3:
                w.Close();
                break;
            default:
                break;
        }
        return 1;
    }

    // WM_SLIDER_MOVED of the position slider (id 0): the thumb taken, moved (`seek` to the
    // slider value) and let go (a playing `w` plays on from `position` of the value).
    template <class Window, class Seek, class Position>
    platform::user::LRESULT OnSlider(Window& w, platform::user::WPARAM wParam,
                                     platform::user::LPARAM lParam, Seek seek, Position position) {
        if (wParam != 0) return 0;
        const int value = platform::user::LOWORD(lParam);
        switch (platform::user::HIWORD(lParam)) {
            case 0:
                m_bDragging = 1;
                break;
            case 1:
                seek(value);
                break;
            case 2:
                m_bDragging = 0;
                if (w.IsPlaying()) w.Play(static_cast<int>(position(value)), -1);
                break;
            default:
                break;
        }
        return 0;
    }

private:
    int CreateButton(CBitmapButtonNT& button, int nId, platform::mfc::CWnd* pParent, CDC* pDC,
                     int x, int y, const char* face, const char* hover, CPalette* pPalette,
                     int bTransparent);

    platform::mfc::CWnd* m_pOwner;
    int m_bDragging = 0;
    CAdjustButton m_PosSlider;
    CBitmapButtonNT m_PlayButton;
    CBitmapButtonNT m_PauseButton;
    CBitmapButtonNT m_StopButton;
    CBitmapButtonNT m_CloseButton;
};

// The picture a media or animation window shows between the frames its device draws: the
// client area as last captured, painted back at WM_PAINT.
void CaptureClient(platform::mfc::CWnd& wnd, CBitmap& image);
void PaintCaptured(platform::mfc::CWnd& wnd, CBitmap& image);

}  // namespace imaging
