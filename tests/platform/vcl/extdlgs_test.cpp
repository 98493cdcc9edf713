// The open-picture dialog: filter, folder and proposed name reach an open dialog for existing
// files; OK keeps the chosen GBK name, cancel the previous one.

#include "platform/vcl/extdlgs.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QTemporaryDir>
#include <string>

#include "platform/text/qtext.h"
#include "tests/support/modal_driver.h"

using namespace platform::vcl;

namespace {

// Runs the same TOpenPictureDialog twice, first accepted and then cancelled, and compares its
// FileName after each run. answer_file queues a callback that runs inside Execute, notes in Seen
// what the Qt dialog opened with, then picks a path and ends the dialog. Keeping one dialog object
// for both runs lets the second show the name kept by the first.
struct Seen {
    QStringList filters;
    QString directory;
    QStringList proposed;
    bool open_existing = false;
};

void answer_file(ModalDriver& driver, const QString& path, bool accept, Seen* seen) {
    // The callback runs after answer_file has returned, so path and accept are copied; Seen must
    // outlive Execute.
    driver.answer_next([=](QWidget* w) {
        auto* d = qobject_cast<QFileDialog*>(w);
        if (d == nullptr) return ModalDriver::force_close(w);
        seen->filters = d->nameFilters();
        seen->directory = d->directory().absolutePath();
        // The proposal is read before selectFile, which would replace it with the test's own path.
        seen->proposed = d->selectedFiles();
        seen->open_existing = d->acceptMode() == QFileDialog::AcceptOpen &&
                              d->fileMode() == QFileDialog::ExistingFile;
        d->selectFile(path);
        // QFileDialog makes accept protected, so the call goes through QDialog.
        if (accept)
            static_cast<QDialog*>(d)->accept();
        else
            d->reject();
    });
}

}  // namespace

TEST(OpenPictureDialog, OkKeepsTheChosenPictureAndCancelKeepsTheOldOne) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString picture = dir.filePath(QStringLiteral("贴图.bmp"));
    {
        // An existing-file dialog accepts only a file that is there, so an empty one is created.
        QFile f(picture);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    TOpenPictureDialog dlg(nullptr);
    dlg.Filter = "Bitmaps (*.bmp)|*.bmp";
    dlg.InitialDir = platform::text::from_qstring(dir.path());
    ModalDriver driver;
    Seen seen;
    answer_file(driver, picture, true, &seen);
    ASSERT_TRUE(dlg.Execute());
    ASSERT_EQ(seen.filters.size(), 1);
    // The text before the bar already names the pattern, and the pattern is appended once more in
    // brackets.
    EXPECT_EQ(seen.filters.front(), QStringLiteral("Bitmaps (*.bmp) (*.bmp)"));
    EXPECT_EQ(seen.directory, QDir(dir.path()).absolutePath());
    EXPECT_TRUE(seen.open_existing);
    const std::string chosen = platform::text::from_qstring(picture);
    EXPECT_EQ(dlg.FileName, chosen);

    // The kept name is proposed again.
    answer_file(driver, dir.filePath(QStringLiteral("other.bmp")), false, &seen);
    EXPECT_FALSE(dlg.Execute());
    ASSERT_EQ(seen.proposed.size(), 1);
    EXPECT_EQ(seen.proposed.front(), picture);
    EXPECT_EQ(dlg.FileName, chosen);
}
