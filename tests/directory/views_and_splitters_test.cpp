// What a user meets in the panel beyond the list's texts: thumbnails in their colours, a
// folder's icon apart from a file's, the splitters dragged, the hover frame.
#include <gtest/gtest.h>

#include <cstring>

#include "directory/resource_ids.h"
#include "platform/base/letter_case.h"
#include "platform/shell/shell_types.h"
#include "platform/user/imagelist.h"
#include "platform/user/input.h"
#include "tests/directory/control_fixture.h"
#include "tests/support/experiment_writer.h"

namespace {

using directory_test::ControlFixture;
using directory_test::pump;
namespace user = platform::user;
namespace mfc = platform::mfc;

// Reads one item's image index by message. The mask limits the request to the image, and the list
// writes the answer into lvi, so item has to be an existing row for the result to mean anything.
int image_of(directory::FileListCtrl& list, int item) {
    user::LVITEM lvi;
    lvi.mask = user::LVIF_IMAGE;
    lvi.iItem = item;
    list.SendMessage(user::LVM_GETITEM, 0, reinterpret_cast<mfc::LPARAM>(&lvi));
    return lvi.iImage;
}

TEST_F(ControlFixture, ThumbnailsKeepThePicturesColours) {
    // The picture's colour is given with red in the low byte, while the cell's pixels below hold
    // red in bits 16 to 23. A mix-up of the two orders would turn the middle blue and fail the
    // test.
    folders_.file("home/red.bmp", make_bmp(16, 16, 0x0000FF));
    directory::CDirectoryCtrl& c = make_control();
    c.SendMessage(user::WM_COMMAND, directory::ID_VIEW_THUMBNAILS, 0);
    directory::FileListCtrl& list = c.panel()->list();
    ASSERT_EQ(list.GetItemCount(), 1);
    const auto images = reinterpret_cast<user::HIMAGELIST>(
        list.SendMessage(user::LVM_GETIMAGELIST, user::LVSIL_NORMAL, 0));
    // An image index counts only within the list it belongs to. A picture 16 wide centred in a
    // cell 64 wide covers columns 24 to 39, so column 32 falls on it and column 2 beside it.
    const user::ArgbImage cell = user::imagelist_image(images, image_of(list, 0));
    ASSERT_EQ(cell.width, 64);
    // The 16 x 16 picture sits in the middle of the cell at its own size.
    const std::uint32_t middle = cell.at(32, 32);
    // Bounds rather than exact values: the middle has to be clearly red, not bit for bit the
    // colour written to the file.
    EXPECT_GT((middle >> 16) & 0xFF, 200u);
    EXPECT_LT((middle >> 8) & 0xFF, 60u);
    EXPECT_LT(middle & 0xFF, 60u);
    const std::uint32_t corner = cell.at(2, 2);  // the window colour around it
    // The mask drops the top byte, so only the three colour channels are compared.
    EXPECT_EQ(corner & 0xFFFFFF, 0xFFFFFFu);
}

TEST_F(ControlFixture, FoldersAndNamesWithoutExtensionGetTheirOwnIcons) {
    folders_.file("home/README");
    folders_.folder("home/pictures");
    folders_.file("home/NOTES");
    directory::CDirectoryCtrl& c = make_control();
    directory::FileListCtrl& list = c.panel()->list();
    ASSERT_EQ(list.GetItemCount(), 3);  // NOTES, README, pictures
    // The indexes are compared with each other, not with fixed numbers, so the order of icons in
    // the image list does not matter.
    EXPECT_EQ(image_of(list, 0), image_of(list, 1));
    EXPECT_NE(image_of(list, 0), image_of(list, 2));
    // The type names tell them apart too, with or without a look at the disk.
    const std::string folder = home_ + "/pictures", file = home_ + "/README";
    EXPECT_EQ(platform::shell::file_type_name(folder, true),
              platform::shell::file_type_name(folder));
    EXPECT_EQ(platform::shell::file_type_name(file, false), platform::shell::file_type_name(file));
    EXPECT_NE(platform::shell::file_type_name(folder), platform::shell::file_type_name(file));
}

class SplitterFixture : public ControlFixture {
protected:
    // The panel is sized again to exactly 600 x 400, since the expected positions in the tests
    // count from that width. The pump lets queued messages arrive before any rectangle is read.
    directory::NewDlg& panel_of_600() {
        directory::CDirectoryCtrl& c = make_control(600, 400);
        directory::NewDlg& p = *c.panel();
        p.MoveWindow(0, 0, 600, 400);
        pump();
        return p;
    }
    // Window rectangles come in screen coordinates. They are turned into the panel's client
    // coordinates, the ones the mouse messages and the splitter zones use.
    static mfc::CRect rect(directory::NewDlg& p, mfc::CWnd& w) {
        mfc::CRect r;
        w.GetWindowRect(&r);
        p.ScreenToClient(&r);
        return r;
    }
    // Sends press, move and release straight to the panel, so no real cursor is involved. Both
    // points are in its client coordinates, and the release carries no button flag because the
    // button is already up by then.
    static void drag(directory::NewDlg& p, mfc::CPoint from, mfc::CPoint to) {
        p.SendMessage(user::WM_LBUTTONDOWN, user::MK_LBUTTON, user::MAKELPARAM(from.x, from.y));
        p.SendMessage(user::WM_MOUSEMOVE, user::MK_LBUTTON, user::MAKELPARAM(to.x, to.y));
        p.SendMessage(user::WM_LBUTTONUP, 0, user::MAKELPARAM(to.x, to.y));
    }
};

TEST_F(SplitterFixture, DraggingTheVerticalBarMovesTreeListAndPreview) {
    directory::NewDlg& p = panel_of_600();
    const mfc::CRect tree = rect(p, p.tree());
    // Grabbed 2 pixels left of the bar, inside its widened zone.
    drag(p, mfc::CPoint(203, tree.top + 40), mfc::CPoint(300, tree.top + 40));
    EXPECT_FALSE(p.dragging());
    const mfc::CRect t = rect(p, p.tree()), l = rect(p, p.list());
    EXPECT_EQ(t.left, 5);
    // The drop point becomes the bar's left edge and the 2 pixels of the grab are not added: the
    // tree runs from 5 to 300, thus 295 wide.
    EXPECT_EQ(t.Width(), 295);
    EXPECT_EQ(t.Height(), tree.Height());
    EXPECT_EQ(p.vertical_zone().left, 300 - 3);
    EXPECT_EQ(l.left, 305);
    // The bar takes 300 to 305, and the list runs from there to 585, which leaves 15 pixels at the
    // panel's right.
    EXPECT_EQ(l.Width(), 600 - 320);
    // The horizontal bar is as wide as the tree, and its zone adds 3 pixels at either end.
    EXPECT_EQ(p.horizontal_zone().Width(), 295 + 6);
}

TEST_F(SplitterFixture, DraggingTheHorizontalBarGivesTheTreeAndPreviewNewHeights) {
    directory::NewDlg& p = panel_of_600();
    const mfc::CRect tree = rect(p, p.tree());
    const mfc::CRect zone = p.horizontal_zone();
    EXPECT_EQ(zone.top, tree.bottom);
    EXPECT_EQ(zone.left, 5 - 3);  // widened to the left and the right only
    const int y = tree.bottom - 60;
    // Pressed 2 pixels below the tree's edge and released 60 above it: the tree's bottom lands
    // exactly on y, again without the grab's offset.
    drag(p, mfc::CPoint(50, tree.bottom + 2), mfc::CPoint(50, y));
    const mfc::CRect t = rect(p, p.tree());
    EXPECT_EQ(t.Height(), y - tree.top);
    EXPECT_EQ(t.Width(), tree.Width());
    EXPECT_EQ(p.horizontal_zone().top, y);
    // A press elsewhere drags nothing.
    drag(p, mfc::CPoint(400, tree.top + 10), mfc::CPoint(420, tree.top + 10));
    EXPECT_EQ(rect(p, p.tree()), t);
}

TEST_F(ControlFixture, TheItemUnderTheMouseCarriesTheFrame) {
    folders_.file("home/a.txt");
    folders_.file("home/b.txt");
    directory::CDirectoryCtrl& c = make_control();
    c.SetListStyle(directory::kViewDetails);
    directory::FileListCtrl& list = c.panel()->list();
    EXPECT_EQ(list.hot_item(), -1);
    mfc::CRect r;
    // wParam 1 names the second item, b.txt. Its rectangle is fetched from the list so that the
    // mouse position does not depend on row height or font.
    list.SendMessage(user::LVM_GETITEMRECT, 1,
                     reinterpret_cast<mfc::LPARAM>(static_cast<mfc::RECT*>(&r)));
    list.SendMessage(user::WM_MOUSEMOVE, 0, user::MAKELPARAM(r.left + 3, (r.top + r.bottom) / 2));
    EXPECT_EQ(list.hot_item(), 1);
    // Item 1 is the last row, so 200 pixels below it there is no item.
    list.SendMessage(user::WM_MOUSEMOVE, 0, user::MAKELPARAM(r.left + 3, r.bottom + 200));
    EXPECT_EQ(list.hot_item(), 1);  // off every item: the frame stays where it was
}

TEST(FileListModel, TextOrderIgnoresTheCaseOfSingleByteLettersOnly) {
    // The strings starting with 0x81 hold double-byte characters whose second byte equals the code
    // of A or a. Folding case byte by byte would make "\x81\x41" and "\x81\x61" equal. A plain Z
    // or z after such a character is still a letter of its own.
    const char* texts[] = {"apple", "Banana", "banana",   "ab",       "abc",       "Z",        "a",
                           "",      "课件",   "\x81\x41", "\x81\x61", "\x81\x41Z", "\x81\x41z"};
    // compare_text_no_case may return any magnitude, so it is reduced to -1, 0 or 1 before the
    // comparison. Each text meets each other one in both orders, and itself as well.
    auto sign = [](int v) { return v < 0 ? -1 : (v > 0 ? 1 : 0); };
    for (const char* a : texts)
        for (const char* b : texts)
            EXPECT_EQ(sign(directory::compare_text_no_case(a, b)),
                      platform::base::compare_no_case(a, b))
                << a << " / " << b;
}

}  // namespace

