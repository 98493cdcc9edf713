// Developer tool for page libraries: builds one from page sources, lists its index, prints a
// page. The library's own reader and writer do the work; the tool adds the checks and the
// messages a person at a terminal needs.
#include <sys/stat.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/whole_file.h"
#include "platform/fs/file_names.h"
#include "platform/text/gbk.h"
#include "player/engine/mml_library.h"
#include "tools/common/cli.h"
#include "tools/common/terminal.h"

namespace {

const tools::ToolHelp kHelp{
    "mml",
    "usage: mml build [--encoding gbk|utf-8] FOLDER TITLE SOURCE...\n"
    "       mml list [--raw] FOLDER\n"
    "       mml page [--raw] FOLDER NAME\n",
    "Builds, lists and reads page libraries: FOLDER/MML.idx, the index, and FOLDER/MML.dat,\n"
    "the pages' bodies.\n"
    "\n"
    "  build  compiles the page blocks \"<page=Name> ... </page>\" of every SOURCE into a\n"
    "         library titled TITLE in FOLDER, which is made when missing. When a source\n"
    "         cannot be read, is not valid in its encoding or holds a bad page block,\n"
    "         nothing is written and a library already there stays as it was.\n"
    "  list   prints the title, size and style, then each page's name, offset, length and\n"
    "         source.\n"
    "  page   prints the body of page NAME; names compare without regard to letter case.\n"
    "\n"
    "Options:\n"
    "  --encoding gbk|utf-8  the encoding of the sources (default gbk). UTF-8 sources are\n"
    "                        converted to GBK, the library's encoding. Without the option a\n"
    "                        source that reads as UTF-8 is refused.\n"
    "  --raw                 prints the texts as their GBK bytes, not in the terminal's\n"
    "                        encoding\n"
    "  -h, --help            prints this help\n"
    "\n"
    "Exit status: 0 done, 1 refused or failed, 2 bad arguments.\n"};

// The encoding of the sources only; the library itself is GBK in either case.
enum class Encoding { kGbk, kUtf8 };

struct Arguments {
    std::vector<std::string> words;  // the command, then its operands
    Encoding encoding = Encoding::kGbk;
    // Tells a plain default from a spelled-out "--encoding gbk". Only the default refuses a source
    // that also reads as UTF-8, and list and page reject the option by this flag.
    bool encoding_given = false;
    bool raw = false;
};

// 0 when the arguments are good, else the exit status after the usage error.
int parse_arguments(int argc, char** argv, Arguments& a) {
    // Cleared by "--", after which every argument is a word, so a title or file name may begin
    // with a dash.
    bool options = true;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (options && arg == "--") {
            options = false;
        } else if (options && arg == "--encoding") {
            // May be null at the end of the line; the empty text it becomes matches no encoding
            // and ends in the usage error. Moving i past the value is left to option_value.
            const char* value = tools::option_value(argc, argv, i);
            const std::string v = value ? value : "";
            if (v == "gbk" || v == "GBK") {
                a.encoding = Encoding::kGbk;
            } else if (v == "utf-8" || v == "UTF-8" || v == "utf8") {
                a.encoding = Encoding::kUtf8;
            } else {
                return tools::usage_error(kHelp, "--encoding takes gbk or utf-8, not '" + v + "'");
            }
            a.encoding_given = true;
        } else if (options && arg == "--raw") {
            a.raw = true;
        } else if (options && arg.size() > 1 && arg[0] == '-') {
            return tools::usage_error(kHelp, "unknown option " + arg);
        } else {
            a.words.push_back(arg);
        }
    }
    // Has to come before words[0] is read below.
    if (a.words.empty()) return tools::usage_error(kHelp, "no command");
    const std::string& command = a.words[0];
    const std::size_t operands = a.words.size() - 1;
    if (command == "build") {
        // FOLDER, TITLE and at least one SOURCE; further words are more sources.
        if (operands < 3) return tools::usage_error(kHelp, "build needs FOLDER, TITLE and SOURCE");
        if (a.raw) return tools::usage_error(kHelp, "--raw is for list and page");
    } else if (command == "list" || command == "page") {
        // These two take an exact number of operands, so that list and page can index words
        // without testing again.
        if (operands != (command == "list" ? 1u : 2u)) {
            return tools::usage_error(
                kHelp, command == "list" ? "list needs FOLDER" : "page needs FOLDER and NAME");
        }
        // An option that would have no effect is refused instead of being silently ignored, as
        // with --raw for build.
        if (a.encoding_given) return tools::usage_error(kHelp, "--encoding is for build");
    } else {
        return tools::usage_error(kHelp, "unknown command " + command);
    }
    return 0;
}

