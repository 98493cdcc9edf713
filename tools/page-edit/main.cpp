// page-edit: the page editor control on a page file, in a window with buttons for Save, the
// character formats, a picture, a formula and the clipboard; with --screenshot the window
// drawn once into a PNG; with --demo a scripted editing session of synthetic input, recorded
// as a sequence of screenshots, saved and read back.
#include <QApplication>
#include <QImage>
#include <QWidget>
#include <cstdio>
#include <string>

#include "hypertext/htedit.h"
#include "platform/base/whole_file.h"
#include "platform/fs/file_names.h"
#include "platform/mfc/common_dialogs.h"
#include "platform/user/input.h"
#include "platform/user/keys.h"
#include "platform/user/queue.h"
#include "platform/user/window_handle.h"
#include "tools/common/cli.h"

namespace {

namespace user = platform::user;
using platform::mfc::CButton;
using platform::mfc::LPARAM;
using platform::mfc::LRESULT;
using platform::mfc::WPARAM;

const tools::ToolHelp kHelp{
    "page-edit",
    "usage: page-edit PAGE.txt [--project DIR] [--screenshot OUT.png | --demo OUTDIR]\n",
    "Opens the page markup PAGE.txt (GBK) in the page editor control, in a window of 640 x 480\n"
    "with buttons: Save writes the edited page back to PAGE.txt; B, I and U set the character\n"
    "formats of the selection or of the text typed next; Picture and Formula insert a file at\n"
    "the caret; Cut, Copy and Paste use the clipboard.\n"
    "\n"
    "Options:\n"
    "  --project DIR       the project folder the page's pictures and formulas are named\n"
    "                      against (default: the page's own folder)\n"
    "  --screenshot OUT.png  draws the window once off screen into OUT.png and ends\n"
    "  --demo OUTDIR       runs an editing session off screen by synthetic input: types\n"
    "                      Chinese (an input method's text) and Latin text, makes it bold,\n"
    "                      inserts the project's Image\\sun.bmp and Formula\\demo.fml, saves to\n"
    "                      OUTDIR/page.txt (PAGE.txt stays), reads it back, and writes\n"
    "                      OUTDIR/01-open.png ... 05-read-back.png\n"
    "  -h, --help          prints this help\n"
    "\n"
    "Exit status: 0 done, 1 the page cannot be read, a file not written or the saved page\n"
    "not read back the same, 2 bad arguments.\n"};

// Must differ from the editor's command numbers in kButtons, because WindowProc tells Save from an
// editor command by this value alone.
constexpr UINT kSaveID = 100;
// The size of the editor itself. The button bar lies above it, so the host window is made
// kBarHeight taller.
constexpr int kWidth = 640, kHeight = 480;
constexpr int kBarHeight = 32;

struct ButtonDef {
    const char* text;
    UINT id;
    int width;
};
// Apart from Save, the ids are the editor's own command numbers and WindowProc passes them on
// unchanged. With a start at 6 and gaps of 4, the row ends at x = 446, inside the 640 of the
// window; wider or further buttons have to keep within that.
constexpr ButtonDef kButtons[] = {
    {"Save", kSaveID, 60}, {"B", 53006, 28},       {"I", 53007, 28},
    {"U", 53008, 28},      {"Picture", 53009, 64}, {"Formula", 53010, 64},
    {"Cut", 53004, 44},    {"Copy", 53003, 44},    {"Paste", 53005, 48},
};

// Binary mode keeps the bytes and line ends as the editor gave them. Empty text counts as written
// and leaves an empty file.
bool write_text(const std::string& path, const std::string& text) {
    FILE* f = std::fopen(path.c_str(), "wb");
    const bool ok = f && std::fwrite(text.data(), 1, text.size(), f) == text.size();
    if (f) std::fclose(f);
    if (!ok) std::fprintf(stderr, "page-edit: cannot write %s\n", path.c_str());
    return ok;
}

// The window around the editor: it turns button clicks into editor commands and saves the text. It
// does not own the editor; the pointer is null until an editor has been made, and commands
// arriving before then go to the base class.
class CHost : public CWnd {
public:
    CHTEdit* m_pEditor = nullptr;
    std::string m_strPath;

