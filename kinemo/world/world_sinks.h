#pragma once
// What the core hands to the windows: trail lines, live data, curve dots and the object images
// that follow a deletion. The windows plug their sinks into WorldCore; the core itself draws
// nothing, so it runs and is tested without a display.

#include <cstdint>
#include <string>

// Motion trails. A trail is drawn on both the picture and the scene copy, so that restoring the
// rectangles under the objects keeps it.
class TrailSink {
public:
    virtual ~TrailSink() = default;
    // A copy-mode line from (x0, y0) to (x1, y1) in `color`: on the scene copy with a pen of
    // `width`, on the picture with the width its pen already has.
    virtual void trail_line(int x0, int y0, int x1, int y1, std::int32_t color, int width) = 0;
};

// One line of a 54 x 54 direction dial.
struct DialLine {
    int x0{};
    int y0{};
    int x1{};
    int y1{};
    std::int32_t color{};
};

// A direction dial of the live-data window and its two texts. The image is always cleared
// first (blue frame, white inside); then `line_count` lines: the black shaft and the two red
// head lines, none for a zero vector.
struct DirectionDial {
    int line_count{};
    DialLine line[3];
    std::string magnitude;
    std::string angle;
};

// The dial of the vector (u, w), its texts with `digits` significant digits.
DirectionDial direction_dial(double u, double w, int digits);

// The live object's values as the live-data window shows them.
struct LiveData {
    std::string time;
    std::string x;
    std::string y;
    std::string vx;
    std::string vy;
    std::string ax;
    std::string ay;
    DirectionDial velocity;
    DirectionDial acceleration;
};

class LiveDataSink {
public:
    virtual ~LiveDataSink() = default;
    virtual void show_live_data(const LiveData& data) = 0;
};

// The data-curve window.
class CurveSink {
public:
    virtual ~CurveSink() = default;
    // Item indices of the horizontal and vertical axis choosers: 0 t, 1 x, 2 y, 3 distance
    // from the origin, 4 vx, 5 vy, 6 speed, 7 ax, 8 ay, 9 size of the acceleration.
    virtual int horizontal_item() const = 0;
    virtual int vertical_item() const = 0;
    // A dot of the curve picture: a pen of width 2, a line from (x, y) to itself.
    virtual void curve_dot(int x, int y, std::int32_t color) = 0;
};

// The object images, kept parallel to the object table.
class ObjectImageSink {
public:
    virtual ~ObjectImageSink() = default;
    // Slots `from` to 48 take the image of the next slot.
    virtual void move_images_down(int from) = 0;
};
