#pragma once
// What the enhanced and the Windows metafile players share: the metafile's own mapping on top
// of the DC's, its object table, its saved states, and the drawing calls in its logical units.
// The records' decoding is emf_file.cpp's and wmf_file.cpp's. No Qt.

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/gdi/dc.h"

namespace imaging {

using platform::gdi::POINT;
using platform::gdi::RECT;

// logical -> reference device: (p - window origin) * viewport extent / window extent +
// viewport origin, with the metafile's mapping mode.
struct MetaMapping {
    int mode = platform::gdi::MM_TEXT;
    double wox = 0, woy = 0, wex = 1, wey = 1;
    double vox = 0, voy = 0, vex = 1, vey = 1;
    // Device pixels and millimetres of the reference device, for the metric mapping modes.
    double device_cx = 1024, device_cy = 768, mm_cx = 320, mm_cy = 240;

    double scale_x() const;
    double scale_y() const;
    POINT map(double x, double y) const;
};

// An object the player does not draw with still takes its place in the table.
struct MetaPlaceholder {};
using MetaObject =
    std::variant<std::monostate, MetaPlaceholder, platform::gdi::Pen, platform::gdi::Brush,
                 platform::gdi::LogFont, std::shared_ptr<platform::gdi::Palette>>;

// A packed DIB split into its header with colour table and its bits; false when its header
// is cut short.
bool split_packed_dib(std::span<const std::uint8_t> dib, unsigned usage,
                      std::span<const std::uint8_t>& bmi, std::span<const std::uint8_t>& bits);

// A GBK string cut into its characters, each with the sum of its bytes' advances (a double-
// byte character takes both), as ExtTextOut's width array gives one per byte.
void gbk_characters(std::string_view gbk, const std::vector<int>& per_byte,
                    std::vector<std::string>& chars, std::vector<int>& advances);

class MetaPlayer {
public:
    // Draws into dc, whose own mapping takes the reference device onto the target.
    MetaPlayer(platform::gdi::DC& dc, const MetaMapping& mapping);
    ~MetaPlayer();
    MetaPlayer(const MetaPlayer&) = delete;
    MetaPlayer& operator=(const MetaPlayer&) = delete;

    MetaMapping& mapping() { return map_; }
    platform::gdi::DC& dc() { return dc_; }

    // Objects by table index; an index past the cap is refused.
    static constexpr std::size_t kMaxObjects = 65536;
    bool put_object(std::size_t index, MetaObject object);
    // The lowest free index, as Windows metafiles number their objects; kMaxObjects when full.
    std::size_t free_index() const;
    void select_object(std::size_t index);
    void select_stock(int stock);
    void delete_object(std::size_t index);
    void realize_palette();

    void save_dc();
    void restore_dc(int relative);

    void move_to(int x, int y);
    void line_to(int x, int y);
    void rectangle(int l, int t, int r, int b);
    void ellipse(int l, int t, int r, int b);
    void polygon(const std::vector<POINT>& pts);
    void polyline(const std::vector<POINT>& pts);
    // Polygons of the given point counts one after another in pts.
    void poly_polygon(const std::vector<POINT>& pts, const std::vector<std::uint32_t>& counts);
    // Arc, Chord and Pie: the box and the two rays' points.
    enum class ArcKind { kArc, kChord, kPie };
    void arc(ArcKind kind, int l, int t, int r, int b, int xs, int ys, int xe, int ye);
    void round_rect(int l, int t, int r, int b, int corner_w, int corner_h);
    // Cubic pieces: a start point then three points a piece; the "to" forms start at the
    // current position and move it to their last point, as polyline_to does.
    void poly_bezier(const std::vector<POINT>& pts);
    void poly_bezier_to(const std::vector<POINT>& pts);
    void polyline_to(const std::vector<POINT>& pts);

    // Between begin_path and end_path the lines, curves and shapes above are recorded, not
    // drawn; the fill and stroke calls then draw the path and let it go.
    void begin_path();
    void end_path() { in_path_ = false; }
    void abort_path();
    void close_figure() { path_.close_figure(); }
    void fill_path();
    void stroke_path();
    void stroke_and_fill_path();

    void text_out(int x, int y, std::string_view gbk);
    // ExtTextOut: the characters (GBK each) at the advances given in logical units, after the
    // rectangle is filled with the background colour (ETO_OPAQUE) and with the text clipped
    // to it (ETO_CLIPPED).
    static constexpr unsigned ETO_OPAQUE = 0x0002;
    static constexpr unsigned ETO_CLIPPED = 0x0004;
    void ext_text_out(int x, int y, unsigned options, const RECT* rect,
                      const std::vector<std::string>& chars, const std::vector<int>& advances);
    void intersect_clip(int l, int t, int r, int b);
    void exclude_clip(int l, int t, int r, int b);
    // A packed DIB (header, colours, bits) drawn stretched; ys in DIB coordinates.
    void stretch_dib(int xd, int yd, int wd, int hd, int xs, int ys, int ws, int hs,
                     std::span<const std::uint8_t> bmi, std::span<const std::uint8_t> bits,
                     unsigned usage, std::uint32_t rop);
    void pat_blt(int x, int y, int w, int h, std::uint32_t rop);
    // SetDIBitsToDevice: the DIB's (xs, ys, w, h), ys from its bottom row, at (xd, yd) in
    // the same size; the bits hold `scans` rows from row start_scan on.
    void set_dibits(int xd, int yd, int w, int h, int xs, int ys, unsigned start_scan,
                    unsigned scans, std::span<const std::uint8_t> bmi,
                    std::span<const std::uint8_t> bits, unsigned usage);

    // The union of the reference-device boxes drawn so far, corners included; empty when
    // nothing drew.
    bool has_bounds() const { return has_bounds_; }
    RECT bounds() const { return bounds_; }

private:
    bool clip_rect(int l, int t, int r, int b, RECT& out);
    void include(POINT p);
    void include_box(POINT a, POINT b);
    std::vector<POINT> map_all(const std::vector<POINT>& pts);
    void draw_path(bool fill, bool stroke);

    platform::gdi::DC& dc_;
    MetaMapping map_;
    std::vector<MetaObject> objects_;
    std::vector<platform::gdi::HPALETTE> palette_handles_;
    struct Saved {
        int level;
        MetaMapping mapping;
    };
    std::vector<Saved> saved_;
    RECT bounds_{};
    bool has_bounds_ = false;
    platform::gdi::Path path_;
    bool in_path_ = false;
};

}  // namespace imaging