    // Needs m_pEditor to be set. The path is a parameter so that the demo can save elsewhere and
    // leave m_strPath alone.
    bool save(const std::string& path) {
        std::string text;
        m_pEditor->GetEditText(text);
        return write_text(path, text);
    }

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        // A control's notification carries its window handle in lParam, so a nonzero value marks a
        // button click. run_demo passes 1 to take this same path.
        if (message == user::WM_COMMAND && m_pEditor && lParam != 0) {
            // The upper half of wParam holds the notification code, so only the lower 16 bits are
            // the id.
            const UINT id = static_cast<UINT>(wParam & 0xFFFF);
            if (id == kSaveID) {
                save(m_strPath);
            } else {
                // B, I and U stand for the tool window's check buttons: they turn its button
                // over as a click there would (without one, the command turns the format).
                if (id >= 53006 && id <= 53008) {
                    // The button is turned over before the command is sent below, so the editor
                    // handles the command with the button already in its new state.
                    if (hypertext::FormatToolbar* bar = m_pEditor->tool_bar())
                        bar->set_checked(id, !bar->is_checked(id));
                }
                // Sent with lParam 0, as a menu command would be, since no control of the editor's
                // stands behind it.
                m_pEditor->SendMessage(user::WM_COMMAND, id, 0);
            }
            // The click moved the focus to the button; without this, the next keys typed would not
            // reach the page.
            m_pEditor->SetFocus();
            return 0;
        }
        // Ends app.exec() in main. The message still goes on to the base class for the usual
        // closing.
        if (message == user::WM_CLOSE) QApplication::quit();
        return CWnd::WindowProc(message, wParam, lParam);
    }
};

// Handles what is queued and returns as soon as the queue is empty, without waiting. Messages that
// TranslateMessage or a handler posts meanwhile are taken by the same loop, so injected input has
// been dealt with before the next scripted step.
void pump() {
    user::MSG msg;
    while (user::PeekMessage(&msg, nullptr, 0, 0, user::PM_REMOVE)) {
        user::TranslateMessage(&msg);
        user::DispatchMessage(&msg);
    }
}

