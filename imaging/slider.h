#pragma once
// CAdjustButton: a slider of one thumb picture dragged along a track that is the page area
// saved under it; CVolumeButton: a slider that sets the wave-out volume of one channel or
// both. Values run 0 to 65535; each reports to its owner with WM_USER+123.

#include <cstdint>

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

// The thumb's place for a value and the value for a place: x or y of the thumb's top-left
// corner in a slider of `length` (width or height) with a thumb of `thumb` pixels. A
// vertical slider has its maximum at the top. A slider of length 0 gives 0.
int slider_thumb_from_value(int length, int thumb, std::uint32_t value, bool horizontal);
std::uint16_t slider_value_from_thumb(int length, int thumb, int coordinate, bool horizontal);
// The thumb coordinate kept within the track.
int slider_clamp_thumb(int length, int thumb, int coordinate);

class CAdjustButton : public platform::mfc::CWnd {
public:
    CAdjustButton() = default;
    ~CAdjustButton() override;

    int Create(platform::mfc::CWnd* pOwner, CDC* pDC, int x, int y, int nLength, int nValue,
               int nId, const char* lpszThumb, int bHorizontal);
    void SetPos(int nValue);
    // The window that gets WM_USER+123.
    void SetOwnerWnd(platform::mfc::CWnd* pOwner) { m_pOwner = pOwner; }
    // The value of the thumb's place.
    int GetValue() const;
    platform::mfc::CPoint GetThumbPos() const { return m_ptThumb; }

protected:
    void Redraw();
    // The end of a drag: WM_USER+123 with phase 2; the volume slider sets the volume instead.
    virtual void OnDragEnd(int nValue);

    void OnLButtonDown(UINT nFlags, platform::mfc::CPoint point);
    void OnMouseMove(UINT nFlags, platform::mfc::CPoint point);
    void OnLButtonUp(UINT nFlags, platform::mfc::CPoint point);
    BOOL OnSetCursor(platform::mfc::CWnd* pWnd, UINT nHitTest, UINT message);
    void OnPaint();
    void OnClose();
    DECLARE_MESSAGE_MAP()

    platform::mfc::CWnd* m_pOwner = nullptr;
    CMultiPicture m_Thumb;
    CBitmap m_bmpBack;
    CBitmap m_bmpWork;
    CPalette m_Palette;
    CRect m_rcSlider;
    platform::mfc::CPoint m_ptThumb{0, 0};
    int m_nId = 0;
    int m_bHorizontal = 1;
    int m_nOffset = 0;
    int m_bDragging = 0;
};

class CVolumeButton : public CAdjustButton {
public:
    static constexpr int kRight = 0;
    static constexpr int kLeft = 1;
    static constexpr int kBoth = 2;

    int Create(platform::mfc::CWnd* pOwner, CDC* pDC, int x, int y, int nLength, int nValue,
               int nId, const char* lpszThumb, int bHorizontal, int nChannel);

protected:
    void OnDragEnd(int nValue) override;

    int m_nChannel = kBoth;
};

}  // namespace imaging

#if defined(__clang__)
#pragma clang diagnostic pop
#endif
