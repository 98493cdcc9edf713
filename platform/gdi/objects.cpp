/*
 * Keeps every drawing object in one process-wide table keyed by handle, and creates, describes and
 * deletes objects through it. The creating functions fill a small payload struct and give it to
 * Table::add; lookups go through Table::with, which runs a callback under the table's mutex and
 * passes null for an unknown handle. That mutex is not recursive, so a callback must not call
 * anything that uses the table again. Most accessors copy a value or a shared pointer out of the
 * callback, so their result outlives the handle; region_of gives a raw pointer instead.
 */
#include "platform/gdi/objects.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <mutex>
#include <type_traits>
#include <unordered_map>
#include <variant>
#include <vector>

#include "platform/gdi/palette.h"
#include "platform/gdi/system_metrics.h"

namespace platform::gdi {

namespace {

struct PenObject {
    Pen pen;
};
struct BrushObject {
    Brush brush;
    HBITMAP pattern = nullptr;  // what GetObject tells of a pattern brush
};
struct FontObject {
    LogFont font;
};
struct RegionObject {
    Region region;
};
// The palette is shared with whoever made the handle, so changes made through either pointer are
// seen by both.
struct PaletteObject {
    std::shared_ptr<Palette> palette;
};
struct MetafileObject {
    std::shared_ptr<EnhMetafile> metafile;
};
using Payload = std::variant<PenObject, BrushObject, FontObject, std::shared_ptr<BitmapObject>,
                             RegionObject, PaletteObject, MetafileObject>;

struct Entry {
    Payload payload;
    // Makes erase() report success while leaving the entry in place.
    bool stock = false;
};

// Handles are small numbers, never reused while the process runs, so a stale handle never
// names a newer object.
class Table {
public:
    // Members are initialised before this body runs, wherever they are declared, so make_stock()
    // can already lock mutex_ and draw ids from next_.
    Table() { make_stock(); }

    // The entry is built in place: moving a whole payload into the map costs several times
    // what the rest of making an object does, and fonts are made by the hundred.
    template <typename T>
    HGDIOBJ add(T&& object, bool stock = false) {
        const std::lock_guard lock(mutex_);
        // The first id is 1 * 4 + 0x10000 = 0x10004, the next 0x10008. An id is therefore a
        // multiple of four and far above the small integers used as stock indexes.
        const std::uintptr_t id = next_++ * 4 + 0x10000;
        Entry* slot;
        if (!spare_.empty()) {
            Map::node_type node = std::move(spare_.back());
            spare_.pop_back();
            // A key can be changed only while its node is outside the map. The id is new, so the
            // insert cannot meet an existing key and position is this very node.
            node.key() = id;
            slot = &entries_.insert(std::move(node)).position->second;
        } else {
            slot = &entries_.try_emplace(id).first->second;
        }
        Entry& e = *slot;
        // Builds an empty T in the slot, then assigns the object to it, so each payload type needs
        // a default constructor. The decay is needed because T is deduced as a reference when the
        // argument is an lvalue.
        e.payload.emplace<std::decay_t<T>>() = std::forward<T>(object);
        // Written every time, because a reused node still carries the Entry of the object before
        // it.
        e.stock = stock;
        return reinterpret_cast<HGDIOBJ>(id);
    }

    template <typename F>
    auto with(HGDIOBJ h, F f) -> decltype(f(static_cast<Entry*>(nullptr))) {
        // The lock is held until f returns, so f may read or change the entry freely, but a
        // pointer to the entry that f lets out is no longer covered by it.
        const std::lock_guard lock(mutex_);
        auto it = entries_.find(reinterpret_cast<std::uintptr_t>(h));
        return f(it == entries_.end() ? nullptr : &it->second);
    }

