#pragma once
// "动态显示高级设置": the per-object arrow switches. The object editor loads and stores them;
// the dialog itself only closes, and the boxes keep their states between showings.

#include "kinemo/world/world.h"
#include "platform/vcl/button.h"
#include "platform/vcl/checkbox.h"
#include "platform/vcl/extctrls.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/stdctrls.h"

class TForm4_dt : public vcl::TForm {
public:
    explicit TForm4_dt(vcl::TComponent* Owner);

    vcl::TLabel* Label1;
    vcl::TCheckBox* CheckBox1;
    vcl::TCheckBox* CheckBox2;
    vcl::TCheckBox* CheckBox3;
    vcl::TLabel* Label2;
    vcl::TCheckBox* CheckBox4;
    vcl::TCheckBox* CheckBox5;
    vcl::TCheckBox* CheckBox6;
    vcl::TPanel* Panel1;  // passive forces: hidden for plates and inclines
    vcl::TLabel* Label3;
    vcl::TCheckBox* CheckBox8;
    vcl::TCheckBox* CheckBox9;
    vcl::TCheckBox* CheckBox10;
    vcl::TCheckBox* CheckBox11;
    vcl::TPanel* Panel2;  // other forces: hidden for plates and inclines
    vcl::TLabel* Label4;
    vcl::TCheckBox* CheckBox7;
    vcl::TCheckBox* CheckBox12;
    vcl::TCheckBox* CheckBox13;
    vcl::TButton* Button1;

    void Button1Click(vcl::TObject* Sender);

    // The object editor's load: a box is checked exactly when its switch byte is 1.
    void load(const S_OBJ& o);
    // The object editor's OK: 1 for a checked box, 0 otherwise.
    void store(S_OBJ& o) const;

    struct Switch {
        vcl::TCheckBox* TForm4_dt::*box;
        ShowOption option;
    };
    static const Switch kSwitches[13];
};

extern TForm4_dt* Form4_dt;
