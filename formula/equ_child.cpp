#include "formula/equ_child.h"

#include <cstdint>
#include <vector>

#include "formula/editor_resources.h"
#include "platform/gdi/system_metrics.h"
#include "platform/mfc/archive.h"
#include "platform/mfc/common_dialogs.h"
#include "platform/mfc/dc_windows.h"
#include "platform/mfc/exceptions.h"
#include "platform/mfc/file.h"
#include "platform/mfc/message_box.h"
#include "platform/user/caret.h"
#include "platform/user/icons.h"
#include "platform/user/keys.h"
#include "platform/user/queue.h"

namespace formula {

namespace user = platform::user;
using namespace platform::user;  // NOLINT: the window layer's messages and styles

IMPLEMENT_DYNAMIC(CEquChildWnd, CMDIChildWnd)

namespace {

constexpr const char* kFilter = "FML Files (*.fml)|*.fml|";

}  // namespace

HMENU shared_child_menu() {
    static CMenu menu;
    if (!menu.m_hMenu) {
        sefira_resource_module();
        menu.LoadMenu(IDR_EQU_CHILD);
    }
    return menu.m_hMenu;
}

BEGIN_MESSAGE_MAP(CEquChildWnd, CMDIChildWnd)
ON_WM_PAINT()
ON_WM_ERASEBKGND()
ON_WM_CHAR()
ON_WM_KEYDOWN()
ON_WM_LBUTTONDOWN()
ON_WM_LBUTTONUP()
ON_WM_MOUSEMOVE()
ON_WM_RBUTTONDOWN()
ON_WM_HSCROLL()
ON_WM_CLOSE()
ON_COMMAND(ID_EQU_COLOR_DEF, OnColorDef)
ON_COMMAND(ID_EQU_MATRIX, OnMatrix)
ON_COMMAND(ID_EQU_FRAMES, OnShowFrames)
ON_UPDATE_COMMAND_UI(ID_EQU_FRAMES, OnUpdateShowFrames)
ON_COMMAND(ID_EQU_SAVE, OnSave)
ON_COMMAND(ID_FILE_CLOSE, OnFileClose)
// After the single commands inside the range, which the first entry would take.
ON_COMMAND_RANGE(32777, 32830, OnTemplate)
ON_COMMAND_RANGE(ID_GREEK_FIRST, ID_GREEK_LAST, OnGreek)
END_MESSAGE_MAP()

CEquChildWnd::CEquChildWnd() : m_pFormula(new CFormula) {}

CEquChildWnd::~CEquChildWnd() { delete m_pFormula; }

BOOL CEquChildWnd::create_in(CMDIFrameWnd* frame) {
    sefira_resource_module();
    HICON icon = user::load_icon_from_chain(IDI_EQUATION);
    const char* cls = AfxRegisterWndClass(
        CS_HREDRAW | CS_VREDRAW, user::LoadCursor(nullptr, user::ResourceName(user::IDC_ARROW)),
        reinterpret_cast<HBRUSH>(static_cast<std::uintptr_t>(platform::gdi::COLOR_WINDOW + 1)),
        icon);
    const DWORD style = WS_CHILD | WS_VISIBLE | WS_OVERLAPPEDWINDOW | WS_HSCROLL | WS_VSCROLL;
    // The shared menu is in place before the child is made active: activation shows it.
    SetHandles(shared_child_menu(), nullptr);
    if (!Create(cls, "Equation", style, rectDefault, frame)) return FALSE;
    SetScrollRange(SB_HORZ, 0, 800);
    SetScrollRange(SB_VERT, 0, 800);
    if (frame) frame->RecalcLayout();
    SetFocus();
    UpdateWindow();
    return TRUE;
}

bool CEquChildWnd::read_file(const char* path) {
    CFile file;
    if (!file.Open(path, CFile::modeRead | CFile::typeBinary)) {
        AfxMessageBox("不能打开文件!");
        return false;
    }
    try {
        CArchive ar(&file, CArchive::load, 4096);
        m_pFormula->ReadOrSaveFile(ar);
        ar.Close();
    } catch (CException* e) {
        // A damaged file is reported here, inside the command; the window stays, empty.
        e->Delete();
        m_pFormula->DeleteLines();
        m_pFormula->m_pCurNode = nullptr;
        AfxMessageBox("文件已损坏, 不能读出公式!", MB_ICONEXCLAMATION);
        Invalidate(TRUE);
        return false;
    }
    m_pFormula->m_pCurNode = nullptr;
    m_pFormula->m_nCurLine = 0;
    m_bModified = false;
    // The caret of the formula that was replaced would stand where nothing is now.
    if (GetFocus() == this) user::DestroyCaret();
    Invalidate(TRUE);
    return true;
}

int CEquChildWnd::save() {
    CString name = m_strFileName;
    if (name.IsEmpty()) {
        CFileDialog dlg(FALSE, "fml", nullptr, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, kFilter,
                        this);
        if (dlg.DoModal() != IDOK) return 0;
        name = dlg.GetPathName();
        if (name.IsEmpty()) return 0;
        m_strFileName = name;
    }
    if (!m_pFormula->Save(name)) {
        AfxMessageBox("不能保存文件!", MB_ICONEXCLAMATION);
        return -1;
    }
    m_bModified = false;
    return 1;
}

bool CEquChildWnd::query_close() {
    if (!m_bModified) return true;
    switch (MessageBox("是否保存文件!", "Save", MB_YESNOCANCEL | MB_ICONQUESTION)) {
        case IDYES:
            // Closed only once it is saved: a cancelled name or a failed write keeps it.
            return save() == 1;
        case IDNO:
            return true;
        default:
            return false;
    }
}

void CEquChildWnd::OnClose() {
    if (query_close()) CMDIChildWnd::OnClose();
}

void CEquChildWnd::OnFileClose() { SendMessage(WM_CLOSE); }

BOOL CEquChildWnd::OnEraseBkgnd(CDC* pDC) {
    // The formula's paper is the window colour, not a frame's face.
    CRect rc;
    GetClientRect(&rc);
    pDC->FillSolidRect(&rc, platform::gdi::GetSysColor(platform::gdi::COLOR_WINDOW));
    return TRUE;
}

void CEquChildWnd::OnPaint() {
    CPaintDC dc(this);
    m_pFormula->Draw(&dc);
}

void CEquChildWnd::OnChar(UINT nChar, UINT nRepCnt, UINT nFlags) {
    // Enter and Backspace did their work as keys; their characters are not typed again.
    if (nChar == 13 || nChar == 10 || nChar == 8) return;
    CClientDC dc(this);
    m_pFormula->OnChar(&dc, nChar, nRepCnt, nFlags);
    if (nChar >= 32) m_bModified = true;
}

void CEquChildWnd::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) {
    CClientDC dc(this);
    m_pFormula->OnKeyDown(&dc, nChar, nRepCnt, nFlags);
    if (nChar == VK_RETURN || nChar == VK_BACK || nChar == VK_DELETE) m_bModified = true;
}

