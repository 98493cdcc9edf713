/*
 * Creates the global application and screen objects and ties forms to Qt's event loop. CreateForm
 * hands each finished form to form_created, which picks the main form; Run shows it and stays in
 * Qt's loop until that ends. Terminate sets a flag, then ends either Qt's loops or the registered
 * modal ones, depending on whether Run is inside exec. The screen keeps the active form and a list
 * of recent ones, so that hiding the active form passes activation on. Exceptions handed to
 * HandleException go to OnException or, without a handler, to a message box.
 */
#include "platform/vcl/application.h"

#include <QApplication>
#include <QCursor>
#include <QEventLoop>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>

#include "platform/base/program_path.h"
#include "platform/text/gbk.h"
#include "platform/text/qtext.h"
#include "platform/user/message_box.h"
#include "platform/user/window_handle.h"
#include "platform/vcl/dialogs.h"

namespace platform::vcl {

namespace {

// Never destroyed by static destruction: the forms must go while Qt is still up, which the
// post routine sees to.
TApplication* make_application() { return new TApplication(); }
TScreen* make_screen() { return new TScreen(); }

void destroy_forms_before_qt() { Application->destroy_forms(); }

// Does nothing, and leaves the flag clear, while no Qt application exists; that is why Initialize,
// form_created and Run each call it. Once registered, the routine runs when the Qt application
// object is destroyed.
void install_cleanup() {
    static bool installed = false;
    if (installed || QCoreApplication::instance() == nullptr) return;
    installed = true;
    qAddPostRoutine(&destroy_forms_before_qt);
}

}  // namespace

// Set during static initialisation, Application before Screen. Static initialisers in other source
// files cannot count on either being set yet.
TApplication* const Application = make_application();
TScreen* const Screen = make_screen();

// TApplication -----------------------------------------------------------------------------

TApplication::TApplication() : TComponent(nullptr) { Name = "Application"; }

TApplication::~TApplication() = default;

void TApplication::Initialize() { install_cleanup(); }

void TApplication::form_created(TForm* form) {
    install_cleanup();
    // Runs before the main form is chosen, so code called from here still sees no main form when
    // this is the first. A form created inside it would finish earlier and take that place.
    form->AfterConstruction();
    if (main_form_ == nullptr) {
        main_form_ = form;
        form->title_changed();
    }
}

void TApplication::SetTitle(const std::string& v) {
    title_ = v;
    if (main_form_ != nullptr) main_form_->title_changed();
}

void TApplication::Notification(TComponent* AComponent, TOperation Operation) {
    TComponent::Notification(AComponent, Operation);
    // Without this, Run and SetTitle would use a destroyed form. The next form created becomes the
    // main form.
    if (Operation == opRemove && AComponent == main_form_) main_form_ = nullptr;
}

void TApplication::destroy_forms() { DestroyComponents(); }

void TApplication::Run() {
    install_cleanup();
    if (terminated_ || main_form_ == nullptr) return;
    if (ShowMainForm) main_form_->Show();
    // Show can run form code that calls Terminate. As running_ is still false, Qt's loop is not
    // told to exit, and exec would start with nothing to end it.
    if (terminated_) return;
    running_ = true;
    QApplication::exec();
    running_ = false;
}

void TApplication::Terminate() {
    terminated_ = true;
    if (running_) {
        // Ends every loop, the nested ones included, as the old quit message did.
        QCoreApplication::exit(0);
        return;
    }
    // Outside Run only our own loops may be ended: exiting Qt's would leave every later loop
    // returning at once.
    for (QEventLoop* loop : modal_loops_) loop->exit(0);
}

// The loops are not owned: each must be popped before it is destroyed, or Terminate would call
// exit on a dead object.
void TApplication::push_modal_loop(QEventLoop* loop) { modal_loops_.push_back(loop); }

void TApplication::pop_modal_loop(QEventLoop* loop) { std::erase(modal_loops_, loop); }

void TApplication::ProcessMessages() { QCoreApplication::processEvents(); }

void TApplication::HandleMessage() {
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

// Must be called from within a catch block: the bare throw raises the current exception again to
// find its type, and with none in flight it ends the program. Anything not derived from
// std::exception is replaced by a general one, so OnException has a single signature.
void TApplication::HandleException(TObject* Sender) {
    try {
        throw;
    } catch (const std::exception& e) {
        if (OnException)
            OnException(Sender, e);
        else
            ShowException(e);
    } catch (...) {
        const Exception e("Unknown exception");
        if (OnException)
            OnException(Sender, e);
        else
            ShowException(e);
    }
}

void TApplication::ShowException(const std::exception& E) {
    // The last byte is compared as unsigned, since a GBK byte from 0x80 up would be negative where
    // char is signed. "Disk full" gains a stop; a text ending in '!' or ')' does not, as both sort
    // below '.'.
    std::string msg = E.what();
    // A full stop unless the message ends in one (or in a control character).
    if (!msg.empty() && static_cast<unsigned char>(msg.back()) > '.') msg += '.';
    MessageBox(msg, GetTitle(), MB_OK | MB_ICONSTOP);
}

int TApplication::MessageBox(const char* Text, const char* Caption, int Flags) {
    TScreen::ModalScope scope;
    QWidget* owner = scope.owner() != nullptr ? scope.owner()->widget() : nullptr;
    return platform::user::MessageBox(platform::user::hwnd_of(owner), Text, Caption,
                                      static_cast<UINT>(Flags));
}

int TApplication::MessageBox(const std::string& Text, const std::string& Caption, int Flags) {
    return message_box(Text, Caption, static_cast<UINT>(Flags));
}

// Only the last extension is dropped: "my.app.exe" gives "my.app".
std::string TApplication::GetTitle() const {
    if (!title_.empty()) return title_;
    // The program's file name without its extension, as the old default was.
    return platform::text::from_qstring(
        QFileInfo(platform::text::to_qstring(GetExeName())).completeBaseName());
}

std::string TApplication::GetExeName() const {
    const platform::base::ProgramPath self = platform::base::program_path();
    if (self.ok) return platform::text::utf8_to_gbk(self.path);
    if (QCoreApplication::instance() != nullptr)
        return platform::text::from_qstring(QCoreApplication::applicationFilePath());
    return {};
}

// TScreen ----------------------------------------------------------------------------------

TScreen::TScreen() : TComponent(nullptr) { Name = "Screen"; }

int TScreen::GetWidth() const {
    const QScreen* s = QGuiApplication::primaryScreen();
    return s != nullptr ? s->geometry().width() : 0;
}

int TScreen::GetHeight() const {
    const QScreen* s = QGuiApplication::primaryScreen();
    return s != nullptr ? s->geometry().height() : 0;
}

// Qt stacks override cursors; this keeps at most one entry. Going from 0 to one cursor, to another
// and back to 0 means set, change, restore, so the calls stay balanced.
void TScreen::SetCursor(TCursor v) {
    if (v == cursor_) return;
    const bool had = cursor_ != 0;
    cursor_ = v;
    if (v == 0) {
        if (had) QGuiApplication::restoreOverrideCursor();
        return;
    }
    const QCursor shape(qt_cursor_shape(v));
    if (had)
        QGuiApplication::changeOverrideCursor(shape);
    else
        QGuiApplication::setOverrideCursor(shape);
}

TForm* TScreen::GetForm(int index) const {
    if (index < 0 || index >= GetFormCount()) throw Exception("List index out of bounds");
    return forms_[static_cast<std::size_t>(index)];
}

void TScreen::add_form(TForm* form) { forms_.push_back(form); }

// Only forgets the pointers: no Deactivate is called and no successor is chosen.
void TScreen::remove_form(TForm* form) {
    std::erase(forms_, form);
    std::erase(recent_, form);
    if (active_ == form) active_ = nullptr;
}

// active_ is switched before either handler runs, so both see the new state. If the old form's
// Deactivate activates yet another form, the final test skips Activate for the one overtaken.
// Passing null leaves recent_ alone, so the former form is still first in line.
void TScreen::activate_form(TForm* form) {
    if (form == active_) return;
    TForm* old = active_;
    active_ = form;
    if (form != nullptr) {
        std::erase(recent_, form);
        recent_.insert(recent_.begin(), form);
    }
    if (old != nullptr) old->Deactivate();
    if (form != nullptr && active_ == form) form->Activate();
}

void TScreen::form_shown(TForm* form) { activate_form(form); }

// The form leaves recent_ first so that it cannot be chosen again, and active_ is cleared before
// Deactivate so that activate_form does not deactivate it a second time.
void TScreen::form_hidden(TForm* form) {
    std::erase(recent_, form);
    if (active_ != form) return;
    active_ = nullptr;
    form->Deactivate();
    activate_most_recent();
}

void TScreen::activate_most_recent() {
    for (TForm* f : recent_) {
        if (f->GetVisible()) {
            // The loop must stop after this call, which reorders recent_ and so invalidates the
            // iteration.
            activate_form(f);
            return;
        }
    }
}

TScreen::ModalScope::ModalScope() : owner_(Screen->active_) {}

}  // namespace platform::vcl
