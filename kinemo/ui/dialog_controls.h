#pragma once
// Small builders the dialogs share for their plain controls.

#include "platform/vcl/bitmap.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/stdctrls.h"

// A label with its caption at (left, top) on parent.
inline platform::vcl::TLabel* make_label(platform::vcl::TWinControl* parent,
                                         platform::vcl::TComponent* owner, int left, int top,
                                         const char* caption) {
    auto* l = new platform::vcl::TLabel(owner);
    l->Parent = parent;
    l->Left = left;
    l->Top = top;
    l->Caption = caption;
    return l;
}

// The small raised "2" of a squared unit, over the blank that the unit label's text leaves
// after `prefix` (e.g. "(米/秒" of "(米/秒 )").
inline platform::vcl::TLabel* make_square(platform::vcl::TWinControl* parent,
                                          platform::vcl::TComponent* owner,
                                          const platform::vcl::TLabel* unit, const char* prefix) {
    platform::vcl::TBitmap probe;
    probe.Canvas->Font = unit->Font;
    platform::vcl::TLabel* two =
        make_label(parent, owner, unit->Left + probe.Canvas->TextWidth(prefix), unit->Top - 4, "2");
    two->Transparent = true;
    two->Font->Height = -9;
    return two;
}

// Shows `dialog` modally over a form that refills its boxes on activation. Closing the dialog
// activates that form again; while `depth` is non-zero its activation keeps the boxes, so what
// the user typed before opening the dialog is not lost.
inline int show_over(platform::vcl::TForm* dialog, int& depth) {
    struct Depth {
        int& d;
        explicit Depth(int& v) : d(v) { ++d; }
        ~Depth() { --d; }
    } scope(depth);
    return dialog->ShowModal();
}
