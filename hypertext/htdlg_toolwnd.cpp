#include "hypertext/htdlg_toolwnd.h"

#include "controls/colour_picker.h"
#include "controls/wiz_fonts.h"
#include "hypertext/htdlg_resources.h"
#include "platform/base/letter_case.h"
#include "platform/gdi/system_metrics.h"
#include "platform/user/controls.h"

namespace hypertext {

namespace u = platform::user;
using platform::mfc::CRect;
using platform::mfc::CSize;
using platform::mfc::CString;
using platform::mfc::DWORD;
using platform::mfc::LPARAM;
using platform::mfc::LRESULT;
using platform::mfc::TBBS_CHECKBOX;
using platform::mfc::TBBS_CHECKED;
using platform::mfc::TBBS_INDETERMINATE;
using platform::mfc::WPARAM;

namespace {

constexpr int kSizes[] = {52, 50, 40, 32, 30, 28, 26, 24, 22, 20, 16, 14, 12, 10, 8,  6,  5,  5, 6,
                          7,  8,  9,  10, 11, 11, 12, 14, 16, 18, 20, 22, 24, 26, 28, 36, 48, 72};
constexpr int kSizeCount = static_cast<int>(sizeof kSizes / sizeof kSizes[0]);
constexpr int kDefaultSize = 5;  // "小二"

using platform::mfc::ID_SEPARATOR;

// The insert toolbar's commands and pictures in button order.
struct Tool {
    UINT command;
    int image;
    bool check;
};
constexpr Tool kInsertTools[] = {
    {ID_INSERT_IMAGE, 0, false},
    {ID_INSERT_FORMULA, 1, false},
    {ID_INSERT_EDIT, 2, false},
    {ID_INSERT_CHECK, 3, false},
    {ID_INSERT_CHOICE, 4, false},
    {ID_SEPARATOR, 0, false},
    {ID_INSERT_PAGE_TOTAL_SCORE, 5, false},
    {ID_INSERT_TOTAL_SCORE, 6, false},
    {ID_INSERT_PAGE_SCORE, 7, false},
    {ID_SEPARATOR, 0, false},
    {ID_INSERT_MCOLUMN, 8, false},
    {ID_INSERT_HOTLINK, 9, false},
    {ID_FOOT_UP, 10, true},
    {ID_FOOT_DOWN, 11, true},
    {ID_SEPARATOR, 0, false},
    {ID_EDIT_CUT_HT, 12, false},
    {ID_EDIT_COPY_HT, 13, false},
    {ID_EDIT_PASTE_HT, 14, false},
    {ID_SEPARATOR, 0, false},
    {ID_INSERT_TXT, 18, false},
    {ID_INSERT_SYMBOL, 19, true},
};
constexpr Tool kFormatTools[] = {
    {ID_FORMAT_BOLD, 15, true},
    {ID_FORMAT_ITALIC, 16, true},
    {ID_FORMAT_UNDERLINE, 17, true},
};

template <std::size_t N>
bool make_bar(CToolBar& bar, CWnd* parent, UINT id, const Tool (&tools)[N], const CRect& rc,
              CWnd* owner) {
    const DWORD style = u::WS_CHILD | u::WS_VISIBLE | platform::mfc::CBRS_TOOLTIPS |
                        platform::mfc::CBRS_FLYBY | platform::mfc::CBRS_SIZE_DYNAMIC;
    if (!bar.CreateEx(parent, platform::mfc::TBSTYLE_FLAT, style, CRect(1, 1, 1, 1), id))
        return false;
    UINT ids[N];
    for (std::size_t i = 0; i < N; ++i) ids[i] = tools[i].command;
    bar.SetButtons(ids, static_cast<int>(N));
    // 22 x 22 keeps all 17 buttons and the separators inside the window's 430 pixels.
    bar.SetSizes(CSize(22, 22), CSize(kToolImageWidth, kToolImageHeight));
    bar.LoadBitmap(IDB_EDIT_TOOLS);
    for (std::size_t i = 0; i < N; ++i) {
        if (tools[i].command == ID_SEPARATOR) continue;
        bar.SetButtonInfo(static_cast<int>(i), tools[i].command,
                          tools[i].check ? TBBS_CHECKBOX : platform::mfc::TBBS_BUTTON,
                          tools[i].image);
    }
    // Its commands go to the editor, as if its own.
    bar.SetOwner(owner);
    bar.MoveWindow(rc.left, rc.top, rc.Width(), rc.Height());
    return true;
}

}  // namespace

int font_size_of_entry(int index) { return index >= 0 && index < kSizeCount ? kSizes[index] : -1; }

// The colour button tells the editor through this link instead of through its parent.
class CFormatToolWnd::ColourLink : public controls::ColourPickerEditor {
public:
    explicit ColourLink(CFormatToolWnd& wnd) : wnd_(wnd) {}
    void OnSelchangeComboColor() override {
        if (wnd_.m_pEditor == nullptr) return;
        wnd_.m_pEditor->post_format_notification(WM_COLOUR_SELCHANGE,
                                                 static_cast<WPARAM>(wnd_.colour()),
                                                 static_cast<LPARAM>(IDC_COLOUR_BUTTON));
    }

private:
    CFormatToolWnd& wnd_;
};

BEGIN_MESSAGE_MAP(CFormatToolWnd, CWnd)
ON_WM_CREATE()
ON_WM_KEYDOWN()
ON_WM_CHAR()
ON_CBN_SELCHANGE(IDC_COMBO_FONT, OnSelchangeFont)
ON_CBN_SELCHANGE(IDC_COMBO_SIZE, OnSelchangeSize)
ON_MESSAGE(WM_COLOUR_SELCHANGE, OnColourChange)
END_MESSAGE_MAP()

CFormatToolWnd::CFormatToolWnd(FormatTarget* pEditor)
    : m_pEditor(pEditor),
      m_comboFont(std::make_unique<controls::CWizFontNamesComboBox>()),
      m_comboSize(std::make_unique<controls::CCJComboBox>()),
      m_btnColour(std::make_unique<controls::CColourPicker>()),
      m_colourLink(std::make_unique<ColourLink>(*this)) {
    dialog_resource_module();
}

CFormatToolWnd::~CFormatToolWnd() {
    if (m_hWnd) DestroyWindow();
}

BOOL CFormatToolWnd::Create() {
    const char* cls = platform::mfc::AfxRegisterWndClass(
        u::CS_HREDRAW | u::CS_VREDRAW, nullptr,
        reinterpret_cast<platform::mfc::HBRUSH>(
            static_cast<std::uintptr_t>(platform::gdi::COLOR_BTNFACE + 1)));
    CWnd* owner = m_pEditor != nullptr ? m_pEditor->format_target_window() : nullptr;
    const std::string title = dialog_string(IDS_TOOL_WINDOW_TITLE);
    return CreateEx(u::WS_EX_TOOLWINDOW, cls, title.c_str(), u::WS_POPUP | u::WS_CAPTION, 100, 100,
                    430, 75, owner != nullptr ? owner->m_hWnd : nullptr, 0);
}

int CFormatToolWnd::OnCreate(platform::mfc::LPCREATESTRUCT) {
    CWnd* owner = m_pEditor != nullptr ? m_pEditor->format_target_window() : nullptr;
    if (!make_bar(m_wndInsertBar, this, IDC_INSERT_BAR, kInsertTools, CRect(0, 0, 430, 24),
                  owner) ||
        !make_bar(m_wndFormatBar, this, IDC_FORMAT_BAR, kFormatTools, CRect(205, 25, 275, 50),
                  owner)) {
        return -1;
    }
    set_indeterminate(ID_INSERT_MCOLUMN, true);

    const DWORD list =
        u::WS_CHILD | u::WS_VISIBLE | u::WS_VSCROLL | u::WS_TABSTOP | u::CBS_DROPDOWNLIST;
    if (!m_comboFont->Create(list | u::CBS_SORT, CRect(0, 25, 128, 225), this, IDC_COMBO_FONT))
        return -1;
    controls::CWizFontsEnumerator fonts;
    fonts.Enumerate(this);
    m_comboFont->Initialize(fonts);
    m_comboFont->SetCurSel(m_comboFont->GetCount() > 0 ? 0 : -1);

    if (!m_comboSize->Create(list, CRect(130, 25, 203, 225), this, IDC_COMBO_SIZE)) return -1;
    for (const std::string& s : dialog_string_fields(IDS_FONT_SIZES))
        m_comboSize->AddString(s.c_str());
    m_comboSize->SetCurSel(kDefaultSize);

    if (!m_btnColour->Create("...", u::WS_CHILD | u::WS_VISIBLE | u::WS_TABSTOP,
                             CRect(277, 26, 370, 46), this, IDC_COLOUR_BUTTON))
        return -1;
    m_btnColour->SetEditor(m_colourLink.get());
    return 0;
}

void CFormatToolWnd::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) {
    if (m_pEditor == nullptr) return;
    m_pEditor->forward_key(
        u::WM_KEYDOWN, nChar,
        static_cast<LPARAM>(nRepCnt | (static_cast<platform::mfc::DWORD>(nFlags) << 16)));
}

