// Image lists by handle.

#include "platform/user/imagelist.h"

#include <algorithm>
#include <memory>
#include <mutex>
#include <unordered_map>
#include <vector>

#include "platform/gdi/system_metrics.h"
#include "platform/user/icons.h"

namespace platform::user {

namespace {

// cx and cy are set once, at creation, and images are brought to that size as they enter the list,
// so index arithmetic and drawing may count on one size. CLR_NONE as background means no fill.
struct ImageList {
    int cx = 16;
    int cy = 16;
    UINT flags = 0;
    COLORREF background = CLR_NONE;
    std::vector<ArgbImage> images;
};

// Guards the map and the contents of every list in it. It is not recursive, so a function that
// holds it must not call another one here that takes it.
std::mutex& lists_mutex() {
    static std::mutex m;
    return m;
}

// The map owns the lists: erasing an entry frees the list and its images.
std::unordered_map<HIMAGELIST, std::unique_ptr<ImageList>>& lists() {
    static std::unordered_map<HIMAGELIST, std::unique_ptr<ImageList>> all;
    return all;
}

// The caller holds lists_mutex(), and the pointer is good only while it does, since
// ImageList_Destroy may free the list afterwards. The handle is used as a key and not
// dereferenced, so an unknown one gives null.
ImageList* list_of(HIMAGELIST h) {
    const auto it = lists().find(h);
    return it != lists().end() ? it->second.get() : nullptr;
}

// Nearest-pixel scaling, enough for icons made at another size.
ArgbImage scaled(const ArgbImage& in, int cx, int cy) {
    if (in.width == cx && in.height == cy) return in;
    ArgbImage out;
    out.width = cx;
    out.height = cy;
    out.pixels.resize(static_cast<std::size_t>(cx) * static_cast<std::size_t>(cy), 0);
    // An empty source gives a fully transparent image of the asked size.
    if (in.empty()) return out;
    // The division rounds down, so the source index stays inside the image: from 32 wide to 16, x
    // 15 reads column 30.
    for (int y = 0; y < cy; ++y)
        for (int x = 0; x < cx; ++x)
            out.pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(cx) +
                       static_cast<std::size_t>(x)] = in.at(x * in.width / cx, y * in.height / cy);
    return out;
}

// Cuts the bitmap into images; `transparent` says which pixels the mask drops.
template <typename Transparent>
int add_strip(HIMAGELIST himl, gdi::HBITMAP bitmap, Transparent&& transparent) {
    const auto bm = gdi::bitmap_of(bitmap);
    if (!bm || !bm->surface) return -1;
    const gdi::Surface& s = *bm->surface;
    // The list lock is taken before the surface lock; code that needs both must keep this order or
    // risk a deadlock.
    const std::lock_guard lock(lists_mutex());
    ImageList* l = list_of(himl);
    if (l == nullptr || l->cx <= 0) return -1;
    const int first = static_cast<int>(l->images.size());
    const std::lock_guard surface_lock(s.mutex());
    // Only whole images are cut: a bitmap 70 wide with cx 16 gives four, at 0, 16, 32 and 48, and
    // the last 6 columns are dropped.
    for (int left = 0; left + l->cx <= s.width(); left += l->cx) {
        ArgbImage img;
        img.width = l->cx;
        img.height = l->cy;
        img.pixels.resize(static_cast<std::size_t>(l->cx) * static_cast<std::size_t>(l->cy), 0);
        // Where the bitmap is shorter than cy, the remaining rows keep the 0 they were filled with
        // and so are transparent.
        for (int y = 0; y < l->cy && y < s.height(); ++y)
            for (int x = 0; x < l->cx; ++x) {
                const COLORREF c = s.pixel(left + x, y);
                if (!transparent(left + x, y, c))
                    img.pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(l->cx) +
                               static_cast<std::size_t>(x)] = gdi::to_argb(c);
            }
        l->images.push_back(std::move(img));
    }
    // A bitmap narrower than one image adds nothing and counts as a failure.
    return static_cast<int>(l->images.size()) > first ? first : -1;
}

