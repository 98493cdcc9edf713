#pragma once
// CMemoryDC: an off-screen DC over the target's clip box. Drawing in the target's coordinates
// lands in its bitmap; the destructor copies the whole area to the target in one blit, so a
// control's face reaches the screen without flicker.

#include "platform/mfc/dc.h"

namespace controls {

// The class library's names are this folder's vocabulary.
using namespace platform::mfc;

class CMemoryDC : public CDC {
public:
    explicit CMemoryDC(CDC* pDC);
    ~CMemoryDC() override;
    CMemoryDC(const CMemoryDC&) = delete;
    CMemoryDC& operator=(const CMemoryDC&) = delete;

    const CRect& area() const { return m_rect; }

private:
    CBitmap m_bitmap;
    CBitmap* m_pOldBitmap = nullptr;
    CDC* m_pDC = nullptr;
    CRect m_rect;
    int m_bMemDC = 1;  // our DCs never print; a printing target would be drawn directly
};

}  // namespace controls
