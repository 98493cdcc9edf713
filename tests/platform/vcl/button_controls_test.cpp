// Push buttons, bit buttons and group boxes: modal results, standard kinds, the order of
// the events.

#include <gtest/gtest.h>

#include <QPushButton>
#include <memory>
#include <string>
#include <vector>

#include "platform/text/qtext.h"
#include "platform/vcl/vcl.h"
#include "tests/support/modal_driver.h"

using namespace platform::vcl;

// Runs forms modally and checks what their buttons report, and reads the properties and layout of
// controls on forms that are never shown. In the modal tests the presses are queued on a
// ModalDriver before ShowModal, because that call returns only once the form has closed. Handlers
// store what they see in locals, which the checks read afterwards. The form owns the controls made
// with new, so releasing the form releases them too.
TEST(Button, ClickSetsTheFormsModalResultBeforeOnClick) {
    auto form = std::make_unique<TForm>(nullptr);
    form->AfterConstruction();
    auto* b = new TButton(form.get());
    b->Parent = form.get();
    b->Caption = "确定";
    b->ModalResult = mrOk;
    // Starts at a value other than mrOk, so a handler that never runs fails the last check.
    int seen = -1;
    b->OnClick = [&](TObject*) { seen = form->ModalResult; };
    ModalDriver driver;
    driver.press_next(platform::text::to_qstring("确定"));
    EXPECT_EQ(form->ShowModal(), mrOk);
    EXPECT_EQ(seen, mrOk);
}

TEST(BitBtn, KindsSetCaptionAndModalResult) {
    struct Case {
        TBitBtnKind kind;
        const char* caption;
        int result;
    };
    const Case cases[] = {
        {bkOK, "确定", mrOk},
        {bkCancel, "取消", mrCancel},
        {bkYes, "是(&Y)", mrYes},
        {bkNo, "否(&N)", mrNo},
    };
    auto form = std::make_unique<TForm>(nullptr);
    for (const Case& c : cases) {
        auto* b = new TBitBtn(form.get());
        // Setting Kind alone must fill in both Caption and ModalResult; the & in a caption marks
        // the access key.
        b->Kind = c.kind;
        EXPECT_EQ(b->Caption.get(), c.caption);
        EXPECT_EQ(b->ModalResult, c.result);
    }
}

TEST(BitBtn, ACustomButtonOnlyClicksAndTheModalFormStaysOpen) {
    auto form = std::make_unique<TForm>(nullptr);
    form->AfterConstruction();
    auto* b = new TBitBtn(form.get());
    b->Parent = form.get();
    b->Caption = "变量编辑器";
    auto* close = new TBitBtn(form.get());
    close->Parent = form.get();
    close->Kind = bkClose;
    std::vector<std::string> log;
    b->OnClick = [&](TObject*) { log.push_back("custom " + std::to_string(form->ModalResult)); };
    close->OnClick = [&](TObject*) { log.push_back("close"); };
    ModalDriver driver;
    // The second press can only arrive if the first one left the form open, so the queue order is
    // part of the check.
    driver.press_next(platform::text::to_qstring("变量编辑器"));
    driver.press_next(platform::text::to_qstring("关闭"));
    EXPECT_EQ(form->ShowModal(), mrCancel);
    // The 0 is the form's ModalResult as the custom button's handler saw it: no result, so the
    // modal loop goes on.
    EXPECT_EQ(log, (std::vector<std::string>{"custom 0", "close"}));
}

TEST(GroupBox, AlignedChildrenStayBelowTheCaption) {
    auto form = std::make_unique<TForm>(nullptr);
    auto* g = new TGroupBox(form.get());
    g->Parent = form.get();
    g->Caption = "位移变量";
    auto* inner = new TPanel(form.get());
    inner->Parent = g;
    inner->Align = alClient;
    // The frame takes 2 pixels at the left and bottom, while the top inset must be larger to clear
    // the caption.
    EXPECT_GT(inner->Top, 8);
    EXPECT_EQ(inner->Left, 2);
    EXPECT_EQ(inner->Top + inner->Height, g->Height - 2);
}
