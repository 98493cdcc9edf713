/*
 * Decodes an ELF header and walks its section and program header tables, widening one running end
 * as it goes. The class byte selects a table of field offsets, and Fields reads numbers at those
 * offsets in the file's byte order. Ranges from the tables pass through span_end before they widen
 * the end, so one that leaves the file gives an empty result. Input comes through a callback, and
 * the overload for bytes in memory wraps a copying callback around the same walk.
 */
#include "kinemo/world/elf_end.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr std::uint32_t kShtNull = 0;
constexpr std::uint32_t kShtNobits = 8;  // occupies no file bytes (.bss)
constexpr std::uint16_t kPnXnum = 0xFFFF;

// Field offsets and entry sizes of one ELF class.
struct ElfClass {
    std::size_t header_size;
    std::size_t phoff, shoff, word;  // word: size of an offset field
    std::size_t ehsize, phentsize, phnum, shentsize, shnum;
    std::size_t ph_size, ph_offset, ph_filesz;
    std::size_t sh_size_min, sh_type, sh_offset, sh_size, sh_info;
};

// Values follow the member order of ElfClass by position, so a member added there needs a value at
// the same place in both rows. In the 32-bit row, for example, 28 and 32 are phoff and shoff, each
// 4 bytes wide.
constexpr ElfClass kElf32{52, 28, 32, 4, 40, 42, 44, 46, 48, 32, 4, 16, 40, 4, 16, 20, 28};
constexpr ElfClass kElf64{64, 32, 40, 8, 52, 54, 56, 58, 60, 56, 8, 32, 64, 4, 24, 32, 44};

// Borrows the bytes and checks no bounds: the caller must have filled the buffer up to at + n, and
// n may be at most 8.
class Fields {
public:
    Fields(const std::uint8_t* bytes, bool big_endian) : bytes_(bytes), big_(big_endian) {}

    std::uint64_t get(std::size_t at, std::size_t n) const {
        std::uint64_t v = 0;
        for (std::size_t i = 0; i < n; ++i) {
            const std::uint64_t b = bytes_[at + i];
            // The bytes 01 02 give 0x0102 in big-endian order and 0x0201 in little-endian order.
            v |= big_ ? b << (8 * (n - 1 - i)) : b << (8 * i);
        }
        return v;
    }

private:
    const std::uint8_t* bytes_;
    bool big_;
};

// offset + size, or empty when it overflows or passes the end of the file.
std::optional<std::uint64_t> span_end(std::uint64_t offset, std::uint64_t size,
                                      std::uint64_t file_size) {
    // Testing offset first keeps the subtraction from wrapping. In a file of 100 bytes, offset 90
    // with size 10 ends at 100 and passes, while size 20 exceeds the 10 bytes left.
    if (offset > file_size || size > file_size - offset) {
        return std::nullopt;
    }
    return offset + size;
}

}  // namespace

std::optional<std::uint64_t> elf_image_end(std::uint64_t file_size, const ReadAt& read_at) {
    std::uint8_t header[64]{};
    if (file_size < 16 || !read_at(0, header, 16)) {
        return std::nullopt;
    }
    if (std::memcmp(header,
                    "\x7F"
                    "ELF",
                    4) != 0 ||
        (header[5] != 1 && header[5] != 2)) {
        return std::nullopt;
    }
    const ElfClass* cls = header[4] == 1 ? &kElf32 : header[4] == 2 ? &kElf64 : nullptr;
    if (cls == nullptr || file_size < cls->header_size || !read_at(0, header, cls->header_size)) {
        return std::nullopt;
    }
    const bool big = header[5] == 2;
    const Fields h(header, big);
    const std::uint64_t phoff = h.get(cls->phoff, cls->word);
    const std::uint64_t shoff = h.get(cls->shoff, cls->word);
    const std::uint64_t phentsize = h.get(cls->phentsize, 2);
    const std::uint64_t shentsize = h.get(cls->shentsize, 2);
    std::uint64_t phnum = h.get(cls->phnum, 2);
    std::uint64_t shnum = h.get(cls->shnum, 2);
    std::uint64_t end = std::max<std::uint64_t>(h.get(cls->ehsize, 2), cls->header_size);
    if (end > file_size) {
        return std::nullopt;
    }

    std::uint8_t entry[64]{};
    auto read_entry = [&](std::uint64_t offset, std::size_t n) {
        return span_end(offset, n, file_size) && read_at(offset, entry, n);
    };
    // Extends the end over offset + size; false when that passes the end of the file.
    auto extend_end = [&](std::uint64_t offset, std::uint64_t size) {
        const auto span = span_end(offset, size, file_size);
        if (span) {
            end = std::max(end, *span);
        }
        return span.has_value();
    };

    // Section 0 holds the real counts when they do not fit the header's fields.
    if (shoff != 0 && (shnum == 0 || phnum == kPnXnum)) {
        if (shentsize < cls->sh_size_min || !read_entry(shoff, cls->sh_size_min)) {
            return std::nullopt;
        }
        const Fields s(entry, big);
        if (shnum == 0) {
            shnum = s.get(cls->sh_size, cls->word);
        }
        if (phnum == kPnXnum) {
            phnum = s.get(cls->sh_info, 4);
        }
    }

    if (shoff != 0 && shnum != 0) {
        // The order of the tests matters: the first rules out a zero divisor, the second keeps
        // shnum * shentsize within file_size, so the product cannot overflow. With 1000 bytes and
        // entries of 64, at most 15 pass.
        if (shentsize < cls->sh_size_min || shnum > file_size / shentsize ||
            !extend_end(shoff, shnum * shentsize)) {
            return std::nullopt;
        }
        for (std::uint64_t i = 0; i < shnum; ++i) {
            if (!read_entry(shoff + i * shentsize, cls->sh_size_min)) {
                return std::nullopt;
            }
            const Fields s(entry, big);
            const std::uint64_t type = s.get(cls->sh_type, 4);
            // A .bss section may state an offset and size that reach past the file, so counting it
            // would refuse a valid file.
            if (type == kShtNull || type == kShtNobits) {
                continue;
            }
            if (!extend_end(s.get(cls->sh_offset, cls->word), s.get(cls->sh_size, cls->word))) {
                return std::nullopt;
            }
        }
    }

    if (phoff != 0 && phnum != 0) {
        if (phentsize < cls->ph_size || phnum > file_size / phentsize ||
            !extend_end(phoff, phnum * phentsize)) {
            return std::nullopt;
        }
        for (std::uint64_t i = 0; i < phnum; ++i) {
            if (!read_entry(phoff + i * phentsize, cls->ph_size)) {
                return std::nullopt;
            }
            const Fields p(entry, big);
            // A segment counts with its size in the file; zero-filled memory beyond that has no
            // bytes here.
            if (!extend_end(p.get(cls->ph_offset, cls->word), p.get(cls->ph_filesz, cls->word))) {
                return std::nullopt;
            }
        }
    }
    return end;
}

std::optional<std::uint64_t> elf_image_end(std::span<const std::uint8_t> file) {
    return elf_image_end(file.size(), [file](std::uint64_t offset, void* dst, std::size_t n) {
        if (offset > file.size() || n > file.size() - offset) {
            return false;
        }
        std::memcpy(dst, file.data() + offset, n);
        return true;
    });
}
