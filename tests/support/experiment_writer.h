// Writes experiment files and appended-experiment containers from an in-memory world, for
// fixtures, samples and fuzz seeds; and tiny bitmaps and JPEGs to embed in them.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "kinemo/world/appended.h"
#include "kinemo/world/experiment_body.h"

// How many records each counted group stores. The stored tables are packed, so by default
// each is the table's in-use prefix; a fixture may store more (free records included) or
// claim more than it stores.
struct StoredCounts {
    std::array<int, 13> lists{};  // list_Z ... list_E_GAN
    int measurements{};
    int text_blocks{};
    int points{};
    int labels{};
    int objects{};
    int variables{};
    int programs{};
};

StoredCounts in_use_counts(const WorldCore& world);

// Where a group starts in the written bytes.
struct GroupMark {
    std::string name;  // as BodyError::group names it; "magic" and "toolbar options" too
    std::size_t offset{};
};

struct WrittenExperiment {
    std::vector<std::uint8_t> bytes;
    std::vector<GroupMark> groups;  // in the order written

    // Start of the group `name`; aborts the test when there is none.
    std::size_t offset_of(std::string_view name) const;
};

// An experiment file. Pictures are taken from `pictures` by object index, in object order,
// for every object of the in-use prefix whose pic_mode is 1 (an object without one gets an
// empty picture); the background JPEG follows when bg_present is 1.
WrittenExperiment write_experiment_file(const WorldCore& world,
                                        const ExperimentPictures& pictures = {});
WrittenExperiment write_experiment_file(const WorldCore& world, const ExperimentPictures& pictures,
                                        const StoredCounts& counts);

// An appended-experiment container, from its magic on.
WrittenExperiment write_appended_container(const WorldCore& world,
                                           const std::array<std::int32_t, kToolbarOptions>& options,
                                           const ExperimentPictures& pictures = {});
WrittenExperiment write_appended_container(const WorldCore& world,
                                           const std::array<std::int32_t, kToolbarOptions>& options,
                                           const ExperimentPictures& pictures,
                                           const StoredCounts& counts);

// A 24-bit Windows bitmap file of one colour (red + 256 * green + 65536 * blue).
std::vector<std::uint8_t> make_bmp(int width, int height, std::uint32_t color);

// A baseline JPEG file of a left-to-right gradient from colour `from` to colour `to`.
std::vector<std::uint8_t> make_jpeg(int width, int height, std::uint32_t from, std::uint32_t to,
                                    int quality = 75);

// Little-endian patching of written bytes, for malformed fixtures.
void put_i32(std::vector<std::uint8_t>& bytes, std::size_t at, std::int32_t value);
std::int32_t get_i32(const std::vector<std::uint8_t>& bytes, std::size_t at);
