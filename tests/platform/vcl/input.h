/*
 * Builds Qt mouse and key events and delivers them with sendEvent, so the widget's handlers have
 * run by the time a helper returns. Press, release, click and double click all go through
 * send_mouse, which derives the global position from the local one. The events go to the given
 * widget itself, with no search for a child under the point and no regard to focus.
 */
#pragma once
// Mouse and key input sent straight to a control's widget, as the window system would.

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>

namespace vcl_test {

// For a move, pass Qt::NoButton as button and the held buttons in buttons, since the default names
// the left button.
inline void send_mouse(QWidget* w, QEvent::Type type, QPoint pos,
                       Qt::MouseButton button = Qt::LeftButton, Qt::MouseButtons buttons = {},
                       Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QMouseEvent e(type, QPointF(pos), QPointF(w->mapToGlobal(pos)), button, buttons, mods);
    QApplication::sendEvent(w, &e);
}

inline void press(QWidget* w, QPoint pos, Qt::MouseButton button = Qt::LeftButton,
                  Qt::KeyboardModifiers mods = Qt::NoModifier) {
    send_mouse(w, QEvent::MouseButtonPress, pos, button, button, mods);
}

// Qt's button state on a release no longer contains the released button, hence NoButton.
inline void release(QWidget* w, QPoint pos, Qt::MouseButton button = Qt::LeftButton,
                    Qt::KeyboardModifiers mods = Qt::NoModifier) {
    send_mouse(w, QEvent::MouseButtonRelease, pos, button, Qt::NoButton, mods);
}

inline void click(QWidget* w, QPoint pos = QPoint(2, 2), Qt::MouseButton button = Qt::LeftButton) {
    press(w, pos, button);
    release(w, pos, button);
}

// Qt reports the second press of a double click as MouseButtonDblClick, so the order is press,
// release, double click, release.
inline void double_click(QWidget* w, QPoint pos) {
    click(w, pos);
    send_mouse(w, QEvent::MouseButtonDblClick, pos, Qt::LeftButton, Qt::LeftButton);
    release(w, pos);
}

inline void key(QWidget* w, int qt_key, const QString& text = QString(),
                Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QKeyEvent down(QEvent::KeyPress, qt_key, mods, text);
    QApplication::sendEvent(w, &down);
    QKeyEvent up(QEvent::KeyRelease, qt_key, mods, text);
    QApplication::sendEvent(w, &up);
}

}  // namespace vcl_test
