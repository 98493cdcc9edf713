// Character format commands and the hot-link command: the current format changes, and a
// selection is taken out in memory, changed and put back, shown selected again. The user's
// clipboard is never touched. ResetToolBar brings the tool window in line with the caret.
#include <strings.h>

#include "hypertext/edit_positions.h"
#include "hypertext/hotlink_actions.h"
#include "hypertext/htedit.h"

namespace gdi = platform::gdi;
using platform::mfc::CClientDC;
using platform::mfc::COLORREF;

namespace {

// A format handler first passes the command to the editor that command_target names, then takes
// the new value from the tool window and hands reformat_selection a small function that changes
// one link. reformat_selection moves the selection into m_pBuffer and inserts changed copies in
// its place. ResetToolBar works the other way, copying the format of the run at the caret into the
// editor's current format and the tool window. The hot-link command uses the same route as the
// formats, with a dialog in front.
constexpr UINT kBold = 53006, kItalic = 53007, kUnderline = 53008;
constexpr UINT kSubscript = 53026, kSuperscript = 53027;

// The size list's entries (string 62464) by index.
constexpr int kSizes[37] = {52, 50, 40, 32, 30, 28, 26, 24, 22, 20, 16, 14, 12,
                            10, 8,  6,  5,  5,  6,  7,  8,  9,  10, 11, 11, 12,
                            14, 16, 18, 20, 22, 24, 26, 28, 36, 48, 72};

}  // namespace

namespace hypertext {

// The editor does not know the dialog's screen: the coordinates a hot link does not carry
// stay 0 here and the dialog keeps its own (preset_dialog).
HotLinkFields hotlink_preset(const LINKVALUE* hot, const std::vector<std::string>& media) {
    return hotlink_fields_of(hot, media.data(), static_cast<int>(media.size()), 0, 0);
}

void hotlink_apply(const HotLinkFields& f, LINKVALUE* hot) { write_hotlink(f, hot); }

}  // namespace hypertext

hypertext::FormatToolbar* CHTEdit::tool_bar() const {
    CWnd* bar = m_pToolBar;
    // An editor with no tool window of its own and an m_nEditID other than -1 uses its parent's,
    // provided the parent is a CHTEdit.
    if (!bar && m_nEditID != -1) {
        if (auto* main = dynamic_cast<CHTEdit*>(GetParent())) bar = main->m_pToolBar;
    }
    // A tool window object whose window does not exist counts as none, so callers must be ready
    // for null.
    if (!bar || !bar->m_hWnd) return nullptr;
    return hypertext::format_toolbar_of(bar);
}

void CHTEdit::forward_key(UINT message, platform::mfc::WPARAM wParam,
                          platform::mfc::LPARAM lParam) {
    CHTEdit* target = command_target();
    // Focus moves first, so the keys that follow go straight to the editor.
    target->SetFocus();
    target->SendMessage(message, wParam, lParam);
}

void CHTEdit::post_format_notification(UINT message, platform::mfc::WPARAM wParam,
                                       platform::mfc::LPARAM lParam) {
    // Posted rather than sent: the handler runs from the message loop, after the caller has
    // returned.
    PostMessage(message, wParam, lParam);
}

void CHTEdit::insert_symbol(const std::string& symbol) {
    CHTEdit* target = command_target();
    if (!target->m_pList || symbol.empty()) return;
    target->AddStringInCur(symbol);
    target->refresh_after_typing();
}

// Index 0 gives 52 and index 36 gives 72; anything outside, such as -1 for no choice, gives -1.
int CHTEdit::size_of_entry(int index) { return index >= 0 && index < 37 ? kSizes[index] : -1; }

// Some sizes are listed twice and the first match wins: entry 25 holds 12, but looking up 12 gives
// entry 12. A size that is not listed gives -1.
int CHTEdit::entry_of_size(int size) {
    for (int i = 0; i < 37; ++i)
        if (kSizes[i] == size) return i;
    return -1;
}

void CHTEdit::reformat_selection(const std::function<void(CLink&)>& change) {
    if (!has_selection()) return;
    // In memory: the clipboard stays the user's, and nothing can be lost on the way.
    const EDITPOS anchor = std::min(m_SelAnchor, m_SelEnd, hypertext::position_before);
    auto* taken = new CMyList;
    if (!take_selection(*taken)) {
        delete taken;
        return;
    }
    // m_pBuffer owns the links taken out and keeps them until it is next replaced.
    delete m_pBuffer;
    m_pBuffer = taken;
    for (const CLink* l = m_pBuffer->m_pHead->m_pNext; l; l = l->m_pNext) {
        // Copies go into the page because the originals still belong to m_pBuffer; inserting those
        // would leave one link in two lists.
        CLink* copy = hypertext::copy_link(*l);
        change(*copy);
        InsertLinkInCurr(copy, m_pList);
    }
    m_SelAnchor = anchor;
    refresh_after_edit(false);
    // The caret after the last insertion is the new end of the selection. If it equals the start,
    // there is nothing to show as selected.
    if (!(m_SelAnchor == m_Caret)) {
        m_SelEnd = m_Caret;
        m_bSelShown = 1;
        // Without a window the selection is still recorded, only not drawn.
        if (m_hWnd) {
            CClientDC dc(this);
            ReShowPartSelected(&dc, m_SelAnchor.nLink, m_SelAnchor.nWord, m_SelAnchor.nChar,
                               m_SelEnd.nLink, m_SelEnd.nWord, m_SelEnd.nChar, 1);
        }
    }
}

