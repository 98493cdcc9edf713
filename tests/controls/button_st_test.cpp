// The owner-drawn push button: the player's variant hands its clicks, double clicks, moves and
// key releases to the page window; flat buttons light up under the mouse through the capture;
// each state draws its colours, border, icon and face where they belong.

#include "controls/button_st.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/fs/path_names.h"
#include "platform/gdi/system_metrics.h"
#include "platform/user/input.h"
#include "platform/user/resources.h"
#include "tests/controls/controls_fixture.h"
#include "tests/support/picture_files.h"

namespace {

using namespace controls_test;
using controls::ButtonStVariant;
using controls::CButtonST;
namespace gdi = platform::gdi;
namespace user = platform::user;
using gdi::RGB;
using user::MAKELPARAM;

// IconModule registers one solid square for each of these ids, so the colour of a single pixel
// tells which icon was drawn.
constexpr UINT kIconRed = 133;
constexpr UINT kIconBlue = 139;
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);

// Builds an opaque picture of one colour. The argument is 0xAARRGGBB, so 0xFFFF0000u gives the
// pixels that later compare equal to kRed, whose RGB() value holds red in the low byte instead.
user::ArgbImage square(int size, std::uint32_t argb) {
    user::ArgbImage image;
    image.width = image.height = size;
    image.pixels.assign(static_cast<std::size_t>(size * size), argb);
    return image;
}

// Our own icons for the ids the formula dialogs name.
class IconModule {
public:
    // The icons can be found only while this object lives. Tests declare it before the button, so
    // the button is destroyed first and the module is unregistered last.
    IconModule() {
        auto table = std::make_shared<user::ResourceTable>();
        table->add_icon(kIconRed, user::IconData{{square(16, 0xFFFF0000u)}});
        table->add_icon(kIconBlue, user::IconData{{square(16, 0xFF0000FFu)}});
        module_ = user::register_module("controls_test_icons", table);
    }
    ~IconModule() { user::unregister_module(module_); }

private:
    user::HINSTANCE module_;
};

class ButtonTest : public HostTest {
protected:
    // The recorded range runs from the key messages up to the last mouse button message. Other
    // messages have numbers in between, WM_COMMAND among them, which is why handed() filters the
    // list again.
    void SetUp() override {
        HostTest::SetUp();
        host.m_first = user::WM_KEYDOWN;
        host.m_last = user::WM_MBUTTONDBLCLK;
    }
    // Creates the button at rect inside the host, then pumps and clears the record so that a test
    // sees only the messages it causes itself. A failed ASSERT here leaves this helper but not the
    // calling test.
    void make(CButtonST& button, const char* caption = "OK") {
        ASSERT_TRUE(button.Create(caption, user::WS_CHILD | user::WS_VISIBLE, rect, &host, 7));
        pump();
        host.m_got.clear();
    }
    // Draws the button in the state given, as its parent's WM_DRAWITEM would.
    void draw(CButtonST& button, UINT state) {
        CDC* dc = button.GetDC();
        DRAWITEMSTRUCT dis;
        dis.CtlType = user::ODT_BUTTON;
        dis.CtlID = 7;
        dis.itemState = state;
        dis.hwndItem = button.m_hWnd;
        dis.hDC = dc->GetSafeHdc();
        // Drawing is measured in client coordinates: the 100 x 30 button spans columns 0 to 99 and
        // rows 0 to 29. The state comes from the argument alone, so no real press or focus is
        // needed.
        button.GetClientRect(&dis.rcItem);
        button.DrawItem(&dis);
        button.ReleaseDC(dc);
    }
    // What the page window was handed: mouse messages and key releases, not notifications.
    std::vector<Recorded> handed() const {
        // Keeps WM_KEYUP and everything from WM_MOUSEMOVE upwards, in order of arrival. WM_COMMAND
        // (0x111) lies between WM_KEYUP (0x101) and WM_MOUSEMOVE (0x200) and is dropped, as is
        // WM_KEYDOWN (0x100).
        std::vector<Recorded> out;
        for (const Recorded& r : host.m_got)
            if (r.message == user::WM_KEYUP || r.message >= user::WM_MOUSEMOVE) out.push_back(r);
        return out;
    }
    // The left and top edges are the offset between button and host coordinates: a point (10, 5)
    // in the button is (60, 45) in the host.
    const CRect rect{50, 40, 150, 70};
};

