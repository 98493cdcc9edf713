// A memo without border: the frame goes and comes back with BorderStyle.

#include <gtest/gtest.h>

#include <QPlainTextEdit>
#include <memory>

#include "platform/vcl/forms.h"
#include "platform/vcl/memo.h"

using namespace platform::vcl;

// Switches a memo's BorderStyle from single to none and back, and checks the frame of the Qt text
// edit behind it after each step. The form is never shown, so the frame has to follow the property
// without a visible window.
TEST(Memo, BorderStyleNoneRemovesTheFrameAndSingleRestoresIt) {
    auto form = std::make_unique<TForm>(nullptr);
    form->AfterConstruction();
    auto* m = new TMemo(form.get());
    m->Parent = form.get();
    // frameStyle holds shape and shadow in one value, so the last comparison also notices a lost
    // shadow.
    const int framed = m->text_edit()->frameStyle();
    EXPECT_EQ(m->BorderStyle, bsSingle);
    EXPECT_NE(m->text_edit()->frameShape(), QFrame::NoFrame);
    EXPECT_GT(m->text_edit()->frameWidth(), 0);
    m->BorderStyle = bsNone;
    EXPECT_EQ(m->BorderStyle, bsNone);
    EXPECT_EQ(m->text_edit()->frameShape(), QFrame::NoFrame);
    EXPECT_EQ(m->text_edit()->frameWidth(), 0);
    m->BorderStyle = bsSingle;
    EXPECT_EQ(m->text_edit()->frameStyle(), framed);
}
