/*
 * Builds the variable dialog in code and edits the variable table of the attached world directly,
 * without a working copy, so a change holds at once and closing undoes nothing. Selecting a grid
 * row copies that variable into the lower edit fields, from which the modify button writes it
 * back; the upper fields feed the add button. Each handler checks its input first, leaves through
 * refuse when something is wrong, and refills the grid after a change. Grid row r stands for
 * variable r - 1, and variable 0 is protected from deletion and modification. The world pointer
 * must be set before the form is shown.
 */
#include "kinemo/ui/Bleform.h"

#include "kinemo/world/number_text.h"
#include "platform/vcl/application.h"
#include "platform/vcl/dialogs.h"

using namespace platform::vcl;

// The program editor falls back on this form when it has no variable editor of its own, and tests
// it for null first.
TBlForm* BlForm = nullptr;

namespace {

constexpr const char* kDuplicateName = "已经有此名称的变量,请用另外一个名称";
// The table holds 300 variables; the binding dialog's words for a full table serve here too.
constexpr const char* kTableFull = "您的变量定义的太多了。";

// The form is passed as owner and set as parent: in VCL the owner frees the control and the parent
// displays it. The other two helpers do the same, so nothing here is deleted by hand.
TLabel* make_label(TForm* form, int left, int top, const char* caption) {
    auto* l = new TLabel(form);
    l->Parent = form;
    l->Left = left;
    l->Top = top;
    l->Caption = caption;
    return l;
}

TEdit* make_edit(TForm* form, int left, int top, int width) {
    auto* e = new TEdit(form);
    e->Parent = form;
    e->SetBounds(left, top, width, 21);
    return e;
}

TSpeedButton* make_button(TForm* form, int left, int top, const char* caption) {
    auto* b = new TSpeedButton(form);
    b->Parent = form;
    b->SetBounds(left, top, 64, 25);
    b->Caption = caption;
    return b;
}

}  // namespace

// The world is still null while this runs, so the constructor only creates controls and connects
// events. The table is first read in FormShow.
TBlForm::TBlForm(TComponent* Owner) : TForm(Owner) {
    Name = "BlForm";
    Caption = "变量编辑器";
    BorderStyle = bsDialog;
    Position = poScreenCenter;
    ClientWidth = 523;
    ClientHeight = 308;
    Font->Name = "宋体";
    Font->Height = -12;

    Label1 = make_label(this, 8, 12, "变量名称：");
    Edit1 = make_edit(this, 72, 8, 104);
    Label3 = make_label(this, 184, 12, "初始值：");
    Edit2 = make_edit(this, 236, 8, 92);
    Label4 = make_label(this, 336, 12, "类别：");
    ComboBox1 = new TComboBox(this);
    ComboBox1->Parent = this;
    ComboBox1->SetBounds(376, 8, 68, 21);
    ComboBox1->Items->Add("数值");
    ComboBox1->Text = "数值";
    SpeedButton1 = make_button(this, 452, 6, "添加(&A)");
    SpeedButton2 = make_button(this, 452, 34, "删除(&D)");

    StringGrid1 = new TStringGrid(this);
    StringGrid1->Parent = this;
    StringGrid1->SetBounds(8, 64, 507, 184);
    StringGrid1->ColCount = 6;
    StringGrid1->FixedCols = 0;
    StringGrid1->FixedRows = 1;
    StringGrid1->DefaultRowHeight = 18;
    const int widths[] = {37, 71, 130, 53, 70, 67};
    for (int c = 0; c < 6; ++c) StringGrid1->ColWidths[c] = widths[c];
    StringGrid1->Options = TGridOptions{goFixedVertLine, goFixedHorzLine, goVertLine,
                                        goHorzLine,      goEditing,       goRowSelect};

    Label6 = make_label(this, 8, 266, "名称");
    Edit3 = make_edit(this, 36, 262, 96);
    Label7 = make_label(this, 138, 266, "初始值");
    Edit4 = make_edit(this, 180, 262, 80);
    Label5 = make_label(this, 266, 266, "说明");
    Edit5 = make_edit(this, 294, 262, 92);
    SpeedButton4 = make_button(this, 392, 260, "修改(&X)");
    SpeedButton3 = make_button(this, 458, 260, "关闭(&C)");
    // Stays off until StringGrid1SelectCell sees a row that may be modified.
    SpeedButton4->Enabled = false;

    OnShow = [this](TObject* Sender) { FormShow(Sender); };
    StringGrid1->OnSelectCell = [this](TObject* Sender, int ACol, int ARow, bool& CanSelect) {
        StringGrid1SelectCell(Sender, ACol, ARow, CanSelect);
    };
    SpeedButton1->OnClick = [this](TObject* Sender) { SpeedButton1Click(Sender); };
    SpeedButton2->OnClick = [this](TObject* Sender) { SpeedButton2Click(Sender); };
    SpeedButton3->OnClick = [this](TObject* Sender) { SpeedButton3Click(Sender); };
    SpeedButton4->OnClick = [this](TObject* Sender) { SpeedButton4Click(Sender); };
    AfterConstruction();
}

// True when read_number yields a value; the value itself is dropped, as the table keeps numbers as
// text.
bool TBlForm::is_number(const std::string& text) const { return read_number(text).has_value(); }

// Returns nothing, so a handler can report and leave in one statement. The focus moves only after
// the message box is closed, and a null focus shows the message alone.
void TBlForm::refuse(const char* message, TEdit* focus) {
    Application->MessageBox(message, "提示", MB_OK);
    if (focus != nullptr) focus->SetFocus();
}

