// The "EDIT" class: single-line and simple multi-line text editing, drawn by us, with the
// caret of caret.h, a selection, GBK characters kept whole, the clipboard and one undo.

#include <algorithm>
#include <cctype>
#include <cstring>

#include "platform/gdi/text_measurer.h"
#include "platform/user/caret.h"
#include "platform/user/clipboard.h"
#include "platform/user/controls_internal.h"
#include "platform/user/input.h"
#include "platform/user/keys.h"

namespace platform::user {
namespace detail {
namespace {

// Pixels left free at the left and right of the text. A multi-line control also uses this at the
// top, where a single line uses 1.
constexpr int kMargin = 2;
// Counted in bytes, so this is 15000 characters if each takes two.
constexpr std::size_t kDefaultLimit = 30000;

// The text itself is not kept here: it is the window's text, read with window_text and written
// with store_text. Offsets are bytes into that text and must lie on character starts. The anchor
// can be on either side of the caret, so code that needs a range sorts the two first.
struct EditState : ControlState {
    std::size_t anchor = 0;  // the selection runs from anchor to caret
    std::size_t caret = 0;
    // Scrolling is in pixels across but in whole lines down, and first_line leaves 0 only in a
    // multi-line control.
    int scroll_x = 0;
    int first_line = 0;
    std::size_t limit = kDefaultLimit;
    bool modified = false;
    bool selecting = false;
    int lead = -1;  // a GBK lead byte waiting for its trail byte
    // The whole text as it was before the last edit, which is why there is a single step of undo.
    std::string undo_text;
    bool can_undo = false;
};

EditState* state(HWND h) { return control_state<EditState>(h); }

DWORD style_of(HWND h) { return static_cast<DWORD>(GetWindowLong(h, GWL_STYLE)); }
bool multiline(HWND h) { return (style_of(h) & ES_MULTILINE) != 0; }

// Character starts: the offset of the character before `at`, and after it.
std::size_t prev_char(const std::string& t, std::size_t at) {
    // GBK cannot be read backwards, since a trail byte may look like a lead byte or a letter, so
    // this walks from the start and remembers the last step. For a letter followed by a two-byte
    // character, offset 3 gives 1. A CR LF pair counts as one character, and offset 0 gives 0.
    std::size_t i = 0, last = 0;
    while (i < at && i < t.size()) {
        last = i;
        if (t[i] == '\r' && i + 1 < t.size() && t[i + 1] == '\n')
            i += 2;
        else
            i += gdi::gbk_char_length(t, i);
    }
    return last;
}
// Never goes past the end, and steps over CR LF as a whole so the caret cannot stop between the
// two.
std::size_t next_char(const std::string& t, std::size_t at) {
    if (at >= t.size()) return t.size();
    if (t[at] == '\r' && at + 1 < t.size() && t[at + 1] == '\n') return at + 2;
    return at + gdi::gbk_char_length(t, at);
}
// The start of the character holding `at`.
std::size_t align(const std::string& t, std::size_t at) {
    // Needed for offsets that come from outside, which may fall inside a character. In "a\r\nb"
    // offset 2 becomes 1, the start of the pair; an offset past the end becomes the end.
    at = std::min(at, t.size());
    std::size_t i = 0;
    while (i < at) {
        const std::size_t n = next_char(t, i);
        if (n > at) return i;
        i = n;
    }
    return i;
}

struct Line {
    std::size_t begin;
    std::size_t end;  // before its line break
};

std::vector<Line> lines_of(const std::string& t, bool multi) {
    std::vector<Line> out;
    // A single-line control is one line even when the program has set text with breaks in it.
    if (!multi) return {Line{0, t.size()}};
    std::size_t b = 0;
    for (std::size_t i = 0; i < t.size(); ++i) {
        if (t[i] == '\n') {
            // Both CR LF and a bare LF end a line, and the CR is left out of it: "ab\r\ncd" gives
            // 0 to 2 and 4 to 6.
            out.push_back({b, i > b && t[i - 1] == '\r' ? i - 1 : i});
            b = i + 1;
        }
    }
    // The last line is added even when it is empty, so the result has at least one entry and
    // callers may index it without a check.
    out.push_back({b, t.size()});
    return out;
}

// Gives one star per character, not per byte. Measuring and drawing both go through here, so caret
// and selection positions fit the stars rather than the hidden text.
std::string shown(HWND h, std::string_view part) {
    if (!(style_of(h) & ES_PASSWORD)) return std::string(part);
    std::string stars;
    for (std::size_t i = 0; i < part.size(); i += gdi::gbk_char_length(part, i)) stars += '*';
    return stars;
}

int width_of(HWND h, const std::string& t, std::size_t begin, std::size_t end) {
    return control_text_extent(h, shown(h, std::string_view(t).substr(begin, end - begin))).cx;
}

// Takes the first line that ends at or after the offset. A caret at the end of a line thus belongs
// to that line, since the next one begins only after the break.
int line_index(const std::vector<Line>& lines, std::size_t at) {
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (at <= lines[i].end) return static_cast<int>(i);
    return static_cast<int>(lines.size()) - 1;
}

// Client coordinates with scrolling taken off, so the point may lie outside the window until
// scroll_to_caret has run.
POINT caret_point(HWND h, const EditState& s, const std::string& t) {
    const auto lines = lines_of(t, multiline(h));
    const int li = line_index(lines, s.caret);
    const Line& l = lines[static_cast<std::size_t>(li)];
    const int lh = control_text_metrics(h).height;
    return POINT{kMargin + width_of(h, t, l.begin, std::min(s.caret, l.end)) - s.scroll_x,
                 (li - s.first_line) * lh + (multiline(h) ? kMargin : 1)};
}

// The offset nearest to a point in the client area.
std::size_t hit(HWND h, const EditState& s, const std::string& t, POINT p) {
    const auto lines = lines_of(t, multiline(h));
    // Keeps the division below from dividing by zero when the font reports no height.
    const int lh = std::max(1, control_text_metrics(h).height);
    // A point below the last line counts as being on it, which also lets a drag go on outside the
    // window.
    const int li = std::clamp(p.y / lh + s.first_line, 0, static_cast<int>(lines.size()) - 1);
    const Line& l = lines[static_cast<std::size_t>(li)];
    const int x = p.x - kMargin + s.scroll_x;
    std::size_t i = l.begin;
    while (i < l.end) {
        const std::size_t n = next_char(t, i);
        const int a = width_of(h, t, l.begin, i), b = width_of(h, t, l.begin, n);
        // The middle of a character decides the side: for one drawn from 10 to 20, x 14 falls
        // before it and x 15 after it.
        if (x < (a + b) / 2) return i;
        i = n;
    }
    return l.end;
}

// Moves the view only when the caret has left it, so plain cursor movement inside the visible part
// does not shift the text.
void scroll_to_caret(HWND h, EditState& s, const std::string& t) {
    RECT r;
    GetClientRect(h, &r);
    const auto lines = lines_of(t, multiline(h));
    const int li = line_index(lines, s.caret);
    const Line& l = lines[static_cast<std::size_t>(li)];
    const int x = width_of(h, t, l.begin, std::min(s.caret, l.end));
    const int room = std::max(1, r.right - 2 * kMargin);
    // Scrolls a third of the room further than needed, so the next few characters do not each
    // cause a scroll. With room 90, no scrolling yet and the caret at 130, scroll_x becomes 70 and
    // the caret shows at 60.
    if (x - s.scroll_x > room) s.scroll_x = x - room + room / 3;
    if (x < s.scroll_x) s.scroll_x = std::max(0, x - room / 3);
    if (multiline(h)) {
        const int visible =
            std::max(1, (r.bottom - kMargin) / std::max(1, control_text_metrics(h).height));
        if (li < s.first_line) s.first_line = li;
        if (li >= s.first_line + visible) s.first_line = li - visible + 1;
    }
}

void place_caret(HWND h) {
    EditState* s = state(h);
    // The caret is shared between windows, so it is moved only while this window owns it.
    if (s == nullptr || caret_owner() != h) return;
    const POINT p = caret_point(h, *s, window_text(h));
    SetCaretPos(p.x, p.y);
}

void draw_edit(HWND h, HDC hdc, const RECT& r) {
    const EditState* s = state(h);
    gdi::DC* dc = gdi::dc_of(hdc);
    if (s == nullptr || dc == nullptr) return;
    const DWORD style = style_of(h);
    // A disabled or read-only control asks for its colours as a static one does.
    const bool plain = IsWindowEnabled(h) && !(style & ES_READONLY);
    prepare_control_dc(h, hdc, plain ? WM_CTLCOLOREDIT : WM_CTLCOLORSTATIC, &r);
    const std::string t = window_text(h);
    const auto lines = lines_of(t, multiline(h));
    const int lh = control_text_metrics(h).height;
    const std::size_t sel_b = std::min(s->anchor, s->caret), sel_e = std::max(s->anchor, s->caret);
    // Without the focus the selection is kept but not shown, unless ES_NOHIDESEL asks for it.
    const bool show_sel = sel_b != sel_e && (GetFocus() == h || (style & ES_NOHIDESEL));
    // Read after prepare_control_dc, which may have set the colour, and kept because drawing a
    // selection replaces it.
    const COLORREF text = gdi::GetTextColor(hdc);
    gdi::SetBkMode(hdc, gdi::TRANSPARENT);
    gdi::IntersectClipRect(hdc, r.left, r.top, r.right, r.bottom);
    for (std::size_t li = static_cast<std::size_t>(s->first_line); li < lines.size(); ++li) {
        const Line& l = lines[li];
        const int y = (static_cast<int>(li) - s->first_line) * lh + (multiline(h) ? kMargin : 1);
        if (y >= r.bottom) break;
        int x = kMargin - s->scroll_x;
        int w = 0;
        if (style & (ES_CENTER | ES_RIGHT)) {
            w = width_of(h, t, l.begin, l.end);
            const int room = r.right - 2 * kMargin;
            x += (style & ES_RIGHT) ? room - w : (room - w) / 2;
        }
        const std::string line = shown(h, std::string_view(t).substr(l.begin, l.end - l.begin));
        // Puts the normal colour back after a line whose selected part was drawn in the highlight
        // colour.
        gdi::SetTextColor(hdc, text);
        dc->TextOut(x, y, line);
        if (!show_sel) continue;
        // Clamping the selection to the line leaves an empty span on lines it does not touch:
        // selection 0 to 2 on a line from 4 to 6 gives 4 to 4. The selected part is then painted
        // over the line already drawn.
        const std::size_t b = std::clamp(sel_b, l.begin, l.end),
                          e = std::clamp(sel_e, l.begin, l.end);
        if (b == e) continue;
        const int x0 = x + width_of(h, t, l.begin, b), x1 = x + width_of(h, t, l.begin, e);
        fill_solid(hdc, RECT{x0, y, x1, y + lh}, sys_color(gdi::COLOR_HIGHLIGHT));
        gdi::SetTextColor(hdc, sys_color(gdi::COLOR_HIGHLIGHTTEXT));
        dc->TextOut(x0, y, shown(h, std::string_view(t).substr(b, e - b)));
    }
    gdi::SelectClipRgn(hdc, nullptr);
}

// To be called after the text, caret or selection changes. Scrolling comes first because the
// caret's place depends on scroll_x and first_line.
void changed_view(HWND h) {
    if (EditState* s = state(h)) scroll_to_caret(h, *s, window_text(h));
    InvalidateRect(h, nullptr, FALSE);
    place_caret(h);
}

// Goes straight to DefWindowProc. Sending WM_SETTEXT to the window would reach the handler in
// edit_proc, which resets the selection, the modified flag and undo.
void store_text(HWND h, const std::string& t) {
    DefWindowProc(h, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(t.c_str()));
}

// Replaces the selection by typed or pasted text, as far as the limit and the style allow.
bool replace_selection(HWND h, std::string in, bool from_user) {
    // Typing, deleting, cutting and pasting all end here; deletion is a replacement by empty text.
    // The input is adapted to the style, then cut to the limit, and only then is the state
    // touched. The result is false when nothing changed. ES_READONLY is left to the callers.
    EditState* s = state(h);
    if (s == nullptr) return false;
    const DWORD style = style_of(h);
    std::string t = window_text(h);
    if (style & (ES_UPPERCASE | ES_LOWERCASE))
        for (std::size_t i = 0; i < in.size(); i += gdi::gbk_char_length(in, i)) {
            // The loop steps by whole characters and changes only bytes below 0x80 at their start,
            // as a trail byte can have the value of a letter. The unsigned type matters because
            // toupper and tolower are undefined for negative values.
            auto& c = reinterpret_cast<unsigned char&>(in[i]);
            if (c < 0x80)
                c = static_cast<unsigned char>((style & ES_UPPERCASE) ? std::toupper(c)
                                                                      : std::tolower(c));
        }
    if (!multiline(h)) {
        // A single line keeps no line breaks: the text up to the first one.
        const std::size_t br = in.find_first_of("\r\n");
        if (br != std::string::npos) in.resize(br);
    }
    // One character that is not a digit refuses the whole input, so pasting "12a" inserts nothing.
    // Text from EM_REPLACESEL is exempt.
    if ((style & ES_NUMBER) && from_user &&
        std::any_of(in.begin(), in.end(), [](char c) { return c < '0' || c > '9'; })) {
        return false;
    }
    const std::size_t b = std::min(s->anchor, s->caret), e = std::max(s->anchor, s->caret);
    // The selected bytes will go, so they count as free: limit 10, text 8 and selection 3 leave
    // room for 5. The comparison keeps the unsigned subtraction from wrapping when the program has
    // set text longer than the limit.
    const std::size_t room = s->limit > t.size() - (e - b) ? s->limit - (t.size() - (e - b)) : 0;
    bool cut = false;
    if (in.size() > room) {
        // Shortens to whole characters, so a two-byte one is never split at the limit.
        in.resize(gdi::gbk_prefix_length(in, room));
        cut = true;
    }
    // Nothing to insert or remove: return before undo is overwritten or a change is reported.
    if (in.empty() && b == e) {
        if (cut) notify_parent(h, EN_MAXTEXT);
        return false;
    }
    s->undo_text = t;
    s->can_undo = true;
    t.replace(b, e - b, in);
    s->caret = s->anchor = b + in.size();
    s->modified = true;
    // The text must be stored before changed_view, which reads it back to find the caret. The
    // parent is told last, when text, selection and view agree, because it may well read them in
    // its handler.
    store_text(h, t);
    changed_view(h);
    notify_parent(h, EN_UPDATE);
    notify_parent(h, EN_CHANGE);
    if (cut) notify_parent(h, EN_MAXTEXT);
    return true;
}

// Expects an offset on a character start and does not check it. Keeping the anchor is what extends
// a selection; moving it along drops the selection.
void move_caret(HWND h, std::size_t to, bool extend) {
    EditState* s = state(h);
    if (s == nullptr) return;
    s->caret = to;
    if (!extend) s->anchor = to;
    changed_view(h);
}

void key_down(HWND h, WPARAM vk) {
    EditState* s = state(h);
    if (s == nullptr) return;
    const std::string t = window_text(h);
    const bool shift = (GetKeyState(VK_SHIFT) & 0x8000) != 0;
    const auto lines = lines_of(t, multiline(h));
    const Line& l = lines[static_cast<std::size_t>(line_index(lines, s->caret))];
    switch (vk) {
        case VK_LEFT:
            // Without Shift, an arrow first collapses a selection to its edge instead of moving
            // on: from 3 to 7, Left goes to 3 and Right to 7.
            if (!shift && s->anchor != s->caret)
                move_caret(h, std::min(s->anchor, s->caret), false);
            else
                move_caret(h, prev_char(t, s->caret), shift);
            break;
        case VK_RIGHT:
            if (!shift && s->anchor != s->caret)
                move_caret(h, std::max(s->anchor, s->caret), false);
            else
                move_caret(h, next_char(t, s->caret), shift);
            break;
        case VK_HOME:
            move_caret(h, l.begin, shift);
            break;
        case VK_END:
            move_caret(h, l.end, shift);
            break;
        case VK_UP:
        case VK_DOWN: {
            if (!multiline(h)) break;
            // Vertical moves go through pixels: take the caret's point, shift it by a line and ask
            // hit for the nearest offset. The column is taken afresh each time, so passing a short
            // line changes it.
            POINT p = caret_point(h, *s, t);
            p.y += (vk == VK_UP ? -1 : 1) * control_text_metrics(h).height;
            if (p.y >= 0 || s->first_line > 0) move_caret(h, hit(h, *s, t, p), shift);
            break;
        }
        case VK_DELETE:
            if (style_of(h) & ES_READONLY) break;
            // With no selection, the next character becomes one, and the ordinary deletion then
            // removes it. At the end of the text the selection stays empty and nothing happens.
            if (s->anchor == s->caret) s->anchor = next_char(t, s->caret);
            if (shift)
                SendMessage(h, WM_CUT, 0, 0);
            else
                replace_selection(h, "", true);
            break;
        case VK_INSERT:
            if (shift) SendMessage(h, WM_PASTE, 0, 0);
            if (GetKeyState(VK_CONTROL) & 0x8000) SendMessage(h, WM_COPY, 0, 0);
            break;
        default:
            break;
    }
}

void typed(HWND h, WPARAM ch) {
    EditState* s = state(h);
    if (s == nullptr) return;
    // WM_CHAR is handled a byte at a time, so a two-byte character arrives as two messages.
    const auto c = static_cast<unsigned>(ch & 0xFF);
    // Ctrl with a letter arrives as the letter's place in the alphabet: C is 3, V is 0x16. These
    // come before the read-only test because copying and selecting all must work there too.
    switch (c) {
        case 0x03:
            SendMessage(h, WM_COPY, 0, 0);
            return;
        case 0x16:
            SendMessage(h, WM_PASTE, 0, 0);
            return;
        case 0x18:
            SendMessage(h, WM_CUT, 0, 0);
            return;
        case 0x1A:
            SendMessage(h, WM_UNDO, 0, 0);
            return;
        case 0x01:
            SendMessage(h, EM_SETSEL, 0, -1);
            return;
        default:
            break;
    }
    if (style_of(h) & ES_READONLY) return;
    if (c == 0x08) {
        const std::string t = window_text(h);
        // Backspace selects the character before the caret and deletes that, so a CR LF pair goes
        // in one stroke.
        if (s->anchor == s->caret) s->anchor = prev_char(t, s->caret);
        replace_selection(h, "", true);
        return;
    }
    if (c == '\r') {
        if (multiline(h)) replace_selection(h, "\r\n", true);
        return;
    }
    if (c == '\t' && multiline(h)) {
        replace_selection(h, "\t", true);
        return;
    }
    if (c < 0x20) return;
    // This must come before the lead byte test, because a trail byte may lie in the same range and
    // would otherwise be taken for a new lead.
    if (s->lead >= 0) {
        std::string two{static_cast<char>(s->lead), static_cast<char>(c)};
        s->lead = -1;
        replace_selection(h, two, true);
        return;
    }
    // The range of GBK lead bytes. The byte is held back so that the stored text never contains
    // half a character while its trail byte is awaited.
    if (c >= 0x81 && c <= 0xFE) {
        s->lead = static_cast<int>(c);
        return;
    }
    replace_selection(h, std::string(1, static_cast<char>(c)), true);
}

// Returns the real text, not the stars, so whoever passes it on must look at ES_PASSWORD first, as
// WM_COPY does.
std::string selected_text(HWND h, const EditState& s) {
    const std::string t = window_text(h);
    const std::size_t b = std::min(s.anchor, s.caret), e = std::max(s.anchor, s.caret);
    return t.substr(b, e - b);
}

// Messages that common_control_message handles end there; the switch sees the rest. Clipboard and
// undo keys are sent back through here as messages, so keys and programs share one path.
LRESULT edit_proc(HWND h, UINT msg, WPARAM wp, LPARAM lp) {
    if (msg == WM_NCCREATE) state(h);
    LRESULT result = 0;
    if (common_control_message(h, msg, wp, lp, &result)) return result;
    EditState* s = state(h);
    if (s == nullptr) return DefWindowProc(h, msg, wp, lp);
    switch (msg) {
        case WM_PAINT:
            return paint_control(h, [&](HDC hdc, const RECT& r) { draw_edit(h, hdc, r); });
        case WM_ERASEBKGND:
            // Says the erase is done, so there is no separate wipe ahead of WM_PAINT.
            return 1;
        case WM_SETFOCUS: {
            // The order matters: place_caret does nothing until CreateCaret has made this window
            // the owner, and showing comes last so that the caret does not appear at an old place.
            CreateCaret(h, 1, control_text_metrics(h).height);
            place_caret(h);
            ShowCaret(h);
            InvalidateRect(h, nullptr, FALSE);
            notify_parent(h, EN_SETFOCUS);
            return 0;
        }
        case WM_KILLFOCUS:
            if (caret_owner() == h) DestroyCaret();
            // Drops a half-typed character, which must not pair with a byte typed after the focus
            // returns.
            s->lead = -1;
            InvalidateRect(h, nullptr, FALSE);
            notify_parent(h, EN_KILLFOCUS);
            return 0;
        case WM_LBUTTONDOWN:
        case WM_LBUTTONDBLCLK: {
            if (GetFocus() != h) SetFocus(h);
            const std::string t = window_text(h);
            const std::size_t at = hit(h, *s, t, POINT{GET_X_LPARAM(lp), GET_Y_LPARAM(lp)});
            if (msg == WM_LBUTTONDBLCLK) {
                // A double click selects the whole text: anchor at 0, caret at the end.
                s->anchor = 0;
                move_caret(h, t.size(), true);
                return 0;
            }
            move_caret(h, at, (wp & MK_SHIFT) != 0);
            s->selecting = true;
            // Capture keeps the mouse messages coming when a drag leaves the window. It goes with
            // the selecting flag, so WM_LBUTTONUP releases only what was taken here.
            SetCapture(h);
            return 0;
        }
        case WM_MOUSEMOVE:
            if (s->selecting) {
                const std::string t = window_text(h);
                move_caret(h, hit(h, *s, t, POINT{GET_X_LPARAM(lp), GET_Y_LPARAM(lp)}), true);
            }
            return 0;
        case WM_LBUTTONUP:
            if (s->selecting) {
                s->selecting = false;
                ReleaseCapture();
            }
            return 0;
        case WM_KEYDOWN:
            key_down(h, wp);
            return 0;
        case WM_CHAR:
            typed(h, wp);
            return 0;
        case WM_IME_CHAR: {
            const auto code = static_cast<unsigned>(wp & 0xFFFF);
            std::string bytes;
            // Here a character comes whole, lead byte high: 0xB0A1 becomes the bytes B0 A1. It
            // needs no waiting lead as in typed.
            if (code > 0xFF) bytes += static_cast<char>(code >> 8);
            bytes += static_cast<char>(code & 0xFF);
            if (!(style_of(h) & ES_READONLY)) replace_selection(h, bytes, true);
            return 0;
        }
        case WM_GETDLGCODE: {
            LRESULT code = DLGC_WANTCHARS | DLGC_HASSETSEL | DLGC_WANTARROWS;
            // Without this code a dialog keeps Enter for its default button.
            if (multiline(h) && (style_of(h) & ES_WANTRETURN)) code |= DLGC_WANTALLKEYS;
            return code;
        }
        case WM_SETTEXT: {
            const char* text = reinterpret_cast<const char*>(lp);
            // The limit holds for what the user types and pastes, not for what the program sets.
            const std::string t = text != nullptr ? text : "";
            store_text(h, t);
            // The old offsets and undo text belong to the former contents and could lie past the
            // end of the new, so they are reset before changed_view uses them.
            s->anchor = s->caret = 0;
            s->scroll_x = 0;
            s->first_line = 0;
            s->modified = false;
            s->can_undo = false;
            changed_view(h);
            if (!multiline(h)) {
                notify_parent(h, EN_UPDATE);
                notify_parent(h, EN_CHANGE);
            }
            return TRUE;
        }
        case WM_ENABLE:
            InvalidateRect(h, nullptr, FALSE);
            return 0;
        case EM_GETSEL: {
            const auto b = static_cast<DWORD>(std::min(s->anchor, s->caret));
            const auto e = static_cast<DWORD>(std::max(s->anchor, s->caret));
            // Either pointer may be zero. They receive full 32-bit offsets, while the packed
            // result has 16 bits for each: 70000 comes back as 4464.
            if (wp != 0) *reinterpret_cast<DWORD*>(wp) = b;
            if (lp != 0) *reinterpret_cast<DWORD*>(lp) = e;
            return MAKELRESULT(static_cast<int>(b), static_cast<int>(e));
        }
        case EM_SETSEL: {
            const std::string t = window_text(h);
            const auto start = static_cast<LONG>(wp), end = static_cast<LONG>(lp);
            if (start < 0) {
                s->anchor = s->caret;  // -1 removes the selection
            } else {
                const std::size_t b = align(t, static_cast<std::size_t>(start));
                // A negative end means the end of the text, so 0 and -1 select all. The caret goes
                // to the second value even if it is the smaller.
                const std::size_t e = end < 0 ? t.size() : align(t, static_cast<std::size_t>(end));
                s->anchor = b;
                s->caret = e;
            }
            changed_view(h);
            return 0;
        }
        case EM_REPLACESEL: {
            const char* text = reinterpret_cast<const char*>(lp);
            // Passing false lifts only the digits rule; the limit, the case styles and the cut at
            // a line break still apply.
            replace_selection(h, text != nullptr ? text : "", false);
            return 0;
        }
        case EM_LIMITTEXT:
            // Zero asks for the largest limit. Text already present is not shortened when the
            // limit drops below its length.
            s->limit = wp == 0 ? 0x7FFFFFFE : static_cast<std::size_t>(wp);
            return 0;
        case EM_GETLIMITTEXT:
            return static_cast<LRESULT>(s->limit);
        case EM_GETMODIFY:
            return s->modified ? TRUE : FALSE;
        case EM_SETMODIFY:
            s->modified = wp != 0;
            return 0;
        case EM_SETREADONLY: {
            const DWORD style = style_of(h);
            SetWindowLong(h, GWL_STYLE, wp ? (style | ES_READONLY) : (style & ~ES_READONLY));
            InvalidateRect(h, nullptr, FALSE);
            return TRUE;
        }
        case EM_GETLINECOUNT:
            return static_cast<LRESULT>(lines_of(window_text(h), multiline(h)).size());
        case WM_COPY:
            if (s->anchor != s->caret && !(style_of(h) & ES_PASSWORD))
                set_clipboard_text(selected_text(h, *s));
            return 0;
        case WM_CUT:
            if (style_of(h) & ES_READONLY) return 0;
            // Copying must come first, as the deletion takes the selection away.
            SendMessage(h, WM_COPY, 0, 0);
            replace_selection(h, "", true);
            return 0;
        case WM_CLEAR:
            if (!(style_of(h) & ES_READONLY)) replace_selection(h, "", true);
            return 0;
        case WM_PASTE:
            if (!(style_of(h) & ES_READONLY)) replace_selection(h, clipboard_text(), true);
            return 0;
        case WM_UNDO:
            if (s->can_undo) {
                // Undo swaps the current and the saved text, so a second undo brings the edit
                // back. The copy is needed because undo_text is overwritten before the old text is
                // stored.
                const std::string back = s->undo_text;
                s->undo_text = window_text(h);
                store_text(h, back);
                s->anchor = s->caret = back.size();
                changed_view(h);
                notify_parent(h, EN_UPDATE);
                notify_parent(h, EN_CHANGE);
            }
            return TRUE;
        default:
            return DefWindowProc(h, msg, wp, lp);
    }
}

}  // namespace

void register_edit_class() {
    WNDCLASSEX wc;
    // CS_DBLCLKS is required for WM_LBUTTONDBLCLK to arrive at all; without it a double click is
    // two single presses.
    wc.style = CS_DBLCLKS | CS_GLOBALCLASS;
    wc.lpfnWndProc = edit_proc;
    wc.lpszClassName = "EDIT";
    wc.hCursor = reinterpret_cast<HCURSOR>(static_cast<std::uintptr_t>(32513));  // IDC_IBEAM
    RegisterClassEx(&wc);
}

}  // namespace detail
}  // namespace platform::user