void say(const std::string& text) { std::fprintf(stderr, "mml: %s\n", text.c_str()); }

// The library's messages are GBK lines ending in "\r\n".
void say_gbk_lines(const std::string& prefix, std::string_view gbk) {
    // Takes one line off the front at each turn. "a\r\nb\r\n" gives two messages; a last line
    // without a line end is still said, and blank lines are dropped.
    while (!gbk.empty()) {
        const std::size_t end = gbk.find('\n');
        std::string_view line = gbk.substr(0, end);
        gbk = end == std::string_view::npos ? std::string_view() : gbk.substr(end + 1);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (!line.empty()) say(prefix + tools::for_terminal(line));
    }
}

std::size_t line_of(std::string_view text, std::size_t offset) {
    std::size_t line = 1;
    for (std::size_t i = 0; i < offset && i < text.size(); ++i) line += text[i] == '\n';
    return line;
}

std::string byte_hex(std::string_view text, std::size_t offset) {
    // Stands when the fault lies at the very end of the text, where there is no byte to show.
    char hex[8] = "end";
    if (offset < text.size()) {
        std::snprintf(hex, sizeof hex, "0x%02X", static_cast<unsigned char>(text[offset]));
    }
    return hex;
}

// The code point of the UTF-8 character at offset, which the converter found well-formed.
std::string code_point(std::string_view utf8, std::size_t offset) {
    // Bytes past the end read as 0, so a bad offset cannot read outside the text.
    const auto b = [&](std::size_t i) {
        return offset + i < utf8.size() ? static_cast<unsigned char>(utf8[offset + i]) : 0u;
    };
    const unsigned lead = b(0);
    // The lead byte tells the length: from 0xF0 four bytes, from 0xE0 three, from 0xC0 two, below
    // that one.
    const int n = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    // The shift leaves a mask for just the lead byte's payload bits, and each following byte adds
    // six more. For E2 82 AC n is 3 and the mask 0x0F: 2, then 0x82, then 0x20AC, printed as
    // U+20AC.
    unsigned cp = n == 1 ? lead : lead & (0x7F >> n);
    for (int i = 1; i < n; ++i) cp = cp << 6 | (b(i) & 0x3F);
    char text[16];
    std::snprintf(text, sizeof text, "U+%04X", cp);
    return text;
}

