/*
 * Builds the simulator's main window in code and keeps its picture the size of the window. The
 * constructor creates the toolbar, scene image, status bar, timer, menus and three hidden labels,
 * connects events to the form's handlers and only then finishes construction. FormCreate spreads
 * the label fonts over the world's text tables and gives the image's bitmap to the scene drawing.
 * From then on FormResize adjusts that same bitmap and, once ready_flag is set, has the scene
 * redrawn into it.
 */
#include "kinemo/ui/Unit1.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "kinemo/render/font_fields.h"
#include "kinemo/render/scene_bitmaps.h"
#include "kinemo/ui/toolbar_glyphs.h"
#include "platform/vcl/application.h"
#include "platform/vcl/dialogs.h"

using namespace platform::vcl;

TForm1* Form1 = nullptr;

namespace {

constexpr int kToolbarHeight = 33;

// The form owns the button while the bar displays it. In the 33-pixel bar, top 4 plus height 25
// leaves 4 pixels below. Neighbours in a group stand 29 pixels apart, and a step of 39 opens a gap
// between groups.
TSpeedButton* make_button(TForm1* form, TPanel* bar, int left, ToolbarGlyph glyph,
                          const char* hint) {
    auto* b = new TSpeedButton(form);
    b->Parent = bar;
    b->Left = left;
    b->Top = 4;
    b->Width = 25;
    b->Height = 25;
    b->Flat = true;
    b->Hint = hint;
    b->ShowHint = true;
    paint_toolbar_glyph(glyph, b->Glyph);
    return b;
}

// These labels are never shown; they only carry a font. The height comes in positive and is stored
// negative, which in VCL means character height without the internal leading: 13 becomes -13.
TLabel* make_font_label(TForm1* form, const char* caption, TColor color, int height,
                        TFontStyles style) {
    auto* l = new TLabel(form);
    l->Parent = form;
    l->Visible = false;
    l->Caption = caption;
    l->Font->Name = "Arial";
    l->Font->Height = -height;
    l->Font->Color = color;
    l->Font->Style = style;
    return l;
}

}  // namespace

TForm1::TForm1(TComponent* Owner) : TForm(Owner) {
    Name = "Form1";
    BorderStyle = bsNone;
    WindowState = wsMaximized;
    Align = alClient;
    Color = clBlack;
    Font->Name = "Century Gothic";
    Font->Height = -16;
    Font->Color = clYellow;
    Font->Style = TFontStyles{fsBold, fsItalic};

    create_toolbar();

    Panel2 = new TPanel(this);
    Panel2->Parent = this;
    Panel2->Align = alClient;
    Panel2->BevelOuter = bvNone;
    Panel2->Color = clBlack;
    Panel2->Caption = "";

    Image1 = new TImage(Panel2);
    Image1->Parent = Panel2;
    Image1->Align = alClient;
    Image1->Cursor = crCross;

    StatusBar1 = new TStatusBar(this);
    StatusBar1->Parent = this;
    StatusBar1->Align = alBottom;
    // The bar keeps the system's font, not the form's yellow one.
    StatusBar1->ParentFont = false;
    StatusBar1->Font->Name = "MS Sans Serif";
    StatusBar1->Font->Height = -11;
    StatusBar1->Font->Color = clWindowText;
    StatusBar1->Font->Style = TFontStyles{};
    TStatusPanel* coords = StatusBar1->Panels->Add();
    coords->Text = "坐标:";
    coords->Width = 200;
    StatusBar1->Panels->Add()->Width = 50;

    Timer1 = new TTimer(this);
    Timer1->Interval = 1;  // ticks every 10 ms at the fastest
    Timer1->Enabled = true;
    // The flag is tested at each tick, not when the handler is set, so drive_ticks_by_hand works
    // at any later time. Timer1 can stay enabled meanwhile, since its enabled state also decides
    // whether manual ticks fire.
    Timer1->OnTimer = [this](TObject* Sender) {
        if (!hand_clock_) Timer1Timer(Sender);
    };

    PopupMenu1 = new TPopupMenu(this);
    MainMenu1 = new TMainMenu(this);
    Menu = MainMenu1;
    create_menus();

    Image1->OnMouseDown = [this](TObject* s, TMouseButton b, TShiftState sh, int x, int y) {
        Image1MouseDown(s, b, sh, x, y);
    };
    Image1->OnMouseMove = [this](TObject* s, TShiftState sh, int x, int y) {
        Image1MouseMove(s, sh, x, y);
    };
    Image1->OnMouseUp = [this](TObject* s, TMouseButton b, TShiftState sh, int x, int y) {
        Image1MouseUp(s, b, sh, x, y);
    };
    Image1->OnDblClick = [this](TObject* s) { Image1DblClick(s); };
    // The form implements both interfaces itself, so requests from event programs and image moves
    // after a deletion come back to its own overrides.
    services = this;
    image_sink = this;

    Label1 = make_font_label(this, "Label1", clAqua, 13, TFontStyles{fsItalic});
    Label2 = make_font_label(this, "随机数据和度量的字体", clWhite, 13, TFontStyles{});
    Label3 = make_font_label(this, "注释字体", clWhite, 16, TFontStyles{});

    OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
    OnShow = [this](TObject* Sender) { FormShow(Sender); };
    OnActivate = [this](TObject* Sender) { FormActivate(Sender); };
    OnResize = [this](TObject* Sender) { FormResize(Sender); };
    // This comes last because VCL fires OnCreate from here, and FormCreate already uses Image1,
    // SpeedButton1 and the three font labels.
    AfterConstruction();
}

