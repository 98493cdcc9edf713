// The font record and the structures it holds, in the order hosts that read the record expect.
#pragma once

#include <cstdint>

#include "glyph/fd_interp.h"
#include "glyph/fd_memory.h"

inline constexpr int kFdMaxTables = 24;
inline constexpr int kFdMaxCmapTables = 16;
inline constexpr int kFdMaxLocaChunks = 4;
inline constexpr int kFdLocaChunkEntries = 16383;
inline constexpr int kFdPathSize = 128;
inline constexpr int kFdFaceNameSize = 80;

struct FD_TableEntry {
    uint32_t tag;
    uint32_t checkSum;
    uint32_t offset;
    uint32_t length;
    char tagText[5];
};

struct FD_TableDirectory {
    uint32_t version;
    uint16_t numTables;
    uint16_t searchRange;
    uint16_t entrySelector;
    uint16_t rangeShift;
    FD_TableEntry entries[kFdMaxTables];
};

struct FD_HeadTable {
    uint32_t version;
    uint32_t fontRevision;
    uint32_t checkSumAdjustment;
    uint32_t magicNumber;
    uint16_t flags;
    uint16_t unitsPerEm;
    uint8_t created[8];  // dates stay as stored
    uint8_t modified[8];
    int16_t xMin;
    int16_t yMin;
    int16_t xMax;
    int16_t yMax;
    uint16_t macStyle;
    uint16_t lowestRecPPEM;
    int16_t fontDirectionHint;
    int16_t indexToLocFormat;
    int16_t glyphDataFormat;
};

struct FD_HheaTable {
    uint32_t version;
    int16_t ascender;
    int16_t descender;
    int16_t lineGap;
    uint16_t advanceWidthMax;
    int16_t minLeftSideBearing;
    int16_t minRightSideBearing;
    int16_t xMaxExtent;
    int16_t caretSlopeRise;
    int16_t caretSlopeRun;
    int16_t caretOffset;
    int16_t reserved[4];
    int16_t metricDataFormat;
    uint16_t numberOfHMetrics;
};

struct FD_MaxpTable {
    uint32_t version;
    uint16_t numGlyphs;
    uint16_t maxPoints;  // raised by 2 for the phantom points
    uint16_t maxContours;
    uint16_t maxCompositePoints;  // raised by 2 as well
    uint16_t maxCompositeContours;
    uint16_t maxZones;
    uint16_t maxTwilightPoints;
    uint16_t maxStorage;
    uint16_t maxFunctionDefs;
    uint16_t maxInstructionDefs;
    uint16_t maxStackElements;
    uint16_t maxSizeOfInstructions;
    uint16_t maxComponentElements;
    uint16_t maxComponentDepth;
};

// 16 bytes as in the name block; the text is found by a checked offset into the storage.
struct FD_NameRecord {
    uint16_t platformID;
    uint16_t encodingID;
    uint16_t languageID;
    uint16_t nameID;
    uint16_t length;
    uint16_t offset;
    uint32_t textOffset;  // from the start of the storage
};

struct FD_NameState {
    uint16_t format;
    uint16_t count;
    uint16_t stringOffset;
    uint32_t storageSize;  // bytes of string storage behind the records
    FD_MemBlock block;
};

struct FD_CmapEncoding {
    uint16_t platformID;
    uint16_t encodingID;
    uint32_t offset;
    uint16_t format;
    uint16_t length;
};

struct FD_CmapFormat0 {
    uint16_t format;
    uint16_t length;
    uint16_t language;
    uint8_t glyphIdArray[256];
};

struct FD_CmapFormat2 {
    uint16_t format;
    uint16_t length;
    uint16_t language;
    uint32_t valueCount;  // 16-bit values in the block
    FD_MemBlock block;    // subHeaderKeys, subHeaders, glyph index array
};

struct FD_CmapFormat4 {
    uint16_t format;
    uint16_t length;
    uint16_t language;
    uint16_t segCountX2;
    uint16_t searchRange;
    uint16_t entrySelector;
    uint16_t rangeShift;
    uint16_t reservedPad;
    uint16_t glyphCount;  // entries of the glyph index array
    FD_MemBlock block;    // endCount, startCount, idDelta, idRangeOffset, glyph index array
};

struct FD_CmapState {
    uint16_t version;
    uint16_t numTables;
    FD_CmapEncoding encodings[kFdMaxCmapTables];
    uint16_t hasFormat0;
    uint16_t hasFormat2;
    uint16_t hasFormat4;
    FD_CmapFormat0 format0;
    FD_CmapFormat2 format2;
    FD_CmapFormat4 format4;
};

struct FD_LocaState {
    uint16_t format;  // 0 short, 1 long
    uint16_t chunkCount;
    uint32_t glyphCount;
    FD_MemBlock chunks[kFdMaxLocaChunks];
};

struct FD_HmtxState {
    uint16_t held;
    uint16_t longMetrics;
    uint16_t glyphCount;
    const uint8_t* longMetricArray;  // converted: advance u16, side bearing i16
    const uint8_t* sideBearingArray;
    uint16_t lastAdvance;
    int16_t lastSideBearing;
    FD_TableEntry entry;
    FD_MemBlock block;
};

struct FD_FaceInfo {
    char faceName[kFdFaceNameSize];
    uint16_t nameEncodingID;
    uint16_t headFlags;
    uint16_t unitsPerEm;
    uint16_t log2UnitsPerEm;
    int16_t xMin;
    int16_t yMin;
    int16_t xMax;
    int16_t yMax;
    uint16_t fixed32;     // 32, read by hosts only
    uint16_t fixed61442;  // 61442, read by hosts only
    uint16_t glyphCount;
    uint16_t pointCapacity;
    uint16_t contourCapacity;
    uint32_t outlineBufferSize;
};

struct FD_ScaleRecord {
    uint16_t flags;  // bit 0 flip y, bit 1 full matrix, bit 2 add offset
    uint16_t unitsPerEm;
    uint16_t originX;
    uint16_t originY;
    int32_t xScale;
    int32_t xyTerm;
    int32_t yxTerm;
    int32_t yScale;
    int32_t xOffset;
    int32_t yOffset;
};

struct FD_FontRecord {
    char path[kFdPathSize];
    uint16_t pixelHeight;
    uint16_t pixelWidth;
    FD_ScaleRecord scale;
    FD_TableDirectory directory;
    FD_HeadTable head;
    FD_HheaTable hhea;
    FD_MaxpTable maxp;
    uint8_t post[32];
    uint8_t os2[86];
    FD_NameState name;
    FD_CmapState cmap;
    FD_LocaState loca;
    FD_HmtxState hmtx;
    FD_TableEntry glyf;
    FD_FaceInfo face;
    const uint8_t* prep;
    uint32_t prepSize;
    FD_MemBlock prepBlock;
    uint16_t isOpen;
    FD_InterpState interp;
};
