#include "platform/vcl/fontdialog.h"

#include <QFontDialog>

#include "platform/text/qtext.h"
#include "platform/vcl/application.h"
#include "platform/vcl/forms.h"

namespace platform::vcl {

TFontDialog::TFontDialog(TComponent* AOwner) : TComponent(AOwner), font_(new TFont) {}

bool TFontDialog::Execute() {
    // As the colour dialog: the active form stays active and is not activated again.
    TForm* owner = Screen->ActiveForm;
    const QFont initial = font_->qfont();
    QFontDialog dialog(initial, owner != nullptr ? owner->widget() : nullptr);
    // Qt's own dialog: a desktop's native one would escape the modal loop's driver.
    dialog.setOption(QFontDialog::DontUseNativeDialog);
    if (dialog.exec() != QDialog::Accepted) return false;
    const QFont f = dialog.selectedFont();
    // The face stands for a substituted family: a family left as it was keeps the face name.
    if (f.family() != initial.family()) font_->Name = platform::text::from_qstring(f.family());
    if (f.pixelSize() > 0)
        font_->Height = -f.pixelSize();
    else if (f.pointSize() > 0)
        font_->Size = f.pointSize();
    TFontStyles style;
    if (f.bold()) style << fsBold;
    if (f.italic()) style << fsItalic;
    if (f.underline()) style << fsUnderline;
    if (f.strikeOut()) style << fsStrikeOut;
    font_->Style = style;
    return true;
}

}  // namespace platform::vcl
