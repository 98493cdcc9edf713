#pragma once
// FilePathExDlg: the modal folder picker ("查找文件路径") with a folder tree; its path follows
// the tree's selection and OK is refused until a folder has been chosen.

#include <string>

#include "directory/mfc_names.h"
#include "directory/shell_tree.h"
#include "platform/mfc/dialog.h"

namespace directory {

class FilePathExDlg : public platform::mfc::CDialog {
public:
    explicit FilePathExDlg(const std::string& path, CWnd* pParent = nullptr);

    std::string GetPath() const { return m_path; }
    ShellTree& tree() { return m_tree; }
    platform::user::HICON icon() const { return m_hIcon; }

    BOOL OnInitDialog() override;
    void OnOK() override;

protected:
    void DoDataExchange(platform::mfc::CDataExchange* pDX) override;
    void OnTreeSelChanged(platform::user::NMHDR* pNMHDR, LRESULT* pResult);
    void OnPaint();
    DECLARE_MESSAGE_MAP()

private:
    std::string m_path;
    platform::user::HICON m_hIcon = nullptr;
    ShellTree m_tree;
};

}  // namespace directory
