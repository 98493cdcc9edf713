#pragma once
// The variable-binding dialog "为运动对象的参数定义变量": for each of the 16 quantities of
// the current moving object the user types a variable name; the dialog makes the variable
// and the measurement record that binds it, renames it, or removes it.

#include <array>
#include <string>

#include "kinemo/world/world.h"
#include "platform/vcl/button.h"
#include "platform/vcl/edits.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/groupbox.h"
#include "platform/vcl/stdctrls.h"

class TForm4_bl : public platform::vcl::TForm {
public:
    static constexpr int kQuantities = 16;  // codes 100 to 115

    explicit TForm4_bl(platform::vcl::TComponent* Owner);

    // The world whose tables the dialog works on; the current object is its sel_index.
    WorldCore* world = nullptr;

    platform::vcl::TGroupBox* GroupBox1;  // displacement
    platform::vcl::TGroupBox* GroupBox2;  // velocity
    platform::vcl::TGroupBox* GroupBox3;  // acceleration
    platform::vcl::TGroupBox* GroupBox4;  // external force
    platform::vcl::TLabel* Label1;
    platform::vcl::TLabel* Label2;
    platform::vcl::TLabel* Label3;
    platform::vcl::TLabel* Label4;
    platform::vcl::TLabel* Label5;
    platform::vcl::TLabel* Label6;
    platform::vcl::TLabel* Label7;
    platform::vcl::TLabel* Label8;
    platform::vcl::TLabel* Label9;
    platform::vcl::TLabel* Label10;
    platform::vcl::TLabel* Label11;
    platform::vcl::TLabel* Label12;
    platform::vcl::TLabel* Label13;
    platform::vcl::TLabel* Label14;
    platform::vcl::TLabel* Label15;
    platform::vcl::TLabel* Label16;
    platform::vcl::TEdit* Edit1;
    platform::vcl::TEdit* Edit2;
    platform::vcl::TEdit* Edit3;
    platform::vcl::TEdit* Edit4;
    platform::vcl::TEdit* Edit5;
    platform::vcl::TEdit* Edit6;
    platform::vcl::TEdit* Edit7;
    platform::vcl::TEdit* Edit8;
    platform::vcl::TEdit* Edit9;
    platform::vcl::TEdit* Edit10;
    platform::vcl::TEdit* Edit11;
    platform::vcl::TEdit* Edit12;
    platform::vcl::TEdit* Edit13;
    platform::vcl::TEdit* Edit14;
    platform::vcl::TEdit* Edit15;
    platform::vcl::TEdit* Edit16;
    platform::vcl::TButton* Button1;  // 确定
    platform::vcl::TButton* Button2;  // 取消

    // Index in du_liang of the binding of quantity 100 + k, -1 for none.
    std::array<int, kQuantities> binding_slot{};

    void FormActivate(platform::vcl::TObject* Sender);
    void re_set();
    void Button1Click(platform::vcl::TObject* Sender);
    void Button2Click(platform::vcl::TObject* Sender);

    // Edit1 .. Edit16 by quantity.
    platform::vcl::TEdit* box(int k) const { return boxes_[static_cast<std::size_t>(k)]; }

private:
    void scan(bool fill_boxes);
    bool is_binding(const DU_LIANG& d, const S_OBJ& o) const;
    // False when a message stopped the handling.
    bool apply(int k);
    bool append_variable(int k, const std::string& name, const std::string& note);
    void refuse(const char* message);

    std::array<platform::vcl::TEdit*, kQuantities> boxes_{};
};

extern TForm4_bl* Form4_bl;
