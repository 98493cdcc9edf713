/*
 * Checks the fixed-size tables of variables (bl) and programs (cx): resetting them, finding a
 * variable by name and deleting one. The count decides which entries are live, while entries
 * beyond it may keep old contents. The tests therefore look at the count and at the leftovers
 * separately. A shared builder gives each entry values derived from its index, which shows where
 * an entry came from after a move.
 */
#include "kinemo/world/program_tables.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Heap only: the tables hold over 2 MB.
std::unique_ptr<ProgramTables> make_tables(const std::vector<std::string>& names) {
    auto t = std::make_unique<ProgramTables>();
    t->bl_table.count = static_cast<int>(names.size());
    // Each field gets a different function of the index, so a field left behind by a move shows
    // up. Entry 2 has value "2", init_value "20", and 2, 102 and 202 in words 0, 1 and 12.
    for (std::size_t i = 0; i < names.size(); ++i) {
        ProgramTables::bl& v = t->bl_table.bl[i];
        v.name = names[i];
        v.note = "note " + names[i];
        v.value = std::to_string(i);
        v.init_value = std::to_string(10 * i);
        v.word[0] = static_cast<int>(i);
        v.var_type() = static_cast<int>(100 + i);
        v.word[12] = static_cast<int>(200 + i);
    }
    return t;
}

std::vector<std::string> names_of(const ProgramTables& t) {
    std::vector<std::string> names;
    // Reads only up to the count, so a stale copy left behind by a deletion isn't listed.
    for (int i = 0; i < t.bl_table.count; ++i) names.push_back(t.bl_table.bl[i].name);
    return names;
}

TEST(Bl, NamedWordsAreWordsOneAndTwo) {
    ProgramTables::bl v;
    // The accessors return references into word, so a write through them must show up in the array
    // and leave its neighbours at zero.
    v.var_type() = 2;
    v.value_type() = 7;
    EXPECT_EQ(v.word[1], 2);
    EXPECT_EQ(v.word[2], 7);
    EXPECT_EQ(v.word[0], 0);
    EXPECT_EQ(v.word[3], 0);
}

TEST(InitAllbl, LeavesOnlyTheTimeVariable) {
    auto t = make_tables({"x", "a", "b"});
    t->bl_table.bl[0].value = "2.5";
    t->init_allbl();
    EXPECT_EQ(t->bl_table.count, 1);
    EXPECT_EQ(t->bl_table.bl[0].name, "t");
    EXPECT_EQ(t->bl_table.bl[0].note, "时间变量");
    // Everything else stays as it was.
    EXPECT_EQ(t->bl_table.bl[0].value, "2.5");
    EXPECT_EQ(t->bl_table.bl[0].var_type(), 100);
    // Entry 2 is now past the count but isn't erased: the reset lowers the count and rewrites only
    // the name and note of entry 0.
    EXPECT_EQ(t->bl_table.bl[2].name, "b");
}

TEST(InitAllcx, LeavesOneEmptyClockProgram) {
    auto t = std::make_unique<ProgramTables>();
    t->cx_table.count = 9;
    // Dirties each program, so the checks below can tell a cleared field from one that was zero
    // anyway.
    for (ProgramTables::cx& program : t->cx_table.cx) {
        program.line_count = 4;
        program.kind = 7;
    }
    t->cx_table.cx[109].lines[499] = "暂停";
    t->init_allcx();
    EXPECT_EQ(t->cx_table.count, 1);
    EXPECT_EQ(t->cx_table.cx[0].kind, 3);
    // The line counts are cleared in the whole table, not just in the one program that stays live.
    // Kinds and line texts of the others are left alone, as the last two checks show.
    for (int i = 0; i < ProgramTables::kMaxCx; ++i) {
        EXPECT_EQ(t->cx_table.cx[i].line_count, 0) << "program " << i;
    }
    EXPECT_EQ(t->cx_table.cx[1].kind, 7);
    EXPECT_EQ(t->cx_table.cx[109].lines[499], "暂停");
}

