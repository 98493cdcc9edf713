#include "formula/records.h"

#include <algorithm>
#include <cstring>

namespace formula {

IMPLEMENT_SERIAL(CMyFont, CFont, 0x0100)
IMPLEMENT_SERIAL(CMyPen, CPen, 0x0100)
IMPLEMENT_SERIAL(CMyBrush, CBrush, 0x0100)
IMPLEMENT_SERIAL(CFonts, CObject, 0x0100)
IMPLEMENT_SERIAL(CPens, CObject, 0x0100)

namespace {

// Smallest stored font description: five 32-bit values, eight bytes and an empty name.
constexpr ULONGLONG kFontBytes = 5 * 4 + 8 + 1;
constexpr ULONGLONG kPenBytes = 4 * 4;

}  // namespace

void CMyFont::Serialize(CArchive& ar) {
    if (ar.IsStoring()) {
        if (m_hObject) GetLogFont(&m_lf);
        ar << static_cast<LONG>(m_lf.lfHeight) << static_cast<LONG>(m_lf.lfWidth)
           << static_cast<LONG>(m_lf.lfEscapement) << static_cast<LONG>(m_lf.lfOrientation)
           << static_cast<LONG>(m_lf.lfWeight);
        ar << m_lf.lfItalic << m_lf.lfUnderline << m_lf.lfStrikeOut << m_lf.lfCharSet
           << m_lf.lfOutPrecision << m_lf.lfClipPrecision << m_lf.lfQuality
           << m_lf.lfPitchAndFamily;
        const std::size_t n = strnlen(m_lf.lfFaceName, LF_FACESIZE);
        ar << CString(m_lf.lfFaceName, static_cast<int>(n));
        return;
    }
    LONG v[5];
    for (LONG& x : v) ar >> x;
    m_lf.lfHeight = v[0];
    m_lf.lfWidth = v[1];
    m_lf.lfEscapement = v[2];
    m_lf.lfOrientation = v[3];
    m_lf.lfWeight = v[4];
    ar >> m_lf.lfItalic >> m_lf.lfUnderline >> m_lf.lfStrikeOut >> m_lf.lfCharSet >>
        m_lf.lfOutPrecision >> m_lf.lfClipPrecision >> m_lf.lfQuality >> m_lf.lfPitchAndFamily;
    CString face;
    ar >> face;
    std::memset(m_lf.lfFaceName, 0, sizeof m_lf.lfFaceName);
    const std::size_t n = std::min<std::size_t>(face.str().size(), LF_FACESIZE - 1);
    std::memcpy(m_lf.lfFaceName, face.str().data(), n);
}

BOOL CMyFont::Realize() {
    DeleteObject();
    return CreateFontIndirect(&m_lf);
}

void CMyPen::Serialize(CArchive& ar) {
    if (ar.IsStoring()) {
        if (m_hObject) GetLogPen(&m_lp);
        ar << static_cast<UINT>(m_lp.lopnStyle) << static_cast<LONG>(m_lp.lopnWidth.x)
           << static_cast<LONG>(m_lp.lopnWidth.y) << static_cast<UINT>(m_lp.lopnColor);
        return;
    }
    UINT style = 0, colour = 0;
    LONG wx = 0, wy = 0;
    ar >> style >> wx >> wy >> colour;
    m_lp.lopnStyle = style;
    m_lp.lopnWidth = {wx, wy};
    m_lp.lopnColor = colour;
}

void CMyBrush::Serialize(CArchive& ar) {
    if (ar.IsStoring()) {
        if (m_hObject) GetLogBrush(&m_lb);
        ar << static_cast<UINT>(m_lb.lbStyle) << static_cast<UINT>(m_lb.lbColor)
           << static_cast<UINT>(m_lb.lbHatch);
        return;
    }
    UINT style = 0, colour = 0, hatch = 0;
    ar >> style >> colour >> hatch;
    m_lb.lbStyle = style;
    m_lb.lbColor = colour;
    m_lb.lbHatch = hatch;
}

CFonts::~CFonts() {
    for (INT_PTR i = m_Items.GetSize() - 1; i >= 0; --i) delete m_Items.GetAt(i);
    m_Items.RemoveAll();
}

CMyFont* CFonts::AddFont(int height, int width, int escapement, int orientation, int weight,
                         BYTE italic, BYTE underline, BYTE strikeOut, BYTE charSet,
                         BYTE outPrecision, BYTE clipPrecision, BYTE quality, BYTE pitchAndFamily,
                         const char* face) {
    auto* font = new CMyFont;
    font->CreateFont(height, width, escapement, orientation, weight, italic, underline, strikeOut,
                     charSet, outPrecision, clipPrecision, quality, pitchAndFamily, face);
    font->GetLogFont(&font->m_lf);
    m_Items.Add(font);
    return font;
}

CMyFont* CFonts::AddCopy(CFont* font) {
    auto* copy = new CMyFont;
    if (font) font->GetLogFont(&copy->m_lf);
    copy->CreateFontIndirect(&copy->m_lf);
    m_Items.Add(copy);
    return copy;
}

CMyFont* CFonts::AddIndirect(const LOGFONT& lf) {
    auto* font = new CMyFont;
    if (font->CreateFontIndirect(&lf)) font->GetLogFont(&font->m_lf);
    m_Items.Add(font);
    return font;
}

WORD CFonts::IndexOf(const CMyFont* font) const {
    for (INT_PTR i = 0; i < m_Items.GetSize() && i < 0xFFFF; ++i) {
        if (m_Items.GetAt(i) == font) return static_cast<WORD>(i);
    }
    return 0xFFFF;
}

CMyFont* CFonts::GetAt(WORD index) const {
    return index < m_Items.GetSize() ? m_Items.GetAt(index) : nullptr;
}

void CFonts::RemoveAt(int index) {
    if (index < 0 || index >= m_Items.GetSize()) return;
    delete m_Items.GetAt(index);
    m_Items.RemoveAt(index);
}

void CFonts::Serialize(CArchive& ar) {
    if (ar.IsStoring()) {
        ar << static_cast<UINT>(m_Items.GetSize());
        for (INT_PTR i = 0; i < m_Items.GetSize(); ++i) m_Items.GetAt(i)->Serialize(ar);
        return;
    }
    UINT count = 0;
    ar >> count;
    ar.check_count(count, kFontBytes);
    for (UINT i = 0; i < count; ++i) {
        auto* font = new CMyFont;
        m_Items.Add(font);
        font->Serialize(ar);
        font->Realize();
    }
}

CPens::CPens(CPen* pen) {
    if (pen) {
        AddPenCopy(pen);
    } else {
        AddPen(PS_SOLID, 2, RGB(0, 0, 0));
    }
}

CPens::~CPens() {
    for (INT_PTR i = m_Items.GetSize() - 1; i >= 0; --i) delete m_Items.GetAt(i);
    m_Items.RemoveAll();
    m_pCurrent = nullptr;
}

CPen* CPens::AddPen(int style, int width, COLORREF colour) {
    auto* pen = new CPen(style, width, colour);
    m_Items.Add(pen);
    m_pCurrent = pen;
    return pen;
}

CPen* CPens::AddPenCopy(CPen* pen) {
    auto* copy = new CMyPen;
    if (pen) pen->GetLogPen(&copy->m_lp);
    copy->CreatePenIndirect(&copy->m_lp);
    m_Items.Add(copy);
    m_pCurrent = copy;
    return copy;
}

CPen* CPens::GetAt(WORD index) {
    if (index >= m_Items.GetSize()) return nullptr;
    m_pCurrent = m_Items.GetAt(index);
    return m_pCurrent;
}

void CPens::Serialize(CArchive& ar) {
    if (ar.IsStoring()) {
        ar << static_cast<UINT>(m_Items.GetSize());
        WORD current = 0xFFFF;
        for (INT_PTR i = 0; i < m_Items.GetSize(); ++i) {
            CPen* pen = m_Items.GetAt(i);
            CMyPen record;
            pen->GetLogPen(&record.m_lp);
            record.Serialize(ar);
            if (pen == m_pCurrent) current = static_cast<WORD>(i);
        }
        ar << current;
        return;
    }
    for (INT_PTR i = m_Items.GetSize() - 1; i >= 0; --i) delete m_Items.GetAt(i);
    m_Items.RemoveAll();
    m_pCurrent = nullptr;
    UINT count = 0;
    ar >> count;
    ar.check_count(count, kPenBytes);
    for (UINT i = 0; i < count; ++i) {
        auto* pen = new CMyPen;
        m_Items.Add(pen);
        pen->Serialize(ar);
        pen->CreatePenIndirect(&pen->m_lp);
    }
    WORD current = 0;
    ar >> current;
    GetAt(current);
}

}  // namespace formula
