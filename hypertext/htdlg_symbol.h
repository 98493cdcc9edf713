#pragma once
// CSymbolDlg: the modeless symbol table "插入符号" (dialog 540). Seven tabs of special
// characters on a grid of 22 x 8 cells of 20 pixels; a click chooses a cell, a double click
// types its symbol at the editor's caret and leaves the table open.

#include <memory>
#include <string>
#include <string_view>

#include "hypertext/format_target.h"
#include "platform/mfc/ctrl_common.h"
#include "platform/mfc/dialog.h"
#include "platform/mfc/gdi_objects.h"

namespace hypertext {

using platform::mfc::BOOL;
using platform::mfc::CDialog;
using platform::mfc::CPoint;
using platform::mfc::CWnd;
using platform::mfc::UINT;

constexpr UINT IDD_SYMBOL = 540;
constexpr int IDC_SYMBOL_TABS = 2007;

constexpr int kSymbolCategories = 7;
constexpr int kSymbolColumns = 22;
constexpr int kSymbolRows = 8;
constexpr int kSymbolCell = 20;

// The symbols of a category: two-byte GBK characters, row by row; "" outside 0..6.
std::string_view symbols_of(int category);
int symbol_count(int category);
// The two bytes of a cell's symbol; "" for a cell beyond the category's last.
std::string symbol_at(int category, int cell);
// The cell under a point of the grid (row x 22 + column); -1 beyond the last symbol.
int symbol_cell_at(int category, CPoint point);

class CSymbolDlg;

// The grid: a child of the tab control, 440 x 160.
class CSymbolGrid : public CWnd {
public:
    explicit CSymbolGrid(CSymbolDlg& owner) : m_owner(owner) {}

protected:
    void OnPaint();
    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnLButtonDblClk(UINT nFlags, CPoint point);
    DECLARE_MESSAGE_MAP()

private:
    CSymbolDlg& m_owner;
};

class CSymbolDlg : public CDialog {
public:
    explicit CSymbolDlg(FormatTarget* pEditor);
    ~CSymbolDlg() override;

    static const platform::user::DialogTemplate& dialog_template();
    // Made hidden, with the editor's window as its parent.
    BOOL Create();

    void choose_category(int category);
    // The click of the grid at a point: the cell there becomes the chosen one (or none).
    void click(CPoint point);
    // Types the chosen cell's symbol at the editor's caret; false without a chosen cell.
    bool insert_chosen();
    void paint_grid(platform::mfc::CDC& dc);

    FormatTarget* m_pEditor;
    int m_nCategory = 0;
    int m_nChosen = -1;
    platform::mfc::CTabCtrl m_tabs;
    CSymbolGrid m_grid{*this};

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    void OnSelchangeTabs(platform::mfc::NMHDR* pNMHDR, platform::mfc::LRESULT* pResult);
    DECLARE_MESSAGE_MAP()

private:
    void draw_cell(platform::mfc::CDC& dc, int cell, bool chosen, int inset);
    platform::mfc::CFont m_font;
};

}  // namespace hypertext
