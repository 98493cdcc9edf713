#pragma once
// CColourPicker: an owner-drawn button showing a colour, with a drop-down arrow; a click opens
// the colour grid under it. The chosen colour is the face's text or background colour. In the
// page markup library it may be linked to the page editor, which then takes accepted colours
// itself; the formula library's pickers have no such link.

#include "controls/colour_messages.h"
#include "platform/mfc/ctrl.h"
#include "platform/mfc/ddx.h"

namespace controls {

using namespace platform::mfc;

class CColourGridPopup;

// What the page editor offers its toolbar's colour picker.
class ColourPickerEditor {
public:
    virtual ~ColourPickerEditor() = default;
    virtual void OnSelchangeComboColor() = 0;
};

enum class ColourPickerVariant {
    kHypertext,  // may carry the editor link
    kSefira,     // no editor link: accepted colours always reach the parent
};

class CColourPicker : public CButton {
    DECLARE_DYNCREATE(CColourPicker)
public:
    explicit CColourPicker(ColourPickerVariant variant = ColourPickerVariant::kHypertext);
    ~CColourPicker() override;

    COLORREF GetPickedColour() const { return m_nColourTarget == 1 ? m_crText : m_crBack; }
    void SetPickedColour(COLORREF crColour);
    COLORREF GetBkColour() const { return m_crBack; }
    void SetBkColour(COLORREF crColour);
    COLORREF GetTextColour() const { return m_crText; }
    void SetTextColour(COLORREF crColour);
    // 1: the picked colour is the text colour; anything else the background.
    void SetColourTarget(int nTarget) { m_nColourTarget = nTarget; }
    int GetColourTarget() const { return m_nColourTarget; }
    void SetTrackHover(int bTrack) { m_bTrackHover = bTrack; }
    // Ignored by the formula library's pickers.
    void SetEditor(ColourPickerEditor* pEditor);

    int popup_shown() const { return m_bPopupShown; }
    // The open grid; null while closed.
    CColourGridPopup* grid() const { return m_pGrid; }
    const CRect& arrow_rect() const { return m_rcArrow; }

    void DrawItem(LPDRAWITEMSTRUCT lpDIS) override;

protected:
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    void PreSubclassWindow() override;

    BOOL OnClicked();
    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    LRESULT OnSelEndOK(WPARAM wParam, LPARAM lParam);
    LRESULT OnSelEndCancel(WPARAM wParam, LPARAM lParam);
    LRESULT OnSelChange(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    void SetWindowSize();
    void redraw();
    void notify_parent(UINT message, COLORREF colour);

    ColourPickerVariant m_variant;
    ColourPickerEditor* m_pEditor = nullptr;
    int m_bPopupShown = 0;
    int m_bTrackHover = 0;
    COLORREF m_crBack = 0;
    COLORREF m_crText = 0;
    int m_nColourTarget = 2;
    CRect m_rcArrow;
    CColourGridPopup* m_pGrid = nullptr;
};

// Dialog data exchange of a picker's colour.
void ExchangeColourPicker(CDataExchange* pDX, int nIDC, COLORREF& crColour);

}  // namespace controls
