#pragma once
// The question every drawing step on a worker thread asks before it draws: should it stop?

#include "platform/mfc/dc.h"

namespace imaging {

// 1 (stop) for a null DC object, one without a live DC, a page window's DC while that window
// stops its threads, or another window's DC while it is the published stopping context; 0
// otherwise, memory DCs always. Any thread; no side effects.
int IsStopRequested(const platform::mfc::CDC* pDC);

}  // namespace imaging
