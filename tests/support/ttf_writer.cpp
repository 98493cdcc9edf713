/*
 * Assembles TrueType fonts in memory from a description, for tests that need exact control over
 * the tables. encodeGlyph and the cmapFormat functions produce the pieces, with put16 and put32
 * writing big-endian values; buildFont encodes the glyphs, derives the tables that depend on them,
 * applies the caller's replacements and omissions, and lays everything out behind a table
 * directory. The cmap subtables reach buildFont as finished bytes in the description. TempDir
 * gives the results a folder on disk that disappears with the object.
 */
#include "tests/support/ttf_writer.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace ttf {

// Keeps the low 16 bits, so negative values pass through as two's complement: -1 is written as FF
// FF.
void put16(std::vector<uint8_t>& out, uint32_t v) {
    out.push_back(static_cast<uint8_t>(v >> 8));
    out.push_back(static_cast<uint8_t>(v));
}

void put32(std::vector<uint8_t>& out, uint32_t v) {
    put16(out, v >> 16);
    put16(out, v & 0xFFFF);
}

// Raw bytes win over everything else, and components win over contours. A glyph with neither
// yields no bytes, which buildFont turns into two equal loca offsets, the mark of an empty glyph.
std::vector<uint8_t> encodeGlyph(const Glyph& g) {
    if (g.raw) return *g.raw;
    std::vector<uint8_t> out;
    if (g.contours.empty() && g.components.empty()) return out;
    int xmin = 0, ymin = 0, xmax = 0, ymax = 0;
    bool any = false;
    for (const Contour& c : g.contours) {
        for (const Point& p : c) {
            // The first point sets the box, so that the initial zeros do not stretch it: points
            // from 10 to 20 give 10 and 20, not 0 and 20.
            xmin = any ? std::min(xmin, p.x) : p.x;
            ymin = any ? std::min(ymin, p.y) : p.y;
            xmax = any ? std::max(xmax, p.x) : p.x;
            ymax = any ? std::max(ymax, p.y) : p.y;
            any = true;
        }
    }
    if (!g.components.empty()) {
        put16(out, 0xFFFF);
        for (int v : {xmin, ymin, xmax, ymax}) put16(out, static_cast<uint16_t>(v));
        for (size_t i = 0; i < g.components.size(); ++i) {
            const Component& c = g.components[i];
            // The more-components bit follows from the position in the list, whatever the caller
            // set; a wrong one would make a reader stop early or run past the last component.
            uint16_t flags = c.flags & ~0x0020;
            if (i + 1 < g.components.size()) flags |= 0x0020;
            if (i + 1 == g.components.size() && !g.instructions.empty()) flags |= 0x0100;
            put16(out, flags);
            put16(out, c.glyph);
            // Bit 0 selects 16-bit arguments over single bytes. The transform values go out as
            // given, so the caller's flags must match how many there are.
            if (flags & 0x0001) {
                put16(out, static_cast<uint16_t>(c.arg1));
                put16(out, static_cast<uint16_t>(c.arg2));
            } else {
                out.push_back(static_cast<uint8_t>(c.arg1));
                out.push_back(static_cast<uint8_t>(c.arg2));
            }
            for (int16_t t : c.transform) put16(out, static_cast<uint16_t>(t));
        }
        if (!g.instructions.empty()) {
            put16(out, static_cast<uint16_t>(g.instructions.size()));
            out.insert(out.end(), g.instructions.begin(), g.instructions.end());
        }
        return out;
    }
    put16(out, static_cast<uint16_t>(g.contours.size()));
    for (int v : {xmin, ymin, xmax, ymax}) put16(out, static_cast<uint16_t>(v));
    // Contours are stored by the index of their last point, hence the start at -1: contours of 4
    // and 3 points give 3 and 6.
    int end = -1;
    for (const Contour& c : g.contours) {
        end += static_cast<int>(c.size());
        put16(out, static_cast<uint16_t>(end));
    }
    put16(out, static_cast<uint16_t>(g.instructions.size()));
    out.insert(out.end(), g.instructions.begin(), g.instructions.end());
    // Flags without repeats; every coordinate as a 16-bit delta.
    std::vector<const Point*> points;
    for (const Contour& c : g.contours) {
        for (const Point& p : c) points.push_back(&p);
    }
    // Only the on-curve bit is ever set. The clear short and same-value bits tell a reader to
    // expect a 16-bit delta for each coordinate.
    for (const Point* p : points) out.push_back(p->on ? 1 : 0);
    int prev = 0;
    // All x deltas come before the y deltas, and the first counts from 0: x values 100, 150, 150
    // are stored as 100, 50, 0.
    for (const Point* p : points) {
        put16(out, static_cast<uint16_t>(p->x - prev));
        prev = p->x;
    }
    prev = 0;
    for (const Point* p : points) {
        put16(out, static_cast<uint16_t>(p->y - prev));
        prev = p->y;
    }
    return out;
}

