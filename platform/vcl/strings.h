#pragma once
// String lists: the lines of a memo, the items of a combo box, and free lists.

#include <string>
#include <vector>

#include "platform/vcl/classes.h"

namespace platform::vcl {

class TStrings : public TPersistent {
public:
    // Strings[i] reads and writes line i: `Memo1->Lines->Strings[i] = "..."`.
    class ItemRef {
    public:
        ItemRef(TStrings* owner, int index) : owner_(owner), index_(index) {}
        operator std::string() const { return owner_->Get(index_); }
        ItemRef& operator=(const std::string& s) {
            owner_->Put(index_, s);
            return *this;
        }
        friend bool operator==(const ItemRef& r, const std::string& s) {
            return std::string(r) == s;
        }

    private:
        TStrings* owner_;
        int index_;
    };
    class Items {
    public:
        explicit Items(TStrings* owner) : owner_(owner) {}
        ItemRef operator[](int index) const { return {owner_, index}; }

    private:
        TStrings* owner_;
    };

    virtual int GetCount() const = 0;
    // Throws Exception("List index out of bounds") outside 0 .. Count - 1.
    virtual std::string Get(int index) const = 0;
    virtual void Put(int index, const std::string& s);
    // index 0 .. Count.
    virtual void Insert(int index, const std::string& s) = 0;
    virtual void Delete(int index) = 0;
    virtual void Clear() = 0;
    // Every line followed by "\r\n".
    virtual std::string GetText() const;
    // Lines split at "\r\n", "\n" or "\r"; a last line break makes no empty line.
    virtual void SetText(const std::string& v);

    ReadOnlyProperty<&TStrings::GetCount> Count{this};
    Property<&TStrings::GetText, &TStrings::SetText> Text{this};
    Items Strings{this};
    ItemRef operator[](int index) { return {this, index}; }

    int Add(const std::string& s);
    int IndexOf(const std::string& s) const;
    void AddStrings(const TStrings* other);
    void BeginUpdate() {}
    void EndUpdate() {}
    void Assign(const TPersistent* Source) override;

protected:
    void check_index(int index, int limit) const;
};

class TStringList : public TStrings {
public:
    TStringList() = default;

    int GetCount() const override { return static_cast<int>(items_.size()); }
    std::string Get(int index) const override;
    void Put(int index, const std::string& s) override;
    void Insert(int index, const std::string& s) override;
    void Delete(int index) override;
    void Clear() override { items_.clear(); }

private:
    std::vector<std::string> items_;
};

// Splits a text into lines as TStrings::SetText does.
std::vector<std::string> split_lines(const std::string& text);

}  // namespace platform::vcl
