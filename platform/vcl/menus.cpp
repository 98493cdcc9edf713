/*
 * Keeps a tree of menu items in step with Qt's actions and menus. The setters store their value
 * and copy it to the item's action through update_action, while Insert and Remove change the child
 * list and the submenu's QMenu together. A menu holds a root item that is never shown itself; a
 * change to the root's entries travels through structure_changed to items_changed, where a main
 * menu refills its bars.
 */
#include "platform/vcl/menus.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QMenuBar>
#include <algorithm>

#include "platform/text/qtext.h"
#include "platform/vcl/application.h"
#include "platform/vcl/native_control.h"

namespace platform::vcl {

TMenuItem::TMenuItem(TComponent* AOwner) : TComponent(AOwner) {
    action_ = new QAction();
    // Qt would toggle a checkable action by itself; the old items change only when told.
    QObject::connect(action_, &QAction::triggered, action_, [this] {
        action_->setChecked(checked_);
        detail::run_guarded(this, [this] { Click(); });
    });
}

// Children are destroyed with their parent, so they must come from new. Each child's destructor
// calls Remove on this item, which shortens items_ and ends the loop. The item then leaves its own
// parent while its action still exists, so that the parent's QMenu can drop it.
TMenuItem::~TMenuItem() {
    while (!items_.empty()) delete items_.back();
    if (parent_ != nullptr) parent_->Remove(this);
    delete submenu_.data();
    delete action_.data();
}

TMenuItem* TMenuItem::GetItem(int index) const {
    if (index < 0 || index >= GetCount()) throw Exception("Menu index out of range");
    return items_[static_cast<std::size_t>(index)];
}

void TMenuItem::SetCaption(const std::string& v) {
    caption_ = v;
    update_action();
}

void TMenuItem::SetVisible(bool v) {
    visible_ = v;
    update_action();
}

void TMenuItem::SetEnabled(bool v) {
    enabled_ = v;
    update_action();
}

void TMenuItem::SetChecked(bool v) {
    if (v == checked_) return;
    checked_ = v;
    // Only siblings with the same GroupIndex are cleared: with A checked in group 1 and C in group
    // 2, checking B of group 1 clears A and leaves C. Unchecking a radio item checks no other in
    // its place.
    if (v && radio_item_ && parent_ != nullptr) {
        for (TMenuItem* sibling : parent_->items_) {
            if (sibling != this && sibling->radio_item_ && sibling->GroupIndex == GroupIndex &&
                sibling->checked_) {
                sibling->checked_ = false;
                sibling->update_action();
            }
        }
    }
    update_action();
}

void TMenuItem::SetRadioItem(bool v) {
    radio_item_ = v;
    update_action();
}

void TMenuItem::update_action() {
    if (!action_) return;
    // A separator keeps no text: styles draw a separator's text beside its line.
    const bool separator = caption_ == "-";
    action_->setSeparator(separator);
    action_->setText(separator ? QString() : platform::text::to_qstring(caption_));
    action_->setVisible(visible_);
    action_->setEnabled(enabled_);
    // A plain unchecked item is not checkable, while a radio item stays so even when unchecked.
    action_->setCheckable(checked_ || radio_item_);
    action_->setChecked(checked_);
}

QMenu* TMenuItem::submenu() {
    if (!submenu_) {
        submenu_ = new QMenu();
        // Opening an item's submenu fires its OnClick, so the program can update the entries.
        QObject::connect(submenu_, &QMenu::aboutToShow, submenu_,
                         [this] { detail::run_guarded(this, [this] { Click(); }); });
        // An item without a parent gets no menu on its action here; Insert attaches it once the
        // item has a parent.
        if (action_ && parent_ != nullptr) action_->setMenu(submenu_);
    }
    return submenu_;
}

void TMenuItem::Add(TMenuItem* Item) { Insert(GetCount(), Item); }

// Null is ignored, and an item that still has a parent must be removed from it first. The index is
// clamped: with three children, -1 inserts at 0 and 9 appends at 3.
void TMenuItem::Insert(int Index, TMenuItem* Item) {
    if (Item == nullptr) return;
    if (Item->parent_ != nullptr) throw Exception("Menu inserted twice");
    Index = std::clamp(Index, 0, GetCount());
    QMenu* menu = submenu();
    // Looked up before items_ changes, since Index would then name the new item itself. A null
    // action makes insertAction append.
    QAction* before =
        Index < GetCount() ? items_[static_cast<std::size_t>(Index)]->action_ : nullptr;
    items_.insert(items_.begin() + Index, Item);
    Item->parent_ = this;
    menu->insertAction(before, Item->action_);
    if (Item->submenu_) Item->action_->setMenu(Item->submenu_);
    Item->update_action();
    structure_changed();
}

// Only unlinks the item, which lives on without a parent; Clear destroys the items instead.
void TMenuItem::Delete(int Index) {
    TMenuItem* item = GetItem(Index);
    Remove(item);
}

void TMenuItem::Remove(TMenuItem* Item) {
    auto it = std::find(items_.begin(), items_.end(), Item);
    if (it == items_.end()) return;
    items_.erase(it);
    Item->parent_ = nullptr;
    if (submenu_ && Item->action_) submenu_->removeAction(Item->action_);
    structure_changed();
}

// Each destroyed child takes itself out of items_ through Remove, so on the root of a main menu
// the bars are refilled once per entry.
void TMenuItem::Clear() {
    while (!items_.empty()) delete items_.back();
}

int TMenuItem::IndexOf(const TMenuItem* Item) const {
    auto it = std::find(items_.begin(), items_.end(), Item);
    return it == items_.end() ? -1 : static_cast<int>(it - items_.begin());
}

void TMenuItem::Click() {
    if (OnClick) OnClick(this);
}

void TMenuItem::structure_changed() {
    // Below the root menu_ is null and nobody is told; the QMenu of the changed item is already up
    // to date by then.
    if (menu_ != nullptr) menu_->items_changed();
}

TMenu::TMenu(TComponent* AOwner)
    : TComponent(AOwner), items_(std::make_unique<TMenuItem>(nullptr)) {
    items_->menu_ = this;
}

// The root outlives this body and still removes its children while it is destroyed; without the
// link it cannot call items_changed on a menu that is half gone.
TMenu::~TMenu() { items_->menu_ = nullptr; }

TMainMenu::~TMainMenu() {
    for (const QPointer<QMenuBar>& bar : bars_)
        if (bar) bar->clear();
}

void TMainMenu::attach_bar(QMenuBar* bar) {
    bars_.emplace_back(bar);
    items_changed();
}

void TMainMenu::detach_bar(QMenuBar* bar) {
    if (bar != nullptr) bar->clear();
    // Bars that were destroyed meanwhile have become null and are dropped as well.
    std::erase_if(bars_, [bar](const QPointer<QMenuBar>& b) { return b.isNull() || b == bar; });
}

void TMainMenu::items_changed() {
    QMenu* root = GetItems()->submenu();
    for (const QPointer<QMenuBar>& bar : bars_) {
        if (!bar) continue;
        bar->clear();
        // The bars show the items' own actions, not copies, so a new caption or state appears
        // without a refill.
        bar->addActions(root->actions());
    }
}

void TPopupMenu::Popup(int X, int Y) {
    // Runs before the menu opens, so the handler can still change the entries.
    if (OnPopup) OnPopup(this);
    GetItems()->submenu()->exec(QPoint(X, Y));
}

}  // namespace platform::vcl
