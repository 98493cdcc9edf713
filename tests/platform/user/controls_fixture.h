/*
 * Gives the control tests a parent window that writes down what its controls send and answers as
 * the test wishes. parent_proc adds to the one ParentLog behind log() and takes its answers from
 * there, so a test sets the answers before it triggers a control and reads the notes afterwards.
 * SetUp resets that log before it creates the parent, and make() adds controls to it. Simulated
 * mouse input goes through the Qt widget and pumps after each event, so that what it set off is
 * done before the test looks.
 */
#pragma once
// A parent window that records what its controls tell it, for the controls' tests.

#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>
#include <memory>
#include <vector>

#include "platform/gdi/system_metrics.h"
#include "platform/gdi/text_measurer.h"
#include "platform/user/controls.h"
#include "platform/user/input.h"
#include "platform/user/paint.h"
#include "platform/user/window_handle.h"
#include "tests/platform/user/window_fixture.h"

namespace controls_test {

using namespace platform::user;
namespace gdi = platform::gdi;

// One notification in a form shared by WM_COMMAND and WM_NOTIFY, so that codes() can filter both
// alike.
struct Note {
    UINT message;
    int id;
    UINT code;  // WM_COMMAND's notification or NMHDR's code
    HWND from;
};

// What the parent heard, and how it answers. Records are copied whole, because the pointer in
// lParam is good only while the message is being handled.
struct ParentLog {
    std::vector<Note> notes;
    std::vector<DRAWITEMSTRUCT> draws;
    std::vector<std::vector<std::uint8_t>> notify_copies;  // each WM_NOTIFY's record bytes
    HBRUSH answer_brush = nullptr;                         // for every WM_CTLCOLOR*
    COLORREF answer_text = 0;
    LRESULT notify_answer = 0;
    // Has to match the record the tested control sends: parent_proc reads this many bytes from the
    // header's address on.
    std::size_t notify_size = sizeof(NMHDR);  // of the records other than the NM_ codes
    // What the owner-draw handler draws into the DC it was given.
    COLORREF owner_fill = gdi::RGB(0, 128, 0);
};

// A window procedure is a plain function without a test object, so it reaches the log through this
// single instance, which lasts from test to test.
inline ParentLog& log() {
    static ParentLog l;
    return l;
}

inline LRESULT parent_proc(HWND h, UINT m, WPARAM w, LPARAM l) {
    ParentLog& g = log();
    switch (m) {
        case WM_COMMAND:
            // The low word of wParam is the control's id, the high word its code, and lParam its
            // handle.
            g.notes.push_back({m, LOWORD(w), HIWORD(w), reinterpret_cast<HWND>(l)});
            return 0;
        case WM_NOTIFY: {
            const auto* hdr = reinterpret_cast<const NMHDR*>(l);
            g.notes.push_back({m, static_cast<int>(hdr->idFrom), hdr->code, hdr->hwndFrom});
            const auto* bytes = reinterpret_cast<const std::uint8_t*>(hdr);
            // The NM_ codes carry a header only, or a record of their own.
            const auto code = static_cast<int>(hdr->code);
            // Codes are negative numbers kept in an unsigned field, hence the cast above.
            // NM_CLICK, -2, counts as plain and gets only its header copied; UDN_DELTAPOS, -722,
            // gets notify_size bytes.
            const bool plain = code <= -1 && code >= -99;
            g.notify_copies.emplace_back(bytes, bytes + (plain ? sizeof(NMHDR) : g.notify_size));
            return g.notify_answer;
        }
        case WM_DRAWITEM: {
            const auto* di = reinterpret_cast<const DRAWITEMSTRUCT*>(l);
            g.draws.push_back(*di);
            // Fills the item through the DC the control supplied, so a test can look for
            // owner_fill in the control's own surface.
            if (gdi::DC* dc = gdi::dc_of(di->hDC)) dc->FillRect(di->rcItem, g.owner_fill);
            return TRUE;
        }
        case WM_CTLCOLORBTN:
        case WM_CTLCOLORSTATIC:
        case WM_CTLCOLOREDIT:
        case WM_CTLCOLORLISTBOX:
            // Without a brush the message goes on to DefWindowProc, and the controls take the
            // system colours.
            if (g.answer_brush == nullptr) break;
            gdi::SetTextColor(reinterpret_cast<HDC>(w), g.answer_text);
            gdi::SetBkMode(reinterpret_cast<HDC>(w), gdi::TRANSPARENT);
            // The control only borrows the brush; the test that created it deletes it.
            return reinterpret_cast<LRESULT>(g.answer_brush);
        default:
            break;
    }
    return DefWindowProc(h, m, w, l);
}

inline const char* parent_class() {
    // Each test's SetUp comes through here, but the class is registered once for the process.
    static bool done = false;
    if (!done) {
        WNDCLASSEX wc;
        wc.lpfnWndProc = parent_proc;
        wc.lpszClassName = "ControlsTestParent";
        wc.hbrBackground = ClassBackground::of_color(gdi::RGB(255, 255, 255));
        RegisterClassEx(&wc);
        done = true;
    }
    return "ControlsTestParent";
}

class ControlsTest : public ::testing::Test {
protected:
    void SetUp() override {
        register_control_classes();
        old_measurer =
            gdi::set_current_text_measurer(std::make_shared<gdi::FixedTextMeasurer>(6, 12, 10));
        log() = ParentLog{};
        parent = CreateWindowEx(0, parent_class(), "p", WS_POPUP | WS_VISIBLE, 0, 0, 400, 300,
                                nullptr, 0, nullptr, nullptr);
        user_test::pump();
    }
    // Destroying the parent takes its child controls along, so tests leave the windows from make()
    // alone. The old measurer returns after they are gone.
    void TearDown() override {
        DestroyWindow(parent);
        user_test::pump();
        gdi::set_current_text_measurer(old_measurer);
    }

