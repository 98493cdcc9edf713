#pragma once
// Multi-line edit boxes. The text is Windows text: lines end with "\r\n", and a last line
// break makes no empty last line in Lines.

#include <memory>
#include <string>

#include "platform/vcl/controls.h"
#include "platform/vcl/strings.h"

class QPlainTextEdit;

namespace platform::vcl {

enum TScrollStyle { ssNone, ssHorizontal, ssVertical, ssBoth };

class TMemo;

// The lines of a memo, read from and written to its text at once.
class TMemoLines : public TStrings {
public:
    explicit TMemoLines(TMemo* memo) : memo_(memo) {}

    int GetCount() const override;
    std::string Get(int index) const override;
    void Put(int index, const std::string& s) override;
    // A line inserted at the end follows a line break; the text then ends with one, unless
    // its last line had none.
    void Insert(int index, const std::string& s) override;
    void Delete(int index) override;
    void Clear() override;
    // The memo's text as it is.
    std::string GetText() const override;
    void SetText(const std::string& v) override;

private:
    TMemo* memo_;
};

class TMemo : public TWinControl {
public:
    explicit TMemo(TComponent* AOwner);
    ~TMemo() override;

    TStrings* GetLines() const { return lines_.get(); }
    void SetLines(TStrings* v) { lines_->Assign(v); }
    std::string GetText() const;
    void SetText(const std::string& v);
    TScrollStyle GetScrollBars() const { return scroll_bars_; }
    void SetScrollBars(TScrollStyle v);
    bool GetWordWrap() const { return word_wrap_; }
    void SetWordWrap(bool v);
    bool GetReadOnly() const;
    void SetReadOnly(bool v);
    TBorderStyle GetBorderStyle() const { return border_style_; }
    void SetBorderStyle(TBorderStyle v);
    std::string GetSelText() const;
    void SetSelText(const std::string& v);

    Property<&TMemo::GetLines, &TMemo::SetLines> Lines{this};
    // GBK, "\r\n" between lines.
    Property<&TMemo::GetText, &TMemo::SetText> Text{this};
    Property<&TMemo::GetScrollBars, &TMemo::SetScrollBars> ScrollBars{this};
    // Long lines wrap unless there is a horizontal scroll bar.
    Property<&TMemo::GetWordWrap, &TMemo::SetWordWrap> WordWrap{this};
    Property<&TMemo::GetReadOnly, &TMemo::SetReadOnly> ReadOnly{this};
    // bsNone: no frame, the text on the parent's surface (a fixed explanation).
    Property<&TMemo::GetBorderStyle, &TMemo::SetBorderStyle> BorderStyle{this};
    // The selection; setting it replaces the selection (or inserts at the caret).
    Property<&TMemo::GetSelText, &TMemo::SetSelText> SelText{this};

    TNotifyEvent OnChange;

    void Clear() { SetText(""); }
    void SelectAll();
    void ClearSelection() { SetSelText(""); }
    void CopyToClipboard();
    void CutToClipboard();
    // Replaces the selection with the clipboard's text, caret after it.
    void PasteFromClipboard();

    QPlainTextEdit* text_edit() const;

protected:
    void font_changed() override;
    void color_changed() override;

private:
    void apply_wrap();

    std::unique_ptr<TMemoLines> lines_;
    TScrollStyle scroll_bars_ = ssNone;
    bool word_wrap_ = true;
    TBorderStyle border_style_ = bsSingle;
};

}  // namespace platform::vcl
