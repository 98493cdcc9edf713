#pragma once
// A formula's lines and text runs: a line holds its nodes, a run holds a piece of a node's
// text with its rectangle, font, caret, selection and colour.

#include "formula/records.h"

namespace formula {

class CEquation;

// Colours at or above this value are not set: drawn black.
constexpr COLORREF kDefaultColor = 0x01000000;
inline COLORREF drawn_color(COLORREF c) { return c < kDefaultColor ? c : RGB(0, 0, 0); }

class CEquText : public CObject {
    DECLARE_SERIAL(CEquText)
public:
    CEquText() = default;
    // The stored fields; caret and selection are cleared on loading.
    void Serialize(CArchive& ar) override;
    void Draw(CDC* pDC, BOOL bNoSelection);

    CString m_strText;
    CRect m_rect;
    CMyFont* m_pFont = nullptr;  // an entry of the node's font table
    int m_nCaret = 0;
    BOOL m_bFrame = FALSE;
    BOOL m_bSel = FALSE;
    int m_nSelStart = 0;
    int m_nSelEnd = 0;
    COLORREF m_crColor = kDefaultColor;
    int m_nBox = 0;

private:
    friend class CEquTexts;
    // Draw's work once the run's font is in the DC.
    void draw_in_selected_font(CDC* pDC, BOOL bNoSelection);
};

class CEquTexts : public CObject {
    DECLARE_SERIAL(CEquTexts)
public:
    CEquTexts() = default;
    ~CEquTexts() override;

    void Serialize(CArchive& ar) override;
    void Add(CEquText* run);
    void Remove(CEquText* run);
    void DrawAll(CDC* pDC, BOOL bNoSelection);

    int GetSize() const { return static_cast<int>(m_Runs.GetSize()); }
    CEquText* GetAt(int i) const { return m_Runs.GetAt(i); }

    CTypedPtrArray<CObArray, CEquText*> m_Runs;
};

class CEquations : public CObject {
    DECLARE_SERIAL(CEquations)
public:
    CEquations() = default;
    ~CEquations() override;

    // The node array as the class library stores an object array. Storing first renumbers
    // the IDs and tree links from the tree, so a line edited by deletions reads back.
    void Serialize(CArchive& ar) override;

    int GetSize() const { return static_cast<int>(m_Nodes.GetSize()); }
    CEquation* GetAt(int i) const { return m_Nodes.GetAt(i); }
    int Add(CEquation* node) { return static_cast<int>(m_Nodes.Add(node)); }
    void RemoveAndDelete(int i);
    // IDs from the array positions, parent and child IDs and the child count from the links.
    void Renumber();

    CTypedPtrArray<CObArray, CEquation*> m_Nodes;
};

}  // namespace formula
