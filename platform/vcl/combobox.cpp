/*
 * Drives a QComboBox as an edit with a list or as a list alone, with Qt holding the items, the
 * text and the choice. Insertions and deletions go through TComboItems, which guards the box's
 * text with KeepText while Qt alters the list. User choices arrive through activated and typing
 * through textEdited, so values set by the program raise no event. SetStyle decides whether an
 * edit exists, and the text and index methods branch on that.
 */
#include "platform/vcl/combobox.h"

#include <QComboBox>
#include <QLineEdit>

#include "platform/text/qtext.h"
#include "platform/vcl/native_control.h"

namespace platform::vcl {

namespace {

// Qt makes the first item added the current one; the old box kept its text.
class KeepText {
public:
    explicit KeepText(QComboBox* c) : c_(c), index_(c->currentIndex()), text_(c->currentText()) {}
    ~KeepText() {
        // With a choice in place Qt's own handling stands. Without one the state is put back: when
        // an editable box holding the typed text ab gets its first item, Qt selects index 0, and
        // this returns the box to -1 and ab.
        if (index_ != -1) return;
        c_->setCurrentIndex(-1);
        if (c_->isEditable()) c_->setEditText(text_);
    }
    KeepText(const KeepText&) = delete;
    KeepText& operator=(const KeepText&) = delete;

private:
    QComboBox* c_;
    int index_;
    QString text_;
};

}  // namespace

// TComboItems ------------------------------------------------------------------------------

int TComboItems::GetCount() const { return box_->combo()->count(); }

std::string TComboItems::Get(int index) const {
    check_index(index, GetCount() - 1);
    return platform::text::from_qstring(box_->combo()->itemText(index));
}

void TComboItems::Put(int index, const std::string& s) {
    check_index(index, GetCount() - 1);
    box_->combo()->setItemText(index, platform::text::to_qstring(s));
}

void TComboItems::Insert(int index, const std::string& s) {
    check_index(index, GetCount());
    const KeepText keep(box_->combo());
    box_->combo()->insertItem(index, platform::text::to_qstring(s));
}

void TComboItems::Delete(int index) {
    check_index(index, GetCount() - 1);
    const KeepText keep(box_->combo());
    box_->combo()->removeItem(index);
}

void TComboItems::Clear() {
    const KeepText keep(box_->combo());
    box_->combo()->clear();
}

// TComboBox --------------------------------------------------------------------------------

TComboBox::TComboBox(TComponent* AOwner)
    : TWinControl(AOwner, NoWidget{}), items_(std::make_unique<TComboItems>(this)) {
    auto* w = new detail::NativeWidget<QComboBox>(this);
    set_widget(w);
    // Otherwise pressing Enter in the edit would add the typed text to the items.
    w->setInsertPolicy(QComboBox::NoInsert);
    QObject::connect(w, &QComboBox::activated, w, [this](int index) {
        detail::run_guarded(this, [this, index] { item_chosen(index); });
    });
    // style_ already says csDropDown, but a new QComboBox is not editable, so this call is what
    // creates the edit and connects its typing.
    SetStyle(csDropDown);
    SetBounds(0, 0, 145, 21);
    SetColor(clWindow);
    detail::apply_font(w, *GetFont());
}

TComboBox::~TComboBox() = default;

QComboBox* TComboBox::combo() const { return static_cast<QComboBox*>(widget()); }

void TComboBox::item_chosen(int index) {
    if (index >= 0 && index < combo()->count()) {
        combo()->setCurrentIndex(index);
        if (combo()->isEditable()) combo()->setEditText(combo()->itemText(index));
    }
    Click();
    if (OnChange) OnChange(this);
}

std::string TComboBox::GetText() const {
    return platform::text::from_qstring(combo()->currentText());
}

// In a list-only box a text that matches no item makes findText return -1, which clears the
// choice.
void TComboBox::SetText(const std::string& v) {
    const QString t = platform::text::to_qstring(v);
    if (combo()->isEditable()) {
        combo()->setEditText(t);
        return;
    }
    // A list-only box shows only its items.
    combo()->setCurrentIndex(combo()->findText(t, Qt::MatchExactly));
}

int TComboBox::GetItemIndex() const {
    const int index = combo()->currentIndex();
    // Typing into the edit leaves the list without a choice, as the old box did; Qt keeps it.
    if (index >= 0 && combo()->isEditable() && combo()->currentText() != combo()->itemText(index))
        return -1;
    return index;
}

void TComboBox::SetItemIndex(int v) {
    // An index outside the list counts as no choice: with three items, 3 and -5 both become -1.
    if (v < -1 || v >= combo()->count()) v = -1;
    combo()->setCurrentIndex(v);
    if (v == -1 && combo()->isEditable()) combo()->setEditText(QString());
}

void TComboBox::SetStyle(TComboBoxStyle v) {
    style_ = v;
    const bool editable = v == csDropDown || v == csSimple;
    // Returning here also keeps a second textEdited connection off the same edit. Switching the
    // edit off destroys it, so switching it on again connects a new one.
    if (editable == combo()->isEditable()) return;
    const QString text = combo()->currentText();
    combo()->setEditable(editable);
    if (editable) {
        combo()->setEditText(text);
        QObject::connect(combo()->lineEdit(), &QLineEdit::textEdited, combo(), [this] {
            detail::run_guarded(this, [this] {
                if (OnChange) OnChange(this);
            });
        });
    }
}

int TComboBox::GetDropDownCount() const { return combo()->maxVisibleItems(); }

void TComboBox::SetDropDownCount(int v) { combo()->setMaxVisibleItems(std::max(1, v)); }

void TComboBox::font_changed() {
    TWinControl::font_changed();
    detail::apply_font(widget(), *GetFont());
}

void TComboBox::color_changed() { detail::apply_background(widget(), GetColor()); }

}  // namespace platform::vcl
