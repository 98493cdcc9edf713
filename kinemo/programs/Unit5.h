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

class TForm4_bl : public vcl::TForm {
public:
    static constexpr int kQuantities = 16;  // codes 100 to 115

    explicit TForm4_bl(vcl::TComponent* Owner);

    // The world whose tables the dialog works on; the current object is its sel_index.
    WorldCore* world = nullptr;

    vcl::TGroupBox* GroupBox1;  // displacement
    vcl::TGroupBox* GroupBox2;  // velocity
    vcl::TGroupBox* GroupBox3;  // acceleration
    vcl::TGroupBox* GroupBox4;  // external force
    vcl::TLabel* Label1;
    vcl::TLabel* Label2;
    vcl::TLabel* Label3;
    vcl::TLabel* Label4;
    vcl::TLabel* Label5;
    vcl::TLabel* Label6;
    vcl::TLabel* Label7;
    vcl::TLabel* Label8;
    vcl::TLabel* Label9;
    vcl::TLabel* Label10;
    vcl::TLabel* Label11;
    vcl::TLabel* Label12;
    vcl::TLabel* Label13;
    vcl::TLabel* Label14;
    vcl::TLabel* Label15;
    vcl::TLabel* Label16;
    vcl::TEdit* Edit1;
    vcl::TEdit* Edit2;
    vcl::TEdit* Edit3;
    vcl::TEdit* Edit4;
    vcl::TEdit* Edit5;
    vcl::TEdit* Edit6;
    vcl::TEdit* Edit7;
    vcl::TEdit* Edit8;
    vcl::TEdit* Edit9;
    vcl::TEdit* Edit10;
    vcl::TEdit* Edit11;
    vcl::TEdit* Edit12;
    vcl::TEdit* Edit13;
    vcl::TEdit* Edit14;
    vcl::TEdit* Edit15;
    vcl::TEdit* Edit16;
    vcl::TButton* Button1;  // 确定
    vcl::TButton* Button2;  // 取消

    // Index in du_liang of the binding of quantity 100 + k, -1 for none.
    std::array<int, kQuantities> binding_slot{};

    void FormActivate(vcl::TObject* Sender);
    void re_set();
    void Button1Click(vcl::TObject* Sender);
    void Button2Click(vcl::TObject* Sender);

    // Edit1 .. Edit16 by quantity.
    vcl::TEdit* box(int k) const { return boxes_[static_cast<std::size_t>(k)]; }

private:
    void scan(bool fill_boxes);
    bool is_binding(const DU_LIANG& d, const S_OBJ& o) const;
    // False when a message stopped the handling.
    bool apply(int k);
    bool append_variable(int k, const std::string& name, const std::string& note);
    void refuse(const char* message);

    std::array<vcl::TEdit*, kQuantities> boxes_{};
};

extern TForm4_bl* Form4_bl;
