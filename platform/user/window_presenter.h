#pragma once
// The Qt widget that shows a window: its non-client parts, its surface, and the caret over
// it. Every window has one; a child's widget is a child of its parent's widget, placed over
// the parent's client area, so Qt clips siblings and children and finds the window under the
// mouse. Input arriving at it is translated into messages for the window's queue.

#include <QWidget>

#include "platform/user/window_internal.h"

namespace platform::user::detail {

class WindowWidget : public QWidget {
public:
    WindowWidget(HWND hwnd, QWidget* parent, Qt::WindowFlags flags);
    HWND hwnd() const { return hwnd_; }
    void detach() { hwnd_ = nullptr; }

    // The window as it shows now, drawn by the same code as the screen.
    void render_into(QPainter& p);

protected:
    bool event(QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;
    void inputMethodEvent(QInputMethodEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void moveEvent(QMoveEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    HWND hwnd_;
};

// The one place a surface becomes a Qt image for presenting; the caller holds the lock.
QImage presentable_image(gdi::Surface& surface);

void make_presenter(Window& w);
void destroy_presenter(Window& w);
// After a change of parent, style or visibility.
void presenter_reparent(Window& w);
void presenter_show(Window& w, bool show);
void presenter_enable(Window& w, bool enable);
void presenter_title(Window& w);
void presenter_stack(Window& w);  // to its place in the Z order among its siblings
void presenter_focus(Window& w);
void presenter_grab(Window& w, bool grab);
// Keeps the widgets of windows that hand out DCs refreshed while the DCs live.
void presenter_live_dc(HWND h, int delta);

// Input translation, fed by the widgets (input.cpp).
enum class MouseKind { Move, Press, Release, DoubleClick };
void translate_mouse(HWND receiver, MouseKind kind, Qt::MouseButton button,
                     Qt::MouseButtons buttons, Qt::KeyboardModifiers mods, QPoint local);
void translate_wheel(HWND receiver, int delta, Qt::MouseButtons buttons, Qt::KeyboardModifiers mods,
                     QPoint local);
void translate_key(bool down, int qt_key, Qt::KeyboardModifiers mods, const QString& text,
                   bool autorepeat, quint32 scan_code);
void translate_commit(const QString& committed);

// The window's own scroll bars (window_scroll.cpp): drawn in the non-client area, and the
// mouse on them turned into WM_HSCROLL/WM_VSCROLL. True when the bars took the mouse.
void draw_scroll_bars(QPainter& p, const Window& w, QPoint client_at);
bool scroll_bar_mouse(Window& w, MouseKind kind, POINT widget_local);

// The caret's rectangle in the window's client coordinates while it shows (caret.cpp), and
// the bitmap it inverts with, if any.
bool caret_shows_in(HWND h, RECT* r, const gdi::Surface** bitmap, bool* gray);

// How often the widget painted itself, for tests.
int presenter_paint_count(HWND h);
// Runs one refresh of the windows with DCs out now, as the frame timer does; for tests.
void presenter_frame();

}  // namespace platform::user::detail
