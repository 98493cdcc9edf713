#include "platform/user/window_presenter.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <QWheelEvent>
#include <atomic>
#include <set>

#include "platform/gdi/qt_bridge.h"
#include "platform/gdi/system_metrics.h"
#include "platform/text/qtext.h"
#include "platform/user/paint.h"

namespace platform::user::detail {
namespace {

// Windows whose DCs are out get shown again at this rate, so drawing that goes on between
// messages (or on a worker) reaches the screen.
constexpr int kFrameMs = 33;

std::atomic<bool> g_frames_requested{false};

std::mutex& live_mutex() {
    static std::mutex m;
    return m;
}
std::set<HWND>& live_windows() {
    static std::set<HWND> s;
    return s;
}
QTimer*& frame_timer() {
    static QTimer* t = nullptr;
    return t;
}
std::map<HWND, int>& paint_counts() {
    static std::map<HWND, int> c;
    return c;
}

// What each live window's widget last showed: its surface and that surface's generation.
// GUI thread only.
struct Shown {
    const gdi::Surface* surface = nullptr;
    std::uint64_t generation = 0;
    friend bool operator==(const Shown&, const Shown&) = default;
};
std::map<HWND, Shown>& shown_surfaces() {
    static std::map<HWND, Shown> s;
    return s;
}

void on_frame() {
    std::vector<HWND> live;
    {
        const std::lock_guard lock(live_mutex());
        live.assign(live_windows().begin(), live_windows().end());
    }
    if (live.empty() && frame_timer() != nullptr) frame_timer()->stop();
    // Only surfaces drawn on since the last frame are shown again; the generation is read
    // without the surface's lock, before the paint takes it.
    std::map<HWND, Shown> now;
    for (HWND h : live) {
        const Window* w = find_local(h);
        if (w == nullptr || !w->surface) {
            present(h);  // another thread's window: its surface is not ours to look at
            continue;
        }
        const Shown s{w->surface.get(), w->surface->generation()};
        const auto it = shown_surfaces().find(h);
        if (it == shown_surfaces().end() || !(it->second == s)) present(h);
        now.emplace(h, s);
    }
    shown_surfaces().swap(now);
}

void start_frames() {
    QCoreApplication* app = QCoreApplication::instance();
    if (app == nullptr) return;
    if (frame_timer() == nullptr) {
        frame_timer() = new QTimer(app);
        QObject::connect(frame_timer(), &QTimer::timeout, app, on_frame);
    }
    if (!frame_timer()->isActive()) frame_timer()->start(kFrameMs);
}

Insets drawn_insets(const Window& w) {
    const Insets all = nonclient_insets(w);
    const Insets qt = qt_frame_insets(w);
    return Insets{all.left - qt.left, all.top - qt.top, all.right - qt.right,
                  all.bottom - qt.bottom};
}

Qt::WindowFlags top_level_flags(const Window& w) {
    Qt::WindowFlags f = (w.ex_style & WS_EX_TOOLWINDOW) ? Qt::Tool : Qt::Window;
    if ((w.style & WS_CAPTION) != WS_CAPTION) f |= Qt::FramelessWindowHint;
    if (w.ex_style & WS_EX_TOPMOST) f |= Qt::WindowStaysOnTopHint;
    return f;
}

QWidget* qt_parent_of(const Window& w) {
    if ((w.style & WS_CHILD) && w.parent != nullptr) {
        const Window* p = find_local(w.parent);
        return p != nullptr ? static_cast<QWidget*>(p->widget) : nullptr;
    }
    if (w.owner != nullptr) {
        const Window* o = find_local(w.owner);
        return o != nullptr ? static_cast<QWidget*>(o->widget) : nullptr;
    }
    return nullptr;
}

QColor qcolor(COLORREF c) {
    return QColor(gdi::GetRValue(c), gdi::GetGValue(c), gdi::GetBValue(c));
}

void draw_frame(QPainter& p, const Window& w, const QRect& all, const Insets& drawn) {
    if (drawn.left == 0 && drawn.top == 0 && drawn.right == 0 && drawn.bottom == 0) return;
    // The non-client band in the button face, its outer line dark.
    QRect band = all;
    p.fillRect(band, qcolor(gdi::RGB(192, 192, 192)));
    if (w.style & (WS_BORDER | WS_DLGFRAME | WS_THICKFRAME)) {
        p.setPen(qcolor(gdi::RGB(0, 0, 0)));
        p.drawRect(band.adjusted(0, 0, -1, -1));
    }
    // The sunken client edge, two rings inside the border: shadow and highlight outside,
    // dark shadow and light inside; a static edge is the outer ring alone.
    if (w.ex_style & (WS_EX_CLIENTEDGE | WS_EX_STATICEDGE)) {
        const Insets f = frame_insets(w), q = qt_frame_insets(w);
        QRect edge = all.adjusted(f.left - q.left, f.top - q.top, -(f.right - q.right),
                                  -(f.bottom - q.bottom));
        auto ring = [&p](const QRect& r, COLORREF tl, COLORREF br) {
            p.fillRect(QRect(r.left(), r.top(), r.width() - 1, 1), qcolor(tl));
            p.fillRect(QRect(r.left(), r.top(), 1, r.height() - 1), qcolor(tl));
            p.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), qcolor(br));
            p.fillRect(QRect(r.right(), r.top(), 1, r.height()), qcolor(br));
        };
        ring(edge, gdi::GetSysColor(gdi::COLOR_BTNSHADOW),
             gdi::GetSysColor(gdi::COLOR_BTNHIGHLIGHT));
        if (w.ex_style & WS_EX_CLIENTEDGE)
            ring(edge.adjusted(1, 1, -1, -1), gdi::GetSysColor(gdi::COLOR_3DDKSHADOW),
                 gdi::GetSysColor(gdi::COLOR_3DLIGHT));
    }
    if ((w.style & WS_CAPTION) == WS_CAPTION && qt_frame_insets(w).top == 0) {
        const int f = drawn.left;
        const QRect caption(f, f, all.width() - 2 * f, 18);
        // Active while the focus is in the window, as an MDI child's caption shows it.
        const HWND focus = GetFocus();
        const bool active = focus != nullptr && (focus == w.handle || IsChild(w.handle, focus));
        p.fillRect(caption, qcolor(gdi::GetSysColor(active ? gdi::COLOR_ACTIVECAPTION
                                                           : gdi::COLOR_INACTIVECAPTION)));
        p.setPen(qcolor(
            gdi::GetSysColor(active ? gdi::COLOR_CAPTIONTEXT : gdi::COLOR_INACTIVECAPTIONTEXT)));
        p.drawText(caption.adjusted(4, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft,
                   text::to_qstring(w.text));
    }
}

}  // namespace

