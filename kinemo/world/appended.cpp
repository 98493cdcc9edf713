/*
 * Reads an experiment stored behind a program's ELF image into a WorldCore. read_appended_program
 * finds where the image ends, loads the rest of the file into memory and passes it to
 * read_appended_bytes, which checks the magic, then takes the toolbar options and the body in that
 * order. Both reset the world before anything can fail, so an early return leaves no previous
 * experiment behind.
 */
#include "kinemo/world/appended.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <new>
#include <vector>

#include "kinemo/world/elf_end.h"

namespace {

// Compared bytes of the magic; the others vary between builds of the container.
constexpr int kComparedMagic[] = {0, 1, 2, 3, 6, 8, 9};

// Loops because pread may return fewer bytes than asked. A return of 0 means the file ended early
// and counts as failure, while n = 0 succeeds without reading.
bool pread_all(int fd, std::uint64_t offset, void* dst, std::size_t n) {
    auto* out = static_cast<std::uint8_t*>(dst);
    while (n > 0) {
        const ssize_t got = ::pread(fd, out, n, static_cast<off_t>(offset));
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got <= 0) {
            return false;
        }
        out += got;
        offset += static_cast<std::uint64_t>(got);
        n -= static_cast<std::size_t>(got);
    }
    return true;
}

AppendedRead bad_magic(const char* why, std::uint64_t offset) {
    AppendedRead result;
    result.status = ExperimentStatus::kBadMagic;
    result.error = {"magic", why, static_cast<std::size_t>(offset)};
    return result;
}

}  // namespace

// The length test comes first because the loop indexes up to byte 9. For example, "vbdwXX3-00"
// matches, but "vbdwin4.00" fails at byte 6.
bool appended_magic_matches(std::span<const std::uint8_t> magic) {
    if (magic.size() < static_cast<std::size_t>(kMagicLen)) {
        return false;
    }
    for (int i : kComparedMagic) {
        if (magic[i] != static_cast<std::uint8_t>(kAppendedMagic[i])) {
            return false;
        }
    }
    return true;
}

AppendedRead read_appended_bytes(std::span<const std::uint8_t> container, WorldCore& world) {
    world.reset_experiment();
    platform::base::ByteReader in(container);
    if (!appended_magic_matches(in.view(kMagicLen))) {
        return bad_magic("no appended experiment", 0);
    }
    AppendedRead result;
    // Kept in a local until the body has been read too, so a failed result still has zero options.
    std::array<std::int32_t, kToolbarOptions> options{};
    for (std::int32_t& option : options) {
        option = in.i32();
    }
    if (!in.ok()) {
        result.status = ExperimentStatus::kInvalid;
        result.error = {"toolbar options", "the data ends early", in.pos()};
    } else {
        result.status =
            read_experiment_body(in, world, BodyOrder::kAppended, result.pictures, &result.error);
    }
    // The body reader may already have filled part of the world and the pictures before it failed,
    // so both are cleared again.
    if (result.status != ExperimentStatus::kOk) {
        world.reset_experiment();
        result.pictures = {};
        return result;
    }
    result.toolbar_options = options;
    return result;
}

AppendedRead read_appended_program(const std::string& program_path, WorldCore& world) {
    world.reset_experiment();
    const int fd = ::open(program_path.c_str(), O_RDONLY | O_CLOEXEC);
    struct stat st {};
    // Only a regular file will do, since the code relies on st_size and on reads at an offset.
    if (fd < 0 || ::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        if (fd >= 0) {
            ::close(fd);
        }
        AppendedRead result;
        result.status = ExperimentStatus::kCannotOpen;
        result.error = {"file", "cannot open " + program_path, 0};
        return result;
    }
    const auto file_size = static_cast<std::uint64_t>(st.st_size);
    const std::optional<std::uint64_t> start =
        elf_image_end(file_size, [fd](std::uint64_t offset, void* dst, std::size_t n) {
            return pread_all(fd, offset, dst, n);
        });
    if (!start) {
        ::close(fd);
        return bad_magic("not an ELF program", 0);
    }
    std::vector<std::uint8_t> container;
    bool read_ok = true;
    try {
        // With nothing appended the size is 0, the read succeeds trivially and read_appended_bytes
        // then reports the bad magic.
        container.resize(static_cast<std::size_t>(file_size - *start));
        read_ok = pread_all(fd, *start, container.data(), container.size());
    } catch (const std::bad_alloc&) {
        read_ok = false;
    }
    ::close(fd);
    if (!read_ok) {
        AppendedRead result;
        result.status = ExperimentStatus::kCannotOpen;
        result.error = {"file", "cannot read " + program_path, static_cast<std::size_t>(*start)};
        return result;
    }
    AppendedRead result = read_appended_bytes(container, world);
    result.container_offset = *start;
    if (result.status != ExperimentStatus::kOk) {
        // Error offsets count from the container's start; adding the start turns them into file
        // offsets, so 50 in a container at 1000 becomes 1050.
        result.error.offset += static_cast<std::size_t>(*start);
    }
    return result;
}
