#pragma once
// "闪照高级设置": what a flash-photo mark of one object shows. The object editor loads and
// stores the boxes; the dialog itself only closes, and the boxes keep their states.

#include "kinemo/world/world.h"
#include "platform/vcl/bevel.h"
#include "platform/vcl/button.h"
#include "platform/vcl/checkbox.h"
#include "platform/vcl/extctrls.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/stdctrls.h"

class TForm4_sz : public vcl::TForm {
public:
    explicit TForm4_sz(vcl::TComponent* Owner);

    vcl::TBevel* Bevel1;  // column frames: place, velocity, acceleration
    vcl::TBevel* Bevel2;
    vcl::TBevel* Bevel3;
    vcl::TLabel* Label1;
    vcl::TLabel* Label2;
    vcl::TLabel* Label3;
    vcl::TCheckBox* CheckBox6;
    vcl::TCheckBox* CheckBox1;
    vcl::TCheckBox* CheckBox7;
    vcl::TCheckBox* CheckBox2;
    vcl::TCheckBox* CheckBox3;
    vcl::TCheckBox* CheckBox4;
    vcl::TCheckBox* CheckBox9;
    vcl::TCheckBox* CheckBox13;
    vcl::TCheckBox* CheckBox14;
    vcl::TCheckBox* CheckBox8;
    vcl::TCheckBox* CheckBox5;
    vcl::TCheckBox* CheckBox11;
    vcl::TCheckBox* CheckBox12;
    vcl::TCheckBox* CheckBox10;
    vcl::TCheckBox* CheckBox15;
    vcl::TCheckBox* CheckBox16;
    vcl::TPanel* Panel1;
    vcl::TLabel* Label4;
    vcl::TCheckBox* CheckBox17;
    vcl::TCheckBox* CheckBox18;
    vcl::TCheckBox* CheckBox19;
    vcl::TCheckBox* CheckBox20;
    vcl::TPanel* Panel2;
    vcl::TLabel* Label5;
    vcl::TCheckBox* CheckBox21;
    vcl::TCheckBox* CheckBox22;
    vcl::TCheckBox* CheckBox23;
    vcl::TButton* Button1;

    void Button1Click(vcl::TObject* Sender);

    // The object editor's load: a box is checked exactly when its byte is 1.
    void load(const S_OBJ& o);
    // The object editor's OK: 1 for a checked box, 0 otherwise.
    void store(S_OBJ& o) const;

    struct Switch {
        vcl::TCheckBox* TForm4_sz::*box;
        FlashOption option;
    };
    static const Switch kSwitches[23];
};

extern TForm4_sz* Form4_sz;
