/*
 * Shows one folder's files in a list view with five columns, four standard views and a thumbnail
 * view. Most changes of view, filter or folder end in Fill, which reads the folder again, builds
 * the images and inserts the rows. Each row's item data is its index in m_entries, and this link
 * lets SortColumn find the entry behind a row after the rows have moved. Opening goes through a
 * replaceable function shared by all lists. The remaining handlers answer menu states, start drags
 * and draw a frame around the item under the mouse.
 */
#include "directory/file_list_ctrl.h"

#include <cstdio>
#include <unordered_map>

#include "directory/paths.h"
#include "directory/resource_ids.h"
#include "directory/resources.h"
#include "imaging/multi_picture.h"
#include "platform/base/letter_case.h"
#include "platform/fs/find_file.h"
#include "platform/mfc/data_source.h"
#include "platform/mfc/dc_windows.h"
#include "platform/shell/desktop_open.h"
#include "platform/shell/shell_types.h"
#include "platform/user/icons.h"
#include "platform/user/imagelist.h"

namespace directory {

namespace user = platform::user;
namespace gdi = platform::gdi;
namespace mfc = platform::mfc;
using mfc::LRESULT;

// Sort column and directions are static, so all lists share them. A direction is the one the next
// sort of that column will use.
int FileListCtrl::s_nSortColumn = -1;
BOOL FileListCtrl::s_bAscending[5] = {TRUE, TRUE, TRUE, TRUE, TRUE};

namespace {

constexpr COLORREF kListGrey = 0xC0C0C0;

// A function-local static is made on first use, so it does not depend on the start-up order of
// other globals. An empty opener means the desktop's.
FileListCtrl::Opener& opener() {
    static FileListCtrl::Opener o;
    return o;
}

bool desktop_opener(const std::string& utf8) { return platform::shell::open_with_desktop(utf8); }

// The lower-case extension with its dot; "" without one.
std::string extension_of(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    const std::size_t dot = path.find_last_of('.');
    // A dot before the last slash belongs to a folder name: "/a.b/readme" has no extension, while
    // "/a.b/x.JPG" gives ".jpg".
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return {};
    return platform::base::fold_case(path.substr(dot));
}

// Turns the list's redrawing off for a scope and repaints it whole at the end.
class RedrawOff {
public:
    explicit RedrawOff(CWnd& wnd) : wnd_(wnd) { wnd_.SendMessage(user::WM_SETREDRAW, FALSE, 0); }
    ~RedrawOff() {
        wnd_.SendMessage(user::WM_SETREDRAW, TRUE, 0);
        // Changes made while redrawing was off have not been painted, so the window is marked for
        // repainting here.
        wnd_.Invalidate(FALSE);
    }
    // A copy would turn redrawing on again when the first of the two is destroyed.
    RedrawOff(const RedrawOff&) = delete;
    RedrawOff& operator=(const RedrawOff&) = delete;

private:
    CWnd& wnd_;
};

// Takes the place of an item's data during a sort. It carries the column text and the entry to
// compare, and m_data keeps the original data so that it can be put back.
struct SortItemData {
    std::string m_text;
    const FileEntry* m_entry = nullptr;
    LPARAM m_data = 0;
};

// Called by the list view with two item data values, which are SortItemData pointers while
// SortColumn runs. A record without an entry compares as equal, and descending order just reverses
// the sign.
int CALLBACK_compare(LPARAM a, LPARAM b, LPARAM ascending) {
    const auto* x = reinterpret_cast<const SortItemData*>(a);
    const auto* y = reinterpret_cast<const SortItemData*>(b);
    if (x == nullptr || y == nullptr || x->m_entry == nullptr || y->m_entry == nullptr) return 0;
    const int r =
        compare_rows(FileListCtrl::sort_column(), *x->m_entry, x->m_text, *y->m_entry, y->m_text);
    return ascending ? r : -r;
}

}  // namespace

BEGIN_MESSAGE_MAP(FileListCtrl, platform::mfc::CListCtrl)
ON_WM_CONTEXTMENU()
ON_WM_LBUTTONDOWN()
ON_WM_MOUSEMOVE()
ON_NOTIFY_REFLECT(user::LVN_COLUMNCLICK, OnColumnClick)
ON_NOTIFY_REFLECT(user::NM_DBLCLK, OnDblClick)
ON_NOTIFY_REFLECT(user::LVN_DELETEALLITEMS, OnDeleteAllItems)
ON_COMMAND(ID_OPEN, OnOpen)
ON_COMMAND(ID_SELECT_ALL, OnSelectAll)
ON_COMMAND(ID_INVERT_SELECTION, OnInvertSelection)
ON_COMMAND(ID_VIEW_THUMBNAILS, OnThumbnails)
ON_COMMAND(ID_REFRESH, OnRefresh)
ON_COMMAND_RANGE(ID_VIEW_LARGE, ID_VIEW_DETAILS, OnViewCommand)
ON_COMMAND_RANGE(ID_FILTER_PICTURES, ID_FILTER_PICTURES, OnFilterCommand)
ON_COMMAND_RANGE(ID_FILTER_WAVE, ID_FILTER_ALL, OnFilterCommand)
ON_UPDATE_COMMAND_UI(ID_VIEW_THUMBNAILS, OnUpdateThumbnails)
ON_UPDATE_COMMAND_UI_RANGE(ID_VIEW_LARGE, ID_VIEW_DETAILS, OnUpdateViewCommand)
ON_UPDATE_COMMAND_UI_RANGE(ID_FILTER_PICTURES, ID_FILTER_PICTURES, OnUpdateFilterCommand)
ON_UPDATE_COMMAND_UI_RANGE(ID_FILTER_WAVE, ID_FILTER_ALL, OnUpdateFilterCommand)
END_MESSAGE_MAP()

FileListCtrl::FileListCtrl() { resource_module(); }

// m_images is destroyed after this body, so the window has to let go of it first.
FileListCtrl::~FileListCtrl() {
    if (m_hWnd != nullptr) {
        SetImageList(nullptr, user::LVSIL_NORMAL);
        SetImageList(nullptr, user::LVSIL_SMALL);
    }
}

// Only stores the settings; nothing changes on screen until Fill runs.
void FileListCtrl::SetListParams(BOOL showSysHidden, short view, const std::string& folder,
                                 const std::string& pattern, BOOL keepSelection) {
    m_bShowSysHidden = showSysHidden;
    m_nView = view;
    m_folder = folder;
    m_bKeepSelection = keepSelection;
    for (const std::string& p : m_patterns)
        if (p == pattern) return;
    m_patterns.push_back(pattern);
}

void FileListCtrl::BuildPatterns() {
    m_patterns = filter_patterns(m_nFilter);
    // The image size depends on the view, so the image list is made anew. The icon cache holds
    // indexes into the old list and must be emptied with it.
    m_images.DeleteImageList();
    m_iconCache.clear();
    if (m_nView == kViewLargeIcons)
        m_images.Create(32, 32, user::ILC_MASK, 0, 10);
    else if (m_nView == kViewThumbnails)
        m_images.Create(64, 64, user::ILC_COLOR16, 0, 10);
    else
        m_images.Create(16, 16, user::ILC_MASK, 0, 10);
}

// Adds one icon per kind of file and returns its index in m_images: "a.txt" and "b.TXT" share the
// icon made for whichever came first. The key "/" for folders cannot clash with an extension,
// which starts with a dot.
int FileListCtrl::add_file_icon(const std::string& name, bool is_folder, bool small) {
    // Folders share one icon of their own, whatever their names end with.
    const std::string kind = is_folder ? "/" : extension_of(name);
    if (const auto it = m_iconCache.find(kind); it != m_iconCache.end()) return it->second;
    const std::string path = join_folder(m_folder, name);
    const int size = small ? 16 : 32;
    const platform::shell::ShellIcon theme = platform::shell::file_icon(path, is_folder, size);
    user::ArgbImage image;
    if (!theme.empty()) {
        image.width = theme.width;
        image.height = theme.height;
        image.pixels = theme.pixels;
    } else {
        // The module's own icon is used when the theme has none for this file.
        const user::HICON fallback =
            user::LoadIcon(resource_module(), small ? IDI_FILE_SMALL : IDI_FILE_LARGE);
        image = user::icon_image(fallback, size);
    }
    const int index = user::imagelist_add_argb(m_images.m_hImageList, image);
    m_iconCache[kind] = index;
    return index;
}

// Builds a 64 by 64 image in memory and adds it to the image list. Nothing is cached here, since
// two pictures with the same extension look different.
int FileListCtrl::add_thumbnail(const std::string& path, bool is_folder) {
    // Pictures are drawn fitted into the cell; other files show their icon in the middle.
    user::ArgbImage cell;
    cell.width = cell.height = 64;
    const COLORREF window = gdi::GetSysColor(gdi::COLOR_WINDOW);
    // COLORREF keeps red in the low byte and ARGB keeps blue there, so the two are swapped and
    // full opacity is added: 0x00112233 becomes 0xFF332211.
    const std::uint32_t face =
        0xFF000000u | ((window & 0xFF) << 16) | (window & 0xFF00) | ((window >> 16) & 0xFF);
    // The cell starts in the window colour, so it looks blank if the bitmap cannot be made.
    cell.pixels.assign(64 * 64, face);
    if (m_nFilter == kFilterPictures) {
        // Compatible with the list's own surface: a bare memory context would give a
        // monochrome bitmap and grey pictures would come out black and white.
        mfc::CClientDC screen(this);
        mfc::CBitmap bitmap;
        CDC mem;
        mem.CreateCompatibleDC(&screen);
        if (bitmap.CreateCompatibleBitmap(&screen, 64, 64)) {
            mfc::CBitmap* old = mem.SelectObject(&bitmap);
            DrawPicture(&mem, path, CRect(0, 0, 64, 64));
            for (int y = 0; y < 64; ++y)
                for (int x = 0; x < 64; ++x) {
                    const COLORREF c = mem.GetPixel(x, y);
                    cell.pixels[static_cast<std::size_t>(y * 64 + x)] =
                        0xFF000000u | ((c & 0xFF) << 16) | (c & 0xFF00) | ((c >> 16) & 0xFF);
                }
            // The bitmap is taken out of the context before either is destroyed, as GDI expects.
            mem.SelectObject(old);
        }
    } else {
        const platform::shell::ShellIcon icon = platform::shell::file_icon(path, is_folder, 32);
        user::ArgbImage small =
            icon.empty() ? user::icon_image(user::LoadIcon(resource_module(), IDI_FILE_LARGE), 32)
                         : user::ArgbImage{icon.width, icon.height, icon.pixels};
        for (int y = 0; y < small.height && y < 32; ++y)
            for (int x = 0; x < small.width && x < 32; ++x)
                if ((small.at(x, y) >> 24) >= 0x80)
                    cell.pixels[static_cast<std::size_t>((y + 16) * 64 + x + 16)] = small.at(x, y);
    }
    return user::imagelist_add_argb(m_images.m_hImageList, cell);
}

// Draws a picture centred in the rectangle, shrinking it when it is too large but never enlarging
// it. The background is filled first, so a file that cannot be loaded leaves a plain area.
void FileListCtrl::DrawPicture(CDC* pDC, const std::string& file, const CRect& r) {
    pDC->FillSolidRect(&r, gdi::GetSysColor(gdi::COLOR_WINDOW));
    if (file.empty()) return;
    imaging::CMultiPicture picture(imaging::Flavour::kDirectory);
    if (!picture.Load(file.c_str(), nullptr)) return;
    const int w = picture.GetWidth(), h = picture.GetHeight();
    if (w <= 0 || h <= 0) return;
    CRect fit;
    if (w > r.Width() || h > r.Height()) {
        fit = r;
        // Compares the shapes to find the limiting side. A 128 by 64 picture in a 64 by 64 cell is
        // the wider shape, so the width limits: the height becomes 64 * 0.5 = 32, with top 16 and
        // bottom 48.
        if (static_cast<double>(r.Width()) / r.Height() >= static_cast<double>(w) / h) {
            const int nw = static_cast<int>(w * (static_cast<double>(r.Height()) / h));
            fit.left = (r.Width() - nw) / 2;
            fit.right = fit.left + nw;
        } else {
            const int nh = static_cast<int>(h * (static_cast<double>(r.Width()) / w));
            fit.top = (r.Height() - nh) / 2;
            fit.bottom = fit.top + nh;
        }
    } else {
        // A smaller picture keeps its size: 20 by 10 in a 64 by 64 cell is placed at 22, 27.
        const int x = (r.Width() - w) / 2 + r.left, y = (r.Height() - h) / 2 + r.top;
        fit = CRect(x, y, x + w, y + h);
    }
    picture.Draw(pDC, fit, nullptr, CRect(0, 0, w, h), 0);
}

void FileListCtrl::ApplyViewStyle() {
    DeleteAllItems();
    DWORD add = 0;
    switch (m_nView) {
        case kViewSmallIcons:
            add = user::LVS_SMALLICON | user::LVS_AUTOARRANGE | user::WS_HSCROLL;
            break;
        case kViewList:
            add = user::LVS_LIST | user::WS_HSCROLL;
            break;
        case kViewDetails:
            add = user::LVS_REPORT;
            break;
        // Large icons and thumbnails share the icon style; they differ in the image list that Fill
        // attaches.
        default:
            add = user::LVS_ICON | user::LVS_AUTOARRANGE;
            break;
    }
    // The view type is a number held in several style bits, not a set of flags, so the whole mask
    // is cleared before the new type is added.
    ModifyStyle(user::LVS_TYPEMASK | user::LVS_AUTOARRANGE | user::WS_HSCROLL, add);
}

// Rebuilds the list from the disk. The entries and images are prepared first, then the old rows
// and columns are removed and the new ones inserted. Without a folder or a window it changes
// nothing.
void FileListCtrl::Fill() {
    BeginWaitCursor();
    // Ends the wait cursor on every way out, including the early return below.
    struct EndWait {
        FileListCtrl* list;
        ~EndWait() { list->EndWaitCursor(); }
    } end_wait{this};
    if (m_folder.empty() || m_hWnd == nullptr) return;

    // Must come first: it sets the patterns for the enumeration and empties the image list that
    // the loop below fills.
    BuildPatterns();
    m_entries = enumerate_files(m_folder, m_patterns, m_bShowSysHidden);
    // Runs parallel to m_entries: images[i] is the image index of entry i.
    std::vector<int> images;
    images.reserve(m_entries.size());
    for (const FileEntry& e : m_entries) {
        const bool is_folder = (e.attributes & platform::fs::FILE_ATTRIBUTE_DIRECTORY) != 0;
        images.push_back(m_nView == kViewThumbnails
                             ? add_thumbnail(join_folder(m_folder, e.name), is_folder)
                             : add_file_icon(e.name, is_folder, m_nView != 0));
    }
    const bool normal = m_nView == kViewLargeIcons || m_nView == kViewThumbnails;
    // The list view takes large and small images from separate slots, so the list has to go into
    // the one the view reads.
    SetImageList(&m_images, normal ? user::LVSIL_NORMAL : user::LVSIL_SMALL);

    m_selected.clear();
    if (m_bKeepSelection)
        for (int i = GetNextItem(-1, user::LVNI_SELECTED); i >= 0;
             i = GetNextItem(i, user::LVNI_SELECTED))
            m_selected.push_back(i);

    // One repaint for the whole fill instead of one per item and text.
    RedrawOff redraw_off(*this);
    ApplyViewStyle();
    // The columns move up after each deletion, so column 0 is deleted until that fails.
    while (DeleteColumn(0)) {
    }
    if (m_nView == kViewDetails) {
        InsertColumn(0, "名称", user::LVCFMT_LEFT, 100);
        InsertColumn(1, "大小", user::LVCFMT_RIGHT, 50);
        InsertColumn(2, "类型", user::LVCFMT_LEFT, 100);
        InsertColumn(3, "修改时间", user::LVCFMT_LEFT, 100);
        InsertColumn(4, "属性", user::LVCFMT_RIGHT, 50);
    }
    // A folder of thousands of files holds a few kinds: each kind's type name is asked once.
    std::unordered_map<std::string, std::string> type_names;
    for (std::size_t i = 0; i < m_entries.size(); ++i) {
        const FileEntry& e = m_entries[i];
        user::LVITEM item;
        item.mask = user::LVIF_TEXT | user::LVIF_IMAGE | user::LVIF_PARAM;
        item.iItem = static_cast<int>(i);
        // LVITEM is also used for reading text back, so its pointer is not const; inserting does
        // not write through it.
        item.pszText = const_cast<char*>(e.name.c_str());
        item.iImage = images[i];
        // The index into m_entries stays with the row when sorting moves it, and SortColumn
        // depends on it.
        item.lParam = static_cast<LPARAM>(i);
        const int at = static_cast<int>(list_call(user::LVM_INSERTITEM, 0, &item));
        // The other columns exist only in the details view, and a failed insertion has no row to
        // fill.
        if (m_nView != kViewDetails || at < 0) continue;
        const bool is_folder = (e.attributes & platform::fs::FILE_ATTRIBUTE_DIRECTORY) != 0;
        set_text(at, 1, size_text(e.size));
        // The same key as in add_file_icon: the extension, or "/" for a folder.
        const std::string kind = is_folder ? "/" : extension_of(e.name);
        auto type = type_names.find(kind);
        if (type == type_names.end())
            type = type_names
                       .emplace(kind, platform::shell::file_type_name(join_folder(m_folder, e.name),
                                                                      is_folder))
                       .first;
        set_text(at, 2, type->second);
        set_text(at, 3, date_text(e.modified));
        set_text(at, 4, attribute_text(e.attributes));
    }
    for (int index : m_selected)
        if (index < GetItemCount())
            SetItemState(index, user::LVIS_SELECTED | user::LVIS_FOCUSED,
                         user::LVIS_SELECTED | user::LVIS_FOCUSED);
}

// Hands the request straight to the default window procedure, without passing through this class's
// message map for every item and text.
LRESULT FileListCtrl::list_call(UINT message, WPARAM wParam, user::LVITEM* item) {
    return DefWindowProc(message, wParam, reinterpret_cast<LPARAM>(item));
}

void FileListCtrl::set_text(int nItem, int nSubItem, const std::string& text) {
    user::LVITEM item;
    item.iSubItem = nSubItem;
    item.pszText = const_cast<char*>(text.c_str());
    list_call(user::LVM_SETITEMTEXT, static_cast<WPARAM>(nItem), &item);
}

// Takes the name from the row's own text, so it is right after a sort too, when row and entry
// numbers differ.
std::string FileListCtrl::item_path(int nItem) const {
    return join_folder(m_folder, std::string(static_cast<const char*>(GetItemText(nItem, 0))));
}

BOOL FileListCtrl::next_sort_ascending(int nColumn) {
    // Columns outside 0 to 4 have no stored direction and count as ascending.
    return nColumn >= 0 && nColumn < 5 ? s_bAscending[nColumn] : TRUE;
}

// Sorts in three steps: each item's data is replaced by a pointer to a temporary record, the list
// view sorts by those records, and the original data is put back. A column outside 0 to 4 is
// ignored, as s_bAscending has five places.
void FileListCtrl::SortColumn(int c) {
    if (c < 0 || c > 4) return;
    // Set before the sort because the comparison asks sort_column() which column to compare.
    s_nSortColumn = c;
    RedrawOff redraw_off(*this);
    const int n = GetItemCount();
    // Created at full size, since the items will hold pointers to these records and a growing
    // vector would move them.
    std::vector<SortItemData> records(static_cast<std::size_t>(n));
    char text[1024];
    auto item_data = [&](int i) {
        user::LVITEM item;
        item.mask = user::LVIF_PARAM;
        item.iItem = i;
        list_call(user::LVM_GETITEM, 0, &item);
        return item.lParam;
    };
    auto set_item_data = [&](int i, LPARAM data) {
        user::LVITEM item;
        item.mask = user::LVIF_PARAM;
        item.iItem = i;
        item.lParam = data;
        list_call(user::LVM_SETITEM, 0, &item);
    };
    for (int i = 0; i < n; ++i) {
        SortItemData& r = records[static_cast<std::size_t>(i)];
        // The item's data and its text in the column, in one request.
        user::LVITEM item;
        item.mask = user::LVIF_PARAM | user::LVIF_TEXT;
        item.iItem = i;
        item.iSubItem = c;
        item.pszText = text;
        item.cchTextMax = sizeof text;
        // Emptied for each row, so a request that writes no text does not leave the previous row's
        // text behind.
        text[0] = '\0';
        list_call(user::LVM_GETITEM, 0, &item);
        r.m_data = item.lParam;
        r.m_text = text;
        const auto entry = static_cast<std::size_t>(r.m_data);
        // Data that is not a valid index gives a null entry, which the comparison treats as equal.
        // A negative value becomes a huge unsigned one and fails the same test.
        r.m_entry = entry < m_entries.size() ? &m_entries[entry] : nullptr;
        set_item_data(i, reinterpret_cast<LPARAM>(&r));
    }
    // The first parameter reaches the comparison as its third argument, the direction; the second
    // is the comparison function itself.
    SendMessage(user::LVM_SORTITEMS, static_cast<WPARAM>(s_bAscending[c]),
                reinterpret_cast<LPARAM>(&CALLBACK_compare));
    // Turned round after the sort, so the first click on a column sorts ascending and the next one
    // descending.
    s_bAscending[c] = !s_bAscending[c];
    // The rows have moved, but each still points to its own record. The indexes must be back
    // before the records go out of scope, or the items would hold dangling pointers.
    for (int i = 0; i < n; ++i) {
        const auto* r = reinterpret_cast<const SortItemData*>(item_data(i));
        set_item_data(i, r != nullptr ? r->m_data : 0);
    }
}

void FileListCtrl::OnColumnClick(user::NMHDR* pNMHDR, LRESULT* pResult) {
    const auto* nm = reinterpret_cast<const user::NMLISTVIEW*>(pNMHDR);
    SortColumn(nm->iSubItem);
    *pResult = 0;
}

// Replaces the opener for all lists and returns the previous one, so a caller can restore it
// later. An empty function brings back the desktop's opener.
FileListCtrl::Opener FileListCtrl::set_opener(Opener o) {
    Opener old = std::move(opener());
    opener() = std::move(o);
    return old;
}

void FileListCtrl::OpenItem(int nItem) {
    // Also catches the -1 that OnOpen passes when nothing is selected.
    if (nItem < 0 || nItem >= GetItemCount()) return;
    const std::string path = item_path(nItem);
    const std::string ext = extension_of(path);
    // A name without an extension is not opened, and that includes a folder such as "Music".
    if (ext.empty()) return;
    // The extension is already in lower case, so ".EXE" is caught as well.
    if (ext == ".exe" || ext == ".com" || ext == ".bat") {
        // Programs of the old system do not run here.
        std::fprintf(stderr, "directory: not running the program %s\n", disk_path(path).c_str());
        return;
    }
    // The conditional yields a temporary that the reference keeps alive, so the call runs on its
    // own copy even if the opener is replaced meanwhile.
    const Opener& open = opener() ? opener() : Opener(desktop_opener);
    if (!open(disk_path(path)))
        std::fprintf(stderr, "directory: no program opened %s\n", disk_path(path).c_str());
}

void FileListCtrl::OnDeleteAllItems(user::NMHDR*, LRESULT* pResult) {
    // The items own nothing (their data index m_entries): no notice per item is needed.
    *pResult = TRUE;
}

void FileListCtrl::OnDblClick(user::NMHDR*, LRESULT* pResult) {
    OnOpen();
    *pResult = 0;
}

// With several files selected, only the first one in row order is opened.
void FileListCtrl::OnOpen() { OpenItem(GetNextItem(-1, user::LVNI_SELECTED)); }

void FileListCtrl::OnSelectAll() {
    for (int i = 0; i < GetItemCount(); ++i)
        SetItemState(i, user::LVIS_SELECTED | user::LVIS_FOCUSED,
                     user::LVIS_SELECTED | user::LVIS_FOCUSED);
}

void FileListCtrl::OnInvertSelection() {
    const int n = GetItemCount();
    if (n == 0) return;
    std::vector<bool> was(static_cast<std::size_t>(n));
    // The old states are all read before the first one is changed. A row that gets deselected
    // loses the focus mark too, because the mask covers both bits.
    for (int i = 0; i < n; ++i)
        was[static_cast<std::size_t>(i)] = GetItemState(i, user::LVIS_SELECTED) != 0;
    for (int i = 0; i < n; ++i)
        SetItemState(
            i, was[static_cast<std::size_t>(i)] ? 0 : user::LVIS_SELECTED | user::LVIS_FOCUSED,
            user::LVIS_SELECTED | user::LVIS_FOCUSED);
}

void FileListCtrl::OnThumbnails() {
    if (m_nView == kViewThumbnails) return;
    // The filter changes together with the view, because add_thumbnail draws picture contents only
    // under the picture filter and shows icons otherwise.
    m_nFilter = kFilterPictures;
    m_nView = kViewThumbnails;
    Fill();
}

void FileListCtrl::OnRefresh() { Fill(); }

short FileListCtrl::view_of_command(UINT nID) {
    // The view number is the command's distance from ID_VIEW_LARGE, so the command ids must stay
    // in the order of the view numbers. Other ids give -1.
    return static_cast<short>(nID >= ID_VIEW_LARGE && nID <= ID_VIEW_DETAILS ? nID - ID_VIEW_LARGE
                                                                             : -1);
}

// Mapped one by one, so the ids need not follow the order of the filter numbers. An unknown id
// gives -1, which OnFilterCommand ignores.
int FileListCtrl::filter_of_command(UINT nID) {
    switch (nID) {
        case ID_FILTER_ALL:
            return kFilterAll;
        case ID_FILTER_PICTURES:
            return kFilterPictures;
        case ID_FILTER_WAVE:
            return kFilterWave;
        case ID_FILTER_MIDI:
            return kFilterMidi;
        case ID_FILTER_ANIMATION:
            return kFilterAnimation;
        case ID_FILTER_FORMULA:
            return kFilterFormula;
        default:
            return -1;
    }
}

void FileListCtrl::OnViewCommand(UINT nID) {
    const short view = view_of_command(nID);
    // Choosing the current view again does not read the folder a second time.
    if (view < 0 || view == m_nView) return;
    m_nView = view;
    Fill();
}

void FileListCtrl::OnFilterCommand(UINT nID) {
    const int filter = filter_of_command(nID);
    if (filter < 0 || filter == m_nFilter) return;
    m_nFilter = filter;
    Fill();
}

void FileListCtrl::OnUpdateThumbnails(CCmdUI* pCmdUI) {
    pCmdUI->SetCheck(m_nView == kViewThumbnails);
}

void FileListCtrl::OnUpdateViewCommand(CCmdUI* pCmdUI) {
    pCmdUI->SetCheck(m_nView == view_of_command(pCmdUI->m_nID));
}

void FileListCtrl::OnUpdateFilterCommand(CCmdUI* pCmdUI) {
    pCmdUI->SetCheck(m_nFilter == filter_of_command(pCmdUI->m_nID));
}

void FileListCtrl::OnContextMenu(CWnd*, CPoint point) {
    // Windows reports -1, -1 when the menu is asked for from the keyboard. It then opens just
    // inside the list's top left corner: for a window at 100, 200 that is 105, 205.
    if (point.x == -1 && point.y == -1) {
        CRect r;
        GetWindowRect(&r);
        point = CPoint(r.left + 5, r.top + 5);
    }
    mfc::CMenu menu;
    if (!menu.LoadMenu(IDR_LIST_MENU)) return;
    mfc::CMenu* popup = menu.GetSubMenu(0);
    if (popup == nullptr) return;
    // Check marks are brought up to date before the menu appears, through this class's update
    // handlers.
    mfc::update_menu_items(popup, this, FALSE);
    popup->TrackPopupMenu(user::TPM_RIGHTBUTTON, point.x, point.y, this);
}

// The base class handles the press first, so the clicked row is already selected when the drag
// looks for it. The drag carries one path, that of the first selected row, both as text and as a
// file.
void FileListCtrl::OnLButtonDown(UINT nFlags, CPoint point) {
    CListCtrl::OnLButtonDown(nFlags, point);
    const int selected = GetNextItem(-1, user::LVNI_SELECTED);
    if (selected < 0) return;
    mfc::COleDataSource source;
    const std::string path = item_path(selected);
    source.CacheText(path);
    source.CacheFilePath(path);
    source.DoDragDrop(m_hWnd);
    // The drag takes the button's release for itself, so the list is sent one to finish the press,
    // and the press is then handled again.
    SendMessage(user::WM_LBUTTONUP, nFlags, user::MAKELPARAM(point.x, point.y));
    CListCtrl::OnLButtonDown(nFlags, point);
}

// Finds the item under the mouse by testing the rectangles in row order, then moves the raised
// frame to it.
void FileListCtrl::OnMouseMove(UINT nFlags, CPoint point) {
    const int n = GetItemCount();
    if (n > 0) {
        int found = -1;
        for (int i = 0; i < n && found < 0; ++i) {
            CRect r;
            if (SendMessage(user::LVM_GETITEMRECT, static_cast<WPARAM>(i),
                            reinterpret_cast<LPARAM>(static_cast<platform::mfc::RECT*>(&r))) &&
                r.PtInRect(point))
                found = i;
        }
        // Nothing is drawn while the mouse stays on the same item. Over empty space the last frame
        // and m_nHotItem stay as they are.
        if (found >= 0 && found != m_nHotItem) {
            mfc::CClientDC dc(this);
            CRect r;
            SendMessage(user::LVM_GETITEMRECT, static_cast<WPARAM>(found),
                        reinterpret_cast<LPARAM>(static_cast<platform::mfc::RECT*>(&r)));
            dc.Draw3dRect(&r, gdi::GetSysColor(gdi::COLOR_BTNHIGHLIGHT),
                          gdi::GetSysColor(gdi::COLOR_BTNSHADOW));
            // The previous item's frame is painted over in grey. The first time there is none, so
            // the rectangle is shrunk by 3 pixels to keep the grey off the frame just drawn.
            CRect old = r;
            if (m_nHotItem >= 0)
                SendMessage(user::LVM_GETITEMRECT, static_cast<WPARAM>(m_nHotItem),
                            reinterpret_cast<LPARAM>(static_cast<platform::mfc::RECT*>(&old)));
            else
                old.DeflateRect(3, 3);
            dc.Draw3dRect(&old, kListGrey, kListGrey);
            m_nHotItem = found;
        }
    }
    CListCtrl::OnMouseMove(nFlags, point);
}

}  // namespace directory
