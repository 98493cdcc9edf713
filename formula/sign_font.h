#pragma once
// The big signs of the templates: a character of the Symbol font (0xE5 summation, 0xD5
// product, 0xF2 integral) drawn with a font made anew from the node's size at every draw.

#include "formula/equation.h"

namespace formula {

constexpr BYTE kSumSign = 0xE5;
constexpr BYTE kProductSign = 0xD5;
constexpr BYTE kIntegralSign = 0xF2;

struct SignFont {
    int height = 0;
    int orientation = 0;
    int weight = 0;
    BYTE italic = 0;
    BYTE charSet = 0;
    int width = 0;  // average character width; 0 keeps the face's proportions
};

// Selects the sign font for the DC's lifetime of this object, and puts the old one back.
class SignText {
public:
    SignText(CDC* pDC, const SignFont& font);
    ~SignText();
    SignText(const SignText&) = delete;
    SignText& operator=(const SignText&) = delete;
    void draw(int x, int y, BYTE sign);
    // The sign's advance in the selected font.
    int advance(BYTE sign);

private:
    CDC* dc_;
    CFont font_;
    CFont* old_;
};

// The font narrowed so that the sign's advance is at most `pitch` pixels: signs set `pitch`
// apart then stand side by side without touching. A face whose sign already fits keeps its
// own proportions.
SignFont fitted_sign_font(CDC* pDC, SignFont font, BYTE sign, int pitch);

}  // namespace formula
