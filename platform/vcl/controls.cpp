/*
 * Controls keep their own bounds, visibility, font, colour and hint, and push each change onto a
 * Qt widget that may be absent. Input runs the other way: the widget hands mouse and paint events
 * to its control inside a guard, and the control raises the program's handlers. A parent holds its
 * children in insertion order, which layout falls back on for ties, and hands fonts and hints down
 * to them. Bounds changes and layout call each other, so flags on the parent stop the recursion
 * and tell the program's placements from the layout's own. Destruction cuts the link from widget
 * to control before the widget is deleted.
 */
#include "platform/vcl/controls.h"

#include <QApplication>
#include <QCursor>
#include <QMouseEvent>
#include <QPainter>
#include <QWidget>
#include <algorithm>

#include "platform/text/qtext.h"
#include "platform/user/handler_guard.h"
#include "platform/vcl/application.h"
#include "platform/vcl/control_widget.h"
#include "platform/vcl/keys.h"
#include "platform/vcl/menus.h"

namespace platform::vcl {

// Values without a case, crDefault and crArrow among them, get the arrow. crSize has the same
// value as crSizeAll and is covered by that case; a label of its own would be a duplicate and not
// compile.
Qt::CursorShape qt_cursor_shape(TCursor c) {
    switch (c) {
        case crNone:
            return Qt::BlankCursor;
        case crCross:
            return Qt::CrossCursor;
        case crIBeam:
            return Qt::IBeamCursor;
        case crSizeNESW:
            return Qt::SizeBDiagCursor;
        case crSizeNS:
            return Qt::SizeVerCursor;
        case crSizeNWSE:
            return Qt::SizeFDiagCursor;
        case crSizeWE:
            return Qt::SizeHorCursor;
        case crUpArrow:
            return Qt::UpArrowCursor;
        case crHourGlass:
        case crSQLWait:
            return Qt::WaitCursor;
        case crDrag:
        case crMultiDrag:
            return Qt::DragCopyCursor;
        case crNoDrop:
        case crNo:
            return Qt::ForbiddenCursor;
        case crHSplit:
            return Qt::SplitHCursor;
        case crVSplit:
            return Qt::SplitVCursor;
        case crAppStart:
            return Qt::BusyCursor;
        case crHelp:
            return Qt::WhatsThisCursor;
        case crHandPoint:
            return Qt::PointingHandCursor;
        case crSizeAll:
            return Qt::SizeAllCursor;
        default:
            return Qt::ArrowCursor;
    }
}

namespace {

// Any button other than right or middle is reported as left.
TMouseButton vcl_button(Qt::MouseButton b) {
    if (b == Qt::RightButton) return mbRight;
    if (b == Qt::MiddleButton) return mbMiddle;
    return mbLeft;
}

// Runs an event handler; an exception goes to the application as the old message loop did.
template <class F>
void guarded(TObject* sender, F&& f) {
    platform::user::run_guarded(std::forward<F>(f),
                                [sender] { Application->HandleException(sender); });
}

}  // namespace

// ControlWidget ----------------------------------------------------------------------------

namespace detail {

ControlWidget::ControlWidget(TControl* c, QWidget* parent) : QWidget(parent) {
    control = c;
    // Without tracking Qt sends moves only while a button is held, and OnMouseMove would stay
    // silent when the pointer just hovers.
    setMouseTracking(true);
    // Lets tooltips appear while the window is inactive too.
    setAttribute(Qt::WA_AlwaysShowToolTips);
}

void ControlWidget::paintEvent(QPaintEvent*) {
    if (control == nullptr) return;
    // The painter is made outside the guarded call, so it outlives the handler and ends normally
    // even when painting throws.
    QPainter painter(this);
    guarded(control, [&] { control->paint(painter); });
}

void ControlWidget::mousePressEvent(QMouseEvent* e) {
    if (control != nullptr) guarded(control, [&] { control->handle_press(*e, false); });
}

// Qt sends this in place of the second press, so a quick double click arrives as press, release,
// double click, release.
void ControlWidget::mouseDoubleClickEvent(QMouseEvent* e) {
    if (control != nullptr) guarded(control, [&] { control->handle_press(*e, true); });
}

void ControlWidget::mouseReleaseEvent(QMouseEvent* e) {
    if (control != nullptr) guarded(control, [&] { control->handle_release(*e); });
}

void ControlWidget::mouseMoveEvent(QMouseEvent* e) {
    if (control != nullptr) guarded(control, [&] { control->handle_move(*e); });
}

void ControlWidget::enterEvent(QEnterEvent*) {
    if (control != nullptr) guarded(control, [&] { control->mouse_enter(); });
}

void ControlWidget::leaveEvent(QEvent*) {
    if (control != nullptr) guarded(control, [&] { control->mouse_leave(); });
}

}  // namespace detail

// TControl ---------------------------------------------------------------------------------

TControl::TControl(TComponent* AOwner) : TComponent(AOwner) {
    init();
    set_widget(new detail::ControlWidget(this));
}

// Leaves widget_ null until the derived class calls set_widget. Methods that touch the widget test
// it first, so properties can be set before then.
TControl::TControl(TComponent* AOwner, NoWidget) : TComponent(AOwner) { init(); }

void TControl::init() {
    ControlStyle << csCaptureMouse << csClickEvents << csDoubleClicks;
    font_ = std::make_unique<TFont>();
    // Hooked up after the font exists, so creating it triggers nothing. The call is virtual: in a
    // windowed control a font change also reaches the children.
    font_->OnChange = [this](TObject*) { font_changed(); };
}

void TControl::set_widget(QWidget* w) {
    widget_ = w;
    // An explicitly hidden widget stays hidden when Qt shows its parent; apply_visibility shows it
    // once the control has a parent.
    w->hide();
}

TControl::~TControl() {
    // Leaving the parent comes first, while the widget still exists to be detached. It also takes
    // this control out of the parent's list, which the parent's destructor relies on to finish its
    // loop.
    if (parent_ != nullptr) parent_->RemoveControl(this);
    if (popup_menu_ != nullptr) popup_menu_->RemoveFreeNotification(this);
    // widget_ is a QPointer and turns null if Qt has deleted the widget already, so there is no
    // second delete. The link is cleared first because deleting a widget can still deliver events
    // to it.
    if (widget_) {
        if (auto* link = dynamic_cast<detail::WidgetLink*>(widget_.data())) link->control = nullptr;
        delete widget_.data();
    }
}

TControl* TControl::from_widget(const QWidget* w) {
    const auto* link = dynamic_cast<const detail::WidgetLink*>(w);
    return link != nullptr ? link->control : nullptr;
}

void TControl::SetBounds(int ALeft, int ATop, int AWidth, int AHeight) {
    // Records the program's placement, even when the bounds turn out unchanged. Calls made by the
    // parent's layout are left out; otherwise the computed positions would replace the ones the
    // layout sorts by.
    if (parent_ == nullptr || !parent_->aligning_) placed_ = Bounds(ALeft, ATop, AWidth, AHeight);
    const bool resized = AWidth != width_ || AHeight != height_;
    if (!resized && ALeft == left_ && ATop == top_) return;
    left_ = ALeft;
    top_ = ATop;
    width_ = AWidth;
    height_ = AHeight;
    // The widget moves before the notifications, so an OnResize handler finds it already in place.
    apply_geometry();
    bounds_changed(resized);
}

// Works like SetBounds but doesn't move the widget, which is already there, and leaves placed_
// alone.
void TControl::store_bounds(int ALeft, int ATop, int AWidth, int AHeight) {
    const bool resized = AWidth != width_ || AHeight != height_;
    if (!resized && ALeft == left_ && ATop == top_) return;
    left_ = ALeft;
    top_ = ATop;
    width_ = AWidth;
    height_ = AHeight;
    bounds_changed(resized);
}

void TControl::bounds_changed(bool resized) {
    if (resized) Resize();
    // A moved or resized aligned control is put back in its slot by the parent. During the
    // parent's own layout this call returns at once.
    if (parent_ != nullptr && align_ != alNone) parent_->Realign();
}

void TControl::apply_geometry() {
    if (!widget_) return;
    const TPoint o = parent_ != nullptr ? parent_->client_origin() : TPoint{};
    // The parent's client origin is added for the widget only: Left 10 with an origin x of 2 puts
    // the widget at 12, while Left stays 10. Negative sizes, which a crowded layout can produce,
    // are kept in the fields and clamped to 0 here.
    widget_->setGeometry(left_ + o.x, top_ + o.y, std::max(0, width_), std::max(0, height_));
}

void TControl::apply_visibility() {
    // A control without a parent has no place to be shown; its widget would be a window.
    if (widget_ && parent_ != nullptr) widget_->setVisible(visible_);
}

void TControl::SetVisible(bool v) {
    if (v == visible_) return;
    visible_ = v;
    apply_visibility();
    // Layout skips hidden controls, so hiding one frees its space for its siblings and showing it
    // claims the space again.
    if (parent_ != nullptr && align_ != alNone) parent_->Realign();
}

void TControl::SetEnabled(bool v) {
    if (v == enabled_) return;
    enabled_ = v;
    if (widget_) widget_->setEnabled(v);
    enabled_changed();
}

void TControl::SetAlign(TAlign v) {
    if (v == align_) return;
    align_ = v;
    if (parent_ != nullptr) parent_->Realign();
}

// Climbs through the parents until one has its own colour or no parent. color_ is kept meanwhile
// and counts again once ParentColor is off.
TColor TControl::GetColor() const {
    return parent_color_ && parent_ != nullptr ? parent_->GetColor() : color_;
}

// There is no early return for an equal colour, because setting it must still turn ParentColor
// off.
void TControl::SetColor(TColor v) {
    color_ = v;
    parent_color_ = false;
    color_changed();
}

void TControl::SetParentColor(bool v) {
    if (v == parent_color_) return;
    parent_color_ = v;
    color_changed();
}

void TControl::SetParentFont(bool v) {
    parent_font_ = v;
    if (v) adopt_parent_font();
}

// Unlike the colour, the parent's font is copied. The flag tells font_changed that this change
// comes from the parent; without it the copy would itself switch ParentFont off.
void TControl::adopt_parent_font() {
    if (parent_ == nullptr) return;
    adopting_font_ = true;
    font_->Assign(parent_->GetFont());
    adopting_font_ = false;
}

void TControl::font_changed() {
    if (!adopting_font_) parent_font_ = false;
    Invalidate();
}

void TControl::SetCursor(TCursor v) {
    cursor_ = v;
    if (!widget_) return;
    // crDefault removes the widget's own cursor, so Qt shows the one of the parent widget instead
    // of a fixed arrow.
    if (v == crDefault)
        widget_->unsetCursor();
    else
        widget_->setCursor(QCursor(qt_cursor_shape(v)));
}

void TControl::SetHint(const std::string& v) {
    hint_ = v;
    update_tooltip();
}

// Asks the parent as long as ParentShowHint is on, and uses the control's own value at the top of
// the chain.
bool TControl::GetShowHint() const {
    return parent_show_hint_ && parent_ != nullptr ? parent_->GetShowHint() : show_hint_;
}

void TControl::SetShowHint(bool v) {
    show_hint_ = v;
    parent_show_hint_ = false;
    update_tooltip();
}

void TControl::SetParentShowHint(bool v) {
    parent_show_hint_ = v;
    update_tooltip();
}

void TControl::update_tooltip() {
    if (!widget_) return;
    // "Save|Saves the file" gives "Save". Without a '|' find returns npos and substr takes the
    // whole hint; "|Saves the file" gives an empty tip, which clears the tooltip.
    const std::string tip = hint_.substr(0, hint_.find('|'));
    widget_->setToolTip(GetShowHint() && !tip.empty() ? platform::text::to_qstring(tip)
                                                      : QString());
}

void TControl::SetCaption(const std::string& v) {
    if (v == caption_) return;
    caption_ = v;
    caption_changed();
}

void TControl::SetParent(TWinControl* v) {
    if (v == parent_) return;
    // Checked before the control leaves its old parent, so a refused call changes nothing.
    if (v == this) throw Exception("A control cannot have itself as its parent");
    if (parent_ != nullptr) parent_->RemoveControl(this);
    if (v != nullptr) v->InsertControl(this);
}

void TControl::SetPopupMenu(TPopupMenu* v) {
    // The menu is asked to announce its destruction, and Notification then clears the pointer. The
    // old menu must drop its registration first, as this control no longer follows it.
    if (popup_menu_ != nullptr) popup_menu_->RemoveFreeNotification(this);
    popup_menu_ = v;
    if (v != nullptr) v->FreeNotification(this);
}

void TControl::Notification(TComponent* AComponent, TOperation Operation) {
    TComponent::Notification(AComponent, Operation);
    if (Operation == opRemove && AComponent == popup_menu_) popup_menu_ = nullptr;
}

void TControl::Invalidate() {
    if (widget_) widget_->update();
}

void TControl::Repaint() {
    if (widget_) widget_->repaint();
}

void TControl::Update() {
    if (widget_ && widget_->isVisible()) widget_->repaint();
}

void TControl::BringToFront() {
    if (!widget_) return;
    widget_->raise();
    // raise() puts the widget above all its siblings, so a graphic control has to be moved back
    // under the windowed ones.
    if (parent_ != nullptr && !is_windowed()) parent_->restack(this);
}

void TControl::SendToBack() {
    if (!widget_) return;
    widget_->lower();
    // lower() puts a windowed control beneath the graphic ones too; restacking moves those below
    // it again.
    if (parent_ != nullptr && is_windowed()) parent_->restack(this);
}

// The flags are checked up the chain first, then Qt's view. A control without a parent can pass
// the loop and still be hidden as a widget.
bool TControl::Showing() const {
    for (const TControl* c = this; c != nullptr; c = c->parent_)
        if (!c->visible_) return false;
    return widget_ && widget_->isVisible();
}

// Client coordinates start at client_origin inside the widget: with an origin of (2, 20), the
// point (5, 5) is mapped from (7, 25). ScreenToClient subtracts the same offset after mapping.
TPoint TControl::ClientToScreen(TPoint p) const {
    if (!widget_) return p;
    const TPoint o =
        is_windowed() ? static_cast<const TWinControl*>(this)->client_origin() : TPoint{};
    const QWidget* w =
        is_windowed() ? static_cast<const TWinControl*>(this)->client_widget() : widget_.data();
    const QPoint g = w->mapToGlobal(QPoint(p.x + o.x, p.y + o.y));
    return {g.x(), g.y()};
}

TPoint TControl::ScreenToClient(TPoint p) const {
    if (!widget_) return p;
    const TPoint o =
        is_windowed() ? static_cast<const TWinControl*>(this)->client_origin() : TPoint{};
    const QWidget* w =
        is_windowed() ? static_cast<const TWinControl*>(this)->client_widget() : widget_.data();
    const QPoint l = w->mapFromGlobal(QPoint(p.x, p.y));
    return {l.x() - o.x, l.y() - o.y};
}

void TControl::Click() {
    if (OnClick) OnClick(this);
}

void TControl::DblClick() {
    if (OnDblClick) OnDblClick(this);
}

void TControl::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
    if (OnMouseDown) OnMouseDown(this, Button, Shift, X, Y);
}

