#pragma once
// What the shared code knows of the page-script engine: the course folder that page file
// names resolve against, and the engine's place as a text-font holder.

#include <string>
#include <string_view>

#include "imaging/text_font.h"

namespace imaging {

// (number mod base^(position + 1)) / base^position, in truncating integer arithmetic; the
// engine keeps option flags as decimal digits. 0 for a base of 0 or a negative position.
int DigitAt(int number, int position, int base);

// The process-wide course folder: drive and folder, ending with a backslash (empty when the
// path has neither).
const std::string& course_folder();

class CPageEngine : public TextFontHolder {
public:
    CPageEngine() : TextFontHolder(Flavour::kQuillon32) {}

    // Sets the course folder from a course file's path and calibrates the delay rate.
    static void SetCoursePath(std::string_view path);
    // A relative name becomes course folder + name, in place; an absolute one stays.
    static std::string& MakeCoursePath(std::string& path);
};

}  // namespace imaging
