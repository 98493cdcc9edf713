// A window's own scroll bars: their range, page and position, how they look and what a click
// on them sends.

#include <QPainter>
#include <algorithm>

#include "platform/user/paint.h"
#include "platform/user/window.h"
#include "platform/user/window_internal.h"
#include "platform/user/window_presenter.h"

namespace platform::user {

using namespace detail;

namespace {

// One constant serves three lengths: the thickness of a bar, the length of the arrow box at each
// end, and the thumb when no page is set.
constexpr int kBar = 16;
constexpr int kMinThumb = 8;

// The nBar test also guards the array index: SB_HORZ is 0 and SB_VERT is 1, and any other value
// gives null.
ScrollBar* bar_of(HWND h, int nBar) {
    Window* w = find_local(h);
    if (w == nullptr || (nBar != SB_HORZ && nBar != SB_VERT)) return nullptr;
    return &w->scroll[static_cast<std::size_t>(nBar)];
}

// The highest position the thumb can reach, which leaves the last page ending at max: range 0 to
// 99 with page 10 gives 99 - 9 = 90. A page of 0 or 1 gives max itself. The result is never below
// min, which the clamp in SetScrollInfo relies on.
int max_pos(const ScrollBar& b) {
    return std::max(b.min, b.max - std::max(0, static_cast<int>(b.page) - 1));
}

void show_bar(HWND h, int nBar, bool show) {
    Window* w = find_local(h);
    if (w == nullptr) return;
    const DWORD bit = nBar == SB_HORZ ? WS_HSCROLL : WS_VSCROLL;
    // Without this return, each call that changes nothing would still ask for a new frame below.
    if (((w->style & bit) != 0) == show) return;
    if (show)
        w->style |= bit;
    else
        w->style &= ~bit;
    SetWindowPos(h, nullptr, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
}

// Rectangles are in the coordinates of the client_at passed to geometry_of; track_start is
// absolute along the bar's axis, not relative to the bar.
struct BarGeometry {
    QRect bar;
    QRect thumb;
    int track_start = 0;
    int track_length = 0;
    bool vertical = false;
};

// Drawing and hit testing both take their layout from here. For a client height of 232 the track
// is 200 long; range 0 to 99 and page 10 give a thumb of 200 * 10 / 100 = 20, and position 45 puts
// it 45 * 180 / 90 = 90 into the track.
BarGeometry geometry_of(const Window& w, int nBar, QPoint client_at) {
    const SIZE cs = client_size(w);
    BarGeometry g;
    g.vertical = nBar == SB_VERT;
    g.bar = g.vertical ? QRect(client_at.x() + cs.cx, client_at.y(), kBar, cs.cy)
                       : QRect(client_at.x(), client_at.y() + cs.cy, cs.cx, kBar);
    const int length = g.vertical ? g.bar.height() : g.bar.width();
    g.track_length = std::max(0, length - 2 * kBar);
    g.track_start = (g.vertical ? g.bar.top() : g.bar.left()) + kBar;
    const ScrollBar& b = w.scroll[static_cast<std::size_t>(nBar)];
    const int range = b.max - b.min + 1;
    int thumb = kBar;
    if (b.page > 0 && range > 0)
        thumb = std::max(kMinThumb,
                         static_cast<int>(static_cast<long long>(g.track_length) * b.page / range));
    // Applied after the minimum size, so on a very short track the thumb may be smaller than
    // kMinThumb but never longer than the track.
    thumb = std::min(thumb, g.track_length);
    const int span = max_pos(b) - b.min;
    // During a drag the thumb follows the pointer's position, while pos keeps the value the
    // program last set.
    const int pos = b.tracking ? b.track : b.pos;
    const int offset = span > 0 ? static_cast<int>(static_cast<long long>(pos - b.min) *
                                                   (g.track_length - thumb) / span)
                                : 0;
    g.thumb = g.vertical ? QRect(g.bar.left(), g.track_start + offset, kBar, thumb)
                         : QRect(g.track_start + offset, g.bar.top(), thumb, kBar);
    return g;
}

QPoint client_at_of(const Window& w) {
    const Insets all = nonclient_insets(w);
    const Insets qt = qt_frame_insets(w);
    return QPoint(all.left - qt.left, all.top - qt.top);
}

// The message is posted, so the window reacts only after the mouse handler has returned.
// MAKEWPARAM keeps the low 16 bits of pos: 70000 arrives as 4464. GetScrollInfo with SIF_TRACKPOS
// gives the full value while the drag lasts.
void send_scroll(HWND h, int nBar, int code, int pos) {
    PostMessage(h, nBar == SB_VERT ? WM_VSCROLL : WM_HSCROLL, MAKEWPARAM(code, pos), 0);
}

}  // namespace

namespace detail {

void draw_scroll_bars(QPainter& p, const Window& w, QPoint client_at) {
    const QColor face(192, 192, 192);
    const QColor track(224, 224, 224);
    for (int nBar : {SB_HORZ, SB_VERT}) {
        if (!(w.style & (nBar == SB_HORZ ? WS_HSCROLL : WS_VSCROLL))) continue;
        const BarGeometry g = geometry_of(w, nBar, client_at);
        p.fillRect(g.bar, track);
        const QRect first = g.vertical ? QRect(g.bar.left(), g.bar.top(), kBar, kBar)
                                       : QRect(g.bar.left(), g.bar.top(), kBar, kBar);
        // QRect's bottom() and right() name the last pixel inside, hence the + 1: a bar over rows
        // 0 to 231 has its last box at 216.
        const QRect last = g.vertical ? QRect(g.bar.left(), g.bar.bottom() - kBar + 1, kBar, kBar)
                                      : QRect(g.bar.right() - kBar + 1, g.bar.top(), kBar, kBar);
        for (const QRect& r : {first, last, g.thumb}) {
            p.fillRect(r, face);
            p.setPen(QColor(128, 128, 128));
            // A one-pixel pen draws a rectangle one pixel past its right and bottom edges, so it
            // is shrunk to keep the border inside the box.
            p.drawRect(r.adjusted(0, 0, -1, -1));
        }
    }
}

// Returns true when a bar has used the event. Clicks on arrows and track only post messages; pos
// changes when the window answers through SetScrollInfo or SetScrollPos.
bool scroll_bar_mouse(Window& w, MouseKind kind, POINT local) {
    const QPoint at(local.x, local.y);
    const QPoint client_at = client_at_of(w);
    for (int nBar : {SB_HORZ, SB_VERT}) {
        ScrollBar& b = w.scroll[static_cast<std::size_t>(nBar)];
        const bool shown = (w.style & (nBar == SB_HORZ ? WS_HSCROLL : WS_VSCROLL)) != 0;
        if (!shown) continue;
        const BarGeometry g = geometry_of(w, nBar, client_at);
        // Tested before this bar's hit test, so that a drag goes on when the pointer leaves the
        // bar.
        if (b.tracking) {
            if (kind == MouseKind::Move) {
                // Centres the thumb on the pointer. With the track starting at 16, a thumb of 20,
                // room 180 and span 90, a pointer at 116 gives 116 - 16 - 10 = 90, and so position
                // 90 * 90 / 180 = 45.
                const int along = (g.vertical ? at.y() : at.x()) - g.track_start -
                                  (g.vertical ? g.thumb.height() : g.thumb.width()) / 2;
                const int room = g.track_length - (g.vertical ? g.thumb.height() : g.thumb.width());
                const int span = max_pos(b) - b.min;
                b.track = room > 0 ? b.min + std::clamp(along, 0, room) * span / room : b.min;
                send_scroll(w.handle, nBar, SB_THUMBTRACK, b.track);
                if (w.widget != nullptr) w.widget->update();
            } else if (kind == MouseKind::Release) {
                // From here the thumb is placed by pos again, which the drag never wrote; the
                // window has to set the new position itself to keep it.
                b.tracking = false;
                send_scroll(w.handle, nBar, SB_THUMBPOSITION, b.track);
                send_scroll(w.handle, nBar, SB_ENDSCROLL, 0);
            }
            return true;
        }
        if (!g.bar.contains(at)) continue;
        if (kind == MouseKind::Release) {
            send_scroll(w.handle, nBar, SB_ENDSCROLL, 0);
            return true;
        }
        // Other events over the bar are used up without effect. A double click counts as a press,
        // so fast clicking on an arrow loses no step.
        if (kind != MouseKind::Press && kind != MouseKind::DoubleClick) return true;
        const int along = g.vertical ? at.y() : at.x();
        const int start = g.vertical ? g.bar.top() : g.bar.left();
        const int end = g.vertical ? g.bar.bottom() : g.bar.right();
        const int thumb0 = g.vertical ? g.thumb.top() : g.thumb.left();
        const int thumb1 = g.vertical ? g.thumb.bottom() : g.thumb.right();
        if (along < start + kBar)
            send_scroll(w.handle, nBar, SB_LINEUP, 0);
        else if (along > end - kBar)
            send_scroll(w.handle, nBar, SB_LINEDOWN, 0);
        else if (along < thumb0)
            send_scroll(w.handle, nBar, SB_PAGEUP, 0);
        else if (along > thumb1)
            send_scroll(w.handle, nBar, SB_PAGEDOWN, 0);
        else {
            // A press on the thumb posts nothing; tracking starts from the current position, so
            // the thumb stays put until the first move.
            b.tracking = true;
            b.track = b.pos;
        }
        return true;
    }
    return false;
}

}  // namespace detail

// Fields whose bit is missing from fMask keep their values. The result is the position after
// clamping, not the earlier one, and 0 if there is no such bar.
int SetScrollInfo(HWND hWnd, int nBar, const SCROLLINFO* lpsi, BOOL bRedraw) {
    ScrollBar* b = bar_of(hWnd, nBar);
    if (b == nullptr || lpsi == nullptr) return 0;
    if (lpsi->fMask & SIF_RANGE) {
        b->min = lpsi->nMin;
        b->max = lpsi->nMax;
    }
    if (lpsi->fMask & SIF_PAGE) b->page = lpsi->nPage;
    if (lpsi->fMask & SIF_POS) b->pos = lpsi->nPos;
    // The page is limited first because max_pos depends on it. Range 0 to 99 allows a page of at
    // most 100.
    b->page = std::min<UINT>(b->page, static_cast<UINT>(std::max(0, b->max - b->min + 1)));
    b->pos = std::clamp(b->pos, b->min, max_pos(*b));
    // Copied before show_bar and present, so the result is what this call set, whatever those lead
    // to.
    const int pos = b->pos;
    if (lpsi->fMask & (SIF_RANGE | SIF_PAGE)) {
        // Nothing to scroll hides the bar unless it is to stay, disabled.
        const bool needed = b->max > b->min && static_cast<int>(b->page) <= b->max - b->min;
        // With range 0 to 9, a page of 10 shows everything and the bar goes; a page of 9 brings it
        // back. Under SIF_DISABLENOSCROLL the style bit is left as it was. A call that sets the
        // position alone never gets here.
        if (needed || !(lpsi->fMask & SIF_DISABLENOSCROLL)) show_bar(hWnd, nBar, needed);
    }
    if (bRedraw) present(hWnd);
    return pos;
}

BOOL GetScrollInfo(HWND hWnd, int nBar, SCROLLINFO* lpsi) {
    const ScrollBar* b = bar_of(hWnd, nBar);
    if (b == nullptr || lpsi == nullptr) return FALSE;
    if (lpsi->fMask & SIF_RANGE) {
        lpsi->nMin = b->min;
        lpsi->nMax = b->max;
    }
    if (lpsi->fMask & SIF_PAGE) lpsi->nPage = b->page;
    if (lpsi->fMask & SIF_POS) lpsi->nPos = b->pos;
    if (lpsi->fMask & SIF_TRACKPOS) lpsi->nTrackPos = b->tracking ? b->track : b->pos;
    return TRUE;
}

// Returns the position before the call, unlike SetScrollInfo, so it has to be read first.
int SetScrollPos(HWND hWnd, int nBar, int nPos, BOOL bRedraw) {
    const ScrollBar* b = bar_of(hWnd, nBar);
    if (b == nullptr) return 0;
    const int old = b->pos;
    // The other fields may stay unset, since SetScrollInfo reads only those that fMask names.
    SCROLLINFO si;
    si.fMask = SIF_POS;
    si.nPos = nPos;
    SetScrollInfo(hWnd, nBar, &si, bRedraw);
    return old;
}

int GetScrollPos(HWND hWnd, int nBar) {
    const ScrollBar* b = bar_of(hWnd, nBar);
    return b != nullptr ? b->pos : 0;
}

// Goes through SetScrollInfo, so page and position are fitted to the new range and the bar may
// appear or vanish; equal limits hide it.
BOOL SetScrollRange(HWND hWnd, int nBar, int nMinPos, int nMaxPos, BOOL bRedraw) {
    if (bar_of(hWnd, nBar) == nullptr) return FALSE;
    SCROLLINFO si;
    si.fMask = SIF_RANGE;
    si.nMin = nMinPos;
    si.nMax = nMaxPos;
    SetScrollInfo(hWnd, nBar, &si, bRedraw);
    return TRUE;
}

BOOL GetScrollRange(HWND hWnd, int nBar, int* lpMinPos, int* lpMaxPos) {
    const ScrollBar* b = bar_of(hWnd, nBar);
    if (b == nullptr) return FALSE;
    if (lpMinPos != nullptr) *lpMinPos = b->min;
    if (lpMaxPos != nullptr) *lpMaxPos = b->max;
    return TRUE;
}

// Changes the style bits alone. A later SetScrollInfo with a range or page may decide the
// visibility anew.
BOOL ShowScrollBar(HWND hWnd, int wBar, BOOL bShow) {
    if (find_local(hWnd) == nullptr) return FALSE;
    if (wBar == SB_HORZ || wBar == SB_BOTH) show_bar(hWnd, SB_HORZ, bShow != 0);
    if (wBar == SB_VERT || wBar == SB_BOTH) show_bar(hWnd, SB_VERT, bShow != 0);
    return TRUE;
}

}  // namespace platform::user
