// The measurement pass: every measurement's value and text, the bound variables, the time
// variable and the snapshot du_liang_last that the write-back compares against.
#include <cmath>
#include <numbers>
#include <optional>

#include "kinemo/world/number_text.h"
#include "kinemo/world/world.h"

namespace {

constexpr double kPi = std::numbers::pi;

constexpr int kClassObject = 1;  // class 2 is a fixed point

struct Position {
    double x;
    double y;
};

// The angle comes from vector_angle, so a direction below the x axis reads as 180 to 360 degrees,
// not as a negative angle.
double degrees_of(double x, double y) { return vector_angle(x, y) * 180 / kPi; }

double length_of(double x, double y) { return std::sqrt(x * x + y * y); }

// Quantity `code` of an object; nothing for a code that names none.
std::optional<double> object_quantity(const S_OBJ& o, int code) {
    // The codes run in groups of four: x component, y component, length, direction. Position
    // starts at 100, velocity at 104, acceleration at 108 and push at 112, so velocity (3, 4)
    // gives 5 for code 106.
    switch (code) {
        case 100:
            return o.x;
        case 101:
            return o.y;
        case 102:
            return length_of(o.x, o.y);
        case 103:
            return degrees_of(o.x, o.y);
        case 104:
            return o.vx;
        case 105:
            return o.vy;
        case 106:
            return length_of(o.vx, o.vy);
        case 107:
            return degrees_of(o.vx, o.vy);
        case 108:
            return o.ax;
        case 109:
            return o.ay;
        case 110:
            return length_of(o.ax, o.ay);
        case 111:
            return degrees_of(o.ax, o.ay);
        case 112:
            return o.push_x;
        case 113:
            return o.push_y;
        case 114:
            return length_of(o.push_x, o.push_y);
        case 115:
            return degrees_of(o.push_x, o.push_y);
        default:
            return std::nullopt;
    }
}

// A point has only its position.
std::optional<double> point_quantity(const GU_DING_DIAN& p, int code) {
    switch (code) {
        case 100:
            return p.x;
        case 101:
            return p.y;
        default:
            return std::nullopt;
    }
}

// The angle between two directions in [0, 2 pi), folded into [0, pi], in degrees.
double angle_between(double a, double b) {
    double d;
    if (std::fabs(a - b) <= kPi) {
        d = std::fabs(a - b);
    } else if (a >= b) {
        // The direct difference is over half a turn here, so the way round through zero is taken:
        // a = 10 and b = 350 degrees go to the last branch, a = 350 and b = 10 come here, and both
        // give 20.
        d = std::fabs(b - a + 2 * kPi);
    } else {
        d = std::fabs(a - b + 2 * kPi);
    }
    return d * 180 / kPi;
}

}  // namespace

// atan alone cannot tell opposite directions apart, so the sign of x adds half a turn and a
// negative result a full one: (-1, -1) gives 45 + 180 = 225 degrees, (1, -1) gives -45 + 360 =
// 315.
double vector_angle(double x, double y) {
    // An x this small is treated as vertical before y / x is formed; the zero vector gets angle 0.
    if (std::fabs(x) < 1e-100) {
        if (std::fabs(y) < 1e-100) {
            return 0.0;
        }
        return y > 0 ? kPi / 2 : 3 * kPi / 2;
    }
    double theta = std::atan(y / x);
    if (x < 0) {
        theta += kPi;
    }
    if (theta < 0) {
        theta += 2 * kPi;
    }
    return theta;
}

void WorldCore::jisuan_du_liang() {
    // Entry 0 of the variable table receives the time in every pass, even when there are no
    // measurements.
    bl_table.bl[0].value = long_number_text(sim_time);

    // Position of operand (cls, name); a thing that is not found has none.
    auto position = [this](int cls, const std::string& name) -> std::optional<Position> {
        // The index belongs to s_obj for class 1 and to gu_ding_dian for any other class, so the
        // class must be tested before the index is used.
        const int k = find_obj(cls, name);
        if (k < 0) {
            return std::nullopt;
        }
        if (cls == kClassObject) {
            return Position{s_obj[k].x, s_obj[k].y};
        }
        return Position{gu_ding_dian[k].x, gu_ding_dian[k].y};
    };

    // The first entry of kind 0 ends the list; entries behind it are not evaluated.
    for (int m = 0; m < kMaxDuLiang && du_liang[m].kind != 0; ++m) {
        DU_LIANG& d = du_liang[m];
        std::optional<double> value;
        bool found = true;
        if (d.kind == 1 || d.kind == -1) {
            const int k = find_obj(d.class1, d.name1);
            if (k < 0) {
                found = false;
            } else if (d.class1 == kClassObject) {
                value = object_quantity(s_obj[k], d.quantity);
            } else {
                value = point_quantity(gu_ding_dian[k], d.quantity);
            }
        } else if (d.kind == 2) {
            const auto p1 = position(d.class1, d.name1);
            const auto p2 = position(d.class2, d.name2);
            if (p1 && p2) {
                value = length_of(p1->x - p2->x, p1->y - p2->y);
            } else {
                found = false;
            }
        } else if (d.kind == 3) {
            const auto p1 = position(d.class1, d.name1);
            const auto p2 = position(d.class2, d.name2);
            const auto p3 = position(d.class3, d.name3);
            if (p1 && p2 && p3) {
                // Operand 1 is the vertex. Both vectors point towards it, which leaves the angle
                // between them unchanged: vertex (0, 0) with (1, 0) and (0, 1) gives 180 and 270
                // degrees, hence 90.
                const double a = vector_angle(p1->x - p2->x, p1->y - p2->y);
                const double b = vector_angle(p1->x - p3->x, p1->y - p3->y);
                value = angle_between(a, b);
            } else {
                found = false;
            }
        }
        // A measurement of a thing that is gone has no value; it neither changes nor binds.
        if (!found) {
            continue;
        }
        // An operand that exists but has no quantity for the code keeps the earlier value and
        // text, and that earlier text is still bound below.
        if (value) {
            d.value = *value;
            d.value_text = long_number_text(*value);
        }

        if (d.var_name.empty()) {
            continue;
        }
        const int b = find_bl(d.var_name);
        if (b == -1) {
            continue;
        }
        ProgramTables::bl& v = bl_table.bl[b];
        v.value = d.value_text;
        v.value_type() = 0;
        // Kind -1 is evaluated like kind 1 but matches no branch here, so its variable gets the
        // text while var_type and word[3] stay as they were.
        if (d.kind == 1) {
            v.var_type() = 1;
            v.word[3] = 0;
        } else if (d.kind == 2) {
            v.var_type() = 2;
            v.word[3] = 3;
        } else if (d.kind == 3) {
            v.var_type() = 2;
            v.word[3] = 1;
        }
    }

    // The copy covers the whole list and does not stop at kind 0, so emptied entries reach the
    // snapshot too. It comes last so that it holds the values just computed.
    for (int m = 0; m < kMaxDuLiang; ++m) {
        du_liang_last[m] = du_liang[m];
    }
}
