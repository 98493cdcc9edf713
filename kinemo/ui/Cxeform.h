#pragma once
// The program editor "程序编辑器": reads and edits one event program, inserts statement
// templates, function names and variable names at the caret. It is also the program-error
// dialog: the caller puts the failing line into the caption and reads back whether the user
// asked to stop the experiment.

#include <string>
#include <vector>

#include "kinemo/world/world.h"
#include "platform/vcl/bitbtn.h"
#include "platform/vcl/buttons.h"
#include "platform/vcl/combobox.h"
#include "platform/vcl/extctrls.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/grids.h"
#include "platform/vcl/memo.h"
#include "platform/vcl/splitter.h"

class TBlForm;

class TGcForm : public platform::vcl::TForm {
public:
    explicit TGcForm(platform::vcl::TComponent* Owner);

    // The world whose tables the editor works on, and the variable editor BitBtn1 opens
    // (the global BlForm when not set); the creator sets them.
    WorldCore* world = nullptr;
    TBlForm* var_editor = nullptr;

    platform::vcl::TStringGrid* StringGrid1;
    platform::vcl::TSplitter* Splitter1;
    platform::vcl::TPanel* Panel1;
    platform::vcl::TPanel* Panel2;              // the insertion bar
    platform::vcl::TSpeedButton* SpeedButton1;  // 判断
    platform::vcl::TSpeedButton* SpeedButton3;  // 循环
    platform::vcl::TComboBox* ComboBox1;        // mathematical functions
    platform::vcl::TComboBox* ComboBox2;        // statements
    platform::vcl::TBitBtn* BitBtn1;            // the variable editor
    platform::vcl::TMemo* Memo1;                // the program text
    platform::vcl::TPanel* Panel3;
    platform::vcl::TSpeedButton* SpeedButton2;  // 停止
    platform::vcl::TSpeedButton* SpeedButton4;  // 确定
    platform::vcl::TSpeedButton* SpeedButton5;  // 取消
    platform::vcl::TMemo* Memo2;                // hidden staging area of insertions

    int cx_index = 0;       // the program shown and edited
    std::string err_text;   // caption suffix of the error dialog
    int err_line = 0;       // the failing line as the caller passes it
    bool stop_req = false;  // closed with 停止

    void FormShow(platform::vcl::TObject* Sender);
    void FormClose(platform::vcl::TObject* Sender, platform::vcl::TCloseAction& Action);
    void SpeedButton1Click(platform::vcl::TObject* Sender);
    void SpeedButton2Click(platform::vcl::TObject* Sender);
    void SpeedButton3Click(platform::vcl::TObject* Sender);
    void SpeedButton4Click(platform::vcl::TObject* Sender);
    void SpeedButton5Click(platform::vcl::TObject* Sender);
    void ComboBox1Click(platform::vcl::TObject* Sender);
    void ComboBox2Click(platform::vcl::TObject* Sender);
    void StringGrid1SelectCell(platform::vcl::TObject* Sender, int ACol, int ARow, bool& CanSelect);
    void BitBtn1Click(platform::vcl::TObject* Sender);

    // The error dialog of a failed run of program cx at line (from 0): shows it modally
    // and returns whether the user asked to stop.
    bool show_error(int cx, int line);
    // Grid rows := count + 1: the header, then one row per variable.
    void fill_grid();
    // Puts the lines, each with a line break, at Memo1's caret through the clipboard.
    void insert_lines(const std::vector<std::string>& lines);

private:
    // cx_index names one of the 110 programs; another index shows and stores nothing.
    bool valid_program() const;
};

// The statement templates, three lines each.
const std::vector<std::string>& if_template();
const std::vector<std::string>& loop_template();

extern TGcForm* GcForm;
