// The tree control "SysTreeView32": items in a tree with images, buttons and lines; selecting
// and expanding ask the parent first (TVN_SELCHANGING, TVN_ITEMEXPANDING) and tell it after.

#include <algorithm>
#include <cstring>

#include "platform/base/letter_case.h"
#include "platform/user/controls_common.h"
#include "platform/user/controls_internal.h"
#include "platform/user/keys.h"

namespace platform::user {

// Keeps tree items as heap nodes owned by their parent's kids vector, and uses a node's address as
// the HTREEITEM handed to callers. Scrolling, drawing, hit testing and arrow keys work on a flat
// list of unfolded rows that rows_of builds afresh from the nodes, with first as an index into it.
// tree_proc turns window messages into calls to insert, delete_item, expand, select and
// ensure_visible, which change the nodes and then repair the scroll position or repaint. Since
// notify_parent runs the parent's code in the middle of a change, expand and select fetch the
// state again afterwards.
struct TREEITEM {
    std::string text;
    int image = 0;
    int selected_image = 0;
    // TVIS_ bits. TVIS_EXPANDED decides whether the kids take up rows, and TVIS_SELECTED goes
    // along with TreeState::sel.
    UINT state = 0;
    int children = 0;  // cChildren: a button even before there are children
    LPARAM param = 0;
    // Back pointer without ownership, set by insert. It is null only in the root node, which is
    // how sibling recognises the root.
    TREEITEM* parent = nullptr;
    // Owns the children in display order. Through unique_ptr a node keeps its address when the
    // vector grows or shifts, so handles held by callers survive inserts.
    std::vector<std::unique_ptr<TREEITEM>> kids;
};

namespace detail {
namespace {

// The state of one tree window. Its root node is a hidden container: it has no row, and its kids
// are the items at level 0.
struct TreeState : ControlState {
    TREEITEM root;
    // Points into the nodes under root, or is null for no selection. delete_item clears it when
    // that item goes.
    HTREEITEM sel = nullptr;
    // Handle given with TVM_SETIMAGELIST. Null means that rows have no icon and keep no space for
    // one.
    HIMAGELIST images = nullptr;
    int indent = 19;
    int first = 0;  // first visible row
};

TreeState* state(HWND h) { return control_state<TreeState>(h); }
DWORD style_of(HWND h) { return static_cast<DWORD>(GetWindowLong(h, GWL_STYLE)); }

// Every row has the same height, the larger of text height plus 2 and icon height. Text of 12 with
// 16-pixel icons gives max(14, 16) = 16; without images cy stays 0 and the text decides.
int row_height(HWND h, const TreeState& s) {
    int cy = 0;
    if (s.images != nullptr) ImageList_GetIconSize(s.images, nullptr, &cy);
    return std::max(control_text_metrics(h).height + 2, cy);
}

struct Row {
    HTREEITEM item;
    int level;
};

// Depth-first walk that puts a parent before its kids and skips the kids of a collapsed item. The
// parent passed in gets no row itself. "Visible" here means not hidden by a collapsed ancestor;
// the row may still be scrolled out of view.
void visible_rows(const TREEITEM& parent, int level, std::vector<Row>& out) {
    for (const auto& k : parent.kids) {
        out.push_back({k.get(), level});
        if (k->state & TVIS_EXPANDED) visible_rows(*k, level + 1, out);
    }
}

std::vector<Row> rows_of(const TreeState& s) {
    std::vector<Row> out;
    visible_rows(s.root, 0, out);
    return out;
}

// True also for an item without kids whose owner set children, so that it can be opened and filled
// later.
bool has_button(const TREEITEM& t) { return !t.kids.empty() || t.children > 0; }

// Left edge of an item's icon or label. With an indent of 19 and TVS_LINESATROOT, level 1 starts
// at 19 + 19 + 2 = 40. Without that style, level 0 starts at 2 and has no room for lines or a
// button.
int item_x(HWND h, const TreeState& s, int level) {
    return level * s.indent + ((style_of(h) & TVS_LINESATROOT) ? s.indent : 0) + 2;
}

// Copies an item into a notification. The text is not passed, so pszText is null, and cChildren is
// the computed button state, not the raw children field.
void fill_tvitem(const TREEITEM& t, TVITEM& out) {
    out.hItem = const_cast<HTREEITEM>(&t);
    out.state = t.state;
    out.lParam = t.param;
    out.iImage = t.image;
    out.iSelectedImage = t.selected_image;
    out.cChildren = has_button(t) ? 1 : 0;
    out.pszText = nullptr;
}

// Searches the subtree by comparing addresses and never dereferences item, so a handle to a
// deleted item can be tested. The root itself is not valid. The cost grows with the number of
// items.
bool valid(const TreeState& s, HTREEITEM item, const TREEITEM* under = nullptr) {
    if (item == nullptr) return false;
    const TREEITEM& p = under != nullptr ? *under : s.root;
    for (const auto& k : p.kids)
        if (k.get() == item || valid(s, item, k.get())) return true;
    return false;
}

// Must follow whatever changes the row count, row height or window size. It pulls first back into
// range, passes the numbers to the scroll bar and repaints.
void update_scroll(HWND h, TreeState& s) {
    RECT c;
    GetClientRect(h, &c);
    const int rh = row_height(h, s);
    const int total = static_cast<int>(rows_of(s).size());
    // Whole rows that fit, at least 1 even in a window too low for one row.
    const int page = std::max(1, c.bottom / std::max(1, rh));
    // The last page stays full: with 10 rows and a page of 4, first is held to 0..6. The inner max
    // keeps the upper bound at 0 when everything fits, as std::clamp needs low <= high.
    s.first = std::clamp(s.first, 0, std::max(0, total - page));
    if (style_of(h) & WS_VSCROLL) {
        SCROLLINFO si;
        si.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
        si.nMin = 0;
        // The scroll range is counted in rows from 0 to total - 1, so a thumb position can be used
        // directly as first.
        si.nMax = std::max(0, total - 1);
        si.nPage = static_cast<UINT>(page);
        si.nPos = s.first;
        SetScrollInfo(h, SB_VERT, &si, TRUE);
    }
    InvalidateRect(h, nullptr, FALSE);
}

void draw_tree(HWND h, HDC hdc, const RECT& r) {
    const TreeState* s = state(h);
    gdi::DC* dc = gdi::dc_of(hdc);
    if (s == nullptr || dc == nullptr) return;
    prepare_control_dc(h, hdc, WM_CTLCOLOREDIT, &r);
    // Read after prepare_control_dc, so that a text colour set there is the one used for
    // unselected rows.
    const COLORREF text = gdi::GetTextColor(hdc);
    const auto rows = rows_of(*s);
    const int rh = row_height(h, *s);
    int icx = 0, icy = 0;
    if (s->images != nullptr) ImageList_GetIconSize(s->images, &icx, &icy);
    const DWORD style = style_of(h);
    const COLORREF line = sys_color(gdi::COLOR_BTNSHADOW);
    gdi::SetBkMode(hdc, gdi::TRANSPARENT);
    for (int i = s->first; i < static_cast<int>(rows.size()); ++i) {
        const int y = (i - s->first) * rh;
        // Stops at the first row wholly below the area; a row cut by the bottom edge is still
        // drawn.
        if (y >= r.bottom) break;
        const TREEITEM& t = *rows[static_cast<std::size_t>(i)].item;
        const int level = rows[static_cast<std::size_t>(i)].level;
        int x = item_x(h, *s, level);
        const int mid = y + rh / 2;
        // Level 0 has lines only with TVS_LINESATROOT, since item_x leaves no space for them
        // otherwise.
        if ((style & TVS_HASLINES) && (level > 0 || (style & TVS_LINESATROOT))) {
            // Column of the vertical line, in the middle of the indent before the item. For x = 40
            // and an indent of 19 it is 40 - 9 - 1 = 30. The loops step by 2 to make the line
            // dotted.
            const int lx = x - s->indent / 2 - 1;
            for (int k = lx; k < x - 2; k += 2) dc->SetPixel(k, mid, line);
            // Down to the next sibling, or to the middle for the last one.
            const bool last = t.parent != nullptr && t.parent->kids.back().get() == &t;
            for (int k = y; k < (last ? mid : y + rh); k += 2) dc->SetPixel(lx, k, line);
        }
        if ((style & TVS_HASBUTTONS) && has_button(t) && (level > 0 || (style & TVS_LINESATROOT))) {
            // The box is 9 pixels square and centred on the line: x = 40 gives 40 - 9 - 5 = 26, so
            // its middle column is 30, the same as lx. hit repeats this formula, and the two must
            // change together.
            const int bx = x - s->indent / 2 - 5;
            const RECT box{bx, mid - 4, bx + 9, mid + 5};
            fill_solid(hdc, box, sys_color(gdi::COLOR_WINDOW));
            gdi::Draw3dRect(*dc, box.left, box.top, 9, 9, line, line);
            // The horizontal bar of the sign. A collapsed item also gets the vertical bar, which
            // turns the minus into a plus.
            fill_solid(hdc, RECT{bx + 2, mid, bx + 7, mid + 1}, text);
            if (!(t.state & TVIS_EXPANDED))
                fill_solid(hdc, RECT{bx + 4, mid - 2, bx + 5, mid + 3}, text);
        }
        const bool sel = &t == s->sel;
        if (s->images != nullptr) {
            // The selected item shows its own image. Icons lower than the row are centred
            // vertically.
            ImageList_Draw(s->images, sel ? t.selected_image : t.image, hdc, x, y + (rh - icy) / 2,
                           ILD_TRANSPARENT);
            x += icx + 3;
        }
        const SIZE ext = control_text_extent(h, t.text);
        const RECT label{x, y, x + ext.cx + 4, y + rh};
        const bool focus = GetFocus() == h;
        // Without the focus the selection is marked only under TVS_SHOWSELALWAYS, and then in the
        // button colour instead of the highlight colour.
        if (sel && (focus || (style & TVS_SHOWSELALWAYS))) {
            fill_solid(hdc, label, sys_color(focus ? gdi::COLOR_HIGHLIGHT : gdi::COLOR_BTNFACE));
            gdi::SetTextColor(hdc, focus ? sys_color(gdi::COLOR_HIGHLIGHTTEXT) : text);
        } else {
            // Needed on each unmarked row, because the row before may have left the highlight text
            // colour in the DC.
            gdi::SetTextColor(hdc, text);
        }
        draw_text(hdc, t.text, RECT{x + 2, y, label.right, y + rh},
                  gdi::DT_LEFT | gdi::DT_SINGLELINE | gdi::DT_VCENTER | gdi::DT_NOPREFIX);
        if (sel && focus) gdi::DrawFocusRect(*dc, label);
    }
}

// Opens, closes or toggles an item and returns true only if its state changed. An unknown item, a
// state already as wanted and a refusal by the parent all give false; the arrow keys rely on this
// to decide whether to move instead.
bool expand(HWND h, HTREEITEM item, WPARAM code, UINT action_by) {
    TreeState* s = state(h);
    if (s == nullptr || !valid(*s, item)) return false;
    const bool open = (item->state & TVIS_EXPANDED) != 0;
    // Any code other than TVE_TOGGLE and TVE_EXPAND counts as a collapse.
    const bool want = code == TVE_TOGGLE ? !open : code == TVE_EXPAND;
    if (want == open) return false;
    NMTREEVIEW nm;
    nm.action = want ? TVE_EXPAND : TVE_COLLAPSE;
    fill_tvitem(*item, nm.itemNew);
    (void)action_by;
    // The parent may add kids to the item while it handles this; they get their rows when
    // update_scroll runs below.
    if (notify_parent(h, TVN_ITEMEXPANDING, &nm.hdr) != 0) return false;
    // The parent's handler may have deleted the item or ended the window's state, so both are
    // looked up again before item is touched.
    if ((s = state(h)) == nullptr || !valid(*s, item)) return false;
    if (want)
        item->state |= TVIS_EXPANDED;
    else
        item->state &= ~TVIS_EXPANDED;
    // A collapsed selection moves up to the item collapsed.
    if (!want && s->sel != nullptr)
        for (const TREEITEM* p = s->sel->parent; p != nullptr; p = p->parent)
            if (p == item) s->sel = item;
    // Filled again so that TVN_ITEMEXPANDED carries the new state bits, where TVN_ITEMEXPANDING
    // carried the old ones.
    fill_tvitem(*item, nm.itemNew);
    notify_parent(h, TVN_ITEMEXPANDED, &nm.hdr);
    if ((s = state(h)) != nullptr) update_scroll(h, *s);
    return true;
}

// Opens the collapsed ancestors, then scrolls as little as possible. The item must not be null and
// must be in the tree, as its parent is read at once.
void ensure_visible(HWND h, TreeState& s, HTREEITEM item) {
    for (TREEITEM* p = item->parent; p != nullptr && p != &s.root; p = p->parent)
        if (!(p->state & TVIS_EXPANDED)) expand(h, p, TVE_EXPAND, TVC_UNKNOWN);
    // Built after the expanding, which changes the row numbers. If the parent refused to open an
    // ancestor, the item has no row and first stays as it is.
    const auto rows = rows_of(s);
    RECT c;
    GetClientRect(h, &c);
    const int page = std::max(1, c.bottom / std::max(1, row_height(h, s)));
    for (int i = 0; i < static_cast<int>(rows.size()); ++i)
        if (rows[static_cast<std::size_t>(i)].item == item) {
            // Above the page, the item becomes the top row; below it, the bottom row. With a page
            // of 5 and first = 2, row 9 gives first = 9 - 5 + 1 = 5, and row 3 changes nothing.
            if (i < s.first) s.first = i;
            if (i >= s.first + page) s.first = i - page + 1;
        }
    update_scroll(h, s);
}

// Moves the selection, or clears it when item is null. Selecting the current item again returns
// true and sends no notification.
bool select(HWND h, HTREEITEM item, UINT action) {
    TreeState* s = state(h);
    if (s == nullptr || (item != nullptr && !valid(*s, item)) || item == s->sel)
        return item == s->sel;
    // One structure serves both notifications. It is filled before the change, so the item states
    // in it are the earlier ones in TVN_SELCHANGED too.
    NMTREEVIEW nm;
    nm.action = action;
    if (s->sel != nullptr) fill_tvitem(*s->sel, nm.itemOld);
    if (item != nullptr) fill_tvitem(*item, nm.itemNew);
    if (notify_parent(h, TVN_SELCHANGING, &nm.hdr) != 0) return false;
    if ((s = state(h)) == nullptr) return false;
    // sel is read and looked up again, because the parent's code has run since the first check.
    if (s->sel != nullptr && valid(*s, s->sel)) s->sel->state &= ~TVIS_SELECTED;
    s->sel = item;
    if (item != nullptr) {
        item->state |= TVIS_SELECTED;
        // An item selected inside a collapsed branch opens that branch, which can send expand
        // notifications before TVN_SELCHANGED.
        ensure_visible(h, *s, item);
    }
    InvalidateRect(h, nullptr, FALSE);
    notify_parent(h, TVN_SELCHANGED, &nm.hdr);
    return true;
}

// Deletes a subtree from the leaves up, taking the last kid first: A with kids B and C is reported
// as C, B, A. The root must not be passed, as it has no parent to be removed from. The caller runs
// update_scroll afterwards.
void delete_item(HWND h, TreeState& s, TREEITEM* item) {
    while (!item->kids.empty()) delete_item(h, s, item->kids.back().get());
    NMTREEVIEW nm;
    fill_tvitem(*item, nm.itemOld);
    // Sent while the node still exists, with its param in itemOld, so the parent can release what
    // it attached to the item.
    notify_parent(h, TVN_DELETEITEM, &nm.hdr);
    if (s.sel == item) s.sel = nullptr;
    // Kept in a local because erasing the unique_ptr destroys the node; item dangles after that.
    TREEITEM* parent = item->parent;
    std::erase_if(parent->kids, [&](const auto& k) { return k.get() == item; });
}

HTREEITEM insert(HWND h, TreeState& s, const TVINSERTSTRUCT& ins) {
    // A null parent and TVI_ROOT both mean the top level. Any other handle has to be found in the
    // tree, or nothing is inserted.
    TREEITEM* parent = ins.hParent == nullptr || ins.hParent == TVI_ROOT ? &s.root : ins.hParent;
    if (parent != &s.root && !valid(s, parent)) return nullptr;
    auto item = std::make_unique<TREEITEM>();
    const TVITEM& v = ins.item;
    // LPSTR_TEXTCALLBACK is a marker and not a string, so it must not be copied; such an item
    // starts with empty text.
    if ((v.mask & TVIF_TEXT) && v.pszText != nullptr && v.pszText != LPSTR_TEXTCALLBACK)
        item->text = v.pszText;
    if (v.mask & TVIF_IMAGE) item->image = v.iImage;
    if (v.mask & TVIF_SELECTEDIMAGE) item->selected_image = v.iSelectedImage;
    if (v.mask & TVIF_PARAM) item->param = v.lParam;
    if (v.mask & TVIF_CHILDREN) item->children = v.cChildren;
    // Takes only the bits named in stateMask and drops TVIS_SELECTED, as the selection is made
    // through select.
    if (v.mask & TVIF_STATE) item->state = (v.state & v.stateMask) & ~TVIS_SELECTED;
    item->parent = parent;
    auto& kids = parent->kids;
    // The end is the default. It serves TVI_LAST, a null hInsertAfter and a handle that is not
    // among this parent's kids.
    std::size_t at = kids.size();
    if (ins.hInsertAfter == TVI_FIRST) {
        at = 0;
    } else if (ins.hInsertAfter == TVI_SORT) {
        // Passes the kids that sort before or equal to the new text, ignoring case: "B" among "a"
        // and "c" lands at 1, and equal texts keep their order of insertion. The scan stops at the
        // first greater text, so it expects the kids to be sorted already.
        at = 0;
        while (at < kids.size() && base::compare_no_case(kids[at]->text, item->text) <= 0) ++at;
    } else if (ins.hInsertAfter != TVI_LAST && ins.hInsertAfter != nullptr) {
        for (std::size_t i = 0; i < kids.size(); ++i)
            if (kids[i].get() == ins.hInsertAfter) at = i + 1;
    }
    // Taken before the move empties item; the node stays at this address and becomes the returned
    // handle.
    TREEITEM* made = item.get();
    kids.insert(kids.begin() + static_cast<std::ptrdiff_t>(at), std::move(item));
    update_scroll(h, s);
    return made;
}

// The neighbour step places away under the same parent, or null past either end and for the root.
HTREEITEM sibling(HTREEITEM item, int step) {
    if (item == nullptr || item->parent == nullptr) return nullptr;
    auto& kids = item->parent->kids;
    for (std::size_t i = 0; i < kids.size(); ++i)
        if (kids[i].get() == item) {
            // Signed, so that the first kid with step -1 gives -1 and fails the range check
            // instead of wrapping to a huge index.
            const auto j = static_cast<std::ptrdiff_t>(i) + step;
            return j >= 0 && j < static_cast<std::ptrdiff_t>(kids.size())
                       ? kids[static_cast<std::size_t>(j)].get()
                       : nullptr;
        }
    return nullptr;
}

HTREEITEM next_item(HWND h, TreeState& s, WPARAM code, HTREEITEM item) {
    // These three codes do not use the item, so it may be null for them; the other codes read it
    // and need a valid one.
    if (code != TVGN_ROOT && code != TVGN_CARET && code != TVGN_FIRSTVISIBLE && !valid(s, item))
        return nullptr;
    switch (code) {
        case TVGN_ROOT:
            return s.root.kids.empty() ? nullptr : s.root.kids.front().get();
        case TVGN_CARET:
            return s.sel;
        case TVGN_NEXT:
            return sibling(item, 1);
        case TVGN_PREVIOUS:
            return sibling(item, -1);
        case TVGN_PARENT:
            // A top-level item reports no parent, which keeps the hidden root from reaching
            // callers.
            return item->parent == &s.root ? nullptr : item->parent;
        case TVGN_CHILD:
            return item->kids.empty() ? nullptr : item->kids.front().get();
        case TVGN_FIRSTVISIBLE: {
            const auto rows = rows_of(s);
            return s.first < static_cast<int>(rows.size())
                       ? rows[static_cast<std::size_t>(s.first)].item
                       : nullptr;
        }
        case TVGN_NEXTVISIBLE:
        // Neighbours in row order, across levels: after an open item comes its first kid, and
        // after a last kid comes the next row further out. Rows scrolled out of view count as
        // well.
        case TVGN_PREVIOUSVISIBLE: {
            const auto rows = rows_of(s);
            for (std::size_t i = 0; i < rows.size(); ++i)
                if (rows[i].item == item) {
                    const auto j =
                        static_cast<std::ptrdiff_t>(i) + (code == TVGN_NEXTVISIBLE ? 1 : -1);
                    return j >= 0 && j < static_cast<std::ptrdiff_t>(rows.size())
                               ? rows[static_cast<std::size_t>(j)].item
                               : nullptr;
                }
            return nullptr;
        }
        default:
            (void)h;
            return nullptr;
    }
}

// The item at a point and where on it.
HTREEITEM hit(HWND h, const TreeState& s, POINT p, UINT* flags) {
    const auto rows = rows_of(s);
    const int rh = row_height(h, s);
    // With first = 3, rows 16 high and y = 40, the row is 3 + 40 / 16 = 5. A negative y is
    // rejected below.
    const int i = s.first + (p.y >= 0 ? p.y / std::max(1, rh) : -1);
    *flags = TVHT_NOWHERE;
    if (p.y < 0 || i >= static_cast<int>(rows.size())) return nullptr;
    const Row& row = rows[static_cast<std::size_t>(i)];
    const int x = item_x(h, s, row.level);
    // Left of the item the row is still returned, with TVHT_NOWHERE unless the point is on the
    // button, so a click in the indent selects the item. From x rightward everything counts as the
    // label, icon and empty space included.
    if (p.x < x) {
        const int bx = x - s.indent / 2 - 5;
        if (has_button(*row.item) && p.x >= bx && p.x < bx + 9) *flags = TVHT_ONITEMBUTTON;
        return row.item;
    }
    *flags = TVHT_ONITEMLABEL;
    return row.item;
}

LRESULT tree_proc(HWND h, UINT msg, WPARAM wp, LPARAM lp) {
    if (msg == WM_NCCREATE) state(h);
    LRESULT result = 0;
    if (common_control_message(h, msg, wp, lp, &result)) return result;
    TreeState* s = state(h);
    if (s == nullptr) return DefWindowProc(h, msg, wp, lp);
    // Has meaning only for messages whose lParam is an item handle. It is computed for all of them
    // and must pass valid before being dereferenced.
    const auto item = reinterpret_cast<HTREEITEM>(lp);
    switch (msg) {
        case WM_PAINT:
            return paint_control(h, [&](HDC hdc, const RECT& r) { draw_tree(h, hdc, r); });
        case WM_ERASEBKGND:
            // Claims the background as erased; the painting is left to WM_PAINT.
            return 1;
        case WM_SIZE:
            update_scroll(h, *s);
            return 0;
        case WM_SETFOCUS:
        case WM_KILLFOCUS:
            InvalidateRect(h, nullptr, FALSE);
            notify_code(h, msg == WM_SETFOCUS ? NM_SETFOCUS : NM_KILLFOCUS);
            return 0;
        case WM_LBUTTONDOWN:
        case WM_LBUTTONDBLCLK: {
            SetFocus(h);
            UINT flags = 0;
            const HTREEITEM at = hit(h, *s, POINT{GET_X_LPARAM(lp), GET_Y_LPARAM(lp)}, &flags);
            if (at == nullptr) return 0;
            // The button opens or closes the item without selecting it. A quick second click comes
            // as WM_LBUTTONDBLCLK and toggles it again.
            if (flags == TVHT_ONITEMBUTTON) {
                expand(h, at, TVE_TOGGLE, TVC_BYMOUSE);
                return 0;
            }
            select(h, at, TVC_BYMOUSE);
            // A double click on the item toggles it unless the parent answers NM_DBLCLK with a
            // nonzero value.
            if (msg == WM_LBUTTONDBLCLK && notify_code(h, NM_DBLCLK) == 0)
                expand(h, at, TVE_TOGGLE, TVC_BYMOUSE);
            return 0;
        }
        case WM_LBUTTONUP:
            notify_code(h, NM_CLICK);
            return 0;
        case WM_RBUTTONUP:
            notify_code(h, NM_RCLICK);
            return 0;
        case WM_KEYDOWN: {
            HTREEITEM cur = s->sel;
            // Without a selection, whichever key is pressed selects the first top-level item. In
            // an empty tree this is select with null, which changes nothing.
            if (cur == nullptr) {
                select(h, next_item(h, *s, TVGN_ROOT, nullptr), TVC_BYKEYBOARD);
                return 0;
            }
            if (wp == VK_DOWN) select(h, next_item(h, *s, TVGN_NEXTVISIBLE, cur), TVC_BYKEYBOARD);
            if (wp == VK_UP) select(h, next_item(h, *s, TVGN_PREVIOUSVISIBLE, cur), TVC_BYKEYBOARD);
            // Right opens a closed item; when expand reports no change, it goes to the first kid.
            if (wp == VK_RIGHT && !expand(h, cur, TVE_EXPAND, TVC_BYKEYBOARD) && !cur->kids.empty())
                select(h, cur->kids.front().get(), TVC_BYKEYBOARD);
            // Left closes an open item; when expand reports no change, it goes to the parent. A
            // top-level item stays selected, as its parent is the hidden root.
            if (wp == VK_LEFT && !expand(h, cur, TVE_COLLAPSE, TVC_BYKEYBOARD) &&
                cur->parent != &s->root)
                select(h, cur->parent, TVC_BYKEYBOARD);
            return 0;
        }
        case WM_GETDLGCODE:
            // Asks a dialog to leave arrow keys and characters to the tree instead of using them
            // to move between controls.
            return DLGC_WANTARROWS | DLGC_WANTCHARS;
        case WM_VSCROLL: {
            const auto rows = static_cast<int>(rows_of(*s).size());
            switch (LOWORD(wp)) {
                case SB_LINEUP:
                    --s->first;
                    break;
                case SB_LINEDOWN:
                    ++s->first;
                    break;
                case SB_PAGEUP:
                    s->first -= 5;
                    break;
                case SB_PAGEDOWN:
                    s->first += 5;
                    break;
                case SB_THUMBTRACK:
                case SB_THUMBPOSITION:
                    // The message carries the position in 16 bits, read as signed; a negative one
                    // is brought to 0 by the clamp below.
                    s->first = static_cast<std::int16_t>(HIWORD(wp));
                    break;
                default:
                    break;
            }
            s->first = std::clamp(s->first, 0, std::max(0, rows - 1));
            update_scroll(h, *s);
            return 0;
        }
        case WM_MOUSEWHEEL:
            // A positive wheel delta is a turn away from the user and goes up three rows. Only the
            // lower bound is kept here; update_scroll applies the upper one.
            s->first = std::max(0, s->first + (static_cast<std::int16_t>(HIWORD(wp)) > 0 ? -3 : 3));
            update_scroll(h, *s);
            return 0;
        case TVM_INSERTITEM:
            return lp != 0 ? reinterpret_cast<LRESULT>(
                                 insert(h, *s, *reinterpret_cast<const TVINSERTSTRUCT*>(lp)))
                           : 0;
        case TVM_DELETEITEM:
            // A null handle and TVI_ROOT both empty the whole tree.
            if (item == nullptr || item == TVI_ROOT) {
                while (!s->root.kids.empty()) delete_item(h, *s, s->root.kids.back().get());
            } else if (valid(*s, item)) {
                delete_item(h, *s, item);
            } else {
                return FALSE;
            }
            update_scroll(h, *s);
            return TRUE;
        case TVM_EXPAND:
            // Keeps the two low bits, which hold collapse, expand or toggle, and drops further
            // flags.
            return expand(h, item, wp & 3, TVC_UNKNOWN) ? TRUE : FALSE;
        case TVM_GETCOUNT: {
            std::size_t n = 0;
            // Counts with a list of nodes still to visit. Items in collapsed branches are
            // included, and the hidden root is not.
            std::vector<const TREEITEM*> todo{&s->root};
            while (!todo.empty()) {
                const TREEITEM* t = todo.back();
                todo.pop_back();
                for (const auto& k : t->kids) {
                    ++n;
                    todo.push_back(k.get());
                }
            }
            return static_cast<LRESULT>(n);
        }
        case TVM_GETINDENT:
            return s->indent;
        case TVM_SETINDENT:
            s->indent = std::max(8, static_cast<int>(wp));
            InvalidateRect(h, nullptr, FALSE);
            return 0;
        case TVM_SETIMAGELIST: {
            const HIMAGELIST old = s->images;
            s->images = reinterpret_cast<HIMAGELIST>(lp);
            // New icons can change the row height, and with it the page size and the valid range
            // of first.
            update_scroll(h, *s);
            return reinterpret_cast<LRESULT>(old);
        }
        case TVM_GETIMAGELIST:
            return reinterpret_cast<LRESULT>(s->images);
        case TVM_GETNEXTITEM:
            return reinterpret_cast<LRESULT>(next_item(h, *s, wp, item));
        case TVM_SELECTITEM:
            if (wp == TVGN_CARET) return select(h, item, TVC_UNKNOWN) ? TRUE : FALSE;
            if (wp == TVGN_FIRSTVISIBLE && valid(*s, item)) ensure_visible(h, *s, item);
            return TRUE;
        case TVM_ENSUREVISIBLE:
            if (!valid(*s, item)) return FALSE;
            ensure_visible(h, *s, item);
            return TRUE;
        case TVM_GETITEM:
        case TVM_SETITEM: {
            auto* v = reinterpret_cast<TVITEM*>(lp);
            // The handle comes from the caller, so it is checked before the reference below is
            // formed.
            if (v == nullptr || !valid(*s, v->hItem)) return FALSE;
            TREEITEM& t = *v->hItem;
            if (msg == TVM_GETITEM) {
                if ((v->mask & TVIF_TEXT) && v->pszText != nullptr && v->cchTextMax > 0) {
                    // The limit is cchTextMax - 1 bytes, which leaves one for the terminating
                    // zero: a buffer of 5 takes at most 4 bytes of text.
                    const std::size_t k =
                        gdi::gbk_prefix_length(t.text, static_cast<std::size_t>(v->cchTextMax - 1));
                    std::memcpy(v->pszText, t.text.data(), k);
                    v->pszText[k] = '\0';
                }
                if (v->mask & TVIF_IMAGE) v->iImage = t.image;
                if (v->mask & TVIF_SELECTEDIMAGE) v->iSelectedImage = t.selected_image;
                if (v->mask & TVIF_PARAM) v->lParam = t.param;
                // An empty stateMask is taken as a request for all state bits.
                if (v->mask & TVIF_STATE)
                    v->state = t.state & (v->stateMask != 0 ? v->stateMask : ~0u);
                if (v->mask & TVIF_CHILDREN) v->cChildren = has_button(t) ? 1 : 0;
                return TRUE;
            }
            if ((v->mask & TVIF_TEXT) && v->pszText != nullptr && v->pszText != LPSTR_TEXTCALLBACK)
                t.text = v->pszText;
            if (v->mask & TVIF_IMAGE) t.image = v->iImage;
            if (v->mask & TVIF_SELECTEDIMAGE) t.selected_image = v->iSelectedImage;
            if (v->mask & TVIF_PARAM) t.param = v->lParam;
            if (v->mask & TVIF_CHILDREN) t.children = v->cChildren;
            // Only bits inside stateMask change: state 6 with mask 4 and a new value of 0 becomes
            // 2.
            if (v->mask & TVIF_STATE)
                t.state = (t.state & ~v->stateMask) | (v->state & v->stateMask);
            InvalidateRect(h, nullptr, FALSE);
            return TRUE;
        }
        case TVM_GETITEMRECT: {
            auto* r = reinterpret_cast<RECT*>(lp);
            if (r == nullptr) return FALSE;
            // The caller places the item handle in the memory where the rectangle will go, so it
            // must be read before *r is written. It is only compared until a row matches, so an
            // unknown or hidden item gives FALSE.
            HTREEITEM want = *reinterpret_cast<HTREEITEM*>(lp);
            const auto rows = rows_of(*s);
            const int rh = row_height(h, *s);
            for (int i = 0; i < static_cast<int>(rows.size()); ++i)
                if (rows[static_cast<std::size_t>(i)].item == want) {
                    RECT c;
                    GetClientRect(h, &c);
                    // Negative for rows scrolled off above the window; those still return TRUE.
                    const int y = (i - s->first) * rh;
                    int x = wp ? item_x(h, *s, rows[static_cast<std::size_t>(i)].level) : 0;
                    *r = RECT{x, y, wp ? x + control_text_extent(h, want->text).cx + 4 : c.right,
                              y + rh};
                    return TRUE;
                }
            return FALSE;
        }
        case TVM_HITTEST: {
            auto* info = reinterpret_cast<TVHITTESTINFO*>(lp);
            if (info == nullptr) return 0;
            info->hItem = hit(h, *s, info->pt, &info->flags);
            return reinterpret_cast<LRESULT>(info->hItem);
        }
        default:
            return DefWindowProc(h, msg, wp, lp);
    }
}

}  // namespace

void register_tree_class() {
    WNDCLASSEX wc;
    // CS_DBLCLKS is what makes Windows send WM_LBUTTONDBLCLK to this class.
    wc.style = CS_DBLCLKS | CS_GLOBALCLASS;
    wc.lpfnWndProc = tree_proc;
    wc.lpszClassName = "SysTreeView32";
    RegisterClassEx(&wc);
}

}  // namespace detail
}  // namespace platform::user
