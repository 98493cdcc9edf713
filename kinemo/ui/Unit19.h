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

class TForm19 : public platform::vcl::TForm {
public:
    explicit TForm19(platform::vcl::TComponent* Owner);

    // The world whose track the dialog edits; the creator sets it.
    WorldCore* world = nullptr;

    platform::vcl::TEdit* Edit1;  // name
    platform::vcl::TEdit* Edit2;  // end point 1
    platform::vcl::TEdit* Edit3;
    platform::vcl::TEdit* Edit4;  // end point 2, rectangular mode
    platform::vcl::TEdit* Edit5;
    platform::vcl::TEdit* Edit6;  // length, polar mode
    platform::vcl::TEdit* Edit7;  // angle in degrees, polar mode
    platform::vcl::TEdit* Edit8;  // sliding friction
    platform::vcl::TEdit* Edit9;  // static friction
    platform::vcl::TRadioButton* RadioButton1;
    platform::vcl::TRadioButton* RadioButton2;
    platform::vcl::TBitBtn* BitBtn1;
    platform::vcl::TBitBtn* BitBtn2;
    platform::vcl::TBitBtn* BitBtn3;
    platform::vcl::TMemo* Memo1;

    // The end points being edited.
    double x1 = 0;
    double y1 = 0;
    double x2 = 0;
    double y2 = 0;

    void FormActivate(platform::vcl::TObject* Sender);
    void BitBtn1Click(platform::vcl::TObject* Sender);
    void BitBtn3Click(platform::vcl::TObject* Sender);
    void RadioButton1Click(platform::vcl::TObject* Sender);
    void RadioButton2Click(platform::vcl::TObject* Sender);

private:
    double* track() const;
    void show_mode(bool polar);
    void show_rectangular(const std::string& x, const std::string& y);
    void show_polar();
    // Checks button without running its click.
    void select_shown_mode(platform::vcl::TRadioButton* button);
    // False after a refused number (reported, focus on its edit).
    bool to_polar();
    bool to_rectangular();
    bool take_track();
    // The mode switches ask for a number without naming the text; OK names it.
    std::optional<double> switch_number(platform::vcl::TEdit* edit);
    // Reads the boxes in order into the doubles, each as soon as it has passed; false at the
    // first that is no number, which `read` has reported.
    bool read_in_order(std::initializer_list<std::pair<platform::vcl::TEdit*, double*>> boxes,
                       std::optional<double> (TForm19::*read)(platform::vcl::TEdit*));
    std::optional<double> ok_number(platform::vcl::TEdit* edit);

    // The captions of the boxes one mode hides.
    platform::vcl::TLabel* end2_label = nullptr;
    platform::vcl::TLabel* length_label = nullptr;
    platform::vcl::TLabel* angle_label = nullptr;
    bool following_mode_ = false;
};

extern TForm19* Form19;
