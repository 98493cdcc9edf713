#include "platform/vcl/extdlgs.h"

#include <QFileDialog>
#include <QStringList>

#include "platform/text/qtext.h"
#include "platform/vcl/application.h"
#include "platform/vcl/file_filters.h"
#include "platform/vcl/forms.h"

namespace platform::vcl {

bool TOpenPictureDialog::Execute() {
    // A common dialog is no form: the active form stays active.
    TForm* owner = Screen->ActiveForm;
    QFileDialog dialog(owner != nullptr ? owner->widget() : nullptr);
    // Qt's own dialog: a desktop's native one would escape the modal loop's driver.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    if (!Title.empty()) dialog.setWindowTitle(platform::text::to_qstring(Title));
    const QStringList filters = detail::name_filters(Filter);
    if (!filters.isEmpty()) dialog.setNameFilters(filters);
    if (!InitialDir.empty()) dialog.setDirectory(platform::text::to_qstring(InitialDir));
    if (!FileName.empty()) dialog.selectFile(platform::text::to_qstring(FileName));
    if (dialog.exec() != QDialog::Accepted) return false;
    const QStringList chosen = dialog.selectedFiles();
    if (chosen.isEmpty()) return false;
    FileName = platform::text::from_qstring(chosen.front());
    return true;
}

}  // namespace platform::vcl