void CEquChildWnd::OnLButtonDown(UINT nFlags, CPoint point) {
    {
        CClientDC dc(this);
        m_pFormula->OnLButtonDown(&dc, nFlags, point);
    }
    CMDIChildWnd::OnLButtonDown(nFlags, point);
}

void CEquChildWnd::OnLButtonUp(UINT nFlags, CPoint point) {
    {
        CClientDC dc(this);
        m_pFormula->OnLButtonUp(&dc, nFlags, point);
    }
    CMDIChildWnd::OnLButtonUp(nFlags, point);
}

void CEquChildWnd::OnMouseMove(UINT nFlags, CPoint point) {
    {
        CClientDC dc(this);
        m_pFormula->OnMouseMove(&dc, nFlags, point);
    }
    CMDIChildWnd::OnMouseMove(nFlags, point);
}

void CEquChildWnd::OnRButtonDown(UINT nFlags, CPoint point) {
    {
        CClientDC dc(this);
        m_pFormula->OnRButtonDown(&dc, nFlags, point);
    }
    CMDIChildWnd::OnRButtonDown(nFlags, point);
}

void CEquChildWnd::OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar) {
    int pos = GetScrollPos(SB_HORZ);
    if (nSBCode == SB_LINELEFT) pos -= 1;
    if (nSBCode == SB_LINERIGHT) pos += 1;
    if (nSBCode == SB_THUMBTRACK) pos = static_cast<int>(nPos);
    SetScrollPos(SB_HORZ, pos);
    CMDIChildWnd::OnHScroll(nSBCode, nPos, pScrollBar);
}