void TControl::MouseMove(TShiftState Shift, int X, int Y) {
    if (OnMouseMove) OnMouseMove(this, Shift, X, Y);
}

void TControl::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) {
    if (OnMouseUp) OnMouseUp(this, Button, Shift, X, Y);
}

void TControl::Resize() {
    if (OnResize) OnResize(this);
}

void TControl::paint(QPainter&) {}

namespace {

// Turns the widget position into client coordinates, so handlers see the same origin as Left and
// Top of the children.
TPoint event_point(const TControl& c, const QMouseEvent& e) {
    const QPoint p = e.position().toPoint();
    const TPoint o =
        c.is_windowed() ? static_cast<const TWinControl&>(c).client_origin() : TPoint{};
    return {p.x() - o.x, p.y() - o.y};
}

}  // namespace

// The old order: a left press arms the click, the release over the control clicks before
// OnMouseUp; a double click sends OnDblClick and a press with ssDouble, and no click.
void TControl::handle_press(const QMouseEvent& e, bool double_click) {
    const TPoint p = event_point(*this, e);
    TShiftState shift = shift_state(e.modifiers(), e.buttons());
    const TMouseButton button = vcl_button(e.button());
    // Without csDoubleClicks the second press falls through and arms a click like the first, so
    // fast clicking gives two clicks. ssDouble is added for any button, OnDblClick is sent for the
    // left one only.
    if (double_click && ControlStyle.Contains(csDoubleClicks)) {
        if (button == mbLeft) DblClick();
        shift << ssDouble;
    } else if (button == mbLeft && ControlStyle.Contains(csClickEvents)) {
        clicked_ = true;
    }
    MouseDown(button, shift, p.x, p.y);
}

