#pragma once
// CFormula: the formula object pages open from ".fml" files, size and draw at any scale.

#include <cstdint>
#include <vector>

#include "formula/equation.h"

namespace platform::mfc {
class CWnd;
}

namespace formula {

class CFormula : public CObject {
    DECLARE_DYNAMIC(CFormula)
public:
    CFormula();
    ~CFormula() override;

    // 1 when the file was read. A file that cannot be opened or is damaged leaves the
    // formula empty and gives 0; nothing is shown.
    int Open(const char* name);
    int Open(const CString& name);
    // 1 when the file was written. The old file stays until the new one is complete.
    int Save(const char* name);
    // The formula stream in the archive's direction; a damaged stream raises the archive's
    // exception.
    void ReadOrSaveFile(CArchive& ar);
    CRect GetRect();
    // Draws into rect, scaled by its width against the formula's own; the double is unused.
    void Draw(CDC* pDC, CRect rect, double);
    void SetRadio(CDC* pDC, double ratio);
    CString GetCurrentFileName() const { return m_strFileName; }

    int GetLineCount() const { return static_cast<int>(m_Lines.GetSize()); }
    CEquations* GetLine(int i) const { return m_Lines.GetAt(i); }
    // Appends a line the formula then owns.
    void AddLine(CEquations* line) { m_Lines.Add(line); }
    void DeleteLines();

    // The editor's operations (editor_*.cpp): the window hands its DC to each; none does
    // anything without one.
    void Draw(CDC* pDC);
    void OnHideEdit(int bShow);
    void OnKeyDown(CDC* pDC, UINT nChar, UINT nRepCnt = 1, UINT nFlags = 0);
    void OnChar(CDC* pDC, UINT nChar, UINT nRepCnt = 1, UINT nFlags = 0);
    // Inserts the template of command nID at the caret (0: a text node).
    void OnNew(UINT nID, CDC* pDC);
    void OnColorDef(CDC* pDC);
    void OnMatrix(CDC* pDC);
    void OnLButtonDown(CDC* pDC, UINT nFlags, CPoint point);
    void OnLButtonUp(CDC* pDC, UINT nFlags, CPoint point);
    void OnMouseMove(CDC* pDC, UINT nFlags, CPoint point);
    void OnRButtonDown(CDC* pDC, UINT nFlags, CPoint point);
    // The formula editor's frame, re-parented to pParent and placed at rc unless rc is
    // empty; 0 when the frame cannot be made.
    int Create(CWnd* pParent, CRect rc);

    CTypedPtrArray<CObArray, CEquations*> m_Lines;
    int m_nMatrixRows = 0;
    int m_nMatrixCols = 0;
    int* m_pMatrixRowValues = nullptr;
    int* m_pMatrixColValues = nullptr;
    CEquation* m_pNewNode = nullptr;
    CEquation* m_pCurNode = nullptr;
    CString m_strFileName;
    double m_dScale = 1.0;
    int m_nCurLine = 0;
    CRect m_rcOrig{0, 0, 0, 0};
    CPoint m_ptLast{0, 0};
    CPoint m_ptStart{0, 0};
    BOOL m_bDragging = FALSE;
    BOOL m_bEditView = FALSE;
    UINT m_nNewID = 0;

protected:
    void ReBuildEqu();
    void ShowCaret(CDC* pDC);
    CEquation* NewObj(UINT nID, CRect rc);
    void NewItem(CDC* pDC);
    void OnAdd(CDC* pDC);
    void SetFirstID();
    void SetNextID();
    void DelSelectObj(CDC* pDC);

private:
    // Reads the bytes as a formula stream; false (and an empty formula) when they are damaged.
    bool load_bytes(const std::vector<BYTE>& bytes);

    // Everything the lines store and everything reading them sets, folded into one value:
    // it tells whether anything changed the lines since it was taken.
    std::uint64_t digest() const;

    // The bytes the last Open read: the scaled draw starts again from them.
    std::vector<BYTE> m_fileBytes;
    // The lines are those bytes as reading and scaled draws made them, and nothing else
    // changed them since m_leftDigest was taken: saving them writes the bytes read.
    bool m_bViewOfFile = false;
    // ... and the last of those was reading: a rescale need not read the bytes again.
    bool m_bAsRead = false;
    std::uint64_t m_leftDigest = 0;
};

}  // namespace formula
