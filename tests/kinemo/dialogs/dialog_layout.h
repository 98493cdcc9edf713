#pragma once
// What a person sees at a glance as a broken dialog: controls lying over each other or out of
// their frame, captions cut off, labels away from the boxes they name.

#include <QFontMetrics>
#include <QWidget>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "platform/text/qtext.h"
#include "platform/vcl/button.h"
#include "platform/vcl/checkbox.h"
#include "platform/vcl/controls.h"
#include "platform/vcl/radiobutton.h"
#include "platform/vcl/stdctrls.h"

namespace layout {

inline std::string name_of(const platform::vcl::TControl* c) {
    return c->Name.empty() ? "\"" + c->Caption.get() + "\"" : c->Name;
}

inline bool intersects(const platform::vcl::TRect& a, const platform::vcl::TRect& b) {
    return a.Left < b.Right && b.Left < a.Right && a.Top < b.Bottom && b.Top < a.Bottom;
}

inline int text_width(const platform::vcl::TControl* c) {
    return QFontMetrics(c->Font->qfont())
        .horizontalAdvance(platform::text::to_qstring(c->Caption.get()));
}

// A label that wraps its caption onto lines of its width, and is too low for them.
inline bool wrapped_cut_off(const platform::vcl::TLabel* l) {
    const QRect need = QFontMetrics(l->Font->qfont())
                           .boundingRect(QRect(0, 0, l->Width, 10000), Qt::TextWordWrap,
                                         platform::text::to_qstring(l->Caption.get()));
    return need.width() > l->Width || need.height() > l->Height;
}

// The width the caption of c needs, or 0 when c shows no caption of its own.
inline int caption_need(const platform::vcl::TControl* c) {
    if (dynamic_cast<const platform::vcl::TCheckBox*>(c) ||
        dynamic_cast<const platform::vcl::TRadioButton*>(c))
        return c->widget()->sizeHint().width();
    if (dynamic_cast<const platform::vcl::TButton*>(c)) return text_width(c) + 8;
    if (dynamic_cast<const platform::vcl::TLabel*>(c)) return text_width(c);
    return 0;
}

inline void collect_faults(const platform::vcl::TWinControl* parent,
                           const std::set<const platform::vcl::TControl*>& may_overlap,
                           std::vector<std::string>& faults) {
    std::vector<const platform::vcl::TControl*> shown;
    for (int i = 0; i < parent->ControlCount; ++i) {
        const platform::vcl::TControl* c = parent->Controls[i];
        if (c->Visible) shown.push_back(c);
    }
    const platform::vcl::TRect area = parent->ClientRect;
    for (std::size_t i = 0; i < shown.size(); ++i) {
        const platform::vcl::TControl* c = shown[i];
        const platform::vcl::TRect r = c->BoundsRect;
        if (r.Left < area.Left || r.Top < area.Top || r.Right > area.Right ||
            r.Bottom > area.Bottom)
            faults.push_back(name_of(c) + " out of " + name_of(parent));
        const auto* label = dynamic_cast<const platform::vcl::TLabel*>(c);
        if (label != nullptr && label->WordWrap ? wrapped_cut_off(label)
                                                : caption_need(c) > c->Width)
            faults.push_back(name_of(c) + " cut off");
        for (std::size_t k = i + 1; k < shown.size(); ++k) {
            if (may_overlap.count(c) && may_overlap.count(shown[k])) continue;
            if (intersects(r, shown[k]->BoundsRect))
                faults.push_back(name_of(c) + " over " + name_of(shown[k]));
        }
        if (auto* w = dynamic_cast<const platform::vcl::TWinControl*>(c))
            collect_faults(w, may_overlap, faults);
    }
}

// Every fault of the visible controls of root, one line each; the controls in may_overlap may
// lie over each other (the parts of one drawing).
inline std::vector<std::string> faults(
    const platform::vcl::TWinControl& root,
    const std::set<const platform::vcl::TControl*>& may_overlap = {}) {
    std::vector<std::string> out;
    collect_faults(&root, may_overlap, out);
    return out;
}

enum class Side { kBefore, kAfter };

// The caption of the visible label next to box on its row (vertical centres at most 4 pixels
// apart), on the given side and at most 60 pixels away; empty when there is none.
inline std::string label_beside(const platform::vcl::TControl* box, Side side) {
    const platform::vcl::TWinControl* parent = box->Parent;
    const platform::vcl::TRect b = box->BoundsRect;
    const int centre = (b.Top + b.Bottom) / 2;
    std::string found;
    int best = 61;
    for (int i = 0; i < parent->ControlCount; ++i) {
        const auto* l = dynamic_cast<const platform::vcl::TLabel*>(parent->Controls[i]);
        if (l == nullptr || !l->Visible) continue;
        const platform::vcl::TRect r = l->BoundsRect;
        if (std::abs((r.Top + r.Bottom) / 2 - centre) > 4) continue;
        const int gap = side == Side::kBefore ? b.Left - r.Right : r.Left - b.Right;
        if (gap >= 0 && gap < best) {
            best = gap;
            found = l->Caption;
        }
    }
    return found;
}

// The first visible label under root with exactly this caption.
inline const platform::vcl::TLabel* find_label(const platform::vcl::TWinControl& root,
                                               const std::string& caption) {
    for (int i = 0; i < root.ControlCount; ++i) {
        const platform::vcl::TControl* c = root.Controls[i];
        if (!c->Visible) continue;
        if (auto* l = dynamic_cast<const platform::vcl::TLabel*>(c);
            l && l->Caption.get() == caption)
            return l;
        if (auto* w = dynamic_cast<const platform::vcl::TWinControl*>(c))
            if (const platform::vcl::TLabel* l = find_label(*w, caption)) return l;
    }
    return nullptr;
}

}  // namespace layout
