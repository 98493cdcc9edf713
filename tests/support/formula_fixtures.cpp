/*
 * Supplies a white drawing surface with a device context, ready-made formulas, and the means to
 * turn formulas into bytes and back. The builders start each line with a text root, hang nodes on
 * it one after another, fill the nodes' runs and lay the tree out until it rests. formula_bytes
 * and load_formula_bytes go through the same archive method of the formula, while minimal_file
 * spells out a file by hand, without using the formula classes.
 */
#include "tests/support/formula_fixtures.h"

#include <cstdio>

#include "formula/builder.h"
#include "formula/divide.h"
#include "formula/square.h"
#include "formula/supscripe.h"
#include "formula/text.h"
#include "formula/topline.h"
#include "platform/gdi/api.h"
#include "platform/gdi/qt_bridge.h"

namespace formula_fixtures {

// Wraps the handle of gdc_ in cdc_, so code that draws through a CDC paints on surface_.
FormulaCanvas::FormulaCanvas(int width, int height) : surface_(width, height), gdc_(surface_) {
    surface_.fill(RGB(255, 255, 255));
    cdc_.Attach(platform::gdi::hdc_of(&gdc_));
}

// The handle belongs to gdc_. An MFC CDC deletes a handle it still holds when destroyed, so cdc_
// has to let go first.
FormulaCanvas::~FormulaCanvas() { cdc_.Detach(); }

COLORREF FormulaCanvas::pixel(int x, int y) const { return surface_.pixel(x, y); }

// Counts every pixel that is not pure white, so faint edge pixels count too. The rectangle is
// clipped to the surface and its right and bottom edges are excluded: left -5 and right 3 examine
// columns 0 to 2. A rectangle wholly outside gives 0.
int FormulaCanvas::inked(const CRect& r) const {
    int n = 0;
    for (int y = std::max<int>(r.top, 0); y < std::min(r.bottom, surface_.height()); ++y) {
        for (int x = std::max<int>(r.left, 0); x < std::min(r.right, surface_.width()); ++x) {
            if (pixel(x, y) != RGB(255, 255, 255)) ++n;
        }
    }
    return n;
}

bool FormulaCanvas::save_png(const std::string& path) const {
    // Qt picks the image format from the file suffix, so path should end in .png.
    return platform::gdi::qimage_copy(surface_).save(QString::fromStdString(path));
}

namespace {

CText* root_text(CFormula& f, CDC* dc, const char* text) {
    auto* line = new CEquations;
    f.AddLine(line);
    // The new line is already in the formula, so the one above is at count - 2, and its root must
    // exist. A root ending at 65 puts the next at 105; as this is read once, callers settle a line
    // before starting another.
    const int y = f.GetLineCount() == 1
                      ? 30
                      : f.GetLine(f.GetLineCount() - 2)->GetAt(0)->m_Rect.m_rect.bottom + 40;
    auto* root = new CText(20, y, 55, y + 35, kText);
    line->Add(root);
    line->Renumber();
    set_run_text(root, 2, text, dc);
    root->RelayoutTree();
    return root;
}

// Callers pass the same variable as prev and through next, so each node is attached at the index
// the last one returned. prev is taken by value, so writing the result does not disturb the call.
template <typename Node>
Node* add(CEquations& line, CEquation* parent, int prev, int kind, const char* follower, CDC* dc,
          int* next = nullptr) {
    // Taken before attaching, since the node needs a rectangle to be constructed.
    const CRect rc = insertion_rect(parent, prev);
    auto* node = new Node(rc.left + 2, rc.top, rc.right + 2, rc.bottom, kind);
    const int n = attach_child(line, parent, node, prev, follower, dc);
    if (next) *next = n;
    return node;
}

// A root index comes to rest a pixel lower on the second layout; loading lays out again,
// so a built formula is laid out until it rests.
void settle(CEquation* root) {
    for (int i = 0; i < 3; ++i) root->RelayoutTree();
}

}  // namespace

// Gets only the layout done in root_text; with no nodes there is no root index to settle.
std::unique_ptr<CFormula> text_formula(CDC* dc, const char* text) {
    auto f = std::make_unique<CFormula>();
    root_text(*f, dc, text);
    return f;
}

std::unique_ptr<CFormula> every_kind_formula(CDC* dc) {
    auto f = std::make_unique<CFormula>();
    {
        CText* root = root_text(*f, dc, "a");
        CEquations& line = *f->GetLine(0);
        int run = 2;
        for (int kind : {kSuper, kSub, kSuperSub}) {
            auto* s = add<CSupscripe>(line, root, run, kind, "+b", dc, &run);
            // A subscript's text goes in run 1 and a superscript's in run 0; the combined kind
            // fills both.
            set_run_text(s, kind == kSub ? 1 : 0, "2", dc);
            if (kind == kSuperSub) set_run_text(s, 1, "i", dc);
        }
        // Walks the kinds by value, so a kind placed between these two in the enumeration joins
        // the fixture by itself.
        for (int kind = kOverline; kind <= kArrowBothBelow; ++kind) {
            auto* t = add<CTopLine>(line, root, run, kind, "-", dc, &run);
            set_run_text(t, 2, "xy", dc);
        }
        settle(root);
    }
    {
        CText* root = root_text(*f, dc, "r");
        CEquations& line = *f->GetLine(1);
        int run = 2;
        auto* q = add<CSquare>(line, root, run, kRootIndex, "=", dc, &run);
        set_run_text(q, 0, "3", dc);
        set_run_text(q, 2, "x", dc);
        auto* s = add<CSquare>(line, root, run, kRootSquare, "+", dc, &run);
        set_run_text(s, 2, "y", dc);
        for (int kind = kLabelRightAbove; kind <= kLabelBothBelow; ++kind) {
            auto* d = add<CDivide>(line, root, run, kind, ";", dc, &run);
            // Labels up to kLabelBothAbove take their text in run 0, the later ones in run 1.
            set_run_text(d, kind <= kLabelBothAbove ? 0 : 1, "k", dc);
        }
        auto* frac = add<CDivide>(line, root, run, kDivideFraction, ".", dc, &run);
        set_run_text(frac, 0, "1", dc);
        set_run_text(frac, 1, "2n", dc);
        // A root inside the numerator.
        auto* inner = add<CSquare>(line, frac, 0, kRootSquare, "", dc);
        set_run_text(inner, 2, "z", dc);
        settle(root);
    }
    return f;
}

// One line with one node of each of the four classes, in the order script, overline, indexed root,
// fraction.
std::unique_ptr<CFormula> demo_formula(CDC* dc) {
    auto f = std::make_unique<CFormula>();
    CText* root = root_text(*f, dc, "x");
    CEquations& line = *f->GetLine(0);
    int run = 2;
    auto* s = add<CSupscripe>(line, root, run, kSuperSub, " + ", dc, &run);
    set_run_text(s, 0, "2", dc);
    set_run_text(s, 1, "i", dc);
    auto* o = add<CTopLine>(line, root, run, kOverline, " = ", dc, &run);
    set_run_text(o, 2, "AB", dc);
    auto* q = add<CSquare>(line, root, run, kRootIndex, " - ", dc, &run);
    set_run_text(q, 0, "3", dc);
    set_run_text(q, 2, "y", dc);
    auto* d = add<CDivide>(line, root, run, kDivideFraction, "", dc, &run);
    set_run_text(d, 0, "a+b", dc);
    set_run_text(d, 1, "c", dc);
    settle(root);
    return f;
}

std::unique_ptr<CFormula> bench_formula(CDC* dc) {
    auto f = std::make_unique<CFormula>();
    for (int l = 0; l < 3; ++l) {
        CText* root = root_text(*f, dc, "f");
        CEquations& line = *f->GetLine(l);
        int run = 2;
        // The size starts at 1 for the root and also picks the kind: 1 gives a superscript, 2 an
        // indexed root, 3 a fraction, 4 an overline, 5 a superscript again. The loop ends only
        // because add() makes the line grow.
        while (line.GetSize() < 10) {
            switch (line.GetSize() % 4) {
                case 1: {
                    auto* s = add<CSupscripe>(line, root, run, kSuper, "+", dc, &run);
                    set_run_text(s, 0, "2", dc);
                    break;
                }
                case 2: {
                    auto* q = add<CSquare>(line, root, run, kRootIndex, "-", dc, &run);
                    set_run_text(q, 0, "3", dc);
                    set_run_text(q, 2, "xy", dc);
                    break;
                }
                case 3: {
                    auto* d = add<CDivide>(line, root, run, kDivideFraction, "=", dc, &run);
                    set_run_text(d, 0, "a", dc);
                    set_run_text(d, 1, "b+c", dc);
                    break;
                }
                default: {
                    auto* t = add<CTopLine>(line, root, run, kOverline, "*", dc, &run);
                    set_run_text(t, 2, "AB", dc);
                    break;
                }
            }
        }
        settle(root);
    }
    return f;
}

std::vector<BYTE> formula_bytes(CFormula& f) {
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store, 4096);
        f.ReadOrSaveFile(ar);
        // Flushes what the archive still buffers into file; detaching before this could lose the
        // tail.
        ar.Close();
    }
    return file.Detach();
}

