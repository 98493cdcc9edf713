/*
 * Keeps a uniquely named folder under the test temp directory and records each file that write
 * opens, so that the destructor can delete them.
 */
#include "tests/support/picture_files.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

namespace test_support {

PictureFolder::PictureFolder() {
    // mkdtemp replaces the X's in place, so dir_ then holds the real name.
    dir_ = testing::TempDir() + "pictures_XXXXXX";
    if (::mkdtemp(dir_.data()) == nullptr) dir_.clear();
}

PictureFolder::~PictureFolder() {
    // Files go first, as rmdir removes an empty folder only.
    for (const std::string& f : files_) std::remove(f.c_str());
    if (!dir_.empty()) ::rmdir(dir_.c_str());
}

std::string PictureFolder::write(const std::string& name, const std::vector<std::uint8_t>& bytes) {
    const std::string path = dir_ + "/" + name;
    if (std::FILE* f = std::fopen(path.c_str(), "wb")) {
        if (!bytes.empty()) std::fwrite(bytes.data(), 1, bytes.size(), f);
        std::fclose(f);
        files_.push_back(path);
    }
    return path;
}

}  // namespace test_support
