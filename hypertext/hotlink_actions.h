#pragma once
// Hot-link actions: the codes, the order the hot-link dialog lists them in, and where each
// code keeps its arguments in an element's m_HotLink slots. The page editor writes the slots
// from the dialog's fields and the player reads them back, so both go through these tables.
// No window here.

#include <string>
#include <string_view>

#include "hypertext/link.h"

namespace hypertext {

// The action codes.
enum HotLinkAction : int {
    kActGotoPage = 0,      // go to a new main page
    kActPopupPage = 1,     // pop-up page in a rectangle
    kActNotePage = 2,      // note page at a point
    kActSubPage = 3,       // replace a sub-page
    kActFunctionPage = 4,  // run a function page
    kActTextArg = 5,       // read and written, never offered by the dialog
    kActSound = 10,
    kActMusic = 11,
    kActVideo = 12,
    kActAnimation = 13,
    kActClose = 20,
    kActScorePage = 21,  // score the current page
    kActScoreAll = 22,   // score every page
    kActRunProgram = 23,
    kActWebAddress = 30,
    kActBack = 31,
};

// The dialog's action list has 15 entries.
inline constexpr int kActionListCount = 15;

// The code of an action-list index, -1 outside the list.
int action_code_of_index(int index);
// The action-list index of a code, -1 for a code the list does not offer (5, 100, ...).
int action_index_of_code(int code);

// What an argument slot a1..a5 holds.
enum class HotLinkArg {
    kNone,
    kNumber,
    kText,
    kMedia,  // a media file's name (type 1) or a media entry's number (type 0)
};

// The dialog field an argument slot is read into and written from.
enum class HotLinkField {
    kNone,
    kPage,
    kLeft,
    kTop,
    kRight,
    kBottom,
    kSubPage,  // a number in the slot, the sub-page's text in the field
    kMedia,    // the file, or with the connect-media box the media entry's number
    kStart,
    kEnd,
    kFile,
    kParameters,
    kFolder,
    kSetPath,
    kRunMode,
    kAddress,
    kUnshownText,  // code 5's text, which no field shows
};

struct HotLinkLayout {
    int count = 0;  // arguments a1..a<count>
    HotLinkArg args[5] = {HotLinkArg::kNone, HotLinkArg::kNone, HotLinkArg::kNone,
                          HotLinkArg::kNone, HotLinkArg::kNone};
    HotLinkField fields[5] = {HotLinkField::kNone, HotLinkField::kNone, HotLinkField::kNone,
                              HotLinkField::kNone, HotLinkField::kNone};
};

// The arguments of a code; count 0 for the codes without arguments and for unknown codes.
HotLinkLayout hotlink_layout(int code);

// Whether a code keeps field among its arguments.
bool hotlink_carries(int code, HotLinkField field);

// The hot-link dialog's fields, as the page editor presets and reads them.
struct HotLinkFields {
    int action = -1;  // an action code; -1 for none (the element loses its hot link)
    std::string file;
    std::string page;
    int left = 0;
    int top = 0;
    int right = 640;
    int bottom = 480;
    std::string sub_page;
    std::string address;
    std::string parameters;
    std::string folder;
    int run_mode = -1;  // -1 while none is chosen; written as 0, a normal window
    int set_path = 0;
    int connect_media = 0;
    std::string media;  // the media entry "n,file"
    int start = 0;
    int end = 0;
};

// The C library's reading of a decimal integer at the start of a text (white space and a
// sign allowed); 0 without one.
int leading_number(std::string_view text);

// The fields that the hot link in slots[0..5] presets (the screen size gives the defaults of
// right and bottom). media is the editor's media list, searched for the last entry whose
// leading number is a1's number. Without slots the action is 100 and nothing else is preset.
HotLinkFields hotlink_fields_of(const LINKVALUE* slots, const std::string* media, int media_count,
                                int screen_width, int screen_height);

// Writes the hot link the fields describe into slots[0..5]; slots not written keep their
// values. An action of -1 (or one the dialog does not offer) writes code 100.
void write_hotlink(const HotLinkFields& fields, LINKVALUE* slots);

// A media list entry "n,file": the file after the first comma, "" when there is no comma.
// A file that is not absolute gets the project folder in front; letter case is kept.
std::string media_file_of_entry(std::string_view entry, std::string_view project_folder);

}  // namespace hypertext
