#include "hypertext/htdlg_objects.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "hypertext/htdlg_common.h"
#include "hypertext/htdlg_paths.h"
#include "hypertext/htdlg_resources.h"
#include "platform/mfc/common_dialogs.h"
#include "platform/mfc/ddx.h"
#include "platform/mfc/message_box.h"
#include "platform/shell/program_start.h"

namespace hypertext {

namespace u = platform::user;
using platform::mfc::AfxMessageBox;
using platform::mfc::CDataExchange;
using platform::mfc::CFileDialog;
using platform::mfc::TRUE;

namespace {

constexpr const char* kImagePatterns =
    "*.bmp;*.dib;*.pcx;*.gif;*.ico;*.cur;*.wmf;*.emf;*.jpg;*.tif;*.tga";

bool file_exists(const std::string& posix) {
    struct stat st;
    return stat(posix.c_str(), &st) == 0;
}

}  // namespace

UINT formula_refusal(const std::string& file, int scale) {
    if (file.empty()) return IDS_FILE_NAME_EMPTY;
    if (scale < 20) return IDS_SCALE_TOO_SMALL;
    return 0;
}

std::vector<std::string> formula_editor_command(const std::string& file_posix) {
    return {"sefira", file_posix};
}

std::string picture_filter() {
    return std::string("Image files (") + kImagePatterns + ")|" + kImagePatterns +
           "|All files (*.*)|*.*||";
}

// ---- Formula ------------------------------------------------------------------------------

BEGIN_MESSAGE_MAP(CFormulaDlg, CDialog)
ON_BN_CLICKED(IDC_FML_BROWSE, OnBrowse)
ON_BN_CLICKED(IDC_FML_EDIT, OnEdit)
END_MESSAGE_MAP()

CFormulaDlg::CFormulaDlg(const CString& strDirPrj, CWnd* pParent) : m_strDirPrj(strDirPrj) {
    m_pParentWnd = pParent;
    dialog_resource_module();
}

const u::DialogTemplate& CFormulaDlg::dialog_template() {
    static const u::DialogTemplate t = [] {
        using namespace dlg;
        u::DialogTemplate d = modal_template("公式属性", 250, 114);
        d.items = {
            {"STATIC", -1, 10, 8, 230, 26,
             "选取“浏览”可查看公式文件名。选取“编辑”可对公式进行修改。若公式文件不存在“编辑”"
             "将自动生成新公式!",
             kChild | u::SS_LEFT},
            label(10, 42, 56, "文件名[&F]："),
            edit(IDC_FML_FILE, 66, 40, 120),
            push(IDC_FML_BROWSE, 192, 39, 48, "浏览[&B]..."),
            label(10, 62, 56, "缩放比例(%)："),
            edit(IDC_OBJ_SCALE, 66, 60, 40),
            push(IDC_FML_EDIT, 192, 59, 48, "编辑[&E]..."),
            ok_button(64, 90),
            cancel_button(136, 90),
        };
        return d;
    }();
    return t;
}

INT_PTR CFormulaDlg::DoModal() {
    if (!InitModalIndirect(&dialog_template(), m_pParentWnd)) return -1;
    return CDialog::DoModal();
}

void CFormulaDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_FML_FILE, m_strFile);
    DDX_Text(pDX, IDC_OBJ_SCALE, m_nScale);
}

void CFormulaDlg::OnBrowse() {
    CFileDialog fd(TRUE, "fml", nullptr, platform::mfc::OFN_HIDEREADONLY,
                   "FML Files (*.fml)|*.fml|", this);
    if (fd.DoModal() != u::IDOK) return;
    UpdateData(TRUE);
    m_strFile = fd.GetPathName();
    UpdateData(platform::mfc::FALSE);
}

void CFormulaDlg::OnEdit() {
    if (!UpdateData(TRUE) || m_strFile.IsEmpty()) return;
    // A name of the page's own is the project's.
    const std::string file = posix_path_in_project(m_strFile.str(), m_strDirPrj.str());
    if (!file_exists(file)) {
        if (AfxMessageBox(dialog_string(IDS_FORMULA_MISSING).c_str(), u::MB_YESNO) != u::IDYES)
            return;
        const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0666);
        if (fd < 0) {
            AfxMessageBox(dialog_string(IDS_CREATE_FAILED).c_str());
            return;
        }
        ::close(fd);
    }
    // Without the formula editor nothing happens; the dialog never waits for it.
    m_editorArgs = formula_editor_command(file);
    if (platform::shell::start_program(m_editorArgs) != 0) m_editorArgs.clear();
}

void CFormulaDlg::OnOK() {
    if (!UpdateData(TRUE)) return;
    if (const UINT refusal = formula_refusal(m_strFile.str(), m_nScale)) {
        AfxMessageBox(dialog_string(refusal).c_str());
        return;
    }
    m_strFile = store_in_project(m_strFile.str(), m_strDirPrj.str(), "Formula\\");
    EndDialog(u::IDOK);
}

// ---- Picture ------------------------------------------------------------------------------

BEGIN_MESSAGE_MAP(CPictureDlg, CDialog)
ON_BN_CLICKED(IDC_PIC_BROWSE, OnBrowse)
END_MESSAGE_MAP()

CPictureDlg::CPictureDlg(const CString& strDirPrj, CWnd* pParent) : m_strDirPrj(strDirPrj) {
    m_pParentWnd = pParent;
}

const u::DialogTemplate& CPictureDlg::dialog_template() {
    static const u::DialogTemplate t = [] {
        using namespace dlg;
        u::DialogTemplate d = modal_template("图片", 232, 92);
        d.items = {
            label(16, 20, 52, "文件名："),
            edit(IDC_PIC_FILE, 70, 18, 104),
            push(IDC_PIC_BROWSE, 178, 17, 40, "浏 览"),
            label(16, 42, 52, "显示比例%:"),
            edit(IDC_OBJ_SCALE, 70, 40, 40),
            check(IDC_PIC_TRANSPARENT, 124, 41, 50, "透明"),
            ok_button(52, 72),
            cancel_button(128, 72),
            group(7, 4, 218, 60, "设置属性"),  // last: at the bottom, under the controls it frames
        };
        return d;
    }();
    return t;
}

INT_PTR CPictureDlg::DoModal() {
    if (!InitModalIndirect(&dialog_template(), m_pParentWnd)) return -1;
    return CDialog::DoModal();
}

void CPictureDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_PIC_FILE, m_strFile);
    DDX_Text(pDX, IDC_OBJ_SCALE, m_nScale);
    DDX_Check(pDX, IDC_PIC_TRANSPARENT, m_bTransparent);
}

void CPictureDlg::OnBrowse() {
    const std::string filter = picture_filter();
    CFileDialog fd(TRUE, "bmp", nullptr, platform::mfc::OFN_HIDEREADONLY, filter.c_str(), this);
    if (fd.DoModal() != u::IDOK) return;
    UpdateData(TRUE);
    m_strFile = fd.GetPathName();
    UpdateData(platform::mfc::FALSE);
}

void CPictureDlg::OnOK() {
    if (!UpdateData(TRUE)) return;
    if (!m_strFile.IsEmpty())
        m_strFile = store_in_project(m_strFile.str(), m_strDirPrj.str(), "Image\\");
    EndDialog(u::IDOK);
}

}  // namespace hypertext