void TControl::handle_release(const QMouseEvent& e) {
    const TPoint p = event_point(*this, e);
    // In Qt, buttons() on a release no longer holds the released button, so the shift state lacks
    // it.
    const TShiftState shift = shift_state(e.modifiers(), e.buttons());
    const TMouseButton button = vcl_button(e.button());
    if (button == mbLeft && clicked_) {
        // Disarmed before the handler runs, so a handler that throws or runs its own event loop
        // leaves no armed click behind.
        clicked_ = false;
        // Qt keeps sending the mouse to the pressed widget, so a release can fall outside: at x =
        // 60 on a control 50 wide there is no click, but OnMouseUp still follows.
        if (GetClientRect().Contains(p)) Click();
    }
    MouseUp(button, shift, p.x, p.y);
    if (button == mbRight && popup_menu_ != nullptr && popup_menu_->AutoPopup) {
        const TPoint g = ClientToScreen(p);
        // Set before the menu opens, so that its handlers can ask which control it was opened for.
        popup_menu_->PopupComponent = this;
        popup_menu_->Popup(g.x, g.y);
    }
}

void TControl::handle_move(const QMouseEvent& e) {
    const TPoint p = event_point(*this, e);
    MouseMove(shift_state(e.modifiers(), e.buttons()), p.x, p.y);
}

