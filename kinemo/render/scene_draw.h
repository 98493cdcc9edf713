// Small pieces every scene drawing shares: truncation to pixels, pen set-up, the display
// angle and the arrows of the vector and flash-photo drawings.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "kinemo/world/truncate.h"
#include "platform/vcl/canvas.h"

namespace scene {

constexpr double kPi = 3.14159265358979323846;

// The scene's short name for the saturating pixel conversion.
inline int px(double v) { return saturate_to_pixel(v); }

// The program writes line widths of 1 and 2. A file's other widths draw at most this wide:
// a pen wider than the marks and steps it draws would fill the picture with every one of them.
inline constexpr int kMaxLineWidth = 16;

inline int line_pen(int stored) { return std::clamp(stored, 1, kMaxLineWidth); }

// A sum of pixel positions and the offsets, widths and heights stored with a record, held like
// any pixel: what the file stores may lie anywhere in the int range.
template <class... T>
int px_sum(T... v) {
    return px((static_cast<double>(v) + ...));
}

inline void pen(platform::vcl::TCanvas* c, platform::vcl::TPenMode mode, std::int32_t color) {
    c->Pen->Mode = mode;
    c->Pen->Color = color;
}

inline void line(platform::vcl::TCanvas* c, int x0, int y0, int x1, int y1) {
    c->MoveTo(x0, y0);
    c->LineTo(x1, y1);
}

// The arrows' display angle, between -pi/2 and 3pi/2.
inline double display_angle(double x, double y) {
    if (x == 0) return y > 0 ? kPi / 2 : (y < 0 ? 3 * kPi / 2 : 0.0);
    double a = std::atan(y / x);
    if (x < 0) a += kPi;
    return a;
}

// The standard arrow from (x, y), `len` pixels at angle a, head strokes of 14 px at
// +-`spread`; `round_head` adds 0.5 to the head ends.
inline void arrow(platform::vcl::TCanvas* c, int x, int y, double len, double a, double spread,
                  bool round_head) {
    const double tx = x + len * std::cos(a);
    const double ty = y - len * std::sin(a);
    line(c, x, y, px(tx + 0.5), px(ty + 0.5));
    const double r = round_head ? 0.5 : 0.0;
    for (double d : {spread, -spread}) {
        line(c, px(tx), px(ty), px(tx - 14 * std::cos(a + d) + r),
             px(ty + 14 * std::sin(a + d) + r));
    }
}

// The x part of a vector arrow: shaft to the tip's x and a flat head.
inline void arrow_x_part(platform::vcl::TCanvas* c, int x, int y, double len, double a) {
    const double tx = x + len * std::cos(a);
    line(c, x, y, px(tx + 0.5), y);
    const double along = len * std::cos(a);
    if (along > 1e-10) {
        line(c, px(tx), y, px(tx - 14), y - 4);
        line(c, px(tx), y, px(tx - 14), y + 4);
    } else if (along < -1e-10) {
        line(c, px(tx), y, px(tx + 14), y - 4);
        line(c, px(tx), y, px(tx + 14), y + 4);
    }
}

// The y part: its end is truncated without the 0.5.
inline void arrow_y_part(platform::vcl::TCanvas* c, int x, int y, double len, double a) {
    const double ty = y - len * std::sin(a);
    line(c, x, y, x, px(ty));
    const double along = len * std::sin(a);
    if (along > 1e-10) {
        line(c, x, px(ty), x - 4, px(ty + 14));
        line(c, x, px(ty), x + 4, px(ty + 14));
    } else if (along < -1e-10) {
        line(c, x, px(ty), x - 4, px(ty - 14));
        line(c, x, px(ty), x + 4, px(ty - 14));
    }
}

}  // namespace scene