// The source's text in GBK, or false after saying why it is refused.
bool source_text(std::string_view bytes, const Arguments& a, const std::string& shown,
                 std::string& gbk) {
    using platform::text::ExactText;
    // Begins every refusal with the file and line. It holds bytes by reference, so once the
    // byte-order mark is removed it counts in the same shortened view that the converter's offsets
    // refer to.
    const auto at = [&](std::size_t offset) {
        return shown + ":" + std::to_string(line_of(bytes, offset)) + ": ";
    };
    if (a.encoding == Encoding::kUtf8) {
        if (bytes.substr(0, 3) == "\xEF\xBB\xBF") bytes.remove_prefix(3);  // a byte-order mark
        ExactText r = platform::text::utf8_to_gbk_exact(bytes);
        if (r.fault == ExactText::kInvalid) {
            say(at(r.offset) + "not valid UTF-8 (byte " + byte_hex(bytes, r.offset) + ")");
            return false;
        }
        // The text is sound UTF-8 here, which is what lets code_point decode the character at the
        // offset without checking it.
        if (r.fault == ExactText::kUnencodable) {
            say(at(r.offset) + "the character " + code_point(bytes, r.offset) + " has no GBK form");
            return false;
        }
        gbk = std::move(r.text);
        return true;
    }
    // Converted only to check it: the result is dropped and the source's own bytes are kept as the
    // text.
    const ExactText r = platform::text::gbk_to_utf8_exact(bytes);
    if (!r.ok()) {
        say(at(r.offset) + "not valid GBK (byte " + byte_hex(bytes, r.offset) +
            "); for a UTF-8 source give --encoding utf-8");
        return false;
    }
    // UTF-8 Chinese is often valid GBK as well, and would build a library of garbled text.
    std::size_t high = 0;
    while (high < bytes.size() && static_cast<unsigned char>(bytes[high]) < 0x80) ++high;
    // high is the first byte outside ASCII. A source without one reads the same in both encodings
    // and needs no question. Otherwise anything well-formed as UTF-8 is refused, even with
    // characters GBK lacks: the bytes C3 A9 are one GBK character and also a UTF-8 "é".
    if (!a.encoding_given && high < bytes.size() &&
        platform::text::utf8_to_gbk_exact(bytes).fault != ExactText::kInvalid) {
        // Points at the line of the first non-ASCII byte, the earliest place where the two
        // readings differ.
        say(at(high) +
            "reads as UTF-8, not GBK: give --encoding utf-8 (or --encoding gbk to take it as "
            "GBK)");
        return false;
    }
    gbk = std::string(bytes);
    return true;
}

// Names are held in GBK and in Windows form, as the library uses them; this gives the path for
// calls to the host's file system.
std::string posix_of(const std::string& gbk) { return platform::fs::resolve_windows_path(gbk); }

void replace_all(std::string& text, const std::string& from, const std::string& to) {
    // An empty from would be found at every position, so it ends the loop at once. Stepping over
    // the inserted text keeps a replacement that itself contains from from being replaced again
    // without end.
    for (std::size_t at = 0; !from.empty() && (at = text.find(from, at)) != std::string::npos;
         at += to.size()) {
        text.replace(at, from.size(), to);
    }
}

// Works in two stages: first every source is read, converted and compiled into lib in memory, then
// the library is written, and only if no source was refused.
int build(const Arguments& a) {
    std::string folder, title;
    if (!tools::from_terminal(a.words[1], folder) || !tools::from_terminal(a.words[2], title)) {
        return tools::usage_error(kHelp, "FOLDER and TITLE must be texts that GBK can hold");
    }
    player::CMMLLibrary lib;
    // Remembers a refusal instead of stopping at it, so a single run reports the faults of all the
    // sources.
    bool refused = false;
    // Words 0 to 2 are the command, the folder and the title.
    for (std::size_t i = 3; i < a.words.size(); ++i) {
        const std::string& typed = a.words[i];
        std::string name;
        // typed stays in the terminal's encoding for the message, while name is the GBK form
        // handed to the library.
        if (!tools::from_terminal(typed, name)) {
            say(typed + ": a file name that GBK cannot hold");
            refused = true;
            continue;
        }
        const std::string path = posix_of(name);
        const std::string shown = tools::path_for_terminal(path);
        // UTF-8 takes up to half as many bytes again as the GBK it converts to.
        const std::size_t limit = a.encoding == Encoding::kUtf8
                                      ? player::kSourceReadLimit / 2 * 3 + 3
                                      : player::kSourceReadLimit;
        // The limit applies to the file as stored, before conversion. For UTF-8 it allows three
        // bytes for every two of GBK, plus three for a byte-order mark: a GBK limit of 1000 would
        // give 1503.
        const platform::base::FileBytes file = platform::base::read_whole_file(path, limit);
        // Tested ahead of the general failure so that the message can name the GBK limit.
        if (file.status == platform::base::FileStatus::kTooLarge) {
            say(shown + ": larger than the " + std::to_string(player::kSourceReadLimit) +
                " bytes a source may hold");
            refused = true;
            continue;
        }
        if (!file.ok()) {
            say(tools::path_for_terminal(file.error));
            refused = true;
            continue;
        }
        std::string text;
        // Has already said why when it returns false, so the refusal is only noted here.
        if (!source_text(file.text(), a, shown, text)) {
            refused = true;
            continue;
        }
        std::string message;
        // Every source is compiled into the same lib, so the pages add up. A message that is not
        // empty is what marks the source as bad; it may hold several lines.
        lib.CompileSourceText(name, std::move(text), message);
        if (!message.empty()) {
            say_gbk_lines(shown + ": ", message);
            refused = true;
        }
    }
    const std::string folder_path = posix_of(folder);
    // Leaves before the folder is made or anything is written, which is what keeps a library
    // already there unchanged.
    if (refused) {
        say("nothing written to " + tools::path_for_terminal(folder_path));
        return tools::kExitFailed;
    }
    std::error_code error;
    // Makes missing parents too; a folder that already exists is not an error.
    std::filesystem::create_directories(folder_path, error);
    if (error) {
        say("cannot make the folder " + tools::path_for_terminal(folder_path) + ": " +
            error.message());
        return tools::kExitFailed;
    }
    // The library takes the folder in its GBK form, not as folder_path, and needs it before
    // WriteLibrary and before its two paths are asked for.
    lib.SetFolder(folder);
    player::CCourseInfo info;
    info.m_strTitle = title;
    std::string message;
    // Only 1 counts as success. On failure the message names files the way the library does, so
    // both names are swapped for host paths, put into GBK first because say_gbk_lines converts the
    // whole line from GBK.
    if (lib.WriteLibrary(info, &message) != 1) {
        // The library names its files in Windows form.
        replace_all(message, lib.IndexPath(),
                    platform::text::utf8_to_gbk(posix_of(lib.IndexPath())));
        replace_all(message, lib.DataPath(), platform::text::utf8_to_gbk(posix_of(lib.DataPath())));
        say_gbk_lines("", message);
        return tools::kExitFailed;
    }
    return tools::kExitOk;
}

