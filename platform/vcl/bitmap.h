#pragma once
// Graphics: bitmaps with a canvas, loaded from and saved to Windows bitmap files, and the
// picture that holds one for an image control.

#include <memory>
#include <string>

#include "platform/gdi/surface.h"
#include "platform/vcl/canvas.h"
#include "platform/vcl/classes.h"
#include "platform/vcl/types.h"

namespace platform::vcl {

class TGraphic : public TPersistent {
public:
    virtual int GetWidth() const = 0;
    virtual int GetHeight() const = 0;
    virtual bool GetEmpty() const = 0;
    // File names are GBK.
    virtual void LoadFromFile(const std::string& FileName) = 0;
    virtual void SaveToFile(const std::string& FileName) = 0;
    // Draws onto the canvas's rectangle, stretched to it, through the canvas's CopyMode.
    virtual void Draw(TCanvas& ACanvas, const TRect& R) = 0;

    bool Transparent = false;
    TNotifyEvent OnChange;

protected:
    void Changed() {
        if (OnChange) OnChange(this);
    }
};

// pf24bit keeps 32-bit pixels (the colours are the same); pf15bit and pf16bit keep 5-6-5
// pixels; the palette formats keep 32-bit pixels.
enum TPixelFormat {
    pfDevice,
    pf1bit,
    pf4bit,
    pf8bit,
    pf15bit,
    pf16bit,
    pf24bit,
    pf32bit,
    pfCustom
};
enum TTransparentMode { tmAuto, tmFixed };

class TBitmap : public TGraphic {
public:
    TBitmap();
    ~TBitmap() override;

    // The size the program set; the pixels exist once both sides are positive.
    int GetWidth() const override { return width_; }
    void SetWidth(int v) { set_size(v, height_); }
    int GetHeight() const override { return height_; }
    void SetHeight(int v) { set_size(width_, v); }
    bool GetEmpty() const override { return surface_.empty(); }
    TPixelFormat GetPixelFormat() const { return pixel_format_; }
    void SetPixelFormat(TPixelFormat v);
    TCanvas* GetCanvas() const { return canvas_.get(); }
    TColor GetTransparentColor() const;
    void SetTransparentColor(TColor v);
    void* GetScanLine(int Row) const;

    // Growing keeps the pixels and makes the new ones white.
    Property<&TBitmap::GetWidth, &TBitmap::SetWidth> Width{this};
    Property<&TBitmap::GetHeight, &TBitmap::SetHeight> Height{this};
    Property<&TBitmap::GetPixelFormat, &TBitmap::SetPixelFormat> PixelFormat{this};
    ReadOnlyProperty<&TBitmap::GetCanvas> Canvas{this};
    ReadOnlyProperty<&TBitmap::GetEmpty> Empty{this};
    // The bottom-left pixel unless set (TransparentMode tmFixed).
    Property<&TBitmap::GetTransparentColor, &TBitmap::SetTransparentColor> TransparentColor{this};
    TTransparentMode TransparentMode = tmAuto;
    // A row's pixels: 4 bytes (B, G, R, unused) each, 2 bytes each for 16 bits.
    IndexedProperty<&TBitmap::GetScanLine> ScanLine{this};

    void SetSize(int AWidth, int AHeight) { set_size(AWidth, AHeight); }
    // A Windows bitmap file; throws Exception when it cannot be read or written.
    void LoadFromFile(const std::string& FileName) override;
    void SaveToFile(const std::string& FileName) override;
    void Assign(const TPersistent* Source) override;
    void Draw(TCanvas& ACanvas, const TRect& R) override;

    platform::gdi::Surface& surface() { return surface_; }
    const platform::gdi::Surface& surface() const { return surface_; }

private:
    void set_size(int w, int h);

    platform::gdi::Surface surface_;
    int width_ = 0;
    int height_ = 0;
    std::unique_ptr<TCanvas> canvas_;
    TPixelFormat pixel_format_ = pfDevice;
    TColor transparent_color_ = clDefault;
};

class TPicture : public TPersistent {
public:
    TPicture();
    ~TPicture() override;

    // Made on first use, so that Picture->Bitmap->Canvas always draws.
    TBitmap* GetBitmap() const;
    void SetBitmap(TBitmap* v);
    TGraphic* GetGraphic() const { return graphic_.get(); }
    void SetGraphic(TGraphic* v);
    int GetWidth() const { return graphic_ ? graphic_->GetWidth() : 0; }
    int GetHeight() const { return graphic_ ? graphic_->GetHeight() : 0; }

    // Assigning copies the bitmap.
    Property<&TPicture::GetBitmap, &TPicture::SetBitmap> Bitmap{this};
    Property<&TPicture::GetGraphic, &TPicture::SetGraphic> Graphic{this};
    ReadOnlyProperty<&TPicture::GetWidth> Width{this};
    ReadOnlyProperty<&TPicture::GetHeight> Height{this};

    TNotifyEvent OnChange;

    // Windows bitmap files.
    void LoadFromFile(const std::string& FileName);
    void SaveToFile(const std::string& FileName);
    void Assign(const TPersistent* Source) override;

private:
    void adopt(std::unique_ptr<TGraphic> g);
    void changed();

    mutable std::unique_ptr<TGraphic> graphic_;
};

}  // namespace platform::vcl
