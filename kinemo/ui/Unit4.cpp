/*
 * Builds the editor dialog for one object of the scene and moves its values between the controls
 * and an ObjectEditorModel, which does the conversions, checks and writing. set_scene must come
 * first, because the handlers do nothing useful without a model. FormActivate lets the model load
 * the object and fields_to_controls shows it; before the model acts on several values,
 * controls_to_fields collects them, and the result is shown again. The filling_ flag silences the
 * change handlers while the controls are being filled, and sub_dialogs_ stops a reload while a
 * nested dialog is open.
 */
#include "kinemo/ui/Unit4.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "kinemo/ui/Unit20.h"
#include "kinemo/ui/Unit22.h"
#include "kinemo/ui/dialog_controls.h"
#include "kinemo/world/number_text.h"
#include "kinemo/world/truncate.h"
#include "platform/vcl/application.h"
#include "platform/vcl/dialogs.h"

using namespace platform::vcl;

TForm4* Form4 = nullptr;

namespace {

TEdit* make_edit(TWinControl* parent, TComponent* owner, int left, int top, int width = 90) {
    auto* e = new TEdit(owner);
    e->Parent = parent;
    e->SetBounds(left, top, width, 22);
    return e;
}

TCheckBox* make_check(TWinControl* parent, TComponent* owner, int left, int top, int width,
                      const char* caption) {
    auto* c = new TCheckBox(owner);
    c->Parent = parent;
    c->SetBounds(left, top, width, 18);
    c->Caption = caption;
    return c;
}

TRadioButton* make_radio(TWinControl* parent, TComponent* owner, int left, int top,
                         const char* caption) {
    auto* r = new TRadioButton(owner);
    r->Parent = parent;
    r->SetBounds(left, top, 110, 18);
    r->Caption = caption;
    return r;
}

// Radio buttons exclude each other within one parent. The velocity pair and the force pair
// therefore need a group each, or choosing a form for one would clear the other.
TGroupBox* make_group(TForm* form, int top) {
    auto* g = new TGroupBox(form);
    g->Parent = form;
    g->SetBounds(8, top, 420, 62);
    return g;
}

// Max has to be set before Position: a scroll bar starts with a maximum of 100 and clips its
// position to it, so the green bar's initial 255 would end up as 100.
TScrollBar* make_colour_bar(TWinControl* parent, TComponent* owner, int top, int position) {
    auto* b = new TScrollBar(owner);
    b->Parent = parent;
    b->SetBounds(36, top, 164, 17);
    b->Max = 255;
    b->Position = position;
    return b;
}

// The ball pages and the three panels of the other kinds share one place on the right.
constexpr int kAreaLeft = 436, kAreaTop = 8, kAreaWidth = 220, kAreaHeight = 324;

TPanel* make_area(TForm* form) {
    auto* p = new TPanel(form);
    p->Parent = form;
    p->SetBounds(kAreaLeft, kAreaTop, kAreaWidth, kAreaHeight);
    return p;
}

TTabSheet* make_sheet(TPageControl* pages, TComponent* owner, const char* caption) {
    auto* s = new TTabSheet(owner);
    s->PageControl = pages;
    s->Caption = caption;
    return s;
}

TButton* make_button(TWinControl* parent, TComponent* owner, int left, int top, int width,
                     const char* caption) {
    auto* b = new TButton(owner);
    b->Parent = parent;
    b->SetBounds(left, top, width, 25);
    b->Caption = caption;
    return b;
}

TBitBtn* make_bitbtn(TForm* form, int left, const char* caption) {
    auto* b = new TBitBtn(form);
    b->Parent = form;
    b->SetBounds(left, 344, 80, 27);
    b->Caption = caption;
    return b;
}

}  // namespace

// Places a caption 4 pixels below the top of its row so that it lines up with the text in the box.
// With an edit number above 0 the label is also recorded in edit_labels_, and fields_to_controls
// then shows and hides it together with that box. Number 0 marks a heading that belongs to no box
// and is left alone.
TLabel* TForm4::label_for(int edit, TWinControl* parent, int left, int top, const char* caption) {
    TLabel* l = make_label(parent, this, left, top + 4, caption);
    if (edit > 0) edit_labels_[edit].push_back(l);
    return l;
}

