#pragma once
// ShellTree: the folder tree over the shell namespace (platform/shell): the roots at the
// top, each folder's subfolders below it, filled lazily the first time a node is expanded
// or selected. It opens a path by walking down from the root with the longest matching
// prefix, tells its parent of every selection with WM_FOLDERCHANGED (unless told not to),
// and offers a small menu of its own on a right click.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "directory/mfc_names.h"
#include "platform/mfc/ctrl_common.h"

#if defined(__clang__)
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Woverloaded-virtual"
#endif

namespace directory {

using platform::user::HTREEITEM;

class ShellTree : public platform::mfc::CTreeCtrl {
public:
    ShellTree();
    ~ShellTree() override;

    // The namespace's folder icons as the tree's image list.
    void AttachSystemImages();
    // Fills the roots, expands and selects the first one, then opens the path.
    void PopulateAndOpen(const std::string& path);
    // Selects the items along an existing path, one per level; a path that does not exist
    // changes nothing and a missing level stops the walk.
    void SelectPath(const std::string& path);
    void SetNotify(int bNotify) { m_bNotify = bNotify; }
    const std::string& path() const { return m_path; }
    // The folder of an item; "" for none.
    std::string item_path(HTREEITEM hItem) const;
    // Lists the item's subfolders under it, once.
    void ExpandOnce(HTREEITEM hItem);
    // How many times a node's children were listed (each node at most once).
    int enumerations() const { return m_nEnumerations; }

    // The right-button menu's commands.
    enum class MenuCommand { kNone, kOpen, kOpenContaining, kCopyPath };
    // Runs a command on an item as its menu would; false when opening failed (the user was
    // told).
    bool RunMenuCommand(HTREEITEM hItem, MenuCommand command);
    // Tests answer the menu in place of the user; null: the real menu.
    using MenuChooser = std::function<MenuCommand(HTREEITEM)>;
    static void set_menu_chooser(MenuChooser chooser);
    using Launcher = std::function<bool(const std::string& utf8, bool containing)>;
    static void set_launcher(Launcher launcher);

protected:
    void OnItemExpanding(platform::user::NMHDR* pNMHDR, LRESULT* pResult);
    BOOL OnSelChanged(platform::user::NMHDR* pNMHDR, LRESULT* pResult);
    void OnRClick(platform::user::NMHDR* pNMHDR, LRESULT* pResult);
    DECLARE_MESSAGE_MAP()

private:
    struct TreeItemData {
        std::string path;
        bool expanded_once = false;
    };
    HTREEITEM insert_folder(HTREEITEM parent, const std::string& name, const std::string& path,
                            bool has_children, int image);
    TreeItemData* data_of(HTREEITEM hItem) const;
    HTREEITEM find_child(HTREEITEM parent, const std::string& name) const;
    void ShowMenu(HTREEITEM hItem, CPoint screen);

    int m_bNotify = 1;
    std::string m_path;
    std::vector<std::unique_ptr<TreeItemData>> m_items;
    platform::mfc::CImageList m_images;
    int m_nEnumerations = 0;
};

}  // namespace directory

#if defined(__clang__)
#pragma clang diagnostic pop
#endif
