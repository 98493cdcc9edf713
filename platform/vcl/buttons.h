#pragma once
// Speed buttons: flat or raised tool buttons with a glyph, grouped so that one stays down.

#include <memory>

#include "platform/vcl/bitmap.h"
#include "platform/vcl/controls.h"

namespace platform::vcl {

enum TButtonLayout { blGlyphLeft, blGlyphRight, blGlyphTop, blGlyphBottom };
enum TButtonState { bsUp, bsDisabled, bsDown, bsExclusive };
using TNumGlyphs = int;

class TSpeedButton : public TGraphicControl {
public:
    explicit TSpeedButton(TComponent* AOwner);
    ~TSpeedButton() override;

    TBitmap* GetGlyph() const { return glyph_.get(); }
    void SetGlyph(TBitmap* v) { glyph_->Assign(v); }
    TNumGlyphs GetNumGlyphs() const { return num_glyphs_; }
    void SetNumGlyphs(TNumGlyphs v);
    bool GetFlat() const { return flat_; }
    void SetFlat(bool v);
    int GetGroupIndex() const { return group_index_; }
    void SetGroupIndex(int v);
    bool GetAllowAllUp() const { return allow_all_up_; }
    void SetAllowAllUp(bool v);
    bool GetDown() const { return down_; }
    void SetDown(bool v);
    TButtonLayout GetLayout() const { return layout_; }
    void SetLayout(TButtonLayout v);
    int GetMargin() const { return margin_; }
    void SetMargin(int v);
    int GetSpacing() const { return spacing_; }
    void SetSpacing(int v);

    // Drawn centred (with the caption), its bottom-left colour transparent; NumGlyphs images
    // side by side are the up, disabled, clicked and down looks.
    Property<&TSpeedButton::GetGlyph, &TSpeedButton::SetGlyph> Glyph{this};
    Property<&TSpeedButton::GetNumGlyphs, &TSpeedButton::SetNumGlyphs> NumGlyphs{this};
    Property<&TSpeedButton::GetFlat, &TSpeedButton::SetFlat> Flat{this};
    // Buttons of one parent with the same non-zero GroupIndex keep at most one down.
    Property<&TSpeedButton::GetGroupIndex, &TSpeedButton::SetGroupIndex> GroupIndex{this};
    Property<&TSpeedButton::GetAllowAllUp, &TSpeedButton::SetAllowAllUp> AllowAllUp{this};
    // Only a grouped button stays down; the last down button of a group without AllowAllUp
    // does not come up.
    Property<&TSpeedButton::GetDown, &TSpeedButton::SetDown> Down{this};
    Property<&TSpeedButton::GetLayout, &TSpeedButton::SetLayout> Layout{this};
    Property<&TSpeedButton::GetMargin, &TSpeedButton::SetMargin> Margin{this};
    Property<&TSpeedButton::GetSpacing, &TSpeedButton::SetSpacing> Spacing{this};

    TButtonState state() const { return state_; }

protected:
    void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
    void MouseMove(TShiftState Shift, int X, int Y) override;
    void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) override;
    void paint(QPainter& painter) override;
    void mouse_enter() override;
    void mouse_leave() override;
    void enabled_changed() override;

private:
    void update_exclusive();
    QImage glyph_image() const;

    std::unique_ptr<TBitmap> glyph_;
    TNumGlyphs num_glyphs_ = 1;
    bool flat_ = false;
    int group_index_ = 0;
    bool allow_all_up_ = false;
    bool down_ = false;
    TButtonLayout layout_ = blGlyphLeft;
    int margin_ = -1;
    int spacing_ = 4;
    TButtonState state_ = bsUp;
    bool dragging_ = false;
    bool mouse_in_ = false;
};

}  // namespace platform::vcl
