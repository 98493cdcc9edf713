// The experiment body: the world tables, variables, programs, texts and pictures as an
// experiment file and the appended experiment store them. The two differ only in the order of
// the leading groups; every group reads the same way in both.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "kinemo/world/world.h"
#include "platform/base/byte_reader.h"

// Stored sizes and limits of the layout.
constexpr int kMagicLen = 10;
constexpr int kMaxStoredText = 1999;  // bytes of a text, its terminating zero not counted
constexpr std::size_t kSObjStored = 480;
constexpr std::size_t kGuDingDianStored = 84;
constexpr std::size_t kDuLiangStored = 64;
constexpr std::size_t kZhuShiStored = 44;
constexpr std::size_t kZhuShiSStored = 44;
constexpr std::size_t kConstantsStored = 159;

enum class BodyOrder {
    kExperimentFile,  // constants, switches, lists, ..., objects, marks, ...
    kAppended,        // constants, objects, switches, lists, ..., marks, ...
};

enum class ExperimentStatus {
    kOk,
    kCannotOpen,  // the file could not be read
    kBadMagic,    // not an experiment of this version; the world is reset
    kInvalid,     // a count, text or picture size out of range, or the data ends early; reset
    kNoMemory,    // a picture's bytes could not be allocated; reset
};

// A picture of an object whose pic_mode is 1: a complete Windows bitmap file, as stored.
struct ObjectPicture {
    int object_index{};
    std::vector<std::uint8_t> bmp;
};

// The embedded pictures, left for the window to decode.
struct ExperimentPictures {
    std::vector<ObjectPicture> objects;  // in object order
    bool has_background{};               // bg_present was 1 and a JPEG followed
    std::vector<std::uint8_t> background_jpeg;
};

// Where a bad body went wrong, for logs and the inspector.
struct BodyError {
    std::string group;  // "constants", "objects", "texts", ...
    std::string what;
    std::size_t offset{};  // of the value that failed, from the start of the data
};

// Reads the body that follows the magic (and, for the appended experiment, the toolbar
// options) into `world`, which the caller has reset. Stops at the first fault; the world is
// then half-read and the caller resets it again.
ExperimentStatus read_experiment_body(platform::base::ByteReader& in, WorldCore& world,
                                      BodyOrder order, ExperimentPictures& pictures,
                                      BodyError* error = nullptr);
