#pragma once
// Controls: a component with a place inside a parent, shown by a Qt widget. Left, Top, Width
// and Height are the control's own values (client coordinates of the parent); the widget
// follows them, and aligned controls are laid out by their parent as the old library did.

#include <QPointer>
#include <QWidget>
#include <Qt>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/user/types.h"
#include "platform/vcl/classes.h"
#include "platform/vcl/graphics.h"
#include "platform/vcl/types.h"

class QMouseEvent;
class QPainter;

namespace platform::vcl {

class TWinControl;
class TPopupMenu;
namespace detail {
class ControlWidget;
}

// The Windows vocabulary is the form library's too.
using namespace platform::user;

using TMouseEvent =
    std::function<void(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y)>;
using TMouseMoveEvent = std::function<void(TObject* Sender, TShiftState Shift, int X, int Y)>;
using TKeyEvent = std::function<void(TObject* Sender, WORD& Key, TShiftState Shift)>;
using TKeyPressEvent = std::function<void(TObject* Sender, char& Key)>;

enum TAlign { alNone, alTop, alBottom, alLeft, alRight, alClient };
enum TAlignment { taLeftJustify, taRightJustify, taCenter };
enum TTextLayout { tlTop, tlCenter, tlBottom };
enum TBevelCut { bvNone, bvLowered, bvRaised, bvSpace };
enum TFormBorderStyle { bsNone, bsSingle, bsSizeable, bsDialog, bsToolWindow, bsSizeToolWin };
using TBorderStyle = TFormBorderStyle;

using TCursor = int;
constexpr TCursor crDefault = 0;
constexpr TCursor crNone = -1;
constexpr TCursor crArrow = -2;
constexpr TCursor crCross = -3;
constexpr TCursor crIBeam = -4;
constexpr TCursor crSizeNESW = -6;
constexpr TCursor crSizeNS = -7;
constexpr TCursor crSizeNWSE = -8;
constexpr TCursor crSizeWE = -9;
constexpr TCursor crUpArrow = -10;
constexpr TCursor crHourGlass = -11;
constexpr TCursor crDrag = -12;
constexpr TCursor crNoDrop = -13;
constexpr TCursor crHSplit = -14;
constexpr TCursor crVSplit = -15;
constexpr TCursor crMultiDrag = -16;
constexpr TCursor crSQLWait = -17;
constexpr TCursor crNo = -18;
constexpr TCursor crAppStart = -19;
constexpr TCursor crHelp = -20;
constexpr TCursor crHandPoint = -21;
constexpr TCursor crSizeAll = -22;
constexpr TCursor crSize = -22;

// The Qt shape of a cursor (crDefault: the arrow).
Qt::CursorShape qt_cursor_shape(TCursor c);

enum TControlStyleItem { csCaptureMouse, csClickEvents, csDoubleClicks, csOpaque };
using TControlStyle = Set<TControlStyleItem, 8>;

class TControl : public TComponent {
public:
    explicit TControl(TComponent* AOwner);
    ~TControl() override;

    int GetLeft() const { return left_; }
    void SetLeft(int v) { SetBounds(v, top_, width_, height_); }
    int GetTop() const { return top_; }
    void SetTop(int v) { SetBounds(left_, v, width_, height_); }
    int GetWidth() const { return width_; }
    void SetWidth(int v) { SetBounds(left_, top_, v, height_); }
    int GetHeight() const { return height_; }
    void SetHeight(int v) { SetBounds(left_, top_, width_, v); }
    virtual int GetClientWidth() const { return width_; }
    virtual void SetClientWidth(int v) { SetWidth(v); }
    virtual int GetClientHeight() const { return height_; }
    virtual void SetClientHeight(int v) { SetHeight(v); }
    TRect GetClientRect() const { return {0, 0, GetClientWidth(), GetClientHeight()}; }
    TRect GetBoundsRect() const { return {left_, top_, left_ + width_, top_ + height_}; }
    void SetBoundsRect(TRect r) { SetBounds(r.Left, r.Top, r.Width(), r.Height()); }
    bool GetVisible() const { return visible_; }
    virtual void SetVisible(bool v);
    bool GetEnabled() const { return enabled_; }
    virtual void SetEnabled(bool v);
    TAlign GetAlign() const { return align_; }
    void SetAlign(TAlign v);
    TColor GetColor() const;
    void SetColor(TColor v);
    bool GetParentColor() const { return parent_color_; }
    void SetParentColor(bool v);
    TFont* GetFont() const { return font_.get(); }
    void SetFont(TFont* v) { font_->Assign(v); }
    bool GetParentFont() const { return parent_font_; }
    void SetParentFont(bool v);
    TCursor GetCursor() const { return cursor_; }
    void SetCursor(TCursor v);
    std::string GetHint() const { return hint_; }
    void SetHint(const std::string& v);
    bool GetShowHint() const;
    void SetShowHint(bool v);
    bool GetParentShowHint() const { return parent_show_hint_; }
    void SetParentShowHint(bool v);
    std::string GetCaption() const { return caption_; }
    void SetCaption(const std::string& v);
    TWinControl* GetParent() const { return parent_; }
    virtual void SetParent(TWinControl* v);
    TPopupMenu* GetPopupMenu() const { return popup_menu_; }
    void SetPopupMenu(TPopupMenu* v);

