// The program sefira started as a user starts it, on a saved formula and on a file that does
// not exist yet, drawing its window once into a picture.
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <QImage>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "formula_test_util.h"

extern char** environ;

namespace formula_test {
namespace {

// Runs the program; its error output goes to the file `log` when one is named.
int run(std::vector<std::string> args, const std::string& log = {}) {
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (!log.empty())
        posix_spawn_file_actions_addopen(&actions, 2, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                         0644);
    pid_t pid = 0;
    const int started = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (started != 0) return -1;
    int status = 0;
    if (waitpid(pid, &status, 0) != pid) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Dark pixels in the lower right part of the picture, where the child window shows the formula.
int formula_ink(const QImage& shot) {
    int ink = 0;
    for (int y = 150; y < shot.height() - 40; ++y)
        for (int x = 100; x < shot.width() - 40; ++x) ink += qGray(shot.pixel(x, y)) < 80;
    return ink;
}

// The installed fonts' measures, as the program reads the file with them.
class SefiraProgram : public ::testing::Test {
protected:
    void SetUp() override {
        dir = testing::TempDir() + "sefira_progXXXXXX";
        ASSERT_NE(mkdtemp(dir.data()), nullptr);
    }
    void TearDown() override {
        for (const std::string& f : files) std::remove(f.c_str());
        std::remove(dir.c_str());
    }
    std::string path(const char* name) {
        files.push_back(dir + "/" + name);
        return files.back();
    }
    FormulaCanvas canvas{400, 300};
    CDC* dc() { return canvas.dc(); }
    std::string dir;
    std::vector<std::string> files;
};

TEST_F(SefiraProgram, OpensTheFormulaOfItsCommandLine) {
    const std::string file = path("demo.fml");
    {
        auto f = demo_formula(dc());
        ASSERT_TRUE(f->Save(file.c_str()));
    }
    const std::string shot = path("program.png");
    ASSERT_EQ(run({SEFIRA_PROGRAM, file, "--screenshot", shot}), 0);
    QImage with(QString::fromStdString(shot));
    ASSERT_FALSE(with.isNull());
    if (const char* d = std::getenv("FORMULA_PICTURE_DIR"))
        with.save(QString::fromLocal8Bit(d) + QStringLiteral("/sefira_program.png"));

    // A name that is not there yet starts an empty formula: less ink than the demo's.
    const std::string fresh = path("fresh.fml");
    const std::string shot2 = path("fresh.png");
    ASSERT_EQ(run({SEFIRA_PROGRAM, fresh, "--screenshot", shot2}), 0);
    QImage without(QString::fromStdString(shot2));
    ASSERT_FALSE(without.isNull());
    EXPECT_GT(formula_ink(with), formula_ink(without) + 100);
    std::ifstream created(fresh);
    EXPECT_FALSE(created.good()) << "nothing is written before Save";
}

// The command line names files in UTF-8, as a shell or the page editor's formula dialog
// gives them; the editor's own names are GBK.
TEST_F(SefiraProgram, OpensAFileWithAChineseName) {
    const std::string utf8_name = reinterpret_cast<const char*>(u8"公式一.fml");
    const std::string file = path(utf8_name.c_str());
    {
        auto f = demo_formula(dc());
        // "公式一.fml" here is GBK: Save takes the system's names.
        ASSERT_TRUE(f->Save((dir + "/公式一.fml").c_str()));
    }
    std::ifstream written(file);
    ASSERT_TRUE(written.good()) << "saved under its UTF-8 name on disk";
    const std::string shot = path("chinese.png");
    const std::string log = path("chinese.log");
    ASSERT_EQ(run({SEFIRA_PROGRAM, file, "--screenshot", shot}, log), 0);
    QImage with(QString::fromStdString(shot));
    ASSERT_FALSE(with.isNull());
    const std::string fresh = path("fresh.png");
    ASSERT_EQ(run({SEFIRA_PROGRAM, path("none.fml"), "--screenshot", fresh}), 0);
    EXPECT_GT(formula_ink(with), formula_ink(QImage(QString::fromStdString(fresh))) + 100);
    std::ifstream said(log);
    const std::string out((std::istreambuf_iterator<char>(said)), std::istreambuf_iterator<char>());
    EXPECT_EQ(out.find("sefira: "), std::string::npos) << out;
}

TEST_F(SefiraProgram, AFolderOrADamagedFileIsReported) {
    const std::string bad = path("bad.fml");
    ASSERT_TRUE(write_file(bad, {5, 0, 0, 0, 'x', 'y'}));
    for (const std::string& name : {bad, dir}) {
        const std::string shot = path("report.png");
        const std::string log = path("report.log");
        ASSERT_EQ(run({SEFIRA_PROGRAM, name, "--screenshot", shot}, log), 0) << name;
        std::ifstream said(log);
        const std::string out((std::istreambuf_iterator<char>(said)),
                              std::istreambuf_iterator<char>());
        EXPECT_NE(out.find("sefira: "), std::string::npos) << name;
    }
}

TEST_F(SefiraProgram, BadArgumentsAreRefused) {
    EXPECT_EQ(run({SEFIRA_PROGRAM, "--bogus"}), 2);
    EXPECT_EQ(run({SEFIRA_PROGRAM, "a.fml", "b.fml"}), 2);
    EXPECT_EQ(run({SEFIRA_PROGRAM, "--help"}), 0);
}

}  // namespace
}  // namespace formula_test
