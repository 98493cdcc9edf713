#pragma once
// "直线型轨道设置": the name, end points and friction of the straight track sel_index, edited
// in the world's list_TB; the end points as two points or as a length and an angle.

#include <initializer_list>
#include <optional>
#include <string>
#include <utility>

#include "kinemo/world/world.h"
#include "platform/vcl/bitbtn.h"
#include "platform/vcl/edits.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/memo.h"
#include "platform/vcl/radiobutton.h"
#include "platform/vcl/stdctrls.h"

class TForm19 : public vcl::TForm {
public:
    explicit TForm19(vcl::TComponent* Owner);

    // The world whose track the dialog edits; the creator sets it.
    WorldCore* world = nullptr;

    vcl::TEdit* Edit1;  // name
    vcl::TEdit* Edit2;  // end point 1
    vcl::TEdit* Edit3;
    vcl::TEdit* Edit4;  // end point 2, rectangular mode
    vcl::TEdit* Edit5;
    vcl::TEdit* Edit6;  // length, polar mode
    vcl::TEdit* Edit7;  // angle in degrees, polar mode
    vcl::TEdit* Edit8;  // sliding friction
    vcl::TEdit* Edit9;  // static friction
    vcl::TRadioButton* RadioButton1;
    vcl::TRadioButton* RadioButton2;
    vcl::TBitBtn* BitBtn1;
    vcl::TBitBtn* BitBtn2;
    vcl::TBitBtn* BitBtn3;
    vcl::TMemo* Memo1;

    // The end points being edited.
    double x1 = 0;
    double y1 = 0;
    double x2 = 0;
    double y2 = 0;

    void FormActivate(vcl::TObject* Sender);
    void BitBtn1Click(vcl::TObject* Sender);
    void BitBtn3Click(vcl::TObject* Sender);
    void RadioButton1Click(vcl::TObject* Sender);
    void RadioButton2Click(vcl::TObject* Sender);

private:
    double* track() const;
    void show_mode(bool polar);
    void show_rectangular(const std::string& x, const std::string& y);
    void show_polar();
    // Checks button without running its click.
    void select_shown_mode(vcl::TRadioButton* button);
    // False after a refused number (reported, focus on its edit).
    bool to_polar();
    bool to_rectangular();
    bool take_track();
    // The mode switches ask for a number without naming the text; OK names it.
    std::optional<double> switch_number(vcl::TEdit* edit);
    // Reads the boxes in order into the doubles, each as soon as it has passed; false at the
    // first that is no number, which `read` has reported.
    bool read_in_order(std::initializer_list<std::pair<vcl::TEdit*, double*>> boxes,
                       std::optional<double> (TForm19::*read)(vcl::TEdit*));
    std::optional<double> ok_number(vcl::TEdit* edit);

    // The captions of the boxes one mode hides.
    vcl::TLabel* end2_label = nullptr;
    vcl::TLabel* length_label = nullptr;
    vcl::TLabel* angle_label = nullptr;
    bool following_mode_ = false;
};

extern TForm19* Form19;
