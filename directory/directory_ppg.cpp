/*
 * Moves values between the page's fields, its members and the control's properties, and enables
 * the list settings only while the file list box is checked. DoDataExchange serves both
 * directions. OnInitDialog prepares the view combo before the first exchange, and the two button
 * handlers change fields and members directly between exchanges.
 */
#include "directory/directory_ppg.h"

#include "directory/file_path_ex_dlg.h"
#include "directory/paths.h"
#include "directory/resource_ids.h"
#include "directory/resources.h"
#include "platform/mfc/ctrl.h"

namespace directory {

namespace user = platform::user;
namespace mfc = platform::mfc;

BEGIN_MESSAGE_MAP(CDirectoryPropPage, platform::mfc::COlePropertyPage)
ON_BN_CLICKED(IDC_SHOW_FILELIST, OnShowFileList)
ON_BN_CLICKED(IDC_BROWSE, OnBrowse)
END_MESSAGE_MAP()

CDirectoryPropPage::CDirectoryPropPage()
    : COlePropertyPage(IDD_PROPPAGE_DIRECTORY, IDS_DIRECTORY_PPG_CAPTION) {
    resource_module();
    // The page's own start, kept where it cannot read the control ("c:" is the home folder).
    m_filePath = default_folder().c_str();
}

// When loading, DDP reads the property into the member and DDX shows it. When saving, DDP only
// queues the write, DDX fills the member, and DDP_PostProcessing does the queued writes, so it
// must stay last.
void CDirectoryPropPage::DoDataExchange(mfc::CDataExchange* pDX) {
    mfc::DDP_Check(pDX, IDC_SHOW_FILELIST, m_showFileList, "ShowFileList");
    mfc::DDX_Check(pDX, IDC_SHOW_FILELIST, m_showFileList);
    mfc::DDP_Check(pDX, IDC_SHOW_SYSHIDE, m_showSysAndHideFile, "ShowSysAndHideFile");
    mfc::DDX_Check(pDX, IDC_SHOW_SYSHIDE, m_showSysAndHideFile);
    mfc::DDP_Text(pDX, IDC_FILE_EXT, m_fileExt, "FileExt");
    mfc::DDX_Text(pDX, IDC_FILE_EXT, m_fileExt);
    mfc::DDP_Text(pDX, IDC_WIDTH_FACT, m_widthFact, "WidthFact");
    mfc::DDX_Text(pDX, IDC_WIDTH_FACT, m_widthFact);
    // The range check has to follow the DDX call of the same field, so that a failure puts the
    // focus there. Both 0.0 and 1.0 are accepted.
    mfc::DDV_MinMaxDouble(pDX, m_widthFact, 0.0, 1.0);
    mfc::DDP_Text(pDX, IDC_FILE_PATH, m_filePath, "FilePath");
    mfc::DDX_Text(pDX, IDC_FILE_PATH, m_filePath);
    mfc::DDP_CBIndex(pDX, IDC_LIST_STYLE, m_listStyle, "ListStyle");
    mfc::DDX_CBIndex(pDX, IDC_LIST_STYLE, m_listStyle);
    mfc::DDP_PostProcessing(pDX);
}

BOOL CDirectoryPropPage::OnInitDialog() {
    if (auto* combo = static_cast<mfc::CComboBox*>(GetDlgItem(IDC_LIST_STYLE))) {
        // The position is the ListStyle value, so the order is fixed: 3 selects the fourth text.
        // The texts must exist before the base class's exchange selects one.
        for (const char* text : {"大图标", "小图标", "列表", "详细资料"}) combo->AddString(text);
    }
    COlePropertyPage::OnInitDialog();
    enable_list_controls(m_showFileList);
    return TRUE;
}

void CDirectoryPropPage::enable_list_controls(BOOL bEnable) {
    for (UINT id : {IDC_SHOW_SYSHIDE, IDC_FILE_EXT, IDC_WIDTH_FACT, IDC_LIST_STYLE})
        if (CWnd* w = GetDlgItem(static_cast<int>(id))) w->EnableWindow(bEnable);
}

void CDirectoryPropPage::OnShowFileList() {
    // The new state comes from the member, and the box is then set to match it.
    const BOOL now = !m_showFileList;
    CheckDlgButton(IDC_SHOW_FILELIST, now ? 1 : 0);
    enable_list_controls(now);
    m_showFileList = now;
}

void CDirectoryPropPage::OnBrowse() {
    CString text;
    // The picker starts from the edit's text, so a path typed but not yet applied counts.
    // Cancelling leaves both edit and member as they were.
    GetDlgItemText(IDC_FILE_PATH, text);
    std::string path = static_cast<const char*>(text);
    for (char& c : path)
        if (c == '/') c = '\\';
    FilePathExDlg picker(to_posix_path(path), nullptr);
    if (picker.DoModal() != user::IDOK) return;
    SetDlgItemText(IDC_FILE_PATH, picker.GetPath().c_str());
    m_filePath = picker.GetPath().c_str();
}

}  // namespace directory
