#pragma once
// Boards tiled with a picture: the picture at its own size from the board's top-left corner,
// the cut-off rests along the right and bottom edges showing the picture's top-left part, and
// the board frame over them when asked.

#include "imaging/multi_picture.h"

namespace imaging {

// Reads the picture from the file on every call; nothing is drawn when it does not load.
void DrawPictureBoard(CDC* pDC, int left, int top, int right, int bottom, const char* path,
                      CPalette* pPal, int frame, Flavour flavour = Flavour::kQuillon32);

void DrawPictureBoardBody(CDC* pDC, const CRect& rect, CMultiPicture* picture, CPalette* pPal,
                          int frame);

}  // namespace imaging