TForm1::~TForm1() = default;

void TForm1::create_toolbar() {
    Panel1 = new TPanel(this);
    Panel1->Parent = this;
    Panel1->Align = alTop;
    Panel1->Height = kToolbarHeight;
    Panel1->Caption = "";

    SpeedButton8 = make_button(this, Panel1, 4, ToolbarGlyph::Settings, "实验设置");
    SpeedButton10 = make_button(this, Panel1, 33, ToolbarGlyph::LiveData, "实时数据输出");
    SpeedButton11 = make_button(this, Panel1, 62, ToolbarGlyph::Curves, "实验数据曲线");
    SpeedButton1 = make_button(this, Panel1, 101, ToolbarGlyph::Run, "运行实验");
    SpeedButton2 = make_button(this, Panel1, 130, ToolbarGlyph::Stop, "停止实验");
    SpeedButton3 = make_button(this, Panel1, 159, ToolbarGlyph::Pause, "暂停/继续");
    // A group index other than zero makes the button stay down when clicked. It is alone in its
    // group, so without AllowAllUp a second click could not release it.
    SpeedButton3->GroupIndex = 1;
    SpeedButton3->AllowAllUp = true;
    SpeedButton3->Enabled = false;
    SpeedButton5 = make_button(this, Panel1, 198, ToolbarGlyph::Exit, "退出");
    SpeedButton8->OnClick = [this](TObject* Sender) { SpeedButton8Click(Sender); };
    SpeedButton10->OnClick = [this](TObject* Sender) { N37Click(Sender); };
    SpeedButton11->OnClick = [this](TObject* Sender) { N39Click(Sender); };
    SpeedButton1->OnClick = [this](TObject* Sender) { SpeedButton1Click(Sender); };
    SpeedButton2->OnClick = [this](TObject* Sender) { SpeedButton2Click(Sender); };
    SpeedButton3->OnClick = [this](TObject* Sender) { SpeedButton3Click(Sender); };
    SpeedButton5->OnClick = [this](TObject* Sender) { N6Click(Sender); };

    Label4 = new TLabel(this);
    Label4->Parent = Panel1;
    Label4->Left = 556;
    Label4->Top = 8;
    Label4->AutoSize = false;
    Label4->Width = 121;
    Label4->Height = 18;
    Label4->Caption = "T";
    Label4->Transparent = false;
    Label4->Color = clSilver;
    Label4->Font->Name = "Arial";
    Label4->Font->Height = -16;
    Label4->Font->Color = clNavy;
    Label4->Font->Style = TFontStyles{fsBold};
    Label4->Visible = false;
}

