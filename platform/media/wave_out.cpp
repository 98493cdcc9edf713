/*
 * Plays caller-owned buffers in order and reports each as done once the sink has played its last
 * byte. A write hands the bytes to the sink and remembers the header with its end position in the
 * byte stream. Polling, from the pacing thread or the caller, compares those ends with the sink's
 * played count and sends the events. The mixer's sink works that count back from device frames to
 * input bytes. A device closes only with an empty queue, so its buffers must have finished or been
 * reset first.
 */
#include "platform/media/wave_out.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <vector>

#include "platform/media/mixer.h"
#include "platform/media/sample_converter.h"

namespace platform::media {
class WaveOutDevice;
namespace {

// Read once, when a device opens; a later change leaves open devices as they are.
std::atomic<bool> g_self_paced{true};
std::mutex g_factory_mutex;
WaveSinkFactory g_factory;
std::mutex g_devices_mutex;
std::vector<WaveOutDevice*> g_devices;

// The derived fields must agree with the basic ones: 44,100 Hz 16-bit stereo needs a block align
// of 2 * 16 / 8 = 4 and a byte rate of 176,400.
bool playable(const WAVEFORMATEX& f) {
    if (f.wFormatTag != WAVE_FORMAT_PCM) return false;
    if (f.nChannels < 1 || f.nChannels > 2) return false;
    if (f.wBitsPerSample != 8 && f.wBitsPerSample != 16) return false;
    if (f.nSamplesPerSec < 1 || f.nSamplesPerSec > 192000) return false;
    if (f.nBlockAlign != f.nChannels * f.wBitsPerSample / 8) return false;
    return f.nAvgBytesPerSec == f.nSamplesPerSec * f.nBlockAlign;
}

// A stream of the mixer. The bytes are converted to the device format as they are queued;
// played() maps the frames the device has taken back onto the bytes written, exactly at the
// end of every queued piece, so a block is done only when its last frame has played.
class MixerSink : public WaveSink {
public:
    ~MixerSink() override {
        if (stream_) audio_mixer().remove(stream_);
    }
    bool start(const WAVEFORMATEX& f) override {
        SampleLayout layout;
        layout.bits = f.wBitsPerSample;
        layout.channels = f.nChannels;
        layout.rate = static_cast<int>(f.nSamplesPerSec);
        if (!converter_.open(layout)) return false;
        stream_ = audio_mixer().add();
        return stream_ != nullptr;
    }
    void queue(const std::uint8_t* data, std::size_t size) override {
        // Held over both the conversion and the push, so the pieces stand in the same order as
        // their frames in the stream.
        std::lock_guard lock(mutex_);
        const std::size_t frames = converter_.convert(data, size, converted_);
        stream_->push(converted_.data(), frames);
        const std::uint64_t in_end = queued_ + size;
        // Ties a range of input bytes to the range of device frames it became. A piece may have no
        // frames when the resampler holds them all back; it then ends where the piece before it
        // ended.
        pieces_.push_back({queued_, in_end, out_end_, out_end_ + frames});
        queued_ = in_end;
        out_end_ += frames;
    }
    std::uint64_t played() override {
        std::lock_guard lock(mutex_);
        const std::uint64_t taken = stream_->played();
        // Finished pieces set played_ to their exact input end, so rounding in the proportion
        // below never adds up.
        while (!pieces_.empty() && pieces_.front().out_end <= taken) {
            played_ = pieces_.front().in_end;
            pieces_.pop_front();
        }
        // Past this test out_begin < taken < out_end, so the divisor below is not zero.
        if (pieces_.empty() || taken <= pieces_.front().out_begin) return played_;
        // Part of a piece: in proportion, never its end.
        const Piece& p = pieces_.front();
        // With bytes 0 to 1000 turned into frames 0 to 500, 250 frames taken give 250 * 1000 / 500
        // = byte 500.
        const std::uint64_t part =
            (taken - p.out_begin) * (p.in_end - p.in_begin) / (p.out_end - p.out_begin);
        return std::max(played_, std::min(p.in_begin + part, p.in_end - 1));
    }
    void clear() override {
        std::lock_guard lock(mutex_);
        stream_->clear();
        converter_.reset();
        pieces_.clear();
        // The byte total keeps running after a clear, in step with the device's end_, so later
        // buffers still compare correctly.
        played_ = queued_;
    }
    void pause(bool paused) override { stream_->set_paused(paused); }

private:
    struct Piece {
        std::uint64_t in_begin, in_end, out_begin, out_end;
    };
    std::mutex mutex_;
    SampleConverter converter_;
    std::shared_ptr<MixStream> stream_;
    std::vector<std::int16_t> converted_;
    std::deque<Piece> pieces_;
    std::uint64_t queued_ = 0, played_ = 0, out_end_ = 0;
};

}  // namespace

// Owns the sink and the callback but not the headers, which belong to the caller and must stay
// valid while queued. mutex_ keeps the queue and the sink's byte count in agreement; pacer_mutex_
// guards only quit_.
class WaveOutDevice {
public:
    WaveOutDevice(std::unique_ptr<WaveSink> sink, WaveOutCallback callback)
        : sink_(std::move(sink)), callback_(std::move(callback)) {}
    ~WaveOutDevice() { stop_pacer(); }

