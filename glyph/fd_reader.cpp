/*
 * Opens a font file into an FD_FontRecord and answers later requests for glyph ranges and metrics.
 * FD_OpenFont runs openSteps, which reads the directory first and then table after table, then
 * derives the face information, the scale and the interpreter from what was read. Any step that
 * fails makes FD_OpenFont release the whole record, so the readers return without cleaning up.
 * Glyph ranges come from the loca chunks in memory; metrics come from memory too, or from the file
 * when the table was not held.
 */
#include "glyph/fd_reader.h"

#include <cstring>

#include "glyph/fd_bytes.h"
#include "glyph/fd_cmap.h"
#include "glyph/fd_file.h"
#include "glyph/fd_scale.h"
#include "platform/base/byte_reader.h"

namespace {

// The entries are read in sequence right after the 12-byte header, so no other read of the file
// may come between them.
int readDirectory(FD_FontRecord* font, FD_File* file) {
    uint8_t head[12];
    if (!file->readAt(0, head, sizeof head)) return 0;
    FD_TableDirectory& dir = font->directory;
    platform::base::ByteReader in(head);
    dir.version = in.u32_be();
    dir.numTables = in.u16_be();
    dir.searchRange = in.u16_be();
    dir.entrySelector = in.u16_be();
    dir.rangeShift = in.u16_be();
    // The entries array has a fixed size, so a font with more tables is refused rather than cut
    // short.
    if (dir.numTables > kFdMaxTables) return 0;
    for (int i = 0; i < dir.numTables; ++i) {
        uint8_t raw[16];
        if (!file->read(raw, sizeof raw)) return 0;
        FD_TableEntry& e = dir.entries[i];
        platform::base::ByteReader entry(raw);
        e.tag = entry.u32_be();
        e.checkSum = entry.u32_be();
        e.offset = entry.u32_be();
        e.length = entry.u32_be();
        std::memcpy(e.tagText, raw, 4);
        e.tagText[4] = 0;
    }
    return 1;
}

// Reads a fixed-size copy of a table from its offset.
int readTable(FD_FontRecord* font, FD_File* file, uint32_t tag, uint8_t* out, uint32_t size) {
    FD_TableEntry entry;
    if (!FD_FindTable(&font->directory, tag, &entry)) return 0;
    return file->readAt(entry.offset, out, size);
}

// All five tables are required. The first three share the buffer b, so the fields of one must be
// taken out before the next is read.
int readFixedTables(FD_FontRecord* font, FD_File* file) {
    uint8_t b[86];
    if (!readTable(font, file, FD_Tag("head"), b, 54)) return 0;
    FD_HeadTable& h = font->head;
    platform::base::ByteReader head({b, 54});
    h.version = head.u32_be();
    h.fontRevision = head.u32_be();
    h.checkSumAdjustment = head.u32_be();
    h.magicNumber = head.u32_be();
    h.flags = head.u16_be();
    h.unitsPerEm = head.u16_be();
    head.bytes(h.created, 8);
    head.bytes(h.modified, 8);
    h.xMin = head.i16_be();
    h.yMin = head.i16_be();
    h.xMax = head.i16_be();
    h.yMax = head.i16_be();
    h.macStyle = head.u16_be();
    h.lowestRecPPEM = head.u16_be();
    h.fontDirectionHint = head.i16_be();
    h.indexToLocFormat = head.i16_be();
    h.glyphDataFormat = head.i16_be();

    if (!readTable(font, file, FD_Tag("hhea"), b, 36)) return 0;
    FD_HheaTable& hh = font->hhea;
    hh.version = FD_Be32(b);
    int16_t* fields[] = {&hh.ascender,           &hh.descender,           &hh.lineGap,
                         &hh.minLeftSideBearing, &hh.minRightSideBearing, &hh.xMaxExtent,
                         &hh.caretSlopeRise,     &hh.caretSlopeRun,       &hh.caretOffset,
                         &hh.reserved[0],        &hh.reserved[1],         &hh.reserved[2],
                         &hh.reserved[3],        &hh.metricDataFormat};
    int at = 4;
    // The order of the array is the order in the table: lineGap is read at 8, minLeftSideBearing
    // at 12 and metricDataFormat at 32. The two unsigned fields at 10 and 34 are read apart.
    for (int16_t* f : fields) {
        *f = FD_BeI16(b + at);
        at += at == 8 ? 4 : 2;  // advanceWidthMax follows lineGap
    }
    hh.advanceWidthMax = FD_Be16(b + 10);
    hh.numberOfHMetrics = FD_Be16(b + 34);

    if (!readTable(font, file, FD_Tag("maxp"), b, 32)) return 0;
    FD_MaxpTable& m = font->maxp;
    m.version = FD_Be32(b);
    uint16_t* counts[] = {&m.numGlyphs,
                          &m.maxPoints,
                          &m.maxContours,
                          &m.maxCompositePoints,
                          &m.maxCompositeContours,
                          &m.maxZones,
                          &m.maxTwilightPoints,
                          &m.maxStorage,
                          &m.maxFunctionDefs,
                          &m.maxInstructionDefs,
                          &m.maxStackElements,
                          &m.maxSizeOfInstructions,
                          &m.maxComponentElements,
                          &m.maxComponentDepth};
    // The counts lie two bytes apart from offset 4, numGlyphs first and maxComponentDepth last at
    // 30.
    for (int i = 0; i < 14; ++i) *counts[i] = FD_Be16(b + 4 + 2 * i);
    // Room for the two phantom points of the hinting interpreter.
    m.maxPoints = static_cast<uint16_t>(m.maxPoints + 2);
    m.maxCompositePoints = static_cast<uint16_t>(m.maxCompositePoints + 2);

    if (!readTable(font, file, FD_Tag("post"), font->post, 32)) return 0;
    if (!readTable(font, file, FD_Tag("OS/2"), font->os2, 86)) return 0;
    return 1;
}

// Fills one block with the records, widened from 12 to 16 bytes by textOffset, and the text
// storage behind them. chooseFaceName relies on this layout.
int readName(FD_FontRecord* font, FD_File* file) {
    FD_TableEntry entry;
    if (!FD_FindTable(&font->directory, FD_Tag("name"), &entry)) return 0;
    uint8_t head[6];
    if (!file->readAt(entry.offset, head, sizeof head)) return 0;
    FD_NameState& name = font->name;
    platform::base::ByteReader in(head);
    name.format = in.u16_be();
    name.count = in.u16_be();
    name.stringOffset = in.u16_be();
    uint64_t count = name.count;
    // The 64-bit count keeps these sums from overflowing, and the first test keeps storageSize
    // from wrapping. A table of 500 bytes with 10 records has 500 - 120 - 6 = 374 bytes of storage
    // and takes a block of 160 + 374 = 534.
    if (count * 12 + 6 > entry.length || entry.length + count * 4 > kFdBlockLimit) return 0;
    name.storageSize = static_cast<uint32_t>(entry.length - count * 12 - 6);
    if (!FD_AllocBlock(&name.block, static_cast<uint32_t>(count * 16 + name.storageSize))) {
        return 0;
    }
    auto* records = static_cast<uint8_t*>(name.block.pData);
    for (uint32_t i = 0; i < count; ++i) {
        uint8_t raw[12];
        if (!file->read(raw, sizeof raw)) return 0;
        platform::base::ByteReader in(raw);
        FD_NameRecord r;
        r.platformID = in.u16_be();
        r.encodingID = in.u16_be();
        r.languageID = in.u16_be();
        r.nameID = in.u16_be();
        r.length = in.u16_be();
        r.offset = in.u16_be();
        r.textOffset = r.offset;
        // The stride of 16 is fixed here, in nameRecord and in the text offset of chooseFaceName,
        // so FD_NameRecord must keep that size.
        std::memcpy(records + 16 * i, &r, sizeof r);
    }
    // The storage is taken to follow the records; stringOffset is not consulted.
    return file->read(records + count * 16, name.storageSize);
}

// Holds the glyph offsets as 32-bit values in chunks, whatever the width in the file. Needs head
// for the format and maxp for the glyph count. Short entries stay as stored; locaEntry doubles
// them.
int readLoca(FD_FontRecord* font, FD_File* file) {
    FD_LocaState& loca = font->loca;
    loca.format = font->head.indexToLocFormat != 0 ? 1 : 0;
    loca.glyphCount = font->maxp.numGlyphs;
    // One entry more than there are glyphs, since a glyph ends where the next one starts.
    uint32_t entries = loca.glyphCount + 1;
    if (entries >= 65532) return 0;
    FD_TableEntry entry;
    if (!FD_FindTable(&font->directory, FD_Tag("loca"), &entry)) return 0;
    loca.chunkCount =
        static_cast<uint16_t>((entries + kFdLocaChunkEntries - 1) / kFdLocaChunkEntries);
    uint32_t entrySize = loca.format ? 4 : 2;
    uint8_t raw[kFdLocaChunkEntries * 4];
    for (uint32_t c = 0; c < loca.chunkCount; ++c) {
        uint32_t first = c * kFdLocaChunkEntries;
        uint32_t n = entries - first < kFdLocaChunkEntries ? entries - first : kFdLocaChunkEntries;
        // The block must be zeroed: a first chunk that is skipped below is used as it is, and a
        // glyph whose start and end are both zero loads as empty.
        if (!FD_AllocBlock(&loca.chunks[c], n * 4)) return 0;
        if (!file->readAt(entry.offset + first * entrySize, raw, n * entrySize)) {
            // A long table whose first chunk is unreadable keeps zero entries there.
            if (loca.format == 1 && c == 0) continue;
            return 0;
        }
        auto* out = static_cast<uint32_t*>(loca.chunks[c].pData);
        for (uint32_t i = 0; i < n; ++i) {
            out[i] = loca.format ? FD_Be32(raw + 4 * i) : FD_Be16(raw + 2 * i);
        }
    }
    return 1;
}

// Tries to hold the whole table in memory. If it is over the limit or no block can be had, only
// the last long metric is read, and FD_GetMetrics goes to the file for the rest.
int setUpHmtx(FD_FontRecord* font, FD_File* file) {
    FD_HmtxState& h = font->hmtx;
    uint16_t glyphs = font->maxp.numGlyphs;
    uint16_t metrics = font->hhea.numberOfHMetrics;
    if (glyphs == 0 || metrics == 0) return 0;
    if (!FD_FindTable(&font->directory, FD_Tag("hmtx"), &h.entry)) return 0;
    // Clipping to the glyph count keeps glyphs - longMetrics below from wrapping. As neither count
    // is zero, there is a last long metric to read.
    h.longMetrics = metrics < glyphs ? metrics : glyphs;
    h.glyphCount = glyphs;
    // With 100 glyphs and 80 long metrics this is 320 + 40 = 360 bytes; the side bearings start at
    // 320 and the last long metric at 316.
    uint32_t bytes = h.longMetrics * 4u + (glyphs - h.longMetrics) * 2u;
    if (bytes <= kFdBlockLimit && FD_AllocBlock(&h.block, bytes)) {
        auto* p = static_cast<uint8_t*>(h.block.pData);
        if (!file->readAt(h.entry.offset, p, bytes)) return 0;
        // Converts the big-endian values in place once, so that later requests can use FD_Load16
        // and FD_LoadI16 directly.
        for (uint32_t i = 0; i < bytes / 2; ++i) FD_Store16(p + 2 * i, FD_Be16(p + 2 * i));
        h.longMetricArray = p;
        h.sideBearingArray = p + h.longMetrics * 4u;
        h.lastAdvance = FD_Load16(p + (h.longMetrics - 1) * 4u);
        h.lastSideBearing = FD_LoadI16(p + (h.longMetrics - 1) * 4u + 2);
        h.held = 1;
        return 1;
    }
    uint8_t last[4];
    if (!file->readAt(h.entry.offset + h.longMetrics * 4u - 4, last, 4)) return 0;
    h.lastAdvance = FD_Be16(last);
    h.lastSideBearing = FD_BeI16(last + 2);
    return 1;
}

// A missing or empty table counts as success, because a font may do without a control value
// program. One that is present but too large or unreadable fails the open.
int readPrep(FD_FontRecord* font, FD_File* file) {
    FD_TableEntry entry;
    if (!FD_FindTable(&font->directory, FD_Tag("prep"), &entry) || entry.length == 0) return 1;
    if (entry.length > kFdBlockLimit) return 0;
    if (!FD_AllocBlock(&font->prepBlock, entry.length)) return 0;
    if (!file->readAt(entry.offset, font->prepBlock.pData, entry.length)) return 0;
    font->prep = static_cast<const uint8_t*>(font->prepBlock.pData);
    font->prepSize = entry.length;
    return 1;
}

// Copies the record out of the byte block; the pointer returned is out itself, not one into the
// block.
const FD_NameRecord* nameRecord(const FD_NameState& name, uint32_t i, FD_NameRecord* out) {
    std::memcpy(out, static_cast<const uint8_t*>(name.block.pData) + 16 * i, sizeof *out);
    return out;
}

// Takes the full name (nameID 4) of platform 3. The highest encodingID wins, and the later record
// on a tie: with encodings 1, 10, 1 the second is taken, with 1, 1 also the second. If none fits,
// the name stays empty.
void chooseFaceName(FD_FontRecord* font) {
    FD_FaceInfo& face = font->face;
    std::memset(face.faceName, 0, sizeof face.faceName);
    face.nameEncodingID = 0;
    const FD_NameState& name = font->name;
    if (name.block.pData == nullptr) return;
    int best = -1;
    FD_NameRecord r;
    for (uint32_t i = 0; i < name.count; ++i) {
        nameRecord(name, i, &r);
        if (r.platformID != 3 || r.nameID != 4) continue;
        // A record whose text lies outside the storage is taken as absent.
        if (static_cast<uint64_t>(r.textOffset) + r.length > name.storageSize) continue;
        if (best < 0 || r.encodingID >= face.nameEncodingID) {
            best = static_cast<int>(i);
            face.nameEncodingID = r.encodingID;
        }
    }
    if (best < 0) return;
    nameRecord(name, static_cast<uint32_t>(best), &r);
    // The text lies behind the 16-byte records, and the check in the loop has shown that offset
    // plus length stays inside the storage.
    const uint8_t* text =
        static_cast<const uint8_t*>(name.block.pData) + name.count * 16u + r.textOffset;
    int n = 0;
    // Zero bytes are skipped: one-byte characters of a 16-bit text become single bytes.
    for (uint32_t i = 0; i < r.length && n < 77; ++i) {
        if (text[i] != 0) face.faceName[n++] = static_cast<char>(text[i]);
    }
}

void buildFaceInfo(FD_FontRecord* font) {
    FD_FaceInfo& face = font->face;
    chooseFaceName(font);
    face.headFlags = font->head.flags;
    face.unitsPerEm = font->head.unitsPerEm;
    face.log2UnitsPerEm = 0;
    // Only an exact power of two is found: 2048 gives 11, while 1000 leaves 0.
    for (uint16_t k = 0; k < 16; ++k) {
        if (face.unitsPerEm == (1u << k)) face.log2UnitsPerEm = k;
    }
    face.xMin = font->head.xMin;
    face.yMin = font->head.yMin;
    face.xMax = font->head.xMax;
    face.yMax = font->head.yMax;
    face.fixed32 = 32;
    face.fixed61442 = 61442;
    face.glyphCount = font->maxp.numGlyphs;
    const FD_MaxpTable& m = font->maxp;
    // Simple and composite glyphs share one buffer, so the larger limit counts. The point limits
    // already include the two added in readFixedTables: 100 points in the font and 10 contours,
    // with smaller composite limits, give capacities of 110 and 14 and a buffer of 990 + 56 + 256
    // = 1302 bytes.
    uint16_t points = m.maxPoints > m.maxCompositePoints ? m.maxPoints : m.maxCompositePoints;
    uint16_t contours =
        m.maxContours > m.maxCompositeContours ? m.maxContours : m.maxCompositeContours;
    face.pointCapacity = static_cast<uint16_t>(points + 8);
    face.contourCapacity = static_cast<uint16_t>(contours + 4);
    face.outlineBufferSize = face.pointCapacity * 9u + face.contourCapacity * 4u + 256u;
}

// The directory must come first, as the table lookups go through it, and the fixed tables next:
// readLoca needs head and maxp, and setUpHmtx needs maxp and hhea.
int openSteps(FD_FontRecord* font, FD_File* file) {
    if (!file->open(font->path)) return 0;
    if (!readDirectory(font, file)) return 0;
    if (!readFixedTables(font, file)) return 0;
    if (!readName(font, file)) return 0;
    if (!FD_ReadCmap(font, file)) return 0;
    if (!readLoca(font, file)) return 0;
    if (!setUpHmtx(font, file)) return 0;
    if (!FD_FindTable(&font->directory, FD_Tag("glyf"), &font->glyf)) return 0;
    return readPrep(font, file);
}

}  // namespace

