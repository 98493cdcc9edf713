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

class TForm27 : public platform::vcl::TForm {
public:
    explicit TForm27(platform::vcl::TComponent* Owner);

    // The world whose label the dialog edits, and the program editor BitBtn3 opens; the
    // creator sets both.
    WorldCore* world = nullptr;
    TGcForm* program_editor = nullptr;

    platform::vcl::TLabel* Label1;
    platform::vcl::TEdit* Edit1;
    platform::vcl::TCheckBox* CheckBox1;
    platform::vcl::TLabel* Label2;  // its font is the working copy of the label's font
    platform::vcl::TBitBtn* BitBtn3;
    platform::vcl::TBitBtn* BitBtn5;
    platform::vcl::TBitBtn* BitBtn1;
    platform::vcl::TFontDialog* FontDialog1;

    void FormActivate(platform::vcl::TObject* Sender);
    void BitBtn5Click(platform::vcl::TObject* Sender);
    void BitBtn1Click(platform::vcl::TObject* Sender);
    void Label2MouseDown(platform::vcl::TObject* Sender, platform::vcl::TMouseButton Button,
                         platform::vcl::TShiftState Shift, int X, int Y);
    void BitBtn3Click(platform::vcl::TObject* Sender);
    void FormClose(platform::vcl::TObject* Sender, platform::vcl::TCloseAction& Action);

private:
    ZHU_SHI& label() const;

    int sub_dialogs_ = 0;  // the program editor open over it
};

extern TForm27* Form27;
