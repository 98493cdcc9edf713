/*
 * Implements the node a formula is built from: text runs, the boxes around them, the fonts they
 * use and links to a parent and children. Box i is paired with run i, while a run's m_nBox names
 * the box it belongs to. Widen and FitChild change a run or box first, then call Layout(1) on the
 * node, then RelayoutTree, which runs Layout(0) from the root down. Loading restores links as ids
 * only and leaves the parent pointer and the child list empty.
 */
#include "formula/equation.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>
#include <vector>

#include "formula/arith.h"

namespace formula {

IMPLEMENT_SERIAL(CEquation, CObject, 0x0100)

namespace {

// Throws, so the code after a failed check can count on the condition having held.
[[noreturn]] void damaged(CArchive& ar) {
    AfxThrowArchiveException(CArchiveException::generic, ar.archive_name());
}

void write_rect(CArchive& ar, const RECT& r) {
    ar << static_cast<LONG>(r.left) << static_cast<LONG>(r.top) << static_cast<LONG>(r.right)
       << static_cast<LONG>(r.bottom);
}

CRect read_rect(CArchive& ar) {
    LONG l = 0, t = 0, r = 0, b = 0;
    ar >> l >> t >> r >> b;
    return CRect(hold(l), hold(t), hold(r), hold(b));
}

// The right and bottom edges lie outside, so rectangles that touch never both claim a point: for 0
// to 10, 9 is in and 10 is not.
bool contains(const CRect& r, CPoint pt) {
    return pt.x >= r.left && pt.x < r.right && pt.y >= r.top && pt.y < r.bottom;
}

// Goes up by one for each node loaded on this thread. A node whose stamp is above a value read
// earlier was loaded after that reading.
thread_local std::uint64_t g_load_stamp = 0;

}  // namespace

std::uint64_t CEquation::current_load_stamp() { return g_load_stamp; }

CEquation::CEquation() { std::fill(std::begin(m_nChildID), std::end(m_nChildID), -1); }

CEquation::~CEquation() {
    DeleteBoxes();
    delete m_pPen;
}

// Decided by the run-time class name, so a class derived from CMatrix under a name of its own
// counts as needing three.
bool CEquation::needs_three_slots() const {
    return std::strcmp(GetRuntimeClass()->m_lpszClassName, "CMatrix") != 0;
}

void CEquation::DeleteBoxes() {
    for (INT_PTR i = m_Boxes.GetSize() - 1; i >= 0; --i) delete m_Boxes.GetAt(i);
    m_Boxes.RemoveAll();
}

CMyFont* CEquation::AddRunFont(int height) {
    return m_Fonts.AddFont(height, 0, 0, 0, 0, 0xF4, 0, 0, 0, 0, 0, 0, 0, "Times New Roman");
}

void CEquation::AddRun(const CRect& rc, BOOL bFrame, int nBox, int fontHeight) {
    auto* run = new CEquText;
    run->m_rect = rc;
    run->m_bFrame = bFrame;
    run->m_nBox = nBox;
    run->m_pFont = AddRunFont(fontHeight);
    m_Texts.Add(run);
}

void CEquation::ResetLinks() {
    std::fill(std::begin(m_nChildID), std::end(m_nChildID), -1);
    m_pParent = nullptr;
    m_nPrevText = m_nNextText = -1;
    m_bSelected = FALSE;
    m_crColor = kDefaultColor;
}

CEquation* CEquation::Root() {
    CEquation* node = this;
    // The links are a forest (loading refuses cycles), so this ends.
    while (node->m_pParent) node = node->m_pParent;
    return node;
}

// The loading half reads the fields in exactly the order the storing half writes them, and nothing
// in the stream names them. A change to one half needs the same change in the other.
void CEquation::Serialize(CArchive& ar) {
    if (ar.IsStoring()) {
        m_Fonts.Serialize(ar);
        m_Texts.Serialize(ar);
        // A font pointer means nothing in a file, so each run's font is stored as its index in
        // m_Fonts, which is written first. The index is read back as a WORD, so its stored size
        // must match.
        for (int i = 0; i < m_Texts.GetSize(); ++i) ar << m_Fonts.IndexOf(Run(i)->m_pFont);
        ar << static_cast<LONG>(m_nKind);
        ar << static_cast<UINT>(m_Boxes.GetSize());
        for (INT_PTR i = 0; i < m_Boxes.GetSize(); ++i) write_rect(ar, m_Boxes.GetAt(i)->m_rect);
        ar << static_cast<LONG>(m_ptOrigin.x) << static_cast<LONG>(m_ptOrigin.y)
           << static_cast<LONG>(m_ptSymbol.x) << static_cast<LONG>(m_ptSymbol.y)
           << static_cast<LONG>(m_nSize) << static_cast<UINT>(m_crColor);
        ar << static_cast<LONG>(m_nID) << static_cast<LONG>(m_nParentID);
        // Child ids are packed from the front and the first -1 ends them: 4, 7, -1 stores a count
        // of 2. An id behind a gap would not be saved.
        int count = 0;
        while (count < kMaxChildren && m_nChildID[count] != -1) ++count;
        ar << static_cast<UINT>(count);
        for (int i = 0; i < count; ++i) ar << static_cast<LONG>(m_nChildID[i]);
        ar << static_cast<LONG>(m_nSlot) << static_cast<LONG>(m_nPrevText)
           << static_cast<LONG>(m_nNextText);
        return;
    }

    load_stamp_ = ++g_load_stamp;
    m_Fonts.Serialize(ar);
    m_Texts.Serialize(ar);
    const int runs = m_Texts.GetSize();
    ar.check_count(static_cast<ULONGLONG>(runs), 2);
    for (int i = 0; i < runs; ++i) {
        WORD index = 0;
        ar >> index;
        CMyFont* font = m_Fonts.GetAt(index);
        if (!font) damaged(ar);
        Run(i)->m_pFont = font;
    }
    LONG kind = 0;
    ar >> kind;
    m_nKind = kind;
    UINT boxes = 0;
    ar >> boxes;
    // A stored box takes 16 bytes, four LONGs of four bytes each.
    ar.check_count(boxes, 16);
    DeleteBoxes();
    for (UINT i = 0; i < boxes; ++i) AddBox(read_rect(ar));
    LONG v[5];
    UINT color = 0;
    for (LONG& x : v) ar >> x;
    ar >> color;
    m_ptOrigin = CPoint(hold(v[0]), hold(v[1]));
    m_ptSymbol = CPoint(hold(v[2]), hold(v[3]));
    m_nSize = hold(v[4], kSizeHold);
    m_crColor = color;

    LONG id = 0, parent = 0;
    UINT children = 0;
    ar >> id >> parent >> children;
    // Checked before the loop, which writes this many entries into the fixed array m_nChildID.
    if (children > kMaxChildren) damaged(ar);
    std::fill(std::begin(m_nChildID), std::end(m_nChildID), -1);
    for (UINT i = 0; i < children; ++i) {
        LONG child = 0;
        ar >> child;
        m_nChildID[i] = child;
    }
    LONG slot = 0, prev = 0, next = 0;
    ar >> slot >> prev >> next;
    m_nID = id;
    m_nParentID = parent;
    m_nSlot = slot;
    m_nPrevText = prev;
    m_nNextText = next;

    // Box i covers run i; every run belongs to a box of the node.
    if (needs_three_slots() && (runs < 3 || boxes < 3)) damaged(ar);
    if (static_cast<int>(boxes) > runs) damaged(ar);
    for (int i = 0; i < runs; ++i) {
        const int box = Run(i)->m_nBox;
        if (box < 0 || box >= static_cast<int>(boxes)) damaged(ar);
    }

    // The caret starts in run 2 and box 2. A node with fewer than three runs uses its last run and
    // box instead: one of each gives index 0, and none gives -1.
    m_nCurBox = m_nCurText = 2;
    if (runs < 3) {
        m_nCurText = runs - 1;
        m_nCurBox = static_cast<int>(boxes) - 1;
    } else {
        m_CaretBox.Set(Run(2)->m_rect);
    }
    m_pParent = nullptr;
    m_Children.RemoveAll();
    RecalcRect();
    m_bSelected = FALSE;
}

void CEquation::Draw(CDC*) {}

// Clears the selection even when the point misses. On a hit, the first framed run under the point
// becomes the current one and its caret is set; on a miss the current run and box stay as they
// were.
BOOL CEquation::HitTest(CDC* pDC, CPoint pt) {
    ClearSelection();
    if (!contains(m_Rect.m_rect, pt)) return FALSE;
    int hit = -1;
    for (int i = 0; i < RunCount(); ++i) {
        if (Run(i)->m_bFrame && contains(Run(i)->m_rect, pt)) {
            hit = i;
            break;
        }
    }
    if (hit < 0) return FALSE;
    m_nCurText = hit;
    CEquText* run = Run(hit);
    // The current box becomes the first one whose paired run has the same top and bottom as the
    // run hit. Without such a match m_nCurBox keeps its value.
    for (int j = 0; j < BoxCount() && j < RunCount(); ++j) {
        if (Run(j)->m_rect.top == run->m_rect.top && Run(j)->m_rect.bottom == run->m_rect.bottom) {
            m_nCurBox = j;
            break;
        }
    }
    CFont* old = pDC ? pDC->SelectObject(run->m_pFont) : nullptr;
    TEXTMETRIC tm{};
    if (pDC) pDC->GetTextMetrics(&tm);
    const int length = run->m_strText.GetLength();
    // The caret index is estimated from the average character width: 20 pixels into the run at a
    // width of 8 gives 2. Without a DC the metrics are zero and the index is 0.
    int k = tm.tmAveCharWidth > 0 ? (pt.x - run->m_rect.left) / tm.tmAveCharWidth : 0;
    // The upper limit comes first: for empty text it gives -1, which the next check raises to 0.
    if (k >= length) k = length - 1;
    if (k < 0) k = 0;
    // An index on the second byte of a two-byte character steps back to its first byte, so the
    // caret never splits the character.
    if (k > 0) k -= IsTrailByte(run->m_strText, k);
    run->m_nCaret = k;
    if (pDC && old) pDC->SelectObject(old);
    return TRUE;
}

void CEquation::Widen(int dx) {
    if (CEquText* run = Run(m_nCurText)) run->m_rect.right += dx;
    if (CEquBox* box = Box(m_nCurBox)) box->m_rect.right += dx;
    Layout(1);
    RelayoutTree();
}

// Moves this node alone; its children keep their places. The caret box is copied from run 2, so it
// must be set after the runs have moved.
void CEquation::Offset(int dx, int dy) {
    m_ptOrigin.Offset(dx, dy);
    for (INT_PTR i = 0; i < m_Boxes.GetSize(); ++i) m_Boxes.GetAt(i)->Move(dx, dy);
    for (int i = 0; i < RunCount(); ++i) Run(i)->m_rect.OffsetRect(dx, dy);
    m_ptSymbol.Offset(dx, dy);
    if (CEquText* run = Run(2)) m_CaretBox.Set(run->m_rect);
    RecalcRect();
}

// The box grows by the child's width, not out to its right edge: a box from 10 to 30 with a child
// 15 wide ends at 45. Vertically it becomes the union of both.
void CEquation::FitChild(CEquation* child) {
    if (CEquBox* box = Box(m_nCurBox); box && child) {
        box->m_rect.right += child->m_Rect.m_rect.Width();
        box->m_rect.top = std::min(box->m_rect.top, child->m_Rect.m_rect.top);
        box->m_rect.bottom = std::max(box->m_rect.bottom, child->m_Rect.m_rect.bottom);
    }
    Layout(1);
    RelayoutTree();
}

// Measures each box again from its paired run, the first child in its slot and the runs that name
// it. The left edge starts from the old one and can only move outwards, while the right starts
// from 0 and so can shrink: a box that ended at 90, with a run ending at 40 and a child at 55, now
// ends at 55.
void CEquation::FitBoxes(CEquation* node) {
    for (int i = 0; i < BoxCount(); ++i) {
        CEquBox* box = Box(i);
        const CEquText* own = Run(i);
        int left = box->m_rect.left;
        int top = own ? own->m_rect.top : box->m_rect.top;
        int bottom = own ? own->m_rect.bottom : box->m_rect.bottom;
        int right = 0;
        POSITION pos = m_Children.GetHeadPosition();
        while (pos) {
            const CEquation* child = m_Children.GetNext(pos);
            if (child->m_nSlot != i) continue;
            const CRect& r = child->m_Rect.m_rect;
            left = std::min(left, r.left);
            right = std::max(r.right, 0);
            top = std::min(top, r.top);
            bottom = std::max(bottom, r.bottom);
            break;
        }
        for (int j = 0; j < RunCount(); ++j) {
            const CEquText* run = Run(j);
            if (run->m_nBox != i) continue;
            left = std::min(left, run->m_rect.left);
            right = std::max(right, run->m_rect.right);
        }
        box->Set(left, top, right, bottom);
    }
    (node ? node : this)->RecalcRect();
}

void CEquation::SetEditMode(int bEdit) {
    for (int i = 0; i < RunCount(); ++i) {
        CEquText* run = Run(i);
        if (bEdit) {
            run->m_bFrame = TRUE;
            if (run->m_strText.IsEmpty()) run->m_rect.left -= 8;
        } else if (run->m_strText.IsEmpty()) {
            // Without a frame HitTest passes the empty run over, and with its right edge on its
            // left it takes up no width.
            run->m_bFrame = FALSE;
            run->m_rect.right = run->m_rect.left;
        }
    }
}

void CEquation::MoveWithChildren(int dx, int dy) {
    POSITION pos = m_Children.GetHeadPosition();
    while (pos) m_Children.GetNext(pos)->Offset(dx, dy);
    Offset(dx, dy);
}

// Lines up children and runs alternately from run i: a child starts where the run before it ends,
// and the run named by its m_nNextText starts where the child ends. If run i ends at 40 and its
// child is 20 wide, the next run starts at 60. dy moves the children but not the runs. False means
// that a link names a run that does not exist.
bool CEquation::PlaceChain(int i, int dy) {
    auto child_after = [this](int run) -> CEquation* {
        POSITION pos = m_Children.GetHeadPosition();
        while (pos) {
            CEquation* c = m_Children.GetNext(pos);
            if (c->m_nPrevText == run) return c;
        }
        return nullptr;
    };
    CEquation* c = child_after(i);
    if (!c || !Run(i)) return true;
    c->MoveWithChildren(Run(i)->m_rect.right - c->m_Rect.m_rect.left, dy);
    // A chain has at most one link per child; a damaged one cannot loop.
    for (INT_PTR steps = m_Children.GetCount(); steps > 0; --steps) {
        if (c->m_nNextText == -1) return true;
        CEquText* r = Run(c->m_nNextText);
        if (!r) return false;
        r->m_rect.OffsetRect(c->m_Rect.m_rect.right - r->m_rect.left, 0);
        CEquation* c2 = child_after(c->m_nNextText);
        if (!c2) return true;
        c2->MoveWithChildren(r->m_rect.right - c2->m_Rect.m_rect.left, dy);
        c = c2;
    }
    return true;
}

// Starts from the root whichever node changed, and lays out each parent before its children.
void CEquation::RelayoutTree() {
    struct Walk {
        static void down(CEquation* node) {
            node->Layout(0);
            POSITION pos = node->m_Children.GetHeadPosition();
            while (pos) down(node->m_Children.GetNext(pos));
        }
    };
    Walk::down(Root());
}

void CEquation::SetRadio(CDC* pDC, double ratio) {
    // Changes of less than a tenth are ignored: 1.05 does nothing, 1.5 is applied. The negated
    // form also turns away a NaN, for which both comparisons are false.
    if (!(std::fabs(ratio - 1.0) >= 0.1 && ratio >= 0.1)) return;
    m_nSize = trunc_int(m_nSize * ratio, kSizeHold);
    const int old_fonts = m_Fonts.GetSize();
    // Most runs of a node share one description: its height in this DC is asked once.
    std::vector<std::pair<LOGFONT, int>> heights;
    auto known_height = [&heights](const LOGFONT& lf) -> const int* {
        for (const auto& [font, height] : heights) {
            // Compares every byte of the description, including those behind the end of the face
            // name. A difference there costs one more measurement but gives no wrong height.
            if (std::memcmp(&font, &lf, sizeof lf) == 0) return &height;
        }
        return nullptr;
    };
    const CMyFont* in_dc = nullptr;
    CFont* old = nullptr;
    for (int i = 0; i < RunCount(); ++i) {
        CEquText* run = Run(i);
        LOGFONT lf{};
        if (run->m_pFont) run->m_pFont->GetLogFont(&lf);
        lf.lfHeight = trunc_int(lf.lfHeight * ratio, kSizeHold);
        lf.lfWidth = trunc_int(lf.lfWidth * ratio, kSizeHold);
        run->m_pFont = m_Fonts.AddIndirect(lf);
        if (!pDC) continue;
        const LOGFONT& made = run->m_pFont->m_lf;
        const int* height = known_height(made);
        // An empty run needs a height and no width, so a known height spares selecting its font. A
        // run with text goes on, because its extent must be measured in its own font.
        if (height && run->m_strText.IsEmpty()) {
            run->m_rect.bottom = run->m_rect.top + *height;
            continue;
        }
        // A font of the description already in the DC measures alike: it stays there.
        if (!in_dc || std::memcmp(&in_dc->m_lf, &made, sizeof made) != 0) {
            CFont* previous = pDC->SelectObject(run->m_pFont);
            // Only the first selection returns the DC's original font; later ones return fonts of
            // this node, which must not be put back at the end.
            if (!in_dc) old = previous;
            in_dc = run->m_pFont;
        }
        if (!height) {
            TEXTMETRIC tm{};
            pDC->GetTextMetrics(&tm);
            heights.emplace_back(made, tm.tmHeight);
            // This pointer is good until the vector next grows, which is why each run looks its
            // height up afresh.
            height = &heights.back().second;
        }
        if (!run->m_strText.IsEmpty()) {
            run->m_rect.right = run->m_rect.left + pDC->GetTextExtent(run->m_strText).cx;
        }
        run->m_rect.bottom = run->m_rect.top + *height;
    }
    if (in_dc && old) pDC->SelectObject(old);
    // The old fonts go last, once the runs have been given their new ones and the DC has its own
    // font back. Removing from the end keeps the lower indexes valid.
    for (int i = old_fonts - 1; i >= 0; --i) m_Fonts.RemoveAt(i);
    Layout(1);
}

// Scales positions as well as sizes, since every coordinate is multiplied: a rectangle from 100 to
// 120 at ratio 2 spans 200 to 240. Fonts and m_nSize are left to SetRadio, and no layout is run.
void CEquation::ScalePlaces(double ratio) {
    auto at = [ratio](LONG v) { return trunc_int(v * ratio); };
    auto point = [&at](CPoint& p) { p = CPoint(at(p.x), at(p.y)); };
    auto rect = [&at](CRect& r) { r.SetRect(at(r.left), at(r.top), at(r.right), at(r.bottom)); };
    point(m_ptOrigin);
    point(m_ptSymbol);
    rect(m_Rect.m_rect);
    rect(m_CaretBox.m_rect);
    for (int i = 0; i < BoxCount(); ++i) rect(Box(i)->m_rect);
    for (int i = 0; i < RunCount(); ++i) rect(Run(i)->m_rect);
}

// Mode 1 colours the runs and leaves the node's own colour; any other mode does the reverse.
void CEquation::SetRunsColor(COLORREF color, int mode) {
    if (mode != 1) {
        m_crColor = color;
        return;
    }
    for (int i = 0; i < RunCount(); ++i) Run(i)->m_crColor = color;
}

// Runs take their font from m_Fonts, not the caller's object, because Serialize stores a font as
// its index in that list.
void CEquation::SetRunsFont(CFont* font) {
    for (int i = 0; i < RunCount(); ++i) Run(i)->m_pFont = m_Fonts.AddCopy(font);
}

// One byte alone does not tell a first from a second byte, so the unbroken run of bytes from 0x80
// up that ends at i is counted, and an even count means a second byte. In 41 B0 A1 B0, index 1
// counts 1 and gives 0, index 2 counts 2 and gives 1, index 3 counts 3 and gives 0. An index
// outside the text gives 0.
int CEquation::IsTrailByte(const CString& text, int i) {
    const std::string& s = text.str();
    if (s.empty() || i < 0 || i >= static_cast<int>(s.size())) return 0;
    if (static_cast<unsigned char>(s[i]) < 0x80) return 0;
    int count = 0;
    for (int j = i; j >= 0 && static_cast<unsigned char>(s[j]) >= 0x80; --j) ++count;
    return count % 2 == 0 ? 1 : 0;
}

}  // namespace formula