// Adds one numbered box with its caption to a panel. With a unit, everything stands on one line
// and the unit follows the box: a width of 64 puts it at 88 + 64 = 152. A null unit selects the
// two-line form, where a row at 94 has its box at 116 and, being 22 high, ends at 138, so the next
// row can start at 146.
void TForm4::panel_row(int edit, TWinControl* panel, int top, const char* caption, const char* unit,
                       int width) {
    label_for(edit, panel, 8, top, caption);
    if (unit == nullptr) {
        // A long caption stands above its box.
        Edit[edit] = make_edit(panel, this, 84, top + 22, width);
        return;
    }
    Edit[edit] = make_edit(panel, this, 84, top, width);
    label_for(edit, panel, 88 + width, top, unit);
}

// Builds both forms of one vector in a group: x and y on the upper row, magnitude and angle on the
// lower. The edits and names arrays share the order x, y, magnitude, angle. The radio buttons are
// returned through the reference parameters, which are the form's own members. Each unit is tied
// to a box number, so it disappears with the form that is not in use.
void TForm4::vector_rows(TGroupBox* group, TRadioButton*& rect, TRadioButton*& polar,
                         std::array<int, 4> edits, std::array<const char*, 4> names,
                         const char* unit) {
    const auto [x, y, m, a] = edits;
    rect = make_radio(group, this, 8, 10, "直角坐标方式");
    label_for(x, group, 122, 6, names[0]);
    Edit[x] = make_edit(group, this, 158, 6, 80);
    label_for(y, group, 246, 6, names[1]);
    Edit[y] = make_edit(group, this, 282, 6, 80);
    label_for(y, group, 364, 6, unit);
    polar = make_radio(group, this, 8, 36, "极坐标方式");
    label_for(m, group, 122, 32, names[2]);
    Edit[m] = make_edit(group, this, 158, 32, 70);
    label_for(m, group, 229, 32, unit);
    label_for(a, group, 287, 32, names[3]);
    Edit[a] = make_edit(group, this, 334, 32, 48);
    // Too wide for the row: the unit takes two lines.
    TLabel* degrees = label_for(a, group, 385, 26, "(度 Deg)");
    // AutoSize goes off first, since otherwise the label would fit itself to its caption and not
    // keep the narrow bounds that force the wrap.
    degrees->AutoSize = false;
    degrees->WordWrap = true;
    degrees->SetBounds(385, 25, 31, 34);
}

