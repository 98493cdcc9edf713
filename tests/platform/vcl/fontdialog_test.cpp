// The font dialog: it opens with Font, takes the face, size and styles on OK, and keeps the
// colour, charset and pitch; cancel changes nothing.

#include "platform/vcl/fontdialog.h"

#include <gtest/gtest.h>

#include <QFontDialog>
#include <memory>
#include <string>

#include "platform/text/qtext.h"
#include "platform/vcl/forms.h"
#include "tests/support/modal_driver.h"

using namespace platform::vcl;

namespace {

struct Seen {
    int point_size = 0;
};

// Notes what the dialog opened with, then changes it by change and accepts or cancels.
template <class Change>
void answer_font(ModalDriver& driver, Seen& seen, Change change, bool accept) {
    driver.answer_next([&seen, change, accept](QWidget* w) {
        auto* d = qobject_cast<QFontDialog*>(w);
        if (d == nullptr) return ModalDriver::force_close(w);
        QFont f = d->currentFont();
        seen = {f.pointSize()};
        change(f);
        d->setCurrentFont(f);
        if (accept)
            d->accept();
        else
            d->reject();
    });
}

class FontDialog : public ::testing::Test {
protected:
    std::unique_ptr<TForm> form = std::make_unique<TForm>(nullptr);
    TFontDialog* dialog = nullptr;
    void SetUp() override {
        form->AfterConstruction();
        dialog = new TFontDialog(form.get());
        dialog->Font->Name = "宋体";
        dialog->Font->Height = -15;
        dialog->Font->Color = 0x123456;
        dialog->Font->Charset = 134;
        dialog->Font->Pitch = fpFixed;
        dialog->Font->Style = TFontStyles{fsItalic};
    }
};

}  // namespace

TEST_F(FontDialog, OkTakesHeightAndStylesAndKeepsTheRest) {
    ModalDriver driver;
    Seen seen;
    answer_font(
        driver, seen,
        [](QFont& f) {
            // The dialog speaks points; the styles offered depend on the family found.
            f.setPointSize(12);
            f.setUnderline(true);
            f.setStrikeOut(true);
        },
        true);
    EXPECT_TRUE(dialog->Execute());
    EXPECT_EQ(seen.point_size, 11);  // 15 pixels
    TFont* f = dialog->Font;
    EXPECT_EQ(f->Height.get(), -16);
    EXPECT_FALSE(f->Style.get().Contains(fsBold));
    EXPECT_TRUE(f->Style.get().Contains(fsUnderline));
    EXPECT_TRUE(f->Style.get().Contains(fsStrikeOut));
    EXPECT_EQ(f->Name.get(), "宋体");
    EXPECT_EQ(f->Color.get(), 0x123456);
    EXPECT_EQ(f->Charset.get(), 134);
    EXPECT_EQ(f->Pitch.get(), fpFixed);
}

TEST_F(FontDialog, CancelChangesNothing) {
    ModalDriver driver;
    Seen seen;
    answer_font(
        driver, seen,
        [](QFont& f) {
            f.setPixelSize(30);
            f.setBold(true);
        },
        false);
    EXPECT_FALSE(dialog->Execute());
    EXPECT_EQ(dialog->Font->Height, -15);
    EXPECT_TRUE(dialog->Font->Style.get().Contains(fsItalic));
    EXPECT_FALSE(dialog->Font->Style.get().Contains(fsBold));
}

TEST_F(FontDialog, AnotherFamilyBecomesTheFaceName) {
    ModalDriver driver;
    Seen seen;
    const QString family = QStringLiteral("Kinemo Test Family");
    answer_font(
        driver, seen, [family](QFont& f) { f.setFamily(family); }, true);
    ASSERT_TRUE(dialog->Execute());
    // The dialog may resolve an unknown family; whatever it reports is taken as the face.
    EXPECT_NE(dialog->Font->Name.get(), "宋体");
}