TEST_F(ButtonTest, ReleaseAfterPressIsRepostedOnceAtThePointInTheParent) {
    CButtonST button;
    make(button);
    button.SendMessage(user::WM_LBUTTONDOWN, user::MK_LBUTTON, MAKELPARAM(10, 5));
    EXPECT_TRUE(button.left_press_pending());
    // The press only sets the pending flag. It is the release that clears it and produces the
    // message for the host.
    button.SendMessage(user::WM_LBUTTONUP, 0, MAKELPARAM(10, 5));
    EXPECT_FALSE(button.left_press_pending());
    // Pumping delivers whatever is still queued for the host before its record is read.
    pump();
    // The host gets a button-down message although a release caused it. The point is 50 + 10 and
    // 40 + 5, wParam is 0 rather than MK_LBUTTON, and the single entry shows that the first press
    // was not handed on as well.
    const std::vector<Recorded> expected{{user::WM_LBUTTONDOWN, 0, MAKELPARAM(60, 45)}};
    EXPECT_EQ(host.of(user::WM_LBUTTONDOWN), expected);
}

TEST_F(ButtonTest, ReleaseOutsideOrWithoutPressPostsNothing) {
    CButtonST button;
    make(button);
    button.SendMessage(user::WM_LBUTTONDOWN, user::MK_LBUTTON, MAKELPARAM(10, 5));
    // x = 200 is past the right edge of the 100 pixel wide button. Such a release hands nothing on
    // but must still clear the flag, or the next release inside would count as a click.
    button.SendMessage(user::WM_LBUTTONUP, 0, MAKELPARAM(200, 5));
    EXPECT_FALSE(button.left_press_pending());
    // Both releases are inside the button, but no press is pending for either mouse button, so
    // neither may reach the host.
    button.SendMessage(user::WM_LBUTTONUP, 0, MAKELPARAM(10, 5));
    button.SendMessage(user::WM_RBUTTONUP, 0, MAKELPARAM(10, 5));
    pump();
    EXPECT_TRUE(host.of(user::WM_LBUTTONDOWN).empty());
    EXPECT_TRUE(host.of(user::WM_RBUTTONDOWN).empty());
}

// Left and right presses are tracked separately. The right release comes at (4, 6), not at the
// press point (3, 3), and the host gets (54, 46), so the message carries the place of the release.
TEST_F(ButtonTest, RightReleaseClearsOnlyTheRightFlag) {
    CButtonST button;
    make(button);
    button.SendMessage(user::WM_LBUTTONDOWN, user::MK_LBUTTON, MAKELPARAM(3, 3));
    button.SendMessage(user::WM_RBUTTONDOWN, user::MK_RBUTTON, MAKELPARAM(3, 3));
    button.SendMessage(user::WM_RBUTTONUP, 0, MAKELPARAM(4, 6));
    EXPECT_TRUE(button.left_press_pending());
    EXPECT_FALSE(button.right_press_pending());
    pump();
    const std::vector<Recorded> expected{{user::WM_RBUTTONDOWN, 0, MAKELPARAM(54, 46)}};
    EXPECT_EQ(host.of(user::WM_RBUTTONDOWN), expected);
    EXPECT_TRUE(host.of(user::WM_LBUTTONDOWN).empty());
}

TEST_F(ButtonTest, DoubleClicksKeysAndMovesReachThePageWindow) {
    CButtonST button;
    make(button);
    button.SendMessage(user::WM_LBUTTONDBLCLK, 0, MAKELPARAM(1, 2));
    button.SendMessage(user::WM_RBUTTONDBLCLK, 0, MAKELPARAM(2, 3));
    // The key code passes through in wParam, but the lParam 0x12345 must arrive as 0.
    button.SendMessage(user::WM_KEYUP, 'A', 0x12345);
    button.SendMessage(user::WM_MOUSEMOVE, 0, MAKELPARAM(5, 6));
    pump();
    // These messages go on at once, without a pending press, and in the order sent. Mouse points
    // move by (50, 40), for example (1, 2) to (51, 42); the key message has no point to move.
    const std::vector<Recorded> expected{
        {user::WM_LBUTTONDBLCLK, 0, MAKELPARAM(51, 42)},
        {user::WM_RBUTTONDBLCLK, 0, MAKELPARAM(52, 43)},
        {user::WM_KEYUP, 'A', 0},
        {user::WM_MOUSEMOVE, 0, MAKELPARAM(55, 46)},
    };
    EXPECT_EQ(handed(), expected);
}