// Reads the index through the library, and on failure tells a missing one from a damaged one.
bool read_index(player::CMMLLibrary& lib, const std::string& folder) {
    // Stays set after the call, so list and page can ask lib for its paths and records afterwards.
    lib.SetFolder(folder);
    // Everything below runs only after a failure and looks at the file itself to find a reason; it
    // always returns false.
    if (lib.ReadIndex()) return true;
    const std::string folder_path = posix_of(folder);
    const std::string index_path = posix_of(lib.IndexPath());
    const std::string shown = tools::path_for_terminal(index_path);
    std::error_code error;
    if (!std::filesystem::exists(index_path, error)) {
        // Tells a folder that exists without an index from a folder that is not there at all.
        say(std::filesystem::is_directory(folder_path, error)
                ? "no page library in " + tools::path_for_terminal(folder_path) + ": " + shown +
                      " is missing"
                : "no folder " + tools::path_for_terminal(folder_path));
        return false;
    }
    // The page count is a 16-bit number, so header, count and 65,535 records are the most an index
    // can use; reading stops there however large the file is.
    const platform::base::FileBytes file = platform::base::read_file_start(
        index_path, player::kHeaderSize + 2 + player::kRecordSize * 65535);
    if (!file.ok()) {
        say(tools::path_for_terminal(file.error));
        return false;
    }
    const std::size_t size = file.bytes.size();
    // Also guards the two count bytes read below, which lie just past the header.
    if (size < player::kHeaderSize + 2) {
        say(shown + " is damaged: " + std::to_string(size) + " bytes, short of the " +
            std::to_string(player::kHeaderSize + 2) + " of its header");
        return false;
    }
    // The count is stored low byte first: the bytes 2C 01 give 300. The shift binds tighter than
    // the or, so only the second byte is moved up.
    const std::size_t count = file.bytes[player::kHeaderSize] | file.bytes[player::kHeaderSize + 1]
                                                                    << 8;
    // The division drops a partly stored record, so the second number is the records held whole.
    say(shown + " is damaged: it lists " + std::to_string(count) + " pages but holds " +
        std::to_string((size - player::kHeaderSize - 2) / player::kRecordSize));
    return false;
}

