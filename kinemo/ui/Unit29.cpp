/*
 * Edits the curve settings in world->graph_set, paints the empty graph they describe, and starts,
 * stops and pauses the experiment through callbacks. The name, axis origins, scales and quantities
 * are stored and redrawn by their change handlers, while the two times are read only when a run is
 * started or prepared, or when the dialog closes. A run goes through read_edit, settings_refused,
 * rewrite_axis_edits and Draw_gra_kuang before main_run. Dots then arrive through curve_dot on the
 * same Image1 canvas. The creator must set world before any handler fires.
 */
#include "kinemo/ui/Unit29.h"

#include <cmath>
#include <cstdlib>
#include <optional>

#include "kinemo/ui/dialog_controls.h"
#include "kinemo/ui/toolbar_glyphs.h"
#include "kinemo/world/number_text.h"
#include "kinemo/world/truncate.h"
#include "platform/vcl/application.h"
#include "platform/vcl/dialogs.h"

using namespace platform::vcl;

TForm29* Form29 = nullptr;
int curve_loaded = 0;

namespace {

// One row per quantity code. A code is at once the row number, the combo item number and the value
// kept in x_qty or y_qty, so reordering rows would change the meaning of stored settings.
struct Quantity {
    const char* item;
    const char* letter;
    const char* origin_unit;
    const char* scale_unit;
};

// Codes 7 to 9 leave a blank for the superscript "2" label.
constexpr Quantity kQuantities[10] = {
    {"时间 T", "T", "(秒)", "(秒/格)"},
    {"位移 X", "X", "(米)", "(米/格)"},
    {"位移 Y", "Y", "(米)", "(米/格)"},
    {"位移 |r|", "|r|", "(米)", "(米/格)"},
    {"速度 Vx", "Vx", "(米/秒)", "(米/秒/格)"},
    {"速度 Vy", "Vy", "(米/秒)", "(米/秒/格)"},
    {"速度 |V|", "|V|", "(米/秒)", "(米/秒/格)"},
    {"加速度 ax", "ax", "(米/秒 )", "(米/秒 /格)"},
    {"加速度 ay", "ay", "(米/秒 )", "(米/秒 /格)"},
    {"加速度 |a|", "|a|", "(米/秒 )", "(米/秒 /格)"},
};

// Codes outside 0 to 9 fall back to row 0, so a combo with nothing selected, whose ItemIndex is
// -1, reads as time instead of indexing before the table.
const Quantity& quantity(int code) { return kQuantities[code >= 0 && code < 10 ? code : 0]; }

TLabel* make_label(TWinControl* parent, int left, int top, const char* caption) {
    return ::make_label(parent, parent, left, top, caption);
}

TEdit* make_edit(TWinControl* parent, int left, int top, int width) {
    auto* e = new TEdit(parent);
    e->Parent = parent;
    e->SetBounds(left, top, width, 20);
    return e;
}

TComboBox* make_combo(TWinControl* parent, int left, int top, int width) {
    auto* c = new TComboBox(parent);
    c->Parent = parent;
    c->SetBounds(left, top, width, 20);
    // No text can be typed into this style, and with the items added in table order ItemIndex is
    // the quantity code itself.
    c->Style = csDropDownList;
    for (const Quantity& q : kQuantities) c->Items->Add(q.item);
    return c;
}

// Shown with the squared units only.
TLabel* make_square(TWinControl* parent, const TLabel* unit) {
    TLabel* l = ::make_square(parent, parent, unit, "(米/秒");
    l->Visible = false;
    return l;
}

TSpeedButton* make_speed(TWinControl* parent, int top, ToolbarGlyph glyph, const char* hint) {
    auto* b = new TSpeedButton(parent);
    b->Parent = parent;
    b->SetBounds(262, top, 59, 26);
    b->Hint = hint;
    b->ShowHint = true;
    paint_toolbar_glyph(glyph, b->Glyph);
    return b;
}

TBitBtn* make_bitbtn(TWinControl* parent, int top, const char* caption) {
    auto* b = new TBitBtn(parent);
    b->Parent = parent;
    b->SetBounds(262, top, 59, 26);
    b->Caption = caption;
    return b;
}

// Far enough off the picture to leave out, near enough that an offset cannot overflow.
constexpr int kFar = 1 << 20;

// TColor keeps red in the low byte, so rgb(255, 0, 0) is 255 and rgb(40, 40, 200) is 40 + 10240 +
// 13107200 = 13117480.
constexpr TColor rgb(int r, int g, int b) { return static_cast<TColor>(r + 256 * g + 65536 * b); }

// Always true: the settings were refused.
bool refuse(const std::string& message, TEdit* focus) {
    Application->MessageBox(message, "提示", MB_OKCANCEL);
    focus->SetFocus();
    return true;
}

// The typed text as a real, or a refusal focused on its edit.
bool read_edit(TEdit* edit, double& field) {
    const std::string text = edit->Text;
    const std::optional<double> v = read_number(text);
    if (!v) {
        refuse(text + "  不是一个有效的实数!", edit);
        return false;
    }
    field = *v;
    return true;
}

}  // namespace

