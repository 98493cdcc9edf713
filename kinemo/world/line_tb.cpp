#include "kinemo/world/line_tb.h"

#include <cmath>
#include <numbers>

void line_TB_coefficients(double x1, double y1, double x2, double y2, double* rec) {
    constexpr double kTiny = 1e-70;
    const double a = 1.0;
    // A tiny difference instead of zero keeps the division finite: a horizontal track gets a
    // huge B, so that (A x + B y + C) / norm is still its signed distance in y.
    double dx = x1 - x2;
    if (std::fabs(dx) < kTiny) dx = kTiny;
    double dy = y1 - y2;
    if (std::fabs(dy) < kTiny) dy = kTiny;
    const double b = -dx / dy;
    const double c = ((y1 - y2) / dx * x1 - y1) * b;
    rec[0] = a;
    rec[1] = b;
    rec[2] = c;
    rec[3] = std::sqrt(a * a + b * b);
    rec[4] = std::atan(-a / b);
}

void line_TB(ListTB& list, int i) {
    if (i < 0 || i >= kListSlots) return;
    double* t = list.rec[i];
    line_TB_coefficients(t[5], t[6], t[7], t[8], t);
}

double segment_angle_degrees(double dx, double dy) {
    if (dx == 0) {
        if (dy > 0) return 90;
        if (dy < 0) return 270;
        return 0;
    }
    double a = std::atan(dy / dx) * 180 / std::numbers::pi;
    if (dx < 0) a += 180;
    if (a < 0) a += 360;
    return a;
}