// Returns false when reading throws an MFC exception; other exceptions pass through. Nothing here
// restores f after a failure, so it may be left partly read.
bool load_formula_bytes(CFormula& f, const std::vector<BYTE>& bytes) {
    CMemFile file(bytes.data(), static_cast<UINT>(bytes.size()));
    try {
        CArchive ar(&file, CArchive::load, 4096);
        f.ReadOrSaveFile(ar);
        ar.Close();
        return true;
    } catch (CException* e) {
        // MFC exceptions are thrown by pointer, and the catcher has to release them.
        e->Delete();
        return false;
    }
}

namespace {

// Appends values low byte first, so 0x01000000 becomes 00 00 00 01.
struct Bytes {
    std::vector<BYTE> b;
    void u8(unsigned v) { b.push_back(static_cast<BYTE>(v)); }
    void u16(unsigned v) {
        u8(v & 0xFF);
        u8((v >> 8) & 0xFF);
    }
    void u32(std::uint32_t v) {
        u16(v & 0xFFFF);
        u16(v >> 16);
    }
    // One length byte and no terminator, the form MFC archives use for strings shorter than 255
    // characters.
    void str(const std::string& s) {
        u8(static_cast<unsigned>(s.size()));
        for (char c : s) u8(static_cast<unsigned char>(c));
    }
    void rect(int l, int t, int r, int bo) { u32(l), u32(t), u32(r), u32(bo); }
};

}  // namespace