// Groups the codes, which the map hands over in ascending order, into segments. With glyphArray a
// segment needs consecutive codes only; without it the glyphs must also rise by one, since a
// single delta serves the whole segment. Codes 0x41, 0x42, 0x43 to glyphs 5, 6, 9 make one segment
// with the array and two without.
std::vector<uint8_t> cmapFormat4(const std::map<uint16_t, uint16_t>& map, bool glyphArray) {
    struct Segment {
        uint16_t start, end;
        std::vector<uint16_t> glyphs;
    };
    std::vector<Segment> segs;
    for (auto [code, glyph] : map) {
        // This code belongs to the closing segment added after the loop.
        if (code == 0xFFFF) continue;
        if (!segs.empty() && segs.back().end + 1 == code &&
            (glyphArray || segs.back().glyphs.back() + 1 == glyph)) {
            segs.back().end = code;
            segs.back().glyphs.push_back(glyph);
        } else {
            segs.push_back({code, code, {glyph}});
        }
    }
    // The format requires a last segment ending at 0xFFFF. Its delta works out as 1, and 0xFFFF +
    // 1 wraps to glyph 0.
    segs.push_back({0xFFFF, 0xFFFF, {0}});
    size_t n = segs.size();
    std::vector<uint8_t> out;
    put16(out, 4);
    put16(out, 0);  // length, set below
    put16(out, 0);
    put16(out, static_cast<uint16_t>(2 * n));
    put16(out, 0);
    put16(out, 0);
    put16(out, 0);
    for (const Segment& s : segs) put16(out, s.end);
    put16(out, 0);
    for (const Segment& s : segs) put16(out, s.start);
    std::vector<uint16_t> array;
    for (const Segment& s : segs) {
        bool useArray = glyphArray && s.start != 0xFFFF;
        // Deltas work modulo 65536: start 0x41 with glyph 5 stores 0xFFC4, and adding 0x41 to that
        // gives 5 again. Array segments take 0, so their glyphs are used as stored.
        put16(out, useArray ? 0 : static_cast<uint16_t>(s.glyphs[0] - s.start));
    }
    for (size_t i = 0; i < n; ++i) {
        const Segment& s = segs[i];
        if (glyphArray && s.start != 0xFFFF) {
            // The offset counts in bytes from this very field: over the n - i range fields left,
            // this one included, then over the glyphs already in the array. With n = 3, i = 1 and
            // 4 glyphs stored it is 2 * (2 + 4) = 12. It must be computed before the segment's own
            // glyphs are added.
            put16(out, static_cast<uint16_t>(2 * (n - i + array.size())));
            array.insert(array.end(), s.glyphs.begin(), s.glyphs.end());
        } else {
            put16(out, 0);
        }
    }
    for (uint16_t g : array) put16(out, g);
    // The length is known only now, so it is patched over the placeholder at bytes 2 and 3.
    out[2] = static_cast<uint8_t>(out.size() >> 8);
    out[3] = static_cast<uint8_t>(out.size());
    return out;
}

