/*
 * Fills a rectangle with copies of a picture and can draw a frame over it. One function loads the
 * picture from a file and hands it to the other, which draws it once into an off-screen tile and
 * then copies that tile cell by cell.
 */
#include "imaging/picture_board.h"

#include "imaging/boards.h"

namespace imaging {

void DrawPictureBoard(CDC* pDC, int left, int top, int right, int bottom, const char* path,
                      CPalette* pPal, int frame, Flavour flavour) {
    CMultiPicture picture(flavour);
    if (!pDC || !picture.Load(path, pPal)) return;
    const CRect rect(left, top, right, bottom);
    DrawPictureBoardBody(pDC, rect, &picture, pPal, frame);
    if (frame) DrawBoardFrame(pDC, rect);
}

void DrawPictureBoardBody(CDC* pDC, const CRect& rect, CMultiPicture* picture, CPalette* pPal,
                          int frame) {
    if (!pDC || !picture) return;
    const int pw = picture->GetWidth(), ph = picture->GetHeight();
    if (pw <= 0 || ph <= 0) return;
    CDC mem;
    CBitmap tile;
    // The tile is made compatible with pDC, because a new memory DC holds a monochrome bitmap and
    // would give a tile without colours.
    if (!mem.CreateCompatibleDC(pDC) || !tile.CreateCompatibleBitmap(pDC, pw, ph)) return;
    CBitmap* old_bitmap = mem.SelectObject(&tile);
    picture->DrawAt(&mem, 0, 0, pPal, CRect(0, 0, pw, ph), 1);

    // A board 250 wide with a picture 100 wide gives 2 columns and a rest of 50. A board smaller
    // than the picture both ways has no whole cells, so just the corner copy draws.
    const int rows = rect.Height() / ph, rest_h = rect.Height() - rows * ph;
    const int columns = rect.Width() / pw, rest_w = rect.Width() - columns * pw;
    CPalette* old_palette = nullptr;
    if (pPal && pPal->m_hObject) {
        old_palette = pDC->SelectPalette(pPal, 0);
        pDC->RealizePalette();
    }
    const platform::mfc::DWORD copy = platform::gdi::SRCCOPY;
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c)
            pDC->BitBlt(rect.left + c * pw, rect.top + r * ph, pw, ph, &mem, 0, 0, copy);
    if (rest_h >= 1)
        for (int c = 0; c < columns; ++c)
            pDC->BitBlt(rect.left + c * pw, rect.bottom - rest_h, pw, rest_h, &mem, 0, 0, copy);
    if (rest_w > 0)
        for (int r = 0; r < rows; ++r)
            pDC->BitBlt(rect.right - rest_w, rect.top + r * ph, rest_w, ph, &mem, 0, 0, copy);
    if (rest_w >= 1 && rest_h >= 1)
        pDC->BitBlt(rect.right - rest_w, rect.bottom - rest_h, rest_w, rest_h, &mem, 0, 0, copy);
    if (old_palette) pDC->SelectPalette(old_palette, 0);
    // GDI does not delete a bitmap that is still selected, so the tile leaves the DC before both
    // are destroyed.
    mem.SelectObject(old_bitmap);
    if (frame) DrawBoardFrame(pDC, rect);
}

}  // namespace imaging
