/*
 * Offers the world's objects in a combo box and turns the pick into live_obj. FormActivate
 * rebuilds the list on each activation with a "no output" entry ahead of the objects, so item
 * numbers run one above slot numbers, and BitBtn1Click takes that one off again. Cancel only sets
 * a modal result, so live_obj then keeps its value.
 */
#include "kinemo/ui/Unit26.h"

using namespace platform::vcl;

TForm26* Form26 = nullptr;

TForm26::TForm26(TComponent* Owner) : TForm(Owner) {
    Name = "Form26";
    Caption = "实时数据输出设置";
    BorderStyle = bsDialog;
    Position = poScreenCenter;
    ClientWidth = 295;
    ClientHeight = 79;
    Font->Name = "宋体";
    Font->Height = -12;
    Font->Charset = 134;  // GB2312

    Label1 = new TLabel(this);
    Label1->Parent = this;
    Label1->Left = 8;
    Label1->Top = 14;
    Label1->Caption = "对模拟质点";
    ComboBox1 = new TComboBox(this);
    ComboBox1->Parent = this;
    ComboBox1->SetBounds(76, 10, 121, 20);
    ComboBox1->Style = csDropDown;
    Label2 = new TLabel(this);
    Label2->Parent = this;
    Label2->Left = 204;
    Label2->Top = 14;
    Label2->Caption = "输出实时数据。";
    BitBtn1 = new TBitBtn(this);
    BitBtn1->Parent = this;
    BitBtn1->SetBounds(128, 46, 75, 25);
    BitBtn1->Caption = "确定";
    BitBtn1->ModalResult = mrOk;
    BitBtn2 = new TBitBtn(this);
    BitBtn2->Parent = this;
    BitBtn2->SetBounds(212, 46, 75, 25);
    BitBtn2->Caption = "取消";
    BitBtn2->ModalResult = mrCancel;

    OnActivate = [this](TObject* Sender) { FormActivate(Sender); };
    BitBtn1->OnClick = [this](TObject* Sender) { BitBtn1Click(Sender); };
    AfterConstruction();
}

void TForm26::FormActivate(TObject*) {
    ComboBox1->Items->Clear();
    ComboBox1->Items->Add("不输出数据");
    for (int i = 0; i < kMaxObj && world->s_obj[i].rest_mass != 0; ++i)
        ComboBox1->Items->Add(world->s_obj[i].name);
    // The extra first entry shifts the index: sel_index 2 preselects item 3, and a sel_index of -1
    // lands on item 0, the entry for no output.
    ComboBox1->ItemIndex = world->sel_index + 1;
}

// No choice (a typed text) gives -2, which every reader takes for no object.
void TForm26::BitBtn1Click(TObject*) { world->live_obj = ComboBox1->ItemIndex - 1; }
