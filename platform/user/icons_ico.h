#pragma once
// Icon and cursor files (.ico, .cur): a directory of images, each a DIB with its AND mask or
// a PNG. The reader never reads past its input; a file whose images cannot be read is
// refused with a message.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/user/icons_dib.h"
#include "platform/user/types.h"

namespace platform::user {

struct IcoImage {
    ArgbImage image;
    POINT hot_spot;  // cursors only
    int bit_count = 0;
};

struct IcoFile {
    bool cursor = false;
    std::vector<IcoImage> images;  // in the file's order; images that cannot be read are left out
};

bool read_ico(const std::uint8_t* data, std::size_t size, IcoFile& out,
              std::string* error = nullptr);

// The image to show at size pixels: the first of that width, else the smallest larger one,
// else the largest; -1 for none. Size 0 takes the first.
int best_image_for(const std::vector<ArgbImage>& images, int size);

}  // namespace platform::user
