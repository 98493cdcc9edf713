// The pictures and formulas a page names: loaded by the first layout that measures them,
// owned by their elements, drawn through a white memory bitmap.
#include "formula/formula.h"
#include "hypertext/htedit.h"
#include "imaging/multi_picture.h"

namespace gdi = platform::gdi;

namespace {

// The page object list names the objects by forward declarations of its own.
imaging::CMultiPicture* picture_of(const CLink& link) {
    return reinterpret_cast<imaging::CMultiPicture*>(link.m_pPicture);
}
formula::CFormula* formula_of(const CLink& link) {
    return reinterpret_cast<formula::CFormula*>(link.m_pFormula);
}

void install_object_hooks() {
    hypertext::ElementObjectHooks& hooks = hypertext::element_object_hooks();
    hooks.delete_picture = [](CMultiPicture* p) {
        delete reinterpret_cast<imaging::CMultiPicture*>(p);
    };
    hooks.delete_formula = [](CFormula* f) { delete reinterpret_cast<formula::CFormula*>(f); };
    hooks.picture_size = [](const CMultiPicture* p, int* w, int* h) {
        const auto* picture = reinterpret_cast<const imaging::CMultiPicture*>(p);
        if (!picture->IsLoaded()) return false;
        *w = picture->GetWidth();
        *h = picture->GetHeight();
        return true;
    };
}

// The formula's rectangle gives its size less the 5 pixels under its last line.
constexpr int kFormulaFoot = 5;

}  // namespace

bool CHTEdit::picture_size(CLink& link, int& w, int& h) {
    if (!link.m_pPicture) {
        auto* picture = new imaging::CMultiPicture(imaging::Flavour::kHypertext);
        if (!picture->Load(resolve_name(link.m_Param[0].strText).c_str(), nullptr)) {
            delete picture;
            return false;
        }
        install_object_hooks();
        link.m_pPicture = reinterpret_cast<CMultiPicture*>(picture);
    }
    w = picture_of(link)->GetWidth();
    h = picture_of(link)->GetHeight();
    return true;
}

bool CHTEdit::formula_size(CLink& link, int& w, int& h) {
    if (!link.m_pFormula) {
        auto* formula = new formula::CFormula;
        if (!formula->Open(resolve_name(link.m_Param[0].strText).c_str())) {
            delete formula;
            return false;
        }
        install_object_hooks();
        link.m_pFormula = reinterpret_cast<CFormula*>(formula);
        const CRect rect = formula->GetRect();
        link.m_Param[2] = {0, std::max(rect.Width(), 0), {}};
        link.m_Param[3] = {0, std::max(rect.Height() - kFormulaFoot, 0), {}};
    }
    w = link.m_Param[2].nValue;
    h = link.m_Param[3].nValue;
    return true;
}

void CHTEdit::draw_picture(CDC* pDC, CLink& link, int x, int y, int w, int h, DWORD rop) {
    imaging::CMultiPicture* picture = picture_of(link);
    const int pw = picture->GetWidth(), ph = picture->GetHeight();
    if (pw <= 0 || ph <= 0 || w <= 0 || h <= 0) return;
    CDC mem;
    if (!mem.CreateCompatibleDC(pDC)) return;
    CBitmap bitmap;
    if (!bitmap.CreateCompatibleBitmap(pDC, pw, ph)) return;
    CBitmap* old = mem.SelectObject(&bitmap);
    mem.PatBlt(0, 0, pw, ph, gdi::WHITENESS);
    picture->DrawAt(&mem, 0, 0, nullptr, CRect(0, 0, 0, 0), link.m_Param[1].nValue);
    pDC->StretchBlt(x, y, w, h, &mem, 0, 0, pw, ph, rop);
    mem.SelectObject(old);
}

void CHTEdit::draw_formula(CDC* pDC, CLink& link, int x, int y, int w, int h, DWORD rop) {
    CDC mem;
    if (!mem.CreateCompatibleDC(pDC)) return;
    CBitmap bitmap;
    if (!bitmap.CreateCompatibleBitmap(pDC, w, h)) return;
    CBitmap* old = mem.SelectObject(&bitmap);
    mem.PatBlt(0, 0, w, h, gdi::WHITENESS);
    formula_of(link)->Draw(&mem, CRect(0, 0, w, h), 1.0);
    pDC->BitBlt(x, y, w, h, &mem, 0, 0, rop);
    mem.SelectObject(old);
}