TEST_F(ButtonTest, TheFormulaVariantHandsNothingOnAndReportsTheButtonClass) {
    CButtonST button(ButtonStVariant::kSefira);
    make(button);
    button.SendMessage(user::WM_LBUTTONDOWN, user::MK_LBUTTON, MAKELPARAM(10, 5));
    button.SendMessage(user::WM_LBUTTONUP, 0, MAKELPARAM(10, 5));
    button.SendMessage(user::WM_LBUTTONDBLCLK, 0, MAKELPARAM(1, 2));
    button.SendMessage(user::WM_KEYUP, 'A', 0);
    button.SendMessage(user::WM_MOUSEMOVE, 0, MAKELPARAM(5, 6));
    pump();
    EXPECT_TRUE(handed().empty());
    // The object is a CButtonST in C++, yet in this variant it reports the runtime class of
    // CButton. Code that asks GetRuntimeClass() therefore cannot tell it from a plain button.
    EXPECT_EQ(button.GetRuntimeClass(), RUNTIME_CLASS(CButton));

    CButtonST full;
    EXPECT_STREQ(full.GetRuntimeClass()->m_lpszClassName, "CButtonST");
    // CreateObject returns a raw pointer that the caller owns, hence the unique_ptr. The cast
    // proves that the class record builds a real CButtonST.
    std::unique_ptr<CObject> made(RUNTIME_CLASS(CButtonST)->CreateObject());
    EXPECT_NE(dynamic_cast<CButtonST*>(made.get()), nullptr);
}

TEST_F(ButtonTest, FlatButtonHoversWhileItHoldsTheCapture) {
    CButtonST button;
    make(button);
    // The first move inside starts the hover and takes the capture. The button needs the capture
    // to hear of moves beyond its own edge, which is how it learns that the mouse has left.
    button.SendMessage(user::WM_MOUSEMOVE, 0, MAKELPARAM(5, 5));
    EXPECT_TRUE(button.is_hover());
    EXPECT_EQ(user::GetCapture(), button.m_hWnd);
    // Leaving with the left button down keeps the capture for the release.
    button.SendMessage(user::WM_MOUSEMOVE, user::MK_LBUTTON, MAKELPARAM(-5, 5));
    EXPECT_FALSE(button.is_hover());
    EXPECT_EQ(user::GetCapture(), button.m_hWnd);
    button.SendMessage(user::WM_MOUSEMOVE, 0, MAKELPARAM(5, 5));
    EXPECT_FALSE(button.is_hover());  // the capture is still ours: no new hover
    // Outside with no mouse button down, the capture is given up. Only after that does the next
    // move inside start a new hover.
    button.SendMessage(user::WM_MOUSEMOVE, 0, MAKELPARAM(500, 5));
    EXPECT_EQ(user::GetCapture(), nullptr);
    button.SendMessage(user::WM_MOUSEMOVE, 0, MAKELPARAM(5, 5));
    EXPECT_TRUE(button.is_hover());
    // Losing the focus ends the hover even though the mouse has not moved.
    button.SendMessage(user::WM_KILLFOCUS, 0, 0);
    EXPECT_FALSE(button.is_hover());
    // The capture is shared by all windows of the thread, so it is released here whatever
    // WM_KILLFOCUS did with it, and the next test starts without one.
    user::ReleaseCapture();
}

TEST_F(ButtonTest, ThreeDimensionalButtonNeverHovers) {
    CButtonST button;
    make(button);
    // A new button is flat, as the hover test above relies on, so the three-dimensional look has
    // to be asked for. Without hover there is also no reason to take the capture.
    button.SetFlat(FALSE);
    button.SendMessage(user::WM_MOUSEMOVE, 0, MAKELPARAM(5, 5));
    EXPECT_FALSE(button.is_hover());
    EXPECT_NE(user::GetCapture(), button.m_hWnd);
}

