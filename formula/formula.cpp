#include "formula/formula.h"

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <new>
#include <string>

#include "formula/classes.h"
#include "formula/matrix.h"

namespace formula {

IMPLEMENT_DYNAMIC(CFormula, CObject)

namespace {

[[noreturn]] void damaged() { AfxThrowArchiveException(CArchiveException::generic); }

bool run_index_ok(int index, int runs) { return index == -1 || (index >= 0 && index < runs); }

// Checks the tree links of one line and sets the parent and child pointers from them: IDs
// name nodes of the line, every listed child names this node as its parent, no node is
// listed twice, the parents form no cycle, and a child's slot and runs lie inside its
// parent's tables.
void link_line(CEquations& line) {
    const int n = line.GetSize();
    std::vector<char> listed(static_cast<std::size_t>(n), 0);
    for (int i = 0; i < n; ++i) {
        CEquation* node = line.GetAt(i);
        node->m_pParent = nullptr;
        node->m_Children.RemoveAll();
        const int parent = node->m_nParentID;
        if (parent != -1) {
            if (parent < 1 || parent > n) damaged();
            node->m_pParent = line.GetAt(parent - 1);
        }
    }
    for (int i = 0; i < n; ++i) {
        CEquation* node = line.GetAt(i);
        for (int k : node->m_nChildID) {
            if (k == -1) break;
            if (k < 1 || k > n || listed[k - 1]) damaged();
            CEquation* child = line.GetAt(k - 1);
            if (child->m_pParent != node) damaged();
            listed[k - 1] = 1;
            node->m_Children.AddTail(child);
        }
    }
    for (int i = 0; i < n; ++i) {
        CEquation* node = line.GetAt(i);
        int steps = 0;
        for (CEquation* p = node->m_pParent; p; p = p->m_pParent) {
            if (++steps > n) damaged();
        }
        if (CEquation* parent = node->m_pParent) {
            if (node->m_nSlot < 0 || node->m_nSlot >= parent->BoxCount()) damaged();
            if (!run_index_ok(node->m_nPrevText, parent->RunCount())) damaged();
            if (!run_index_ok(node->m_nNextText, parent->RunCount())) damaged();
        }
    }
}

// Folds values into 64 bits. Each step is a bijection of the lane for a given value, so one
// changed value always changes the result; four lanes keep the steps from waiting on each
// other.
class Digest {
public:
    void add(std::uint64_t v) {
        std::uint64_t& h = lanes_[n_++ & 3];
        h = (h ^ v) * 0x9E3779B97F4A7C15ull;
    }
    void add(const void* p) {
        add(static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(p)));
    }
    void add(int v) { add(static_cast<std::uint64_t>(static_cast<std::uint32_t>(v))); }
    void add(const RECT& r) {
        add(static_cast<int>(r.left));
        add(static_cast<int>(r.top));
        add(static_cast<int>(r.right));
        add(static_cast<int>(r.bottom));
    }
    void add(const POINT& p) {
        add(static_cast<int>(p.x));
        add(static_cast<int>(p.y));
    }
    void add(const std::string& s) {
        add(static_cast<std::uint64_t>(s.size()));
        add(static_cast<std::uint64_t>(std::hash<std::string>()(s)));
    }
    std::uint64_t value() const {
        std::uint64_t h = n_;
        for (std::uint64_t lane : lanes_) {
            h = (h ^ lane ^ (lane >> 31)) * 0xBF58476D1CE4E5B9ull;
            h ^= h >> 29;
        }
        return h;
    }

private:
    std::uint64_t lanes_[4] = {1, 2, 3, 4};
    std::uint64_t n_ = 0;
};

// A font is what its handle names (a GDI font never changes); without one, its description.
void add_font(Digest& d, const CMyFont* font) {
    d.add(font);
    if (!font) return;
    d.add(font->GetSafeHandle());
    if (font->GetSafeHandle()) return;
    const LOGFONT& lf = font->m_lf;
    for (int v : {lf.lfHeight, lf.lfWidth, lf.lfEscapement, lf.lfOrientation, lf.lfWeight})
        d.add(v);
    for (BYTE v : {lf.lfItalic, lf.lfUnderline, lf.lfStrikeOut, lf.lfCharSet, lf.lfOutPrecision,
                   lf.lfClipPrecision, lf.lfQuality, lf.lfPitchAndFamily}) {
        d.add(static_cast<int>(v));
    }
    d.add(std::string(lf.lfFaceName, strnlen(lf.lfFaceName, LF_FACESIZE)));
}

void add_node(Digest& d, CEquation& n) {
    d.add(&n);
    d.add(n.GetRuntimeClass());
    d.add(n.m_Rect.m_rect);
    d.add(n.m_ptOrigin);
    d.add(n.m_nSize);
    d.add(n.m_ptSymbol);
    d.add(n.m_pPen);
    d.add(static_cast<int>(n.m_crColor));
    d.add(n.BoxCount());
    for (int i = 0; i < n.BoxCount(); ++i) d.add(n.Box(i)->m_rect);
    d.add(n.m_CaretBox.m_rect);
    d.add(n.RunCount());
    for (int i = 0; i < n.RunCount(); ++i) {
        const CEquText& run = *n.Run(i);
        d.add(run.m_strText.str());
        d.add(run.m_rect);
        // Which entry of the table: the table's own entries follow.
        d.add(run.m_pFont);
        for (int v : {run.m_nCaret, run.m_bFrame, run.m_bSel, run.m_nSelStart, run.m_nSelEnd,
                      static_cast<int>(run.m_crColor), run.m_nBox}) {
            d.add(v);
        }
    }
    d.add(n.m_Fonts.GetSize());
    for (int i = 0; i < n.m_Fonts.GetSize(); ++i)
        add_font(d, n.m_Fonts.GetAt(static_cast<WORD>(i)));
    d.add(n.m_Pens.GetSize());
    d.add(n.m_Pens.m_pCurrent);
    for (int v : n.m_nChildID) d.add(v);
    for (int v : {n.m_nCurText, n.m_nID, n.m_nParentID, n.m_nSlot, n.m_nPrevText, n.m_nNextText,
                  n.m_nKind, n.m_bSelected, n.m_nCurBox}) {
        d.add(v);
    }
    d.add(n.m_pParent);
    d.add(static_cast<int>(n.m_Children.GetCount()));
    POSITION pos = n.m_Children.GetHeadPosition();
    while (pos) d.add(n.m_Children.GetNext(pos));
    if (const auto* m = dynamic_cast<const CMatrix*>(&n)) {
        d.add(m->m_nRows);
        d.add(m->m_nCols);
        if (m->m_pRowLines) {
            for (int i = 0; i <= m->m_nRows; ++i) d.add(m->m_pRowLines[i]);
        }
        if (m->m_pColLines) {
            for (int i = 0; i <= m->m_nCols; ++i) d.add(m->m_pColLines[i]);
        }
    }
}

}  // namespace