TForm29::TForm29(TComponent* Owner) : TForm(Owner) {
    Name = "Form29";
    Caption = "实验数据曲线";
    BorderStyle = bsDialog;
    Position = poScreenCenter;
    ClientWidth = 326;
    ClientHeight = 496;
    Font->Name = "宋体";
    Font->Height = -12;
    Font->Charset = 134;  // GB2312

    // Two columns below the headings: the start time and the vertical axis on the left, the
    // end time and the horizontal axis on the right.
    Panel1 = new TPanel(this);
    Panel1->Parent = this;
    Panel1->SetBounds(0, 0, 325, 181);
    Label1 = make_label(Panel1, 6, 9, "名称:");
    Edit1 = make_edit(Panel1, 42, 5, 277);
    Label2 = make_label(Panel1, 6, 31, "时域设置:");
    Label3 = make_label(Panel1, 6, 50, "起始时刻:");
    Edit2 = make_edit(Panel1, 62, 46, 48);
    Label12 = make_label(Panel1, 112, 50, "(秒)");
    Label4 = make_label(Panel1, 167, 50, "终止时刻:");
    Edit3 = make_edit(Panel1, 223, 46, 48);
    Label13 = make_label(Panel1, 273, 50, "(秒)");
    Label11 = make_label(Panel1, 6, 72, "坐标设置:");
    Label8 = make_label(Panel1, 6, 89, "纵坐标变量:");
    ComboBox2 = make_combo(Panel1, 6, 103, 152);
    Label6 = make_label(Panel1, 6, 131, "起点值:");
    Edit6 = make_edit(Panel1, 50, 127, 40);
    Label16 = make_label(Panel1, 92, 131, "");
    Label19 = make_square(Panel1, Label16);
    Label7 = make_label(Panel1, 6, 155, "比例:");
    Edit7 = make_edit(Panel1, 50, 151, 40);
    Label17 = make_label(Panel1, 92, 155, "");
    Label18 = make_square(Panel1, Label17);
    Label5 = make_label(Panel1, 167, 89, "横坐标变量:");
    ComboBox1 = make_combo(Panel1, 167, 103, 152);
    Label9 = make_label(Panel1, 167, 131, "起点值:");
    Edit4 = make_edit(Panel1, 211, 127, 40);
    Label14 = make_label(Panel1, 253, 131, "");
    Label20 = make_square(Panel1, Label14);
    Label10 = make_label(Panel1, 167, 155, "比例:");
    Edit5 = make_edit(Panel1, 211, 151, 40);
    Label15 = make_label(Panel1, 253, 155, "");
    Label21 = make_square(Panel1, Label15);

    // Only its top 312 pixels lie inside the client area while the settings show.
    Panel2 = new TPanel(this);
    Panel2->Parent = this;
    Panel2->SetBounds(0, 184, 325, 317);
    Button1 = new TButton(Panel2);
    Button1->Parent = Panel2;
    Button1->SetBounds(4, 4, 317, 24);
    Button1->Caption = "隐藏\\显示 曲线设置";
    Image1 = new TImage(Panel2);
    Image1->Parent = Panel2;
    Image1->SetBounds(4, 32, 252, 252);
    SpeedButton1 = make_speed(Panel2, 32, ToolbarGlyph::Run, "运行实验");
    SpeedButton2 = make_speed(Panel2, 60, ToolbarGlyph::Stop, "停止实验");
    SpeedButton3 = make_speed(Panel2, 88, ToolbarGlyph::Pause, "暂停/继续");
    // In VCL a nonzero group makes the button stay down when clicked, and AllowAllUp lets a second
    // click release it, which gives pause and continue.
    SpeedButton3->GroupIndex = 1;
    SpeedButton3->AllowAllUp = true;
    SpeedButton3->Enabled = false;
    BitBtn1 = make_bitbtn(Panel2, 126, "对象设置");
    BitBtn4 = make_bitbtn(Panel2, 156, "保存图片");
    BitBtn5 = make_bitbtn(Panel2, 258, "关闭");
    BitBtn5->ModalResult = mrCancel;

    SaveDialog1 = new TSaveDialog(this);
    SaveDialog1->Title = "生成实验曲线图象";
    SaveDialog1->DefaultExt = "bmp";
    SaveDialog1->Filter = "(图象 *.Bmp)|*.bmp";
    SaveDialog1->Options =
        ofOverwritePrompt | ofHideReadOnly | ofPathMustExist | ofNoReadOnlyReturn;

    // Bound once the controls exist: the change handlers reach Draw_gra_kuang, which reads Image1,
    // Edit1 and both combos as well as world, still null at this point.
    OnActivate = [this](TObject* Sender) { FormActivate(Sender); };
    OnClose = [this](TObject* Sender, TCloseAction& Action) { FormClose(Sender, Action); };
    Edit1->OnChange = [this](TObject* Sender) { Edit1Change(Sender); };
    Edit4->OnChange = [this](TObject* Sender) { Edit4Change(Sender); };
    Edit5->OnChange = [this](TObject* Sender) { Edit5Change(Sender); };
    Edit6->OnChange = [this](TObject* Sender) { Edit6Change(Sender); };
    Edit7->OnChange = [this](TObject* Sender) { Edit7Change(Sender); };
    ComboBox1->OnChange = [this](TObject* Sender) { ComboBox1Change(Sender); };
    ComboBox2->OnChange = [this](TObject* Sender) { ComboBox2Change(Sender); };
    BitBtn1->OnClick = [this](TObject* Sender) { BitBtn1Click(Sender); };
    BitBtn4->OnClick = [this](TObject* Sender) { BitBtn4Click(Sender); };
    BitBtn5->OnClick = [this](TObject* Sender) { BitBtn5Click(Sender); };
    Button1->OnClick = [this](TObject* Sender) { Button1Click(Sender); };
    SpeedButton1->OnClick = [this](TObject* Sender) { SpeedButton1Click(Sender); };
    SpeedButton2->OnClick = [this](TObject* Sender) { SpeedButton2Click(Sender); };
    SpeedButton3->OnClick = [this](TObject* Sender) { SpeedButton3Click(Sender); };
    AfterConstruction();
}

