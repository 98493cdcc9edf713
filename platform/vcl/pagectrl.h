#pragma once
// Page controls: a row of tabs over a stack of tab sheets, only the active sheet shown.

#include <vector>

#include "platform/vcl/controls.h"

namespace platform::vcl {

class TPageControl;

class TTabSheet : public TWinControl {
public:
    explicit TTabSheet(TComponent* AOwner);
    ~TTabSheet() override;

    TPageControl* GetPageControl() const { return page_control_; }
    // Joins the page control as its last page and makes it the parent.
    void SetPageControl(TPageControl* v);
    // Position among the pages, -1 without a page control.
    int GetPageIndex() const;

    Property<&TTabSheet::GetPageControl, &TTabSheet::SetPageControl> PageControl{this};
    ReadOnlyProperty<&TTabSheet::GetPageIndex> PageIndex{this};

protected:
    void paint(QPainter& painter) override;
    void caption_changed() override;

private:
    friend class TPageControl;
    TPageControl* page_control_ = nullptr;
};

class TPageControl : public TWinControl {
public:
    explicit TPageControl(TComponent* AOwner);
    ~TPageControl() override;

    int GetPageCount() const { return static_cast<int>(pages_.size()); }
    TTabSheet* GetPage(int index) const;
    TTabSheet* GetActivePage() const { return active_; }
    // Shows the sheet and hides the others; a sheet of another control is ignored.
    void SetActivePage(TTabSheet* v);
    int GetActivePageIndex() const;
    void SetActivePageIndex(int v);

    ReadOnlyProperty<&TPageControl::GetPageCount> PageCount{this};
    IndexedProperty<&TPageControl::GetPage> Pages{this};
    Property<&TPageControl::GetActivePage, &TPageControl::SetActivePage> ActivePage{this};
    Property<&TPageControl::GetActivePageIndex, &TPageControl::SetActivePageIndex> ActivePageIndex{
        this};

    // A tab chosen by the user, not by the program.
    TNotifyEvent OnChange;

    // The tab under a point of the control, or -1.
    int IndexOfTabAt(int X, int Y) const;

protected:
    void paint(QPainter& painter) override;
    void font_changed() override;
    void bounds_changed(bool resized) override;
    void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
    TRect align_rect() const override { return sheet_rect(); }

private:
    friend class TTabSheet;

    void insert_page(TTabSheet* page);
    void remove_page(TTabSheet* page);
    void place_sheets();
    int tab_height() const;
    QRect tab_rect(int index) const;
    TRect sheet_rect() const;

    std::vector<TTabSheet*> pages_;
    TTabSheet* active_ = nullptr;
};

}  // namespace platform::vcl
