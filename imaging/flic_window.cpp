/*
 * Plays a FLIC animation in a child window driven by two timers. Opening creates the window, loads
 * the file and decodes its first frame into the canvas; from then on m_wCurrent names the next
 * frame to decode, and m_wStop the frame at which playback ends. The state bits decide whether a
 * tick does anything, so pausing and resuming mostly change bits, while stopping also ends the
 * timers. Painting uses a captured picture of the window rather than the canvas. Buttons and
 * slider go through the transport object, which is given callbacks for seeking.
 */
#include "imaging/flic_window.h"

#include <cstring>
#include <vector>

#include "imaging/page_services.h"
#include "platform/base/whole_file.h"
#include "platform/fs/file_names.h"
#include "platform/gdi/dib.h"
#include "platform/gdi/palette.h"
#include "platform/gdi/rop3.h"
#include "platform/mfc/dc_windows.h"

namespace imaging {

namespace mfc = platform::mfc;
namespace user = platform::user;
namespace gdi = platform::gdi;

namespace {
constexpr user::UINT_PTR kFrameTimer = 1;
constexpr user::UINT_PTR kReportTimer = 2;
constexpr user::UINT kReportMs = 500;
}  // namespace

BEGIN_MESSAGE_MAP(CFlicWnd, mfc::CWnd)
ON_WM_TIMER()
ON_WM_PAINT()
ON_WM_KEYUP()
ON_WM_LBUTTONDOWN()
ON_MESSAGE(WM_BUTTON_CLICKED, OnTransportButton)
ON_MESSAGE(WM_SLIDER_MOVED, OnSlider)
END_MESSAGE_MAP()

CFlicWnd::CFlicWnd() = default;

CFlicWnd::~CFlicWnd() {
    if (GetSafeHwnd()) DestroyWindow();
}

int CFlicWnd::OpenAt(mfc::CWnd* pOwner, int x, int y, const char* lpszFile, int nFlags, int nId) {
    return Open(pOwner, x, y, x, y, lpszFile, nFlags, nId);
}

int CFlicWnd::Open(mfc::CWnd* pOwner, int left, int top, int right, int bottom,
                   const char* lpszFile, int nFlags, int nId) {
    // Closes before m_pOwner is replaced, so the end notice of the old animation goes to its own
    // owner.
    if (GetSafeHwnd()) Close();
    m_Transport.EndDrag();
    m_pOwner = pOwner;
    m_nId = nId;
    m_strFile = lpszFile ? lpszFile : "";
    m_rcWindow = CRect(left, top, right, bottom);
    // A zero width, as OpenAt passes, asks for the file's own size: left 10 and a 320-wide
    // animation give right 330. An unreadable header leaves the rectangle as it was.
    if (m_rcWindow.Width() == 0) {
        FlicHeader header;
        const auto bytes =
            platform::base::read_file_start(platform::fs::resolve_windows_path(m_strFile), 128);
        if (bytes.ok() && read_flic_header(bytes.bytes, header) == FlicStatus::kOk) {
            m_rcWindow.right = left + header.width;
            m_rcWindow.bottom = top + header.height;
        }
    }
    if (!CreateEx(0, kPlainChildClass, "", user::WS_CHILD | user::WS_VISIBLE, m_rcWindow, pOwner,
                  0)) {
        return 1;
    }
    GetClientRect(&m_rcDest);
    if (!LoadFile()) return 1;
    m_nFlags = nFlags;
    if (!m_bTimers) StartTimers();
    m_wState |= kLoaded;
    // LoadFile has already moved m_wCurrent past the first frame; going back to 0 makes the next
    // decode apply that frame.
    m_wCurrent = 0;
    DecodeFrame();
    ShowFrame();
    CaptureImage();
    m_wStop = m_wFrames;
    if ((nFlags & (kPlayAtOnce | kLoop | kCloseAtEnd)) && GetSafeHwnd()) {
        // Posted, not called, so playback starts through OnTransportButton once messages are
        // pumped, after Open has returned.
        PostMessage(WM_BUTTON_CLICKED, 0, 0);
    }
    return 0;
}

bool CFlicWnd::LoadFile() {
    auto bytes = platform::base::read_whole_file(platform::fs::resolve_windows_path(m_strFile));
    if (!bytes.ok()) return false;
    if (m_File.load(std::move(bytes.bytes)) != FlicStatus::kOk) return false;
    const FlicHeader& h = m_File.header();
    m_rcSource = CRect(0, 0, h.width, h.height);
    m_wFrames = m_File.frame_count();
    m_dwDelay = m_File.frame_delay();
    m_wCurrent = 0;
    if (m_bTimers) KillTimers();
    DecodeFrame();
    m_wState |= kLoaded;
    StartTimers();
    return true;
}

void CFlicWnd::StartTimers() {
    SetTimer(kFrameTimer, m_dwDelay);
    SetTimer(kReportTimer, kReportMs);
    m_bTimers = 1;
}

void CFlicWnd::KillTimers() {
    KillTimer(kFrameTimer);
    KillTimer(kReportTimer);
    m_bTimers = 0;
}

void CFlicWnd::DecodeFrame() {
    if (m_wCurrent >= m_wFrames) return;
    if (m_File.decode(m_wCurrent) == FlicFrameResult::kNoFrame) return;
    // An abandoned frame still counts as done, so a damaged one does not hold playback at the same
    // place.
    ++m_wCurrent;
}

void CFlicWnd::ShowFrame() {
    if (!GetSafeHwnd() || !IsLoaded()) return;
    const FlicCanvas& canvas = m_File.canvas();
    // Room for the header and the 256-entry colour table, 40 + 256 * 4 = 1064 bytes; the canvas
    // keeps its colours in RGBQUAD order, so they are copied as they stand.
    std::vector<std::uint8_t> info(sizeof(gdi::BITMAPINFOHEADER) + 256 * sizeof(gdi::RGBQUAD));
    auto* bmi = reinterpret_cast<gdi::BITMAPINFO*>(info.data());
    bmi->bmiHeader.biSize = sizeof(gdi::BITMAPINFOHEADER);
    bmi->bmiHeader.biWidth = canvas.width();
    // A positive height marks the rows as bottom-up, which is how the canvas stores them.
    bmi->bmiHeader.biHeight = canvas.height();
    bmi->bmiHeader.biPlanes = 1;
    bmi->bmiHeader.biBitCount = 8;
    bmi->bmiHeader.biCompression = gdi::BI_RGB;
    bmi->bmiHeader.biSizeImage = std::uint32_t{canvas.width()} * canvas.height();
    std::memcpy(info.data() + sizeof(gdi::BITMAPINFOHEADER), canvas.colors().data(), 1024);

    std::vector<std::uint8_t> pal(sizeof(gdi::LOGPALETTE) + 255 * sizeof(gdi::PALETTEENTRY));
    auto* lp = reinterpret_cast<gdi::LOGPALETTE*>(pal.data());
    lp->palVersion = 0x300;
    lp->palNumEntries = 256;
    for (int i = 0; i < 256; ++i) {
        // RGBQUAD begins with blue and PALETTEENTRY with red, hence offsets 2, 1, 0.
        lp->palPalEntry[i].peRed = canvas.colors()[i * 4 + 2];
        lp->palPalEntry[i].peGreen = canvas.colors()[i * 4 + 1];
        lp->palPalEntry[i].peBlue = canvas.colors()[i * 4 + 0];
        lp->palPalEntry[i].peFlags = 0;
    }
    CPalette palette;
    palette.CreatePalette(lp);
    mfc::CClientDC dc(this);
    CPalette* old = dc.SelectPalette(&palette, 0);
    dc.RealizePalette();
    gdi::StretchDIBits(dc.GetSafeHdc(), m_rcDest.left, m_rcDest.top, m_rcDest.Width(),
                       m_rcDest.Height(), m_rcSource.left, m_rcSource.top, m_rcSource.Width(),
                       m_rcSource.Height(), canvas.bits().data(), bmi, gdi::DIB_RGB_COLORS,
                       gdi::SRCCOPY);
    if (old) dc.SelectPalette(old, 0);
}

// OnPaint draws from this bitmap, which is refreshed after opening, on pause and on stop.
void CFlicWnd::CaptureImage() { CaptureClient(*this, m_bmpCaptured); }

int CFlicWnd::Play(int nFrom, int nTo) {
    if (!(m_wState & kLoaded)) return 0;
    // nTo is exclusive: Play(0, 5) decodes frames 0 to 4, and -1 runs to the last frame.
    m_wStop = nTo == -1 ? m_wFrames : static_cast<std::uint16_t>(nTo);
    m_wCurrent = static_cast<std::uint16_t>(nFrom);
    m_wState = (m_wState & ~kPaused) | kPlaying;
    if (!m_bTimers) StartTimers();
    return 0;
}

int CFlicWnd::Pause() {
    if (!(m_wState & kPlaying)) return 0;
    // The timers keep running; OnTimer does no playback work without kPlaying, which is why Resume
    // has only bits to change.
    m_wState = (m_wState & ~kPlaying) | kPaused;
    CaptureImage();
    return 0;
}

int CFlicWnd::Resume() {
    if (!(m_wState & kPaused)) return 0;
    m_wState = (m_wState & ~kPaused) | kPlaying;
    return 0;
}

int CFlicWnd::Stop() {
    if (!(m_wState & (kPlaying | kPaused))) return 0;
    m_wState = kReady | kLoaded;
    CaptureImage();
    if (m_bTimers) KillTimers();
    return 0;
}

int CFlicWnd::Close() {
    m_Transport.DestroyAll();
    if (GetSafeHwnd()) {
        KillTimer(kFrameTimer);
        DestroyWindow();
        m_bTimers = 0;
        m_strFile.clear();
        m_nId = -1;
    }
    // Clearing the state below keeps a second Close from posting the end again.
    if (m_wState & kLoaded) {
        m_File = FlicFile();
        m_wFrames = m_wCurrent = m_wStop = 0;
        if (m_pOwner && m_pOwner->GetSafeHwnd())
            post_animation_end(m_pOwner->GetSafeHwnd(), &m_strFile);
    }
    m_wState = kReady;
    return 0;
}

// Frame 25 of 100 gives 25 * 65535 / 100 = 16383; the mask applies to the quotient. Either pointer
// may be null.
void CFlicWnd::GetFramePos(int* pFrame, int* pSlider) const {
    const int frame = m_wCurrent;
    if (pFrame) *pFrame = frame;
    // In 64 bits, frame x 65535 / count: the old order divided first and kept the slider at 0.
    if (pSlider) {
        *pSlider =
            m_wFrames == 0 ? 0 : static_cast<int>(std::int64_t{frame} * 65535 / m_wFrames & 0xFFFF);
    }
}

// Truncates, so the trip back can land one frame lower: 16383 with 100 frames gives 24. The
// slider's end, 65535, gives m_wFrames, one past the last frame.
int CFlicWnd::SliderToFrame(int nValue) const {
    return static_cast<int>(std::int64_t{m_wFrames} * (nValue & 0xFFFF) / 65535);
}

void CFlicWnd::SeekFrame(int nValue) {
    // Only the counter moves; the next frame tick while playing decodes that frame over what the
    // canvas holds.
    m_wCurrent = static_cast<std::uint16_t>(SliderToFrame(nValue));
}

void CFlicWnd::OnTimer(user::UINT_PTR nIDEvent) {
    if (m_wState & kPlaying) {
        GetClientRect(&m_rcDest);
        if (m_wCurrent < m_wStop && m_wCurrent < m_wFrames) {
            if (nIDEvent == kFrameTimer) {
                // The canvas holds the frame decoded before this tick; showing it first keeps the
                // time decoding takes from delaying the picture.
                ShowFrame();
                DecodeFrame();
            } else if (nIDEvent == kReportTimer) {
                int frame = 0, slider = 0;
                GetFramePos(&frame, &slider);
                m_Transport.ShowPosition(slider);
                m_Record.file = m_strFile;
                m_Record.id = m_nId;
                m_Record.position = static_cast<std::uint32_t>(frame);
                if (m_pOwner && m_pOwner->GetSafeHwnd())
                    post_report(m_pOwner->GetSafeHwnd(), WM_ANIMATION_FRAME, m_Record);
            }
        } else if (m_nFlags & kCloseAtEnd) {
            // kCloseAtEnd wins over kLoop. Close destroys the window, so the handler returns
            // without Default.
            Close();
            return;
        } else {
            // kLoaded must stay set, since Play refuses to start without it; a looping animation
            // posts an end notice at every round.
            m_wState = kReady | kLoaded;
            if (m_pOwner && m_pOwner->GetSafeHwnd())
                post_animation_end(m_pOwner->GetSafeHwnd(), nullptr);
            m_Transport.ShowPlaying(false);
            if (m_nFlags & kLoop) Play(0, -1);
        }
    }
    Default();
}

void CFlicWnd::OnPaint() { PaintCaptured(*this, m_bmpCaptured); }

void CFlicWnd::OnKeyUp(UINT nChar, UINT, UINT) {
    // Keys and clicks dismiss the window only under kCloseAtEnd; after Close it no longer exists,
    // so Default is skipped.
    if ((m_nFlags & kCloseAtEnd) && (nChar == 27 || nChar == 13 || nChar == 9)) {
        Close();
        return;
    }
    Default();
}

void CFlicWnd::OnLButtonDown(UINT, mfc::CPoint) {
    if (m_nFlags & kCloseAtEnd) {
        Close();
        return;
    }
    Default();
}

user::LRESULT CFlicWnd::OnTransportButton(user::WPARAM wParam, user::LPARAM) {
    return m_Transport.OnButton(*this, wParam);
}

user::LRESULT CFlicWnd::OnSlider(user::WPARAM wParam, user::LPARAM lParam) {
    if (!IsLoaded()) return 0;
    // The callbacks let the transport seek and convert slider values without knowing the frame
    // count.
    return m_Transport.OnSlider(
        *this, wParam, lParam, [this](int value) { SeekFrame(value); },
        [this](int value) { return SliderToFrame(value); });
}

int CFlicWnd::CreatePlayButton(mfc::CWnd* pParent, CDC* pDC, int x, int y, const char* play,
                               const char* playHover, const char* pause, const char* pauseHover,
                               int bTransparent) {
    // The palette is passed as it is now, so SetPalette has to come before the buttons are created
    // to reach them.
    return m_Transport.CreatePlayButton(pParent, pDC, x, y, play, playHover, pause, pauseHover,
                                        m_pPalette, bTransparent);
}

int CFlicWnd::CreateStopButton(mfc::CWnd* pParent, CDC* pDC, int x, int y, const char* face,
                               const char* hover, int bTransparent) {
    return m_Transport.CreateStopButton(pParent, pDC, x, y, face, hover, m_pPalette, bTransparent);
}

int CFlicWnd::CreateCloseButton(mfc::CWnd* pParent, CDC* pDC, int x, int y, const char* face,
                                const char* hover, int bTransparent) {
    return m_Transport.CreateCloseButton(pParent, pDC, x, y, face, hover, m_pPalette, bTransparent);
}

int CFlicWnd::CreatePosSlider(mfc::CWnd* pParent, CDC* pDC, int x, int y, int bHorizontal,
                              int nLength, const char* lpszThumb) {
    return m_Transport.CreatePosSlider(pParent, pDC, x, y, bHorizontal, nLength, lpszThumb);
}

}  // namespace imaging
