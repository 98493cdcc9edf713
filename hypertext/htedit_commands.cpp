// The page editor's insert commands and element properties: each object asks for its settings
// in its dialog and is inserted at the caret; a double click, the right button or command
// 53028 opens the dialog of the element under the point.
#include "hypertext/edit_positions.h"
#include "hypertext/htedit.h"
#include "platform/mfc/common_dialogs.h"
#include "platform/user/caret.h"

namespace user = platform::user;
using hypertext::CheckMode;
using hypertext::editor_dialogs;
using platform::mfc::CClientDC;

namespace {

// Values of a kLinkCheck element that make it an option of a choice question; kRightOption marks
// the right answer. A true/false question uses the same kind with 0 or 1, so the two ranges must
// stay apart.
constexpr int kOption = 100;
constexpr int kRightOption = 101;
constexpr const char* kColumnPrompt = "请输入分栏内容";

// Accepts null, which lets loops over a run of options stop at the end of the list.
bool is_option(const CLink* l) {
    return l && l->m_nKind == kLinkCheck &&
           (l->m_Param[0].nValue == kOption || l->m_Param[0].nValue == kRightOption);
}

// The caller owns the element until it is inserted.
CLink* new_link(int kind) {
    CLink* link = new CLink;
    link->m_nKind = kind;
    return link;
}

// Gives the three score kinds the same starting font and colour. The page scores add their page
// name in m_Param[0]; the total score needs none.
CLink* new_score(int kind) {
    CLink* link = new_link(kind);
    link->m_Font[0] = {1, 0, "Times New Roman"};
    link->m_Font[1] = {0, 16, {}};
    link->m_Font[2] = {0, 0, {}};
    link->m_Font[3] = {0, 100, {}};
    link->m_Font[4] = {0, 1, {}};
    link->m_Color[0] = {0, 255, {}};
    link->m_Color[1] = {0, 0, {}};
    link->m_Color[2] = {0, 0, {}};
    return link;
}

bool default_open_text(platform::mfc::CWnd* owner, std::string& path) {
    platform::mfc::CFileDialog dialog(
        platform::mfc::TRUE, "*.txt", nullptr,
        platform::mfc::OFN_HIDEREADONLY | platform::mfc::OFN_OVERWRITEPROMPT,
        "txt Files (*.txt)|*.txt|", owner);
    if (dialog.DoModal() != user::IDOK) return false;
    path = static_cast<const char*>(dialog.GetPathName());
    return true;
}

}  // namespace

namespace hypertext {

// One table shared by all editors, built on first use and returned by reference, so a hook set
// here is seen by each later command. Hooks may be empty and are tested before each call; only the
// file dialogs have a built-in fallback.
EditorDialogs& editor_dialogs() {
    static EditorDialogs dialogs;
    return dialogs;
}

}  // namespace hypertext

// Picks the editor that a command applies to. A column's id is group * kMaxColumns + column, so
// division and remainder give back both: 2 * kMaxColumns + 1 is column 1 of group 2. A negative
// id, or a column with no editor, falls back to this one.
CHTEdit* CHTEdit::command_target() {
    if (g_nActiveEditID == m_nEditID || g_nActiveEditID < 0) return this;
    CHTEdit* column = column_editor(g_nActiveEditID / hypertext::kMaxColumns,
                                    g_nActiveEditID % hypertext::kMaxColumns);
    return column ? column : this;
}

void CHTEdit::insert_and_refresh(CLink* link) {
    InsertLinkInCurr(link, m_pList);
    refresh_after_edit(true);
}

// Hands the command to the active editor and returns from the enclosing handler, so the dialog is
// asked only by the editor that will insert. It must come first in a handler. The list is checked
// after routing, because it is the target's own list that matters.
#define ROUTE(handler)                       \
    do {                                     \
        CHTEdit* target_ = command_target(); \
        if (target_ != this) {               \
            target_->handler();              \
            return;                          \
        }                                    \
        if (!m_pList) return;                \
    } while (0)

