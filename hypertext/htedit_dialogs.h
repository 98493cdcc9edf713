#pragma once
// The page editor's questions (htedit_seams.h) answered by its own dialogs: each Props
// struct preset into its dialog's fields and read back after OK. The presets and reads are
// apart from the runs so each direction can be checked without showing a dialog. The tool
// window and the symbol table the editor makes are in htedit.h (create_format_toolbar,
// create_symbol_dialog).

#include <string>
#include <vector>

#include "hypertext/htdlg_hotlink.h"
#include "hypertext/htdlg_objects.h"
#include "hypertext/htdlg_props.h"
#include "hypertext/htedit_seams.h"

namespace hypertext {

// The true/false dialog's mode for one of the editor's three uses.
int true_false_mode_of(CheckMode mode);

void preset_dialog(CPictureDlg& dlg, const PictureProps& props);
void read_dialog(const CPictureDlg& dlg, PictureProps& props);
void preset_dialog(CFormulaDlg& dlg, const FormulaProps& props);
void read_dialog(const CFormulaDlg& dlg, FormulaProps& props);
void preset_dialog(CEditBoxDlg& dlg, const EditBoxProps& props);
void read_dialog(const CEditBoxDlg& dlg, EditBoxProps& props);
void preset_dialog(CTrueFalseDlg& dlg, const CheckProps& props);
void read_dialog(const CTrueFalseDlg& dlg, CheckProps& props);
void preset_dialog(CChoiceDlg& dlg, const ChoiceProps& props);
void read_dialog(const CChoiceDlg& dlg, ChoiceProps& props);
void preset_dialog(CMColumnDlg& dlg, const ColumnProps& props);
void read_dialog(const CMColumnDlg& dlg, ColumnProps& props);
void preset_dialog(CHotLinkDlg& dlg, const HotLinkFields& fields);
void read_dialog(const CHotLinkDlg& dlg, HotLinkFields& fields);

// The dialogs shown modally over owner; true after OK with props read back, false (props
// untouched) after Cancel.
bool ask_picture(CWnd* owner, const std::string& dir, PictureProps& props);
bool ask_formula(CWnd* owner, const std::string& dir, FormulaProps& props);
bool ask_edit_box(CWnd* owner, EditBoxProps& props);
bool ask_check(CWnd* owner, CheckMode mode, const std::vector<std::string>& pages,
               CheckProps& props);
bool ask_choice(CWnd* owner, ChoiceProps& props);
bool ask_columns(CWnd* owner, ColumnProps& props);
bool ask_hot_link(CWnd* owner, const std::string& dir, const std::vector<std::string>& media,
                  const std::vector<std::string>& pages, const std::vector<std::string>& sub_pages,
                  HotLinkFields& fields);

}  // namespace hypertext
