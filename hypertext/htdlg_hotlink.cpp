#include "hypertext/htdlg_hotlink.h"

#include <algorithm>
#include <cstdio>

#include "hypertext/htdlg_common.h"
#include "hypertext/htdlg_folder.h"
#include "hypertext/htdlg_paths.h"
#include "hypertext/htdlg_resources.h"
#include "platform/fs/file_names.h"
#include "platform/fs/registry_values.h"
#include "platform/gdi/system_metrics.h"
#include "platform/mfc/common_dialogs.h"
#include "platform/mfc/ctrl.h"
#include "platform/mfc/ddx.h"

namespace hypertext {

namespace u = platform::user;
using platform::mfc::CComboBox;
using platform::mfc::CDataExchange;
using platform::mfc::CFileDialog;

namespace {

constexpr platform::mfc::UINT_PTR kPickerTimer = 1;
constexpr UINT kPickerPollMs = 50;

constexpr const char* kTypedUrlsKey = "Software\\Microsoft\\Internet Explorer\\TypedURLs";
constexpr const char* kSettingsKey = "Software\\EduSuite\\Hypertext";
constexpr const char* kPickerValue = "MediaPicker";
constexpr std::size_t kUrlRoom = 1024;

const std::vector<int> kPageRect = {IDC_HL_PAGE, IDC_HL_LEFT, IDC_HL_TOP, IDC_HL_RIGHT,
                                    IDC_HL_BOTTOM};

bool is_media(int code) { return code >= kActSound && code <= kActAnimation; }

}  // namespace

std::vector<int> hotlink_enabled_controls(int code, bool show_page, bool connect_media) {
    switch (code) {
        case kActGotoPage:
        case kActFunctionPage:
            return {IDC_HL_PAGE};
        case kActPopupPage:
            return kPageRect;
        case kActNotePage:
            return {IDC_HL_PAGE, IDC_HL_RIGHT, IDC_HL_BOTTOM};
        case kActSubPage:
            return {IDC_HL_PAGE, IDC_HL_SUBPAGE};
        case kActScorePage:
        case kActScoreAll: {
            std::vector<int> ids = {IDC_HL_SHOWPAGE};
            if (show_page) ids.insert(ids.end(), kPageRect.begin(), kPageRect.end());
            return ids;
        }
        case kActRunProgram:
            return {IDC_HL_FILE,          IDC_HL_FILE_BROWSE, IDC_HL_PARAMETERS, IDC_HL_FOLDER,
                    IDC_HL_FOLDER_BROWSE, IDC_HL_RUNMODE,     IDC_HL_SETPATH};
        case kActWebAddress:
            return {IDC_HL_ADDRESS};
        default:
            if (!is_media(code)) return {};
            if (connect_media) return {IDC_HL_CONNECT, IDC_HL_MEDIA, IDC_HL_START, IDC_HL_END};
            return {IDC_HL_FILE, IDC_HL_FILE_BROWSE, IDC_HL_CONNECT};
    }
}

const std::vector<int>& hotlink_field_controls() {
    static const std::vector<int> ids = {
        IDC_HL_FILE,       IDC_HL_FILE_BROWSE, IDC_HL_PAGE,          IDC_HL_LEFT,    IDC_HL_TOP,
        IDC_HL_RIGHT,      IDC_HL_BOTTOM,      IDC_HL_SHOWPAGE,      IDC_HL_SUBPAGE, IDC_HL_ADDRESS,
        IDC_HL_PARAMETERS, IDC_HL_FOLDER,      IDC_HL_FOLDER_BROWSE, IDC_HL_RUNMODE, IDC_HL_SETPATH,
        IDC_HL_CONNECT,    IDC_HL_MEDIA,       IDC_HL_START,         IDC_HL_END,     IDC_HL_PICK,
    };
    return ids;
}

bool hotlink_file_filter(int code, std::string& filter, std::string& default_ext) {
    // The extension goes on a typed name without one; a program on this system has none.
    switch (code) {
        case kActSound:
            filter = dialog_string(IDS_FILTER_SOUND);
            default_ext = "wav";
            return true;
        case kActMusic:
            filter = dialog_string(IDS_FILTER_MUSIC);
            default_ext = "mid";
            return true;
        case kActVideo:
            filter = dialog_string(IDS_FILTER_VIDEO);
            default_ext = "avi";
            return true;
        case kActAnimation:
            filter = dialog_string(IDS_FILTER_ANIMATION);
            default_ext = "flc";
            return true;
        case kActRunProgram:
            filter = dialog_string(IDS_FILTER_PROGRAM);
            default_ext.clear();
            return true;
        default:
            return false;
    }
}

std::string folder_field_of(std::string_view chosen) {
    std::string folder(chosen);
    const auto is_separator = [](char c) { return c == '/' || c == '\\'; };
    if (folder.size() <= 1) return folder;
    if (!is_separator(folder.back())) return folder;
    // "C:\" keeps its separator: without it the name would mean the drive's current folder.
    if (folder.size() == 3 && folder[1] == ':') return folder;
    folder.pop_back();
    return folder;
}

std::vector<std::string> typed_addresses() {
    std::vector<std::string> urls;
    for (int i = 1;; ++i) {
        std::string url;
        if (platform::fs::read_registry_string(kTypedUrlsKey, "url" + std::to_string(i), url,
                                               kUrlRoom) != platform::fs::RegistryStatus::kOk) {
            break;
        }
        urls.push_back(std::move(url));
    }
    return urls;
}

std::string media_picker_program() {
    std::string name;
    if (platform::fs::read_registry_string(kSettingsKey, kPickerValue, name) ==
            platform::fs::RegistryStatus::kOk &&
        !name.empty()) {
        return name;
    }
    return "Frametap";
}

bool parse_picker_answer(std::string_view output, int& start, int& end) {
    const std::size_t eol = output.find('\n');
    if (eol == std::string_view::npos) return false;
    const std::string line(output.substr(0, eol));
    int a = 0, b = 0;
    char rest = 0;
    if (std::sscanf(line.c_str(), "%d %d %c", &a, &b, &rest) != 2) return false;
    start = a;
    end = b;
    return true;
}

// ---- The dialog -------------------------------------------------------------------------

BEGIN_MESSAGE_MAP(CHotLinkDlg, CDialog)
ON_CBN_SELCHANGE(IDC_HL_ACTION, OnSelchangeAction)
ON_BN_CLICKED(IDC_HL_ENABLE, OnHotLinkBox)
ON_BN_CLICKED(IDC_HL_SHOWPAGE, OnShowPageBox)
ON_BN_CLICKED(IDC_HL_CONNECT, OnConnectMediaBox)
ON_CBN_SELCHANGE(IDC_HL_MEDIA, OnSelchangeMedia)
ON_BN_CLICKED(IDC_HL_PICK, OnPick)
ON_BN_CLICKED(IDC_HL_FILE_BROWSE, OnBrowseFile)
ON_BN_CLICKED(IDC_HL_FOLDER_BROWSE, OnBrowseFolder)
ON_MESSAGE(WM_MEDIA_POSITIONS, OnMediaPositions)
ON_WM_TIMER()
ON_WM_DESTROY()
END_MESSAGE_MAP()

CHotLinkDlg::CHotLinkDlg(const CString& strDirPrj, CStringArray* pMedia, CStringArray* pPages,
                         CStringArray* pSubPages, CWnd* pParent)
    : m_nRight(platform::gdi::GetSystemMetrics(platform::gdi::SM_CXSCREEN)),
      m_nBottom(platform::gdi::GetSystemMetrics(platform::gdi::SM_CYSCREEN)),
      m_strDirPrj(strDirPrj),
      m_pMedia(pMedia),
      m_pPages(pPages),
      m_pSubPages(pSubPages) {
    m_pParentWnd = pParent;
    dialog_resource_module();
}

CHotLinkDlg::~CHotLinkDlg() = default;

const u::DialogTemplate& CHotLinkDlg::dialog_template() {
    static const u::DialogTemplate t = [] {
        using namespace dlg;
        u::DialogTemplate d = modal_template("激发事件设置", 300, 282);
        d.items = {
            check(IDC_HL_ENABLE, 13, 3, 10, ""),
            label(14, 22, 62, "选择动作[&V]："),
            drop_list(IDC_HL_ACTION, 78, 20, 130, 160),
            label(14, 40, 62, "文件名[&N]："),
            edit(IDC_HL_FILE, 78, 38, 158),
            push(IDC_HL_FILE_BROWSE, 242, 37, 44, "浏览..."),
            label(14, 58, 62, "页面名[&N]："),
            drop_down(IDC_HL_PAGE, 78, 56, 130, 100),
            check(IDC_HL_SHOWPAGE, 214, 57, 60, "激发页面"),
            label(14, 76, 62, "左上角X坐标："),
            edit(IDC_HL_LEFT, 78, 74, 50),
            label(150, 76, 62, "左上角Y坐标："),
            edit(IDC_HL_TOP, 214, 74, 50),
            label(14, 92, 62, "右下角X坐标："),
            edit(IDC_HL_RIGHT, 78, 90, 50),
            label(150, 92, 62, "右下角Y坐标："),
            edit(IDC_HL_BOTTOM, 214, 90, 50),
            label(14, 110, 62, "子页面标识："),
            drop_down(IDC_HL_SUBPAGE, 78, 108, 130, 100),
            label(14, 128, 62, "网址主页[&N]："),
            drop_down(IDC_HL_ADDRESS, 78, 126, 208, 100),
            label(14, 146, 62, "运行参数："),
            edit(IDC_HL_PARAMETERS, 78, 144, 100),
            label(184, 146, 40, "运行方式："),
            drop_list(IDC_HL_RUNMODE, 224, 144, 62, 80),
            label(14, 164, 62, "起始目录："),
            edit(IDC_HL_FOLDER, 78, 162, 158),
            push(IDC_HL_FOLDER_BROWSE, 242, 161, 44, "浏览..."),
            check(IDC_HL_SETPATH, 78, 180, 90, "设置路径到产品"),
            check(IDC_HL_CONNECT, 14, 196, 90, "连接原有多媒体"),
            label(14, 212, 76, "多媒体标识[&M]："),
            drop_down(IDC_HL_MEDIA, 92, 210, 194, 100),
            label(14, 228, 76, "多媒体播放位置[&P]："),
            edit(IDC_HL_START, 92, 226, 40),
            label(135, 228, 8, "~"),
            edit(IDC_HL_END, 144, 226, 40),
            push(IDC_HL_PICK, 190, 225, 50, "选择起始"),
            label(92, 242, 120, "帧(声音、音乐为毫秒)"),
            ok_button(182, 262),
            cancel_button(238, 262),
            group(7, 4, 286, 252,
                  "     设置执行动作"),  // last: at the bottom, under the controls it frames
        };
        // Every field starts disabled; the action's are enabled when the dialog opens.
        for (u::DialogItem& item : d.items) {
            if (std::find(hotlink_field_controls().begin(), hotlink_field_controls().end(),
                          item.id) != hotlink_field_controls().end()) {
                item.style |= u::WS_DISABLED;
            }
        }
        return d;
    }();
    return t;
}

INT_PTR CHotLinkDlg::DoModal() {
    if (!InitModalIndirect(&dialog_template(), m_pParentWnd)) return -1;
    return CDialog::DoModal();
}

HotLinkFields CHotLinkDlg::fields() const {
    HotLinkFields f;
    f.action = m_nAction;
    f.file = m_strFile.str();
    f.page = m_strPage.str();
    f.left = m_nLeft;
    f.top = m_nTop;
    f.right = m_nRight;
    f.bottom = m_nBottom;
    f.sub_page = m_strSubPage.str();
    f.address = m_strAddress.str();
    f.parameters = m_strParameters.str();
    f.folder = m_strFolder.str();
    f.run_mode = m_nRunMode;
    f.set_path = m_bSetPath;
    f.connect_media = m_bConnectMedia;
    f.media = m_strMedia.str();
    f.start = m_nStart;
    f.end = m_nEnd;
    return f;
}

void CHotLinkDlg::set_fields(const HotLinkFields& f) {
    m_nAction = f.action;
    m_strFile = f.file;
    m_strPage = f.page;
    m_nLeft = f.left;
    m_nTop = f.top;
    m_nRight = f.right;
    m_nBottom = f.bottom;
    m_strSubPage = f.sub_page;
    m_strAddress = f.address;
    m_strParameters = f.parameters;
    m_strFolder = f.folder;
    m_nRunMode = f.run_mode;
    m_bSetPath = f.set_path;
    m_bConnectMedia = f.connect_media;
    m_strMedia = f.media;
    m_nStart = f.start;
    m_nEnd = f.end;
}

void CHotLinkDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Check(pDX, IDC_HL_ENABLE, m_bHotLink);
    DDX_CBIndex(pDX, IDC_HL_ACTION, m_nAction);
    DDX_Text(pDX, IDC_HL_FILE, m_strFile);
    DDX_CBString(pDX, IDC_HL_PAGE, m_strPage);
    DDX_Text(pDX, IDC_HL_LEFT, m_nLeft);
    DDX_Text(pDX, IDC_HL_TOP, m_nTop);
    DDX_Text(pDX, IDC_HL_RIGHT, m_nRight);
    DDX_Text(pDX, IDC_HL_BOTTOM, m_nBottom);
    DDX_Check(pDX, IDC_HL_SHOWPAGE, m_bShowPage);
    DDX_CBString(pDX, IDC_HL_SUBPAGE, m_strSubPage);
    DDX_CBString(pDX, IDC_HL_ADDRESS, m_strAddress);
    DDX_Text(pDX, IDC_HL_PARAMETERS, m_strParameters);
    DDX_Text(pDX, IDC_HL_FOLDER, m_strFolder);
    DDX_CBIndex(pDX, IDC_HL_RUNMODE, m_nRunMode);
    DDX_Check(pDX, IDC_HL_SETPATH, m_bSetPath);
    DDX_Check(pDX, IDC_HL_CONNECT, m_bConnectMedia);
    DDX_CBString(pDX, IDC_HL_MEDIA, m_strMedia);
    DDX_Text(pDX, IDC_HL_START, m_nStart);
    DDX_Text(pDX, IDC_HL_END, m_nEnd);
}

