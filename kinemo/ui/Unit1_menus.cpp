// The main window's commands that are not run control: the pop-up menu that repeats the
// toolbar, the hidden main menu, and the dialogs they open.

#include "kinemo/ui/Bleform.h"
#include "kinemo/ui/Cxeform.h"
#include "kinemo/ui/Unit1.h"

using namespace platform::vcl;

namespace {

// The form is the item's owner and frees it, so callers may drop the returned pointer, as they do
// for separators. Without on_click the item does nothing itself, which suits headings and "-"
// lines.
TMenuItem* add_item(TForm1* form, TMenuItem* parent, const char* caption,
                    TNotifyEvent on_click = {}) {
    auto* item = new TMenuItem(form);
    item->Caption = caption;
    item->OnClick = std::move(on_click);
    parent->Add(item);
    return item;
}

}  // namespace

// PopupMenu1 and MainMenu1 must exist before this call. The handlers capture this, which holds
// because the items belong to the form and go with it.
void TForm1::create_menus() {
    TMenuItem* pop = PopupMenu1->Items;
    N4 = add_item(this, pop, "实验设置", [this](TObject* s) { N4Click(s); });
    add_item(this, pop, "-");
    N5 = add_item(this, pop, "实时数据输出设置", [this](TObject* s) { N5Click(s); });
    N7 = add_item(this, pop, "实验数据曲线", [this](TObject* s) { N7Click(s); });
    add_item(this, pop, "-");
    N12 = add_item(this, pop, "运行", [this](TObject* s) { N12Click(s); });
    N13 = add_item(this, pop, "暂停\\继续", [this](TObject* s) { N13Click(s); });
    N14 = add_item(this, pop, "停止", [this](TObject* s) { N14Click(s); });
    add_item(this, pop, "-");
    N16 = add_item(this, pop, "退出", [this](TObject* s) { N16Click(s); });
    // The set-up state: nothing to stop or pause yet.
    N13->Enabled = false;

    TMenuItem* bar = MainMenu1->Items;
    N1 = add_item(this, bar, "文件");
    N3 = add_item(this, N1, "打开");
    add_item(this, N1, "-");
    N6 = add_item(this, N1, "退出", [this](TObject* s) { N6Click(s); });
    N34 = add_item(this, bar, "运行");
    N45 = add_item(this, N34, "运行实验", [this](TObject* s) { SpeedButton1Click(s); });
    add_item(this, N34, "-");
    N37 = add_item(this, N34, "实时数据输出设置", [this](TObject* s) { N37Click(s); });
    N39 = add_item(this, N34, "实验数据曲线", [this](TObject* s) { N39Click(s); });
    N76 = add_item(this, bar, "程序");
    N77 = add_item(this, N76, "变量编辑器", [this](TObject* s) { N77Click(s); });
    N78 = add_item(this, N76, "程序编辑器", [this](TObject* s) { N78Click(s); });
    // This build keeps every main-menu entry hidden.
    for (TMenuItem* item : {N1, N34, N76}) item->Visible = false;
}

void TForm1::SpeedButton8Click(TObject*) {
    // The dialog needs a loaded experiment and an installed hook; the redraw below happens either
    // way.
    if (ready_flag == 1 && show_settings_dialog) {
        show_settings_dialog();
        FormResize(this);
    }
    prepar_obj();
    Image1->Invalidate();
}

void TForm1::N37Click(TObject*) {
    StatusBar1->Panels->Items[1]->Text = "请用鼠标点取即时数据输出的对象。";
    // Arms a pick instead of opening a window: the next left press at sim_time 0 reaches the
    // pick_mode 60 branch of Image1MouseDown, which selects the object, clears this prompt and
    // opens the live-data chooser.
    pick_mode = 60;
    // The pick branch sets pick_mode back to 0 while the button is still down. With mouse_state at
    // 0, the release that follows returns early instead of dragging an item held before.
    mouse_state = 0;
}

void TForm1::N39Click(TObject*) {
    if (show_curve_window) show_curve_window();
}

void TForm1::N33Click(TObject*) {
    if (!show_label_dialog) return;
    show_label_dialog();
    prepar_obj();
    Image1->Invalidate();
}

void TForm1::N77Click(TObject*) {
    if (BlForm != nullptr) BlForm->ShowModal();
}

void TForm1::N78Click(TObject*) {
    if (GcForm == nullptr) return;
    // Both values are set before ShowModal, which returns only after the dialog has closed.
    cx_table.count = 1;
    GcForm->cx_index = 0;
    GcForm->ShowModal();
}

// The pop-up entries forward to the toolbar and main-menu handlers, so each command has one
// implementation. The hidden main menu's handlers therefore remain in use: N5 reaches the pick
// through N37Click.
void TForm1::N4Click(TObject* Sender) { SpeedButton8Click(Sender); }
void TForm1::N5Click(TObject* Sender) { N37Click(Sender); }
void TForm1::N7Click(TObject* Sender) { N39Click(Sender); }
void TForm1::N12Click(TObject* Sender) { SpeedButton1Click(Sender); }
void TForm1::N13Click(TObject* Sender) { SpeedButton3Click(Sender); }
void TForm1::N14Click(TObject* Sender) { SpeedButton2Click(Sender); }
void TForm1::N16Click(TObject* Sender) { N6Click(Sender); }
