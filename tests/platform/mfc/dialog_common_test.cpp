// The common dialogs answered through their hooks: the file dialog's name with the default
// extension added and its parts, the colour dialog's colour, and Cancel.

#include <gtest/gtest.h>

#include "platform/mfc/common_dialogs.h"

namespace {

using namespace platform::mfc;
using namespace platform::user;

// The hook answers in place of a user, so DoModal returns without showing anything that waits for
// input. Its path has no extension, so ".fml" in the results can come only from the dialog's
// default extension.
TEST(CommonDialogs, FileDialogTakesTheAnswerAndAddsTheDefaultExtension) {
    FileDialogRequest seen;
    set_file_dialog_answer([&](const FileDialogRequest& r, std::string& path) {
        // The request is copied out because the reference is good only during the call; the checks
        // after DoModal read the copy.
        seen = r;
        path = "/tmp/公式/方程";
        return true;
    });
    CFileDialog dlg(TRUE, "fml", nullptr, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                    "FML Files (*.fml)|*.fml|");
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_TRUE(seen.open);
    EXPECT_EQ(seen.filter, "FML Files (*.fml)|*.fml|");
    EXPECT_EQ(seen.flags, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT);
    EXPECT_EQ(dlg.GetPathName(), "/tmp/公式/方程.fml");
    EXPECT_EQ(dlg.GetFileName(), "方程.fml");
    EXPECT_EQ(dlg.GetFileExt(), "fml");
    EXPECT_EQ(dlg.GetFileTitle(), "方程");

    // Returning false from the hook is Cancel: DoModal gives IDCANCEL and the path stays empty,
    // with no default extension added to it.
    set_file_dialog_answer([](const FileDialogRequest&, std::string&) { return false; });
    CFileDialog save(FALSE, "fml");
    EXPECT_EQ(save.DoModal(), IDCANCEL);
    EXPECT_EQ(save.GetPathName(), "");
    // The hook belongs to no dialog object, so it would go on answering in later tests unless
    // cleared.
    set_file_dialog_answer(nullptr);
}

TEST(CommonDialogs, ColorDialogStartsFromTheInitialColourAndGivesTheChosenOne) {
    // Zero differs from RGB(1, 2, 3), so the later check on it fails if the hook did not run.
    COLORREF initial = 0;
    set_color_dialog_answer([&](COLORREF from, COLORREF& chosen) {
        initial = from;
        chosen = platform::gdi::RGB(10, 20, 30);
        return true;
    });
    CColorDialog dlg(platform::gdi::RGB(1, 2, 3), CC_FULLOPEN);
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(initial, platform::gdi::RGB(1, 2, 3));
    EXPECT_EQ(dlg.GetColor(), platform::gdi::RGB(10, 20, 30));

    set_color_dialog_answer([](COLORREF, COLORREF&) { return false; });
    CColorDialog cancelled(platform::gdi::RGB(5, 5, 5));
    EXPECT_EQ(cancelled.DoModal(), IDCANCEL);
    // After Cancel, GetColor still gives the colour passed to the constructor.
    EXPECT_EQ(cancelled.GetColor(), platform::gdi::RGB(5, 5, 5));
    set_color_dialog_answer(nullptr);
}

}  // namespace
