// The tick advance: `pulses` steps of the running simulation, the trails, the range check, the
// automatic pause instants, and the live data and curve dots at the output instants.
#include <cmath>
#include <numbers>

#include "kinemo/world/geometry.h"
#include "kinemo/world/number_text.h"
#include "kinemo/world/truncate.h"
#include "kinemo/world/world.h"
#include "kinemo/world/world_sinks.h"

namespace {

constexpr std::int32_t kDialBlack = colour_value(0, 0, 0);
constexpr std::int32_t kDialRed = colour_value(255, 0, 0);

// Beyond this many pixels from the picture's corner an object is out of the drawable range.
constexpr double kRangePixels = 6400;

int dial_coordinate(double v) { return truncate_to_int32(v).value_or(0); }

// The quantity of a curve axis item; nothing for an item that names none.
bool curve_quantity(int item, const S_OBJ& o, double t, double ax, double ay, double& out) {
    // Acceleration is taken from the arguments and not from o.ax, because the caller derives it
    // from the velocity change since the previous step.
    switch (item) {
        case 0:
            out = t;
            return true;
        case 1:
            out = o.x;
            return true;
        case 2:
            out = o.y;
            return true;
        case 3:
            out = std::sqrt(o.x * o.x + o.y * o.y);
            return true;
        case 4:
            out = o.vx;
            return true;
        case 5:
            out = o.vy;
            return true;
        case 6:
            out = std::sqrt(o.vx * o.vx + o.vy * o.vy);
            return true;
        case 7:
            out = ax;
            return true;
        case 8:
            out = ay;
            return true;
        case 9:
            out = std::sqrt(ax * ax + ay * ay);
            return true;
        default:
            return false;
    }
}

}  // namespace

// The dial is centred on pixel (27, 27), and its shaft reaches 22 pixels to either side. Picture y
// grows downwards, so sines are subtracted to make positive w point up. For the zero vector only
// the magnitude text is filled in.
DirectionDial direction_dial(double u, double w, int digits) {
    DirectionDial dial;
    // A vertical vector is drawn from fixed coordinates because w / u would divide by zero.
    if (u == 0) {
        dial.magnitude = short_number_text(std::fabs(w), digits);
        if (w > 0) {
            dial.line_count = 3;
            dial.line[0] = {27, 5, 27, 49, kDialBlack};
            dial.line[1] = {27, 5, 24, 18, kDialRed};
            dial.line[2] = {27, 5, 31, 18, kDialRed};
            dial.angle = "90";
        } else if (w < 0) {
            dial.line_count = 3;
            dial.line[0] = {27, 5, 27, 49, kDialBlack};
            dial.line[1] = {27, 49, 24, 36, kDialRed};
            dial.line[2] = {27, 49, 31, 36, kDialRed};
            dial.angle = "-90";
        }
        return dial;
    }
    // Unlike vector_angle, the result is not folded to positive values: it lies between -90 and
    // 270 degrees, so (1, -1) reads -45 and (-1, -1) reads 225.
    double theta = std::atan(w / u);
    if (u < 0) {
        theta += std::numbers::pi;
    }
    const double c = 22 * std::cos(theta);
    const double s = 22 * std::sin(theta);
    const double tip_x = 27 + c;
    const double tip_y = 27 - s;
    dial.line_count = 3;
    dial.line[0] = {dial_coordinate(27 - c), dial_coordinate(27 + s), dial_coordinate(tip_x),
                    dial_coordinate(tip_y), kDialBlack};
    for (int k = 1; k <= 2; ++k) {
        // Each barb runs 14 pixels back from the tip, 0.22 radians to one side of the shaft. For
        // theta = 0 the tip is (49, 27) and the barbs end at (35, 30) and (35, 23) after
        // truncation.
        const double back = k == 1 ? theta + 0.22 : theta - 0.22;
        dial.line[k] = {dial_coordinate(tip_x), dial_coordinate(tip_y),
                        dial_coordinate(tip_x - 14 * std::cos(back)),
                        dial_coordinate(tip_y + 14 * std::sin(back)), kDialRed};
    }
    dial.magnitude = short_number_text(std::sqrt(u * u + w * w), digits);
    dial.angle = short_number_text(theta * 180 / std::numbers::pi, digits);
    return dial;
}

