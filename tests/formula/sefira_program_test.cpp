// The program sefira started as a user starts it, on a saved formula and on a file that does
// not exist yet, drawing its window once into a picture.
#include <spawn.h>
#include <sys/wait.h>

#include <QImage>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "formula_test_util.h"

extern char** environ;

namespace formula_test {
namespace {

int run(std::vector<std::string> args) {
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return -1;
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

TEST_F(SefiraProgram, BadArgumentsAreRefused) {
    EXPECT_EQ(run({SEFIRA_PROGRAM, "--bogus"}), 2);
    EXPECT_EQ(run({SEFIRA_PROGRAM, "a.fml", "b.fml"}), 2);
    EXPECT_EQ(run({SEFIRA_PROGRAM, "--help"}), 0);
}

}  // namespace
}  // namespace formula_test
