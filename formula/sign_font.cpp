/*
 * Draws and measures sign characters through a font that SignText keeps selected in the DC, and
 * narrows that font when a probe finds the sign wider than its pitch.
 */
#include "formula/sign_font.h"

#include <algorithm>

namespace formula {

SignText::SignText(CDC* pDC, const SignFont& f) : dc_(pDC), old_(nullptr) {
    font_.CreateFont(f.height, f.width, 0, f.orientation, f.weight, f.italic, 0, 0, f.charSet, 0, 0,
                     0, 0, "Symbol");
    old_ = dc_->SelectObject(&font_);
}

SignText::~SignText() {
    if (old_) dc_->SelectObject(old_);
}

void SignText::draw(int x, int y, BYTE sign) {
    CString text;
    text.Format("%c", sign);
    dc_->TextOut(x, y, text);
}

int SignText::advance(BYTE sign) {
    CString text;
    text.Format("%c", sign);
    return dc_->GetTextExtent(text).cx;
}

SignFont fitted_sign_font(CDC* pDC, SignFont font, BYTE sign, int pitch) {
    if (!pDC || pitch <= 0) return font;
    int advance = 0;
    TEXTMETRIC tm{};
    {
        SignText probe(pDC, font);
        advance = probe.advance(sign);
        pDC->GetTextMetrics(&tm);
    }
    // Advance 20, pitch 15 and average width 12 give 12 * 15 / 20 = 9; the lower bound of 1
    // matters because width 0 means the face's own proportions.
    if (advance <= pitch || tm.tmAveCharWidth <= 0) return font;
    // The width scales every advance of the face alike.
    font.width = std::max(1, tm.tmAveCharWidth * pitch / advance);
    return font;
}

}  // namespace formula
