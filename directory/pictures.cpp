// The control's own pictures, drawn in code: the toolbar strip (bitmap 219), the splitter
// cursors (217, 218), the fallback file icons (209, 210), the control's icon (1) and its
// toolbox bitmap (1).
#include "directory/pictures.h"

#include <cstdlib>

namespace directory {

namespace {

using platform::user::ArgbImage;

// Colours are 0xAARRGGBB; the top byte is the opacity, which toolbox_bitmap tests.
constexpr std::uint32_t kFace = 0xFFC0C0C0;  // the toolbar's transparent grey
constexpr std::uint32_t kClear = 0x00000000;
constexpr std::uint32_t kInk = 0xFF000000;
constexpr std::uint32_t kWhite = 0xFFFFFFFF;
constexpr std::uint32_t kShade = 0xFF808080;
constexpr std::uint32_t kNavy = 0xFF000080;
constexpr std::uint32_t kSky = 0xFF87CEEB;
constexpr std::uint32_t kGrass = 0xFF228B22;
constexpr std::uint32_t kSun = 0xFFFFD700;
constexpr std::uint32_t kRed = 0xFFC00000;
constexpr std::uint32_t kFolder = 0xFFE8C050;
constexpr std::uint32_t kFolderDark = 0xFFA07820;
constexpr std::uint32_t kTeal = 0xFF008080;

// A drawing surface with (0, 0) at the top left, stored row by row. Right and bottom limits passed
// to its shapes are inclusive, so a fill from 7 to 7 is one pixel wide.
struct Canvas {
    ArgbImage image;
    Canvas(int w, int h, std::uint32_t fill) {
        image.width = w;
        image.height = h;
        image.pixels.assign(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), fill);
    }
    void set(int x, int y, std::uint32_t c) {
        // Pixels outside the image are dropped, so shapes may run over the edge without writing
        // past the buffer.
        if (x < 0 || y < 0 || x >= image.width || y >= image.height) return;
        image.pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(image.width) +
                     static_cast<std::size_t>(x)] = c;
    }
    void fill(int l, int t, int r, int b, std::uint32_t c) {  // inclusive
        for (int y = t; y <= b; ++y)
            for (int x = l; x <= r; ++x) set(x, y, c);
    }
    void frame(int l, int t, int r, int b, std::uint32_t c) {
        for (int x = l; x <= r; ++x) set(x, t, c), set(x, b, c);
        for (int y = t; y <= b; ++y) set(l, y, c), set(r, y, c);
    }
    // Bresenham's line with both end points drawn; equal end points give a single pixel. From (0,
    // 0) to (3, 1) it sets (0, 0), (1, 0), (2, 1) and (3, 1).
    void line(int x0, int y0, int x1, int y1, std::uint32_t c) {
        const int dx = std::abs(x1 - x0), dy = -std::abs(y1 - y0);
        const int sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
        int err = dx + dy;
        for (;;) {
            set(x0, y0, c);
            if (x0 == x1 && y0 == y1) break;
            // Taken once before either step, since the first adjustment changes err and the second
            // test needs the old value.
            const int e2 = 2 * err;
            if (e2 >= dy) err += dy, x0 += sx;
            if (e2 <= dx) err += dx, y0 += sy;
        }
    }
    // A page with a folded corner at (l, t) of w x h.
    void page(int l, int t, int w, int h) {
        const int r = l + w - 1, b = t + h - 1, fold = w / 3;
        fill(l, t, r, b, kWhite);
        frame(l, t, r, b, kInk);
        for (int i = 0; i < fold; ++i) {
            // The cut corner is repainted with the image's top left pixel, which must therefore
            // still hold the background when a page is drawn. For page(3, 1, 10, 13) the fold is
            // 3: row 1 loses x = 10 to 12, row 2 loses 11 and 12, and row 3 loses 12.
            for (int x = r - fold + 1 + i; x <= r; ++x) set(x, t + i, image.pixels[0]);
            set(r - fold + i, t + i, kInk);
        }
        line(r - fold, t, r - fold, t + fold, kInk);
        line(r - fold, t + fold, r, t + fold, kInk);
    }
    // Copies every pixel, background included, without blending; ox is the left edge in the
    // target.
    void blit(const Canvas& c, int ox) {
        for (int y = 0; y < c.image.height; ++y)
            for (int x = 0; x < c.image.width; ++x) set(ox + x, y, c.image.at(x, y));
    }
};

// The cell size must match the strip's: toolbar_strip advances 18 pixels per button and is 16
// high.
Canvas button() { return Canvas(18, 16, kFace); }

Canvas all_files() {
    Canvas c = button();
    c.page(3, 1, 10, 13);
    // Drawn second so that it covers part of the first page.
    c.page(6, 3, 10, 13);
    for (int y = 8; y <= 13; y += 2) c.line(8, y, 13, y, kShade);
    return c;
}