QImage presentable_image(gdi::Surface& surface) { return gdi::qimage_view(surface); }

WindowWidget::WindowWidget(HWND hwnd, QWidget* parent, Qt::WindowFlags flags)
    : QWidget(parent, flags), hwnd_(hwnd) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
    setAttribute(Qt::WA_InputMethodEnabled);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
}

void WindowWidget::render_into(QPainter& p) {
    Window* w = find_local(hwnd_);
    if (w == nullptr || !w->surface) return;
    const Insets drawn = drawn_insets(*w);
    draw_frame(p, *w, rect(), drawn);
    const QPoint at(drawn.left, drawn.top);
    {
        const std::lock_guard lock(w->surface->mutex());
        const QImage image = presentable_image(*w->surface);
        if (!image.isNull()) p.drawImage(at, image);
    }
    if (w->style & (WS_HSCROLL | WS_VSCROLL)) draw_scroll_bars(p, *w, at);
    RECT caret;
    const gdi::Surface* bitmap = nullptr;
    bool gray = false;
    if (caret_shows_in(hwnd_, &caret, &bitmap, &gray)) {
        // Inverts what is presented; the surface keeps its pixels.
        const SIZE cs = client_size(*w);
        const QRect client(at, QSize(cs.cx, cs.cy));
        const QRect r = QRect(at.x() + caret.left, at.y() + caret.top, caret.right - caret.left,
                              caret.bottom - caret.top)
                            .intersected(client);
        p.save();
        p.setClipRect(r);
        p.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
        if (bitmap != nullptr) {
            const std::lock_guard lock(bitmap->mutex());
            const QImage image = gdi::qimage_copy(*bitmap);
            p.drawImage(r.topLeft(), image);
        } else {
            p.fillRect(r, gray ? QColor(128, 128, 128) : QColor(255, 255, 255));
        }
        p.restore();
    }
}

