/*
 * Edits one straight track of the world: its name, two end points and two friction coefficients.
 * Activation copies the selected record into the edit boxes and into the working members x1, y1,
 * x2 and y2. The second end point can be typed as coordinates or as length and angle, and
 * switching the radio buttons converts between the two through those members. OK always goes
 * through the rectangular form, and the record is written only after every check has passed.
 * Delete marks the record free and packs the table.
 */
#include "kinemo/ui/Unit19.h"

#include <cmath>
#include <numbers>
#include <string>

#include "kinemo/ui/dialog_controls.h"
#include "kinemo/world/line_tb.h"
#include "kinemo/world/number_text.h"
#include "platform/vcl/application.h"
#include "platform/vcl/dialogs.h"

using namespace platform::vcl;

TForm19* Form19 = nullptr;

namespace {

constexpr int kShortDigits = 5;

// A text that overflows to infinity is no coordinate: the track's line would become NaN.
std::optional<double> finite_number(const std::string& text) {
    const std::optional<double> v = read_number(text);
    if (v && !std::isfinite(*v)) return std::nullopt;
    return v;
}

// Row tops of the edits; labels sit 4 pixels lower to share the edit's middle.
constexpr int kRowName = 12;
constexpr int kRowEnd1 = 44;
constexpr int kRowEnd2 = 76;  // also the length in polar mode
constexpr int kRowAngle = 108;
constexpr int kRowMu = 140;
constexpr int kRowMuStatic = 172;

TLabel* make_row_label(TForm* form, int edit_top, const char* caption) {
    return make_label(form, form, 8, edit_top + 4, caption);
}

TEdit* make_edit(TForm* form, int left, int top, int width) {
    auto* e = new TEdit(form);
    e->Parent = form;
    e->SetBounds(left, top, width, 22);
    return e;
}

TBitBtn* make_bitbtn(TForm* form, int left, const char* caption) {
    auto* b = new TBitBtn(form);
    b->Parent = form;
    b->SetBounds(left, 280, 81, 27);
    b->Caption = caption;
    return b;
}

TRadioButton* make_radio(TForm* form, int left, int width, const char* caption) {
    auto* r = new TRadioButton(form);
    r->Parent = form;
    r->SetBounds(left, 212, width, 17);
    r->Caption = caption;
    return r;
}

}  // namespace

TForm19::TForm19(TComponent* Owner) : TForm(Owner) {
    Name = "Form19";
    Caption = "直线型轨道设置";
    BorderStyle = bsDialog;
    Position = poScreenCenter;
    ClientWidth = 372;
    ClientHeight = 317;
    Font->Name = "宋体";
    Font->Height = -14;
    Font->Charset = 134;  // GB2312

    // The second end point and the length with the angle share rows: one of them is shown.
    make_row_label(this, kRowName, "名称:");
    Edit1 = make_edit(this, 96, kRowName, 100);
    make_row_label(this, kRowEnd1, "端点[1]坐标:");
    Edit2 = make_edit(this, 96, kRowEnd1, 49);
    Edit3 = make_edit(this, 147, kRowEnd1, 49);
    // The labels that change with the mode are kept in members so that show_mode can reach them;
    // the other row labels never change.
    end2_label = make_row_label(this, kRowEnd2, "端点[2]坐标:");
    Edit4 = make_edit(this, 96, kRowEnd2, 49);
    Edit5 = make_edit(this, 147, kRowEnd2, 49);
    length_label = make_row_label(this, kRowEnd2, "长度:");
    Edit6 = make_edit(this, 96, kRowEnd2, 100);
    angle_label = make_row_label(this, kRowAngle, "角度:");
    Edit7 = make_edit(this, 96, kRowAngle, 100);
    make_row_label(this, kRowMu, "摩擦系数:");
    Edit8 = make_edit(this, 96, kRowMu, 100);
    make_row_label(this, kRowMuStatic, "静摩擦系数:");
    Edit9 = make_edit(this, 96, kRowMuStatic, 100);

    RadioButton1 = make_radio(this, 8, 120, "直角坐标方式");
    RadioButton2 = make_radio(this, 140, 110, "极坐标方式");
    RadioButton1->Checked = true;  // before the handlers: no click at start

    Memo1 = new TMemo(this);
    Memo1->Parent = this;
    Memo1->SetBounds(204, 8, 164, 124);
    Memo1->ReadOnly = true;
    Memo1->BorderStyle = bsNone;
    Memo1->ParentColor = true;
    Memo1->Text =
        "   它既可以是轨道，也\r\n可以是具有弹性的挡板。\r\n当运动对象穿在其中时，\r\n"
        "它就是轨道，并可以设置\r\n摩擦系数。运动对象从外\r\n面撞击它时，它就是一个\r\n"
        "弹性的挡板。";

    BitBtn3 = make_bitbtn(this, 8, "删除");
    BitBtn3->Visible = false;
    BitBtn1 = make_bitbtn(this, 196, "确定");
    BitBtn2 = make_bitbtn(this, 284, "取消");
    // Cancel closes the dialog through its own modal result. OK has none, because its handler must
    // be able to refuse and keep the dialog open.
    BitBtn2->ModalResult = mrCancel;

    // Matches the boxes to the radio button checked above, before any track has been read.
    show_rectangular("", "");
    OnActivate = [this](TObject* Sender) { FormActivate(Sender); };
    BitBtn1->OnClick = [this](TObject* Sender) { BitBtn1Click(Sender); };
    BitBtn3->OnClick = [this](TObject* Sender) { BitBtn3Click(Sender); };
    RadioButton1->OnClick = [this](TObject* Sender) { RadioButton1Click(Sender); };
    RadioButton2->OnClick = [this](TObject* Sender) { RadioButton2Click(Sender); };
    AfterConstruction();
}

