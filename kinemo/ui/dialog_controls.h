#pragma once
// Small builders the dialogs share for their plain controls.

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
