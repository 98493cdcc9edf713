// Combo boxes with an edit: a typed text that differs from the chosen item leaves no choice.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <memory>

#include "platform/text/qtext.h"
#include "platform/vcl/combobox.h"
#include "platform/vcl/forms.h"

using namespace platform::vcl;

// Types texts into the combo box's line edit and checks that ItemIndex follows an exact match with
// an item, while Text keeps what was typed.
TEST(ComboBoxTyping, ATextOtherThanTheChosenItemLeavesNoChoice) {
    auto form = std::make_unique<TForm>(nullptr);
    form->AfterConstruction();
    auto* c = new TComboBox(form.get());
    c->Parent = form.get();
    for (const char* s : {"不输出数据", "小球1", "小球2"}) c->Items->Add(s);
    const struct {
        const char* typed;
        int index;
    } cases[] = {{"小球1", 1}, {"小球", -1}, {"", -1}, {"小球3", -1}};
    for (const auto& k : cases) {
        // Chooses an item before each text, so a result of -1 shows that typing cleared the
        // choice.
        c->ItemIndex = 1;
        ASSERT_EQ(c->ItemIndex, 1);
        c->combo()->lineEdit()->setText(platform::text::to_qstring(k.typed));
        EXPECT_EQ(c->ItemIndex, k.index) << k.typed;
        EXPECT_EQ(c->Text.get(), k.typed);
    }
    // In the list-only style, choosing by index must still work after the typing.
    c->Style = csDropDownList;
    c->ItemIndex = 2;
    EXPECT_EQ(c->ItemIndex, 2);
}
