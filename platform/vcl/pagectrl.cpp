/*
 * Links tab sheets with their page control and draws the row of tabs above them. A sheet joins
 * through SetPageControl, which calls insert_page, and leaves through remove_page, also when it is
 * destroyed. SetActivePage decides which sheet is visible. All sheets share one rectangle below
 * the tabs, set again when the size or font changes, and tab_rect serves both painting and mouse
 * hits.
 */
#include "platform/vcl/pagectrl.h"

#include <QPainter>
#include <algorithm>

#include "platform/vcl/paint_util.h"

namespace platform::vcl {

TTabSheet::TTabSheet(TComponent* AOwner) : TWinControl(AOwner) {
    SetColor(clBtnFace);
    // Hidden until its page control makes it the active page.
    SetVisible(false);
}

TTabSheet::~TTabSheet() {
    if (page_control_ != nullptr) page_control_->remove_page(this);
}

void TTabSheet::SetPageControl(TPageControl* v) {
    if (v == page_control_) return;
    if (page_control_ != nullptr) page_control_->remove_page(this);
    // Set after remove_page, which clears this link.
    page_control_ = v;
    if (v == nullptr) {
        // remove_page no longer has this sheet in its list and so does not hide it.
        SetVisible(false);
        return;
    }
    SetParent(v);
    v->insert_page(this);
}

int TTabSheet::GetPageIndex() const {
    if (page_control_ == nullptr) return -1;
    const auto& pages = page_control_->pages_;
    return static_cast<int>(std::find(pages.begin(), pages.end(), this) - pages.begin());
}

void TTabSheet::paint(QPainter& painter) {
    painter.fillRect(QRect(0, 0, GetWidth(), GetHeight()), detail::qcolor(GetColor()));
}

void TTabSheet::caption_changed() {
    // The caption is the tab's text, which the page control paints.
    if (page_control_ != nullptr) page_control_->Invalidate();
}

TPageControl::TPageControl(TComponent* AOwner) : TWinControl(AOwner) {
    SetBounds(0, 0, 289, 193);
    SetColor(clBtnFace);
}

TPageControl::~TPageControl() {
    // Sheets destroyed later must not call remove_page on a control that is gone.
    for (TTabSheet* p : pages_) p->page_control_ = nullptr;
}

TTabSheet* TPageControl::GetPage(int index) const {
    if (index < 0 || index >= GetPageCount()) return nullptr;
    return pages_[static_cast<size_t>(index)];
}

void TPageControl::SetActivePage(TTabSheet* v) {
    if (v != nullptr && v->page_control_ != this) return;
    active_ = v;
    for (TTabSheet* p : pages_) p->SetVisible(p == v);
    Invalidate();
}

int TPageControl::GetActivePageIndex() const {
    return active_ != nullptr ? active_->GetPageIndex() : -1;
}

// An index out of range gives a null page, which hides every sheet: with three pages, both -1 and
// 3 leave none active.
void TPageControl::SetActivePageIndex(int v) { SetActivePage(GetPage(v)); }

void TPageControl::insert_page(TTabSheet* page) {
    pages_.push_back(page);
    place_sheets();
    // The first page becomes active; later ones wait behind it.
    if (active_ == nullptr)
        SetActivePage(page);
    else
        page->SetVisible(false);
    Invalidate();
}

void TPageControl::remove_page(TTabSheet* page) {
    // Erased first, so the page chosen below cannot be the one that leaves. With A, B and C and B
    // active, removing B activates A; removing C leaves B active.
    pages_.erase(std::remove(pages_.begin(), pages_.end(), page), pages_.end());
    page->page_control_ = nullptr;
    if (active_ == page) SetActivePage(pages_.empty() ? nullptr : pages_.front());
    Invalidate();
}

int TPageControl::tab_height() const {
    return detail::text_size(*GetFont(), "0", false).height() + 6;
}

// The index must be valid. Tabs start at 2 and are 12 wider than their captions: after a caption
// 30 wide, the second tab starts at 2 + 30 + 12 = 44.
QRect TPageControl::tab_rect(int index) const {
    int left = 2;
    for (int i = 0; i < index; ++i)
        left += detail::text_size(*GetFont(), pages_[static_cast<size_t>(i)]->GetCaption(), true)
                    .width() +
                12;
    const std::string caption = pages_[static_cast<size_t>(index)]->GetCaption();
    const int w = detail::text_size(*GetFont(), caption, true).width() + 12;
    return {left, 0, w, tab_height()};
}

TRect TPageControl::sheet_rect() const {
    // For a control of 289 by 193 with tabs 19 high, the edges are 4, 23, 285 and 189, which makes
    // sheets of 281 by 166.
    return {4, tab_height() + 4, GetWidth() - 4, GetHeight() - 4};
}

void TPageControl::place_sheets() {
    const TRect r = sheet_rect();
    for (TTabSheet* p : pages_) p->SetBounds(r.Left, r.Top, r.Width(), r.Height());
}

// Uses the full tab height, so the two pixels above an inactive tab's drawn edge also belong to
// it.
int TPageControl::IndexOfTabAt(int X, int Y) const {
    for (int i = 0; i < GetPageCount(); ++i)
        if (tab_rect(i).contains(X, Y)) return i;
    return -1;
}

void TPageControl::font_changed() {
    // The tab height comes from the font, so the sheets must move with it.
    TWinControl::font_changed();
    place_sheets();
    Invalidate();
}

void TPageControl::bounds_changed(bool resized) {
    TWinControl::bounds_changed(resized);
    if (resized) place_sheets();
}

void TPageControl::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
    const int index = Button == mbLeft ? IndexOfTabAt(X, Y) : -1;
    // A click on the active tab changes nothing and fires no OnChange. Otherwise the new page is
    // already active when the handler runs.
    if (index >= 0 && GetPage(index) != active_) {
        SetActivePageIndex(index);
        if (OnChange) OnChange(this);
    }
    TWinControl::MouseDown(Button, Shift, X, Y);
}

void TPageControl::paint(QPainter& painter) {
    painter.fillRect(QRect(0, 0, GetWidth(), GetHeight()), detail::qcolor(GetColor()));
    const int th = tab_height();
    QRect body(0, th, GetWidth(), GetHeight() - th);
    // Framed before the tabs, because the active tab's edge reaches one row into the body and is
    // painted over it.
    detail::frame3d(painter, body, clBtnHighlight, clBtnShadow, 1);
    for (int i = 0; i < GetPageCount(); ++i) {
        QRect tab = tab_rect(i);
        const bool active = GetPage(i) == active_;
        // The active tab stands two pixels higher and opens into the sheet.
        if (!active) tab.adjust(0, 2, 0, 0);
        QRect edge = tab.adjusted(0, 0, 0, active ? 1 : 0);
        painter.fillRect(edge, detail::qcolor(GetColor()));
        detail::frame3d(painter, edge, clBtnHighlight, clBtnShadow, 1);
        // Centred in tab, since frame3d has shrunk edge.
        detail::draw_text(painter, *GetFont(), GetFont()->GetColor(), tab, Qt::AlignCenter,
                          GetPage(i)->GetCaption(), true);
    }
}

}  // namespace platform::vcl
