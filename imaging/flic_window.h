#pragma once
// CFlicWnd: an FLI/FLC animation playing in a child window of a page. It indexes the frames
// once, and at every tick of its frame timer shows the frame decoded last and decodes the next.
// It tells its owner of the frame reached twice a second (WM_USER+128) and of the end
// (WM_USER+120), and takes the same picture buttons and position slider as the media window.

#include <string>

#include "imaging/flic_file.h"
#include "imaging/page_services.h"
#include "imaging/transport_controls.h"
#include "platform/mfc/wnd.h"

namespace imaging {

class CFlicWnd : public platform::mfc::CWnd {
public:
    // State bits.
    static constexpr int kReady = 1;
    static constexpr int kLoaded = 2;
    static constexpr int kPlaying = 4;
    static constexpr int kPaused = 16;
    // Flag bits.
    static constexpr int kPlayAtOnce = 1;
    static constexpr int kLoop = 2;
    static constexpr int kCloseAtEnd = 4;

    CFlicWnd();
    ~CFlicWnd() override;

    // 0 when the animation plays or waits, 1 when it cannot be loaded (the window stays).
    int Open(platform::mfc::CWnd* pOwner, int left, int top, int right, int bottom,
             const char* lpszFile, int nFlags, int nId);
    int OpenAt(platform::mfc::CWnd* pOwner, int x, int y, const char* lpszFile, int nFlags,
               int nId);
    int Play(int nFrom, int nTo);
    int Pause();
    int Resume();
    int Stop();
    int Close();

    void GetFramePos(int* pFrame, int* pSlider) const;
    void SeekFrame(int nValue);
    int SliderToFrame(int nValue) const;

    int IsLoaded() const { return (m_wState & kLoaded) != 0; }
    int IsPlaying() const { return (m_wState & kPlaying) != 0; }
    int IsPaused() const { return (m_wState & kPaused) != 0; }
    int GetState() const { return m_wState; }
    int GetId() const { return m_nId; }
    void SetPalette(CPalette* pPalette) { m_pPalette = pPalette; }
    int GetFrameDelay() const { return static_cast<int>(m_dwDelay); }
    int GetCurrentFrame() const { return m_wCurrent; }
    int GetFrameCount() const { return m_wFrames; }
    const FlicCanvas& GetCanvas() const { return m_File.canvas(); }

    int CreatePlayButton(platform::mfc::CWnd* pParent, CDC* pDC, int x, int y, const char* play,
                         const char* playHover, const char* pause, const char* pauseHover,
                         int bTransparent);
    int CreateStopButton(platform::mfc::CWnd* pParent, CDC* pDC, int x, int y, const char* face,
                         const char* hover, int bTransparent);
    int CreateCloseButton(platform::mfc::CWnd* pParent, CDC* pDC, int x, int y, const char* face,
                          const char* hover, int bTransparent);
    int CreatePosSlider(platform::mfc::CWnd* pParent, CDC* pDC, int x, int y, int bHorizontal,
                        int nLength, const char* lpszThumb);

protected:
    bool LoadFile();
    void DecodeFrame();
    void ShowFrame();
    void CaptureImage();
    void StartTimers();
    void KillTimers();

    void OnTimer(platform::user::UINT_PTR nIDEvent);
    void OnPaint();
    void OnKeyUp(UINT nChar, UINT nRepCnt, UINT nFlags);
    void OnLButtonDown(UINT nFlags, platform::mfc::CPoint point);
    platform::user::LRESULT OnTransportButton(platform::user::WPARAM, platform::user::LPARAM);
    platform::user::LRESULT OnSlider(platform::user::WPARAM, platform::user::LPARAM);
    DECLARE_MESSAGE_MAP()

    platform::mfc::CWnd* m_pOwner = nullptr;
    FlicFile m_File;
    std::uint16_t m_wCurrent = 0;
    std::uint16_t m_wStop = 0;
    std::uint16_t m_wFrames = 0;
    CRect m_rcDest{0, 0, 320, 200};
    CRect m_rcSource;
    CRect m_rcWindow;
    CBitmap m_bmpCaptured;
    int m_wState = kReady;
    TransportControls m_Transport{this};
    CPalette* m_pPalette = nullptr;
    MediaPositionRecord m_Record;  // what WM_USER+128 reports, rewritten at every report
    int m_bTimers = 0;
    std::string m_strFile;
    int m_nId = -1;
    int m_nFlags = 0;
    std::uint32_t m_dwDelay = 0;
};

}  // namespace imaging
