// A million messages posted to one window and dispatched to its procedure, against the same
// count of bare Qt events posted to an object and delivered. Ours should be no slower.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QEvent>
#include <QObject>
#include <cstdlib>

#include "platform/user/queue.h"
#include "platform/user/window.h"

namespace {

using namespace platform::user;

// Both benchmarks post this many per iteration, so their items-per-second figures can be compared
// directly.
constexpr int kMessages = 1'000'000;
long long g_handled = 0;

// Adds up wParam instead of counting calls; the benchmark sends 1 in each message, so the sum
// equals the number delivered.
LRESULT count_proc(HWND h, UINT m, WPARAM w, LPARAM l) {
    if (m == WM_USER + 1) {
        g_handled += static_cast<long long>(w);
        return 0;
    }
    return DefWindowProc(h, m, w, l);
}

// The lambda runs on the first call only, so repeated benchmark runs share one window and the
// class is registered once.
HWND bench_window() {
    static HWND h = [] {
        WNDCLASSEX wc;
        wc.lpfnWndProc = count_proc;
        wc.lpszClassName = "MessageBench";
        RegisterClassEx(&wc);
        return CreateWindowEx(0, "MessageBench", "", WS_POPUP, 0, 0, 8, 8, nullptr, 0, nullptr,
                              nullptr);
    }();
    return h;
}

void BM_PostAndDispatchMessages(benchmark::State& state) {
    const HWND h = bench_window();
    for (auto _ : state) {
        // Reset per iteration, because the check after the loop compares one batch and not a
        // running total.
        g_handled = 0;
        for (int i = 0; i < kMessages; ++i) PostMessage(h, WM_USER + 1, 1, 0);
        MSG msg;
        while (PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessage(&msg);
        if (g_handled != kMessages) state.SkipWithError("messages lost");
    }
    state.SetItemsProcessed(state.iterations() * kMessages);
}

class Counter : public QObject {
public:
    long long handled = 0;
    bool event(QEvent* e) override {
        // Other event types go to QObject and stay out of the count.
        if (e->type() != QEvent::User) return QObject::event(e);
        ++handled;
        return true;
    }
};

void BM_PostAndDeliverQtEvents(benchmark::State& state) {
    Counter counter;
    for (auto _ : state) {
        counter.handled = 0;
        // postEvent takes ownership of the event, which is why each one comes from new and is not
        // deleted here.
        for (int i = 0; i < kMessages; ++i)
            QCoreApplication::postEvent(&counter, new QEvent(QEvent::User));
        QCoreApplication::sendPostedEvents(&counter, QEvent::User);
        if (counter.handled != kMessages) state.SkipWithError("events lost");
    }
    state.SetItemsProcessed(state.iterations() * kMessages);
}

BENCHMARK(BM_PostAndDispatchMessages)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_PostAndDeliverQtEvents)->Unit(benchmark::kMillisecond)->MinTime(1.0);

}  // namespace

int main(int argc, char** argv) {
    // The final 0 keeps a platform already set in the environment. This must precede QApplication,
    // which reads the variable during construction.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