// TWinControl ------------------------------------------------------------------------------

TWinControl::TWinControl(TComponent* AOwner) : TControl(AOwner) {}

TWinControl::TWinControl(TComponent* AOwner, NoWidget tag) : TControl(AOwner, tag) {}

TWinControl::~TWinControl() {
    // No more callbacks into a half-destroyed control, no layout work for a dying parent.
    destroying_ = true;
    for (QWidget* w : {widget(), client_widget()})
        if (auto* link = dynamic_cast<detail::WidgetLink*>(w)) link->control = nullptr;
    // Owned components go first, while this control is whole; children owned elsewhere go
    // with their parent, as they did in the old library.
    DestroyComponents();
    // Deleting a child removes it from controls_ through RemoveControl, and that is what ends the
    // loop. destroying_ keeps those removals from starting a layout.
    while (!controls_.empty()) {
        TControl* c = controls_.back();
        c->BeforeDestruction();
        delete c;
    }
}

TControl* TWinControl::GetControl(int index) const {
    if (index < 0 || index >= GetControlCount()) throw Exception("List index out of bounds");
    return controls_[static_cast<std::size_t>(index)];
}

// parent_ is set before the steps that read it: the geometry needs the parent's origin, the font
// and tooltip its values. Qt hides a widget when its parent changes, so visibility is applied
// after the geometry and the control appears in its final place.
void TWinControl::InsertControl(TControl* c) {
    if (c->parent_ == this) return;
    if (c->parent_ != nullptr) c->parent_->RemoveControl(c);
    controls_.push_back(c);
    c->parent_ = this;
    if (c->widget_) {
        c->widget_->setParent(client_widget());
        // Qt puts a newly added widget on top, which suits a windowed control; a graphic one has
        // to go below its windowed siblings.
        if (!c->is_windowed()) restack(c);
    }
    c->apply_geometry();
    if (c->parent_font_) c->adopt_parent_font();
    c->update_tooltip();
    c->apply_visibility();
    if (c->align_ != alNone) Realign();
}