// Creates the boxes Edit[1] to Edit[26] without a gap; fields_to_controls and controls_to_fields
// run through all of them and would hit a missing one. The handlers are attached near the end, so
// the starting values set here do not call them.
TForm4::TForm4(TComponent* Owner) : TForm(Owner) {
    Name = "Form4";
    Caption = "运动对象设置";
    BorderStyle = bsSingle;
    Position = poScreenCenter;
    Color = clSilver;
    ClientWidth = 664;
    ClientHeight = 380;
    Font->Name = "宋体";
    Font->Height = -14;
    Font->Charset = 134;  // GB2312

    // Name, mass, radius, charge and the initial displacement in two columns.
    label_for(10, this, 8, 8, "名称:");
    Edit[10] = make_edit(this, this, 80, 8, 120);
    label_for(1, this, 216, 8, "质量 M：");
    Edit[1] = make_edit(this, this, 288, 8, 80);
    label_for(1, this, 372, 8, "(千克)");
    label_for(2, this, 8, 36, "半径 R：");
    Edit[2] = make_edit(this, this, 80, 36);
    label_for(2, this, 174, 36, "(米)");
    label_for(3, this, 216, 36, "电量 Q：");
    Edit[3] = make_edit(this, this, 288, 36, 80);
    label_for(3, this, 372, 36, "(库仑)");
    label_for(0, this, 8, 64, "初位移:");
    label_for(4, this, 80, 64, "X：");
    Edit[4] = make_edit(this, this, 108, 64);
    label_for(5, this, 216, 64, "Y：");
    Edit[5] = make_edit(this, this, 244, 64);
    label_for(0, this, 340, 64, "(米)");

    // Initial velocity and applied force: a row for each form of the boxes.
    label_for(0, this, 8, 90, "初速度:");
    // Shares the heading line of the initial velocity and stays hidden until the model's layout
    // asks for it.
    Label59 = make_label(this, this, 80, 94, "（相对斜面的速度 Vx）");
    Label59->Visible = false;
    GroupBox1 = make_group(this, 110);
    vector_rows(GroupBox1, RadioButton1, RadioButton2, {6, 7, 11, 12},
                {"Vx：", "Vy：", "|V|：", "V_deg:"}, "(米/秒)");
    label_for(0, this, 8, 176, "人为外力作用:");
    GroupBox2 = make_group(this, 196);
    vector_rows(GroupBox2, RadioButton3, RadioButton4, {8, 9, 13, 14},
                {"Fx：", "Fy：", "|F|：", "F_deg:"}, "(牛顿)");

    // Trail, flash photos and the three dialogs of the object.
    label_for(0, this, 8, 262, "动态显示:");
    CheckBox1 = make_check(this, this, 84, 266, 120, "显示运动轨迹");
    Button3 = make_button(this, this, 216, 262, 150, "动态显示高级设置");
    CheckBox2 = make_check(this, this, 8, 296, 120, "进行闪照处理");
    Panel1 = new TPanel(this);
    Panel1->Parent = this;
    Panel1->SetBounds(132, 290, 296, 44);
    label_for(15, Panel1, 6, 0, "闪照周期：");
    Edit[15] = make_edit(Panel1, this, 76, 0, 70);
    label_for(15, Panel1, 148, 0, "(秒)");
    CheckBox5 = make_check(Panel1, this, 6, 24, 130, "闪照点显示时间");
    Button5 = make_button(Panel1, this, 184, 9, 104, "闪照高级设置");
    Button4 = make_button(this, this, 8, 344, 150, "为参数定义变量");

    // Balls: the shaded ball or a picture.
    PageControl1 = new TPageControl(this);
    PageControl1->Parent = this;
    PageControl1->SetBounds(kAreaLeft, kAreaTop, kAreaWidth, kAreaHeight);
    TabSheet1 = make_sheet(PageControl1, this, "使用小球");
    TabSheet2 = make_sheet(PageControl1, this, "使用贴图");
    Image1 = new TImage(this);
    Image1->Parent = TabSheet1;
    Image1->SetBounds(48, 12, 117, 90);
    label_for(0, TabSheet1, 8, 126, "红");
    // These starting positions last only until fields_to_controls puts in the object's own colour.
    ScrollBar1 = make_colour_bar(TabSheet1, this, 130, 100);
    label_for(0, TabSheet1, 8, 158, "绿");
    ScrollBar2 = make_colour_bar(TabSheet1, this, 162, 255);
    label_for(0, TabSheet1, 8, 190, "蓝");
    ScrollBar3 = make_colour_bar(TabSheet1, this, 194, 100);
    Image2 = new TImage(this);
    Image2->Parent = TabSheet2;
    Image2->SetBounds(26, 6, 160, 160);
    Image2->Center = true;
    Button1 = make_button(TabSheet2, this, 12, 172, 90, "加载贴图");
    Button2 = make_button(TabSheet2, this, 110, 172, 90, "清除贴图");
    CheckBox11 = make_check(TabSheet2, this, 12, 206, 120, "背景透明");
    label_for(0, TabSheet2, 12, 230, "背景色：");
    Shape1 = new TShape(this);
    Shape1->Parent = TabSheet2;
    Shape1->SetBounds(84, 232, 48, 20);

    // Wood blocks.
    Panel2 = make_area(this);
    label_for(0, Panel2, 8, 4, "滑块设置:");
    panel_row(16, Panel2, 34, "滑块长度:", "(米)");
    panel_row(17, Panel2, 64, "滑块高度:", "(米)");
    CheckBox3 = make_check(Panel2, this, 8, 98, 130, "固定在对象上");
    // The resistance box and its labels stay hidden; the box still carries the value.
    label_for(18, Panel2, 8, 124, "运动对象在其中受到的阻力:");
    Edit[18] = make_edit(Panel2, this, 8, 144, 80);
    label_for(18, Panel2, 92, 144, "(牛顿)");
    // fields_to_controls never sets this box's visibility, but it does copy it to the recorded
    // labels, which is how they become hidden as well.
    Edit[18]->Visible = false;

    // Plates.
    Panel3 = make_area(this);
    label_for(0, Panel3, 8, 4, "水平木板设置:");
    panel_row(19, Panel3, 34, "平板长度:", "(米)");
    panel_row(20, Panel3, 64, "平板高度:", "(米)");
    panel_row(21, Panel3, 94, "平板与地面的摩擦系数:", nullptr);
    panel_row(22, Panel3, 146, "平板与滑块间的摩擦系数:", nullptr);

    // Inclines.
    Panel4 = make_area(this);
    label_for(0, Panel4, 8, 4, "斜面设置:");
    RadioButton5 = make_radio(Panel4, this, 84, 8, "左边");
    // make_radio gives a width of 110, which from 84 would reach 194 and cover the second button
    // at 148. With 60 the first one ends at 144.
    RadioButton5->Width = 60;
    RadioButton6 = make_radio(Panel4, this, 148, 8, "右边");
    RadioButton6->Width = 60;
    panel_row(23, Panel4, 34, "斜面高度:", "(米)");
    panel_row(24, Panel4, 64, "倾斜角度:", "(度 Deg)", 64);
    panel_row(25, Panel4, 94, "斜面与地面的摩擦系数:", nullptr);
    panel_row(26, Panel4, 146, "斜面与滑块间的摩擦系数:", nullptr);

    RadioButton1->Checked = true;
    RadioButton3->Checked = true;
    RadioButton5->Checked = true;
    BitBtn1 = make_bitbtn(this, 392, "删除");
    BitBtn1->Font->Color = clGray;
    BitBtn1->Visible = false;
    BitBtn2 = make_bitbtn(this, 480, "确定");
    BitBtn3 = make_bitbtn(this, 568, "取消");
    BitBtn3->ModalResult = mrCancel;
    ColorDialog1 = new TColorDialog(this);
    OpenPictureDialog1 = new TOpenPictureDialog(this);
    OpenPictureDialog1->Filter = "Bitmaps (*.bmp)|*.bmp";
    OpenPictureDialog1->InitialDir = ".";

    OnActivate = [this](TObject* Sender) { FormActivate(Sender); };
    BitBtn1->OnClick = [this](TObject* Sender) { BitBtn1Click(Sender); };
    BitBtn2->OnClick = [this](TObject* Sender) { BitBtn2Click(Sender); };
    BitBtn3->OnClick = [this](TObject* Sender) { BitBtn3Click(Sender); };
    CheckBox2->OnClick = [this](TObject* Sender) { CheckBox2Click(Sender); };
    CheckBox11->OnClick = [this](TObject* Sender) { CheckBox11Click(Sender); };
    // The radius box has a handler of its own because its text takes effect at once on the ball
    // picture. The texts of boxes 16 to 26 reach the model only through controls_to_fields.
    Edit[2]->OnChange = [this](TObject* Sender) { Edit2Change(Sender); };
    Edit[10]->OnChange = [this](TObject* Sender) { Edit10Change(Sender); };
    for (int n = 16; n <= 26; ++n)
        Edit[n]->OnChange = [this](TObject* Sender) { Edit10Change(Sender); };
    for (TScrollBar* b : {ScrollBar1, ScrollBar2, ScrollBar3})
        b->OnChange = [this](TObject* Sender) { ScrollBar1Change(Sender); };
    RadioButton1->OnClick = [this](TObject* Sender) { RadioButton1Click(Sender); };
    RadioButton2->OnClick = [this](TObject* Sender) { RadioButton2Click(Sender); };
    RadioButton3->OnClick = [this](TObject* Sender) { RadioButton3Click(Sender); };
    RadioButton4->OnClick = [this](TObject* Sender) { RadioButton4Click(Sender); };
    Button1->OnClick = [this](TObject* Sender) { Button1Click(Sender); };
    Button2->OnClick = [this](TObject* Sender) { Button2Click(Sender); };
    Button3->OnClick = [this](TObject* Sender) { Button3Click(Sender); };
    Button4->OnClick = [this](TObject* Sender) { Button4Click(Sender); };
    Button5->OnClick = [this](TObject* Sender) { Button5Click(Sender); };
    Shape1->OnMouseUp = [this](TObject* Sender, TMouseButton B, TShiftState S, int X, int Y) {
        Shape1MouseUp(Sender, B, S, X, Y);
    };
    Image2->OnMouseUp = [this](TObject* Sender, TMouseButton B, TShiftState S, int X, int Y) {
        Image2MouseUp(Sender, B, S, X, Y);
    };
    AfterConstruction();
}

