#pragma once
// A formula's GDI records: fonts that keep their description for the file, pens, brushes,
// the node's font and pen tables, and the small rectangle object of node boxes.

#include "platform/mfc/afx.h"

namespace formula {

using namespace platform::mfc;  // NOLINT: the class library's vocabulary

class CMyFont : public CFont {
    DECLARE_SERIAL(CMyFont)
public:
    CMyFont() = default;
    // The description alone; the table makes the GDI font.
    void Serialize(CArchive& ar) override;
    // The GDI font from m_lf.
    BOOL Realize();

    LOGFONT m_lf{};
};

class CMyPen : public CPen {
    DECLARE_SERIAL(CMyPen)
public:
    CMyPen() = default;
    void Serialize(CArchive& ar) override;

    LOGPEN m_lp{};
};

class CMyBrush : public CBrush {
    DECLARE_SERIAL(CMyBrush)
public:
    CMyBrush() = default;
    void Serialize(CArchive& ar) override;

    LOGBRUSH m_lb{};
};

class CFonts : public CObject {
    DECLARE_SERIAL(CFonts)
public:
    CFonts() = default;
    ~CFonts() override;

    CMyFont* AddFont(int height, int width, int escapement, int orientation, int weight,
                     BYTE italic, BYTE underline, BYTE strikeOut, BYTE charSet, BYTE outPrecision,
                     BYTE clipPrecision, BYTE quality, BYTE pitchAndFamily, const char* face);
    CMyFont* AddCopy(CFont* font);
    // The entry AddCopy gives for a font made from lf, without making that font first.
    CMyFont* AddIndirect(const LOGFONT& lf);
    WORD IndexOf(const CMyFont* font) const;
    CMyFont* GetAt(WORD index) const;
    int GetSize() const { return static_cast<int>(m_Items.GetSize()); }
    // Takes the entry out of the table and deletes it.
    void RemoveAt(int index);
    void Serialize(CArchive& ar) override;

    CTypedPtrArray<CObArray, CMyFont*> m_Items;
};

class CPens : public CObject {
    DECLARE_SERIAL(CPens)
public:
    explicit CPens(CPen* pen = nullptr);
    ~CPens() override;

    CPen* AddPen(int style, int width, COLORREF colour);
    CPen* AddPenCopy(CPen* pen);
    // Null past the end; the entry becomes current.
    CPen* GetAt(WORD index);
    int GetSize() const { return static_cast<int>(m_Items.GetSize()); }
    void Serialize(CArchive& ar) override;

    CTypedPtrArray<CObArray, CPen*> m_Items;
    CPen* m_pCurrent = nullptr;
};

class CEquBox {
public:
    CEquBox() = default;
    CEquBox(int l, int t, int r, int b) : m_rect(l, t, r, b) {}
    explicit CEquBox(const RECT& r) : m_rect(r) {}
    virtual ~CEquBox() = default;

    void Set(int l, int t, int r, int b) { m_rect.SetRect(l, t, r, b); }
    void Set(const RECT& r) { m_rect = r; }
    void Move(int dx, int dy) { m_rect.OffsetRect(dx, dy); }

    CRect m_rect;
};

}  // namespace formula