TEST_F(ButtonTest, SettersKeepWhatTheyAreGiven) {
    CButtonST button;
    EXPECT_EQ(button.GetInactiveBgColor(), gdi::GetSysColor(gdi::COLOR_BTNFACE));
    EXPECT_EQ(button.GetActiveFgColor(), gdi::GetSysColor(gdi::COLOR_BTNTEXT));
    button.SetAlign(1);
    // 2 is refused without a report, and the 1 set before it stays.
    button.SetAlign(2);
    EXPECT_EQ(button.GetAlign(), 1);
    EXPECT_STREQ(CButtonST::GetVersionC(), "2.3");
    EXPECT_EQ(CButtonST::GetVersionI(), 23);
    EXPECT_TRUE(button.SetBtnCursor(-1));
    // No resource with id 4242 is registered in this test, so the call reports failure, while -1
    // above is accepted.
    EXPECT_FALSE(button.SetBtnCursor(4242));
}

TEST_F(ButtonTest, EachStateFillsItsColourAndDrawsItsBorder) {
    CButtonST button;
    // The empty caption keeps text away from (50, 15), the point sampled for the fill colour.
    make(button, "");
    button.SetInactiveBgColor(RGB(10, 20, 30));
    button.SetActiveBgColor(RGB(200, 210, 220));
    const COLORREF hilight = gdi::GetSysColor(gdi::COLOR_BTNHILIGHT);
    const COLORREF shadow = gdi::GetSysColor(gdi::COLOR_BTNSHADOW);

    draw(button, 0);
    EXPECT_EQ(pixel(button, 0, 10), RGB(10, 20, 30));  // flat and away: no border
    EXPECT_EQ(pixel(button, 50, 15), RGB(10, 20, 30));

    // A pressed button takes the active colour and a sunken border: shadow on the left edge,
    // highlight on the right, where x = 99 is the last column.
    draw(button, user::ODS_SELECTED);
    EXPECT_EQ(pixel(button, 50, 15), RGB(200, 210, 220));
    EXPECT_EQ(pixel(button, 0, 10), shadow);
    EXPECT_EQ(pixel(button, 99, 10), hilight);

    button.SetFlat(FALSE);
    // The focus frame takes the outermost pixel and moves the raised border one pixel inwards. On
    // the left that gives columns 1 and 2, on the right 98 and 97.
    draw(button, user::ODS_FOCUS);
    EXPECT_EQ(pixel(button, 0, 10), RGB(0, 0, 0));  // the focus frame
    EXPECT_EQ(pixel(button, 1, 10), hilight);
    EXPECT_EQ(pixel(button, 2, 10), gdi::GetSysColor(gdi::COLOR_3DLIGHT));
    EXPECT_EQ(pixel(button, 98, 10), gdi::GetSysColor(gdi::COLOR_3DDKSHADOW));
    EXPECT_EQ(pixel(button, 97, 10), shadow);
}

// The state serves twice: it is what the button is drawn in, and it tells which icon to expect,
// red for a non-zero state and blue for 0.
struct IconCase {
    const char* name;
    int align;
    const char* caption;
    UINT state;
    int x, y;  // where the 16 x 16 icon starts in the 100 x 30 button
};

class IconPlacement : public ButtonTest, public ::testing::WithParamInterface<IconCase> {};

TEST_P(IconPlacement, IconSitsWhereTheAlignmentPutsIt) {
    IconModule icons;
    const IconCase& c = GetParam();
    CButtonST button;
    make(button, c.caption);
    button.SetIcon(kIconRed, kIconBlue, 16, 16);
    button.SetAlign(c.align);
    draw(button, c.state);
    // Two opposite corners must have the icon's colour, while the pixels just left of and just
    // above the first corner must not. Together they fix the origin exactly, not merely that the
    // icon covers the point.
    EXPECT_EQ(pixel(button, c.x, c.y), c.state ? kRed : kBlue);
    EXPECT_EQ(pixel(button, c.x + 15, c.y + 15), c.state ? kRed : kBlue);
    EXPECT_NE(pixel(button, c.x - 1, c.y), c.state ? kRed : kBlue);
    EXPECT_NE(pixel(button, c.x, c.y - 1), c.state ? kRed : kBlue);
}

