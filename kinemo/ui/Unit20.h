#pragma once
// "动态显示高级设置": the per-object arrow switches. The object editor loads and stores them;
// the dialog itself only closes, and the boxes keep their states between showings.

#include "kinemo/world/world.h"
#include "platform/vcl/button.h"
#include "platform/vcl/checkbox.h"
#include "platform/vcl/extctrls.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/stdctrls.h"

class TForm4_dt : public platform::vcl::TForm {
public:
    explicit TForm4_dt(platform::vcl::TComponent* Owner);

    platform::vcl::TLabel* Label1;
    platform::vcl::TCheckBox* CheckBox1;
    platform::vcl::TCheckBox* CheckBox2;
    platform::vcl::TCheckBox* CheckBox3;
    platform::vcl::TLabel* Label2;
    platform::vcl::TCheckBox* CheckBox4;
    platform::vcl::TCheckBox* CheckBox5;
    platform::vcl::TCheckBox* CheckBox6;
    platform::vcl::TPanel* Panel1;  // passive forces: hidden for plates and inclines
    platform::vcl::TLabel* Label3;
    platform::vcl::TCheckBox* CheckBox8;
    platform::vcl::TCheckBox* CheckBox9;
    platform::vcl::TCheckBox* CheckBox10;
    platform::vcl::TCheckBox* CheckBox11;
    platform::vcl::TPanel* Panel2;  // other forces: hidden for plates and inclines
    platform::vcl::TLabel* Label4;
    platform::vcl::TCheckBox* CheckBox7;
    platform::vcl::TCheckBox* CheckBox12;
    platform::vcl::TCheckBox* CheckBox13;
    platform::vcl::TButton* Button1;

    void Button1Click(platform::vcl::TObject* Sender);

    // The object editor's load: a box is checked exactly when its switch byte is 1.
    void load(const S_OBJ& o);
    // The object editor's OK: 1 for a checked box, 0 otherwise.
    void store(S_OBJ& o) const;

    struct Switch {
        platform::vcl::TCheckBox* TForm4_dt::*box;
        ShowOption option;
    };
    static const Switch kSwitches[13];
};

extern TForm4_dt* Form4_dt;