Canvas picture_filter() {
    Canvas c = button();
    c.fill(2, 2, 15, 13, kSky);
    c.frame(1, 1, 16, 14, kInk);
    c.fill(11, 3, 13, 5, kSun);
    // A hill in whole-number steps: it starts at y = 13 for x = 2, reaches y = 10 at x = 8 and 9,
    // and falls back to 13 at x = 15.
    for (int x = 2; x <= 15; ++x)
        for (int y = 13 - (x < 9 ? x - 2 : 15 - x) / 2; y <= 13; ++y) c.set(x, y, kGrass);
    return c;
}

Canvas wave_filter() {
    Canvas c = button();
    c.fill(2, 6, 4, 10, kInk);
    // The speaker's cone: each column is two pixels taller than the one before, from 6 to 10 at x
    // = 5 up to 3 to 13 at x = 8.
    for (int i = 0; i < 4; ++i) c.line(5 + i, 6 - i, 5 + i, 10 + i, kInk);
    for (int r = 0; r < 3; ++r) {
        const int x = 11 + r * 2;
        c.line(x, 5 - r, x + 1, 7 - r, kNavy);
        c.line(x + 1, 8 - r + r, x + 1, 8 + r, kNavy);
        c.line(x + 1, 9 + r, x, 11 + r, kNavy);
    }
    return c;
}

Canvas midi_filter() {
    Canvas c = button();
    c.fill(4, 11, 7, 13, kInk);
    c.fill(11, 9, 14, 11, kInk);
    c.fill(7, 2, 7, 12, kInk);
    c.fill(14, 1, 14, 10, kInk);
    c.fill(7, 1, 14, 3, kInk);
    return c;
}

Canvas animation_filter() {
    Canvas c = button();
    c.fill(1, 2, 16, 13, kInk);
    // Five pairs of film perforations, at x = 2, 5, 8, 11 and 14.
    for (int x = 2; x <= 15; x += 3) {
        c.fill(x, 3, x + 1, 4, kWhite);
        c.fill(x, 11, x + 1, 12, kWhite);
    }
    c.fill(3, 6, 8, 9, kSky);
    c.fill(10, 6, 15, 9, kSky);
    return c;
}

Canvas formula_filter() {
    Canvas c = button();
    // A root sign over x.
    c.line(1, 9, 3, 8, kInk);
    c.line(3, 8, 5, 13, kInk);
    c.line(5, 13, 8, 2, kInk);
    c.line(8, 2, 16, 2, kInk);
    c.line(10, 5, 15, 12, kRed);
    c.line(15, 5, 10, 12, kRed);
    return c;
}

Canvas thumbnails() {
    Canvas c = button();
    for (int row = 0; row < 2; ++row)
        for (int col = 0; col < 2; ++col) {
            const int l = 2 + col * 8, t = 1 + row * 7;
            c.fill(l, t, l + 5, t + 5, kSky);
            c.fill(l, t + 4, l + 5, t + 5, kGrass);
            // The frame comes last so that the sky and grass do not cover it.
            c.frame(l, t, l + 5, t + 5, kInk);
        }
    return c;
}

Canvas large_icons() {
    Canvas c = button();
    for (int col = 0; col < 2; ++col) {
        const int l = 2 + col * 8;
        c.fill(l, 2, l + 5, 7, kTeal);
        c.frame(l, 2, l + 5, 7, kInk);
        c.line(l, 11, l + 5, 11, kInk);
    }
    return c;
}

Canvas small_icons() {
    Canvas c = button();
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 2; ++col) {
            const int l = 1 + col * 8, t = 2 + row * 4;
            c.fill(l, t, l + 2, t + 2, kTeal);
            c.line(l + 4, t + 1, l + 6, t + 1, kInk);
        }
    return c;
}

Canvas list_view() {
    Canvas c = button();
    for (int row = 0; row < 4; ++row) {
        // The four rows start at 1, 5, 9 and 13, so the last square ends on the bottom row, 15.
        const int t = 1 + row * 4;
        c.fill(2, t, 4, t + 2, kTeal);
        c.line(6, t + 1, 10, t + 1, kInk);
        c.fill(11, t, 12, t + 1, kFace);
    }
    return c;
}

Canvas details_view() {
    Canvas c = button();
    c.fill(1, 1, 16, 3, kShade);
    for (int row = 0; row < 3; ++row) {
        const int t = 5 + row * 4;
        c.fill(1, t, 3, t + 2, kTeal);
        c.line(5, t + 1, 9, t + 1, kInk);
        c.line(11, t + 1, 16, t + 1, kInk);
    }
    return c;
}

// A black-on-white double arrow with a bar across the middle; transparent elsewhere.
ArgbImage splitter_cursor(bool vertical_bar) {
    Canvas c(32, 32, kClear);
    // One shape serves both cursors: "along" runs in the arrow's direction and becomes x for the
    // vertical bar, y for the horizontal one.
    auto put = [&](int along, int across, std::uint32_t col) {
        vertical_bar ? c.set(along, across, col) : c.set(across, along, col);
    };
    // Outline first (white), then the black arrow.
    for (int pass = 0; pass < 2; ++pass) {
        const std::uint32_t col = pass == 0 ? kWhite : kInk;
        // The white pass is one pixel larger all round, and what the black pass leaves uncovered
        // is the outline that keeps the cursor visible on dark ground.
        const int grow = pass == 0 ? 1 : 0;
        for (int a = 5 - grow; a <= 26 + grow; ++a)
            for (int w = -grow; w <= grow; ++w) put(a, 15 + w, col);
        // Both heads widen from the tip inwards: in the black pass 1 pixel across at 5 and 26, 11
        // across at 10 and 21.
        for (int i = 0; i <= 5; ++i)
            for (int w = -i - grow; w <= i + grow; ++w) {
                put(5 + i, 15 + w, col);
                put(26 - i, 15 + w, col);
            }
        for (int b = 8 - grow; b <= 22 + grow; ++b)
            for (int w = -1 - grow; w <= 1 + grow; ++w) put(15 + w, b, col);
    }
    return c.image;
}

