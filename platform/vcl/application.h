#pragma once
// The application object and the screen: form creation, the event loop, activation of
// forms and the handling of exceptions that escape event handlers.

#include <exception>
#include <new>
#include <string>
#include <vector>

#include "platform/vcl/classes.h"
#include "platform/vcl/controls.h"
#include "platform/vcl/forms.h"

class QEventLoop;

namespace platform::vcl {

using TExceptionEvent = std::function<void(TObject* Sender, const std::exception& E)>;

class TApplication : public TComponent {
public:
    TApplication();
    ~TApplication() override;

    void Initialize();
    // Creates a form owned by the application. Reference is set before the constructor runs,
    // so the form's own code may already use it; the first form created is the main form.
    template <class T>
    void CreateForm(T*& Reference);
    // Shows the main form and runs the event loop until Terminate (closing the main form).
    void Run();
    void Terminate();
    void ProcessMessages();
    // Waits for and handles at least one event.
    void HandleMessage();
    void HandleException(TObject* Sender);
    void ShowException(const std::exception& E);
    // Text and Caption are GBK; Flags are MB_* values; returns an ID* value.
    int MessageBox(const char* Text, const char* Caption, int Flags = 0);
    int MessageBox(const std::string& Text, const std::string& Caption, int Flags = 0);

    std::string GetTitle() const;
    void SetTitle(const std::string& v);
    std::string GetExeName() const;
    TForm* GetMainForm() const { return main_form_; }
    bool GetTerminated() const { return terminated_; }

    // GBK; the caption of ShowMessage and of exception boxes.
    Property<&TApplication::GetTitle, &TApplication::SetTitle> Title{this};
    ReadOnlyProperty<&TApplication::GetExeName> ExeName{this};
    ReadOnlyProperty<&TApplication::GetMainForm> MainForm{this};
    ReadOnlyProperty<&TApplication::GetTerminated> Terminated{this};
    bool ShowMainForm = true;
    TExceptionEvent OnException;

    // Lets the loop run again after Terminate (tests, a program that runs twice).
    void clear_terminated() { terminated_ = false; }
    // Nested loops that Terminate must end (ShowModal's).
    void push_modal_loop(QEventLoop* loop);
    void pop_modal_loop(QEventLoop* loop);
    // Destroys the remaining forms while Qt is still up.
    void destroy_forms();

protected:
    void Notification(TComponent* AComponent, TOperation Operation) override;

private:
    void form_created(TForm* form);

    std::string title_;
    TForm* main_form_ = nullptr;
    bool terminated_ = false;
    bool running_ = false;
    std::vector<QEventLoop*> modal_loops_;
};

// Which form is active. Activation is kept here rather than taken from the window system, so
// OnActivate/OnDeactivate fire the same way everywhere: when a form is shown, when a form
// that took over closes, and when the desktop really switches windows (message boxes do not
// take the activation).
class TScreen : public TComponent {
public:
    TScreen();

    int GetWidth() const;
    int GetHeight() const;
    TCursor GetCursor() const { return cursor_; }
    void SetCursor(TCursor v);
    TForm* GetActiveForm() const { return active_; }
    int GetFormCount() const { return static_cast<int>(forms_.size()); }
    TForm* GetForm(int index) const;

    ReadOnlyProperty<&TScreen::GetWidth> Width{this};
    ReadOnlyProperty<&TScreen::GetHeight> Height{this};
    // A cursor for the whole application (crHourGlass while busy); crDefault removes it.
    Property<&TScreen::GetCursor, &TScreen::SetCursor> Cursor{this};
    ReadOnlyProperty<&TScreen::GetActiveForm> ActiveForm{this};
    ReadOnlyProperty<&TScreen::GetFormCount> FormCount{this};
    IndexedProperty<&TScreen::GetForm> Forms{this};

    // nullptr: a window that is not a form (a message box) took over.
    void activate_form(TForm* form);
    void form_shown(TForm* form);
    void form_hidden(TForm* form);
    void add_form(TForm* form);
    void remove_form(TForm* form);
    // The visible form active most recently becomes active (none: nothing happens).
    void activate_most_recent();

    // A message box over the active form. The box is not a form: the form stays the active
    // one, so no OnDeactivate/OnActivate fires around it and a dialog that refills itself on
    // activation keeps what the user typed before the box.
    class ModalScope {
    public:
        ModalScope();
        ModalScope(const ModalScope&) = delete;
        ModalScope& operator=(const ModalScope&) = delete;
        // The form that was active, to own the box.
        TForm* owner() const { return owner_; }

    private:
        TForm* owner_;
    };

private:
    TForm* active_ = nullptr;
    std::vector<TForm*> forms_;
    std::vector<TForm*> recent_;  // visible forms, most recently active first
    TCursor cursor_ = 0;
};

extern TApplication* const Application;
extern TScreen* const Screen;

template <class T>
void TApplication::CreateForm(T*& Reference) {
    static_assert(alignof(T) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__);
    // The reference is valid while the constructor runs, as the old CreateForm arranged.
    void* memory = ::operator new(sizeof(T));
    Reference = static_cast<T*>(memory);
    T* form = nullptr;
    try {
        form = new (memory) T(this);
    } catch (...) {
        Reference = nullptr;
        ::operator delete(memory);
        throw;
    }
    Reference = form;
    form_created(form);
}

}  // namespace platform::vcl