CFormula::CFormula() { register_formula_classes(); }

CFormula::~CFormula() {
    delete[] m_pMatrixRowValues;
    delete[] m_pMatrixColValues;
    DeleteLines();
}

std::uint64_t CFormula::digest() const {
    Digest d;
    d.add(static_cast<int>(m_Lines.GetSize()));
    for (INT_PTR i = 0; i < m_Lines.GetSize(); ++i) {
        const CEquations* line = m_Lines.GetAt(i);
        d.add(line);
        d.add(line->GetSize());
        for (int j = 0; j < line->GetSize(); ++j) add_node(d, *line->GetAt(j));
    }
    return d.value();
}

void CFormula::DeleteLines() {
    for (INT_PTR i = m_Lines.GetSize() - 1; i >= 0; --i) delete m_Lines.GetAt(i);
    m_Lines.RemoveAll();
}

int CFormula::Open(const CString& name) { return Open(static_cast<LPCTSTR>(name)); }

int CFormula::Open(const char* name) {
    DeleteLines();
    m_bViewOfFile = m_bAsRead = false;
    if (!name || !*name) return 0;
    std::vector<BYTE> bytes;
    try {
        CFile file;
        if (!file.Open(name, CFile::modeRead | CFile::typeBinary)) return 0;
        const ULONGLONG length = file.GetLength();
        if (length > 0x7FFFFFFF) return 0;
        bytes.resize(static_cast<std::size_t>(length));
        if (!bytes.empty() &&
            file.Read(bytes.data(), static_cast<UINT>(bytes.size())) != bytes.size()) {
            return 0;
        }
        file.Close();
    } catch (CException* e) {
        e->Delete();
        return 0;
    } catch (const std::bad_alloc&) {
        return 0;
    }
    m_strFileName = name;
    m_fileBytes = std::move(bytes);
    if (!load_bytes(m_fileBytes)) {
        m_fileBytes.clear();
        return 0;
    }
    m_bViewOfFile = m_bAsRead = true;
    m_leftDigest = digest();
    return 1;
}

