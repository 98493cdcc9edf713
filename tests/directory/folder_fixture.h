// A private folder tree for the directory tests, made under the test's own temporary folder
// and removed with everything in it.
#pragma once

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <string>

#include "platform/text/gbk.h"

namespace directory_test {

class FolderFixture {
public:
    FolderFixture() {
        root_ = testing::TempDir() + "directory_XXXXXX";
        if (::mkdtemp(root_.data()) == nullptr) root_.clear();
    }
    ~FolderFixture() {
        std::error_code ignored;
        if (!root_.empty()) std::filesystem::remove_all(root_, ignored);
    }
    FolderFixture(const FolderFixture&) = delete;
    FolderFixture& operator=(const FolderFixture&) = delete;

    const std::string& root() const { return root_; }
    std::string path(const std::string& relative) const { return root_ + "/" + relative; }

    // Names in the tests are GBK (as the code sees them); on disk they are UTF-8.
    std::string disk(const std::string& relative) const {
        return root_ + "/" + platform::text::gbk_to_utf8(relative);
    }
    std::string folder(const std::string& relative) const {
        std::filesystem::create_directories(disk(relative));
        return path(relative);
    }
    // A file of that many bytes, written at the given local time when one is given.
    std::string file(const std::string& relative, std::size_t bytes = 0) const {
        const std::string p = disk(relative);
        if (std::FILE* f = std::fopen(p.c_str(), "wb")) {
            for (std::size_t i = 0; i < bytes; ++i) std::fputc('x', f);
            std::fclose(f);
        }
        return p;
    }
    std::string file(const std::string& relative, const std::vector<std::uint8_t>& bytes) const {
        const std::string p = disk(relative);
        if (std::FILE* f = std::fopen(p.c_str(), "wb")) {
            if (!bytes.empty()) std::fwrite(bytes.data(), 1, bytes.size(), f);
            std::fclose(f);
        }
        return p;
    }
    static std::time_t local_time(int year, int month, int day, int hour, int minute) {
        std::tm t{};
        t.tm_year = year - 1900;
        t.tm_mon = month - 1;
        t.tm_mday = day;
        t.tm_hour = hour;
        t.tm_min = minute;
        t.tm_isdst = -1;
        return std::mktime(&t);
    }
    static void set_time(const std::string& p, std::time_t when) {
        const timeval times[2] = {{when, 0}, {when, 0}};
        ::utimes(p.c_str(), times);
    }

private:
    std::string root_;
};

}  // namespace directory_test