void CHotLinkDlg::enable(int id, bool on) {
    if (CWnd* w = GetDlgItem(id)) w->EnableWindow(on ? TRUE : FALSE);
}

int CHotLinkDlg::current_code() const { return action_code_of_index(m_nShownAction); }

void CHotLinkDlg::enable_action(int index, bool on) {
    const int code = action_code_of_index(index);
    if (!on) {
        // Everything the action could have enabled, whichever boxes were set.
        for (int id : hotlink_enabled_controls(code, true, true)) enable(id, false);
        for (int id : hotlink_enabled_controls(code, true, false)) enable(id, false);
        enable(IDC_HL_PICK, false);
        m_nShownAction = -1;
        return;
    }
    m_nShownAction = index;
    if (is_media(code) && !m_bConnectMedia && m_strFile.IsEmpty() && m_pMedia != nullptr &&
        m_pMedia->GetSize() > 0) {
        // A media action without a file of its own uses the course's media.
        m_bConnectMedia = 1;
        CheckDlgButton(IDC_HL_CONNECT, 1);
        for (int id : hotlink_enabled_controls(code, m_bShowPage != 0, true)) enable(id, true);
        OnConnectMediaBox();
        return;
    }
    for (int id : hotlink_enabled_controls(code, m_bShowPage != 0, m_bConnectMedia != 0))
        enable(id, true);
    if (is_media(code) && m_bConnectMedia) OnSelchangeMedia();
}