// A centred icon starts at (100 - 16) / 2 = 42 across and (30 - 16) / 2 = 7 down. With a caption,
// alignment 0 puts it 3 pixels from the left edge and alignment 1 in the top row. Pressing moves
// it by one pixel each way, from (3, 7) to (4, 8).
INSTANTIATE_TEST_SUITE_P(
    Table, IconPlacement,
    ::testing::Values(IconCase{"LeftWithCaption", 0, "OK", 0, 3, 7},
                      IconCase{"LeftWithoutCaption", 0, "", 0, 42, 7},
                      IconCase{"LeftPressed", 0, "OK", user::ODS_SELECTED, 4, 8},
                      IconCase{"AboveWithCaption", 1, "OK", 0, 42, 0},
                      IconCase{"AboveWithoutCaption", 1, "", 0, 42, 7}),
    [](const ::testing::TestParamInfo<IconCase>& info) { return std::string(info.param.name); });

TEST_F(ButtonTest, ShowTextOffCentresTheIconAndTheSecondIdZeroSharesTheIcon) {
    IconModule icons;
    CButtonST button;
    make(button, "Caption");
    button.SetIcon(kIconRed, 0, 16, 16);
    EXPECT_EQ(button.active_icon(), button.inactive_icon());
    button.SetShowText(FALSE);
    // State 0 would show the inactive icon. With 0 as the second id both states share the red one,
    // and with the text off it sits at 42 as if there were no caption.
    draw(button, 0);
    EXPECT_EQ(pixel(button, 42, 7), kRed);
    EXPECT_EQ(pixel(button, 41, 7), button.GetInactiveBgColor());
}

TEST_F(ButtonTest, FacesCoverTheBackgroundAndAFailedFaceFillsTheColour) {
    test_support::PictureFolder folder;
    const std::string green = folder.write("green.bmp", user::bmp_of(square(8, 0xFF00C000u)));
    const std::string yellow = folder.write("yellow.bmp", user::bmp_of(square(8, 0xFFFFFF00u)));
    // Init takes writable character buffers. These start full of NULs because copy() adds no
    // terminator, so the bytes left over end the name. The path must be shorter than kMaxPath, as
    // copy() does not check the room.
    std::string active(platform::fs::kMaxPath, '\0');
    std::string inactive(platform::fs::kMaxPath, '\0');
    green.copy(active.data(), green.size());
    yellow.copy(inactive.data(), yellow.size());

    CButtonST button;
    // The active picture comes before the inactive one in the arguments, so green belongs to the
    // pressed state and yellow to the state at rest. The faces load here, before the window
    // exists.
    button.Init(1, "宋体", 12, 0, 0, 0, RGB(0, 0, 0), RGB(0, 0, 0), RGB(1, 2, 3), RGB(4, 5, 6),
                active.data(), inactive.data(), nullptr);
    EXPECT_TRUE(button.active_face_loaded());
    EXPECT_TRUE(button.inactive_face_loaded());
    make(button, "");
    draw(button, 0);
    // The picture is only 8 x 8, so its colour at (50, 15) shows that the face is spread over the
    // whole button and hides the inactive background colour.
    EXPECT_EQ(pixel(button, 50, 15), RGB(255, 255, 0));
    draw(button, user::ODS_SELECTED);
    EXPECT_EQ(pixel(button, 50, 15), RGB(0, 192, 0));
    EXPECT_EQ(pixel(button, 0, 10), RGB(0, 192, 0));  // the face covers the border

    // A name the path join refuses is a face that did not load.
    std::string too_long(platform::fs::kMaxPath + 40, 'a');
    std::string none;
    // resize() fills the string with NULs, so Init finds an empty name here.
    none.resize(platform::fs::kMaxPath);
    CButtonST plain;
    plain.Init(1, "Arial", 12, 0, 0, 0, 0, 0, RGB(1, 2, 3), RGB(4, 5, 6), too_long.data(),
               none.data(), nullptr);
    // This button never gets a window: Init alone settles both flags.
    EXPECT_FALSE(plain.active_face_loaded());
    EXPECT_FALSE(plain.inactive_face_loaded());
}

}  // namespace
