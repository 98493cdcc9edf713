#pragma once
// FilePathExDlg: the modal folder picker ("查找文件路径") with a folder tree; its path follows
// the tree's selection and OK is refused until a folder has been chosen.

#include <functional>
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

    // Tests answer the picker from inside: once it is open the hook may return IDOK or
    // IDCANCEL to press that button, or 0 to leave it to the user.
    using Answer = std::function<int(FilePathExDlg&)>;
    static void set_answer_for_test(Answer answer);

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
