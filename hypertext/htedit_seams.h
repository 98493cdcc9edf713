#pragma once
// What the page editor's commands ask of the windows around them: the property dialogs and
// file dialogs they open. They are replaceable functions, so a host or a test can answer them;
// the tool window is seen through FormatToolbar (format_target.h).

#include <functional>
#include <string>
#include <vector>

#include "hypertext/hotlink_actions.h"
#include "hypertext/hypertext_api.h"
#include "platform/mfc/afxwin.h"

namespace hypertext {

struct PictureProps {
    std::string file;
    int transparent = 0;
    int scale = 100;
};
struct FormulaProps {
    std::string file;
    int scale = 100;
};
struct EditBoxProps {
    int width = 50;
    int height = 16;
    std::string answer;
    int text_colour = 0;
    int back_colour = 0xFFFFFF;
    int style = 0;
};
struct ChoiceProps {
    int count = 4;
    int answer = 1;
};
struct ColumnProps {
    int count = 1;
    int gap = 0;
    int height = 50;
    std::vector<int> widths;  // one per column; the last is made to fit
};
// The true/false dialog's three uses: a question's answer, or a page for a score field.
enum class CheckMode { kQuestion, kPageTotal, kPageScore };
struct CheckProps {
    int answer_true = 0;
    std::string page;
};
// The hot-link dialog's fields are HotLinkFields (hotlink_actions.h), shared with the dialog.

// Each answers true for OK with the fields filled in; an unset one answers Cancel. The
// property and hot-link dialogs are installed as the answers when the library starts
// (install_editor_dialogs); a host or a test may replace any of them.
struct EditorDialogs {
    using CWnd = platform::mfc::CWnd;
    std::function<bool(CWnd* owner, const std::string& dir, PictureProps&)> picture;
    std::function<bool(CWnd* owner, const std::string& dir, FormulaProps&)> formula;
    std::function<bool(CWnd* owner, EditBoxProps&)> edit_box;
    std::function<bool(CWnd* owner, CheckMode, const std::vector<std::string>& pages, CheckProps&)>
        check;
    std::function<bool(CWnd* owner, ChoiceProps&)> choice;
    std::function<bool(CWnd* owner, ColumnProps&)> columns;
    std::function<bool(CWnd* owner, const std::string& dir, const std::vector<std::string>& media,
                       const std::vector<std::string>& pages,
                       const std::vector<std::string>& sub_pages, HotLinkFields&)>
        hot_link;
    // A text file to insert and a file to save a pasted bitmap in; by default the
    // platform's file dialogs.
    std::function<bool(CWnd* owner, std::string& path)> open_text_file;
    std::function<bool(CWnd* owner, std::string& path)> save_bitmap;
};

HYPERTEXT_API EditorDialogs& editor_dialogs();

// Sets every unset property and hot-link answer of dialogs to the page editor's own dialog.
void install_editor_dialogs(EditorDialogs& dialogs);

}  // namespace hypertext
