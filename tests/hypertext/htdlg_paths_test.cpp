// Names between the dialogs, the project folder and the pages: the project prefix found
// without regard to case or separator form, every name keeping its own spelling, and copies
// into the project that never copy a file onto itself.
#include "hypertext/htdlg_paths.h"

#include <unistd.h>

#include <QtWidgets/QFileDialog>
#include <filesystem>
#include <fstream>

#include "hypertext/htdlg_folder.h"
#include "platform/text/qtext.h"
#include "tests/hypertext/htdlg_fixture.h"

namespace htdlg_test {
namespace {

using namespace hypertext;

// Reads one line, without its newline. A file that can't be opened gives an empty string, so a
// missing copy fails the comparison with its expected text.
std::string read_text(const std::string& path) {
    std::ifstream in(path);
    std::string text;
    std::getline(in, text);
    return text;
}

TEST(ProjectPaths, AFileInTheProjectIsNamedRelativeWithItsOwnSpelling) {
    const struct {
        const char* file;
        const char* folder;
        bool inside;
        const char* relative;
    } cases[] = {
        {"D:\\COURSE\\SOUND\\A.WAV", "D:\\Course\\", true, "SOUND\\A.WAV"},
        {"D:\\Course\\Formula\\f2.fml", "D:\\Course\\", true, "Formula\\f2.fml"},
        {"d:/course/Image/Sun.bmp", "D:\\Course\\", true, "Image\\Sun.bmp"},
        {"/home/u/Course/Image/课件.bmp", "/home/u/course", true, "Image\\课件.bmp"},
        {"/home/u/Course2/a.bmp", "/home/u/Course/", false, ""},
        {"/home/u/Course/", "/home/u/Course/", false, ""},
        {"E:\\Sound\\A.wav", "D:\\Course\\", false, ""},
        {"a.bmp", "", false, ""},
    };
    // The relative name is compared just for files inside the folder; what the call leaves in it
    // for the others is not pinned down here. Course2 must stay outside Course although its path
    // begins with the same letters, and the folder itself is not a file inside it.
    for (const auto& c : cases) {
        std::string relative;
        EXPECT_EQ(project_relative(c.file, c.folder, relative), c.inside) << c.file;
        if (c.inside) {
            EXPECT_EQ(relative, c.relative) << c.file;
        }
    }
}

// The first input is the six bytes a, 5C, D5, 5C, 5C, b. The second and fifth become slashes; the
// fourth stays because it belongs to the character begun by D5.
TEST(ProjectPaths, SeparatorsChangeButNotInsideAChineseCharacter) {
    // "\xD5\x5C" is one GBK character whose second byte is a backslash.
    EXPECT_EQ(slash_form("a\\\xD5\x5C\\b"), "a/\xD5\x5C/b");
    EXPECT_EQ(backslash_form("Image/sun.bmp"), "Image\\sun.bmp");
    // A relative name is joined to the folder, while a name that starts with a slash comes back
    // unchanged, even beside a folder written with a drive letter.
    EXPECT_EQ(project_full_path("Image\\a.bmp", "D:\\Course\\"), "D:\\Course\\Image\\a.bmp");
    EXPECT_EQ(project_full_path("/tmp/a.bmp", "D:\\Course\\"), "/tmp/a.bmp");
}

using ProjectCopy = DialogTest;

TEST_F(ProjectCopy, AFileFromOutsideIsCopiedUnderItsOwnNameReplacingAnOldCopy) {
    const std::string project = dir + "Course/";
    std::filesystem::create_directories(project + "Image");
    std::filesystem::create_directories(dir + "Work");
    // The unnamed stream closes at the end of its statement, so the bytes are in the file before
    // the copy reads it.
    std::ofstream(dir + "Work/Sun Set.BMP") << "new";
    std::ofstream(project + "Image/Sun Set.BMP") << "old";
    // The returned name is written with a backslash, although the file on disk is reached through
    // a slash.
    EXPECT_EQ(store_in_project(dir + "Work/Sun Set.BMP", project, "Image\\"), "Image\\Sun Set.BMP");
    EXPECT_EQ(read_text(project + "Image/Sun Set.BMP"), "new");
    // The subfolder is made when it is missing.
    std::ofstream(dir + "Work/f1.fml") << "formula";
    EXPECT_EQ(store_in_project(dir + "Work/f1.fml", project, "Formula\\"), "Formula\\f1.fml");
    EXPECT_EQ(read_text(project + "Formula/f1.fml"), "formula");
}

TEST_F(ProjectCopy, ATargetThatIsTheSourceIsNotCopied) {
    const std::string project = dir + "Course/";
    std::filesystem::create_directories(project + "Image");
    // Text that a copy onto itself could wipe out: opening the target for writing would empty the
    // source before it was read.
    std::ofstream(project + "Image/a.bmp") << "keep";
    // The same file through "..", and through a link from outside the project.
    EXPECT_EQ(store_in_project(project + "Image/../Image/a.bmp", dir + "Course/./", "Image\\"),
              "Image\\a.bmp");
    std::ofstream(project + "Image/link.bmp") << "keep";
    // By name the link lies outside the project, so comparing paths is not enough to see that
    // source and target are one file. Both are called link.bmp because the target takes the
    // source's file name.
    ASSERT_EQ(symlink((project + "Image/link.bmp").c_str(), (dir + "link.bmp").c_str()), 0);
    EXPECT_EQ(store_in_project(dir + "link.bmp", project, "Image\\"), "Image\\link.bmp");
    EXPECT_EQ(read_text(project + "Image/link.bmp"), "keep");
}

TEST_F(ProjectCopy, AFailedCopyKeepsTheFullName) {
    const std::string project = dir + "Course/";
    std::filesystem::create_directories(project);
    // A plain file named Image prevents a folder of that name, so the copy has nowhere to go.
    std::ofstream(project + "Image") << "a file where the folder should be";
    std::ofstream(dir + "a.bmp") << "x";
    EXPECT_EQ(store_in_project(dir + "a.bmp", project, "Image\\"), dir + "a.bmp");
    // Here the source itself is missing. In both failures the caller gets back the path it passed
    // in, not a project name for a file that was never stored.
    EXPECT_EQ(store_in_project(dir + "missing.bmp", dir + "Other/", "Image\\"),
              dir + "missing.bmp");
}

using FolderChooser = DialogTest;

TEST_F(FolderChooser, AnswersTheChosenFolderWithASeparatorOrNothing) {
    // Longer than the old 256-byte buffer.
    const std::string part = "Long folder " + std::string(100, 'x');
    const std::string chosen = dir + part + "/" + part + "/" + part;
    std::filesystem::create_directories(chosen);
    ModalDriver driver;
    QString title, accept, reject;
    // The answer is set up before SelectFolder is called, because that call does not return until
    // its dialog has closed.
    driver.answer_next([&](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        ASSERT_NE(dialog, nullptr);
        title = dialog->windowTitle();
        accept = dialog->labelText(QFileDialog::Accept);
        reject = dialog->labelText(QFileDialog::Reject);
        dialog->setDirectory(QString::fromStdString(dir));
        dialog->selectFile(QString::fromStdString(chosen));
        // QFileDialog declares accept() protected, but it is public in QDialog. The call is
        // virtual, so the file dialog's own handling still runs.
        static_cast<QDialog*>(dialog)->accept();
    });
    std::string folder = "old";
    EXPECT_EQ(SelectFolder(owner.m_hWnd, folder), 1);
    EXPECT_EQ(folder, chosen + "/");  // no length limit
    EXPECT_EQ(title, QStringLiteral("Select folder"));
    EXPECT_EQ(platform::text::from_qstring(accept), "确定");
    EXPECT_EQ(platform::text::from_qstring(reject), "取消");
    driver.answer_next([](QWidget* modal) { ModalDriver::force_close(modal); });
    // A cancelled dialog clears the string instead of leaving the path from the first call in it.
    EXPECT_EQ(SelectFolder(owner.m_hWnd, folder), 0);
    EXPECT_EQ(folder, "");
}

}  // namespace
}  // namespace htdlg_test
