#pragma once
// The variable editor "变量编辑器": lists the experiment's variables and adds, deletes and
// modifies them in the variable table of the world it edits, keeping the measurement
// bindings and the auxiliary points in step.

#include <string>

#include "kinemo/world/world.h"
#include "platform/vcl/buttons.h"
#include "platform/vcl/combobox.h"
#include "platform/vcl/edits.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/grids.h"
#include "platform/vcl/stdctrls.h"

class TBlForm : public vcl::TForm {
public:
    explicit TBlForm(vcl::TComponent* Owner);

    // The world whose tables the editor works on; the creator sets it (the main window
    // sets itself).
    WorldCore* world = nullptr;

    vcl::TLabel* Label1;
    vcl::TEdit* Edit1;  // new name
    vcl::TLabel* Label3;
    vcl::TEdit* Edit2;  // new initial value
    vcl::TLabel* Label4;
    vcl::TComboBox* ComboBox1;        // kind, not read
    vcl::TSpeedButton* SpeedButton1;  // add
    vcl::TSpeedButton* SpeedButton2;  // delete
    vcl::TStringGrid* StringGrid1;
    vcl::TLabel* Label6;
    vcl::TEdit* Edit3;  // name of the selected variable
    vcl::TLabel* Label7;
    vcl::TEdit* Edit4;  // its initial value
    vcl::TLabel* Label5;
    vcl::TEdit* Edit5;                // its note
    vcl::TSpeedButton* SpeedButton4;  // modify
    vcl::TSpeedButton* SpeedButton3;  // close

    void FormShow(vcl::TObject* Sender);
    void StringGrid1SelectCell(vcl::TObject* Sender, int ACol, int ARow, bool& CanSelect);
    void SpeedButton1Click(vcl::TObject* Sender);
    void SpeedButton2Click(vcl::TObject* Sender);
    void SpeedButton3Click(vcl::TObject* Sender);
    void SpeedButton4Click(vcl::TObject* Sender);

    bool is_number(const std::string& text) const;
    // Rows := count + 1: the header, then one row per variable.
    void fill_grid();

private:
    void refuse(const char* message, vcl::TEdit* focus);
};

extern TBlForm* BlForm;