void TForm1::FormCreate(TObject*) {
    const std::string exe = Application->ExeName;
    // For "/opt/sim/Lab.v2" the directory is "/opt/sim" and the title "Lab", because the name is
    // cut at its first dot. Without a slash the directory stays empty and the whole path counts as
    // the name.
    const std::size_t slash = exe.find_last_of('/');
    exe_dir = slash == std::string::npos ? std::string() : exe.substr(0, slash);
    std::string base = slash == std::string::npos ? exe : exe.substr(slash + 1);
    base = base.substr(0, base.find('.'));
    Application->Title = base;
    if (program_file.empty()) program_file = exe;

    const FontFields label_font = font_fields(*Label3->Font);
    for (ZHU_SHI& z : zhu_shi) apply_font_fields(label_font, z);
    FontFields block_font = label_font;
    // TColor keeps blue in its high byte: 16711680 is 0xFF0000. Text blocks differ from labels and
    // points in this colour alone.
    block_font.color = 16711680;  // pure blue
    for (ZHU_SHI_S& z : zhu_shi_s) apply_font_fields(block_font, z);
    for (GU_DING_DIAN& g : gu_ding_dian) apply_font_fields(label_font, g);

    for (TBitmap*& b : obj_bitmap) {
        if (!b) b = new TBitmap;
        b->PixelFormat = pf32bit;
    }
    dbl_guard = 0;
    for (ZHU_SHI_S& z : zhu_shi_s) z.lines.clear();

    // The scene draws into the picture with the hidden labels' fonts.
    set_picture(Image1->Picture->Bitmap);
    // Assign copies the font settings, so a later change to a label's font reaches the scene only
    // if it is assigned again.
    label1_font.Assign(static_cast<TFont*>(Label1->Font));
    label2_font.Assign(static_cast<TFont*>(Label2->Font));
    label3_font.Assign(static_cast<TFont*>(Label3->Font));
    speedbutton1_font.Assign(static_cast<TFont*>(SpeedButton1->Font));
    label2_height = Label2->Height;
}

void TForm1::FormShow(TObject*) { init_allbl(); }

void TForm1::FormResize(TObject*) {
    // At a width of 1024 the time label starts at 874 and, being 121 wide, ends at 995.
    Label4->Left = Width - 150;
    if (Panel1->Visible) {
        Image1->Update();
        Image1->Height = Height - kToolbarHeight;
        Image1->Width = Width;
    }
    TBitmap* picture = Image1->Picture->Bitmap;
    // Compared before the picture takes its new size; afterwards both sides would be equal and
    // growth would go unnoticed. The fill covers the whole picture, not just the added strip.
    const bool grew = Image1->Width > picture->Width || Image1->Height > picture->Height;
    picture->Width = Image1->Width;
    picture->Height = Image1->Height;
    // New pixels take the background colour rather than a new bitmap's white; a scene
    // rebuild paints over them.
    if (grew) {
        picture->Canvas->Brush->Color = bg_color;
        picture->Canvas->Brush->Style = bsSolid;
        picture->Canvas->FillRect(Rect(0, 0, picture->Width, picture->Height));
    }
    form_width = Width;
    form_height = Height;
    // Until ready_flag is set, a resize only adapts the bitmap and the stored sizes.
    if (ready_flag) redraw_scene();
    Image1->Invalidate();
}

// While running only the static layer is redrawn; stopped, the whole scene is rebuilt.
void TForm1::redraw_scene() {
    if (run_flag)
        deal_going_pic();
    else
        prepar_obj();
}

void TForm1::prepar_window() {
    Caption = file_name;
    Color = bg_color;
    Panel2->Color = bg_color;
}

void TForm1::report_scene_error(const std::string& text) {
    Application->MessageBox(text, Application->Title, MB_OK);
}

void TForm1::move_images_down(int from) {
    if (from < 0 || from >= kMaxObj) return;
    // With from = 2, image 3 moves to slot 2, image 4 to slot 3 and so on, while the old image 2
    // lands in the last slot. Rotating the pointers keeps each bitmap in the table exactly once,
    // so none is lost or shared. The bitmap that moved last keeps its old pixels.
    std::rotate(obj_bitmap + from, obj_bitmap + from + 1, obj_bitmap + kMaxObj);
}
