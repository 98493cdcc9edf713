#include "kinemo/world/experiment_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <new>

bool read_whole_file(const std::string& path, std::vector<std::uint8_t>& bytes) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        return false;
    }
    struct stat st {};
    bool ok = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
    if (ok) {
        try {
            bytes.assign(static_cast<std::size_t>(st.st_size), 0);
        } catch (const std::bad_alloc&) {
            ok = false;
        }
    }
    std::size_t done = 0;
    while (ok && done < bytes.size()) {
        const ssize_t got = ::read(fd, bytes.data() + done, bytes.size() - done);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got <= 0) {
            // A file that shrank under us is read as far as it goes.
            ok = got == 0;
            bytes.resize(done);
            break;
        }
        done += static_cast<std::size_t>(got);
    }
    ::close(fd);
    return ok;
}

ExperimentRead read_experiment_bytes(std::span<const std::uint8_t> bytes, WorldCore& world) {
    ExperimentRead result;
    world.reset_experiment();
    ByteReader in(bytes);
    std::uint8_t magic[kMagicLen]{};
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
    std::vector<std::uint8_t> bytes;
    if (!read_whole_file(path, bytes)) {
        ExperimentRead result;
        result.status = ExperimentStatus::kCannotOpen;
        result.error = {"file", "cannot open " + path, 0};
        return result;
    }
    return read_experiment_bytes(bytes, world);
}