void CHTEdit::OnInsertImage() {
    ROUTE(OnInsertImage);
    hypertext::PictureProps props;
    if (!editor_dialogs().picture || !editor_dialogs().picture(this, m_strDirPrj, props)) return;
    CLink* link = new_link(kLinkImage);
    // In LINKVALUE a first member of 1 goes with text and 0 with a number. OnPro reads these slots
    // back by position, so a change of layout must be made in both places.
    link->m_Param[0] = {1, 0, props.file};
    link->m_Param[1] = {0, props.transparent, {}};
    link->m_Param[2] = {0, props.scale, {}};
    insert_and_refresh(link);
}

void CHTEdit::OnInsertFomular() {
    ROUTE(OnInsertFomular);
    hypertext::FormulaProps props;
    if (!editor_dialogs().formula || !editor_dialogs().formula(this, m_strDirPrj, props)) return;
    CLink* link = new_link(kLinkFormula);
    link->m_Param[0] = {1, 0, props.file};
    link->m_Param[1] = {0, props.scale, {}};
    insert_and_refresh(link);
}

void CHTEdit::OnInsertEdit() {
    ROUTE(OnInsertEdit);
    hypertext::EditBoxProps props;
    if (!editor_dialogs().edit_box || !editor_dialogs().edit_box(this, props)) return;
    CLink* link = new_link(kLinkEdit);
    // Slot order: width, height, answer, text colour, back colour, style. OnPro fills EditBoxProps
    // from the same positions.
    link->m_Param[0] = {0, props.width, {}};
    link->m_Param[1] = {0, props.height, {}};
    link->m_Param[2] = {1, 0, props.answer};
    link->m_Param[3] = {0, props.text_colour, {}};
    link->m_Param[4] = {0, props.back_colour, {}};
    link->m_Param[5] = {0, props.style, {}};
    insert_and_refresh(link);
}

void CHTEdit::OnInsertCheck() {
    ROUTE(OnInsertCheck);
    hypertext::CheckProps props;
    if (!editor_dialogs().check ||
        !editor_dialogs().check(this, CheckMode::kQuestion, m_arrPages, props))
        return;
    CLink* link = new_link(kLinkCheck);
    // Stays 0 or 1, so is_option never takes this box for an option of a choice.
    link->m_Param[0] = {0, props.answer_true ? 1 : 0, {}};
    insert_and_refresh(link);
}

// Inserts a choice element followed by its options as separate elements. Nothing but this order
// ties them together, and OnPro depends on it to find the options of a choice and the choice of an
// option.
void CHTEdit::OnInsertChoice() {
    ROUTE(OnInsertChoice);
    hypertext::ChoiceProps props;
    if (!editor_dialogs().choice || !editor_dialogs().choice(this, props)) return;
    // The count is limited first because the answer is limited by it. Count 4 with answer 6 gives
    // n = 4 and a = 4, so the fourth option gets 101 and the others 100.
    const int n = std::clamp(props.count, 1, hypertext::kParamSlots * 5);
    const int a = std::clamp(props.answer, 1, n);
    CLink* choice = new_link(kLinkChoice);
    choice->m_Param[0] = {0, a, {}};
    choice->m_Param[1] = {0, n, {}};
    InsertLinkInCurr(choice, m_pList);
    for (int i = 1; i <= n; ++i) {
        CLink* option = new_link(kLinkCheck);
        option->m_Param[0] = {0, i == a ? kRightOption : kOption, {}};
        InsertLinkInCurr(option, m_pList);
    }
    // One refresh for the whole question, which is why the loop calls InsertLinkInCurr and not
    // insert_and_refresh.
    refresh_after_edit(true);
}

void CHTEdit::OnInsertPageTotalScore() {
    ROUTE(OnInsertPageTotalScore);
    hypertext::CheckProps props;
    if (!editor_dialogs().check ||
        !editor_dialogs().check(this, CheckMode::kPageTotal, m_arrPages, props))
        return;
    CLink* link = new_score(kLinkPageTotalScore);
    link->m_Param[0] = {1, 0, props.page};
    insert_and_refresh(link);
}

