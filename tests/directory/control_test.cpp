/*
 * Drives the directory control as its container would, through registration, properties, methods
 * and window messages, and checks the outcome in its panel and in the events it fires. The panel
 * exists only after the first draw, so tests that look into it let make_control draw. The paths of
 * FilePathChanged events gather in the fixture's events_, which a test clears before a step whose
 * events it wants to see alone. Class registration is shared by the whole process, so the test
 * that removes it puts it back at the end.
 */
#include <gtest/gtest.h>

#include "directory/resource_ids.h"
#include "tests/directory/control_fixture.h"

namespace {

using directory_test::ControlFixture;
using directory_test::pump;
namespace com = platform::com;
namespace user = platform::user;
using user::UINT;

TEST(DirectoryRegistration, ChangesOnlyTheRegistryAndReportsIt) {
    // Brings the registry to a known state. The result is ignored, because it depends on whether
    // something registered the classes earlier.
    DllUnregisterServer();
    EXPECT_FALSE(com::is_registered(directory::kControlProgID));
    // With nothing left to remove, unregistering reports failure, whereas registering twice in a
    // row succeeds both times.
    EXPECT_EQ(DllUnregisterServer(), com::SELFREG_E_CLASS);
    EXPECT_EQ(DllRegisterServer(), com::S_OK);
    EXPECT_EQ(DllRegisterServer(), com::S_OK);
    EXPECT_EQ(com::CLSIDFromProgID(directory::kControlProgID), directory::kControlClassID);
    EXPECT_EQ(com::CLSIDFromProgID(directory::kPropPageProgID), directory::kPropPageClassID);
    EXPECT_EQ(DllUnregisterServer(), com::S_OK);
    std::unique_ptr<com::Unknown> made;
    EXPECT_EQ(com::CoCreateInstance(directory::kControlProgID, made), com::REGDB_E_CLASSNOTREG);
    // Another module holding the name makes registration fail, and says so.
    com::ClassInfo squatter;
    // The class id differs and only the program id collides, so it is the name held by another
    // module that makes registration fail.
    squatter.clsid = "{0000}";
    squatter.prog_id = directory::kControlProgID;
    squatter.module = "other";
    ASSERT_TRUE(com::register_class(squatter));
    EXPECT_EQ(DllRegisterServer(), com::SELFREG_E_CLASS);
    com::unregister_class("{0000}", "other");
    // Clears whatever the failed attempt may have registered before it met the taken name, so the
    // last call starts from nothing and leaves the classes registered.
    DllUnregisterServer();
    EXPECT_EQ(DllRegisterServer(), com::S_OK);
}

TEST_F(ControlFixture, NewInstanceReportsTheDefaults) {
    // Passing false holds back the first draw, so these are the values of a control that has no
    // panel yet.
    directory::CDirectoryCtrl& c = make_control(600, 400, false);
    platform::mfc::OleVariant v;
    ASSERT_TRUE(c.GetProperty("FilePath", v));
    // std::get throws when the variant holds another type, so each of these lines checks the
    // property's type as well as its value.
    EXPECT_EQ(std::get<std::string>(v), home_);
    ASSERT_TRUE(c.GetProperty("fileext", v));
    EXPECT_EQ(std::get<std::string>(v), "*.*");
    ASSERT_TRUE(c.GetProperty("ListStyle", v));
    EXPECT_EQ(std::get<short>(v), 3);
    ASSERT_TRUE(c.GetProperty("ShowFileList", v));
    EXPECT_TRUE(std::get<bool>(v));
    ASSERT_TRUE(c.GetProperty("ShowSysAndHideFile", v));
    EXPECT_FALSE(std::get<bool>(v));
    ASSERT_TRUE(c.GetProperty("WidthFact", v));
    EXPECT_DOUBLE_EQ(std::get<double>(v), 0.4);
    EXPECT_FALSE(c.GetProperty("NoSuchProperty", v));
    EXPECT_EQ(c.GetMiscStatus(), 0xA0191u);
    EXPECT_EQ(c.GetControlFlags() & platform::mfc::pointerInactive, platform::mfc::pointerInactive);
    // Before the first draw a value is only stored.
    c.SetListStyle(2);
    EXPECT_EQ(c.panel(), nullptr);
    // A value stored before the first draw does not mark the control as changed; after a draw,
    // setting FilePath does.
    EXPECT_FALSE(c.IsModified());
}

TEST_F(ControlFixture, FirstDrawOpensHomeInLargeIconsAndFiresForEachLevel) {
    folders_.file("home/b.bmp");
    folders_.file("home/a.gif");
    directory::CDirectoryCtrl& c = make_control();
    ASSERT_NE(c.panel(), nullptr);
    // Opening home selects the root first and then home inside it, and each selection fires its
    // own event.
    EXPECT_EQ(events_, (std::vector<std::string>{folders_.root(), home_}));
    EXPECT_EQ(c.GetFilePath(), home_);
    EXPECT_EQ(c.panel()->list().view(), directory::kViewLargeIcons);
    EXPECT_EQ(c.GetListStyle(), 3);
    EXPECT_EQ(c.panel()->list().GetItemCount(), 2);
}

TEST_F(ControlFixture, FilePathSelectsOneLevelAtATimeAndFiresOnlyForNewOnes) {
    folders_.folder("home/data/Pics");
    folders_.file("home/data/Pics/x.bmp");
    folders_.folder("home/.secret/inner");
    directory::CDirectoryCtrl& c = make_control();
    events_.clear();
    // From the root down, letter case aside: one change per item newly selected.
    c.SetFilePath(home_ + "/DATA/pics");
    const std::string root = folders_.root();
    // Home was selected before the call, yet the walk goes back to the root and fires for it
    // again. The paths carry the letter case of the folders on disk, not that of the input.
    EXPECT_EQ(events_,
              (std::vector<std::string>{root, home_, home_ + "/data", home_ + "/data/Pics"}));
    EXPECT_EQ(c.GetFilePath(), home_ + "/data/Pics");
    EXPECT_EQ(c.panel()->list().GetItemCount(), 1);
    EXPECT_TRUE(c.IsModified());
    // Selects the root before the events are cleared, so the next call really asks for what is
    // already selected.
    c.SetFilePath(root);
    events_.clear();
    c.SetFilePath(root);  // already selected: nothing
    EXPECT_TRUE(events_.empty());
    c.SetFilePath(home_ + "/missing/folder");  // does not exist: nothing
    EXPECT_TRUE(events_.empty());
    // A hidden folder is not in the tree: the walk stops above it.
    c.SetFilePath(home_ + "/.secret/inner");
    // The root was still selected, so it fires nothing; home is the one new level before the
    // hidden folder ends the walk.
    EXPECT_EQ(events_, (std::vector<std::string>{home_}));
    // Windows-form input reaches the same folder through the file layer.
    events_.clear();
    std::string windows = home_ + "/data";
    for (char& ch : windows)
        if (ch == '/') ch = '\\';
    c.SetFilePath(windows);
    // The last walk ended on home, so this one fires for the root again and then for two levels
    // below it.
    EXPECT_EQ(events_, (std::vector<std::string>{root, home_, home_ + "/data"}));
}

TEST_F(ControlFixture, GetCountAndGetFileNameAfterASelection) {
    for (const char* name : {"a.txt", "b.txt", "c.txt", "d.txt"})
        folders_.file(std::string("home/") + name);
    directory::CDirectoryCtrl& c = make_control();
    // Counts selected files, not listed ones: four are in the folder and none is selected yet.
    EXPECT_EQ(c.GetCount(), 0);
    EXPECT_EQ(c.GetFileName(0), "");
    auto& list = c.panel()->list();
    // Selected out of order on purpose: the names come back in list order, so items 0, 2 and 3
    // become indices 0, 1 and 2. An index outside that range gives an empty name.
    for (int i : {3, 0, 2}) list.SetItemState(i, user::LVIS_SELECTED, user::LVIS_SELECTED);
    EXPECT_EQ(c.GetCount(), 3);
    EXPECT_EQ(c.GetFileName(0), "a.txt");
    EXPECT_EQ(c.GetFileName(1), "c.txt");
    EXPECT_EQ(c.GetFileName(2), "d.txt");
    EXPECT_EQ(c.GetFileName(3), "");
    EXPECT_EQ(c.GetFileName(-1), "");
    platform::mfc::OleVariant r;
    // The same method called by name, as a script would, with its index passed as a short.
    ASSERT_TRUE(c.Invoke("GetFileName", {platform::mfc::OleVariant(short{1})}, &r));
    EXPECT_EQ(std::get<std::string>(r), "c.txt");
}

TEST_F(ControlFixture, WidthFactIsClampedByTheNextDraw) {
    directory::CDirectoryCtrl& c = make_control();
    c.SetWidthFact(1.5);
    // The setter alone is not enough to see the limit: the draw brings 1.5 down to 1.0 and, below,
    // -2 up to 0.0, where the tree has no width left.
    redraw();
    EXPECT_DOUBLE_EQ(c.GetWidthFact(), 1.0);
    c.SetWidthFact(-2);
    redraw();
    EXPECT_DOUBLE_EQ(c.GetWidthFact(), 0.0);
    EXPECT_EQ(c.tree_width(), 0);
    // So narrow that the list would be under two panes.
    c.SetWidthFact(0.5);
    // With panes of at least 50 the width is 110, and half of it leaves the list about 55, less
    // than the 100 of two panes. The list is then given up and the tree takes everything.
    c.SplitWidth(2 * c.min_pane() + 10);
    EXPECT_DOUBLE_EQ(c.GetWidthFact(), 1.0);
    EXPECT_EQ(c.list_width(), 0);
}

TEST_F(ControlFixture, PanelLayoutAndResizeMargin) {
    directory::CDirectoryCtrl& c = make_control(600, 400);
    directory::NewDlg& p = *c.panel();
    // Gives the panel a size of its own, so the numbers below do not depend on the margin the
    // control keeps around it.
    p.MoveWindow(0, 0, 600, 400);
    // Window rectangles come in screen coordinates; this turns them into the panel's own.
    auto rect = [&](platform::mfc::CWnd& w) {
        platform::mfc::CRect r;
        w.GetWindowRect(&r);
        p.ScreenToClient(&r);
        return r;
    };
    const platform::mfc::CRect tree = rect(p.tree()), list = rect(p.list());
    // Across the panel: a margin of 5, the tree from 5 to 205, a gap of 5, and the list from 210
    // to 600. The zone for dragging the split is that gap widened by 3 on both sides, 202 to 213.
    EXPECT_EQ(tree.left, 5);
    EXPECT_EQ(tree.Width(), 200);
    EXPECT_EQ(list.left, 210);
    EXPECT_EQ(list.Width(), 390);
    EXPECT_GT(tree.top, 0);  // below the toolbar
    EXPECT_EQ(p.vertical_zone().left, 205 - 3);
    EXPECT_EQ(p.vertical_zone().right, 210 + 3);
    c.MoveWindow(0, 0, 500, 300);
    pump();
    platform::mfc::CRect panel;
    p.GetWindowRect(&panel);
    // The panel stays 20 smaller than the control in both directions: 500 by 300 gives 480 by 280.
    EXPECT_EQ(panel.Width(), 480);
    EXPECT_EQ(panel.Height(), 280);
}

TEST_F(ControlFixture, ToolbarButtonsInOrderAndCommandsReachTheList) {
    folders_.file("home/b.bmp");
    folders_.file("home/c.txt");
    directory::CDirectoryCtrl& c = make_control();
    directory::NewDlg& p = *c.panel();
    ASSERT_TRUE(p.has_toolbar());
    // The 0 is a separator, which GetCount includes and GetItemID reports as 0.
    const std::vector<UINT> order = {32787, 32781, 32783, 32784, 32785, 32786,
                                     0,     32782, 32769, 32770, 32771, 32772};
    ASSERT_EQ(p.toolbar().GetCount(), static_cast<int>(order.size()));
    for (std::size_t i = 0; i < order.size(); ++i)
        EXPECT_EQ(p.toolbar().GetItemID(static_cast<int>(i)), order[i]) << i;
    auto checked = [&](UINT id) {
        // Buttons are addressed by position, so the command id is turned into an index before its
        // style is read.
        return (p.toolbar().GetButtonStyle(p.toolbar().CommandToIndex(id)) &
                platform::mfc::TBBS_CHECKED) != 0;
    };
    EXPECT_TRUE(checked(directory::ID_VIEW_LARGE));
    EXPECT_TRUE(checked(directory::ID_FILTER_ALL));

    c.SendMessage(user::WM_COMMAND, directory::ID_VIEW_DETAILS, 0);
    EXPECT_EQ(p.list().view(), directory::kViewDetails);
    EXPECT_TRUE(checked(directory::ID_VIEW_DETAILS));
    EXPECT_FALSE(checked(directory::ID_VIEW_LARGE));

    c.SendMessage(user::WM_COMMAND, directory::ID_VIEW_THUMBNAILS, 0);
    EXPECT_EQ(p.list().view(), directory::kViewThumbnails);
    // Choosing thumbnails also switches the filter to pictures, which leaves b.bmp as the one
    // item; ID_FILTER_ALL below brings c.txt back.
    EXPECT_EQ(p.list().filter(), directory::kFilterPictures);
    EXPECT_EQ(p.list().GetItemCount(), 1);
    // Large icons keep the picture filter; the control still checks thumbnails by it.
    c.SendMessage(user::WM_COMMAND, directory::ID_VIEW_LARGE, 0);
    EXPECT_EQ(p.list().filter(), directory::kFilterPictures);
    EXPECT_TRUE(checked(directory::ID_VIEW_THUMBNAILS));
    EXPECT_TRUE(checked(directory::ID_FILTER_PICTURES));
    // The toolbar's own button press goes the same way.
    p.SendMessage(user::WM_COMMAND, directory::ID_FILTER_ALL, 0);
    EXPECT_EQ(p.list().filter(), directory::kFilterAll);
    EXPECT_EQ(p.list().GetItemCount(), 2);
    // Enter and Esc do not close the panel.
    p.SendMessage(user::WM_COMMAND, 1, 0);
    p.SendMessage(user::WM_COMMAND, 2, 0);
    EXPECT_TRUE(p.IsWindowVisible());
}

TEST_F(ControlFixture, PanelWorksWithoutItsToolbar) {
    folders_.file("home/a.txt");
    // The switch is static and the toolbar is made during the first draw, so it is set before
    // make_control and put back right after, or later panels would lack their toolbars too.
    directory::NewDlg::fail_toolbar_for_test(true);
    testing::internal::CaptureStderr();
    directory::CDirectoryCtrl& c = make_control();
    const std::string trace = testing::internal::GetCapturedStderr();
    directory::NewDlg::fail_toolbar_for_test(false);
    ASSERT_NE(c.panel(), nullptr);
    EXPECT_FALSE(c.panel()->has_toolbar());
    EXPECT_NE(trace.find("failed to create toolbar"), std::string::npos);
    EXPECT_EQ(c.panel()->list().GetItemCount(), 1);
    // Setting the style must work with no button there to check.
    c.SetListStyle(2);
    EXPECT_EQ(c.panel()->list().view(), directory::kViewList);
}

TEST_F(ControlFixture, ListStyleAndHiddenFilesThroughProperties) {
    folders_.file("home/.hidden");
    folders_.file("home/seen.txt");
    directory::CDirectoryCtrl& c = make_control();
    EXPECT_EQ(c.panel()->list().GetItemCount(), 1);
    ASSERT_TRUE(c.SetProperty("ShowSysAndHideFile", platform::mfc::OleVariant(true)));
    // The list is read again as soon as the property is set, with no redraw between; the name with
    // a leading dot counts as hidden.
    EXPECT_EQ(c.panel()->list().GetItemCount(), 2);
    ASSERT_TRUE(c.SetProperty("ListStyle", platform::mfc::OleVariant(short{2})));
    EXPECT_EQ(c.panel()->list().view(), directory::kViewList);
}

TEST_F(ControlFixture, ClickedItemIsPreviewedWithOneSeparator) {
    folders_.file("home/pic.bmp");
    directory::CDirectoryCtrl& c = make_control();
    directory::NewDlg& p = *c.panel();
    // A click notice built by hand. Its item fields are not filled in, because the preview follows
    // the list's selection: the same notice does nothing first and works once item 0 is selected.
    user::NMITEMACTIVATE nm;
    nm.hdr.hwndFrom = p.list().m_hWnd;
    nm.hdr.idFrom = directory::IDC_LIST;
    nm.hdr.code = user::NM_CLICK;
    p.SendMessage(user::WM_NOTIFY, directory::IDC_LIST,
                  reinterpret_cast<platform::mfc::LPARAM>(&nm));
    EXPECT_EQ(p.preview_file(), "");  // nothing selected: nothing changes
    p.list().SetItemState(0, user::LVIS_SELECTED, user::LVIS_SELECTED);
    p.SendMessage(user::WM_NOTIFY, directory::IDC_LIST,
                  reinterpret_cast<platform::mfc::LPARAM>(&nm));
    EXPECT_EQ(p.preview_file(), home_ + "/pic.bmp");
}

}  // namespace
