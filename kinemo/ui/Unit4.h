#pragma once
// "运动对象设置": the object editor's window over ObjectEditorModel, which
// holds the working copy, the checks and the images; this form mirrors its
// controls into the model's fields.

#include <array>
#include <memory>
#include <vector>

#include "kinemo/ui/object_editor_model.h"
#include "platform/vcl/bitbtn.h"
#include "platform/vcl/button.h"
#include "platform/vcl/checkbox.h"
#include "platform/vcl/colordialog.h"
#include "platform/vcl/edits.h"
#include "platform/vcl/extctrls.h"
#include "platform/vcl/extdlgs.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/groupbox.h"
#include "platform/vcl/pagectrl.h"
#include "platform/vcl/radiobutton.h"
#include "platform/vcl/scrollbar.h"
#include "platform/vcl/shape.h"
#include "platform/vcl/stdctrls.h"

class TForm4_dt;
class TForm4_sz;

class TForm4 : public platform::vcl::TForm {
public:
    explicit TForm4(platform::vcl::TComponent* Owner);

    // The scene whose selected object the editor edits; the creator sets it
    // before use.
    void set_scene(SceneCore* scene);
    ObjectEditorModel* model() const { return model_.get(); }

    // Edit[n] is Editn (1 to 26).
    platform::vcl::TEdit* Edit[27]{};
    platform::vcl::TCheckBox* CheckBox1;
    platform::vcl::TCheckBox* CheckBox2;
    platform::vcl::TCheckBox* CheckBox3;
    platform::vcl::TCheckBox* CheckBox5;
    platform::vcl::TCheckBox* CheckBox11;
    // Velocity, force and incline side: each pair has a parent of its own, so
    // that the pairs do not uncheck one another.
    platform::vcl::TRadioButton* RadioButton1;  // velocity rectangular
    platform::vcl::TRadioButton* RadioButton2;  // velocity polar
    platform::vcl::TRadioButton* RadioButton3;  // force rectangular
    platform::vcl::TRadioButton* RadioButton4;  // force polar
    platform::vcl::TRadioButton* RadioButton5;  // incline to the left
    platform::vcl::TRadioButton* RadioButton6;
    platform::vcl::TGroupBox* GroupBox1;    // velocity
    platform::vcl::TGroupBox* GroupBox2;    // force
    platform::vcl::TScrollBar* ScrollBar1;  // red
    platform::vcl::TScrollBar* ScrollBar2;  // green
    platform::vcl::TScrollBar* ScrollBar3;  // blue
    platform::vcl::TPanel* Panel1;
    platform::vcl::TPanel* Panel2;
    platform::vcl::TPanel* Panel3;
    platform::vcl::TPanel* Panel4;
    platform::vcl::TPageControl* PageControl1;
    platform::vcl::TTabSheet* TabSheet1;  // "使用小球"
    platform::vcl::TTabSheet* TabSheet2;  // "使用贴图"
    platform::vcl::TLabel* Label59;
    platform::vcl::TImage* Image1;
    platform::vcl::TImage* Image2;  // picture preview, 160 x 160
    platform::vcl::TButton* Button1;
    platform::vcl::TButton* Button2;
    platform::vcl::TShape* Shape1;
    platform::vcl::TBitBtn* BitBtn1;
    platform::vcl::TBitBtn* BitBtn2;
    platform::vcl::TBitBtn* BitBtn3;
    platform::vcl::TColorDialog* ColorDialog1;
    platform::vcl::TOpenPictureDialog* OpenPictureDialog1;
    platform::vcl::TButton* Button3;  // 动态显示高级设置
    platform::vcl::TButton* Button4;  // 为参数定义变量
    platform::vcl::TButton* Button5;  // 闪照高级设置

    // The dialogs the three buttons open; the creator sets them.
    TForm4_dt* display_options = nullptr;
    TForm4_sz* flash_options = nullptr;
    platform::vcl::TForm* bindings = nullptr;

    void FormActivate(platform::vcl::TObject* Sender);
    void BitBtn2Click(platform::vcl::TObject* Sender);
    void BitBtn1Click(platform::vcl::TObject* Sender);
    void BitBtn3Click(platform::vcl::TObject* Sender);
    void CheckBox2Click(platform::vcl::TObject* Sender);
    void CheckBox11Click(platform::vcl::TObject* Sender);
    void Edit2Change(platform::vcl::TObject* Sender);
    void Edit10Change(platform::vcl::TObject* Sender);
    void ScrollBar1Change(platform::vcl::TObject* Sender);
    void RadioButton1Click(platform::vcl::TObject* Sender);
    void RadioButton2Click(platform::vcl::TObject* Sender);
    void RadioButton3Click(platform::vcl::TObject* Sender);
    void RadioButton4Click(platform::vcl::TObject* Sender);
    void Button1Click(platform::vcl::TObject* Sender);
    void Button2Click(platform::vcl::TObject* Sender);
    void Button3Click(platform::vcl::TObject* Sender);
    void Button4Click(platform::vcl::TObject* Sender);
    void Button5Click(platform::vcl::TObject* Sender);
    void Shape1MouseUp(platform::vcl::TObject* Sender, platform::vcl::TMouseButton Button,
                       platform::vcl::TShiftState Shift, int X, int Y);
    void Image2MouseUp(platform::vcl::TObject* Sender, platform::vcl::TMouseButton Button,
                       platform::vcl::TShiftState Shift, int X, int Y);

private:
    // A label that belongs to Edit[edit] (0: to no box) and is shown with it.
    platform::vcl::TLabel* label_for(int edit, platform::vcl::TWinControl* parent, int left,
                                     int top, const char* caption);
    // Editn on a kind's panel with its caption and unit (nullptr: the caption above the box).
    void panel_row(int edit, platform::vcl::TWinControl* panel, int top, const char* caption,
                   const char* unit, int width = 80);
    // The boxes of a velocity or force: Vx/Vy beside the rectangular button, magnitude and
    // angle beside the polar one.
    void vector_rows(platform::vcl::TGroupBox* group, platform::vcl::TRadioButton*& rect,
                     platform::vcl::TRadioButton*& polar, std::array<int, 4> edits,
                     std::array<const char*, 4> names, const char* unit);
    void show_report(const EditorReport& r);
    // radios false: a mode switch keeps the buttons as the user left them,
    // even when the model refused the switch.
    void fields_to_controls(bool radios = true);
    void controls_to_fields();
    void switch_boxes(bool (ObjectEditorModel::*convert)());
    // Draw_bit_image: the picture centred in Image2 with the object's outline over it.
    void draw_bit_image();

    std::unique_ptr<ObjectEditorModel> model_;
    std::vector<platform::vcl::TLabel*> edit_labels_[27];
    bool filling_ = false;
    int sub_dialogs_ = 0;  // dialogs of its own open over it
};

extern TForm4* Form4;
