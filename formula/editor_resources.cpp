// The editor's pictures are drawn here with the drawing layer: each toolbar button shows the
// template it inserts (its signs and bars, its empty slots as small grey squares).
#include "formula/editor_resources.h"

#include <functional>
#include <map>
#include <string>

#include "formula/records.h"
#include "platform/gdi/api.h"
#include "platform/gdi/dc.h"
#include "platform/gdi/surface.h"
#include "platform/mfc/frame.h"

namespace formula {

namespace user = platform::user;
namespace gdi = platform::gdi;

namespace {

// Draws the editor's icons and toolbar pictures, builds its menus and texts, and registers them
// all as one module. pictures() maps command ids to drawing functions, and strip() runs them side
// by side on a Sketch to make one bitmap per toolbar. toolbar_items() fixes the order of both the
// buttons and their pictures, so the two stay in step. sefira_resource_module() does the whole job
// on its first call and keeps the handle for later ones. Template ids are written out in several
// of these functions, so a new one has to be added to each.
constexpr COLORREF kFace = RGB(192, 192, 192);  // the toolbars' transparent colour
constexpr COLORREF kInk = RGB(0, 0, 0);
constexpr COLORREF kSlot = RGB(0, 0, 160);
constexpr int kButton = 16, kButtonHigh = 15;
// The big operators' bar has larger pictures, room for a sign between two limits.
constexpr int kBigButton = 18, kBigButtonHigh = 20;

// A canvas of the drawing layer with the class library's DC over it.
class Sketch {
public:
    Sketch(int w, int h, COLORREF background) : surface_(w, h), gdc_(surface_) {
        surface_.fill(background);
        // dc_ only borrows the handle of gdc_, so drawing through the class library lands in
        // surface_, where image() reads it back.
        dc_.Attach(gdi::hdc_of(&gdc_));
        // Text then leaves the background around its letters as it is instead of filling a box
        // behind them.
        dc_.SetBkMode(TRANSPARENT);
    }
    // The handle belongs to gdc_. In MFC the CDC destructor deletes the handle it still holds, so
    // it is detached first.
    ~Sketch() { dc_.Detach(); }
    // A copy would have a dc_ tied to the handle of another object's gdc_, so copying is ruled
    // out.
    Sketch(const Sketch&) = delete;
    Sketch& operator=(const Sketch&) = delete;