// The order of the writes is the file layout, and the counts are literals: adding a font or run
// means changing its count as well.
std::vector<BYTE> minimal_file() {
    Bytes w;
    w.u32(1);  // lines
    w.u16(1);  // nodes
    w.u16(0xFFFF);
    w.u16(0x0100);
    // Length of the class name, which must match the characters written next.
    w.u16(5);
    for (char c : std::string("CText")) w.u8(static_cast<unsigned char>(c));
    // Fonts: runs 0 and 1 of height 0, run 2 of -35, italic Times New Roman.
    w.u32(3);
    for (int h : {0, 0, -35}) {
        // The cast keeps the sign bits: -35 is stored as 0xFFFFFFDD.
        w.u32(static_cast<std::uint32_t>(h));
        w.u32(0), w.u32(0), w.u32(0), w.u32(0);
        w.u8(0xF4);
        for (int i = 0; i < 7; ++i) w.u8(0);
        w.str("Times New Roman");
    }
    w.u32(3);  // runs
    const int rects[3][4] = {{0, 0, 0, 0}, {0, 0, 0, 0}, {20, 34, 28, 69}};
    for (int i = 0; i < 3; ++i) {
        w.str("");
        w.rect(rects[i][0], rects[i][1], rects[i][2], rects[i][3]);
        w.u32(i == 2 ? 1 : 0);  // frame
        w.u32(0x01000000);
        w.u32(static_cast<std::uint32_t>(i));
    }
    w.u16(0), w.u16(1), w.u16(2);  // run fonts
    w.u32(0);                      // kind
    w.u32(3);
    // The same table was written with the runs, so both copies agree.
    for (const auto& r : rects) w.rect(r[0], r[1], r[2], r[3]);
    w.u32(20), w.u32(69), w.u32(20), w.u32(34), w.u32(35), w.u32(0x01000000);
    w.u32(1), w.u32(0xFFFFFFFF), w.u32(0);
    w.u32(0xFFFFFFFF), w.u32(0xFFFFFFFF), w.u32(0xFFFFFFFF);
    return w.b;
}

// Binary mode keeps the bytes unchanged on Windows. Empty input creates an empty file and
// succeeds.
bool write_file(const std::string& path, const std::vector<BYTE>& bytes) {
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    const bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    // fclose comes first so that the file is closed even after a short write; it can also report
    // an error in data still buffered.
    return std::fclose(f) == 0 && ok;
}

}  // namespace formula_fixtures
