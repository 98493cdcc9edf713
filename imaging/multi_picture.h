#pragma once
// CMultiPicture: the one picture object of every page, editor and control. It reads a picture
// file by its extension with one reader per family and draws it at a point, stretched, or with
// its transparent colour left out. The calling deliverable names its flavour per object:
// Quillon32 sets COLORONCOLOR before every draw and stretches transparent kit pictures, the
// hypertext and directory builds do neither.

#include "imaging/dib.h"
#include "imaging/flavour.h"
#include "imaging/gif_animation.h"
#include "imaging/icon_picture.h"
#include "imaging/lead_picture.h"
#include "imaging/meta_picture.h"

namespace imaging {

class CMultiPicture {
public:
    explicit CMultiPicture(Flavour flavour = Flavour::kQuillon32);
    ~CMultiPicture();
    CMultiPicture(const CMultiPicture&) = delete;
    CMultiPicture& operator=(const CMultiPicture&) = delete;

    // The extension table: the type is the index of the matching row, 12 for any other.
    static constexpr int kTypeCount = 12;
    static const char* const kExtensions[kTypeCount];
    static int type_of(const char* path);

    int Load(const char* path, CPalette* pPal);
    void DrawAt(CDC* pDC, int x, int y, CPalette* pPal, const CRect& source, int transparent);
    void Draw(CDC* pDC, const CRect& destination, CPalette* pPal, const CRect& source,
              int transparent);
    void DrawMasked(CDC* pDC, const CRect& destination, CPalette* pPal, const CRect& source);
    // The player's name for a masked draw at a point: the source part (the whole picture when
    // the source is empty) at its own size.
    void DrawTransparent(CDC* pDC, const platform::mfc::CPoint& at, CPalette* pPal,
                         const CRect& source);
    int GetColorCount() const;
    int GetWidth() const;
    int GetHeight() const;
    void Free();
    int GetType() const { return m_nType; }
    CGifAnimation* GetGif() { return &m_Animation; }
    int IsTransparentGif() const;
    // The player's name for IsTransparentGif.
    int HasTransparency() const { return IsTransparentGif(); }
    int IsLoaded() const { return m_bLoaded; }
    Flavour flavour() const { return flavour_; }

    CDIB m_Bitmap;
    CIconPicture m_Icon;
    CIconPicture m_Cursor;
    CMetaPicture m_Metafile;
    CGifAnimation m_Animation;
    CLeadPicture m_Kit;
    int m_nType = 5;
    int m_bLoaded = 0;

private:
    bool begin_draw(CDC* pDC) const;

    Flavour flavour_;
};

}  // namespace imaging
