#pragma once
// Scroll bars as controls of their own (the colour sliders of the object editor).

#include "platform/vcl/controls.h"

class QScrollBar;

namespace platform::vcl {

enum TScrollBarKind { sbHorizontal, sbVertical };

class TScrollBar : public TWinControl {
public:
    explicit TScrollBar(TComponent* AOwner);

    int GetPosition() const;
    void SetPosition(int v);
    int GetMin() const;
    void SetMin(int v);
    int GetMax() const;
    void SetMax(int v);
    TScrollBarKind GetKind() const { return kind_; }
    void SetKind(TScrollBarKind v);
    int GetSmallChange() const;
    void SetSmallChange(int v);
    int GetLargeChange() const;
    void SetLargeChange(int v);

    // Kept within Min..Max; a change runs OnChange, whether the user or the program made it.
    Property<&TScrollBar::GetPosition, &TScrollBar::SetPosition> Position{this};
    // Narrowing the range moves the position into it (and runs OnChange).
    Property<&TScrollBar::GetMin, &TScrollBar::SetMin> Min{this};
    Property<&TScrollBar::GetMax, &TScrollBar::SetMax> Max{this};
    Property<&TScrollBar::GetKind, &TScrollBar::SetKind> Kind{this};
    Property<&TScrollBar::GetSmallChange, &TScrollBar::SetSmallChange> SmallChange{this};
    Property<&TScrollBar::GetLargeChange, &TScrollBar::SetLargeChange> LargeChange{this};

    TNotifyEvent OnChange;

    QScrollBar* scroll_bar() const;

private:
    TScrollBarKind kind_ = sbHorizontal;
};

}  // namespace platform::vcl
