// A host window with a directory control made through the component registry, over a folder
// tree of the test's own: the namespace's one root is the fixture's folder and the home
// folder lies inside it.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "directory/directory_api.h"
#include "directory/directory_ctrl.h"
#include "platform/com/registry.h"
#include "platform/mfc/afxwin.h"
#include "platform/user/queue.h"
#include "tests/directory/folder_fixture.h"

namespace directory_test {

inline void pump() {
    namespace user = platform::user;
    user::MSG msg;
    while (user::PeekMessage(&msg, nullptr, 0, 0, user::PM_REMOVE)) {
        user::TranslateMessage(&msg);
        user::DispatchMessage(&msg);
    }
}

class ControlFixture : public testing::Test {
protected:
    void SetUp() override {
        const char* home = std::getenv("HOME");
        old_home_ = home ? home : "";
        ::setenv("SUITE_SHELL_ROOTS", folders_.root().c_str(), 1);
        home_ = folders_.folder("home");
        ::setenv("HOME", home_.c_str(), 1);
        DllRegisterServer();
    }
    void TearDown() override {
        control_.reset();
        host_.DestroyWindow();
        pump();
        ::unsetenv("SUITE_SHELL_ROOTS");
        ::setenv("HOME", old_home_.c_str(), 1);
    }

    // A control of w x h in a host window, drawn once unless told not to.
    directory::CDirectoryCtrl& make_control(int w = 600, int h = 400, bool draw = true) {
        namespace user = platform::user;
        host_.CreateEx(0, nullptr, "host", user::WS_OVERLAPPEDWINDOW | user::WS_VISIBLE, 0, 0,
                       w + 40, h + 60, nullptr, 0);
        std::unique_ptr<platform::com::Unknown> made;
        EXPECT_EQ(platform::com::CoCreateInstance(directory::kControlProgID, made),
                  platform::com::S_OK);
        control_.reset(dynamic_cast<directory::CDirectoryCtrl*>(made.release()));
        control_->set_event_sink([this](long, const std::string& name,
                                        const std::vector<platform::mfc::OleVariant>& args) {
            if (name == "FilePathChanged" && !args.empty())
                events_.push_back(std::get<std::string>(args[0]));
        });
        control_->CreateControl(host_.m_hWnd, platform::mfc::CRect(0, 0, w, h), 1);
        if (draw) redraw();
        return *control_;
    }
    void redraw() {
        control_->Invalidate();
        control_->UpdateWindow();
        pump();
    }

    FolderFixture folders_;
    std::string home_;
    std::string old_home_;
    platform::mfc::CWnd host_;
    std::unique_ptr<directory::CDirectoryCtrl> control_;
    std::vector<std::string> events_;
};

}  // namespace directory_test
