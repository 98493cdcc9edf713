// page-edit: the page editor control on a page file, in a window with a Save button that
// writes the edited markup back; or, with --screenshot, the window drawn once into a PNG.
#include <QApplication>
#include <QImage>
#include <QWidget>
#include <cstdio>
#include <string>

#include "hypertext/htedit.h"
#include "platform/base/whole_file.h"
#include "platform/fs/file_names.h"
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
    "page-edit", "usage: page-edit PAGE.txt [--project DIR] [--screenshot OUT.png]\n",
    "Opens the page markup PAGE.txt (GBK) in the page editor control, in a window of 640 x 480\n"
    "with a Save button that writes the edited page back to PAGE.txt.\n"
    "\n"
    "Options:\n"
    "  --project DIR       the project folder the page's pictures and formulas are named\n"
    "                      against (default: the page's own folder)\n"
    "  --screenshot OUT.png  draws the window once off screen into OUT.png and ends\n"
    "  -h, --help          prints this help\n"
    "\n"
    "Exit status: 0 done, 1 the page cannot be read or a file not written, 2 bad arguments.\n"};

constexpr UINT kSaveID = 100;
constexpr int kWidth = 640, kHeight = 480;
constexpr int kBarHeight = 32;

class CHost : public CWnd {
public:
    CHTEdit* m_pEditor = nullptr;
    std::string m_strPath;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == user::WM_COMMAND && (wParam & 0xFFFF) == kSaveID && m_pEditor) save();
        if (message == user::WM_CLOSE) QApplication::quit();
        return CWnd::WindowProc(message, wParam, lParam);
    }

private:
    void save() {
        std::string text;
        m_pEditor->GetEditText(text);
        FILE* f = std::fopen(m_strPath.c_str(), "wb");
        if (!f || std::fwrite(text.data(), 1, text.size(), f) != text.size())
            std::fprintf(stderr, "page-edit: cannot write %s\n", m_strPath.c_str());
        if (f) std::fclose(f);
    }
};

void pump() {
    user::MSG msg;
    while (user::PeekMessage(&msg, nullptr, 0, 0, user::PM_REMOVE)) {
        user::TranslateMessage(&msg);
        user::DispatchMessage(&msg);
    }
}

std::string folder_of(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

}  // namespace

int main(int argc, char** argv) {
    if (tools::wants_help(argc, argv)) return tools::print_help(kHelp);
    std::string page, project, shot;
    bool have_project = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--project" || arg == "--screenshot") {
            const char* value = tools::option_value(argc, argv, i);
            if (!value) return tools::usage_error(kHelp, arg + " needs a value");
            (arg == "--project" ? project : shot) = value;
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
    if (!have_project) project = folder_of(page);

    const platform::base::FileBytes file = platform::base::read_whole_file(page);
    if (!file.ok()) {
        std::fprintf(stderr, "page-edit: %s\n", file.error.c_str());
        return tools::kExitFailed;
    }
    if (!shot.empty()) tools::prefer_offscreen_qt();
    QApplication app(argc, argv);

    CHost host;
    host.m_strPath = page;
    if (!host.CreateEx(0, nullptr, "page-edit", user::WS_OVERLAPPEDWINDOW | user::WS_VISIBLE, 40,
                       40, kWidth, kHeight + kBarHeight, nullptr, 0)) {
        std::fprintf(stderr, "page-edit: no window\n");
        return tools::kExitFailed;
    }
    CButton save;
    save.Create("Save", user::WS_CHILD | user::WS_VISIBLE | user::BS_PUSHBUTTON,
                CRect(6, 4, 86, kBarHeight - 4), &host, kSaveID);
    CHTEdit editor;
    editor.SetDirPrj(project);
    const std::string text(file.text());
    if (!editor.Edit(host.m_hWnd, CRect(0, kBarHeight, kWidth, kBarHeight + kHeight), 0xFF0000,
                     text.c_str(), 0, 2, 1.0)) {
        std::fprintf(stderr, "page-edit: the editor's window cannot be made\n");
        return tools::kExitFailed;
    }
    host.m_pEditor = &editor;

    if (shot.empty()) return app.exec();
    pump();
    editor.UpdateWindow();
    pump();
    for (int c = 0; c < hypertext::kMaxColumns; ++c)
        for (int g = 0; g < hypertext::kMaxGroups; ++g)
            if (CHTEdit* column = editor.column_editor(g, c); column && column->m_hWnd)
                column->UpdateWindow();
    pump();
    const QImage image = user::widget_of(host.m_hWnd)->grab().toImage();
    if (!image.save(QString::fromLocal8Bit(shot.c_str()))) {
        std::fprintf(stderr, "page-edit: cannot write %s\n", shot.c_str());
        return tools::kExitFailed;
    }
    return tools::kExitOk;
}
