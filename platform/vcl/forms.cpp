/*
 * Implements forms as top-level Qt windows holding a menu bar and a client widget. Bounds are kept
 * as outer sizes with fixed frame and caption heights, and are converted each way between the form
 * and its window. Qt events reach the form through FormWindow under a guard; the form's setters
 * drive the window and flags such as applying_geometry_ stop the echo. ShowModal runs a nested
 * event loop that ends on a modal result, on hiding or on termination, and Screen is told of forms
 * shown, hidden and activated.
 */
#include "platform/vcl/forms.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDynamicPropertyChangeEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <algorithm>

#include "platform/text/qtext.h"
#include "platform/user/handler_guard.h"
#include "platform/vcl/application.h"
#include "platform/vcl/control_widget.h"
#include "platform/vcl/display.h"
#include "platform/vcl/keys.h"
#include "platform/vcl/menus.h"

namespace platform::vcl {

namespace {

// Headless platforms send activation late and out of order, and have no window manager to
// raise windows or keep their size; there the form's own bookkeeping is the whole truth.
bool on_real_desktop() {
    const QString p = QGuiApplication::platformName();
    return p != QLatin1String("offscreen") && p != QLatin1String("minimal");
}

}  // namespace

namespace detail {

// The top-level window of a form: the menu bar on top, the client widget below it.
class FormWindow : public QWidget, public WidgetLink {
public:
    explicit FormWindow(TForm* f) : form(f) {
        control = f;
        // Closing the last window must not end the program; Close calls Terminate for the main
        // form instead.
        setAttribute(Qt::WA_QuitOnClose, false);
    }

    TForm* form;

    // A window manager honours the maximized state; without one the window keeps its size,
    // so a maximized window then takes the screen's work area itself. The resize comes from
    // the event loop, as a window manager's does.
    void maximize_unless_managed() {
        const bool unmanaged =
            window_manager(static_cast<std::uintptr_t>(winId())) == WindowManager::kAbsent;
        // With a manager present or unknown, it gets half a second to maximize the window before
        // take_work_area looks at the size. The timer has the window as its context and dies with
        // it.
        QTimer::singleShot(unmanaged ? 0 : kManagerGraceMs, this, [this] { take_work_area(); });
    }

protected:
    void resizeEvent(QResizeEvent*) override {
        // control is null once the form's destructor has run, so late events from Qt do not reach
        // a dead form. The other handlers test it for the same reason.
        if (control != nullptr) guard([&] { form->window_resized(width(), height()); });
    }
    void moveEvent(QMoveEvent*) override {
        if (control != nullptr) guard([&] { form->window_moved(x(), y()); });
    }
    void closeEvent(QCloseEvent* e) override {
        // The form decides; it hides itself if it closes.
        e->ignore();
        if (control != nullptr) guard([&] { form->window_close_requested(); });
    }
    void keyPressEvent(QKeyEvent* e) override {
        if (control != nullptr) guard([&] { form->window_key(*e, true); });
    }
    void keyReleaseEvent(QKeyEvent* e) override {
        if (control != nullptr) guard([&] { form->window_key(*e, false); });
    }
    void changeEvent(QEvent* e) override {
        QWidget::changeEvent(e);
        if (e->type() == QEvent::WindowStateChange && control != nullptr)
            guard([&] { form->window_state_changed(); });
    }
    bool event(QEvent* e) override {
        if (control != nullptr) {
            if (e->type() == QEvent::WindowActivate && desktop_reports_activation())
                guard([&] { Screen->activate_form(form); });
            // A test's modal driver answers a form by setting this property.
            if (e->type() == QEvent::DynamicPropertyChange &&
                static_cast<QDynamicPropertyChangeEvent*>(e)->propertyName() == "ModalResult")
                guard([&] {
                    const QVariant v = property("ModalResult");
                    if (v.isValid()) form->ModalResult = v.toInt();
                });
        }
        return QWidget::event(e);
    }

private:
    static constexpr int kManagerGraceMs = 500;

