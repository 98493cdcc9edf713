/*
 * Reads a picture file whole, up to a size limit, and tests file names for an extension.
 */
#include "imaging/picture_bytes.h"

#include "platform/base/letter_case.h"
#include "platform/fs/file_names.h"
#include "platform/fs/path_names.h"

namespace imaging {

platform::base::FileBytes read_picture_bytes(std::string_view gbk_path) {
    return platform::base::read_whole_file(platform::fs::resolve_windows_path(gbk_path),
                                           kMaxPictureFileBytes);
}

// With ext ".gif", a name ending in ".GIF" matches; ext needs its dot.
bool extension_is(std::string_view gbk_path, std::string_view ext) {
    const std::string own = platform::fs::GetExtension(gbk_path);
    return platform::base::compare_no_case(own, ext) == 0;
}

}  // namespace imaging
