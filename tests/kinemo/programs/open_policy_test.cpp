/*
 * decide_open sorts the target of an open statement into experiment, address, document or refused,
 * and returns the text to open with it. Experiment names and addresses come back unchanged; a
 * document is joined to the folder of the current experiment file, which folder_with_separator
 * cuts out.
 */
#include "kinemo/programs/open_policy.h"

#include <gtest/gtest.h>

namespace {

TEST(OpenPolicy, Table) {
    const char* exp = "C:\\课件\\力学\\a.exp";
    struct Case {
        const char* file_name;
        const char* target;
        OpenKind kind;
        const char* out;
    };
    // File types match regardless of case, address prefixes do not. An experiment name is accepted
    // even with an empty file name, while a document needs a folder to be joined to. Parent steps
    // are refused in the middle of a path too, and with either slash.
    const Case cases[] = {
        {exp, "lesson2.EXP", OpenKind::kExperiment, "lesson2.EXP"},
        {exp, "sub\\c.exp", OpenKind::kExperiment, "sub\\c.exp"},
        {"", "b.exp", OpenKind::kExperiment, "b.exp"},  // OpenFile_By_Name says why not
        {exp, "http://example.org/x?y=1", OpenKind::kAddress, "http://example.org/x?y=1"},
        {exp, "mailto:a@b.c", OpenKind::kAddress, "mailto:a@b.c"},
        {exp, "doc.txt", OpenKind::kDocument, "C:\\课件\\力学\\doc.txt"},
        {exp, "图片\\说明.PDF", OpenKind::kDocument, "C:\\课件\\力学\\图片\\说明.PDF"},
        {exp, "..\\doc.txt", OpenKind::kRefused, ""},
        {exp, "sub/../../doc.txt", OpenKind::kRefused, ""},
        {exp, "\\etc\\passwd.txt", OpenKind::kRefused, ""},
        {exp, "/etc/passwd.txt", OpenKind::kRefused, ""},
        {exp, "D:doc.txt", OpenKind::kRefused, ""},
        {exp, "run.sh", OpenKind::kRefused, ""},
        {exp, "setup.EXE", OpenKind::kRefused, ""},
        {exp, "go.desktop", OpenKind::kRefused, ""},
        {exp, "tool.py", OpenKind::kRefused, ""},
        {exp, "x.AppImage", OpenKind::kRefused, ""},
        {exp, "a.bat", OpenKind::kRefused, ""},
        {exp, "readme", OpenKind::kRefused, ""},  // no type: may be a program
        {exp, "trick.sh.", OpenKind::kRefused, ""},
        {exp, "-x.txt", OpenKind::kRefused, ""},
        {exp, "", OpenKind::kRefused, ""},
        {exp, "a\nb.txt", OpenKind::kRefused, ""},
        {exp, "HTTP://x", OpenKind::kRefused, ""},  // addresses are case-sensitive
        {exp, "https://x", OpenKind::kRefused, ""},
        {exp, "http:\x01", OpenKind::kRefused, ""},
        {"a.exp", "doc.txt", OpenKind::kRefused, ""},  // no folder to open it in
    };
    for (const Case& c : cases) {
        OpenDecision d = decide_open(c.file_name, c.target);
        EXPECT_EQ(d.kind, c.kind) << c.target;
        // For a refused target the kind alone counts; the empty out column is not compared.
        if (c.kind != OpenKind::kRefused) {
            EXPECT_EQ(d.target, c.out) << c.target;
        }
    }
}

// The result keeps its closing separator, so a name can be appended directly; a text without a
// separator comes back whole. The first literal is split because a hex escape takes in every hex
// digit that follows, and the a of a.exp would become part of it.
TEST(OpenPolicy, FolderSeparatorIsFoundGbkAware) {
    // 0x5C as the trail byte of a two-byte character is no separator.
    EXPECT_EQ(folder_with_separator("C:\\\x81\x5C"
                                    "a.exp"),
              "C:\\");
    EXPECT_EQ(folder_with_separator("a.exp"), "a.exp");
    EXPECT_EQ(folder_with_separator("C:\\x\\a.exp"), "C:\\x\\");
}

}  // namespace