// A control that isn't a child is ignored. The child leaves the list before Realign, so the
// remaining siblings share its space.
void TWinControl::RemoveControl(TControl* c) {
    auto it = std::find(controls_.begin(), controls_.end(), c);
    if (it == controls_.end()) return;
    controls_.erase(it);
    c->parent_ = nullptr;
    if (c->widget_) {
        // Without a parent the widget would be a window of its own, so it is hidden first.
        c->widget_->hide();
        c->widget_->setParent(nullptr);
    }
    if (c->align_ != alNone) Realign();
}

// Graphic controls live below every windowed sibling.
void TWinControl::restack(TControl* c) {
    QWidget* host = client_widget();
    if (host == nullptr || !c->widget_) return;
    std::vector<QWidget*> graphic;
    QWidget* lowest_windowed = nullptr;
    // Qt keeps a widget's children in stacking order, lowest first, so the first windowed sibling
    // met is the lowest one.
    for (QObject* o : host->children()) {
        auto* w = qobject_cast<QWidget*>(o);
        if (w == nullptr || w == c->widget_) continue;
        const TControl* sibling = TControl::from_widget(w);
        // Skips widgets that present no control or one with another parent.
        if (sibling == nullptr || sibling->parent_ != this) continue;
        if (!sibling->is_windowed())
            graphic.push_back(w);
        else if (lowest_windowed == nullptr)
            lowest_windowed = w;
    }
    // A graphic control goes directly under the lowest windowed sibling and so above the other
    // graphic ones. For a windowed c at the bottom, the order c, G1, G2, W becomes G1, c, G2, W
    // and then G1, G2, c, W.
    if (!c->is_windowed()) {
        if (lowest_windowed != nullptr) c->widget_->stackUnder(lowest_windowed);
        return;
    }
    // Bottom to top, each directly under c: their order stays.
    for (QWidget* g : graphic) g->stackUnder(c->widget_);
}

