#pragma once
// Font enumeration as EnumFontFamiliesEx reports it: each face once for every script it
// supports. The faces are the Windows names of the substitution table, reported with the
// scripts of the fonts they stand for, and then every installed family.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/gdi/font.h"

namespace platform::gdi {

constexpr unsigned RASTER_FONTTYPE = 0x0001;
constexpr unsigned DEVICE_FONTTYPE = 0x0002;
constexpr unsigned TRUETYPE_FONTTYPE = 0x0004;

// One report: what ENUMLOGFONTEX and NEWTEXTMETRICEX carry, and the font type.
struct FontFamilyReport {
    LogFont log_font;       // face (GBK), the script's character set, pitch and family
    std::string full_name;  // GBK; the face's name
    std::string style;      // "Regular"
    std::string script;     // the script's name, as the English system names it
    TextMetric metric;      // weight, pitch and family and character set; sizes are 0
    unsigned font_type = TRUETYPE_FONTTYPE;
};

// Every report for the face (empty: every face, ASCII letters compared without case) and
// character set (DEFAULT_CHARSET: every one) of the filter, faces in their order, each
// face's scripts together.
std::vector<FontFamilyReport> enum_font_families(const LogFont& filter);

// The callback takes a report, its font type and the caller's value; 0 stops.
using FONTENUMPROC = int (*)(const FontFamilyReport& report, unsigned font_type,
                             std::intptr_t data);

// Calls the callback for each report; the result is the callback's last answer (1 when
// there was no report).
int EnumFontFamiliesEx(const LogFont& filter, FONTENUMPROC proc, std::intptr_t data);

}  // namespace platform::gdi
