#pragma once
// What the editor's tests share: the soundness of a formula's tree after editing, and the tree
// written out as text so that two formulas compare.

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "formula/formula.h"
#include "formula_test_util.h"

namespace formula_test {

// Every node's links agree with its line: the parent is in the line and lists it, the runs
// it names exist, and no child list holds a node of another line or a freed one.
inline void expect_sound(CFormula& f) {
    for (int i = 0; i < f.GetLineCount(); ++i) {
        CEquations* line = f.GetLine(i);
        std::set<CEquation*> nodes;
        for (int j = 0; j < line->GetSize(); ++j) nodes.insert(line->GetAt(j));
        for (int j = 0; j < line->GetSize(); ++j) {
            CEquation* n = line->GetAt(j);
            EXPECT_EQ(n->m_pParent == nullptr, j == 0) << i << " " << j;
            if (CEquation* p = n->m_pParent) {
                EXPECT_TRUE(nodes.count(p)) << i << " " << j;
                EXPECT_TRUE(p->m_Children.Find(n) != nullptr) << i << " " << j;
                EXPECT_NE(p->Run(n->m_nPrevText), nullptr) << i << " " << j;
                if (n->m_nNextText != -1) {
                    EXPECT_NE(p->Run(n->m_nNextText), nullptr);
                }
            }
            for (POSITION pos = n->m_Children.GetHeadPosition(); pos;) {
                CEquation* c = n->m_Children.GetNext(pos);
                EXPECT_TRUE(nodes.count(c)) << i << " " << j;
                EXPECT_EQ(c->m_pParent, n);
            }
        }
    }
}

// The tree as text: each node's class, parent position, links and run texts, line by line.
inline std::string shape(CFormula& f) {
    std::string out;
    for (int i = 0; i < f.GetLineCount(); ++i) {
        CEquations* line = f.GetLine(i);
        std::map<CEquation*, int> index;
        for (int j = 0; j < line->GetSize(); ++j) index[line->GetAt(j)] = j;
        out += "line " + std::to_string(i) + ":";
        for (int j = 0; j < line->GetSize(); ++j) {
            CEquation* n = line->GetAt(j);
            out += std::string(" [") + n->GetRuntimeClass()->m_lpszClassName + " " +
                   std::to_string(n->m_nKind) + " p" +
                   std::to_string(n->m_pParent ? index[n->m_pParent] : -1) + " " +
                   std::to_string(n->m_nPrevText) + "/" + std::to_string(n->m_nNextText);
            for (int r = 0; r < n->RunCount(); ++r) out += " '" + n->Run(r)->m_strText.str() + "'";
            out += "]";
        }
        out += "\n";
    }
    return out;
}

}  // namespace formula_test
