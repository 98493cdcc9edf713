/*
 * Offers pen, brush and font objects on top of a device context that does the drawing. Changing
 * one of these objects does not touch the context; sync copies their settings over just before
 * they are needed. Drawing methods call Changing, draw, then call Changed, which is how an owning
 * bitmap learns of new pixels. Calls that can draw nothing return before either event. The surface
 * belongs to the caller and has to outlive the canvas.
 */
#include "platform/vcl/canvas.h"

#include <climits>
#include <mutex>

#include "platform/vcl/bitmap.h"

namespace platform::vcl {

namespace {

platform::gdi::POINT to_point(TPoint p) { return {p.x, p.y}; }

// a + b held in the int range: a place past the end of the range is as far off as its end.
int add_held(int a, int b) {
    // Added in 64 bits, since overflow of a signed int is undefined.
    const long long s = static_cast<long long>(a) + b;
    return static_cast<int>(s < INT_MIN ? INT_MIN : s > INT_MAX ? INT_MAX : s);
}

// A rectangle whose width or height does not fit an int reaches beyond every surface.
bool extent_fits(const TRect& r) {
    // From -2000000000 to 2000000000 the width is 4000000000, more than an int holds, so the
    // subtraction needs 64 bits.
    const long long w = static_cast<long long>(r.Right) - r.Left;
    const long long h = static_cast<long long>(r.Bottom) - r.Top;
    return w >= INT_MIN && w <= INT_MAX && h >= INT_MIN && h <= INT_MAX;
}

// Takes the index of the last point, not the count: three points come with 2, and -1 means none.
std::vector<platform::gdi::POINT> to_points(const TPoint* points, int last_index) {
    std::vector<platform::gdi::POINT> pts;
    if (points == nullptr || last_index < 0) return pts;
    pts.reserve(static_cast<std::size_t>(last_index) + 1);
    for (int i = 0; i <= last_index; ++i) pts.push_back(to_point(points[i]));
    return pts;
}

}  // namespace

TCanvas::TCanvas(platform::gdi::Surface& surface)
    : surface_(&surface),
      dc_(std::make_unique<platform::gdi::DC>(surface)),
      pen_(std::make_unique<TPen>()),
      brush_(std::make_unique<TBrush>()),
      font_(std::make_unique<TFont>()) {}

TCanvas::~TCanvas() = default;

void TCanvas::sync(bool font) const {
    const platform::gdi::Pen pen = pen_->gdi_pen();
    // Selecting is skipped while the context already holds an equal pen; the brush and font below
    // are treated alike.
    if (!(dc_->GetPen() == pen)) dc_->SelectPen(pen);
    dc_->SetROP2(pen_mode_rop2(pen_->Mode));
    const platform::gdi::Brush brush = brush_->gdi_brush();
    if (!(dc_->GetBrush() == brush)) dc_->SelectBrush(brush);
    // A clear brush leaves the box behind text and the gaps of styled pens alone.
    if (brush_->Style == bsClear) {
        dc_->SetBkMode(platform::gdi::TRANSPARENT);
        // The complement within the 24 colour bits: 0x0000FF becomes 0xFFFF00.
        dc_->SetBkColor(~ColorToRGB(brush_->Color) & 0xFFFFFFu);
    } else {
        dc_->SetBkMode(platform::gdi::OPAQUE);
        dc_->SetBkColor(ColorToRGB(brush_->Color));
    }
    dc_->SetTextColor(ColorToRGB(font_->Color));
    // Shapes pass false and skip the font; whatever draws or measures text must leave it true.
    if (!font) return;
    // Building a font is the costly part; only a changed one is selected again.
    const platform::gdi::LogFont lf = font_->log_font();
    if (!(dc_->GetFont() == lf)) dc_->SelectFont(lf);
}

platform::gdi::DC* TCanvas::GetHandle() const {
    // Code that draws on the context directly, as TBitmap::Draw does, gets the current pen, brush
    // and font. A later change to them reaches the context at the next sync.
    sync();
    return dc_.get();
}

TPoint TCanvas::GetPenPos() const {
    const platform::gdi::POINT p = dc_->GetCurrentPosition();
    return {p.x, p.y};
}

void TCanvas::Changing() {
    if (OnChanging) OnChanging(this);
}

void TCanvas::Changed() {
    if (OnChange) OnChange(this);
}

// The position lives in the context, where GetPenPos reads it. No pixel changes, so no event is
// raised.
void TCanvas::MoveTo(int X, int Y) { dc_->MoveTo(X, Y); }

void TCanvas::LineTo(int X, int Y) {
    Changing();
    sync(false);
    dc_->LineTo(X, Y);
    Changed();
}

void TCanvas::Rectangle(int X1, int Y1, int X2, int Y2) {
    Changing();
    sync(false);
    dc_->Rectangle(X1, Y1, X2, Y2);
    Changed();
}

void TCanvas::FillRect(const TRect& R) {
    // Tested before Changing, so a clear brush raises no events. The colour goes straight to the
    // context, which makes sync unnecessary here.
    if (brush_->Style == bsClear) return;
    Changing();
    dc_->FillRect({R.Left, R.Top, R.Right, R.Bottom}, ColorToRGB(brush_->Color));
    Changed();
}

void TCanvas::FrameRect(const TRect& R) {
    if (brush_->Style == bsClear || R.Right <= R.Left || R.Bottom <= R.Top) return;
    Changing();
    const platform::gdi::COLORREF c = ColorToRGB(brush_->Color);
    // Four strips one pixel thick, with Right and Bottom exclusive: for (0, 0, 10, 5) the lower
    // strip is row 4 and the right one column 9.
    dc_->FillRect({R.Left, R.Top, R.Right, R.Top + 1}, c);
    dc_->FillRect({R.Left, R.Bottom - 1, R.Right, R.Bottom}, c);
    dc_->FillRect({R.Left, R.Top, R.Left + 1, R.Bottom}, c);
    dc_->FillRect({R.Right - 1, R.Top, R.Right, R.Bottom}, c);
    Changed();
}

void TCanvas::Ellipse(int X1, int Y1, int X2, int Y2) {
    Changing();
    sync(false);
    dc_->Ellipse(X1, Y1, X2, Y2);
    Changed();
}

void TCanvas::Arc(int X1, int Y1, int X2, int Y2, int X3, int Y3, int X4, int Y4) {
    Changing();
    sync(false);
    dc_->Arc(X1, Y1, X2, Y2, X3, Y3, X4, Y4);
    Changed();
}

void TCanvas::Polygon(const TPoint* Points, int Points_Size) {
    const std::vector<platform::gdi::POINT> pts = to_points(Points, Points_Size);
    if (pts.empty()) return;
    Changing();
    sync(false);
    dc_->Polygon(pts);
    Changed();
}

void TCanvas::Polygon(const std::vector<TPoint>& Points) {
    // An empty vector gives -1, which to_points turns into no points and the call draws nothing.
    Polygon(Points.data(), static_cast<int>(Points.size()) - 1);
}

void TCanvas::Polyline(const TPoint* Points, int Points_Size) {
    const std::vector<platform::gdi::POINT> pts = to_points(Points, Points_Size);
    if (pts.empty()) return;
    Changing();
    sync(false);
    dc_->Polyline(pts.data(), static_cast<int>(pts.size()));
    Changed();
}

void TCanvas::Polyline(const std::vector<TPoint>& Points) {
    Polyline(Points.data(), static_cast<int>(Points.size()) - 1);
}

TColor TCanvas::GetPixel(int X, int Y) const { return static_cast<TColor>(dc_->GetPixel(X, Y)); }

void TCanvas::SetPixel(int X, int Y, TColor Color) {
    Changing();
    dc_->SetPixel(X, Y, ColorToRGB(Color));
    Changed();
}

void TCanvas::TextOut(int X, int Y, const std::string& Text) {
    Changing();
    sync();
    dc_->TextOut(X, Y, Text);
    // Leaves the pen at the right end of the text, so text 30 wide written at X = 10 puts it at
    // 40. The sum is held in range for an X near the limit.
    dc_->MoveTo(add_held(X, dc_->GetTextExtent(Text).cx), Y);
    Changed();
}

void TCanvas::TextRect(const TRect& R, int X, int Y, const std::string& Text) {
    if (R.Right <= R.Left || R.Bottom <= R.Top) return;
    Changing();
    sync();
    // Held over the fill and the text, so a thread that takes the same mutex does not see the box
    // without its text.
    const std::lock_guard lock(surface_->mutex());
    if (brush_->Style != bsClear)
        dc_->FillRect({R.Left, R.Top, R.Right, R.Bottom}, ColorToRGB(brush_->Color));
    // The text is clipped to R; the background is the brush's fill above, not the text's.
    const int level = dc_->SaveDC();
    dc_->IntersectClipRect(R.Left, R.Top, R.Right, R.Bottom);
    dc_->SetBkMode(platform::gdi::TRANSPARENT);
    dc_->TextOut(X, Y, Text);
    dc_->RestoreDC(level);
    Changed();
}

int TCanvas::TextWidth(const std::string& Text) { return TextExtent(Text).x; }

int TCanvas::TextHeight(const std::string& Text) { return TextExtent(Text).y; }

TPoint TCanvas::TextExtent(const std::string& Text) {
    sync();
    const platform::gdi::SIZE s = dc_->GetTextExtent(Text);
    return {s.cx, s.cy};
}

void TCanvas::CopyRect(const TRect& Dest, TCanvas* Canvas, const TRect& Source) {
    // Widths and heights are computed as ints below, so rectangles too large for that are turned
    // away first.
    if (Canvas == nullptr || !extent_fits(Dest) || !extent_fits(Source)) return;
    Changing();
    sync(false);
    // Equal sizes copy pixel for pixel; any difference in width or height goes through stretching.
    if (Dest.Width() == Source.Width() && Dest.Height() == Source.Height())
        dc_->BitBlt(Dest.Left, Dest.Top, Dest.Width(), Dest.Height(), &Canvas->surface(),
                    Source.Left, Source.Top, CopyMode);
    else
        dc_->StretchBlt(Dest.Left, Dest.Top, Dest.Width(), Dest.Height(), &Canvas->surface(),
                        Source.Left, Source.Top, Source.Width(), Source.Height(), CopyMode);
    Changed();
}

void TCanvas::Draw(int X, int Y, TGraphic* Graphic) {
    if (Graphic == nullptr || Graphic->GetEmpty()) return;
    // Drawn past the end of the int range, no part of it can show.
    if (static_cast<long long>(X) + Graphic->GetWidth() > INT_MAX ||
        static_cast<long long>(Y) + Graphic->GetHeight() > INT_MAX)
        return;
    StretchDraw(Bounds(X, Y, Graphic->GetWidth(), Graphic->GetHeight()), Graphic);
}

void TCanvas::StretchDraw(const TRect& R, TGraphic* Graphic) {
    if (Graphic == nullptr || Graphic->GetEmpty() || !extent_fits(R)) return;
    Changing();
    sync();
    // The graphic draws back onto this canvas. The events are raised around the call, so
    // TBitmap::Draw itself raises none.
    Graphic->Draw(*this, R);
    Changed();
}

// This is the mutex TBitmap takes to resize, load or assign its surface, so holding it keeps other
// threads from replacing the pixels between calls. Each Lock, and each TryLock that returns true,
// needs its own Unlock.
void TCanvas::Lock() { surface_->mutex().lock(); }

void TCanvas::Unlock() { surface_->mutex().unlock(); }

bool TCanvas::TryLock() { return surface_->mutex().try_lock(); }

}  // namespace platform::vcl