// Replaces any earlier model, and its unsaved fields with it. The scene must not be null. The
// callbacks let the model report problems and ask before deleting without knowing about the form;
// capturing this is sound because the form owns the model and outlives it.
void TForm4::set_scene(SceneCore* scene) {
    model_ = std::make_unique<ObjectEditorModel>(*scene);
    model_->report = [this](const EditorReport& r) { show_report(r); };
    model_->confirm_delete = [] {
        return Application->MessageBox("确定删除选定的运动对象？", "提示", MB_OKCANCEL) == IDOK;
    };
}

// Shows the message first and moves the focus afterwards, so the box is ready for typing once the
// message is closed. The range test guards the Edit array: 0 stands for no box, and numbers above
// 26 have none.
void TForm4::show_report(const EditorReport& r) {
    if (r.style == EditorReport::kPlain)
        ShowMessage(r.text);
    else
        Application->MessageBox(r.text, "提示",
                                r.style == EditorReport::kHint ? MB_OKCANCEL : MB_OK);
    if (r.focus > 0 && r.focus <= 26) Edit[r.focus]->SetFocus();
}

// Copies the model's fields and layout into the controls. Pass radios as false when a radio click
// caused the call, so the buttons stay as the user set them.
void TForm4::fields_to_controls(bool radios) {
    const ObjectEditorFields& f = model_->fields;
    const ObjectEditorLayout& l = model_->layout;
    // Setting a text, position or check below can fire its change handler. Without this flag,
    // setting the red bar would run ScrollBar1Change, whose controls_to_fields would overwrite the
    // green and blue fields with the old positions before they had been shown.
    filling_ = true;
    Caption = l.caption;
    for (int n = 1; n <= 26; ++n) Edit[n]->Text = f.edit[n];
    PageControl1->Visible = l.area == ObjectEditorLayout::kBallPages;
    PageControl1->ActivePage = f.picture_page ? TabSheet2 : TabSheet1;
    Panel2->Visible = l.area == ObjectEditorLayout::kBlockPanel;
    Panel3->Visible = l.area == ObjectEditorLayout::kPlatePanel;
    Panel4->Visible = l.area == ObjectEditorLayout::kInclinePanel;
    Edit[2]->Visible = l.edit2;
    Edit[3]->Visible = l.edit3;
    // A component box needs both its form to be selected and, where the layout has a flag for it,
    // that flag to be set. Boxes 6 and 7 alternate with 11 and 12, and 8 and 9 with 13 and 14.
    Edit[6]->Visible = f.velocity_rect;
    Edit[7]->Visible = f.velocity_rect && l.edit7;
    Edit[11]->Visible = !f.velocity_rect && l.edit11;
    Edit[12]->Visible = !f.velocity_rect && l.edit12;
    Edit[8]->Visible = Edit[9]->Visible = f.force_rect;
    Edit[13]->Visible = Edit[14]->Visible = !f.force_rect;
    // Has to follow every change of a box's visibility above, since the labels copy the state they
    // find now.
    for (int n = 1; n <= 26; ++n)
        for (TLabel* label : edit_labels_[n]) label->Visible = Edit[n]->Visible;
    RadioButton2->Visible = l.radio2;
    Label59->Visible = l.label59;
    CheckBox3->Visible = l.checkbox3;
    if (radios) {
        (f.velocity_rect ? RadioButton1 : RadioButton2)->Checked = true;
        (f.force_rect ? RadioButton3 : RadioButton4)->Checked = true;
        (f.incline_left ? RadioButton5 : RadioButton6)->Checked = true;
    }
    CheckBox1->Checked = f.trail;
    CheckBox2->Checked = f.flash;
    CheckBox3->Checked = f.fixed;
    CheckBox5->Checked = f.flash_show_t;
    CheckBox11->Checked = f.pic_transparent;
    ScrollBar1->Position = f.red;
    ScrollBar2->Position = f.green;
    ScrollBar3->Position = f.blue;
    Shape1->Brush->Color = static_cast<TColor>(f.shape1_color);
    Image1->Picture->Bitmap->Assign(&model_->image1);
    filling_ = false;
    // Called by hand because the click handler returned early while filling_ was set, which would
    // leave the flash controls enabled or disabled for the previous object.
    CheckBox2Click(this);
}

