#pragma once
// CEquChildWnd: a formula editor child window. It owns one formula and hands it every paint,
// key, character, mouse message and template command with a DC of the window.

#include "formula/formula.h"
#include "platform/mfc/frame.h"

namespace formula {

class CEquChildWnd : public CMDIChildWnd {
    DECLARE_DYNAMIC(CEquChildWnd)
public:
    CEquChildWnd();
    ~CEquChildWnd() override;

    // The child of the frame: title "Equation", both scroll bars, the shared menu 192.
    BOOL create_in(CMDIFrameWnd* frame);

    // Save: asks for a name when the window has none. 1 saved, 0 the name was not given,
    // -1 the file could not be written (said to the user).
    int save();
    // The close question for a changed formula; true when the window may close.
    bool query_close();
    // Whether the formula changed since it was made, read or saved.
    bool modified() const { return m_bModified; }
    void set_modified(bool on) { m_bModified = on; }
    // Reads the file into the formula; a damaged one is reported and leaves it empty. False
    // when the file could not be opened or was damaged.
    bool read_file(const char* path);

    CFormula* m_pFormula;
    BOOL m_bShowFrames = TRUE;
    CString m_strFileName;

protected:
    void PostNcDestroy() override { delete this; }

    void OnPaint();
    BOOL OnEraseBkgnd(CDC* pDC);
    void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags);
    void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnLButtonUp(UINT nFlags, CPoint point);
    void OnMouseMove(UINT nFlags, CPoint point);
    void OnRButtonDown(UINT nFlags, CPoint point);
    void OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    void OnClose();
    void OnTemplate(UINT nID);
    void OnGreek(UINT nID);
    void OnColorDef();
    void OnMatrix();
    void OnShowFrames();
    void OnUpdateShowFrames(CCmdUI* pCmdUI);
    void OnSave();
    void OnFileClose();
    DECLARE_MESSAGE_MAP()

private:
    bool m_bModified = false;
    // Command messages still queued for this window go unheard.
    void drop_pending_commands();
};

// The child windows' shared menu (192), loaded by the first one.
HMENU shared_child_menu();

}  // namespace formula
