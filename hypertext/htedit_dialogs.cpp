// The windows the page editor opens from its dialogs: the format tool window and the
// special-symbol table; and the folder chooser over Qt's folder dialog, the one piece of these
// dialogs that needs Qt itself.
#include <QtWidgets/QFileDialog>

#include "hypertext/format_target.h"
#include "hypertext/htdlg_folder.h"
#include "hypertext/htedit.h"
#include "platform/text/qtext.h"
#include "platform/user/window_handle.h"

namespace hypertext {

namespace {

FolderChooserAnswer& folder_answer() {
    static FolderChooserAnswer answer;
    return answer;
}

}  // namespace

CWnd* create_format_toolbar(CHTEdit*) { return nullptr; }

CWnd* create_symbol_dialog(CHTEdit*) { return nullptr; }

FormatToolbar* format_toolbar_of(CWnd* pWnd) { return dynamic_cast<FormatToolbar*>(pWnd); }

void set_folder_chooser_answer(FolderChooserAnswer answer) { folder_answer() = std::move(answer); }

int SelectFolder(platform::mfc::HWND hOwner, std::string& folder) {
    folder.clear();
    std::string chosen;
    bool ok = false;
    if (folder_answer()) {
        ok = folder_answer()(chosen);
    } else {
        QFileDialog dialog(hOwner != nullptr ? platform::user::widget_of(hOwner) : nullptr);
        dialog.setWindowTitle(QStringLiteral("Select folder"));
        dialog.setFileMode(QFileDialog::Directory);
        dialog.setOption(QFileDialog::ShowDirsOnly, true);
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
    if (chosen.back() != '/' && chosen.back() != '\\') chosen += '/';
    folder = std::move(chosen);
    return 1;
}

}  // namespace hypertext