// The reverse of fields_to_controls. Hidden boxes are read as well, so values that do not apply to
// the object pass through unchanged. The option switches are missing here because edit_options
// writes them straight into the fields.
void TForm4::controls_to_fields() {
    ObjectEditorFields& f = model_->fields;
    for (int n = 1; n <= 26; ++n) f.edit[n] = Edit[n]->Text;
    // The two form flags come from the buttons, not from the boxes that hold the numbers. During a
    // click the two disagree, which switch_boxes has to correct.
    f.velocity_rect = RadioButton1->Checked;
    f.force_rect = RadioButton3->Checked;
    f.incline_left = RadioButton5->Checked;
    f.trail = CheckBox1->Checked;
    f.flash = CheckBox2->Checked;
    f.fixed = CheckBox3->Checked;
    f.flash_show_t = CheckBox5->Checked;
    f.pic_transparent = CheckBox11->Checked;
    f.red = ScrollBar1->Position;
    f.green = ScrollBar2->Position;
    f.blue = ScrollBar3->Position;
    f.shape1_color = Shape1->Brush->Color;
    f.picture_page = PageControl1->GetActivePage() == TabSheet2;
}

void TForm4::FormActivate(TObject*) {
    // Coming back from a nested dialog can activate the form again. Loading the object then would
    // replace everything typed so far, so nothing happens while sub_dialogs_ is above zero.
    if (!model_ || sub_dialogs_ > 0) return;
    model_->activate();
    fields_to_controls();
    if (model_->fields.picture_page) {
        Image2->Picture->Bitmap->Assign(&model_->pic_bmp);
    } else {
        // Without a picture page, the image is painted silver to remove the picture of the object
        // shown before. The rectangle is larger than the 160 by 160 image, so no edge of it
        // remains.
        TCanvas* c = Image2->Canvas;
        c->Pen->Color = clSilver;
        c->Brush->Color = clSilver;
        c->Brush->Style = bsSolid;
        c->Rectangle(0, 0, 166, 166);
    }
}

