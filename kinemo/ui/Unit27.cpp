/*
 * Edits one entry of the world's label table through controls that act as a scratch copy.
 * FormActivate loads the entry chosen by sel_index into the controls, Label2MouseDown changes just
 * the sample's font, and BitBtn5Click writes text, frame and font back together. Both world and
 * program_editor must be set before the dialog is used.
 */
#include "kinemo/ui/Unit27.h"

#include <string>

#include "kinemo/render/font_fields.h"
#include "kinemo/ui/Cxeform.h"
#include "kinemo/ui/dialog_controls.h"
#include "platform/vcl/dialogs.h"

using namespace platform::vcl;

TForm27* Form27 = nullptr;

namespace {

TBitBtn* make_bitbtn(TForm* form, int left, const char* caption) {
    auto* b = new TBitBtn(form);
    b->Parent = form;
    b->SetBounds(left, 124, 81, 27);
    b->Caption = caption;
    return b;
}

}  // namespace

TForm27::TForm27(TComponent* Owner) : TForm(Owner) {
    Name = "Form27";
    Caption = "注释设置";
    BorderStyle = bsSingle;
    ClientWidth = 358;
    ClientHeight = 157;
    Font->Name = "宋体";
    Font->Height = -12;
    Font->Charset = 134;  // GB2312

    Label1 = new TLabel(this);
    Label1->Parent = this;
    Label1->Left = 4;
    Label1->Top = 8;
    Label1->Caption = "注释字段：";
    Edit1 = new TEdit(this);
    Edit1->Parent = this;
    Edit1->SetBounds(4, 28, 349, 25);
    Edit1->Font->Name = "宋体";
    Edit1->Font->Height = -16;
    CheckBox1 = new TCheckBox(this);
    CheckBox1->Parent = this;
    CheckBox1->SetBounds(4, 64, 97, 17);
    CheckBox1->Caption = "显示边框";
    // A box of its own: the sample takes the label's font, which may be large, and must stay
    // clear of the buttons below it.
    Label2 = new TLabel(this);
    Label2->Parent = this;
    Label2->AutoSize = false;
    // The box ends at 86 + 34 = 120, four pixels above the button row at 124.
    Label2->SetBounds(4, 86, 349, 34);
    Label2->Layout = tlCenter;
    Label2->Caption = "选择字体";
    Label2->Font->Name = "宋体";
    Label2->Font->Height = -15;
    Label2->Font->Color = clWhite;

    BitBtn3 = make_bitbtn(this, 4, "编辑程序");
    BitBtn5 = make_bitbtn(this, 184, "确定");
    BitBtn1 = make_bitbtn(this, 272, "取消");
    FontDialog1 = new TFontDialog(this);

    OnActivate = [this](TObject* Sender) { FormActivate(Sender); };
    OnClose = [this](TObject* Sender, TCloseAction& Action) { FormClose(Sender, Action); };
    BitBtn5->OnClick = [this](TObject* Sender) { BitBtn5Click(Sender); };
    BitBtn1->OnClick = [this](TObject* Sender) { BitBtn1Click(Sender); };
    BitBtn3->OnClick = [this](TObject* Sender) { BitBtn3Click(Sender); };
    Label2->OnMouseDown = [this](TObject* S, TMouseButton B, TShiftState Sh, int X, int Y) {
        Label2MouseDown(S, B, Sh, X, Y);
    };
    AfterConstruction();
}

// Looked up anew on each call, so sel_index must name the same valid slot from activation to OK.
ZHU_SHI& TForm27::label() const { return world->zhu_shi[world->sel_index]; }

void TForm27::FormActivate(TObject*) {
    // An activation while the program editor counts as open must not reload the entry, or text and
    // font not yet confirmed would be lost.
    if (sub_dialogs_ > 0) return;
    const ZHU_SHI& z = label();
    Edit1->Text = z.text;
    CheckBox1->Checked = z.border == 2;
    Edit1->SetFocus();
    TFont* f = FontDialog1->Font;
    f->Charset = z.font_charset;
    f->Color = z.font_color;
    f->Height = z.font_height;
    // A stored pitch beyond fpFixed matches no TFontPitch value and falls back to fpDefault.
    f->Pitch = z.font_pitch <= fpFixed ? static_cast<TFontPitch>(z.font_pitch) : fpDefault;
    // In VCL, Size and Height set the same measure, so this later line decides over font_height.
    f->Size = z.font_size;
    f->Style = font_styles_from_bits(z.font_style);
    f->Name = z.font_name;
    Label2->Font = f;
}

void TForm27::BitBtn5Click(TObject*) {
    const std::string text = Edit1->Text;
    // Refused before anything is stored; with ModalResult untouched the dialog stays open.
    if (text.empty()) {
        ShowMessage("请输入注释。");
        return;
    }
    ZHU_SHI& z = label();
    z.text = text;
    z.border = CheckBox1->Checked ? 2 : 1;
    apply_font_fields(font_fields(*Label2->Font), z);
    ModalResult = mrOk;
}

void TForm27::BitBtn1Click(TObject*) { Close(); }

void TForm27::Label2MouseDown(TObject*, TMouseButton, TShiftState, int, int) {
    if (FontDialog1->Execute()) Label2->Font = FontDialog1->Font;
}

void TForm27::BitBtn3Click(TObject*) {
    // The editor's index runs one above the slot: label 0 is passed as 1. It is set before the
    // editor shows.
    program_editor->cx_index = world->sel_index + 1;
    show_over(program_editor, sub_dialogs_);
}

void TForm27::FormClose(TObject*, TCloseAction&) {}
