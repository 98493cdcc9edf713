/*
 * Implements line lists in two layers. TStrings builds text conversion, search, appending and
 * copying on the virtual GetCount, Get, Insert, Delete and Clear, and TStringList supplies these
 * over a vector, checking each index before it touches an element.
 */
#include "platform/vcl/strings.h"

namespace platform::vcl {

std::vector<std::string> split_lines(const std::string& text) {
    std::vector<std::string> lines;
    std::string line;
    // Set once characters follow the last break. Thus "a\r\n" gives one line, "a\n\nb" gives "a",
    // "" and "b", and an empty text gives none.
    bool open = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r' || c == '\n') {
            lines.push_back(line);
            line.clear();
            open = false;
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        } else {
            line += c;
            open = true;
        }
    }
    if (open) lines.push_back(line);
    return lines;
}

void TStrings::check_index(int index, int limit) const {
    // The limit itself is allowed: Count - 1 for existing lines, Count for Insert. In an empty
    // list the former is -1, so every index throws.
    if (index < 0 || index > limit) throw Exception("List index out of bounds");
}

void TStrings::Put(int index, const std::string& s) {
    check_index(index, GetCount() - 1);
    // Replacing the last line works too, since after the Delete its index equals Count, which
    // Insert accepts.
    Delete(index);
    Insert(index, s);
}

std::string TStrings::GetText() const {
    std::string out;
    for (int i = 0; i < GetCount(); ++i) out += Get(i) + "\r\n";
    return out;
}

void TStrings::SetText(const std::string& v) {
    Clear();
    for (const std::string& line : split_lines(v)) Add(line);
}

int TStrings::Add(const std::string& s) {
    const int index = GetCount();
    Insert(index, s);
    return index;
}

int TStrings::IndexOf(const std::string& s) const {
    for (int i = 0; i < GetCount(); ++i)
        if (Get(i) == s) return i;
    return -1;
}

void TStrings::AddStrings(const TStrings* other) {
    for (int i = 0; i < other->GetCount(); ++i) Add(other->Get(i));
}

void TStrings::Assign(const TPersistent* Source) {
    const auto* other = dynamic_cast<const TStrings*>(Source);
    if (other == nullptr) {
        TPersistent::Assign(Source);
        return;
    }
    // Without this test, Clear would empty the source before it is copied.
    if (other == this) return;
    Clear();
    AddStrings(other);
}

std::string TStringList::Get(int index) const {
    check_index(index, GetCount() - 1);
    return items_[static_cast<std::size_t>(index)];
}

void TStringList::Put(int index, const std::string& s) {
    check_index(index, GetCount() - 1);
    items_[static_cast<std::size_t>(index)] = s;
}

void TStringList::Insert(int index, const std::string& s) {
    check_index(index, GetCount());
    items_.insert(items_.begin() + index, s);
}

void TStringList::Delete(int index) {
    check_index(index, GetCount() - 1);
    items_.erase(items_.begin() + index);
}

}  // namespace platform::vcl
