#pragma once
// Answers the modal boxes and pop-up menus that the code under test opens, from inside
// their nested event loops:
//
//     ModalDriver driver;
//     driver.press_next(QMessageBox::Yes);
//     EXPECT_EQ(Application->MessageBox("...", "...", MB_YESNO), IDYES);
//
// Answers are used in order, one per look: a widget an answer left open gets the next one. A
// short timer looks for the widget, so nothing sleeps. A box that no answer closes within the limit
// fails the test and is closed, so a test never hangs; answers left over fail it as well.

#include <QElapsedTimer>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QWidget>
#include <deque>
#include <functional>

class ModalDriver {
public:
    using Action = std::function<void(QWidget* modal)>;

    explicit ModalDriver(int limit_ms = 10000);
    ~ModalDriver();
    ModalDriver(const ModalDriver&) = delete;
    ModalDriver& operator=(const ModalDriver&) = delete;

    // Runs action on the next modal widget (or open pop-up menu).
    void answer_next(Action action);
    // Clicks a standard button of the next message box.
    void press_next(QMessageBox::StandardButton button);
    // Clicks the button of the next modal widget whose text, without its "&" and without a
    // trailing "(&X)" accelerator, is text; or whose object name is text.
    void press_next(const QString& text);
    // Sets the ModalResult of the next modal form.
    void set_modal_result_next(int result);

    int answered() const { return answered_; }
    int pending() const { return static_cast<int>(pending_.size()); }

    // Closes a modal widget whatever it is: a dialog is rejected, a form gets mrCancel.
    static void force_close(QWidget* w);

private:
    void poll();

    std::deque<Action> pending_;
    QTimer timer_;
    QElapsedTimer since_seen_;
    QPointer<QWidget> seen_;
    QPointer<QWidget> answered_widget_;
    int limit_ms_;
    int answered_ = 0;
};
