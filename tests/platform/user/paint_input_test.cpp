// Painting, input translation, capture and the caret, through the presenting widgets.

#include <gtest/gtest.h>

#include <QApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>
#include <atomic>
#include <thread>

#include "platform/gdi/system_metrics.h"
#include "platform/user/caret.h"
#include "platform/user/icons.h"
#include "platform/user/input.h"
#include "platform/user/keys.h"
#include "platform/user/paint.h"
#include "platform/user/timers.h"
#include "platform/user/window_handle.h"
#include "platform/user/window_presenter.h"
#include "tests/platform/user/window_fixture.h"

using namespace user_test;

namespace {

void send_mouse(HWND h, QEvent::Type type, QPoint local, Qt::MouseButton button,
                Qt::MouseButtons buttons) {
    QWidget* w = widget_of(h);
    QMouseEvent e(type, QPointF(local), QPointF(w->mapToGlobal(local)), button, buttons,
                  Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

class PaintInputTest : public ::testing::Test {
protected:
    void SetUp() override {
        use_manual_clock(5000);
        pump();
        seen().clear();
    }
    void TearDown() override {
        for (HWND h : made)
            if (IsWindow(h)) DestroyWindow(h);
        pump();
        use_real_clock();
    }
    HWND make(UINT cls_style, DWORD style, int x, int y, int w, int h, HWND parent = nullptr) {
        HWND hwnd = CreateWindowEx(0, recording_class(cls_style), "t", style, x, y, w, h, parent,
                                   parent != nullptr ? 1 : 0, nullptr, nullptr);
        made.push_back(hwnd);
        return hwnd;
    }
    std::vector<HWND> made;
};

TEST_F(PaintInputTest, PaintRegionIsTheUnionOfInvalidations) {
    HWND h = make(0, WS_POPUP | WS_VISIBLE, 0, 0, 100, 100);
    pump();
    const RECT a{10, 10, 20, 20};
    const RECT b{15, 30, 40, 35};
    InvalidateRect(h, &a, FALSE);
    InvalidateRect(h, &b, TRUE);
    const RECT outside{90, 90, 200, 200};
    InvalidateRect(h, &outside, FALSE);
    const platform::gdi::SpanSet expected =
        platform::gdi::SpanSet::rect(10, 10, 20, 20)
            .united(platform::gdi::SpanSet::rect(15, 30, 40, 35))
            .united(platform::gdi::SpanSet::rect(90, 90, 100, 100));
    EXPECT_EQ(GetUpdateRgn(h), expected);
    MSG msg;
    ASSERT_TRUE(PeekMessage(&msg, h, WM_PAINT, WM_PAINT, PM_REMOVE));
    PAINTSTRUCT ps;
    const HDC hdc = BeginPaint(h, &ps);
    platform::gdi::DC* dc = platform::gdi::dc_of(hdc);
    ASSERT_NE(dc, nullptr);
    EXPECT_EQ(ps.rcPaint, (RECT{10, 10, 100, 100}));
    EXPECT_EQ(paint_region(hdc), expected);
    EXPECT_EQ(WindowFromDC(hdc), h);
    // The paint DC draws only inside the update region.
    dc->FillRect(RECT{0, 0, 100, 100}, platform::gdi::RGB(1, 2, 3));
    EXPECT_EQ(dc->GetPixel(12, 12), platform::gdi::RGB(1, 2, 3));
    EXPECT_NE(dc->GetPixel(50, 50), platform::gdi::RGB(1, 2, 3));
    EndPaint(h, &ps);
    EXPECT_TRUE(GetUpdateRgn(h).empty());
    EXPECT_FALSE(PeekMessage(&msg, h, WM_PAINT, WM_PAINT, PM_REMOVE));
}

TEST_F(PaintInputTest, ASystemColourBackgroundErasesInTheSystemColourOfNow) {
    namespace gdi = platform::gdi;
    WNDCLASSEX wc;
    wc.lpfnWndProc = record_proc;
    wc.lpszClassName = "SysColourBackground";
    wc.hbrBackground = ClassBackground::of_sys_color(gdi::COLOR_INFOBK + 1);
    RegisterClassEx(&wc);  // 0 when an earlier run registered it
    HWND h = CreateWindowEx(0, "SysColourBackground", "b", WS_POPUP | WS_VISIBLE, 0, 0, 20, 20,
                            nullptr, 0, nullptr, nullptr);
    made.push_back(h);
    pump();
    const HDC hdc = GetDC(h);
    gdi::DC* dc = gdi::dc_of(hdc);
    EXPECT_EQ(dc->GetPixel(5, 5), gdi::GetSysColor(gdi::COLOR_INFOBK));
    const int index = gdi::COLOR_INFOBK;
    const COLORREF changed = gdi::RGB(1, 2, 3);
    gdi::SetSysColors(1, &index, &changed);
    InvalidateRect(h, nullptr, TRUE);
    pump();
    EXPECT_EQ(dc->GetPixel(5, 5), changed);
    gdi::reset_sys_colors();
    ReleaseDC(h, hdc);
}

TEST_F(PaintInputTest, DoubleClicksOnlyForClassesThatAskForThem) {
    for (const UINT cls_style : {0u, CS_DBLCLKS}) {
        HWND h = make(cls_style, WS_POPUP | WS_VISIBLE, 0, 0, 100, 100);
        pump();
        seen().clear();
        send_mouse(h, QEvent::MouseButtonPress, {5, 6}, Qt::LeftButton, Qt::LeftButton);
        send_mouse(h, QEvent::MouseButtonRelease, {5, 6}, Qt::LeftButton, Qt::NoButton);
        send_mouse(h, QEvent::MouseButtonDblClick, {5, 6}, Qt::LeftButton, Qt::LeftButton);
        pump();
        const UINT second = cls_style == CS_DBLCLKS ? WM_LBUTTONDBLCLK : WM_LBUTTONDOWN;
        std::vector<UINT> buttons;
        for (UINT m : messages_of(h))
            if (m >= WM_LBUTTONDOWN && m <= WM_LBUTTONDBLCLK) buttons.push_back(m);
        EXPECT_EQ(buttons, (std::vector<UINT>{WM_LBUTTONDOWN, WM_LBUTTONUP, second}));
        // Each mouse message was preceded by WM_SETCURSOR with the client hit code.
        EXPECT_EQ(count_of(h, WM_SETCURSOR), 3);
    }
}

TEST_F(PaintInputTest, CaptureRoutesADragOutsideTheWindowToIt) {
    HWND a = make(0, WS_POPUP | WS_VISIBLE, 100, 100, 50, 50);
    HWND b = make(0, WS_POPUP | WS_VISIBLE, 300, 100, 50, 50);
    pump();
    SetCapture(a);
    seen().clear();
    // Over b: 300 + 10 on the screen, 210 right of a's client origin.
    send_mouse(b, QEvent::MouseMove, {10, 20}, Qt::NoButton, Qt::LeftButton);
    send_mouse(b, QEvent::MouseButtonRelease, {10, 20}, Qt::LeftButton, Qt::NoButton);
    pump();
    EXPECT_EQ(count_of(b, WM_MOUSEMOVE), 0);
    std::vector<std::pair<int, int>> at;
    for (const Seen& s : seen())
        if (s.hwnd == a && (s.message == WM_MOUSEMOVE || s.message == WM_LBUTTONUP))
            at.emplace_back(GET_X_LPARAM(s.lParam), GET_Y_LPARAM(s.lParam));
    EXPECT_EQ(at, (std::vector<std::pair<int, int>>{{210, 20}, {210, 20}}));
    EXPECT_EQ(count_of(a, WM_SETCURSOR), 0);  // a captured mouse sets no cursor
    HWND c = make(0, WS_POPUP | WS_VISIBLE, 0, 0, 10, 10);
    SetCapture(c);
    ASSERT_EQ(count_of(a, WM_CAPTURECHANGED), 1);
    ReleaseCapture();
    EXPECT_EQ(count_of(c, WM_CAPTURECHANGED), 1);
    EXPECT_EQ(GetCapture(), nullptr);
}

TEST_F(PaintInputTest, ALoadedSystemCursorShowsAsItsQtShapeOverTheWindow) {
    HWND h = make(0, WS_POPUP | WS_VISIBLE, 0, 0, 50, 50);
    pump();
    send_mouse(h, QEvent::MouseMove, {5, 5}, Qt::NoButton, Qt::NoButton);
    pump();
    const HCURSOR before = SetCursor(LoadCursor(nullptr, IDC_WAIT));
    EXPECT_EQ(widget_of(h)->cursor().shape(), Qt::WaitCursor);
    SetCursor(LoadCursor(nullptr, IDC_IBEAM));
    EXPECT_EQ(widget_of(h)->cursor().shape(), Qt::IBeamCursor);
    SetCursor(before);
}

TEST_F(PaintInputTest, LeftOfTheCapturingWindowIsNegative) {
    HWND a = make(0, WS_POPUP | WS_VISIBLE, 100, 100, 50, 50);
    HWND b = make(0, WS_POPUP | WS_VISIBLE, 0, 100, 50, 50);
    pump();
    SetCapture(a);
    seen().clear();
    send_mouse(b, QEvent::MouseMove, {10, 5}, Qt::NoButton, Qt::NoButton);
    pump();
    ASSERT_EQ(count_of(a, WM_MOUSEMOVE), 1);
    for (const Seen& s : seen())
        if (s.hwnd == a && s.message == WM_MOUSEMOVE) {
            EXPECT_EQ(GET_X_LPARAM(s.lParam), -90);
            EXPECT_EQ(GET_Y_LPARAM(s.lParam), 5);
        }
    ReleaseCapture();
}

TEST_F(PaintInputTest, TypedAndCommittedChineseGiveOneCharPerGbkByte) {
    HWND h = make(0, WS_POPUP | WS_VISIBLE, 0, 0, 50, 50);
    pump();
    SetFocus(h);
    seen().clear();
    QKeyEvent typed(QEvent::KeyPress, 0, Qt::NoModifier, QStringLiteral("\u4e2d"));
    QApplication::sendEvent(widget_of(h), &typed);
    QInputMethodEvent committed;
    committed.setCommitString(QStringLiteral("\u4e2d"));
    QApplication::sendEvent(widget_of(h), &committed);
    pump();
    std::vector<WPARAM> chars;
    for (const Seen& s : seen())
        if (s.hwnd == h && s.message == WM_CHAR) chars.push_back(s.wParam);
    EXPECT_EQ(chars, (std::vector<WPARAM>{0xD6, 0xD0, 0xD6, 0xD0}));
}

TEST_F(PaintInputTest, KeysCarryVirtualCodesAndTheKeyStateFollowsTakenMessages) {
    HWND h = make(0, WS_POPUP | WS_VISIBLE, 0, 0, 50, 50);
    pump();
    SetFocus(h);
    seen().clear();
    QKeyEvent down(QEvent::KeyPress, Qt::Key_5, Qt::KeypadModifier, QStringLiteral("5"));
    QApplication::sendEvent(widget_of(h), &down);
    EXPECT_TRUE(GetAsyncKeyState(VK_NUMPAD0 + 5) & 0x8000);
    EXPECT_FALSE(GetKeyState(VK_NUMPAD0 + 5) & 0x8000);  // not taken yet
    MSG msg;
    ASSERT_TRUE(PeekMessage(&msg, h, 0, 0, PM_REMOVE));
    EXPECT_EQ(msg.message, WM_KEYDOWN);
    EXPECT_EQ(msg.wParam, static_cast<WPARAM>(VK_NUMPAD0 + 5));
    EXPECT_TRUE(GetKeyState(VK_NUMPAD0 + 5) & 0x8000);
    TranslateMessage(&msg);
    ASSERT_TRUE(PeekMessage(&msg, h, 0, 0, PM_REMOVE));
    EXPECT_EQ(msg.message, WM_CHAR);
    EXPECT_EQ(msg.wParam, static_cast<WPARAM>('5'));
    QKeyEvent up(QEvent::KeyRelease, Qt::Key_5, Qt::KeypadModifier, QStringLiteral("5"));
    QApplication::sendEvent(widget_of(h), &up);
    pump();
    EXPECT_FALSE(GetKeyState(VK_NUMPAD0 + 5) & 0x8000);
}

TEST_F(PaintInputTest, CaretShowsOnlyWhenTheHideCountReachesZeroAndBlinks) {
    HWND h = make(0, WS_POPUP | WS_VISIBLE, 0, 0, 50, 50);
    ASSERT_TRUE(CreateCaret(h, 2, 10));
    EXPECT_EQ(caret_hide_count(), 1);
    EXPECT_FALSE(caret_visible_now());
    HideCaret(h);
    ShowCaret(h);
    EXPECT_FALSE(caret_visible_now());
    ShowCaret(h);
    EXPECT_TRUE(caret_visible_now());
    ShowCaret(h);  // never below zero
    HideCaret(h);
    EXPECT_FALSE(caret_visible_now());
    ShowCaret(h);
    SetCaretBlinkTime(500);
    EXPECT_TRUE(caret_visible_now());
    advance_manual_clock(500);
    EXPECT_FALSE(caret_visible_now());
    advance_manual_clock(500);
    EXPECT_TRUE(caret_visible_now());
    SetCaretBlinkTime(530);
    DestroyCaret();
    EXPECT_EQ(caret_owner(), nullptr);
}

TEST_F(PaintInputTest, TheCaretInvertsThePresentedPixelsNotTheSurface) {
    HWND h = make(0, WS_POPUP | WS_VISIBLE, 0, 0, 40, 30);
    const HDC hdc = GetDC(h);
    platform::gdi::DC* dc = platform::gdi::dc_of(hdc);
    dc->FillRect(RECT{0, 0, 40, 30}, platform::gdi::RGB(255, 255, 255));
    CreateCaret(h, 2, 10);
    SetCaretPos(5, 5);
    ShowCaret(h);
    const QImage shown = widget_of(h)->grab().toImage();
    EXPECT_EQ(shown.pixel(5, 5) & 0xFFFFFF, 0x000000u);
    EXPECT_EQ(shown.pixel(7, 5) & 0xFFFFFF, 0xFFFFFFu);
    EXPECT_EQ(dc->GetPixel(5, 5), platform::gdi::RGB(255, 255, 255));
    DestroyCaret();
    ReleaseDC(h, hdc);
}

TEST_F(PaintInputTest, ABitmapCaretHasTheBitmapsSizeAndXorsItsPixels) {
    namespace gdi = platform::gdi;
    HWND h = make(0, WS_POPUP | WS_VISIBLE, 0, 0, 40, 30);
    const HDC hdc = GetDC(h);
    gdi::dc_of(hdc)->FillRect(RECT{0, 0, 40, 30}, gdi::RGB(255, 255, 255));
    const gdi::HBITMAP bitmap = gdi::CreateBitmap(4, 3, 1, 32, nullptr);
    gdi::bitmap_of(bitmap)->surface->fill(gdi::RGB(0, 255, 255));
    ASSERT_TRUE(CreateCaret(h, bitmap, 20, 20));  // the size is the bitmap's
    gdi::DeleteObject(bitmap);                    // the caret keeps its pixels
    SetCaretPos(5, 5);
    ShowCaret(h);
    QImage shown = widget_of(h)->grab().toImage();
    EXPECT_EQ(shown.pixel(5, 5) & 0xFFFFFF, 0xFF0000u);
    EXPECT_EQ(shown.pixel(8, 7) & 0xFFFFFF, 0xFF0000u);
    EXPECT_EQ(shown.pixel(9, 5) & 0xFFFFFF, 0xFFFFFFu);
    EXPECT_EQ(shown.pixel(5, 8) & 0xFFFFFF, 0xFFFFFFu);

    ASSERT_TRUE(CreateCaret(h, reinterpret_cast<gdi::HBITMAP>(1), 2, 10));
    SetCaretPos(5, 5);
    ShowCaret(h);
    shown = widget_of(h)->grab().toImage();
    const QRgb gray = shown.pixel(5, 5) & 0xFFFFFF;
    EXPECT_NE(gray, 0xFFFFFFu);
    EXPECT_NE(gray, 0x000000u);
    EXPECT_EQ(shown.pixel(7, 5) & 0xFFFFFF, 0xFFFFFFu);

    ASSERT_TRUE(CreateCaret(h, nullptr, 2, 10));
    SetCaretPos(5, 5);
    ShowCaret(h);
    EXPECT_EQ(widget_of(h)->grab().toImage().pixel(6, 14) & 0xFFFFFF, 0x000000u);
    EXPECT_FALSE(CreateCaret(h, reinterpret_cast<gdi::HBITMAP>(0x7FFFFFF0), 2, 10));
    DestroyCaret();
    ReleaseDC(h, hdc);
}

TEST_F(PaintInputTest, AWorkerDrawsWhileTheGuiThreadPumpsAndRepaints) {
    use_real_clock();
    HWND h = make(0, WS_POPUP | WS_VISIBLE, 0, 0, 64, 64);
    pump();
    const HDC hdc = GetDC(h);
    platform::gdi::DC* dc = platform::gdi::dc_of(hdc);
    ASSERT_NE(dc, nullptr);
    std::atomic<bool> done{false};
    std::thread worker([&] {
        for (int i = 0; i < 64; ++i) {
            dc->FillRect(RECT{0, i, 64, i + 1}, platform::gdi::RGB(i * 4, 0, 255 - i * 4));
            present_window(h);
        }
        done.store(true);
    });
    while (!done.load()) {
        pump();
        QApplication::processEvents();
    }
    worker.join();
    pump();
    QApplication::processEvents();
    const QImage shown = widget_of(h)->grab().toImage();
    for (int y = 0; y < 64; ++y) {
        const platform::gdi::COLORREF want = platform::gdi::RGB(y * 4, 0, 255 - y * 4);
        ASSERT_EQ(dc->GetPixel(10, y), want) << y;
        ASSERT_EQ(platform::gdi::from_argb(shown.pixel(10, y)), want) << y;
    }
    ReleaseDC(h, hdc);
}

TEST_F(PaintInputTest, WindowsWithADcOutRepaintOnlyWhenTheirSurfaceWasDrawnOn) {
    using platform::user::detail::presenter_frame;
    using platform::user::detail::presenter_paint_count;
    HWND h = make(0, WS_POPUP | WS_VISIBLE, 0, 0, 30, 30);
    pump();
    const HDC hdc = GetDC(h);
    platform::gdi::DC* dc = platform::gdi::dc_of(hdc);
    const auto frame = [] {
        presenter_frame();
        QApplication::processEvents();
    };
    frame();
    const int idle = presenter_paint_count(h);
    frame();
    frame();
    EXPECT_EQ(presenter_paint_count(h), idle);
    std::thread worker([dc] { dc->FillRect(RECT{0, 0, 30, 30}, platform::gdi::RGB(10, 20, 30)); });
    worker.join();
    frame();
    EXPECT_GT(presenter_paint_count(h), idle);
    const int drawn = presenter_paint_count(h);
    frame();
    EXPECT_EQ(presenter_paint_count(h), drawn);
    ReleaseDC(h, hdc);
}

}  // namespace
