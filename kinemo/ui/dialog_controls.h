#pragma once
// Small builders the dialogs share for their plain controls.

#include "platform/vcl/forms.h"
#include "platform/vcl/stdctrls.h"

// A label with its caption at (left, top) on parent.
inline vcl::TLabel* make_label(vcl::TWinControl* parent, vcl::TComponent* owner, int left,
                               int top, const char* caption) {
    auto* l = new vcl::TLabel(owner);
    l->Parent = parent;
    l->Left = left;
    l->Top = top;
    l->Caption = caption;
    return l;
}

// Shows `dialog` modally over a form that refills its boxes on activation. Closing the dialog
// activates that form again; while `depth` is non-zero its activation keeps the boxes, so what
// the user typed before opening the dialog is not lost.
inline int show_over(vcl::TForm* dialog, int& depth) {
    struct Depth {
        int& d;
        explicit Depth(int& v) : d(v) { ++d; }
        ~Depth() { --d; }
    } scope(depth);
    return dialog->ShowModal();
}
