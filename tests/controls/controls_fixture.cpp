/*
 * Gives the control tests their shared host and helpers. HostTest makes the host before each test
 * and destroys it after, draining the message queue both times so that no message left over from
 * setup or teardown reaches later checks. The host notes messages on their way through WindowProc
 * and still passes them on.
 */
#include "tests/controls/controls_fixture.h"

namespace controls_test {

std::vector<Recorded> CRecorder::of(UINT message) const {
    std::vector<Recorded> out;
    for (const Recorded& r : m_got)
        if (r.message == message) out.push_back(r);
    return out;
}

LRESULT CRecorder::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // The default range of 0 to 0 keeps only message 0, so a test sets the range first.
    if (message >= m_first && message <= m_last) m_got.push_back({message, wParam, lParam});
    return CWnd::WindowProc(message, wParam, lParam);
}

void pump() {
    MSG msg;
    while (platform::user::PeekMessage(&msg, nullptr, 0, 0, platform::user::PM_REMOVE)) {
        platform::user::TranslateMessage(&msg);
        platform::user::DispatchMessage(&msg);
    }
}

COLORREF pixel(CWnd& wnd, int x, int y) {
    CDC* dc = wnd.GetDC();
    const COLORREF c = dc->GetPixel(x, y);
    wnd.ReleaseDC(dc);
    return c;
}

void HostTest::SetUp() {
    ASSERT_TRUE(host.CreateEx(0, nullptr, "host",
                              platform::user::WS_POPUP | platform::user::WS_VISIBLE, 0, 0, 400, 300,
                              nullptr, 0));
    pump();
}

void HostTest::TearDown() {
    host.DestroyWindow();
    pump();
}

}  // namespace controls_test