// The first entry with the tag wins. When there is none, entry is zeroed, not left as it was. The
// second loop bound matters after a refused directory, whose numTables can be larger than the
// array.
int FD_FindTable(const FD_TableDirectory* directory, uint32_t tag, FD_TableEntry* entry) {
    for (int i = 0; i < directory->numTables && i < kFdMaxTables; ++i) {
        if (directory->entries[i].tag == tag) {
            *entry = directory->entries[i];
            return 1;
        }
    }
    *entry = FD_TableEntry{};
    return 0;
}

// The record's blocks must be null or valid on entry, since a failed open frees them. The readers
// overwrite block pointers without freeing them, so an open record has to be released before it is
// opened again.
int FD_OpenFont(FD_FontRecord* font, const char* path, uint16_t pixelHeight, uint16_t pixelWidth) {
    font->pixelHeight = pixelHeight;
    font->pixelWidth = pixelWidth;
    font->isOpen = 0;
    // The bounded length also stops at kFdPathSize for a path without an end in that range, and
    // the copy below always has room for the terminating zero.
    if (path == nullptr || strnlen(path, kFdPathSize) >= kFdPathSize - 1) return 0;
    std::memcpy(font->path, path, strnlen(path, kFdPathSize) + 1);
    {
        FD_File file;
        if (!openSteps(font, &file)) {
            FD_ReleaseFont(font);
            return 0;
        }
    }
    font->isOpen = 1;
    font->pixelHeight = pixelHeight;
    font->pixelWidth = pixelWidth;
    buildFaceInfo(font);
    FD_BuildScale(&font->scale, pixelHeight, pixelWidth, font->head.xMin, font->head.yMin,
                  font->head.unitsPerEm);
    // A font whose hinting cannot be set up is used without it.
    if (!FD_InterpSetup(font, &font->interp)) FD_InterpRelease(&font->interp);
    return 1;
}

