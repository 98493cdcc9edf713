#pragma once
// FileListCtrl: the panel's file list. It lists the files of one folder that match its type
// filter in one of five views (large icons, small icons, list, details, 64 x 64 thumbnails),
// sorts by a clicked column, opens a file with the desktop's opener, drags a file's path
// out, frames the item under the mouse and offers the view and filter commands in its
// pop-up menu. It also draws a picture fitted into a rectangle for the panel's preview.

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "directory/file_list_model.h"
#include "directory/mfc_names.h"
#include "platform/mfc/afxwin.h"
#include "platform/mfc/cmdui.h"
#include "platform/mfc/ctrl_common.h"

#if defined(__clang__)
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Woverloaded-virtual"
#endif

namespace directory {

class FileListCtrl : public platform::mfc::CListCtrl {
public:
    FileListCtrl();
    ~FileListCtrl() override;

    // Stores the parameters (the pattern is added unless already there); does not fill.
    void SetListParams(BOOL showSysHidden, short view, const std::string& folder,
                       const std::string& pattern, BOOL keepSelection);
    // Rebuilds the items from the folder; an empty folder leaves the list as it is.
    void Fill();
    // Fills r with the window colour and draws the picture file fitted into it.
    static void DrawPicture(CDC* pDC, const std::string& file, const CRect& r);

    short view() const { return m_nView; }
    void set_view(short view) { m_nView = view; }
    int filter() const { return m_nFilter; }
    const std::string& folder() const { return m_folder; }
    const std::vector<std::string>& patterns() const { return m_patterns; }
    BOOL show_sys_hidden() const { return m_bShowSysHidden; }
    // The full path of an item: the folder, "/" and the item's name.
    std::string item_path(int nItem) const;
    // The sort of a column click (0 to 4), as the header's click does it.
    void SortColumn(int nColumn);
    static int sort_column() { return s_nSortColumn; }
    static BOOL next_sort_ascending(int nColumn);

    // Opening goes through the desktop's opener; tests put their own in its place. The
    // opener gets the file's path (UTF-8) as one argument.
    using Opener = std::function<bool(const std::string& path_utf8)>;
    static Opener set_opener(Opener opener);
    // Opens the file of an item (a program is not run: it is logged and left alone).
    void OpenItem(int nItem);

    // Commands.
    void OnOpen();
    void OnSelectAll();
    void OnInvertSelection();
    void OnThumbnails();
    void OnRefresh();
    void OnViewCommand(UINT nID);
    void OnFilterCommand(UINT nID);
    void OnUpdateThumbnails(CCmdUI* pCmdUI);
    void OnUpdateViewCommand(CCmdUI* pCmdUI);
    void OnUpdateFilterCommand(CCmdUI* pCmdUI);
    static short view_of_command(UINT nID);
    static int filter_of_command(UINT nID);

    int hot_item() const { return m_nHotItem; }

protected:
    void OnContextMenu(CWnd* pWnd, CPoint point);
    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnMouseMove(UINT nFlags, CPoint point);
    void OnColumnClick(platform::user::NMHDR* pNMHDR, platform::mfc::LRESULT* pResult);
    void OnDblClick(platform::user::NMHDR* pNMHDR, platform::mfc::LRESULT* pResult);
    void OnDeleteAllItems(platform::user::NMHDR* pNMHDR, platform::mfc::LRESULT* pResult);
    DECLARE_MESSAGE_MAP()

private:
    void BuildPatterns();
    int add_file_icon(const std::string& name, bool is_folder, bool small);
    int add_thumbnail(const std::string& path, bool is_folder);
    void ApplyViewStyle();
    // The list control's own procedure, past this class's message map, which handles none of
    // the item messages a fill sends by the ten thousand.
    LRESULT list_call(UINT message, WPARAM wParam, platform::user::LVITEM* item);
    void set_text(int nItem, int nSubItem, const std::string& text);

    BOOL m_bShowSysHidden = FALSE;
    short m_nView = kViewLargeIcons;
    std::string m_folder;
    std::vector<std::string> m_patterns;
    BOOL m_bKeepSelection = FALSE;
    platform::mfc::CImageList m_images;
    std::vector<int> m_selected;
    int m_nFilter = kFilterAll;
    int m_nHotItem = -1;
    // One image per kind of file (extension, or folder) in the current image list.
    std::map<std::string, int> m_iconCache;
    std::vector<FileEntry> m_entries;  // item data indexes these

    static int s_nSortColumn;
    static BOOL s_bAscending[5];
};

}  // namespace directory

#if defined(__clang__)
#pragma clang diagnostic pop
#endif