bool CFormula::load_bytes(const std::vector<BYTE>& bytes) {
    DeleteLines();
    if (bytes.empty()) return false;
    try {
        CMemFile file(bytes.data(), static_cast<UINT>(bytes.size()));
        CArchive ar(&file, CArchive::load, 4096);
        ReadOrSaveFile(ar);
        ar.Close();
        return true;
    } catch (CException* e) {
        e->Delete();
    } catch (const std::bad_alloc&) {
    }
    DeleteLines();
    return false;
}

int CFormula::Save(const char* name) {
    if (!name || !*name) return 0;
    // Drawing moves the lines, lays them out again, hides empty placeholders and rescales;
    // none of that is the user's, so lines only drawn since they were read keep their bytes.
    const bool as_read = m_bViewOfFile && !m_fileBytes.empty() && digest() == m_leftDigest;
    const std::string temp = std::string(name) + "." + std::to_string(::getpid()) + ".tmp";
    CFile file;
    if (!file.Open(temp.c_str(), CFile::modeCreate | CFile::modeWrite | CFile::typeBinary)) {
        return 0;
    }
    try {
        if (as_read) {
            file.Write(m_fileBytes.data(), static_cast<UINT>(m_fileBytes.size()));
        } else {
            CArchive ar(&file, CArchive::store, 4096);
            ReadOrSaveFile(ar);
            ar.Close();
        }
        file.Close();
        CFile::Rename(temp.c_str(), name);
        return 1;
    } catch (CException* e) {
        e->Delete();
    }
    file.Abort();
    try {
        CFile::Remove(temp.c_str());
    } catch (CException* e) {
        e->Delete();
    }
    return 0;
}

void CFormula::ReadOrSaveFile(CArchive& ar) {
    register_formula_classes();
    if (ar.IsStoring()) {
        ar << static_cast<UINT>(m_Lines.GetSize());
        for (INT_PTR i = 0; i < m_Lines.GetSize(); ++i) m_Lines.GetAt(i)->Serialize(ar);
        return;
    }
    DeleteLines();
    UINT count = 0;
    ar >> count;
    // A line takes at least its two-byte node count.
    ar.check_count(count, 2);
    for (UINT i = 0; i < count; ++i) {
        auto* line = new CEquations;
        m_Lines.Add(line);
        line->Serialize(ar);
    }
    try {
        ReBuildEqu();
    } catch (CException*) {
        // The links are checked before they are followed; none is left half made.
        for (INT_PTR i = 0; i < m_Lines.GetSize(); ++i) {
            CEquations* line = m_Lines.GetAt(i);
            for (int j = 0; j < line->GetSize(); ++j) {
                line->GetAt(j)->m_pParent = nullptr;
                line->GetAt(j)->m_Children.RemoveAll();
            }
        }
        throw;
    }
}

void CFormula::ReBuildEqu() {
    for (INT_PTR i = 0; i < m_Lines.GetSize(); ++i) link_line(*m_Lines.GetAt(i));
    for (INT_PTR i = 0; i < m_Lines.GetSize(); ++i) {
        CEquations* line = m_Lines.GetAt(i);
        if (line->GetSize() > 0) line->GetAt(0)->RelayoutTree();
    }
    m_nCurLine = 0;
}

