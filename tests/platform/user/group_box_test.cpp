// A group box listed before the controls it frames: they show through it and take the clicks
// over them, while its frame and caption still show and the parent's drawing shows inside.

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QWidget>
#include <QWindow>
#include <memory>

#include "platform/gdi/api.h"
#include "platform/gdi/system_metrics.h"
#include "platform/gdi/text_measurer.h"
#include "platform/user/controls.h"
#include "platform/user/dialog.h"
#include "platform/user/paint.h"
#include "platform/user/window_handle.h"
#include "tests/platform/user/window_fixture.h"

using namespace platform::user;
namespace gdi = platform::gdi;

namespace {

constexpr int kGroup = 301, kCheck = 302, kEdit = 303;

DialogTemplate group_first() {
    DialogTemplate t;
    t.caption = "格式";
    t.style = DS_SETFONT | DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_VISIBLE;
    t.cx = 120;
    t.cy = 80;
    t.font_face = "System";
    t.font_points = 10;
    const DWORD vis = WS_VISIBLE;
    t.items = {
        {"BUTTON", kGroup, 5, 5, 110, 60, "范围", vis | BS_GROUPBOX, 0},
        {"BUTTON", kCheck, 12, 18, 60, 10, "整体", vis | WS_TABSTOP | BS_AUTOCHECKBOX, 0},
        {"EDIT", kEdit, 12, 34, 60, 12, "12", vis | WS_BORDER | WS_TABSTOP, 0},
    };
    return t;
}

std::uint32_t rgb_of(COLORREF c) {
    return (static_cast<std::uint32_t>(gdi::GetRValue(c)) << 16) |
           (static_cast<std::uint32_t>(gdi::GetGValue(c)) << 8) | gdi::GetBValue(c);
}

// A window's rectangle in its parent's client coordinates.
RECT rect_in_parent(HWND h) {
    RECT r;
    GetWindowRect(h, &r);
    POINT tl{r.left, r.top}, br{r.right, r.bottom};
    ScreenToClient(GetParent(h), &tl);
    ScreenToClient(GetParent(h), &br);
    return RECT{tl.x, tl.y, br.x, br.y};
}

class GroupBoxTest : public ::testing::Test {
protected:
    void SetUp() override {
        old = gdi::set_current_text_measurer(std::make_shared<gdi::FixedTextMeasurer>(7, 15, 12));
        owner = CreateWindowEx(0, user_test::recording_class(0), "owner", WS_POPUP | WS_VISIBLE, 0,
                               0, 400, 300, nullptr, 0, nullptr, nullptr);
        const DialogTemplate t = group_first();
        dlg = CreateDialogIndirectParam(nullptr, &t, owner, nullptr, 0);
        ASSERT_NE(dlg, nullptr);
        group = GetDlgItem(dlg, kGroup);
        check = GetDlgItem(dlg, kCheck);
        edit = GetDlgItem(dlg, kEdit);
        user_test::pump();
    }
    void TearDown() override {
        DestroyWindow(dlg);
        DestroyWindow(owner);
        user_test::pump();
        gdi::set_current_text_measurer(old);
    }

    // Where the dialog's client origin lies in the widget that shows it.
    QPoint client_origin() const {
        const RECT g = rect_in_parent(group);
        return widget_of(group)->pos() - QPoint(g.left, g.top);
    }

    // The dialog's client area as the screen shows it.
    QImage shown() const {
        const QImage all = widget_of(dlg)->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QPoint o = client_origin();
        return all.copy(o.x(), o.y(), all.width() - o.x(), all.height() - o.y());
    }

    // Every pixel of the child's client area on the screen is the child's own.
    static void expect_child_shows(const QImage& screen, HWND child) {
        RECT r;
        GetClientRect(child, &r);
        ASSERT_GT(r.right, 0);
        HDC dc = GetDC(child);
        int wrong = 0;
        for (int y = 0; y < r.bottom; ++y)
            for (int x = 0; x < r.right; ++x) {
                POINT at{x, y};
                MapWindowPoints(child, GetParent(child), &at, 1);
                if ((screen.pixel(at.x, at.y) & 0xFFFFFFu) != rgb_of(gdi::GetPixel(dc, x, y)))
                    ++wrong;
            }
        ReleaseDC(child, dc);
        EXPECT_EQ(wrong, 0) << "control " << GetDlgCtrlID(child);
    }

