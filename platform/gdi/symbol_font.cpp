#include "platform/gdi/symbol_font.h"

#include <array>

#include "platform/base/letter_case.h"

namespace platform::gdi {

namespace {

// The Adobe Symbol encoding from 0x20 to 0xFE, by the glyph names of its table. The
// capital Delta and Omega and small mu are taken as the Greek letters rather than the
// increment, ohm and micro signs the names share. The extension pieces of brackets,
// braces, arrows and the radical have only private-use code points.
// clang-format off
constexpr char16_t kFrom20[] = {
    // 0x20: space exclam universal numbersign existential percent ampersand suchthat
    0x0020, 0x0021, 0x2200, 0x0023, 0x2203, 0x0025, 0x0026, 0x220B,
    // 0x28: parenleft parenright asteriskmath plus comma minus period slash
    0x0028, 0x0029, 0x2217, 0x002B, 0x002C, 0x2212, 0x002E, 0x002F,
    // 0x30: zero to nine
    0x0030, 0x0031, 0x0032, 0x0033, 0x0034, 0x0035, 0x0036, 0x0037,
    // 0x38: eight nine colon semicolon less equal greater question
    0x0038, 0x0039, 0x003A, 0x003B, 0x003C, 0x003D, 0x003E, 0x003F,
    // 0x40: congruent Alpha Beta Chi Delta Epsilon Phi Gamma
    0x2245, 0x0391, 0x0392, 0x03A7, 0x0394, 0x0395, 0x03A6, 0x0393,
    // 0x48: Eta Iota theta1 Kappa Lambda Mu Nu Omicron
    0x0397, 0x0399, 0x03D1, 0x039A, 0x039B, 0x039C, 0x039D, 0x039F,
    // 0x50: Pi Theta Rho Sigma Tau Upsilon sigma1 Omega
    0x03A0, 0x0398, 0x03A1, 0x03A3, 0x03A4, 0x03A5, 0x03C2, 0x03A9,
    // 0x58: Xi Psi Zeta bracketleft therefore bracketright perpendicular underscore
    0x039E, 0x03A8, 0x0396, 0x005B, 0x2234, 0x005D, 0x22A5, 0x005F,
    // 0x60: radicalex alpha beta chi delta epsilon phi gamma
    0xF8E5, 0x03B1, 0x03B2, 0x03C7, 0x03B4, 0x03B5, 0x03C6, 0x03B3,
    // 0x68: eta iota phi1 kappa lambda mu nu omicron
    0x03B7, 0x03B9, 0x03D5, 0x03BA, 0x03BB, 0x03BC, 0x03BD, 0x03BF,
    // 0x70: pi theta rho sigma tau upsilon omega1 omega
    0x03C0, 0x03B8, 0x03C1, 0x03C3, 0x03C4, 0x03C5, 0x03D6, 0x03C9,
    // 0x78: xi psi zeta braceleft bar braceright similar (0x7F none)
    0x03BE, 0x03C8, 0x03B6, 0x007B, 0x007C, 0x007D, 0x223C, 0,
    // 0x80 to 0x9F: none
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    // 0xA0: Euro Upsilon1 minute lessequal fraction infinity florin club
    0x20AC, 0x03D2, 0x2032, 0x2264, 0x2044, 0x221E, 0x0192, 0x2663,
    // 0xA8: diamond heart spade arrowboth arrowleft arrowup arrowright arrowdown
    0x2666, 0x2665, 0x2660, 0x2194, 0x2190, 0x2191, 0x2192, 0x2193,
    // 0xB0: degree plusminus second greaterequal multiply proportional partialdiff bullet
    0x00B0, 0x00B1, 0x2033, 0x2265, 0x00D7, 0x221D, 0x2202, 0x2022,
    // 0xB8: divide notequal equivalence approxequal ellipsis arrowvertex arrowhorizex
    //       carriagereturn
    0x00F7, 0x2260, 0x2261, 0x2248, 0x2026, 0xF8E6, 0xF8E7, 0x21B5,
    // 0xC0: aleph Ifraktur Rfraktur weierstrass circlemultiply circleplus emptyset
    //       intersection
    0x2135, 0x2111, 0x211C, 0x2118, 0x2297, 0x2295, 0x2205, 0x2229,
    // 0xC8: union propersuperset reflexsuperset notsubset propersubset reflexsubset element
    //       notelement
    0x222A, 0x2283, 0x2287, 0x2284, 0x2282, 0x2286, 0x2208, 0x2209,
    // 0xD0: angle gradient registerserif copyrightserif trademarkserif product radical
    //       dotmath
    0x2220, 0x2207, 0xF6DA, 0xF6D9, 0xF6DB, 0x220F, 0x221A, 0x22C5,
    // 0xD8: logicalnot logicaland logicalor arrowdblboth arrowdblleft arrowdblup
    //       arrowdblright arrowdbldown
    0x00AC, 0x2227, 0x2228, 0x21D4, 0x21D0, 0x21D1, 0x21D2, 0x21D3,
    // 0xE0: lozenge angleleft registersans copyrightsans trademarksans summation
    //       parenlefttp parenleftex
    0x25CA, 0x2329, 0xF8E8, 0xF8E9, 0xF8EA, 0x2211, 0xF8EB, 0xF8EC,
    // 0xE8: parenleftbt bracketlefttp bracketleftex bracketleftbt bracelefttp braceleftmid
    //       braceleftbt braceex
    0xF8ED, 0xF8EE, 0xF8EF, 0xF8F0, 0xF8F1, 0xF8F2, 0xF8F3, 0xF8F4,
    // 0xF0: (none) angleright integral integraltp integralex integralbt parenrighttp
    //       parenrightex
    0, 0x232A, 0x222B, 0x2320, 0xF8F5, 0x2321, 0xF8F6, 0xF8F7,
    // 0xF8: parenrightbt bracketrighttp bracketrightex bracketrightbt bracerighttp
    //       bracerightmid bracerightbt (0xFF none)
    0xF8F8, 0xF8F9, 0xF8FA, 0xF8FB, 0xF8FC, 0xF8FD, 0xF8FE, 0,
};
// clang-format on
static_assert(std::size(kFrom20) == 0x100 - 0x20);

}  // namespace

bool is_symbol_face(std::string_view gbk_face) {
    return platform::base::fold_case(gbk_face) == "symbol";
}

char16_t symbol_to_unicode(std::uint8_t byte) { return byte < 0x20 ? 0 : kFrom20[byte - 0x20]; }

}  // namespace platform::gdi
