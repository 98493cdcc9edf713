/*
 * Plays a sound or movie file in a child window, through an MCI device or, for MPEG files, an
 * outside player if one accepts it. Open picks the kind from the name, then OpenDevice makes the
 * device, the window and the timer. Bits in m_nState decide what Play, Pause, Resume and Stop may
 * do, and a command the outside player takes returns before the device is touched. The device's
 * end notice and the transport controls come back as window messages, and the parent learns of
 * position and end by message too.
 */
#include "imaging/media_window.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

#include "imaging/delay.h"
#include "imaging/media_player_channel.h"
#include "imaging/page_services.h"
#include "platform/base/letter_case.h"
#include "platform/fs/file_names.h"
#include "platform/gdi/api.h"
#include "platform/gdi/dib.h"
#include "platform/gdi/rop3.h"
#include "platform/media/wave_out.h"
#include "platform/mfc/dc_windows.h"
#include "platform/user/paint.h"

namespace imaging {

namespace mfc = platform::mfc;
namespace user = platform::user;
namespace gdi = platform::gdi;
namespace media = platform::media;

namespace {
constexpr user::UINT_PTR kPositionTimer = 1;
constexpr int kKindAvi = 2, kKindMpeg = 3, kKindMp3 = 4;

// Draws a decoded frame over the window's client area; any thread.
void draw_frame(user::HWND hwnd, const std::uint8_t* pixels, int w, int h, int stride) {
    gdi::BITMAPINFO bmi{};
    bmi.bmiHeader.biSize = sizeof(gdi::BITMAPINFOHEADER);
    // The row pitch in 32-bit pixels, so padding is stepped over while just w pixels are drawn: a
    // stride of 1,408 gives 352.
    bmi.bmiHeader.biWidth = stride / 4;
    bmi.bmiHeader.biHeight = -h;  // top-down
    bmi.bmiHeader.biPlanes = 1;
    bmi.bmiHeader.biBitCount = 32;
    bmi.bmiHeader.biCompression = gdi::BI_RGB;
    user::RECT client{};
    user::GetClientRect(hwnd, &client);
    user::HDC dc = user::GetDC(hwnd);
    if (!dc) return;
    gdi::StretchDIBits(dc, 0, 0, client.right - client.left, client.bottom - client.top, 0, 0, w, h,
                       pixels, &bmi, gdi::DIB_RGB_COLORS, gdi::SRCCOPY);
    user::ReleaseDC(hwnd, dc);
}
}  // namespace

// Indexed by the number GetMediaKind returns.
const char* const CMCIWnd::kDeviceTypes[kKindCount] = {"waveaudio", "sequencer", "avivideo",
                                                       "mpegvideo", "mpegvideo"};

BEGIN_MESSAGE_MAP(CMCIWnd, mfc::CWnd)
ON_WM_TIMER()
ON_WM_KEYUP()
ON_WM_LBUTTONDOWN()
ON_WM_PAINT()
ON_MESSAGE(media::MM_MCINOTIFY, OnMciNotify)
ON_MESSAGE(WM_BUTTON_CLICKED, OnTransportButton)
ON_MESSAGE(WM_SLIDER_MOVED, OnSlider)
END_MESSAGE_MAP()

CMCIWnd::CMCIWnd() = default;

CMCIWnd::~CMCIWnd() {
    // The device goes first because its frame sink draws into this window. Unlike Close, this
    // posts no WM_MEDIA_END.
    CloseDevice();
    if (GetSafeHwnd()) DestroyWindow();
}

int CMCIWnd::GetMediaKind(const char* lpszFile) {
    if (!lpszFile) return -1;
    const std::string name = platform::base::fold_case(lpszFile);
    static const struct {
        const char* ext;
        int kind;
    } kinds[] = {{".wav", 0}, {".mid", 1},  {".avi", 2}, {".mpg", 3},
                 {".dat", 3}, {".mpeg", 3}, {".mp3", 4}};
    for (const auto& k : kinds) {
        // The extension may stand anywhere in the name and the first matching row wins, so
        // "intro.avi.mp3" is kind 2.
        if (name.find(k.ext) != std::string::npos) return k.kind;
    }
    return -1;
}

// Equal corners make an empty rectangle, which OpenDevice widens to a movie's own size.
user::DWORD CMCIWnd::OpenAt(mfc::CWnd* pParent, int x, int y, const char* lpszFile, int nClass,
                            int nFlags, int nId) {
    return Open(pParent, x, y, x, y, lpszFile, nClass, nFlags, nId);
}

// Returns m_dwError when the device cannot be opened and 0 otherwise, which also covers an unknown
// kind and a file handed to the outside player.
user::DWORD CMCIWnd::Open(mfc::CWnd* pParent, int left, int top, int right, int bottom,
                          const char* lpszFile, int, int nFlags, int nId) {
    if (m_wDeviceID != 0 || GetSafeHwnd()) Close();
    m_Transport.EndDrag();
    m_pParent = pParent;
    m_rcWindow = CRect(left, top, right, bottom);
    m_strFile = lpszFile ? lpszFile : "";
    if (m_strFile.size() > 259) m_strFile.resize(259);
    m_nFlags = nFlags;
    m_nId = nId;
    m_nKind = m_nKindCopy = GetMediaKind(m_strFile.c_str());
    m_hPlayer = nullptr;
    if (m_nKind < 0) {
        // A page waiting on this window must go on, as after a failed open.
        if (m_pParent && m_pParent->GetSafeHwnd()) m_pParent->PostMessage(WM_MEDIA_END, 0, 0);
        return 0;
    }
    if (m_nKind == kKindMpeg) {
        MpegPlayerChannel& channel = mpeg_player_channel();
        m_hPlayer = channel.FindPlayer();
        if (m_hPlayer) {
            // A window can still be here, since Close returns early when the outside player takes
            // the command.
            if (!GetSafeHwnd()) {
                CreateEx(0, kPlainChildClass, "", user::WS_CHILD | user::WS_VISIBLE, m_rcWindow,
                         pParent, 0);
            }
            // The player is a separate top-level window and gets screen coordinates: with the
            // parent's client area at (100,50), (10,20,330,260) is sent as 110,70,430,310.
            CRect screen = m_rcWindow;
            if (pParent) pParent->ClientToScreen(&screen);
            char text[1024];
            std::snprintf(text, sizeof text, "%s,%d,%d,%d,%d", m_strFile.c_str(), screen.left,
                          screen.top, screen.right, screen.bottom);
            // A reply of 100 means the player took the file. After any other, the cleared handle
            // sends later commands to the MCI device.
            if (SendPlayerCommand(0, text) == 100) return 0;
            m_hPlayer = nullptr;
        }
    }
    m_wDeviceID = 0;
    m_nState = kReady;
    if (!OpenDevice()) {
        if (m_pParent && m_pParent->GetSafeHwnd()) m_pParent->PostMessage(WM_MEDIA_END, 0, 0);
        // Without kReady OpenDevice refuses, so a later Play returns 0 instead of trying again.
        m_nState = 0;
        return m_dwError;
    }
    if ((nFlags & (kPlayAtOnce | kLoop | kCloseAtEnd)) && GetSafeHwnd()) {
        PostMessage(WM_BUTTON_CLICKED, 0, 0);
        return 0;
    }
    if (m_nKind == kKindAvi || m_nKind == kKindMpeg || m_nKind == kKindMp3) ShowFirstFrame();
    return 0;
}

bool CMCIWnd::OpenDevice() {
    if (!(m_nState & kReady)) return false;
    std::uint32_t error = 0;
    m_pDevice = media::MciDevice::open(kDeviceTypes[m_nKind],
                                       platform::fs::resolve_windows_path(m_strFile), &error);
    m_dwError = error & 0xFFFF;
    m_strError = media::mci_error_text(error, 100);
    if (!m_pDevice) return false;
    m_wDeviceID = m_pDevice->id();
    m_nState |= kOpen;
    const bool video = m_nKind == kKindAvi || m_nKind == kKindMpeg;
    user::DWORD style = user::WS_CHILD;
    if (!video) {
        // Sound still needs a window for its timer and end notices, so it gets a hidden one beyond
        // the parent's corner.
        m_rcWindow = CRect(-10, -10, 0, 0);
    } else {
        style |= user::WS_VISIBLE;
        if (m_rcWindow.Width() == 0 || m_rcWindow.Height() == 0) {
            m_rcWindow.right = m_rcWindow.left + m_pDevice->source_width();
            m_rcWindow.bottom = m_rcWindow.top + m_pDevice->source_height();
        }
    }
    if (!GetSafeHwnd()) CreateEx(0, kPlainChildClass, "", style, m_rcWindow, m_pParent, 0);
    if (m_pParent && m_pParent->GetSafeHwnd()) m_pParent->ValidateRect(&m_rcWindow);
    if (video) {
        const user::HWND hwnd = GetSafeHwnd();
        // Holds the handle by value, as frames may be drawn from another thread.
        m_pDevice->set_frame_sink([hwnd](const std::uint8_t* p, int w, int h, int stride) {
            draw_frame(hwnd, p, w, h, stride);
        });
        m_pDevice->set_time_format(media::MciTimeFormat::kFrames);
    } else {
        m_pDevice->set_time_format(media::MciTimeFormat::kMilliseconds);
    }
    // Read after the time format is set, because the length comes in that unit: frames for video,
    // milliseconds for sound. Positions and seeks use the same unit.
    m_dwLength = m_pDevice->length();
    SetTimer(kPositionTimer, 500);
    return true;
}

void CMCIWnd::ShowFirstFrame() {
    std::uint32_t volume = 0;
    media::waveOutGetVolume(nullptr, &volume);
    // The range 0 to 0 puts up the opening picture without running on; the delay lets it appear
    // before it is captured for OnPaint.
    Play(0, 0);
    BusyDelay(500, 1);
    CaptureImage();
    media::waveOutSetVolume(nullptr, volume);
}

void CMCIWnd::CaptureImage() { CaptureClient(*this, m_bmpCaptured); }

// Nonzero tells the caller that the outside player has the command and the device is to be left
// alone. Command 0 passes the player's reply on; the others count as taken once sent. The code
// sent is 100 plus the command, so Play sends 101 and Close 104.
user::LRESULT CMCIWnd::SendPlayerCommand(int nCommand, const char* lpszText) {
    if (!m_hPlayer || m_nKindCopy != kKindMpeg) return 0;
    std::string text = lpszText ? lpszText : "";
    user::COPYDATASTRUCT data;
    data.dwData = static_cast<user::UINT_PTR>(100 + nCommand);
    // The count includes the closing null.
    data.cbData = static_cast<user::DWORD>(text.size() + 1);
    data.lpData = text.data();
    const user::LRESULT reply = mpeg_player_channel().Send(m_hPlayer, data);
    return nCommand == 0 ? reply : 1;
}

int CMCIWnd::Play(int nFrom, int nTo) {
    char text[64];
    std::snprintf(text, sizeof text, "%d,%d", nFrom, nTo);
    if (SendPlayerCommand(1, text)) return 1;
    if (!(m_nState & kOpen)) OpenDevice();
    if (!(m_nState & kOpen) || !m_pDevice) return 0;
    const user::HWND hwnd = GetSafeHwnd();
    // -1 stands for the end of the file. Worked out after OpenDevice, which is what sets
    // m_dwLength.
    const auto to = nTo == -1 ? m_dwLength : static_cast<std::uint32_t>(nTo);
    // The callback just posts, so OnMciNotify runs from the message loop and can close the device
    // outside the device's own call. A refused play leaves the state alone, yet Play still returns
    // 1.
    if (m_pDevice->play(static_cast<std::uint32_t>(nFrom), to,
                        [hwnd](std::uint32_t code, std::uint32_t device) {
                            user::PostMessage(hwnd, media::MM_MCINOTIFY, code, device);
                        }) == 0) {
        m_nState = (m_nState & ~kPaused) | kPlaying;
    }
    return 1;
}

int CMCIWnd::Pause() {
    if (SendPlayerCommand(2, nullptr)) return 0;
    if (!IsPlaying()) return 0xFFFF;
    if (m_pDevice) m_pDevice->pause();
    m_nState = (m_nState & ~kPlaying) | kPaused;
    // Keeps the halted picture for OnPaint while no new frames arrive.
    CaptureImage();
    return 0;
}

int CMCIWnd::Resume() {
    if (!IsPaused()) return 0xFFFF;
    if (m_pDevice) m_pDevice->resume();
    m_nState = (m_nState & ~kPaused) | kPlaying;
    return 0;
}

int CMCIWnd::Stop() {
    if (SendPlayerCommand(3, nullptr)) return 0;
    if (!(m_nState & (kPlaying | kPaused))) return 0xFFFF;
    if (m_pDevice) m_pDevice->stop();
    // Clears the playing and paused bits but leaves the device open for the next Play.
    m_nState = kReady | kOpen;
    CaptureImage();
    return 0;
}

void CMCIWnd::CloseDevice() {
    m_pDevice.reset();
    // With the ID at 0, notices still queued from the old device fail the check in OnMciNotify.
    m_wDeviceID = 0;
}

int CMCIWnd::Close() {
    if (SendPlayerCommand(4, nullptr)) return 0;
    m_Transport.DestroyAll();
    if (GetSafeHwnd()) {
        KillTimer(kPositionTimer);
        DestroyWindow();
        m_nId = -1;
        m_strFile.clear();
    }
    // Tied to the open bit, so a second Close does not report the end again.
    if (m_nState & kOpen) {
        CloseDevice();
        if (m_pParent && m_pParent->GetSafeHwnd()) m_pParent->PostMessage(WM_MEDIA_END, 0, 0);
    }
    m_nState = kReady;
    m_wDeviceID = 0;
    return 0;
}

// Maps the slider's 0 to 65,535 onto the length, rounding down: 32,768 with a length of 100,000
// gives 50,000. Just the low 16 bits of the value count.
std::uint32_t CMCIWnd::SliderToPosition(int nValue) const {
    // In 64 bits: a sound over 65 seconds overflows the product in 32.
    return static_cast<std::uint32_t>(std::uint64_t{static_cast<std::uint32_t>(nValue) & 0xFFFF} *
                                      m_dwLength / 65535);
}

void CMCIWnd::GetPosition(std::uint32_t* pPos, int* pSlider) {
    const std::uint32_t pos = m_pDevice ? m_pDevice->position() : 0;
    if (pPos) *pPos = pos;
    // The reverse of SliderToPosition: position 25,000 of 100,000 gives 16,383. A zero length
    // gives 0 instead of a division by zero.
    if (pSlider) {
        *pSlider = m_dwLength == 0
                       ? 0
                       : static_cast<int>(std::uint64_t{pos} * 65535 / m_dwLength & 0xFFFF);
    }
}

void CMCIWnd::Seek(int nValue, int) {
    // A seek stops a playing device; the playing bit stays for the slider's release.
    if (m_pDevice) m_pDevice->seek(SliderToPosition(nValue));
}

void CMCIWnd::OnTimer(user::UINT_PTR) {
    if (IsPlaying()) {
        std::uint32_t pos = 0;
        int slider = 0;
        GetPosition(&pos, &slider);
        m_Transport.ShowPosition(slider);
        m_Record.file = m_strFile;
        m_Record.id = m_nId;
        m_Record.position = pos;
        if (m_pParent && m_pParent->GetSafeHwnd())
            post_report(m_pParent->GetSafeHwnd(), WM_MEDIA_POSITION, m_Record);
    }
    Default();
}

user::LRESULT CMCIWnd::OnMciNotify(user::WPARAM wParam, user::LPARAM lParam) {
    // Play that was aborted or superseded reports other codes, and those leave the state as it is.
    if (wParam != media::MCI_NOTIFY_SUCCESSFUL) return 0;
    if (static_cast<std::uint32_t>(lParam) != m_wDeviceID) return 0;  // an old device's
    if (m_nFlags & kCloseAtEnd) {
        std::uint32_t pos = 0;
        GetPosition(&pos, nullptr);
        // Playing part of a file can finish before its end, and then the window stays. Close posts
        // WM_MEDIA_END itself.
        if (pos >= m_dwLength) Close();
        return 0;
    }
    // Reset before the loop restarts, because Play sets the playing bit again. A looping file
    // therefore posts WM_MEDIA_END after each round.
    m_nState = kReady | kOpen;
    if (m_pParent && m_pParent->GetSafeHwnd()) m_pParent->PostMessage(WM_MEDIA_END, 0, 0);
    m_Transport.ShowPlaying(false);
    if (m_nFlags & kLoop) Play(0, -1);
    return 0;
}

user::LRESULT CMCIWnd::OnTransportButton(user::WPARAM wParam, user::LPARAM) {
    return m_Transport.OnButton(*this, wParam);
}

user::LRESULT CMCIWnd::OnSlider(user::WPARAM wParam, user::LPARAM lParam) {
    if (!IsOpen()) return 0;
    return m_Transport.OnSlider(
        *this, wParam, lParam, [this](int value) { Seek(value, 1); },
        [this](int value) { return SliderToPosition(value); });
}

void CMCIWnd::OnKeyUp(UINT nChar, UINT, UINT) {
    const bool closes = (m_nFlags & kCloseAtEnd) && (nChar == 27 || nChar == 13 || nChar == 9);
    mfc::CWnd* parent = m_pParent;
    // Close destroys the window, so Default below runs only if a handle is left; the parent gets
    // the key either way.
    if (closes) Close();
    if (parent && parent->GetSafeHwnd()) parent->PostMessage(user::WM_KEYUP, nChar, 0);
    if (GetSafeHwnd()) Default();
}

void CMCIWnd::OnLButtonDown(UINT, mfc::CPoint) {
    if (m_nFlags & kCloseAtEnd) {
        // The window is gone after this, so the click is not passed on to Default.
        Close();
        return;
    }
    Default();
}

void CMCIWnd::OnPaint() { PaintCaptured(*this, m_bmpCaptured); }

// The transport builds the button, and clicks come back through OnTransportButton. m_pPalette is
// passed as it stands at the call, so it has to be set beforehand.
int CMCIWnd::CreatePlayButton(mfc::CWnd* pParent, CDC* pDC, int x, int y, const char* play,
                              const char* playHover, const char* pause, const char* pauseHover,
                              int bTransparent) {
    return m_Transport.CreatePlayButton(pParent, pDC, x, y, play, playHover, pause, pauseHover,
                                        m_pPalette, bTransparent);
}

int CMCIWnd::CreateStopButton(mfc::CWnd* pParent, CDC* pDC, int x, int y, const char* face,
                              const char* hover, int bTransparent) {
    return m_Transport.CreateStopButton(pParent, pDC, x, y, face, hover, m_pPalette, bTransparent);
}

int CMCIWnd::CreateCloseButton(mfc::CWnd* pParent, CDC* pDC, int x, int y, const char* face,
                               const char* hover, int bTransparent) {
    return m_Transport.CreateCloseButton(pParent, pDC, x, y, face, hover, m_pPalette, bTransparent);
}

int CMCIWnd::CreatePosSlider(mfc::CWnd* pParent, CDC* pDC, int x, int y, int bHorizontal,
                             int nLength, const char* lpszThumb) {
    return m_Transport.CreatePosSlider(pParent, pDC, x, y, bHorizontal, nLength, lpszThumb);
}

}  // namespace imaging
