#include "hypertext/hotlink_actions.h"

#include <cstdlib>

#include "platform/fs/path_names.h"

namespace hypertext {

namespace {

constexpr int kCodes[kActionListCount] = {
    kActGotoPage,  kActPopupPage, kActNotePage,   kActSubPage,    kActFunctionPage,
    kActSound,     kActMusic,     kActVideo,      kActAnimation,  kActClose,
    kActScorePage, kActScoreAll,  kActRunProgram, kActWebAddress, kActBack,
};

bool is_media_action(int code) { return code >= kActSound && code <= kActAnimation; }

void set_number(LINKVALUE& v, int n) {
    v.nType = 0;
    v.nValue = n;
}

void set_text(LINKVALUE& v, const std::string& s) {
    v.nType = 1;
    v.strText = s;
}

}  // namespace

int action_code_of_index(int index) {
    return index >= 0 && index < kActionListCount ? kCodes[index] : -1;
}

int action_index_of_code(int code) {
    for (int i = 0; i < kActionListCount; ++i) {
        if (kCodes[i] == code) return i;
    }
    return -1;
}

HotLinkLayout hotlink_layout(int code) {
    using A = HotLinkArg;
    switch (code) {
        case kActGotoPage:
        case kActFunctionPage:
        case kActTextArg:
        case kActWebAddress:
            return {1, {A::kText}};
        case kActPopupPage:
        case kActScorePage:
        case kActScoreAll:
            return {5, {A::kNumber, A::kNumber, A::kNumber, A::kNumber, A::kText}};
        case kActNotePage:
            return {3, {A::kNumber, A::kNumber, A::kText}};
        case kActSubPage:
            return {2, {A::kNumber, A::kText}};
        case kActSound:
        case kActMusic:
        case kActVideo:
        case kActAnimation:
            return {3, {A::kMedia, A::kNumber, A::kNumber}};
        case kActRunProgram:
            return {5, {A::kText, A::kText, A::kText, A::kNumber, A::kNumber}};
        default:
            return {};
    }
}

int leading_number(std::string_view text) {
    // strtol needs a terminator; a number longer than this is out of range anyway.
    char buffer[32] = {};
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || (text[i] >= '\t' && text[i] <= '\r'))) ++i;
    const std::string_view rest = text.substr(i);
    const std::size_t n = rest.size() < sizeof buffer - 1 ? rest.size() : sizeof buffer - 1;
    rest.copy(buffer, n);
    const long v = std::strtol(buffer, nullptr, 10);
    if (v > 0x7FFFFFFFL) return 0x7FFFFFFF;
    if (v < -0x7FFFFFFFL - 1) return -0x7FFFFFFF - 1;
    return static_cast<int>(v);
}

HotLinkDialogFields hotlink_fields_of(const LINKVALUE* a, const std::string* media, int media_count,
                                      int screen_width, int screen_height) {
    HotLinkDialogFields f;
    f.right = screen_width;
    f.bottom = screen_height;
    const int code = a[0].nValue;
    f.action = code;
    switch (code) {
        case kActGotoPage:
        case kActFunctionPage:
            f.page = a[1].strText;
            break;
        case kActPopupPage:
        case kActScorePage:
        case kActScoreAll:
            f.left = a[1].nValue;
            f.top = a[2].nValue;
            f.right = a[3].nValue;
            f.bottom = a[4].nValue;
            f.page = a[5].strText;
            break;
        case kActNotePage:
            f.right = a[1].nValue;
            f.bottom = a[2].nValue;
            f.page = a[3].strText;
            break;
        case kActSubPage:
            f.sub_page = std::to_string(a[1].nValue);
            f.page = a[2].strText;
            break;
        case kActSound:
        case kActMusic:
        case kActVideo:
        case kActAnimation:
            if (a[1].nType == 0) {
                f.connect_media = 1;
            } else {
                f.file = a[1].strText;
            }
            f.start = a[2].nValue;
            f.end = a[3].nValue;
            break;
        case kActRunProgram:
            f.file = a[1].strText;
            f.parameters = a[2].strText;
            f.folder = a[3].strText;
            f.set_path = a[4].nValue;
            f.run_mode = a[5].nValue;
            break;
        case kActWebAddress:
            f.address = a[1].strText;
            break;
        default:
            break;
    }
    for (int i = media_count - 1; i >= 0 && media != nullptr; --i) {
        if (leading_number(media[i]) == a[1].nValue) {
            f.media_entry = media[i];
            break;
        }
    }
    return f;
}

void write_hotlink(const HotLinkDialogFields& f, LINKVALUE* a) {
    const int code = action_index_of_code(f.action) >= 0 ? f.action : kNoHotLink;
    set_number(a[0], code);
    switch (code) {
        case kActGotoPage:
        case kActFunctionPage:
            set_text(a[1], f.page);
            break;
        case kActPopupPage:
        case kActScorePage:
        case kActScoreAll:
            set_number(a[1], f.left);
            set_number(a[2], f.top);
            set_number(a[3], f.right);
            set_number(a[4], f.bottom);
            set_text(a[5], f.page);
            break;
        case kActNotePage:
            set_number(a[1], f.right);
            set_number(a[2], f.bottom);
            set_text(a[3], f.page);
            break;
        case kActSubPage:
            set_number(a[1], leading_number(f.sub_page));
            set_text(a[2], f.page);
            break;
        case kActRunProgram:
            set_text(a[1], f.file);
            set_text(a[2], f.parameters);
            set_text(a[3], f.folder);
            set_number(a[4], f.set_path);
            set_number(a[5], f.run_mode);
            break;
        case kActWebAddress:
            set_text(a[1], f.address);
            break;
        default:
            if (is_media_action(code)) {
                if (f.connect_media) {
                    a[1].nType = 0;
                    a[1].strText.clear();
                    a[1].nValue = leading_number(f.media_entry);
                } else {
                    set_text(a[1], f.file);
                }
                set_number(a[2], f.start);
                set_number(a[3], f.end);
            }
            break;
    }
}

std::string media_file_of_entry(std::string_view entry, std::string_view project_folder) {
    const std::size_t comma = entry.find(',');
    if (comma == std::string_view::npos) return {};
    std::string file(entry.substr(comma + 1));
    if (file.empty()) return file;
    if (file.find(':') == std::string::npos && !platform::fs::IsAbsolutePath(file)) {
        file.insert(0, project_folder);
    }
    return file;
}

}  // namespace hypertext