// Also works on a record that openSteps left half filled: blocks not yet allocated are null. The
// two metric arrays point into the hmtx block, so they are cleared along with it.
void FD_ReleaseFont(FD_FontRecord* font) {
    FD_FreeBlock(&font->prepBlock);
    font->prep = nullptr;
    font->prepSize = 0;
    FD_InterpRelease(&font->interp);
    FD_FreeBlock(&font->name.block);
    FD_FreeBlock(&font->hmtx.block);
    font->hmtx.held = 0;
    font->hmtx.longMetricArray = nullptr;
    font->hmtx.sideBearingArray = nullptr;
    // Goes over the whole array rather than chunkCount, as a failed readLoca may have set the
    // count before allocating all of them.
    for (FD_MemBlock& chunk : font->loca.chunks) FD_FreeBlock(&chunk);
    font->loca.chunkCount = 0;
    FD_ReleaseCmap(&font->cmap);
    font->isOpen = 0;
}

static uint32_t locaEntry(const FD_LocaState& loca, uint32_t i) {
    const FD_MemBlock& chunk = loca.chunks[i / kFdLocaChunkEntries];
    uint32_t v = static_cast<const uint32_t*>(chunk.pData)[i % kFdLocaChunkEntries];
    // The short format stores half the byte offset: 600 stands for byte 1200.
    return loca.format ? v : v * 2;
}

