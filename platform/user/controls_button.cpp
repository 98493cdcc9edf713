// The "BUTTON" class: push and default push buttons, check boxes, radio buttons, group boxes
// and owner-drawn buttons, drawn in the classic look.

#include <QRegion>
#include <QWidget>

#include "platform/user/controls_internal.h"
#include "platform/user/icons.h"
#include "platform/user/input.h"
#include "platform/user/keys.h"
#include "platform/user/window_handle.h"

namespace platform::user {
namespace detail {
namespace {

// Runs one button window per ButtonState: button_proc receives the messages, changes the check and
// pushed state, and draw_button paints from that state and the window style. A press by mouse or
// space bar goes through set_pushed, which redraws on a change, and a completed one ends in
// clicked, which updates automatic buttons and then sends BN_CLICKED to the parent. Check changes
// go through BM_SETCHECK even from inside, so limiting the value, repainting and moving the tab
// stop happen in one place. The kind is read from the style for each message, so a style change
// takes effect with the next one.
struct ButtonState : ControlState {
    WPARAM check = BST_UNCHECKED;
    bool pushed = false;    // drawn pressed
    bool tracking = false;  // the left button went down on it
    // Separate from tracking, so that a release of the space bar counts as a click only if this
    // button also saw the key go down.
    bool space_down = false;
    HICON icon = nullptr;
    gdi::HBITMAP bitmap = nullptr;
};

ButtonState* state(HWND h) { return control_state<ButtonState>(h); }

DWORD kind_of(HWND h) { return static_cast<DWORD>(GetWindowLong(h, GWL_STYLE)) & BS_TYPEMASK; }

// Owner-drawn buttons are left out because draw_button handles them earlier. A check box or radio
// button with BS_PUSHLIKE is not counted either; draw_button tests for that style itself.
bool is_push(DWORD kind) {
    return kind == BS_PUSHBUTTON || kind == BS_DEFPUSHBUTTON || kind == BS_USERBUTTON;
}
bool is_radio(DWORD kind) { return kind == BS_RADIOBUTTON || kind == BS_AUTORADIOBUTTON; }

// BS_CENTER is BS_LEFT and BS_RIGHT together, so the masked value has four cases. With neither bit
// set the kind decides: push buttons centre their text, check boxes and radio buttons start it at
// the left.
unsigned text_format(DWORD style, bool push) {
    unsigned f = (style & BS_MULTILINE) ? gdi::DT_WORDBREAK : gdi::DT_SINGLELINE;
    switch (style & BS_CENTER) {
        case BS_LEFT:
            f |= gdi::DT_LEFT;
            break;
        case BS_RIGHT:
            f |= gdi::DT_RIGHT;
            break;
        case BS_CENTER:
            f |= gdi::DT_CENTER;
            break;
        default:
            f |= push ? gdi::DT_CENTER : gdi::DT_LEFT;
    }
    switch (style & BS_VCENTER) {
        // Top alignment is what the drawing flags mean when no vertical flag is set, so nothing is
        // added.
        case BS_TOP:
            break;
        case BS_BOTTOM:
            f |= gdi::DT_BOTTOM;
            break;
        // Covers BS_VCENTER and a style with no vertical bits alike: both centre the text.
        default:
            f |= gdi::DT_VCENTER;
    }
    return f;
}

// Hands the drawing to the parent through WM_DRAWITEM. The structure lives on this stack frame, so
// the parent may use its address only until SendMessage returns. A button without a parent draws
// nothing here.
void draw_owner(HWND h, HDC hdc, const RECT& r, UINT action) {
    const ButtonState* s = state(h);
    UINT st = 0;
    if (s != nullptr && s->pushed) st |= ODS_SELECTED;
    if (GetFocus() == h) st |= ODS_FOCUS;
    if (!IsWindowEnabled(h)) st |= ODS_DISABLED;
    if ((static_cast<DWORD>(GetWindowLong(h, GWL_STYLE)) & BS_TYPEMASK) == BS_DEFPUSHBUTTON)
        st |= ODS_DEFAULT;
    // The control's font is selected before the parent gets the DC, so text the parent draws
    // without choosing a font comes out in the button's own.
    gdi::SelectObject(hdc, control_font_handle(h));
    DRAWITEMSTRUCT di;
    di.CtlType = ODT_BUTTON;
    di.CtlID = static_cast<UINT>(GetDlgCtrlID(h));
    di.itemAction = action;
    di.itemState = st;
    di.hwndItem = h;
    di.hDC = hdc;
    di.rcItem = r;
    if (const HWND parent = GetParent(h))
        SendMessage(parent, WM_DRAWITEM, di.CtlID, reinterpret_cast<LPARAM>(&di));
}

// The image a button shows instead of its text (BS_ICON, BM_SETIMAGE), centred.
bool draw_image(HWND h, gdi::DC& dc, const RECT& r, int shift) {
    const ButtonState* s = state(h);
    // A false result tells draw_button to draw the text instead, so a button with no icon, or one
    // whose image is empty, still shows its label.
    if (s == nullptr || s->icon == nullptr) return false;
    const ArgbImage image = icon_image(s->icon);
    if (image.empty()) return false;
    // Adding both edges centres the image without working out the width first: from left 10 to
    // right 90, a 32 pixel image starts at (100 - 32) / 2 = 34.
    const int x = (r.left + r.right - image.width) / 2 + shift;
    const int y = (r.top + r.bottom - image.height) / 2 + shift;
    if (IsWindowEnabled(h))
        draw_argb(dc, x, y, image);
    else
        draw_argb_disabled(dc, x, y, image);
    return true;
}

void draw_label(HWND h, HDC hdc, RECT r, unsigned format) {
    const std::string text = window_text(h);
    gdi::DC* dc = gdi::dc_of(hdc);
    if (dc == nullptr || text.empty()) return;
    gdi::SetBkMode(hdc, gdi::TRANSPARENT);
    if (IsWindowEnabled(h)) {
        draw_text(hdc, text, r, format);
        return;
    }
    // Embossed: highlight one pixel down and right, then the shadow.
    const COLORREF old = gdi::GetTextColor(hdc);
    // The highlight copy is drawn first and the shadow copy over it, so the shadow stays whole
    // where they overlap and the highlight shows as a rim at the lower right.
    RECT lit{r.left + 1, r.top + 1, r.right + 1, r.bottom + 1};
    gdi::SetTextColor(hdc, sys_color(gdi::COLOR_BTNHIGHLIGHT));
    draw_text(hdc, text, lit, format);
    gdi::SetTextColor(hdc, sys_color(gdi::COLOR_BTNSHADOW));
    draw_text(hdc, text, r, format);
    // The colour goes back to what it was, so drawing that follows on this DC is not left with the
    // shadow colour.
    gdi::SetTextColor(hdc, old);
}

// Where the label of a check box or radio button goes, and its box.
void check_layout(HWND h, const RECT& r, RECT* box, RECT* label) {
    const DWORD style = static_cast<DWORD>(GetWindowLong(h, GWL_STYLE));
    constexpr int kBox = 13;
    // Centres the 13 pixel box in the height: from 0 to 20, top is (20 - 13) / 2 = 3 and the box
    // ends at 16. The label keeps the full height and stays 4 pixels clear of the box.
    const int top = (r.top + r.bottom - kBox) / 2;
    if (style & BS_LEFTTEXT) {
        *box = RECT{r.right - kBox, top, r.right, top + kBox};
        *label = RECT{r.left, r.top, r.right - kBox - 4, r.bottom};
    } else {
        *box = RECT{r.left, top, r.left + kBox, top + kBox};
        *label = RECT{r.left + kBox + 4, r.top, r.right, r.bottom};
    }
}

// A group box's etched frame, its top line through the caption's middle, and the caption's
// band (empty without a text).
void group_layout(HWND h, const RECT& r, RECT* frame, RECT* label) {
    // The frame starts half a text line down: with a text height of 16 it begins 8 pixels below
    // the top, level with the caption's middle.
    const gdi::TextMetric tm = control_text_metrics(h);
    *frame = RECT{r.left, r.top + tm.height / 2, r.right, r.bottom};
    *label = RECT{};
    const std::string text = window_text(h);
    // The label stays all zero here. Callers test right > left to learn whether there is a
    // caption, so that must hold for every empty label.
    if (text.empty()) return;
    // The band is 4 pixels wider than the text. A text 40 wide gets a band from 8 to 52;
    // draw_button then starts the text at 10, which leaves 2 pixels on each side.
    const SIZE ext = control_text_extent(h, text);
    *label = RECT{r.left + 8, r.top, r.left + 8 + ext.cx + 4, r.top + tm.height};
}

// A group box lies over the controls it frames when it was made before them; like the old
// one, it shows only its frame and its caption, so they and the parent's drawing show inside.
void show_only_frame_and_caption(HWND h) {
    QWidget* w = widget_of(h);
    if (w == nullptr) return;
    RECT r, frame, label;
    GetClientRect(h, &r);
    group_layout(h, r, &frame, &label);
    // The layout is in client coordinates but the mask counts from the window's corner. With the
    // client origin at screen (103, 205) and the window at (100, 200), each rectangle moves by 3
    // and 5.
    POINT client{0, 0};
    ClientToScreen(h, &client);
    RECT window;
    GetWindowRect(h, &window);
    auto qrect = [&](const RECT& x) {
        return QRect(x.left + client.x - window.left, x.top + client.y - window.top,
                     x.right - x.left, x.bottom - x.top);
    };
    constexpr int kEdge = 2;  // the etched edge's width
    const QRect outer = qrect(frame);
    // Taking the inner rectangle away from the outer leaves a ring 2 pixels wide, so the inside of
    // the group box is not part of the widget's visible area.
    QRegion shown = QRegion(outer) - QRegion(outer.adjusted(kEdge, kEdge, -kEdge, -kEdge));
    if (label.right > label.left) shown += qrect(label);
    // An empty mask would show the whole widget; a spot outside it shows nothing.
    if (shown.isEmpty()) shown = QRegion(-1, -1, 1, 1);
    // Every paint of a group box comes through here, so an unchanged mask is left alone instead of
    // being set again in the middle of painting.
    if (w->mask() != shown) w->setMask(shown);
}

// The order of the tests matters. Owner-drawn buttons leave first, since they need neither the DC
// object nor the state; then group boxes; then all that looks like a push button, including
// BS_PUSHLIKE check boxes; the rest is drawn as a box or circle with a label.
void draw_button(HWND h, HDC hdc, const RECT& r, UINT action) {
    const DWORD style = static_cast<DWORD>(GetWindowLong(h, GWL_STYLE));
    const DWORD kind = style & BS_TYPEMASK;
    if (kind == BS_OWNERDRAW) {
        draw_owner(h, hdc, r, action);
        return;
    }
    gdi::DC* dc = gdi::dc_of(hdc);
    const ButtonState* s = state(h);
    if (dc == nullptr || s == nullptr) return;
    const bool focus = GetFocus() == h;
    if (kind == BS_GROUPBOX) {
        prepare_control_dc(h, hdc, WM_CTLCOLORSTATIC, &r);
        RECT frame, label;
        group_layout(h, r, &frame, &label);
        gdi::DrawEdge(*dc, &frame, gdi::EDGE_ETCHED, gdi::BF_RECT);
        if (label.right > label.left) {
            gdi::SetBkMode(hdc, gdi::OPAQUE);
            // Covers the part of the etched line that runs behind the caption, so the frame has to
            // be drawn before this and the text after it.
            fill_solid(hdc, label, gdi::GetBkColor(hdc));
            label.left += 2;
            gdi::SetBkMode(hdc, gdi::TRANSPARENT);
            draw_text(hdc, window_text(h), label, gdi::DT_LEFT | gdi::DT_SINGLELINE);
        }
        // After a change of size, text or font, which all redraw it.
        show_only_frame_and_caption(h);
        return;
    }
    if (is_push(kind) || (style & BS_PUSHLIKE)) {
        prepare_control_dc(h, hdc, WM_CTLCOLORBTN, &r);
        RECT face = r;
        const bool def = kind == BS_DEFPUSHBUTTON;
        // A push-like check box or radio button stays down as long as it is checked, not just
        // while the mouse holds it.
        const bool down = s->pushed || ((style & BS_PUSHLIKE) && s->check == BST_CHECKED);
        if (def) {
            // The default button's extra black frame.
            gdi::FrameRect(hdc, &face, static_cast<HBRUSH>(gdi::GetStockObject(gdi::BLACK_BRUSH)));
            // The face shrinks by the black frame's one pixel, so everything placed relative to it
            // below stays inside the frame.
            face = RECT{face.left + 1, face.top + 1, face.right - 1, face.bottom - 1};
        }
        if (down && def) {
            // Pressed default: a flat shadow frame.
            gdi::Draw3dRect(*dc, face.left, face.top, face.right - face.left,
                            face.bottom - face.top, sys_color(gdi::COLOR_BTNSHADOW),
                            sys_color(gdi::COLOR_BTNSHADOW));
            fill_solid(hdc, RECT{face.left + 1, face.top + 1, face.right - 1, face.bottom - 1},
                       sys_color(gdi::COLOR_BTNFACE));
        } else {
            RECT edge = face;
            gdi::DrawFrameControl(*dc, &edge, gdi::DFC_BUTTON,
                                  gdi::DFCS_BUTTONPUSH | (down ? gdi::DFCS_PUSHED : 0) |
                                      ((style & BS_FLAT) ? gdi::DFCS_FLAT : 0));
        }
        const int shift = down ? 1 : 0;
        // Pressing moves the label one pixel right and down. For a face from 0 to 80 it spans 2 to
        // 78 when up and 3 to 79 when down. The rectangle already holds the shift, so draw_image
        // gets 0.
        RECT label{face.left + 2 + shift, face.top + 2 + shift, face.right - 2 + shift,
                   face.bottom - 2 + shift};
        if (!draw_image(h, *dc, label, 0)) draw_label(h, hdc, label, text_format(style, true));
        if (focus) {
            const RECT fr{face.left + 3, face.top + 3, face.right - 3, face.bottom - 3};
            gdi::DrawFocusRect(*dc, fr);
        }
        return;
    }
    // Check boxes and radio buttons.
    prepare_control_dc(h, hdc, WM_CTLCOLORSTATIC, &r);
    RECT box, label;
    check_layout(h, r, &box, &label);
    unsigned look = is_radio(kind) ? gdi::DFCS_BUTTONRADIO : gdi::DFCS_BUTTONCHECK;
    if (s->check == BST_CHECKED) look |= gdi::DFCS_CHECKED;
    // The third state is drawn as a check mark in the inactive look, which sets it apart from a
    // plain checked box.
    if (s->check == BST_INDETERMINATE) look |= gdi::DFCS_CHECKED | gdi::DFCS_INACTIVE;
    if (s->pushed) look |= gdi::DFCS_PUSHED;
    if (!IsWindowEnabled(h)) look |= gdi::DFCS_INACTIVE;
    gdi::DrawFrameControl(*dc, &box, gdi::DFC_BUTTON, look);
    draw_label(h, hdc, label, text_format(style, false));
    if (focus) {
        const std::string text = window_text(h);
        const SIZE ext = control_text_extent(h, text);
        // The focus frame hugs the text, not the whole label. With a label from 0 to 20 and text
        // 16 high, top is 2 and the frame runs from 1 to 19.
        const int top = (label.top + label.bottom - ext.cy) / 2;
        const RECT fr{label.left - 1, top - 1, label.left + ext.cx + 1, top + ext.cy + 1};
        gdi::DrawFocusRect(*dc, fr);
    }
}

// The action matters to owner-drawn buttons alone: it reaches the parent as itemAction and tells
// it whether selection or focus changed.
void redraw(HWND h, UINT action) {
    draw_now(h, [&](HDC hdc, const RECT& r) { draw_button(h, hdc, r, action); });
}

void set_pushed(HWND h, bool pushed) {
    ButtonState* s = state(h);
    // An unchanged state ends here, so mouse moves and key repeats during a press do not redraw
    // the button each time.
    if (s == nullptr || s->pushed == pushed) return;
    s->pushed = pushed;
    redraw(h, ODA_SELECT);
}

// An automatic radio button checks itself and clears the others of its group.
void check_radio_in_group(HWND h) {
    const HWND parent = GetParent(h);
    if (parent == nullptr) return;
    HWND first = h;
    // Walks back to the sibling that starts the group, or to the first sibling if none has
    // WS_GROUP. For A (WS_GROUP), B, C, D (WS_GROUP) and a click on C, the walk stops at A.
    while (!(GetWindowLong(first, GWL_STYLE) & WS_GROUP)) {
        const HWND prev = GetWindow(first, GW_HWNDPREV);
        if (prev == nullptr) break;
        first = prev;
    }
    for (HWND c = first; c != nullptr; c = GetWindow(c, GW_HWNDNEXT)) {
        // The next WS_GROUP ends the group; the first window is exempt because it normally carries
        // that style itself. In the example A and B are cleared, C is checked and the loop stops
        // at D.
        if (c != first && (GetWindowLong(c, GWL_STYLE) & WS_GROUP)) break;
        // Siblings of another kind are passed over without ending the group, so a label between
        // two radio buttons does not split it.
        if (kind_of(c) == BS_AUTORADIOBUTTON)
            SendMessage(c, BM_SETCHECK, c == h ? BST_CHECKED : BST_UNCHECKED, 0);
    }
}

void clicked(HWND h) {
    const ButtonState* s = state(h);
    if (s == nullptr) return;
    switch (kind_of(h)) {
        case BS_AUTOCHECKBOX:
            SendMessage(h, BM_SETCHECK, s->check == BST_CHECKED ? BST_UNCHECKED : BST_CHECKED, 0);
            break;
        case BS_AUTO3STATE:
            // Steps through unchecked (0), checked (1) and indeterminate (2), and then back to 0.
            SendMessage(h, BM_SETCHECK, (s->check + 1) % 3, 0);
            break;
        case BS_AUTORADIOBUTTON:
            check_radio_in_group(h);
            break;
        default:
            break;
    }
    // Sent after the check state has changed, so a parent that asks with BM_GETCHECK in its
    // handler gets the new value. It stays the last step because the handler may destroy the
    // button; callers do not touch the state afterwards either.
    notify_parent(h, BN_CLICKED);
}

bool inside(HWND h, LPARAM lp) {
    RECT r;
    GetClientRect(h, &r);
    const int x = GET_X_LPARAM(lp), y = GET_Y_LPARAM(lp);
    // Right and bottom edges lie outside: in a button 80 wide, x = 79 is in and x = 80 is out.
    // While the mouse is captured the coordinates can also be negative.
    return x >= r.left && x < r.right && y >= r.top && y < r.bottom;
}

LRESULT button_proc(HWND h, UINT msg, WPARAM wp, LPARAM lp) {
    if (msg == WM_NCCREATE) state(h);
    LRESULT result = 0;
    if (common_control_message(h, msg, wp, lp, &result)) return result;
    ButtonState* s = state(h);
    if (s == nullptr) return DefWindowProc(h, msg, wp, lp);
    const DWORD kind = kind_of(h);
    switch (msg) {
        case WM_CREATE:
            // A group box keeps its place in the Z order (the dialog's tab and group order); it
            // shows only its frame and caption (draw_button), and clicks on it go to what lies
            // under it, as its hit test said HTTRANSPARENT.
            if (kind == BS_GROUPBOX) {
                if (QWidget* w = widget_of(h)) w->setAttribute(Qt::WA_TransparentForMouseEvents);
                show_only_frame_and_caption(h);
            }
            return DefWindowProc(h, msg, wp, lp);
        case WM_PAINT:
            return paint_control(
                h, [&](HDC hdc, const RECT& r) { draw_button(h, hdc, r, ODA_DRAWENTIRE); });
        case WM_ERASEBKGND:
            // Claims the background as erased, so it is not cleared separately before WM_PAINT
            // draws, which would flicker.
            return 1;
        case WM_LBUTTONDBLCLK:
            // These kinds report a double click. For others the second press falls through and
            // acts as a normal one, so quick clicking on a push button counts every click.
            if (kind == BS_OWNERDRAW || is_radio(kind) ||
                (GetWindowLong(h, GWL_STYLE) & BS_NOTIFY)) {
                notify_parent(h, BN_DOUBLECLICKED);
                return 0;
            }
            [[fallthrough]];
        case WM_LBUTTONDOWN:
            if (kind == BS_GROUPBOX) return 0;
            s->tracking = true;
            // With the capture, moves and the release reach this button even when the pointer has
            // left it.
            SetCapture(h);
            if (GetFocus() != h) SetFocus(h);
            set_pushed(h, true);
            return 0;
        case WM_MOUSEMOVE:
            // Dragging off the button lifts it and dragging back presses it again, which lets the
            // user back out of a click.
            if (s->tracking) set_pushed(h, inside(h, lp));
            return 0;
        case WM_LBUTTONUP: {
            if (!s->tracking) return 0;
            // Cleared before ReleaseCapture, because giving up the capture can bring
            // WM_CAPTURECHANGED, which treats a press still being tracked as cancelled. The pushed
            // state is saved before set_pushed clears it.
            s->tracking = false;
            const bool was_pushed = s->pushed;
            ReleaseCapture();
            set_pushed(h, false);
            if (was_pushed && inside(h, lp)) clicked(h);
            return 0;
        }
        case WM_CAPTURECHANGED:
            // The capture went elsewhere during a press, so the button comes up without a click.
            if (s->tracking) {
                s->tracking = false;
                set_pushed(h, false);
            }
            return 0;
        case WM_KEYDOWN:
            if (wp == VK_SPACE && kind != BS_GROUPBOX) {
                s->space_down = true;
                set_pushed(h, true);
                return 0;
            }
            return DefWindowProc(h, msg, wp, lp);
        case WM_KEYUP:
            if (wp == VK_SPACE && s->space_down) {
                s->space_down = false;
                set_pushed(h, false);
                clicked(h);
                return 0;
            }
            return DefWindowProc(h, msg, wp, lp);
        case WM_SETFOCUS:
            redraw(h, ODA_FOCUS);
            if (GetWindowLong(h, GWL_STYLE) & BS_NOTIFY) notify_parent(h, BN_SETFOCUS);
            return 0;
        case WM_KILLFOCUS:
            if (s->space_down) {
                s->space_down = false;
                // Set directly, not through set_pushed, because the redraw below shows the lost
                // focus and the released button in one drawing. The held space bar no longer leads
                // to a click.
                s->pushed = false;
            }
            redraw(h, ODA_FOCUS);
            if (GetWindowLong(h, GWL_STYLE) & BS_NOTIFY) notify_parent(h, BN_KILLFOCUS);
            return 0;
        case WM_ENABLE:
            InvalidateRect(h, nullptr, FALSE);
            return 0;
        case WM_SETTEXT: {
            // The new text is stored first; the repaint that follows reads it back from the
            // window.
            const LRESULT r = DefWindowProc(h, msg, wp, lp);
            InvalidateRect(h, nullptr, FALSE);
            return r;
        }
        case WM_GETDLGCODE:
            if (kind == BS_DEFPUSHBUTTON) return DLGC_BUTTON | DLGC_DEFPUSHBUTTON;
            if (kind == BS_PUSHBUTTON || kind == BS_OWNERDRAW)
                return DLGC_BUTTON | DLGC_UNDEFPUSHBUTTON;
            if (is_radio(kind)) return DLGC_BUTTON | DLGC_RADIOBUTTON;
            if (kind == BS_GROUPBOX) return DLGC_STATIC;
            return DLGC_BUTTON;
        case BM_GETCHECK:
            return static_cast<LRESULT>(s->check);
        case BM_SETCHECK: {
            WPARAM v = wp;
            // Two-state buttons cannot hold the third state, so a 2 becomes 1 for them. Any value
            // above 2 becomes 1 for every kind, which keeps check within the three states that
            // clicked and the drawing expect.
            if (v == BST_INDETERMINATE && kind != BS_3STATE && kind != BS_AUTO3STATE)
                v = BST_CHECKED;
            if (v > BST_INDETERMINATE) v = BST_CHECKED;
            if (s->check != v) {
                s->check = v;
                InvalidateRect(h, nullptr, FALSE);
            }
            // A checked radio button becomes the group's tab stop, as it did.
            if (is_radio(kind)) {
                const auto style = static_cast<DWORD>(GetWindowLong(h, GWL_STYLE));
                // Done even when the check state did not change, so a radio button's tab stop
                // agrees with it after every BM_SETCHECK.
                SetWindowLong(h, GWL_STYLE,
                              v == BST_CHECKED ? (style | WS_TABSTOP) : (style & ~WS_TABSTOP));
            }
            return 0;
        }
        case BM_GETSTATE:
            // The check state fills the low two bits and the flags lie above them: a checked
            // button with the focus gives 1 + 8 = 9.
            return static_cast<LRESULT>(s->check | (s->pushed ? BST_PUSHED : 0) |
                                        (GetFocus() == h ? BST_FOCUS : 0));
        case BM_SETSTATE:
            set_pushed(h, wp != 0);
            return 0;
        case BM_SETSTYLE: {
            const auto style = static_cast<DWORD>(GetWindowLong(h, GWL_STYLE));
            // Button styles occupy the low 16 bits and are replaced as a whole; the window styles
            // above them, such as WS_CHILD and WS_VISIBLE, are kept.
            SetWindowLong(h, GWL_STYLE, (style & ~0xFFFFu) | (static_cast<DWORD>(wp) & 0xFFFFu));
            if (LOWORD(static_cast<std::uintptr_t>(lp))) InvalidateRect(h, nullptr, TRUE);
            return 0;
        }
        case BM_CLICK:
            if (!IsWindowEnabled(h)) return 0;
            // Shows the press and the release as a real click would, then runs the same path, so
            // automatic buttons change and the parent is notified.
            set_pushed(h, true);
            set_pushed(h, false);
            clicked(h);
            return 0;
        case BM_SETIMAGE: {
            // The previous handle goes back to the sender and is not freed here. An image type
            // other than icon or bitmap changes neither handle and returns 0.
            LRESULT old = 0;
            if (wp == IMAGE_ICON) {
                old = reinterpret_cast<LRESULT>(s->icon);
                s->icon = reinterpret_cast<HICON>(lp);
            } else if (wp == IMAGE_BITMAP) {
                old = reinterpret_cast<LRESULT>(s->bitmap);
                s->bitmap = reinterpret_cast<gdi::HBITMAP>(lp);
            }
            InvalidateRect(h, nullptr, FALSE);
            return old;
        }
        case BM_GETIMAGE:
            return wp == IMAGE_ICON ? reinterpret_cast<LRESULT>(s->icon)
                                    : reinterpret_cast<LRESULT>(s->bitmap);
        default:
            return DefWindowProc(h, msg, wp, lp);
    }
}

}  // namespace

void register_button_class() {
    WNDCLASSEX wc;
    // CS_DBLCLKS is what makes WM_LBUTTONDBLCLK arrive. The two redraw styles repaint the whole
    // button after a change of size, which centred text and boxes need.
    wc.style = CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW | CS_GLOBALCLASS;
    wc.lpfnWndProc = button_proc;
    wc.lpszClassName = "BUTTON";
    RegisterClassEx(&wc);
}

}  // namespace detail
}  // namespace platform::user
