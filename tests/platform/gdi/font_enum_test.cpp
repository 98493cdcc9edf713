/*
 * Checks font enumeration against the fonts installed on the machine: which faces are reported,
 * with which scripts, in what order, and how the face name and charset in the request narrow the
 * list. The flat list holds one report per face and script; the tests fold it into a map from face
 * to scripts, and go back to the raw list where order or single fields matter. The last test uses
 * the callback form, which gets a counter by address and ends early on a zero return.
 */
#include "platform/gdi/font_enum.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

namespace platform::gdi {
namespace {

// Every face's scripts, in report order.
std::map<std::string, std::vector<std::string>> scripts_of(
    const std::vector<FontFamilyReport>& reports) {
    std::map<std::string, std::vector<std::string>> out;
    // operator[] creates the entry on a face's first report and later ones append, so a script
    // reported twice stays visible as a duplicate.
    for (const FontFamilyReport& r : reports) out[r.log_font.face_name].push_back(r.script);
    return out;
}

bool has(const std::vector<std::string>& v, const std::string& s) {
    return std::find(v.begin(), v.end(), s) != v.end();
}

TEST(FontEnum, ListsTheWindowsFacesWithTheirScripts) {
    LogFont all;
    all.charset = DEFAULT_CHARSET;
    const std::vector<FontFamilyReport> reports = enum_font_families(all);
    const auto faces = scripts_of(reports);
    for (const char* face :
         {"宋体", "新宋体", "仿宋", "楷体", "黑体", "Arial", "MS Sans Serif", "System",
          "Times New Roman", "Courier New", "Century Gothic", "Symbol"}) {
        SCOPED_TRACE(face);
        ASSERT_TRUE(faces.count(face));
        EXPECT_FALSE(faces.at(face).empty());
    }
    EXPECT_TRUE(has(faces.at("宋体"), "CHINESE_GB2312"));
    EXPECT_TRUE(has(faces.at("宋体"), "Western"));
    EXPECT_TRUE(has(faces.at("黑体"), "CHINESE_GB2312"));
    EXPECT_TRUE(has(faces.at("Arial"), "Western"));
    EXPECT_FALSE(has(faces.at("Arial"), "CHINESE_GB2312"));  // linked, not its own
    EXPECT_EQ(faces.at("Symbol"), (std::vector<std::string>{"Symbol"}));
    // Installed families follow, once each, without a foundry in the name.
    EXPECT_TRUE(faces.count("Liberation Sans"));
    EXPECT_TRUE(faces.count("URW Gothic"));
    for (const auto& [name, scripts] : faces) {
        EXPECT_EQ(name.find('['), std::string::npos) << name;
        // A set drops repeats, so equal sizes mean no script came twice for this face.
        EXPECT_EQ(std::set<std::string>(scripts.begin(), scripts.end()).size(), scripts.size())
            << name;
    }
    // A face's reports come together, the first one first.
    EXPECT_EQ(reports.front().log_font.face_name, "宋体");
    for (const FontFamilyReport& r : reports) {
        EXPECT_EQ(r.font_type, TRUETYPE_FONTTYPE);
        EXPECT_EQ(r.log_font.charset, r.metric.charset);
        EXPECT_EQ(r.full_name, r.log_font.face_name);
    }
    // The ASSERT_TRUE in the face loop has already ended the test if Symbol is missing, so find_if
    // cannot return end() here.
    const FontFamilyReport& symbol = *std::find_if(
        reports.begin(), reports.end(), [](auto& r) { return r.log_font.face_name == "Symbol"; });
    EXPECT_EQ(symbol.log_font.charset, SYMBOL_CHARSET);
}

TEST(FontEnum, FilterByFaceAndCharset) {
    LogFont f;
    // Lower case checks that matching ignores case; the reports still carry the name as "Courier
    // New".
    f.face_name = "courier new";
    f.charset = DEFAULT_CHARSET;
    const auto courier = enum_font_families(f);
    ASSERT_FALSE(courier.empty());
    for (const auto& r : courier) EXPECT_EQ(r.log_font.face_name, "Courier New");
    // The low two bits hold the pitch, the bits above them the family.
    EXPECT_EQ(courier.front().log_font.pitch_and_family & 3, FIXED_PITCH);

    f.face_name.clear();
    f.charset = GB2312_CHARSET;
    // A charset without a face name narrows the scripts as well as the faces: 宋体 also has Western,
    // which must not appear here.
    const auto chinese = scripts_of(enum_font_families(f));
    EXPECT_TRUE(chinese.count("楷体"));
    EXPECT_FALSE(chinese.count("Arial"));
    for (const auto& [name, scripts] : chinese)
        EXPECT_EQ(scripts, (std::vector<std::string>{"CHINESE_GB2312"})) << name;

    f.face_name = "No Such Face";
    f.charset = DEFAULT_CHARSET;
    EXPECT_TRUE(enum_font_families(f).empty());
}

// data is the address of the caller's int. Counts 1 and 2 return 1 to go on, count 3 returns 0 to
// stop.
int count_until_third(const FontFamilyReport&, unsigned type, std::intptr_t data) {
    EXPECT_EQ(type, TRUETYPE_FONTTYPE);
    int& n = *reinterpret_cast<int*>(data);
    return ++n < 3 ? 1 : 0;
}

TEST(FontEnum, CallbackStopsTheEnumeration) {
    int n = 0;
    LogFont all;
    EXPECT_EQ(EnumFontFamiliesEx(all, count_until_third, reinterpret_cast<std::intptr_t>(&n)), 0);
    EXPECT_EQ(n, 3);
    LogFont none;
    none.face_name = "No Such Face";
    // With no matching face the callback does not run, so n stays at 3 and the result is 1.
    EXPECT_EQ(EnumFontFamiliesEx(none, count_until_third, reinterpret_cast<std::intptr_t>(&n)), 1);
    EXPECT_EQ(n, 3);
}

}  // namespace
}  // namespace platform::gdi
