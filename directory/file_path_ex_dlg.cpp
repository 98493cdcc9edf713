/*
 * Runs a modal dialog around one string, m_path: the constructor seeds it, the tree opens on it,
 * and a selection with a non-empty path replaces it. OnOK reads the same string to decide whether
 * the dialog may end. An answer hook shared by the whole process can press a button once the tree
 * is filled.
 */
#include "directory/file_path_ex_dlg.h"

#include "directory/paths.h"
#include "directory/resource_ids.h"
#include "directory/resources.h"
#include "platform/mfc/dc_windows.h"
#include "platform/mfc/ddx.h"
#include "platform/user/draw_icon.h"
#include "platform/user/icons.h"

namespace directory {

namespace user = platform::user;
namespace mfc = platform::mfc;

namespace {

FilePathExDlg::Answer& answer() {
    static FilePathExDlg::Answer a;
    return a;
}

}  // namespace

void FilePathExDlg::set_answer_for_test(Answer a) { answer() = std::move(a); }

BEGIN_MESSAGE_MAP(FilePathExDlg, platform::mfc::CDialog)
ON_WM_PAINT()
ON_NOTIFY(user::TVN_SELCHANGED, IDC_PICKER_TREE, OnTreeSelChanged)
END_MESSAGE_MAP()

FilePathExDlg::FilePathExDlg(const std::string& path, CWnd* pParent)
    : CDialog(IDD_FILEPATH_EX, pParent), m_path(path) {
    // The picker's icon is the control's own (the old one borrowed the file manager's).
    m_hIcon = user::LoadIcon(resource_module(), IDI_ABOUTDLL);
}

void FilePathExDlg::DoDataExchange(mfc::CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    mfc::DDX_Control(pDX, IDC_PICKER_TREE, m_tree);
}

BOOL FilePathExDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    SetIcon(m_hIcon, TRUE);
    SetIcon(m_hIcon, FALSE);
    if (m_tree.m_hWnd != nullptr) {
        m_tree.SetNotify(0);
        m_tree.AttachSystemImages();
        m_tree.PopulateAndOpen(m_path.empty() ? std::string() : to_posix_path(m_path));
    }
    // The press is posted, not sent, so it is handled after OnInitDialog has returned and the
    // hook's own work on the tree is done.
    if (answer())
        if (const int button = answer()(*this); button != 0)
            PostMessage(user::WM_COMMAND, static_cast<WPARAM>(button), 0);
    return TRUE;
}

void FilePathExDlg::OnTreeSelChanged(user::NMHDR*, LRESULT* pResult) {
    // An empty tree path keeps the last known one, so a path given at construction survives.
    if (!m_tree.path().empty()) m_path = m_tree.path();
    *pResult = 0;
}

void FilePathExDlg::OnOK() {
    if (m_path.empty()) return;
    EndDialog(user::IDOK);
}

void FilePathExDlg::OnPaint() {
    // Built before the early return, because BeginPaint in its constructor validates the window;
    // without that WM_PAINT would keep coming.
    mfc::CPaintDC dc(this);
    if (!IsIconic()) return;
    CRect r;
    GetClientRect(&r);
    const int cx = 32, cy = 32;
    user::DrawIcon(dc.m_hDC, (r.Width() - cx + 1) / 2, (r.Height() - cy + 1) / 2, m_hIcon);
}

}  // namespace directory