// The fields are shown again whether or not the model accepted them, so that the boxes match what
// it now holds. The dialog closes only if ok returned true; otherwise the user can go on
// correcting.
void TForm4::BitBtn2Click(TObject*) {
    if (!model_) return;
    controls_to_fields();
    const bool written = model_->ok();
    fields_to_controls();
    if (written) ModalResult = mrOk;
}

void TForm4::BitBtn1Click(TObject*) {
    if (model_ && model_->delete_object()) ModalResult = mrOk;
}

// The button carries mrCancel itself, which closes the dialog. When the model's cancel returns
// true, the result becomes mrOk instead.
void TForm4::BitBtn3Click(TObject*) {
    if (model_ && model_->cancel()) ModalResult = mrOk;
}

void TForm4::ScrollBar1Change(TObject*) {
    if (filling_ || !model_) return;
    controls_to_fields();
    model_->draw_ball(0);
    Image1->Picture->Bitmap->Assign(&model_->image1);
}

// Converts one vector between components and magnitude with angle. When polar is clicked,
// RadioButton1 is already unchecked while boxes 6 and 7 still hold Vx and Vy, so
// controls_to_fields sets velocity_rect to false too early. Putting the saved flags back lets the
// conversion start from the form the numbers are really in.
void TForm4::switch_boxes(bool (ObjectEditorModel::*convert)()) {
    if (filling_ || !model_) return;
    // The boxes are still in the mode the model knows; only the buttons moved.
    ObjectEditorFields& f = model_->fields;
    const bool velocity_rect = f.velocity_rect;
    const bool force_rect = f.force_rect;
    controls_to_fields();
    f.velocity_rect = velocity_rect;
    f.force_rect = force_rect;
    (model_.get()->*convert)();
    // The buttons already show the user's choice, so only the boxes and the other controls are
    // refreshed.
    fields_to_controls(false);
}

