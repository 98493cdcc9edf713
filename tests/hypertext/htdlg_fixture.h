#pragma once
// What the page dialogs' tests share: an owner window, a modal dialog run through the modal
// driver (the answer fills the fields and presses a button), message boxes answered by a hook
// and kept, a folder for files, and screenshots written where HTDLG_PICTURE_DIR says.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QTimer>
#include <QWidget>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/mfc/afxwin.h"
#include "platform/user/dialog.h"
#include "platform/user/message_box.h"
#include "platform/user/queue.h"
#include "platform/user/window_handle.h"
#include "tests/support/modal_driver.h"

namespace htdlg_test {

namespace u = platform::user;
using platform::mfc::CDialog;
using platform::mfc::CWnd;

inline void pump() {
    QCoreApplication::processEvents();
    u::MSG msg;
    while (u::PeekMessage(&msg, nullptr, 0, 0, u::PM_REMOVE)) u::DispatchMessage(&msg);
    QCoreApplication::processEvents();
}

// The picture of a window, saved as name.png in HTDLG_PICTURE_DIR when it is set.
inline QImage screenshot(u::HWND hWnd, const char* name) {
    pump();
    QWidget* w = u::widget_of(hWnd);
    const QImage shot = w != nullptr ? w->grab().toImage() : QImage();
    if (const char* dir = std::getenv("HTDLG_PICTURE_DIR")) {
        shot.save(QString::fromLocal8Bit(dir) + QLatin1Char('/') + QString::fromLatin1(name) +
                  QStringLiteral(".png"));
    }
    return shot;
}

class DialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(owner.CreateEx(0, nullptr, "owner", u::WS_OVERLAPPEDWINDOW | u::WS_VISIBLE, 0,
                                   0, 400, 300, nullptr, 0));
        u::set_message_box_answer([this](const std::string& text, const std::string&, u::UINT) {
            messages.push_back(text);
            return answer;
        });
        const char* tmp = std::getenv("TMPDIR");
        std::string pattern = std::string(tmp != nullptr ? tmp : "/tmp") + "/htdlg-XXXXXX";
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir = pattern + "/";
    }
    void TearDown() override {
        u::set_message_box_answer(nullptr);
        owner.DestroyWindow();
        std::filesystem::remove_all(dir);
    }

    // Answers the next modal dialog that comes up, whoever made it, once its loop is up.
    void answer_next(std::function<void(CDialog&)> step) {
        timer_ = std::make_unique<QTimer>();
        timer_->setInterval(5);
        QObject::connect(timer_.get(), &QTimer::timeout, [this, step] {
            const u::HWND h = u::GetActiveWindow();
            if (h == nullptr || !u::dialog_is_modal(h)) return;
            auto* dlg = dynamic_cast<CDialog*>(CWnd::FromHandlePermanent(h));
            if (dlg == nullptr) return;
            timer_->stop();
            step(*dlg);
        });
        timer_->start();
    }

    // Runs the dialog modally; each step runs once the dialog's loop is up, one per turn of a
    // short timer, and the last should close it. The window layer's dialogs are not Qt modal
    // widgets, so the modal driver does not see them; it answers the Qt boxes they open.
    template <typename Dlg>
    platform::mfc::INT_PTR run(Dlg& dlg, std::vector<std::function<void(Dlg&)>> steps) {
        std::size_t next = 0;
        bool busy = false;
        QElapsedTimer idle;
        idle.start();
        QTimer timer;
        timer.setInterval(5);
        QObject::connect(&timer, &QTimer::timeout, [&] {
            if (busy || dlg.m_hWnd == nullptr || !u::dialog_is_modal(dlg.m_hWnd)) return;
            if (next < steps.size()) {
                busy = true;
                steps[next++](dlg);
                busy = false;
                idle.restart();
            } else if (idle.elapsed() > 10000) {
                ADD_FAILURE() << "the dialog stayed open after its last step";
                dlg.EndDialog(u::IDCANCEL);
            }
        });
        timer.start();
        const platform::mfc::INT_PTR result = dlg.DoModal();
        EXPECT_EQ(next, steps.size()) << "steps left unused";
        return result;
    }
    static void press(CDialog& dlg, int id) {
        dlg.SendMessage(u::WM_COMMAND, static_cast<u::WPARAM>(id), 0);
    }
    static void click(CDialog& dlg, int id) {
        CWnd* w = dlg.GetDlgItem(id);
        ASSERT_NE(w, nullptr) << id;
        w->SendMessage(u::BM_CLICK, 0, 0);
    }

    CWnd owner;
    std::vector<std::string> messages;
    int answer = u::IDOK;
    std::string dir;                 // a fresh folder, ending with "/"
    std::unique_ptr<QTimer> timer_;  // answer_next's
};

}  // namespace htdlg_test
