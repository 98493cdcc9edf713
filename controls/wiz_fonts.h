#pragma once
// CWizFontsEnumerator collects the installed faces, one record per face name with the
// scripts the system reports it under; CWizFontNamesComboBox is a flat combo box that lists
// an enumerator's faces and finds a face by name. The faces stored files and defaults name
// ("Times New Roman", "宋体", ...) come with the scripts of the fonts they stand for.

#include <vector>

#include "controls/cj_combo_box.h"
#include "platform/gdi/font_enum.h"
#include "platform/mfc/collections.h"

namespace controls {

// The class library's names are this folder's vocabulary.
using namespace platform::mfc;

class CWizFontsEnumerator {
public:
    class Font {
    public:
        Font(const platform::gdi::FontFamilyReport& report, DWORD dwType, const CString& script);
        Font(const Font& other);
        Font& operator=(const Font& other);

        CString m_strName;
        CStringArray m_arrScripts;
        BYTE m_bBold = 0;
        BYTE m_bItalic = 0;
        BYTE m_bUnderline = 0;
        BYTE m_bStrikeOut = 0;
        DWORD m_dwType = 0;
        CWordArray m_arrSizes;
        BOOL m_bQueried = FALSE;
    };

    CWizFontsEnumerator() = default;
    virtual ~CWizFontsEnumerator() = default;

    void Enumerate(platform::gdi::HDC hDC) { InternalEnumerate(hDC, true); }
    void Enumerate(CDC* pDC) { InternalEnumerate(pDC, true); }
    void Enumerate(CWnd* pWnd) { InternalEnumerate(pWnd, true); }

    int GetFontsCount() const { return static_cast<int>(m_arrFonts.size()); }
    const Font* GetFont(int i) const;
    int FindFont(const char* name) const;
    const Font* GetFont(const char* name) const;

    int DoEnumStep(const platform::gdi::FontFamilyReport& report, DWORD dwType);

protected:
    void InternalEnumerate(platform::gdi::HDC hDC, bool bScreen);
    void InternalEnumerate(CDC* pDC, bool bScreen);
    void InternalEnumerate(CWnd* pWnd, bool bScreen);
    void DoEnumerate(platform::gdi::HDC hDC);

    std::vector<Font> m_arrFonts;
};

class CWizFontNamesComboBox : public CCJComboBox {
public:
    CWizFontNamesComboBox() = default;
    ~CWizFontNamesComboBox() override = default;

    void Initialize(const CWizFontsEnumerator& fonts);
    const CWizFontsEnumerator::Font* GetCurrentFont(const CWizFontsEnumerator& fonts) const;
    // Selects the face of the font (a font without a GDI object changes nothing).
    void SetFont(CFont* pFont);
    // Case-insensitive prefix search after item 0, wrapping back to it.
    void SetFontName(const char* name);
};

}  // namespace controls
