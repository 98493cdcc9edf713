/*
 * Edits one program of the world as plain text, chosen by cx_index, with the variables and their
 * current values listed above it. FormShow loads the stored lines into Memo1, and only the confirm
 * button writes them back; every other way out drops the edits. Buttons, combo boxes and the
 * variable grid all insert text through insert_lines. The form also reports a faulty program line:
 * show_error opens it modally and returns stop_req, which tells whether the stop button was used.
 * The world and cx_index must be set before the form is shown.
 */
#include "kinemo/ui/Cxeform.h"

#include "kinemo/ui/Bleform.h"
#include "platform/vcl/application.h"
#include "platform/vcl/dialogs.h"

using namespace platform::vcl;

TGcForm* GcForm = nullptr;

namespace {

// Programs hold at most 500 lines; a longer text is refused, not cut.
constexpr const char* kTooManyLines = "程序不能超过500行";

// Owner and parent differ here: the form owns the button, while the panel displays it and its
// position counts from the panel's corner.
TSpeedButton* make_button(TPanel* parent, TForm* form, int left, int width, const char* caption) {
    auto* b = new TSpeedButton(form);
    b->Parent = parent;
    b->SetBounds(left, 6, width, 25);
    b->Caption = caption;
    return b;
}

TComboBox* make_combo(TPanel* parent, TForm* form, int left, int width, const char* text,
                      std::initializer_list<const char*> items) {
    auto* c = new TComboBox(form);
    c->Parent = parent;
    c->SetBounds(left, 8, width, 21);
    // Thirteen rows fit the longest list, the mathematical functions, without scrolling.
    c->DropDownCount = 13;
    for (const char* item : items) c->Items->Add(item);
    // Set last, so the closed box shows its title and not one of the items.
    c->Text = text;
    return c;
}

}  // namespace

// Three lines: the opening with an empty condition, a blank line of 22 spaces for the body, and
// the end mark. The list is built on the first call and lives until the program ends, so the
// returned reference stays valid.
const std::vector<std::string>& if_template() {
    static const std::vector<std::string> lines = {"判断1:如果(    )则执行", std::string(22, ' '),
                                                   "结束判断1"};
    return lines;
}

// Built like the condition template, with 19 spaces as its body line.
const std::vector<std::string>& loop_template() {
    static const std::vector<std::string> lines = {"循环1:当(     )成立", std::string(19, ' '),
                                                   "结束循环1"};
    return lines;
}