// Looked up afresh at each call, so it follows the current selection. sel_index must name an
// existing slot; nothing here checks it.
double* TForm19::track() const { return world->list_TB.rec[world->sel_index]; }

// Exactly one of the two sets is visible. They occupy the same place on the form, so showing both
// would lay Edit6 over Edit4 and Edit5.
void TForm19::show_mode(bool polar) {
    for (TControl* c : {static_cast<TControl*>(Edit4), static_cast<TControl*>(Edit5),
                        static_cast<TControl*>(end2_label)})
        c->Visible = !polar;
    for (TControl* c : {static_cast<TControl*>(Edit6), static_cast<TControl*>(Edit7),
                        static_cast<TControl*>(length_label), static_cast<TControl*>(angle_label)})
        c->Visible = polar;
}

// The caller formats the numbers: in full when they come from the record, shortened when they were
// computed from length and angle.
void TForm19::show_rectangular(const std::string& x, const std::string& y) {
    Edit4->Text = x;
    Edit5->Text = y;
    Edit6->Text = "";
    Edit7->Text = "";
    show_mode(false);
}

// Works from the members, not the boxes, so x1 to y2 must be current before the call. Ends (0, 0)
// and (3, 4) show the length 5.
void TForm19::show_polar() {
    Edit4->Text = "";
    Edit5->Text = "";
    show_mode(true);
    const double dx = x2 - x1;
    const double dy = y2 - y1;
    Edit6->Text = short_number_text(std::sqrt(dx * dx + dy * dy), kShortDigits);
    Edit7->Text = short_number_text(segment_angle_degrees(dx, dy), kShortDigits);
}

// Without the flag, going back after a refused switch would run the other button's handler, which
// would try to convert from the boxes of the mode that was never shown.
void TForm19::select_shown_mode(TRadioButton* button) {
    // Checking a radio button clicks it; this check only follows what is shown.
    following_mode_ = true;
    button->Checked = true;
    following_mode_ = false;
}

// In the record, t[5] and t[6] are the first end point, t[7] and t[8] the second, t[9] the
// friction and t[10] the static friction coefficient.
void TForm19::FormActivate(TObject*) {
    const double* t = track();
    Edit2->Text = long_number_text(t[5]);
    Edit3->Text = long_number_text(t[6]);
    Edit8->Text = long_number_text(t[9]);
    Edit9->Text = long_number_text(t[10]);
    x1 = t[5];
    y1 = t[6];
    x2 = t[7];
    y2 = t[8];
    Edit1->Text = world->list_TB.name[world->sel_index];
    // The radio buttons are not reset here, so the dialog reopens in the mode last used.
    if (RadioButton1->Checked) {
        show_rectangular(long_number_text(x2), long_number_text(y2));
    } else {
        show_polar();
    }
}

// Shares its signature with ok_number so that read_in_order can take either one; they differ in
// the message shown. Both put the focus on the bad box.
std::optional<double> TForm19::switch_number(TEdit* edit) {
    const std::optional<double> v = finite_number(edit->Text);
    if (!v) {
        Application->MessageBox("请输入一个实数。", "提示", MB_OK);
        edit->SetFocus();
    }
    return v;
}

std::optional<double> TForm19::ok_number(TEdit* edit) {
    const std::string text = edit->Text;
    const std::optional<double> v = finite_number(text);
    if (!v) {
        Application->MessageBox((text + "  不是一个有效的实数!").c_str(), "提示", MB_OKCANCEL);
        edit->SetFocus();
    }
    return v;
}

// Stops at the first bad box, so the user sees one message at a time. Values read before it are
// already stored: if Edit4 is bad, x1 and y1 are new while x2 and y2 keep their old values.
bool TForm19::read_in_order(std::initializer_list<std::pair<TEdit*, double*>> boxes,
                            std::optional<double> (TForm19::*read)(TEdit*)) {
    for (const auto& [edit, into] : boxes) {
        const std::optional<double> v = (this->*read)(edit);
        if (!v) return false;
        *into = *v;
    }
    return true;
}

bool TForm19::to_polar() {
    // The boxes must be read before show_polar, which empties Edit4 and Edit5.
    if (!read_in_order({{Edit2, &x1}, {Edit3, &y1}, {Edit4, &x2}, {Edit5, &y2}},
                       &TForm19::switch_number))
        return false;
    show_polar();
    return true;
}