BOOL CHotLinkDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    if ((m_nAction == kActScorePage || m_nAction == kActScoreAll) && !m_strPage.IsEmpty())
        m_bShowPage = 1;
    m_nAction = action_index_of_code(m_nAction);
    auto fill = [this](int id, const std::vector<std::string>& entries) {
        auto* box = static_cast<CComboBox*>(GetDlgItem(id));
        if (box == nullptr) return;
        box->ResetContent();
        for (const std::string& e : entries) box->AddString(e.c_str());
    };
    fill(IDC_HL_ACTION, dialog_string_fields(IDS_ACTIONS));
    fill(IDC_HL_RUNMODE, dialog_string_fields(IDS_RUN_MODES));
    fill(IDC_HL_MEDIA, dlg::entries_of(m_pMedia));
    fill(IDC_HL_SUBPAGE, dlg::entries_of(m_pSubPages));
    fill(IDC_HL_PAGE, dlg::entries_of(m_pPages));
    fill(IDC_HL_ADDRESS, typed_addresses());
    UpdateData(FALSE);
    if (m_nAction >= 0 && m_bHotLink) enable_action(m_nAction, true);
    UpdateData(FALSE);
    enable(IDC_HL_ACTION, m_bHotLink != 0);
    return TRUE;
}

void CHotLinkDlg::OnSelchangeAction() {
    enable_action(m_nShownAction, false);
    if (!UpdateData(TRUE)) return;
    enable_action(m_nAction, true);
}

