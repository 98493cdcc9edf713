#pragma once
// Forms: top-level windows with a border style, a menu, modal showing and the
// create/show/activate/close events of the old library.
//
// A form class builds its controls in its constructor and ends it with AfterConstruction(),
// which fires OnCreate once, after the controls exist:
//
//     TForm1::TForm1(TComponent* Owner) : TForm(Owner) {
//         Panel1 = new TPanel(this);
//         Panel1->Parent = this;
//         OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
//         AfterConstruction();
//     }
//
// CreateForm and the first Show call it too when a constructor did not.

#include <functional>

#include "platform/vcl/controls.h"

class QEventLoop;
class QMenuBar;
class QSize;
class QPoint;
class QKeyEvent;

namespace platform::vcl {

class TMainMenu;
namespace detail {
class FormWindow;
class ControlWidget;
}  // namespace detail

enum TWindowState { wsNormal, wsMinimized, wsMaximized };
enum TPosition {
    poDesigned,
    poDefault,
    poDefaultPosOnly,
    poDefaultSizeOnly,
    poScreenCenter,
    poDesktopCenter,
    poMainFormCenter,
    poOwnerFormCenter
};
enum TCloseAction { caNone, caHide, caFree, caMinimize };
enum TFormStyle { fsNormal, fsMDIChild, fsMDIForm, fsStayOnTop };

using TModalResult = int;
constexpr TModalResult mrNone = 0;
constexpr TModalResult mrOk = 1;
constexpr TModalResult mrCancel = 2;
constexpr TModalResult mrAbort = 3;
constexpr TModalResult mrRetry = 4;
constexpr TModalResult mrIgnore = 5;
constexpr TModalResult mrYes = 6;
constexpr TModalResult mrNo = 7;
constexpr TModalResult mrAll = 8;
constexpr TModalResult mrNoToAll = 9;
constexpr TModalResult mrYesToAll = 10;

using TCloseEvent = std::function<void(TObject* Sender, TCloseAction& Action)>;
using TCloseQueryEvent = std::function<void(TObject* Sender, bool& CanClose)>;

class TForm : public TWinControl {
public:
    explicit TForm(TComponent* AOwner);
    ~TForm() override;

    // Fires OnCreate once; the last statement of a form class's constructor.
    void AfterConstruction();
    // Fires OnDestroy once; Free() and the owner's destruction call it before delete.
    void BeforeDestruction() override;

    TFormBorderStyle GetBorderStyle() const { return border_style_; }
    void SetBorderStyle(TFormBorderStyle v);
    TWindowState GetWindowState() const { return window_state_; }
    void SetWindowState(TWindowState v);
    TMainMenu* GetMenu() const { return menu_; }
    void SetMenu(TMainMenu* v);
    TModalResult GetModalResult() const { return modal_result_; }
    void SetModalResult(TModalResult v);
    TFormStyle GetFormStyle() const { return form_style_; }
    void SetFormStyle(TFormStyle v);
    bool GetActive() const;

    Property<&TForm::GetBorderStyle, &TForm::SetBorderStyle> BorderStyle{this};
    Property<&TForm::GetWindowState, &TForm::SetWindowState> WindowState{this};
    Property<&TForm::GetMenu, &TForm::SetMenu> Menu{this};
    // Setting it to non-zero ends ShowModal.
    Property<&TForm::GetModalResult, &TForm::SetModalResult> ModalResult{this};
    Property<&TForm::GetFormStyle, &TForm::SetFormStyle> FormStyle{this};
    ReadOnlyProperty<&TForm::GetActive> Active{this};
    // Read when the form is first shown.
    TPosition Position = poDesigned;
    // Keys reach the form's OnKeyDown whichever control has the focus; kept for the code that
    // sets it.
    bool KeyPreview = false;

    TNotifyEvent OnCreate;
    TNotifyEvent OnDestroy;
    TNotifyEvent OnShow;
    TNotifyEvent OnHide;
    TNotifyEvent OnActivate;
    TNotifyEvent OnDeactivate;
    TNotifyEvent OnPaint;
    TCloseEvent OnClose;
    TCloseQueryEvent OnCloseQuery;

    void Show();
    void Close();
    // Shows the form modal and runs a nested event loop until ModalResult is set.
    int ShowModal();
    bool CloseQuery();
    // Destroys the form once the current event is handled.
    void Release();

    void SetVisible(bool v) override;
    int GetClientWidth() const override;
    void SetClientWidth(int v) override;
    int GetClientHeight() const override;
    void SetClientHeight(int v) override;
    QWidget* client_widget() const override;

    // Window-frame sizes of the old desktop (Windows classic metrics), by border style:
    // Width = ClientWidth + 2 * frame, Height = ClientHeight + 2 * frame + caption + menu.
    int frame_size() const;
    int caption_height() const;
    int menu_height() const;
    bool in_modal() const { return modal_loop_ != nullptr; }
    // The application's title changed; a main form without a caption bar shows it.
    void title_changed();
    // The widget holding the menu bar, when there is a menu.
    QMenuBar* menu_bar() const { return menu_bar_; }

protected:
    void paint(QPainter& painter) override;
    void caption_changed() override;
    void apply_geometry() override;
    void apply_visibility() override {}
    void bounds_changed(bool resized) override;
    void Notification(TComponent* AComponent, TOperation Operation) override;

    virtual void DoShow();
    virtual void DoHide();
    virtual void Activate();
    virtual void Deactivate();
    virtual void DoClose(TCloseAction& Action);

private:
    friend class TScreen;
    friend class detail::FormWindow;

    detail::FormWindow* window() const;
    void apply_window_flags();
    void apply_size_limits();
    void apply_window_state();
    void layout_window();
    void place_on_first_show();
    void close_modal();

    void window_resized(int w, int h);
    void window_moved(int x, int y);
    void window_state_changed();
    void window_close_requested();
    void window_key(const QKeyEvent& e, bool down);

    detail::ControlWidget* client_ = nullptr;
    QMenuBar* menu_bar_ = nullptr;
    TMainMenu* menu_ = nullptr;
    TFormBorderStyle border_style_ = bsSizeable;
    TWindowState window_state_ = wsNormal;
    TFormStyle form_style_ = fsNormal;
    TModalResult modal_result_ = mrNone;
    QEventLoop* modal_loop_ = nullptr;
    bool created_ = false;
    bool destroyed_ = false;
    bool shown_once_ = false;
    bool applying_geometry_ = false;
    TRect normal_bounds_;
    int last_client_width_ = -1;
    int last_client_height_ = -1;
};

}  // namespace platform::vcl
