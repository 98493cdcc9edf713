/*
 * Keeps each window's update region and the DCs drawn through, and turns both into screen updates.
 * Invalidation adds to the region and lists the window once on its queue's paint_list; take_paint
 * makes WM_PAINT from that list, and BeginPaint empties the region and hands out a DC. ReleaseDC,
 * which EndPaint also goes through, ends in present, which updates the widget directly on the GUI
 * thread and queues a request from any other. Update state is guarded by the window's queue mutex,
 * the DC table by dc_mutex, pixels by the surface mutex and waiting requests by present_mutex.
 */
#include "platform/user/paint.h"

#include <QCoreApplication>
#include <QWidget>
#include <algorithm>
#include <unordered_map>

#include "platform/gdi/system_metrics.h"
#include "platform/user/window_internal.h"
#include "platform/user/window_presenter.h"

namespace platform::user {
namespace detail {
namespace {

// What the table knows of one DC. The surface is declared before the DC so that it is destroyed
// after it, since the DC is built on a reference to that surface.
struct DcRecord {
    HWND hwnd = nullptr;
    std::shared_ptr<gdi::Surface> surface;  // kept while the DC lives, even past the window
    std::unique_ptr<gdi::DC> dc;
    bool own = false;
    bool counted = false;  // among the window's live DCs, which keep its presenter refreshing
    gdi::SpanSet region;   // the paint DC's update region
};

std::mutex& dc_mutex() {
    static std::mutex m;
    return m;
}
// Keyed by the address of the DC its record owns, which is also what an HDC is cast back to.
// Unknown handles are therefore found out by lookup, without reading through them. Hold dc_mutex
// for every access.
std::unordered_map<const gdi::DC*, std::unique_ptr<DcRecord>>& dcs() {
    static std::unordered_map<const gdi::DC*, std::unique_ptr<DcRecord>> d;
    return d;
}

std::mutex& present_mutex() {
    static std::mutex m;
    return m;
}
// Windows waiting for the GUI thread to update their widgets; present_mutex guards it.
std::vector<HWND>& present_requests() {
    static std::vector<HWND> r;
    return r;
}

// A class background given as a system colour; white for an index without one.
COLORREF sys_color(int index) {
    return gdi::has_sys_color_brush(index) ? gdi::GetSysColor(index) : gdi::RGB(255, 255, 255);
}

// Until the DC takes a clip region, a paint DC draws over the whole surface; the region waits
// in the DC's record for the day it can be handed on here.
void clip_dc_to_update_region(gdi::DC& dc, const gdi::SpanSet& region) {
    dc.set_system_clip(region);
}

// Registers a new DC and returns a plain pointer to it, valid until its record leaves the table.
// Takes dc_mutex itself, so the caller must not hold it.
gdi::DC* make_dc(HWND h, const std::shared_ptr<gdi::Surface>& surface, bool own,
                 gdi::SpanSet region) {
    auto rec = std::make_unique<DcRecord>();
    rec->hwnd = h;
    rec->surface = surface;
    rec->dc = std::make_unique<gdi::DC>(*surface);
    rec->own = own;
    rec->region = std::move(region);
    // Fetched before the record is moved into the map, after which rec is empty.
    gdi::DC* dc = rec->dc.get();
    const std::lock_guard lock(dc_mutex());
    dcs().emplace(dc, std::move(rec));
    return dc;
}

// Locks the surface so that width and height belong to the same size. Callers hold no queue mutex
// here, which keeps the two locks from nesting.
gdi::SpanSet client_region(const std::shared_ptr<Window>& w) {
    const std::lock_guard lock(w->surface->mutex());
    return gdi::SpanSet::rect(0, 0, w->surface->width(), w->surface->height());
}

// The common gate for painting calls: null for a window that is unknown, foreign, without a
// surface or being destroyed. The shared pointer keeps the Window alive for the rest of the call.
std::shared_ptr<Window> paintable(HWND h) {
    std::shared_ptr<Window> w = find(h);
    if (!w || w->foreign || !w->surface || w->destroying) return nullptr;
    return w;
}

}  // namespace

// White stands in both for a missing class and for a class without a background, so a caller that
// must tell "none" apart has to check the kind, as fill_background does.
COLORREF background_color(const Window& w) {
    if (!w.cls) return gdi::RGB(255, 255, 255);
    switch (w.cls->background.kind) {
        case ClassBackground::Kind::Color:
            return w.cls->background.color;
        case ClassBackground::Kind::SysColor:
            // The class stores the index plus one: a stored 6 looks up system colour 5.
            return sys_color(w.cls->background.sys_color_plus_one - 1);
        case ClassBackground::Kind::None:
            break;
    }
    return gdi::RGB(255, 255, 255);
}

void fill_background(Window& w, gdi::DC& dc, const gdi::SpanSet& region) {
    if (!w.cls || w.cls->background.kind == ClassBackground::Kind::None) return;
    dc.FillSpans(region, background_color(w));
}

// The caller holds q.mutex, and q must be the window's own queue. needs_paint mirrors membership
// of paint_list, so a window invalidated ten times is still listed once; change the two together.
void invalidate_locked(Queue& q, Window& w, const gdi::SpanSet& region, bool erase) {
    if (region.empty()) return;
    w.update.add(region);
    // Sticky until the region is taken or wholly validated: a later invalidation without erase
    // does not cancel an earlier one with it.
    w.erase_pending = w.erase_pending || erase;
    if (!w.needs_paint) {
        w.needs_paint = true;
        q.paint_list.push_back(w.handle);
    }
}

void forget_paint_locked(Queue& q, HWND h) { std::erase(q.paint_list, h); }

// Makes a WM_PAINT for the first listed window that passes the filter and is visible. Hidden
// windows are skipped but stay listed, so they can paint once shown.
bool take_paint(Queue& q, MSG* out, HWND hwnd, bool) {
    // A paint message names a window, so a request for messages without one can't match.
    if (hwnd == HWND_THREAD_ONLY) return false;
    std::vector<HWND> candidates;
    {
        const std::lock_guard lock(q.mutex);
        if (q.paint_list.empty()) return false;
        // Copied so that IsWindowVisible runs without the queue mutex held.
        candidates = q.paint_list;
    }
    // The message stays until the window is validated, as it did.
    for (HWND h : candidates) {
        if (hwnd != nullptr && h != hwnd) continue;
        if (!IsWindowVisible(h)) continue;
        *out = MSG{h, WM_PAINT, 0, 0, static_cast<DWORD>(now_ms()), {}};
        return true;
    }
    return false;
}

// Detaches a window from its DCs. Own DCs go with the window, as ReleaseDC never removes them; the
// others stay valid for their holders, with the shared surface still behind them.
void drop_window_dcs(HWND h) {
    // Declared outside the locked block, so the DCs are destroyed after dc_mutex is released.
    std::vector<std::unique_ptr<DcRecord>> dropped;
    {
        const std::lock_guard lock(dc_mutex());
        for (auto it = dcs().begin(); it != dcs().end();) {
            if (it->second->hwnd != h) {
                ++it;
                continue;
            }
            if (it->second->own) {
                dropped.push_back(std::move(it->second));
                it = dcs().erase(it);
            } else {
                // Still the caller's to release; it just belongs to no window now.
                it->second->hwnd = nullptr;
                ++it;
            }
        }
    }
}

// On the GUI thread the widget is updated at once. Elsewhere the handle is queued and the GUI
// thread woken, because Qt widgets may be touched from that thread alone.
void present(HWND h) {
    if (on_gui_thread()) {
        if (Window* w = find_local(h); w != nullptr && w->widget != nullptr) w->widget->update();
        return;
    }
    const std::shared_ptr<Window> w = find(h);
    // The flag folds repeated requests into one: a worker releasing a hundred DCs before the GUI
    // thread gets round to it queues the window once.
    if (!w || w->present_pending.exchange(true)) return;
    {
        const std::lock_guard lock(present_mutex());
        present_requests().push_back(h);
    }
    wake_gui_from_other_thread();
}

void service_present_requests() {
    std::vector<HWND> requests;
    {
        const std::lock_guard lock(present_mutex());
        // Swapped out so that requests arriving during the loop go to a fresh list and
        // present_mutex is not held across widget calls.
        requests.swap(present_requests());
    }
    for (HWND h : requests) {
        const std::shared_ptr<Window> w = find(h);
        if (!w) continue;
        // Cleared before the update, so a present that comes after this point queues a new request
        // and is not swallowed.
        w->present_pending.store(false);
        if (w->widget != nullptr) w->widget->update();
    }
}

}  // namespace detail

using namespace detail;

BOOL InvalidateRgn(HWND hWnd, const gdi::SpanSet* hRgn, BOOL bErase) {
    const std::shared_ptr<Window> w = paintable(hWnd);
    if (!w) return FALSE;
    {
        const std::lock_guard lock(w->queue->mutex);
        // With redrawing off the call succeeds but records nothing, so this area is not painted
        // later on its account.
        if (w->redraw_off) return TRUE;
    }
    const gdi::SpanSet client = client_region(w);
    // Clipping to the client area means a region wholly outside it becomes empty and adds no paint
    // request.
    const gdi::SpanSet region = hRgn != nullptr ? hRgn->intersected(client) : client;
    {
        const std::lock_guard lock(w->queue->mutex);
        invalidate_locked(*w->queue, *w, region, bErase != 0);
    }
    wake(*w->queue);
    return TRUE;
}

BOOL InvalidateRect(HWND hWnd, const RECT* lpRect, BOOL bErase) {
    if (lpRect == nullptr) return InvalidateRgn(hWnd, nullptr, bErase);
    const gdi::SpanSet r =
        gdi::SpanSet::rect(lpRect->left, lpRect->top, lpRect->right, lpRect->bottom);
    return InvalidateRgn(hWnd, &r, bErase);
}

// Subtracts from the update region; the paint request is withdrawn only once nothing is left. With
// columns 0 to 100 pending, validating 0 to 60 leaves 60 to 100 and the window stays listed.
BOOL ValidateRgn(HWND hWnd, const gdi::SpanSet* hRgn) {
    const std::shared_ptr<Window> w = paintable(hWnd);
    if (!w) return FALSE;
    const std::lock_guard lock(w->queue->mutex);
    if (hRgn == nullptr)
        w->update = gdi::SpanSet();
    else
        w->update = w->update.subtracted(*hRgn);
    if (w->update.empty()) {
        w->needs_paint = false;
        w->erase_pending = false;
        forget_paint_locked(*w->queue, hWnd);
    }
    return TRUE;
}

BOOL ValidateRect(HWND hWnd, const RECT* lpRect) {
    if (lpRect == nullptr) return ValidateRgn(hWnd, nullptr);
    const gdi::SpanSet r =
        gdi::SpanSet::rect(lpRect->left, lpRect->top, lpRect->right, lpRect->bottom);
    return ValidateRgn(hWnd, &r);
}

gdi::SpanSet GetUpdateRgn(HWND hWnd) {
    const std::shared_ptr<Window> w = paintable(hWnd);
    if (!w) return gdi::SpanSet();
    const std::lock_guard lock(w->queue->mutex);
    return w->update;
}

BOOL GetUpdateRect(HWND hWnd, RECT* lpRect, BOOL) {
    const gdi::SpanSet region = GetUpdateRgn(hWnd);
    if (lpRect != nullptr) *lpRect = region.bounds();
    return region.empty() ? FALSE : TRUE;
}

// Calls the window procedure directly, bypassing the queue. The region isn't cleared here: a
// handler that neither calls BeginPaint nor validates leaves the window due for another WM_PAINT.
BOOL UpdateWindow(HWND hWnd) {
    if (find_local(hWnd) == nullptr) return FALSE;
    if (IsWindowVisible(hWnd) && !GetUpdateRgn(hWnd).empty()) SendMessage(hWnd, WM_PAINT, 0, 0);
    return TRUE;
}

BOOL RedrawWindow(HWND hWnd, const RECT* lprcUpdate, const gdi::SpanSet* hrgnUpdate, UINT flags) {
    Window* w = find_local(hWnd);
    if (w == nullptr) return FALSE;
    gdi::SpanSet region;
    // A region takes precedence over a rectangle; with neither, which stays null and means the
    // whole client area.
    const gdi::SpanSet* which = hrgnUpdate;
    if (which == nullptr && lprcUpdate != nullptr) {
        region = gdi::SpanSet::rect(lprcUpdate->left, lprcUpdate->top, lprcUpdate->right,
                                    lprcUpdate->bottom);
        which = &region;
    }
    if (flags & RDW_INVALIDATE) InvalidateRgn(hWnd, which, (flags & RDW_ERASE) ? TRUE : FALSE);
    if (flags & RDW_VALIDATE) ValidateRgn(hWnd, which);
    if (flags & RDW_ALLCHILDREN) {
        // Copied because the recursion may run code that changes the child list.
        const std::vector<HWND> children = w->children;
        // Children are handled over their whole area, whatever part of the parent was named, and
        // with RDW_UPDATENOW masked out their painting is left to the queue.
        for (HWND c : children) RedrawWindow(c, nullptr, nullptr, flags & ~RDW_UPDATENOW);
    }
    if (flags & RDW_UPDATENOW) UpdateWindow(hWnd);
    return TRUE;
}

// Works on the window's own thread only. Region and flags are taken in one locked step before any
// drawing, so an invalidation made during painting starts a new region and a new WM_PAINT.
HDC BeginPaint(HWND hWnd, PAINTSTRUCT* lpPaint) {
    const std::shared_ptr<Window> w = paintable(hWnd);
    if (!w || w->queue->thread != std::this_thread::get_id() || lpPaint == nullptr) return nullptr;
    gdi::SpanSet region;
    bool erase;
    {
        const std::lock_guard lock(w->queue->mutex);
        region = std::move(w->update);
        w->update = gdi::SpanSet();
        erase = w->erase_pending;
        w->erase_pending = false;
        w->needs_paint = false;
        forget_paint_locked(*w->queue, hWnd);
    }
    gdi::DC* dc = make_dc(hWnd, w->surface, false, region);
    clip_dc_to_update_region(*dc, region);
    lpPaint->hdc = gdi::hdc_of(dc);
    lpPaint->rcPaint = region.bounds();
    lpPaint->fErase = FALSE;
    lpPaint->fRestore = FALSE;
    lpPaint->fIncUpdate = FALSE;
    // Sent after hdc is filled in, because the handler draws through it. A nonzero answer means
    // the background was erased, so fErase becomes FALSE.
    if (erase && !region.empty())
        lpPaint->fErase =
            SendMessage(hWnd, WM_ERASEBKGND, reinterpret_cast<WPARAM>(lpPaint->hdc), 0) != 0 ? FALSE
                                                                                             : TRUE;
    return lpPaint->hdc;
}

// The paint DC is not an own DC, so ReleaseDC destroys it and presents the window.
BOOL EndPaint(HWND hWnd, const PAINTSTRUCT* lpPaint) {
    if (lpPaint == nullptr || lpPaint->hdc == nullptr) return FALSE;
    ReleaseDC(hWnd, lpPaint->hdc);
    return TRUE;
}

gdi::SpanSet paint_region(HDC hdc) {
    const auto* dc = reinterpret_cast<const gdi::DC*>(hdc);
    const std::lock_guard lock(dc_mutex());
    const auto it = dcs().find(dc);
    return it != dcs().end() ? it->second->region : gdi::SpanSet();
}

// For an own-DC class the table is searched first and the existing DC is returned without being
// counted again. A new DC raises live_dcs, and the presenter is told when the count goes from 0 to
// 1.
HDC GetDC(HWND hWnd) {
    const std::shared_ptr<Window> w = paintable(hWnd);
    if (!w) return nullptr;
    const bool own = (w->cls->style & (CS_OWNDC | CS_CLASSDC)) != 0;
    if (own) {
        const std::lock_guard lock(dc_mutex());
        for (const auto& [dc, rec] : dcs())
            if (rec->own && rec->hwnd == hWnd) return gdi::hdc_of(rec->dc.get());
    }
    gdi::DC* dc = make_dc(hWnd, w->surface, own, gdi::SpanSet());
    {
        const std::lock_guard lock(dc_mutex());
        dcs().at(dc)->counted = true;
    }
    if (w->live_dcs.fetch_add(1) == 0) presenter_live_dc(hWnd, 1);
    return gdi::hdc_of(dc);
}

HDC GetWindowDC(HWND hWnd) { return GetDC(hWnd); }

int ReleaseDC(HWND hWnd, HDC hdc) {
    const auto* hDC = reinterpret_cast<const gdi::DC*>(hdc);
    // Outlives the locked block, so the DC is destroyed on return, without dc_mutex held.
    std::unique_ptr<DcRecord> released;
    HWND owner = nullptr;
    {
        const std::lock_guard lock(dc_mutex());
        const auto it = dcs().find(hDC);
        if (it == dcs().end()) return 0;
        owner = it->second->hwnd;
        if (!it->second->own) {
            released = std::move(it->second);
            dcs().erase(it);
        }
    }
    // A DC whose window was dropped has no owner any more; the caller's handle is used instead.
    if (owner == nullptr) owner = hWnd;
    // Paint DCs were never counted, so they must not lower live_dcs. fetch_sub returns the old
    // value: 1 means this was the last live DC.
    if (released && released->counted && owner != nullptr) {
        if (const std::shared_ptr<Window> w = find(owner); w && w->live_dcs.fetch_sub(1) == 1)
            presenter_live_dc(owner, -1);
    }
    // Own DCs present here too, although they stay in the table: releasing is what shows their
    // drawing.
    if (owner != nullptr) present(owner);
    return 1;
}

HWND WindowFromDC(HDC hdc) {
    const auto* hDC = reinterpret_cast<const gdi::DC*>(hdc);
    const std::lock_guard lock(dc_mutex());
    const auto it = dcs().find(hDC);
    return it != dcs().end() ? it->second->hwnd : nullptr;
}

BOOL ScrollWindow(HWND hWnd, int XAmount, int YAmount, const RECT* lpRect, const RECT* lpClipRect) {
    Window* w = find_local(hWnd);
    if (w == nullptr || !w->surface) return FALSE;
    const SIZE size = client_size(*w);
    const RECT area = lpRect != nullptr ? *lpRect : RECT{0, 0, size.cx, size.cy};
    const RECT clip = lpClipRect != nullptr ? *lpClipRect : RECT{0, 0, size.cx, size.cy};
    const gdi::SpanSet area_set =
        gdi::SpanSet::rect(area.left, area.top, area.right, area.bottom)
            .intersected(gdi::SpanSet::rect(clip.left, clip.top, clip.right, clip.bottom));
    if (area_set.empty()) return TRUE;
    const RECT b = area_set.bounds();
    {
        const std::lock_guard lock(w->surface->mutex());
        // Source and destination overlap in most scrolls, so the blit reads from a copy; reading
        // the live surface could pick up pixels already overwritten.
        gdi::Surface copy;
        copy.assign(*w->surface);
        gdi::DC dc(*w->surface);
        dc.BitBlt(b.left + XAmount, b.top + YAmount, b.right - b.left, b.bottom - b.top, &copy,
                  b.left, b.top, 0x00CC0020);
    }
    gdi::SpanSet moved = area_set;
    moved.translate(XAmount, YAmount);
    // The strip the move left behind: columns 0 to 200 scrolled by 10 now cover 10 to 210, so 0 to
    // 10 is uncovered and gets invalidated with erase.
    const gdi::SpanSet uncovered = area_set.subtracted(moved);
    {
        // What was waiting to be painted moves with the pixels.
        const std::lock_guard lock(w->queue->mutex);
        gdi::SpanSet pending = w->update.intersected(area_set);
        pending.translate(XAmount, YAmount);
        // Pending damage outside the scrolled area stays put, and what is moved past its edge is
        // dropped.
        w->update = w->update.subtracted(area_set).united(pending.intersected(area_set));
    }
    InvalidateRgn(hWnd, &uncovered, TRUE);
    if (lpRect == nullptr) {
        const std::vector<HWND> children = w->children;
        for (HWND c : children) {
            Window* cw = find_local(c);
            if (cw == nullptr) continue;
            RECT r = cw->rect;
            r.left += XAmount;
            r.right += XAmount;
            r.top += YAmount;
            r.bottom += YAmount;
            set_window_rect(*cw, r, false);
        }
    }
    present(hWnd);
    return TRUE;
}

void present_window(HWND hWnd) { present(hWnd); }

}  // namespace platform::user
