#pragma once
// A picture file's bytes by its Windows-form GBK name, for the readers that parse from memory.

#include <string_view>

#include "platform/base/whole_file.h"

namespace imaging {

// Pictures larger than this are refused rather than read.
inline constexpr std::size_t kMaxPictureFileBytes = std::size_t{256} << 20;

platform::base::FileBytes read_picture_bytes(std::string_view gbk_path);

// The extension with its dot equals ext without regard to ASCII letter case.
bool extension_is(std::string_view gbk_path, std::string_view ext);

}  // namespace imaging
