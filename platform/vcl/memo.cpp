#include "platform/vcl/memo.h"

#include <QPlainTextEdit>
#include <QTextCursor>

#include "platform/text/qtext.h"
#include "platform/vcl/clipbrd.h"
#include "platform/vcl/native_control.h"

namespace platform::vcl {

namespace {

// Qt holds "\n"; the program sees "\r\n".
QString to_qt_text(const std::string& gbk) {
    QString t = platform::text::to_qstring(gbk);
    t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return t;
}

std::string from_qt_text(QString t) {
    // A selection ends its paragraphs with U+2029.
    t.replace(QChar(0x2029), QLatin1Char('\n'));
    t.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    return platform::text::from_qstring(t);
}

struct LineText {
    std::vector<std::string> lines;
    bool ends_with_break = true;  // an empty text counts as ending with one

    explicit LineText(const std::string& text)
        : lines(split_lines(text)),
          ends_with_break(text.empty() || text.back() == '\n' || text.back() == '\r') {}

    std::string join() const {
        std::string out;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            if (i > 0) out += "\r\n";
            out += lines[i];
        }
        if (!lines.empty() && ends_with_break) out += "\r\n";
        return out;
    }
};

}  // namespace

// TMemoLines -------------------------------------------------------------------------------

int TMemoLines::GetCount() const { return static_cast<int>(split_lines(memo_->GetText()).size()); }

std::string TMemoLines::Get(int index) const {
    const std::vector<std::string> lines = split_lines(memo_->GetText());
    check_index(index, static_cast<int>(lines.size()) - 1);
    return lines[static_cast<std::size_t>(index)];
}

void TMemoLines::Put(int index, const std::string& s) {
    LineText t(memo_->GetText());
    check_index(index, static_cast<int>(t.lines.size()) - 1);
    t.lines[static_cast<std::size_t>(index)] = s;
    memo_->SetText(t.join());
}

void TMemoLines::Insert(int index, const std::string& s) {
    LineText t(memo_->GetText());
    check_index(index, static_cast<int>(t.lines.size()));
    t.lines.insert(t.lines.begin() + index, s);
    memo_->SetText(t.join());
}

void TMemoLines::Delete(int index) {
    LineText t(memo_->GetText());
    check_index(index, static_cast<int>(t.lines.size()) - 1);
    t.lines.erase(t.lines.begin() + index);
    memo_->SetText(t.join());
}

void TMemoLines::Clear() { memo_->SetText(""); }

std::string TMemoLines::GetText() const { return memo_->GetText(); }

void TMemoLines::SetText(const std::string& v) { memo_->SetText(v); }

// TMemo ------------------------------------------------------------------------------------

TMemo::TMemo(TComponent* AOwner)
    : TWinControl(AOwner, NoWidget{}), lines_(std::make_unique<TMemoLines>(this)) {
    auto* w = new detail::NativeWidget<QPlainTextEdit>(this);
    set_widget(w);
    QObject::connect(w, &QPlainTextEdit::textChanged, w, [this] {
        detail::run_guarded(this, [this] {
            if (OnChange) OnChange(this);
        });
    });
    SetBounds(0, 0, 185, 89);
    SetColor(clWindow);
    detail::apply_font(w, *GetFont());
    SetScrollBars(ssNone);
}

TMemo::~TMemo() = default;

QPlainTextEdit* TMemo::text_edit() const { return static_cast<QPlainTextEdit*>(widget()); }

std::string TMemo::GetText() const { return from_qt_text(text_edit()->toPlainText()); }

void TMemo::SetText(const std::string& v) { text_edit()->setPlainText(to_qt_text(v)); }

void TMemo::SetScrollBars(TScrollStyle v) {
    scroll_bars_ = v;
    const bool vertical = v == ssVertical || v == ssBoth;
    const bool horizontal = v == ssHorizontal || v == ssBoth;
    text_edit()->setVerticalScrollBarPolicy(vertical ? Qt::ScrollBarAlwaysOn
                                                     : Qt::ScrollBarAlwaysOff);
    text_edit()->setHorizontalScrollBarPolicy(horizontal ? Qt::ScrollBarAlwaysOn
                                                         : Qt::ScrollBarAlwaysOff);
    apply_wrap();
}

void TMemo::SetWordWrap(bool v) {
    word_wrap_ = v;
    apply_wrap();
}

void TMemo::apply_wrap() {
    const bool horizontal = scroll_bars_ == ssHorizontal || scroll_bars_ == ssBoth;
    text_edit()->setLineWrapMode(word_wrap_ && !horizontal ? QPlainTextEdit::WidgetWidth
                                                           : QPlainTextEdit::NoWrap);
}

bool TMemo::GetReadOnly() const { return text_edit()->isReadOnly(); }

void TMemo::SetReadOnly(bool v) { text_edit()->setReadOnly(v); }

void TMemo::SetBorderStyle(TBorderStyle v) {
    border_style_ = v;
    text_edit()->setFrameStyle(v == bsNone ? QFrame::NoFrame
                                           : QFrame::StyledPanel | QFrame::Sunken);
}

std::string TMemo::GetSelText() const {
    return from_qt_text(text_edit()->textCursor().selectedText());
}

void TMemo::SetSelText(const std::string& v) {
    QTextCursor c = text_edit()->textCursor();
    c.insertText(to_qt_text(v));
    text_edit()->setTextCursor(c);
}

void TMemo::SelectAll() { text_edit()->selectAll(); }

void TMemo::CopyToClipboard() {
    if (text_edit()->textCursor().hasSelection()) Clipboard()->AsText = GetSelText();
}

void TMemo::CutToClipboard() {
    if (!text_edit()->textCursor().hasSelection()) return;
    CopyToClipboard();
    ClearSelection();
}

void TMemo::PasteFromClipboard() {
    if (Clipboard()->HasFormat(CF_TEXT)) SetSelText(Clipboard()->AsText);
}

void TMemo::font_changed() {
    TWinControl::font_changed();
    detail::apply_font(widget(), *GetFont());
}

void TMemo::color_changed() { detail::apply_background(widget(), GetColor()); }

}  // namespace platform::vcl
