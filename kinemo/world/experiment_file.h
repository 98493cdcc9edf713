// The experiment file (".exp"): the magic "qorin.y3.2" and the experiment body.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "kinemo/world/experiment_body.h"

inline constexpr char kExperimentMagic[] = "qorin.y3.2";

// The messages of the experiment file's reader.
inline constexpr char kMsgCannotOpenFile[] = "不能打开这个文件,请检查这个文件是否存在.";
inline constexpr char kCaptionCannotOpenFile[] = "warning";
inline constexpr char kMsgInvalidFile[] =
    "当前的版本不能打开这个版本的文件;或这是一个无效的实验文件.";
inline constexpr char kCaptionInvalidFile[] = "提示";
inline constexpr char kMsgNoMemory[] = "申请内存失败。";

struct ExperimentRead {
    ExperimentStatus status = ExperimentStatus::kCannotOpen;
    ExperimentPictures pictures;  // empty unless status is kOk
    BodyError error;              // why, when status is kBadMagic, kInvalid or kNoMemory
};

// Resets `world` and reads a whole experiment file's bytes into it. On any status but kOk the
// world is left reset and no pictures are returned.
ExperimentRead read_experiment_bytes(std::span<const std::uint8_t> bytes, WorldCore& world);

// Reads the file at `path` (a POSIX path) and then as read_experiment_bytes. When the file
// cannot be read the status is kCannotOpen and the world is left as it was.
ExperimentRead read_experiment_file(const std::string& path, WorldCore& world);
