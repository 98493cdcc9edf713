// The end of a program's ELF image: where an appended experiment begins.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>

// Copies n bytes at `offset` of the file into dst; false when they are not all there.
using ReadAt = std::function<bool(std::uint64_t offset, void* dst, std::size_t n)>;

// The furthest end of the ELF header, the program header table, the section header table, the
// sections that occupy file bytes and the segments' file images, for a 32-bit or 64-bit ELF
// file of either byte order. Empty when the file is no ELF file, or when a table, a section or
// a segment lies beyond `file_size`.
std::optional<std::uint64_t> elf_image_end(std::uint64_t file_size, const ReadAt& read_at);
std::optional<std::uint64_t> elf_image_end(std::span<const std::uint8_t> file);
