#include "kinemo/ui/Unit4.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "kinemo/ui/Unit20.h"
#include "kinemo/ui/Unit22.h"
#include "kinemo/world/number_text.h"
#include "platform/vcl/application.h"
#include "platform/vcl/dialogs.h"

using namespace vcl;

TForm4* Form4 = nullptr;

namespace {

TEdit* make_edit(TWinControl* parent, TComponent* owner, int left, int top) {
    auto* e = new TEdit(owner);
    e->Parent = parent;
    e->SetBounds(left, top, 90, 22);
    return e;
}

TCheckBox* make_check(TWinControl* parent, TComponent* owner, int left, int top,
                      const char* caption) {
    auto* c = new TCheckBox(owner);
    c->Parent = parent;
    c->SetBounds(left, top, 150, 17);
    c->Caption = caption;
    return c;
}

TRadioButton* make_radio(TWinControl* parent, TComponent* owner, int left, int top,
                         const char* caption) {
    auto* r = new TRadioButton(owner);
    r->Parent = parent;
    r->SetBounds(left, top, 113, 17);
    r->Caption = caption;
    return r;
}

TGroupBox* make_group(TForm* form, int top) {
    auto* g = new TGroupBox(form);
    g->Parent = form;
    g->SetBounds(8, top, 260, 21);
    return g;
}

TScrollBar* make_colour_bar(TWinControl* parent, TComponent* owner, int top, int position) {
    auto* b = new TScrollBar(owner);
    b->Parent = parent;
    b->SetBounds(40, top, 160, 16);
    b->Max = 255;
    b->Position = position;
    return b;
}

TPanel* make_area(TForm* form) {
    auto* p = new TPanel(form);
    p->Parent = form;
    p->SetBounds(440, 8, 216, 300);
    return p;
}

TTabSheet* make_sheet(TPageControl* pages, TComponent* owner, const char* caption) {
    auto* s = new TTabSheet(owner);
    s->PageControl = pages;
    s->Caption = caption;
    return s;
}

TButton* make_button(TWinControl* parent, TComponent* owner, int left, const char* caption) {
    auto* b = new TButton(owner);
    b->Parent = parent;
    b->SetBounds(left, 172, 90, 25);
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

TForm4::TForm4(TComponent* Owner) : TForm(Owner) {
    Name = "Form4";
    Caption = "运动对象设置";
    BorderStyle = bsSingle;
    Position = poScreenCenter;
    ClientWidth = 664;
    ClientHeight = 380;
    Font->Name = "宋体";
    Font->Height = -14;
    Font->Charset = 134;  // GB2312

    for (int n = 1; n <= 15; ++n) Edit[n] = make_edit(this, this, 90 + (n % 2) * 170, 8 + n * 20);
    PageControl1 = new TPageControl(this);
    PageControl1->Parent = this;
    PageControl1->SetBounds(440, 8, 216, 300);
    TabSheet1 = make_sheet(PageControl1, this, "使用小球");
    TabSheet2 = make_sheet(PageControl1, this, "使用贴图");
    Panel2 = make_area(this);
    Panel3 = make_area(this);
    Panel4 = make_area(this);
    for (int n = 16; n <= 18; ++n) Edit[n] = make_edit(Panel2, this, 110, (n - 15) * 30);
    for (int n = 19; n <= 22; ++n) Edit[n] = make_edit(Panel3, this, 110, (n - 18) * 30);
    for (int n = 23; n <= 26; ++n) Edit[n] = make_edit(Panel4, this, 110, (n - 21) * 30);
    Edit[18]->Visible = false;
    Panel1 = new TPanel(this);
    Panel1->Parent = this;
    Panel1->SetBounds(8, 300, 420, 36);
    GroupBox1 = make_group(this, 138);
    RadioButton1 = make_radio(GroupBox1, this, 0, 2, "直角坐标方式");
    RadioButton2 = make_radio(GroupBox1, this, 120, 2, "极坐标方式");
    GroupBox2 = make_group(this, 218);
    RadioButton3 = make_radio(GroupBox2, this, 0, 2, "直角坐标方式");
    RadioButton4 = make_radio(GroupBox2, this, 120, 2, "极坐标方式");
    RadioButton5 = make_radio(Panel4, this, 8, 8, "左边");
    RadioButton6 = make_radio(Panel4, this, 100, 8, "右边");
    RadioButton1->Checked = true;
    RadioButton3->Checked = true;
    RadioButton5->Checked = true;
    CheckBox1 = make_check(this, this, 8, 270, "显示运动轨迹");
    CheckBox2 = make_check(this, this, 200, 270, "进行闪照处理");
    CheckBox3 = make_check(Panel2, this, 8, 130, "固定在对象上");
    CheckBox5 = make_check(Panel1, this, 200, 8, "闪照点显示时间");
    CheckBox11 = make_check(TabSheet2, this, 8, 204, "背景透明");
    Label59 = new TLabel(this);
    Label59->Parent = this;
    Label59->SetBounds(90, 120, 200, 17);
    Label59->Caption = "（相对斜面的速度 Vx）";
    Label59->Visible = false;
    Image1 = new TImage(this);
    Image1->Parent = TabSheet1;
    Image1->SetBounds(8, 8, 117, 90);
    ScrollBar1 = make_colour_bar(TabSheet1, this, 110, 100);
    ScrollBar2 = make_colour_bar(TabSheet1, this, 134, 255);
    ScrollBar3 = make_colour_bar(TabSheet1, this, 158, 100);
    Image2 = new TImage(this);
    Image2->Parent = TabSheet2;
    Image2->SetBounds(8, 8, 160, 160);
    Image2->Center = true;
    Button1 = make_button(TabSheet2, this, 8, "加载贴图");
    Button2 = make_button(TabSheet2, this, 104, "清除贴图");
    Shape1 = new TShape(this);
    Shape1->Parent = TabSheet2;
    Shape1->SetBounds(100, 228, 40, 17);
    BitBtn1 = make_bitbtn(this, 392, "删除");
    BitBtn1->Visible = false;
    BitBtn2 = make_bitbtn(this, 480, "确定");
    BitBtn3 = make_bitbtn(this, 568, "取消");
    BitBtn3->ModalResult = mrCancel;
    Button3 = make_button(this, this, 8, "动态显示高级设置");
    Button3->SetBounds(8, 342, 140, 25);
    Button4 = make_button(this, this, 156, "为参数定义变量");
    Button4->SetBounds(156, 342, 140, 25);
    Button5 = make_button(Panel1, this, 300, "闪照高级设置");
    Button5->SetBounds(310, 6, 104, 25);
    ColorDialog1 = new TColorDialog(this);
    OpenPictureDialog1 = new TOpenPictureDialog(this);
    OpenPictureDialog1->Filter = "Bitmaps (*.bmp)|*.bmp";
    OpenPictureDialog1->InitialDir = ".";

    OnActivate = [this](TObject* Sender) { FormActivate(Sender); };
    BitBtn1->OnClick = [this](TObject* Sender) { BitBtn1Click(Sender); };
    BitBtn2->OnClick = [this](TObject* Sender) { BitBtn2Click(Sender); };
    BitBtn3->OnClick = [this](TObject* Sender) { BitBtn3Click(Sender); };
    CheckBox2->OnClick = [this](TObject* Sender) { CheckBox2Click(Sender); };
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

void TForm4::set_scene(SceneCore* scene) {
    model_ = std::make_unique<ObjectEditorModel>(*scene);
    model_->report = [this](const EditorReport& r) { show_report(r); };
    model_->confirm_delete = [] {
        return Application->MessageBox("确定删除选定的运动对象？", "提示", MB_OKCANCEL) == IDOK;
    };
}

void TForm4::show_report(const EditorReport& r) {
    if (r.style == EditorReport::kPlain)
        ShowMessage(r.text);
    else
        Application->MessageBox(r.text, "提示",
                                r.style == EditorReport::kHint ? MB_OKCANCEL : MB_OK);
    if (r.focus > 0 && r.focus <= 26) Edit[r.focus]->SetFocus();
}

void TForm4::fields_to_controls(bool radios) {
    const ObjectEditorFields& f = model_->fields;
    const ObjectEditorLayout& l = model_->layout;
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
    Edit[6]->Visible = f.velocity_rect;
    Edit[7]->Visible = f.velocity_rect && l.edit7;
    Edit[11]->Visible = !f.velocity_rect && l.edit11;
    Edit[12]->Visible = !f.velocity_rect && l.edit12;
    Edit[8]->Visible = Edit[9]->Visible = f.force_rect;
    Edit[13]->Visible = Edit[14]->Visible = !f.force_rect;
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
    CheckBox2Click(this);
}

void TForm4::controls_to_fields() {
    ObjectEditorFields& f = model_->fields;
    for (int n = 1; n <= 26; ++n) f.edit[n] = Edit[n]->Text;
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
    if (!model_) return;
    model_->activate();
    fields_to_controls();
    if (model_->fields.picture_page) {
        Image2->Picture->Bitmap->Assign(&model_->pic_bmp);
    } else {
        TCanvas* c = Image2->Canvas;
        c->Pen->Color = clSilver;
        c->Brush->Color = clSilver;
        c->Brush->Style = bsSolid;
        c->Rectangle(0, 0, 166, 166);
    }
}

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

void TForm4::BitBtn3Click(TObject*) {
    if (model_ && model_->cancel()) ModalResult = mrOk;
}

void TForm4::ScrollBar1Change(TObject*) {
    if (filling_ || !model_) return;
    controls_to_fields();
    model_->draw_ball(0);
    Image1->Picture->Bitmap->Assign(&model_->image1);
}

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
    fields_to_controls(false);
}

void TForm4::RadioButton1Click(TObject*) { switch_boxes(&ObjectEditorModel::velocity_to_rect); }

void TForm4::RadioButton2Click(TObject*) { switch_boxes(&ObjectEditorModel::velocity_to_polar); }

void TForm4::RadioButton3Click(TObject*) { switch_boxes(&ObjectEditorModel::force_to_rect); }

void TForm4::RadioButton4Click(TObject*) { switch_boxes(&ObjectEditorModel::force_to_polar); }

void TForm4::CheckBox2Click(TObject*) {
    if (filling_) return;
    const bool on = CheckBox2->Checked;
    Edit[15]->Enabled = on;
    CheckBox5->Enabled = on;
    Button5->Enabled = on;
}

// The option dialogs keep only their check boxes; this dialog's OK stores them.
void TForm4::Button3Click(TObject*) {
    if (display_options == nullptr || !model_) return;
    S_OBJ options;
    std::copy(std::begin(model_->fields.show_opt), std::end(model_->fields.show_opt),
              options.show_opt);
    display_options->Panel1->Visible = model_->layout.force_panels;
    display_options->Panel2->Visible = model_->layout.force_panels;
    display_options->load(options);
    display_options->ShowModal();
    display_options->store(options);
    std::copy(std::begin(options.show_opt), std::end(options.show_opt),
              model_->fields.show_opt);
}

void TForm4::Button5Click(TObject*) {
    if (flash_options == nullptr || !model_) return;
    S_OBJ options;
    std::copy(std::begin(model_->fields.flash_opt), std::end(model_->fields.flash_opt),
              options.flash_opt);
    flash_options->Panel1->Visible = model_->layout.force_panels;
    flash_options->Panel2->Visible = model_->layout.force_panels;
    flash_options->load(options);
    flash_options->ShowModal();
    flash_options->store(options);
    std::copy(std::begin(options.flash_opt), std::end(options.flash_opt),
              model_->fields.flash_opt);
}

// The binding dialog writes the object's bindings itself.
void TForm4::Button4Click(TObject*) {
    if (bindings != nullptr) bindings->ShowModal();
}

void TForm4::draw_bit_image() {
    TCanvas* c = Image2->Canvas;
    c->Pen->Color = clSilver;
    c->Pen->Style = psSolid;
    c->Brush->Color = clSilver;
    c->Brush->Style = bsSolid;
    c->Rectangle(0, 0, 166, 166);
    Image2->Picture->Bitmap->SetSize(160, 160);
    c = Image2->Canvas;
    const S_OBJ& o = model_->edit_obj;
    if (o.pic_file.empty()) {
        Image2->Invalidate();
        return;
    }
    TBitmap& pic = model_->pic_bmp;
    c->Draw(80 - pic.Width / 2, 80 - pic.Height / 2, &pic);
    // The object's outline around its centre within the picture; XOR keeps it visible on any
    // picture.
    const double cx = 80 - (model_->pic_w / 2 + o.img_left);
    const double cy = 80 - (model_->pic_h / 2 + o.img_top);
    const double r = o.radius / model_->scene.m_per_px;
    c->Pen->Color = clWhite;
    c->Pen->Mode = pmXor;
    c->Brush->Style = bsClear;
    c->Ellipse(static_cast<int>(cx - r), static_cast<int>(cy - r), static_cast<int>(cx + r),
               static_cast<int>(cy + r));
    c->Pen->Mode = pmCopy;
    Image2->Invalidate();
}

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

void TForm4::Button2Click(TObject*) {
    if (!model_) return;
    model_->picture_cleared();
    draw_bit_image();
}

void TForm4::Shape1MouseUp(TObject*, TMouseButton, TShiftState, int, int) {
    if (ColorDialog1->Execute()) Shape1->Brush->Color = ColorDialog1->Color;
}

void TForm4::Image2MouseUp(TObject*, TMouseButton, TShiftState, int X, int Y) {
    if (!model_) return;
    model_->picture_clicked(X, Y);
    draw_bit_image();
}
