/*
 * Copies one face of a collection into a font of its own: the face's directory is rebuilt entry by
 * entry while the table bytes gather in a second buffer, which is appended at the end. Sizes are
 * checked before each part is read, and a failed check gives an empty result.
 */
#include "tests/support/ttf_collection.h"

#include "platform/base/byte_order.h"
#include "platform/base/whole_file.h"
#include "tests/support/ttf_writer.h"

namespace ttf {

namespace {

// Does no range check; callers compare against d.size() first.
uint32_t be32(const std::vector<uint8_t>& d, size_t at) {
    return platform::base::load_be32(d.data() + at);
}
uint16_t be16(const std::vector<uint8_t>& d, size_t at) {
    return platform::base::load_be16(d.data() + at);
}

}  // namespace

std::vector<uint8_t> extractCollectionFace(const std::string& path, int index) {
    const std::vector<uint8_t> d = platform::base::read_whole_file(path).bytes;
    if (d.size() < 12 || be32(d, 0) != 0x74746366) return {};  // 'ttcf'
    uint32_t faces = be32(d, 8);
    if (index < 0 || static_cast<uint32_t>(index) >= faces || d.size() < 16 + 4 * faces) return {};
    size_t base = be32(d, 12 + 4 * static_cast<size_t>(index));
    if (base + 12 > d.size()) return {};
    uint16_t count = be16(d, base + 4);
    if (base + 12 + 16 * static_cast<size_t>(count) > d.size()) return {};
    std::vector<uint8_t> out(d.begin() + static_cast<long>(base),
                             d.begin() + static_cast<long>(base + 12));
    // Tables start right after the new directory: with 10 tables, at 12 + 160 = 172.
    uint32_t offset = 12 + 16 * static_cast<uint32_t>(count);
    std::vector<uint8_t> body;
    for (uint16_t i = 0; i < count; ++i) {
        size_t e = base + 12 + 16 * static_cast<size_t>(i);
        uint32_t from = be32(d, e + 8), length = be32(d, e + 12);
        if (static_cast<size_t>(from) + length > d.size()) return {};
        put32(out, be32(d, e));
        put32(out, be32(d, e + 4));
        // Offsets in the collection count from the start of its file, so each is replaced by the
        // table's new place.
        put32(out, offset + static_cast<uint32_t>(body.size()));
        // The length excludes the padding added below.
        put32(out, length);
        body.insert(body.end(), d.begin() + from, d.begin() + from + length);
        while (body.size() % 4) body.push_back(0);
    }
    out.insert(out.end(), body.begin(), body.end());
    return out;
}

}  // namespace ttf