// The return leaves the calling handler, so when the command is routed this editor's own format
// stays unchanged. The do-while form makes the macro a single statement.
#define ROUTE_FORMAT(handler)                \
    do {                                     \
        CHTEdit* target_ = command_target(); \
        if (target_ != this) {               \
            target_->handler();              \
            return;                          \
        }                                    \
    } while (0)

void CHTEdit::OnInsertBond() {
    ROUTE_FORMAT(OnInsertBond);
    hypertext::FormatToolbar* bar = tool_bar();
    // With a tool window the button's state is adopted, not toggled, so editor and button cannot
    // drift apart. Without one the command toggles the current value.
    m_bBold = bar ? (bar->is_checked(kBold)) : !m_bBold;
    const int v = m_bBold;
    // The whole slot is replaced: a 0 in front goes with a number, a 1, as for the font face, with
    // text. ResetToolBar reads bold back from this same slot 3.
    reformat_selection([v](CLink& l) { l.m_Font[3] = {0, v, {}}; });
}

void CHTEdit::OnInsertItalic() {
    ROUTE_FORMAT(OnInsertItalic);
    hypertext::FormatToolbar* bar = tool_bar();
    m_bItalic = bar ? (bar->is_checked(kItalic)) : !m_bItalic;
    const int v = m_bItalic;
    reformat_selection([v](CLink& l) { l.m_Font[2] = {0, v, {}}; });
}

void CHTEdit::OnInsertULine() {
    ROUTE_FORMAT(OnInsertULine);
    hypertext::FormatToolbar* bar = tool_bar();
    m_bUnderline = bar ? (bar->is_checked(kUnderline)) : !m_bUnderline;
    const int v = m_bUnderline;
    reformat_selection([v](CLink& l) { l.m_Font[4] = {0, v, {}}; });
}

void CHTEdit::OnbtnFootUp() {
    ROUTE_FORMAT(OnbtnFootUp);
    hypertext::FormatToolbar* bar = tool_bar();
    const bool up = bar ? bar->is_checked(kSuperscript) : !m_bSuperscript;
    const bool down = bar ? bar->is_checked(kSubscript) : false;
    // Superscript wins in this handler. If both buttons are down, the subscript button is
    // released; if superscript is off, the subscript button's state is kept.
    if (up) {
        set_footnote(1, 0);
        if (bar) bar->set_checked(kSubscript, false);
    } else {
        set_footnote(0, down ? 1 : 0);
    }
    // Read only after set_footnote, so that the links get the new state.
    const int v = footnote_value();
    reformat_selection([v](CLink& l) { l.m_FootNote = {0, v, {}}; });
}

void CHTEdit::OnbtnFootDown() {
    ROUTE_FORMAT(OnbtnFootDown);
    hypertext::FormatToolbar* bar = tool_bar();
    const bool down = bar ? bar->is_checked(kSubscript) : !m_bSubscript;
    const bool up = bar ? bar->is_checked(kSuperscript) : false;
    // The mirror image of OnbtnFootUp: here subscript wins and releases the superscript button.
    if (down) {
        set_footnote(0, 1);
        if (bar) bar->set_checked(kSuperscript, false);
    } else {
        set_footnote(up ? 1 : 0, 0);
    }
    const int v = footnote_value();
    reformat_selection([v](CLink& l) { l.m_FootNote = {0, v, {}}; });
}

void CHTEdit::OnSelchangeComboFont() {
    ROUTE_FORMAT(OnSelchangeComboFont);
    hypertext::FormatToolbar* bar = tool_bar();
    // The face can only come from the tool window, so without one the command does nothing.
    if (!bar) return;
    const std::string face = bar->font_face();
    if (face.empty()) return;
    m_strFace = face;
    reformat_selection([face](CLink& l) { l.m_Font[0] = {1, 0, face}; });
}