// Mixes each colour channel of p with the given colour and keeps p's alpha. A channel of 200
// against 100 becomes 150 at 50 percent and 175 at 25.
std::uint32_t blend(std::uint32_t p, COLORREF with, int percent) {
    const auto mix = [&](int a, int b) { return (a * (100 - percent) + b * percent) / 100; };
    const int r = mix(static_cast<int>((p >> 16) & 0xFF), gdi::GetRValue(with));
    const int g = mix(static_cast<int>((p >> 8) & 0xFF), gdi::GetGValue(with));
    const int b = mix(static_cast<int>(p & 0xFF), gdi::GetBValue(with));
    return (p & 0xFF000000u) | (static_cast<std::uint32_t>(r) << 16) |
           (static_cast<std::uint32_t>(g) << 8) | static_cast<std::uint32_t>(b);
}

}  // namespace

HIMAGELIST ImageList_Create(int cx, int cy, UINT flags, int, int) {
    if (cx <= 0 || cy <= 0) return nullptr;
    auto l = std::make_unique<ImageList>();
    l->cx = cx;
    l->cy = cy;
    l->flags = flags;
    // The handle is the list's own address, unique while the list lives. It is taken before the
    // move, which leaves l null.
    const auto h = reinterpret_cast<HIMAGELIST>(l.get());
    const std::lock_guard lock(lists_mutex());
    lists().emplace(h, std::move(l));
    return h;
}

BOOL ImageList_Destroy(HIMAGELIST himl) {
    const std::lock_guard lock(lists_mutex());
    return lists().erase(himl) > 0 ? TRUE : FALSE;
}

int ImageList_GetImageCount(HIMAGELIST himl) {
    const std::lock_guard lock(lists_mutex());
    const ImageList* l = list_of(himl);
    return l != nullptr ? static_cast<int>(l->images.size()) : 0;
}

BOOL ImageList_GetIconSize(HIMAGELIST himl, int* cx, int* cy) {
    const std::lock_guard lock(lists_mutex());
    const ImageList* l = list_of(himl);
    if (l == nullptr) return FALSE;
    // Either pointer may be null when the caller wants one measure only.
    if (cx != nullptr) *cx = l->cx;
    if (cy != nullptr) *cy = l->cy;
    return TRUE;
}

int ImageList_Add(HIMAGELIST himl, gdi::HBITMAP hbmImage, gdi::HBITMAP hbmMask) {
    // mask stays in scope for the whole call because m only borrows its surface. Without a mask,
    // or beyond its edges, a pixel is opaque.
    const auto mask = gdi::bitmap_of(hbmMask);
    const gdi::Surface* m = mask ? mask->surface.get() : nullptr;
    return add_strip(himl, hbmImage, [&](int x, int y, COLORREF) {
        return m != nullptr && x < m->width() && y < m->height() &&
               m->pixel(x, y) == gdi::RGB(255, 255, 255);
    });
}

int ImageList_AddMasked(HIMAGELIST himl, gdi::HBITMAP hbmImage, COLORREF crMask) {
    // The match is exact, so a neighbouring shade of the mask colour stays opaque.
    return add_strip(himl, hbmImage, [&](int, int, COLORREF c) { return c == crMask; });
}

int imagelist_add_argb(HIMAGELIST himl, const ArgbImage& image) {
    const std::lock_guard lock(lists_mutex());
    ImageList* l = list_of(himl);
    if (l == nullptr || image.empty()) return -1;
    l->images.push_back(scaled(image, l->cx, l->cy));
    return static_cast<int>(l->images.size()) - 1;
}