bool WindowWidget::event(QEvent* e) {
    // Tab belongs to the windows, not to Qt's focus chain.
    if (e->type() == QEvent::KeyPress) {
        keyPressEvent(static_cast<QKeyEvent*>(e));
        return true;
    }
    return QWidget::event(e);
}

void WindowWidget::paintEvent(QPaintEvent*) {
    QPainter p(this);
    render_into(p);
    ++paint_counts()[hwnd_];
}

void WindowWidget::mousePressEvent(QMouseEvent* e) {
    translate_mouse(hwnd_, MouseKind::Press, e->button(), e->buttons(), e->modifiers(),
                    e->position().toPoint());
    e->accept();
}

void WindowWidget::mouseReleaseEvent(QMouseEvent* e) {
    translate_mouse(hwnd_, MouseKind::Release, e->button(), e->buttons(), e->modifiers(),
                    e->position().toPoint());
    e->accept();
}

void WindowWidget::mouseDoubleClickEvent(QMouseEvent* e) {
    translate_mouse(hwnd_, MouseKind::DoubleClick, e->button(), e->buttons(), e->modifiers(),
                    e->position().toPoint());
    e->accept();
}

void WindowWidget::mouseMoveEvent(QMouseEvent* e) {
    translate_mouse(hwnd_, MouseKind::Move, Qt::NoButton, e->buttons(), e->modifiers(),
                    e->position().toPoint());
    e->accept();
}

void WindowWidget::wheelEvent(QWheelEvent* e) {
    translate_wheel(hwnd_, e->angleDelta().y(), e->buttons(), e->modifiers(),
                    e->position().toPoint());
    e->accept();
}

void WindowWidget::keyPressEvent(QKeyEvent* e) {
    translate_key(true, e->key(), e->modifiers(), e->text(), e->isAutoRepeat(),
                  e->nativeScanCode());
    e->accept();
}

void WindowWidget::keyReleaseEvent(QKeyEvent* e) {
    translate_key(false, e->key(), e->modifiers(), e->text(), e->isAutoRepeat(),
                  e->nativeScanCode());
    e->accept();
}

void WindowWidget::inputMethodEvent(QInputMethodEvent* e) {
    if (!e->commitString().isEmpty()) translate_commit(e->commitString());
    e->accept();
}

void WindowWidget::closeEvent(QCloseEvent* e) {
    // The window decides; the close box is a system command.
    e->ignore();
    if (hwnd_ != nullptr) PostMessage(hwnd_, WM_SYSCOMMAND, SC_CLOSE, 0);
}

void WindowWidget::moveEvent(QMoveEvent* e) {
    QWidget::moveEvent(e);
    Window* w = find_local(hwnd_);
    if (w == nullptr || !isWindow()) return;
    const Insets qt = qt_frame_insets(*w);
    const QRect g = geometry();
    const RECT r{g.x() - qt.left, g.y() - qt.top, g.x() - qt.left + (w->rect.right - w->rect.left),
                 g.y() - qt.top + (w->rect.bottom - w->rect.top)};
    if (r.left != w->rect.left || r.top != w->rect.top) set_window_rect(*w, r, true, true);
}

void WindowWidget::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    Window* w = find_local(hwnd_);
    if (w == nullptr || !isWindow()) return;
    const Insets qt = qt_frame_insets(*w);
    const QSize s = size();
    const RECT r{w->rect.left, w->rect.top, w->rect.left + s.width() + qt.left + qt.right,
                 w->rect.top + s.height() + qt.top + qt.bottom};
    if (r.right != w->rect.right || r.bottom != w->rect.bottom) set_window_rect(*w, r, true, true);
}

void make_presenter(Window& w) {
    const bool child = (w.style & WS_CHILD) != 0;
    auto* widget =
        new WindowWidget(w.handle, qt_parent_of(w), child ? Qt::Widget : top_level_flags(w));
    w.widget = widget;
    if (!child) widget->setWindowTitle(text::to_qstring(w.text));
    if (child) widget->lower();
    widget->setEnabled((w.style & WS_DISABLED) == 0);
    sync_widget_geometry(w);
}

