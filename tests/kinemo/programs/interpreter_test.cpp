/*
 * Programs are written as lines into a numbered slot with set_program, given variables as text
 * with set_bl, and run with run_cx, which returns 1 on success and 0 on failure. The outcome is
 * read back from three places: the variables the lines changed, the calls RecordingServices noted
 * in order, and the error fields of the core. Variables, error fields and the call list carry over
 * from one run to the next within a test, so tests that run several programs reset what they
 * check.
 */
#include <string>
#include <vector>

#include "program_fixture.h"

namespace {

using Interpreter = ProgramFixture;

TEST_F(Interpreter, EmptyProgramSucceeds) {
    core->err_code = 77;
    EXPECT_EQ(core->run_cx(0), 1);
    EXPECT_EQ(core->err_code, 77);  // a successful run leaves the last error
}

// A false condition moves the run to the matching end line and on from there; a true one falls
// through into the block.
TEST_F(Interpreter, IfBlocks) {
    struct Case {
        std::vector<std::string> lines;
        const char* x;
        int result;
        const char* y;
    };
    // Blanks take no part in matching, and an end line matches by its beginning: with x=3, 结束判断10
    // closes block 1, y=1 is skipped and y=y+2 gives 2. In the nested case x=7 enters the outer
    // block but not the inner one, so y is 0+5. An end line without a head is passed over.
    const Case cases[] = {
        {{"判断1:如果(x>5)则执行", "y=1", "结束判断1"}, "3", 1, "0"},
        {{"判断1:如果(x>5)则执行", "y=1", "结束判断1"}, "7", 1, "1"},
        {{"判断 1 : 如果 ( x > 5 ) 则执行", "y = 1", "  结束判断1  "}, "3", 1, "0"},
        {{"判断1:如果(x>5)则执行", "y=1", "结束判断10", "y=y+2"}, "3", 1, "2"},
        {{"判断1:如果(x>5)则执行", "判断2:(x>8)", "y=1", "结束判断2", "y=y+5", "结束判断1"},
         "7",
         1,
         "5"},
        {{"判断1:如果(x>5)则执行", "y=1", "结束判断1", "结束判断1"}, "7", 1, "1"},
    };
    for (const Case& c : cases) {
        set_bl("x", c.x);
        set_bl("y", "0");
        // Slot 3 is reused, so a shorter program leaves older lines behind it; line_count keeps
        // them out of the run.
        set_program(3, c.lines);
        EXPECT_EQ(core->run_cx(3), c.result) << c.lines[0] << " x=" << c.x;
        EXPECT_EQ(bl("y"), c.y) << c.lines[0] << " x=" << c.x;
    }
}

TEST_F(Interpreter, Loops) {
    set_bl("n", "0");
    // The condition is tested again after every pass: n goes 0, 1, 2, 3, and 3<3 ends the loop.
    set_program(0, {"循环1:当(n<3)成立", "n=n+1", "结束循环1"});
    EXPECT_EQ(core->run_cx(0), 1);
    EXPECT_EQ(bl("n"), "3");

    // Nested loops with their own labels.
    set_bl("i", "0");
    set_bl("s", "0");
    set_bl("j", "0");
    // Three outer passes times two inner ones give s=6. The j=0 inside the outer body is needed:
    // without it the inner loop would run in the first pass alone and s would end at 2.
    set_program(1, {"循环1:当(i<3)成立", "i=i+1", "j=0", "循环2:当(j<2)成立", "j=j+1", "s=s+1",
                    "结束循环2", "结束循环1"});
    EXPECT_EQ(core->run_cx(1), 1);
    EXPECT_EQ(bl("s"), "6");
}

TEST_F(Interpreter, LoopEndWithoutHeadGoesBackToLineZero) {
    // The head is indented, so 结束循环1 does not find it and the run restarts at line 0.
    set_bl("n", "0");
    set_program(0, {"n=n+1", "  循环1:当(n<100)成立", "判断1:(n>4)", "暂停", "结束判断1",
                    "判断2:(n<5)", "结束循环1", "结束判断2"});
    EXPECT_EQ(core->run_cx(0), 1);
    EXPECT_EQ(bl("n"), "5");
    EXPECT_EQ(core->pause_req, 1);
}

TEST_F(Interpreter, Errors) {
    struct Case {
        std::vector<std::string> lines;
        int code;
        int line;
    };
    // Lines count from 0. A missing end line is reported one past the last line, so two lines give
    // 2. A condition that can't be evaluated, such as one on the unknown q, is an error and not
    // the same as false.
    const Case cases[] = {
        {{"x=1", "abc"}, ProgramCore::kErrAssignment, 1},
        {{"判断1:如果(x>5)则执行", "x=1"}, ProgramCore::kErrIfNoEnd, 2},
        {{"循环1:当(x>5)成立", "x=1"}, ProgramCore::kErrLoopNoEnd, 2},
        {{"判断1:如果(q>5)则执行", "结束判断1"}, ProgramCore::kErrIfCondition, 0},
        {{"x=1", "循环1:当(x>)成立", "结束循环1"}, ProgramCore::kErrLoopCondition, 1},
        {{"判断1如果(x>5)则执行", "结束判断1"}, ProgramCore::kErrIfCondition, 0},
        {{"判断1:如果x>5则执行", "结束判断1"}, ProgramCore::kErrIfCondition, 0},
        {{"赋值(运动对象,球1,x,5"}, ProgramCore::kErrAssignment, 0},
        {{"停止止=3"}, 0, 0},  // a prefix match: executed as 停止
        {{"x=1", "打开(..\\evil.txt)"}, ProgramCore::kErrOpenRefused, 1},
    };
    for (const Case& c : cases) {
        // With x at 0 the x>5 heads are false, which sends the run looking for the end line.
        set_bl("x", "0");
        set_program(7, c.lines);
        // The start values differ from those a failing case expects, so a match shows that this
        // run wrote the fields.
        core->err_code = 0;
        core->err_line = -1;
        core->err_cx = -1;
        EXPECT_EQ(core->run_cx(7), c.code == 0 ? 1 : 0) << c.lines[0];
        if (c.code != 0) {
            EXPECT_EQ(core->err_code, c.code) << c.lines.back();
            EXPECT_EQ(core->err_line, c.line) << c.lines.back();
            EXPECT_EQ(core->err_cx, 7) << c.lines.back();
        }
    }
}

TEST_F(Interpreter, StatementsReachTheirServices) {
    // This path supplies the folder that the sound and doc.txt are joined to; the experiment name
    // is passed on as written.
    core->file_name = "C:\\实验\\a.exp";
    set_program(5, {"// comment", "注释 x", "", "播放声音(ding dong.wav)", "简单发声",
                    "打开(lesson2.EXP)", "打开(http://example.org/a b)", "打开(mailto:a@b.c)",
                    "打开(doc.txt)", "停止", "重新运行", "退出", "暂停"});
    // Stopping, rerunning and exiting are plain service calls here, so the run goes on to the next
    // line after each. The two comment lines and the empty line leave no call, and blanks vanish
    // even inside file names and addresses.
    EXPECT_EQ(core->run_cx(5), 1);
    const std::vector<std::string> expected = {
        "sound:C:\\实验\\dingdong.wav",
        "beep:",
        "exp:lesson2.EXP",
        "open:http://example.org/ab",
        "open:mailto:a@b.c",
        "open:C:\\实验\\doc.txt",
        "stop:",
        "run:",
        "exit:",
    };
    EXPECT_EQ(services.calls, expected);
    // Pausing sets a flag in the core instead of calling a service, which is why the expected list
    // has no entry for it.
    EXPECT_EQ(core->pause_req, 1);
}

TEST_F(Interpreter, SoundWithoutExperimentFileEndsTheRunWithItsMessage) {
    core->err_code = 9;
    set_bl("y", "0");
    set_program(0, {"播放声音(a.wav)", "y=1"});
    // The run ends with 0 but err_code keeps its 9: the message is the whole report, and y=1 is
    // not reached.
    EXPECT_EQ(core->run_cx(0), 0);
    EXPECT_EQ(core->err_code, 9);
    EXPECT_EQ(bl("y"), "0");
    ASSERT_EQ(services.calls.size(), 1u);
    EXPECT_EQ(services.calls[0], "msg:请先保存当前的实验。");
}

TEST_F(Interpreter, WriteAndReadObjectParameters) {
    S_OBJ& ball = add_ball("球1", 3, 4);
    set_bl("a", "0");
    set_bl("v", "2");
    // The number for vy comes from variable v, and full-width commas separate as well as plain
    // ones. The last two statements name an unknown object and an unknown variable; they have no
    // effect, yet the run still returns 1.
    set_program(0,
                {"赋值(运动对象,球1,x,7)", "赋值(运动对象，球1，vy，v)", "读值(运动对象,球1,x,a)",
                 "赋值(运动对象,球9,x,1)", "读值(运动对象,球1,x,nosuch)"});
    EXPECT_EQ(core->run_cx(0), 1);
    EXPECT_EQ(ball.x, 7);
    EXPECT_EQ(ball.vy, 2);
    EXPECT_EQ(bl("a"), "7");
}

TEST_F(Interpreter, ReenteringRunsAreCutAtAFixedDepth) {
    // Program 0 that stops unconditionally: Stop runs program 0 again, and again.
    int stops = 0;
    // The result of the nested run is dropped, so its refusal doesn't reach the outer run as a
    // failure.
    services.on_stop = [&] {
        ++stops;
        core->run_cx(0);
    };
    set_bl("y", "0");
    // The addition stands after the stop and is executed while the nested runs return, once per
    // accepted run. y therefore counts the accepted depth.
    set_program(0, {"停止", "y=y+1"});
    // The outermost run succeeds although the innermost was refused; the refusal remains visible
    // in err_code.
    EXPECT_EQ(core->run_cx(0), 1);
    EXPECT_EQ(stops, ProgramCore::kMaxRunDepth);
    EXPECT_EQ(core->err_code, ProgramCore::kErrTooDeep);
    EXPECT_EQ(bl("y"), std::to_string(ProgramCore::kMaxRunDepth));

    // The honest form nests once: Stop sets t back to 0, so the nested run does not stop.
    stops = 0;
    services.on_stop = [&] {
        ++stops;
        core->bl_table.bl[0].value = "0";
        EXPECT_EQ(core->run_cx(0), 1);
    };
    // Entry 0 of the variable table is t, so 6 makes the condition t>5 true for the outer run.
    core->bl_table.bl[0].value = "6";
    set_program(0, {"判断1:如果(t>5)则执行", "停止", "结束判断1"});
    EXPECT_EQ(core->run_cx(0), 1);
    EXPECT_EQ(stops, 1);
}

TEST_F(Interpreter, EndlessLoopsAreCut) {
    // The condition is constant and the body empty, so the step limit is what ends this run.
    set_program(0, {"循环1:当(1>0)成立", "结束循环1"});
    EXPECT_EQ(core->run_cx(0), 0);
    EXPECT_EQ(core->err_code, ProgramCore::kErrTooManySteps);
    set_program(0, {"结束循环"});  // an empty key finds its own line for ever
    EXPECT_EQ(core->run_cx(0), 0);
    EXPECT_EQ(core->err_code, ProgramCore::kErrTooManySteps);
}

TEST_F(Interpreter, OpeningAnExperimentContinuesInTheNewTable) {
    core->file_name = "C:\\a.exp";
    set_bl("y", "0");
    services.calls.clear();
    set_program(2, {"打开(b.exp)", "y=100", "y=y+1"});
    // The new experiment's program 2 has two lines; the run goes on with its line 1.
    auto load = [&] { set_program(2, {"y=5", "y=y+10"}); };
    // Replaces the program table from inside the service call, while run_cx is still working on
    // slot 2.
    struct Opener : RecordingServices {
        std::function<void()> load;
        void open_experiment(const std::string& n) override {
            RecordingServices::open_experiment(n);
            load();
        }
    } opener;
    opener.load = load;
    core->services = &opener;
    EXPECT_EQ(core->run_cx(2), 1);
    EXPECT_EQ(bl("y"), "10");
}

TEST_F(Interpreter, OverlongLinesAreCutAtNinetyNineBytes) {
    // The cut comes before the blanks are removed.
    set_bl("y", "0");
    // 3+94+2 bytes make exactly 99, so +1 survives and y becomes 1+1. With one more blank the
    // final 1 falls off.
    set_program(0, {"y=1" + std::string(94, ' ') + "+1"});
    EXPECT_EQ(core->run_cx(0), 1);
    EXPECT_EQ(bl("y"), "2");
    set_program(0, {"y=1" + std::string(95, ' ') + "+1"});  // "y=1+"
    EXPECT_EQ(core->run_cx(0), 0);
    EXPECT_EQ(core->err_code, ProgramCore::kErrAssignment);
}

TEST_F(Interpreter, ProgramNumbersOutsideTheTableAreRefused) {
    // Valid numbers run from 0 to kMaxCx-1, so kMaxCx itself is the first one refused.
    EXPECT_EQ(core->run_cx(ProgramTables::kMaxCx), 0);
    EXPECT_EQ(core->err_code, ProgramCore::kErrNoProgram);
    EXPECT_EQ(core->run_cx(-1), 0);
}

TEST_F(Interpreter, FullTablesAreRefusedWithAMessage) {
    EXPECT_TRUE(core->can_add_bl());
    core->bl_table.count = ProgramTables::kMaxBl;
    EXPECT_FALSE(core->can_add_bl());
    // One free line is enough to accept; the refusal begins when the count equals the limit.
    core->cx_table.cx[4].line_count = ProgramTables::kMaxCxLines - 1;
    EXPECT_TRUE(core->can_add_cx_line(4));
    core->cx_table.cx[4].line_count = ProgramTables::kMaxCxLines;
    EXPECT_FALSE(core->can_add_cx_line(4));
    // One message per refusal: the two accepted checks stay silent.
    EXPECT_EQ(services.calls.size(), 2u);
}

}  // namespace
