// A page window's two surfaces: the window's own, which window DCs draw on, and a page bitmap
// in a memory DC from which WM_PAINT repaints. Worker threads draw into both while the GUI
// thread pumps and repaints.

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QWidget>
#include <atomic>
#include <thread>

#include "platform/gdi/api.h"
#include "platform/user/paint.h"
#include "platform/user/timers.h"
#include "platform/user/window_handle.h"
#include "tests/platform/user/window_fixture.h"

namespace {

using namespace platform::user;
namespace gdi = platform::gdi;

gdi::HDC g_page = nullptr;  // the page bitmap's memory DC

LRESULT page_proc(HWND h, UINT m, WPARAM w, LPARAM l) {
    if (m == WM_PAINT) {
        PAINTSTRUCT ps;
        const gdi::HDC dc = BeginPaint(h, &ps);
        gdi::BitBlt(dc, 0, 0, 64, 64, g_page, 0, 0, gdi::SRCCOPY);
        EndPaint(h, &ps);
        return 0;
    }
    return DefWindowProc(h, m, w, l);
}

TEST(PageSurfaces, WorkersDrawIntoThePageAndTheWindowWhileTheGuiThreadRepaints) {
    use_real_clock();
    WNDCLASSEX wc;
    wc.lpfnWndProc = page_proc;
    wc.lpszClassName = "PageSurfacesTest";
    RegisterClassEx(&wc);
    const HWND h = CreateWindowEx(0, "PageSurfacesTest", "", WS_POPUP | WS_VISIBLE, 0, 0, 64, 64,
                                  nullptr, 0, nullptr, nullptr);
    ASSERT_NE(h, nullptr);
    const gdi::HDC window = GetDC(h);
    g_page = gdi::CreateCompatibleDC(window);
    const gdi::HBITMAP page = gdi::CreateCompatibleBitmap(window, 64, 64);
    gdi::SelectObject(g_page, page);

    std::atomic<bool> done{false};
    std::thread worker([&] {
        // Each row goes to the page first, then to the screen from it, as a page effect does.
        for (int y = 0; y < 64; ++y) {
            const gdi::HBRUSH b = gdi::CreateSolidBrush(gdi::RGB(y * 4, 255 - y * 4, 7));
            const gdi::RECT r{0, y, 64, y + 1};
            gdi::FillRect(g_page, &r, b);
            gdi::BitBlt(window, 0, y, 64, 1, g_page, 0, y, gdi::SRCCOPY);
            present_window(h);
            gdi::DeleteObject(b);
        }
        done.store(true);
    });
    while (!done.load()) {
        // Meanwhile the GUI thread repaints the whole window from the page.
        InvalidateRect(h, nullptr, FALSE);
        user_test::pump();
        QApplication::processEvents();
    }
    worker.join();
    InvalidateRect(h, nullptr, FALSE);
    user_test::pump();
    QApplication::processEvents();
    const QImage shown = widget_of(h)->grab().toImage();
    for (int y = 0; y < 64; ++y) {
        const gdi::COLORREF want = gdi::RGB(y * 4, 255 - y * 4, 7);
        ASSERT_EQ(gdi::GetPixel(g_page, 5, y), want) << y;
        ASSERT_EQ(gdi::GetPixel(window, 60, y), want) << y;
        ASSERT_EQ(gdi::from_argb(shown.pixel(30, y)), want) << y;
    }
    ReleaseDC(h, window);
    gdi::DeleteDC(g_page);
    gdi::DeleteObject(page);
    DestroyWindow(h);
}

}  // namespace
