/*
 * Declares a panel that frames its children and an image control that shows a bitmap. Both expose
 * their state as properties bound to getter and setter pairs, so the setters are where a new value
 * leads to realigning or repainting. The panel overrides the client area and alignment queries to
 * keep children off its frame; the image owns its picture and follows its changes.
 */
#pragma once
// Panels and images.

#include <memory>

#include "platform/vcl/bitmap.h"
#include "platform/vcl/controls.h"

namespace platform::vcl {

// The frame has two parts: the edge lies outside the client area, while bevels and border lie
// inside it and only narrow the rectangle for aligned children.
class TPanel : public TWinControl {
public:
    explicit TPanel(TComponent* AOwner);

    TBevelCut GetBevelOuter() const { return bevel_outer_; }
    void SetBevelOuter(TBevelCut v);
    TBevelCut GetBevelInner() const { return bevel_inner_; }
    void SetBevelInner(TBevelCut v);
    // One width serves both bevels. It is at least 1, so a bevel is removed with bvNone, not with
    // a width of 0.
    int GetBevelWidth() const { return bevel_width_; }
    void SetBevelWidth(int v);
    int GetBorderWidth() const { return border_width_; }
    void SetBorderWidth(int v);
    TBorderStyle GetBorderStyle() const { return border_style_; }
    void SetBorderStyle(TBorderStyle v);
    TAlignment GetAlignment() const { return alignment_; }
    void SetAlignment(TAlignment v);

    Property<&TPanel::GetBevelOuter, &TPanel::SetBevelOuter> BevelOuter{this};
    Property<&TPanel::GetBevelInner, &TPanel::SetBevelInner> BevelInner{this};
    Property<&TPanel::GetBevelWidth, &TPanel::SetBevelWidth> BevelWidth{this};
    Property<&TPanel::GetBorderWidth, &TPanel::SetBorderWidth> BorderWidth{this};
    // bsSingle adds a sunken two-pixel edge around the client area.
    Property<&TPanel::GetBorderStyle, &TPanel::SetBorderStyle> BorderStyle{this};
    Property<&TPanel::GetAlignment, &TPanel::SetAlignment> Alignment{this};

    int GetClientWidth() const override;
    int GetClientHeight() const override;
    TPoint client_origin() const override;

protected:
    void paint(QPainter& painter) override;
    TRect align_rect() const override;

private:
    // The single source for the client size and origin; paint draws the same two pixels as two
    // one-pixel frames.
    int edge() const { return border_style_ == bsSingle ? 2 : 0; }
    // For changes that move the inner rectangle; a change of Alignment only repaints.
    void frame_changed();

    TBevelCut bevel_outer_ = bvRaised;
    TBevelCut bevel_inner_ = bvNone;
    int bevel_width_ = 1;
    int border_width_ = 0;
    TBorderStyle border_style_ = bsNone;
    TAlignment alignment_ = taCenter;
};

// Shows Picture->Bitmap; drawing on Canvas draws into that bitmap and repaints the control.
class TImage : public TGraphicControl {
public:
    explicit TImage(TComponent* AOwner);
    ~TImage() override;

    TPicture* GetPicture() const { return picture_.get(); }
    // Assigns into the picture the control already has, so a pointer from GetPicture stays good.
    void SetPicture(TPicture* v) { picture_->Assign(v); }
    // A bitmap of the control's size is made when the picture has none.
    TCanvas* GetCanvas() const;
    bool GetAutoSize() const { return auto_size_; }
    void SetAutoSize(bool v);
    bool GetStretch() const { return stretch_; }
    void SetStretch(bool v);
    bool GetCenter() const { return center_; }
    void SetCenter(bool v);
    bool GetTransparent() const { return transparent_; }
    void SetTransparent(bool v);

    Property<&TImage::GetPicture, &TImage::SetPicture> Picture{this};
    // Reading this can change the picture, as GetCanvas sizes a bitmap when there is no graphic.
    ReadOnlyProperty<&TImage::GetCanvas> Canvas{this};
    Property<&TImage::GetAutoSize, &TImage::SetAutoSize> AutoSize{this};
    Property<&TImage::GetStretch, &TImage::SetStretch> Stretch{this};
    Property<&TImage::GetCenter, &TImage::SetCenter> Center{this};
    Property<&TImage::GetTransparent, &TImage::SetTransparent> Transparent{this};

protected:
    void paint(QPainter& painter) override;

private:
    void picture_changed();

    std::unique_ptr<TPicture> picture_;
    bool update_pending_ = false;  // a whole-widget update asked for and not yet painted
    bool auto_size_ = false;
    // Takes precedence over center_ when both are set.
    bool stretch_ = false;
    bool center_ = false;
    bool transparent_ = false;
};

}  // namespace platform::vcl