    // A press and release where the user clicks, found by Qt as the screen's window does.
    void click_at(POINT client) {
        QWidget* top = widget_of(dlg);
        QWindow* window = top->windowHandle();
        ASSERT_NE(window, nullptr);
        const QPoint at = client_origin() + QPoint(client.x, client.y);
        for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            const Qt::MouseButtons buttons =
                type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
            QMouseEvent e(type, QPointF(at), QPointF(at), QPointF(top->mapToGlobal(at)),
                          Qt::LeftButton, buttons, Qt::NoModifier);
            QApplication::sendEvent(window, &e);
            user_test::pump();
        }
    }

    std::shared_ptr<const gdi::TextMeasurer> old;
    HWND owner = nullptr, dlg = nullptr, group = nullptr, check = nullptr, edit = nullptr;
};

TEST_F(GroupBoxTest, TheControlsInsideShowAndTheFrameAndCaptionStillDo) {
    // Made first, the group box stays first in the order the dialog walks.
    EXPECT_EQ(GetWindow(dlg, GW_CHILD), group);
    EXPECT_EQ(GetWindow(group, GW_HWNDNEXT), check);
    SendMessage(check, BM_SETCHECK, BST_CHECKED, 0);
    user_test::pump();
    const QImage screen = shown();
    expect_child_shows(screen, check);
    expect_child_shows(screen, edit);

    // The frame's left line and the caption are the group box's own pixels.
    const RECT g = rect_in_parent(group);
    HDC dc = GetDC(group);
    const int mid = (g.bottom - g.top) / 2;
    EXPECT_EQ(screen.pixel(g.left, g.top + mid) & 0xFFFFFFu, rgb_of(gdi::GetPixel(dc, 0, mid)));
    EXPECT_EQ(rgb_of(gdi::GetPixel(dc, 0, mid)), rgb_of(gdi::GetSysColor(gdi::COLOR_BTNSHADOW)));
    int caption_ink = 0;
    for (int y = 0; y < 15; ++y)
        for (int x = 10; x < 10 + 2 * 14; ++x) {
            const std::uint32_t own = rgb_of(gdi::GetPixel(dc, x, y));
            EXPECT_EQ(screen.pixel(g.left + x, g.top + y) & 0xFFFFFFu, own);
            if (own == 0) ++caption_ink;
        }
    EXPECT_GT(caption_ink, 0);
    ReleaseDC(group, dc);
}

TEST_F(GroupBoxTest, WhatTheDialogDrawsInsideTheFrameShows) {
    const RECT e = rect_in_parent(edit);
    // Right of the edit, inside the frame, where no control lies.
    const RECT spot{e.right + 6, e.top, e.right + 16, e.top + 10};
    HDC dc = GetDC(dlg);
    const HBRUSH red = gdi::CreateSolidBrush(gdi::RGB(255, 0, 0));
    gdi::FillRect(dc, &spot, red);
    gdi::DeleteObject(red);
    ReleaseDC(dlg, dc);
    flush_presentation();
    const QImage screen = shown();
    EXPECT_EQ(screen.pixel(spot.left + 3, spot.top + 3) & 0xFFFFFFu, 0xFF0000u);
}

TEST_F(GroupBoxTest, AClickInsideTheCheckBoxTogglesIt) {
    const RECT c = rect_in_parent(check);
    const POINT inside{c.left + 5, (c.top + c.bottom) / 2};
    POINT on_screen = inside;
    ClientToScreen(dlg, &on_screen);
    EXPECT_EQ(WindowFromPoint(on_screen), check);
    click_at(inside);
    EXPECT_EQ(SendMessage(check, BM_GETCHECK, 0, 0), BST_CHECKED);
    click_at(inside);
    EXPECT_EQ(SendMessage(check, BM_GETCHECK, 0, 0), BST_UNCHECKED);

    const RECT e = rect_in_parent(edit);
    POINT in_edit{e.left + 4, (e.top + e.bottom) / 2};
    ClientToScreen(dlg, &in_edit);
    EXPECT_EQ(WindowFromPoint(in_edit), edit);
    click_at(POINT{e.left + 4, (e.top + e.bottom) / 2});
    EXPECT_EQ(GetFocus(), edit);
}

}  // namespace
