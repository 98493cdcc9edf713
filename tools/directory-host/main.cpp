// directory-host: a test host of the directory control. It registers the library's classes,
// creates the control through the component registry by its ProgID, shows it in a window and
// prints every FilePathChanged; with --screenshot it draws the window once into a PNG.
#include <QApplication>
#include <QImage>
#include <QWidget>
#include <cstdio>
#include <string>

#include "directory/directory_api.h"
#include "directory/directory_ctrl.h"
#include "directory/resource_ids.h"
#include "platform/com/registry.h"
#include "platform/text/gbk.h"
#include "platform/user/queue.h"
#include "platform/user/window_handle.h"
#include "tools/common/cli.h"

namespace {

namespace user = platform::user;
namespace mfc = platform::mfc;

const tools::ToolHelp kHelp{
    "directory-host",
    "usage: directory-host [--path DIR] [--view N] [--select NAME] [--screenshot OUT.png]\n",
    "Shows the directory control in a window of 800 x 560, made through the component\n"
    "registry as DIRECTORY.DirectoryCtrl.1, and prints each FilePathChanged event.\n"
    "\n"
    "Options:\n"
    "  --path DIR          the folder to show (the control's FilePath; default: home)\n"
    "  --view N            0 large icons, 1 small icons, 2 list, 3 details,\n"
    "                      10 picture thumbnails\n"
    "  --select NAME       selects the file NAME of the list and previews it\n"
    "  --screenshot OUT.png  draws the window once off screen into OUT.png and ends\n"
    "  -h, --help          prints this help\n"
    "\n"
    "Exit status: 0 done, 1 the control cannot be made or the PNG not written, 2 bad\n"
    "arguments.\n"};

constexpr int kWidth = 800, kHeight = 560;

class CHost : public mfc::CWnd {
public:
    mfc::CWnd* m_pControl = nullptr;

protected:
    mfc::LRESULT WindowProc(mfc::UINT message, mfc::WPARAM wParam, mfc::LPARAM lParam) override {
        if (message == user::WM_SIZE && m_pControl != nullptr && m_pControl->m_hWnd != nullptr)
            m_pControl->MoveWindow(0, 0, user::LOWORD(lParam), user::HIWORD(lParam));
        if (message == user::WM_CLOSE) QApplication::quit();
        return CWnd::WindowProc(message, wParam, lParam);
    }
};

void pump() {
    user::MSG msg;
    while (user::PeekMessage(&msg, nullptr, 0, 0, user::PM_REMOVE)) {
        user::TranslateMessage(&msg);
        user::DispatchMessage(&msg);
    }
}

void repaint_all(user::HWND h) {
    user::RedrawWindow(
        h, nullptr, nullptr,
        user::RDW_INVALIDATE | user::RDW_UPDATENOW | user::RDW_ALLCHILDREN | user::RDW_ERASE);
    pump();
}

}  // namespace

int main(int argc, char** argv) {
    if (tools::wants_help(argc, argv)) return tools::print_help(kHelp);
    std::string path, shot, select;
    long long view = -1;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--path" || arg == "--screenshot" || arg == "--select") {
            const char* value = tools::option_value(argc, argv, i);
            if (!value) return tools::usage_error(kHelp, arg + " needs a value");
            (arg == "--path" ? path : arg == "--select" ? select : shot) = value;
        } else if (arg == "--view") {
            const char* value = tools::option_value(argc, argv, i);
            const auto n = tools::option_number(kHelp, arg, value, 0, 10);
            if (!n) return tools::kExitUsage;
            if (*n > 3 && *n != 10) return tools::usage_error(kHelp, "--view takes 0 to 3 or 10");
            view = *n;
        } else {
            return tools::usage_error(kHelp, "unknown argument " + arg);
        }
    }
    if (!shot.empty()) tools::prefer_offscreen_qt();
    QApplication app(argc, argv);

    if (DllRegisterServer() != platform::com::S_OK) {
        std::fprintf(stderr, "directory-host: the control's classes cannot be registered\n");
        return tools::kExitFailed;
    }
    std::unique_ptr<platform::com::Unknown> made;
    platform::com::CoCreateInstance(directory::kControlProgID, made);
    auto* control = dynamic_cast<mfc::COleControl*>(made.get());
    if (control == nullptr) {
        std::fprintf(stderr, "directory-host: %s cannot be made\n", directory::kControlProgID);
        return tools::kExitFailed;
    }
    control->set_event_sink(
        [](long, const std::string& name, const std::vector<mfc::OleVariant>& args) {
            std::string text;
            if (!args.empty()) mfc::COleControl::to_string(args[0], text);
            std::printf("%s %s\n", name.c_str(), platform::text::gbk_to_utf8(text).c_str());
            std::fflush(stdout);
        });

    CHost host;
    if (!host.CreateEx(0, nullptr, "directory-host", user::WS_OVERLAPPEDWINDOW | user::WS_VISIBLE,
                       40, 40, kWidth, kHeight, nullptr, 0)) {
        std::fprintf(stderr, "directory-host: no window\n");
        return tools::kExitFailed;
    }
    mfc::CRect client;
    host.GetClientRect(&client);
    if (!control->CreateControl(host.m_hWnd, client, 1)) {
        std::fprintf(stderr, "directory-host: the control's window cannot be made\n");
        return tools::kExitFailed;
    }
    host.m_pControl = control;
    control->UpdateWindow();
    pump();
    // The panel takes the control's whole area at its first draw.
    control->MoveWindow(0, 0, client.Width(), client.Height());
    pump();

    if (!path.empty())
        control->SetProperty("FilePath", mfc::OleVariant(platform::text::utf8_to_gbk(path)));
    if (view == 10)
        control->SendMessage(user::WM_COMMAND, directory::ID_VIEW_THUMBNAILS, 0);
    else if (view >= 0)
        control->SetProperty("ListStyle", mfc::OleVariant(static_cast<short>(view)));
    if (!select.empty()) {
        auto* dir = dynamic_cast<directory::CDirectoryCtrl*>(control);
        if (dir != nullptr && dir->panel() != nullptr) {
            directory::FileListCtrl& list = dir->panel()->list();
            const std::string wanted = platform::text::utf8_to_gbk(select);
            for (int i = 0; i < list.GetItemCount(); ++i)
                if (std::string(static_cast<const char*>(list.GetItemText(i, 0))) == wanted) {
                    list.SetFocus();  // as a click gives it, so the selection shows
                    list.SetItemState(i, user::LVIS_SELECTED | user::LVIS_FOCUSED,
                                      user::LVIS_SELECTED | user::LVIS_FOCUSED);
                    user::NMITEMACTIVATE nm;
                    nm.hdr.hwndFrom = list.m_hWnd;
                    nm.hdr.idFrom = directory::IDC_LIST;
                    nm.hdr.code = user::NM_CLICK;
                    nm.iItem = i;
                    dir->panel()->SendMessage(user::WM_NOTIFY, directory::IDC_LIST,
                                              reinterpret_cast<mfc::LPARAM>(&nm));
                    break;
                }
        }
    }
    if (shot.empty()) return app.exec();
    repaint_all(host.m_hWnd);
    const QImage image = user::widget_of(host.m_hWnd)->grab().toImage();
    if (!image.save(QString::fromLocal8Bit(shot.c_str()))) {
        std::fprintf(stderr, "directory-host: cannot write %s\n", shot.c_str());
        return tools::kExitFailed;
    }
    return tools::kExitOk;
}
