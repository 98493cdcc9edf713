/*
 * Collects the installed font families into a list and shows them in a combo box. The
 * InternalEnumerate overloads reduce a window or DC to a handle and end in DoEnumerate, which
 * empties the list and refills it through enum_callback and DoEnumStep. The combo box stores list
 * indexes, not fonts, so it must be initialised again after a new enumeration.
 */
#include "controls/wiz_fonts.h"

#include <cstring>

#include "platform/user/paint.h"

namespace controls {

namespace gdi = platform::gdi;
namespace user = platform::user;

CWizFontsEnumerator::Font::Font(const gdi::FontFamilyReport& report, DWORD dwType,
                                const CString& script)
    : m_strName(report.log_font.face_name.c_str()), m_dwType(dwType) {
    if (!script.IsEmpty()) m_arrScripts.Add(script);
}

CWizFontsEnumerator::Font::Font(const Font& other) { *this = other; }

// Fields are copied by hand, and the copy constructor relies on this too, so a new field must be
// added here or copies lose it.
CWizFontsEnumerator::Font& CWizFontsEnumerator::Font::operator=(const Font& other) {
    if (this == &other) return *this;
    m_strName = other.m_strName;
    m_arrScripts.Copy(other.m_arrScripts);
    m_bBold = other.m_bBold;
    m_bItalic = other.m_bItalic;
    m_bUnderline = other.m_bUnderline;
    m_bStrikeOut = other.m_bStrikeOut;
    m_dwType = other.m_dwType;
    m_arrSizes.Copy(other.m_arrSizes);
    m_bQueried = other.m_bQueried;
    return *this;
}

// The pointer refers into the list itself and goes stale at the next enumeration. FindFont's -1
// for an unknown name also ends here as null.
const CWizFontsEnumerator::Font* CWizFontsEnumerator::GetFont(int i) const {
    if (i < 0 || i >= GetFontsCount()) return nullptr;
    return &m_arrFonts[static_cast<std::size_t>(i)];
}

int CWizFontsEnumerator::FindFont(const char* name) const {
    if (name == nullptr) return -1;
    for (int i = 0; i < GetFontsCount(); ++i)
        if (std::strcmp(m_arrFonts[static_cast<std::size_t>(i)].m_strName, name) == 0) return i;
    return -1;
}

const CWizFontsEnumerator::Font* CWizFontsEnumerator::GetFont(const char* name) const {
    return GetFont(FindFont(name));
}

void CWizFontsEnumerator::InternalEnumerate(gdi::HDC hDC, bool bScreen) {
    if (hDC == nullptr && bScreen) {
        const gdi::HDC screen = user::GetDC(nullptr);
        // Passing false stops the recursion even when no screen DC was obtained.
        InternalEnumerate(screen, false);
        if (screen) user::ReleaseDC(nullptr, screen);
        return;
    }
    DoEnumerate(hDC);
}

void CWizFontsEnumerator::InternalEnumerate(CDC* pDC, bool bScreen) {
    if (pDC)
        InternalEnumerate(pDC->m_hAttribDC ? pDC->m_hAttribDC : pDC->m_hDC, bScreen);
    else if (bScreen)
        InternalEnumerate(static_cast<gdi::HDC>(nullptr), true);
}

void CWizFontsEnumerator::InternalEnumerate(CWnd* pWnd, bool bScreen) {
    if (pWnd) {
        CDC* pDC = pWnd->GetDC();
        if (pDC && pDC->m_hAttribDC == nullptr && pDC->m_hDC == nullptr) {
            pWnd->ReleaseDC(pDC);
            pDC = pWnd->GetWindowDC();
        }
        InternalEnumerate(pDC, bScreen);
        if (pDC) pWnd->ReleaseDC(pDC);
    } else if (bScreen) {
        InternalEnumerate(static_cast<gdi::HDC>(nullptr), true);
    }
}

namespace {

int enum_callback(const gdi::FontFamilyReport& report, unsigned font_type, std::intptr_t data) {
    return reinterpret_cast<CWizFontsEnumerator*>(data)->DoEnumStep(report, font_type);
}

}  // namespace

void CWizFontsEnumerator::DoEnumerate(gdi::HDC /*hDC*/) {
    // Every device of ours shows the same installed fonts.
    m_arrFonts.clear();
    gdi::LogFont filter;
    // DEFAULT_CHARSET asks for every character set, so one family can be reported several times,
    // once per script.
    filter.charset = gdi::DEFAULT_CHARSET;
    gdi::EnumFontFamiliesEx(filter, &enum_callback, reinterpret_cast<std::intptr_t>(this));
}

// Merges reports by face name: Arial reported for Western and then Greek gives one entry with two
// scripts, and the type stays that of the first report. Returning 1 keeps the enumeration going.
int CWizFontsEnumerator::DoEnumStep(const gdi::FontFamilyReport& report, DWORD dwType) {
    const CString script(report.script.c_str());
    const int i = FindFont(report.log_font.face_name.c_str());
    if (i < 0)
        m_arrFonts.emplace_back(report, dwType, script);
    else if (!script.IsEmpty())
        m_arrFonts[static_cast<std::size_t>(i)].m_arrScripts.Add(script);
    return 1;
}

void CWizFontNamesComboBox::Initialize(const CWizFontsEnumerator& fonts) {
    ResetContent();
    for (int i = 0; i < fonts.GetFontsCount(); ++i) {
        const int item = AddString(fonts.GetFont(i)->m_strName);
        // A sorted box may order items differently from the list, so each carries its list index:
        // with Times at 0 and Arial at 1, Arial is shown first but still holds 1.
        if (item >= 0) SetItemData(item, static_cast<DWORD_PTR>(i));
    }
    if (fonts.GetFontsCount() > 0) SetCurSel(0);
}

const CWizFontsEnumerator::Font* CWizFontNamesComboBox::GetCurrentFont(
    const CWizFontsEnumerator& fonts) const {
    const int sel = GetCurSel();
    if (sel < 0) return nullptr;
    const auto data = static_cast<std::intptr_t>(GetItemData(sel));
    if (data < 0) return nullptr;
    return fonts.GetFont(static_cast<int>(data));
}

// Selects the entry for the font's face name; the font the box itself is drawn with does not
// change.
void CWizFontNamesComboBox::SetFont(CFont* pFont) {
    if (pFont == nullptr || pFont->m_hObject == nullptr) return;
    gdi::LOGFONT lf;
    pFont->GetLogFont(&lf);
    SetFontName(lf.lfFaceName);
}

void CWizFontNamesComboBox::SetFontName(const char* name) {
    const int found = FindString(0, name);
    if (found >= 0) SetCurSel(found);
}

}  // namespace controls
