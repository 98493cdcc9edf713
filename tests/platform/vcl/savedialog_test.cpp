// The save dialog: its title, filter and default extension reach the file dialog, OK keeps
// the chosen name with the extension added, cancel keeps the previous name.

#include "platform/vcl/savedialog.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileDialog>
#include <QTemporaryDir>
#include <string>

#include "platform/text/qtext.h"
#include "tests/support/modal_driver.h"

using namespace platform::vcl;

namespace {

// Queues an answer for the next modal window, runs Execute and lets the answer act on the file
// dialog while Execute blocks. The answer first copies the dialog's settings into this record and
// then accepts or rejects a chosen path. Afterwards the test compares the record with the
// properties it set, and FileName with the expected result.
struct Seen {
    QString title;
    QStringList filters;
    QString suffix;
    bool confirms_overwrite = false;
    bool save_mode = false;
};

// Call this before Execute, which blocks until the dialog is closed. The path is copied into the
// answer, but seen is kept as a pointer and must live until the dialog has been answered.
void answer_file(ModalDriver& driver, const QString& path, bool accept, Seen* seen) {
    driver.answer_next([=](QWidget* w) {
        auto* d = qobject_cast<QFileDialog*>(w);
        // Any other window is closed so that the test does not hang; seen then keeps its old
        // values.
        if (d == nullptr) return ModalDriver::force_close(w);
        seen->title = d->windowTitle();
        seen->filters = d->nameFilters();
        seen->suffix = d->defaultSuffix();
        // Qt's option is a negative one, so it is inverted to match the field.
        seen->confirms_overwrite = !d->testOption(QFileDialog::DontConfirmOverwrite);
        seen->save_mode = d->acceptMode() == QFileDialog::AcceptSave;
        d->selectFile(path);
        // QFileDialog::accept is protected, but QDialog::accept is public and virtual. The cast
        // makes the call possible and still runs the file dialog's own version.
        if (accept)
            static_cast<QDialog*>(d)->accept();
        else
            d->reject();
    });
}

}  // namespace

TEST(SaveDialog, OkKeepsTheNameWithTheDefaultExtensionAndCancelKeepsTheOldOne) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    TSaveDialog dlg(nullptr);
    dlg.Title = "生成实验曲线图象";
    dlg.DefaultExt = "bmp";
    dlg.Filter = "(图象 *.Bmp)|*.bmp";
    dlg.Options = ofOverwritePrompt | ofHideReadOnly | ofPathMustExist | ofNoReadOnlyReturn;
    ModalDriver driver;
    Seen seen;
    // The name is given without an extension so that DefaultExt has to supply it. The directory is
    // new and empty, so no overwrite question can get in the way.
    answer_file(driver, dir.filePath(QStringLiteral("曲线")), true, &seen);
    ASSERT_TRUE(dlg.Execute());
    EXPECT_EQ(platform::text::from_qstring(seen.title), "生成实验曲线图象");
    ASSERT_EQ(seen.filters.size(), 1);
    // The description and pattern around the bar become one Qt filter, with the pattern in
    // parentheses after the description.
    EXPECT_EQ(platform::text::from_qstring(seen.filters.front()), "(图象 *.Bmp) (*.bmp)");
    EXPECT_EQ(seen.suffix, QStringLiteral("bmp"));
    EXPECT_TRUE(seen.confirms_overwrite);
    EXPECT_TRUE(seen.save_mode);
    const std::string chosen =
        platform::text::from_qstring(dir.filePath(QStringLiteral("曲线.bmp")));
    EXPECT_EQ(dlg.FileName, chosen);

    // Another name is selected before the cancel, so an unchanged FileName shows that the
    // selection was dropped.
    answer_file(driver, dir.filePath(QStringLiteral("other.bmp")), false, &seen);
    EXPECT_FALSE(dlg.Execute());
    EXPECT_EQ(dlg.FileName, chosen);
}

TEST(SaveDialog, WithoutOverwritePromptTheDialogDoesNotAsk) {
    TSaveDialog dlg(nullptr);
    dlg.Options = ofHideReadOnly;
    ModalDriver driver;
    Seen seen;
    answer_file(driver, QDir::tempPath() + QStringLiteral("/x.bmp"), false, &seen);
    EXPECT_FALSE(dlg.Execute());
    EXPECT_FALSE(seen.confirms_overwrite);
    EXPECT_TRUE(dlg.FileName.empty());
}
