/*
 * Turns thumb positions into 16-bit values and back, and runs the slider windows built on that.
 * The thumb's place is the only record of the value: SetPos and dragging change it, GetValue
 * computes from it, and Redraw composes saved background and thumb off screen. A drag posts phase
 * 0 at the press and phase 1 for each move, then ends in the virtual OnDragEnd. The volume slider
 * replaces that last step with a change to the wave-out volume.
 */
#include "imaging/slider.h"

#include <algorithm>

#include "imaging/line_ends.h"
#include "imaging/page_services.h"
#include "platform/gdi/rop3.h"
#include "platform/media/wave_out.h"
#include "platform/mfc/dc_windows.h"
#include "platform/user/cursors.h"
#include "platform/user/input.h"

namespace imaging {

namespace mfc = platform::mfc;
namespace user = platform::user;
namespace media = platform::media;

// The outer max comes last so that a thumb longer than the track, which makes length - thumb
// negative, still gives 0.
int slider_clamp_thumb(int length, int thumb, int coordinate) {
    return std::max(0, std::min(coordinate, length - thumb));
}

// Only the low 16 bits of value count. With length 200, thumb 20 and value 32768 the step is 100,
// so the thumb lies at 100 in a horizontal slider and at 80 in a vertical one. Value 65535 gives a
// step of 200, which the clamp brings to 180 or, vertically, to 0.
int slider_thumb_from_value(int length, int thumb, std::uint32_t value, bool horizontal) {
    // In 64 bits, because length times 65535 overflows 32-bit int for lengths above 32768.
    const std::int64_t step = std::int64_t{length} * (value & 0xFFFF) / 65535;
    const int at = horizontal ? static_cast<int>(step) : length - thumb - static_cast<int>(step);
    return slider_clamp_thumb(length, thumb, at);
}

// Scales by the full length like slider_thumb_from_value, so the two must change together.
// Division truncates: place 100 in a length of 200 gives 32767, not the 32768 that may have put
// the thumb there. The coordinate must already be clamped for the result to fit 16 bits.
std::uint16_t slider_value_from_thumb(int length, int thumb, int coordinate, bool horizontal) {
    if (length <= 0) return 0;
    const std::int64_t along = horizontal ? coordinate : length - thumb - coordinate;
    return static_cast<std::uint16_t>(along * 65535 / length);
}

BEGIN_MESSAGE_MAP(CAdjustButton, mfc::CWnd)
ON_WM_LBUTTONDOWN()
ON_WM_MOUSEMOVE()
ON_WM_LBUTTONUP()
ON_WM_SETCURSOR()
ON_WM_PAINT()
ON_WM_CLOSE()
END_MESSAGE_MAP()

CAdjustButton::~CAdjustButton() {
    if (GetSafeHwnd()) DestroyWindow();
}

// The track is nLength along the slider and as wide as the thumb picture across it. Returns 0 when
// the thumb does not load or the window is not made.
int CAdjustButton::Create(mfc::CWnd* pOwner, CDC* pDC, int x, int y, int nLength, int nValue,
                          int nId, const char* lpszThumb, int bHorizontal) {
    m_pOwner = pOwner;
    m_nId = nId;
    m_bHorizontal = bHorizontal;
    if (!m_Thumb.Load(lpszThumb, &m_Palette)) return 0;
    const int w = bHorizontal ? nLength : m_Thumb.GetWidth();
    const int h = bHorizontal ? m_Thumb.GetHeight() : nLength;
    m_rcSlider = CRect(x, y, x + w, y + h);
    // Saved before the window exists, so the track picture does not contain the slider.
    SaveBackground(pDC, m_rcSlider, &m_bmpBack);
    m_bmpWork.CreateCompatibleBitmap(pDC, w, h);
    if (!CreateEx(0, kPlainChildClass, "", user::WS_CHILD | user::WS_VISIBLE, m_rcSlider, pOwner,
                  0)) {
        return 0;
    }
    // Needs the loaded thumb and m_rcSlider for its arithmetic, and the window for its drawing.
    SetPos(nValue);
    return 1;
}

int CAdjustButton::GetValue() const {
    const bool horizontal = m_bHorizontal != 0;
    return slider_value_from_thumb(horizontal ? m_rcSlider.Width() : m_rcSlider.Height(),
                                   horizontal ? m_Thumb.GetWidth() : m_Thumb.GetHeight(),
                                   horizontal ? m_ptThumb.x : m_ptThumb.y, horizontal);
}

// Moves the thumb without telling the owner. Values outside 16 bits wrap rather than clamp: 65536
// acts as 0 and -1 as 65535.
void CAdjustButton::SetPos(int nValue) {
    const auto value = static_cast<std::uint32_t>(nValue);
    if (m_bHorizontal) {
        m_ptThumb.x = slider_thumb_from_value(m_rcSlider.Width(), m_Thumb.GetWidth(), value, true);
        m_ptThumb.y = 0;
    } else {
        m_ptThumb.x = 0;
        m_ptThumb.y =
            slider_thumb_from_value(m_rcSlider.Height(), m_Thumb.GetHeight(), value, false);
    }
    Redraw();
}

void CAdjustButton::Redraw() {
    if (!GetSafeHwnd()) return;
    mfc::CClientDC dc(this);
    CDC work;
    work.CreateCompatibleDC(&dc);
    CBitmap* old = work.SelectObject(&m_bmpWork);
    const CRect all(0, 0, m_rcSlider.Width(), m_rcSlider.Height());
    RestoreBackground(&work, all, &m_bmpBack, 0, 0);
    // Masked at the thumb's own size: the track shows through its transparent parts.
    m_Thumb.DrawTransparent(&work, m_ptThumb, &m_Palette, CRect(0, 0, 0, 0));
    dc.BitBlt(0, 0, all.Width(), all.Height(), &work, 0, 0, platform::gdi::SRCCOPY);
    work.SelectObject(old);
}

// Only a press on the thumb starts a drag; a press elsewhere on the track does nothing. The phase
// 0 message carries 0 in place of the value.
void CAdjustButton::OnLButtonDown(UINT, mfc::CPoint point) {
    const CRect thumb(m_ptThumb.x, m_ptThumb.y, m_ptThumb.x + m_Thumb.GetWidth(),
                      m_ptThumb.y + m_Thumb.GetHeight());
    if (!thumb.PtInRect(point)) return;
    SetCapture();
    m_bDragging = 1;
    // The offset keeps the grabbed point under the pointer: thumb at 50 and press at 57 give -7,
    // so a move to 90 puts the thumb at 83.
    m_nOffset = m_bHorizontal ? m_ptThumb.x - point.x : m_ptThumb.y - point.y;
    if (m_pOwner && m_pOwner->GetSafeHwnd()) m_pOwner->PostMessage(WM_SLIDER_MOVED, m_nId, 0);
}

void CAdjustButton::OnMouseMove(UINT, mfc::CPoint point) {
    if (!m_bDragging) return;
    if (m_bHorizontal) {
        m_ptThumb.x =
            slider_clamp_thumb(m_rcSlider.Width(), m_Thumb.GetWidth(), point.x + m_nOffset);
    } else {
        m_ptThumb.y =
            slider_clamp_thumb(m_rcSlider.Height(), m_Thumb.GetHeight(), point.y + m_nOffset);
    }
    Redraw();
    if (m_pOwner && m_pOwner->GetSafeHwnd()) {
        // Value in the low word, phase in the high word: 32767 in phase 1 is 0x17FFF.
        m_pOwner->PostMessage(WM_SLIDER_MOVED, m_nId, user::MAKELPARAM(GetValue(), 1));
    }
}

void CAdjustButton::OnLButtonUp(UINT, mfc::CPoint) {
    if (!m_bDragging) return;
    user::ReleaseCapture();
    // The drag is over before OnDragEnd runs, so an override sees the slider at rest.
    m_bDragging = 0;
    OnDragEnd(GetValue());
}

void CAdjustButton::OnDragEnd(int nValue) {
    if (m_pOwner && m_pOwner->GetSafeHwnd()) {
        m_pOwner->PostMessage(WM_SLIDER_MOVED, m_nId, user::MAKELPARAM(nValue, 2));
    }
}

BOOL CAdjustButton::OnSetCursor(mfc::CWnd*, UINT, UINT) {
    user::SetCursor(player_cursor(kIdcDrag));
    return platform::user::TRUE;
}

void CAdjustButton::OnPaint() {
    mfc::CPaintDC dc(this);
    Redraw();
}

void CAdjustButton::OnClose() {
    m_Thumb.Free();
    m_bmpBack.DeleteObject();
    m_bmpWork.DeleteObject();
    Default();
}

// The nValue argument is ignored, since the thumb starts at the device's present volume. The low
// word is the left channel and the high word the right; a slider for both starts at the louder
// one.
int CVolumeButton::Create(mfc::CWnd* pOwner, CDC* pDC, int x, int y, int nLength, int, int nId,
                          const char* lpszThumb, int bHorizontal, int nChannel) {
    m_nChannel = nChannel;
    std::uint32_t volume = 0;
    media::waveOutGetVolume(nullptr, &volume);
    const int left = volume & 0xFFFF;
    const int right = volume >> 16;
    const int value = nChannel == kLeft ? left : nChannel == kRight ? right : std::max(left, right);
    return CAdjustButton::Create(pOwner, pDC, x, y, nLength, value, nId, lpszThumb, bHorizontal);
}

// The volume changes only here, at the end of a drag. The base method is not called, so the owner
// gets no phase 2 message from this slider.
void CVolumeButton::OnDragEnd(int nValue) {
    std::uint32_t volume = 0;
    // Read again so that the other channel keeps its present level: setting left to 0x2000 in
    // 0x80004000 gives 0x80002000.
    media::waveOutGetVolume(nullptr, &volume);
    const auto v = static_cast<std::uint32_t>(nValue & 0xFFFF);
    if (m_nChannel == kLeft) {
        volume = (volume & 0xFFFF0000u) | v;
    } else if (m_nChannel == kRight) {
        volume = (volume & 0xFFFFu) | v << 16;
    } else {
        volume = v | v << 16;
    }
    media::waveOutSetVolume(nullptr, volume);
}

}  // namespace imaging