void CHotLinkDlg::OnHotLinkBox() {
    if (!UpdateData(TRUE)) return;
    enable_action(m_nShownAction, false);
    enable(IDC_HL_ACTION, m_bHotLink != 0);
    // Set again, the box gives the chosen action its fields back.
    if (m_bHotLink && m_nAction >= 0) enable_action(m_nAction, true);
}

void CHotLinkDlg::OnShowPageBox() {
    m_bShowPage = IsDlgButtonChecked(IDC_HL_SHOWPAGE) ? 1 : 0;
    for (int id : kPageRect) enable(id, m_bShowPage != 0);
}

void CHotLinkDlg::OnConnectMediaBox() {
    m_bConnectMedia = IsDlgButtonChecked(IDC_HL_CONNECT) ? 1 : 0;
    const bool on = m_bConnectMedia != 0;
    for (int id : {IDC_HL_MEDIA, IDC_HL_START, IDC_HL_END}) enable(id, on);
    for (int id : {IDC_HL_FILE, IDC_HL_FILE_BROWSE}) enable(id, !on);
    if (on) {
        OnSelchangeMedia();
    } else {
        enable(IDC_HL_PICK, false);
    }
}

void CHotLinkDlg::OnSelchangeMedia() {
    auto* box = static_cast<CComboBox*>(GetDlgItem(IDC_HL_MEDIA));
    CString entry;
    const int sel = box != nullptr ? box->GetCurSel() : -1;
    if (sel >= 0) {
        box->GetLBText(sel, entry);
    } else if (box != nullptr) {
        // A preset entry stands in the edit part until one is picked from the list.
        box->GetWindowText(entry);
    }
    m_strMediaFile = media_file_of_entry(entry.str(), m_strDirPrj.str());
    enable(IDC_HL_PICK, !m_strMediaFile.IsEmpty());
}

