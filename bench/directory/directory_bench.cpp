// The details view of a folder of 10,000 files filled by the directory control's list
// (search, texts, type names, icons, then a sort by name) against a bare QTreeWidget filled
// with the same 10,000 rows of texts and sorted, in the same run; the counter "ratio" is our
// time over the tree widget's (the goal is 1.5 or less).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <QApplication>
#include <QTreeWidget>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "directory/file_list_ctrl.h"
#include "directory/file_list_model.h"
#include "platform/mfc/afxwin.h"
#include "platform/shell/shell_types.h"
#include "platform/text/qtext.h"

namespace {

using Clock = std::chrono::steady_clock;
namespace user = platform::user;
// Sets both the number of files made and the modulus of their numbering, so the names stay
// distinct only while this value shares no factor with the multiplier 7919.
constexpr int kFiles = 10000;

class Folder {
public:
    Folder() {
        const char* tmp = std::getenv("TMPDIR");
        // An unset or empty TMPDIR falls back to /tmp. mkdtemp replaces the six X's in place, so
        // the path has to sit in a writable string, and dir_ holds the real name afterwards.
        dir_ = std::string(tmp && *tmp ? tmp : "/tmp") + "/directory_bench_XXXXXX";
        if (::mkdtemp(dir_.data()) == nullptr) return;
        const char* kinds[] = {".txt", ".bmp", ".gif", ".wav", ".mid", ".fml", ".jpg", ".dat"};
        for (int i = 0; i < kFiles; ++i) {
            char name[64];
            // 7919 and 10000 have no common factor, so i * 7919 modulo 10000 takes each number
            // once, out of order: i = 1 gives file07919.bmp and i = 2 gives file05838.gif. The
            // later sort by name therefore has work to do.
            std::snprintf(name, sizeof name, "/file%05d%s", (i * 7919) % kFiles, kinds[i % 8]);
            if (std::FILE* f = std::fopen((dir_ + name).c_str(), "wb")) {
                // Sizes run from 0 to 9 bytes, so the size column has differing texts and some
                // files are empty.
                std::fwrite("0123456789", 1, static_cast<std::size_t>(i % 10), f);
                std::fclose(f);
            }
        }
    }
    ~Folder() {
        std::error_code ignored;
        // The error_code overload reports failure without throwing, which matters inside a
        // destructor.
        std::filesystem::remove_all(dir_, ignored);
    }
    const std::string& path() const { return dir_; }

private:
    std::string dir_;
};

const Folder& folder() {
    // Built on the first call and removed at program exit. The benchmark function may be entered
    // several times while the iteration count is being settled, and the files are not written
    // again each time.
    static const Folder f;
    return f;
}

double seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

void BM_DetailsViewOf10000Files(benchmark::State& state) {
    platform::mfc::CWnd host;
    host.CreateEx(0, nullptr, "bench", user::WS_OVERLAPPEDWINDOW, 0, 0, 800, 600, nullptr, 0);
    directory::FileListCtrl list;
    list.Create(user::WS_CHILD | user::WS_VISIBLE, platform::mfc::CRect(0, 0, 780, 560), &host, 1);
    // The rows the tree widget gets: the same texts the list shows.
    std::vector<std::array<QString, 5>> rows;
    // Runs before the clocks start, so the tree widget's share holds no directory reading or text
    // formatting, while the list's share does.
    for (const directory::FileEntry& e :
         directory::enumerate_files(folder().path(), {"*.*"}, false)) {
        rows.push_back({platform::text::to_qstring(e.name),
                        platform::text::to_qstring(directory::size_text(e.size)),
                        platform::text::to_qstring(
                            platform::shell::file_type_name(folder().path() + "/" + e.name)),
                        platform::text::to_qstring(directory::date_text(e.modified)),
                        platform::text::to_qstring(directory::attribute_text(e.attributes))});
    }
    Clock::duration ours{}, theirs{};
    // Both halves run inside each iteration, so the time the library prints is their sum. Only the
    // two clocks tell them apart.
    for (auto _ : state) {
        auto start = Clock::now();
        list.SetListParams(platform::mfc::FALSE, directory::kViewDetails, folder().path(), "*.*",
                           platform::mfc::FALSE);
        list.Fill();
        list.SortColumn(0);
        ours += Clock::now() - start;
        benchmark::DoNotOptimize(list.GetItemCount());

        start = Clock::now();
        QTreeWidget tree;
        tree.setColumnCount(5);
        tree.setHeaderLabels({QStringLiteral("名称"), QStringLiteral("大小"),
                              QStringLiteral("类型"), QStringLiteral("修改时间"),
                              QStringLiteral("属性")});
        QList<QTreeWidgetItem*> items;
        items.reserve(static_cast<qsizetype>(rows.size()));
        for (const auto& r : rows)
            items.append(new QTreeWidgetItem(QStringList{r[0], r[1], r[2], r[3], r[4]}));
        // The tree takes ownership of the items and deletes them when it goes out of scope, after
        // its clock has been read.
        tree.addTopLevelItems(items);
        tree.sortItems(0, Qt::AscendingOrder);
        theirs += Clock::now() - start;
        benchmark::DoNotOptimize(tree.topLevelItemCount());
    }
    // Both sums cover the same iterations, so 3.0 s against 2.0 s gives 1.5 however many there
    // were.
    state.counters["ratio"] = seconds(ours) / seconds(theirs);
    state.counters["files"] = static_cast<double>(list.GetItemCount());
    list.DestroyWindow();
    host.DestroyWindow();
}
BENCHMARK(BM_DetailsViewOf10000Files)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

int main(int argc, char** argv) {
    // Qt picks its platform plugin when the application object is constructed, so this must come
    // first. With offscreen no display is needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