void CHTEdit::OnInsertTotalScore() {
    ROUTE(OnInsertTotalScore);
    insert_and_refresh(new_score(kLinkTotalScore));
}

void CHTEdit::OnInsertPageScore() {
    ROUTE(OnInsertPageScore);
    hypertext::CheckProps props;
    if (!editor_dialogs().check ||
        !editor_dialogs().check(this, CheckMode::kPageScore, m_arrPages, props))
        return;
    CLink* link = new_score(kLinkPageScore);
    link->m_Param[0] = {1, 0, props.page};
    insert_and_refresh(link);
}

// Not routed to a column: groups go only into the page editor, whose id is -1, and only while it
// is the active one. Each check comes before the first allocation, so an early return leaves
// nothing behind.
void CHTEdit::OnInsertMColumn() {
    if (!m_pList) return;
    hypertext::ColumnProps props;
    if (!editor_dialogs().columns || !editor_dialogs().columns(this, props)) return;
    const int n = props.count;
    // The group element stores the count, the gap, n widths and then the group index in slot n +
    // 2, which must still lie inside m_Param. With n = 3 the widths take slots 2 to 4 and the
    // index slot 5.
    if (n < 1 || n > hypertext::kMaxColumns || n + 2 >= hypertext::kParamSlots) return;
    if (g_nActiveEditID != m_nEditID || m_nEditID != -1) return;
    const int g = free_group_index();
    if (g < 0) return;
    // The dialog may return fewer widths than columns; the missing ones become 0, and negative
    // ones are raised to 0 below.
    props.widths.resize(static_cast<std::size_t>(n), 0);
    CLink* group = new_link(kLinkColumnGroup);
    group->m_Param[0] = {0, n, {}};
    group->m_Param[1] = {0, props.gap, {}};
    for (int c = 0; c < n; ++c)
        group->m_Param[2 + c] = {0, std::max(props.widths[static_cast<std::size_t>(c)], 0), {}};
    group->m_Param[n + 2] = {0, g, {}};
    // Must run before the loop, which passes the stored widths to start_column_editor.
    fit_last_column(*group);
    for (int c = 0; c < n; ++c) {
        // A free group index may still have editors from an earlier group in its row; they are
        // deleted before being replaced.
        delete m_pColumnEdit[g][c];
        auto* editor = new CHTEdit;
        m_pColumnEdit[g][c] = editor;
        editor->m_pList = new CMyList;
        CLink* prompt = new CLink;
        InitLink(prompt);
        // Gives the new column some text to start with, instead of an empty list.
        prompt->m_Param[0] = {1, 0, kColumnPrompt};
        editor->m_pList->Append(prompt);
        editor->m_pList->First();
        start_column_editor(editor, g, c, group->m_Param[2 + c].nValue);
    }
    InsertLinkInCurr(group, m_pList);
    refresh_after_edit(true);
}

void CHTEdit::OnInsertTxt() {
    if (!m_pList) return;
    std::string path;
    const auto& open = editor_dialogs().open_text_file;
    // A hook replaces the standard dialog entirely. An empty path counts as a cancel.
    if (!(open ? open(this, path) : default_open_text(this, path)) || path.empty()) return;
    OpenFile(path.c_str());
    refresh_after_typing();
}

void CHTEdit::OpenFile(const char* path) {
    BeginWaitCursor();
    PageEditModel::OpenFile(path);
    EndWaitCursor();
}

// Toggles the symbol window, and does nothing while it has not been created.
void CHTEdit::OnInsertSymbol() {
    if (!g_pSymbolDlg || !g_pSymbolDlg->m_hWnd) return;
    g_pSymbolDlg->ShowWindow(g_pSymbolDlg->IsWindowVisible() ? user::SW_HIDE : user::SW_SHOW);
}