    Property<&TControl::GetLeft, &TControl::SetLeft> Left{this};
    Property<&TControl::GetTop, &TControl::SetTop> Top{this};
    Property<&TControl::GetWidth, &TControl::SetWidth> Width{this};
    Property<&TControl::GetHeight, &TControl::SetHeight> Height{this};
    Property<&TControl::GetClientWidth, &TControl::SetClientWidth> ClientWidth{this};
    Property<&TControl::GetClientHeight, &TControl::SetClientHeight> ClientHeight{this};
    ReadOnlyProperty<&TControl::GetClientRect> ClientRect{this};
    Property<&TControl::GetBoundsRect, &TControl::SetBoundsRect> BoundsRect{this};
    Property<&TControl::GetVisible, &TControl::SetVisible> Visible{this};
    Property<&TControl::GetEnabled, &TControl::SetEnabled> Enabled{this};
    Property<&TControl::GetAlign, &TControl::SetAlign> Align{this};
    Property<&TControl::GetColor, &TControl::SetColor> Color{this};
    Property<&TControl::GetParentColor, &TControl::SetParentColor> ParentColor{this};
    Property<&TControl::GetFont, &TControl::SetFont> Font{this};
    Property<&TControl::GetParentFont, &TControl::SetParentFont> ParentFont{this};
    Property<&TControl::GetCursor, &TControl::SetCursor> Cursor{this};
    // GBK; the part before a '|' is the tooltip.
    Property<&TControl::GetHint, &TControl::SetHint> Hint{this};
    Property<&TControl::GetShowHint, &TControl::SetShowHint> ShowHint{this};
    Property<&TControl::GetParentShowHint, &TControl::SetParentShowHint> ParentShowHint{this};
    // GBK.
    Property<&TControl::GetCaption, &TControl::SetCaption> Caption{this};
    Property<&TControl::GetParent, &TControl::SetParent> Parent{this};
    Property<&TControl::GetPopupMenu, &TControl::SetPopupMenu> PopupMenu{this};

    TNotifyEvent OnClick;
    TNotifyEvent OnDblClick;
    TMouseEvent OnMouseDown;
    TMouseEvent OnMouseUp;
    TMouseMoveEvent OnMouseMove;
    TNotifyEvent OnResize;

    virtual void SetBounds(int ALeft, int ATop, int AWidth, int AHeight);
    void Show() { SetVisible(true); }
    void Hide() { SetVisible(false); }
    // Asks for a repaint at the next turn of the event loop.
    void Invalidate();
    // Repaints now.
    void Repaint();
    void Refresh() { Repaint(); }
    void Update();
    void BringToFront();
    void SendToBack();
    // Visible and every parent visible.
    bool Showing() const;
    TPoint ClientToScreen(TPoint p) const;
    TPoint ScreenToClient(TPoint p) const;
    virtual void Click();
    virtual void DblClick();

    // The widget that presents the control.
    QWidget* widget() const { return widget_; }
    // The control a widget presents, or nullptr.
    static TControl* from_widget(const QWidget* w);
    virtual bool is_windowed() const { return false; }

protected:
    struct NoWidget {};
    // For forms, which make their own top-level widget and call set_widget.
    TControl(TComponent* AOwner, NoWidget);
    void set_widget(QWidget* w);
    // Takes values the widget already has (a window moved or sized by the desktop).
    void store_bounds(int ALeft, int ATop, int AWidth, int AHeight);
    void store_visible(bool v) { visible_ = v; }