void CHotLinkDlg::OnPick() {
    if (m_strMediaFile.IsEmpty()) OnSelchangeMedia();
    if (m_strMediaFile.IsEmpty()) return;
    const std::string program = platform::shell::find_program(media_picker_program());
    // Without a picker nothing arrives and the positions keep their values.
    if (program.empty()) return;
    BeginWaitCursor();
    m_pickerArgs = {program, platform::fs::resolve_windows_path(m_strMediaFile.str())};
    m_pickerOutput.clear();
    if (platform::shell::start_program(m_pickerArgs, &m_picker) == 0)
        SetTimer(kPickerTimer, kPickerPollMs, nullptr);
    EndWaitCursor();
}

void CHotLinkDlg::OnTimer(platform::mfc::UINT_PTR nIDEvent) {
    if (nIDEvent != kPickerTimer) return;
    const bool open = m_picker.read_available(m_pickerOutput);
    int start = 0, end = 0;
    if (parse_picker_answer(m_pickerOutput, start, end)) {
        KillTimer(kPickerTimer);
        m_picker.close();
        m_pickerOutput.clear();
        PostMessage(WM_MEDIA_POSITIONS, static_cast<WPARAM>(start), static_cast<LPARAM>(end));
        return;
    }
    if (!open) KillTimer(kPickerTimer);
}

LRESULT CHotLinkDlg::OnMediaPositions(WPARAM wParam, LPARAM lParam) {
    UpdateData(TRUE);
    m_nStart = static_cast<int>(wParam);
    m_nEnd = static_cast<int>(lParam);
    UpdateData(FALSE);
    return 0;
}

void CHotLinkDlg::OnBrowseFile() {
    std::string filter, ext;
    if (!hotlink_file_filter(current_code(), filter, ext)) return;
    CFileDialog fd(TRUE, ext.empty() ? nullptr : ext.c_str(), nullptr,
                   platform::mfc::OFN_HIDEREADONLY | platform::mfc::OFN_FILEMUSTEXIST,
                   filter.c_str(), this);
    if (fd.DoModal() != u::IDOK) return;
    UpdateData(TRUE);
    m_strFile = fd.GetPathName();
    UpdateData(FALSE);
}

void CHotLinkDlg::OnBrowseFolder() {
    std::string folder;
    if (!SelectFolder(m_hWnd, folder)) return;
    UpdateData(TRUE);
    m_strFolder = folder_field_of(folder);
    UpdateData(FALSE);
}

void CHotLinkDlg::OnOK() {
    if (!UpdateData(TRUE)) return;
    KillTimer(kPickerTimer);
    m_picker.close();
    EndDialog(u::IDOK);
    m_nAction = action_code_of_index(m_nAction);
    std::string relative;
    if (project_relative(m_strFile.str(), m_strDirPrj.str(), relative)) m_strFile = relative;
    if (m_bConnectMedia) m_strFile.Empty();
    if (!m_bHotLink) m_nAction = -1;
}

void CHotLinkDlg::OnDestroy() {
    KillTimer(kPickerTimer);
    m_picker.close();
    CDialog::OnDestroy();
}

}  // namespace hypertext