    // r holds edges in the parent's coordinates and is turned into a position and a size; the
    // default gives 100 x 30 at (10, 10).
    HWND make(const char* cls, const char* text, DWORD style, int id, RECT r = {10, 10, 110, 40}) {
        return CreateWindowEx(0, cls, text, WS_CHILD | WS_VISIBLE | style, r.left, r.top,
                              r.right - r.left, r.bottom - r.top, parent, static_cast<UINT_PTR>(id),
                              nullptr, nullptr);
    }

    // Returns the codes in order of arrival, so a test can compare the whole sequence.
    std::vector<UINT> codes(UINT message, int id) const {
        std::vector<UINT> out;
        for (const Note& n : log().notes)
            if (n.message == message && n.id == id) out.push_back(n.code);
        return out;
    }

    static COLORREF pixel(HWND h, int x, int y) {
        HDC dc = GetDC(h);
        const COLORREF c = gdi::GetPixel(dc, x, y);
        ReleaseDC(h, dc);
        return c;
    }

    // Scans the client area up to the first match. It suits text, where a test knows the colour
    // but not which pixels the glyphs cover.
    static bool has_pixel(HWND h, COLORREF c) {
        RECT r;
        GetClientRect(h, &r);
        HDC dc = GetDC(h);
        bool found = false;
        for (int y = 0; y < r.bottom && !found; ++y)
            for (int x = 0; x < r.right && !found; ++x) found = gdi::GetPixel(dc, x, y) == c;
        ReleaseDC(h, dc);
        return found;
    }

    // The mouse through the presenting widget, as a user's click arrives.
    static void mouse(HWND h, QEvent::Type type, QPoint at) {
        QWidget* w = widget_of(h);
        // The buttons held after the event: none on a release, the left one on a press or a move,
        // which makes a move a drag.
        const Qt::MouseButtons buttons =
            type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent e(type, QPointF(at), QPointF(w->mapToGlobal(at)), Qt::LeftButton, buttons,
                      Qt::NoModifier);
        QApplication::sendEvent(w, &e);
        user_test::pump();
    }
    static void click(HWND h, QPoint at) {
        mouse(h, QEvent::MouseButtonPress, at);
        mouse(h, QEvent::MouseButtonRelease, at);
    }

    HWND parent = nullptr;
    std::shared_ptr<const gdi::TextMeasurer> old_measurer;
};

}  // namespace controls_test