void TForm4::RadioButton1Click(TObject*) { switch_boxes(&ObjectEditorModel::velocity_to_rect); }

void TForm4::RadioButton2Click(TObject*) { switch_boxes(&ObjectEditorModel::velocity_to_polar); }

void TForm4::RadioButton3Click(TObject*) { switch_boxes(&ObjectEditorModel::force_to_rect); }

void TForm4::RadioButton4Click(TObject*) { switch_boxes(&ObjectEditorModel::force_to_polar); }

// Passes each keystroke to the model so that the ball picture follows the radius. The box is
// rewritten only if the model changed the text, because assigning it every time would disturb the
// caret. That assignment calls this handler again, and the nested run ends when text and field
// agree.
void TForm4::Edit2Change(TObject*) {
    if (filling_ || !model_) return;
    model_->fields.edit[2] = Edit[2]->Text;
    model_->radius_changed();
    // Only a radius over the limit changes the box.
    if (model_->fields.edit[2] != Edit[2]->Text.get()) Edit[2]->Text = model_->fields.edit[2];
    Image1->Picture->Bitmap->Assign(&model_->image1);
}

// Whichever box changed, the working copy takes the name box's text.
void TForm4::Edit10Change(TObject*) {
    if (filling_ || !model_) return;
    model_->edit_obj.name = Edit[10]->Text;
}

// Goes straight into the working copy as 1 or 0, without waiting for controls_to_fields.
void TForm4::CheckBox11Click(TObject*) {
    if (filling_ || !model_) return;
    model_->edit_obj.pic_transparent = CheckBox11->Checked ? 1 : 0;
}

// Needs no model, only the check box. The period box, the time check box and the options button
// are disabled and not hidden, so their values remain readable and are still collected.
void TForm4::CheckBox2Click(TObject*) {
    if (filling_) return;
    const bool on = CheckBox2->Checked;
    Edit[15]->Enabled = on;
    CheckBox5->Enabled = on;
    Button5->Enabled = on;
}

namespace {

// The option dialogs keep only their check boxes; the editor's OK stores them. The dialog
// edits a copy of the editor's switches, without its force panels for plates and inclines.
template <class Dialog, class Record, std::size_t N>
void edit_options(Dialog* dialog, std::uint8_t (&switches)[N], std::uint8_t (Record::*member)[N],
                  bool force_panels, int& depth) {
    // A scratch object, because load and store take a whole S_OBJ while the editor keeps just one
    // array of switches. The member pointer picks show_opt or flash_opt, and the shared N makes
    // the compiler reject arrays of different length.
    S_OBJ options;
    std::copy(std::begin(switches), std::end(switches), options.*member);
    dialog->Panel1->Visible = force_panels;
    dialog->Panel2->Visible = force_panels;
    dialog->load(options);
    // depth is the form's sub_dialogs_ by reference, the counter that FormActivate tests. The
    // switches are copied back only after this call, so the editor's fields keep their old values
    // while the dialog is open.
    show_over(dialog, depth);
    dialog->store(options);
    std::copy(std::begin(options.*member), std::end(options.*member), switches);
}

}  // namespace

// A click does nothing while no option dialog has been assigned or no scene has been set. The
// result stays in the fields until the editor's OK.
void TForm4::Button3Click(TObject*) {
    if (display_options == nullptr || !model_) return;
    edit_options(display_options, model_->fields.show_opt, &S_OBJ::show_opt,
                 model_->layout.force_panels, sub_dialogs_);
}

void TForm4::Button5Click(TObject*) {
    if (flash_options == nullptr || !model_) return;
    edit_options(flash_options, model_->fields.flash_opt, &S_OBJ::flash_opt,
                 model_->layout.force_panels, sub_dialogs_);
}

