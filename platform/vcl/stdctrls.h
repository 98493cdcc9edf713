/*
 * Declares a label whose size can follow its text. The properties forward to getter and setter
 * pairs; a setter stores its private field and then remeasures, repaints or does both, and the
 * protected overrides bring caption and font changes into the same path.
 */
#pragma once
// Labels.

#include "platform/vcl/controls.h"

namespace platform::vcl {

class TLabel : public TGraphicControl {
public:
    explicit TLabel(TComponent* AOwner);

    bool GetAutoSize() const { return auto_size_; }
    void SetAutoSize(bool v);
    bool GetTransparent() const { return transparent_; }
    void SetTransparent(bool v);
    TAlignment GetAlignment() const { return alignment_; }
    void SetAlignment(TAlignment v);
    TTextLayout GetLayout() const { return layout_; }
    void SetLayout(TTextLayout v);
    bool GetWordWrap() const { return word_wrap_; }
    void SetWordWrap(bool v);
    bool GetShowAccelChar() const { return show_accel_char_; }
    void SetShowAccelChar(bool v);

    // Fits the size to the caption in the font; a right-justified label keeps its right edge.
    Property<&TLabel::GetAutoSize, &TLabel::SetAutoSize> AutoSize{this};
    // Leaves the background to what lies below.
    Property<&TLabel::GetTransparent, &TLabel::SetTransparent> Transparent{this};
    Property<&TLabel::GetAlignment, &TLabel::SetAlignment> Alignment{this};
    Property<&TLabel::GetLayout, &TLabel::SetLayout> Layout{this};
    // When on, AutoSize leaves the width alone and fits the height to the wrapped lines.
    Property<&TLabel::GetWordWrap, &TLabel::SetWordWrap> WordWrap{this};
    Property<&TLabel::GetShowAccelChar, &TLabel::SetShowAccelChar> ShowAccelChar{this};

protected:
    void paint(QPainter& painter) override;
    void caption_changed() override;
    void font_changed() override;

private:
    // Does nothing while auto_size_ is off, so callers need not test it.
    void adjust_bounds();
    int text_flags() const;

    // On from the start, so the constructor's call of adjust_bounds already replaces the 65 by 17
    // bounds with measured ones.
    bool auto_size_ = true;
    bool transparent_ = false;
    TAlignment alignment_ = taLeftJustify;
    TTextLayout layout_ = tlTop;
    bool word_wrap_ = false;
    bool show_accel_char_ = true;
};

}  // namespace platform::vcl