// Needs an open font, as the chunks are read without a check. The entry after the last glyph
// exists, so glyph + 1 stays in the table. The range may be empty or reversed; the loader treats
// both as an empty glyph.
int FD_GetGlyphRange(const FD_FontRecord* font, uint16_t glyph, uint32_t* start, uint32_t* next) {
    if (glyph >= font->loca.glyphCount) return 0;
    *start = locaEntry(font->loca, glyph);
    *next = locaEntry(font->loca, glyph + 1u);
    return 1;
}

// Glyphs past the long metrics share the last advance and have only a side bearing of their own.
// With 80 long metrics, glyph 85 takes side bearing 5, which in the file lies 320 + 10 bytes into
// the table. On 0 the outputs are left as they were.
int FD_GetMetrics(const FD_FontRecord* font, uint16_t glyph, uint16_t* advance, int16_t* lsb,
                  FD_File* file) {
    const FD_HmtxState& h = font->hmtx;
    if (glyph >= h.glyphCount || h.longMetrics == 0) return 0;
    if (h.held) {
        if (glyph < h.longMetrics) {
            *advance = FD_Load16(h.longMetricArray + 4u * glyph);
            *lsb = FD_LoadI16(h.longMetricArray + 4u * glyph + 2);
        } else {
            *advance = h.lastAdvance;
            *lsb = FD_LoadI16(h.sideBearingArray + 2u * (glyph - h.longMetrics));
        }
        return 1;
    }
    FD_File own;
    // A caller that already has the font open passes its file to save an open per request;
    // otherwise the file is opened for this call alone.
    if (file == nullptr || !file->isOpen()) {
        if (!own.open(font->path)) return 0;
        file = &own;
    }
    uint8_t raw[4];
    if (glyph < h.longMetrics) {
        if (!file->readPositioned(h.entry.offset + 4u * glyph, raw, 4)) return 0;
        *advance = FD_Be16(raw);
        *lsb = FD_BeI16(raw + 2);
    } else {
        uint32_t at = h.entry.offset + 4u * h.longMetrics + 2u * (glyph - h.longMetrics);
        if (!file->readPositioned(at, raw, 2)) return 0;
        *advance = h.lastAdvance;
        *lsb = FD_BeI16(raw);
    }
    return 1;
}
