#include "formula/sign_font.h"

namespace formula {

SignText::SignText(CDC* pDC, const SignFont& f) : dc_(pDC), old_(nullptr) {
    font_.CreateFont(f.height, 0, 0, f.orientation, f.weight, f.italic, 0, 0, f.charSet, 0, 0, 0, 0,
                     "Symbol");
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

}  // namespace formula