TGcForm::TGcForm(TComponent* Owner) : TForm(Owner) {
    Name = "GcForm";
    Position = poDesktopCenter;
    ClientWidth = 615;
    ClientHeight = 405;
    Font->Name = "宋体";
    Font->Height = -12;

    StringGrid1 = new TStringGrid(this);
    StringGrid1->Parent = this;
    StringGrid1->Align = alTop;
    StringGrid1->Height = 129;
    StringGrid1->ColCount = 6;
    StringGrid1->FixedCols = 0;
    StringGrid1->FixedRows = 1;
    StringGrid1->DefaultRowHeight = 18;
    const int widths[] = {48, 76, 285, 64, 60, 60};
    for (int c = 0; c < 6; ++c) StringGrid1->ColWidths[c] = widths[c];
    StringGrid1->Options =
        TGridOptions{goFixedVertLine, goFixedHorzLine, goVertLine, goHorzLine, goRowSelect};

    Splitter1 = new TSplitter(this);
    Splitter1->Parent = this;
    Splitter1->Align = alTop;
    // The top of 129 equals the grid's height, which places the splitter directly under the grid
    // among the controls aligned to the top. Dragging it then resizes the grid.
    Splitter1->SetBounds(0, 129, 615, 3);
    Splitter1->Cursor = crVSplit;

    Panel3 = new TPanel(this);
    Panel3->Parent = this;
    Panel3->Align = alBottom;
    Panel3->Height = 41;
    Panel3->Caption = "";
    SpeedButton2 = make_button(Panel3, this, 8, 75, "停止");
    SpeedButton4 = make_button(Panel3, this, 440, 75, "确定(&O)");
    SpeedButton5 = make_button(Panel3, this, 526, 75, "取消(&C)");
    // Never visible: insert_lines uses it to put text on the clipboard.
    Memo2 = new TMemo(this);
    Memo2->Parent = Panel3;
    Memo2->SetBounds(100, 4, 40, 30);
    Memo2->Visible = false;

    Panel1 = new TPanel(this);
    Panel1->Parent = this;
    Panel1->Align = alClient;
    Panel1->BevelOuter = bvNone;
    Panel1->Caption = "";

    // The tool bar lies inside Panel1, which takes the space left between splitter and bottom
    // panel, so bar and program text move together when the splitter is dragged.
    Panel2 = new TPanel(this);
    Panel2->Parent = Panel1;
    Panel2->Align = alTop;
    Panel2->Height = 37;
    Panel2->Caption = "";
    SpeedButton1 = make_button(Panel2, this, 4, 48, "判断");
    SpeedButton3 = make_button(Panel2, this, 54, 48, "循环");
    ComboBox1 = make_combo(Panel2, this, 108, 120, "数学函数",
                           {"cos()", "arccos()", "sin()", "arcsin()", "tan()", "arctan()", "exp()",
                            "fabs()", "log()", "log10()", "sqrt()", "pow(,)", "signum()"});
    ComboBox2 = make_combo(
        Panel2, this, 234, 260, "内部函数",
        {"赋值(对象类别,对象名称,参数名,变量名或实数)", "读值(对象类别,对象名称,参数名,变量名)",
         "简单发声", "播放声音(相对目录下的声音文件名)", "打开(网址或相对目录下要打开的文件名)",
         "重新运行", "暂停", "停止", "退出"});
    BitBtn1 = new TBitBtn(this);
    BitBtn1->Parent = Panel2;
    BitBtn1->SetBounds(504, 6, 100, 25);
    BitBtn1->Caption = "变量编辑器";

    Memo1 = new TMemo(this);
    Memo1->Parent = Panel1;
    Memo1->Align = alClient;
    Memo1->ScrollBars = ssBoth;
    // Without wrapping, each line of the memo is one program line. Wrapped lines would be counted
    // and stored as separate ones by the confirm button.
    Memo1->WordWrap = false;
    Memo1->Font->Name = "宋体";
    Memo1->Font->Height = -14;
    Memo1->Font->Color = clBlue;

    OnShow = [this](TObject* Sender) { FormShow(Sender); };
    OnClose = [this](TObject* Sender, TCloseAction& Action) { FormClose(Sender, Action); };
    SpeedButton1->OnClick = [this](TObject* Sender) { SpeedButton1Click(Sender); };
    SpeedButton2->OnClick = [this](TObject* Sender) { SpeedButton2Click(Sender); };
    SpeedButton3->OnClick = [this](TObject* Sender) { SpeedButton3Click(Sender); };
    SpeedButton4->OnClick = [this](TObject* Sender) { SpeedButton4Click(Sender); };
    SpeedButton5->OnClick = [this](TObject* Sender) { SpeedButton5Click(Sender); };
    ComboBox1->OnClick = [this](TObject* Sender) { ComboBox1Click(Sender); };
    ComboBox2->OnClick = [this](TObject* Sender) { ComboBox2Click(Sender); };
    StringGrid1->OnSelectCell = [this](TObject* Sender, int ACol, int ARow, bool& CanSelect) {
        StringGrid1SelectCell(Sender, ACol, ARow, CanSelect);
    };
    BitBtn1->OnClick = [this](TObject* Sender) { BitBtn1Click(Sender); };
    AfterConstruction();
}

void TGcForm::fill_grid() {
    fill_variable_grid(StringGrid1, world->bl_table, VariableGridValue::kCurrent);
}

// Runs at each showing and rebuilds everything from the world, so edits dropped last time do not
// come back.
void TGcForm::FormShow(TObject*) {
    fill_grid();
    std::string text;
    // Without a valid program index the memo is emptied, so text of a program shown earlier cannot
    // linger.
    if (valid_program()) {
        const ProgramTables::cx& program = world->cx_table.cx[cx_index];
        // Bounded by the array size as well as by the stored count, so a count that is too large
        // cannot read past the lines.
        for (int i = 0; i < program.line_count && i < ProgramTables::kMaxCxLines; ++i)
            text += program.lines[i] + "\r\n";
    }
    Memo1->Text = text;
    std::string caption = "程序编辑器";
    // Program 0 belongs to the system clock and higher ones to clicks on dynamic labels. A
    // negative index gets no suffix.
    if (cx_index == 0)
        caption += "-系统时钟事件";
    else if (cx_index > 0)
        caption += "-动态标签点击事件";
    // err_text is empty unless show_error opened the form.
    Caption = caption + err_text;
    // Cleared at each showing, so a stop from an earlier one does not count again.
    stop_req = false;
}

