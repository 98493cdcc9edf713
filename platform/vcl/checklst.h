#pragma once
// Check list boxes: a list whose lines each carry a tick.

#include <memory>
#include <string>

#include "platform/vcl/controls.h"
#include "platform/vcl/strings.h"

class QListWidget;

namespace platform::vcl {

class TCheckListBox;

// The lines of a check list box; a line added is unticked.
class TCheckListItems : public TStrings {
public:
    explicit TCheckListItems(TCheckListBox* box) : box_(box) {}

    int GetCount() const override;
    std::string Get(int index) const override;
    void Put(int index, const std::string& s) override;
    void Insert(int index, const std::string& s) override;
    void Delete(int index) override;
    void Clear() override;

private:
    TCheckListBox* box_;
};

class TCheckListBox : public TWinControl {
public:
    explicit TCheckListBox(TComponent* AOwner);
    ~TCheckListBox() override;

    TStrings* GetItems() const { return items_.get(); }
    void SetItems(TStrings* v) { items_->Assign(v); }
    // Throws Exception("List index out of bounds") outside 0 .. Count - 1.
    bool GetChecked(int index) const;
    void SetChecked(int index, bool v);

    Property<&TCheckListBox::GetItems, &TCheckListBox::SetItems> Items{this};

    // Checked[i] reads and writes the tick of line i.
    class CheckRef {
    public:
        CheckRef(TCheckListBox* box, int index) : box_(box), index_(index) {}
        operator bool() const { return box_->GetChecked(index_); }
        CheckRef& operator=(bool v) {
            box_->SetChecked(index_, v);
            return *this;
        }

    private:
        TCheckListBox* box_;
        int index_;
    };
    class CheckIndex {
    public:
        explicit CheckIndex(TCheckListBox* box) : box_(box) {}
        CheckRef operator[](int index) const { return CheckRef(box_, index); }

    private:
        TCheckListBox* box_;
    };
    CheckIndex Checked{this};

    // The user ticked or unticked a line.
    TNotifyEvent OnClickCheck;

    QListWidget* list() const;

protected:
    void font_changed() override;
    void color_changed() override;

private:
    std::unique_ptr<TCheckListItems> items_;
};

}  // namespace platform::vcl
