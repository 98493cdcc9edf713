#include "controls/memory_dc.h"

#include <algorithm>

#include "platform/gdi/rop3.h"

namespace controls {

CMemoryDC::CMemoryDC(CDC* pDC) : m_pDC(pDC) {
    m_pDC->GetClipBox(&m_rect);
    CreateCompatibleDC(m_pDC);
    // An empty clip box still gets a bitmap, so the DC can be drawn into harmlessly.
    m_bitmap.CreateCompatibleBitmap(m_pDC, std::max(1, m_rect.Width()),
                                    std::max(1, m_rect.Height()));
    m_pOldBitmap = SelectObject(&m_bitmap);
    SetWindowOrg(m_rect.left, m_rect.top);
}

CMemoryDC::~CMemoryDC() {
    if (m_bMemDC && !m_rect.IsRectEmpty())
        m_pDC->BitBlt(m_rect.left, m_rect.top, m_rect.Width(), m_rect.Height(), this, m_rect.left,
                      m_rect.top, platform::gdi::SRCCOPY);
    if (m_pOldBitmap) SelectObject(m_pOldBitmap);
}

}  // namespace controls
