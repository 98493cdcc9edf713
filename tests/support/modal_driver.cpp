/*
 * Drives modal widgets from a 5 ms timer, which keeps firing while a box runs its nested event
 * loop. The press and set functions wrap their work in an action and queue it through answer_next;
 * poll takes one action per tick and runs it on the visible popup or modal widget. Unmet
 * expectations become test failures, and force_close then ends the nested loop so that the test
 * goes on.
 */
#include "tests/support/modal_driver.h"

#include <gtest/gtest.h>

#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QApplication>
#include <QtWidgets/QDialog>
#include <QtWidgets/QMenu>

namespace {

// A text that starts with "(&" keeps its brackets, since cutting there would leave nothing.
QString plain_button_text(QString t) {
    // "是(&Y)" -> "是", "&Yes" -> "Yes".
    static const QString accel_tail = QStringLiteral("(&");
    const qsizetype tail = t.lastIndexOf(accel_tail);
    if (tail > 0 && t.endsWith(QLatin1Char(')'))) t.truncate(tail);
    t.remove(QLatin1Char('&'));
    return t.trimmed();
}

}  // namespace

ModalDriver::ModalDriver(int limit_ms) : limit_ms_(limit_ms) {
    timer_.setInterval(5);
    QObject::connect(&timer_, &QTimer::timeout, [this] { poll(); });
    timer_.start();
}

ModalDriver::~ModalDriver() {
    timer_.stop();
    // Answers still queued here were meant for widgets that did not come up.
    if (!pending_.empty())
        ADD_FAILURE() << pending_.size() << " modal answer(s) left unused: no box appeared";
}

void ModalDriver::answer_next(Action action) { pending_.push_back(std::move(action)); }

void ModalDriver::press_next(QMessageBox::StandardButton button) {
    answer_next([button](QWidget* w) {
        auto* box = qobject_cast<QMessageBox*>(w);
        QAbstractButton* b = box != nullptr ? box->button(button) : nullptr;
        if (b == nullptr) {
            ADD_FAILURE() << "the modal widget has no standard button " << button;
            force_close(w);
            return;
        }
        b->click();
    });
}

void ModalDriver::press_next(const QString& text) {
    answer_next([text](QWidget* w) {
        for (QAbstractButton* b : w->findChildren<QAbstractButton*>()) {
            if (plain_button_text(b->text()) == text || b->objectName() == text) {
                // Return at once: the click may close the widget and destroy the buttons in this
                // list.
                b->click();
                return;
            }
        }
        ADD_FAILURE() << "the modal widget has no button " << text.toStdString();
        force_close(w);
    });
}

void ModalDriver::set_modal_result_next(int result) {
    answer_next([result](QWidget* w) {
        // Cleared first: Qt reports only a changed value.
        w->setProperty("ModalResult", QVariant());
        w->setProperty("ModalResult", result);
    });
}

void ModalDriver::force_close(QWidget* w) {
    if (w == nullptr) return;
    if (auto* menu = qobject_cast<QMenu*>(w)) {
        menu->close();
    } else if (auto* dialog = qobject_cast<QDialog*>(w)) {
        dialog->reject();
    } else {
        // A form closed while modal ends with mrCancel.
        w->close();
    }
}

void ModalDriver::poll() {
    // A popup comes first, as a menu may be open on top of a modal form.
    QWidget* w = QApplication::activePopupWidget();
    if (w == nullptr) w = QApplication::activeModalWidget();
    if (w == nullptr || !w->isVisible()) {
        seen_ = nullptr;
        return;
    }
    // seen_ turns null when its widget is destroyed, so a new box at the same address still
    // restarts the clock.
    if (w != seen_) {
        seen_ = w;
        since_seen_.start();
    }
    // One answer per turn of the loop; a widget the last answer did not close gets the next.
    if (!pending_.empty()) {
        // The answer leaves the queue before it runs, so an action may queue further answers.
        Action action = std::move(pending_.front());
        pending_.pop_front();
        answered_widget_ = w;
        ++answered_;
        action(w);
        since_seen_.start();
        return;
    }
    // The time counts from the first sight of the widget or from the last answer to it.
    if (since_seen_.elapsed() > limit_ms_) {
        ADD_FAILURE() << (w == answered_widget_ ? "the answer did not close the modal widget"
                                                : "a modal widget appeared with no answer queued")
                      << " (" << w->metaObject()->className() << ")";
        since_seen_.start();
        force_close(w);
    }
}
