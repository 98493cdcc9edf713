// References class,name,parameter to quantities of moving objects and auxiliary points.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <string_view>
#include <vector>

#include "kinemo/programs/program_core.h"
#include "kinemo/world/number_text.h"
#include "platform/text/gbk.h"

namespace {

constexpr std::string_view kObject = "运动对象";
constexpr std::string_view kPoint = "辅助点";
constexpr std::string_view kWideComma = "，";

enum Pair { kPos, kVel, kAcc, kForce };
enum Component { kX, kY, kLength, kAngle };

struct Param {
    std::string_view name;
    Pair pair;
    Component part;
};

constexpr Param kParams[] = {
    {"x", kPos, kX},    {"y", kPos, kY},    {"r", kPos, kLength},     {"deg", kPos, kAngle},
    {"vx", kVel, kX},   {"vy", kVel, kY},   {"|v|", kVel, kLength},   {"v_deg", kVel, kAngle},
    {"ax", kAcc, kX},   {"ay", kAcc, kY},   {"|a|", kAcc, kLength},   {"a_deg", kAcc, kAngle},
    {"fx", kForce, kX}, {"fy", kForce, kY}, {"|f|", kForce, kLength}, {"f_deg", kForce, kAngle},
};

const Param* find_param(std::string_view name) {
    for (const Param& p : kParams) {
        if (p.name == name) return &p;
    }
    return nullptr;
}

// The first `fields` - 1 fields end at "," or "，"; the last is the rest of the text. False
// when there are fewer separators.
bool split_ref(std::string_view ref, int fields, std::vector<std::string>& out) {
    out.clear();
    std::size_t start = 0;
    // Walks by character, because the two bytes of "，" may also occur as the second half of one
    // character and the first half of the next. With 3 fields, 辅助点,P,x gives 辅助点 and P at the
    // separators and x as the rest.
    for (std::size_t i = 0; i < ref.size() && static_cast<int>(out.size()) < fields - 1;) {
        std::size_t len = platform::text::gbk_char_len(ref, i);
        if ((len == 1 && ref[i] == ',') || (len == 2 && ref.compare(i, 2, kWideComma) == 0)) {
            out.emplace_back(ref.substr(start, i - start));
            start = i + len;
        }
        i += len;
    }
    if (static_cast<int>(out.size()) != fields - 1) return false;
    out.emplace_back(ref.substr(start));
    return true;
}

// At time 0 and not running, the *_init copies count as the state: obj_param_value reads them
// then, and write_obj_param keeps them equal to the live values.
bool start_state(const WorldCore& w) { return w.sim_time == 0 && w.run_flag == 0; }

struct PairRef {
    double* x;
    double* y;
    double* x_init;  // null for pairs without initial copies
    double* y_init;
};

// The pointers lead into the object itself, so writing through them changes it. x_init and y_init
// are both set or both null, which lets callers test just one.
PairRef pair_of(S_OBJ& o, Pair p) {
    switch (p) {
        case kPos:
            return {&o.x, &o.y, &o.x_init, &o.y_init};
        case kVel:
            return {&o.vx, &o.vy, &o.vx_init, &o.vy_init};
        case kAcc:
            return {&o.ax, &o.ay, nullptr, nullptr};
        case kForce:
            break;
    }
    return {&o.push_x, &o.push_y, nullptr, nullptr};
}

double part_of(double x, double y, Component part) {
    switch (part) {
        case kX:
            return x;
        case kY:
            return y;
        case kLength:
            return std::sqrt(x * x + y * y);
        case kAngle:
            break;
    }
    // From radians to degrees: pi/2 becomes 90.
    return vector_angle(x, y) * 180.0 / std::numbers::pi;
}

int clamp_digits(int n) { return std::clamp(n, 1, 15); }

}  // namespace

