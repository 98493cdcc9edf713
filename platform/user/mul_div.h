#pragma once
// MulDiv, the scaling every font size and dialog unit passes through.

namespace platform::user {

// a * b / c with a 64-bit product, rounded to the nearest, halves away from zero; -1 when c
// is 0 or the result does not fit an int.
int MulDiv(int a, int b, int c);

}  // namespace platform::user