// Guards each access to the program table in this form; an index outside it loads nothing and
// saves nothing.
bool TGcForm::valid_program() const { return cx_index >= 0 && cx_index < ProgramTables::kMaxCx; }

// The error note applies to one showing only. FormShow has already put it in the caption, and
// clearing it here keeps it out of the next ordinary opening.
void TGcForm::FormClose(TObject*, TCloseAction&) { err_text = ""; }

bool TGcForm::show_error(int cx, int line) {
    cx_index = cx;
    err_line = line;
    err_text = "(程序中第" + std::to_string(line + 1) + "行有误)";
    ShowModal();
    return stop_req;
}

// The text goes through the hidden memo and the clipboard, so it lands at the cursor of Memo1 and
// replaces any selection there. Whatever the user had on the clipboard is overwritten.
void TGcForm::insert_lines(const std::vector<std::string>& lines) {
    // The text inserted last time is still in the memo and would otherwise be pasted again.
    Memo2->Lines->Clear();
    for (const std::string& line : lines) Memo2->Lines->Add(line);
    Memo2->SelectAll();
    Memo2->CopyToClipboard();
    Memo1->PasteFromClipboard();
}

void TGcForm::SpeedButton1Click(TObject*) { insert_lines(if_template()); }

void TGcForm::SpeedButton3Click(TObject*) { insert_lines(loop_template()); }

void TGcForm::ComboBox1Click(TObject*) {
    const int i = ComboBox1->ItemIndex;
    // The item is pasted as it stands, its brackets and argument hints included, for the user to
    // fill in.
    if (i >= 0) insert_lines({ComboBox1->Items->Get(i)});
}

void TGcForm::ComboBox2Click(TObject*) {
    const int i = ComboBox2->ItemIndex;
    if (i >= 0) insert_lines({ComboBox2->Items->Get(i)});
}

// Choosing a variable types its name into the program: row 3 inserts the name of variable 2. The
// header gives -1 and inserts nothing.
void TGcForm::StringGrid1SelectCell(TObject*, int, int ARow, bool&) {
    const int v = ARow - 1;
    if (v >= 0 && v < world->bl_table.count) insert_lines({world->bl_table.bl[v].name});
}

void TGcForm::SpeedButton4Click(TObject*) {
    TStrings* lines = Memo1->Lines;
    const int n = lines->Count;
    // Checked before anything is written: a text that is too long leaves the stored program
    // unchanged and the form open. Exactly kMaxCxLines lines are accepted.
    if (n > ProgramTables::kMaxCxLines) {
        Application->MessageBox(kTooManyLines, "提示", MB_OK);
        return;
    }
    if (!valid_program()) return;
    ProgramTables::cx& program = world->cx_table.cx[cx_index];
    for (int i = 0; i < n; ++i) program.lines[i] = lines->Get(i);
    // Lines of a longer earlier program may remain behind the new end; the count keeps them from
    // being loaded.
    program.line_count = n;
    stop_req = false;
    // Setting the result ends ShowModal. With stop_req false, show_error tells its caller not to
    // stop.
    ModalResult = mrOk;
}

// Nothing is saved, and stop_req keeps the false that FormShow gave it.
void TGcForm::SpeedButton5Click(TObject*) { Close(); }

void TGcForm::SpeedButton2Click(TObject*) {
    // Set before closing, so that show_error returns true. Edits in the memo are dropped.
    stop_req = true;
    Close();
}

void TGcForm::BitBtn1Click(TObject*) {
    // The form's own variable editor comes first, then the global one; with neither the button
    // does nothing.
    TBlForm* editor = var_editor != nullptr ? var_editor : BlForm;
    if (editor == nullptr) return;
    // An editor that already has a world keeps it.
    if (editor->world == nullptr) editor->world = world;
    editor->ShowModal();
    // Variables may have been added, renamed or deleted while the editor was open, so the list is
    // read again. The program text in Memo1 is left alone.
    fill_grid();
}
