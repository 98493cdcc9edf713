/*
 * Loads a font's character map and answers code-to-glyph questions from it. FD_ReadCmap reads the
 * encoding records and picks at most one subtable each of formats 0, 4 and 2; the read helpers
 * store them in native byte order behind the hasFormat flags. FD_CodeToGlyph then works from
 * memory alone, without the file, until FD_ReleaseCmap frees the blocks of formats 4 and 2.
 * Reading sets the flags but does not clear them first, so the state must arrive with them clear.
 */
#include "glyph/fd_cmap.h"

#include "glyph/fd_bytes.h"
#include "glyph/fd_file.h"
#include "glyph/fd_reader.h"

namespace {

// Converts n big-endian 16-bit values in place to native ones.
void convert16(uint8_t* p, uint32_t n) {
    for (uint32_t i = 0; i < n; ++i) FD_Store16(p + 2 * i, FD_Be16(p + 2 * i));
}

int readFormat0(FD_CmapState* cmap, FD_File* file, uint32_t at, const FD_CmapEncoding& enc) {
    uint8_t raw[262];
    if (!file->readAt(at, raw, sizeof raw)) return 0;
    FD_CmapFormat0& f = cmap->format0;
    f.format = FD_Be16(raw);
    f.length = FD_Be16(raw + 2);
    f.language = FD_Be16(raw + 4);
    if (f.format != enc.format || f.length != enc.length) return 0;
    for (int i = 0; i < 256; ++i) f.glyphIdArray[i] = raw[6 + i];
    cmap->hasFormat0 = 1;
    return 1;
}

int readFormat4(FD_CmapState* cmap, FD_File* file, uint32_t at) {
    uint8_t head[14];
    if (!file->readAt(at, head, sizeof head)) return 0;
    FD_CmapFormat4& f = cmap->format4;
    f.format = FD_Be16(head);
    f.length = FD_Be16(head + 2);
    f.language = FD_Be16(head + 4);
    f.segCountX2 = FD_Be16(head + 6);
    f.searchRange = FD_Be16(head + 8);
    f.entrySelector = FD_Be16(head + 10);
    f.rangeShift = FD_Be16(head + 12);
    int32_t segCount = f.segCountX2 / 2;
    // Counted in 16-bit words: 7 of header, 1 of padding, 4 per segment, and the rest is the glyph
    // array. Length 40 with segCountX2 4 gives 20 - 16 = 4 entries; a negative count means the
    // segments overrun the length.
    int32_t entries = f.length / 2 - (segCount * 4 + 8);
    if (entries < 0) return 0;
    uint32_t values = static_cast<uint32_t>(entries + segCount * 4);
    if (values * 2 > kFdBlockHardLimit) return 0;
    // The bytes read must be the whole subtable.
    if (14u + 2u + 4u * f.segCountX2 + 2u * static_cast<uint32_t>(entries) != f.length) return 0;
    f.glyphCount = static_cast<uint16_t>(entries);
    if (!FD_AllocBlock(&f.block, values * 2)) return 0;
    auto* p = static_cast<uint8_t*>(f.block.pData);
    uint32_t seg = static_cast<uint32_t>(segCount) * 2;
    // The padding word is kept out of the block, so the four segment arrays lie back to back and
    // lookupFormat4 can step from one to the next by segCount.
    uint8_t pad[2];
    // endCount, reservedPad, then startCount, idDelta, idRangeOffset and the glyph array.
    if (!file->read(p, seg) || !file->read(pad, 2) || !file->read(p + seg, values * 2 - seg)) {
        FD_FreeBlock(&f.block);
        return 0;
    }
    f.reservedPad = FD_Be16(pad);
    convert16(p, values);
    cmap->hasFormat4 = 1;
    return 1;
}

void readFormat2(FD_CmapState* cmap, FD_File* file, uint32_t at) {
    uint8_t head[6];
    if (!file->readAt(at, head, sizeof head)) return;
    FD_CmapFormat2& f = cmap->format2;
    f.format = FD_Be16(head);
    f.length = FD_Be16(head + 2);
    f.language = FD_Be16(head + 4);
    // 6 header bytes and 256 two-byte keys make 518, so lookupFormat2 finds a key for any high
    // byte.
    if (f.length < 518) return;
    uint32_t bytes = f.length - 6u;
    if (!FD_AllocBlock(&f.block, bytes)) return;
    if (!file->read(f.block.pData, bytes)) {
        FD_FreeBlock(&f.block);
        return;
    }
    f.valueCount = bytes / 2;
    convert16(static_cast<uint8_t*>(f.block.pData), f.valueCount);
    cmap->hasFormat2 = 1;
}

uint16_t value16(const FD_MemBlock& block, uint32_t index) {
    return FD_Load16(static_cast<const uint8_t*>(block.pData) + 2 * index);
}

uint16_t lookupFormat4(const FD_CmapFormat4& f, uint16_t code) {
    uint32_t segCount = f.segCountX2 / 2u;
    uint32_t total = segCount * 4 + f.glyphCount;
    for (uint32_t i = 0; i < segCount; ++i) {
        if (value16(f.block, i) < code) continue;
        uint16_t start = value16(f.block, segCount + i);
        if (start > code) return 0;
        uint16_t delta = value16(f.block, 2 * segCount + i);
        uint16_t rangeOffset = value16(f.block, 3 * segCount + i);
        // The sum wraps at 16 bits, so a large delta acts as a negative one: code 65 with delta
        // 65507 gives 36.
        if (rangeOffset == 0) return static_cast<uint16_t>(delta + code);
        // rangeOffset counts bytes from its own slot. With 2 segments, i 0, rangeOffset 4 and a
        // code one past start, 6 + 0 + 2 + 1 = 9: the second glyph entry, as the glyph array
        // begins at 8.
        uint32_t at = 3 * segCount + i + rangeOffset / 2u + (code - start);
        if (at >= total) return 0;  // outside the data read
        uint16_t v = value16(f.block, at);
        return v == 0 ? 0 : static_cast<uint16_t>(delta + v);
    }
    return 0;
}

uint16_t lookupFormat2(const FD_CmapFormat2& f, uint16_t code) {
    uint32_t key = value16(f.block, code >> 8);
    // The 8-byte subheader starts at byte 518 + key and must end before the subtable does, which
    // keeps the four reads below inside the block.
    if (key + 526 >= f.length) return 0;
    uint32_t sub = 256 + key / 2;
    uint16_t firstCode = value16(f.block, sub);
    uint16_t entryCount = value16(f.block, sub + 1);
    uint16_t delta = value16(f.block, sub + 2);
    uint16_t rangeOffset = value16(f.block, sub + 3);
    uint32_t low = code & 0xFF;
    if (low < firstCode || low >= static_cast<uint32_t>(firstCode) + entryCount) return 0;
    // Key 8 gives sub 260; with rangeOffset 10 and low two past firstCode, the entry is 263 + 5 +
    // 2 = 270.
    uint32_t at = sub + 3 + rangeOffset / 2u + (low - firstCode);
    if (at >= f.valueCount) return 0;  // outside the data read
    uint16_t v = value16(f.block, at);
    return v == 0 ? 0 : static_cast<uint16_t>(delta + v);
}

}  // namespace

