// The appended experiment: a container after the end of the program's own ELF image, holding
// the magic "vbdwin3.00", eight toolbar options and the experiment body with its groups
// reordered.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "kinemo/world/experiment_file.h"

inline constexpr char kAppendedMagic[] = "vbdwin3.00";
constexpr int kToolbarOptions = 8;

// The messages of the first activation.
inline constexpr char kMsgCannotOpenProgram[] = "不能打开这个程序文件 ,请检查这个文件是否已损坏。";
inline constexpr char kMsgInvalidProgram[] = "这是一个无效的实验程序。";
inline constexpr char kCaptionProgram[] = "提示";

// Bytes 4, 5 and 7 of the magic are not compared.
bool appended_magic_matches(std::span<const std::uint8_t> magic);

struct AppendedRead : ExperimentRead {
    // Options 1 to 8 at [0] to [7]; all zero unless status is kOk.
    std::array<std::int32_t, kToolbarOptions> toolbar_options{};
    std::uint64_t container_offset{};  // where the container starts in the program file
};

// Resets `world` and reads a container that starts at its magic. A container too short for
// the magic, or whose magic differs, gives kBadMagic; a bad body gives kInvalid or kNoMemory.
// On any status but kOk the world is left reset.
AppendedRead read_appended_bytes(std::span<const std::uint8_t> container, WorldCore& world);

// Resets `world`, then reads the container appended to the program file at `program_path`
// (the running program passes its own file): it starts at the end of the file's ELF image.
// kCannotOpen when the file cannot be read; kBadMagic when it is no ELF file or has nothing
// appended.
AppendedRead read_appended_program(const std::string& program_path, WorldCore& world);