// "pages/a.txt" gives "pages"; a bare "a.txt" gives an empty string.
std::string folder_of(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

// A file chosen in the open dialog, named against the project folder when it lies inside.
bool choose_file(CWnd* owner, const std::string& project, const char* ext, const char* filter,
                 std::string& name) {
    platform::mfc::CFileDialog dialog(platform::mfc::TRUE, ext, nullptr,
                                      platform::mfc::OFN_HIDEREADONLY, filter, owner);
    if (dialog.DoModal() != user::IDOK) return false;
    name = static_cast<const char*>(dialog.GetPathName());
    const std::string root = platform::fs::resolve_windows_path(project);
    // The slash is part of the comparison so that a neighbour with a longer name does not match:
    // /p/book must not claim /p/book2/a.bmp.
    if (!root.empty() && name.rfind(root + "/", 0) == 0) {
        // With the root /p/book, /p/book/Image/sun.bmp becomes Image\sun.bmp, in the backslash
        // form pages use. A file outside the project keeps its full path.
        name = name.substr(root.size() + 1);
        for (char& c : name)
            if (c == '/') c = '\\';
    }
    return !name.empty();
}

// Puts file choosers in place of the editor's picture and formula dialogs. The functions stay in
// the shared editor_dialogs() after this call returns, so they hold their own copy of project.
void install_file_dialogs(const std::string& project) {
    hypertext::EditorDialogs& d = hypertext::editor_dialogs();
    // Only the file name is filled in; the other properties keep the values the editor passed.
    // Returning false reports that the choice was cancelled.
    d.picture = [project](CWnd* owner, const std::string&, hypertext::PictureProps& p) {
        return choose_file(owner, project, "*.bmp",
                           "Pictures (*.bmp;*.gif;*.jpg)|*.bmp;*.gif;*.jpg|All files (*.*)|*.*|",
                           p.file);
    };
    d.formula = [project](CWnd* owner, const std::string&, hypertext::FormulaProps& p) {
        return choose_file(owner, project, "*.fml", "Formulas (*.fml)|*.fml|", p.file);
    };
}

// Pending input is handled first, then the editor and its column editors are made to paint, with
// the queue emptied between the steps. Grabbing earlier could record a window that does not yet
// show the last change.
bool screenshot(CHost& host, CHTEdit& editor, const std::string& path) {
    pump();
    editor.UpdateWindow();
    pump();
    // The grid is walked to its limits, and places without a column editor, or with one that has
    // no window yet, are skipped.
    for (int c = 0; c < hypertext::kMaxColumns; ++c)
        for (int g = 0; g < hypertext::kMaxGroups; ++g)
            if (CHTEdit* column = editor.column_editor(g, c); column && column->m_hWnd)
                column->UpdateWindow();
    pump();
    const QImage image = user::widget_of(host.m_hWnd)->grab().toImage();
    if (!image.save(QString::fromLocal8Bit(path.c_str()))) {
        std::fprintf(stderr, "page-edit: cannot write %s\n", path.c_str());
        return false;
    }
    return true;
}

// The text belongs to the press alone; the release carries none, so a character is entered once.
void key(user::WORD vk, const std::string& text = {}) {
    user::inject_key(vk, true, text);
    user::inject_key(vk, false);
    pump();
}

// The messages go straight to the window, past the queue, with x and y counted from that window's
// own corner.
void click(CWnd& wnd, int x, int y) {
    wnd.SendMessage(user::WM_LBUTTONDOWN, user::MK_LBUTTON, user::MAKELPARAM(x, y));
    wnd.SendMessage(user::WM_LBUTTONUP, 0, user::MAKELPARAM(x, y));
    pump();
}

// The session the --demo option records.
int run_demo(CHost& host, CHTEdit& editor, const std::string& out, const std::string& project) {
    // An empty folder stays empty, so the files land in the current one instead of in the root.
    const std::string dir = out.empty() || out.back() == '/' ? out : out + "/";
    auto shot = [&](const char* name) { return screenshot(host, editor, dir + name); };
    if (!shot("01-open.png")) return tools::kExitFailed;
    // At the end of the first row: Chinese through the input method, then Latin keys.
    editor.SetFocus();
    // x = 636 lies at the right edge of the editor and y = 8 within its first row, so the caret
    // goes behind the row's text.
    click(editor, kWidth - 4, 8);
    // An input method delivers finished text rather than keys, so this goes in as one string
    // without key codes.
    user::inject_committed_text("，中文输入");
    pump();
    key(user::VK_SPACE, " ");
    for (const char c : std::string("Latin")) {
        const char upper = static_cast<char>(c >= 'a' ? c - 32 : c);
        // Virtual key codes of letters are the capitals' character codes: 'a' is 97 and gives key
        // 65, with "a" as its text. A letter that is already a capital, here the L, needs Shift
        // held down around it. The subtraction suits letters only.
        if (c != upper) {
            key(static_cast<user::WORD>(upper), std::string(1, c));
        } else {
            user::inject_key(user::VK_SHIFT, true);
            key(static_cast<user::WORD>(upper), std::string(1, c));
            user::inject_key(user::VK_SHIFT, false);
            pump();
        }
    }
    if (!shot("02-typed.png")) return tools::kExitFailed;
    // The Latin word selected with Shift+Left and made bold from the B button.
    user::inject_key(user::VK_SHIFT, true);
    // One step for each letter of "Latin"; the count has to follow the word typed above.
    for (int i = 0; i < 5; ++i) key(user::VK_LEFT);
    user::inject_key(user::VK_SHIFT, false);
    pump();
    // The 1 stands in for a button's handle, without which WindowProc would not treat this as a
    // click.
    host.SendMessage(user::WM_COMMAND, 53006, 1);
    pump();
    if (!shot("03-bold.png")) return tools::kExitFailed;
    // A picture and a formula after it, as a dialog would name them.
    key(user::VK_RIGHT);
    // Right has let go of the selection and End goes to the end of the row, so the insertions
    // follow the bold word instead of replacing it.
    key(user::VK_END);
    // Replaces the choosers from install_file_dialogs, which would open a dialog and wait for a
    // person. This must come before the two insert commands below.
    hypertext::EditorDialogs& d = hypertext::editor_dialogs();
    d.picture = [](CWnd*, const std::string&, hypertext::PictureProps& p) {
        p.file = "Image\\sun.bmp";
        p.scale = 100;
        return true;
    };
    d.formula = [](CWnd*, const std::string&, hypertext::FormulaProps& p) {
        p.file = "Formula\\demo.fml";
        p.scale = 80;
        return true;
    };
    host.SendMessage(user::WM_COMMAND, 53009, 1);
    host.SendMessage(user::WM_COMMAND, 53010, 1);
    pump();
    if (!shot("04-inserted.png")) return tools::kExitFailed;
    const std::string saved = dir + "page.txt";
    if (!host.save(saved)) return tools::kExitFailed;
    // Taken from the same editor with no input since the save, so it is the text that went into
    // the file.
    std::string first;
    editor.GetEditText(first);
    // Read back in a new editor over the saved file.
    const platform::base::FileBytes file = platform::base::read_whole_file(saved);
    if (!file.ok()) {
        std::fprintf(stderr, "page-edit: %s\n", file.error.c_str());
        return tools::kExitFailed;
    }
    // The old window goes first, because the new editor takes the same place in the host.
    editor.DestroyWindow();
    CHTEdit again;
    again.SetDirPrj(project);
    const std::string text(file.text());
    // The same rectangle and settings as in main, so that the last picture can be compared with
    // the earlier ones.
    if (!again.Edit(host.m_hWnd, CRect(0, kBarHeight, kWidth, kBarHeight + kHeight), 0xFF0000,
                    text.c_str(), 0, 2, 1.0))
        return tools::kExitFailed;
    // From here on the host's commands go to the new editor.
    host.m_pEditor = &again;
    if (!screenshot(host, again, dir + "05-read-back.png")) return tools::kExitFailed;
    std::string second;
    again.GetEditText(second);
    // The new editor ends with this function while the host lives on in main, so the pointer is
    // cleared before it would dangle.
    host.m_pEditor = nullptr;
    // Compares what two editors make of the page, so markup that was written but is parsed
    // differently shows up as well.
    if (second != first) {
        std::fprintf(stderr, "page-edit: the saved page reads back otherwise\n");
        return tools::kExitFailed;
    }
    std::printf("saved %s (%zu bytes), read back the same\n", saved.c_str(), first.size());
    return tools::kExitOk;
}

}  // namespace