    bool erase(HGDIOBJ h) {
        const std::lock_guard lock(mutex_);
        auto it = entries_.find(reinterpret_cast<std::uintptr_t>(h));
        if (it == entries_.end()) return false;
        // Deleting a stock object counts as done, as callers often delete whatever SelectObject
        // handed back.
        if (it->second.stock) return true;
        Map::node_type node = entries_.extract(it);
        // What the object held goes now; the node is kept for the next object.
        node.mapped().payload.emplace<PenObject>();
        // Past the limit the node is simply freed when it leaves scope, so a burst of deletions
        // does not pin its memory for good.
        if (spare_.size() < kSpareNodes) spare_.push_back(std::move(node));
        return true;
    }

    HGDIOBJ default_bitmap() const { return default_bitmap_; }

    HGDIOBJ stock(int index) const {
        // Index 9 lies inside the range but no stock object is stored there, so it gives null just
        // as an index outside 0 to 17 does.
        if (index < 0 || index >= static_cast<int>(stock_.size())) return nullptr;
        return stock_[static_cast<std::size_t>(index)];
    }

    std::size_t size() const {
        const std::lock_guard lock(mutex_);
        // Spare nodes have left the map and are not counted.
        return entries_.size();
    }

private:
    void make_stock();

    using Map = std::unordered_map<std::uintptr_t, Entry>;
    // Nodes of deleted objects, for new ones: drawing code makes and deletes fonts, pens and
    // brushes by the hundred, and a node's allocation cost as much as the rest of making one.
    static constexpr std::size_t kSpareNodes = 256;

