#include "hypertext/htdlg_symbol.h"

#include "hypertext/htdlg_common.h"
#include "hypertext/htdlg_resources.h"
#include "platform/gdi/system_metrics.h"
#include "platform/mfc/dc_windows.h"
#include "platform/user/controls_common.h"

namespace hypertext {

namespace u = platform::user;
using platform::mfc::CDC;
using platform::mfc::COLORREF;
using platform::mfc::CRect;
using platform::mfc::LRESULT;
using platform::mfc::NMHDR;
using platform::mfc::TRUE;

namespace {

constexpr std::string_view kSymbols[kSymbolCategories] = {
    "±×÷∧∨∑∏∪∩∈∷√⊥∥∠⌒⊙∫∮≡≌≈∽∝≠≮≯≤≥∞∵∴＋－／＜＝＞",
    "ΑΒΓΔΕΖΗΘΙΚΛΜΝΞΟΠΡΣΤΥΦΧΨΩαβγδεζηθικλμνξοπρστυφχψω",
    "、。·ˉˇ¨〃々—～‖…‘’“”〔〕〈〉《》「」『』〖〗【】∶！＂＇（），．：；？［］｀｛｜｝",
    "°′″℃＄¤￠￡‰￥％",
    "⒈⒉⒊⒋⒌⒍⒎⒏⒐⒑⒒⒓⒔⒕⒖⒗⒘⒙⒚⒛⑴⑵⑶⑷⑸⑹⑺⑻⑼⑽⑾⑿⒀⒁⒂⒃⒄⒅⒆⒇①②③④⑤⑥⑦⑧⑨⑩㈠㈡㈢㈣㈤㈥㈦㈧㈨㈩"
    "ⅠⅡⅢⅣⅤⅥⅦⅧⅨⅩⅪⅫ",
    "ㄅㄆㄇㄈㄉㄊㄋㄌㄍㄎㄏㄐㄑㄒㄓㄔㄕㄖㄗㄘㄙㄚㄛㄜㄝㄞㄟㄠㄡㄢㄣㄤㄥㄦㄧㄨㄩ",
    "§№☆★○●◎◇◆□■△▲※→←↑↓〓＃＆＠＼＾＿￣",
};

constexpr int kGridWidth = kSymbolColumns * kSymbolCell;  // 440
constexpr int kGridHeight = kSymbolRows * kSymbolCell;    // 160
constexpr int kGridX = 5;
constexpr int kGridY = 25;
constexpr int kInset = 2;       // where a painted symbol stands in its cell
constexpr int kClickInset = 3;  // where a click redraws the cells it changes
constexpr COLORREF kBlack = 0x000000;
constexpr COLORREF kWhite = 0xFFFFFF;

CRect cell_rect(int cell) {
    const int x = (cell % kSymbolColumns) * kSymbolCell;
    const int y = (cell / kSymbolColumns) * kSymbolCell;
    return CRect(x, y, x + kSymbolCell, y + kSymbolCell);
}

}  // namespace

std::string_view symbols_of(int category) {
    return category >= 0 && category < kSymbolCategories ? kSymbols[category] : std::string_view();
}

int symbol_count(int category) { return static_cast<int>(symbols_of(category).size() / 2); }

std::string symbol_at(int category, int cell) {
    if (cell < 0 || cell >= symbol_count(category)) return {};
    return std::string(symbols_of(category).substr(static_cast<std::size_t>(cell) * 2, 2));
}

int symbol_cell_at(int category, CPoint point) {
    if (point.x < 0 || point.y < 0 || point.x >= kGridWidth || point.y >= kGridHeight) return -1;
    const int cell = point.y / kSymbolCell * kSymbolColumns + point.x / kSymbolCell;
    return cell < symbol_count(category) ? cell : -1;
}

// ---- The grid -------------------------------------------------------------------------------

BEGIN_MESSAGE_MAP(CSymbolGrid, CWnd)
ON_WM_PAINT()
ON_WM_LBUTTONDOWN()
ON_WM_LBUTTONDBLCLK()
END_MESSAGE_MAP()

void CSymbolGrid::OnPaint() {
    platform::mfc::CPaintDC dc(this);
    m_owner.paint_grid(dc);
}

void CSymbolGrid::OnLButtonDown(UINT, CPoint point) { m_owner.click(point); }

void CSymbolGrid::OnLButtonDblClk(UINT, CPoint point) {
    m_owner.click(point);
    m_owner.PostMessage(u::WM_COMMAND, u::IDOK, 0);
}

// ---- The table ------------------------------------------------------------------------------

BEGIN_MESSAGE_MAP(CSymbolDlg, CDialog)
ON_NOTIFY(u::TCN_SELCHANGE, IDC_SYMBOL_TABS, OnSelchangeTabs)
END_MESSAGE_MAP()

CSymbolDlg::CSymbolDlg(FormatTarget* pEditor) : m_pEditor(pEditor) {
    dialog_resource_module();
    m_font.CreateFont(-14, 0, 0, 0, 400, 0, 0, 0, 134, 0, 0, 0, 0, "宋体");
}

CSymbolDlg::~CSymbolDlg() {
    if (m_hWnd) DestroyWindow();
}

const u::DialogTemplate& CSymbolDlg::dialog_template() {
    static const u::DialogTemplate t = [] {
        using namespace dlg;
        u::DialogTemplate d = modal_template("插入符号", 310, 130);
        d.style = u::WS_POPUP | u::WS_CAPTION | u::WS_SYSMENU | u::DS_SETFONT;
        // The tab control is sized in pixels around the grid when the table opens.
        d.items = {{"SysTabControl32", IDC_SYMBOL_TABS, 4, 4, 300, 120, "",
                    kChild | u::WS_TABSTOP | u::WS_CLIPCHILDREN}};
        return d;
    }();
    return t;
}

BOOL CSymbolDlg::Create() {
    CWnd* parent = m_pEditor != nullptr ? m_pEditor->format_target_window() : nullptr;
    return CreateIndirect(&dialog_template(), parent);
}

BOOL CSymbolDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    m_tabs.SubclassDlgItem(IDC_SYMBOL_TABS, this);
    const std::vector<std::string> titles = dialog_string_fields(IDS_SYMBOL_TABS);
    for (int i = 0; i < static_cast<int>(titles.size()); ++i)
        m_tabs.InsertItem(i, titles[static_cast<std::size_t>(i)].c_str());
    // The grid at (5, 25) inside the tab control, which holds it with a margin of 5.
    m_tabs.MoveWindow(6, 6, kGridX + kGridWidth + 5, kGridY + kGridHeight + 5);
    CRect window, client;
    GetWindowRect(&window);
    GetClientRect(&client);
    SetWindowPos(nullptr, 0, 0, window.Width() - client.Width() + kGridX + kGridWidth + 5 + 12,
                 window.Height() - client.Height() + kGridY + kGridHeight + 5 + 12,
                 u::SWP_NOMOVE | u::SWP_NOZORDER);
    const char* cls = platform::mfc::AfxRegisterWndClass(u::CS_DBLCLKS);
    m_grid.CreateEx(0, cls, "", u::WS_CHILD | u::WS_VISIBLE, kGridX, kGridY, kGridWidth,
                    kGridHeight, m_tabs.m_hWnd, 0);
    m_nCategory = 0;
    m_nChosen = -1;
    m_tabs.SetCurSel(0);
    return TRUE;
}

