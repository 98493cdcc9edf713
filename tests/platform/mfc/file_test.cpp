/*
 * Checks files on disk, archives over them and files in memory. The disk tests work in a fresh
 * temporary directory that the fixture makes and removes, so they share no files. Most of them
 * write with one CFile, let it close, and open the same name again, so what they check has gone
 * through the file system. Failures are expected either as a FALSE from Open or as a thrown
 * CFileException, which the handler must delete.
 */
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "platform/mfc/afx.h"

namespace {

using namespace platform::mfc;

class FileTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp replaces the six X characters in place, so it needs a writable buffer, and the
        // name is stored only after the call.
        std::string tmpl = ::testing::TempDir() + "mfc_file_XXXXXX";
        ASSERT_NE(::mkdtemp(tmpl.data()), nullptr);
        dir_ = tmpl;
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }

    std::string dir_;
};

TEST_F(FileTest, WritesReadsAndSeeks) {
    const std::string name = dir_ + "/a.bin";
    {
        CFile f(name.c_str(), CFile::modeCreate | CFile::modeWrite | CFile::typeBinary);
        f.Write("hello world", 11);
        EXPECT_EQ(f.GetLength(), 11u);
        // Closed before the second open, which asks to deny writing to others.
        f.Close();
    }
    CFile f;
    ASSERT_TRUE(f.Open(name.c_str(), CFile::modeRead | CFile::shareDenyWrite));
    char buf[16] = {};
    EXPECT_EQ(f.Seek(6, CFile::begin), 6u);
    // Five of the 11 bytes lie after offset 6, so asking for 16 gives a short read. The buffer was
    // zeroed, which ends the string for the comparison.
    EXPECT_EQ(f.Read(buf, sizeof buf), 5u);
    EXPECT_STREQ(buf, "world");
    EXPECT_EQ(f.GetPosition(), 11u);
    // Reading at the end returns 0 and does not throw.
    EXPECT_EQ(f.Read(buf, 4), 0u);
    EXPECT_EQ(f.GetFileName().str(), "a.bin");
}

TEST_F(FileTest, NoTruncateKeepsTheBytes) {
    const std::string name = dir_ + "/keep.bin";
    // The temporary CFile is destroyed at the end of this statement, which closes the file before
    // the next line opens it.
    CFile(name.c_str(), CFile::modeCreate | CFile::modeWrite).Write("abc", 3);
    // modeCreate alone would empty an existing file; modeNoTruncate keeps its three bytes.
    CFile f(name.c_str(), CFile::modeCreate | CFile::modeNoTruncate | CFile::modeReadWrite);
    EXPECT_EQ(f.GetLength(), 3u);
    f.SeekToEnd();
    f.Write("d", 1);
    EXPECT_EQ(f.GetLength(), 4u);
}

TEST_F(FileTest, WindowsNamesFindTheFileWithoutRegardToCase) {
    const std::string name = dir_ + "/Data.FML";
    CFile(name.c_str(), CFile::modeCreate | CFile::modeWrite).Write("x", 1);
    // Both the separator and the letter case differ from the name on disk, so the open succeeds
    // only if the lookup handles both.
    const std::string windows = dir_ + "\\data.fml";
    CFile f;
    EXPECT_TRUE(f.Open(windows.c_str(), CFile::modeRead));
    EXPECT_EQ(f.GetLength(), 1u);
}

TEST_F(FileTest, MissingFileFailsOpenAndThrowsFromTheConstructor) {
    const std::string name = dir_ + "/none.bin";
    CFile f;
    CFileException e;
    // Open reports the failure through its result and fills in e; it does not throw. The
    // constructor has no result, so it throws a heap exception instead.
    EXPECT_FALSE(f.Open(name.c_str(), CFile::modeRead, &e));
    EXPECT_EQ(e.m_cause, CFileException::fileNotFound);
    EXPECT_EQ(e.m_strFileName.str(), name);
    try {
        CFile g(name.c_str(), CFile::modeRead);
        FAIL();
    } catch (CFileException* thrown) {
        EXPECT_EQ(thrown->m_cause, CFileException::fileNotFound);
        thrown->Delete();
    }
}

TEST_F(FileTest, ArchiveOverAFileRoundTrips) {
    const std::string name = dir_ + "/ar.bin";
    {
        CFile f(name.c_str(), CFile::modeCreate | CFile::modeWrite);
        CArchive ar(&f, CArchive::store, 16);  // a small buffer: many flushes
        for (int i = 0; i < 100; ++i) ar << i;
        ar << CString(std::string(300, 'q'));
        ar.Close();
    }
    CFile f(name.c_str(), CFile::modeRead);
    // A hundred 4-byte integers make 400. A 300-character string is too long for a one-byte
    // length, so its prefix is a marker byte and a two-byte length, 3 bytes, before the 300
    // characters.
    EXPECT_EQ(f.GetLength(), 400u + 3 + 300);
    CArchive ar(&f, CArchive::load, 16);
    for (int i = 0; i < 100; ++i) {
        int v = -1;
        ar >> v;
        ASSERT_EQ(v, i);
    }
    CString s;
    ar >> s;
    EXPECT_EQ(s.GetLength(), 300);
    // Nothing is left over, so loading consumed exactly what storing produced.
    EXPECT_EQ(ar.remaining(), 0u);
}

TEST(MemFile, GrowsReadsShortAndRefusesFarSeeks) {
    CMemFile m;
    m.Write("abcd", 4);
    m.SeekToBegin();
    char buf[8] = {};
    EXPECT_EQ(m.Read(buf, 8), 4u);
    // Two back from the end of four bytes is offset 2. Writing three bytes there covers offsets 2
    // to 4, so the length grows from 4 to 5.
    EXPECT_EQ(m.Seek(-2, CFile::end), 2u);
    m.Write("XYZ", 3);
    EXPECT_EQ(m.GetLength(), 5u);
    try {
        // A position far beyond the five bytes is refused with badSeek; the file is not stretched
        // to reach it.
        m.Seek(100, CFile::begin);
        FAIL();
    } catch (CFileException* e) {
        EXPECT_EQ(e->m_cause, CFileException::badSeek);
        e->Delete();
    }
    const BYTE fixed[2] = {1, 2};
    // A memory file over the caller's array cannot grow, so writing at its end is reported as a
    // full disk.
    CMemFile f(fixed, 2);
    f.SeekToEnd();
    try {
        f.Write("x", 1);
        FAIL();
    } catch (CFileException* e) {
        EXPECT_EQ(e->m_cause, CFileException::diskFull);
        e->Delete();
    }
}

}  // namespace
