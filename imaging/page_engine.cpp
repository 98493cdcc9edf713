/*
 * Holds the one course folder of the process, resolves page names against it, and picks single
 * digits out of option numbers. SetCoursePath must run before MakeCoursePath for relative names to
 * land in the course folder.
 */
#include "imaging/page_engine.h"

#include <cstdint>

#include "imaging/delay.h"
#include "platform/fs/path_names.h"

namespace imaging {

namespace {

std::string& folder() {
    static std::string f;
    return f;
}

}  // namespace

int DigitAt(int number, int position, int base) {
    if (base == 0 || position < 0) return 0;
    // Powers past the int range leave the number whole: its digit there is 0.
    std::int64_t low = 1;
    for (int i = 0; i < position; ++i) {
        low *= base;
        if (low > INT32_MAX || low < INT32_MIN) return 0;
    }
    std::int64_t high = low * base;
    const std::int64_t n = number;
    // DigitAt(472, 1, 10) is 472 % 100 = 72, then 72 / 10 = 7. A negative number gives a negative
    // digit.
    const std::int64_t rest = (high > INT32_MAX || high < INT32_MIN) ? n : n % high;
    return static_cast<int>(rest / low);
}

const std::string& course_folder() { return folder(); }

void CPageEngine::SetCoursePath(std::string_view path) {
    std::string f = platform::fs::GetFolder(path);
    // Without a folder, a path such as "D:x" still keeps its drive, "D:".
    if (f.empty() && path.size() >= 2 && path[1] == ':') f = std::string(path.substr(0, 2));
    folder() = std::move(f);
    CalibrateDelay();
}

std::string& CPageEngine::MakeCoursePath(std::string& path) {
    platform::fs::MakeFullPath(path, folder());
    return path;
}

}  // namespace imaging
