#pragma once
// "运动对象设置": the object editor's window over ObjectEditorModel, which
// holds the working copy, the checks and the images; this form mirrors its
// controls into the model's fields.

#include <memory>

#include "kinemo/render/object_editor_model.h"
#include "platform/vcl/bitbtn.h"
#include "platform/vcl/button.h"
#include "platform/vcl/checkbox.h"
#include "platform/vcl/colordialog.h"
#include "platform/vcl/edits.h"
#include "platform/vcl/extctrls.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/shape.h"
#include "platform/vcl/stdctrls.h"

class TForm4 : public vcl::TForm {
public:
  explicit TForm4(vcl::TComponent *Owner);

  // The scene whose selected object the editor edits; the creator sets it
  // before use.
  void set_scene(SceneCore *scene);
  ObjectEditorModel *model() const { return model_.get(); }

  // Edit[n] is Editn (1 to 26).
  vcl::TEdit *Edit[27]{};
  vcl::TCheckBox *CheckBox1;
  vcl::TCheckBox *CheckBox2;
  vcl::TCheckBox *CheckBox3;
  vcl::TCheckBox *CheckBox5;
  vcl::TCheckBox *CheckBox11;
  // Check boxes stand in for the radio buttons until the VCL has them.
  vcl::TCheckBox *RadioButton1;
  vcl::TCheckBox *RadioButton3;
  vcl::TCheckBox *RadioButton5;
  vcl::TPanel *Panel1;
  vcl::TPanel *Panel2;
  vcl::TPanel *Panel3;
  vcl::TPanel *Panel4;
  vcl::TPanel *PageControl1; // stands in for the page control
  vcl::TLabel *Label59;
  vcl::TImage *Image1;
  vcl::TShape *Shape1;
  vcl::TBitBtn *BitBtn1;
  vcl::TBitBtn *BitBtn2;
  vcl::TBitBtn *BitBtn3;
  vcl::TColorDialog *ColorDialog1;

  void FormActivate(vcl::TObject *Sender);
  void BitBtn2Click(vcl::TObject *Sender);
  void BitBtn1Click(vcl::TObject *Sender);
  void BitBtn3Click(vcl::TObject *Sender);
  void CheckBox2Click(vcl::TObject *Sender);

private:
  void show_report(const EditorReport &r);
  void fields_to_controls();
  void controls_to_fields();

  std::unique_ptr<ObjectEditorModel> model_;
  bool filling_ = false;
};

extern TForm4 *Form4;
