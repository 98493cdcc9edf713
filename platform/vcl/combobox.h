#pragma once
// Combo boxes: an edit with a drop-down list (csDropDown) or a list only (csDropDownList).

#include <memory>
#include <string>

#include "platform/vcl/controls.h"
#include "platform/vcl/strings.h"

class QComboBox;

namespace platform::vcl {

enum TComboBoxStyle { csDropDown, csSimple, csDropDownList, csOwnerDrawFixed, csOwnerDrawVariable };

class TComboBox;

// The items of a combo box; changing them leaves the box's text as it was.
class TComboItems : public TStrings {
public:
    explicit TComboItems(TComboBox* box) : box_(box) {}

    int GetCount() const override;
    std::string Get(int index) const override;
    void Put(int index, const std::string& s) override;
    void Insert(int index, const std::string& s) override;
    void Delete(int index) override;
    void Clear() override;

private:
    TComboBox* box_;
};

class TComboBox : public TWinControl {
public:
    explicit TComboBox(TComponent* AOwner);
    ~TComboBox() override;

    TStrings* GetItems() const { return items_.get(); }
    void SetItems(TStrings* v) { items_->Assign(v); }
    std::string GetText() const;
    void SetText(const std::string& v);
    int GetItemIndex() const;
    void SetItemIndex(int v);
    TComboBoxStyle GetStyle() const { return style_; }
    void SetStyle(TComboBoxStyle v);
    int GetDropDownCount() const;
    void SetDropDownCount(int v);

    Property<&TComboBox::GetItems, &TComboBox::SetItems> Items{this};
    // GBK: the edit's text, or the chosen item's for csDropDownList.
    Property<&TComboBox::GetText, &TComboBox::SetText> Text{this};
    // Choosing an item by program fires no event; -1 empties the text.
    Property<&TComboBox::GetItemIndex, &TComboBox::SetItemIndex> ItemIndex{this};
    Property<&TComboBox::GetStyle, &TComboBox::SetStyle> Style{this};
    Property<&TComboBox::GetDropDownCount, &TComboBox::SetDropDownCount> DropDownCount{this};

    // The user chose an item: the text becomes the item, then OnClick, then OnChange.
    // OnChange alone follows the user's typing.
    TNotifyEvent OnChange;

    QComboBox* combo() const;

protected:
    void font_changed() override;
    void color_changed() override;

private:
    friend class TComboItems;

    void item_chosen(int index);

    std::unique_ptr<TComboItems> items_;
    TComboBoxStyle style_ = csDropDown;
};

}  // namespace platform::vcl