int FD_ReadCmap(FD_FontRecord* font, FD_File* file) {
    FD_CmapState* cmap = &font->cmap;
    FD_TableEntry entry;
    if (!FD_FindTable(&font->directory, FD_Tag("cmap"), &entry)) return 0;
    uint8_t head[4];
    if (!file->readAt(entry.offset, head, sizeof head)) return 0;
    cmap->version = FD_Be16(head);
    cmap->numTables = FD_Be16(head + 2);
    if (cmap->numTables > kFdMaxCmapTables) return 0;
    uint8_t records[kFdMaxCmapTables * 8];
    // All records are read before the loop, because probing a subtable header moves the file
    // position.
    if (!file->read(records, cmap->numTables * 8u)) return 0;
    for (int i = 0; i < cmap->numTables; ++i) {
        FD_CmapEncoding& enc = cmap->encodings[i];
        enc.platformID = FD_Be16(records + 8 * i);
        enc.encodingID = FD_Be16(records + 8 * i + 2);
        enc.offset = FD_Be32(records + 8 * i + 4);
        uint8_t sub[4];
        // A subtable whose header cannot be read is of no format the engine takes.
        if (file->readAt(entry.offset + enc.offset, sub, sizeof sub)) {
            enc.format = FD_Be16(sub);
            enc.length = FD_Be16(sub + 2);
        } else {
            enc.format = 0xFFFF;
        }
    }
    // The first match in record order wins; formats 4 and 2 count only under platform 3, format 0
    // under any.
    auto find = [&](bool platform3, uint16_t format) -> const FD_CmapEncoding* {
        for (int i = 0; i < cmap->numTables; ++i) {
            const FD_CmapEncoding& enc = cmap->encodings[i];
            if (enc.format == format && (!platform3 || enc.platformID == 3)) return &enc;
        }
        return nullptr;
    };
    if (const FD_CmapEncoding* enc = find(false, 0)) {
        if (!readFormat0(cmap, file, entry.offset + enc->offset, *enc)) return 0;
    }
    if (const FD_CmapEncoding* enc = find(true, 4)) {
        if (!readFormat4(cmap, file, entry.offset + enc->offset)) {
            FD_ReleaseCmap(cmap);
            return 0;
        }
    }
    // A format 2 that fails to load is tolerated if another format is present, while a failure in
    // format 0 or 4 fails the whole read. A font with none of the three still returns 1.
    if (const FD_CmapEncoding* enc = find(true, 2)) {
        readFormat2(cmap, file, entry.offset + enc->offset);
        if (!cmap->hasFormat2 && !cmap->hasFormat4 && !cmap->hasFormat0) return 0;
    }
    return 1;
}

void FD_ReleaseCmap(FD_CmapState* cmap) {
    FD_FreeBlock(&cmap->format2.block);
    FD_FreeBlock(&cmap->format4.block);
    cmap->hasFormat2 = 0;
    cmap->hasFormat4 = 0;
}

// Only one format is asked: a code that format 4 maps to 0 is not tried again in format 2 or 0.
uint16_t FD_CodeToGlyph(const FD_FontRecord* font, uint16_t code) {
    const FD_CmapState& cmap = font->cmap;
    if (cmap.hasFormat4) return lookupFormat4(cmap.format4, code);
    if (cmap.hasFormat2) return lookupFormat2(cmap.format2, code);
    if (cmap.hasFormat0) return code > 255 ? 0 : cmap.format0.glyphIdArray[code];
    return 0;
}
