#include "formula/formula.h"

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <new>
#include <string>

#include "formula/classes.h"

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

}  // namespace

CFormula::CFormula() { register_formula_classes(); }

CFormula::~CFormula() {
    delete[] m_pMatrixRowValues;
    delete[] m_pMatrixColValues;
    DeleteLines();
}

void CFormula::DeleteLines() {
    for (INT_PTR i = m_Lines.GetSize() - 1; i >= 0; --i) delete m_Lines.GetAt(i);
    m_Lines.RemoveAll();
}

int CFormula::Open(const CString& name) { return Open(static_cast<LPCTSTR>(name)); }

int CFormula::Open(const char* name) {
    DeleteLines();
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
    const std::string temp = std::string(name) + "." + std::to_string(::getpid()) + ".tmp";
    CFile file;
    if (!file.Open(temp.c_str(), CFile::modeCreate | CFile::modeWrite | CFile::typeBinary)) {
        return 0;
    }
    try {
        {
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
    if (m_rcOrig.left == 0 && m_rcOrig.top == 0 && m_rcOrig.right == 0 && m_rcOrig.bottom == 0) {
        m_rcOrig = GetRect();
    }
    const double scale =
        m_rcOrig.Width() != 0 ? static_cast<double>(rect.Width()) / m_rcOrig.Width() : 1.0;
    if (std::fabs(scale - m_dScale) > 0.1) {
        // From the bytes read at Open, not the file, which may have changed since.
        load_bytes(m_fileBytes);
        SetRadio(pDC, scale);
        m_dScale = scale;
    }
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
}

void CFormula::SetRadio(CDC* pDC, double ratio) {
    if (std::fabs(ratio - 1.0) < 0.1) return;
    for (INT_PTR i = 0; i < m_Lines.GetSize(); ++i) {
        CEquations* line = m_Lines.GetAt(i);
        for (int j = 0; j < line->GetSize(); ++j) line->GetAt(j)->SetRadio(pDC, ratio);
    }
}

}  // namespace formula