// value is left untouched when the result is false.
bool ProgramCore::obj_param_value(const std::string& ref, double& value) {
    std::vector<std::string> f;
    if (!split_ref(ref, 3, f)) return false;
    if (f[0] == kObject) {
        int o = find_obj(1, f[1]);
        const Param* p = find_param(f[2]);
        if (o < 0 || !p) return false;
        PairRef pr = pair_of(s_obj[o], p->pair);
        bool init = start_state(*this) && pr.x_init;
        value = part_of(init ? *pr.x_init : *pr.x, init ? *pr.y_init : *pr.y, p->part);
        return true;
    }
    if (f[0] == kPoint) {
        int g = find_obj(2, f[1]);
        if (g < 0 || (f[2] != "x" && f[2] != "y")) return false;
        value = f[2] == "x" ? gu_ding_dian[g].x : gu_ding_dian[g].y;
        return true;
    }
    return false;
}

// The 0 for an unresolved reference looks like a real 0; str_bl_to_str therefore asks
// obj_param_value first.
double ProgramCore::text_obj_bl(const std::string& ref) {
    double v = 0;
    if (!obj_param_value(ref, v)) return 0;
    // Through the displayed text, so a display never shows more digits than the setting.
    return read_number(short_number_text(v, clamp_digits(out_digits))).value_or(0);
}

int ProgramCore::read_obj_bl(const std::string& ref) {
    std::vector<std::string> f;
    if (!split_ref(ref, 4, f)) return -1;
    int b = find_bl(f[3]);
    if (b < 0) return -1;
    // An unknown class counts as nothing to do, while a missing variable, object or point is -1.
    // The variable is checked first, so without it the class does not matter.
    if (f[0] != kObject && f[0] != kPoint) return 0;
    if (find_obj(f[0] == kObject ? 1 : 2, f[1]) < 0) return -1;
    double v = 0;
    // The first three fields hold no separator themselves, so joined with plain commas they split
    // again as before.
    if (!obj_param_value(f[0] + "," + f[1] + "," + f[2], v)) return 0;  // parameter not listed
    // Stored without the rounding to out_digits that text_obj_bl applies.
    bl_table.bl[b].value = long_number_text(v);
    return 0;
}

int ProgramCore::write_obj_bl(const std::string& ref) {
    std::vector<std::string> f;
    if (!split_ref(ref, 4, f)) return -1;
    int b = find_bl(f[3]);
    // A variable of that name wins over reading the text as a number. If the chosen text is not a
    // number, nothing is written.
    auto value = read_number(b >= 0 ? bl_table.bl[b].value : f[3]);
    if (!value) return -1;
    if (f[0] == kObject) {
        int o = find_obj(1, f[1]);
        if (o < 0) return -1;
        write_obj_param(o, f[2], *value);
    } else if (f[0] == kPoint) {
        int g = find_obj(2, f[1]);
        if (g < 0) return -1;
        // A parameter other than x or y changes nothing, and the result is still 0.
        if (f[2] == "x") gu_ding_dian[g].x = *value;
        if (f[2] == "y") gu_ding_dian[g].y = *value;
    }
    return 0;
}

void ProgramCore::write_obj_param(int o, const std::string& param, double value) {
    const Param* p = find_param(param);
    if (!p || p->pair == kAcc) return;  // acceleration is read only
    PairRef pr = pair_of(s_obj[o], p->pair);
    switch (p->part) {
        case kX:
            *pr.x = value;
            break;
        case kY:
            *pr.y = value;
            break;
        case kLength: {
            // The direction is taken before x changes: (3, 4) set to length 10 becomes (6, 8).
            double a = vector_angle(*pr.x, *pr.y);
            *pr.x = std::cos(a) * value;
            *pr.y = std::sin(a) * value;
            break;
        }
        case kAngle: {
            // The length is taken before x changes: (3, 4) set to 90 degrees becomes about (0, 5).
            // A vector of length 0 stays 0.
            double len = std::sqrt(*pr.x * *pr.x + *pr.y * *pr.y);
            double a = value * std::numbers::pi / 180.0;
            *pr.x = std::cos(a) * len;
            *pr.y = std::sin(a) * len;
            break;
        }
    }
    // Setting a length or an angle changes both components, so both copies are renewed. Without
    // this the next read in the start state would return the old values.
    if (pr.x_init && start_state(*this)) {
        *pr.x_init = *pr.x;
        *pr.y_init = *pr.y;
    }
}