// Expects a point with m_nViewportY already taken off. The hit test sets m_Caret, and the element
// there decides which dialog opens. The dialog starts from the element's own slots, which are
// written back only when it is accepted.
void CHTEdit::OnPro(CPoint point) {
    GetLinkWordChar(point.x, point.y);
    ResetToolBar();
    CLink* link = element_at(m_Caret.nLink);
    hypertext::EditorDialogs& d = editor_dialogs();
    // Shared by a choice element and its options, since a click on either edits the whole
    // question. Returns false only when there is no dialog or it was cancelled.
    auto choice_rules = [&](CLink* choice) {
        hypertext::ChoiceProps props{choice->m_Param[1].nValue, choice->m_Param[0].nValue};
        if (!d.choice || !d.choice(this, props)) return false;
        // References into the element: assigning to them changes the question itself, so the old
        // count is kept in n.
        int& answer = choice->m_Param[0].nValue;
        int& count = choice->m_Param[1].nValue;
        const int n = count;
        int wanted = props.count;
        if (wanted > n) {
            // New boxes go after the question's last option.
            int index = 0;
            // index becomes the choice's position from 0, and after the position just past its run
            // of options. A choice at 4 with options at 5, 6 and 7 gives after = 8, where the new
            // boxes go.
            for (CLink* l = m_pList->m_pHead->m_pNext; l && l != choice; l = l->m_pNext) ++index;
            int after = index + 1;
            for (CLink* l = choice->m_pNext; is_option(l); l = l->m_pNext) ++after;
            m_Caret = {after, 0, 0};
            for (int i = n; i < wanted; ++i) {
                CLink* option = new_link(kLinkCheck);
                option->m_Param[0] = {0, kOption, {}};
                InsertLinkInCurr(option, m_pList);
            }
        } else {
            // Asking for fewer options removes none: with 5 present and 3 wanted, wanted goes back
            // to 5.
            wanted = n;
        }
        if (props.answer == answer) return true;
        answer = props.answer;
        count = wanted;
        if (count < answer) answer = count;
        int seen = 0;
        // Renumbers from 1 and rewrites each option, which also clears the old mark: answer 2
        // gives 100, 101, 100. Other kinds of element between options are passed over, but a
        // true/false box ends the run.
        for (CLink* l = choice->m_pNext; l && seen < wanted; l = l->m_pNext) {
            if (l->m_nKind != kLinkCheck) continue;
            if (!is_option(l)) break;
            ++seen;
            l->m_Param[0].nValue = seen == answer ? kRightOption : kOption;
        }
        return true;
    };
    if (link) {
        LINKVALUE* p = link->m_Param;
        switch (link->m_nKind) {
            case kLinkImage: {
                hypertext::PictureProps props{p[0].strText, p[1].nValue, p[2].nValue};
                if (d.picture && d.picture(this, m_strDirPrj, props)) {
                    p[0].strText = props.file;
                    p[1].nValue = props.transparent;
                    p[2].nValue = props.scale;
                    // The loaded picture belongs to the old settings, so it is released through
                    // the hook and the pointer cleared. A cancelled dialog leaves it in place.
                    if (link->m_pPicture) {
                        const auto& hooks = hypertext::element_object_hooks();
                        if (hooks.delete_picture) hooks.delete_picture(link->m_pPicture);
                        link->m_pPicture = nullptr;
                    }
                }
                break;
            }
            case kLinkFormula: {
                hypertext::FormulaProps props{p[0].strText, p[1].nValue};
                if (!d.formula || !d.formula(this, m_strDirPrj, props)) return;
                // Compared before slot 0 is overwritten. A change of scale alone keeps the loaded
                // formula.
                if (props.file != p[0].strText && link->m_pFormula) {
                    const auto& hooks = hypertext::element_object_hooks();
                    if (hooks.delete_formula) hooks.delete_formula(link->m_pFormula);
                    link->m_pFormula = nullptr;
                }
                p[0].strText = props.file;
                p[1].nValue = props.scale;
                break;
            }
            case kLinkEdit: {
                // The dialog is offered a height of at least 16, so a stored 10 shows as 16. The
                // stored value changes only on acceptance.
                hypertext::EditBoxProps props{p[0].nValue,  std::max(p[1].nValue, 16),
                                              p[2].strText, p[3].nValue,
                                              p[4].nValue,  p[5].nValue};
                if (d.edit_box && d.edit_box(this, props)) {
                    p[0] = {0, props.width, {}};
                    p[1] = {0, props.height, {}};
                    p[2] = {1, 0, props.answer};
                    p[3] = {0, props.text_colour, {}};
                    p[4] = {0, props.back_colour, {}};
                    p[5] = {0, props.style, {}};
                }
                break;
            }
            case kLinkCheck: {
                if (is_option(link)) {
                    CLink* choice = nullptr;
                    // The last choice met before the clicked option is the one it belongs to. An
                    // option with no choice before it opens no dialog.
                    for (CLink* l = m_pList->m_pHead->m_pNext; l && l != link; l = l->m_pNext)
                        if (l->m_nKind == kLinkChoice) choice = l;
                    if (choice && !choice_rules(choice)) return;
                    break;
                }
                hypertext::CheckProps props{p[0].nValue, {}};
                if (d.check && d.check(this, CheckMode::kQuestion, m_arrPages, props))
                    p[0].nValue = props.answer_true ? 1 : 0;
                break;
            }
            case kLinkChoice:
                if (!choice_rules(link)) return;
                break;
            case kLinkPageTotalScore:
            case kLinkPageScore: {
                hypertext::CheckProps props{0, p[0].strText};
                const CheckMode mode =
                    link->m_nKind == kLinkPageScore ? CheckMode::kPageScore : CheckMode::kPageTotal;
                if (!d.check || !d.check(this, mode, m_arrPages, props)) return;
                p[0] = {1, 0, props.page};
                break;
            }
            default:
                break;
        }
    }
    refresh_after_edit(true);
}