void destroy_presenter(Window& w) {
    if (w.widget == nullptr) return;
    presenter_live_dc(w.handle, -1);
    paint_counts().erase(w.handle);
    w.widget->detach();
    w.widget->hide();
    w.widget->deleteLater();
    w.widget = nullptr;
}

void sync_widget_geometry(Window& w) {
    if (w.widget == nullptr) return;
    const Insets qt = qt_frame_insets(w);
    int x = w.rect.left + qt.left;
    int y = w.rect.top + qt.top;
    const int width = std::max(0, w.rect.right - w.rect.left - qt.left - qt.right);
    const int height = std::max(0, w.rect.bottom - w.rect.top - qt.top - qt.bottom);
    if ((w.style & WS_CHILD) && w.parent != nullptr) {
        if (const Window* p = find_local(w.parent)) {
            const Insets pd = drawn_insets(*p);
            x += pd.left;
            y += pd.top;
        }
    }
    const QRect g(x, y, width, height);
    if (w.widget->geometry() != g) w.widget->setGeometry(g);
}

void presenter_reparent(Window& w) {
    if (w.widget == nullptr) return;
    const bool child = (w.style & WS_CHILD) != 0;
    w.widget->setParent(qt_parent_of(w), child ? Qt::Widget : top_level_flags(w));
    sync_widget_geometry(w);
    presenter_stack(w);
    presenter_show(w, (w.style & WS_VISIBLE) && !w.minimized);
}

void presenter_show(Window& w, bool show) {
    if (w.widget == nullptr) return;
    if (w.widget->isVisibleTo(w.widget->parentWidget()) == show && !w.widget->isWindow()) return;
    if (w.widget->isWindow() && w.widget->isVisible() == show) return;
    w.widget->setVisible(show);
}

void presenter_enable(Window& w, bool enable) {
    if (w.widget != nullptr) w.widget->setEnabled(enable);
}

void presenter_title(Window& w) {
    if (w.widget == nullptr) return;
    if (w.widget->isWindow())
        w.widget->setWindowTitle(text::to_qstring(w.text));
    else
        w.widget->update();
}

void presenter_stack(Window& w) {
    if (w.widget == nullptr) return;
    if (w.widget->isWindow()) {
        const auto tops = top_level_windows();
        if (!tops.empty() && tops.front() == w.handle) w.widget->raise();
        return;
    }
    const Window* p = find_local(w.parent);
    if (p == nullptr) return;
    // Raising from the bottom of our order up leaves Qt's order the same as ours.
    for (auto it = p->children.rbegin(); it != p->children.rend(); ++it)
        if (const Window* c = find_local(*it); c != nullptr && c->widget != nullptr)
            c->widget->raise();
}

void presenter_focus(Window& w) {
    if (w.widget == nullptr) return;
    if (w.widget->isWindow() && w.widget->isVisible()) w.widget->activateWindow();
    w.widget->setFocus(Qt::OtherFocusReason);
}

void presenter_grab(Window& w, bool grab) {
    if (w.widget == nullptr || !w.widget->isVisible()) return;
    if (grab)
        w.widget->grabMouse();
    else
        w.widget->releaseMouse();
}

void presenter_live_dc(HWND h, int delta) {
    bool start = false;
    {
        const std::lock_guard lock(live_mutex());
        if (delta > 0) {
            start = live_windows().empty();
            live_windows().insert(h);
        } else {
            live_windows().erase(h);
        }
    }
    if (!start) return;
    if (on_gui_thread()) {
        start_frames();
    } else {
        g_frames_requested.store(true);
        wake_gui_from_other_thread();
    }
}

void service_gui_requests() {
    service_present_requests();
    if (g_frames_requested.exchange(false)) start_frames();
}

void presenter_frame() { on_frame(); }

int presenter_paint_count(HWND h) {
    const auto it = paint_counts().find(h);
    return it != paint_counts().end() ? it->second : 0;
}

}  // namespace platform::user::detail

namespace platform::user {

void flush_presentation() {
    std::vector<HWND> live;
    {
        const std::lock_guard lock(detail::live_mutex());
        live.assign(detail::live_windows().begin(), detail::live_windows().end());
    }
    for (HWND h : live)
        if (detail::Window* w = detail::find_local(h); w != nullptr && w->widget != nullptr)
            w->widget->repaint();
}

}  // namespace platform::user
