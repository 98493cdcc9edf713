#include <cmath>
#include <string>

#include "program_fixture.h"

namespace {

using Evaluator = ProgramFixture;

struct ExprCase {
    const char* text;
    bool ok;
    float value;
};

TEST_F(Evaluator, ArithmeticAndFunctions) {
    const ExprCase cases[] = {
        {"1+2*3", true, 7},          {"10-4-3", true, 3},
        {"8/4/2", true, 1},          {"-5+2", true, -3},
        {"(-3)*2", true, -6},        {"2*(3+4)", true, 14},
        {"((1+1))*3", false, 0},  // one pair comes off per node; a leaf keeps the other
        {"pow(2,3)", true, 8},       {"pow(-2,3)", true, -8},
        {"pow(2,3.00001)", true, 8}, {"pow(4,0.5)", true, 2},
        {"pow(-8,0.5)", false, 0},  // no real result
        {"acos(1)", true, 0},        {"arccos(1)", true, 0},
        {"asin(1.5)", false, 0},     {"signum(-0.5)", true, -1},
        {"fd(0)", true, 0},          {"signum(3)", true, 1},
        {"sqrt(0)", false, 0},       {"sqrt(9)", true, 3},
        {"log(0)", false, 0},        {"log10(100)", true, 2},
        {"abs(0-2)", true, 2},       {"fabs(0-2)", true, 2},
        {"exp(0)", true, 1},         {"tg(0)", true, 0},
        {"arctan(0)", true, 0},      {"cos(0)+sin(0)", true, 1},
        {"1/0", false, 0},           {"0/0", false, 0},
        {"exp(100)", false, 0},  // beyond single precision
        {"pd(1)", false, 0},         {"", false, 0},
        {"2*-3", false, 0},
    };
    for (const ExprCase& c : cases) {
        float v = -99;
        bool ok = core->eval_expression(c.text, v);
        EXPECT_EQ(ok, c.ok) << c.text;
        if (ok && c.ok) {
            EXPECT_NEAR(v, c.value, 1e-6) << c.text;
        }
    }
}

TEST_F(Evaluator, OnlyAnUnreadableLaterTermShowsItsText) {
    float v = 0;
    EXPECT_FALSE(core->eval_expression("2*-3", v));
    ASSERT_EQ(services.calls.size(), 1u);
    EXPECT_EQ(services.calls[0], "msg:");  // the empty piece behind "*"
    services.calls.clear();
    EXPECT_FALSE(core->eval_expression("1+2x", v));  // "2x": x no variable, fails silently
    EXPECT_FALSE(core->eval_expression("sqrt(0)", v));
    EXPECT_TRUE(services.calls.empty());
}

TEST_F(Evaluator, VariablesAreSubstitutedByTheirValues) {
    set_bl("x", "-2.5");
    set_bl("small", "0.00005");
    set_bl("word", "abc");
    set_bl("big", "1E15");
    set_bl("cost", "7");
    set_bl("a1", "4");
    set_bl("速度", "3");
    core->bl_table.bl[0].value = "0";
    const ExprCase cases[] = {
        {"x*2", true, -5},   {"small+1", true, 1},  // 0.0001 or less counts 0
        {"word+1", true, 1},                        // not a number counts 0
        {"big+1", false, 0},                        // an exponent is read as a name
        {"cos(t)", true, 1}, {"cost", true, 1},     // cos followed by t (0), not the variable (7)
        {"a1*a1", true, 16}, {"速度*2", true, 6},  {"nosuch+1", false, 0},
    };
    for (const ExprCase& c : cases) {
        float v = -99;
        bool ok = core->eval_expression(c.text, v);
        EXPECT_EQ(ok, c.ok) << c.text;
        if (ok && c.ok) {
            EXPECT_NEAR(v, c.value, 1e-6) << c.text;
        }
    }
}

TEST_F(Evaluator, Comparisons) {
    set_bl("x", "3");
    struct Case {
        const char* text;
        int result;
    };
    const Case cases[] = {
        {"1=1.005", 1}, {"1!=1.005", 1}, {"1=1.02", 0},  {"x>2", 1},     {"x<2", 0},
        {"x>=3", 1},    {"x<=2.9", 0},   {"(x>5)", 0},   {"x!=3", 0},    {"x", -1},
        {"y>1", -1},    {"x!3", -1},     {"(x+1)=4", 1}, {"2*-3>0", -1},
    };
    for (const Case& c : cases) EXPECT_EQ(core->eval_comparison(c.text), c.result) << c.text;
}

TEST_F(Evaluator, ConditionsJoinLeftToRightWithoutShortCut) {
    set_bl("a", "5");
    set_bl("b", "0");
    set_bl("c", "0");
    struct Case {
        const char* text;
        int result;
    };
    const Case cases[] = {
        {"a>1或b>2和c>3", 0},  // (a>1 or b>2) and c>3
        {"c>3和b>2或a>1", 1},
        {"a>1和b<1", 1},
        {"a>1和(b>2或a>4)", 1},
        {"(a>1和b>2)或c<1", 1},
        {"((a>1和b>2))", 0},
        {"a>1或y>2", -1},  // every piece is evaluated
        {"a>1和", -1},
        {"(a>1和b<1)+1>0", -1},  // 和 only inside a partial pair: one comparison
    };
    for (const Case& c : cases) EXPECT_EQ(core->eval_condition(c.text), c.result) << c.text;
}

TEST_F(Evaluator, ConnectiveBytesInsideOtherCharactersAreNoConnective) {
    // "突和" split at byte 1 would hold the bytes of 和 across two characters in some texts;
    // build one: a character whose trail byte is 0xBA followed by one whose lead byte is 0xCD.
    std::string name = "\xB0\xBA\xCD\xA1";  // two GBK characters: B0BA, CDA1
    set_bl(name, "2");
    EXPECT_EQ(core->eval_condition(name + ">1"), 1);
}

TEST_F(Evaluator, AssignmentStoresTheSinglePrecisionValue) {
    // Run in order on one variable y; a failed statement leaves y as it was.
    set_bl("y", "9");
    struct Case {
        const char* stmt;
        bool ok;
        const char* y_after;
    };
    const Case cases[] = {
        {"y=0.1", true, "0.100000001490116"},
        {"y=1", true, "1"},
        {"y=y+1", true, "2"},
        {"y=1/0", false, "2"},
        {"z=1", false, "2"},
        {"y", false, "2"},
        {"=1", false, "2"},
        {"y=(5)", false, "2"},  // a leaf keeps its parentheses and does not read
        {"y=", false, "2"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(core->exec_assignment(c.stmt), c.ok) << c.stmt;
        EXPECT_EQ(bl("y"), c.y_after) << c.stmt;
    }
    EXPECT_TRUE(core->exec_assignment("t=5"));
    EXPECT_EQ(bl("t"), "5");
    EXPECT_EQ(core->zx_work.target_name, "t");
    EXPECT_EQ(core->zx_work.expr, "5");
}

TEST_F(Evaluator, TextsBeyondTheBuffersFailInsteadOfOverrunning) {
    float v = 0;
    std::string sum = "1";
    for (int i = 0; i < 240; ++i) sum += "+1";  // 481 bytes, 241 nodes
    ASSERT_TRUE(core->eval_expression(sum, v));
    EXPECT_EQ(v, 241);
    EXPECT_FALSE(core->eval_expression(sum + "+1+1+1+1+1+1+1+1+1+1", v));  // beyond a node
    // Over 500 nodes within 499 bytes: every "-" cuts one more (empty) piece.
    EXPECT_FALSE(core->eval_expression(std::string(499, '-'), v));
    EXPECT_EQ(core->expr_nodes.node_count, ProgramTables::kMaxNodes);
    // A value that names variables again grows the substitution without end.
    set_bl("e5", "1e5");
    EXPECT_FALSE(core->eval_expression("e5", v));
    EXPECT_FALSE(core->eval_expression(std::string(1200, '1'), v));
}

TEST_F(Evaluator, NodeTableRecordsGroupsAndOperators) {
    ASSERT_TRUE(core->build_node_table("1-2*3"));
    const auto& t = core->expr_nodes;
    ASSERT_EQ(t.node_count, 5);
    EXPECT_EQ(t.group_count, 3);
    EXPECT_STREQ(t.node[1].text, "1");
    EXPECT_EQ(t.node[1].op, '+');
    EXPECT_STREQ(t.node[2].text, "2*3");
    EXPECT_EQ(t.node[2].op, '-');
    EXPECT_EQ(t.node[2].group, 1);
    EXPECT_EQ(t.node[3].op, '*');
    EXPECT_EQ(t.node[4].op, '*');
    EXPECT_EQ(t.node[4].parent, 2);
    EXPECT_EQ(t.node[4].group, 2);
}

}  // namespace