    virtual void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y);
    virtual void MouseMove(TShiftState Shift, int X, int Y);
    virtual void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y);
    virtual void Resize();

    // Paints the control on its widget; the default paints nothing.
    virtual void paint(QPainter& painter);
    virtual void mouse_enter() {}
    virtual void mouse_leave() {}
    virtual void font_changed();
    virtual void caption_changed() { Invalidate(); }
    virtual void enabled_changed() { Invalidate(); }
    // Controls that Qt draws take the colour onto their widget.
    virtual void color_changed() { Invalidate(); }
    virtual void bounds_changed(bool resized);
    virtual void apply_geometry();
    virtual void apply_visibility();
    virtual void update_tooltip();
    // The colour the widget paints with when ParentColor leaves none of its own.
    TColor own_color() const { return color_; }

    void Notification(TComponent* AComponent, TOperation Operation) override;

    TControlStyle ControlStyle;

private:
    friend class TWinControl;
    friend class detail::ControlWidget;

    void init();
    void adopt_parent_font();
    void handle_press(const QMouseEvent& e, bool double_click);
    void handle_release(const QMouseEvent& e);
    void handle_move(const QMouseEvent& e);

    // Where the program last put the control; aligned controls keep this order on their side.
    TRect placed_;
    int left_ = 0;
    int top_ = 0;
    int width_ = 0;
    int height_ = 0;
    bool visible_ = true;
    bool enabled_ = true;
    TAlign align_ = alNone;
    TColor color_ = clBtnFace;
    bool parent_color_ = false;
    bool parent_font_ = true;
    bool adopting_font_ = false;
    TCursor cursor_ = crDefault;
    std::string hint_;
    bool show_hint_ = false;
    bool parent_show_hint_ = true;
    std::string caption_;
    TWinControl* parent_ = nullptr;
    TPopupMenu* popup_menu_ = nullptr;
    std::unique_ptr<TFont> font_;
    QPointer<QWidget> widget_;
    bool clicked_ = false;
};

class TWinControl : public TControl {
public:
    explicit TWinControl(TComponent* AOwner);
    ~TWinControl() override;

    int GetControlCount() const { return static_cast<int>(controls_.size()); }
    TControl* GetControl(int index) const;
    ReadOnlyProperty<&TWinControl::GetControlCount> ControlCount{this};
    IndexedProperty<&TWinControl::GetControl> Controls{this};

    TKeyEvent OnKeyDown;
    TKeyEvent OnKeyUp;
    TKeyPressEvent OnKeyPress;

    void InsertControl(TControl* AControl);
    void RemoveControl(TControl* AControl);
    // Lays out the aligned children again.
    void Realign();
    void DisableAlign() { ++align_disabled_; }
    void EnableAlign();
    void SetFocus();
    bool Focused() const;
    bool is_windowed() const override { return true; }

    // Where the children's widgets live.
    virtual QWidget* client_widget() const { return widget(); }
    // Offset of the client area in the widget, for borders drawn on the widget.
    virtual TPoint client_origin() const { return {0, 0}; }

protected:
    TWinControl(TComponent* AOwner, NoWidget);

    // The rectangle aligned children share (client rectangle less borders).
    virtual TRect align_rect() const { return GetClientRect(); }
    void font_changed() override;
    void bounds_changed(bool resized) override;
    void update_tooltip() override;
    // The children's widgets follow a moved client origin.
    void reposition_children();
    // A key reached this control: OnKeyDown, then OnKeyPress for a character.
    void key_down(WORD key, TShiftState shift, char ch);
    void key_up(WORD key, TShiftState shift);

private:
    friend class TControl;

    void restack(TControl* c);
    void align_controls();

    std::vector<TControl*> controls_;
    int align_disabled_ = 0;
    bool aligning_ = false;
    bool align_pending_ = false;
    bool destroying_ = false;
};

// Labels, images and speed buttons had no window of their own in the old library; they stay
// below the windowed controls of their parent.
class TGraphicControl : public TControl {
public:
    explicit TGraphicControl(TComponent* AOwner) : TControl(AOwner) {}
};

}  // namespace platform::vcl
