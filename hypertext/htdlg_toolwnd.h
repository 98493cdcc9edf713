#pragma once
// CFormatToolWnd: the page editor's floating tool window "文字编辑" at (100, 100), 430 x 75:
// the insert toolbar and the format toolbar (pictures of bitmap 446), the font-name list, the
// size list and the colour button. The toolbars' commands go to the editor's window; keys
// typed here and the lists' and colour button's changes are handed on to the editor.

#include <memory>
#include <string>

#include "hypertext/format_target.h"
#include "platform/mfc/bar.h"
#include "platform/mfc/wnd.h"

namespace controls {
class CCJComboBox;
class CColourPicker;
class CWizFontNamesComboBox;
}  // namespace controls

namespace hypertext {

using platform::mfc::BOOL;
using platform::mfc::CToolBar;
using platform::mfc::CWnd;
using platform::mfc::UINT;

// The sizes of the size list's 37 entries, as the editor stores them; -1 outside the list.
int font_size_of_entry(int index);

class CFormatToolWnd : public CWnd, public FormatToolbar {
public:
    explicit CFormatToolWnd(FormatTarget* pEditor);
    ~CFormatToolWnd() override;

    // Makes the window, owned by the editor's window; shown by the editor.
    BOOL Create();
    using CWnd::Create;

    bool is_checked(UINT nCommand) const override;
    void set_checked(UINT nCommand, bool bChecked) override;
    bool is_indeterminate(UINT nCommand) const override;
    void set_indeterminate(UINT nCommand, bool bIndeterminate) override;
    std::string font_face() const override;
    bool select_font_face(const std::string& face) override;
    int size_index() const override;
    bool select_size_index(int index) override;
    platform::mfc::COLORREF colour() const override;
    void set_colour(platform::mfc::COLORREF colour) override;

    CToolBar m_wndInsertBar;
    CToolBar m_wndFormatBar;
    FormatTarget* m_pEditor;
    std::unique_ptr<controls::CWizFontNamesComboBox> m_comboFont;
    std::unique_ptr<controls::CCJComboBox> m_comboSize;
    std::unique_ptr<controls::CColourPicker> m_btnColour;

protected:
    int OnCreate(platform::mfc::LPCREATESTRUCT lpCreateStruct);
    void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags);
    void OnSelchangeFont();
    void OnSelchangeSize();
    platform::mfc::LRESULT OnColourChange(platform::mfc::WPARAM wParam,
                                          platform::mfc::LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    class ColourLink;
    // The bar holding the command and the command's index there; null when neither has it.
    CToolBar* bar_of(UINT nCommand, int& index) const;
    void set_state(UINT nCommand, UINT nState, bool bOn);
    std::unique_ptr<ColourLink> m_colourLink;
};

}  // namespace hypertext