void CHTEdit::OnLButtonDblClk(UINT nFlags, CPoint point) {
    // The mouse point is in window coordinates; OnPro wants it relative to the scrolled content.
    // The base class still gets the original point.
    OnPro(CPoint(point.x, point.y - m_nViewportY));
    CWnd::OnLButtonDblClk(nFlags, point);
}

void CHTEdit::OnRButtonDown(UINT nFlags, CPoint point) {
    // Makes this editor the target of the menu commands that follow, through command_target.
    g_nActiveEditID = m_nEditID;
    user::DestroyCaret();
    if (m_pList) {
        GetLinkWordChar(point.x, point.y - m_nViewportY);
        using hypertext::position_before;
        // A click inside the shown selection, ends included, keeps it so that the menu can act on
        // it. With a selection from element 2 to 5, a caret in 3 keeps it and one in 6 clears it.
        const bool keep = !position_before(m_SelEnd, m_Caret) &&
                          (!position_before(m_Caret, m_SelAnchor) || !m_bSelShown);
        if (!keep) {
            m_bSelShown = 0;
            m_SelAnchor = m_SelEnd = {0, 0, 0};
            if (m_hWnd) Invalidate(platform::mfc::TRUE);
        }
        place_caret();
    }
    CWnd::OnRButtonDown(nFlags, point);
}

void CHTEdit::OnRButtonUp(UINT nFlags, CPoint point) {
    // Kept for OnbtnPro, because the menu command brings no point of its own; it is stored before
    // the menu opens. TrackPopupMenu needs screen coordinates, so a copy is converted and point
    // stays as it came.
    m_ptRButton = point;
    update_command_state();
    CPoint screen = point;
    ClientToScreen(&screen);
    m_Menu.TrackPopupMenu(user::TPM_LEFTALIGN, screen.x, screen.y, this);
    CWnd::OnRButtonUp(nFlags, point);
}

void CHTEdit::OnbtnPro() { OnPro(CPoint(m_ptRButton.x, m_ptRButton.y - m_nViewportY)); }
