// CWnd's calls over the window layer and the window DCs: text as CString, geometry,
// styles, dialog items, centring, and drawing through CPaintDC and CClientDC.

#include "platform/mfc/wnd.h"

#include <gtest/gtest.h>

#include "platform/mfc/dc_windows.h"

namespace {

using namespace platform::mfc;
using namespace platform::user;
using platform::gdi::RGB;

class CPainted : public CWnd {
public:
    int m_nPaints = 0;
    CRect m_rcPaint;

protected:
    void OnPaint() {
        CPaintDC dc(this);
        ++m_nPaints;
        m_rcPaint = dc.m_ps.rcPaint;
        dc.FillSolidRect(0, 0, 10, 10, RGB(255, 0, 0));
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CPainted, CWnd)
ON_WM_PAINT()
END_MESSAGE_MAP()

// Records when PreSubclassWindow runs: before the window's first message is handled.
class CPreSubclassed : public CWnd {
public:
    int m_nMessagesBefore = -1;
    int m_nMessages = 0;

protected:
    void PreSubclassWindow() override { m_nMessagesBefore = m_nMessages; }
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        ++m_nMessages;
        return CWnd::WindowProc(message, wParam, lParam);
    }
};

TEST(Wnd, CreatingAWindowOfOurOwnCallsPreSubclassWindowFirst) {
    CPreSubclassed w;
    ASSERT_TRUE(w.CreateEx(0, nullptr, "", WS_POPUP, 0, 0, 20, 20, nullptr, 0));
    EXPECT_EQ(w.m_nMessagesBefore, 0);
    EXPECT_GT(w.m_nMessages, 0);
    w.DestroyWindow();
}

TEST(Wnd, TextGeometryAndStyles) {
    CWnd top;
    ASSERT_TRUE(
        top.CreateEx(0, nullptr, "标题", WS_POPUP | WS_BORDER, 10, 20, 200, 100, nullptr, 0));
    CString text;
    top.GetWindowText(text);
    EXPECT_EQ(text, "标题");
    top.SetWindowText("新标题");
    EXPECT_EQ(top.GetWindowTextLength(), 6);

    CWnd child;
    ASSERT_TRUE(child.Create(nullptr, "c", WS_VISIBLE, CRect(5, 6, 25, 36), &top, 77));
    EXPECT_EQ(top.GetDlgItem(77), &child);
    EXPECT_EQ(child.GetDlgCtrlID(), 77);
    EXPECT_EQ(child.GetParent(), &top);
    CRect rc;
    child.GetWindowRect(&rc);
    top.ScreenToClient(&rc);
    EXPECT_EQ(rc, CRect(5, 6, 25, 36));

    EXPECT_TRUE(child.ModifyStyle(0, WS_TABSTOP));
    EXPECT_TRUE(child.GetStyle() & WS_TABSTOP);
    EXPECT_FALSE(child.ModifyStyle(0, WS_TABSTOP));  // no change
    EXPECT_TRUE(child.ModifyStyleEx(0, WS_EX_CLIENTEDGE));
    EXPECT_TRUE(child.GetExStyle() & WS_EX_CLIENTEDGE);

    top.SetDlgItemInt(77, static_cast<UINT>(-12));
    BOOL ok = FALSE;
    EXPECT_EQ(static_cast<int>(top.GetDlgItemInt(77, &ok)), -12);
    EXPECT_TRUE(ok);
    EXPECT_EQ(top.GetDlgItemInt(77, &ok, FALSE), 0u);
    EXPECT_FALSE(ok);

    CWnd sibling;
    ASSERT_TRUE(sibling.Create(nullptr, "s", WS_VISIBLE, CRect(0, 0, 5, 5), &top, 78));
    child.SetWindowPos(&CWnd::wndTop, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    EXPECT_EQ(top.GetTopWindow(), &child);
    child.SetWindowPos(&CWnd::wndBottom, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    EXPECT_EQ(top.GetTopWindow(), &sibling);

    child.CenterWindow();
    child.GetWindowRect(&rc);
    top.ScreenToClient(&rc);
    CRect client;
    top.GetClientRect(&client);
    EXPECT_EQ(rc.left, (client.Width() - 20) / 2);
    EXPECT_EQ(rc.top, (client.Height() - 30) / 2);
    top.DestroyWindow();
    EXPECT_EQ(child.m_hWnd, nullptr);
    EXPECT_EQ(top.m_hWnd, nullptr);
}

TEST(Wnd, PaintDCTakesTheUpdateRegionAndClientDCDrawsAnyTime) {
    CPainted w;
    ASSERT_TRUE(w.CreateEx(0, nullptr, "", WS_POPUP | WS_VISIBLE, 0, 0, 40, 30, nullptr, 0));
    w.UpdateWindow();
    const int after_show = w.m_nPaints;
    w.InvalidateRect(CRect(2, 3, 8, 9), FALSE);
    w.UpdateWindow();
    EXPECT_EQ(w.m_nPaints, after_show + 1);
    EXPECT_EQ(w.m_rcPaint, CRect(2, 3, 8, 9));
    EXPECT_FALSE(w.GetUpdateRect(nullptr));
    {
        CClientDC dc(&w);
        EXPECT_EQ(dc.GetPixel(5, 5), RGB(255, 0, 0));  // what the paint left
        dc.SetPixel(20, 20, RGB(0, 0, 255));
        EXPECT_EQ(dc.GetPixel(20, 20), RGB(0, 0, 255));
    }
    w.DestroyWindow();
}

}  // namespace
