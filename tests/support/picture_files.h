// A private folder for the picture files a test writes, removed with what is in it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace test_support {

class PictureFolder {
public:
    PictureFolder();
    ~PictureFolder();
    PictureFolder(const PictureFolder&) = delete;
    PictureFolder& operator=(const PictureFolder&) = delete;

    // Writes the bytes under the name and answers the path.
    std::string write(const std::string& name, const std::vector<std::uint8_t>& bytes);
    const std::string& path() const { return dir_; }

private:
    std::string dir_;
    std::vector<std::string> files_;
};

}  // namespace test_support
