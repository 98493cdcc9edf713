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

class TBlForm : public platform::vcl::TForm {
public:
    explicit TBlForm(platform::vcl::TComponent* Owner);

    // The world whose tables the editor works on; the creator sets it (the main window
    // sets itself).
    WorldCore* world = nullptr;

    platform::vcl::TLabel* Label1;
    platform::vcl::TEdit* Edit1;  // new name
    platform::vcl::TLabel* Label3;
    platform::vcl::TEdit* Edit2;  // new initial value
    platform::vcl::TLabel* Label4;
    platform::vcl::TComboBox* ComboBox1;        // kind, not read
    platform::vcl::TSpeedButton* SpeedButton1;  // add
    platform::vcl::TSpeedButton* SpeedButton2;  // delete
    platform::vcl::TStringGrid* StringGrid1;
    platform::vcl::TLabel* Label6;
    platform::vcl::TEdit* Edit3;  // name of the selected variable
    platform::vcl::TLabel* Label7;
    platform::vcl::TEdit* Edit4;  // its initial value
    platform::vcl::TLabel* Label5;
    platform::vcl::TEdit* Edit5;                // its note
    platform::vcl::TSpeedButton* SpeedButton4;  // modify
    platform::vcl::TSpeedButton* SpeedButton3;  // close

    void FormShow(platform::vcl::TObject* Sender);
    void StringGrid1SelectCell(platform::vcl::TObject* Sender, int ACol, int ARow, bool& CanSelect);
    void SpeedButton1Click(platform::vcl::TObject* Sender);
    void SpeedButton2Click(platform::vcl::TObject* Sender);
    void SpeedButton3Click(platform::vcl::TObject* Sender);
    void SpeedButton4Click(platform::vcl::TObject* Sender);

    bool is_number(const std::string& text) const;
    // Rows := count + 1: the header, then one row per variable.
    void fill_grid();

private:
    void refuse(const char* message, platform::vcl::TEdit* focus);
};

extern TBlForm* BlForm;

// The variable table in a grid, the header row first: number, name, note, a value, the
// variable type and the value type. The variable editor shows the initial values, the program
// editor the current ones.
enum class VariableGridValue { kInitial, kCurrent };
void fill_variable_grid(platform::vcl::TStringGrid* grid, const ProgramTables::allbl& table,
                        VariableGridValue shown);
