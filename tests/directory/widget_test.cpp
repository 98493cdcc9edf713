// The control as a Qt widget: made through the registry, drawn inside its widget, its
// properties through Qt's meta-object and its event as the signal filePathChanged.
#include <gtest/gtest.h>

#include <QApplication>
#include <QVariant>

#include "directory/directory_widget.h"
#include "platform/text/qtext.h"
#include "tests/directory/control_fixture.h"

namespace {

using directory_test::ControlFixture;
using directory_test::pump;

TEST_F(ControlFixture, WidgetShowsTheControlAndSignalsEachFolder) {
    folders_.folder("home/data");
    folders_.file("home/data/a.txt");
    QWidget window;
    window.resize(640, 440);
    auto* widget = new directory::DirectoryWidget(&window);
    ASSERT_TRUE(widget->isValid());
    std::vector<std::string> changes;
    QObject::connect(widget, &directory::DirectoryWidget::filePathChanged,
                     [&](const QString& p) { changes.push_back(platform::text::from_qstring(p)); });
    widget->resize(600, 400);
    window.show();
    for (int i = 0; i < 50 && changes.empty(); ++i) {
        QApplication::processEvents();
        pump();
    }
    // The first draw opens the home folder, level by level.
    EXPECT_EQ(changes, (std::vector<std::string>{folders_.root(), home_}));
    EXPECT_EQ(widget->property("WidthFact").toDouble(), 0.4);
    EXPECT_EQ(widget->property("ListStyle").toInt(), 3);
    EXPECT_TRUE(widget->setProperty("FileExt", QStringLiteral("*.bmp")));
    EXPECT_EQ(widget->fileExt(), QStringLiteral("*.bmp"));

    changes.clear();
    widget->setFilePath(platform::text::to_qstring(home_ + "/data"));
    // From the root down again, one change per item newly selected.
    EXPECT_EQ(changes, (std::vector<std::string>{folders_.root(), home_, home_ + "/data"}));
    EXPECT_EQ(platform::text::from_qstring(widget->filePath()), home_ + "/data");
    int count = -1;
    ASSERT_TRUE(QMetaObject::invokeMethod(widget, "GetCount", Q_RETURN_ARG(int, count)));
    EXPECT_EQ(count, 0);
    EXPECT_EQ(widget->GetFileName(0), QString());
    delete widget;
    pump();
}

}  // namespace
