#pragma once
// CMCIWnd: the window that plays one media file for a page (sound, music, video, MPEG, MP3)
// through the media device of its kind; an MPEG file is first offered to the outside player.
// It tells the page window of the end (WM_USER+121) and, twice a second while it plays, of
// the position (WM_USER+127), and takes picture buttons and a position slider.

#include <memory>
#include <string>

#include "imaging/page_services.h"
#include "imaging/transport_controls.h"
#include "platform/media/mci_device.h"
#include "platform/mfc/wnd.h"

namespace imaging {

class CMovieWnd;

class CMCIWnd : public platform::mfc::CWnd {
public:
    static constexpr int kReady = 1;
    static constexpr int kOpen = 2;
    static constexpr int kPlaying = 4;
    static constexpr int kPaused = 16;
    static constexpr int kPlayAtOnce = 1;
    static constexpr int kLoop = 2;
    static constexpr int kCloseAtEnd = 4;
    static constexpr int kKindCount = 5;
    static const char* const kDeviceTypes[kKindCount];

    CMCIWnd();
    ~CMCIWnd() override;

    // Kind of a file name by the extensions looked for in order; -1 for none.
    static int GetMediaKind(const char* lpszFile);

    platform::user::DWORD Open(platform::mfc::CWnd* pParent, int left, int top, int right,
                               int bottom, const char* lpszFile, int nClass, int nFlags, int nId);
    platform::user::DWORD OpenAt(platform::mfc::CWnd* pParent, int x, int y, const char* lpszFile,
                                 int nClass, int nFlags, int nId);
    int Play(int nFrom, int nTo);
    int Pause();
    int Resume();
    int Stop();
    int Close();
    void GetPosition(std::uint32_t* pPos, int* pSlider);
    void Seek(int nValue, int bKeepRunning);
    std::uint32_t SliderToPosition(int nValue) const;

    int IsOpen() const { return (m_nState & kOpen) != 0; }
    int IsPlaying() const { return (m_nState & kPlaying) != 0; }
    int IsPaused() const { return (m_nState & kPaused) != 0; }
    int GetState() const { return m_nState; }
    int GetId() const { return m_nId; }
    int GetKind() const { return m_nKind; }
    std::uint32_t GetLength() const { return m_dwLength; }
    platform::user::DWORD GetErrorCode() const { return m_dwError; }
    const std::string& GetErrorText() const { return m_strError; }
    void SetPalette(CPalette* pPalette) { m_pPalette = pPalette; }
    const CRect& GetRect() const { return m_rcWindow; }

    // The outside player's command (0 open .. 4 close); 0 and nothing sent without a player.
    platform::user::LRESULT SendPlayerCommand(int nCommand, const char* lpszText);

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
    bool OpenDevice();
    void ShowFirstFrame();
    void CaptureImage();
    void CloseDevice();

    void OnTimer(platform::user::UINT_PTR nIDEvent);
    void OnKeyUp(UINT nChar, UINT nRepCnt, UINT nFlags);
    void OnLButtonDown(UINT nFlags, platform::mfc::CPoint point);
    void OnPaint();
    platform::user::LRESULT OnMciNotify(platform::user::WPARAM, platform::user::LPARAM);
    platform::user::LRESULT OnTransportButton(platform::user::WPARAM, platform::user::LPARAM);
    platform::user::LRESULT OnSlider(platform::user::WPARAM, platform::user::LPARAM);
    DECLARE_MESSAGE_MAP()

    CMovieWnd* m_pMovie = nullptr;
    int m_nMovieStop = -1;
    int m_bBuiltInMovie = 0;  // nothing sets it
    platform::user::HWND m_hPlayer = nullptr;
    std::string m_strFile;
    int m_nId = -1;
    platform::mfc::CWnd* m_pParent = nullptr;
    CRect m_rcWindow;
    int m_nFlags = 0;
    int m_nKindCopy = -1;
    std::uint32_t m_wDeviceID = 0;
    std::string m_strError;
    platform::user::DWORD m_dwError = 0;
    int m_nState = 0;
    std::uint32_t m_dwLength = 0;
    TransportControls m_Transport{this};
    CPalette* m_pPalette = nullptr;
    MediaPositionRecord m_Record;  // what WM_USER+127 reports, rewritten at every tick
    CBitmap m_bmpCaptured;
    int m_nKind = -1;
    std::unique_ptr<platform::media::MciDevice> m_pDevice;
};

}  // namespace imaging