void CSymbolDlg::choose_category(int category) {
    if (category < 0 || category >= kSymbolCategories) return;
    m_nCategory = category;
    m_nChosen = -1;
    if (m_tabs.m_hWnd && m_tabs.GetCurSel() != category) m_tabs.SetCurSel(category);
    if (m_grid.m_hWnd) m_grid.Invalidate();
    Invalidate();
}

void CSymbolDlg::OnSelchangeTabs(NMHDR*, LRESULT* pResult) {
    choose_category(m_tabs.GetCurSel());
    *pResult = 0;
}

void CSymbolDlg::draw_cell(CDC& dc, int cell, bool chosen, int inset) {
    const std::string symbol = symbol_at(m_nCategory, cell);
    if (symbol.empty()) return;
    const CRect rc = cell_rect(cell);
    const COLORREF back = chosen ? kBlack : platform::gdi::GetSysColor(platform::gdi::COLOR_WINDOW);
    dc.FillSolidRect(rc.left + 1, rc.top + 1, rc.Width() - 1, rc.Height() - 1, back);
    dc.SetBkMode(platform::gdi::TRANSPARENT);
    dc.SetTextColor(chosen ? kWhite : platform::gdi::GetSysColor(platform::gdi::COLOR_WINDOWTEXT));
    dc.TextOut(rc.left + inset, rc.top + inset, symbol.c_str(), 2);
}

void CSymbolDlg::paint_grid(CDC& dc) {
    dc.FillSolidRect(0, 0, kGridWidth, kGridHeight, kWhite);
    platform::mfc::CFont* old_font = dc.SelectObject(&m_font);
    platform::mfc::CPen pen(0, 1, 0x808080);
    platform::mfc::CPen* old_pen = dc.SelectObject(&pen);
    for (int r = 1; r < kSymbolRows; ++r) {
        dc.MoveTo(0, r * kSymbolCell);
        dc.LineTo(kGridWidth, r * kSymbolCell);
    }
    for (int c = 1; c < kSymbolColumns; ++c) {
        dc.MoveTo(c * kSymbolCell, 0);
        dc.LineTo(c * kSymbolCell, kGridHeight);
    }
    dc.SelectObject(old_pen);
    dc.SetBkMode(platform::gdi::TRANSPARENT);
    dc.SetTextColor(kBlack);
    const int n = symbol_count(m_nCategory);
    for (int cell = 0; cell < n; ++cell) {
        if (cell == m_nChosen) {
            draw_cell(dc, cell, true, kInset);
            dc.SetTextColor(kBlack);  // the cells after it stay black
            continue;
        }
        const CRect rc = cell_rect(cell);
        dc.TextOut(rc.left + kInset, rc.top + kInset, symbol_at(m_nCategory, cell).c_str(), 2);
    }
    dc.SelectObject(old_font);
}

void CSymbolDlg::click(CPoint point) {
    const int cell = symbol_cell_at(m_nCategory, point);
    if (!m_grid.m_hWnd) {
        m_nChosen = cell;
        return;
    }
    platform::mfc::CClientDC dc(&m_grid);
    platform::mfc::CFont* old_font = dc.SelectObject(&m_font);
    if (m_nChosen >= 0 && m_nChosen != cell) draw_cell(dc, m_nChosen, false, kClickInset);
    m_nChosen = cell;
    if (cell >= 0) draw_cell(dc, cell, true, kClickInset);
    dc.SelectObject(old_font);
}

bool CSymbolDlg::insert_chosen() {
    const std::string symbol = symbol_at(m_nCategory, m_nChosen);
    if (symbol.empty() || m_pEditor == nullptr) return false;
    m_pEditor->insert_symbol(symbol);
    return true;
}

void CSymbolDlg::OnOK() { insert_chosen(); }

// Closing the table only hides it: the editor shows it again with its command.
void CSymbolDlg::OnCancel() { ShowWindow(u::SW_HIDE); }

}  // namespace hypertext
