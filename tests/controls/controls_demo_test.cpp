// The controls demo's state driver: a picture for every state of every control, each showing
// its state on its own control (and its popup) and nothing changed elsewhere, so a state that
// does not take, or one that is not undone before the next, fails here.

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <set>
#include <string>
#include <vector>

#include "tools/controls-demo/demo_states.h"

namespace {

using controls_demo::Shot;

struct Differences {
    int inside = 0;
    int outside = 0;
};

// Counts the pixels that differ from the picture at rest, split by whether they lie in the shot's
// own area. Both pictures must have the same size, as only the size of rest is used for the loops;
// the test checks this first.
Differences compare(const QImage& rest, const Shot& s) {
    Differences d;
    for (int y = 0; y < rest.height(); ++y)
        for (int x = 0; x < rest.width(); ++x)
            if (rest.pixel(x, y) != s.image.pixel(x, y))
                ++(s.area.contains(x, y) ? d.inside : d.outside);
    return d;
}

// Works the names out from the demo's own table of controls, so a control or state added there
// must also get a picture. The three fixed names are the picture at rest and the two open popups.
std::set<std::string> expected_names() {
    std::set<std::string> names{"normal", "colour-grid-open", "font-combo-open"};
    for (const controls_demo::DemoControl& c : controls_demo::demo_controls()) {
        const std::string n = c.name;
        if (c.hover) names.insert(n + "-hover");
        if (c.pressed) names.insert(n + "-pressed");
        if (c.disabled) names.insert(n + "-disabled");
        if (c.focused) names.insert(n + "-focused");
    }
    return names;
}

TEST(ControlsDemo, EveryStateShowsOnItsControlAloneAndIsWritten) {
    std::vector<Shot> shots;
    std::string error;
    ASSERT_TRUE(controls_demo::shoot_demo(shots, error)) << error;
    std::set<std::string> names;
    // A set ignores order and repeats, so the comparison shows that no state is missing and no
    // unknown one was added. The order matters only for the first shot, checked next.
    for (const Shot& s : shots) names.insert(s.name);
    EXPECT_EQ(names, expected_names());
    ASSERT_EQ(shots.front().name, "normal");
    const QImage& rest = shots.front().image;
    ASSERT_FALSE(rest.isNull());

    for (const Shot& s : shots) {
        // The picture at rest is recognised by its address and skipped, since compared with itself
        // it would show no difference inside.
        if (&s == &shots.front()) continue;
        ASSERT_EQ(s.image.size(), rest.size()) << s.name;
        const Differences d = compare(rest, s);
        EXPECT_GT(d.inside, 0) << s.name << " looks as at rest";
        EXPECT_EQ(d.outside, 0) << s.name << " changed more than its control";
    }

    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // This folder does not exist yet, so write_shots has to make it.
    const QString out = dir.filePath(QStringLiteral("shots"));
    ASSERT_TRUE(controls_demo::write_shots(shots, out, error)) << error;
    for (const Shot& s : shots) {
        const QImage read(out + QStringLiteral("/") + QString::fromStdString(s.name) +
                          QStringLiteral(".png"));
        // A picture read from PNG may come back in another pixel format, and QImage counts
        // pictures of different formats as unequal. Converting both leaves only the colours to
        // compare.
        EXPECT_EQ(read.convertToFormat(QImage::Format_RGB32),
                  s.image.convertToFormat(QImage::Format_RGB32))
            << s.name;
    }
}

TEST(ControlsDemo, WritingIntoAFileIsRefused) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // An ordinary file takes the name that write_shots needs for its folder, so the folder cannot
    // be made. The shot itself is valid, which leaves the path as the only cause of failure.
    const QString blocker = dir.filePath(QStringLiteral("file"));
    QFile f(blocker);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    Shot s;
    s.name = "normal";
    s.image = QImage(4, 4, QImage::Format_RGB32);
    std::string error;
    EXPECT_FALSE(controls_demo::write_shots({s}, blocker, error));
    EXPECT_NE(error.find("cannot make"), std::string::npos) << error;
}

}  // namespace
