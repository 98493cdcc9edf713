/*
 * Matches the ten magic bytes and then hands the same ByteReader to read_experiment_body, so the
 * body is read from the byte after them. The path version loads the whole file and passes its
 * bytes on to the same routine.
 */
#include "kinemo/world/experiment_file.h"

#include <algorithm>

#include "platform/base/whole_file.h"

ExperimentRead read_experiment_bytes(std::span<const std::uint8_t> bytes, WorldCore& world) {
    ExperimentRead result;
    world.reset_experiment();
    platform::base::ByteReader in(bytes);
    std::uint8_t magic[kMagicLen]{};
    // Compares ten characters, leaving out the terminating zero of kExperimentMagic; input shorter
    // than that fails in the first test.
    if (!in.bytes(magic, sizeof magic) || !std::equal(magic, magic + kMagicLen, kExperimentMagic)) {
        result.status = ExperimentStatus::kBadMagic;
        result.error = {"magic", "not an experiment file of this version", 0};
        return result;
    }
    result.status =
        read_experiment_body(in, world, BodyOrder::kExperimentFile, result.pictures, &result.error);
    if (result.status != ExperimentStatus::kOk) {
        // A half-read experiment must not pass for a good one.
        world.reset_experiment();
        result.pictures = {};
    }
    return result;
}

ExperimentRead read_experiment_file(const std::string& path, WorldCore& world) {
    const platform::base::FileBytes file = platform::base::read_whole_file(path);
    if (!file.ok()) {
        ExperimentRead result;
        result.status = ExperimentStatus::kCannotOpen;
        result.error = {"file", file.error, 0};
        return result;
    }
    return read_experiment_bytes(file.bytes, world);
}
