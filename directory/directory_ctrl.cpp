/*
 * Carries a host's property and method calls to the browser panel, which the first successful draw
 * creates. Until then a setter stores its value and leaves the panel work undone. Values that
 * concern the file list go through ApplyListParams, which stores them in the list, refills it and
 * refreshes the toolbar. A folder change comes back as a window message, is announced as an event
 * and refills the list the same way. GetCount takes a snapshot of the selection and GetFileName
 * reads from that snapshot, so GetCount has to be called first.
 */
#include "directory/directory_ctrl.h"

#include <algorithm>

#include "directory/paths.h"
#include "directory/resource_ids.h"
#include "directory/resources.h"
#include "platform/gdi/system_metrics.h"

namespace directory {

namespace user = platform::user;
namespace gdi = platform::gdi;
namespace mfc = platform::mfc;
using mfc::OleVariant;

BEGIN_MESSAGE_MAP(CDirectoryCtrl, platform::mfc::COleControl)
ON_WM_SIZE()
ON_MESSAGE(WM_FOLDERCHANGED, OnFolderChanged)
END_MESSAGE_MAP()

CDirectoryCtrl::CDirectoryCtrl() : m_filePath(default_folder()) { resource_module(); }

CDirectoryCtrl::~CDirectoryCtrl() {
    // The panel is released while the control's own window still exists, because it was created
    // with this control.
    m_pPanel.reset();
    if (m_hWnd != nullptr) DestroyWindow();
}

void CDirectoryCtrl::SetFileExt(const std::string& value) {
    m_fileExt = value;
    if (!m_pPanel) return;
    ApplyListParams();
    // Reached only with a panel, so values set before the first draw do not mark the control as
    // modified.
    SetModifiedFlag();
}

void CDirectoryCtrl::SetFilePath(const std::string& value) {
    m_filePath = value;
    if (!m_pPanel) return;
    m_pPanel->SetFolder(value);
    SetModifiedFlag();
}

void CDirectoryCtrl::SetListStyle(short value) {
    m_listStyle = value;
    if (!m_pPanel) return;
    m_pPanel->SetViewStyle(value);
    // The toolbar is refreshed after the view has changed, so its button states are asked for the
    // new view.
    UpdateToolbar();
    SetModifiedFlag();
}

void CDirectoryCtrl::SetShowFileList(BOOL value) {
    m_showFileList = value;
    if (!m_pPanel) return;
    int cx = 0, cy = 0;
    GetControlSize(&cx, &cy);
    // This applies the current size again; the pane widths follow with the next draw, where
    // SplitWidth reads m_showFileList.
    ResizePanel(cx, cy);
    SetModifiedFlag();
}

void CDirectoryCtrl::SetShowSysAndHideFile(BOOL value) {
    m_showSysAndHideFile = value;
    if (!m_pPanel) return;
    ApplyListParams();
    SetModifiedFlag();
}

void CDirectoryCtrl::SetWidthFact(double value) {
    // Stored as given; SplitWidth brings it into 0.0 to 1.0 when the file list is shown.
    m_widthFact = value;
    int cx = 0, cy = 0;
    GetControlSize(&cx, &cy);
    ResizePanel(cx, cy);
    SetModifiedFlag();
}

// Rebuilds the selection snapshot on each call. The old one is cleared before the early returns,
// so with no panel or an empty list GetFileName answers an empty string for every index.
short CDirectoryCtrl::GetCount() {
    m_nSelCount = 0;
    m_selNames.clear();
    m_selIndexes.clear();
    if (!m_pPanel || m_pPanel->list().m_hWnd == nullptr) return 0;
    FileListCtrl& list = m_pPanel->list();
    if (list.GetItemCount() == 0) return 0;
    // The search starts at -1 so that row 0 is included, and a negative result ends it.
    for (int i = list.GetNextItem(-1, user::LVNI_SELECTED); i >= 0;
         i = list.GetNextItem(i, user::LVNI_SELECTED)) {
        m_selNames.emplace_back(static_cast<const char*>(list.GetItemText(i, 0)));
        m_selIndexes.push_back(i);
        ++m_nSelCount;
    }
    return m_nSelCount;
}

// nIndex counts selected files, not rows: with rows 2 and 5 selected, index 1 gives the name in
// row 5. An index outside the snapshot gives an empty string.
std::string CDirectoryCtrl::GetFileName(short nIndex) const {
    if (nIndex < 0 || nIndex >= static_cast<short>(m_selNames.size())) return {};
    return m_selNames[static_cast<std::size_t>(nIndex)];
}

// Divides the width by m_widthFact and collapses a pane narrower than twice m_nMinPane. With a
// minimum of 16 and a factor of 0.4, a width of 500 gives a tree of 200 and a list of 297. A width
// of 50 gives 20 and 27; 27 is below 32, so the list becomes 0 and the tree takes all 50.
void CDirectoryCtrl::SplitWidth(int w) {
    m_nTreeWidth = w;
    m_nListWidth = 0;
    if (m_showFileList) {
        m_widthFact = std::clamp(m_widthFact, 0.0, 1.0);
        m_nTreeWidth = static_cast<int>(w * m_widthFact);
        // Three pixels of the width go to neither pane.
        m_nListWidth = w - m_nTreeWidth - 3;
        if (m_nListWidth < 2 * m_nMinPane) {
            m_nListWidth = 0;
            m_nTreeWidth = w;
            // The collapse is written back into the property, so GetWidthFact reports 1.0
            // afterwards.
            m_widthFact = 1.0;
        }
    }
    if (m_nTreeWidth < 2 * m_nMinPane) {
        m_nTreeWidth = 0;
        m_widthFact = 0;
    }
}

void CDirectoryCtrl::OnDraw(CDC*, const CRect& rcBounds, const CRect&) {
    const int w = rcBounds.Width(), h = rcBounds.Height();
    SplitWidth(w);
    if (m_nMinPane <= 0) m_nMinPane = gdi::GetSystemMetrics(gdi::SM_CXVSCROLL);
    // The value 16 replaces a metric of zero or less and makes 32 pixels the collapse limit.
    if (m_nMinPane <= 0) m_nMinPane = 16;
    if (m_pPanel) return;
    // The panel stays in a local until its window exists, so a failed creation leaves m_pPanel
    // null, which the other methods test before they use it.
    auto panel = std::make_unique<NewDlg>();
    if (!panel->Create(this) || panel->m_hWnd == nullptr) return;  // tried again next draw
    m_pPanel = std::move(panel);
    m_pPanel->ShowWindow(user::SW_SHOW);
    m_pPanel->MoveWindow(0, 0, w, h, TRUE);
    UpdateToolbar();
}

void CDirectoryCtrl::ResizePanel(int cx, int cy) {
    // A size can arrive before the first draw has made the panel; OnDraw then places the new panel
    // itself.
    if (!m_pPanel || m_pPanel->m_hWnd == nullptr) return;
    m_pPanel->SetWindowPos(&CWnd::wndTop, 0, 0, cx - 20, cy - 20, user::SWP_SHOWWINDOW);
}

void CDirectoryCtrl::OnSize(UINT nType, int cx, int cy) {
    COleControl::OnSize(nType, cx, cy);
    ResizePanel(cx, cy);
}

void CDirectoryCtrl::ApplyListParams() {
    if (!m_pPanel) return;
    // SetListParams only stores the values and Fill reads them, so this order matters. The list
    // gets the folder in its POSIX form, while m_filePath keeps the host's form.
    m_pPanel->list().SetListParams(m_showSysAndHideFile, m_listStyle, to_posix_path(m_filePath),
                                   m_fileExt, FALSE);
    m_pPanel->list().Fill();
    UpdateToolbar();
}

LRESULT CDirectoryCtrl::OnFolderChanged(WPARAM wParam, LPARAM) {
    const char* text = reinterpret_cast<const char*>(wParam);
    // The text is copied before the event fires, so the later steps do not depend on the sender's
    // buffer. A null pointer counts as an empty path.
    const std::string path = text != nullptr ? text : "";
    FireEvent(1, "FilePathChanged", {OleVariant(path)});
    m_filePath = path;
    ApplyListParams();
    return 0;
}

void CDirectoryCtrl::UpdateToolbar() {
    if (m_pPanel) m_pPanel->UpdateToolbar(this);
}

// Sends the view and filter commands to the list and everything else to the base class. Before the
// panel exists these commands count as handled and do nothing.
BOOL CDirectoryCtrl::OnCmdMsg(UINT nID, int nCode, void* pExtra,
                              mfc::AFX_CMDHANDLERINFO* pHandlerInfo) {
    const bool ours = (nID >= ID_VIEW_LARGE && nID <= ID_VIEW_DETAILS) ||
                      (nID >= ID_FILTER_PICTURES && nID <= ID_FILTER_ALL);
    if (!ours) return COleControl::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
    if (!m_pPanel) return TRUE;
    FileListCtrl& list = m_pPanel->list();
    // Answered here and not passed on, because the list's own handler would set the check by its
    // view instead.
    if (nCode == static_cast<int>(mfc::CN_UPDATE_COMMAND_UI) && nID == ID_VIEW_THUMBNAILS) {
        // The control checks the thumbnails button by the list's type filter.
        if (pHandlerInfo == nullptr && pExtra != nullptr)
            static_cast<CCmdUI*>(pExtra)->SetCheck(list.filter() == kFilterPictures);
        return TRUE;
    }
    const BOOL handled = list.OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
    // A null pHandlerInfo means the command was really carried out and not just looked up, so the
    // view or filter may have changed.
    if (nCode == static_cast<int>(mfc::CN_COMMAND) && pHandlerInfo == nullptr) UpdateToolbar();
    return handled;
}

DWORD CDirectoryCtrl::GetControlFlags() {
    // The base class's flags are kept and the new one is added to them.
    return COleControl::GetControlFlags() | mfc::pointerInactive;
}

DWORD CDirectoryCtrl::GetMiscStatus() { return static_cast<DWORD>(kMiscStatus); }

std::string CDirectoryCtrl::GetClassID() const { return kControlClassID; }

std::vector<std::string> CDirectoryCtrl::GetPropPageIDs() const { return {kPropPageClassID}; }

UINT CDirectoryCtrl::GetUserTypeNameID() const { return IDS_DIRECTORY; }

const std::vector<mfc::DispatchMember>& CDirectoryCtrl::dispatch_members() const {
    using Ctl = CDirectoryCtrl;
    auto self = [](mfc::COleControl& c) -> Ctl& { return static_cast<Ctl&>(c); };
    // Built on the first call and shared by every control, which is why the functions get the
    // control as an argument and do not capture this.
    static const std::vector<mfc::DispatchMember> members = {
        {1, "FileExt", [=](auto& c) { return OleVariant(self(c).GetFileExt()); },
         [=](auto& c, const OleVariant& v) {
             std::string s;
             // A value that cannot be converted leaves the property unchanged; the other setters
             // here follow the same rule.
             if (COleControl::to_string(v, s)) self(c).SetFileExt(s);
         },
         nullptr},
        {2, "FilePath", [=](auto& c) { return OleVariant(self(c).GetFilePath()); },
         [=](auto& c, const OleVariant& v) {
             std::string s;
             if (COleControl::to_string(v, s)) self(c).SetFilePath(s);
         },
         nullptr},
        {3, "ListStyle", [=](auto& c) { return OleVariant(self(c).GetListStyle()); },
         [=](auto& c, const OleVariant& v) {
             short s = 0;
             if (COleControl::to_short(v, s)) self(c).SetListStyle(s);
         },
         nullptr},
        {4, "ShowFileList", [=](auto& c) { return OleVariant(self(c).GetShowFileList() != 0); },
         [=](auto& c, const OleVariant& v) {
             BOOL b = FALSE;
             if (COleControl::to_bool(v, b)) self(c).SetShowFileList(b);
         },
         nullptr},
        {5, "ShowSysAndHideFile",
         [=](auto& c) { return OleVariant(self(c).GetShowSysAndHideFile() != 0); },
         [=](auto& c, const OleVariant& v) {
             BOOL b = FALSE;
             if (COleControl::to_bool(v, b)) self(c).SetShowSysAndHideFile(b);
         },
         nullptr},
        {6, "WidthFact", [=](auto& c) { return OleVariant(self(c).GetWidthFact()); },
         [=](auto& c, const OleVariant& v) {
             double d = 0;
             if (COleControl::to_double(v, d)) self(c).SetWidthFact(d);
         },
         nullptr},
        {7, "GetCount", nullptr, nullptr,
         [=](auto& c, const std::vector<OleVariant>&) { return OleVariant(self(c).GetCount()); }},
        {8, "GetFileName", nullptr, nullptr,
         [=](auto& c, const std::vector<OleVariant>& args) {
             short i = -1;
             // A missing or unusable argument becomes -1, for which GetFileName answers an empty
             // string.
             if (args.empty() || !COleControl::to_short(args[0], i)) i = -1;
             return OleVariant(self(c).GetFileName(i));
         }},
        {mfc::DISPID_ABOUTBOX, "AboutBox", nullptr, nullptr,
         [](auto& c, const std::vector<OleVariant>&) {
             c.AboutBox();
             return OleVariant();
         }},
    };
    return members;
}

}  // namespace directory
