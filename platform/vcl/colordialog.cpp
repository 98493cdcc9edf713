#include "platform/vcl/colordialog.h"

#include <QColorDialog>

#include "platform/gdi/surface.h"
#include "platform/vcl/application.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/paint_util.h"

namespace platform::vcl {

bool TColorDialog::Execute() {
    // A common dialog is no form: the active form stays active and is not activated again
    // when it closes, unlike after a message box.
    TForm* owner = Screen->ActiveForm;
    QColorDialog dialog(owner != nullptr ? owner->widget() : nullptr);
    // Qt's own dialog: a desktop's native one would escape the modal loop's driver.
    dialog.setOption(QColorDialog::DontUseNativeDialog);
    dialog.setCurrentColor(detail::qcolor(Color));
    if (dialog.exec() != QDialog::Accepted) return false;
    Color = static_cast<TColor>(platform::gdi::from_argb(dialog.currentColor().rgb()));
    return true;
}

}  // namespace platform::vcl