bool TForm19::to_rectangular() {
    double length = 0, degrees = 0;
    if (!read_in_order({{Edit2, &x1}, {Edit3, &y1}, {Edit6, &length}, {Edit7, &degrees}},
                       &TForm19::switch_number))
        return false;
    // From (1, 2), length 10 at 90 degrees gives (1, 12), up to rounding. A negative length is
    // accepted and points the opposite way.
    const double rad = degrees * std::numbers::pi / 180;
    const double x = x1 + length * std::cos(rad);
    const double y = y1 + length * std::sin(rad);
    // Finite inputs can still overflow: 1e308 plus a length of 1e308 is infinite. The results stay
    // in locals until tested, so a refusal keeps the old x2 and y2.
    if (!std::isfinite(x) || !std::isfinite(y)) {
        Application->MessageBox("请输入一个实数。", "提示", MB_OK);
        Edit6->SetFocus();
        return false;
    }
    x2 = x;
    y2 = y;
    // On OK in polar mode, take_track reads these shortened texts back, so the stored end point
    // has their precision.
    show_rectangular(short_number_text(x2, kShortDigits), short_number_text(y2, kShortDigits));
    return true;
}

// A refused switch leaves the boxes of the old mode; its button is checked again so that the
// mode and the boxes agree.
void TForm19::RadioButton2Click(TObject*) {
    // When the click arrives the button is already checked but the boxes still belong to the other
    // mode.
    if (following_mode_) return;
    if (!to_polar()) select_shown_mode(RadioButton1);
}

void TForm19::RadioButton1Click(TObject*) {
    if (following_mode_) return;
    if (!to_rectangular()) select_shown_mode(RadioButton2);
}

void TForm19::BitBtn1Click(TObject*) {
    // In polar mode the length and angle become the second end point first; a bad length or
    // angle stops here, with the focus on it.
    const bool polar = RadioButton2->Checked;
    // Saved first because to_rectangular empties both polar boxes when it succeeds.
    const std::string length = Edit6->Text;
    const std::string angle = Edit7->Text;
    if (polar && !to_rectangular()) return;
    if (!take_track()) {
        // The polar boxes come back as typed, so that mode and boxes agree for the next OK.
        if (polar) {
            // Restored from the saved texts, since show_polar would recompute them and replace
            // what the user typed.
            Edit4->Text = "";
            Edit5->Text = "";
            Edit6->Text = length;
            Edit7->Text = angle;
            show_mode(true);
            // For coinciding ends take_track had put the focus on Edit4, which is hidden again by
            // now; the length is the box to correct.
            if (x1 == x2 && y1 == y2) Edit6->SetFocus();
        }
        return;
    }
    ModalResult = mrOk;
}

// The record and the name are written only at the end, so a refused OK leaves the world's track as
// it was. The working members may already have changed. Zero passes for both friction values.
bool TForm19::take_track() {
    if (!read_in_order({{Edit2, &x1}, {Edit3, &y1}, {Edit4, &x2}, {Edit5, &y2}},
                       &TForm19::ok_number))
        return false;
    // A track of no length has no direction; the contact tests would never find it.
    if (x1 == x2 && y1 == y2) {
        ShowMessage("直线型轨道的两个端点不能重合。");
        (Edit4->Visible ? Edit4 : Edit6)->SetFocus();
        return false;
    }
    const auto mu = ok_number(Edit8);
    if (!mu) return false;
    if (*mu < 0) {
        ShowMessage("摩擦系数不能小于零。");
        Edit8->SetFocus();
        return false;
    }
    const auto mu_s = ok_number(Edit9);
    if (!mu_s) return false;
    if (*mu_s < 0) {
        ShowMessage("最大静摩擦力不能小于零。");
        Edit9->SetFocus();
        return false;
    }
    double* t = track();
    t[5] = x1;
    t[6] = y1;
    t[7] = x2;
    t[8] = y2;
    t[9] = *mu;
    t[10] = *mu_s;
    // The line's coefficients derive from the end points and share the record with them, so any
    // change to t[5] to t[8] needs this call.
    line_TB_coefficients(x1, y1, x2, y2, t);
    // The name is stored as typed; an empty or duplicate one is not refused.
    world->list_TB.name[world->sel_index] = Edit1->Text;
    return true;
}

void TForm19::BitBtn3Click(TObject*) {
    if (Application->MessageBox("确定删除选定的直线型轨道？", "提示", MB_OKCANCEL) != IDOK) return;
    world->mouse_state = 0;
    double* t = track();
    // The slot has to be marked free before pack_TB runs. After packing, t may no longer point to
    // the same track, so it is not used again.
    t[0] = 0;  // A, B and norm 0: the slot is free
    t[1] = 0;
    t[3] = 0;
    world->pack_TB();
    // The same result as an accepted edit, so the modal result alone does not tell a deletion from
    // a change.
    ModalResult = mrOk;
}
