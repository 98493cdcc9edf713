/*
 * Puts the demo's controls through their states and takes pictures of them. shoot_demo() has a
 * Demo build a host window with the controls on it, drive them with synthetic Qt mouse and key
 * events, and tear it down. Input goes to a window's Qt widget, becomes queued messages, and takes
 * effect when pump() dispatches them; the controls' polls run as let_time_pass() moves the manual
 * clock. The shots share one set of controls, so a step that changes one must end in rest() before
 * the next begins. write_shots() saves the results as PNG files.
 */
#include "tools/controls-demo/demo_states.h"

#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWidget>
#include <memory>

#include "controls/button_st.h"
#include "controls/cj_combo_box.h"
#include "controls/colour_grid_popup.h"
#include "controls/colour_picker.h"
#include "controls/column_toolbar.h"
#include "controls/wiz_fonts.h"
#include "platform/fs/path_names.h"
#include "platform/gdi/system_metrics.h"
#include "platform/mfc/wnd.h"
#include "platform/text/qtext.h"
#include "platform/user/resources.h"
#include "platform/user/timers.h"
#include "platform/user/window_handle.h"
#include "tools/controls-demo/demo_art.h"

namespace controls_demo {

namespace {

namespace gdi = platform::gdi;
namespace user = platform::user;
using namespace platform::mfc;
using controls::ButtonStVariant;
using controls::CButtonST;
using platform::mfc::CFont;
using platform::mfc::CRect;
using platform::mfc::CWnd;
using user::HWND;

// The palette button the mouse works on.
constexpr int kPaletteTarget = 4;

void pump() {
    // Qt's own events first: the widgets' input becomes queued messages there.
    QApplication::processEvents();
    user::MSG msg;
    while (user::PeekMessage(&msg, nullptr, 0, 0, user::PM_REMOVE)) {
        user::TranslateMessage(&msg);
        user::DispatchMessage(&msg);
    }
    // Handlers run by the loop may have caused new Qt events, such as repaints; these are handled
    // before returning.
    QApplication::processEvents();
}

// Lets the message clock run, so that the controls' polls see where the mouse is.
void let_time_pass(int ms) {
    // Steps of 10 ms with a pump after each let a poll that falls due run before the clock moves
    // on. 30 ms makes three steps, and 25 ms is rounded up to the same three.
    for (int t = 0; t < ms; t += 10) {
        user::advance_manual_clock(10);
        pump();
    }
}

// Input at a point on the screen, given to the widget of the window as the window system
// would: the widget translates it into the window's messages.
class Mouse {
public:
    void move(HWND window, QPoint screen) { send(window, QEvent::MouseMove, screen, Qt::NoButton); }
    void press(HWND window, QPoint screen) {
        // Set before sending: in Qt a press event's buttons() includes the button just pressed,
        // and a release event's leaves out the one let go.
        buttons_ = Qt::LeftButton;
        send(window, QEvent::MouseButtonPress, screen, Qt::LeftButton);
    }
    void release(HWND window, QPoint screen) {
        buttons_ = Qt::NoButton;
        send(window, QEvent::MouseButtonRelease, screen, Qt::LeftButton);
    }
    void click(HWND window, QPoint screen) {
        move(window, screen);
        press(window, screen);
        release(window, screen);
    }

private:
    // Taking off the window's corner gives the widget's own coordinates: (120, 76) over a window
    // at (60, 60) is (60, 16). A window without a widget gets nothing, and the queue is not
    // pumped.
    void send(HWND window, QEvent::Type type, QPoint screen, Qt::MouseButton button) {
        QWidget* w = user::widget_of(window);
        if (w == nullptr) return;
        RECT r;
        user::GetWindowRect(window, &r);
        const QPoint local(screen.x() - r.left, screen.y() - r.top);
        QMouseEvent e(type, QPointF(local), QPointF(screen), button, buttons_, Qt::NoModifier);
        QApplication::sendEvent(w, &e);
        pump();
    }
    Qt::MouseButtons buttons_;
};

void key(HWND window, int qt_key) {
    QWidget* w = user::widget_of(window);
    if (w == nullptr) return;
    QKeyEvent down(QEvent::KeyPress, qt_key, Qt::NoModifier);
    QApplication::sendEvent(w, &down);
    QKeyEvent up(QEvent::KeyRelease, qt_key, Qt::NoModifier);
    QApplication::sendEvent(w, &up);
    pump();
}

QRect screen_rect(HWND window) {
    RECT r;
    user::GetWindowRect(window, &r);
    return QRect(r.left, r.top, r.right - r.left, r.bottom - r.top);
}

// Class names of the popups that may stand over the window.
constexpr const char* kPopupClasses[] = {"ComboLBox"};

// A host window with the controls as its children. create() comes first, then shoot_all(), then
// destroy(), which is needed even when create() fails. The controls are plain members, so the
// pointers driven() hands out are good only while the Demo lives.
class Demo {
public:
    bool create(std::string& error);
    void destroy();
    void shoot_all(std::vector<Shot>& shots);

private:
    struct Driven {
        const char* name;
        CWnd* wnd;
        QPoint target;  // where the mouse works, in the control's client coordinates
        bool drops;     // a press drops a list down, which Escape closes
    };
    // A toolbar's buttons are disabled one by one, as their commands are.
    void enable(const Driven& d, bool on);
    std::vector<Driven> driven();
    QPoint on_screen(const Driven& d) const {
        const QRect r = screen_rect(d.wnd->m_hWnd);
        return r.topLeft() + d.target;
    }
    // Inside the 560 x 330 window and clear of the rectangles given to controls in create(), which
    // end at x 520 and y 300 at most.
    QPoint rest_point() const { return screen_rect(host_.m_hWnd).topLeft() + QPoint(540, 310); }
    QImage grab() const;
    Shot shot(const std::string& control, const std::string& state, QRect screen_area) const;
    // Back to rest: the mouse away, nothing held, the focus on the window.
    void rest();

