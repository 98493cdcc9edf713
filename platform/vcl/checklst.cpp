/*
 * Keeps the lines of a check list in a QListWidget, which holds both text and ticks, so the string
 * list and the box read one shared state and nothing is mirrored. Calls on the strings go through
 * box_->list(), and the box borrows the strings' Get for its range check before it touches an
 * item. The widget's itemChanged signal leads to OnClickCheck, and program edits of existing lines
 * block it.
 */
#include "platform/vcl/checklst.h"

#include <QListWidget>

#include "platform/text/qtext.h"
#include "platform/vcl/native_control.h"

namespace platform::vcl {

// TCheckListItems --------------------------------------------------------------------------

int TCheckListItems::GetCount() const { return box_->list()->count(); }

std::string TCheckListItems::Get(int index) const {
    check_index(index, GetCount() - 1);
    return platform::text::from_qstring(box_->list()->item(index)->text());
}

void TCheckListItems::Put(int index, const std::string& s) {
    check_index(index, GetCount() - 1);
    // setText emits itemChanged, which the constructor ties to OnClickCheck, so without the
    // blocker a text edit would pass for a tick.
    const QSignalBlocker quiet(box_->list());
    box_->list()->item(index)->setText(platform::text::to_qstring(s));
}

void TCheckListItems::Insert(int index, const std::string& s) {
    check_index(index, GetCount());
    auto* item = new QListWidgetItem(platform::text::to_qstring(s));
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
    // Flags and tick are set while the item is outside the list, so they emit no itemChanged. An
    // index equal to the count appends.
    item->setCheckState(Qt::Unchecked);
    box_->list()->insertItem(index, item);
}

void TCheckListItems::Delete(int index) {
    check_index(index, GetCount() - 1);
    // takeItem hands the item to the caller, so it must be deleted here.
    delete box_->list()->takeItem(index);
}

void TCheckListItems::Clear() { box_->list()->clear(); }

// TCheckListBox ----------------------------------------------------------------------------

TCheckListBox::TCheckListBox(TComponent* AOwner)
    : TWinControl(AOwner, NoWidget{}), items_(std::make_unique<TCheckListItems>(this)) {
    auto* w = new detail::NativeWidget<QListWidget>(this);
    set_widget(w);
    // Only the user's ticks are events; the program's are not.
    QObject::connect(w, &QListWidget::itemChanged, w, [this](QListWidgetItem*) {
        if (OnClickCheck) detail::run_guarded(this, [this] { OnClickCheck(this); });
    });
    SetBounds(0, 0, 121, 97);
    SetColor(clWindow);
    detail::apply_font(w, *GetFont());
}

TCheckListBox::~TCheckListBox() = default;

QListWidget* TCheckListBox::list() const { return static_cast<QListWidget*>(widget()); }

bool TCheckListBox::GetChecked(int index) const {
    items_->Get(index);  // bounds check
    return list()->item(index)->checkState() == Qt::Checked;
}

void TCheckListBox::SetChecked(int index, bool v) {
    items_->Get(index);  // bounds check
    const QSignalBlocker quiet(list());
    list()->item(index)->setCheckState(v ? Qt::Checked : Qt::Unchecked);
}

void TCheckListBox::font_changed() {
    TWinControl::font_changed();
    detail::apply_font(widget(), *GetFont());
}

void TCheckListBox::color_changed() { detail::apply_background(widget(), GetColor()); }

}  // namespace platform::vcl
