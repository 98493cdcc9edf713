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

class TForm4_sz : public platform::vcl::TForm {
public:
    explicit TForm4_sz(platform::vcl::TComponent* Owner);

    platform::vcl::TBevel* Bevel1;  // column frames: place, velocity, acceleration
    platform::vcl::TBevel* Bevel2;
    platform::vcl::TBevel* Bevel3;
    platform::vcl::TLabel* Label1;
    platform::vcl::TLabel* Label2;
    platform::vcl::TLabel* Label3;
    platform::vcl::TCheckBox* CheckBox6;
    platform::vcl::TCheckBox* CheckBox1;
    platform::vcl::TCheckBox* CheckBox7;
    platform::vcl::TCheckBox* CheckBox2;
    platform::vcl::TCheckBox* CheckBox3;
    platform::vcl::TCheckBox* CheckBox4;
    platform::vcl::TCheckBox* CheckBox9;
    platform::vcl::TCheckBox* CheckBox13;
    platform::vcl::TCheckBox* CheckBox14;
    platform::vcl::TCheckBox* CheckBox8;
    platform::vcl::TCheckBox* CheckBox5;
    platform::vcl::TCheckBox* CheckBox11;
    platform::vcl::TCheckBox* CheckBox12;
    platform::vcl::TCheckBox* CheckBox10;
    platform::vcl::TCheckBox* CheckBox15;
    platform::vcl::TCheckBox* CheckBox16;
    platform::vcl::TPanel* Panel1;
    platform::vcl::TLabel* Label4;
    platform::vcl::TCheckBox* CheckBox17;
    platform::vcl::TCheckBox* CheckBox18;
    platform::vcl::TCheckBox* CheckBox19;
    platform::vcl::TCheckBox* CheckBox20;
    platform::vcl::TPanel* Panel2;
    platform::vcl::TLabel* Label5;
    platform::vcl::TCheckBox* CheckBox21;
    platform::vcl::TCheckBox* CheckBox22;
    platform::vcl::TCheckBox* CheckBox23;
    platform::vcl::TButton* Button1;

    void Button1Click(platform::vcl::TObject* Sender);

    // The object editor's load: a box is checked exactly when its byte is 1.
    void load(const S_OBJ& o);
    // The object editor's OK: 1 for a checked box, 0 otherwise.
    void store(S_OBJ& o) const;

    struct Switch {
        platform::vcl::TCheckBox* TForm4_sz::*box;
        FlashOption option;
    };
    static const Switch kSwitches[23];
};

extern TForm4_sz* Form4_sz;
