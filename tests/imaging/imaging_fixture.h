#pragma once
// Small surfaces and windows for the imaging tests.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/mfc/dc.h"
#include "platform/mfc/gdi_objects.h"
#include "platform/user/messages.h"
#include "platform/user/queue.h"
#include "platform/user/window.h"

namespace imaging_test {

using platform::gdi::COLORREF;
using platform::gdi::RGB;
using platform::mfc::CBitmap;
using platform::mfc::CDC;

// A memory DC holding a colour bitmap of its own, filled with one colour.
struct Canvas {
    CDC dc;
    CBitmap bitmap;
    CBitmap* old = nullptr;
    int width, height;

    Canvas(int w, int h, COLORREF fill = RGB(255, 255, 255)) : width(w), height(h) {
        dc.CreateCompatibleDC(nullptr);
        bitmap.CreateBitmap(w, h, 1, 32, nullptr);
        old = dc.SelectObject(&bitmap);
        dc.FillSolidRect(0, 0, w, h, fill);
    }
    ~Canvas() { dc.SelectObject(old); }
    COLORREF at(int x, int y) const { return dc.GetPixel(x, y); }
    // The picture as rows of letters, one per distinct colour in the key.
    std::string row(int y, const std::vector<std::pair<COLORREF, char>>& key) const {
        std::string s;
        for (int x = 0; x < width; ++x) {
            char c = '?';
            for (const auto& [colour, letter] : key)
                if (at(x, y) == colour) c = letter;
            s += c;
        }
        return s;
    }
};

// Every message a window of the recording class got.
struct Received {
    platform::user::HWND hwnd;
    platform::user::UINT message;
    platform::user::WPARAM wParam;
};
std::vector<Received>& received();
// A hidden top-level window of a class that records its messages.
platform::user::HWND recording_window(int width = 64, int height = 48);
// Takes every message waiting in the thread's queue without handling it.
void drain_queue();

}  // namespace imaging_test
