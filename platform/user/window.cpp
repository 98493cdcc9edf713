/*
 * Keeps the process-wide table of window records behind opaque handles, and creates, destroys,
 * relinks, searches and queries windows through it. CreateWindowEx enters a record in the table,
 * links it into a child list or the top-level list, gives it a surface and a presenter and then
 * sends the creation messages; DestroyWindow takes this apart again and erases the record last.
 * The table mutex guards the maps and the Z-order lists, while the rest of a record belongs to its
 * queue's thread, which is why find_local refuses other threads' windows. Handlers can destroy
 * windows in mid-call, so creation and destruction hold a shared_ptr.
 */
#include "platform/user/window.h"

#include <QObject>
#include <QWidget>
#include <algorithm>
#include <cstring>
#include <unordered_map>

#include "platform/base/letter_case.h"
#include "platform/gdi/dc.h"
#include "platform/text/qtext.h"
#include "platform/user/controls.h"
#include "platform/user/input.h"
#include "platform/user/paint.h"
#include "platform/user/window_internal.h"
#include "platform/user/window_presenter.h"

namespace platform::user {
namespace detail {
namespace {

// One mutex covers both maps, the top-level list and the changes made here to the records' child
// lists. It is not recursive: code that holds it searches the map directly, because find and
// find_local would lock it again.
struct Table {
    std::shared_mutex mutex;
    std::unordered_map<std::uintptr_t, std::shared_ptr<Window>> windows;
    // Widgets that already have a handle, so that foreign_handle returns the same one each time.
    std::unordered_map<const QWidget*, HWND> foreign;
    std::vector<HWND> top_levels;  // Z order, topmost first
    // Handles are never reused, so a stale one stays invalid.
    std::uintptr_t next = 0x10010;
};

Table& table() {
    static Table* t = new Table;  // outlives every static that might still ask
    return *t;
}

std::mutex& class_mutex() {
    static std::mutex m;
    return m;
}
// Guarded by class_mutex, not by the table's mutex. Each window holds its class record through a
// shared_ptr, so unregistering a class drops only this list's reference and windows already made
// keep theirs.
std::vector<std::shared_ptr<const WindowClass>>& classes() {
    static std::vector<std::shared_ptr<const WindowClass>> c;
    return c;
}

// Names match without regard to case. The lock ends on return, but the returned reference keeps
// the record alive even if the class is unregistered meanwhile.
std::shared_ptr<const WindowClass> find_class(std::string_view name) {
    const std::lock_guard lock(class_mutex());
    for (const auto& c : classes())
        if (base::compare_no_case(c->name, name) == 0) return c;
    return nullptr;
}

// The owning form of find_local, with the same refusals. Used where messages are sent while the
// record is still needed, since a handler may erase the table's entry.
std::shared_ptr<Window> local(HWND h) {
    std::shared_ptr<Window> w = find(h);
    if (!w || w->foreign || w->queue->thread != std::this_thread::get_id()) return nullptr;
    return w;
}

// Returns the list itself, not a copy, and takes no lock on it. A child always shares its parent's
// thread at creation, so its siblings are read on the thread that changes them.
std::vector<HWND>& siblings_of(Window& w) {
    if (w.parent != nullptr) {
        if (Window* p = find_local(w.parent)) return p->children;
    }
    return table().top_levels;
}

// Uses w.parent to choose the list, so it has to run before the parent is changed. The parent is
// looked up in the map directly because the mutex is already held.
void unlink(Window& w) {
    const std::unique_lock lock(table().mutex);
    std::vector<HWND>* list = &table().top_levels;
    if (w.parent != nullptr) {
        const auto it = table().windows.find(reinterpret_cast<std::uintptr_t>(w.parent));
        if (it != table().windows.end()) list = &it->second->children;
    }
    std::erase(*list, w.handle);
}

// The counterpart of unlink: w.parent must already be the new parent. The front of a list is the
// top of the Z order.
void link(Window& w, bool at_top) {
    const std::unique_lock lock(table().mutex);
    std::vector<HWND>* list = &table().top_levels;
    if (w.parent != nullptr) {
        const auto it = table().windows.find(reinterpret_cast<std::uintptr_t>(w.parent));
        if (it != table().windows.end()) list = &it->second->children;
    }
    if (at_top)
        list->insert(list->begin(), w.handle);
    else
        list->push_back(w.handle);
}

// Destroys a window and everything below it; the caller has already set destroying on it.
// WM_DESTROY reaches a parent before its children, while they still exist, and WM_NCDESTROY
// reaches it after they are gone. In between, capture, focus, caret, timers, input, pending paint
// and device contexts let go of the handle. The record stays in the table through both messages,
// so handlers can still use the handle.
void destroy_tree(const std::shared_ptr<Window>& w) {
    Queue& q = *w->queue;
    SendMessage(w->handle, WM_DESTROY, 0, 0);
    // A copy, because each destroyed child unlinks itself from w->children. A handler may also
    // have destroyed some already, which the check of local(c) skips.
    const std::vector<HWND> children = w->children;
    for (HWND c : children) {
        std::shared_ptr<Window> child = local(c);
        if (!child || child->destroying) continue;
        child->destroying = true;
        destroy_tree(child);
    }
    if (q.capture == w->handle) ReleaseCapture();
    if (q.focus == w->handle) q.focus = nullptr;
    if (q.active == w->handle) q.active = nullptr;
    caret_window_destroyed(w->handle);
    timers_window_destroyed(q, w->handle);
    input_window_destroyed(q, w->handle);
    {
        const std::lock_guard lock(q.mutex);
        forget_paint_locked(q, w->handle);
    }
    drop_window_dcs(w->handle);
    SendMessage(w->handle, WM_NCDESTROY, 0, 0);
    destroy_presenter(*w);
    unlink(*w);
    // Taken only after unlink has released the same mutex. The caller's shared_ptr keeps the
    // record alive past the erase.
    const std::unique_lock lock(table().mutex);
    table().windows.erase(reinterpret_cast<std::uintptr_t>(w->handle));
}

// Overlapped windows always had a caption; the cascade of default positions is ours.
POINT default_position() {
    static int n = 0;
    // Steps of 24 pixels that start over after eight windows: the first opens at 32,32, the third
    // at 80,80, the eighth at 200,200 and the ninth at 32,32 again.
    const int step = (n++ % 8) * 24;
    return POINT{32 + step, 32 + step};
}

}  // namespace

std::shared_mutex& table_mutex() { return table().mutex; }

// Climbs while the window is a child with a parent this thread can reach. A top-level window gives
// itself, and an unknown handle or another thread's gives null.
HWND top_level_of(HWND h) {
    Window* w = find_local(h);
    while (w != nullptr && (w->style & WS_CHILD) && w->parent != nullptr) {
        Window* p = find_local(w->parent);
        if (p == nullptr) break;
        w = p;
    }
    return w != nullptr ? w->handle : nullptr;
}

// The lookup for any thread, foreign widgets included. The shared_ptr keeps the record alive, but
// what is in it still belongs to its own thread.
std::shared_ptr<Window> find(HWND h) {
    if (h == nullptr) return nullptr;
    const std::shared_lock lock(table().mutex);
    const auto it = table().windows.find(reinterpret_cast<std::uintptr_t>(h));
    return it != table().windows.end() ? it->second : nullptr;
}

// Null for an unknown handle, a foreign widget or another thread's window. The raw pointer may be
// used after the lock ends because only the window's own thread erases its entry, in destroy_tree.
// It must not be kept across a message whose handler could destroy the window; hold a shared_ptr
// there.
Window* find_local(HWND h) {
    if (h == nullptr) return nullptr;
    Window* w;
    {
        const std::shared_lock lock(table().mutex);
        const auto it = table().windows.find(reinterpret_cast<std::uintptr_t>(h));
        if (it == table().windows.end()) return nullptr;
        w = it->second.get();
    }
    if (w->foreign || w->queue->thread != std::this_thread::get_id()) return nullptr;
    return w;
}

// Moves a window within its own sibling list, then lets the presenter follow. HWND_BOTTOM puts it
// last, the three top values put it first, and another handle puts it directly behind that
// sibling. Among top-level windows the stable partition then moves those with WS_EX_TOPMOST to the
// front and keeps the order inside both groups, so a plain window sent to the top still ends below
// them.
void restack(Window& w, HWND insert_after) {
    {
        const std::unique_lock lock(table().mutex);
        std::vector<HWND>* list = &table().top_levels;
        if (w.parent != nullptr) {
            const auto it = table().windows.find(reinterpret_cast<std::uintptr_t>(w.parent));
            if (it != table().windows.end()) list = &it->second->children;
        }
        std::erase(*list, w.handle);
        if (insert_after == HWND_BOTTOM) {
            list->push_back(w.handle);
        } else if (insert_after == HWND_TOP || insert_after == HWND_TOPMOST ||
                   insert_after == HWND_NOTOPMOST) {
            list->insert(list->begin(), w.handle);
        } else {
            // If insert_after is not in this list, the search gives the end and the window goes to
            // the bottom.
            auto at = std::find(list->begin(), list->end(), insert_after);
            if (at != list->end()) ++at;
            list->insert(at, w.handle);
        }
        // Topmost windows stay above the others.
        if (w.parent == nullptr)
            std::stable_partition(list->begin(), list->end(), [&](HWND h) {
                const auto it = table().windows.find(reinterpret_cast<std::uintptr_t>(h));
                return it != table().windows.end() && (it->second->ex_style & WS_EX_TOPMOST);
            });
    }
    // Called with the mutex released, since a handle lookup from inside it would lock the mutex
    // again.
    presenter_stack(w);
}

// Gives a widget that is not one of these windows a handle, the same one for as long as the widget
// lives. The record has no class or procedure and joins no Z-order list; find returns it,
// find_local does not.
HWND foreign_handle(QWidget* widget) {
    {
        const std::shared_lock lock(table().mutex);
        const auto it = table().foreign.find(widget);
        if (it != table().foreign.end()) return it->second;
    }
    auto w = std::make_shared<Window>();
    w->foreign = true;
    w->foreign_widget = widget;
    w->queue = current_queue_ptr();
    {
        const std::unique_lock lock(table().mutex);
        w->handle = reinterpret_cast<HWND>(table().next);
        table().next += 4;
        table().windows.emplace(reinterpret_cast<std::uintptr_t>(w->handle), w);
        table().foreign.emplace(widget, w->handle);
    }
    const HWND h = w->handle;
    // Both entries go with the widget. Otherwise a later widget at the same address would be given
    // the dead one's handle. The pointer serves only as a key here.
    QObject::connect(widget, &QObject::destroyed, [widget, h] {
        const std::unique_lock lock(table().mutex);
        table().foreign.erase(widget);
        table().windows.erase(reinterpret_cast<std::uintptr_t>(h));
    });
    return h;
}

// A copy made under the lock, so callers can walk it while windows come and go; each handle has to
// be looked up again before use.
std::vector<HWND> top_level_windows() {
    const std::shared_lock lock(table().mutex);
    return table().top_levels;
}

WNDPROC proc_of(HWND h) {
    const Window* w = find_local(h);
    return w != nullptr ? w->proc : nullptr;
}

}  // namespace detail

using namespace detail;

// Copies the description into a record of its own, so the caller's structure and strings need not
// outlive the call. Negative extra sizes count as 0. Returns 0 for a missing name or procedure,
// and for a name already taken in any letter case; the check and the insertion share one lock, so
// two threads cannot both register the same name.
ATOM RegisterClassEx(const WNDCLASSEX* wc) {
    if (wc == nullptr || wc->lpszClassName == nullptr || wc->lpfnWndProc == nullptr) return 0;
    auto c = std::make_shared<WindowClass>();
    c->name = wc->lpszClassName;
    c->style = wc->style;
    c->proc = wc->lpfnWndProc;
    c->cls_extra = std::max(0, wc->cbClsExtra);
    c->wnd_extra = std::max(0, wc->cbWndExtra);
    c->instance = wc->hInstance;
    c->icon = wc->hIcon;
    c->icon_small = wc->hIconSm;
    c->cursor = wc->hCursor;
    c->background = wc->hbrBackground;
    if (wc->lpszMenuName != nullptr) c->menu_name = wc->lpszMenuName;
    const std::lock_guard lock(class_mutex());
    for (const auto& existing : classes())
        if (base::compare_no_case(existing->name, c->name) == 0) return 0;
    classes().push_back(c);
    return static_cast<ATOM>(0xC000 + classes().size());
}

ATOM RegisterClass(const WNDCLASS* wc) {
    if (wc == nullptr) return 0;
    WNDCLASSEX ex;
    ex.style = wc->style;
    ex.lpfnWndProc = wc->lpfnWndProc;
    ex.cbClsExtra = wc->cbClsExtra;
    ex.cbWndExtra = wc->cbWndExtra;
    ex.hInstance = wc->hInstance;
    ex.hIcon = wc->hIcon;
    ex.hCursor = wc->hCursor;
    ex.hbrBackground = wc->hbrBackground;
    ex.lpszMenuName = wc->lpszMenuName;
    ex.lpszClassName = wc->lpszClassName;
    return RegisterClassEx(&ex);
}

BOOL UnregisterClass(const char* lpClassName, HINSTANCE) {
    if (lpClassName == nullptr) return FALSE;
    const std::lock_guard lock(class_mutex());
    const auto n = std::erase_if(
        classes(), [&](const auto& c) { return base::compare_no_case(c->name, lpClassName) == 0; });
    return n > 0 ? TRUE : FALSE;
}

// The name and menu pointers handed back point into the class record, so they last only as long as
// the class is registered or a window holds it.
BOOL GetClassInfoEx(HINSTANCE, const char* lpszClass, WNDCLASSEX* wc) {
    if (lpszClass == nullptr || wc == nullptr) return FALSE;
    const auto c = find_class(lpszClass);
    if (!c) return FALSE;
    wc->style = c->style;
    wc->lpfnWndProc = c->proc;
    wc->cbClsExtra = c->cls_extra;
    wc->cbWndExtra = c->wnd_extra;
    wc->hInstance = c->instance;
    wc->hIcon = c->icon;
    wc->hIconSm = c->icon_small;
    wc->hCursor = c->cursor;
    wc->hbrBackground = c->background;
    wc->lpszMenuName = c->menu_name.empty() ? nullptr : c->menu_name.c_str();
    wc->lpszClassName = c->name.c_str();
    return TRUE;
}

int GetClassName(HWND hWnd, char* lpClassName, int nMaxCount) {
    const std::shared_ptr<Window> w = find(hWnd);
    if (!w || !w->cls || lpClassName == nullptr || nMaxCount <= 0) return 0;
    const std::string& name = w->cls->name;
    // Leaves room for the terminator: a six-letter name with nMaxCount 4 is cut to three letters
    // plus the zero, and 3 is returned.
    const int n = std::min(static_cast<int>(name.size()), nMaxCount - 1);
    std::memcpy(lpClassName, name.data(), static_cast<std::size_t>(n));
    lpClassName[n] = '\0';
    return n;
}

HWND CreateWindowEx(DWORD dwExStyle, const char* lpClassName, const char* lpWindowName,
                    DWORD dwStyle, int X, int Y, int nWidth, int nHeight, HWND hWndParent,
                    UINT_PTR hMenu, HINSTANCE hInstance, void* lpParam) {
    if (lpClassName == nullptr) return nullptr;
    auto cls = find_class(lpClassName);
    if (!cls) {
        // The standard controls' classes exist from the first window that asks for one.
        register_control_classes();
        cls = find_class(lpClassName);
    }
    if (!cls) return nullptr;
    const bool child = (dwStyle & WS_CHILD) != 0;
    // A parent has to be a window of this thread. A child must have one, while a top-level window
    // may go without.
    Window* parent = find_local(hWndParent);
    if (child && parent == nullptr) return nullptr;
    if (hWndParent != nullptr && parent == nullptr) return nullptr;
    if (!child && (dwStyle & WS_POPUP) == 0) dwStyle |= WS_CAPTION | WS_CLIPSIBLINGS;

    auto w = std::make_shared<Window>();
    w->cls = cls;
    w->queue = current_queue_ptr();
    w->proc = cls->proc;
    w->style = dwStyle;
    w->ex_style = dwExStyle;
    w->instance = hInstance;
    w->extra.assign(static_cast<std::size_t>(cls->wnd_extra), 0);
    if (child) {
        w->parent = hWndParent;
        w->id = hMenu;
    } else if (parent != nullptr) {
        // The owner is a top-level window even when a control was passed: giving a button makes
        // the window around it the owner.
        w->owner = top_level_of(hWndParent);
    }
    if (!child && X == CW_USEDEFAULT) {
        const POINT p = default_position();
        X = p.x;
        Y = p.y;
    } else if (X == CW_USEDEFAULT) {
        X = Y = 0;
    }
    // A default width decides the height as well: 640 by 480 for a top-level window, nothing for a
    // child.
    if (nWidth == CW_USEDEFAULT) {
        nWidth = child ? 0 : 640;
        nHeight = child ? 0 : 480;
    }
    w->rect = RECT{X, Y, X + std::max(0, nWidth), Y + std::max(0, nHeight)};

    {
        // The record enters the table before any message is sent, because WM_NCCREATE and the
        // calls its handler makes find the window by its handle.
        const std::unique_lock lock(table().mutex);
        w->handle = reinterpret_cast<HWND>(table().next);
        table().next += 4;
        table().windows.emplace(reinterpret_cast<std::uintptr_t>(w->handle), w);
    }
    const HWND h = w->handle;
    // Children go to the bottom, so walking the Z order follows the order of creation.
    link(*w, !child);

    const SIZE size = client_size(*w);
    w->surface = std::make_shared<gdi::Surface>();
    w->surface->reset(std::max<int>(size.cx, 0), std::max<int>(size.cy, 0));
    if (!w->surface->empty()) {
        w->surface->fill(background_color(*w));
        // What the screen showed there: the parent's picture under the new child.
        if (parent != nullptr && parent->surface) {
            const std::lock_guard lock(parent->surface->mutex());
            // The corner of the child's client area in the parent's client coordinates: its
            // rectangle's corner plus its own frame.
            const POINT o{w->rect.left + nonclient_insets(*w).left,
                          w->rect.top + nonclient_insets(*w).top};
            gdi::DC dc(*w->surface);
            dc.BitBlt(0, 0, size.cx, size.cy, parent->surface.get(), o.x, o.y, 0x00CC0020);
        }
    }
    make_presenter(*w);

    CREATESTRUCT cs;
    cs.lpCreateParams = lpParam;
    cs.hInstance = hInstance;
    cs.hMenu = hMenu;
    cs.hwndParent = hWndParent;
    cs.cx = nWidth;
    cs.cy = nHeight;
    cs.x = X;
    cs.y = Y;
    cs.style = static_cast<LONG>(dwStyle);
    cs.lpszName = lpWindowName;
    cs.lpszClass = lpClassName;
    cs.dwExStyle = dwExStyle;
    // Refusal by either creation message, zero here or -1 from WM_CREATE, tears the window down by
    // the ordinary route, so its handlers still get WM_DESTROY and WM_NCDESTROY.
    if (!SendMessage(h, WM_NCCREATE, 0, reinterpret_cast<LPARAM>(&cs))) {
        DestroyWindow(h);
        return nullptr;
    }
    if (SendMessage(h, WM_CREATE, 0, reinterpret_cast<LPARAM>(&cs)) == -1) {
        DestroyWindow(h);
        return nullptr;
    }
    // A handler may have destroyed the window and still reported success. The shared_ptr keeps the
    // record readable, but the handle is dead, so the caller gets null; the same is checked again
    // after WM_SIZE and WM_MOVE.
    if (!IsWindow(h)) return nullptr;
    w->created = true;
    const SIZE now = client_size(*w);
    SendMessage(h, WM_SIZE, SIZE_RESTORED, MAKELPARAM(now.cx, now.cy));
    const Insets in = nonclient_insets(*w);
    SendMessage(h, WM_MOVE, 0, MAKELPARAM(w->rect.left + in.left, w->rect.top + in.top));
    if (!IsWindow(h)) return nullptr;
    InvalidateRect(h, nullptr, TRUE);
    if (w->style & WS_VISIBLE) {
        // The bit is cleared so that ShowWindow starts from a hidden window and carries out the
        // change to visible.
        w->style &= ~WS_VISIBLE;
        ShowWindow(h, SW_SHOW);
    }
    return IsWindow(h) ? h : nullptr;
}

HWND CreateWindow(const char* lpClassName, const char* lpWindowName, DWORD dwStyle, int X, int Y,
                  int nWidth, int nHeight, HWND hWndParent, UINT_PTR hMenu, HINSTANCE hInstance,
                  void* lpParam) {
    return CreateWindowEx(0, lpClassName, lpWindowName, dwStyle, X, Y, nWidth, nHeight, hWndParent,
                          hMenu, hInstance, lpParam);
}

// Only the window's own thread can destroy it; others get FALSE. A second call from one of the
// handlers sees destroying and returns TRUE at once, which ends the recursion. Owned windows go
// first, each by a full DestroyWindow with its own owned windows, and then the window with its
// children.
BOOL DestroyWindow(HWND hWnd) {
    const std::shared_ptr<Window> w = local(hWnd);
    if (!w) return FALSE;
    if (w->destroying) return TRUE;
    w->destroying = true;
    presenter_show(*w, false);
    // Walks a copy, so a window that an earlier round destroyed is still listed; local returns
    // null for it.
    for (HWND top : top_level_windows()) {
        const std::shared_ptr<Window> owned = local(top);
        if (owned && owned->owner == hWnd && !owned->destroying) DestroyWindow(top);
    }
    Queue& q = *w->queue;
    // Read before destroy_tree, which clears q.active.
    const bool was_active = q.active == hWnd;
    const HWND owner = w->owner;
    destroy_tree(w);
    // Activation passes to the owner only once the window is gone, and only if no handler has
    // destroyed the owner too.
    if (was_active && owner != nullptr && IsWindow(owner)) SetActiveWindow(owner);
    // The end of the queue's main window ends its message loop.
    if (q.main_window == hWnd) {
        q.main_window = nullptr;
        PostQuitMessage(0);
    }
    return TRUE;
}

BOOL IsWindow(HWND hWnd) { return find(hWnd) != nullptr ? TRUE : FALSE; }

namespace {

// Reads n bytes of the window's extra storage, or gives 0 if they don't all lie inside it. With 8
// extra bytes, a four-byte read at 4 fits exactly, but one at 5 would need 9 and gives 0.
// Four-byte values are sign-extended. memcpy is used because the offset need not be aligned.
LONG_PTR read_extra(const Window& w, int offset, std::size_t n) {
    if (offset < 0 || static_cast<std::size_t>(offset) + n > w.extra.size()) return 0;
    if (n == 4) {
        LONG v;
        std::memcpy(&v, w.extra.data() + offset, 4);
        return v;
    }
    LONG_PTR v;
    std::memcpy(&v, w.extra.data() + offset, sizeof v);
    return v;
}

// Returns the value that was there before. Out of bounds it writes nothing and returns 0, which
// looks the same as an old value of 0.
LONG_PTR write_extra(Window& w, int offset, std::size_t n, LONG_PTR value) {
    if (offset < 0 || static_cast<std::size_t>(offset) + n > w.extra.size()) return 0;
    const LONG_PTR old = read_extra(w, offset, n);
    if (n == 4) {
        const auto v = static_cast<LONG>(value);
        std::memcpy(w.extra.data() + offset, &v, 4);
    } else {
        std::memcpy(w.extra.data() + offset, &value, sizeof value);
    }
    return old;
}

// Serves both the Long and the LongPtr calls: extra_width matters only for offsets into the extra
// bytes, while the named fields come back at full pointer width. The named indexes are negative,
// so they never collide with an offset.
LONG_PTR get_long(HWND hWnd, int index, std::size_t extra_width) {
    const Window* w = find_local(hWnd);
    if (w == nullptr) return 0;
    switch (index) {
        case GWL_WNDPROC:
            return reinterpret_cast<LONG_PTR>(w->proc);
        case GWL_HINSTANCE:
            return reinterpret_cast<LONG_PTR>(w->instance);
        case GWL_HWNDPARENT:
            return reinterpret_cast<LONG_PTR>((w->style & WS_CHILD) ? w->parent : w->owner);
        case GWL_ID:
            return static_cast<LONG_PTR>(w->id);
        case GWL_STYLE:
            // Goes through LONG, so a style with its top bit set comes back negative, as a 32-bit
            // value would.
            return static_cast<LONG>(w->style);
        case GWL_EXSTYLE:
            return static_cast<LONG>(w->ex_style);
        case GWL_USERDATA:
            return w->user_data;
        default:
            return read_extra(*w, index, extra_width);
    }
}

LONG_PTR set_long(HWND hWnd, int index, LONG_PTR value, std::size_t extra_width) {
    Window* w = find_local(hWnd);
    if (w == nullptr) return 0;
    LONG_PTR old = 0;
    switch (index) {
        case GWL_WNDPROC:
            old = reinterpret_cast<LONG_PTR>(w->proc);
            w->proc = reinterpret_cast<WNDPROC>(value);
            return old;
        case GWL_HINSTANCE:
            old = reinterpret_cast<LONG_PTR>(w->instance);
            w->instance = reinterpret_cast<HINSTANCE>(value);
            return old;
        case GWL_HWNDPARENT:
            // A child's parent is only reported here and not changed; that takes SetParent, which
            // also moves the window between the lists.
            if (w->style & WS_CHILD) return reinterpret_cast<LONG_PTR>(w->parent);
            old = reinterpret_cast<LONG_PTR>(w->owner);
            w->owner = reinterpret_cast<HWND>(value);
            return old;
        case GWL_ID:
            old = static_cast<LONG_PTR>(w->id);
            w->id = static_cast<UINT_PTR>(value);
            return old;
        case GWL_STYLE: {
            old = static_cast<LONG>(w->style);
            const DWORD style = static_cast<DWORD>(value);
            // The exclusive or leaves just the bits that differ, so the presenter is told of
            // visibility or enabling only when it really changes.
            const bool visible_changed = ((style ^ w->style) & WS_VISIBLE) != 0;
            const bool enabled_changed = ((style ^ w->style) & WS_DISABLED) != 0;
            w->style = style;
            // The frame follows with SetWindowPos(SWP_FRAMECHANGED), as it did.
            if (visible_changed) presenter_show(*w, (style & WS_VISIBLE) != 0);
            if (enabled_changed) presenter_enable(*w, (style & WS_DISABLED) == 0);
            return old;
        }
        case GWL_EXSTYLE:
            old = static_cast<LONG>(w->ex_style);
            w->ex_style = static_cast<DWORD>(value);
            return old;
        case GWL_USERDATA:
            old = w->user_data;
            w->user_data = value;
            return old;
        default:
            return write_extra(*w, index, extra_width, value);
    }
}

}  // namespace

LONG_PTR GetWindowLong(HWND hWnd, int nIndex) { return get_long(hWnd, nIndex, 4); }
LONG_PTR SetWindowLong(HWND hWnd, int nIndex, LONG_PTR dwNewLong) {
    return set_long(hWnd, nIndex, dwNewLong, 4);
}
LONG_PTR GetWindowLongPtr(HWND hWnd, int nIndex) {
    return get_long(hWnd, nIndex, sizeof(LONG_PTR));
}
LONG_PTR SetWindowLongPtr(HWND hWnd, int nIndex, LONG_PTR dwNewLong) {
    return set_long(hWnd, nIndex, dwNewLong, sizeof(LONG_PTR));
}

// A child gives its parent and a popup its owner. Any other top-level window gives null, even if
// it has an owner.
HWND GetParent(HWND hWnd) {
    const Window* w = find_local(hWnd);
    if (w == nullptr) return nullptr;
    if (w->style & WS_CHILD) return w->parent;
    if (w->style & WS_POPUP) return w->owner;
    return nullptr;
}

// Moves a window into another one, or out to the top level when the new parent is null, swapping
// WS_CHILD and WS_POPUP to match. The order is fixed: unlink needs the old parent, link the new
// one. The window arrives on top of its new siblings. Null is returned on failure, but also for a
// window that had no parent.
HWND SetParent(HWND hWndChild, HWND hWndNewParent) {
    Window* w = find_local(hWndChild);
    if (w == nullptr) return nullptr;
    if (hWndNewParent != nullptr && find_local(hWndNewParent) == nullptr) return nullptr;
    // Climbs from the new parent upwards: moving a panel into its own button meets the panel after
    // one step and is refused, which keeps the tree free of loops.
    for (HWND p = hWndNewParent; p != nullptr; p = GetParent(p))
        if (p == hWndChild) return nullptr;  // a window cannot hold itself
    const HWND old = w->parent;
    unlink(*w);
    w->parent = hWndNewParent;
    if (hWndNewParent != nullptr)
        w->style = (w->style & ~WS_POPUP) | WS_CHILD;
    else
        w->style = (w->style & ~WS_CHILD) | WS_POPUP;
    link(*w, true);
    presenter_reparent(*w);
    resize_surface(*w);
    return old;
}

HWND GetWindow(HWND hWnd, UINT uCmd) {
    Window* w = find_local(hWnd);
    if (w == nullptr) return nullptr;
    if (uCmd == GW_CHILD) return w->children.empty() ? nullptr : w->children.front();
    if (uCmd == GW_OWNER) return w->owner;
    // The top-level list also holds other threads' windows, so it comes as a copy made under the
    // lock. The neighbours below may therefore be handles that find_local refuses.
    const std::vector<HWND> list = w->parent != nullptr ? siblings_of(*w) : top_level_windows();
    if (list.empty()) return nullptr;
    const auto it = std::find(list.begin(), list.end(), hWnd);
    switch (uCmd) {
        case GW_HWNDFIRST:
            return list.front();
        case GW_HWNDLAST:
            return list.back();
        case GW_HWNDNEXT:
            return it != list.end() && it + 1 != list.end() ? *(it + 1) : nullptr;
        case GW_HWNDPREV:
            return it != list.end() && it != list.begin() ? *(it - 1) : nullptr;
        default:
            return nullptr;
    }
}

HWND GetTopWindow(HWND hWnd) {
    if (hWnd == nullptr) {
        const auto tops = top_level_windows();
        return tops.empty() ? nullptr : tops.front();
    }
    return GetWindow(hWnd, GW_CHILD);
}

// Null stands for the desktop; GetTopWindow and FindWindowEx take a null parent to mean the
// top-level windows.
HWND GetDesktopWindow() { return nullptr; }

// Climbs from hWnd, so any depth counts, but a window is not its own child. The climb ends at the
// first window without WS_CHILD, so owned popups don't count.
BOOL IsChild(HWND hWndParent, HWND hWnd) {
    const Window* w = find_local(hWnd);
    while (w != nullptr && (w->style & WS_CHILD) && w->parent != nullptr) {
        if (w->parent == hWndParent) return TRUE;
        w = find_local(w->parent);
    }
    return FALSE;
}

// The window and each ancestor up to its top-level window need WS_VISIBLE: a visible button in a
// hidden dialog gives FALSE. Being covered or minimized makes no difference.
BOOL IsWindowVisible(HWND hWnd) {
    const Window* w = find_local(hWnd);
    if (w == nullptr) return FALSE;
    while (w != nullptr) {
        if (!(w->style & WS_VISIBLE)) return FALSE;
        if (!(w->style & WS_CHILD)) return TRUE;
        w = find_local(w->parent);
    }
    return TRUE;
}

BOOL IsWindowEnabled(HWND hWnd) {
    const Window* w = find_local(hWnd);
    return w != nullptr && !(w->style & WS_DISABLED) ? TRUE : FALSE;
}

BOOL IsIconic(HWND hWnd) {
    const Window* w = find_local(hWnd);
    return w != nullptr && w->minimized ? TRUE : FALSE;
}

BOOL IsZoomed(HWND hWnd) {
    const Window* w = find_local(hWnd);
    return w != nullptr && w->maximized ? TRUE : FALSE;
}

namespace {

// Lists each child directly before its own descendants, so the result runs depth first in Z order.
void collect_descendants(HWND h, std::vector<HWND>& out) {
    const Window* w = find_local(h);
    if (w == nullptr) return;
    const std::vector<HWND> children = w->children;
    for (HWND c : children) {
        out.push_back(c);
        collect_descendants(c, out);
    }
}

// The right and bottom edges are outside, so neighbours that share an edge never both contain a
// point.
bool rect_contains(const RECT& r, POINT p) {
    return p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom;
}

// Follows the point down to the innermost window under it. Outside the client area, on the frame,
// the answer is the window itself. Children are tried from the top, and the first one hit decides:
// a disabled child leaves the point to its parent instead of to a sibling below it.
HWND deepest_at(HWND h, POINT screen) {
    const Window* w = find_local(h);
    if (w == nullptr) return nullptr;
    const POINT origin = client_origin_on_screen(*w);
    const POINT local{screen.x - origin.x, screen.y - origin.y};
    const SIZE size = client_size(*w);
    if (!rect_contains(RECT{0, 0, size.cx, size.cy}, local)) return h;
    for (HWND c : w->children) {
        const Window* cw = find_local(c);
        if (cw == nullptr || !(cw->style & WS_VISIBLE) || !rect_contains(cw->rect, local)) continue;
        // What Qt passes the mouse through (a group box) is passed here too.
        if (cw->widget != nullptr && cw->widget->testAttribute(Qt::WA_TransparentForMouseEvents))
            continue;
        if (cw->style & WS_DISABLED) return h;
        return deepest_at(c, screen);
    }
    return h;
}

}  // namespace

// Collects the whole tree before the first callback, so the callbacks may create or destroy
// windows; those destroyed meanwhile are skipped. A null parent means this thread's top-level
// windows with all they contain. The result is TRUE even when a callback stops the walk.
BOOL EnumChildWindows(HWND hWndParent, WNDENUMPROC lpEnumFunc, LPARAM lParam) {
    if (lpEnumFunc == nullptr) return FALSE;
    std::vector<HWND> all;
    if (hWndParent == nullptr) {
        for (HWND top : top_level_windows()) {
            if (find_local(top) == nullptr) continue;
            all.push_back(top);
            collect_descendants(top, all);
        }
    } else {
        collect_descendants(hWndParent, all);
    }
    for (HWND h : all)
        if (IsWindow(h) && !lpEnumFunc(h, lParam)) break;
    return TRUE;
}

// Looks at direct children only, and the first in Z order wins if an id occurs twice. The id is
// compared as an int, so one stored as 0xFFFFFFFF is found by -1.
HWND GetDlgItem(HWND hDlg, int nIDDlgItem) {
    const Window* w = find_local(hDlg);
    if (w == nullptr) return nullptr;
    for (HWND c : w->children) {
        const Window* cw = find_local(c);
        if (cw != nullptr && static_cast<int>(cw->id) == nIDDlgItem) return c;
    }
    return nullptr;
}

int GetDlgCtrlID(HWND hWnd) {
    const Window* w = find_local(hWnd);
    return w != nullptr && (w->style & WS_CHILD) ? static_cast<int>(w->id) : 0;
}

// Searches one level, starting behind hWndChildAfter, so passing the last result back in finds the
// next match. A start window that is not in the list gives null. A null class or title matches
// anything.
HWND FindWindowEx(HWND hWndParent, HWND hWndChildAfter, const char* lpszClass,
                  const char* lpszWindow) {
    std::vector<HWND> list;
    if (hWndParent == nullptr) {
        list = top_level_windows();
    } else {
        const Window* p = find_local(hWndParent);
        if (p == nullptr) return nullptr;
        list = p->children;
    }
    auto it = list.begin();
    if (hWndChildAfter != nullptr) {
        it = std::find(list.begin(), list.end(), hWndChildAfter);
        if (it == list.end()) return nullptr;
        ++it;
    }
    for (; it != list.end(); ++it) {
        const std::shared_ptr<Window> w = find(*it);
        if (!w || w->foreign || !w->cls) continue;
        if (lpszClass != nullptr && base::compare_no_case(w->cls->name, lpszClass) != 0) continue;
        if (lpszWindow != nullptr) {
            // The text belongs to the window's own thread, so a search by title never matches
            // another thread's window, while a search by class alone can.
            if (w->queue->thread != std::this_thread::get_id() || w->text != lpszWindow) continue;
        }
        return *it;
    }
    return nullptr;
}

HWND FindWindow(const char* lpClassName, const char* lpWindowName) {
    return FindWindowEx(nullptr, nullptr, lpClassName, lpWindowName);
}

// Top-level rectangles are in screen coordinates, and the list runs from the top, so the first hit
// decides. Other threads' windows are passed over. A disabled top-level window is returned itself,
// without a look at its children.
HWND WindowFromPoint(POINT Point) {
    for (HWND top : top_level_windows()) {
        const Window* w = find_local(top);
        if (w == nullptr || !(w->style & WS_VISIBLE) || w->minimized) continue;
        if (!rect_contains(w->rect, Point)) continue;
        if (w->style & WS_DISABLED) return top;
        return deepest_at(top, Point);
    }
    return nullptr;
}

// Takes a point in the parent's client coordinates and looks one level down. Unlike
// WindowFromPoint it also returns hidden and disabled children. Outside the client area it gives
// null, and between the children the parent itself.
HWND ChildWindowFromPoint(HWND hWndParent, POINT Point) {
    const Window* w = find_local(hWndParent);
    if (w == nullptr) return nullptr;
    const SIZE size = client_size(*w);
    if (!rect_contains(RECT{0, 0, size.cx, size.cy}, Point)) return nullptr;
    for (HWND c : w->children) {
        const Window* cw = find_local(c);
        if (cw != nullptr && rect_contains(cw->rect, Point)) return c;
    }
    return hWndParent;
}

// The text travels as WM_SETTEXT, so the window's procedure decides what becomes of it; null is
// sent as an empty string.
BOOL SetWindowText(HWND hWnd, const char* lpString) {
    if (find_local(hWnd) == nullptr) return FALSE;
    return SendMessage(hWnd, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(lpString ? lpString : ""))
               ? TRUE
               : FALSE;
}

int GetWindowText(HWND hWnd, char* lpString, int nMaxCount) {
    if (lpString == nullptr || nMaxCount <= 0) return 0;
    // Terminated first, so the buffer holds a valid empty string on the failure paths below.
    lpString[0] = '\0';
    // Not a window of this thread. A foreign widget gives its title, cut to fit the buffer;
    // another thread's window gives 0.
    if (find_local(hWnd) == nullptr) {
        // A form library's widget: its title.
        const std::shared_ptr<Window> w = find(hWnd);
        if (!w || !w->foreign || !w->foreign_widget) return 0;
        const std::string t = text::from_qstring(w->foreign_widget->windowTitle());
        const int n = std::min(static_cast<int>(t.size()), nMaxCount - 1);
        std::memcpy(lpString, t.data(), static_cast<std::size_t>(n));
        lpString[n] = '\0';
        return n;
    }
    return static_cast<int>(SendMessage(hWnd, WM_GETTEXT, static_cast<WPARAM>(nMaxCount),
                                        reinterpret_cast<LPARAM>(lpString)));
}

int GetWindowTextLength(HWND hWnd) {
    return static_cast<int>(SendMessage(hWnd, WM_GETTEXTLENGTH, 0, 0));
}

// Makes room for the terminator, which GetWindowText counts in its limit, then trims to the length
// really copied, since the text may come out shorter than announced.
std::string window_text(HWND hWnd) {
    const int n = GetWindowTextLength(hWnd);
    std::string s(static_cast<std::size_t>(n) + 1, '\0');
    const int got = GetWindowText(hWnd, s.data(), n + 1);
    s.resize(static_cast<std::size_t>(std::max(0, got)));
    return s;
}

}  // namespace platform::user
