// A picture of the controls together, in their states, for a person to look at: flat and
// three-dimensional buttons normal, hovered, pressed, focused and disabled, with icons left
// of and above their captions; colour pickers with the grid open under one; flat combo boxes
// with font names. Writes controls.png.

#include <gtest/gtest.h>

#include <QImage>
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
#include "platform/user/input.h"
#include "platform/user/keys.h"
#include "platform/user/resources.h"
#include "platform/user/window_handle.h"
#include "tests/controls/controls_fixture.h"
#include "tools/controls-demo/demo_art.h"

namespace {

using namespace controls_test;
using controls::ButtonStVariant;
using controls::CButtonST;
namespace gdi = platform::gdi;
namespace user = platform::user;
using gdi::RGB;

using controls_demo::kIconPen;
using controls_demo::kIconPenHot;
using controls_demo::kPaletteBitmap;
using controls_demo::kPaletteButtons;

// Builds the controls on one host, puts them into their states by sending messages directly, then
// grabs the host as the base picture. The colour grid and the dropped font list are windows of
// their own, so each is grabbed separately and painted over the base at its place on the screen.
TEST(ControlsScreenshot, EveryControlInItsStates) {
    // The pictures are registered before any SetIcon or LoadBitmap call names one, and
    // unregistered only after the windows are gone.
    const user::HINSTANCE module = controls_demo::register_demo_pictures("controls_shot");

    // A dialog's face behind the controls, as they stand in the suite's dialogs and bars.
    CRecorder host;
    // A system colour stands in for a class brush as its index plus one, because an index of 0
    // would otherwise read as no brush.
    LPCTSTR dialog_class = AfxRegisterWndClass(
        0, nullptr,
        reinterpret_cast<gdi::HBRUSH>(static_cast<std::uintptr_t>(gdi::COLOR_BTNFACE + 1)));
    ASSERT_TRUE(host.CreateEx(0, dialog_class, "controls", user::WS_POPUP | user::WS_VISIBLE, 40,
                              40, 560, 330, nullptr, 0));
    CFont font;
    // A negative height asks for characters 12 units high; a positive one would measure the whole
    // cell, with its internal leading.
    ASSERT_TRUE(font.CreateFont(-12, 0, 0, 0, gdi::FW_NORMAL, 0, 0, 0, gdi::DEFAULT_CHARSET, 0, 0,
                                0, 0, "MS Sans Serif"));
    CBrush face(gdi::GetSysColor(gdi::COLOR_BTNFACE));

    UINT next_id = 10;
    // Each button its own id: the parent finds the button to draw by it.
    const auto button_at = [&](CButtonST& b, const char* text, int x, int y, int w = 100,
                               int h = 30) {
        // The ids run from 10 to 17 for the eight buttons, clear of the 2 to 6 given to the
        // pickers and combo boxes below.
        ASSERT_TRUE(b.Create(text, user::WS_CHILD | user::WS_VISIBLE, CRect(x, y, x + w, y + h),
                             &host, next_id++));
        b.SetFont(&font);
    };
    CButtonST flat, hover, pressed, disabled, raised, focused, above;
    CButtonST sefira(ButtonStVariant::kSefira);
    char no_face[platform::fs::kMaxPath] = "";
    char no_face2[platform::fs::kMaxPath] = "";
    flat.Init(1, "宋体", 14, 0, 0, 0, RGB(0, 0, 160), RGB(0, 0, 0),
              gdi::GetSysColor(gdi::COLOR_BTNFACE), gdi::GetSysColor(gdi::COLOR_BTNFACE), no_face,
              no_face2, nullptr);
    button_at(flat, "确定 OK", 10, 10);
    hover.Init(1, "宋体", 14, 0, 1, 0, RGB(160, 0, 0), RGB(0, 0, 0), RGB(255, 255, 210),
               gdi::GetSysColor(gdi::COLOR_BTNFACE), no_face, no_face2, nullptr);
    button_at(hover, "悬停 Hover", 120, 10);
    button_at(pressed, "按下 Pressed", 230, 10);
    button_at(disabled, "禁用 &Disabled", 340, 10);
    disabled.EnableWindow(FALSE);
    button_at(raised, "立体 3-D", 10, 50);
    raised.SetFlat(FALSE);
    button_at(focused, "焦点 &Focus", 120, 50);
    focused.SetFlat(FALSE);
    focused.SetIcon(kIconPenHot, kIconPen, 16, 16);
    button_at(above, "图标 Above", 230, 50, 100, 44);
    above.SetIcon(kIconPenHot, kIconPen, 16, 16);
    above.SetAlign(1);
    above.SetFlat(FALSE);
    button_at(sefira, "公式 Sefira", 340, 50);
    sefira.SetIcon(kIconPenHot, kIconPen, 16, 16);
    flat.SetIcon(kIconPenHot, kIconPen, 16, 16);

    controls::CColourPicker text_picker, back_picker, off_picker;
    ASSERT_TRUE(text_picker.Create("文字 Text", user::WS_CHILD | user::WS_VISIBLE,
                                   CRect(10, 110, 120, 120), &host, 2));
    text_picker.SetFont(&font);
    text_picker.SetColourTarget(1);
    text_picker.SetBkColour(RGB(255, 255, 255));
    text_picker.SetPickedColour(RGB(0, 0, 139));
    ASSERT_TRUE(back_picker.Create("", user::WS_CHILD | user::WS_VISIBLE, CRect(130, 110, 200, 120),
                                   &host, 3));
    back_picker.SetPickedColour(RGB(255, 215, 0));
    ASSERT_TRUE(off_picker.Create("无 None", user::WS_CHILD | user::WS_VISIBLE,
                                  CRect(210, 110, 300, 120), &host, 4));
    off_picker.SetFont(&font);
    off_picker.EnableWindow(FALSE);

    controls::CWizFontsEnumerator fonts;
    // The order matters: the enumerator collects the faces, Initialize fills the combo from them,
    // and only then does SetFontName have items to search.
    fonts.Enumerate(&host);
    controls::CWizFontNamesComboBox names;
    ASSERT_TRUE(
        names.Create(user::WS_CHILD | user::WS_VISIBLE | user::CBS_DROPDOWNLIST | user::CBS_SORT,
                     CRect(330, 110, 530, 300), &host, 5));
    // The qualified call sets the font the combo draws with. The class's own SetFont takes a font
    // and selects its face in the list instead.
    names.CWnd::SetFont(&font, TRUE);
    names.Initialize(fonts);
    names.SetFontName("宋体");
    controls::CCJComboBox sizes;
    ASSERT_TRUE(sizes.Create(user::WS_CHILD | user::WS_VISIBLE | user::CBS_DROPDOWNLIST,
                             CRect(330, 150, 530, 300), &host, 6));
    sizes.CWnd::SetFont(&font, TRUE);
    for (const char* s : {"小五 9", "五号 10.5", "小四 12"}) sizes.AddString(s);
    sizes.SetCurSel(1);
    controls::CColumnToolBar palette;
    ASSERT_TRUE(
        palette.Create(&host, user::WS_CHILD | user::WS_VISIBLE | platform::mfc::CBRS_SIZE_FIXED));
    const UINT ids[kPaletteButtons] = {500, 501, 502, 503, 504, 505, 506, 507, 508};
    ASSERT_TRUE(palette.LoadBitmap(kPaletteBitmap));
    ASSERT_TRUE(palette.SetButtons(ids, kPaletteButtons));
    // The column count is set before the layout is calculated, since the size that comes back is
    // the one the bar is moved to. Nine ids in three columns make three rows.
    palette.SetColumns(3);
    const CSize bar = palette.CalcFixedLayout(FALSE, TRUE);
    palette.MoveWindow(10, 160, bar.cx, bar.cy);
    // Paints the host and its children at once, so the states below are drawn over finished
    // controls.
    host.RedrawWindow(
        nullptr, nullptr,
        user::RDW_INVALIDATE | user::RDW_UPDATENOW | user::RDW_ERASE | user::RDW_ALLCHILDREN);
    pump();

    // The states: the mouse over one button, another held down, the focus on a third, the
    // mouse over the font combo.
    CRect rc;
    hover.GetWindowRect(&rc);
    user::SetCursorPos(rc.left + 5, rc.top + 5);
    // The cursor is moved and the message sent as well: the message reaches the button at once,
    // without the queue, while the cursor position agrees with it if the button asks.
    hover.SendMessage(user::WM_MOUSEMOVE, 0, user::MAKELPARAM(5, 5));
    hover.UpdateWindow();
    user::ReleaseCapture();  // keep the hover look; the grid takes the mouse next
    // BM_SETSTATE gives the pressed look without a click, so the parent gets no command from it.
    pressed.SendMessage(user::BM_SETSTATE, TRUE);
    pressed.UpdateWindow();
    names.GetWindowRect(&rc);
    user::SetCursorPos(rc.left + 5, rc.top + 5);
    // Runs the combo's hover poll now instead of waiting for its timer. The poll looks at the real
    // cursor position, so the cursor has to be over the combo first.
    names.SendMessage(user::WM_TIMER, 1, 0);

    // A press and a release make the click that opens the grid; grid() must return the popup
    // before the keys can be sent to it.
    back_picker.SendMessage(user::WM_LBUTTONDOWN, user::MK_LBUTTON, user::MAKELPARAM(5, 5));
    back_picker.SendMessage(user::WM_LBUTTONUP, 0, user::MAKELPARAM(5, 5));
    pump();
    controls::CColourGridPopup* grid = back_picker.grid();
    ASSERT_NE(grid, nullptr);
    // Sent straight to the grid, the keys arrive whether or not it has the focus.
    grid->SendMessage(user::WM_KEYDOWN, user::VK_DOWN, 0);
    grid->SendMessage(user::WM_KEYDOWN, user::VK_DOWN, 0);
    grid->SendMessage(user::WM_KEYDOWN, user::VK_RIGHT, 0);
    grid->RedrawWindow();
    // The focus last, as the click on the picker took it.
    focused.SetFocus();
    EXPECT_EQ(user::GetFocus(), focused.m_hWnd);
    focused.UpdateWindow();
    pump();

    CRect host_rect, grid_rect;
    host.GetWindowRect(&host_rect);
    grid->GetWindowRect(&grid_rect);
    QImage shot = user::widget_of(host.m_hWnd)->grab().toImage();
    {
        // The braces end the painter before the image is painted on again or saved, as an image
        // takes one active painter at a time.
        QPainter p(&shot);
        // Both rectangles are in screen coordinates, so their difference is the place in the
        // picture. With the host at 40, 40, a grid at 170, 170 is drawn at 130, 130.
        p.drawImage(grid_rect.left - host_rect.left, grid_rect.top - host_rect.top,
                    user::widget_of(grid->m_hWnd)->grab().toImage());
    }
    // The grid's picture is already taken, so it can close before the font list opens. The pointer
    // is not used after this.
    grid->SendMessage(user::WM_KEYDOWN, user::VK_ESCAPE, 0);
    pump();

    // The font list dropped down over the rest.
    names.ShowDropDown(TRUE);
    pump();
    // The dropped list is a top-level window of the system class ComboLBox, so it is found by
    // class name.
    const HWND list = user::FindWindow("ComboLBox", nullptr);
    ASSERT_NE(list, nullptr);
    CRect list_rect;
    user::GetWindowRect(list, &list_rect);
    {
        QPainter p(&shot);
        p.drawImage(list_rect.left - host_rect.left, list_rect.top - host_rect.top,
                    user::widget_of(list)->grab().toImage());
    }
    names.ShowDropDown(FALSE);
    // The relative name puts the picture in the directory the test runs in.
    EXPECT_TRUE(shot.save(QStringLiteral("controls.png"), "PNG"));
    // Destroying the host takes the child windows with it while their C++ objects and the font
    // still exist; the pump then clears what that queued.
    host.DestroyWindow();
    pump();
    user::unregister_module(module);
}

}  // namespace
