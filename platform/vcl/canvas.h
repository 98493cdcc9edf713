#pragma once
// The canvas: drawing with a pen, a brush and a font on a surface through a device context.
// The pen, brush and font are read into the device context at every call, so setting
// `Canvas->Pen->Mode = pmXor` applies to the next LineTo.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/gdi/dc.h"
#include "platform/gdi/rop3.h"
#include "platform/gdi/surface.h"
#include "platform/vcl/graphics.h"

namespace platform::vcl {

class TGraphic;

// CopyRect and Draw combine source and destination with the raster-operation code.
using TCopyMode = std::uint32_t;
constexpr TCopyMode cmBlackness = platform::gdi::BLACKNESS;
constexpr TCopyMode cmDstInvert = platform::gdi::DSTINVERT;
constexpr TCopyMode cmMergeCopy = platform::gdi::MERGECOPY;
constexpr TCopyMode cmMergePaint = platform::gdi::MERGEPAINT;
constexpr TCopyMode cmNotSrcCopy = platform::gdi::NOTSRCCOPY;
constexpr TCopyMode cmNotSrcErase = platform::gdi::NOTSRCERASE;
constexpr TCopyMode cmPatCopy = platform::gdi::PATCOPY;
constexpr TCopyMode cmPatInvert = platform::gdi::PATINVERT;
constexpr TCopyMode cmPatPaint = platform::gdi::PATPAINT;
constexpr TCopyMode cmSrcAnd = platform::gdi::SRCAND;
constexpr TCopyMode cmSrcCopy = platform::gdi::SRCCOPY;
constexpr TCopyMode cmSrcErase = platform::gdi::SRCERASE;
constexpr TCopyMode cmSrcInvert = platform::gdi::SRCINVERT;
constexpr TCopyMode cmSrcPaint = platform::gdi::SRCPAINT;
constexpr TCopyMode cmWhiteness = platform::gdi::WHITENESS;

class TCanvas : public TPersistent {
public:
    // Draws on surface, which must outlive the canvas.
    explicit TCanvas(platform::gdi::Surface& surface);
    ~TCanvas() override;

    TPen* GetPen() const { return pen_.get(); }
    void SetPen(TPen* v) { pen_->Assign(v); }
    TBrush* GetBrush() const { return brush_.get(); }
    void SetBrush(TBrush* v) { brush_->Assign(v); }
    TFont* GetFont() const { return font_.get(); }
    void SetFont(TFont* v) { font_->Assign(v); }
    TPoint GetPenPos() const;
    void SetPenPos(TPoint p) { MoveTo(p.x, p.y); }
    platform::gdi::DC* GetHandle() const;

    Property<&TCanvas::GetPen, &TCanvas::SetPen> Pen{this};
    Property<&TCanvas::GetBrush, &TCanvas::SetBrush> Brush{this};
    Property<&TCanvas::GetFont, &TCanvas::SetFont> Font{this};
    Property<&TCanvas::GetPenPos, &TCanvas::SetPenPos> PenPos{this};
    // The device context, with the pen, brush and font of the last call.
    ReadOnlyProperty<&TCanvas::GetHandle> Handle{this};
    TCopyMode CopyMode = cmSrcCopy;

    // Fired after every drawing call (an image repaints on it).
    TNotifyEvent OnChange;
    TNotifyEvent OnChanging;

    void MoveTo(int X, int Y);
    void LineTo(int X, int Y);
    void Rectangle(int X1, int Y1, int X2, int Y2);
    void Rectangle(const TRect& R) { Rectangle(R.Left, R.Top, R.Right, R.Bottom); }
    // The brush alone, no pen, no raster mode.
    void FillRect(const TRect& R);
    // A one-pixel border in the brush colour.
    void FrameRect(const TRect& R);
    void Ellipse(int X1, int Y1, int X2, int Y2);
    void Ellipse(const TRect& R) { Ellipse(R.Left, R.Top, R.Right, R.Bottom); }
    void Arc(int X1, int Y1, int X2, int Y2, int X3, int Y3, int X4, int Y4);
    // Points[0..Points_Size]: the last argument is the index of the last point.
    void Polygon(const TPoint* Points, int Points_Size);
    void Polygon(const std::vector<TPoint>& Points);
    void Polyline(const TPoint* Points, int Points_Size);
    void Polyline(const std::vector<TPoint>& Points);

    TColor GetPixel(int X, int Y) const;
    void SetPixel(int X, int Y, TColor Color);

    // Pixels[x][y], read and written as colours.
    class PixelRef {
    public:
        PixelRef(TCanvas* c, int x, int y) : c_(c), x_(x), y_(y) {}
        operator TColor() const { return c_->GetPixel(x_, y_); }
        PixelRef& operator=(TColor color) {
            c_->SetPixel(x_, y_, color);
            return *this;
        }
        PixelRef& operator=(const PixelRef& o) { return *this = static_cast<TColor>(o); }

    private:
        TCanvas* c_;
        int x_, y_;
    };
    class PixelColumn {
    public:
        PixelColumn(TCanvas* c, int x) : c_(c), x_(x) {}
        PixelRef operator[](int y) const { return {c_, x_, y}; }

    private:
        TCanvas* c_;
        int x_;
    };
    class PixelsProperty {
    public:
        explicit PixelsProperty(TCanvas* c) : c_(c) {}
        PixelsProperty(const PixelsProperty&) = delete;
        PixelsProperty& operator=(const PixelsProperty&) = delete;
        PixelColumn operator[](int x) const { return {c_, x}; }

    private:
        TCanvas* c_;
    };
    PixelsProperty Pixels{this};

    // GBK text with the font; the box behind it takes the brush unless the brush is clear.
    // The pen moves to the end of the text.
    void TextOut(int X, int Y, const std::string& Text);
    // Text clipped to R; R is filled with the brush first unless the brush is clear.
    void TextRect(const TRect& R, int X, int Y, const std::string& Text);
    int TextWidth(const std::string& Text);
    int TextHeight(const std::string& Text);
    TPoint TextExtent(const std::string& Text);

    // Copies Source of Canvas onto Dest through CopyMode (the pattern is this canvas's brush),
    // stretching when the sizes differ.
    void CopyRect(const TRect& Dest, TCanvas* Canvas, const TRect& Source);
    // The graphic at (X, Y) through CopyMode; a transparent bitmap leaves out its
    // transparent colour.
    void Draw(int X, int Y, TGraphic* Graphic);
    void StretchDraw(const TRect& R, TGraphic* Graphic);

    void Lock();
    void Unlock();
    bool TryLock();

    platform::gdi::Surface& surface() const { return *surface_; }

protected:
    void Changing();
    void Changed();

private:
    // Pen, brush and font into the device context, as the old canvas realised them. Only
    // text reads the font, so shapes and blits leave its costly comparison out.
    void sync(bool font = true) const;

    platform::gdi::Surface* surface_;
    std::unique_ptr<platform::gdi::DC> dc_;
    std::unique_ptr<TPen> pen_;
    std::unique_ptr<TBrush> brush_;
    std::unique_ptr<TFont> font_;
};

}  // namespace platform::vcl