    void take_work_area() {
        // Time has passed since the timer was set: the form may be gone, restored or hidden by
        // now.
        if (control == nullptr || form->window_state_ != wsMaximized || !isVisible()) return;
        const QScreen* s = screen();
        if (s == nullptr) return;
        const QRect area = s->availableGeometry();
        const QRect frame = frameGeometry();
        if (frame.size() == area.size()) return;  // maximized by the window manager
        const QRect g = geometry();
        // setGeometry takes the area inside the frame, so the frame's margins come off first.
        // Margins of 4 left, right and below and 23 above turn a 1280 by 800 area into 1272 by 773
        // at (4, 23).
        setGeometry(
            area.marginsRemoved(QMargins(g.left() - frame.left(), g.top() - frame.top(),
                                         frame.right() - g.right(), frame.bottom() - g.bottom())));
        // Setting the geometry drops Qt's maximized state; the window still is maximized.
        setWindowState(windowState() | Qt::WindowMaximized);
    }

    static bool desktop_reports_activation() { return on_real_desktop(); }
    template <class F>
    void guard(F&& f) {
        // An exception from a handler goes to the application with the form as sender, and does
        // not unwind through Qt's event dispatch.
        platform::user::run_guarded(std::forward<F>(f),
                                    [this] { Application->HandleException(form); });
    }
};

}  // namespace detail

TForm::TForm(TComponent* AOwner) : TWinControl(AOwner, NoWidget{}) {
    auto* w = new detail::FormWindow(this);
    client_ = new detail::ControlWidget(this, w);
    client_->show();
    // Must come before the flags and bounds are set, because window() is a cast of widget().
    set_widget(w);
    store_visible(false);
    apply_window_flags();
    SetBounds(0, 0, 320, 240);
    Screen->add_form(this);
}

TForm::~TForm() {
    Screen->remove_form(this);
    if (modal_loop_ != nullptr) modal_loop_->exit(0);
    if (menu_ != nullptr) {
        menu_->detach_bar(menu_bar_);
        menu_->RemoveFreeNotification(this);
    }
    // The widgets still exist at this point; cutting both links keeps their remaining events away
    // from the form.
    client_->control = nullptr;
    window()->control = nullptr;
}

detail::FormWindow* TForm::window() const { return static_cast<detail::FormWindow*>(widget()); }

QWidget* TForm::client_widget() const { return client_; }

void TForm::AfterConstruction() {
    // SetVisible calls this too, so OnCreate runs before the first show at the latest. The flag is
    // set before the handler, so showing the form from OnCreate does not run it again.
    if (created_) return;
    created_ = true;
    if (OnCreate) OnCreate(this);
    // The old window reported its size once it existed.
    last_client_width_ = GetClientWidth();
    last_client_height_ = GetClientHeight();
    // Size changes before creation only realign the children, so this reports the starting client
    // size.
    Resize();
}

void TForm::BeforeDestruction() {
    if (destroyed_) return;
    destroyed_ = true;
    if (OnDestroy) OnDestroy(this);
}

// Frame and caption ------------------------------------------------------------------------

int TForm::frame_size() const {
    // Fixed values per style, not the desktop's real frame, so a form's client size does not
    // depend on the window manager. Every conversion between outer and client size uses them.
    switch (border_style_) {
        case bsNone:
            return 0;
        case bsSizeable:
        case bsSizeToolWin:
            return 4;
        default:
            return 3;
    }
}

int TForm::caption_height() const {
    switch (border_style_) {
        case bsNone:
            return 0;
        case bsToolWindow:
        case bsSizeToolWin:
            return 16;
        default:
            return 19;
    }
}

int TForm::menu_height() const { return menu_bar_ != nullptr ? menu_bar_->sizeHint().height() : 0; }

int TForm::GetClientWidth() const { return std::max(0, GetWidth() - 2 * frame_size()); }

void TForm::SetClientWidth(int v) { SetWidth(v + 2 * frame_size()); }

int TForm::GetClientHeight() const {
    // A sizeable form of 320 by 240 without a menu has a client area of 312 by 213: 8 goes to the
    // frame and 19 to the caption. SetClientHeight adds the same parts back.
    return std::max(0, GetHeight() - 2 * frame_size() - caption_height() - menu_height());
}

void TForm::SetClientHeight(int v) {
    SetHeight(v + 2 * frame_size() + caption_height() + menu_height());
}

void TForm::apply_window_flags() {
    Qt::WindowFlags flags = Qt::Window;
    switch (border_style_) {
        case bsNone:
            flags |= Qt::FramelessWindowHint;
            break;
        case bsDialog:
            flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                    Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
            break;
        case bsToolWindow:
        case bsSizeToolWin:
            flags = Qt::Tool;
            break;
        case bsSingle:
            flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                     Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint;
            break;
        case bsSizeable:
            break;
    }
    if (form_style_ == fsStayOnTop) flags |= Qt::WindowStaysOnTopHint;
    QWidget* w = window();
    // Read before the flags change, since afterwards the window is hidden in any case.
    const bool shown = w->isVisible();
    w->setWindowFlags(flags);
    if (shown) w->show();  // Qt hides a window whose flags change
}

// Fixed borders keep their size on the desktop, except while maximized.
void TForm::apply_size_limits() {
    if (!on_real_desktop()) return;
    QWidget* w = window();
    const bool fixed =
        border_style_ != bsSizeable && border_style_ != bsSizeToolWin && window_state_ == wsNormal;
    if (fixed) {
        // The menu bar's height is not taken off, as the bar lies inside the Qt window.
        // apply_geometry and window_resized count the same way.
        w->setFixedSize(std::max(0, GetWidth() - 2 * frame_size()),
                        std::max(0, GetHeight() - 2 * frame_size() - caption_height()));
    } else {
        // setFixedSize set both limits, so both must be lifted or the window could not grow when
        // maximized.
        w->setMinimumSize(0, 0);
        w->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    }
}

void TForm::SetBorderStyle(TFormBorderStyle v) {
    if (v == border_style_) return;
    // The outer size stays; the client area takes the difference, as it did.
    border_style_ = v;
    apply_window_flags();
    apply_geometry();
    // Reports the new client size. Going from bsSizeable to bsNone at 320 by 240 without a menu,
    // the client area grows from 312 by 213 to 320 by 240.
    bounds_changed(false);
}

void TForm::SetFormStyle(TFormStyle v) {
    if (v == form_style_) return;
    form_style_ = v;
    apply_window_flags();
}

// Geometry ---------------------------------------------------------------------------------

void TForm::apply_geometry() {
    QWidget* w = window();
    if (w == nullptr) return;
    // Resizing and moving the window sends events back to window_resized and window_moved, which
    // ignore them while this is set; otherwise they would overwrite the bounds being applied.
    applying_geometry_ = true;
    apply_size_limits();
    // A maximized or minimized window keeps the place the desktop gave it; only its inside is laid
    // out again.
    if (window_state_ == wsNormal) {
        w->move(GetLeft(), GetTop());
        w->resize(std::max(0, GetWidth() - 2 * frame_size()),
                  std::max(0, GetHeight() - 2 * frame_size() - caption_height()));
    }
    layout_window();
    applying_geometry_ = false;
}

void TForm::layout_window() {
    const int w = std::max(0, GetWidth() - 2 * frame_size());
    const int bar = menu_height();
    if (menu_bar_ != nullptr) menu_bar_->setGeometry(0, 0, w, bar);
    client_->setGeometry(0, bar, w, GetClientHeight());
}

void TForm::bounds_changed(bool) {
    // The client size is what the children and OnResize see; the menu bar changes it too.
    layout_window();
    const int cw = GetClientWidth();
    const int ch = GetClientHeight();
    // A move, or a change that leaves the client size alone, neither realigns nor fires Resize.
    if (cw == last_client_width_ && ch == last_client_height_) return;
    Realign();
    if (!created_) return;
    last_client_width_ = cw;
    last_client_height_ = ch;
    Resize();
}

void TForm::window_resized(int w, int h) {
    if (applying_geometry_) return;
    // Turns the window's inner size back into outer bounds: 312 by 213 on a sizeable form is
    // stored as 320 by 240.
    store_bounds(GetLeft(), GetTop(), w + 2 * frame_size(),
                 h + 2 * frame_size() + caption_height());
    layout_window();
}

void TForm::window_moved(int x, int y) {
    // Only a user moves windows; a headless platform moves them when it adds its frame.
    if (applying_geometry_ || window_state_ != wsNormal || !on_real_desktop()) return;
    store_bounds(x, y, GetWidth(), GetHeight());
}

// Showing ----------------------------------------------------------------------------------

void TForm::SetVisible(bool v) {
    if (v == GetVisible()) return;
    QWidget* w = window();
    if (v) {
        // The order matters: OnCreate comes first, then OnShow while the window is still hidden,
        // so the handler can still change size, Position or state before the form is placed and
        // appears.
        AfterConstruction();
        store_visible(true);
        DoShow();
        if (!GetVisible()) return;  // OnShow hid it again
        place_on_first_show();
        apply_window_state();
        Screen->form_shown(this);
    } else {
        store_visible(false);
        DoHide();
        w->hide();
        // Hiding a modal form ends its loop, and ShowModal then returns mrCancel.
        if (modal_loop_ != nullptr) modal_loop_->exit(0);
        Screen->form_hidden(this);
    }
}

void TForm::place_on_first_show() {
    // Only the first show places the form; later it reappears where it was.
    if (shown_once_) return;
    shown_once_ = true;
    QRect area;
    if (Position == poScreenCenter || Position == poDesktopCenter) {
        if (const QScreen* s = QGuiApplication::primaryScreen()) area = s->availableGeometry();
    } else if (Position == poMainFormCenter || Position == poOwnerFormCenter) {
        const TForm* over = Position == poMainFormCenter ? Application->MainForm.get()
                                                         : dynamic_cast<TForm*>(GetOwner());
        // A form is not centred over itself, and an owner that is no form gives null; both fall
        // back to the primary screen.
        if (over != nullptr && over != this)
            area = QRect(over->GetLeft(), over->GetTop(), over->GetWidth(), over->GetHeight());
        else if (const QScreen* s = QGuiApplication::primaryScreen())
            area = s->availableGeometry();
    }
    // Without a valid area the bounds stay. A 320 by 240 form on a 1280 by 800 area at the origin
    // goes to (480, 280).
    if (area.isValid())
        SetBounds(area.x() + (area.width() - GetWidth()) / 2,
                  area.y() + (area.height() - GetHeight()) / 2, GetWidth(), GetHeight());
}

void TForm::apply_window_state() {
    // A state set while the form is hidden is only remembered; SetVisible applies it.
    if (!GetVisible()) return;
    QWidget* w = window();
    apply_size_limits();
    switch (window_state_) {
        case wsMaximized:
            w->showMaximized();
            if (on_real_desktop()) window()->maximize_unless_managed();
            break;
        case wsMinimized:
            w->showMinimized();
            break;
        case wsNormal:
            if (w->windowState() & (Qt::WindowMaximized | Qt::WindowMinimized))
                w->showNormal();
            else
                w->show();
            break;
    }
}

void TForm::SetWindowState(TWindowState v) {
    if (v == window_state_) return;
    // Saved only on leaving the normal state, so going from maximized to minimized to normal still
    // brings back the original bounds. window_state_ changes before the window does, so that
    // window_state_changed does not save them a second time.
    if (window_state_ == wsNormal) normal_bounds_ = GetBoundsRect();
    window_state_ = v;
    apply_window_state();
    if (v == wsNormal) SetBoundsRect(normal_bounds_);
}

void TForm::window_state_changed() {
    const Qt::WindowStates s = window()->windowState();
    // Qt can report minimized and maximized together; minimized wins.
    const TWindowState now = (s & Qt::WindowMinimized)   ? wsMinimized
                             : (s & Qt::WindowMaximized) ? wsMaximized
                                                         : wsNormal;
    if (window_state_ == wsNormal && now != wsNormal) normal_bounds_ = GetBoundsRect();
    window_state_ = now;
}

void TForm::Show() {
    SetVisible(true);
    if (on_real_desktop()) {
        window()->raise();
        window()->activateWindow();
    }
}

bool TForm::GetActive() const { return Screen->GetActiveForm() == this; }

void TForm::DoShow() {
    if (OnShow) OnShow(this);
}

void TForm::DoHide() {
    if (OnHide) OnHide(this);
}

void TForm::Activate() {
    if (OnActivate) OnActivate(this);
}

void TForm::Deactivate() {
    if (OnDeactivate) OnDeactivate(this);
}

void TForm::DoClose(TCloseAction& Action) {
    if (OnClose) OnClose(this, Action);
}

// Closing and modal showing ---------------------------------------------------------------

bool TForm::CloseQuery() {
    bool can_close = true;
    if (OnCloseQuery) OnCloseQuery(this, can_close);
    return can_close;
}

void TForm::Close() {
    if (in_modal()) {
        // The form is not closed here: the loop in ShowModal sees the result and asks CloseQuery
        // and DoClose through close_modal, so the handlers are not run twice.
        ModalResult = mrCancel;
        return;
    }
    if (!CloseQuery()) return;
    // Without an OnClose handler the form is hidden, not destroyed.
    TCloseAction action = caHide;
    DoClose(action);
    if (action == caNone) return;
    // Closing the main form ends the program.
    if (Application->MainForm == this) {
        Application->Terminate();
        return;
    }
    switch (action) {
        case caHide:
            SetVisible(false);
            break;
        case caMinimize:
            WindowState = wsMinimized;
            break;
        case caFree:
            Release();
            break;
        case caNone:
            break;
    }
}

void TForm::window_close_requested() { Close(); }

void TForm::Release() {
    // The form disappears at once but is freed from the event loop, so one of its own handlers may
    // call this and still return into it.
    SetVisible(false);
    // Queued on the window, so a form destroyed before then is not destroyed twice.
    QMetaObject::invokeMethod(
        window(), [this] { Free(); }, Qt::QueuedConnection);
}

void TForm::SetModalResult(TModalResult v) {
    modal_result_ = v;
    // mrNone only clears the result; any other value wakes the loop so that ShowModal can look at
    // it.
    if (v != mrNone && modal_loop_ != nullptr) modal_loop_->exit(0);
}

int TForm::ShowModal() {
    if (GetVisible() || in_modal()) throw Exception("Cannot make a visible window modal");
    QWidget* w = window();
    // Set before Show, because Qt takes up a changed modality only when a window is shown.
    w->setWindowModality(Qt::ApplicationModal);
    modal_result_ = mrNone;
    QEventLoop loop;
    modal_loop_ = &loop;
    Application->push_modal_loop(&loop);
    // Both the normal and the exception path call this; loop is a local, so no pointer to it may
    // remain after the return.
    auto finish = [&] {
        Application->pop_modal_loop(&loop);
        modal_loop_ = nullptr;
    };
    try {
        Show();
        while (true) {
            // A loop that cannot run (Qt is quitting) returns -1 at once: end, do not spin.
            const bool can_run = modal_result_ != mrNone || Application->Terminated ||
                                 !GetVisible() || loop.exec() != -1;
            // Termination or hiding overrides a result already set: a handler that sets mrOk and
            // then hides the form makes ShowModal return mrCancel.
            if (!can_run || Application->Terminated || !GetVisible()) {
                modal_result_ = mrCancel;
                break;
            }
            if (modal_result_ != mrNone) {
                close_modal();
                // close_modal puts the result back to mrNone when a handler refuses, and the loop
                // then runs on with the form open.
                if (modal_result_ != mrNone) break;
            }
        }
    } catch (...) {
        finish();
        w->setWindowModality(Qt::NonModal);
        throw;
    }
    finish();
    // The old order: the form loses activation, hides, and the form it came from is active
    // again.
    if (GetActive()) Screen->activate_form(nullptr);
    SetVisible(false);
    // Reset after hiding, so that a later plain Show is not modal.
    w->setWindowModality(Qt::NonModal);
    // Skipped when a form has become active in the meantime, for instance through OnHide.
    if (Screen->ActiveForm.get() == nullptr) Screen->activate_most_recent();
    return modal_result_;
}

void TForm::close_modal() {
    // A refusal by CloseQuery and a caNone from OnClose end the same way: the result is dropped
    // and the form stays open. caFree is queued, because ShowModal still uses the form after this
    // returns.
    TCloseAction action = caNone;
    if (CloseQuery()) {
        action = caHide;
        DoClose(action);
    }
    if (action == caNone)
        modal_result_ = mrNone;
    else if (action == caFree)
        QMetaObject::invokeMethod(
            window(), [this] { Free(); }, Qt::QueuedConnection);
}

// Menu, caption, painting, keys ------------------------------------------------------------

void TForm::SetMenu(TMainMenu* v) {
    if (v == menu_) return;
    if (menu_ != nullptr) {
        menu_->detach_bar(menu_bar_);
        menu_->RemoveFreeNotification(this);
    }
    menu_ = v;
    if (v != nullptr) {
        // A bar is kept when one menu replaces another and deleted only when the menu is set to
        // null.
        if (menu_bar_ == nullptr) {
            menu_bar_ = new QMenuBar(window());
            // Keeps the bar inside the window on desktops with a global menu bar; menu_height and
            // layout_window count on it being there.
            menu_bar_->setNativeMenuBar(false);
        }
        menu_bar_->show();
        v->attach_bar(menu_bar_);
        // Lets Notification clear menu_ when the menu is destroyed before the form.
        v->FreeNotification(this);
    } else if (menu_bar_ != nullptr) {
        delete menu_bar_;
        menu_bar_ = nullptr;
    }
    bounds_changed(false);
}

void TForm::Notification(TComponent* AComponent, TOperation Operation) {
    TWinControl::Notification(AComponent, Operation);
    if (Operation == opRemove && AComponent == menu_) {
        // The menu is going away itself, so it is not asked to detach. Deleting the bar enlarges
        // the client area, which bounds_changed reports.
        menu_ = nullptr;
        delete menu_bar_;
        menu_bar_ = nullptr;
        bounds_changed(false);
    }
}

// A form without a caption bar shows no caption; the desktop then names the program's main
// window by the application's title, as the taskbar did.
void TForm::caption_changed() {
    const bool titled_by_application =
        border_style_ == bsNone && Application != nullptr && Application->MainForm == this;
    window()->setWindowTitle(platform::text::to_qstring(
        titled_by_application ? Application->Title.get() : GetCaption()));
}

void TForm::title_changed() { caption_changed(); }

void TForm::paint(QPainter& painter) {
    // The background goes first, so that what OnPaint draws stays on top.
    painter.fillRect(client_->rect(),
                     QColor::fromRgb(platform::gdi::to_argb(ColorToRGB(GetColor()))));
    if (OnPaint) OnPaint(this);
}

void TForm::window_key(const QKeyEvent& e, bool down) {
    const WORD key = vk_from_qt_key(e.key(), e.modifiers());
    const TShiftState shift = shift_state(e.modifiers(), QGuiApplication::mouseButtons());
    if (!down) {
        key_up(key, shift);
        return;
    }
    char ch = 0;
    const QString t = e.text();
    // Only a single ASCII character is passed on: "a" gives 97, while an arrow key, which has no
    // text, or a character such as "é" gives 0.
    if (t.size() == 1 && t[0].unicode() < 0x80) ch = static_cast<char>(t[0].unicode());
    key_down(key, shift, ch);
}

}  // namespace platform::vcl