    CDC& dc() { return dc_; }
    // Pixels of the background colour become transparent when asked.
    user::ArgbImage image(bool clear_background, COLORREF background) const {
        user::ArgbImage out;
        out.width = surface_.width();
        out.height = surface_.height();
        // The cast makes the product a size_t before it is computed, which keeps it out of int
        // range limits. Pixels are stored row by row from the top, at y * width + x.
        out.pixels.resize(static_cast<std::size_t>(out.width) * out.height);
        for (int y = 0; y < out.height; ++y) {
            for (int x = 0; x < out.width; ++x) {
                const COLORREF c = surface_.pixel(x, y);
                // A COLORREF keeps red in its lowest byte, while ARGB keeps blue there, so the
                // channels are taken apart and put back in the other order. RGB(0, 0, 160) is
                // 0x00A00000 as a COLORREF and becomes 0xFF0000A0 here, fully opaque.
                const std::uint32_t argb =
                    0xFF000000u | (GetRValue(c) << 16) | (GetGValue(c) << 8) | GetBValue(c);
                // The comparison is exact, so a pixel that differs from the background by a single
                // step stays opaque. A cleared pixel is 0 in all four channels.
                out.pixels[static_cast<std::size_t>(y) * out.width + x] =
                    clear_background && c == background ? 0u : argb;
            }
        }
        return out;
    }

private:
    // The order of these members matters: gdc_ is built on surface_, and dc_ is attached to gdc_.
    // Destruction runs the other way, so the surface outlives both.
    gdi::Surface surface_;
    gdi::DC gdc_;
    CDC dc_;
};

// Drawing steps of one button at x offset ox.
struct Pen {
    // Borrowed from the Sketch, which must outlive the Pen.
    CDC& dc;
    // Added to every x but to no y, since the buttons of a strip stand in one row. In the second
    // 16-pixel button ox is 16, so line(3, 1, 10, 1) runs from column 19 to column 26.
    int ox;
    void line(int x0, int y0, int x1, int y1, COLORREF c = kInk, int width = 1) {
        CPen pen(PS_SOLID, width, c);
        CPen* old = dc.SelectObject(&pen);
        dc.MoveTo(ox + x0, y0);
        dc.LineTo(ox + x1, y1);
        // LineTo leaves out the last pixel; the pictures want it.
        dc.SetPixel(ox + x1, y1, c);
        // The old pen goes back before the local one is destroyed, as a pen must not be deleted
        // while selected. text() and ellipse() keep to the same order.
        if (old) dc.SelectObject(old);
    }
    // An empty slot of the template.
    void slot(int x, int y, int w = 4, int h = 4) {
        // Only the outline is drawn. A 4 x 4 slot at (x, y) fills rows y and y + 3 and columns x
        // and x + 3, and its 2 x 2 middle keeps the background.
        for (int i = 0; i < w; ++i) {
            dc.SetPixel(ox + x + i, y, kSlot);
            dc.SetPixel(ox + x + i, y + h - 1, kSlot);
        }
        for (int j = 0; j < h; ++j) {
            dc.SetPixel(ox + x, y + j, kSlot);
            dc.SetPixel(ox + x + w - 1, y + j, kSlot);
        }
    }
    void text(int x, int y, const char* s, int height, const char* face = "Times New Roman",
              BOOL italic = FALSE, COLORREF c = kInk) {
        CFont font;
        // A negative height asks for the height of the characters themselves, without the internal
        // leading that a positive cell height would include. Callers therefore pass a positive
        // size.
        font.CreateFont(-height, 0, 0, 0, 0, italic, 0, 0, 0, 0, 0, 0, 0, face);
        CFont* old = dc.SelectObject(&font);
        dc.SetTextColor(c);
        dc.TextOut(ox + x, y, s);
        if (old) dc.SelectObject(old);
    }
    void sign(int x, int y, unsigned char code, int height) {
        // The code is sent as a one-character string, and the Symbol font decides which sign it
        // shows.
        const char s[2] = {static_cast<char>(code), 0};
        text(x, y, s, height, "Symbol");
    }
    void ellipse(int l, int t, int r, int b) {
        CPen pen(PS_SOLID, 1, kInk);
        CPen* old = dc.SelectObject(&pen);
        // The hollow brush keeps what lies under the ring, such as the integral stems drawn before
        // it.
        CGdiObject* old_brush = dc.SelectStockObject(NULL_BRUSH);
        dc.Ellipse(ox + l, t, ox + r, b);
        if (old_brush) dc.SelectObject(old_brush);
        if (old) dc.SelectObject(old);
    }
    // An arrow from x0 to x1 at y; heads at the ends asked.
    void arrow(int x0, int x1, int y, bool right, bool left) {
        // x0 must be the left end. Each head reaches two pixels back along the shaft and two rows
        // above and below it, so y needs two free rows on both sides.
        line(x0, y, x1, y);
        if (right) {
            line(x1 - 2, y - 2, x1, y);
            line(x1 - 2, y + 2, x1, y);
        }
        if (left) {
            line(x0 + 2, y - 2, x0, y);
            line(x0 + 2, y + 2, x0, y);
        }
    }
};

using Draw = std::function<void(Pen&)>;

// An integral sign drawn by hand, its stem at x + 1 from row 2 to row bottom - 1: at 16
// pixels the font's sign loses its hooks.
void integral_sign(Pen& p, int x, int bottom) {
    p.line(x + 1, 2, x + 1, bottom - 1);
    p.line(x + 2, 1, x + 3, 1);
    p.dc.SetPixel(p.ox + x + 4, 2, kInk);
    p.line(x - 1, bottom, x, bottom);
    p.dc.SetPixel(p.ox + x - 2, bottom - 1, kInk);
}

// signs 1 to 3; limits 0 none, 1 right of the sign, 2 under it; contour a ring on the stems.
void integral(Pen& p, int signs, bool contour, int limits) {
    // The lower hook reaches two columns left of x, so 2 is the smallest start that keeps it
    // inside the button. One less would put a pixel into the neighbouring picture of the strip.
    const int step = 3, first = 2;
    // With limits under the sign it ends at row 10, which frees rows 12 to 14, the last of a
    // 15-row button, for the slot.
    const int bottom = limits == 2 ? 10 : 13;
    for (int k = 0; k < signs; ++k) integral_sign(p, first + k * step, bottom);
    // The column of the rightmost stem: 3 for one sign, 6 for two, 9 for three. The ring and the
    // limits are placed from it, so they widen with the number of signs.
    const int last_stem = first + (signs - 1) * step + 1;
    if (contour) p.ellipse(first - 1, 4, last_stem + 3, 9);
    if (limits == 1) {
        p.slot(last_stem + 3, 0, 3, 3);
        p.slot(last_stem + 1, 12, 3, 3);
    } else if (limits == 2) {
        // Centred between the first and the last stem. With three signs, (3 + 9) / 2 - 1 gives 5,
        // so the slot covers columns 5 to 7 around the middle stem at 6.
        p.slot((first + 1 + last_stem) / 2 - 1, 12, 3, 3);
    }
    // The slot for the integrand takes the last four columns, 12 to 15. With three signs the last
    // upper hook also reaches column 12, but in row 2, above this slot.
    p.slot(12, 5, 4, 5);
}

// A sum or a product sign drawn by hand in 9 x 11 pixels at (x, y).
void operator_sign(Pen& p, bool product, int x, int y) {
    // Both signs span rows y to y + 10, so big_operator() can place its limits without asking
    // which one it draws.
    if (product) {
        p.line(x, y, x + 8, y);
        p.line(x + 1, y, x + 1, y + 10);
        p.line(x + 7, y, x + 7, y + 10);
        return;
    }
    p.line(x, y, x + 7, y);
    p.line(x, y, x + 4, y + 5);
    p.line(x + 4, y + 5, x, y + 10);
    p.line(x, y + 10, x + 7, y + 10);
}

// In the 18 x 20 pictures of the big operators' bar.
void big_operator(Pen& p, bool product, bool upper, bool lower) {
    // The sign is 11 rows high. With an upper limit in rows 0 to 2 it starts at row 4 and ends at
    // 14, clear of the lower slot at row 16. With the lower limit alone it moves up to row 2, and
    // with none it returns to row 4.
    const int y = upper ? 4 : (lower ? 2 : 4);
    operator_sign(p, product, 1, y);
    if (upper) p.slot(4, 0, 4, 3);
    if (lower) p.slot(4, 16, 4, 3);
    p.slot(12, 7, 5, 6);
}

void bar_over(Pen& p, bool over, int lines, int arrow) {
    // The value of arrow picks the shape: 0 is a bar, 1 an arrow to the right, 2 one to the left
    // and 3 one with both heads. lines counts only for a bar, where 2 adds the second stroke.
    p.slot(4, 5, 7, 6);
    // The slot takes rows 5 to 10, so the bars must stay above or below that. Row 14, the second
    // bar underneath, is the last row of the button.
    const int y = over ? 2 : 13;
    const int y2 = over ? 0 : 14;
    if (arrow == 0) {
        p.line(2, y, 13, y);
        if (lines == 2) p.line(2, y2, 13, y2);
    } else {
        // Heads need two rows on either side, so the lower arrow runs at row 12 and ends at 14,
        // where a shaft at the bar's row 13 would push them out of the picture.
        p.arrow(1, 14, over ? 2 : 12, arrow != 2, arrow != 1);
    }
}

void labelled_arrow(Pen& p, bool above, int heads) {
    // heads has the same meaning as arrow in bar_over(): 1 right, 2 left, 3 both. The heads cover
    // rows 5 to 9, which leaves rows 1 to 4 or 10 to 13 for the slot.
    p.arrow(1, 14, 7, heads != 2, heads != 1);
    p.slot(5, above ? 1 : 10, 6, 4);
}

std::map<unsigned, Draw> pictures() {
    // The ids must match those in toolbar_items(). One that has no entry here still gets its cell
    // in the strip, but the cell stays blank.
    std::map<unsigned, Draw> d;
    // The main toolbar.
    d[ID_EQU_NEW] = [](Pen& p) {
        p.line(3, 1, 10, 1);
        p.line(3, 1, 3, 14);
        p.line(3, 14, 13, 14);
        p.line(13, 4, 13, 14);
        p.line(10, 1, 13, 4);
        p.line(10, 1, 10, 4);
        p.line(10, 4, 13, 4);
    };
    d[ID_EQU_OPEN] = [](Pen& p) {
        p.line(1, 4, 5, 4);
        p.line(1, 4, 1, 13);
        p.line(1, 13, 12, 13);
        p.line(5, 4, 6, 5);
        p.line(6, 5, 12, 5);
        p.line(12, 5, 12, 13);
        p.line(3, 8, 15, 8, RGB(128, 128, 0));
        p.line(3, 8, 1, 13, RGB(128, 128, 0));
        p.line(15, 8, 12, 13, RGB(128, 128, 0));
    };
    d[ID_EQU_SAVE] = [](Pen& p) {
        p.line(1, 1, 14, 1);
        p.line(1, 1, 1, 14);
        p.line(1, 14, 14, 14);
        p.line(14, 1, 14, 14);
        p.line(4, 1, 4, 6);
        p.line(4, 6, 11, 6);
        p.line(11, 1, 11, 6);
        p.line(4, 9, 11, 9, RGB(0, 0, 128));
        p.line(4, 9, 4, 14, RGB(0, 0, 128));
        p.line(11, 9, 11, 14, RGB(0, 0, 128));
    };
    d[platform::mfc::ID_EDIT_CUT] = [](Pen& p) {
        p.line(4, 1, 10, 9);
        p.line(11, 1, 5, 9);
        p.ellipse(2, 9, 7, 14);
        p.ellipse(8, 9, 13, 14);
    };
    d[platform::mfc::ID_EDIT_COPY] = [](Pen& p) {
        // Two equal sheets, the second moved by 5 both ways: the first covers columns 1 to 8 and
        // rows 1 to 9, the second columns 6 to 13 and rows 6 to 14.
        for (int o : {0, 5}) {
            p.line(1 + o, 1 + o, 8 + o, 1 + o);
            p.line(1 + o, 1 + o, 1 + o, 9 + o);
            p.line(1 + o, 9 + o, 8 + o, 9 + o);
            p.line(8 + o, 1 + o, 8 + o, 9 + o);
        }
    };
    d[platform::mfc::ID_EDIT_PASTE] = [](Pen& p) {
        p.line(2, 2, 2, 14, RGB(128, 64, 0));
        p.line(2, 14, 10, 14, RGB(128, 64, 0));
        p.line(2, 2, 10, 2, RGB(128, 64, 0));
        p.line(5, 0, 8, 0);
        p.line(7, 6, 14, 6);
        p.line(7, 6, 7, 14);
        p.line(7, 14, 14, 14);
        p.line(14, 6, 14, 14);
    };
    d[platform::mfc::ID_FILE_PRINT] = [](Pen& p) {
        p.line(4, 1, 11, 1);
        p.line(4, 1, 4, 6);
        p.line(11, 1, 11, 6);
        p.line(1, 6, 14, 6);
        p.line(1, 6, 1, 11);
        p.line(14, 6, 14, 11);
        p.line(1, 11, 14, 11);
        p.line(4, 11, 4, 14);
        p.line(11, 11, 11, 14);
        p.line(4, 14, 11, 14);
    };
    d[platform::mfc::ID_APP_ABOUT] = [](Pen& p) { p.text(4, 0, "?", 14, "Times New Roman"); };
    // Big operators: sum with both limits, the lower one, none; then the products.
    d[32825] = [](Pen& p) { big_operator(p, false, true, true); };
    d[32826] = [](Pen& p) { big_operator(p, false, false, true); };
    d[32827] = [](Pen& p) { big_operator(p, false, false, false); };
    d[32828] = [](Pen& p) { big_operator(p, true, true, true); };
    d[32829] = [](Pen& p) { big_operator(p, true, false, true); };
    d[32830] = [](Pen& p) { big_operator(p, true, false, false); };
    // Roots and fractions.
    d[32777] = [](Pen& p) {
        // This small slot for the degree is all that sets 32777 apart from 32778, whose strokes
        // are the same.
        p.slot(0, 2, 3, 3);
        p.line(1, 9, 3, 13);
        p.line(3, 13, 6, 1);
        p.line(6, 1, 15, 1);
        p.slot(8, 5, 6, 6);
    };
    d[32778] = [](Pen& p) {
        p.line(1, 9, 3, 13);
        p.line(3, 13, 6, 1);
        p.line(6, 1, 15, 1);
        p.slot(8, 5, 6, 6);
    };
    d[32798] = [](Pen& p) {
        p.slot(5, 0, 6, 5);
        p.line(2, 7, 13, 7);
        p.slot(5, 10, 6, 5);
    };
    d[32799] = [](Pen& p) {
        p.slot(1, 1, 5, 5);
        p.line(3, 14, 12, 1);
        p.slot(10, 9, 5, 5);
    };
    // Integrals: one sign, with limits right, with limits under; two and three signs; the
    // contour forms.
    d[32783] = [](Pen& p) { integral(p, 1, false, 0); };
    d[32784] = [](Pen& p) { integral(p, 1, false, 1); };
    // The ids do not follow the order of the pictures: 32790 to 32795 are the forms with limits
    // under the sign, while 32784 alone has them at the right.
    d[32790] = [](Pen& p) { integral(p, 1, false, 2); };
    d[32785] = [](Pen& p) { integral(p, 2, false, 0); };
    d[32791] = [](Pen& p) { integral(p, 2, false, 2); };
    d[32786] = [](Pen& p) { integral(p, 3, false, 0); };
    d[32792] = [](Pen& p) { integral(p, 3, false, 2); };
    d[32787] = [](Pen& p) { integral(p, 1, true, 0); };
    d[32793] = [](Pen& p) { integral(p, 1, true, 2); };
    d[32788] = [](Pen& p) { integral(p, 2, true, 0); };
    d[32794] = [](Pen& p) { integral(p, 2, true, 2); };
    d[32789] = [](Pen& p) { integral(p, 3, true, 0); };
    d[32795] = [](Pen& p) { integral(p, 3, true, 2); };
    // Scripts, bars and arrows over and under, and the matrix.
    d[32800] = [](Pen& p) {
        p.slot(1, 6, 7, 8);
        p.slot(10, 1, 4, 4);
    };
    d[32801] = [](Pen& p) {
        p.slot(1, 1, 7, 8);
        p.slot(10, 10, 4, 4);
    };
    d[32802] = [](Pen& p) {
        p.slot(1, 4, 7, 7);
        p.slot(10, 0, 4, 4);
        p.slot(10, 11, 4, 4);
    };
    d[32803] = [](Pen& p) { bar_over(p, true, 1, 0); };
    d[32804] = [](Pen& p) { bar_over(p, true, 2, 0); };
    d[32805] = [](Pen& p) { bar_over(p, false, 1, 0); };
    d[32806] = [](Pen& p) { bar_over(p, false, 2, 0); };
    d[32807] = [](Pen& p) { bar_over(p, true, 1, 1); };
    d[32808] = [](Pen& p) { bar_over(p, true, 1, 2); };
    d[32809] = [](Pen& p) { bar_over(p, true, 1, 3); };
    d[32810] = [](Pen& p) { bar_over(p, false, 1, 1); };
    d[32811] = [](Pen& p) { bar_over(p, false, 1, 2); };
    d[32812] = [](Pen& p) { bar_over(p, false, 1, 3); };
    d[ID_EQU_MATRIX] = [](Pen& p) {
        p.line(1, 1, 1, 13);
        p.line(1, 1, 3, 1);
        p.line(1, 13, 3, 13);
        p.line(14, 1, 14, 13);
        p.line(12, 1, 14, 1);
        p.line(12, 13, 14, 13);
        // Four slots at columns 4 and 9 and rows 3 and 8, between the two brackets.
        for (int r = 0; r < 2; ++r)
            for (int c = 0; c < 2; ++c) p.slot(4 + c * 5, 3 + r * 5, 3, 3);
    };
    // The placeholder frames on and off: a dotted box.
    d[ID_EQU_FRAMES] = [](Pen& p) {
        for (int i = 1; i < 15; i += 2) {
            p.dc.SetPixel(p.ox + i, 2, kInk);
            p.dc.SetPixel(p.ox + i, 12, kInk);
        }
        for (int j = 2; j <= 12; j += 2) {
            p.dc.SetPixel(p.ox + 1, j, kInk);
            p.dc.SetPixel(p.ox + 14, j, kInk);
        }
        p.text(5, 1, "x", 11, "Times New Roman", TRUE);
    };
    // Labelled arrows: a slot above, then below.
    d[32817] = [](Pen& p) { labelled_arrow(p, true, 1); };
    d[32818] = [](Pen& p) { labelled_arrow(p, true, 2); };
    d[32819] = [](Pen& p) { labelled_arrow(p, true, 3); };
    d[32820] = [](Pen& p) { labelled_arrow(p, false, 1); };
    d[32821] = [](Pen& p) { labelled_arrow(p, false, 2); };
    d[32822] = [](Pen& p) { labelled_arrow(p, false, 3); };
    // The range has a gap at ID_GREEK_NONE, where greek_letter() answers false and no picture is
    // made.
    for (unsigned id = ID_GREEK_FIRST; id <= ID_GREEK_LAST; ++id) {
        unsigned char lead = 0, trail = 0;
        if (!greek_letter(id, lead, trail)) continue;
        // The bytes are captured by value because the function runs later, in strip(), when the
        // loop's variables are gone.
        d[id] = [lead, trail](Pen& p) {
            const char s[3] = {static_cast<char>(lead), static_cast<char>(trail), 0};
            p.text(3, 0, s, 13, "宋体");
        };
    }
    return d;
}

// The commands of each toolbar, 0 for a separator.
const std::map<unsigned, std::vector<UINT>>& toolbar_items() {
    using namespace platform::mfc;  // NOLINT: the standard command ids
    // Built on the first call and kept, so the returned reference stays valid. Each list gives the
    // order of the buttons and, with the zeros left out, that of the pictures: in
    // IDR_BAR_BIG_OPERATORS 32828 is the fifth entry but takes picture 3, counted from 0.
    static const std::map<unsigned, std::vector<UINT>> bars = {
        {IDR_EQU_MAIN,
         {ID_EQU_NEW, ID_EQU_OPEN, ID_EQU_SAVE, 0, ID_EDIT_CUT, ID_EDIT_COPY, ID_EDIT_PASTE, 0,
          ID_FILE_PRINT, ID_APP_ABOUT}},
        {IDR_BAR_BIG_OPERATORS, {32825, 32826, 32827, 0, 32828, 32829, 32830}},
        {IDR_BAR_ROOTS, {32777, 32778, 0, 32798, 32799}},
        {IDR_BAR_INTEGRALS,
         {32783, 32784, 32790, 32785, 32791, 32786, 32792, 0, 32787, 32793, 32788, 32794, 32789,
          32795}},
        {IDR_BAR_SCRIPTS,
         {32800, 32801, 32802, 0, 32803, 32804, 32805, 32806, 32807, 32808, 32809, 32810, 32811,
          32812, 0, ID_EQU_MATRIX}},
        {IDR_BAR_FRAMES, {ID_EQU_FRAMES}},
        {IDR_BAR_ARROWS, {32817, 32818, 32819, 0, 32820, 32821, 32822}},
        {IDR_BAR_GREEK,
         {32928, 32929, 32930, 32931, 32932, 32933, 32934, 32935, 32936, 32937, 32938,
          32939, 32940, 32941, 32943, 32944, 32945, 32946, 32947, 32948, 32949}},
    };
    return bars;
}

user::ArgbImage strip(const std::vector<UINT>& items, const std::map<unsigned, Draw>& draw,
                      int width, int height) {
    int buttons = 0;
    // The comparison adds 1 for a command and 0 for a separator, so separators take no room in the
    // bitmap.
    for (UINT id : items) buttons += id != 0;
    Sketch s(width * buttons, height, kFace);
    int index = 0;
    for (UINT id : items) {
        if (id == 0) continue;
        // The index moves on even when no drawing is found for the id. Otherwise each later button
        // of the bar would show its neighbour's picture.
        Pen pen{s.dc(), width * index++};
        if (const auto it = draw.find(id); it != draw.end()) it->second(pen);
    }
    // The grey background stays opaque in the bitmap, so the colour is still there for a toolbar
    // to match.
    return s.image(false, kFace);
}

// The buttons' icons: a tick or a cross in the middle of a 32 x 32 picture, where a button
// lower than the icon still shows it; the lit forms are brighter and bolder.
user::IconData button_icon(bool ok, bool lit) {
    user::IconData icon;
    // None of the strokes uses this colour, so clearing it in image() removes the background and
    // leaves the whole mark.
    const COLORREF clear = RGB(255, 0, 255);
    Sketch s(32, 32, clear);
    Pen p{s.dc(), 0};
    const COLORREF c =
        ok ? (lit ? RGB(0, 176, 0) : RGB(0, 112, 0)) : (lit ? RGB(224, 0, 0) : RGB(144, 0, 0));
    const int w = lit ? 3 : 2;
    if (ok) {
        p.line(9, 16, 14, 21, c, w);
        p.line(14, 21, 23, 10, c, w);
    } else {
        p.line(10, 10, 21, 21, c, w);
        p.line(21, 10, 10, 21, c, w);
    }
    icon.images.push_back(s.image(true, clear));
    return icon;
}

user::IconData equation_icon() {
    user::IconData icon;
    for (int size : {16, 32}) {
        const COLORREF clear = RGB(255, 0, 255);
        Sketch s(size, size, RGB(255, 255, 255));
        Pen p{s.dc(), 0};
        // The position and height scale with the picture: at 16 pixels the sign is 14 high and
        // starts at (2, -1), at 32 it is 28 high and starts at (4, -2).
        p.sign(size / 8, -size / 16, 0xE5, size * 7 / 8);
        // With false the second argument has no effect, and the white background stays opaque.
        icon.images.push_back(s.image(false, clear));
    }
    return icon;
}

using Item = user::MenuItemData;

Item command(UINT id, const char* text, UINT flags = user::MF_STRING) {
    return {id, text, flags, {}};
}
Item separator() { return {0, "", user::MF_SEPARATOR, {}}; }
// A popup has id 0 because it opens its items and sends no command of its own. The list is taken
// by value and moved into the result.
Item popup(const char* text, std::vector<Item> items) {
    return {0, text, user::MF_POPUP, std::move(items)};
}

void add_menus(user::ResourceTable& t) {
    using namespace platform::mfc;  // NOLINT: the standard command ids
    // view and help are made once and copied into both the frame's and the child window's menu, so
    // a change here shows in both.
    const Item view = popup("查看(&V)", {command(ID_VIEW_TOOLBAR, "工具栏(&T)"),
                                         command(ID_VIEW_STATUS_BAR, "状态栏(&S)")});
    const Item help = popup("帮助(&H)", {command(ID_APP_ABOUT, "关于Sefira(&A)...")});
    user::MenuData frame;
    frame.items = {popup("文件(&F)", {command(ID_EQU_NEW, "新建(&N)\tCtrl+N"),
                                      command(ID_EQU_OPEN, "打开(&O)...\tCtrl+O"), separator(),
                                      command(ID_FILE_PRINT_SETUP, "打印设置(&R)..."), separator(),
                                      command(ID_FILE_MRU_FILE1, "最近文件"), separator(),
                                      command(ID_APP_EXIT, "退出(&X)")}),
                   view, help};
    t.add_menu(IDR_EQU_MAIN, frame);

    user::MenuData child;
    child.items = {
        popup("文件(&F)",
              {command(ID_EQU_NEW, "新建(&N)\tCtrl+N"), command(ID_EQU_OPEN, "打开(&O)...\tCtrl+O"),
               command(ID_FILE_CLOSE, "关闭(&C)"), command(ID_EQU_SAVE, "保存(&S)\tCtrl+S"),
               command(ID_EQU_SAVE_AS, "另存为(&A)..."), separator(),
               command(ID_FILE_PRINT, "打印(&P)...\tCtrl+P"),
               command(ID_FILE_PRINT_PREVIEW, "打印预览(&V)"),
               command(ID_FILE_PRINT_SETUP, "打印设置(&R)..."), separator(),
               command(ID_FILE_MRU_FILE1, "最近文件"), separator(),
               command(ID_APP_EXIT, "退出(&X)")}),
        popup("编辑(&E)",
              {command(ID_EDIT_UNDO, "撤消(&U)\tCtrl+Z"), separator(),
               command(ID_EDIT_CUT, "剪切(&T)\tCtrl+X"), command(ID_EDIT_COPY, "复制(&C)\tCtrl+C"),
               command(ID_EDIT_PASTE, "粘贴(&P)\tCtrl+V")}),
        view,
        popup("公式属性",
              {command(ID_EQU_COLOR_DEF, "颜色字体定义"), command(ID_EQU_FRAMES, "隐去虚框")}),
        popup(
            "窗口(&W)",
            {command(ID_WINDOW_NEW, "新建窗口(&N)"), command(ID_WINDOW_CASCADE, "层叠(&C)"),
             command(ID_WINDOW_TILE_HORZ, "平铺(&T)"), command(ID_WINDOW_ARRANGE, "排列图标(&A)")}),
        help};
    t.add_menu(IDR_EQU_CHILD, child);

    user::MenuData object;
    // The outer popup is needed because OnRButtonDown() loads this menu and shows GetSubMenu(0). A
    // command placed directly at the top level would not appear there.
    object.items = {popup("对象属性", {command(ID_EQU_COLOR_DEF, "颜色字体定义...")})};
    t.add_menu(IDR_EQU_POPUP, object);
}

// In the texts with a line break MFC shows the part before it in the status bar and the part after
// it as the button's tooltip, so both halves and their order matter.
void add_strings(user::ResourceTable& t) {
    using namespace platform::mfc;  // NOLINT: the standard command ids
    t.add_string(IDR_EQU_MAIN, "Sefira");
    t.add_string(IDR_EQU_CHILD, "Equation");
    t.add_string(ID_EQU_NEW, "建立新文档\n新建");
    t.add_string(ID_EQU_OPEN, "打开一个现有文档\n打开");
    t.add_string(ID_EQU_SAVE, "保存当前公式\n保存");
    t.add_string(ID_EQU_SAVE_AS, "用新名字保存当前公式\n另存为");
    t.add_string(ID_EQU_COLOR_DEF, "定义公式的颜色和字体\n颜色字体定义");
    t.add_string(ID_EQU_MATRIX, "矩阵模板\n矩阵模板");
    t.add_string(ID_EQU_FRAMES, "隐去虚框\n编辑状态or隐去虚框");
    t.add_string(ID_FILE_CLOSE, "关闭当前公式窗口\n关闭");
    t.add_string(ID_FILE_PRINT, "打印当前公式\n打印");
    t.add_string(ID_FILE_PRINT_PREVIEW, "显示整页\n打印预览");
    t.add_string(ID_FILE_PRINT_SETUP, "改变打印机及打印选项\n打印设置");
    t.add_string(ID_FILE_MRU_FILE1, "打开该文档");
    t.add_string(ID_APP_EXIT, "退出应用程序\n退出");
    t.add_string(ID_APP_ABOUT, "显示程序信息\n关于");
    t.add_string(ID_EDIT_UNDO, "撤消最后一步操作\n撤消");
    t.add_string(ID_EDIT_CUT, "剪切选定内容并放到剪贴板上\n剪切");
    t.add_string(ID_EDIT_COPY, "复制选定内容并放到剪贴板上\n复制");
    t.add_string(ID_EDIT_PASTE, "插入剪贴板内容\n粘贴");
    t.add_string(ID_VIEW_TOOLBAR, "显示或隐藏工具栏\n显隐工具栏");
    t.add_string(ID_VIEW_STATUS_BAR, "显示或隐藏状态栏\n显隐状态栏");
    t.add_string(ID_WINDOW_NEW, "为当前公式打开另一个窗口\n新建窗口");
    t.add_string(ID_WINDOW_CASCADE, "层叠窗口\n层叠窗口");
    t.add_string(ID_WINDOW_TILE_HORZ, "平铺窗口\n平铺窗口");
    t.add_string(ID_WINDOW_ARRANGE, "排列窗口底部的图标\n排列图标");
    for (unsigned id = 32825; id <= 32827; ++id) t.add_string(id, "求和模板\n求和模板");
    for (unsigned id = 32828; id <= 32830; ++id) t.add_string(id, "求积模板\n求积模板");
    for (unsigned id : {32777u, 32778u}) t.add_string(id, "开方模板\n开方模板");
    for (unsigned id : {32798u, 32799u}) t.add_string(id, "分式\n分式");
    for (unsigned id = 32783; id <= 32795; ++id) t.add_string(id, "积分模板\n积分模板");
    t.add_string(32800, "上标\n上标");
    t.add_string(32801, "下标\n下标");
    t.add_string(32802, "上下标\n上下标");
    for (unsigned id : {32803u, 32804u}) t.add_string(id, "上横线\n上横线");
    for (unsigned id : {32805u, 32806u}) t.add_string(id, "下横线\n下横线");
    for (unsigned id = 32807; id <= 32809; ++id) t.add_string(id, "上箭头\n上箭头");
    for (unsigned id = 32810; id <= 32812; ++id) t.add_string(id, "下箭头\n下箭头");
    // 32817 starts the arrows with the slot above and 32820 those with it below. In both groups
    // the order is right, left, both, the same as heads 1, 2 and 3 in pictures().
    for (unsigned base : {32817u, 32820u}) {
        t.add_string(base, "右箭头\n右箭头");
        t.add_string(base + 1, "左箭头\n左箭头");
        t.add_string(base + 2, "双向箭头\n双向箭头");
    }
    for (unsigned id = ID_GREEK_FIRST; id <= ID_GREEK_LAST; ++id) {
        unsigned char lead = 0, trail = 0;
        if (!greek_letter(id, lead, trail)) continue;
        // The braces make a string of exactly these two bytes, so no terminator is needed.
        std::string letter{static_cast<char>(lead), static_cast<char>(trail)};
        t.add_string(id, "希腊字母 " + letter + "\n" + letter);
    }
}

}  // namespace

bool is_template_command(unsigned id) {
    // Ids in the gaps answer false: 32813 to 32815, for instance, are the colour, matrix and
    // frames commands. A new template id needs a place in these ranges as well as in pictures()
    // and toolbar_items().
    return id == 32777 || id == 32778 || (id >= 32783 && id <= 32795) ||
           (id >= 32798 && id <= 32812) || (id >= 32817 && id <= 32822) ||
           (id >= 32825 && id <= 32830);
}

// The table has 22 entries, one for each id from ID_GREEK_FIRST to ID_GREEK_LAST, so the range
// check must come before the lookup. 32930 is entry 2 and gives 0xA6 0xC3; 32942 is entry 14, a 0,
// and gives false. On false lead and trail are left untouched, which is why callers set them
// first.
bool greek_letter(unsigned id, unsigned char& lead, unsigned char& trail) {
    // α to ξ, then π ρ σ τ φ ψ ω: the letters between have no command.
    static const unsigned char trails[] = {0xC1, 0xC2, 0xC3, 0xC4, 0xC5, 0xC6, 0xC7, 0xC8,
                                           0xC9, 0xCA, 0xCB, 0xCC, 0xCD, 0xCE, 0,    0xD0,
                                           0xD1, 0xD2, 0xD3, 0xD5, 0xD7, 0xD8};
    if (id < ID_GREEK_FIRST || id > ID_GREEK_LAST) return false;
    const unsigned char t = trails[id - ID_GREEK_FIRST];
    if (t == 0) return false;
    // GB2312 keeps the Greek letters in one row, so they share this first byte and the table holds
    // only the second.
    lead = 0xA6;
    trail = t;
    return true;
}

std::vector<unsigned> editor_commands() {
    std::vector<unsigned> out;
    for (const auto& [bar, items] : toolbar_items())
        for (UINT id : items)
            if (id != 0) out.push_back(id);
    // These two stand on no toolbar, so the loop does not find them.
    out.push_back(ID_EQU_SAVE_AS);
    out.push_back(ID_EQU_COLOR_DEF);
    return out;
}

user::HINSTANCE sefira_resource_module() {
    // The static makes the lambda run on the first call alone; later calls return the stored
    // handle. C++ also makes other threads wait while it runs.
    static user::HINSTANCE module = [] {
        auto table = std::make_shared<user::ResourceTable>();
        // Ids are unique only within one kind of resource: 134 is both IDI_OK_LIT and
        // IDR_BAR_BIG_OPERATORS, and 139 both IDI_CANCEL and IDR_BAR_SCRIPTS. Icons and toolbars
        // must therefore be added through their own calls.
        table->add_icon(IDI_OK_LIT, button_icon(true, true));
        table->add_icon(IDI_OK, button_icon(true, false));
        table->add_icon(IDI_CANCEL_LIT, button_icon(false, true));
        table->add_icon(IDI_CANCEL, button_icon(false, false));
        table->add_icon(IDI_EQUATION, equation_icon());
        table->add_icon(IDR_EQU_MAIN, equation_icon());
        const std::map<unsigned, Draw> draw = pictures();
        for (const auto& [bar, items] : toolbar_items()) {
            const bool big = bar == IDR_BAR_BIG_OPERATORS;
            // The same w and h go to strip() and to the toolbar data. If they differed, the
            // buttons would cut the bitmap at the wrong columns.
            const int w = big ? kBigButton : kButton, h = big ? kBigButtonHigh : kButtonHigh;
            // The bitmap and the toolbar are stored under the same id, which ties the pictures to
            // their buttons.
            table->add_bitmap(bar, user::bmp_of(strip(items, draw, w, h)));
            user::ToolBarData data;
            data.button_width = w;
            data.button_height = h;
            data.items = items;
            table->add_toolbar(bar, std::move(data));
        }
        add_menus(*table);
        add_strings(*table);
        // The table is moved away here, so everything has to be added before this line.
        return user::register_module("Sefira", std::move(table));
    }();
    return module;
}

}  // namespace formula
