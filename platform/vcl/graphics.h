#pragma once
// Pens, brushes and fonts. Pens and brushes are plain values the canvas reads at its next
// drawing call; a font tells its owner when it changes, since a control repaints with it.

#include <QFont>
#include <cstdint>
#include <string>

#include "platform/gdi/dc.h"
#include "platform/gdi/font_qt.h"
#include "platform/user/mul_div.h"
#include "platform/vcl/classes.h"
#include "platform/vcl/types.h"

namespace platform::vcl {

enum TPenStyle { psSolid, psDash, psDot, psDashDot, psDashDotDot, psClear, psInsideFrame };

// Each mode is one of the sixteen binary raster operations.
enum TPenMode {
    pmBlack,
    pmWhite,
    pmNop,
    pmNot,
    pmCopy,
    pmNotCopy,
    pmMergePenNot,
    pmMaskPenNot,
    pmMergeNotPen,
    pmMaskNotPen,
    pmMerge,
    pmNotMerge,
    pmMask,
    pmNotMask,
    pmXor,
    pmNotXor
};

// The R2_* code of a pen mode.
int pen_mode_rop2(TPenMode mode);

enum TBrushStyle {
    bsSolid,
    bsClear,
    bsHorizontal,
    bsVertical,
    bsFDiagonal,
    bsBDiagonal,
    bsCross,
    bsDiagCross
};

class TPen : public TPersistent {
public:
    TColor Color = clBlack;
    int Width = 1;
    TPenStyle Style = psSolid;
    TPenMode Mode = pmCopy;

    void Assign(const TPersistent* Source) override;
    platform::gdi::Pen gdi_pen() const;
};

class TBrush : public TPersistent {
public:
    TColor Color = clWhite;
    TBrushStyle Style = bsSolid;

    void Assign(const TPersistent* Source) override;
    platform::gdi::Brush gdi_brush() const;
};

enum TFontStyle { fsBold, fsItalic, fsUnderline, fsStrikeOut };
using TFontStyles = Set<TFontStyle, 4>;
enum TFontPitch { fpDefault, fpVariable, fpFixed };
using TFontCharset = std::uint8_t;

using namespace platform::user;

class TFont : public TPersistent {
public:
    // The screen the fonts are sized for.
    static constexpr int PixelsPerInch = 96;

    TFont() = default;

    std::string GetName() const { return name_; }
    void SetName(const std::string& v);
    int GetHeight() const { return height_; }
    void SetHeight(int v);
    int GetSize() const { return -MulDiv(height_, 72, PixelsPerInch); }
    void SetSize(int v) { SetHeight(-MulDiv(v, PixelsPerInch, 72)); }
    TColor GetColor() const { return color_; }
    void SetColor(TColor v);
    TFontStyles GetStyle() const { return style_; }
    void SetStyle(TFontStyles v);
    TFontCharset GetCharset() const { return charset_; }
    void SetCharset(TFontCharset v);
    TFontPitch GetPitch() const { return pitch_; }
    void SetPitch(TFontPitch v);

    // Name is GBK. Height in pixels: negative is the character height, as Windows has it;
    // Size is in points and follows Height.
    Property<&TFont::GetName, &TFont::SetName> Name{this};
    Property<&TFont::GetHeight, &TFont::SetHeight> Height{this};
    Property<&TFont::GetSize, &TFont::SetSize> Size{this};
    Property<&TFont::GetColor, &TFont::SetColor> Color{this};
    Property<&TFont::GetStyle, &TFont::SetStyle> Style{this};
    Property<&TFont::GetCharset, &TFont::SetCharset> Charset{this};
    Property<&TFont::GetPitch, &TFont::SetPitch> Pitch{this};

    TNotifyEvent OnChange;

    void Assign(const TPersistent* Source) override;
    void Assign(const TFont& Source) { Assign(&Source); }

    platform::gdi::LogFont log_font() const;
    QFont qfont() const { return platform::gdi::make_qfont(log_font()); }

private:
    void changed();

    std::string name_ = "MS Sans Serif";
    int height_ = -11;
    TColor color_ = clWindowText;
    TFontStyles style_;
    TFontCharset charset_ = platform::gdi::DEFAULT_CHARSET;
    TFontPitch pitch_ = fpDefault;
};

}  // namespace platform::vcl
