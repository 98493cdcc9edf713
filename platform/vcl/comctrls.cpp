/*
 * Stores a status bar's panels and draws them with QPainter. Each setter saves its value and
 * invalidates the bar, even when the value is unchanged, and paint later reads the state afresh,
 * so no layout is cached. panel_rect derives a panel's place from the widths before it.
 */
#include "platform/vcl/comctrls.h"

#include <QPainter>

#include "platform/vcl/paint_util.h"

namespace platform::vcl {

void TStatusPanel::SetText(const std::string& v) {
    text_ = v;
    bar_->Invalidate();
}

void TStatusPanel::SetWidth(int v) {
    width_ = v;
    bar_->Invalidate();
}

void TStatusPanel::SetAlignment(TAlignment v) {
    alignment_ = v;
    bar_->Invalidate();
}

void TStatusPanel::SetBevel(TStatusPanelBevel v) {
    bevel_ = v;
    bar_->Invalidate();
}

TStatusPanel* TStatusPanels::GetItem(int index) const {
    if (index < 0 || index >= GetCount()) throw Exception("List index out of bounds");
    return panels_[static_cast<std::size_t>(index)].get();
}

TStatusPanel* TStatusPanels::Add() {
    panels_.push_back(std::make_unique<TStatusPanel>(bar_));
    bar_->Invalidate();
    return panels_.back().get();
}

void TStatusPanels::Delete(int index) {
    // Called for its range check alone: it throws before erase could be given a bad iterator.
    GetItem(index);
    panels_.erase(panels_.begin() + index);
    bar_->Invalidate();
}

void TStatusPanels::Clear() {
    panels_.clear();
    bar_->Invalidate();
}

TStatusBar::TStatusBar(TComponent* AOwner)
    : TWinControl(AOwner), panels_(std::make_unique<TStatusPanels>(this)) {
    SetBounds(0, 0, 0, 19);
    SetColor(clBtnFace);
    SetAlign(alBottom);
}

void TStatusBar::SetSimplePanel(bool v) {
    simple_panel_ = v;
    Invalidate();
}

void TStatusBar::SetSimpleText(const std::string& v) {
    simple_text_ = v;
    Invalidate();
}

TRect TStatusBar::panel_rect(int index) const {
    // Panels are two pixels apart below a two-pixel top margin.
    int left = 0;
    for (int i = 0; i < index; ++i) left += panels_->GetItem(i)->GetWidth();
    // A panel gives up its last two pixels as the gap, and the last one runs to the bar's edge. In
    // a bar 300 wide with three panels of 50 they span 0 to 48, 50 to 98 and 100 to 300.
    const bool last = index == panels_->GetCount() - 1;
    const int right = last ? GetWidth() : left + panels_->GetItem(index)->GetWidth() - 2;
    // When earlier panels already pass the bar's right edge, the last panel's width becomes zero
    // rather than negative.
    return {left, 2, std::max(left, right), GetHeight()};
}

void TStatusBar::paint(QPainter& painter) {
    painter.fillRect(QRect(0, 0, GetWidth(), GetHeight()), detail::qcolor(GetColor()));
    auto draw_panel = [&](const TRect& tr, TStatusPanelBevel bevel, TAlignment alignment,
                          const std::string& text) {
        QRect r(tr.Left, tr.Top, tr.Width(), tr.Height());
        if (bevel != pbNone) detail::bevel(painter, r, bevel == pbRaised);
        const int h = alignment == taCenter         ? Qt::AlignHCenter
                      : alignment == taRightJustify ? Qt::AlignRight
                                                    : Qt::AlignLeft;
        detail::draw_text(painter, *GetFont(), GetFont()->GetColor(), r.adjusted(2, 0, -2, 0),
                          h | Qt::AlignVCenter, text, false);
    };
    // Simple mode draws one lowered, left-aligned panel and leaves the stored panels untouched for
    // when it is switched off.
    if (simple_panel_) {
        draw_panel({0, 2, GetWidth(), GetHeight()}, pbLowered, taLeftJustify, simple_text_);
        return;
    }
    for (int i = 0; i < panels_->GetCount(); ++i) {
        const TStatusPanel* p = panels_->GetItem(i);
        draw_panel(panel_rect(i), p->GetBevel(), p->GetAlignment(), p->GetText());
    }
}

}  // namespace platform::vcl