// Paints the graph from scratch: background, grid, name, axes with their quantity letters, then
// zero lines and numbers. The lower left corner of the plot is pixel (30, 225), and one scale step
// spans 40 pixels, or five thin grid spaces of 8. A redraw wipes the dots plotted so far.
void TForm29::Draw_gra_kuang() {
    const GRAPH_SET& g = world->graph_set;
    TCanvas* c = Image1->Canvas;
    c->Pen->Width = 1;
    c->Pen->Mode = pmCopy;
    c->Brush->Style = bsSolid;
    c->Pen->Color = rgb(240, 240, 240);
    c->Brush->Color = rgb(240, 240, 240);
    c->Rectangle(0, 0, 1200, 1200);
    c->Pen->Color = rgb(40, 40, 200);
    c->Brush->Color = rgb(40, 40, 200);
    c->Rectangle(27, 222, 228, 33);

    c->Pen->Color = rgb(190, 190, 190);
    for (int i = 0; i <= 24; ++i) {
        c->MoveTo(30 + 8 * i, 25);
        c->LineTo(30 + 8 * i, 225);
    }
    for (int i = 0; i <= 24; ++i) {
        c->MoveTo(30, 25 + 8 * i);
        c->LineTo(230, 25 + 8 * i);
    }
    c->Pen->Color = rgb(100, 100, 100);
    for (int i = 0; i <= 5; ++i) {
        c->MoveTo(30 + 40 * i, 25);
        c->LineTo(30 + 40 * i, 230);
    }
    for (int i = 0; i <= 5; ++i) {
        c->MoveTo(25, 25 + 40 * i);
        c->LineTo(230, 25 + 40 * i);
    }

    // The brush still holds the blue of the plot area, and TextOut would fill behind the letters
    // with it.
    c->Brush->Color = rgb(240, 240, 240);
    c->Font = Edit1->Font;
    c->Font->Color = rgb(120, 60, 60);
    c->TextOut(100, 8, g.curve_name);

    c->Pen->Color = rgb(100, 100, 100);
    const int strokes[][4] = {{30, 225, 30, 10},   {30, 10, 27, 22},     {30, 10, 33, 22},
                              {30, 225, 245, 225}, {245, 225, 233, 222}, {245, 225, 233, 228}};
    for (const auto& s : strokes) {
        c->MoveTo(s[0], s[1]);
        c->LineTo(s[2], s[3]);
    }

    c->Brush->Style = bsSolid;
    c->Brush->Color = rgb(240, 240, 240);
    c->Font = Edit1->Font;
    c->Font->Color = clBlack;
    c->TextOut(40, 6, quantity(ComboBox2->ItemIndex).letter);
    c->TextOut(230, 230, quantity(ComboBox1->ItemIndex).letter);

    // A zero scale would be a divisor below, and one can be stored while a number is being typed;
    // the graph then goes without numbers and zero lines.
    if (g.x_scale != 0 && g.y_scale != 0) {
        // A zero beyond the 32-bit range lies far off the picture: no line, no "0".
        const std::optional<int> x0 = truncate_to_int32(-g.x_origin / g.x_scale * 40 + 30);
        // These are the pixels where the value zero falls. An x_origin of -2 with x_scale 1 gives
        // 2 * 40 + 30 = 110, two steps right of the corner; a y_origin of -1 with y_scale 0.5
        // gives 225 - 80 = 145, two steps above it.
        const std::optional<int> y0 = truncate_to_int32(225 + g.y_origin / g.y_scale * 40);
        c->Pen->Color = rgb(255, 0, 0);
        if (y0 && *y0 >= -199 && *y0 < 1200) {
            c->MoveTo(0, *y0);
            c->LineTo(300, *y0);
        }
        if (x0 && *x0 >= -199 && *x0 < 1200) {
            c->MoveTo(*x0, 0);
            c->LineTo(*x0, 300);
        }
        // A clear brush keeps the lines beneath the "0" and the horizontal numbers visible; the
        // vertical numbers get the solid grey again.
        c->Brush->Style = bsClear;
        c->Font->Color = rgb(200, 0, 0);
        if (x0 && y0 && std::abs(*x0) < kFar && std::abs(*y0) < kFar)
            c->TextOut(*x0 + 5, *y0 + 2, "0");

        c->Font->Color = rgb(120, 120, 120);
        // Stops at 4 because the quantity letter takes the place of a sixth number. With x_origin
        // 0 and x_scale 0.5, k = 3 writes 1.5 at x = 145.
        for (int k = 0; k <= 4; ++k)
            c->TextOut(25 + 40 * k, 230, short_number_text(g.x_origin + k * g.x_scale, 3));
        c->Brush->Style = bsSolid;
        c->Brush->Color = rgb(240, 240, 240);
        for (int k = 0; k <= 5; ++k)
            c->TextOut(8, 218 - 40 * k, short_number_text(g.y_origin + k * g.y_scale, 3));
    }
    Image1->Invalidate();
}

