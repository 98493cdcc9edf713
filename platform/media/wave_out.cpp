#include "platform/media/wave_out.h"

#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <vector>

namespace platform::media {
class WaveOutDevice;
namespace {

std::atomic<std::uint32_t> g_volume{0xFFFFFFFFu};
std::atomic<bool> g_self_paced{true};
std::mutex g_factory_mutex;
WaveSinkFactory g_factory;
std::mutex g_devices_mutex;
std::vector<WaveOutDevice*> g_devices;

bool playable(const WAVEFORMATEX& f) {
    if (f.wFormatTag != WAVE_FORMAT_PCM) return false;
    if (f.nChannels < 1 || f.nChannels > 2) return false;
    if (f.wBitsPerSample != 8 && f.wBitsPerSample != 16) return false;
    if (f.nSamplesPerSec < 1 || f.nSamplesPerSec > 192000) return false;
    if (f.nBlockAlign != f.nChannels * f.wBitsPerSample / 8) return false;
    return f.nAvgBytesPerSec == f.nSamplesPerSec * f.nBlockAlign;
}

// Scales samples by the application's left and right gains.
void apply_volume(std::vector<std::uint8_t>& bytes, const WAVEFORMATEX& f) {
    const std::uint32_t v = g_volume.load();
    if (v == 0xFFFFFFFFu) return;
    const std::uint32_t gain[2] = {v & 0xFFFF, v >> 16};
    const std::size_t sample = f.wBitsPerSample / 8;
    for (std::size_t i = 0, n = 0; i + sample <= bytes.size(); i += sample, ++n) {
        const std::uint32_t g = gain[f.nChannels == 2 ? n % 2 : 0];
        if (sample == 1) {
            const int s = bytes[i] - 128;
            bytes[i] = static_cast<std::uint8_t>(128 + s * static_cast<int>(g) / 65535);
        } else {
            const auto s = static_cast<std::int16_t>(bytes[i] | bytes[i + 1] << 8);
            const auto o = static_cast<std::int16_t>(s * static_cast<std::int64_t>(g) / 65535);
            bytes[i] = static_cast<std::uint8_t>(o);
            bytes[i + 1] = static_cast<std::uint8_t>(static_cast<std::uint16_t>(o) >> 8);
        }
    }
}

class SdlWaveSink : public WaveSink {
public:
    ~SdlWaveSink() override {
        if (device_ != 0) SDL_CloseAudioDevice(device_);
        if (started_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    bool start(const WAVEFORMATEX& f) override {
        format_ = f;
        started_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
        if (started_ && open()) return true;
        // No sound server: the silent driver keeps the timing.
        if (started_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
        SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
        started_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
        return started_ && open();
    }
    void queue(const std::uint8_t* data, std::size_t size) override {
        std::vector<std::uint8_t> bytes(data, data + size);
        apply_volume(bytes, format_);
        if (!bytes.empty())
            SDL_QueueAudio(device_, bytes.data(), static_cast<Uint32>(bytes.size()));
        queued_ += size;
    }
    std::uint64_t played() override { return queued_ - SDL_GetQueuedAudioSize(device_); }
    void clear() override { SDL_ClearQueuedAudio(device_); }
    void pause(bool paused) override { SDL_PauseAudioDevice(device_, paused ? 1 : 0); }

private:
    bool open() {
        SDL_AudioSpec want{};
        want.freq = static_cast<int>(format_.nSamplesPerSec);
        want.format = format_.wBitsPerSample == 8 ? AUDIO_U8 : AUDIO_S16LSB;
        want.channels = static_cast<Uint8>(format_.nChannels);
        want.samples = 1024;
        SDL_AudioSpec have{};
        device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
        if (device_ != 0) SDL_PauseAudioDevice(device_, 0);
        return device_ != 0;
    }
    WAVEFORMATEX format_;
    SDL_AudioDeviceID device_ = 0;
    bool started_ = false;
    std::uint64_t queued_ = 0;
};

}  // namespace

class WaveOutDevice {
public:
    WaveOutDevice(std::unique_ptr<WaveSink> sink, WaveOutCallback callback)
        : sink_(std::move(sink)), callback_(std::move(callback)) {}
    ~WaveOutDevice() { stop_pacer(); }

    void start_pacer() {
        pacer_ = std::thread([this] {
            std::unique_lock lock(pacer_mutex_);
            while (!quit_) {
                pacer_wake_.wait_for(lock, std::chrono::milliseconds(10));
                if (quit_) break;
                lock.unlock();
                poll();
                lock.lock();
            }
        });
    }
    void stop_pacer() {
        if (!pacer_.joinable()) return;
        {
            std::lock_guard lock(pacer_mutex_);
            quit_ = true;
        }
        pacer_wake_.notify_all();
        pacer_.join();
    }

    void notify(std::uint32_t message, WAVEHDR* header) {
        if (callback_) callback_(message, header);
    }

    MMRESULT write(WAVEHDR* h) {
        std::lock_guard lock(mutex_);
        if (!(h->dwFlags & WHDR_PREPARED)) return WAVERR_UNPREPARED;
        h->dwFlags = (h->dwFlags & ~WHDR_DONE) | WHDR_INQUEUE;
        sink_->queue(reinterpret_cast<const std::uint8_t*>(h->lpData), h->dwBufferLength);
        end_ += h->dwBufferLength;
        queue_.push_back({h, end_});
        return MMSYSERR_NOERROR;
    }

    bool playing(const WAVEHDR* h) {
        std::lock_guard lock(mutex_);
        return std::any_of(queue_.begin(), queue_.end(),
                           [&](const Queued& q) { return q.header == h; });
    }
    bool any_queued() {
        std::lock_guard lock(mutex_);
        return !queue_.empty();
    }

    void poll() {
        std::vector<WAVEHDR*> done;
        {
            std::lock_guard lock(mutex_);
            const std::uint64_t played = sink_->played();
            while (!queue_.empty() && queue_.front().end <= played) {
                done.push_back(finish_front());
            }
        }
        for (WAVEHDR* h : done) notify(MM_WOM_DONE, h);
    }

    // Every queued buffer comes back done, in order.
    void reset() {
        std::vector<WAVEHDR*> done;
        {
            std::lock_guard lock(mutex_);
            sink_->clear();
            while (!queue_.empty()) done.push_back(finish_front());
        }
        for (WAVEHDR* h : done) notify(MM_WOM_DONE, h);
    }

    void pause(bool paused) { sink_->pause(paused); }

private:
    struct Queued {
        WAVEHDR* header;
        std::uint64_t end;
    };
    WAVEHDR* finish_front() {
        WAVEHDR* h = queue_.front().header;
        queue_.pop_front();
        h->dwFlags = (h->dwFlags & ~WHDR_INQUEUE) | WHDR_DONE;
        return h;
    }

    std::unique_ptr<WaveSink> sink_;
    WaveOutCallback callback_;
    std::mutex mutex_;
    std::deque<Queued> queue_;
    std::uint64_t end_ = 0;
    std::thread pacer_;
    std::mutex pacer_mutex_;
    std::condition_variable pacer_wake_;
    bool quit_ = false;
};

std::unique_ptr<WaveSink> make_sdl_wave_sink() { return std::make_unique<SdlWaveSink>(); }

void set_wave_sink_factory(WaveSinkFactory factory) {
    std::lock_guard lock(g_factory_mutex);
    g_factory = std::move(factory);
}

std::unique_ptr<WaveSink> make_wave_sink() {
    std::lock_guard lock(g_factory_mutex);
    return g_factory ? g_factory() : make_sdl_wave_sink();
}

void set_wave_out_self_paced(bool on) { g_self_paced = on; }

std::uint32_t waveOutGetNumDevs() { return 1; }

MMRESULT waveOutOpen(HWAVEOUT* out, std::uint32_t device, const WAVEFORMATEX* format,
                     WaveOutCallback callback, std::uint32_t flags) {
    if (device != WAVE_MAPPER && device != 0) return MMSYSERR_BADDEVICEID;
    if (!format) return MMSYSERR_INVALPARAM;
    if (!playable(*format)) return WAVERR_BADFORMAT;
    if (flags & WAVE_FORMAT_QUERY) return MMSYSERR_NOERROR;
    if (!out) return MMSYSERR_INVALPARAM;
    std::unique_ptr<WaveSink> sink = make_wave_sink();
    if (!sink || !sink->start(*format)) return MMSYSERR_NODRIVER;
    auto* dev = new WaveOutDevice(std::move(sink), std::move(callback));
    *out = dev;
    {
        std::lock_guard lock(g_devices_mutex);
        g_devices.push_back(dev);
    }
    dev->notify(MM_WOM_OPEN, nullptr);
    if (g_self_paced) dev->start_pacer();
    return MMSYSERR_NOERROR;
}

MMRESULT waveOutPrepareHeader(HWAVEOUT out, WAVEHDR* header, std::uint32_t size) {
    if (!out) return MMSYSERR_INVALHANDLE;
    if (!header || size < sizeof(WAVEHDR) || (!header->lpData && header->dwBufferLength)) {
        return MMSYSERR_INVALPARAM;
    }
    header->dwFlags |= WHDR_PREPARED;
    return MMSYSERR_NOERROR;
}

MMRESULT waveOutUnprepareHeader(HWAVEOUT out, WAVEHDR* header, std::uint32_t size) {
    if (!out) return MMSYSERR_INVALHANDLE;
    if (!header || size < sizeof(WAVEHDR)) return MMSYSERR_INVALPARAM;
    if (out->playing(header)) return WAVERR_STILLPLAYING;
    header->dwFlags &= ~WHDR_PREPARED;
    return MMSYSERR_NOERROR;
}

MMRESULT waveOutWrite(HWAVEOUT out, WAVEHDR* header, std::uint32_t size) {
    if (!out) return MMSYSERR_INVALHANDLE;
    if (!header || size < sizeof(WAVEHDR)) return MMSYSERR_INVALPARAM;
    const MMRESULT r = out->write(header);
    // A block of nothing is played at once.
    if (r == MMSYSERR_NOERROR && header->dwBufferLength == 0) out->poll();
    return r;
}

MMRESULT waveOutReset(HWAVEOUT out) {
    if (!out) return MMSYSERR_INVALHANDLE;
    out->reset();
    return MMSYSERR_NOERROR;
}

MMRESULT waveOutPause(HWAVEOUT out) {
    if (!out) return MMSYSERR_INVALHANDLE;
    out->pause(true);
    return MMSYSERR_NOERROR;
}

MMRESULT waveOutRestart(HWAVEOUT out) {
    if (!out) return MMSYSERR_INVALHANDLE;
    out->pause(false);
    return MMSYSERR_NOERROR;
}

MMRESULT waveOutClose(HWAVEOUT out) {
    if (!out) return MMSYSERR_INVALHANDLE;
    if (out->any_queued()) return WAVERR_STILLPLAYING;
    out->stop_pacer();
    {
        std::lock_guard lock(g_devices_mutex);
        std::erase(g_devices, out);
    }
    out->notify(MM_WOM_CLOSE, nullptr);
    delete out;
    return MMSYSERR_NOERROR;
}

MMRESULT waveOutGetVolume(HWAVEOUT, std::uint32_t* volume) {
    if (!volume) return MMSYSERR_INVALPARAM;
    *volume = g_volume.load();
    return MMSYSERR_NOERROR;
}

MMRESULT waveOutSetVolume(HWAVEOUT, std::uint32_t volume) {
    g_volume = volume;
    return MMSYSERR_NOERROR;
}

void waveOutPoll(HWAVEOUT out) {
    if (out) out->poll();
}

void poll_wave_out_devices() {
    std::vector<WaveOutDevice*> devices;
    {
        std::lock_guard lock(g_devices_mutex);
        devices = g_devices;
    }
    for (WaveOutDevice* d : devices) d->poll();
}

}  // namespace platform::media
