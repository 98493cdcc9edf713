/*
 * Builds the list of font reports by asking Qt which writing systems each family supports and
 * turning each known one into a character set and script name. The Windows faces come first,
 * described by the fonts that stand in for them, then the installed families whose names are not
 * yet taken. Both passes go through face_of and add_reports, so the character set filter applies
 * alike to both. The callback form walks the finished list.
 */
#include "platform/gdi/font_enum.h"

#include <QFontDatabase>
#include <QString>
#include <QStringList>
#include <set>

#include "platform/base/letter_case.h"
#include "platform/gdi/symbol_font.h"
#include "platform/text/qtext.h"

namespace platform::gdi {

namespace {

struct Script {
    QFontDatabase::WritingSystem system;
    std::uint8_t charset;
    const char* name;
};

// Qt's writing systems as the character sets and script names of the old system.
constexpr Script kScripts[] = {
    {QFontDatabase::Latin, ANSI_CHARSET, "Western"},
    {QFontDatabase::Greek, GREEK_CHARSET, "Greek"},
    {QFontDatabase::Cyrillic, RUSSIAN_CHARSET, "Cyrillic"},
    {QFontDatabase::Hebrew, HEBREW_CHARSET, "Hebrew"},
    {QFontDatabase::Arabic, ARABIC_CHARSET, "Arabic"},
    {QFontDatabase::Thai, THAI_CHARSET, "Thai"},
    {QFontDatabase::Vietnamese, VIETNAMESE_CHARSET, "Vietnamese"},
    {QFontDatabase::SimplifiedChinese, GB2312_CHARSET, "CHINESE_GB2312"},
    {QFontDatabase::TraditionalChinese, CHINESEBIG5_CHARSET, "CHINESE_BIG5"},
    {QFontDatabase::Japanese, SHIFTJIS_CHARSET, "Japanese"},
    {QFontDatabase::Korean, HANGUL_CHARSET, "Hangul"},
};

// The faces of the substitution table, as the old system listed them.
constexpr const char* kWindowsFaces[] = {
    "宋体",          "新宋体",         "仿宋",
    "楷体",          "黑体",           "Arial",
    "MS Sans Serif", "System",         "Times New Roman",
    "Courier New",   "Century Gothic", "Symbol",
};

// Qt names a family that two foundries provide "Family [Foundry]".
QString without_foundry(const QString& family) {
    // "Foo [Bar]" gives "Foo"; a name without " [" comes back whole.
    const qsizetype bracket = family.indexOf(QLatin1String(" ["));
    return bracket < 0 ? family : family.left(bracket);
}

// The installed family Qt knows by the name, foundry or not.
QString installed(const QString& family, const QStringList& all) {
    // The first match wins, and case counts. With no match the name goes to Qt as it stands.
    for (const QString& f : all)
        if (without_foundry(f) == family) return f;
    return family;
}

struct Face {
    std::string name;  // GBK
    // Points into kScripts, which lives as long as the program, and keeps the order of that table.
    std::vector<const Script*> scripts;
    bool symbol = false;
    bool fixed = false;
};

void add_reports(const Face& face, const LogFont& filter, std::vector<FontFamilyReport>& out) {
    const auto report = [&](std::uint8_t charset, const char* script) {
        // Only DEFAULT_CHARSET lets everything through. ANSI_CHARSET is 0 but is an ordinary value
        // here: it passes the Western report alone.
        if (filter.charset != DEFAULT_CHARSET && filter.charset != charset) return;
        FontFamilyReport r;
        r.log_font.face_name = face.name;
        r.log_font.charset = charset;
        r.log_font.out_precision = OUT_STROKE_PRECIS;
        r.log_font.clip_precision = CLIP_STROKE_PRECIS;
        r.log_font.quality = DRAFT_QUALITY;
        // The pitch fields run in opposite senses: a fixed face gets 1 here and 6 in the metric, a
        // variable one 2 here and 7 there.
        r.log_font.pitch_and_family = face.fixed ? FIXED_PITCH : VARIABLE_PITCH;
        r.full_name = face.name;
        r.style = "Regular";
        r.script = script;
        r.metric.charset = charset;
        // TMPF_FIXED_PITCH means variable; TMPF_VECTOR and TMPF_TRUETYPE.
        r.metric.pitch_and_family = static_cast<std::uint8_t>((face.fixed ? 0 : 1) | 6);
        out.push_back(std::move(r));
    };
    if (face.symbol) {
        report(SYMBOL_CHARSET, "Symbol");
        return;
    }
    // A face with none of the listed scripts yields no report.
    for (const Script* s : face.scripts) report(s->charset, s->name);
}

Face face_of(std::string name, const QString& family) {
    Face f;
    f.name = std::move(name);
    const QList<QFontDatabase::WritingSystem> systems = QFontDatabase::writingSystems(family);
    for (const Script& s : kScripts)
        if (systems.contains(s.system)) f.scripts.push_back(&s);
    f.fixed = QFontDatabase::isFixedPitch(family);
    return f;
}

}  // namespace

std::vector<FontFamilyReport> enum_font_families(const LogFont& filter) {
    const std::string wanted = platform::base::fold_case(filter.face_name);
    const auto asked = [&](const std::string& gbk) {
        return wanted.empty() || platform::base::fold_case(gbk) == wanted;
    };
    const QStringList all = QFontDatabase::families();
    std::vector<FontFamilyReport> out;
    std::set<std::string> seen;
    for (const char* name : kWindowsFaces) {
        seen.insert(name);
        if (!asked(name)) continue;
        const FontFamilies fam = substitute_face(name);
        // Scripts and pitch come from the Latin substitute alone; fam.cjk is not consulted.
        Face f = face_of(name, installed(QString::fromUtf8(fam.latin), all));
        f.symbol = is_symbol_face(name);
        add_reports(f, filter, out);
    }
    for (const QString& family : all) {
        const QString bare = without_foundry(family);
        const std::string gbk = platform::text::from_qstring(bare);
        // A name GBK cannot hold could not be asked for again.
        if (platform::text::to_qstring(gbk) != bare) continue;
        // Names are compared byte for byte, so an installed family spelled like a Windows face is
        // skipped, and of "Foo [A]" and "Foo [B]" only the first is reported.
        if (!seen.insert(gbk).second || !asked(gbk)) continue;
        // Qt is asked with the foundry still in the name, while the report carries the bare one.
        add_reports(face_of(gbk, family), filter, out);
    }
    return out;
}

int EnumFontFamiliesEx(const LogFont& filter, FONTENUMPROC proc, std::intptr_t data) {
    int answer = 1;
    // The list is complete before the first call and is freed on return, so a callback must copy
    // what it wants to keep.
    for (const FontFamilyReport& r : enum_font_families(filter)) {
        answer = proc(r, r.font_type, data);
        if (answer == 0) break;
    }
    return answer;
}

}  // namespace platform::gdi