void TForm29::show_units(int code, TLabel* origin, TLabel* scale, TLabel* origin_sq,
                         TLabel* scale_sq) {
    origin->Caption = quantity(code).origin_unit;
    scale->Caption = quantity(code).scale_unit;
    const bool squared = code >= 7 && code <= 9;
    origin_sq->Visible = squared;
    scale_sq->Visible = squared;
}

void TForm29::FormActivate(TObject*) {
    world->curve_open = 1;
    // The form can be activated again during one showing, for instance after a message box, and
    // loading then would overwrite text being typed. FormClose clears the flag for the next
    // showing.
    if (curve_loaded == 1) return;
    curve_loaded = 1;
    const GRAPH_SET g = world->graph_set;  // the edits' change handlers write back as they fill
    Edit1->Text = g.curve_name;
    Edit2->Text = long_number_text(g.t_from);
    Edit3->Text = long_number_text(g.t_to);
    Edit4->Text = long_number_text(g.x_origin);
    Edit5->Text = long_number_text(g.x_scale);
    Edit6->Text = long_number_text(g.y_origin);
    Edit7->Text = long_number_text(g.y_scale);
    ComboBox1->ItemIndex = g.x_qty;
    ComboBox2->ItemIndex = g.y_qty;
    show_units(g.x_qty, Label14, Label15, Label20, Label21);
    show_units(g.y_qty, Label16, Label17, Label19, Label18);
    // The edits may already have redrawn the graph while filling, but before the combos held the
    // loaded quantities; this call shows the right letters.
    Draw_gra_kuang();
}

