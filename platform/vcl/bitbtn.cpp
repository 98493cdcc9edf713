/*
 * Gives a push button a caption and modal result by kind, and an icon made from a bitmap. Changes
 * to the bitmap arrive through its OnChange and rebuild the icon. NumGlyphs is read only at that
 * moment, so it has to be set before the glyph.
 */
#include "platform/vcl/bitbtn.h"

#include <QIcon>
#include <QPixmap>
#include <QPushButton>
#include <mutex>

#include "platform/gdi/qt_bridge.h"
#include "platform/vcl/forms.h"

namespace platform::vcl {

namespace {

struct KindLook {
    const char* caption;  // as the Chinese desktop labels it
    int modal_result;
};

KindLook look_of(TBitBtnKind k) {
    switch (k) {
        case bkOK:
            return {"确定", mrOk};
        case bkCancel:
            return {"取消", mrCancel};
        case bkHelp:
            return {"帮助(&H)", mrNone};
        case bkYes:
            return {"是(&Y)", mrYes};
        case bkNo:
            return {"否(&N)", mrNo};
        case bkClose:
            return {"关闭(&C)", mrNone};
        case bkAbort:
            return {"中止", mrAbort};
        case bkRetry:
            return {"重试(&R)", mrRetry};
        case bkIgnore:
            return {"忽略(&I)", mrIgnore};
        case bkAll:
            return {"全部(&A)", mrAll};
        case bkCustom:
            break;
    }
    return {"", mrNone};
}

}  // namespace

TBitBtn::TBitBtn(TComponent* AOwner) : TButton(AOwner), glyph_(std::make_unique<TBitmap>()) {
    glyph_->OnChange = [this](TObject*) { glyph_changed(); };
}

// The bitmap is destroyed after this body, so the handler is removed first and cannot call back
// into a half-destroyed button.
TBitBtn::~TBitBtn() { glyph_->OnChange = nullptr; }

void TBitBtn::SetKind(TBitBtnKind v) {
    kind_ = v;
    // Custom keeps the caption and modal result already there.
    if (v == bkCustom) return;
    const KindLook look = look_of(v);
    SetCaption(look.caption);
    SetModalResult(look.modal_result);
}

void TBitBtn::SetLayout(TButtonLayout v) {
    layout_ = v;
    push_button()->setLayoutDirection(v == blGlyphRight ? Qt::RightToLeft : Qt::LeftToRight);
}

void TBitBtn::Click() {
    // Closes the form before the click is reported, and bypasses TButton::Click; without a parent
    // form only the click remains.
    if (kind_ == bkClose) {
        if (TForm* f = parent_form()) f->Close();
        TWinControl::Click();
        return;
    }
    TButton::Click();
}

void TBitBtn::glyph_changed() {
    if (glyph_->GetEmpty()) {
        push_button()->setIcon(QIcon());
        return;
    }
    const platform::gdi::Surface& s = glyph_->surface();
    QImage image;
    {
        // The lock covers just the copying; the colour work below runs on a private image.
        const std::lock_guard lock(s.mutex());
        // The bitmap may hold several pictures side by side, and the leftmost is used: width 32
        // with NumGlyphs 2 gives 16. The clamp keeps the divisor between 1 and the width.
        const int w = s.width() / std::clamp(NumGlyphs, 1, std::max(1, s.width()));
        image = platform::gdi::qimage_copy(s)
                    .copy(0, 0, w, s.height())
                    .convertToFormat(QImage::Format_ARGB32);
    }
    // Alpha is forced to opaque on both sides, so only colour is compared. Every pixel of the
    // bottom-left colour turns transparent, including those inside the picture.
    const QRgb key = image.pixel(0, image.height() - 1) | 0xFF000000u;
    for (int y = 0; y < image.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if ((row[x] | 0xFF000000u) == key) row[x] = 0;
    }
    push_button()->setIcon(QIcon(QPixmap::fromImage(image)));
    push_button()->setIconSize(image.size());
}

}  // namespace platform::vcl
