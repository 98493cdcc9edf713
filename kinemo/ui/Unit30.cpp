/*
 * Shows one check box per object and stores the ticks as curve_on, the flag a curve run looks for
 * before it starts. FormActivate and BitBtn1Click both take row i for slot i and get their range
 * from object_count. The objects change only on OK; after Cancel the ticks are simply rebuilt at
 * the next activation.
 */
#include "kinemo/ui/Unit30.h"

#include <algorithm>

using namespace platform::vcl;

TForm30* Form30 = nullptr;

TForm30::TForm30(TComponent* Owner) : TForm(Owner) {
    Name = "Form30";
    Caption = "曲线对象";
    BorderStyle = bsDialog;
    Position = poScreenCenter;
    ClientWidth = 166;
    ClientHeight = 185;
    Font->Name = "宋体";
    Font->Height = -12;
    Font->Charset = 134;  // GB2312

    Label1 = new TLabel(this);
    Label1->Parent = this;
    Label1->Left = 8;
    Label1->Top = 6;
    Label1->Caption = "曲线对象选择:";
    CheckListBox1 = new TCheckListBox(this);
    CheckListBox1->Parent = this;
    CheckListBox1->SetBounds(8, 24, 150, 120);
    BitBtn1 = new TBitBtn(this);
    BitBtn1->Parent = this;
    BitBtn1->SetBounds(8, 152, 70, 25);
    BitBtn1->Caption = "确定";
    BitBtn1->ModalResult = mrOk;
    BitBtn2 = new TBitBtn(this);
    BitBtn2->Parent = this;
    BitBtn2->SetBounds(88, 152, 70, 25);
    BitBtn2->Caption = "取消";
    BitBtn2->ModalResult = mrCancel;

    OnActivate = [this](TObject* Sender) { FormActivate(Sender); };
    BitBtn1->OnClick = [this](TObject* Sender) { BitBtn1Click(Sender); };
    AfterConstruction();
}

int TForm30::object_count() const {
    // Counts from slot 0 up to the first rest_mass of 0, so an object behind such a gap would not
    // be listed.
    int n = 0;
    while (n < kMaxObj && world->s_obj[n].rest_mass != 0) ++n;
    return n;
}

void TForm30::FormActivate(TObject*) {
    CheckListBox1->Items->Clear();
    const int n = object_count();
    for (int i = 0; i < n; ++i) {
        CheckListBox1->Items->Add(world->s_obj[i].name);
        CheckListBox1->Checked[i] = world->s_obj[i].curve_on == 1;
    }
}

void TForm30::BitBtn1Click(TObject*) {
    // Guarded by the lines, in case the objects changed since the activation.
    const int n = std::min(object_count(), static_cast<int>(CheckListBox1->Items->Count));
    // With 5 objects now but 3 rows listed, slots 0 to 2 are set and the others keep their flags.
    for (int i = 0; i < n; ++i) world->s_obj[i].curve_on = CheckListBox1->Checked[i] ? 1 : 0;
}
