#pragma once
// "注释设置": the text, font, frame and click program of the label sel_index, edited in the
// world's label table.

#include "kinemo/world/world.h"
#include "platform/vcl/bitbtn.h"
#include "platform/vcl/checkbox.h"
#include "platform/vcl/edits.h"
#include "platform/vcl/fontdialog.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/stdctrls.h"

class TGcForm;

class TForm27 : public vcl::TForm {
public:
    explicit TForm27(vcl::TComponent* Owner);

    // The world whose label the dialog edits, and the program editor BitBtn3 opens; the
    // creator sets both.
    WorldCore* world = nullptr;
    TGcForm* program_editor = nullptr;

    vcl::TLabel* Label1;
    vcl::TEdit* Edit1;
    vcl::TCheckBox* CheckBox1;
    vcl::TLabel* Label2;  // its font is the working copy of the label's font
    vcl::TBitBtn* BitBtn3;
    vcl::TBitBtn* BitBtn5;
    vcl::TBitBtn* BitBtn1;
    vcl::TFontDialog* FontDialog1;

    void FormActivate(vcl::TObject* Sender);
    void BitBtn5Click(vcl::TObject* Sender);
    void BitBtn1Click(vcl::TObject* Sender);
    void Label2MouseDown(vcl::TObject* Sender, vcl::TMouseButton Button, vcl::TShiftState Shift,
                         int X, int Y);
    void BitBtn3Click(vcl::TObject* Sender);
    void FormClose(vcl::TObject* Sender, vcl::TCloseAction& Action);

private:
    ZHU_SHI& label() const;

    int sub_dialogs_ = 0;  // the program editor open over it
};

extern TForm27* Form27;