TEST(FindBl, FirstExactByteMatchBeforeAnyEmptyName) {
    // Entry 4 has an empty name, so entries 5 and later are hidden; "d" lies past the count.
    auto t = make_tables({"t", "速度", "a", "A", "", "hidden", "a"});
    t->bl_table.bl[7].name = "d";
    struct Case {
        const char* name;
        int index;
    };
    // "速" is only the leading bytes of "速度", and "a " and "T" differ by a space and by case: the
    // whole name must match, with no trimming or case folding.
    const Case cases[] = {
        {"t", 0},       {"速度", 1}, {"a", 2},   {"A", 3},   {"", -1},
        {"hidden", -1}, {"d", -1},   {"速", -1}, {"a ", -1}, {"T", -1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(t->find_bl(c.name), c.index) << '"' << c.name << '"';
    }
}

TEST(FindBl, DuplicatesAnswerTheFirst) {
    auto t = make_tables({"t", "v", "w", "v"});
    EXPECT_EQ(t->find_bl("v"), 1);
}

TEST(FindBl, AnEmptyTableFindsNothing) {
    auto t = make_tables({});
    // The name is present in entry 0, but a count of 0 must keep the search from looking at it.
    t->bl_table.bl[0].name = "t";
    EXPECT_EQ(t->find_bl("t"), -1);
}

TEST(FindBl, ACorruptCountStaysInsideTheTable) {
    auto t = make_tables({"t"});
    // No name is left empty, so the search can't stop early at an empty one and only its bound on
    // the index can end it.
    for (int i = 1; i < ProgramTables::kMaxBl; ++i) t->bl_table.bl[i].name = "x";
    t->bl_table.count = 100000;
    EXPECT_EQ(t->find_bl("nowhere"), -1);
    t->bl_table.count = -3;
    EXPECT_EQ(t->find_bl("t"), -1);
}

TEST(DeleteBl, ShiftsLaterEntriesDownWholeOrDoesNothing) {
    struct Case {
        int index;
        std::vector<std::string> names;
    };
    // Valid indexes run from 0 to count - 1. With four entries, 3 is the last that deletes; 4 is
    // refused just like the negative and far larger ones.
    const Case cases[] = {
        {1, {"t", "b", "c"}},       {0, {"a", "b", "c"}},        {3, {"t", "a", "b"}},
        {-1, {"t", "a", "b", "c"}}, {4, {"t", "a", "b", "c"}},   {299, {"t", "a", "b", "c"}},
        {-7, {"t", "a", "b", "c"}}, {300, {"t", "a", "b", "c"}},
    };
    for (const Case& c : cases) {
        auto t = make_tables({"t", "a", "b", "c"});
        t->delete_bl(c.index);
        EXPECT_EQ(names_of(*t), c.names) << "delete_bl(" << c.index << ")";
    }
}

TEST(DeleteBl, MovesEveryFieldWithItsEntry) {
    auto t = make_tables({"t", "a", "b", "c"});
    t->delete_bl(1);
    // Entry 2 has moved to index 1, so the expected values are those built from 2, not from 1.
    const ProgramTables::bl& moved = t->bl_table.bl[1];
    EXPECT_EQ(moved.name, "b");
    EXPECT_EQ(moved.note, "note b");
    EXPECT_EQ(moved.value, "2");
    EXPECT_EQ(moved.init_value, "20");
    EXPECT_EQ(moved.word[0], 2);
    EXPECT_EQ(moved.var_type(), 102);
    EXPECT_EQ(moved.word[12], 202);
    EXPECT_EQ(t->bl_table.bl[2].name, "c");
    EXPECT_EQ(t->find_bl("a"), -1);
    EXPECT_EQ(t->find_bl("c"), 2);
}

TEST(DeleteBl, DeletingTheLastOnlyLowersTheCount) {
    auto t = make_tables({"t", "a"});
    t->delete_bl(1);
    EXPECT_EQ(t->bl_table.count, 1);
    EXPECT_EQ(t->find_bl("a"), -1);
    t->delete_bl(0);
    EXPECT_EQ(t->bl_table.count, 0);
    // Deleting from an empty table must leave the count at 0 rather than take it to -1.
    t->delete_bl(0);
    EXPECT_EQ(t->bl_table.count, 0);
}

}  // namespace
