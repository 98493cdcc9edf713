/*
 * Drives the directory control, its property page and its folder picker as a user would, through
 * window messages and menu commands, against a temporary home folder. Files are placed before
 * make_control so that the first fill finds them. Actions that would leave the process or wait for
 * a person, such as opening a file, dragging, launching or answering a dialog, go through
 * replaceable callbacks or a modal driver, and the tests check what these receive. Some of those
 * hooks are shared by the whole class, so a test puts them back before its captured locals
 * disappear.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include "directory/directory_ppg.h"
#include "directory/file_path_ex_dlg.h"
#include "directory/resource_ids.h"
#include "directory/resources.h"
#include "platform/mfc/data_source.h"
#include "platform/user/menus.h"
#include "platform/user/message_box.h"
#include "tests/directory/control_fixture.h"
#include "tests/support/modal_driver.h"

namespace {

using directory_test::ControlFixture;
using directory_test::pump;
namespace user = platform::user;
namespace mfc = platform::mfc;

// Reads column 0 from top to bottom, so the result shows the current row order after a fill or a
// sort.
std::vector<std::string> names(directory::FileListCtrl& list) {
    std::vector<std::string> out;
    for (int i = 0; i < list.GetItemCount(); ++i)
        out.emplace_back(static_cast<const char*>(list.GetItemText(i, 0)));
    return out;
}

TEST_F(ControlFixture, DetailsShowTheFiveColumnsAndSortTogglesPerColumn) {
    folders_.file("home/small.txt", 999);
    folders_.file("home/big.bmp", 25000);
    const std::string locked = folders_.file("home/mid.txt", 2500);
    ::chmod(locked.c_str(), 0444);
    directory_test::FolderFixture::set_time(
        locked, directory_test::FolderFixture::local_time(1999, 9, 8, 7, 5));
    directory::CDirectoryCtrl& c = make_control();
    c.SetListStyle(directory::kViewDetails);
    directory::FileListCtrl& list = c.panel()->list();
    ASSERT_EQ(list.GetItemCount(), 3);
    char heading[32] = {};
    user::LVCOLUMN col;
    // The mask asks for text and width; the text is copied into heading, whose size is passed as
    // the limit. The same buffer serves all five columns, so the loop asserts each call before
    // reading it.
    col.mask = user::LVCF_TEXT | user::LVCF_WIDTH;
    col.pszText = heading;
    col.cchTextMax = sizeof heading;
    const char* headings[] = {"名称", "大小", "类型", "修改时间", "属性"};
    const int widths[] = {100, 50, 100, 100, 50};
    for (int i = 0; i < 5; ++i) {
        ASSERT_TRUE(list.SendMessage(user::LVM_GETCOLUMN, static_cast<mfc::WPARAM>(i),
                                     reinterpret_cast<mfc::LPARAM>(&col)));
        EXPECT_STREQ(heading, headings[i]);
        EXPECT_EQ(col.cx, widths[i]);
    }
    const int mid = 1;  // big.bmp, mid.txt, small.txt as the search gives them
    EXPECT_EQ(names(list), (std::vector<std::string>{"big.bmp", "mid.txt", "small.txt"}));
    EXPECT_EQ(std::string(list.GetItemText(mid, 1)), "2KB");
    EXPECT_EQ(std::string(list.GetItemText(mid, 3)), "99-9-8 7:5");
    EXPECT_EQ(std::string(list.GetItemText(mid, 4)), "RA");
    // Only presence is checked here; the wording of the type is left open.
    EXPECT_FALSE(std::string(list.GetItemText(mid, 2)).empty());

    // The sort direction is kept in static state, not in this list, so an earlier sort in the same
    // process may have flipped it. The test asks for the coming direction first and derives its
    // expectations from the answer.
    const bool size_first = directory::FileListCtrl::next_sort_ascending(1);
    list.SortColumn(1);
    const auto once = names(list);
    list.SortColumn(1);
    const auto twice = names(list);
    // The rows compare as 0, 2 and 25 KB. With three different numbers, the second sort must be
    // the exact reverse of the first.
    const std::vector<std::string> up{"small.txt", "mid.txt", "big.bmp"};
    const std::vector<std::string> down{"big.bmp", "mid.txt", "small.txt"};
    EXPECT_EQ(once, size_first ? up : down);
    EXPECT_EQ(twice, std::vector<std::string>(once.rbegin(), once.rend()));
    // Each column keeps its own direction; the date sorts on the time stamp.
    const bool date_first = directory::FileListCtrl::next_sort_ascending(3);
    list.SortColumn(3);
    // mid.txt is dated 1999 and the other two were just written, so it comes first when ascending
    // and last, at index 2, when descending.
    EXPECT_EQ(names(list)[date_first ? 0 : 2], "mid.txt");
    EXPECT_EQ(directory::FileListCtrl::sort_column(), 3);
    // Item data survive the sort: the paths still name the items.
    EXPECT_EQ(list.item_path(0), home_ + "/" + names(list)[0]);
}

TEST_F(ControlFixture, SelectAllInvertAndKeepingNothingSelectedAfterAFill) {
    for (const char* n : {"a.txt", "b.txt", "c.txt"}) folders_.file(std::string("home/") + n);
    directory::CDirectoryCtrl& c = make_control();
    directory::FileListCtrl& list = c.panel()->list();
    list.SendMessage(user::WM_COMMAND, directory::ID_SELECT_ALL, 0);
    EXPECT_EQ(list.GetSelectedCount(), 3u);
    // A state of 0 under this mask clears selection and focus on b.txt alone, which leaves a.txt
    // and c.txt selected. Inverting must then select b.txt and nothing else.
    list.SetItemState(1, 0, user::LVIS_SELECTED | user::LVIS_FOCUSED);
    list.SendMessage(user::WM_COMMAND, directory::ID_INVERT_SELECTION, 0);
    EXPECT_EQ(list.GetSelectedCount(), 1u);
    EXPECT_EQ(list.GetNextItem(-1, user::LVNI_SELECTED), 1);
    list.SendMessage(user::WM_COMMAND, directory::ID_REFRESH, 0);
    // A refresh fills the list again, and the old selection must not carry over to the new rows.
    EXPECT_EQ(list.GetSelectedCount(), 0u);
}

// The opener is replaced by one that records its argument, so nothing is really started. The first
// name holds spaces and shell characters and must arrive as one unchanged string; setup.exe and
// the file without an extension must not reach the opener at all.
TEST_F(ControlFixture, OpeningGivesTheOpenerOnePathAndRunsNoProgram) {
    folders_.file("home/a b;rm -rf ~.txt");
    folders_.file("home/setup.exe");
    folders_.file("home/noext");
    std::vector<std::string> opened;
    auto old = directory::FileListCtrl::set_opener([&](const std::string& p) {
        opened.push_back(p);
        return true;
    });
    directory::CDirectoryCtrl& c = make_control();
    directory::FileListCtrl& list = c.panel()->list();
    ASSERT_EQ(names(list), (std::vector<std::string>{"a b;rm -rf ~.txt", "noext", "setup.exe"}));
    list.SendMessage(user::WM_COMMAND, directory::ID_OPEN, 0);  // nothing selected
    EXPECT_TRUE(opened.empty());
    for (int i = 0; i < 3; ++i) list.OpenItem(i);
    // The previous opener returns before the test ends, because the lambda refers to the local
    // vector opened.
    directory::FileListCtrl::set_opener(old);
    EXPECT_EQ(opened, std::vector<std::string>{home_ + "/a b;rm -rf ~.txt"});
}

TEST_F(ControlFixture, PressOnAnItemDragsItsPathAsTextAndUri) {
    folders_.file("home/课件 1.bmp");
    std::vector<std::string> texts, uris;
    // The runner takes the place of the real drag loop, which would wait for mouse movement. It
    // records the data offered and reports a copy.
    auto old = mfc::COleDataSource::set_drag_runner(
        [&](const mfc::COleDataSource& s, user::HWND, mfc::DROPEFFECT allowed) {
            texts.push_back(s.text());
            uris.push_back(s.uri_list());
            EXPECT_EQ(allowed, mfc::DROPEFFECT_COPY | mfc::DROPEFFECT_MOVE | mfc::DROPEFFECT_LINK);
            return mfc::DROPEFFECT_COPY;
        });
    directory::CDirectoryCtrl& c = make_control();
    c.SetListStyle(directory::kViewDetails);
    directory::FileListCtrl& list = c.panel()->list();
    mfc::CRect r;
    // The cast to RECT* comes first so that the message receives the address of the RECT inside
    // the CRect.
    list.SendMessage(user::LVM_GETITEMRECT, 0,
                     reinterpret_cast<mfc::LPARAM>(static_cast<mfc::RECT*>(&r)));
    // The press lands 5 pixels inside the left edge at mid-height of the first row. This one
    // message is enough to start the drag; no mouse move follows.
    list.SendMessage(user::WM_LBUTTONDOWN, user::MK_LBUTTON,
                     user::MAKELPARAM(r.left + 5, (r.top + r.bottom) / 2));
    mfc::COleDataSource::set_drag_runner(old);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0], home_ + "/课件 1.bmp");
    EXPECT_NE(uris[0].find("file://"), std::string::npos);
    // The space in the file name must be escaped in the URI, while the plain text keeps it.
    EXPECT_NE(uris[0].find("%20"), std::string::npos);
    EXPECT_EQ(uris[0].find(' '), std::string::npos);
}

TEST_F(ControlFixture, TreeListsEachNodeOnceAndIgnoresMissingPaths) {
    folders_.folder("home/a/b");
    directory::CDirectoryCtrl& c = make_control();
    directory::ShellTree& tree = c.panel()->tree();
    // The counter is read after the control has opened its start folder, so only further folder
    // reads would change it. Collapsing and expanding again, even twice in a row, must reuse the
    // nodes already there.
    const int before = tree.enumerations();
    const user::HTREEITEM home = tree.GetSelectedItem();
    ASSERT_NE(home, nullptr);
    EXPECT_EQ(tree.item_path(home), home_);
    tree.Expand(home, user::TVE_COLLAPSE);
    tree.Expand(home, user::TVE_EXPAND);
    tree.Expand(home, user::TVE_EXPAND);
    EXPECT_EQ(tree.enumerations(), before);
    tree.SelectPath(home_ + "/nowhere");
    // Selecting a path that does not exist leaves the selection on the home node instead of
    // clearing it.
    EXPECT_EQ(tree.GetSelectedItem(), home);
    // The right-button menu's commands open through the desktop with one argument.
    std::vector<std::pair<std::string, bool>> launched;
    directory::ShellTree::set_launcher([&](const std::string& p, bool containing) {
        launched.emplace_back(p, containing);
        return true;
    });
    EXPECT_TRUE(tree.RunMenuCommand(home, directory::ShellTree::MenuCommand::kOpen));
    EXPECT_TRUE(tree.RunMenuCommand(home, directory::ShellTree::MenuCommand::kOpenContaining));
    directory::ShellTree::set_launcher(nullptr);
    // Both commands pass the item's own path; the flag alone tells the launcher to open the
    // containing folder.
    EXPECT_EQ(launched, (std::vector<std::pair<std::string, bool>>{{home_, false}, {home_, true}}));
}

TEST(DirectoryResources, ListMenuInItsOrder) {
    const user::ResourceTable* t = user::resources_of(directory::resource_module());
    ASSERT_NE(t, nullptr);
    const user::MenuData* menu = t->menu(directory::IDR_LIST_MENU);
    ASSERT_NE(menu, nullptr);
    std::vector<user::UINT> ids;
    for (const user::MenuItemData& i : menu->items.at(0).popup) ids.push_back(i.id);
    // An id of 0 marks an entry without a command of its own. The one at position 12 holds the
    // submenu whose five ids are checked next, so inserting an entry above it shifts that index.
    EXPECT_EQ(ids, (std::vector<user::UINT>{32775, 0, 32776, 32777, 0, 32782, 32769, 32770, 32771,
                                            32772, 0, 32787, 0, 32780}));
    std::vector<user::UINT> types;
    for (const user::MenuItemData& i : menu->items.at(0).popup.at(12).popup) types.push_back(i.id);
    EXPECT_EQ(types, (std::vector<user::UINT>{32781, 32783, 32784, 32785, 32786}));
    EXPECT_EQ(user::command_tooltip(32781), "只显示图形文件");
    const user::CursorData* v = t->cursor(directory::IDC_CURSOR_V);
    const user::CursorData* h = t->cursor(directory::IDC_CURSOR_H);
    // Both cursors must be found before their hot spots are read through the pointers.
    ASSERT_TRUE(v && h);
    EXPECT_EQ(v->hot_spot.x, 16);
    EXPECT_EQ(v->hot_spot.y, 15);
    EXPECT_EQ(h->hot_spot.x, 15);
    EXPECT_EQ(h->hot_spot.y, 15);
    EXPECT_EQ(v->image.width, 32);
}

// Adds a property page to the control fixture. As a member of the derived class, page_ is
// destroyed before the base class's members, so the page goes before the control it was given.
class PageFixture : public ControlFixture {
protected:
    // The control has to exist before the page is attached, and the page is attached before it is
    // created so that its fields can start with the control's values. EXPECT is used because a
    // fatal assertion cannot leave a function that returns a reference.
    directory::CDirectoryPropPage& open_page() {
        make_control();
        page_.SetControl(control_.get());
        EXPECT_TRUE(page_.Create(&host_));
        return page_;
    }
    directory::CDirectoryPropPage page_;
};

TEST_F(PageFixture, OpensWithTheControlsValuesAndEnablesByTheCheckBox) {
    directory::CDirectoryPropPage& page = open_page();
    mfc::CString text;
    page.GetDlgItemText(directory::IDC_FILE_PATH, text);
    EXPECT_EQ(std::string(text), home_);
    page.GetDlgItemText(directory::IDC_WIDTH_FACT, text);
    EXPECT_EQ(std::string(text), "0.4");
    EXPECT_EQ(page.GetCaption(), mfc::CString("General"));
    auto enabled = [&](int id) { return page.GetDlgItem(id)->IsWindowEnabled() != 0; };
    for (int id : {207, 208, 209, 213}) EXPECT_TRUE(enabled(id)) << id;
    // The command acts as a click: it flips the box and updates the four dependent fields. One
    // click unchecks and disables, the next restores both.
    page.SendMessage(user::WM_COMMAND, directory::IDC_SHOW_FILELIST, 0);
    for (int id : {207, 208, 209, 213}) EXPECT_FALSE(enabled(id)) << id;
    EXPECT_EQ(page.IsDlgButtonChecked(directory::IDC_SHOW_FILELIST), 0u);
    page.SendMessage(user::WM_COMMAND, directory::IDC_SHOW_FILELIST, 0);
    for (int id : {207, 208, 209, 213}) EXPECT_TRUE(enabled(id)) << id;
}

TEST_F(PageFixture, ApplyWritesBackAndRefusesAWidthOutsideZeroToOne) {
    directory::CDirectoryPropPage& page = open_page();
    page.SetDlgItemText(directory::IDC_WIDTH_FACT, "0.75");
    page.SetDlgItemText(directory::IDC_FILE_EXT, "*.bmp");
    ASSERT_TRUE(page.Apply());
    EXPECT_DOUBLE_EQ(control_->GetWidthFact(), 0.75);
    EXPECT_EQ(control_->GetFileExt(), "*.bmp");
    // One value above the range, one below it and one that is no number. Each refusal shows a
    // message box that blocks Apply, so the driver must be ready to press OK beforehand.
    for (const char* bad : {"1.5", "-0.1", "abc"}) {
        ModalDriver driver;
        driver.press_next(QMessageBox::Ok);
        page.SetDlgItemText(directory::IDC_WIDTH_FACT, bad);
        // A valid extension goes along with the bad width. Since *.bmp must survive, Apply has to
        // check before it writes and may not store half of the page.
        page.SetDlgItemText(directory::IDC_FILE_EXT, "*.gif");
        EXPECT_FALSE(page.Apply()) << bad;
        EXPECT_DOUBLE_EQ(control_->GetWidthFact(), 0.75) << bad;
        EXPECT_EQ(control_->GetFileExt(), "*.bmp") << bad;
    }
}

TEST_F(PageFixture, BrowseOpensThePickerAtTheTypedFolderAndTakesItsChoice) {
    folders_.folder("home/data/inner");
    directory::CDirectoryPropPage& page = open_page();
    std::vector<std::string> opened_at;
    directory::FilePathExDlg::set_answer_for_test([&](directory::FilePathExDlg& picker) {
        opened_at.push_back(picker.GetPath());
        // The path is recorded first, so the size is 1 during the first call: that one is accepted
        // and the second is cancelled.
        return opened_at.size() == 1 ? user::IDOK : user::IDCANCEL;
    });
    page.SetDlgItemText(directory::IDC_FILE_PATH, (home_ + "/data/inner").c_str());
    page.SendMessage(user::WM_COMMAND, directory::IDC_BROWSE, 0);
    mfc::CString text;
    page.GetDlgItemText(directory::IDC_FILE_PATH, text);
    EXPECT_EQ(std::string(text), home_ + "/data/inner");
    // Accepting updates both the visible field and the page's own variable.
    EXPECT_EQ(std::string(page.m_filePath), home_ + "/data/inner");
    // Cancel leaves the field as it was.
    page.SetDlgItemText(directory::IDC_FILE_PATH, (home_ + "/data").c_str());
    page.SendMessage(user::WM_COMMAND, directory::IDC_BROWSE, 0);
    // The hook is cleared here because it refers to the local opened_at.
    directory::FilePathExDlg::set_answer_for_test(nullptr);
    page.GetDlgItemText(directory::IDC_FILE_PATH, text);
    EXPECT_EQ(std::string(text), home_ + "/data");
    EXPECT_EQ(opened_at, (std::vector<std::string>{home_ + "/data/inner", home_ + "/data"}));
}

// A picker that presses OK as soon as it is open.
class AnsweringPicker : public directory::FilePathExDlg {
public:
    using FilePathExDlg::FilePathExDlg;
    // OK is posted, not sent: it waits in the queue until initialisation has finished and the
    // modal loop runs. Sending it would handle OK while the dialog is still being set up.
    mfc::BOOL OnInitDialog() override {
        const mfc::BOOL r = FilePathExDlg::OnInitDialog();
        PostMessage(user::WM_COMMAND, user::IDOK, 0);
        return r;
    }
};

TEST_F(ControlFixture, PickerStartsAtTheFolderAndRefusesOkWithoutOne) {
    folders_.folder("home/data");
    make_control();
    AnsweringPicker picker(home_ + "/data");
    ASSERT_EQ(picker.DoModal(), user::IDOK);
    EXPECT_EQ(picker.GetPath(), home_ + "/data");

    // This picker is created without a modal loop and initialised by a direct call, so its
    // starting path can be read with no dialog to answer.
    directory::FilePathExDlg empty("");
    empty.Create(102u, nullptr);
    empty.OnInitDialog();
    // Opening without a path selects the first root, whose folder then counts.
    EXPECT_EQ(empty.GetPath(), folders_.root());
}

}  // namespace