    void start_pacer() {
        pacer_ = std::thread([this] {
            std::unique_lock lock(pacer_mutex_);
            while (!quit_) {
                // Polls about every 10 ms; stop_pacer() cuts the wait short.
                pacer_wake_.wait_for(lock, std::chrono::milliseconds(10));
                if (quit_) break;
                // Released during the poll, so that callbacks do not run under the lock and
                // stop_pacer() can set quit_ meanwhile.
                lock.unlock();
                poll();
                lock.lock();
            }
        });
    }
    void stop_pacer() {
        // Nothing to stop when the caller polls, or when closing has already joined the thread
        // before the destructor runs.
        if (!pacer_.joinable()) return;
        {
            std::lock_guard lock(pacer_mutex_);
            quit_ = true;
        }
        pacer_wake_.notify_all();
        // Waits for a poll in progress, its callbacks included, so this must not be called on the
        // pacing thread itself.
        pacer_.join();
    }

    void notify(std::uint32_t message, WAVEHDR* header) {
        if (callback_) callback_(message, header);
    }

    MMRESULT write(WAVEHDR* h) {
        std::lock_guard lock(mutex_);
        if (!(h->dwFlags & WHDR_PREPARED)) return WAVERR_UNPREPARED;
        // A header that has come back may be written again; its old done mark must go first.
        h->dwFlags = (h->dwFlags & ~WHDR_DONE) | WHDR_INQUEUE;
        sink_->queue(reinterpret_cast<const std::uint8_t*>(h->lpData), h->dwBufferLength);
        end_ += h->dwBufferLength;
        // The end counts bytes since opening. Two buffers of 1000 bytes end at 1000 and 2000, so a
        // played count of 1500 finishes only the first.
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
        // Headers are collected under the lock and reported after it is released, because a
        // callback may write the next buffer, which takes the same non-recursive mutex.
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
            // Sink and queue are emptied under one lock, so no write can land between the two.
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
        // WHDR_PREPARED stays set, so the buffer can be queued again without being prepared anew.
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

std::unique_ptr<WaveSink> make_mixer_wave_sink() { return std::make_unique<MixerSink>(); }

void set_wave_sink_factory(WaveSinkFactory factory) {
    std::lock_guard lock(g_factory_mutex);
    g_factory = std::move(factory);
}

std::unique_ptr<WaveSink> make_wave_sink() {
    // The factory runs with this lock held, so it must not call set_wave_sink_factory() or
    // make_wave_sink().
    std::lock_guard lock(g_factory_mutex);
    return g_factory ? g_factory() : make_mixer_wave_sink();
}

void set_wave_out_self_paced(bool on) { g_self_paced = on; }

std::uint32_t waveOutGetNumDevs() { return 1; }

MMRESULT waveOutOpen(HWAVEOUT* out, std::uint32_t device, const WAVEFORMATEX* format,
                     WaveOutCallback callback, std::uint32_t flags) {
    if (device != WAVE_MAPPER && device != 0) return MMSYSERR_BADDEVICEID;
    if (!format) return MMSYSERR_INVALPARAM;
    if (!playable(*format)) return WAVERR_BADFORMAT;
    // Comes before the check of `out`, so a query may pass a null handle pointer.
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
    // Sent on the caller's thread before the pacing thread starts, with *out already set, so the
    // callback can use the handle.
    dev->notify(MM_WOM_OPEN, nullptr);
    if (g_self_paced) dev->start_pacer();
    return MMSYSERR_NOERROR;
}

MMRESULT waveOutPrepareHeader(HWAVEOUT out, WAVEHDR* header, std::uint32_t size) {
    if (!out) return MMSYSERR_INVALHANDLE;
    // Null data is accepted only for a buffer of length zero.
    if (!header || size < sizeof(WAVEHDR) || (!header->lpData && header->dwBufferLength)) {
        return MMSYSERR_INVALPARAM;
    }
    header->dwFlags |= WHDR_PREPARED;
    return MMSYSERR_NOERROR;
}

MMRESULT waveOutUnprepareHeader(HWAVEOUT out, WAVEHDR* header, std::uint32_t size) {
    if (!out) return MMSYSERR_INVALHANDLE;
    if (!header || size < sizeof(WAVEHDR)) return MMSYSERR_INVALPARAM;
    // Goes by the device's queue, not by the header's flags, which the caller could have changed.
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
    // The thread must end before the device is deleted, since it polls through the device's own
    // pointer.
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
    *volume = audio_mixer().volume();
    return MMSYSERR_NOERROR;
}

MMRESULT waveOutSetVolume(HWAVEOUT, std::uint32_t volume) {
    audio_mixer().set_volume(volume);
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
    // Runs on a copy with the list unlocked, so a callback that opens another device can take
    // g_devices_mutex.
    for (WaveOutDevice* d : devices) d->poll();
}

}  // namespace platform::media