void TForm29::Edit1Change(TObject*) {
    world->graph_set.curve_name = Edit1->Text;
    Draw_gra_kuang();
}

void TForm29::edit_real(TEdit* edit, double& field) {
    std::string text = edit->Text;
    // An emptied edit is taken as a number about to be typed: the stored value and the picture
    // stay as they are.
    if (text.empty()) return;
    // A sign alone is the start of a number being typed.
    if (text == "-" || text == "+") text = "0";
    // A refused text leaves the field alone. A lone sign has become 0 above, so typing "-2" stores
    // 0 first and then -2.
    if (const std::optional<double> v = read_number(text))
        field = *v;
    else
        refuse(text + "  不是一个有效的实数!", edit);
    Draw_gra_kuang();
}

void TForm29::Edit4Change(TObject*) { edit_real(Edit4, world->graph_set.x_origin); }
void TForm29::Edit5Change(TObject*) { edit_real(Edit5, world->graph_set.x_scale); }
void TForm29::Edit6Change(TObject*) { edit_real(Edit6, world->graph_set.y_origin); }
void TForm29::Edit7Change(TObject*) { edit_real(Edit7, world->graph_set.y_scale); }

void TForm29::ComboBox1Change(TObject*) {
    world->graph_set.x_qty = static_cast<std::uint8_t>(ComboBox1->ItemIndex);
    show_units(ComboBox1->ItemIndex, Label14, Label15, Label20, Label21);
    Draw_gra_kuang();
}

void TForm29::ComboBox2Change(TObject*) {
    world->graph_set.y_qty = static_cast<std::uint8_t>(ComboBox2->ItemIndex);
    show_units(ComboBox2->ItemIndex, Label16, Label17, Label19, Label18);
    Draw_gra_kuang();
}

void TForm29::BitBtn1Click(TObject*) {
    // Calling an empty std::function throws, so the callback is tested first, as main_run,
    // main_stop and main_pause are in their handlers.
    if (choose_objects) choose_objects();
}

void TForm29::BitBtn4Click(TObject*) {
    if (SaveDialog1->Execute()) Image1->Picture->SaveToFile(SaveDialog1->FileName);
}

void TForm29::BitBtn5Click(TObject*) { SpeedButton2Click(this); }

void TForm29::Button1Click(TObject*) {
    // Panel2 moves up 184 pixels over the place of Panel1, and the window shrinks by as much: 532
    // - 348 = 184. Top doubles as the record of which state is showing, so the 184 here must match
    // the constructor's.
    if (Panel2->Top != 184) {
        Panel2->Top = 184;
        Height = 532;
    } else {
        Panel2->Top = 0;
        Height = 348;
    }
}

// Locks what defines or saves the graph while a run plots on it. The stop, pause, close and hide
// buttons are left out, so a run can still be ended.
void TForm29::set_inputs_enabled(bool on) {
    TControl* inputs[] = {Edit1, Edit2,     Edit3,     Edit4,   Edit5,  Edit6,
                          Edit7, ComboBox1, ComboBox2, BitBtn1, BitBtn4};
    for (TControl* c : inputs) c->Enabled = on;
}

// The checks a run makes on the stored settings; each refusal focuses its edit.
bool TForm29::settings_refused() {
    const GRAPH_SET& g = world->graph_set;
    // The first rule broken decides the message. The start must be at least 0 and strictly below
    // the end, so equal times are refused too; a negative scale passes, since only 0 is ruled out.
    if (g.t_from < 0) return refuse("起始时刻不能小于零。", Edit2);
    if (g.t_to < 0) return refuse("终止时刻不能小于零,而且必须大于起始时刻。", Edit3);
    if (g.t_from >= g.t_to) return refuse("终止时刻必须大于起始时刻。", Edit2);
    if (g.x_scale == 0) return refuse("坐标比例不能为零。", Edit5);
    if (g.y_scale == 0) return refuse("坐标比例不能为零。", Edit7);
    // One object marked for the curve is enough. This refusal has no edit to focus, so its message
    // points to the object chooser.
    for (const S_OBJ& o : world->s_obj)
        if (o.curve_on == 1) return false;
    Application->MessageBox("请用对象设置选择绘制对象.", "提示");
    return true;
}

