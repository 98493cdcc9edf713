#pragma once
// Formula fixtures: a drawing canvas, formulas of every node kind built in code, a formula
// file written byte by byte, and the bytes a formula stores.

#include <memory>
#include <string>
#include <vector>

#include "formula/formula.h"
#include "platform/gdi/dc.h"
#include "platform/gdi/surface.h"

namespace formula_fixtures {

using namespace formula;  // NOLINT

// A white picture with a class-library DC on it.
class FormulaCanvas {
public:
    FormulaCanvas(int width, int height);
    ~FormulaCanvas();
    FormulaCanvas(const FormulaCanvas&) = delete;
    FormulaCanvas& operator=(const FormulaCanvas&) = delete;

    CDC* dc() { return &cdc_; }
    platform::gdi::Surface& surface() { return surface_; }
    COLORREF pixel(int x, int y) const;
    // Pixels that are not white.
    int inked(const CRect& r) const;
    bool save_png(const std::string& path) const;

private:
    platform::gdi::Surface surface_;
    platform::gdi::DC gdc_;
    CDC cdc_;
};

// One line with the root text node holding `text` in run 2.
std::unique_ptr<formula::CFormula> text_formula(CDC* dc, const char* text);
// Every node class and kind of the formula library, nested a little.
std::unique_ptr<formula::CFormula> every_kind_formula(CDC* dc);
// x squared with an index, an overline, a root with an index and a fraction.
std::unique_ptr<formula::CFormula> demo_formula(CDC* dc);
// Three lines of ten nodes each.
std::unique_ptr<formula::CFormula> bench_formula(CDC* dc);

// The stored stream of the formula.
std::vector<BYTE> formula_bytes(formula::CFormula& f);
// Reads the bytes into the formula; false on the archive's exception.
bool load_formula_bytes(formula::CFormula& f, const std::vector<BYTE>& bytes);

// The smallest file: one line holding one empty text node made from (20, 30, 55, 65),
// written byte by byte.
std::vector<BYTE> minimal_file();

bool write_file(const std::string& path, const std::vector<BYTE>& bytes);

}  // namespace formula_fixtures
