// Opening another experiment by a name in Windows form, next to the current one.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QMessageBox>

#include "kinemo/ui/Unit1.h"
#include "kinemo/world/experiment_file.h"
#include "platform/text/qtext.h"
#include "tests/kinemo/ui/window_fixture.h"
#include "tests/support/modal_driver.h"

namespace {

class OpenFile : public WindowFixture {
protected:
    // An experiment file whose only ball has this name.
    std::vector<std::uint8_t> experiment_named(const char* ball) {
        auto w = ball_world();
        w->s_obj[0].name = ball;
        return write_experiment_file(*w).bytes;
    }
};

TEST_F(OpenFile, NamesResolveNextToTheCurrentExperimentWithoutRegardToCase) {
    activate(container(*ball_world()));
    ASSERT_EQ(form_->ready_flag, 1);
    write_file("Next.exp", experiment_named("next"));
    ASSERT_EQ(::mkdir((dir_ + "/Sub").c_str(), 0700), 0);
    write_file("Sub/Deep.exp", experiment_named("deep"));

    form_->OpenFile_By_Name("NEXT.EXP");
    EXPECT_EQ(form_->s_obj[0].name, "next");
    EXPECT_EQ(form_->run_flag, 0);

    // A later name is relative to the experiment opened last; "\" separates folders.
    form_->OpenFile_By_Name("sub\\deep.exp");
    EXPECT_EQ(form_->s_obj[0].name, "deep");
    ::remove((dir_ + "/Sub/Deep.exp").c_str());
    ::rmdir((dir_ + "/Sub").c_str());
}

TEST_F(OpenFile, AMissingFileIsReportedAndTheCurrentNameKept) {
    activate(container(*ball_world()));
    const std::string before = form_->file_name;
    ModalDriver driver;
    driver.answer_next([](QWidget* w) {
        auto* box = qobject_cast<QMessageBox*>(w);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(platform::text::from_qstring(box->text()), kMsgCannotOpenFile);
        EXPECT_EQ(platform::text::from_qstring(box->windowTitle()), "warning");
        ModalDriver::force_close(w);
    });
    form_->OpenFile_By_Name("none.exp");
    EXPECT_EQ(driver.pending(), 0);
    EXPECT_EQ(form_->file_name, before);
    // The world is left as it was.
    EXPECT_EQ(form_->s_obj[0].name, "ball");
}

}  // namespace
