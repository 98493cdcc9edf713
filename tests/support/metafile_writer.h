// Writes enhanced and Windows metafiles record by record, for the metafile players' fixtures.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "platform/gdi/dib.h"
#include "platform/gdi/types.h"

namespace test_support {

class EmfWriter {
public:
    // bounds in device pixels (corners included), frame in 0.01 mm; the reference device.
    EmfWriter(platform::gdi::RECT bounds, platform::gdi::RECT frame,
              platform::gdi::SIZE device = {320, 240},
              platform::gdi::SIZE millimeters = {320, 240});
    void set_palette_entries(std::uint32_t n) { palette_entries_ = n; }
    // A record of 32-bit fields.
    void record(std::uint32_t type, std::initializer_list<std::uint32_t> fields);
    // A record of raw bytes after its head, padded to four.
    void record_bytes(std::uint32_t type, const std::vector<std::uint8_t>& body);
    // EMR_STRETCHDIBITS of the whole DIB into (x, y, w, h).
    void stretch_dibits(int x, int y, int w, int h, const platform::gdi::Dib& dib,
                        std::uint32_t rop = 0x00CC0020);
    // EMR_STRETCHBLT from the DIB's (xs, ys, ws, hs), counted from its top row.
    void stretch_blt(int x, int y, int w, int h, const platform::gdi::Dib& dib, int xs, int ys,
                     int ws, int hs, std::uint32_t rop = 0x00CC0020);
    // EMR_EXTTEXTOUTW and A, with a width for each character unit (none when empty) and the
    // rectangle the options use.
    void ext_text_out_w(int x, int y, const std::u16string& text, const std::vector<int>& dx = {},
                        std::uint32_t options = 0, platform::gdi::RECT rect = {});
    void ext_text_out_a(int x, int y, const std::string& gbk, const std::vector<int>& dx = {},
                        std::uint32_t options = 0, platform::gdi::RECT rect = {});
    // A record of points after a zero bounds box and their count: 16-bit points for the
    // types from EMR_POLYBEZIER16 (85) on, 32-bit below.
    void points(std::uint32_t type, const std::vector<platform::gdi::POINT>& pts);
    // EMR_SETDIBITSTODEVICE of the whole DIB at (x, y), holding only `scans` rows from
    // start_scan (counted from the bottom row) on.
    void set_dibits_to_device(int x, int y, const platform::gdi::Dib& dib, int start_scan,
                              int scans);
    // Header, records, EMR_EOF; sizes and counts filled in.
    std::vector<std::uint8_t> finish();

private:
    platform::gdi::RECT bounds_, frame_;
    platform::gdi::SIZE device_, mm_;
    std::uint32_t palette_entries_ = 0;
    std::uint32_t records_ = 0;
    std::vector<std::uint8_t> body_;
};

class WmfWriter {
public:
    // A record of 16-bit parameters, as stored (reverse order where the record takes it).
    void record(std::uint16_t function, std::initializer_list<std::uint16_t> params);
    void record_bytes(std::uint16_t function, const std::vector<std::uint8_t>& params);
    // META_STRETCHDIB of the whole DIB into (x, y, w, h).
    void stretch_dib(int x, int y, int w, int h, const platform::gdi::Dib& dib,
                     std::uint32_t rop = 0x00CC0020);
    // META_DIBSTRETCHBLT from the DIB's (xs, ys, ws, hs), counted from its top row.
    void dib_stretch_blt(int x, int y, int w, int h, const platform::gdi::Dib& dib, int xs, int ys,
                         int ws, int hs, std::uint32_t rop = 0x00CC0020);
    // META_EXTTEXTOUT with a width for each byte (none when empty).
    void ext_text_out(int x, int y, const std::string& gbk, const std::vector<int>& dx = {},
                      std::uint16_t options = 0, platform::gdi::RECT rect = {});
    // META_SETDIBTODEV of the whole DIB at (x, y), holding `scans` rows from start_scan on.
    void set_dib_to_dev(int x, int y, const platform::gdi::Dib& dib, int start_scan, int scans);
    void objects(std::uint16_t n) { objects_ = n; }
    // The metafile header, the records and META_EOF.
    std::vector<std::uint8_t> finish() const;
    // The same behind a placeable head with the box and units per inch.
    std::vector<std::uint8_t> finish_placeable(std::int16_t left, std::int16_t top,
                                               std::int16_t right, std::int16_t bottom,
                                               std::uint16_t inch = 1440) const;

private:
    std::vector<std::uint8_t> body_;
    std::uint32_t largest_ = 3;
    std::uint16_t objects_ = 0;
};

}  // namespace test_support