int list(const Arguments& a) {
    std::string folder;
    if (!tools::from_terminal(a.words[1], folder)) {
        return tools::usage_error(kHelp, "FOLDER must be a text that GBK can hold");
    }
    player::CMMLLibrary lib;
    // The reason has been said already, so only the exit status is left to give. Header and
    // records are asked for after this succeeds.
    if (!read_index(lib, folder)) return tools::kExitFailed;
    const player::MMLIndexHeader* h = lib.GetHeader();
    std::printf("title %s, %d x %d, style %d, %d pages\n",
                tools::for_terminal(h->title, a.raw).c_str(), h->width, h->height, h->style,
                lib.GetCount());
    for (int i = 0; i < lib.GetCount(); ++i) {
        const player::MMLIndexRecord* r = lib.GetRecord(i);
        // A GBK character is as wide on the screen as it has bytes.
        std::string name(player::FieldText(r->name, player::kNameSize));
        // Padded while still GBK, where bytes equal screen columns; a width in printf would count
        // the bytes of the converted text and put the columns out of line. The max keeps a name
        // longer than 31 from being cut.
        name.resize(std::max<std::size_t>(name.size(), 31), ' ');
        std::printf("%s %8u %8u %s\n", tools::for_terminal(name, a.raw).c_str(), r->offset,
                    r->length, tools::for_terminal(r->source, a.raw).c_str());
    }
    return tools::kExitOk;
}

int page(const Arguments& a) {
    std::string folder, name;
    if (!tools::from_terminal(a.words[1], folder) || !tools::from_terminal(a.words[2], name)) {
        return tools::usage_error(kHelp, "FOLDER and NAME must be texts that GBK can hold");
    }
    player::CMMLLibrary lib;
    if (!read_index(lib, folder)) return tools::kExitFailed;
    const std::string index_path = tools::path_for_terminal(posix_of(lib.IndexPath()));
    int index = 0;
    // Looking the name up first separates a page the index does not list from one whose body
    // cannot be read, and gives the index needed for the diagnosis below.
    if (!lib.Find(name, index)) {
        say("no page " + a.words[2] + " in " + index_path);
        return tools::kExitFailed;
    }
    std::string text;
    // On success the body is all that goes to standard output, so it can be piped on; messages go
    // to the error output.
    if (lib.LoadPage(name, text)) {
        tools::write_text(stdout, text, a.raw);
        return tools::kExitOk;
    }
    // From here on the page is listed but did not load: the data file is compared with the index
    // entry to say why.
    const player::MMLIndexRecord& r = *lib.GetRecord(index);
    const std::string data_path = posix_of(lib.DataPath());
    const std::string shown = tools::path_for_terminal(data_path);
    struct stat st {};
    if (::stat(data_path.c_str(), &st) != 0) {
        say("page " + a.words[2] + " is in the index, but " + shown + " is missing");
        return tools::kExitFailed;
    }
    // Widened before the addition, so a large offset plus length cannot wrap round. The length is
    // capped at what a page is read to. An offset of 100 and a length of 50 give an end of 150,
    // and a data file of 120 bytes then lacks part of the page.
    const unsigned long long end = static_cast<unsigned long long>(r.offset) +
                                   std::min<unsigned long long>(r.length, player::kPageReadLimit);
    if (static_cast<unsigned long long>(st.st_size) < end) {
        say("the data of page " + a.words[2] + " is missing from " + shown +
            ": the index puts it at bytes " + std::to_string(r.offset) + " to " +
            std::to_string(end) + ", the file holds " + std::to_string(st.st_size));
    } else {
        // The file is long enough for the page, so the cause lies elsewhere and the message claims
        // no more than the failure.
        say("cannot read page " + a.words[2] + " from " + shown);
    }
    return tools::kExitFailed;
}

}  // namespace

int main(int argc, char** argv) {
    if (tools::wants_help(argc, argv)) return tools::print_help(kHelp);
    Arguments a;
    // The usage error has been printed by then, and the value is the exit status to return.
    if (const int bad = parse_arguments(argc, argv, a)) return bad;
    // The commands index words directly; parse_arguments has already checked that each has its
    // operands.
    if (a.words[0] == "build") return build(a);
    if (a.words[0] == "list") return list(a);
    // Only page is left, since any other command was refused while parsing.
    return page(a);
}
