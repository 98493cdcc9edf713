#pragma once
// CEquation: the base of every formula node. A node owns its runs, slot boxes, font table
// and pen table; its children sit in its slots between two of its runs, and the line's node
// array owns every node.

#include <cstdint>
#include <functional>

#include "formula/kinds.h"
#include "formula/runs.h"

namespace formula {

constexpr int kMaxChildren = 20;

class CEquation : public CObject {
    DECLARE_SERIAL(CEquation)
public:
    CEquation();
    ~CEquation() override;

    void Serialize(CArchive& ar) override;

    // The node operations, in their slot order.
    virtual void Draw(CDC* pDC);
    virtual void Reserved(int, int, int, int, int, int) {}
    virtual BOOL HitTest(CDC* pDC, CPoint pt);
    virtual void Widen(int dx);
    virtual void Offset(int dx, int dy);
    virtual void FitChild(CEquation* child);
    virtual void RecalcRect() {}
    virtual void Layout(int /*bUp*/) {}
    virtual void FitBoxes(CEquation* node);
    virtual void SetEditMode(int bEdit);

    void SetRadio(CDC* pDC, double ratio);
    // Every place of the node (points, rectangle, boxes, runs) multiplied by the ratio.
    void ScalePlaces(double ratio);
    void OnChar(CDC* pDC, UINT nChar, UINT nRepCnt = 1, UINT nFlags = 0);
    // 3 after Delete, 1 for Left at the start and 2 for Right at the end (Shift up), else 0.
    int OnKeyDown(CDC* pDC, UINT nChar, UINT nRepCnt = 1, UINT nFlags = 0);
    void DeleteSelection(CDC* pDC);
    void Unlink(CEquation* root, CEquation* node, CDC* pDC);
    void SelectTree(CEquation* node);
    void SelectNeighbour(int run, int dir);
    void SelectInner(CEquation* node);
    void ClearSelection();
    void DrawSelection(CEquation* node, CDC* pDC);
    void RelayoutTree();
    void SetRunsColor(COLORREF color, int mode);
    void SetRunsFont(CFont* font);
    static int IsTrailByte(const CString& text, int i);

    // Helpers the node classes share.
    CEquation* Root();
    CEquText* Run(int i) const {
        return i >= 0 && i < m_Texts.GetSize() ? m_Texts.GetAt(i) : nullptr;
    }
    CEquBox* Box(int i) const {
        return i >= 0 && i < m_Boxes.GetSize() ? m_Boxes.GetAt(i) : nullptr;
    }
    int RunCount() const { return m_Texts.GetSize(); }
    int BoxCount() const { return static_cast<int>(m_Boxes.GetSize()); }
    void AddRun(const CRect& rc, BOOL bFrame, int nBox, int fontHeight);
    void AddBox(const CRect& rc) { m_Boxes.Add(new CEquBox(rc)); }
    void DeleteBoxes();
    // The default run font: italic Times New Roman of that height.
    CMyFont* AddRunFont(int height);
    // Moves the node's own children (not deeper) and then the node.
    void MoveWithChildren(int dx, int dy);
    // Lines up the chain of position i from run i on: children move by their horizontal
    // distance and dy, runs between them horizontally. False when a follower run index
    // names no run (the chain then stops).
    bool PlaceChain(int i, int dy);
    void ResetLinks();

    CEquBox m_Rect;
    CPoint m_ptOrigin;
    int m_nSize = 0;
    CPoint m_ptSymbol;
    CPen* m_pPen = nullptr;
    COLORREF m_crColor = kDefaultColor;
    CTypedPtrArray<CPtrArray, CEquBox*> m_Boxes;
    CEquBox m_CaretBox;
    CEquTexts m_Texts;
    CFonts m_Fonts;
    CPens m_Pens;
    int m_nCurText = 2;
    int m_nID = 0;
    int m_nChildID[kMaxChildren];
    int m_nParentID = -1;
    int m_nSlot = -1;
    int m_nPrevText = -1;
    int m_nNextText = -1;
    int m_nKind = kText;
    CEquation* m_pParent = nullptr;
    CTypedPtrList<CObList, CEquation*> m_Children;
    BOOL m_bSelected = FALSE;
    int m_nCurBox = 2;

    // Which load made the node: a record naming an object read before is not a new node.
    std::uint64_t load_stamp() const { return load_stamp_; }
    static std::uint64_t current_load_stamp();

private:
    std::uint64_t load_stamp_ = 0;
    // Whether a stored node needs its three runs and boxes (every class but the matrix).
    bool needs_three_slots() const;
    void cut_selection(CDC* pDC, CEquText* run);
};

// Where OnKeyDown reads Shift; tests put in their own. Null reads the keyboard state.
void set_shift_query(std::function<bool()> query);

}  // namespace formula