void TForm29::rewrite_axis_edits() {
    const GRAPH_SET kept = world->graph_set;  // rewriting an edit stores its own value again
    Edit7->Text = long_number_text(kept.y_scale);
    Edit5->Text = long_number_text(kept.x_scale);
    Edit6->Text = long_number_text(kept.y_origin);
    Edit4->Text = long_number_text(kept.x_origin);
}

void TForm29::SpeedButton1Click(TObject*) {
    GRAPH_SET& g = world->graph_set;
    // Reading stops at the first bad edit, and fields read before it keep their new values. The
    // axis edits are read again although their handlers store them, because an emptied or refused
    // text did not reach graph_set.
    if (!read_edit(Edit2, g.t_from) || !read_edit(Edit3, g.t_to) || !read_edit(Edit6, g.y_origin) ||
        !read_edit(Edit7, g.y_scale) || !read_edit(Edit4, g.x_origin) ||
        !read_edit(Edit5, g.x_scale))
        return;
    if (settings_refused()) return;
    rewrite_axis_edits();
    set_inputs_enabled(false);
    // Drawn before main_run, so that the run's dots land on an empty graph and are not wiped by
    // it.
    Draw_gra_kuang();
    if (main_run) main_run();
    SpeedButton3->Enabled = true;
    SpeedButton3->Down = false;
}

void TForm29::BitBtn3Click(TObject*) {
    GRAPH_SET& g = world->graph_set;
    if (!read_edit(Edit2, g.t_from) || !read_edit(Edit3, g.t_to)) return;
    if (settings_refused()) return;
    rewrite_axis_edits();
    if (prepare_draws_) Draw_gra_kuang();
    // Flipped only after the checks pass, so a refused call does not use up a turn: accepted calls
    // draw, skip, draw.
    prepare_draws_ = !prepare_draws_;
    world->prepar_run();
}

void TForm29::SpeedButton2Click(TObject*) {
    set_inputs_enabled(true);
    if (main_stop) main_stop();
    SpeedButton3->Enabled = true;
    SpeedButton3->Down = false;
}

void TForm29::SpeedButton3Click(TObject*) {
    if (main_pause) main_pause();
}

void TForm29::FormClose(TObject*, TCloseAction&) {
    world->curve_open = 0;
    curve_loaded = 0;
    set_inputs_enabled(true);
    GRAPH_SET& g = world->graph_set;
    // Unreadable times become 0 and 10, then the order is enforced: "5" and "3" are stored as 5
    // and 15, "-4" and "2" as 0 and 2. No message appears, so closing is not held up.
    g.t_from = read_number(std::string(Edit2->Text)).value_or(0);
    g.t_to = read_number(std::string(Edit3->Text)).value_or(10);
    if (g.t_from < 0) g.t_from = 0;
    if (g.t_to <= g.t_from) g.t_to = g.t_from + 10;
}

// A scale of 0, which the edits accept while typing, maps nothing: naming no quantity keeps the
// tick from dividing by it.
bool TForm29::scales_usable() const {
    return world->graph_set.x_scale != 0 && world->graph_set.y_scale != 0;
}

// Here -1 means no quantity, unlike item 0, which is time.
int TForm29::horizontal_item() const { return scales_usable() ? ComboBox1->ItemIndex : -1; }
int TForm29::vertical_item() const { return scales_usable() ? ComboBox2->ItemIndex : -1; }

void TForm29::curve_dot(int x, int y, std::int32_t color) {
    TCanvas* c = Image1->Canvas;
    c->Pen->Mode = pmCopy;
    c->Pen->Width = 2;
    c->Pen->Color = static_cast<TColor>(color);
    // A line of no length: a one-pixel GDI pen leaves out the end point and would draw nothing,
    // while the two-pixel pen set above leaves a dot.
    c->MoveTo(x, y);
    c->LineTo(x, y);
    c->Pen->Width = 1;
    Image1->Invalidate();
}
