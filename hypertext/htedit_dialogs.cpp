// The windows the page editor opens from its dialogs: the format tool window and the
// special-symbol table; its property dialogs as the default answers of its questions; and
// the folder chooser over Qt's folder dialog, the one piece of these dialogs that needs Qt.
#include "hypertext/htedit_dialogs.h"

#include <QtWidgets/QFileDialog>
#include <algorithm>
#include <memory>

#include "hypertext/format_target.h"
#include "hypertext/htdlg_folder.h"
#include "hypertext/htdlg_symbol.h"
#include "hypertext/htdlg_toolwnd.h"
#include "hypertext/htedit.h"
#include "platform/text/qtext.h"
#include "platform/user/window_handle.h"

namespace hypertext {

namespace {

// Each ask_ function runs one modal dialog: it copies the caller's properties in with
// preset_dialog, waits for the user, and copies them back with read_dialog only after OK.
// install_editor_dialogs puts these functions into the empty slots of the shared EditorDialogs
// table, and a static initializer does this at load time. The tool window and the symbol table are
// created here and handed over as raw pointers. SelectFolder takes its path from a replaceable
// answer function or, when none is set, from a Qt dialog.
constexpr int kDialogOk = 1;  // IDOK

void fill(CStringArray& out, const std::vector<std::string>& items) {
    for (const std::string& s : items) out.Add(CString(s.c_str()));
}

}  // namespace

// kQuestion leaves the switch and shares the last return with a value outside the enumeration, so
// the function has a result for every input.
int true_false_mode_of(CheckMode mode) {
    switch (mode) {
        case CheckMode::kPageScore:
            return kModePageScore;
        case CheckMode::kPageTotal:
            return kModePageTotalScore;
        case CheckMode::kQuestion:
            break;
    }
    return kModeTrueFalse;
}

void preset_dialog(CPictureDlg& dlg, const PictureProps& props) {
    dlg.m_strFile = props.file.c_str();
    dlg.m_bTransparent = props.transparent ? 1 : 0;
    dlg.m_nScale = props.scale;
}

void read_dialog(const CPictureDlg& dlg, PictureProps& props) {
    props.file = dlg.m_strFile.str();
    props.transparent = dlg.m_bTransparent;
    props.scale = dlg.m_nScale;
}

void preset_dialog(CFormulaDlg& dlg, const FormulaProps& props) {
    dlg.m_strFile = props.file.c_str();
    dlg.m_nScale = props.scale;
}

void read_dialog(const CFormulaDlg& dlg, FormulaProps& props) {
    props.file = dlg.m_strFile.str();
    props.scale = dlg.m_nScale;
}

void preset_dialog(CEditBoxDlg& dlg, const EditBoxProps& props) {
    dlg.m_strAnswer = props.answer.c_str();
    dlg.m_nWidth = props.width;
    dlg.m_nHeight = props.height;
    // A style the list does not hold shows the first.
    dlg.m_nStyle = props.style >= 0 && props.style < 5 ? props.style : 0;
    // The props keep colours as int and the dialog as COLORREF; read_dialog makes the opposite
    // cast.
    dlg.m_crText = static_cast<COLORREF>(props.text_colour);
    dlg.m_crBack = static_cast<COLORREF>(props.back_colour);
}

void read_dialog(const CEditBoxDlg& dlg, EditBoxProps& props) {
    props.answer = dlg.m_strAnswer.str();
    props.width = dlg.m_nWidth;
    props.height = dlg.m_nHeight;
    // Whatever style the dialog holds is stored. A style of 7 was preset as 0, so OK replaces the
    // 7 and Cancel keeps it.
    props.style = dlg.m_nStyle;
    props.text_colour = static_cast<int>(dlg.m_crText);
    props.back_colour = static_cast<int>(dlg.m_crBack);
}

void preset_dialog(CTrueFalseDlg& dlg, const CheckProps& props) {
    dlg.m_bTrue = props.answer_true ? 1 : 0;
    dlg.m_strPage = props.page.c_str();
}

void read_dialog(const CTrueFalseDlg& dlg, CheckProps& props) {
    props.answer_true = dlg.m_bTrue;
    props.page = dlg.m_strPage.str();
}

void preset_dialog(CChoiceDlg& dlg, const ChoiceProps& props) {
    dlg.m_nAnswer = props.answer;
    dlg.m_nCount = props.count;
}

void read_dialog(const CChoiceDlg& dlg, ChoiceProps& props) {
    props.answer = dlg.m_nAnswer;
    props.count = dlg.m_nCount;
}

void preset_dialog(CMColumnDlg& dlg, const ColumnProps& props) {
    // The dialog is given at least one column and at most kMaxColumns; a count of 0 becomes 1.
    dlg.m_nCount = std::clamp(props.count, 1, kMaxColumns);
    dlg.m_nGap = props.gap;
    dlg.m_nHeight = props.height;
    // Bounded by both the dialog's array and the vector. When the vector is shorter than the
    // array, the remaining entries keep the values the dialog was built with.
    for (int c = 0; c < kMaxColumns && c < static_cast<int>(props.widths.size()); ++c)
        dlg.m_nWidths[c] = props.widths[static_cast<std::size_t>(c)];
}

void read_dialog(const CMColumnDlg& dlg, ColumnProps& props) {
    props.count = dlg.m_nCount;
    props.gap = dlg.m_nGap;
    props.height = dlg.m_nHeight;
    // assign replaces the whole vector, so its size follows the dialog's count: 3 columns give 3
    // widths. The clamp keeps the end pointer inside the array, and a count of 0 or less gives an
    // empty vector.
    props.widths.assign(dlg.m_nWidths, dlg.m_nWidths + std::clamp(dlg.m_nCount, 0, kMaxColumns));
}

void preset_dialog(CHotLinkDlg& dlg, const HotLinkFields& f) {
    // Must be read before set_fields below replaces the dialog's own values, which serve as
    // defaults for what the action does not carry.
    const HotLinkFields own = dlg.fields();
    HotLinkFields d = f;
    // The numbers a hot link does not carry keep the dialog's own: the whole screen, and no
    // run mode chosen.
    if (!hotlink_carries(f.action, HotLinkField::kRight)) {
        // The answer for kRight decides all four edges, so a rectangle is never mixed from both
        // sources.
        d.left = own.left;
        d.top = own.top;
        d.right = own.right;
        d.bottom = own.bottom;
    }
    if (!hotlink_carries(f.action, HotLinkField::kRunMode)) {
        // set_path goes with run_mode: both come from the caller or both from the dialog.
        d.run_mode = own.run_mode;
        d.set_path = own.set_path;
    }
    dlg.set_fields(d);
}

void read_dialog(const CHotLinkDlg& dlg, HotLinkFields& f) { f = dlg.fields(); }

bool ask_picture(CWnd* owner, const std::string& dir, PictureProps& props) {
    CPictureDlg dlg(CString(dir.c_str()), owner);
    preset_dialog(dlg, props);
    if (dlg.DoModal() != kDialogOk) return false;
    read_dialog(dlg, props);
    return true;
}

bool ask_formula(CWnd* owner, const std::string& dir, FormulaProps& props) {
    CFormulaDlg dlg(CString(dir.c_str()), owner);
    preset_dialog(dlg, props);
    if (dlg.DoModal() != kDialogOk) return false;
    read_dialog(dlg, props);
    return true;
}

bool ask_edit_box(CWnd* owner, EditBoxProps& props) {
    CEditBoxDlg dlg(owner);
    preset_dialog(dlg, props);
    if (dlg.DoModal() != kDialogOk) return false;
    read_dialog(dlg, props);
    return true;
}

bool ask_check(CWnd* owner, CheckMode mode, const std::vector<std::string>& pages,
               CheckProps& props) {
    // Declared before the dialog because the dialog gets its address through m_pPages; the list
    // must stay alive and in place while DoModal runs.
    CStringArray list;
    fill(list, pages);
    CTrueFalseDlg dlg(true_false_mode_of(mode), owner);
    dlg.m_pPages = &list;
    preset_dialog(dlg, props);
    if (dlg.DoModal() != kDialogOk) return false;
    read_dialog(dlg, props);
    return true;
}

bool ask_choice(CWnd* owner, ChoiceProps& props) {
    CChoiceDlg dlg(owner);
    preset_dialog(dlg, props);
    if (dlg.DoModal() != kDialogOk) return false;
    read_dialog(dlg, props);
    return true;
}

bool ask_columns(CWnd* owner, ColumnProps& props) {
    CMColumnDlg dlg(owner);
    preset_dialog(dlg, props);
    if (dlg.DoModal() != kDialogOk) return false;
    read_dialog(dlg, props);
    return true;
}

bool ask_hot_link(CWnd* owner, const std::string& dir, const std::vector<std::string>& media,
                  const std::vector<std::string>& pages, const std::vector<std::string>& sub_pages,
                  HotLinkFields& fields) {
    // The dialog is given the addresses of these three lists, so they are filled first and
    // declared ahead of it, which makes them outlive it.
    CStringArray media_list, page_list, sub_page_list;
    fill(media_list, media);
    fill(page_list, pages);
    fill(sub_page_list, sub_pages);
    CHotLinkDlg dlg(CString(dir.c_str()), &media_list, &page_list, &sub_page_list, owner);
    preset_dialog(dlg, fields);
    if (dlg.DoModal() != kDialogOk) return false;
    read_dialog(dlg, fields);
    return true;
}

// Only empty slots are filled. An answer set before this call is kept, and calling it again
// changes nothing that is already set.
void install_editor_dialogs(EditorDialogs& d) {
    if (!d.picture) d.picture = ask_picture;
    if (!d.formula) d.formula = ask_formula;
    if (!d.edit_box) d.edit_box = ask_edit_box;
    if (!d.check) d.check = ask_check;
    if (!d.choice) d.choice = ask_choice;
    if (!d.columns) d.columns = ask_columns;
    if (!d.hot_link) d.hot_link = ask_hot_link;
}

namespace {

// The static is built on the first call, so an answer can be set even from another static
// initializer, whatever order the initializers run in.
FolderChooserAnswer& folder_answer() {
    static FolderChooserAnswer answer;
    return answer;
}

// The editor's questions get the dialogs once the library is loaded; whatever a host sets
// afterwards takes their place.
const bool g_dialogsInstalled = (install_editor_dialogs(editor_dialogs()), true);

}  // namespace

CWnd* create_format_toolbar(CHTEdit* pOwner) {
    // The unique_ptr deletes the window object if Create fails, and the caller gets null. After
    // release nothing in this function deletes it any more.
    auto wnd = std::make_unique<CFormatToolWnd>(pOwner);
    if (!wnd->Create()) return nullptr;
    return wnd.release();
}

CWnd* create_symbol_dialog(CHTEdit* pOwner) {
    auto dlg = std::make_unique<CSymbolDlg>(pOwner);
    if (!dlg->Create()) return nullptr;
    return dlg.release();
}

// Gives null both for a null pointer and for a window that is not a FormatToolbar, so callers must
// test the result.
FormatToolbar* format_toolbar_of(CWnd* pWnd) { return dynamic_cast<FormatToolbar*>(pWnd); }

void set_folder_chooser_answer(FolderChooserAnswer answer) { folder_answer() = std::move(answer); }

// Returns 1 with a path in folder, or 0 with folder empty. The old content of folder is lost in
// either case.
int SelectFolder(platform::mfc::HWND hOwner, std::string& folder) {
    folder.clear();
    std::string chosen;
    bool ok = false;
    if (folder_answer()) {
        // A set answer replaces the Qt dialog completely, yet its path goes through the same
        // checks below: false or an empty path counts as no choice.
        ok = folder_answer()(chosen);
    } else {
        QFileDialog dialog(hOwner != nullptr ? platform::user::widget_of(hOwner) : nullptr);
        dialog.setWindowTitle(QStringLiteral("Select folder"));
        dialog.setFileMode(QFileDialog::Directory);
        dialog.setOption(QFileDialog::ShowDirsOnly, true);
        // Qt's own dialog is requested before the labels are set, since a native one need not show
        // these label texts.
        dialog.setOption(QFileDialog::DontUseNativeDialog, true);
        dialog.setLabelText(QFileDialog::Accept, platform::text::to_qstring("确定"));
        dialog.setLabelText(QFileDialog::Reject, platform::text::to_qstring("取消"));
        dialog.setLabelText(QFileDialog::LookIn, platform::text::to_qstring("文件夹[&D]:"));
        if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty()) {
            chosen = platform::text::from_qstring(dialog.selectedFiles().front());
            ok = true;
        }
    }
    if (!ok || chosen.empty()) return 0;
    // The result ends in a separator, so a file name can be appended directly: "/work/book"
    // becomes "/work/book/", while "/" or a path ending in a backslash stays as it is.
    if (chosen.back() != '/' && chosen.back() != '\\') chosen += '/';
    folder = std::move(chosen);
    return 1;
}

}  // namespace hypertext
