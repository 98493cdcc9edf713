#pragma once
// CHotLinkDlg: "激发事件设置" (dialog 538), where the author picks a hot link's action and its
// arguments. The caller presets the fields (the action as an action code), shows it modally
// and, after OK, reads them back: m_nAction is then an action code, or -1 when no action is
// chosen or the hot-link box is clear.

#include <string>
#include <vector>

#include "hypertext/hotlink_actions.h"
#include "platform/mfc/collections.h"
#include "platform/mfc/dialog.h"
#include "platform/shell/program_start.h"
#include "platform/user/messages.h"

namespace hypertext {

using platform::mfc::BOOL;
using platform::mfc::CDialog;
using platform::mfc::CString;
using platform::mfc::CStringArray;
using platform::mfc::CWnd;
using platform::mfc::FALSE;
using platform::mfc::INT_PTR;
using platform::mfc::LPARAM;
using platform::mfc::LRESULT;
using platform::mfc::TRUE;
using platform::mfc::UINT;
using platform::mfc::WPARAM;

constexpr UINT IDD_HOTLINK = 538;
constexpr int IDC_HL_MEDIA = 2010;
constexpr int IDC_HL_PAGE = 2014;
constexpr int IDC_HL_SUBPAGE = 2015;
constexpr int IDC_HL_RUNMODE = 2016;
constexpr int IDC_HL_ADDRESS = 2017;
constexpr int IDC_HL_FILE = 2038;
constexpr int IDC_HL_ENABLE = 2049;
constexpr int IDC_HL_PICK = 2050;
constexpr int IDC_HL_PARAMETERS = 2051;
constexpr int IDC_HL_FOLDER = 2052;
constexpr int IDC_HL_START = 2053;
constexpr int IDC_HL_END = 2054;
constexpr int IDC_HL_LEFT = 2097;
constexpr int IDC_HL_ACTION = 2102;
constexpr int IDC_HL_RIGHT = 2113;
constexpr int IDC_HL_TOP = 2119;
constexpr int IDC_HL_BOTTOM = 2120;
constexpr int IDC_HL_SETPATH = 2124;
constexpr int IDC_HL_FOLDER_BROWSE = 2152;
constexpr int IDC_HL_SHOWPAGE = 2154;
constexpr int IDC_HL_CONNECT = 2155;
constexpr int IDC_HL_FILE_BROWSE = 400;

// The position picker answers with this message: start in wParam, end in lParam.
constexpr UINT WM_MEDIA_POSITIONS = platform::user::WM_USER + 11;

// The controls an action enables (every other field stays disabled); the show-page and
// connect-media boxes decide the fields that follow them.
std::vector<int> hotlink_enabled_controls(int code, bool show_page, bool connect_media);
// Every field control that some action enables.
const std::vector<int>& hotlink_field_controls();

// The file filter (a string of the table) and default extension of the file browser for an
// action; false for the actions without a file.
bool hotlink_file_filter(int code, std::string& filter, std::string& default_ext);

// The folder field from a chosen folder: without its trailing separator, except for a root
// ("/", "C:\").
std::string folder_field_of(std::string_view chosen);

// The addresses typed in the web browser: the values url1, url2, ... of the current user's
// key Software\Microsoft\Internet Explorer\TypedURLs, each up to 1,024 bytes, until the first
// one that cannot be read.
std::vector<std::string> typed_addresses();

// The media-position picker's program: the settings' value, else "Frametap".
std::string media_picker_program();

// "start end" from the picker's output; false until a whole line of two numbers came.
bool parse_picker_answer(std::string_view output, int& start, int& end);

class CHotLinkDlg : public CDialog {
public:
    CHotLinkDlg(const CString& strDirPrj, CStringArray* pMedia, CStringArray* pPages,
                CStringArray* pSubPages, CWnd* pParent = nullptr);
    ~CHotLinkDlg() override;

    static const platform::user::DialogTemplate& dialog_template();
    INT_PTR DoModal() override;

    // The fields in and out of the page editor's working set.
    HotLinkFields fields() const;
    void set_fields(const HotLinkFields& f);

    int m_bHotLink = 1;
    int m_nAction = -1;
    CString m_strFile;
    CString m_strPage;
    int m_nLeft = 0;
    int m_nTop = 0;
    int m_nRight;
    int m_nBottom;
    int m_bShowPage = 0;
    CString m_strSubPage;
    CString m_strAddress;
    CString m_strParameters;
    CString m_strFolder;
    int m_nRunMode = -1;
    int m_bSetPath = 0;
    int m_bConnectMedia = 0;
    CString m_strMedia;
    int m_nStart = 0;
    int m_nEnd = 0;

    CString m_strDirPrj;
    CStringArray* m_pMedia;
    CStringArray* m_pPages;
    CStringArray* m_pSubPages;
    // The file of the chosen media entry, as the picker gets it.
    CString m_strMediaFile;

    // The picker's argument vector as last started (empty before), for the tests.
    const std::vector<std::string>& picker_command() const { return m_pickerArgs; }

protected:
    void DoDataExchange(platform::mfc::CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnSelchangeAction();
    void OnHotLinkBox();
    void OnShowPageBox();
    void OnConnectMediaBox();
    void OnSelchangeMedia();
    void OnPick();
    void OnBrowseFile();
    void OnBrowseFolder();
    LRESULT OnMediaPositions(WPARAM wParam, LPARAM lParam);
    void OnTimer(platform::mfc::UINT_PTR nIDEvent);
    void OnDestroy();
    DECLARE_MESSAGE_MAP()

private:
    void enable(int id, bool on);
    void enable_action(int index, bool on);
    int current_code() const;

    int m_nShownAction = -1;  // the list index whose fields are enabled
    platform::shell::ProgramOutput m_picker;
    std::string m_pickerOutput;
    std::vector<std::string> m_pickerArgs;
};

}  // namespace hypertext
