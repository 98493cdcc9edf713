// Typing into the formula editor: one key handled by the child window and the window painted
// again (background and the whole formula), on a formula of three lines of ten nodes each.
// The goal is 16 ms a key; the key alternates between a letter and Backspace, so the formula
// keeps its size.

#include <benchmark/benchmark.h>

#include <QApplication>

#include "formula/equ_frame.h"
#include "platform/user/keys.h"
#include "platform/user/queue.h"
#include "tests/support/formula_fixtures.h"

namespace {

using namespace formula_fixtures;  // NOLINT
namespace user = platform::user;

void pump() {
    user::MSG msg;
    while (user::PeekMessage(&msg, nullptr, 0, 0, user::PM_REMOVE)) {
        user::TranslateMessage(&msg);
        user::DispatchMessage(&msg);
    }
}

void type_and_repaint(benchmark::State& state) {
    formula::CEquMainFrame* frame = formula::CEquMainFrame::make();
    if (!frame) {
        state.SkipWithError("the editor's frame cannot be made");
        return;
    }
    frame->MoveWindow(0, 0, 1000, 700);
    frame->show_with_child();
    formula::CEquChildWnd* child = frame->children().front();
    child->MDIMaximize();
    {
        FormulaCanvas canvas(8, 8);
        auto f = bench_formula(canvas.dc());
        const std::vector<BYTE> bytes = formula_bytes(*f);
        load_formula_bytes(*child->m_pFormula, bytes);
    }
    // The caret in the middle line's fifth node.
    formula::CFormula& f = *child->m_pFormula;
    f.m_nCurLine = 1;
    f.m_pCurNode = f.GetLine(1)->GetAt(4);
    pump();
    child->UpdateWindow();
    bool letter = true;
    for (auto _ : state) {
        if (letter) {
            child->SendMessage(user::WM_CHAR, 'a', 0);
        } else {
            child->SendMessage(user::WM_KEYDOWN, user::VK_BACK, 0);
        }
        letter = !letter;
        child->UpdateWindow();
    }
    child->set_modified(false);
    frame->DestroyWindow();
    pump();
}

BENCHMARK(type_and_repaint)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