// The size is fixed: 6 bytes of head and 256 glyph bytes make 262. Codes above 255 are ignored,
// and a glyph index keeps its low 8 bits.
std::vector<uint8_t> cmapFormat0(const std::map<uint16_t, uint16_t>& map) {
    std::vector<uint8_t> out;
    put16(out, 0);
    put16(out, 262);
    put16(out, 0);
    for (int c = 0; c < 256; ++c) {
        auto it = map.find(static_cast<uint16_t>(c));
        out.push_back(it == map.end() ? 0 : static_cast<uint8_t>(it->second));
    }
    return out;
}

std::vector<uint8_t> cmapFormat2(const std::map<uint16_t, uint16_t>& map) {
    // Sub-header 0 maps single bytes 0..255; each lead byte gets its own sub-header.
    std::map<int, std::map<int, uint16_t>> byLead;
    // The high byte is the lead: 0x8140 lands under lead 0x81, while 0x0041 lands under 0 and
    // counts as a single byte.
    for (auto [code, glyph] : map) byLead[code >> 8][code & 0xFF] = glyph;
    std::vector<int> leads;
    for (auto& [lead, codes] : byLead) {
        if (lead != 0) leads.push_back(lead);
    }
    std::vector<uint16_t> keys(256, 0);
    // A key is the byte offset of a sub-header, 8 bytes each, so the first lead gets 8 and the
    // second 16. Key 0 marks a single byte.
    for (size_t i = 0; i < leads.size(); ++i) keys[leads[i]] = static_cast<uint16_t>(8 * (i + 1));
    size_t subCount = leads.size() + 1;
    std::vector<uint8_t> out;
    put16(out, 2);
    put16(out, 0);
    put16(out, 0);
    for (uint16_t k : keys) put16(out, k);
    std::vector<uint16_t> array;
    for (size_t s = 0; s < subCount; ++s) {
        int lead = s == 0 ? 0 : leads[s - 1];
        // Indexing creates an empty entry when the map has no single-byte codes, so sub-header 0
        // is still written, with all its glyphs 0.
        const auto& codes = byLead[lead];
        put16(out, 0);    // firstCode
        put16(out, 256);  // entryCount
        put16(out, 0);    // idDelta
        // idRangeOffset counts from its own field to the sub-header's part of the array.
        size_t fieldPos = 6 + 512 + 8 * s + 6;
        // With one lead byte, sub-header 0 has its field at 524 and its array at 534, so it stores
        // 10; sub-header 1 has 532 and 1046 and stores 514.
        size_t arrayPos = 6 + 512 + 8 * subCount + 2 * array.size();
        put16(out, static_cast<uint16_t>(arrayPos - fieldPos));
        for (int low = 0; low < 256; ++low) {
            auto it = codes.find(low);
            array.push_back(it == codes.end() ? 0 : it->second);
        }
    }
    for (uint16_t g : array) put16(out, g);
    out[2] = static_cast<uint8_t>(out.size() >> 8);
    out[3] = static_cast<uint8_t>(out.size());
    return out;
}

// Maps a dense run: glyphs[i] belongs to firstCode + i, and a gap must be filled with glyph 0. The
// head takes 10 bytes.
std::vector<uint8_t> cmapFormat6(uint16_t firstCode, const std::vector<uint16_t>& glyphs) {
    std::vector<uint8_t> out;
    put16(out, 6);
    put16(out, static_cast<uint16_t>(10 + 2 * glyphs.size()));
    put16(out, 0);
    put16(out, firstCode);
    put16(out, static_cast<uint16_t>(glyphs.size()));
    for (uint16_t g : glyphs) put16(out, g);
    return out;
}

// Widens each byte to one 16-bit unit; the cast to unsigned keeps bytes above 0x7F from being
// sign-extended.
std::vector<uint8_t> utf16be(const std::string& ascii) {
    std::vector<uint8_t> out;
    for (char c : ascii) put16(out, static_cast<uint8_t>(c));
    return out;
}

