#pragma once
// NewDlg: the browser panel the control shows: the folder tree at the upper left, the picture
// preview below it, the file list on the right, two splitter bars and a flat toolbar across
// the top. It keeps the areas laid out, lets the user drag the splitters, refreshes the list
// when the tree's folder changes (and tells the control), previews a clicked picture and
// passes the toolbar's commands on to the control.

#include <string>

#include "directory/file_list_ctrl.h"
#include "directory/mfc_names.h"
#include "directory/shell_tree.h"
#include "platform/mfc/bar.h"
#include "platform/mfc/dialog.h"

#if defined(__clang__)
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Woverloaded-virtual"
#endif

namespace directory {

class NewDlg;

// The preview pane: it paints the panel's preview picture.
class PreviewPane : public CWnd {
public:
    NewDlg* m_pPanel = nullptr;

protected:
    void OnPaint();
    BOOL OnEraseBkgnd(CDC* pDC);
    DECLARE_MESSAGE_MAP()
};

class NewDlg : public platform::mfc::CDialog {
public:
    explicit NewDlg(CWnd* pParent = nullptr);
    ~NewDlg() override;

    // Creates the panel's window from its template as a child of the control.
    BOOL Create(CWnd* pParentWnd);
    void SetFolder(const std::string& path);
    void SetViewStyle(short view);

    FileListCtrl& list() { return m_list; }
    ShellTree& tree() { return m_tree; }
    platform::mfc::CToolBar& toolbar() { return m_toolBar; }
    bool has_toolbar() const { return m_toolBar.m_hWnd != nullptr; }
    const std::string& preview_file() const { return m_previewFile; }
    // Brings the toolbar's check marks up to date through the command target (the control).
    void UpdateToolbar(platform::mfc::CCmdTarget* pTarget);

    // The splitters' hit zones in client coordinates.
    CRect vertical_zone() const;
    CRect horizontal_zone() const;
    bool dragging() const { return m_bDragV || m_bDragH; }
    void DrawPreview(CDC* pDC);

    // Tests make the toolbar fail to load, as a missing resource did.
    static void fail_toolbar_for_test(bool fail);

    BOOL OnInitDialog() override;
    void OnOK() override {}
    void OnCancel() override {}
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

    void OnSize(UINT nType, int cx, int cy);
    BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
    void OnMouseMove(UINT nFlags, CPoint point);
    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnLButtonUp(UINT nFlags, CPoint point);

protected:
    void DoDataExchange(platform::mfc::CDataExchange* pDX) override;
    LRESULT OnFolderChanged(WPARAM wParam, LPARAM lParam);
    void OnListClick(platform::user::NMHDR* pNMHDR, LRESULT* pResult);
    void OnPaint();
    DECLARE_MESSAGE_MAP()

private:
    CRect child_rect(CWnd& child) const;
    void refresh_preview();

    platform::mfc::CStatic m_hSplitBar;
    platform::mfc::CStatic m_vSplitBar;
    PreviewPane m_preview;
    FileListCtrl m_list;
    ShellTree m_tree;
    std::string m_previewFile;
    int m_nHeight = 0;
    int m_nWidth = 0;
    int m_bDragV = 0;
    int m_bDragH = 0;
    platform::user::HCURSOR m_hCursorV = nullptr;
    platform::user::HCURSOR m_hCursorH = nullptr;
    platform::mfc::CToolBar m_toolBar;
};

}  // namespace directory

#if defined(__clang__)
#pragma clang diagnostic pop
#endif
