#include "formula/runs.h"

#include <cstring>
#include <unordered_map>

#include "formula/arith.h"
#include "formula/equation.h"

namespace formula {

IMPLEMENT_SERIAL(CEquText, CObject, 0x0100)
IMPLEMENT_SERIAL(CEquTexts, CObject, 0x0100)
IMPLEMENT_SERIAL(CEquations, CObject, 0x0100)

namespace {

// Smallest stored run: an empty text and seven 32-bit values.
constexpr ULONGLONG kRunBytes = 1 + 7 * 4;

}  // namespace

void CEquText::Serialize(CArchive& ar) {
    if (ar.IsStoring()) {
        ar << m_strText;
        ar << static_cast<LONG>(m_rect.left) << static_cast<LONG>(m_rect.top)
           << static_cast<LONG>(m_rect.right) << static_cast<LONG>(m_rect.bottom);
        ar << static_cast<LONG>(m_bFrame) << static_cast<UINT>(m_crColor)
           << static_cast<LONG>(m_nBox);
        return;
    }
    ar >> m_strText;
    LONG l = 0, t = 0, r = 0, b = 0, frame = 0, box = 0;
    UINT color = 0;
    ar >> l >> t >> r >> b >> frame >> color >> box;
    m_rect.SetRect(hold(l), hold(t), hold(r), hold(b));
    m_bFrame = frame;
    m_crColor = color;
    m_nBox = box;
    m_nCaret = 0;
    m_bSel = FALSE;
    m_nSelStart = m_nSelEnd = 0;
}

void CEquText::Draw(CDC* pDC, BOOL bNoSelection) {
    if (!pDC) return;
    pDC->SetBkMode(TRANSPARENT);
    // The run's own font is the font its description makes; only a run without one draws
    // in a font made from an empty description.
    CFont fallback;
    if (!m_pFont || !m_pFont->GetSafeHandle()) {
        LOGFONT lf{};
        if (m_pFont) m_pFont->GetLogFont(&lf);
        fallback.CreateFontIndirect(&lf);
    }
    CFont* old_font = pDC->SelectObject(fallback.GetSafeHandle() ? &fallback : m_pFont);
    draw_in_selected_font(pDC, bNoSelection);
    if (old_font) pDC->SelectObject(old_font);
}

void CEquText::draw_in_selected_font(CDC* pDC, BOOL bNoSelection) {
    if (m_strText.IsEmpty() && m_bFrame == 1) {
        m_rect.right = m_rect.left + 8;
        CGdiObject* old_brush = pDC->SelectStockObject(NULL_BRUSH);
        pDC->Rectangle(&m_rect);
        if (old_brush) pDC->SelectObject(old_brush);
    }
    pDC->SetTextColor(drawn_color(m_crColor));
    pDC->TextOut(m_rect.left, m_rect.top, m_strText);
    const int len = m_strText.GetLength();
    if (m_bSel && !bNoSelection && m_nSelStart >= 0 && m_nSelStart <= len && m_nSelEnd >= 0 &&
        m_nSelEnd <= len) {
        const int x0 =
            m_rect.left + pDC->GetTextExtent(static_cast<LPCTSTR>(m_strText), m_nSelStart).cx;
        const int x1 =
            m_rect.left + pDC->GetTextExtent(static_cast<LPCTSTR>(m_strText), m_nSelEnd).cx;
        CGdiObject* old_brush = pDC->SelectStockObject(BLACK_BRUSH);
        CGdiObject* old_pen = pDC->SelectStockObject(NULL_PEN);
        const int old_rop = pDC->SetROP2(R2_NOT);
        // Without a pen a rectangle fills one pixel short on the right and bottom.
        pDC->Rectangle(x0, m_rect.top, x1 + 1, m_rect.bottom + 1);
        pDC->SetROP2(old_rop);
        if (old_pen) pDC->SelectObject(old_pen);
        if (old_brush) pDC->SelectObject(old_brush);
    }
}

CEquTexts::~CEquTexts() {
    for (INT_PTR i = m_Runs.GetSize() - 1; i >= 0; --i) delete m_Runs.GetAt(i);
    m_Runs.RemoveAll();
}

void CEquTexts::Serialize(CArchive& ar) {
    if (ar.IsStoring()) {
        ar << static_cast<UINT>(m_Runs.GetSize());
        for (INT_PTR i = 0; i < m_Runs.GetSize(); ++i) m_Runs.GetAt(i)->Serialize(ar);
        return;
    }
    UINT count = 0;
    ar >> count;
    ar.check_count(count, kRunBytes);
    for (UINT i = 0; i < count; ++i) {
        auto* run = new CEquText;
        m_Runs.Add(run);
        run->Serialize(ar);
    }
}

void CEquTexts::Add(CEquText* run) {
    for (INT_PTR i = 0; i < m_Runs.GetSize(); ++i) {
        if (m_Runs.GetAt(i) == run) return;
    }
    m_Runs.Add(run);
}

void CEquTexts::Remove(CEquText* run) {
    for (INT_PTR i = 0; i < m_Runs.GetSize(); ++i) {
        if (m_Runs.GetAt(i) != run) continue;
        m_Runs.RemoveAt(i);
        delete run;
        return;
    }
}

void CEquTexts::DrawAll(CDC* pDC, BOOL bNoSelection) {
    if (!pDC || m_Runs.GetSize() == 0) return;
    // As each run's Draw, with the font the DC had put back once after the last run.
    pDC->SetBkMode(TRANSPARENT);
    CFont* old_font = nullptr;
    bool replaced = false;
    // A run without text, placeholder or selection shows nothing: it is passed over, and only
    // the text colour it would have left is set at the end.
    const CEquText* unset_colour = nullptr;
    const CMyFont* selected = nullptr;
    for (INT_PTR i = 0; i < m_Runs.GetSize(); ++i) {
        CEquText* run = m_Runs.GetAt(i);
        if (run->m_strText.IsEmpty() && run->m_bFrame != 1 && (!run->m_bSel || bNoSelection)) {
            unset_colour = run;
            continue;
        }
        unset_colour = nullptr;
        if (!run->m_pFont || !run->m_pFont->GetSafeHandle()) {
            // Draw selects its own font and puts back the one before.
            run->Draw(pDC, bNoSelection);
            continue;
        }
        // Runs of one description draw alike: the font in the DC stays for the next of them.
        if (!selected || std::memcmp(&selected->m_lf, &run->m_pFont->m_lf, sizeof(LOGFONT)) != 0) {
            CFont* previous = pDC->SelectObject(run->m_pFont);
            if (!replaced) {
                old_font = previous;
                replaced = true;
            }
            selected = run->m_pFont;
        }
        run->draw_in_selected_font(pDC, bNoSelection);
    }
    if (unset_colour) pDC->SetTextColor(drawn_color(unset_colour->m_crColor));
    if (old_font) pDC->SelectObject(old_font);
}

CEquations::~CEquations() {
    for (INT_PTR i = m_Nodes.GetSize() - 1; i >= 0; --i) delete m_Nodes.GetAt(i);
    m_Nodes.RemoveAll();
}

void CEquations::RemoveAndDelete(int i) {
    if (i < 0 || i >= GetSize()) return;
    delete m_Nodes.GetAt(i);
    m_Nodes.RemoveAt(i);
}

void CEquations::Renumber() {
    std::unordered_map<const CEquation*, int> id;
    for (int i = 0; i < GetSize(); ++i) {
        GetAt(i)->m_nID = i + 1;
        id[GetAt(i)] = i + 1;
    }
    for (int i = 0; i < GetSize(); ++i) {
        CEquation* node = GetAt(i);
        const auto parent = id.find(node->m_pParent);
        node->m_nParentID = node->m_pParent && parent != id.end() ? parent->second : -1;
        std::fill(std::begin(node->m_nChildID), std::end(node->m_nChildID), -1);
        int n = 0;
        POSITION pos = node->m_Children.GetHeadPosition();
        while (pos && n < kMaxChildren) {
            const auto child = id.find(node->m_Children.GetNext(pos));
            if (child != id.end()) node->m_nChildID[n++] = child->second;
        }
    }
}

void CEquations::Serialize(CArchive& ar) {
    if (ar.IsStoring()) {
        Renumber();
        ar.WriteCount(static_cast<DWORD_PTR>(GetSize()));
        for (int i = 0; i < GetSize(); ++i) ar.WriteObject(GetAt(i));
        return;
    }
    const DWORD_PTR count = ar.ReadCount();
    // Every record takes at least its two-byte tag.
    ar.check_count(count, 2);
    for (DWORD_PTR i = 0; i < count; ++i) {
        const std::uint64_t before = CEquation::current_load_stamp();
        auto* node = static_cast<CEquation*>(ar.ReadObject(RUNTIME_CLASS(CEquation)));
        // A null record or one naming a node read before would leave a node in two places.
        if (!node || node->load_stamp() <= before) {
            AfxThrowArchiveException(CArchiveException::generic, ar.archive_name());
        }
        m_Nodes.Add(node);
    }
}

}  // namespace formula
