#pragma once
// CEquMainFrame: the formula editor's MDI frame with its main toolbar, the six template
// toolbars docked in rows, the Greek-letter palette and the status bar. New and Open make
// child windows; the template commands have empty handlers here so that they stay enabled
// while no child is active.

#include "controls/column_toolbar.h"
#include "formula/equ_child.h"
#include "platform/mfc/frame.h"

namespace formula {

class CEquMainFrame : public CMDIFrameWnd {
    DECLARE_DYNAMIC(CEquMainFrame)
public:
    CEquMainFrame();
    ~CEquMainFrame() override;

    // The frame from resource 190, not shown; null when it cannot be made.
    static CEquMainFrame* make();
    // Shown, focused and updated with one empty child window.
    void show_with_child();
    // The new command: an empty child window (null when it cannot be made).
    CEquChildWnd* new_child();
    // The child windows, topmost first.
    std::vector<CEquChildWnd*> children() const;

    CStatusBar m_wndStatusBar;
    CToolBar* m_pMainBar = nullptr;
    // 134, 136, 132, 139, 143, 145 in this order.
    CToolBar* m_pTemplateBars[6] = {};
    controls::CColumnToolBar* m_pPalette = nullptr;
    BOOL m_bShowFrames = TRUE;

protected:
    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    void OnClose();
    void OnFileNew();
    void OnFileOpen();
    void OnNothing(UINT nID);
    void OnUpdateShowFrames(CCmdUI* pCmdUI);
    DECLARE_MESSAGE_MAP()

private:
    // Docks bar in the row of `left`, right of it.
    void dock_right_of(CControlBar* bar, CControlBar* left);
};

// The Open command's work once a name is chosen: a new child that reads the file.
CEquChildWnd* open_in_new_child(CEquMainFrame* frame, const char* path);

}  // namespace formula
