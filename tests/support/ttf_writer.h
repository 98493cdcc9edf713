// A small TrueType font writer for glyph engine fixtures: fonts are described in code and
// written to a private temporary folder.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace ttf {

struct Point {
    int x = 0;
    int y = 0;
    bool on = true;
};
using Contour = std::vector<Point>;

struct Component {
    uint16_t glyph = 0;
    uint16_t flags = 0x0002 | 0x0001;  // ARGS_ARE_XY_VALUES, ARG_1_AND_2_ARE_WORDS
    int arg1 = 0;
    int arg2 = 0;
    std::vector<int16_t> transform;  // 1, 2 or 4 values in 2.14, by the flags
};

struct Glyph {
    std::vector<Contour> contours;
    std::vector<Component> components;  // a composite when not empty
    std::vector<uint8_t> instructions;
    std::optional<std::vector<uint8_t>> raw;  // bytes written as they are
    uint16_t advance = 500;
    int16_t lsb = 0;
};

struct NameRecord {
    uint16_t platform = 3;
    uint16_t encoding = 1;
    uint16_t language = 0x409;
    uint16_t nameID = 4;
    std::vector<uint8_t> text;
};

struct CmapSubtable {
    uint16_t platform = 3;
    uint16_t encoding = 1;
    std::vector<uint8_t> bytes;
};

struct FontDesc {
    uint16_t unitsPerEm = 1000;
    int16_t xMin = 0, yMin = -200, xMax = 1000, yMax = 800;
    bool longLoca = true;
    std::vector<Glyph> glyphs;  // glyph 0 first
    std::vector<CmapSubtable> cmaps;
    std::vector<NameRecord> names;
    uint16_t numberOfHMetrics = 0;  // 0: one per glyph
    std::optional<uint16_t> numGlyphs;
    std::map<std::string, uint16_t> maxp;               // field name -> value overrides
    std::set<std::string> omit;                         // tags left out
    std::map<std::string, std::vector<uint8_t>> extra;  // further tables, by tag
};

// Big-endian helpers.
void put16(std::vector<uint8_t>& out, uint32_t v);
void put32(std::vector<uint8_t>& out, uint32_t v);

std::vector<uint8_t> encodeGlyph(const Glyph& glyph);
// Format 4 with one segment per run of consecutive codes; through the glyph array if asked.
std::vector<uint8_t> cmapFormat4(const std::map<uint16_t, uint16_t>& map, bool glyphArray = false);
std::vector<uint8_t> cmapFormat0(const std::map<uint16_t, uint16_t>& map);
// Format 2: single bytes below 0x80 through sub-header 0, two-byte codes of the given lead
// bytes through one sub-header each.
std::vector<uint8_t> cmapFormat2(const std::map<uint16_t, uint16_t>& map);
std::vector<uint8_t> cmapFormat6(uint16_t firstCode, const std::vector<uint16_t>& glyphs);
// A 16-bit big-endian text of ASCII characters, as Windows name records hold it.
std::vector<uint8_t> utf16be(const std::string& ascii);

std::vector<uint8_t> buildFont(const FontDesc& desc);
// A simple rectangle contour, clockwise in font units (y up) as TrueType draws outlines.
Contour rectangle(int x0, int y0, int x1, int y1);

// A private folder removed with its files at the end.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::string& path() const { return path_; }
    std::string write(const std::string& name, const std::vector<uint8_t>& bytes) const;

private:
    std::string path_;
};

}  // namespace ttf
