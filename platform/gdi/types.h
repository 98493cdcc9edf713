#pragma once
// Small geometry values the drawing calls take, with the field names the system's code uses.

namespace platform::gdi {

struct POINT {
    int x = 0;
    int y = 0;
    friend bool operator==(const POINT&, const POINT&) = default;
};

struct SIZE {
    int cx = 0;
    int cy = 0;
    friend bool operator==(const SIZE&, const SIZE&) = default;
};

// Covers columns left..right-1 and rows top..bottom-1.
struct RECT {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    friend bool operator==(const RECT&, const RECT&) = default;
};

// Polygon fill modes.
constexpr int ALTERNATE = 1;
constexpr int WINDING = 2;

}  // namespace platform::gdi