// Arguments and page are dealt with before any window exists, so those errors need no display.
// After that the host, the buttons and the editor are built in this order, and one of three
// endings follows: the demo, a single screenshot or the event loop.
int main(int argc, char** argv) {
    if (tools::wants_help(argc, argv)) return tools::print_help(kHelp);
    std::string page, project, shot, demo;
    bool have_project = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--project" || arg == "--screenshot" || arg == "--demo") {
            const char* value = tools::option_value(argc, argv, i);
            if (!value) return tools::usage_error(kHelp, arg + " needs a value");
            (arg == "--project" ? project : arg == "--demo" ? demo : shot) = value;
            // Remembered separately so that an empty folder given on purpose is not replaced by
            // the page's own.
            have_project |= arg == "--project";
        } else if (!arg.empty() && arg[0] == '-') {
            return tools::usage_error(kHelp, "unknown option " + arg);
        } else if (page.empty()) {
            page = arg;
        } else {
            return tools::usage_error(kHelp, "one PAGE.txt only");
        }
    }
    if (page.empty()) return tools::usage_error(kHelp, "PAGE.txt is missing");
    if (!shot.empty() && !demo.empty())
        return tools::usage_error(kHelp, "--screenshot and --demo exclude each other");
    if (!have_project) project = folder_of(page);

    const platform::base::FileBytes file = platform::base::read_whole_file(page);
    if (!file.ok()) {
        std::fprintf(stderr, "page-edit: %s\n", file.error.c_str());
        return tools::kExitFailed;
    }
    // Qt picks its platform when the QApplication is constructed, so this has to come first.
    if (!shot.empty() || !demo.empty()) tools::prefer_offscreen_qt();
    QApplication app(argc, argv);

    // Declared after app and before the buttons and the editor: locals are destroyed in reverse,
    // so the children go before their parent window and all of them before Qt.
    CHost host;
    host.m_strPath = page;
    // Low enough on the screen for the editor's tool window, which stands above it.
    if (!host.CreateEx(0, nullptr, "page-edit", user::WS_OVERLAPPEDWINDOW | user::WS_VISIBLE, 40,
                       140, kWidth, kHeight + kBarHeight, nullptr, 0)) {
        std::fprintf(stderr, "page-edit: no window\n");
        return tools::kExitFailed;
    }
    // Holds the button objects until main ends. Growth of the vector moves only the pointers, so
    // the objects stay where their windows know them.
    std::vector<std::unique_ptr<CButton>> buttons;
    int left = 6;
    // Lays the buttons out from left to right: Save covers 6 to 66 and B starts at 70.
    for (const ButtonDef& def : kButtons) {
        auto button = std::make_unique<CButton>();
        button->Create(def.text, user::WS_CHILD | user::WS_VISIBLE | user::BS_PUSHBUTTON,
                       CRect(left, 4, left + def.width, kBarHeight - 4), &host, def.id);
        left += def.width + 4;
        buttons.push_back(std::move(button));
    }
    install_file_dialogs(project);
    CHTEdit editor;
    // Set before Edit loads the page, so that the pictures and formulas it names can be found.
    editor.SetDirPrj(project);
    const std::string text(file.text());
    if (!editor.Edit(host.m_hWnd, CRect(0, kBarHeight, kWidth, kBarHeight + kHeight), 0xFF0000,
                     text.c_str(), 0, 2, 1.0)) {
        std::fprintf(stderr, "page-edit: the editor's window cannot be made\n");
        return tools::kExitFailed;
    }
    // Set only once the editor has its window, which is when the host may start to forward
    // commands.
    host.m_pEditor = &editor;
    if (!demo.empty()) return run_demo(host, editor, demo, project);
    if (shot.empty()) {
        editor.SetFocus();
        // Runs until WM_CLOSE reaches the host, which calls quit.
        return app.exec();
    }
    return screenshot(host, editor, shot) ? tools::kExitOk : tools::kExitFailed;
}
