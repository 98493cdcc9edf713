/*
 * Compiles small course texts into a page library, writes its index and data files, reads them
 * back and compares the bytes with layouts built by hand. The later tests cover refused input, the
 * read limits and the course project that drives the library. Tests that touch files work in a
 * temporary directory made by the fixture. Several change the working directory first, because
 * sources are then named without a path.
 */
#include "player/engine/mml_library.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/base/whole_file.h"
#include "player/engine/course_project.h"

namespace player {
namespace {

// Gives each test a fresh directory tree and acts as the message sink of the projects under test,
// so that messages end up in shown_ for checking.
class Course : public ::testing::Test, public MessageSink {
protected:
    void SetUp() override {
        // mkdtemp replaces the X's in place, so the pattern must be a writable array and not a
        // pointer to a literal.
        char pattern[] = "/tmp/course-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        root_ = pattern;
        std::filesystem::create_directories(root_ + "/prog");
        std::filesystem::create_directories(root_ + "/my.course");
        old_cwd_ = std::filesystem::current_path();
    }
    void TearDown() override {
        // Leaves the tree before deleting it; otherwise the next test would start in a directory
        // that no longer exists.
        std::filesystem::current_path(old_cwd_);
        std::filesystem::remove_all(root_);
    }
    void Show(CourseMessage id, const std::string&) override { shown_.push_back(id); }
    void Write(const std::string& name, const std::string& bytes) {
        std::ofstream(root_ + "/" + name, std::ios::binary) << bytes;
    }
    std::string Read(const std::string& name) {
        return std::string(platform::base::read_whole_file(root_ + "/" + name).text());
    }
    std::string root_;
    std::filesystem::path old_cwd_;
    std::vector<CourseMessage> shown_;
};

// Pads with zero bytes to a fixed width and cuts anything longer: "beta" in 32 bytes is followed
// by 28 zeros.
std::string Field(std::string_view s, std::size_t size) {
    std::string f(s);
    f.resize(size, '\0');
    return f;
}
// Low byte first: 800 is 0x320 and becomes 20 03 00 00.
std::string U32(uint32_t v) {
    std::string s;
    for (int i = 0; i < 4; ++i) s += static_cast<char>(v >> (8 * i));
    return s;
}

// Keeps the names in the order given, without sorting, so a case can also build a library in the
// wrong order.
CMMLLibrary LibraryOf(std::initializer_list<const char*> names) {
    CMMLLibrary lib;
    for (const char* n : names) {
        MMLIndexRecord r;
        SetField(r.name, kNameSize, n);
        lib.Records().push_back(r);
    }
    return lib;
}

// Names compare without regard to case. On a miss the index is where the name would go: "D" among
// A, C, E gives 2, and "F" gives 3.
TEST(Find, GivesTheInsertionIndex) {
    struct Case {
        std::initializer_list<const char*> names;
        const char* name;
        bool found;
        int index;
    } cases[] = {
        {{}, "A", false, 0},
        {{"B"}, "b", true, 0},
        {{"B"}, "C", false, 1},
        {{"B"}, "A", false, 0},
        {{"A", "C", "E"}, "B", false, 1},
        {{"A", "C", "E"}, "F", false, 3},
        {{"A", "C", "E"}, "A", true, 0},
        {{"A", "C", "E"}, "e", true, 2},
        {{"A", "C", "E"}, "D", false, 2},
        {{"A", "C", "E", "G", "I"}, "H", false, 4},
        {{"A", "C", "E", "G", "I"}, "0", false, 0},
        {{"Intro", "Start", "Zed"}, "START", true, 1},
        {{"Intro", "Start", "Zed"}, "start", true, 1},
        // Sorted by another rule: the scan still finds it.
        {{"Z", "A", "M", "B"}, "a", true, 1},
        // GBK names compare bytewise: 中 (D6 D0) sorts after every ASCII name.
        {{"Start", "z", "中"}, "中", true, 2},
    };
    for (const Case& c : cases) {
        CMMLLibrary lib = LibraryOf(c.names);
        // Starts at a value no case expects, so Find has to set the index on a miss too.
        int index = -1;
        EXPECT_EQ(lib.Find(c.name, index), c.found) << c.name;
        EXPECT_EQ(index, c.index) << c.name;
    }
}

TEST_F(Course, CompilesSourcesIntoTheLibraryLaidOutByHand) {
    // Text outside the page tags is dropped. Tags may be in upper case, use full-width brackets,
    // equals sign and slash, or have spaces around the name.
    const std::string a = "junk<page=Start>S1</page> between 〈PAGE＝Intro〉I〈／page〉";
    const std::string b = "< page = beta >\r\nB</x></page>";
    Write("my.course/a.txt", a);
    Write("my.course/b.txt", b);
    CMMLLibrary lib;
    lib.SetFolder(root_ + "/prog");
    std::filesystem::current_path(root_ + "/my.course");
    std::vector<std::string> messages;
    // The files were written in lower case, so opening them must ignore case. The index keeps the
    // names as passed here.
    lib.CompileSources({"A.TXT", "B.TXT"}, messages);
    EXPECT_EQ(messages, (std::vector<std::string>{"", ""}));
    CCourseInfo info;
    info.m_strTitle = "课程";
    info.m_nWidth = 800;
    info.m_nHeight = 600;
    info.m_nBorder = 5;
    ASSERT_EQ(lib.WriteLibrary(info), 1);

    // The header takes 142 bytes: a 128-byte title, three 4-byte numbers and a 2-byte page count.
    std::string idx =
        Field("课程", 128) + U32(800) + U32(600) + U32(5) + std::string("\x03\x00", 2);
    // Pages are sorted by name, not by source. Each record ends with offset and length: beta's
    // body has 7 bytes, so Intro starts at 7 and, being 1 byte long, puts Start at 8.
    idx += Field("B.TXT", 512) + Field("beta", 32) + U32(0) + U32(7);
    idx += Field("A.TXT", 512) + Field("Intro", 32) + U32(7) + U32(1);
    idx += Field("A.TXT", 512) + Field("Start", 32) + U32(8) + U32(2);
    EXPECT_EQ(Read("prog/MML.idx"), idx);
    EXPECT_EQ(Read("prog/MML.dat"),
              "\r\nB</x>"
              "I"
              "S1");

    CMMLLibrary back;
    back.SetFolder(root_ + "/PROG");
    ASSERT_EQ(back.ReadIndex(), 1);
    EXPECT_STREQ(back.GetHeader()->title, "课程");
    std::string text;
    for (auto [name, body] : {std::pair{"BETA", "\r\nB</x>"}, {"intro", "I"}, {"Start", "S1"}}) {
        ASSERT_EQ(back.LoadPage(name, text), 1) << name;
        EXPECT_EQ(text, body);
    }
    EXPECT_EQ(back.LoadPage("none", text), 0);
}

// A bad block is skipped and reported, and the good pages beside it stay. On a duplicate the first
// page wins, and the message names both spellings. A name of 40 letters is cut to 31 without a
// message.
TEST_F(Course, CompilerReportsBadBlocks) {
    struct Case {
        const char* text;
        std::vector<std::string> names;
        std::vector<std::string> says;
    } cases[] = {
        {"<page=Intro>a</page><page=intro>b</page>", {"Intro"}, {"intro", "Intro"}},
        {"<page=A>a</page><page=B>never closed", {"A"}, {"B"}},
        {"<page=>x</page><page=C>c</page>", {"C"}, {">"}},
        {"<page=D x>y</page>", {}, {"D"}},
        {"<page=ABCDEFGHIJKLMNOPQRSTUVWXYZABCDEFGHIJKLMN>x</page>",
         {"ABCDEFGHIJKLMNOPQRSTUVWXYZABCDE"},
         {}},
    };
    for (const Case& c : cases) {
        CMMLLibrary lib;
        std::string message;
        lib.CompileText(c.text, "S.TXT", message, true);
        std::vector<std::string> names;
        for (int i = 0; i < lib.GetCount(); ++i) names.emplace_back(lib.GetRecord(i)->name);
        EXPECT_EQ(names, c.names) << c.text;
        EXPECT_EQ(message.empty(), c.says.empty()) << c.text;
        // Only fragments are looked for, so the wording of a message may change as long as it
        // names the culprit.
        for (const std::string& s : c.says) EXPECT_NE(message.find(s), std::string::npos) << c.text;
    }
}

TEST_F(Course, ReadIndexRefusesShortIndexes) {
    CMMLLibrary lib = LibraryOf({"A"});
    lib.SetFolder(root_);
    std::string idx = Field("t", 128) + U32(1) + U32(2) + U32(3) + std::string("\x02\x00", 2);
    idx += Field("s", 512) + std::string(32, 'n') + U32(0) + U32(0);
    EXPECT_EQ(lib.ParseIndex(idx), 0);  // two records announced, one there
    EXPECT_EQ(lib.GetCount(), 1);
    EXPECT_EQ(lib.ParseIndex(idx.substr(0, 100)), 0);
    // Byte 140 is the low byte of the page count, after the title (128) and three numbers (12).
    idx[140] = 1;
    ASSERT_EQ(lib.ParseIndex(idx), 1);
    EXPECT_EQ(std::string(lib.GetRecord(0)->name), std::string(31, 'n'));  // terminator forced
    int index;
    EXPECT_FALSE(lib.Find("x", index));
    idx[140] = 0;
    // A header alone is a valid index when it announces no pages.
    ASSERT_EQ(lib.ParseIndex(idx.substr(0, 142)), 1);
    EXPECT_EQ(lib.GetCount(), 0);
}

// A page of exactly the limit comes back whole. A longer one is cut to the limit, and loading it
// still succeeds.
TEST_F(Course, LoadPageStopsAtTheReadLimit) {
    std::string source = "<page=Exact>" + std::string(kPageReadLimit, 'e') + "</page><page=Long>" +
                         std::string(60000, 'l') + "</page>";
    Write("s.txt", source);
    std::filesystem::current_path(root_);
    CMMLLibrary lib;
    lib.SetFolder(root_);
    std::string message;
    lib.CompileText(source, "s.txt", message, true);
    ASSERT_EQ(lib.WriteLibrary(CCourseInfo()), 1);
    ASSERT_EQ(lib.ReadIndex(), 1);
    std::string text;
    ASSERT_EQ(lib.LoadPage("exact", text), 1);
    EXPECT_EQ(text, std::string(kPageReadLimit, 'e'));
    ASSERT_EQ(lib.LoadPage("long", text), 1);
    EXPECT_EQ(text, std::string(kPageReadLimit, 'l'));
}

TEST_F(Course, PagesOfAGivenSourceTextComeFromThatText) {
    // The file holds the source in another encoding; its bytes must not reach the library.
    Write("s.txt", "<page=Start>not these bytes</page>");
    std::filesystem::current_path(root_);
    CMMLLibrary lib;
    lib.SetFolder(root_);
    std::string message;
    ASSERT_EQ(lib.CompileSourceText("s.txt", "<page=Start>页</page><page=B>b</page>", message), 0);
    EXPECT_EQ(message, "");
    ASSERT_EQ(lib.WriteLibrary(CCourseInfo()), 1);
    // B sorts before Start, so its body comes first although it stands second in the source.
    EXPECT_EQ(Read("MML.dat"), "b页");
    ASSERT_EQ(lib.ReadIndex(), 1);
    EXPECT_STREQ(lib.GetRecord(1)->source, "s.txt");

    // Too long a text gives 3 and too long a source name gives 2. Neither changes the two pages
    // already held.
    EXPECT_EQ(lib.CompileSourceText("big.txt", std::string(kSourceReadLimit + 1, ' '), message), 3);
    EXPECT_EQ(lib.CompileSourceText(std::string(kSourceSize, 'n'), "", message), 2);
    EXPECT_EQ(lib.GetCount(), 2);
}

TEST_F(Course, ProjectBuildsAndKeepsItsDescription) {
    Write("my.course/start.txt", "<page=Start>go</page>");
    Write("my.course/other.txt", "<page=Start>again</page><page=Next>n</page>");
    Write("my.course/course.prj", "0\r\n");
    Write("my.course/course.ini", "; mine\r\n[NAME]\r\nNAME=物理\r\nKEEP=1\r\n[WIN]\r\nCX=800\r\n");
    Write("my.course/old.SAV", "x");
    CCourseProject project(this);
    project.m_library.SetFolder(root_ + "/prog");
    const std::string path = root_ + "/MY.COURSE/course.prj";
    ASSERT_EQ(project.Open(path), 1);
    // Opening the project deletes the leftover SAV file beside it.
    EXPECT_FALSE(std::filesystem::exists(root_ + "/my.course/old.SAV"));
    EXPECT_EQ(project.m_info.m_strName, "物理");
    EXPECT_EQ(project.m_info.m_nWidth, 800);
    // The description has no height, so this is the default.
    EXPECT_EQ(project.m_info.m_nHeight, 480);
    ASSERT_EQ(project.m_aMessages.size(), 1u);  // no Start yet
    EXPECT_NE(project.m_aMessages[0].find("Start"), std::string::npos);

    EXPECT_EQ(project.AddSource(root_ + "/my.course/start.txt"), "START.TXT");
    EXPECT_EQ(project.m_bWritten, 1);
    EXPECT_EQ(project.m_aMessages, std::vector<std::string>{""});
    project.AddSource("other.txt");
    EXPECT_NE(project.m_aMessages[1].find("Start"), std::string::npos);  // 61470
    // The sorted library holds Next at 0 and Start at 1. The second Start was refused, so
    // OTHER.TXT owns only page 0.
    EXPECT_EQ(project.m_pSourcePages, (std::vector<std::vector<int>>{{1}, {0}}));
    EXPECT_EQ(Read("my.course/MML.idx"), Read("prog/MML.idx"));
    EXPECT_EQ(project.FindSource(root_ + "/my.course/Other.txt"), 1);

    project.m_info.m_strScript = "line1\nline2\n";
    project.m_info.m_strTitle = "主题";
    ASSERT_TRUE(project.WriteDescription());
    // The folder name contains a dot. Cutting the path at the wrong dot would put the description
    // here.
    EXPECT_FALSE(std::filesystem::exists(root_ + "/my.ini"));
    // Keys the project does not know must survive a rewrite.
    EXPECT_NE(Read("my.course/course.ini").find("KEEP=1"), std::string::npos);
    CCourseProject again(this);
    again.m_library.SetFolder(root_ + "/prog");
    ASSERT_EQ(again.Open(path), 1);
    EXPECT_EQ(again.m_aSources, (std::vector<std::string>{"START.TXT", "OTHER.TXT"}));
    EXPECT_EQ(again.m_info.m_strScript, "line1\nline2\n");
    EXPECT_EQ(again.m_info.m_strTitle, "主题");
    EXPECT_TRUE(shown_.empty());

    CCourseProject bare(this);
    bare.New(root_ + "/my.course/noext");
    // With no extension in the file name nothing is written and the sink is told. The dot in the
    // folder name does not count as one.
    EXPECT_FALSE(bare.WriteDescription());
    EXPECT_EQ(shown_, std::vector<CourseMessage>{kMsgNoExtension});
}

}  // namespace
}  // namespace player