namespace {

// The tree's right-button menu: on an item's label it is offered for that item's folder, on
// empty space not at all.
TEST_F(ControlFixture, TreeMenuComesOnlyOverAnItem) {
    directory::CDirectoryCtrl& c = make_control();
    directory::ShellTree& tree = c.panel()->tree();
    std::vector<std::string> asked;
    // The chooser takes the place of the menu: it notes the folder it is offered for and picks no
    // command. It is set for the class, not for this tree, and refers to locals of the test.
    directory::ShellTree::set_menu_chooser([&](user::HTREEITEM item) {
        asked.push_back(tree.item_path(item));
        return directory::ShellTree::MenuCommand::kNone;
    });
    // NMHDR has no room for a position, so the cursor is moved, in screen coordinates, before the
    // notification is sent. The message goes to the panel, since a control notifies its parent.
    auto right_click_at = [&](mfc::CPoint client) {
        mfc::CPoint screen = client;
        tree.ClientToScreen(&screen);
        user::SetCursorPos(screen.x, screen.y);
        user::NMHDR nm;
        nm.hwndFrom = tree.m_hWnd;
        nm.idFrom = directory::IDC_TREE;
        nm.code = user::NM_RCLICK;
        c.panel()->SendMessage(user::WM_NOTIFY, directory::IDC_TREE,
                               reinterpret_cast<mfc::LPARAM>(&nm));
    };
    mfc::CRect label;
    const user::HTREEITEM home = tree.GetSelectedItem();
    // The label's rectangle: the request carries the item in the rectangle's place.
    std::memcpy(static_cast<void*>(static_cast<mfc::RECT*>(&label)), &home, sizeof home);
    // wParam 1 asks for the label's text only, not the whole row. On return the rectangle has
    // replaced the item handle stored in it.
    ASSERT_TRUE(tree.SendMessage(user::TVM_GETITEMRECT, 1,
                                 reinterpret_cast<mfc::LPARAM>(static_cast<mfc::RECT*>(&label))));
    right_click_at(mfc::CPoint(label.left + 2, (label.top + label.bottom) / 2));
    mfc::CRect client;
    tree.GetClientRect(&client);
    right_click_at(mfc::CPoint(client.right - 3, client.bottom - 3));
    // Taken out before the list and the references it captured go out of scope.
    directory::ShellTree::set_menu_chooser(nullptr);
    // Exactly one entry: the click on the label gave the home folder, and the one near the bottom
    // right corner added nothing.
    EXPECT_EQ(asked, std::vector<std::string>{home_});
}

}  // namespace