void CFormatToolWnd::OnChar(UINT nChar, UINT nRepCnt, UINT nFlags) {
    if (m_pEditor == nullptr) return;
    m_pEditor->forward_key(
        u::WM_CHAR, nChar,
        static_cast<LPARAM>(nRepCnt | (static_cast<platform::mfc::DWORD>(nFlags) << 16)));
}

void CFormatToolWnd::OnSelchangeFont() {
    if (m_pEditor == nullptr) return;
    m_pEditor->post_format_notification(
        u::WM_COMMAND, u::MAKEWPARAM(static_cast<u::WORD>(IDC_COMBO_FONT), u::CBN_SELCHANGE),
        reinterpret_cast<LPARAM>(m_comboFont->m_hWnd));
}

void CFormatToolWnd::OnSelchangeSize() {
    if (m_pEditor == nullptr) return;
    m_pEditor->post_format_notification(
        u::WM_COMMAND, u::MAKEWPARAM(static_cast<u::WORD>(IDC_COMBO_SIZE), u::CBN_SELCHANGE),
        reinterpret_cast<LPARAM>(m_comboSize->m_hWnd));
}

LRESULT CFormatToolWnd::OnColourChange(WPARAM wParam, LPARAM lParam) {
    if (m_pEditor != nullptr)
        m_pEditor->post_format_notification(WM_COLOUR_SELCHANGE, wParam, lParam);
    return 0;
}

