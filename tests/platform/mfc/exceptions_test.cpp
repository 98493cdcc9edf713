/*
 * Checks how exceptions are thrown, caught, released and shown to the user. The macro forms and
 * plain try blocks are both used, because they differ in who deletes the exception: the macros do
 * it at their end, a plain handler must call Delete. The fixture answers message boxes through a
 * hook and keeps the last one in shown_, so the reporting test can check text, caption and flags
 * without a window.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/mfc/afx.h"

namespace {

using namespace platform::mfc;

struct Shown {
    std::string text;
    std::string caption;
    UINT flags = 0;
};

class ExceptionTest : public ::testing::Test {
protected:
    // The hook captures this, so TearDown has to remove it before the fixture is destroyed. It
    // answers IDOK whatever buttons were asked for.
    void SetUp() override {
        platform::user::set_message_box_answer(
            [this](const std::string& text, const std::string& caption, UINT flags) {
                shown_ = {text, caption, flags};
                return platform::user::IDOK;
            });
    }
    void TearDown() override {
        platform::user::set_message_box_answer(nullptr);
        // The application name is global too, and would otherwise show up as the caption in later
        // tests.
        AfxSetAppName("");
    }

    Shown shown_;
};

TEST_F(ExceptionTest, CatchFormsDeleteTheExceptionAtTheirEnd) {
    CException* seen = nullptr;
    TRY { AfxThrowArchiveException(CArchiveException::badClass, "a.fml"); }
    // The thrown class does not match here, so control must pass on to the AND_CATCH branch.
    CATCH(CFileException, e) { FAIL() << e->m_cause; }
    AND_CATCH(CArchiveException, e) {
        seen = e;
        EXPECT_EQ(e->m_cause, CArchiveException::badClass);
        EXPECT_TRUE(CException::is_live(e));
    }
    END_CATCH
    ASSERT_NE(seen, nullptr);
    // The macro's end has deleted the exception, so seen is now just an address to look up and
    // must not be dereferenced.
    EXPECT_FALSE(CException::is_live(seen));
}

TEST_F(ExceptionTest, HandlerMayDeleteOrThrowOn) {
    TRY { AfxThrowUserException(); }
    CATCH_ALL(e) { e->Delete(); }  // deleting it here is no double delete
    END_CATCH_ALL

    CException* outer = nullptr;
    try {
        TRY { AfxThrowFileException(CFileException::diskFull); }
        // Throwing on passes the same exception out without deleting it at END_CATCH; the outer
        // plain handler then owns it and has to call Delete.
        CATCH(CFileException, e) { THROW_LAST(); }
        END_CATCH
    } catch (CException* e) {
        outer = e;
        EXPECT_TRUE(e->IsKindOf(RUNTIME_CLASS(CFileException)));
        e->Delete();
    }
    EXPECT_NE(outer, nullptr);
}

TEST_F(ExceptionTest, MemoryExceptionIsStatic) {
    try {
        AfxThrowMemoryException();
    } catch (CException* e) {
        EXPECT_TRUE(e->IsKindOf(RUNTIME_CLASS(CMemoryException)));
        e->Delete();
        // Delete has no effect on the shared memory exception, so handlers can call it without
        // knowing which kind they caught.
        EXPECT_TRUE(CException::is_live(e));
    }
}

TEST_F(ExceptionTest, MessagesNameTheFile) {
    char text[256];
    CArchiveException eof(CArchiveException::endOfFile, "x.fml");
    EXPECT_TRUE(eof.GetErrorMessage(text, sizeof text));
    EXPECT_NE(std::string(text).find("x.fml"), std::string::npos);
    CFileException missing(CFileException::fileNotFound, 2, "C:\\a.fml");
    EXPECT_TRUE(missing.GetErrorMessage(text, sizeof text));
    EXPECT_NE(std::string(text).find("C:\\a.fml"), std::string::npos);
    // Cut on a character boundary.
    CMemoryException memory(FALSE);
    // Four bytes leave room for three and the terminator. The length of 2 shows that the third
    // byte would have begun a character that does not fit, so it is dropped whole.
    EXPECT_TRUE(memory.GetErrorMessage(text, 4));
    EXPECT_EQ(std::string(text).size(), 2u);
    // A user exception carries no message of its own, so there is nothing to give and the call
    // returns FALSE.
    EXPECT_FALSE(CUserException(FALSE).GetErrorMessage(text, sizeof text));
}

TEST_F(ExceptionTest, ReportShowsTheTextUnderTheApplicationsName) {
    AfxSetAppName("Sefira");
    CArchiveException bad(CArchiveException::badSchema, "f.fml");
    bad.ReportError();
    EXPECT_NE(shown_.text.find("f.fml"), std::string::npos);
    EXPECT_EQ(shown_.caption, "Sefira");
    EXPECT_EQ(shown_.flags, platform::user::MB_OK | platform::user::MB_ICONEXCLAMATION);

    // IDOK is the hook's fixed answer, though a yes/no box has no such button. With no icon in the
    // flags, the question icon is added to suit the buttons.
    EXPECT_EQ(AfxMessageBox("sure?", platform::user::MB_YESNO), platform::user::IDOK);
    EXPECT_EQ(shown_.flags, platform::user::MB_YESNO | platform::user::MB_ICONQUESTION);
    AfxMessageBox("stop", platform::user::MB_OK | platform::user::MB_ICONSTOP);
    // An icon given by the caller is kept. MB_OK is zero, so it does not show in the flags.
    EXPECT_EQ(shown_.flags, platform::user::MB_ICONSTOP);
}

}  // namespace