// With x0 < x1 and y0 < y1 the corners run clockwise, y pointing up. Swapping the two x values
// reverses the direction, which lets an inner rectangle cut a hole under the nonzero winding rule.
Contour rectangle(int x0, int y0, int x1, int y1) {
    return {{x0, y0, true}, {x0, y1, true}, {x1, y1, true}, {x1, y0, true}};
}

namespace {

// Packs a tag into 32 bits, padding short ones with spaces: "cvt" gives 0x63767420. Characters
// after the fourth are ignored.
uint32_t tagValue(const std::string& tag) {
    uint32_t v = 0;
    for (int i = 0; i < 4; ++i)
        v = v << 8 | static_cast<uint8_t>(i < static_cast<int>(tag.size()) ? tag[i] : ' ');
    return v;
}

// Holds the largest values found over the glyphs, with simple and composite glyphs apart because
// maxp lists them separately.
struct Counts {
    int points = 0, contours = 0, compositePoints = 0, compositeContours = 0;
};

// Adds to the totals rather than setting them, so the caller starts both at zero. A composite
// contributes what its components hold, not its own contours. The depth limit ends the recursion
// when components refer back to each other, and a component index outside the glyph list adds
// nothing.
void countGlyph(const FontDesc& desc, const Glyph& g, int depth, int* points, int* contours) {
    if (depth > 10) return;
    if (g.components.empty()) {
        *contours += static_cast<int>(g.contours.size());
        for (const Contour& c : g.contours) *points += static_cast<int>(c.size());
        return;
    }
    for (const Component& c : g.components) {
        if (c.glyph < desc.glyphs.size())
            countGlyph(desc, desc.glyphs[c.glyph], depth + 1, points, contours);
    }
}

}  // namespace

