// sefira: the formula editor. `sefira FILE.fml` opens the file into the editor's window and
// saves back to it; a file that does not exist yet, or is empty, starts a new formula.
#include <sys/stat.h>

#include <QApplication>
#include <QImage>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "formula/equ_frame.h"
#include "formula/sefira_api.h"
#include "platform/fs/file_names.h"
#include "platform/mfc/app.h"
#include "platform/mfc/message_box.h"
#include "platform/text/gbk.h"
#include "platform/user/message_box.h"
#include "platform/user/queue.h"
#include "platform/user/window_handle.h"

namespace {

constexpr const char* kUsage =
    "usage: sefira [FILE.fml] [--screenshot OUT.png]\n"
    "\n"
    "The formula editor. With FILE.fml the file opens in the editor's window and Save writes\n"
    "back to it; a missing or empty file starts a new, empty formula.\n"
    "\n"
    "  --screenshot OUT.png  draws the editor once into OUT.png and ends (messages go to\n"
    "                        the error output)\n"
    "  -h, --help            prints this help\n"
    "\n"
    "Exit status: 0 done, 1 the window or the picture could not be made, 2 bad arguments.\n";

void pump() {
    platform::user::MSG msg;
    for (int round = 0; round < 3; ++round) {
        while (platform::user::PeekMessage(&msg, nullptr, 0, 0, platform::user::PM_REMOVE)) {
            platform::user::TranslateMessage(&msg);
            platform::user::DispatchMessage(&msg);
        }
        QCoreApplication::processEvents();
    }
}

// The file of the command line into the child CreateF made. The name comes in the locale's
// UTF-8; the editor's names are GBK.
void open_argument(formula::CEquChildWnd* child, const std::string& arg) {
    const platform::text::ExactText name = platform::text::utf8_to_gbk_exact(arg);
    if (!name.ok()) {
        // A name GBK cannot hold could be neither read nor written back.
        platform::mfc::AfxMessageBox("不能打开文件!");
        return;
    }
    struct stat st {};
    const std::string on_disk = platform::fs::resolve_windows_path(name.text);
    const bool present = ::stat(on_disk.c_str(), &st) == 0;
    if (present && !S_ISREG(st.st_mode)) {
        platform::mfc::AfxMessageBox("不能打开文件!");
        return;
    }
    // A damaged file is reported and not written over without a new name.
    if (present && st.st_size > 0 && !child->read_file(name.text.c_str())) return;
    child->m_strFileName = name.text.c_str();
}

}  // namespace

int main(int argc, char** argv) {
    std::string file, shot;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "-h" || arg == "--help") {
            std::fputs(kUsage, stdout);
            return 0;
        }
        if (arg == "--screenshot") {
            if (i + 1 >= argc) {
                std::fprintf(stderr, "sefira: --screenshot needs a file name\n%s", kUsage);
                return 2;
            }
            shot = argv[++i];
        } else if (!arg.empty() && arg[0] == '-') {
            std::fprintf(stderr, "sefira: unknown option %s\n%s", arg.c_str(), kUsage);
            return 2;
        } else if (file.empty()) {
            file = arg;
        } else {
            std::fprintf(stderr, "sefira: one formula file only\n%s", kUsage);
            return 2;
        }
    }
    if (!shot.empty() && !std::getenv("DISPLAY")) setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication qt(argc, argv);
    platform::mfc::CWinApp app("Sefira");
    if (!shot.empty()) {
        // Nobody is there to answer a box: its text goes to the error output instead.
        platform::user::set_message_box_answer(
            [](const std::string& text, const std::string&, platform::user::UINT) {
                std::fprintf(stderr, "sefira: %s\n", text.c_str());
                return static_cast<int>(platform::user::IDOK);
            });
    }

    CreateF();
    auto* frame = dynamic_cast<formula::CEquMainFrame*>(app.m_pMainWnd);
    if (!frame) {
        std::fprintf(stderr, "sefira: the editor's window cannot be made\n");
        return 1;
    }
    if (!file.empty()) {
        auto* child = dynamic_cast<formula::CEquChildWnd*>(frame->MDIGetActive());
        if (child) open_argument(child, file);
    }
    if (shot.empty()) return app.Run();

    frame->MoveWindow(0, 0, 900, 600);
    if (platform::mfc::CMDIChildWnd* child = frame->MDIGetActive()) child->MDIMaximize();
    app.OnIdle(0);
    pump();
    frame->RedrawWindow(nullptr, nullptr,
                        platform::user::RDW_INVALIDATE | platform::user::RDW_UPDATENOW |
                            platform::user::RDW_ALLCHILDREN);
    pump();
    const QImage image = platform::user::widget_of(frame->m_hWnd)->grab().toImage();
    if (!image.save(QString::fromLocal8Bit(shot.c_str()))) {
        std::fprintf(stderr, "sefira: cannot write %s\n", shot.c_str());
        return 1;
    }
    for (formula::CEquChildWnd* c : frame->children()) c->set_modified(false);
    frame->DestroyWindow();
    return 0;
}
