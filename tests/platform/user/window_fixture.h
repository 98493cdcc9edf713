#pragma once
// A window class whose procedure records every message, for the window layer's tests.

#include <string>
#include <vector>

#include "platform/user/messages.h"
#include "platform/user/queue.h"
#include "platform/user/window.h"

namespace user_test {

using namespace platform::user;

struct Seen {
    HWND hwnd;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
};

inline std::vector<Seen>& seen() {
    static std::vector<Seen> s;
    return s;
}

// What the next WM_CREATE answers.
inline LRESULT& create_answer() {
    static LRESULT a = 0;
    return a;
}

inline LRESULT record_proc(HWND h, UINT m, WPARAM w, LPARAM l) {
    seen().push_back({h, m, w, l});
    if (m == WM_CREATE) return create_answer();
    if (m == WM_USER + 7) return static_cast<LRESULT>(w * 2 + 1);
    return DefWindowProc(h, m, w, l);
}

// Registers (once) a recording class with the given style and returns its name.
inline const char* recording_class(UINT style) {
    static std::vector<std::string> names;
    const std::string name = "RecordingClass" + std::to_string(style);
    for (const auto& n : names)
        if (n == name) return n.c_str();
    names.push_back(name);
    WNDCLASSEX wc;
    wc.style = style;
    wc.lpfnWndProc = record_proc;
    wc.lpszClassName = names.back().c_str();
    wc.hbrBackground = ClassBackground::of_color(0x00FFFFFF);
    RegisterClassEx(&wc);
    return names.back().c_str();
}

inline std::vector<UINT> messages_of(HWND h) {
    std::vector<UINT> out;
    for (const Seen& s : seen())
        if (s.hwnd == h) out.push_back(s.message);
    return out;
}

inline int count_of(HWND h, UINT message) {
    int n = 0;
    for (const Seen& s : seen())
        if (s.hwnd == h && s.message == message) ++n;
    return n;
}

// Takes and dispatches whatever is queued, Qt's pending input included.
inline void pump() {
    MSG msg;
    while (PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&msg);
        DispatchMessage(&msg);
    }
}

}  // namespace user_test
