// The page editor on a page of 3,071 bytes and 50 elements: the layout alone, a whole paint
// (layout and drawing through the off-screen bitmap onto the window), and a keystroke in the
// middle of the page until its row shows the new character.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <string>

#include "hypertext/htedit.h"
#include "platform/user/keys.h"

namespace {

// Runs of two fonts, edit boxes, boxes and a choice, cut to 3,071 bytes.
std::string bench_page() {
    std::string page;
    int elements = 0;
    for (int i = 0; elements < 50; ++i) {
        page += i % 2 ? "<Font('Arial',16)>" : "<Font('宋体',20,0,1,0)>";
        page += "Words of a page in the editor, 中文的字 and more words " + std::to_string(i);
        page += i % 2 ? "</Font>" : "</Font>\\n";
        ++elements;
        if (i % 5 == 0) {
            page += "<Edit(60,20,'',0,0,0)><Check(1)>";
            elements += 2;
        }
        if (i % 9 == 0) {
            page += "<Choice(1,2)><Check(100)><Check(101)>";
            elements += 3;
        }
    }
    while (page.size() < 3071) page.insert(page.rfind('<'), "x");
    return page.substr(0, 3071);
}

struct Editor {
    CWnd host;
    CHTEdit editor;
    Editor() {
        host.CreateEx(0, nullptr, "bench", platform::user::WS_POPUP | platform::user::WS_VISIBLE, 0,
                      0, 640, 480, nullptr, 0);
        editor.Edit(host.m_hWnd, CRect(0, 0, 640, 480), 0xFF0000, bench_page().c_str(), 0, 2, 1.0);
    }
};

void layout(benchmark::State& state) {
    Editor e;
    for (auto _ : state) {
        e.editor.SetRow();
        benchmark::DoNotOptimize(e.editor.GetWinHeight());
    }
}
BENCHMARK(layout)->Unit(benchmark::kMicrosecond);

void paint(benchmark::State& state) {
    Editor e;
    platform::mfc::CClientDC dc(&e.editor);
    for (auto _ : state) {
        e.editor.SetRow();
        e.editor.DrawMyList(&dc, e.editor.m_pList, e.editor.m_Row, CRect(e.editor.m_rcClient));
    }
}
BENCHMARK(paint)->Unit(benchmark::kMicrosecond);

void keystroke(benchmark::State& state) {
    Editor e;
    const int middle = e.editor.element_count() / 2;
    e.editor.SetFocus();
    for (auto _ : state) {
        e.editor.m_Caret = {middle, 1, 0};
        e.editor.m_SelAnchor = e.editor.m_SelEnd = e.editor.m_Caret;
        e.editor.SendMessage(platform::user::WM_CHAR, 'a', 1);
        e.editor.UpdateWindow();
        state.PauseTiming();
        e.editor.SendMessage(platform::user::WM_KEYDOWN, platform::user::VK_BACK, 1);
        e.editor.UpdateWindow();
        state.ResumeTiming();
    }
}
BENCHMARK(keystroke)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