    // Guards entries_, spare_ and next_. The stock handles below are written only during
    // construction, which is why stock() and default_bitmap() read them without it.
    mutable std::mutex mutex_;
    Map entries_;
    std::vector<Map::node_type> spare_;
    std::uintptr_t next_ = 1;
    std::array<HGDIOBJ, 18> stock_{};
    HGDIOBJ default_bitmap_ = nullptr;
};

// Each handle goes into the slot of its public constant, so the array must stay larger than the
// highest one, DEFAULT_GUI_FONT at 17.
void Table::make_stock() {
    auto brush = [](COLORREF c) {
        Brush b;
        b.color = c;
        return BrushObject{b, nullptr};
    };
    auto pen = [](int style, COLORREF c) {
        Pen p;
        p.style = style;
        p.color = c;
        return PenObject{p};
    };
    stock_[WHITE_BRUSH] = add(brush(RGB(255, 255, 255)), true);
    stock_[LTGRAY_BRUSH] = add(brush(RGB(192, 192, 192)), true);
    stock_[GRAY_BRUSH] = add(brush(RGB(128, 128, 128)), true);
    stock_[DKGRAY_BRUSH] = add(brush(RGB(64, 64, 64)), true);
    stock_[BLACK_BRUSH] = add(brush(RGB(0, 0, 0)), true);
    Brush null_brush;
    null_brush.style = BS_NULL;
    null_brush.color = 0;
    stock_[NULL_BRUSH] = add(BrushObject{null_brush, nullptr}, true);
    stock_[WHITE_PEN] = add(pen(PS_SOLID, RGB(255, 255, 255)), true);
    stock_[BLACK_PEN] = add(pen(PS_SOLID, RGB(0, 0, 0)), true);
    stock_[NULL_PEN] = add(pen(PS_NULL, RGB(0, 0, 0)), true);
    auto font = [](const char* face, int height, std::uint8_t pitch) {
        LogFont lf;
        lf.face_name = face;
        lf.height = height;
        lf.pitch_and_family = pitch;
        lf.charset = GB2312_CHARSET;
        return FontObject{lf};
    };
    // The fixed fonts are the old terminal and courier faces; the variable ones the system
    // face, 12 pixels as on the old Chinese system.
    stock_[OEM_FIXED_FONT] = add(font("Courier New", 12, FIXED_PITCH), true);
    stock_[ANSI_FIXED_FONT] = add(font("Courier New", 12, FIXED_PITCH), true);
    stock_[ANSI_VAR_FONT] = add(font("System", 12, VARIABLE_PITCH), true);
    stock_[SYSTEM_FONT] = add(font("System", 16, VARIABLE_PITCH), true);
    stock_[DEVICE_DEFAULT_FONT] = add(font("System", 16, VARIABLE_PITCH), true);
    stock_[DEFAULT_PALETTE] =
        add(PaletteObject{std::make_shared<Palette>(default_palette())}, true);
    stock_[SYSTEM_FIXED_FONT] = add(font("Courier New", 16, FIXED_PITCH), true);
    stock_[DEFAULT_GUI_FONT] = add(font("宋体", -12, VARIABLE_PITCH), true);
    auto bm = std::make_shared<BitmapObject>();
    bm->surface = std::make_shared<Surface>(1, 1, PixelFormat::Mono);
    bm->bits_pixel = 1;
    default_bitmap_ = add(std::move(bm), true);
}

// The table is built on the first call, and the language makes that initialisation happen once
// even with several threads. Static objects elsewhere can thus create handles before main without
// depending on initialisation order.
Table& table() {
    static Table t;
    return t;
}

// Gives null both for a missing entry and for one of another kind, so callers need a single test.
// The pointer is good only inside the with() callback it is used in.
template <typename T>
const T* as(const Entry* e) {
    return e ? std::get_if<T>(&e->payload) : nullptr;
}

}  // namespace

HPEN CreatePen(int style, int width, COLORREF color) {
    Pen p;
    // Only the low four bits select the style, so 0x10002 becomes 2, PS_DASH. Values 7 to 15
    // survive the mask and turn into PS_SOLID below.
    p.style = style & PS_STYLE_MASK;
    p.width = width;
    p.color = color;
    if (p.style > PS_INSIDEFRAME) p.style = PS_SOLID;
    return static_cast<HPEN>(table().add(PenObject{p}));
}

// The pen goes through CreatePen, so the same masking and fallback apply to its style.
HPEN CreatePenIndirect(const LOGPEN* lp) {
    if (lp == nullptr) return nullptr;
    return CreatePen(static_cast<int>(lp->lopnStyle), lp->lopnWidth.x, lp->lopnColor);
}

HBRUSH CreateSolidBrush(COLORREF color) {
    Brush b;
    b.color = color;
    return static_cast<HBRUSH>(table().add(BrushObject{b, nullptr}));
}

HBRUSH CreateHatchBrush(int hatch, COLORREF color) {
    if (hatch < HS_HORIZONTAL || hatch > HS_DIAGCROSS) return nullptr;
    Brush b;
    b.style = BS_HATCHED;
    b.hatch = hatch;
    b.color = color;
    return static_cast<HBRUSH>(table().add(BrushObject{b, nullptr}));
}

// Fails for a handle that is not a bitmap and for an empty surface. The source handle is stored
// beside the copy only so that GetObject can report it; drawing uses the copy.
HBRUSH CreatePatternBrush(HBITMAP bitmap) {
    const std::shared_ptr<BitmapObject> bm = bitmap_of(bitmap);
    if (!bm || !bm->surface || bm->surface->empty()) return nullptr;
    // The brush keeps its own copy: the bitmap may change or go afterwards.
    Brush b;
    b.style = BS_PATTERN;
    b.color = 0;
    auto copy = std::make_shared<Surface>();
    {
        // Held only for the copy, so that no other holder of this mutex changes the pixels midway.
        // The table's lock has already been released, since bitmap_of returned a shared pointer.
        const std::lock_guard lock(bm->surface->mutex());
        copy->assign(*bm->surface);
    }
    b.pattern = std::move(copy);
    return static_cast<HBRUSH>(table().add(BrushObject{b, bitmap}));
}

// lbHatch has two meanings: a hatch number for BS_HATCHED and a bitmap handle for BS_PATTERN. Any
// style not listed gives null.
HBRUSH CreateBrushIndirect(const LOGBRUSH* lb) {
    if (lb == nullptr) return nullptr;
    switch (lb->lbStyle) {
        case BS_SOLID:
            return CreateSolidBrush(lb->lbColor);
        case BS_NULL: {
            Brush b;
            b.style = BS_NULL;
            b.color = lb->lbColor;
            return static_cast<HBRUSH>(table().add(BrushObject{b, nullptr}));
        }
        case BS_HATCHED:
            return CreateHatchBrush(static_cast<int>(lb->lbHatch), lb->lbColor);
        case BS_PATTERN:
            return CreatePatternBrush(reinterpret_cast<HBITMAP>(lb->lbHatch));
        default:
            return nullptr;
    }
}

HFONT CreateFontIndirect(const LogFont& lf) {
    return static_cast<HFONT>(table().add(FontObject{lf}));
}

HBITMAP CreateBitmap(int width, int height, unsigned planes, unsigned bits_pixel,
                     const void* bits) {
    if (width < 0 || height < 0 || planes != 1) return nullptr;
    const bool mono = bits_pixel == 1;
    auto bm = std::make_shared<BitmapObject>();
    bm->surface = std::make_shared<Surface>();
    bm->bits_pixel = mono ? 1 : static_cast<int>(bits_pixel);
    // Sizes are raised to at least 1 so that the surface is never asked for with a zero side; a
    // refused allocation ends here, before any handle exists.
    if (!bm->surface->reset(std::max(width, 1), std::max(height, 1),
                            mono ? PixelFormat::Mono : PixelFormat::Rgb32))
        return nullptr;
    // A zero width or height yields a single monochrome pixel, and the test below then leaves bits
    // unread.
    if (width == 0 || height == 0) bm->surface->reset(1, 1, PixelFormat::Mono);
    if (bits != nullptr && width > 0 && height > 0) {
        const auto* b = static_cast<const std::uint8_t*>(bits);
        if (mono) {
            // Rows of bits padded to 16, the top row first; a set bit is white.
            const std::size_t stride = static_cast<std::size_t>((width + 15) / 16 * 2);
            for (int y = 0; y < height; ++y)
                for (int x = 0; x < width; ++x) {
                    const bool set =
                        b[static_cast<std::size_t>(y) * stride + static_cast<std::size_t>(x / 8)] &
                        (0x80 >> (x % 8));
                    bm->surface->set_pixel(x, y, set ? RGB(255, 255, 255) : RGB(0, 0, 0));
                }
        } else if (bits_pixel == 32) {
            for (int y = 0; y < height; ++y)
                for (int x = 0; x < width; ++x) {
                    // Four bytes a pixel with no row padding, in the order blue, green, red; the
                    // fourth byte is ignored.
                    const std::uint8_t* p = b + (static_cast<std::size_t>(y) * width + x) * 4;
                    bm->surface->set_pixel(x, y, RGB(p[2], p[1], p[0]));
                }
        }
    }
    return static_cast<HBITMAP>(table().add(std::move(bm)));
}

// The surface is shared, not copied: drawing through the handle shows up for its other owners, and
// it outlives the handle while they hold it.
HBITMAP CreateBitmapHandle(std::shared_ptr<Surface> surface, int bits_pixel) {
    if (!surface) return nullptr;
    auto bm = std::make_shared<BitmapObject>();
    bm->surface = std::move(surface);
    bm->bits_pixel = bits_pixel;
    return static_cast<HBITMAP>(table().add(std::move(bm)));
}

HRGN CreateRgnIndirect(Region region) {
    return static_cast<HRGN>(table().add(RegionObject{std::move(region)}));
}

HPALETTE CreatePaletteHandle(std::shared_ptr<Palette> palette) {
    if (!palette) return nullptr;
    return static_cast<HPALETTE>(table().add(PaletteObject{std::move(palette)}));
}

HENHMETAFILE CreateEnhMetafileHandle(std::shared_ptr<EnhMetafile> metafile) {
    if (!metafile) return nullptr;
    return static_cast<HENHMETAFILE>(table().add(MetafileObject{std::move(metafile)}));
}

HGDIOBJ GetStockObject(int index) { return table().stock(index); }

HBITMAP default_bitmap() { return static_cast<HBITMAP>(table().default_bitmap()); }

// The table entry is flagged as stock, so DeleteObject leaves it alone and the remembered handle
// stays usable.
HBRUSH GetSysColorBrush(int index) {
    if (!has_sys_color_brush(index)) return nullptr;
    static std::mutex made_mutex;
    static std::array<HGDIOBJ, kSysColorCount> made{};
    const COLORREF color = GetSysColor(index);
    // Held across both the check and the creation, so two threads cannot make two brushes for one
    // index. The table's mutex is taken inside this one, and that order must be kept.
    const std::lock_guard lock(made_mutex);
    HGDIOBJ& handle = made[static_cast<std::size_t>(index)];
    if (handle == nullptr) {
        Brush b;
        b.color = color;
        handle = table().add(BrushObject{b, nullptr}, true);
    } else {
        // The colour is rewritten in the existing entry, so the handle stays the same. A Brush
        // already copied out by brush_of keeps its former colour until it is fetched again.
        table().with(handle, [color](Entry* e) {
            if (auto* brush = e != nullptr ? std::get_if<BrushObject>(&e->payload) : nullptr)
                brush->brush.color = color;
            return 0;
        });
    }
    return static_cast<HBRUSH>(handle);
}

bool DeleteObject(HGDIOBJ object) { return object != nullptr && table().erase(object); }

// The check and the erase take the lock separately. As ids are never reused, the handle cannot
// come to name an object of another kind in between; at worst it is gone and erase returns false.
bool DeleteEnhMetaFile(HENHMETAFILE metafile) {
    return GetObjectType(metafile) == OBJ_ENHMETAFILE && table().erase(metafile);
}

int GetObjectType(HGDIOBJ object) {
    return table().with(object, [](Entry* e) -> int {
        if (e == nullptr) return 0;
        // The numbers are positions in the Payload variant, so reordering its alternatives or
        // inserting one means renumbering these cases.
        switch (e->payload.index()) {
            case 0:
                return OBJ_PEN;
            case 1:
                return OBJ_BRUSH;
            case 2:
                return OBJ_FONT;
            case 3:
                return OBJ_BITMAP;
            case 4:
                return OBJ_REGION;
            case 5:
                return OBJ_PAL;
            case 6:
                return OBJ_ENHMETAFILE;
        }
        return 0;
    });
}

namespace {

// A null buffer asks for the size, whatever size says. Otherwise the shorter length wins: a
// palette's count asked for with 100 bytes writes 2 and returns 2, and a size of zero or less
// writes nothing.
int copy_out(const void* value, int value_size, int size, void* buffer) {
    if (buffer == nullptr) return value_size;
    if (size <= 0) return 0;
    const int n = std::min(size, value_size);
    std::memcpy(buffer, value, static_cast<std::size_t>(n));
    return n;
}

}  // namespace

// The description is built in a local struct and then cut to size, so a short buffer gets its
// leading bytes. Regions, metafiles and unknown handles return 0.
int GetObject(HGDIOBJ object, int size, void* buffer) {
    return table().with(object, [&](Entry* e) -> int {
        if (e == nullptr) return 0;
        if (const auto* p = as<PenObject>(e)) {
            LOGPEN lp;
            lp.lopnStyle = static_cast<unsigned>(p->pen.style);
            lp.lopnWidth = POINT{p->pen.width, 0};
            lp.lopnColor = p->pen.color;
            return copy_out(&lp, sizeof lp, size, buffer);
        }
        if (const auto* b = as<BrushObject>(e)) {
            LOGBRUSH lb;
            lb.lbStyle = static_cast<unsigned>(b->brush.style);
            lb.lbColor = b->brush.color;
            // A pattern brush reports the handle it was made from, which may have been deleted
            // since; a solid or null brush reports 0.
            lb.lbHatch = b->brush.style == BS_HATCHED ? static_cast<std::uintptr_t>(b->brush.hatch)
                         : b->brush.style == BS_PATTERN
                             ? reinterpret_cast<std::uintptr_t>(b->pattern)
                             : 0;
            return copy_out(&lb, sizeof lb, size, buffer);
        }
        if (const auto* f = as<FontObject>(e)) {
            const LOGFONT lf = to_LOGFONT(f->font);
            return copy_out(&lf, sizeof lf, size, buffer);
        }
        if (const auto* bp = as<std::shared_ptr<BitmapObject>>(e)) {
            const BitmapObject& bm = **bp;
            BITMAP out;
            // The surface's mutex is taken while the table's is held. Code that already holds a
            // surface's mutex must therefore not call into the table, or the two threads could
            // wait on each other.
            const std::lock_guard lock(bm.surface->mutex());
            out.bmWidth = bm.surface->width();
            out.bmHeight = bm.surface->height();
            out.bmBitsPixel = static_cast<std::uint16_t>(bm.bits_pixel);
            out.bmPlanes = 1;
            // Rows padded to 16 bits, as the old call described them.
            out.bmWidthBytes = (out.bmWidth * bm.bits_pixel + 15) / 16 * 2;
            return copy_out(&out, sizeof out, size, buffer);
        }
        if (const auto* pal = as<PaletteObject>(e)) {
            const std::uint16_t count = static_cast<std::uint16_t>(pal->palette->entries.size());
            return copy_out(&count, sizeof count, size, buffer);
        }
        return 0;
    });
}

// The dimension is only a stored note and does not resize the surface. The previous value is
// handed out before it is overwritten, and old may be null.
bool SetBitmapDimensionEx(HBITMAP bitmap, int width, int height, SIZE* old) {
    const std::shared_ptr<BitmapObject> bm = bitmap_of(bitmap);
    if (!bm) return false;
    if (old) *old = bm->dimension;
    bm->dimension = SIZE{width, height};
    return true;
}

bool GetBitmapDimensionEx(HBITMAP bitmap, SIZE* size) {
    const std::shared_ptr<BitmapObject> bm = bitmap_of(bitmap);
    if (!bm || size == nullptr) return false;
    *size = bm->dimension;
    return true;
}

// With pen null this is a plain test of the handle's kind; on failure *pen keeps its value.
// brush_of and font_of work the same way.
bool pen_of(HGDIOBJ object, Pen* pen) {
    return table().with(object, [&](Entry* e) {
        const auto* p = as<PenObject>(e);
        if (p && pen) *pen = p->pen;
        return p != nullptr;
    });
}

bool brush_of(HGDIOBJ object, Brush* brush) {
    return table().with(object, [&](Entry* e) {
        const auto* b = as<BrushObject>(e);
        // The copy shares the pattern surface through its shared pointer, so the pattern stays
        // alive after the brush is deleted.
        if (b && brush) *brush = b->brush;
        return b != nullptr;
    });
}

bool font_of(HGDIOBJ object, LogFont* font) {
    return table().with(object, [&](Entry* e) {
        const auto* f = as<FontObject>(e);
        if (f && font) *font = f->font;
        return f != nullptr;
    });
}

// The returned pointer keeps the bitmap and its surface alive after DeleteObject, which only drops
// the table's own reference.
std::shared_ptr<BitmapObject> bitmap_of(HGDIOBJ object) {
    return table().with(object, [](Entry* e) -> std::shared_ptr<BitmapObject> {
        const auto* b = as<std::shared_ptr<BitmapObject>>(e);
        return b ? *b : nullptr;
    });
}

// Points into the map's node, which does not move when other objects are added. Deleting the
// region replaces its payload at once, so the pointer dies then, even though the node itself may
// be kept.
Region* region_of(HGDIOBJ object) {
    return table().with(object, [](Entry* e) -> Region* {
        auto* r = e ? std::get_if<RegionObject>(&e->payload) : nullptr;
        return r ? &r->region : nullptr;
    });
}

std::shared_ptr<Palette> palette_of(HGDIOBJ object) {
    return table().with(object, [](Entry* e) -> std::shared_ptr<Palette> {
        const auto* p = as<PaletteObject>(e);
        return p ? p->palette : nullptr;
    });
}

std::shared_ptr<EnhMetafile> metafile_of(HGDIOBJ object) {
    return table().with(object, [](Entry* e) -> std::shared_ptr<EnhMetafile> {
        const auto* m = as<MetafileObject>(e);
        return m ? m->metafile : nullptr;
    });
}

std::size_t gdi_object_count() { return table().size(); }

}  // namespace platform::gdi