void CHTEdit::OnSelchangeComboSize() {
    ROUTE_FORMAT(OnSelchangeComboSize);
    hypertext::FormatToolbar* bar = tool_bar();
    if (!bar) return;
    const int size = size_of_entry(bar->size_index());
    // With no valid entry chosen, both the current size and the selection stay as they are.
    if (size < 0) return;
    m_nSize = size;
    reformat_selection([size](CLink& l) { l.m_Font[1] = {0, size, {}}; });
}

platform::mfc::LRESULT CHTEdit::OnSelchangeComboColor(platform::mfc::WPARAM,
                                                      platform::mfc::LPARAM) {
    // Routing is written out because this handler has to return a value, which the bare return in
    // ROUTE_FORMAT does not allow.
    CHTEdit* target = command_target();
    if (target != this) return target->OnSelchangeComboColor(0, 0);
    hypertext::FormatToolbar* bar = tool_bar();
    if (!bar) return 0;
    const COLORREF c = bar->colour();
    const int r = gdi::GetRValue(c), g = gdi::GetGValue(c), b = gdi::GetBValue(c);
    reformat_selection([r, g, b](CLink& l) {
        l.m_Color[0] = {0, r, {}};
        l.m_Color[1] = {0, g, {}};
        l.m_Color[2] = {0, b, {}};
    });
    return 0;
}

// Returns 1 when the format was taken over. With the caret on something other than text, or
// without a tool window, it returns 0 and the current format stays.
int CHTEdit::ResetToolBar() {
    const CLink* link = element_at(m_Caret.nLink);
    if (!link || link->m_nKind != kLinkText) return 0;
    hypertext::FormatToolbar* bar = tool_bar();
    if (!bar) return 0;
    const std::string& face = link->m_Font[0].strText;
    // Faces are compared without regard to case, and the list is touched only if they differ.
    if (strcasecmp(bar->font_face().c_str(), face.c_str()) != 0) bar->select_font_face(face);
    const int entry = entry_of_size(link->m_Font[1].nValue);
    // A size missing from the list, such as 13, leaves the list's choice alone, but m_nSize still
    // takes it below.
    if (entry >= 0) bar->select_size_index(entry);
    const COLORREF colour = gdi::RGB(static_cast<std::uint8_t>(link->m_Color[0].nValue),
                                     static_cast<std::uint8_t>(link->m_Color[1].nValue),
                                     static_cast<std::uint8_t>(link->m_Color[2].nValue));
    if (bar->colour() != colour) bar->set_colour(colour);
    const int foot = link->m_FootNote.nValue;
    // Footnote value 0 is superscript and 1 subscript; any other value clears both.
    set_footnote(foot == 0, foot == 1);
    bar->set_checked(kSuperscript, m_bSuperscript != 0);
    bar->set_checked(kSubscript, m_bSubscript != 0);
    m_strFace = face;
    m_nSize = link->m_Font[1].nValue;
    m_nRed = link->m_Color[0].nValue;
    m_nGreen = link->m_Color[1].nValue;
    m_nBlue = link->m_Color[2].nValue;
    m_nHotLink = link->m_HotLink[0].nValue;
    m_bItalic = link->m_Font[2].nValue != 0;
    m_bBold = link->m_Font[3].nValue != 0;
    m_bUnderline = link->m_Font[4].nValue != 0;
    bar->set_checked(kBold, m_bBold != 0);
    bar->set_checked(kItalic, m_bItalic != 0);
    bar->set_checked(kUnderline, m_bUnderline != 0);
    return 1;
}

void CHTEdit::OnInsertHLink() {
    CHTEdit* target = command_target();
    if (target != this) {
        target->OnInsertHLink();
        return;
    }
    if (!m_pList) return;
    EDITPOS from, to;
    ordered_selection(from, to);
    LINKVALUE working[18];
    // Marks the working copy as having no hot link, which holds if there is no element at the
    // selection's start.
    working[0] = {0, kNoHotLink, {}};
    // The first selected element supplies the preset. After OK the same 18 values go to every link
    // taken out, even if their hot links differed.
    if (const CLink* first = element_at(from.nLink))
        for (int i = 0; i < 18; ++i) working[i] = first->m_HotLink[i];
    hypertext::HotLinkFields fields = hypertext::hotlink_preset(working, m_arrMedia);
    hypertext::EditorDialogs& d = hypertext::editor_dialogs();
    // With no dialog installed, or after a refusal, the page is left unchanged.
    if (!d.hot_link ||
        !d.hot_link(this, m_strDirPrj, m_arrMedia, m_arrPages, m_arrSubPages, fields))
        return;
    hypertext::hotlink_apply(fields, working);
    // Capturing by reference works because reformat_selection calls the function only before it
    // returns, while working still exists.
    reformat_selection([&working](CLink& l) {
        for (int i = 0; i < 18; ++i) l.m_HotLink[i] = working[i];
    });
}