void CEquChildWnd::drop_pending_commands() {
    MSG msg;
    while (PeekMessage(&msg, m_hWnd, WM_COMMAND, WM_COMMAND, PM_REMOVE)) {
    }
}

void CEquChildWnd::OnTemplate(UINT) {
    // The id of the message being handled: a toolbar and a menu item both send it.
    const MSG* msg = AfxGetCurrentMessage();
    const UINT id = msg ? static_cast<UINT>(msg->wParam & 0xFFFF) : 0;
    if (!is_template_command(id)) return;
    drop_pending_commands();
    CClientDC dc(this);
    m_pFormula->OnNew(id, &dc);
    m_bModified = true;
}

void CEquChildWnd::OnGreek(UINT nID) {
    unsigned char lead = 0, trail = 0;
    if (!greek_letter(nID, lead, trail)) return;
    {
        CClientDC dc(this);
        m_pFormula->OnChar(&dc, lead);
        m_pFormula->OnChar(&dc, trail);
    }
    m_bModified = true;
    Invalidate(TRUE);
    drop_pending_commands();
}

namespace {

// What the colour-and-font command can change: every node's colour and every run's colour and
// font. Equal before and after, the dialog was cancelled or changed nothing.
std::vector<std::uintptr_t> colours_and_fonts(CFormula& f) {
    std::vector<std::uintptr_t> out;
    for (int i = 0; i < f.GetLineCount(); ++i) {
        CEquations* line = f.GetLine(i);
        for (int j = 0; j < line->GetSize(); ++j) {
            CEquation* n = line->GetAt(j);
            out.push_back(n->m_crColor);
            for (int r = 0; r < n->RunCount(); ++r) {
                out.push_back(n->Run(r)->m_crColor);
                out.push_back(reinterpret_cast<std::uintptr_t>(n->Run(r)->m_pFont));
            }
        }
    }
    return out;
}

}  // namespace

void CEquChildWnd::OnColorDef() {
    const std::vector<std::uintptr_t> before = colours_and_fonts(*m_pFormula);
    {
        CClientDC dc(this);
        m_pFormula->OnColorDef(&dc);
    }
    SetFocus();
    if (colours_and_fonts(*m_pFormula) != before) m_bModified = true;
    Invalidate(TRUE);
}

void CEquChildWnd::OnMatrix() {
    CClientDC dc(this);
    const int before =
        m_pFormula->GetLineCount() > 0 ? m_pFormula->GetLine(m_pFormula->m_nCurLine)->GetSize() : 0;
    m_pFormula->OnMatrix(&dc);
    // The dialog had no owner to give the focus back to: typing goes on into the matrix.
    SetFocus();
    const int after =
        m_pFormula->GetLineCount() > 0 ? m_pFormula->GetLine(m_pFormula->m_nCurLine)->GetSize() : 0;
    if (after != before) m_bModified = true;
}

void CEquChildWnd::OnShowFrames() {
    m_bShowFrames = !m_bShowFrames;
    m_pFormula->OnHideEdit(m_bShowFrames);
    Invalidate(TRUE);
}

void CEquChildWnd::OnUpdateShowFrames(CCmdUI* pCmdUI) { pCmdUI->SetCheck(m_bShowFrames); }

void CEquChildWnd::OnSave() { save(); }

}  // namespace formula