std::vector<uint8_t> buildFont(const FontDesc& desc) {
    std::map<std::string, std::vector<uint8_t>> tables;
    // An explicit count may differ from the glyph list; loca and hmtx are then filled up with
    // empty entries to match it.
    uint16_t numGlyphs = desc.numGlyphs.value_or(static_cast<uint16_t>(desc.glyphs.size()));

    std::vector<uint8_t> glyf, loca;
    std::vector<uint32_t> offsets;
    Counts counts;
    for (const Glyph& g : desc.glyphs) {
        // Taken before the glyph is appended, since loca stores where each glyph starts.
        offsets.push_back(static_cast<uint32_t>(glyf.size()));
        std::vector<uint8_t> bytes = encodeGlyph(g);
        glyf.insert(glyf.end(), bytes.begin(), bytes.end());
        while (glyf.size() % 4) glyf.push_back(0);
        int p = 0, c = 0;
        countGlyph(desc, g, 0, &p, &c);
        if (g.components.empty()) {
            counts.points = std::max(counts.points, p);
            counts.contours = std::max(counts.contours, c);
        } else {
            counts.compositePoints = std::max(counts.compositePoints, p);
            counts.compositeContours = std::max(counts.compositeContours, c);
        }
    }
    // The extra last offset gives the final glyph its length, which a reader gets by subtracting
    // neighbouring entries.
    offsets.push_back(static_cast<uint32_t>(glyf.size()));
    while (offsets.size() < numGlyphs + 1u) offsets.push_back(static_cast<uint32_t>(glyf.size()));
    for (uint32_t o : offsets) {
        if (desc.longLoca) {
            put32(loca, o);
        } else {
            // The short form stores half the offset, which loses nothing because glyphs are padded
            // to four bytes: 12 is stored as 6. It reaches up to 131,070 bytes; a larger glyf
            // needs longLoca.
            put16(loca, o / 2);
        }
    }
    tables["glyf"] = glyf;
    tables["loca"] = loca;

    std::vector<uint8_t> head;
    put32(head, 0x00010000);
    put32(head, 0x00010000);
    put32(head, 0);
    put32(head, 0x5F0F3CF5);
    put16(head, 0x000B);
    put16(head, desc.unitsPerEm);
    // The created and modified dates, 8 bytes each.
    for (int i = 0; i < 16; ++i) head.push_back(0);
    for (int v : {desc.xMin, desc.yMin, desc.xMax, desc.yMax})
        put16(head, static_cast<uint16_t>(v));
    put16(head, 0);
    put16(head, 8);
    put16(head, 2);
    // Must agree with the form in which loca was written above, or a reader would misread every
    // glyph offset.
    put16(head, desc.longLoca ? 1 : 0);
    put16(head, 0);
    tables["head"] = head;

    // Zero in the description means a full metric for every glyph.
    uint16_t hmetrics = desc.numberOfHMetrics ? desc.numberOfHMetrics : numGlyphs;
    std::vector<uint8_t> hhea;
    put32(hhea, 0x00010000);
    // These 15 words put the metric count at byte 34, where the hhea layout expects it.
    for (int i = 0; i < 15; ++i) put16(hhea, 0);
    put16(hhea, hmetrics);
    tables["hhea"] = hhea;

    std::vector<uint8_t> hmtx;
    for (uint16_t i = 0; i < numGlyphs; ++i) {
        const Glyph* g = i < desc.glyphs.size() ? &desc.glyphs[i] : nullptr;
        // Glyphs from hmetrics on store only a side bearing and share the last advance: 5 glyphs
        // with 2 metrics take 2 * 4 + 3 * 2 = 14 bytes.
        if (i < hmetrics) put16(hmtx, g ? g->advance : 0);
        put16(hmtx, static_cast<uint16_t>(g ? g->lsb : 0));
    }
    tables["hmtx"] = hmtx;

    std::map<std::string, uint16_t> m = {
        {"numGlyphs", numGlyphs},
        {"maxPoints", static_cast<uint16_t>(counts.points)},
        {"maxContours", static_cast<uint16_t>(counts.contours)},
        {"maxCompositePoints", static_cast<uint16_t>(counts.compositePoints)},
        {"maxCompositeContours", static_cast<uint16_t>(counts.compositeContours)},
        {"maxZones", 2},
        {"maxTwilightPoints", 0},
        {"maxStorage", 0},
        {"maxFunctionDefs", 0},
        {"maxInstructionDefs", 0},
        {"maxStackElements", 0},
        {"maxSizeOfInstructions", 0},
        {"maxComponentElements", 0},
        {"maxComponentDepth", 0},
    };
    // Overrides come last, so a test can state limits that differ from the glyphs. Changing
    // numGlyphs here alters maxp alone, as the other tables are already sized.
    for (auto& [k, v] : desc.maxp) m[k] = v;
    std::vector<uint8_t> maxp;
    put32(maxp, 0x00010000);
    // This list fixes the field order of the table, because the map would give them
    // alphabetically. A name in desc.maxp that is not listed here has no effect.
    for (const char* k : {"numGlyphs", "maxPoints", "maxContours", "maxCompositePoints",
                          "maxCompositeContours", "maxZones", "maxTwilightPoints", "maxStorage",
                          "maxFunctionDefs", "maxInstructionDefs", "maxStackElements",
                          "maxSizeOfInstructions", "maxComponentElements", "maxComponentDepth"}) {
        put16(maxp, m[k]);
    }
    tables["maxp"] = maxp;

    tables["post"] = std::vector<uint8_t>(32, 0);
    // Makes the version 3.0, the form of post that carries no glyph names.
    tables["post"][1] = 3;
    tables["OS/2"] = std::vector<uint8_t>(86, 0);

    std::vector<uint8_t> name;
    put16(name, 0);
    put16(name, static_cast<uint16_t>(desc.names.size()));
    // Text storage begins after the 6-byte head and 12 bytes a record: two records put it at 30.
    // The offsets in the records count from there, not from the table's start.
    put16(name, static_cast<uint16_t>(6 + 12 * desc.names.size()));
    std::vector<uint8_t> storage;
    for (const NameRecord& r : desc.names) {
        put16(name, r.platform);
        put16(name, r.encoding);
        put16(name, r.language);
        put16(name, r.nameID);
        put16(name, static_cast<uint16_t>(r.text.size()));
        put16(name, static_cast<uint16_t>(storage.size()));
        storage.insert(storage.end(), r.text.begin(), r.text.end());
    }
    name.insert(name.end(), storage.begin(), storage.end());
    tables["name"] = name;

    std::vector<uint8_t> cmap;
    put16(cmap, 0);
    put16(cmap, static_cast<uint16_t>(desc.cmaps.size()));
    // Subtable offsets count from the start of cmap: with two subtables the first lies at 4 + 16 =
    // 20. The bytes must follow in the same order as the records.
    uint32_t at = 4 + 8 * static_cast<uint32_t>(desc.cmaps.size());
    for (const CmapSubtable& s : desc.cmaps) {
        put16(cmap, s.platform);
        put16(cmap, s.encoding);
        put32(cmap, at);
        at += static_cast<uint32_t>(s.bytes.size());
    }
    for (const CmapSubtable& s : desc.cmaps)
        cmap.insert(cmap.end(), s.bytes.begin(), s.bytes.end());
    tables["cmap"] = cmap;

    // An extra table replaces a generated one of the same tag. Omissions are applied afterwards,
    // so a tag in both lists ends up absent.
    for (auto& [tag, bytes] : desc.extra) tables[tag] = bytes;
    for (const std::string& tag : desc.omit) tables.erase(tag);

    // Directory in tag order, then the tables on 4-byte boundaries.
    std::vector<std::pair<uint32_t, const std::vector<uint8_t>*>> order;
    // The entries point into the tables map, which must not change from here on.
    for (auto& [tag, bytes] : tables) order.push_back({tagValue(tag), &bytes});
    std::sort(order.begin(), order.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<uint8_t> out;
    put32(out, 0x00010000);
    put16(out, static_cast<uint16_t>(order.size()));
    put16(out, 0);
    put16(out, 0);
    put16(out, 0);
    uint32_t offset = 12 + 16 * static_cast<uint32_t>(order.size());
    for (auto& [tag, bytes] : order) {
        put32(out, tag);
        put32(out, 0);
        put32(out, offset);
        put32(out, static_cast<uint32_t>(bytes->size()));
        // Rounds up to a multiple of four, so 86 bytes take 88. The loop that writes the tables
        // must pad in the same way or the offsets drift; the directory keeps the unpadded length.
        offset += (static_cast<uint32_t>(bytes->size()) + 3) & ~3u;
    }
    for (auto& [tag, bytes] : order) {
        out.insert(out.end(), bytes->begin(), bytes->end());
        while (out.size() % 4) out.push_back(0);
    }
    return out;
}

TempDir::TempDir() {
    const char* base = std::getenv("TMPDIR");
    std::string pattern = std::string(base && *base ? base : "/tmp") + "/olvane-XXXXXX";
    // mkdtemp writes the chosen name into its argument, so it needs a writable buffer with a
    // closing zero. An empty TMPDIR counts as unset.
    std::vector<char> buf(pattern.begin(), pattern.end());
    buf.push_back(0);
    if (!mkdtemp(buf.data())) throw std::runtime_error("mkdtemp failed");
    path_ = buf.data();
}

TempDir::~TempDir() {
    std::error_code ec;
    // The error_code form reports a failure through ec instead of throwing, which a destructor
    // must not do.
    std::filesystem::remove_all(path_, ec);
}

// Replaces an existing file of that name; throws when the file cannot be opened.
std::string TempDir::write(const std::string& name, const std::vector<uint8_t>& bytes) const {
    std::string file = path_ + "/" + name;
    FILE* f = std::fopen(file.c_str(), "wb");
    if (!f) throw std::runtime_error("cannot write " + file);
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
    return file;
}

}  // namespace ttf
