// The pictures and formulas a page names: loaded by the first layout that measures them,
// owned by their elements, drawn through a white memory bitmap.
#include <algorithm>
#include <cmath>

#include "formula/equation.h"
#include "formula/formula.h"
#include "formula/runs.h"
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
// A formula draws its first root 3 pixels into its frame, which leaves 2 of those 5 under
// its last root.
constexpr int kFormulaInset = 3;
constexpr int kFormulaRoom = kFormulaFoot - kFormulaInset;

// How far a formula's nodes reach above its first line's root and below its last line's, at
// the scale they were last laid out at. The roots' boxes take in only the first template of
// each slot, so a fraction after it may stand out of them; the element makes room for it
// rather than have the frame cut it.
struct Reach {
    int above = 0;
    int below = 0;
};
Reach reach_of(const formula::CFormula& f) {
    Reach reach;
    const int lines = f.GetLineCount();
    if (lines == 0 || f.GetLine(0)->GetSize() == 0 || f.GetLine(lines - 1)->GetSize() == 0)
        return reach;
    const int top = f.GetLine(0)->GetAt(0)->m_Rect.m_rect.top;
    const int bottom = f.GetLine(lines - 1)->GetAt(0)->m_Rect.m_rect.bottom;
    int ink_top = top, ink_bottom = bottom;
    for (int l = 0; l < lines; ++l) {
        const formula::CEquations* line = f.GetLine(l);
        for (int i = 0; i < line->GetSize(); ++i) {
            const formula::CEquation* node = line->GetAt(i);
            ink_top = std::min(ink_top, node->m_Rect.m_rect.top);
            ink_bottom = std::max(ink_bottom, node->m_Rect.m_rect.bottom);
            for (int r = 0; r < node->RunCount(); ++r) {
                const formula::CEquText* run = node->Run(r);
                if (run->m_strText.IsEmpty()) continue;
                ink_top = std::min(ink_top, run->m_rect.top);
                ink_bottom = std::max(ink_bottom, run->m_rect.bottom);
            }
        }
    }
    reach.above = std::clamp(top - ink_top, 0, 32767);
    reach.below = std::clamp(ink_bottom - bottom - kFormulaRoom, 0, 32767);
    return reach;
}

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
        const Reach reach = reach_of(*formula);
        const int width = std::max(rect.Width(), 0);
        int height = std::max(rect.Height() - kFormulaFoot, 0) + reach.above + reach.below;
        // Fonts do not scale in proportion: laid out at its zoom, as it will be drawn, the
        // formula may need more than its file-scale height times the zoom.
        const int zoom = link.m_Param[1].nValue;
        CDC scratch;
        if (zoom > 0 && zoom != 100 && width > 0 && scratch.CreateCompatibleDC(nullptr)) {
            CBitmap one;
            one.CreateCompatibleBitmap(&scratch, 1, 1);
            CBitmap* old = scratch.SelectObject(&one);
            const int zoomed = std::max(width * zoom / 100, 1);
            formula->Draw(&scratch, CRect(0, 0, zoomed, 1), 1.0);
            scratch.SelectObject(old);
            const CRect at_zoom = formula->GetRect();
            const Reach zoom_reach = reach_of(*formula);
            const int needed =
                std::max(at_zoom.Height() - kFormulaFoot, 0) + zoom_reach.above + zoom_reach.below;
            height = std::max(
                height, static_cast<int>((static_cast<long long>(needed) * 100 + zoom - 1) / zoom));
        }
        link.m_Param[2] = {0, width, {}};
        link.m_Param[3] = {0, height, {}};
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
    // The frame is moved down by what the formula reaches above its root at the scale this
    // draw lays it out at.
    formula::CFormula* f = formula_of(link);
    const CRect orig = f->m_rcOrig.IsRectEmpty() ? f->GetRect() : f->m_rcOrig;
    const double scale = orig.Width() > 0 ? static_cast<double>(w) / orig.Width() : 1.0;
    const double now = std::abs(scale - f->m_dScale) > 0.1 ? scale / f->m_dScale : 1.0;
    const int above = static_cast<int>(reach_of(*f).above * now + 0.5);
    f->Draw(&mem, CRect(0, above, w, above + h), 1.0);
    pDC->BitBlt(x, y, w, h, &mem, 0, 0, rop);
    mem.SelectObject(old);
}
