// Bound variables back into their things, and values into label and point texts.
#include <algorithm>

#include "kinemo/programs/program_core.h"
#include "kinemo/world/number_text.h"
#include "platform/text/gbk.h"

namespace {

constexpr std::size_t kTextBytes = 999;

// The parameter a quantity code writes as; null for the acceleration codes and unknown ones.
const char* param_of_code(int code) {
    static constexpr const char* kNames[] = {
        "x",  "y",  "r",   "deg",   "vx", "vy", "|v|", "v_deg",
        "ax", "ay", "|a|", "a_deg", "fx", "fy", "|f|", "f_deg",
    };
    if (code < 100 || code > 115 || (code >= 108 && code <= 111)) return nullptr;
    return kNames[code - 100];
}

std::string shown(double v, int digits) { return short_number_text(v, std::clamp(digits, 1, 15)); }

std::string cut_text(const std::string& s) {
    if (s.size() <= kTextBytes) return s;
    std::size_t end = 0;
    while (end < s.size() && platform::text::gbk_next(s, end) <= kTextBytes)
        end = platform::text::gbk_next(s, end);
    return s.substr(0, end);
}

// The next single-byte `c` at or after `from`, never a trail byte of a GBK character.
std::size_t find_ascii(const std::string& s, char c, std::size_t from) {
    for (std::size_t i = from; i < s.size(); i = platform::text::gbk_next(s, i)) {
        if (platform::text::gbk_char_len(s, i) == 1 && s[i] == c) return i;
    }
    return std::string::npos;
}

}  // namespace

double ProgramCore::bl_number(int index) const {
    if (index < 0 || index >= kMaxBl) return 0;
    return read_number(bl_table.bl[index].value).value_or(0);
}

void ProgramCore::write_bl_back() {
    for (int i = 0; i < kMaxDuLiang && du_liang[i].kind != 0; ++i) {
        DU_LIANG& d = du_liang[i];
        if ((d.kind != 1 && d.kind != -1) || d.var_name.empty()) continue;
        int v = find_bl(d.var_name);
        int o = find_obj(d.class1, d.name1);
        if (v != -1) {
            // The variable editor lets any text in; such a value is not a quantity.
            auto value = read_number(bl_table.bl[v].value);
            if (!value) continue;
            d.value_text = bl_table.bl[v].value;
            d.value = *value;
        }
        if (v == -1 || o == -1) continue;
        if (shown(d.value, out_digits) == shown(du_liang_last[i].value, out_digits)) continue;
        if (d.class1 == 1) {
            if (const char* param = param_of_code(d.quantity)) write_obj_param(o, param, d.value);
        } else if (d.class1 == 2) {
            if (d.quantity == 100) gu_ding_dian[o].x = d.value;
            if (d.quantity == 101) gu_ding_dian[o].y = d.value;
        }
    }
}

std::string ProgramCore::str_bl_to_str(const std::string& text) {
    std::string s = cut_text(text);
    std::size_t pos = 0;
    for (;;) {
        std::size_t open = find_ascii(s, '{', pos);
        if (open == std::string::npos) break;
        std::size_t close = find_ascii(s, '}', open + 1);
        if (close == std::string::npos) break;
        std::string inner = s.substr(open + 1, close - open - 1);
        std::string value;
        int b = find_bl(inner);
        double ref_value = 0;
        if (b >= 0) {
            value = shown(bl_number(b), out_digits);
        } else if (obj_param_value(inner, ref_value)) {
            value = shown(text_obj_bl(inner), out_digits);
        } else {
            pos = close + 1;  // names nothing: stays as written
            continue;
        }
        s = cut_text(s.substr(0, open) + value + s.substr(close + 1));
        pos = open + value.size();
    }
    return s;
}