ArgbImage file_icon_picture(int size, bool large_variant) {
    Canvas c(size, size, kClear);
    // Size 32 gives a page 24 x 30 at x = 4, size 16 one of 12 x 14 at x = 2. Row 0 and the left
    // columns stay clear, which page() relies on for its corner.
    const int w = size * 3 / 4, h = size - 2, l = (size - w) / 2;
    c.page(l, 1, w, h);
    const int fold = w / 3;
    for (int x = l + w - fold; x < l + w; ++x)
        for (int y = 1; y < 1 + (x - (l + w - fold)); ++y) c.set(x, y, kClear);
    if (size >= 32) {
        // Five text lines at 32 pixels, y = 12 to 24, leaving room above for the large variant's
        // block; the small size below gets four, y = 6 to 12.
        for (int y = 12; y < size - 5; y += 3) c.line(l + 4, y, l + w - 5, y, kShade);
        if (large_variant) c.fill(l + 4, 6, l + 9, 10, kNavy);
    } else {
        for (int y = 6; y < size - 3; y += 2) c.line(l + 2, y, l + w - 3, y, kShade);
    }
    return c.image;
}

// A folder with a magnifying glass: the control's own icon.
ArgbImage control_icon_picture(int size) {
    Canvas c(size, size, kClear);
    // The picture is designed on a 16 x 16 grid and s is the scale: 1 for 16 pixels, 2 for 32. A
    // size below 16 would give 0 and collapse the shapes.
    const int s = size / 16;
    c.fill(1 * s, 3 * s, 6 * s, 4 * s, kFolderDark);
    c.fill(1 * s, 4 * s, 14 * s, 13 * s, kFolder);
    c.frame(1 * s, 4 * s, 14 * s, 13 * s, kFolderDark);
    const int cx = 10 * s, cy = 8 * s, r = 3 * s;
    for (int y = -r - s; y <= r + s; ++y)
        for (int x = -r - s; x <= r + s; ++x) {
            // Squared distances avoid a square root. At s = 1, values up to 9 are glass and 10 to
            // 16 are the rim.
            const int d = x * x + y * y;
            if (d <= r * r)
                c.set(cx + x, cy + y, kSky);
            else if (d <= (r + s) * (r + s))
                c.set(cx + x, cy + y, kInk);
        }
    for (int i = 0; i < 3 * s; ++i)
        for (int w = 0; w < s + 1; ++w) c.set(cx + r + i + w, cy + r + i, kInk);
    return c.image;
}

}  // namespace

ArgbImage toolbar_strip() {
    // Eleven cells make 198 pixels. A further button needs a larger factor here, or blit's writes
    // would be clipped and the button lost.
    Canvas strip(18 * 11, 16, kFace);
    // The order fixes each picture's place in the strip, so it has to agree with the toolbar's
    // image order.
    const Canvas buttons[] = {all_files(),        picture_filter(), wave_filter(), midi_filter(),
                              animation_filter(), formula_filter(), thumbnails(),  large_icons(),
                              small_icons(),      list_view(),      details_view()};
    int x = 0;
    for (const Canvas& b : buttons) {
        strip.blit(b, x);
        x += 18;
    }
    return strip.image;
}

platform::user::CursorData splitter_cursor_vertical() {
    // The hot spot lies on the bar in the middle of the picture, so the pointer's position is that
    // of the bar being dragged.
    return {splitter_cursor(true), platform::user::POINT{16, 15}};
}

platform::user::CursorData splitter_cursor_horizontal() {
    return {splitter_cursor(false), platform::user::POINT{15, 15}};
}

platform::user::IconData fallback_small_icon() {
    return {{file_icon_picture(16, false), file_icon_picture(32, false)}};
}

platform::user::IconData fallback_large_icon() { return {{file_icon_picture(32, true)}}; }

platform::user::IconData control_icon() {
    return {{control_icon_picture(32), control_icon_picture(16)}};
}

ArgbImage toolbox_bitmap() {
    // One row shorter than the icon, whose last row is left out; its clear pixels are skipped so
    // the grey shows through.
    Canvas c(16, 15, kFace);
    const ArgbImage icon = control_icon_picture(16);
    for (int y = 0; y < 15; ++y)
        for (int x = 0; x < 16; ++x)
            if ((icon.at(x, y) >> 24) != 0) c.set(x, y, icon.at(x, y));
    return c.image;
}

}  // namespace directory
