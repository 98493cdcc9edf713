#pragma once
// What the page editor's commands ask of the windows around them: the property dialogs and
// file dialogs they open, and the tool window's buttons, lists and colour. The dialogs are
// replaceable functions, so a host or a test can answer them; the tool window is seen through
// EditToolBar, which the tool window implements.

#include <functional>
#include <string>
#include <vector>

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
    int width = 100;
    int height = 20;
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
    int count = 2;
    int gap = 10;
    std::vector<int> widths;  // one per column; the last is made to fit
};
// The true/false dialog's three uses: a question's answer, or a page for a score field.
enum class CheckMode { kQuestion, kPageTotal, kPageScore };
struct CheckProps {
    int answer_true = 0;
    std::string page;
};
// The hot-link dialog's fields; action -1 when no action is chosen.
struct HotLinkFields {
    int action = -1;
    std::string file, page, sub_page, address, parameters, folder, media;
    int left = 0, top = 0, right = 0, bottom = 0;
    int run_mode = 0, set_path = 0, connect_media = 0;
    int start = 0, end = 0;
};

// Each answers true for OK with the fields filled in; an unset one answers Cancel.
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

// The tool window as the editor drives it.
class HYPERTEXT_API EditToolBar {
public:
    virtual ~EditToolBar() = default;
    // 0 clear, 1 set, 2 indeterminate.
    virtual int button_state(unsigned id) const = 0;
    virtual void set_button_state(unsigned id, int state) = 0;
    virtual void enable_button(unsigned id, bool enabled) = 0;
    // The font list's selected face ("" for none); selecting a face not listed changes nothing.
    virtual std::string selected_face() const = 0;
    virtual void select_face(const std::string& face) = 0;
    // The size list's selected entry (-1 for none).
    virtual int selected_size_index() const = 0;
    virtual void select_size_index(int index) = 0;
    virtual platform::mfc::COLORREF colour() const = 0;
    virtual void set_colour(platform::mfc::COLORREF colour) = 0;
};

}  // namespace hypertext
