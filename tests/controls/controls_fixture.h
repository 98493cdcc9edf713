#pragma once
// What the control tests share: a host window that records the messages it is sent or posted,
// a pump for the queue and pixel reads of a window's surface.

#include <gtest/gtest.h>

#include <vector>

#include "platform/mfc/wnd.h"

namespace controls_test {

using namespace platform::mfc;

struct Recorded {
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    friend bool operator==(const Recorded&, const Recorded&) = default;
};

// Records every message it gets in [first, last], then handles it as any window would.
class CRecorder : public CWnd {
public:
    UINT m_first = 0;
    UINT m_last = 0;
    std::vector<Recorded> m_got;
    std::vector<Recorded> of(UINT message) const;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
};

// Dispatches every message queued for this thread.
void pump();
COLORREF pixel(CWnd& wnd, int x, int y);

class HostTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    CRecorder host;
};

}  // namespace controls_test
