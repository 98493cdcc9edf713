// The time from a play of a WAV or an MP3 to the first audio buffer the device hands on.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <thread>

#include "platform/media/mci_device.h"
#include "platform/media/wave_out.h"
#include "tests/support/media_encoder.h"
#include "tests/support/wave_writer.h"

namespace {

using Clock = std::chrono::steady_clock;
// Steady-clock time of the first buffer of the current play; 0 means none has arrived yet.
std::atomic<std::int64_t> g_first_queue_ns{0};

// Stands in for the audio output: it accepts any format, drops the samples and reports nothing
// played, so no sound hardware enters the timing.
struct TimingSink : platform::media::WaveSink {
    bool start(const platform::media::WAVEFORMATEX&) override { return true; }
    void queue(const std::uint8_t*, std::size_t n) override {
        std::int64_t zero = 0;
        // Empty buffers do not count. The exchange succeeds only while the stamp is 0, so later
        // buffers leave the first time alone.
        if (n)
            g_first_queue_ns.compare_exchange_strong(zero, Clock::now().time_since_epoch().count());
    }
    std::uint64_t played() override { return 0; }
    void clear() override {}
    void pause(bool) override {}
};

// Writes the named file on first request and returns its path; later requests find it on disk. The
// process id in the folder name keeps simultaneous runs apart.
std::string fixture(const char* name) {
    // A folder of this run's own, removed at exit.
    static const struct Folder {
        std::filesystem::path path =
            std::filesystem::temp_directory_path() / ("media-bench-" + std::to_string(::getpid()));
        Folder() { std::filesystem::create_directories(path); }
        ~Folder() {
            // With an error code, a failed removal does not throw out of the destructor, which
            // would end the program.
            std::error_code ec;
            std::filesystem::remove_all(path, ec);
        }
    } folder;
    const std::filesystem::path& dir = folder.path;
    const auto path = (dir / name).string();
    if (std::filesystem::exists(path)) return path;
    if (std::string(name).ends_with(".mp3")) {
        test_support::write_mp3_tone(path, 10000);
    } else {
        const auto bytes = test_support::write_wave(test_support::wave_tone(2, 44100, 16, 10000));
        // The temporary stream closes at the end of this statement, so the file is complete before
        // its path is returned.
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()),
                   static_cast<std::streamsize>(bytes.size()));
    }
    return path;
}

void start_latency(benchmark::State& state, const char* type, const char* name) {
    // The sink factory and pacing are set before the device is opened.
    platform::media::set_wave_sink_factory([] { return std::make_unique<TimingSink>(); });
    platform::media::set_mci_self_paced(false);
    std::uint32_t error = 0;
    auto device = platform::media::MciDevice::open(type, fixture(name), &error);
    if (!device) {
        state.SkipWithError("the fixture does not open");
        return;
    }
    double worst = 0;
    for (auto _ : state) {
        // Cleared before play; a stamp left from the previous iteration would end the wait at
        // once.
        g_first_queue_ns = 0;
        const auto start = Clock::now();
        device->play(0, device->length(), nullptr);
        while (g_first_queue_ns == 0) std::this_thread::yield();
        // Both counts are steady-clock ticks, taken as nanoseconds: a difference of 3,500,000 is
        // 3.5 ms.
        const double ms =
            static_cast<double>(g_first_queue_ns - start.time_since_epoch().count()) / 1e6;
        // The slowest start is kept because an average would hide it.
        worst = std::max(worst, ms);
        device->stop();
    }
    state.counters["worst_ms"] = worst;
    // The device goes before the sink factory is withdrawn.
    device.reset();
    platform::media::set_wave_sink_factory(nullptr);
}

void BM_WavePlayToFirstBuffer(benchmark::State& s) { start_latency(s, "waveaudio", "tone.wav"); }
void BM_Mp3PlayToFirstBuffer(benchmark::State& s) { start_latency(s, "mpegvideo", "tone.mp3"); }
// The fixed count makes worst_ms the worst of 20 plays, however long each takes.
BENCHMARK(BM_WavePlayToFirstBuffer)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_Mp3PlayToFirstBuffer)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace

BENCHMARK_MAIN();