// Calls nest: two DisableAlign calls need two EnableAlign calls. Layouts requested in between are
// run as one at the end, and a surplus call doesn't push the counter below zero.
void TWinControl::EnableAlign() {
    if (align_disabled_ > 0) --align_disabled_;
    if (align_disabled_ == 0 && align_pending_) Realign();
}

void TWinControl::Realign() {
    if (destroying_) return;
    if (align_disabled_ > 0) {
        align_pending_ = true;
        return;
    }
    // Placing a child calls back here through its bounds_changed. Such a request is dropped, not
    // queued; without the test the layout would recurse.
    if (aligning_) return;
    align_pending_ = false;
    aligning_ = true;
    try {
        align_controls();
    } catch (...) {
        // An OnResize handler can throw in the middle of a layout. A flag left set would block
        // later layouts and stop SetBounds from recording placements.
        aligning_ = false;
        throw;
    }
    aligning_ = false;
}

// Top, bottom, left, right, then client, each shrinking the free rectangle. Within one kind
// the controls go in the order the program placed them on that side (a form built from its
// design has distinct positions), ties in creation order.
void TWinControl::align_controls() {
    // With a 100 by 80 rectangle, an alTop control 20 high takes the full width, an alLeft one 30
    // wide then gets 60 of height at Top 20, and an alClient one gets 70 by 60 at (30, 20).
    TRect r = align_rect();
    auto place = [&](TAlign kind) {
        std::vector<TControl*> list;
        for (TControl* c : controls_)
            if (c->align_ == kind && c->visible_) list.push_back(c);
        // Sorts by the placed position, since the current one is already a result of layout.
        // Bottom and right are negated so that the outermost goes first: of Bottom 80 and 60, -80
        // is smaller and takes the edge.
        auto key = [kind](const TControl* c) {
            const TRect& p = c->placed_;
            switch (kind) {
                case alTop:
                    return p.Top;
                case alBottom:
                    return -p.Bottom;
                case alLeft:
                    return p.Left;
                case alRight:
                    return -p.Right;
                default:
                    return 0;
            }
        };
        // The sort must be stable, so that equal keys keep the order of controls_; for alClient
        // every key is 0.
        std::stable_sort(list.begin(), list.end(),
                         [&](const TControl* a, const TControl* b) { return key(a) < key(b); });
        for (TControl* c : list) {
            switch (kind) {
                case alTop:
                    c->SetBounds(r.Left, r.Top, r.Width(), c->height_);
                    // Reads the height after SetBounds, so a size changed by a resize handler is
                    // what gets subtracted.
                    r.Top += c->height_;
                    break;
                case alBottom:
                    c->SetBounds(r.Left, r.Bottom - c->height_, r.Width(), c->height_);
                    r.Bottom -= c->height_;
                    break;
                case alLeft:
                    c->SetBounds(r.Left, r.Top, c->width_, r.Height());
                    r.Left += c->width_;
                    break;
                case alRight:
                    c->SetBounds(r.Right - c->width_, r.Top, c->width_, r.Height());
                    r.Right -= c->width_;
                    break;
                case alClient:
                    // The rectangle isn't reduced, so several alClient controls lie on top of each
                    // other.
                    c->SetBounds(r.Left, r.Top, r.Width(), r.Height());
                    break;
                case alNone:
                    break;
            }
        }
    };
    for (TAlign kind : {alTop, alBottom, alLeft, alRight, alClient}) place(kind);
}

