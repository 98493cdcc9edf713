/*
 * Puts sample formulas together line by line: add_root opens a line with a text node, add_node and
 * add_matrix hang templates on a run, and settle_tree repeats the layout once the texts are in. An
 * insertion can hand back the index of the run after it, which the next one takes as its starting
 * point, so a line grows from left to right. The two builders at the end return whole formulas,
 * owned by the caller.
 */
#pragma once
// Formulas of the in-line fraction, the big operators, the integrals and the matrix, built in
// code the way the editor inserts them.

#include <memory>

#include "formula/builder.h"
#include "formula/collection.h"
#include "formula/divide2.h"
#include "formula/integrate1.h"
#include "formula/matrix.h"
#include "formula/text.h"
#include "formula_test_util.h"

namespace formula_test {

inline CText* add_root(CFormula& f, CDC* dc, const char* text) {
    auto* line = new CEquations;
    f.AddLine(line);
    const int n = f.GetLineCount();
    // n already counts the new line, so n - 2 is the one before. Its root must be laid out by now:
    // a bottom of 69 puts this root at 129 to 164.
    const int y = n == 1 ? 30 : f.GetLine(n - 2)->GetAt(0)->m_Rect.m_rect.bottom + 60;
    auto* root = new CText(20, y, 55, y + 35, kText);
    line->Add(root);
    line->Renumber();
    set_run_text(root, 2, text, dc);
    root->RelayoutTree();
    return root;
}

// A template after run `prev` of the parent; *next is the run that follows it.
template <typename Node>
Node* add_node(CEquations& line, CEquation* parent, int prev, int kind, const char* follower,
               CDC* dc, int* next = nullptr) {
    const CRect rc = insertion_rect(parent, prev);
    auto* node = new Node(rc.left + 2, rc.top, rc.right + 2, rc.bottom, kind);
    const int n = attach_child(line, parent, node, prev, follower, dc);
    if (next) *next = n;
    return node;
}

// row_lines holds rows + 1 styles and col_lines cols + 1, so 2 x 3 takes 3 and 4; a caller may
// also pass null for both.
inline CMatrix* add_matrix(CEquations& line, CEquation* parent, int prev, int rows, int cols,
                           const int* row_lines, const int* col_lines, const char* follower,
                           CDC* dc, int* next = nullptr) {
    const CRect rc = insertion_rect(parent, prev);
    auto* m = new CMatrix(rc.left + 2, rc.top, rc.right + 2, rc.bottom, kMatrix, rows, cols,
                          row_lines, col_lines);
    const int n = attach_child(line, parent, m, prev, follower, dc);
    if (next) *next = n;
    return m;
}

inline void settle_tree(CEquation* root) {
    // One pass need not settle the positions: in templates_test.cpp a root's index ends at 51
    // after the first layout, then at 52, and stays there.
    for (int i = 0; i < 3; ++i) root->RelayoutTree();
}

// Every kind of the in-line fraction, the big operators, the integrals and the matrix, with
// texts in their positions and a template inside a limit, a denominator and a cell.
inline std::unique_ptr<CFormula> every_new_kind_formula(CDC* dc) {
    auto f = std::make_unique<CFormula>();
    {
        CText* root = add_root(*f, dc, "s=");
        CEquations& line = *f->GetLine(0);
        int run = 2;
        // Counting through the kinds relies on their values being consecutive, with these two at
        // the ends. `run` goes in by value and comes back through the pointer, so each template
        // follows the text behind the last one.
        for (int kind = kSumBoth; kind <= kProductPlain; ++kind) {
            auto* c = add_node<CCollection>(line, root, run, kind, "+", dc, &run);
            set_run_text(c, 2, "x", dc);
            // Run 0 is the upper limit, 1 the lower and 2 the operand; the plain kinds get no
            // limits, and only the two Both kinds get an upper one.
            if (kind != kSumPlain && kind != kProductPlain) set_run_text(c, 1, "i=1", dc);
            if (kind == kSumBoth || kind == kProductBoth) set_run_text(c, 0, "n", dc);
        }
        auto* d = add_node<CDivide2>(line, root, run, kDivide2, "", dc, &run);
        set_run_text(d, 0, "a", dc);
        set_run_text(d, 2, "b", dc);
        // Run 2 of the fraction is its denominator, so this one nests there.
        auto* inner = add_node<CDivide2>(line, d, 2, kDivide2, "c", dc);
        set_run_text(inner, 0, "1", dc);
        set_run_text(inner, 2, "2", dc);
        // The cast holds because the loop's first CCollection went in right behind the root at
        // index 0.
        auto* sum = static_cast<CCollection*>(line.GetAt(1));
        auto* in_limit = add_node<CText>(line, sum, 1, kText, "", dc);
        set_run_text(in_limit, 2, "k", dc);
        settle_tree(root);
    }
    {
        CText* root = add_root(*f, dc, "I=");
        CEquations& line = *f->GetLine(1);
        int run = 2;
        for (int kind = kIntegral; kind <= kContour3; ++kind) {
            auto* i = add_node<CIntegrate>(line, root, run, kind, "+", dc, &run);
            set_run_text(i, 2, "f", dc);
            if (kind == kIntegralLimits) {
                set_run_text(i, 0, "b", dc);
                set_run_text(i, 1, "a", dc);
            }
        }
        for (int kind = kIntegralUnder; kind <= kContour3Under; ++kind) {
            auto* i = add_node<CIntegrate1>(line, root, run, kind, "-", dc, &run);
            set_run_text(i, 2, "g", dc);
            set_run_text(i, 1, "D", dc);
        }
        settle_tree(root);
    }
    {
        CText* root = add_root(*f, dc, "M=");
        CEquations& line = *f->GetLine(2);
        int run = 2;
        // Distinct styles, -1 among them, make a lost sign or a shifted entry visible when the
        // formula is read back.
        const int rows[3] = {0, 1, 2}, cols[4] = {3, -1, 0, 1};
        auto* m = add_matrix(line, root, run, 2, 3, rows, cols, ",", dc, &run);
        const char* cells[6] = {"a", "bb", "c", "d", "e", "fff"};
        for (int i = 0; i < 6; ++i) set_run_text(m, i, cells[i], dc);
        auto* in_cell = add_node<CDivide2>(line, m, 4, kDivide2, "", dc);
        set_run_text(in_cell, 0, "p", dc);
        set_run_text(in_cell, 2, "q", dc);
        const int around[2] = {0, 0};
        auto* one = add_matrix(line, root, run, 1, 1, around, around, "", dc, &run);
        // A 1 x 1 matrix has one cell, so its text goes into run 0 and not into run 2.
        set_run_text(one, 0, "z", dc);
        settle_tree(root);
    }
    return f;
}

// What a page shows: a sum with both limits, a double contour integral and a ruled 2 x 3
// matrix.
inline std::unique_ptr<CFormula> sum_integral_matrix_formula(CDC* dc) {
    auto f = std::make_unique<CFormula>();
    CText* root = add_root(*f, dc, "y=");
    CEquations& line = *f->GetLine(0);
    int run = 2;
    auto* sum = add_node<CCollection>(line, root, run, kSumBoth, "+", dc, &run);
    set_run_text(sum, 0, "n", dc);
    set_run_text(sum, 1, "i=1", dc);
    set_run_text(sum, 2, "x", dc);
    auto* in = add_node<CIntegrate>(line, root, run, kContour2, "=", dc, &run);
    set_run_text(in, 2, "f dS", dc);
    const int rows[3] = {0, 1, 0}, cols[4] = {0, 2, 3, 0};
    auto* m = add_matrix(line, root, run, 2, 3, rows, cols, "", dc, &run);
    const char* cells[6] = {"1", "2", "3", "a", "b", "c"};
    for (int i = 0; i < 6; ++i) set_run_text(m, i, cells[i], dc);
    settle_tree(root);
    return f;
}

}  // namespace formula_test