// Returns 0 when all pulses were made, 2 when an object left the range and 3 at an automatic
// pause; the last two drop the remaining pulses of the tick.
std::int32_t WorldCore::movin() {
    step_dt = scan_dt;
    int prev_px[kMaxObj];
    int prev_py[kMaxObj];
    for (int p = 0; p < pulses; ++p) {
        sim_time += step_dt;
        // Summing step_dt gathers rounding error, so instants are matched within a thousandth of a
        // step instead of exactly. A next_pause of zero or less turns the automatic pause off.
        const double near = step_dt * 0.001;
        const bool pause_now = std::fabs(sim_time - next_pause) < near && next_pause > 0;

        // kernel overwrites the pixel positions, so the starting points of the trail lines must be
        // saved before it runs.
        for (int i = 0; i < kMaxObj; ++i) {
            prev_px[i] = s_obj[i].px;
            prev_py[i] = s_obj[i].py;
        }
        kernel();

        for (int i = 0; i < kMaxObj && s_obj[i].rest_mass != 0.0; ++i) {
            S_OBJ& o = s_obj[i];
            if (o.trail != 0 && trail_sink != nullptr) {
                trail_sink->trail_line(prev_px[i], prev_py[i], o.px, o.py, o.color, line_width);
            }
            // With origin_x = 300 and 0.01 m per pixel, x = 61 gives 6400.5 and ends the run. The
            // trail line is already drawn by then, but this object and those after it keep the
            // carried-over values of the previous step.
            if (std::fabs(origin_x + o.x / m_per_px + 0.5) > kRangePixels ||
                std::fabs(origin_y - o.y / m_per_px + 0.5) > kRangePixels) {
                return 2;
            }

            // Output is due on the last pulse of the tick, at the object's own flash instant and
            // at a pause; other pulses only advance the state.
            const bool output = p == pulses - 1 ||
                                (o.flash == 1 && std::fabs(sim_time - o.flash_next) < near) ||
                                pause_now;
            if (output) {
                // vx_last and vy_last still hold the velocity before this step, so the output must
                // come ahead of the updates further down.
                const double ax = sim_time == 0 ? o.ax_step : (o.vx - o.vx_last) / step_dt;
                const double ay = sim_time == 0 ? o.ay_step : (o.vy - o.vy_last) / step_dt;
                if (i == live_obj && live_sink != nullptr) {
                    show_live(o, ax, ay);
                }
                if (curve_open == 1 && o.curve_on == 1 && curve_sink != nullptr) {
                    add_curve_dot(o, ax, ay);
                }
            }

            // These become the start values of the next step: kernel averages vx_last with the new
            // velocity to move an object, and carried blocks start from hold_x and hold_y. They
            // may change only after kernel has stepped every object.
            o.ax_step = (o.vx - o.vx_last) / step_dt;
            o.ay_step = (o.vy - o.vy_last) / step_dt;
            o.vx_last = o.vx;
            o.vy_last = o.vy;
            o.hold_x = o.x;
            o.hold_y = o.y;
        }

        // The pause waits until the object loop is done, so that all objects have finished the
        // step. Moving next_pause on first keeps a continued run from stopping at the same instant
        // again.
        if (pause_now) {
            next_pause += pause_every;
            return 3;
        }
    }
    return 0;
}

// The caller must have checked live_sink for null.
void WorldCore::show_live(const S_OBJ& o, double ax, double ay) {
    const int n = out_digits;
    LiveData data;
    data.time = short_number_text(sim_time, n);
    data.x = short_number_text(o.x, n);
    data.y = short_number_text(o.y, n);
    data.vx = short_number_text(o.vx, n);
    data.vy = short_number_text(o.vy, n);
    data.ax = short_number_text(ax, n);
    data.ay = short_number_text(ay, n);
    data.velocity = direction_dial(o.vx, o.vy, n);
    data.acceleration = direction_dial(ax, ay, n);
    live_sink->show_live_data(data);
}

void WorldCore::add_curve_dot(const S_OBJ& o, double ax, double ay) {
    const GRAPH_SET& g = graph_set;
    // The time window includes t_from and excludes t_to.
    if (!(g.t_from <= sim_time && sim_time < g.t_to)) {
        return;
    }
    double h = 0;
    double w = 0;
    if (!curve_quantity(curve_sink->horizontal_item(), o, sim_time, ax, ay, h) ||
        !curve_quantity(curve_sink->vertical_item(), o, sim_time, ax, ay, w)) {
        return;
    }
    // One scale unit is 40 pixels, and the graph origin lies at pixel (30, 226) with y upwards:
    // two units along each axis give (110, 146).
    const auto x = truncate_to_int32((h - g.x_origin) / g.x_scale * 40 + 30);
    const auto y = truncate_to_int32(226 - (w - g.y_origin) / g.y_scale * 40);
    // A coordinate that does not convert, or lies well off the graph, drops the dot without a
    // report.
    if (!x || !y || !(-200 < *x && *x < 1200 && -200 < *y && *y < 1200)) {
        return;
    }
    // Halving the channels draws the dot in a darker shade of the object's colour: 255 becomes
    // 127.
    curve_sink->curve_dot(*x, *y, colour_value(o.red / 2, o.green / 2, o.blue / 2));
}
