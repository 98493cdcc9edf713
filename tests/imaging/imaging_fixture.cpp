// The fixture's windows.
#include "tests/imaging/imaging_fixture.h"

namespace imaging_test {

namespace user = platform::user;

// One list for the whole process, made on first use. It grows until a caller clears it, so a test
// that counts messages has to empty it first.
std::vector<Received>& received() {
    static std::vector<Received> r;
    return r;
}

namespace {

user::LRESULT record(user::HWND h, user::UINT m, user::WPARAM w, user::LPARAM l) {
    received().push_back({h, m, w});
    return user::DefWindowProc(h, m, w, l);
}

}  // namespace

user::HWND recording_window(int width, int height) {
    // The static runs the registration once, since a second class of the same name would be
    // refused.
    static const bool registered = [] {
        user::WNDCLASSEX wc;
        wc.lpfnWndProc = record;
        wc.lpszClassName = "ImagingRecording";
        return user::RegisterClassEx(&wc) != 0;
    }();
    (void)registered;
    return user::CreateWindowEx(0, "ImagingRecording", "", user::WS_OVERLAPPEDWINDOW, 0, 0, width,
                                height, nullptr, 0, nullptr, nullptr);
}

void drain_queue() {
    user::MSG msg;
    while (user::PeekMessage(&msg, nullptr, 0, 0, user::PM_REMOVE)) {
    }
}

}  // namespace imaging_test