void TBlForm::fill_grid() {
    fill_variable_grid(StringGrid1, world->bl_table, VariableGridValue::kInitial);
}

// Serves both editors, which differ only in the value column and two captions. Row 0 is the
// header, so two variables give three rows and variable 1 stands in row 2.
void fill_variable_grid(TStringGrid* grid, const ProgramTables::allbl& t, VariableGridValue shown) {
    const bool initial = shown == VariableGridValue::kInitial;
    // The row count comes first so that the rows written below exist, and so that rows of deleted
    // variables disappear.
    grid->RowCount = t.count + 1;
    const char* header[] = {
        "编号",  "名称", "说明", initial ? "初始值" : "当前值", initial ? "变量类型" : "类型",
        "值类型"};
    for (int c = 0; c < 6; ++c) grid->Cells[c][0] = header[c];
    for (int i = 0; i < t.count; ++i) {
        const ProgramTables::bl& v = t.bl[i];
        grid->Cells[0][i + 1] = std::to_string(i);
        grid->Cells[1][i + 1] = v.name;
        grid->Cells[2][i + 1] = v.note;
        grid->Cells[3][i + 1] = initial ? v.init_value : v.value;
        grid->Cells[4][i + 1] = std::to_string(v.var_type());
        grid->Cells[5][i + 1] = std::to_string(v.value_type());
    }
}

void TBlForm::FormShow(TObject*) { fill_grid(); }

void TBlForm::StringGrid1SelectCell(TObject*, int, int ARow, bool&) {
    // The header row gives -1 and leaves the edit fields as they were. Row 1, variable 0, is shown
    // in them but cannot be written back.
    const int e = ARow - 1;
    if (e >= 0 && e < world->bl_table.count) {
        const ProgramTables::bl& v = world->bl_table.bl[e];
        Edit3->Text = v.name;
        Edit4->Text = v.init_value;
        Edit5->Text = v.note;
    }
    // Neither the header nor the time variable can be modified.
    SpeedButton4->Enabled = ARow >= 2;
}

// All checks come before the first write, so a refused entry leaves the table untouched.
void TBlForm::SpeedButton1Click(TObject*) {
    const std::string name = Edit1->Text;
    const std::string value = Edit2->Text;
    if (name.empty()) return refuse("请输入名称", Edit1);
    if (value.empty() || !is_number(value)) return refuse("输入的值有误,请检查", Edit2);
    if (world->find_bl(name) != -1) return refuse(kDuplicateName, Edit1);
    ProgramTables::allbl& t = world->bl_table;
    // Guards the write below: with the table full, t.bl[t.count] would lie past the last slot.
    if (t.count >= ProgramTables::kMaxBl) return refuse(kTableFull, Edit1);
    // Fills the slot just behind the last variable; the count is raised only once the slot is
    // complete.
    ProgramTables::bl& v = t.bl[t.count];
    v.name = name;
    v.init_value = value;
    v.value = value;
    v.var_type() = 0;
    v.value_type() = 0;
    // The note and both types are set as well, so nothing the slot held before shows up in the new
    // variable.
    v.note.clear();
    ++t.count;
    fill_grid();
}

void TBlForm::SpeedButton2Click(TObject*) {
    const int r = StringGrid1->Row;
    // Refuses the header and variable 0, then rows without a variable. With 3 variables, rows 2
    // and 3 pass.
    if (r < 2 || r - 1 >= world->bl_table.count) return;
    // A copy, not a reference: the entry may move or vanish during the next call, and the name is
    // needed after it.
    const std::string name = world->bl_table.bl[r - 1].name;
    // Freeing the bindings may delete the variable and move the table: look it up again.
    world->delete_du_liang_of_bl(name);
    world->delete_bl(world->find_bl(name));
    fill_grid();
}

void TBlForm::SpeedButton3Click(TObject*) { Close(); }

void TBlForm::SpeedButton4Click(TObject*) {
    const int e = StringGrid1->Row - 1;
    ProgramTables::allbl& t = world->bl_table;
    // Same limits as for deletion, since the row is taken from the grid again and not from the
    // last selection.
    if (e < 1 || e >= t.count) return;
    const std::string name = Edit3->Text;
    const std::string value = Edit4->Text;
    const std::string note = Edit5->Text;
    if (name.empty()) return refuse("请输入名称", Edit3);
    if (value.empty()) return refuse("请输入值", Edit4);
    // The edited entry itself is left out of the comparison, so changing only the value or note
    // under an unchanged name is accepted.
    for (int i = 0; i < t.count; ++i)
        if (i != e && t.bl[i].name == name) return refuse(kDuplicateName, Edit3);
    // Copied before v.name is overwritten, because bindings and auxiliary points refer to a
    // variable by its name and both renames need the old one.
    const std::string old_name = t.bl[e].name;
    world->rename_bl_in_du_liang(old_name, name);
    world->rename_bl_in_gu_ding_dian(old_name, name);
    ProgramTables::bl& v = t.bl[e];
    v.init_value = value;
    // The current value is reset to the new initial value too.
    v.value = value;
    v.name = name;
    v.note = note;
    // Must follow the rename, as it searches by the new name. When a becomes b, the bindings of a
    // already read b here and receive the new value and note. The first binding of kind 0 ends the
    // list.
    for (int i = 0; i < kMaxDuLiang && world->du_liang[i].kind != 0; ++i) {
        DU_LIANG& d = world->du_liang[i];
        if (d.var_name == name) {
            d.value_text = value;
            d.desc = note;
        }
    }
    fill_grid();
}
