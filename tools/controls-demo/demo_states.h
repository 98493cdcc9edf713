#pragma once
// The controls demo: one window holding every shared control, driven into each of its states
// by mouse and key input sent to the windows' widgets, as the window system would send it,
// and pictured in each. The tool writes the pictures; the tests check them.

#include <QImage>
#include <QRect>
#include <QString>
#include <string>
#include <vector>

namespace controls_demo {

// One picture of the demo window, popups drawn over it.
struct Shot {
    std::string name;     // the file name without ".png": "normal", "button-flat-hover", ...
    std::string control;  // the control driven, empty for the window at rest
    std::string state;    // normal, hover, pressed, disabled, focused or open
    QRect area;           // the control's rectangle in the picture, and its popup's if open
    QImage image;
};

// The controls in the order they are driven, and the states each has.
struct DemoControl {
    const char* name;
    bool hover, pressed, disabled, focused;  // whether the state changes the control's look
};
const std::vector<DemoControl>& demo_controls();

// Builds the window (a QApplication must exist), drives every state and takes it apart.
// False with a reason when a control could not be made.
bool shoot_demo(std::vector<Shot>& shots, std::string& error);

// Writes DIR/<name>.png for every shot, making DIR when missing; false with the file that
// could not be written.
bool write_shots(const std::vector<Shot>& shots, const QString& dir, std::string& error);

}  // namespace controls_demo
