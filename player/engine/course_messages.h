#pragma once
// The authoring side's messages: their ids and texts, and where they are shown.

#include <string>
#include <string_view>

namespace player {

enum CourseMessage : int {
    kMsgNoExtension = 61450,    // the project file's name has no extension
    kMsgNoStartPage = 61469,    // no page named "Start"
    kMsgDuplicateName = 61470,  // a page name is already used
    kMsgCannotOpen = 61471,     // a source file cannot be opened
    kMsgNoBuffer = 61472,       // the source does not fit the source buffer
    kMsgNoPageName = 61473,     // an opening tag without a page name
    kMsgNoTagEnd = 61474,       // a page name without the opening tag's ">"
    kMsgNoClosingTag = 61475,   // a page without its closing tag
    kMsgCannotWrite = 61476,    // the library files cannot be written (ours)
};

// The text of a message, its arguments put in order where the text names them.
std::string MessageText(CourseMessage id, std::string_view arg1 = {}, std::string_view arg2 = {},
                        std::string_view arg3 = {});

// Shows messages that the Part puts in a message box; the player windows show them, tests
// capture them.
class MessageSink {
public:
    virtual ~MessageSink() = default;
    virtual void Show(CourseMessage id, const std::string& text) = 0;
};

}  // namespace player