CToolBar* CFormatToolWnd::bar_of(UINT nCommand, int& index) const {
    for (const CToolBar* bar : {&m_wndInsertBar, &m_wndFormatBar}) {
        index = bar->CommandToIndex(nCommand);
        if (index >= 0) return const_cast<CToolBar*>(bar);
    }
    return nullptr;
}

void CFormatToolWnd::set_state(UINT nCommand, UINT nState, bool bOn) {
    int index = -1;
    CToolBar* bar = bar_of(nCommand, index);
    if (bar == nullptr) return;
    const UINT style = bar->GetButtonStyle(index);
    bar->SetButtonStyle(index, bOn ? style | nState : style & ~nState);
}

bool CFormatToolWnd::is_checked(UINT nCommand) const {
    int index = -1;
    const CToolBar* bar = bar_of(nCommand, index);
    return bar != nullptr && (bar->GetButtonStyle(index) & TBBS_CHECKED) != 0;
}

void CFormatToolWnd::set_checked(UINT nCommand, bool bChecked) {
    set_state(nCommand, TBBS_CHECKED, bChecked);
}

bool CFormatToolWnd::is_indeterminate(UINT nCommand) const {
    int index = -1;
    const CToolBar* bar = bar_of(nCommand, index);
    return bar != nullptr && (bar->GetButtonStyle(index) & TBBS_INDETERMINATE) != 0;
}

void CFormatToolWnd::set_indeterminate(UINT nCommand, bool bIndeterminate) {
    set_state(nCommand, TBBS_INDETERMINATE, bIndeterminate);
}

std::string CFormatToolWnd::font_face() const {
    const int sel = m_comboFont->GetCurSel();
    if (sel < 0) return {};
    CString face;
    m_comboFont->GetLBText(sel, face);
    return face.str();
}

bool CFormatToolWnd::select_font_face(const std::string& face) {
    for (int i = 0; i < m_comboFont->GetCount(); ++i) {
        CString entry;
        m_comboFont->GetLBText(i, entry);
        if (platform::base::compare_no_case(entry.str(), face) == 0) {
            m_comboFont->SetCurSel(i);
            return true;
        }
    }
    return false;
}

int CFormatToolWnd::size_index() const { return m_comboSize->GetCurSel(); }

bool CFormatToolWnd::select_size_index(int index) {
    if (index < 0 || index >= m_comboSize->GetCount()) return false;
    m_comboSize->SetCurSel(index);
    return true;
}

platform::mfc::COLORREF CFormatToolWnd::colour() const { return m_btnColour->GetPickedColour(); }

void CFormatToolWnd::set_colour(platform::mfc::COLORREF colour) {
    m_btnColour->SetPickedColour(colour);
}

}  // namespace hypertext
