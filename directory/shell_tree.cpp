/*
 * Shows folders as a tree and keeps a record with the path behind each item. PopulateAndOpen adds
 * the roots and hands over to SelectPath, which walks down one level at a time. Each new selection
 * comes back through OnSelChanged, which records the path, lists the subfolders and, if notices
 * are on, tells the parent, so one walk can send several notices. Items point to records owned by
 * m_items, which must live as long as the items do.
 */
#include "directory/shell_tree.h"

#include <QClipboard>
#include <QGuiApplication>
#include <cstdio>

#include "directory/file_name.h"
#include "directory/paths.h"
#include "directory/pictures.h"
#include "directory/resource_ids.h"
#include "platform/base/letter_case.h"
#include "platform/shell/desktop_open.h"
#include "platform/shell/shell_folder.h"
#include "platform/shell/shell_types.h"
#include "platform/text/qtext.h"
#include "platform/user/input.h"
#include "platform/user/menus.h"

namespace directory {

namespace user = platform::user;
namespace mfc = platform::mfc;
namespace shell = platform::shell;

namespace {

// Positions in the image list; AttachSystemImages must add its pictures in this order.
constexpr int kImageFolder = 0;
constexpr int kImageOpenFolder = 1;
constexpr int kImageDrive = 2;
constexpr int kImageHome = 3;

// One chooser shared by all trees; while it is empty, the real menu is shown.
ShellTree::MenuChooser& chooser() {
    static ShellTree::MenuChooser c;
    return c;
}

ShellTree::Launcher& launcher() {
    static ShellTree::Launcher l;
    return l;
}

user::ArgbImage argb_of(const shell::ShellIcon& icon) {
    user::ArgbImage a;
    a.width = icon.width;
    a.height = icon.height;
    a.pixels = icon.pixels;
    return a;
}

// A plain folder in case the theme has none.
user::ArgbImage drawn_folder(bool open) {
    user::ArgbImage a;
    a.width = a.height = 16;
    a.pixels.assign(256, 0);
    auto set = [&](int x, int y, std::uint32_t c) {
        a.pixels[static_cast<std::size_t>(y * 16 + x)] = c;
    };
    for (int x = 1; x <= 6; ++x) set(x, 3, 0xFFA07820);
    // Rows 4 to 13 form the body inside a dark outline; an open folder differs in rows 5 and 6,
    // which turn light. Pixel (1, 4) is index 4 * 16 + 1 = 65.
    for (int y = 4; y <= 13; ++y)
        for (int x = 1; x <= 14; ++x)
            set(x, y,
                (y == 4 || y == 13 || x == 1 || x == 14) ? 0xFFA07820
                : open && y < 7                          ? 0xFFFFF0B0
                                                         : 0xFFE8C050);
    return a;
}

}  // namespace

BEGIN_MESSAGE_MAP(ShellTree, platform::mfc::CTreeCtrl)
ON_NOTIFY_REFLECT(user::TVN_ITEMEXPANDING, OnItemExpanding)
ON_NOTIFY_REFLECT_EX(user::TVN_SELCHANGED, OnSelChanged)
ON_NOTIFY_REFLECT(user::NM_RCLICK, OnRClick)
END_MESSAGE_MAP()

ShellTree::ShellTree() = default;

ShellTree::~ShellTree() {
    // Members are destroyed after this body, so the control lets go of the image list before
    // m_images goes.
    if (m_hWnd != nullptr) SetImageList(nullptr, user::TVSIL_NORMAL);
}

void ShellTree::set_menu_chooser(MenuChooser c) { chooser() = std::move(c); }
void ShellTree::set_launcher(Launcher l) { launcher() = std::move(l); }

void ShellTree::AttachSystemImages() {
    // The list is built once; a later call just attaches it again. A picture is added even where
    // the theme has none, since a skipped entry would shift the indices after it.
    if (m_images.m_hImageList == nullptr) {
        m_images.Create(16, 16, user::ILC_MASK, 4, 4);
        const shell::ShellIcon folder = shell::standard_icon(shell::StandardIcon::kFolder, 16);
        const shell::ShellIcon drive = shell::standard_icon(shell::StandardIcon::kDrive, 16);
        const shell::ShellIcon home = shell::standard_icon(shell::StandardIcon::kHome, 16);
        const user::ArgbImage closed = folder.empty() ? drawn_folder(false) : argb_of(folder);
        user::imagelist_add_argb(m_images.m_hImageList, closed);
        user::imagelist_add_argb(m_images.m_hImageList,
                                 folder.empty() ? drawn_folder(true) : closed);
        user::imagelist_add_argb(m_images.m_hImageList, drive.empty() ? closed : argb_of(drive));
        user::imagelist_add_argb(m_images.m_hImageList, home.empty() ? closed : argb_of(home));
    }
    SetImageList(&m_images, user::TVSIL_NORMAL);
}

HTREEITEM ShellTree::insert_folder(HTREEITEM parent, const std::string& name,
                                   const std::string& path, bool has_children, int image) {
    auto data = std::make_unique<TreeItemData>();
    data->path = path;
    user::TVINSERTSTRUCT tvi;
    tvi.hParent = parent;
    tvi.hInsertAfter = user::TVI_LAST;
    tvi.item.mask = user::TVIF_TEXT | user::TVIF_IMAGE | user::TVIF_SELECTEDIMAGE |
                    user::TVIF_PARAM | user::TVIF_CHILDREN;
    tvi.item.pszText = const_cast<char*>(name.c_str());
    tvi.item.iImage = image;
    tvi.item.iSelectedImage = image == kImageFolder ? kImageOpenFolder : image;
    tvi.item.cChildren = has_children ? 1 : 0;
    // The item keeps a raw pointer while m_items takes the ownership. Each record has its own heap
    // block, so the vector can grow without moving it; if the insert fails, data frees the record
    // on return.
    tvi.item.lParam = reinterpret_cast<LPARAM>(data.get());
    const HTREEITEM item = InsertItem(&tvi);
    if (item != nullptr) m_items.push_back(std::move(data));
    return item;
}

ShellTree::TreeItemData* ShellTree::data_of(HTREEITEM hItem) const {
    return hItem != nullptr ? reinterpret_cast<TreeItemData*>(GetItemData(hItem)) : nullptr;
}

std::string ShellTree::item_path(HTREEITEM hItem) const {
    const TreeItemData* d = data_of(hItem);
    return d != nullptr ? d->path : std::string();
}

void ShellTree::ExpandOnce(HTREEITEM hItem) {
    TreeItemData* d = data_of(hItem);
    if (d == nullptr || d->expanded_once) return;
    // Set before the listing, so a folder without subfolders counts as done too and is not read
    // again.
    d->expanded_once = true;
    ++m_nEnumerations;
    const std::string folder = d->path;
    for (const shell::ShellItem& child : shell::shell_children(folder))
        insert_folder(hItem, child.name, child.path, child.has_subfolders, kImageFolder);
}

void ShellTree::PopulateAndOpen(const std::string& path) {
    // The items go first: they point to records in m_items, and a notice sent during the deletion
    // may still read them.
    DeleteAllItems();
    m_items.clear();
    const std::string home = shell::home_folder();
    for (const shell::ShellItem& root : shell::shell_roots()) {
        const int image = root.path == "/"    ? kImageDrive
                          : root.path == home ? kImageHome
                                              : kImageFolder;
        insert_folder(user::TVI_ROOT, root.name, root.path, root.has_subfolders, image);
    }
    const HTREEITEM first = GetRootItem();
    if (first != nullptr) {
        ExpandOnce(first);
        Expand(first, user::TVE_EXPAND);
        // Leaves the first root selected if SelectPath then rejects the path.
        SelectItem(first);
    }
    SelectPath(path);
}

HTREEITEM ShellTree::find_child(HTREEITEM parent, const std::string& name) const {
    HTREEITEM no_case = nullptr;
    for (HTREEITEM i = parent != nullptr ? GetChildItem(parent) : GetRootItem(); i != nullptr;
         i = GetNextSiblingItem(i)) {
        const std::string text = static_cast<const char*>(GetItemText(i));
        if (text == name) return i;
        // Keeps the first match that differs in case while the search for an exact one goes on:
        // with "Music" listed before "music", asking for "music" still finds the second.
        if (no_case == nullptr && platform::base::compare_no_case(text, name) == 0) no_case = i;
    }
    return no_case;
}

void ShellTree::SelectPath(const std::string& given) {
    const std::string path = to_posix_path(given);
    if (path.empty() || path[0] != '/' || !FileName(path).Exists()) return;
    // The root whose path is the longest prefix of the path.
    HTREEITEM best = nullptr;
    std::size_t best_length = 0;
    for (HTREEITEM r = GetRootItem(); r != nullptr; r = GetNextSiblingItem(r)) {
        const std::string root = item_path(r);
        // "/" needs its own test because no second slash follows it. For other roots the next
        // character must be a slash, so /data is no prefix of /database. With the roots / and
        // /home/me, /home/me/docs picks the longer one, of length 8, and the walk begins at docs.
        const bool prefix = root == "/" || path == root ||
                            (path.size() > root.size() && path.compare(0, root.size(), root) == 0 &&
                             path[root.size()] == '/');
        if (prefix && (best == nullptr || root.size() > best_length)) {
            best = r;
            best_length = root.size();
        }
    }
    if (best == nullptr) return;
    EnsureVisible(best);
    SelectItem(best);
    ExpandOnce(best);
    std::size_t at = best_length;
    HTREEITEM current = best;
    // For /usr/share/icons under the root /, the walk starts at index 1 and takes usr, share and
    // icons. Repeated and trailing slashes are skipped, and a level that is not found leaves the
    // deepest one reached selected.
    while (at < path.size()) {
        while (at < path.size() && path[at] == '/') ++at;
        if (at >= path.size()) break;
        const std::size_t end = path.find('/', at);
        const std::string part =
            path.substr(at, end == std::string::npos ? std::string::npos : end - at);
        at = end == std::string::npos ? path.size() : end;
        // The children must be in the tree before find_child can look for them.
        ExpandOnce(current);
        Expand(current, user::TVE_EXPAND);
        const HTREEITEM next = find_child(current, part);
        if (next == nullptr) break;
        EnsureVisible(next);
        SelectItem(next);
        current = next;
    }
}

void ShellTree::OnItemExpanding(user::NMHDR* pNMHDR, LRESULT* pResult) {
    const auto* nm = reinterpret_cast<const user::NMTREEVIEW*>(pNMHDR);
    ExpandOnce(nm->itemNew.hItem);
    *pResult = 0;
}

// With notices on, the TRUE return keeps TVN_SELCHANGED from the parent, which gets
// WM_FOLDERCHANGED in its place. That message carries a pointer into m_path, which the next
// selection overwrites, so a receiver that keeps the path has to copy it. If no item is selected,
// the path becomes empty.
BOOL ShellTree::OnSelChanged(user::NMHDR* pNMHDR, LRESULT* pResult) {
    const auto* nm = reinterpret_cast<const user::NMTREEVIEW*>(pNMHDR);
    m_path = item_path(nm->itemNew.hItem);
    ExpandOnce(nm->itemNew.hItem);
    *pResult = 0;
    if (m_bNotify == 1) {
        if (CWnd* parent = GetParent())
            parent->SendMessage(WM_FOLDERCHANGED, reinterpret_cast<WPARAM>(m_path.c_str()), 0);
    }
    // The picker, which does not take notices, reads the path from its own handler.
    return m_bNotify == 1;
}

bool ShellTree::RunMenuCommand(HTREEITEM hItem, MenuCommand command) {
    const std::string path = item_path(hItem);
    if (path.empty() || command == MenuCommand::kNone) return true;
    const std::string utf8 = disk_path(path);
    if (command == MenuCommand::kCopyPath) {
        if (QGuiApplication::clipboard() != nullptr)
            QGuiApplication::clipboard()->setText(platform::text::to_qstring(path));
        return true;
    }
    const bool containing = command == MenuCommand::kOpenContaining;
    // A launcher, if set, stands in for both desktop calls and tells them apart by the flag.
    const bool ok = launcher()   ? launcher()(utf8, containing)
                    : containing ? shell::open_containing_folder(utf8)
                                 : shell::open_with_desktop(utf8);
    if (!ok) {
        char text[64];
        std::snprintf(text, sizeof text, "InvokeCommand failed. hr=%lx", 0x80004005UL);
        MessageBox(text);
    }
    return ok;
}

void ShellTree::ShowMenu(HTREEITEM hItem, CPoint screen) {
    MenuCommand command = MenuCommand::kNone;
    if (chooser()) {
        command = chooser()(hItem);
    } else {
        mfc::CMenu menu;
        if (!menu.CreatePopupMenu()) return;
        menu.AppendMenu(user::MF_STRING, 1, "打开(&O)");
        menu.AppendMenu(user::MF_STRING, 2, "打开所在的文件夹(&F)");
        menu.AppendMenu(user::MF_SEPARATOR);
        menu.AppendMenu(user::MF_STRING, 3, "复制路径(&C)");
        // With notices on, the menu belongs to the window above the parent; otherwise to the
        // parent. If that window is missing, the tree itself is the owner.
        CWnd* owner =
            m_bNotify == 1 && GetParent() != nullptr && GetParent()->GetParent() != nullptr
                ? GetParent()->GetParent()
                : (m_bNotify == 1 ? nullptr : GetParent());
        // TPM_RETURNCMD gives back the chosen id instead of sending WM_COMMAND, so the ids 1 to 3
        // are private to this menu; 0, for a dismissed menu, becomes kNone.
        const BOOL chosen = menu.TrackPopupMenu(user::TPM_RIGHTBUTTON | user::TPM_RETURNCMD,
                                                screen.x, screen.y, owner ? owner : this);
        command = chosen == 1   ? MenuCommand::kOpen
                  : chosen == 2 ? MenuCommand::kOpenContaining
                  : chosen == 3 ? MenuCommand::kCopyPath
                                : MenuCommand::kNone;
    }
    RunMenuCommand(hItem, command);
}

void ShellTree::OnRClick(user::NMHDR*, LRESULT* pResult) {
    *pResult = 0;
    user::POINT screen{};
    user::GetCursorPos(&screen);
    CPoint client(screen.x, screen.y);
    ScreenToClient(&client);
    UINT flags = 0;
    const HTREEITEM hit = HitTest(client, &flags);
    // The menu acts on the item under the pointer, which need not be the selected one; clicks on
    // the expand button or empty space are ignored.
    if (hit == nullptr || !(flags & (user::TVHT_ONITEMICON | user::TVHT_ONITEMLABEL))) return;
    ShowMenu(hit, CPoint(screen.x, screen.y));
}

}  // namespace directory