void TWinControl::bounds_changed(bool resized) {
    // The children are laid out first, so OnResize finds them in their new places; the parent's
    // layout follows last.
    if (resized) Realign();
    TControl::bounds_changed(resized);
}

void TWinControl::reposition_children() {
    // Only the widgets move; Left and Top are relative to the client area and stay, so no resize
    // or layout follows.
    for (TControl* c : controls_) c->apply_geometry();
}

void TWinControl::font_changed() {
    TControl::font_changed();
    // Each child that adopts the font runs its own font_changed, which carries the change down
    // until a control has a font of its own.
    for (TControl* c : controls_)
        if (c->parent_font_) c->adopt_parent_font();
}

void TWinControl::update_tooltip() {
    TControl::update_tooltip();
    // Tooltips are stored as text on the widgets, so children that inherit ShowHint must be
    // refreshed when it changes here.
    for (TControl* c : controls_) c->update_tooltip();
}

void TWinControl::SetFocus() {
    if (QWidget* w = client_widget()) {
        // From this call on, the widget also takes focus by Tab and by click.
        w->setFocusPolicy(Qt::StrongFocus);
        w->setFocus();
    }
}

bool TWinControl::Focused() const {
    const QWidget* w = client_widget();
    return w != nullptr && w->hasFocus();
}

void TWinControl::key_down(WORD key, TShiftState shift, char ch) {
    if (OnKeyDown) OnKeyDown(this, key, shift);
    // OnKeyDown gets the key by reference and can set it to 0 to swallow it, which suppresses
    // OnKeyPress. ch is 0 for a key without a character. Both are local copies, so a handler's
    // changes don't reach the caller.
    if (key != 0 && ch != 0 && OnKeyPress) OnKeyPress(this, ch);
}

void TWinControl::key_up(WORD key, TShiftState shift) {
    if (OnKeyUp) OnKeyUp(this, key, shift);
}

}  // namespace platform::vcl
