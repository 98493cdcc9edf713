#include "kinemo/ui/Unit5.h"

#include "kinemo/world/number_text.h"
#include "platform/vcl/application.h"
#include "platform/vcl/dialogs.h"

using namespace platform::vcl;

TForm4_bl* Form4_bl = nullptr;

namespace {

constexpr const char* kDuplicateName = "已经有此名称的变量,请用另外一个名称";
constexpr const char* kTooMany = "您的变量定义的太多了。";
constexpr int kLastNewRecord = 97;  // records above it are never taken by the dialog

struct Quantity {
    const char* label;
    const char* desc;  // appended to the object's name
};

constexpr Quantity kQuantity[TForm4_bl::kQuantities] = {
    {"位移 x 分量：", " 坐标 x "},           {"位移 y 分量：", " 坐标 y "},
    {"位移绝对值 r ：", " 合位移 "},         {"位移角 deg：", " 位移角"},
    {"速度 Vx 分量：", " 速度Vx分量"},       {"速度 Vy 分量：", " 速度Vy分量"},
    {"速度绝对值|V|：", " 速度绝对值"},      {"速度角v_deg：", " 速度角"},
    {"加速度 ax 分量：", " 加速度 ax 分量"}, {"加速度 ay 分量：", " 加速度 ay 分量"},
    {"加速度绝对值|a|：", " 加速度绝对值"},  {"加速度角a_deg：", " 加速度角"},
    {"外力 Fx 分量：", " 外力 Fx"},          {"外力 Fy 分量：", " 外力 Fy"},
    {"外力绝对值|F|：", " 外力绝对值"},      {"外力角F_deg：", " 外力角"},
};

constexpr const char* kGroup[4] = {"位移变量", "速度变量", "加速度变量 （只能读取）", "外力变量"};

// The quantities whose value the new variable takes at once; the others wait for the next
// measurement pass.
bool initial_value(const S_OBJ& o, int k, double& v) {
    switch (k) {
        case 0:
            v = o.x;
            return true;
        case 1:
            v = o.y;
            return true;
        case 4:
            v = o.vx;
            return true;
        case 5:
            v = o.vy;
            return true;
        case 8:
            v = o.ax;
            return true;
        case 9:
            v = o.ay;
            return true;
        case 12:
            v = o.push_x;
            return true;
        case 13:
            v = o.push_y;
            return true;
        default:
            return false;
    }
}

}  // namespace

TForm4_bl::TForm4_bl(TComponent* Owner) : TForm(Owner) {
    Name = "Form4_bl";
    Caption = "为运动对象的参数定义变量";
    BorderStyle = bsSingle;
    Position = poMainFormCenter;
    ClientWidth = 474;
    ClientHeight = 326;
    Font->Name = "宋体";
    Font->Height = -12;

    TGroupBox** groups[4] = {&GroupBox1, &GroupBox2, &GroupBox3, &GroupBox4};
    TLabel** labels[kQuantities] = {&Label1,  &Label2,  &Label3,  &Label4,  &Label5,  &Label6,
                                    &Label7,  &Label8,  &Label9,  &Label10, &Label11, &Label12,
                                    &Label13, &Label14, &Label15, &Label16};
    TEdit** edits[kQuantities] = {&Edit1,  &Edit2,  &Edit3,  &Edit4,  &Edit5,  &Edit6,
                                  &Edit7,  &Edit8,  &Edit9,  &Edit10, &Edit11, &Edit12,
                                  &Edit13, &Edit14, &Edit15, &Edit16};
    for (int g = 0; g < 4; ++g) {
        auto* box = new TGroupBox(this);
        box->Parent = this;
        box->SetBounds(8 + (g % 2) * 234, 8 + (g / 2) * 136, 226, 128);
        box->Caption = kGroup[g];
        *groups[g] = box;
        for (int i = 0; i < 4; ++i) {
            const int k = g * 4 + i;
            auto* label = new TLabel(this);
            label->Parent = box;
            label->Left = 8;
            label->Top = 24 + i * 25;
            label->Caption = kQuantity[k].label;
            *labels[k] = label;
            auto* edit = new TEdit(this);
            edit->Parent = box;
            edit->SetBounds(120, 20 + i * 25, 96, 21);
            *edits[k] = edit;
            boxes_[static_cast<std::size_t>(k)] = edit;
        }
    }
    Button1 = new TButton(this);
    Button1->Parent = this;
    Button1->SetBounds(296, 290, 75, 25);
    Button1->Caption = "确定";
    Button2 = new TButton(this);
    Button2->Parent = this;
    Button2->SetBounds(384, 290, 75, 25);
    Button2->Caption = "取消";
    binding_slot.fill(-1);

    OnActivate = [this](TObject* Sender) { FormActivate(Sender); };
    Button1->OnClick = [this](TObject* Sender) { Button1Click(Sender); };
    Button2->OnClick = [this](TObject* Sender) { Button2Click(Sender); };
    AfterConstruction();
}

