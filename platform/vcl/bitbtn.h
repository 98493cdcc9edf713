#pragma once
// Buttons with a glyph and the standard kinds (OK, Cancel, Close, ...).

#include <memory>

#include "platform/vcl/bitmap.h"
#include "platform/vcl/button.h"
#include "platform/vcl/buttons.h"

namespace platform::vcl {

enum TBitBtnKind {
    bkCustom,
    bkOK,
    bkCancel,
    bkHelp,
    bkYes,
    bkNo,
    bkClose,
    bkAbort,
    bkRetry,
    bkIgnore,
    bkAll
};

class TBitBtn : public TButton {
public:
    explicit TBitBtn(TComponent* AOwner);
    ~TBitBtn() override;

    TBitmap* GetGlyph() const { return glyph_.get(); }
    void SetGlyph(TBitmap* v) { glyph_->Assign(v); }
    TBitBtnKind GetKind() const { return kind_; }
    void SetKind(TBitBtnKind v);
    TButtonLayout GetLayout() const { return layout_; }
    void SetLayout(TButtonLayout v);

    // Shown beside the caption, its bottom-left colour transparent.
    Property<&TBitBtn::GetGlyph, &TBitBtn::SetGlyph> Glyph{this};
    // A standard kind sets the caption and ModalResult; bkClose closes the form instead.
    Property<&TBitBtn::GetKind, &TBitBtn::SetKind> Kind{this};
    Property<&TBitBtn::GetLayout, &TBitBtn::SetLayout> Layout{this};
    int Margin = -1;
    int Spacing = 4;
    int NumGlyphs = 1;

    void Click() override;

private:
    void glyph_changed();

    std::unique_ptr<TBitmap> glyph_;
    TBitBtnKind kind_ = bkCustom;
    TButtonLayout layout_ = blGlyphLeft;
};

}  // namespace platform::vcl