// The size is read and the icon fetched without holding the lock across the steps, so the list is
// looked up again before the write: it may have been destroyed or shortened in between.
int ImageList_ReplaceIcon(HIMAGELIST himl, int i, HICON hicon) {
    int cx = 0, cy = 0;
    if (!ImageList_GetIconSize(himl, &cx, &cy)) return -1;
    const ArgbImage image = icon_image(hicon, cx);
    if (image.empty()) return -1;
    // Any negative index appends, and this happens before the lock is taken because
    // imagelist_add_argb takes it itself.
    if (i < 0) return imagelist_add_argb(himl, image);
    const std::lock_guard lock(lists_mutex());
    ImageList* l = list_of(himl);
    if (l == nullptr || i >= static_cast<int>(l->images.size())) return -1;
    l->images[static_cast<std::size_t>(i)] = scaled(image, l->cx, l->cy);
    return i;
}

int ImageList_AddIcon(HIMAGELIST himl, HICON hicon) {
    return ImageList_ReplaceIcon(himl, -1, hicon);
}

BOOL ImageList_Remove(HIMAGELIST himl, int i) {
    const std::lock_guard lock(lists_mutex());
    ImageList* l = list_of(himl);
    if (l == nullptr) return FALSE;
    if (i < 0) {
        l->images.clear();
        return TRUE;
    }
    if (i >= static_cast<int>(l->images.size())) return FALSE;
    // Later images move down by one: after removing 1 from 0, 1, 2, the old image 2 answers to
    // index 1.
    l->images.erase(l->images.begin() + i);
    return TRUE;
}

COLORREF ImageList_SetBkColor(HIMAGELIST himl, COLORREF clrBk) {
    const std::lock_guard lock(lists_mutex());
    ImageList* l = list_of(himl);
    // A bad handle gives the same answer as a list that has no background yet.
    if (l == nullptr) return CLR_NONE;
    const COLORREF old = l->background;
    l->background = clrBk;
    return old;
}

// Returns a copy, so the caller can use the image without the lock while the list changes.
ArgbImage imagelist_image(HIMAGELIST himl, int i) {
    const std::lock_guard lock(lists_mutex());
    const ImageList* l = list_of(himl);
    if (l == nullptr || i < 0 || i >= static_cast<int>(l->images.size())) return {};
    return l->images[static_cast<std::size_t>(i)];
}

BOOL ImageList_Draw(HIMAGELIST himl, int i, gdi::HDC hdcDst, int x, int y, UINT fStyle) {
    ArgbImage image = imagelist_image(himl, i);
    gdi::DC* dc = gdi::dc_of(hdcDst);
    if (image.empty() || dc == nullptr) return FALSE;
    COLORREF background = CLR_NONE;
    {
        // The lock covers only this read; the drawing below works on the copied image and colour
        // and does not hold up other lists.
        const std::lock_guard lock(lists_mutex());
        if (const ImageList* l = list_of(himl)) background = l->background;
    }
    // Half wins when both bits are set: fStyle 0x0006 gives 50.
    const int percent = (fStyle & ILD_SELECTED) ? 50 : (fStyle & ILD_FOCUS) ? 25 : 0;
    const COLORREF highlight = gdi::GetSysColor(gdi::COLOR_HIGHLIGHT);
    for (int j = 0; j < image.height; ++j)
        for (int k = 0; k < image.width; ++k) {
            std::uint32_t p = image.at(k, j);
            // Alpha is a yes or no here, not a blend: 0x7F counts as masked, 0x80 is drawn in
            // full.
            if ((p >> 24) < 0x80) {
                // Without ILD_TRANSPARENT a background colour fills the masked pixels.
                if (!(fStyle & ILD_TRANSPARENT) && background != CLR_NONE)
                    dc->SetPixel(x + k, y + j, background);
                continue;
            }
            // The mask style paints the image's shape in black and skips the highlight, whatever
            // the other bits say.
            if (fStyle & ILD_MASK) {
                dc->SetPixel(x + k, y + j, gdi::RGB(0, 0, 0));
                continue;
            }
            if (percent != 0) p = blend(p, highlight, percent);
            dc->SetPixel(x + k, y + j, gdi::from_argb(p));
        }
    return TRUE;
}

}  // namespace platform::user
