#include "platform/user/caret.h"

#include <QCoreApplication>
#include <QTimer>
#include <atomic>
#include <memory>

#include "platform/user/window_internal.h"
#include "platform/user/window_presenter.h"

namespace platform::user {
namespace detail {
namespace {

struct Caret {
    HWND owner = nullptr;
    int width = 1;
    int height = 1;
    bool gray = false;
    const gdi::Surface* bitmap = nullptr;
    std::shared_ptr<const gdi::Surface> kept;  // a bitmap object's pixels, held while in use
    POINT pos;
    int hide_count = 0;
    std::uint64_t phase_start = 0;  // the blink starts "on" here
};

std::atomic<UINT> g_blink_ms{530};
thread_local Caret t_caret;
QTimer* g_blink_timer = nullptr;

void repaint_owner() {
    if (t_caret.owner != nullptr) present(t_caret.owner);
}

void restart_blink() {
    t_caret.phase_start = now_ms();
    repaint_owner();
    if (!on_gui_thread()) return;
    if (g_blink_timer == nullptr) {
        g_blink_timer = new QTimer(QCoreApplication::instance());
        QObject::connect(g_blink_timer, &QTimer::timeout, g_blink_timer, repaint_owner);
    }
    if (t_caret.owner != nullptr && t_caret.hide_count == 0)
        g_blink_timer->start(static_cast<int>(g_blink_ms.load()));
    else
        g_blink_timer->stop();
}

bool make(HWND h, int w, int ht, bool gray, const gdi::Surface* bitmap) {
    if (find_local(h) == nullptr) return false;
    DestroyCaret();
    t_caret.owner = h;
    t_caret.width = w > 0 ? w : 1;
    t_caret.height = ht > 0 ? ht : 1;
    t_caret.gray = gray;
    t_caret.bitmap = bitmap;
    t_caret.hide_count = 1;
    t_caret.pos = POINT{};
    restart_blink();
    return true;
}

}  // namespace

bool caret_shows_in(HWND h, RECT* r, const gdi::Surface** bitmap, bool* gray) {
    const Caret& c = t_caret;
    if (c.owner != h || h == nullptr || !caret_visible_now()) return false;
    *r = RECT{c.pos.x, c.pos.y, c.pos.x + c.width, c.pos.y + c.height};
    *bitmap = c.bitmap;
    *gray = c.gray;
    return true;
}

void caret_window_destroyed(HWND h) {
    if (t_caret.owner == h) DestroyCaret();
}

}  // namespace detail

using namespace detail;

BOOL CreateCaret(HWND hWnd, int nWidth, int nHeight) {
    return make(hWnd, nWidth, nHeight, false, nullptr) ? TRUE : FALSE;
}

BOOL CreateGrayCaret(HWND hWnd, int nWidth, int nHeight) {
    return make(hWnd, nWidth, nHeight, true, nullptr) ? TRUE : FALSE;
}

BOOL CreateCaretFromSurface(HWND hWnd, const gdi::Surface* bitmap) {
    if (bitmap == nullptr) return FALSE;
    int w;
    int h;
    {
        const std::lock_guard lock(bitmap->mutex());
        w = bitmap->width();
        h = bitmap->height();
    }
    return make(hWnd, w, h, false, bitmap) ? TRUE : FALSE;
}

BOOL CreateCaret(HWND hWnd, gdi::HBITMAP hBitmap, int nWidth, int nHeight) {
    if (hBitmap == nullptr) return CreateCaret(hWnd, nWidth, nHeight);
    if (hBitmap == reinterpret_cast<gdi::HBITMAP>(1)) return CreateGrayCaret(hWnd, nWidth, nHeight);
    const std::shared_ptr<gdi::BitmapObject> object = gdi::bitmap_of(hBitmap);
    if (!object || !object->surface) return FALSE;
    if (!CreateCaretFromSurface(hWnd, object->surface.get())) return FALSE;
    t_caret.kept = object->surface;
    return TRUE;
}

BOOL DestroyCaret() {
    if (t_caret.owner == nullptr) return FALSE;
    const HWND owner = t_caret.owner;
    t_caret = Caret{};
    present(owner);
    if (g_blink_timer != nullptr && on_gui_thread()) g_blink_timer->stop();
    return TRUE;
}

BOOL ShowCaret(HWND hWnd) {
    if (t_caret.owner == nullptr || (hWnd != nullptr && hWnd != t_caret.owner)) return FALSE;
    if (t_caret.hide_count == 0) return TRUE;
    if (--t_caret.hide_count == 0) restart_blink();
    return TRUE;
}

BOOL HideCaret(HWND hWnd) {
    if (t_caret.owner == nullptr || (hWnd != nullptr && hWnd != t_caret.owner)) return FALSE;
    if (t_caret.hide_count++ == 0) restart_blink();
    return TRUE;
}

BOOL SetCaretPos(int X, int Y) {
    if (t_caret.owner == nullptr) return FALSE;
    t_caret.pos = POINT{X, Y};
    // A moved caret shows at once, as it did.
    restart_blink();
    return TRUE;
}

BOOL GetCaretPos(POINT* lpPoint) {
    if (lpPoint == nullptr) return FALSE;
    *lpPoint = t_caret.pos;
    return TRUE;
}

UINT GetCaretBlinkTime() { return g_blink_ms.load(); }

BOOL SetCaretBlinkTime(UINT uMSeconds) {
    g_blink_ms.store(uMSeconds);
    restart_blink();
    return TRUE;
}

HWND caret_owner() { return t_caret.owner; }
int caret_hide_count() { return t_caret.hide_count; }

bool caret_visible_now() {
    if (t_caret.owner == nullptr || t_caret.hide_count != 0) return false;
    const UINT blink = g_blink_ms.load();
    if (blink == 0 || blink == 0xFFFFFFFFu) return true;  // INFINITE: no blinking
    return ((now_ms() - t_caret.phase_start) / blink) % 2 == 0;
}

}  // namespace platform::user
