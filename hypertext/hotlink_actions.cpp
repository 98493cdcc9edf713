#include "hypertext/hotlink_actions.h"

#include <cstdlib>
#include <initializer_list>

#include "platform/fs/path_names.h"

namespace hypertext {

namespace {

constexpr int kCodes[kActionListCount] = {
    kActGotoPage,  kActPopupPage, kActNotePage,   kActSubPage,    kActFunctionPage,
    kActSound,     kActMusic,     kActVideo,      kActAnimation,  kActClose,
    kActScorePage, kActScoreAll,  kActRunProgram, kActWebAddress, kActBack,
};

void set_number(LINKVALUE& v, int n) {
    v.nType = 0;
    v.nValue = n;
}

void set_text(LINKVALUE& v, const std::string& s) {
    v.nType = 1;
    v.strText = s;
}

HotLinkArg arg_of(HotLinkField field) {
    using F = HotLinkField;
    switch (field) {
        case F::kNone:
            return HotLinkArg::kNone;
        case F::kMedia:
            return HotLinkArg::kMedia;
        case F::kPage:
        case F::kFile:
        case F::kParameters:
        case F::kFolder:
        case F::kAddress:
        case F::kUnshownText:
            return HotLinkArg::kText;
        default:
            return HotLinkArg::kNumber;
    }
}

void read_slot(const LINKVALUE& v, HotLinkField field, HotLinkFields& f) {
    using F = HotLinkField;
    switch (field) {
        case F::kPage:
            f.page = v.strText;
            break;
        case F::kLeft:
            f.left = v.nValue;
            break;
        case F::kTop:
            f.top = v.nValue;
            break;
        case F::kRight:
            f.right = v.nValue;
            break;
        case F::kBottom:
            f.bottom = v.nValue;
            break;
        case F::kSubPage:
            f.sub_page = std::to_string(v.nValue);
            break;
        case F::kMedia:
            if (v.nType == 0) {
                f.connect_media = 1;
            } else {
                f.file = v.strText;
            }
            break;
        case F::kStart:
            f.start = v.nValue;
            break;
        case F::kEnd:
            f.end = v.nValue;
            break;
        case F::kFile:
            f.file = v.strText;
            break;
        case F::kParameters:
            f.parameters = v.strText;
            break;
        case F::kFolder:
            f.folder = v.strText;
            break;
        case F::kSetPath:
            f.set_path = v.nValue;
            break;
        case F::kRunMode:
            f.run_mode = v.nValue;
            break;
        case F::kAddress:
            f.address = v.strText;
            break;
        case F::kNone:
        case F::kUnshownText:
            break;
    }
}

void write_slot(const HotLinkFields& f, HotLinkField field, LINKVALUE& v) {
    using F = HotLinkField;
    switch (field) {
        case F::kPage:
            set_text(v, f.page);
            break;
        case F::kLeft:
            set_number(v, f.left);
            break;
        case F::kTop:
            set_number(v, f.top);
            break;
        case F::kRight:
            set_number(v, f.right);
            break;
        case F::kBottom:
            set_number(v, f.bottom);
            break;
        case F::kSubPage:
            set_number(v, leading_number(f.sub_page));
            break;
        case F::kMedia:
            if (f.connect_media) {
                set_number(v, leading_number(f.media));
                v.strText.clear();
            } else {
                set_text(v, f.file);
            }
            break;
        case F::kStart:
            set_number(v, f.start);
            break;
        case F::kEnd:
            set_number(v, f.end);
            break;
        case F::kFile:
            set_text(v, f.file);
            break;
        case F::kParameters:
            set_text(v, f.parameters);
            break;
        case F::kFolder:
            set_text(v, f.folder);
            break;
        case F::kSetPath:
            set_number(v, f.set_path);
            break;
        case F::kRunMode:
            // No run mode chosen starts the program in a normal window.
            set_number(v, f.run_mode < 0 ? 0 : f.run_mode);
            break;
        case F::kAddress:
            set_text(v, f.address);
            break;
        case F::kNone:
        case F::kUnshownText:
            // Code 5 is never written from the dialog.
            break;
    }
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
    using F = HotLinkField;
    HotLinkLayout l;
    const auto set = [&l](std::initializer_list<F> fields) {
        for (const F field : fields) {
            l.fields[l.count] = field;
            l.args[l.count] = arg_of(field);
            ++l.count;
        }
    };
    switch (code) {
        case kActGotoPage:
        case kActFunctionPage:
            set({F::kPage});
            break;
        case kActTextArg:
            set({F::kUnshownText});
            break;
        case kActWebAddress:
            set({F::kAddress});
            break;
        case kActPopupPage:
        case kActScorePage:
        case kActScoreAll:
            set({F::kLeft, F::kTop, F::kRight, F::kBottom, F::kPage});
            break;
        case kActNotePage:
            set({F::kRight, F::kBottom, F::kPage});
            break;
        case kActSubPage:
            set({F::kSubPage, F::kPage});
            break;
        case kActSound:
        case kActMusic:
        case kActVideo:
        case kActAnimation:
            set({F::kMedia, F::kStart, F::kEnd});
            break;
        case kActRunProgram:
            set({F::kFile, F::kParameters, F::kFolder, F::kSetPath, F::kRunMode});
            break;
        default:
            break;
    }
    return l;
}

bool hotlink_carries(int code, HotLinkField field) {
    const HotLinkLayout l = hotlink_layout(code);
    for (int i = 0; i < l.count; ++i) {
        if (l.fields[i] == field) return true;
    }
    return false;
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

HotLinkFields hotlink_fields_of(const LINKVALUE* a, const std::string* media, int media_count,
                                int screen_width, int screen_height) {
    HotLinkFields f;
    f.right = screen_width;
    f.bottom = screen_height;
    if (a == nullptr) {
        f.action = kNoHotLink;
        return f;
    }
    f.action = a[0].nValue;
    const HotLinkLayout l = hotlink_layout(f.action);
    for (int i = 0; i < l.count; ++i) read_slot(a[i + 1], l.fields[i], f);
    for (int i = media_count - 1; i >= 0 && media != nullptr; --i) {
        if (leading_number(media[i]) == a[1].nValue) {
            f.media = media[i];
            break;
        }
    }
    return f;
}

void write_hotlink(const HotLinkFields& f, LINKVALUE* a) {
    const int code = action_index_of_code(f.action) >= 0 ? f.action : kNoHotLink;
    set_number(a[0], code);
    const HotLinkLayout l = hotlink_layout(code);
    for (int i = 0; i < l.count; ++i) write_slot(f, l.fields[i], a[i + 1]);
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
