/*
 * Decides whether drawing must stop from the DC's window, its flag or the stopping context.
 */
#include "imaging/stop_predicate.h"

#include "imaging/page_services.h"
#include "platform/user/paint.h"

namespace imaging {

int IsStopRequested(const platform::mfc::CDC* pDC) {
    if (!pDC || !pDC->m_hDC || !platform::gdi::dc_of(pDC->m_hDC)) return 1;
    const HWND hwnd = platform::user::WindowFromDC(pDC->m_hDC);
    if (!hwnd) return 0;
    // The shared pointer keeps the flag alive during this read, even if the window detaches
    // meanwhile.
    if (auto flag = page_window_flag(hwnd)) return flag->load(std::memory_order_acquire) ? 1 : 0;
    return stopping_context() == pDC ? 1 : 0;
}

}  // namespace imaging