// The binding dialog writes the object's bindings itself.
void TForm4::Button4Click(TObject*) {
    if (bindings != nullptr) show_over(bindings, sub_dialogs_);
}

// Repaints the picture page from the working copy: silver ground, then the picture centred on (80,
// 80), then the object's outline on top. The model must exist; the callers check that.
void TForm4::draw_bit_image() {
    TCanvas* c = Image2->Canvas;
    c->Pen->Color = clSilver;
    c->Pen->Style = psSolid;
    c->Brush->Color = clSilver;
    c->Brush->Style = bsSolid;
    c->Rectangle(0, 0, 166, 166);
    Image2->Picture->Bitmap->SetSize(160, 160);
    // The canvas is fetched again after the resize instead of relying on the pointer taken before
    // it.
    c = Image2->Canvas;
    const S_OBJ& o = model_->edit_obj;
    // Without a picture file the plain silver ground is the finished image, and no outline is
    // drawn.
    if (o.pic_file.empty()) {
        Image2->Invalidate();
        return;
    }
    TBitmap& pic = model_->pic_bmp;
    c->Draw(80 - pic.Width / 2, 80 - pic.Height / 2, &pic);
    // The object's outline around its centre within the picture; XOR keeps it visible on any
    // picture.
    const double cx = 80 - (model_->pic_w / 2 + o.img_left);
    // img_left and img_top are the picture's corner relative to the object's centre. A picture 100
    // wide starts at 80 - 50 = 30; with img_left = -50 the centre is at 80 - (50 - 50) = 80, and
    // with -20 it is at 50.
    const double cy = 80 - (model_->pic_h / 2 + o.img_top);
    // Converts metres to pixels: a radius of 0.5 at 0.01 metres per pixel gives 50, so a centre at
    // 80 makes the outline run from 30 to 130.
    const double r = o.radius / model_->scene.m_per_px;
    c->Pen->Color = clWhite;
    c->Pen->Mode = pmXor;
    c->Brush->Style = bsClear;
    // A large radius at a fine scale can exceed the range of int, where a plain cast from double
    // is undefined, hence the conversion through saturate_to_pixel.
    c->Ellipse(saturate_to_pixel(cx - r), saturate_to_pixel(cy - r), saturate_to_pixel(cx + r),
               saturate_to_pixel(cy + r));
    // The pen mode must be put back: the silver rectangle at the start of the next call sets
    // colour and style but not the mode, and would otherwise be outlined in XOR.
    c->Pen->Mode = pmCopy;
    Image2->Invalidate();
}

// Cancelling the file dialog leaves everything as it was. The bitmap is loaded into a local first,
// so the model is told about a file only after it has been read.
void TForm4::Button1Click(TObject*) {
    if (!model_ || !OpenPictureDialog1->Execute()) return;
    TBitmap picture;
    // An unreadable file throws here, before anything changed.
    picture.LoadFromFile(OpenPictureDialog1->FileName);
    // The model takes the transparency and background colour from the boxes.
    controls_to_fields();
    model_->picture_loaded(OpenPictureDialog1->FileName, picture);
    draw_bit_image();
}

// The model clears the picture first, because draw_bit_image decides from the working copy's
// pic_file whether anything is drawn on the silver ground.
void TForm4::Button2Click(TObject*) {
    if (!model_) return;
    model_->picture_cleared();
    draw_bit_image();
}

// Only the swatch changes. Its brush holds the background colour until the next
// controls_to_fields, for example on OK or when a picture is loaded.
void TForm4::Shape1MouseUp(TObject*, TMouseButton, TShiftState, int, int) {
    if (ColorDialog1->Execute()) Shape1->Brush->Color = ColorDialog1->Color;
}

// X and Y are pixels within Image2, the same coordinates in which draw_bit_image centres the
// picture on (80, 80). The redraw puts the outline where the offsets now place it.
void TForm4::Image2MouseUp(TObject*, TMouseButton, TShiftState, int X, int Y) {
    if (!model_) return;
    model_->picture_clicked(X, Y);
    draw_bit_image();
}