bool TForm4_bl::is_binding(const DU_LIANG& d, const S_OBJ& o) const {
    return (d.kind == 1 || d.kind == -1) && d.class1 == 1 && d.name1 == o.name &&
           !d.var_name.empty() && d.quantity >= 100 && d.quantity < 100 + kQuantities;
}

void TForm4_bl::scan(bool fill_boxes) {
    binding_slot.fill(-1);
    if (fill_boxes)
        for (TEdit* e : boxes_) e->Text = "";
    const int sel = world->sel_index;
    if (sel < 0 || sel >= kMaxObj) return;
    const S_OBJ& o = world->s_obj[sel];
    for (int i = 0; i < kMaxDuLiang && world->du_liang[i].kind != 0; ++i) {
        const DU_LIANG& d = world->du_liang[i];
        if (!is_binding(d, o)) continue;
        binding_slot[static_cast<std::size_t>(d.quantity - 100)] = i;
        if (fill_boxes) box(d.quantity - 100)->Text = d.var_name;
    }
}

void TForm4_bl::FormActivate(TObject*) { scan(true); }

void TForm4_bl::re_set() { scan(false); }

void TForm4_bl::refuse(const char* message) { Application->MessageBox(message, "提示", MB_OK); }

bool TForm4_bl::append_variable(int k, const std::string& name, const std::string& note) {
    ProgramTables::allbl& t = world->bl_table;
    if (t.count >= ProgramTables::kMaxBl) {
        refuse(kTooMany);
        return false;
    }
    ProgramTables::bl& v = t.bl[t.count];
    v.name = name;
    v.note = note;
    v.var_type() = 1;
    v.word[3] = 0;
    v.value_type() = 0;
    double value = 0;
    if (initial_value(world->s_obj[world->sel_index], k, value)) v.value = long_number_text(value);
    ++t.count;
    return true;
}

bool TForm4_bl::apply(int k) {
    const std::string text = box(k)->Text;
    const int slot = binding_slot[static_cast<std::size_t>(k)];
    if (slot != -1) {
        DU_LIANG& d = world->du_liang[slot];
        if (text.empty()) {
            if (d.kind == -1) {
                // The record and its variable go together.
                world->free_du_liang(slot);
                world->clean_du_liang();
            } else if (d.kind == 1) {
                world->delete_bl(world->find_bl(d.var_name));
            }
            return true;
        }
        const int bound = world->find_bl(d.var_name);
        const int named = world->find_bl(text);
        if (named != -1 && named != bound) {
            refuse(kDuplicateName);
            return false;
        }
        if (bound == -1) {
            // The bound variable has vanished: the binding gets a new one of the typed name.
            if (!append_variable(k, text, d.desc)) return false;
        } else {
            world->bl_table.bl[bound].name = text;
        }
        d.var_name = text;
        return true;
    }
    if (text.empty()) return true;
    if (world->find_bl(text) != -1) {
        refuse(kDuplicateName);
        return false;
    }
    int r = 0;
    while (r < kMaxDuLiang && world->du_liang[r].kind != 0) ++r;
    if (r > kLastNewRecord || world->bl_table.count >= ProgramTables::kMaxBl) {
        refuse(kTooMany);
        return false;
    }
    const S_OBJ& o = world->s_obj[world->sel_index];
    DU_LIANG& d = world->du_liang[r];
    d.kind = -1;
    d.class1 = 1;
    d.quantity = 100 + k;
    d.name1 = o.name;
    d.var_name = text;
    d.desc = o.name + kQuantity[k].desc;
    return append_variable(k, text, d.desc);
}

void TForm4_bl::Button1Click(TObject*) {
    const int sel = world->sel_index;
    if (sel < 0 || sel >= kMaxObj) return;
    for (int k = 0; k < kQuantities; ++k) {
        if (!apply(k)) return;
        if (k < kQuantities - 1) re_set();
    }
    ModalResult = mrOk;
}

void TForm4_bl::Button2Click(TObject*) {
    FormActivate(this);
    Close();
}