CRect CFormula::GetRect() {
    const INT_PTR n = m_Lines.GetSize();
    auto root_rect = [this](INT_PTR i) -> const CRect* {
        CEquations* line = m_Lines.GetAt(i);
        return line->GetSize() > 0 ? &line->GetAt(0)->m_Rect.m_rect : nullptr;
    };
    if (n == 0 || !root_rect(0) || !root_rect(n - 1)) return CRect(0, 0, 0, 0);
    const CRect& first = *root_rect(0);
    CRect r(first.left, first.top, first.right + 10, root_rect(n - 1)->bottom + 10);
    for (INT_PTR i = 0; i < n; ++i) {
        if (const CRect* ri = root_rect(i)) {
            r.right = std::max(r.right, ri->right);
            r.left = std::min(r.left, ri->left);
        }
    }
    return r;
}

void CFormula::Draw(CDC* pDC, CRect rect, double) {
    if (m_Lines.GetSize() == 0 || !pDC) return;
    m_bEditView = FALSE;
    if (m_bViewOfFile && digest() != m_leftDigest) m_bViewOfFile = m_bAsRead = false;
    if (m_rcOrig.left == 0 && m_rcOrig.top == 0 && m_rcOrig.right == 0 && m_rcOrig.bottom == 0) {
        m_rcOrig = GetRect();
    }
    const double scale =
        m_rcOrig.Width() != 0 ? static_cast<double>(rect.Width()) / m_rcOrig.Width() : 1.0;
    if (std::fabs(scale - m_dScale) > 0.1) {
        // From the bytes read at Open, not the file, which may have changed since. Lines
        // nothing touched since they were read are what reading them again gives.
        if (!m_bAsRead) m_bViewOfFile = load_bytes(m_fileBytes);
        SetRadio(pDC, scale);
        m_dScale = scale;
    }
    m_bAsRead = false;
    int y = rect.top + 3;
    for (INT_PTR i = 0; i < m_Lines.GetSize(); ++i) {
        CEquations* line = m_Lines.GetAt(i);
        if (line->GetSize() == 0) continue;
        for (int j = 0; j < line->GetSize(); ++j) {
            line->GetAt(j)->SetEditMode(0);
            line->GetAt(j)->Layout(1);
        }
        CEquation* first = line->GetAt(0);
        if (i > 0) {
            CEquations* prev = m_Lines.GetAt(i - 1);
            if (prev->GetSize() > 0) {
                const CEquation* p = prev->GetAt(0);
                y = p->m_Rect.m_rect.bottom + (p->m_nSize * 12) / 35;
            }
        }
        const int dx = rect.left + 3 - first->m_Rect.m_rect.left;
        const int dy = y - first->m_Rect.m_rect.top;
        for (int j = 0; j < line->GetSize(); ++j) line->GetAt(j)->Offset(dx, dy);
        for (int j = 0; j < line->GetSize(); ++j) line->GetAt(j)->Draw(pDC);
    }
    if (m_bViewOfFile) m_leftDigest = digest();
}

void CFormula::SetRadio(CDC* pDC, double ratio) {
    if (std::fabs(ratio - 1.0) < 0.1) return;
    // The whole formula is first magnified as it stands, so that scripts, limits and the
    // templates in a text keep their places against the grown text (a node rescaled alone
    // keeps the tops and lefts it had at file scale); the nodes then take their new fonts
    // and extents and lay themselves out from there.
    if (ratio >= 0.1) {
        for (INT_PTR i = 0; i < m_Lines.GetSize(); ++i) {
            CEquations* line = m_Lines.GetAt(i);
            for (int j = 0; j < line->GetSize(); ++j) line->GetAt(j)->ScalePlaces(ratio);
        }
    }
    for (INT_PTR i = 0; i < m_Lines.GetSize(); ++i) {
        CEquations* line = m_Lines.GetAt(i);
        for (int j = 0; j < line->GetSize(); ++j) line->GetAt(j)->SetRadio(pDC, ratio);
    }
}

}  // namespace formula