    platform::mfc::CWnd host_;
    CFont font_;
    user::HINSTANCE module_ = nullptr;
    CButtonST flat_;
    CButtonST raised_;
    CButtonST sefira_{ButtonStVariant::kSefira};
    controls::CColourPicker picker_;
    controls::CCJComboBox sizes_;
    controls::CWizFontsEnumerator fonts_;
    controls::CWizFontNamesComboBox names_;
    controls::CColumnToolBar palette_;
    Mouse mouse_;
};

bool Demo::create(std::string& error) {
    // From here the message clock stands still except when let_time_pass() moves it, so the shots
    // do not depend on how fast the machine is. destroy() puts the real clock back.
    user::use_manual_clock(1000);
    module_ = register_demo_pictures("controls_demo");

    // A dialog's face behind the controls, as they stand in the suite's dialogs and bars.
    const char* face_class = platform::mfc::AfxRegisterWndClass(
        0, nullptr,
        reinterpret_cast<gdi::HBRUSH>(static_cast<std::uintptr_t>(gdi::COLOR_BTNFACE + 1)));
    // The brush above is a system colour's index plus one, the Win32 form that keeps index 0 apart
    // from no brush at all.
    if (!host_.CreateEx(0, face_class, "控件 Controls", user::WS_POPUP | user::WS_VISIBLE, 40, 40,
                        560, 330, nullptr, 0)) {
        error = "cannot create the window";
        return false;
    }
    if (!font_.CreateFont(-12, 0, 0, 0, gdi::FW_NORMAL, 0, 0, 0, gdi::DEFAULT_CHARSET, 0, 0, 0, 0,
                          "MS Sans Serif")) {
        error = "cannot create the dialog font";
        return false;
    }
    const DWORD child = user::WS_CHILD | user::WS_VISIBLE;
    const COLORREF face = gdi::GetSysColor(gdi::COLOR_BTNFACE);
    char no_face[platform::fs::kMaxPath] = "";
    char no_face2[platform::fs::kMaxPath] = "";
    // The player's flat button with its own font and colours, the focus drawn flat too.
    flat_.Init(1, "宋体", 14, 0, 0, 0, gdi::RGB(0, 0, 160), gdi::RGB(0, 0, 0),
               gdi::RGB(255, 255, 210), face, no_face, no_face2, nullptr);
    // made gathers the results: after a first failure the remaining Create() calls are skipped,
    // and the one check after the toolbar reports it.
    bool made = flat_.Create("确定 OK", child, CRect(20, 20, 140, 52), &host_, 10);
    flat_.SetIcon(kIconPenHot, kIconPen, 16, 16);
    flat_.SetFlatFocus(TRUE);
    made = made && raised_.Create("图标 Above", child, CRect(160, 20, 280, 66), &host_, 11);
    raised_.SetFont(&font_);
    raised_.SetFlat(FALSE);
    raised_.SetAlign(1);
    raised_.SetIcon(kIconPenHot, kIconPen, 16, 16);
    made = made && sefira_.Create("公式 Sefira", child, CRect(300, 20, 420, 52), &host_, 12);
    sefira_.SetFont(&font_);
    sefira_.SetIcon(kIconPenHot, kIconPen, 16, 16);
    sefira_.SetFlatFocus(TRUE);

    made = made && picker_.Create("文字 Text", child, CRect(20, 90, 140, 100), &host_, 13);
    picker_.SetFont(&font_);
    picker_.SetColourTarget(1);
    picker_.SetBkColour(gdi::RGB(255, 255, 255));
    picker_.SetPickedColour(gdi::RGB(0, 0, 139));

    // A drop-down combo's rectangle takes in the dropped list, so 90 to 240 is not the height of
    // the closed control.
    made = made && sizes_.Create(child | user::CBS_DROPDOWNLIST | user::WS_VSCROLL,
                                 CRect(160, 90, 280, 240), &host_, 14);
    sizes_.CWnd::SetFont(&font_, TRUE);
    for (const char* s : {"小五 9", "五号 10.5", "小四 12", "四号 14", "三号 16"})
        sizes_.AddString(s);
    // This list is not sorted, so index 1 is the second string added, "五号 10.5". The font list
    // below has CBS_SORT, and its entry is chosen by name instead.
    sizes_.SetCurSel(1);

    fonts_.Enumerate(&host_);
    made = made && names_.Create(child | user::CBS_DROPDOWNLIST | user::CBS_SORT | user::WS_VSCROLL,
                                 CRect(300, 90, 520, 300), &host_, 15);
    names_.CWnd::SetFont(&font_, TRUE);
    names_.Initialize(fonts_);
    names_.SetFontName("宋体");

    made = made && palette_.Create(&host_, child | platform::mfc::CBRS_SIZE_FIXED);
    const UINT ids[kPaletteButtons] = {500, 501, 502, 503, 504, 505, 506, 507, 508};
    made = made && palette_.LoadBitmap(kPaletteBitmap) && palette_.SetButtons(ids, kPaletteButtons);
    if (!made) {
        error = "cannot create the controls";
        return false;
    }
    palette_.SetColumns(3);
    // Measured after SetColumns(), since the size depends on the columns: nine buttons in three
    // columns make three rows.
    const platform::mfc::CSize bar = palette_.CalcFixedLayout(FALSE, TRUE);
    palette_.MoveWindow(20, 140, bar.cx, bar.cy);
    host_.RedrawWindow(
        nullptr, nullptr,
        user::RDW_INVALIDATE | user::RDW_UPDATENOW | user::RDW_ERASE | user::RDW_ALLCHILDREN);
    rest();
    return true;
}

void Demo::destroy() {
    // The window goes first and the pump clears what it leaves queued, while the module with the
    // controls' pictures is still registered. The two tests let this run after a create() that
    // stopped early.
    if (host_.m_hWnd) host_.DestroyWindow();
    pump();
    if (module_) user::unregister_module(module_);
    user::use_real_clock();
}

// The rows stand in the order of driven(), because shoot_all() pairs the two by index; a control
// added to one must be added to the other at the same place.
const std::vector<DemoControl>& demo_controls_table() {
    // Only flat buttons light up under the mouse; the flat ones here draw their focus too. A
    // toolbar takes no focus, and without the flat style its buttons do not light up.
    static const std::vector<DemoControl> table = {
        {"button-flat", true, true, true, true},      {"button-3d", false, true, true, true},
        {"button-sefira", true, true, true, true},    {"colour-picker", false, true, true, true},
        {"flat-combo", true, true, true, true},       {"font-combo", true, true, true, true},
        {"column-toolbar", false, true, true, false},
    };
    return table;
}

// Call it once the toolbar is laid out, as the last target is read from its button's rectangle.
// shoot_all() also uses entries 3 and 5 directly, as the colour picker and the font combo.
std::vector<Demo::Driven> Demo::driven() {
    CRect tb;
    palette_.GetItemRect(kPaletteTarget, &tb);
    return {
        {"button-flat", &flat_, QPoint(60, 16), false},
        {"button-3d", &raised_, QPoint(60, 23), false},
        {"button-sefira", &sefira_, QPoint(60, 16), false},
        {"colour-picker", &picker_, QPoint(40, 10), false},
        {"flat-combo", &sizes_, QPoint(40, 10), true},
        {"font-combo", &names_, QPoint(40, 10), true},
        {"column-toolbar", &palette_, QPoint(tb.CenterPoint().x, tb.CenterPoint().y), false},
    };
}

QImage Demo::grab() const {
    const QRect host = screen_rect(host_.m_hWnd);
    // Popups are windows of their own and not in the host widget's picture, so the visible ones
    // are painted on it at their offset from the host. What reaches beyond the host's edge is cut
    // off.
    QImage shot = user::widget_of(host_.m_hWnd)->grab().toImage();
    QPainter p(&shot);
    const auto over = [&](HWND popup) {
        if (popup == nullptr || !user::IsWindowVisible(popup)) return;
        const QRect r = screen_rect(popup);
        p.drawImage(r.topLeft() - host.topLeft(), user::widget_of(popup)->grab().toImage());
    };
    if (controls::CColourGridPopup* grid = picker_.grid()) over(grid->m_hWnd);
    for (const char* cls : kPopupClasses) over(user::FindWindow(cls, nullptr));
    return shot;
}

Shot Demo::shot(const std::string& control, const std::string& state, QRect screen_area) const {
    const QRect host = screen_rect(host_.m_hWnd);
    Shot s;
    s.control = control;
    s.state = state;
    s.name = control.empty() ? state : control + "-" + state;
    // The area is kept relative to the picture: a control at (60, 60) on the screen, with the host
    // at (40, 40), lies at (20, 20). An empty rectangle stays empty.
    s.area = screen_area.translated(-host.topLeft());
    s.image = grab();
    return s;
}

// This does not let go of a held button, so callers release it first. The mouse leaves before the
// clock runs, so that the polls find it gone and a lit control goes dark before the next shot.
void Demo::rest() {
    mouse_.move(host_.m_hWnd, rest_point());
    host_.SetFocus();
    let_time_pass(30);
    host_.UpdateWindow();
    pump();
}

void Demo::enable(const Driven& d, bool on) {
    if (d.wnd == &palette_) {
        const UINT style = palette_.GetButtonStyle(kPaletteTarget);
        palette_.SetButtonStyle(kPaletteTarget,
                                on ? style & ~TBBS_DISABLED : style | TBBS_DISABLED);
        palette_.UpdateWindow();
    } else {
        d.wnd->EnableWindow(on ? TRUE : FALSE);
    }
    pump();
}

// Adds one shot of the window at rest, then up to four for each control as its row allows, 24 with
// the present table, then the opened colour grid and font list. Those last two are left out
// without an error when their popup does not appear.
void Demo::shoot_all(std::vector<Shot>& shots) {
    shots.push_back(shot("", "normal", QRect()));
    const std::vector<Driven> all = driven();
    for (std::size_t i = 0; i < all.size(); ++i) {
        const Driven& d = all[i];
        const DemoControl& has = demo_controls_table()[i];
        const HWND h = d.wnd->m_hWnd;
        const QRect area = screen_rect(h);
        const QPoint at = on_screen(d);
        if (has.hover) {
            mouse_.move(h, at);
            let_time_pass(30);
            shots.push_back(shot(d.name, "hover", area));
            rest();
        }
        if (has.pressed) {
            mouse_.move(h, at);
            mouse_.press(h, at);
            let_time_pass(30);
            // When a combo's press has opened its list, the area grows to the rectangle around
            // both.
            QRect pressed_area = area;
            for (const char* cls : kPopupClasses)
                if (const HWND popup = user::FindWindow(cls, nullptr);
                    popup != nullptr && user::IsWindowVisible(popup))
                    pressed_area |= screen_rect(popup);
            shots.push_back(shot(d.name, "pressed", pressed_area));
            // Let go away from the control, so that it is no click.
            mouse_.move(h, rest_point());
            mouse_.release(h, rest_point());
            // The list would otherwise stay open over the following shots.
            if (d.drops) key(h, Qt::Key_Escape);
            rest();
        }
        if (has.disabled) {
            enable(d, false);
            shots.push_back(shot(d.name, "disabled", area));
            enable(d, true);
            rest();
        }
        if (has.focused) {
            // A press takes the focus; letting go elsewhere leaves it there.
            mouse_.move(h, at);
            mouse_.press(h, at);
            mouse_.move(h, rest_point());
            mouse_.release(h, rest_point());
            // The list is closed before the picture, so only the focus shows. The key goes to
            // whatever window the press left focused.
            if (d.drops) key(user::GetFocus(), Qt::Key_Escape);
            let_time_pass(30);
            shots.push_back(shot(d.name, "focused", area));
            rest();
        }
    }

    // The colour grid opened by a click, the mouse over one of its cells.
    const QPoint picker_at = on_screen(all[3]);
    // Pressed and released on the control this time, unlike the presses above, so it counts as a
    // click and opens the grid.
    mouse_.click(picker_.m_hWnd, picker_at);
    if (controls::CColourGridPopup* grid = picker_.grid()) {
        CRect cell;
        grid->GetCellRect(2, 3, cell);
        const QRect g = screen_rect(grid->m_hWnd);
        // The cell's rectangle is relative to the grid's window, so the grid's corner is added to
        // get a screen point.
        mouse_.move(grid->m_hWnd, g.topLeft() + QPoint(cell.CenterPoint().x, cell.CenterPoint().y));
        shots.push_back(shot("colour-grid", "open", g | screen_rect(picker_.m_hWnd)));
        key(grid->m_hWnd, Qt::Key_Escape);
    }
    rest();

    // The font list dropped down by a click.
    const QPoint names_at = on_screen(all[5]);
    mouse_.click(names_.m_hWnd, names_at);
    const HWND list = user::FindWindow("ComboLBox", nullptr);
    if (list != nullptr && user::IsWindowVisible(list)) {
        shots.push_back(shot("font-combo", "open", screen_rect(list) | screen_rect(names_.m_hWnd)));
        key(list, Qt::Key_Escape);
    }
    rest();
}

}  // namespace

const std::vector<DemoControl>& demo_controls() { return demo_controls_table(); }

// Adds to shots without clearing it; when create() fails nothing is added and error says why.
bool shoot_demo(std::vector<Shot>& shots, std::string& error) {
    Demo demo;
    const bool made = demo.create(error);
    if (made) demo.shoot_all(shots);
    // Runs after a failure too: create() has by then switched the clock and may have registered
    // the module.
    demo.destroy();
    return made;
}

bool write_shots(const std::vector<Shot>& shots, const QString& dir, std::string& error) {
    if (!QDir().mkpath(dir)) {
        error = "cannot make " + platform::text::from_qstring(dir);
        return false;
    }
    // Stops at the first failure, and the files written before it stay. A shot whose name repeats
    // an earlier one would overwrite its file.
    for (const Shot& s : shots) {
        const QString path =
            dir + QStringLiteral("/") + platform::text::to_qstring(s.name) + QStringLiteral(".png");
        if (!s.image.save(path, "PNG")) {
            error = "cannot write " + platform::text::from_qstring(path);
            return false;
        }
    }
    return true;
}

}  // namespace controls_demo
