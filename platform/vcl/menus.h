#pragma once
// Menus: the main menu of a form, pop-up menus and their items, on QAction and QMenu.

#include <QPointer>
#include <memory>
#include <string>
#include <vector>

#include "platform/vcl/classes.h"

class QAction;
class QMenu;
class QMenuBar;

namespace platform::vcl {

class TMenu;

class TMenuItem : public TComponent {
public:
    explicit TMenuItem(TComponent* AOwner);
    ~TMenuItem() override;

    std::string GetCaption() const { return caption_; }
    void SetCaption(const std::string& v);
    bool GetVisible() const { return visible_; }
    void SetVisible(bool v);
    bool GetEnabled() const { return enabled_; }
    void SetEnabled(bool v);
    bool GetChecked() const { return checked_; }
    void SetChecked(bool v);
    bool GetRadioItem() const { return radio_item_; }
    void SetRadioItem(bool v);
    int GetCount() const { return static_cast<int>(items_.size()); }
    TMenuItem* GetItem(int index) const;
    TMenuItem* GetParent() const { return parent_; }

    // GBK; "&" marks the accelerator, "-" makes a separator.
    Property<&TMenuItem::GetCaption, &TMenuItem::SetCaption> Caption{this};
    Property<&TMenuItem::GetVisible, &TMenuItem::SetVisible> Visible{this};
    Property<&TMenuItem::GetEnabled, &TMenuItem::SetEnabled> Enabled{this};
    // Checking a radio item unchecks the radio items of its group among its siblings.
    Property<&TMenuItem::GetChecked, &TMenuItem::SetChecked> Checked{this};
    Property<&TMenuItem::GetRadioItem, &TMenuItem::SetRadioItem> RadioItem{this};
    ReadOnlyProperty<&TMenuItem::GetCount> Count{this};
    IndexedProperty<&TMenuItem::GetItem> Items{this};
    ReadOnlyProperty<&TMenuItem::GetParent> Parent{this};
    int GroupIndex = 0;
    std::string Hint;

    TNotifyEvent OnClick;

    void Add(TMenuItem* Item);
    void Insert(int Index, TMenuItem* Item);
    void Delete(int Index);
    void Remove(TMenuItem* Item);
    void Clear();
    int IndexOf(const TMenuItem* Item) const;
    // Fires OnClick, as choosing the item does.
    virtual void Click();

    QAction* action() const { return action_; }
    // The submenu of the children (made on first use).
    QMenu* submenu();

private:
    friend class TMenu;

    void update_action();
    void structure_changed();

    std::string caption_;
    bool visible_ = true;
    bool enabled_ = true;
    bool checked_ = false;
    bool radio_item_ = false;
    TMenuItem* parent_ = nullptr;
    TMenu* menu_ = nullptr;  // set on the root item only
    std::vector<TMenuItem*> items_;
    QPointer<QAction> action_;
    QPointer<QMenu> submenu_;
};

class TMenu : public TComponent {
public:
    explicit TMenu(TComponent* AOwner);
    ~TMenu() override;

    TMenuItem* GetItems() const { return items_.get(); }
    // The root item; its children are the menu's entries.
    ReadOnlyProperty<&TMenu::GetItems> Items{this};

protected:
    friend class TMenuItem;
    // The entries of the root changed.
    virtual void items_changed() {}

private:
    std::unique_ptr<TMenuItem> items_;
};

class TMainMenu : public TMenu {
public:
    explicit TMainMenu(TComponent* AOwner) : TMenu(AOwner) {}
    ~TMainMenu() override;

    // Forms show the menu in their bars; the bar follows the root's entries.
    void attach_bar(QMenuBar* bar);
    void detach_bar(QMenuBar* bar);

protected:
    void items_changed() override;

private:
    std::vector<QPointer<QMenuBar>> bars_;
};

class TPopupMenu : public TMenu {
public:
    explicit TPopupMenu(TComponent* AOwner) : TMenu(AOwner) {}

    // Opens the menu at the screen position and returns when it closes, after the chosen
    // item's OnClick has run.
    void Popup(int X, int Y);

    bool AutoPopup = true;
    TComponent* PopupComponent = nullptr;
    TNotifyEvent OnPopup;
};

}  // namespace platform::vcl
