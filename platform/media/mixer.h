#pragma once
// Our own small mixer: every sound of the program (wave-out blocks, the MCI devices' decoders,
// the synthesizer, sndPlaySound) is a stream of frames in the one device format, and the
// audio device's callback pulls them all, sums them with saturation and applies the
// application-wide left and right gains. The device opens on the first stream and stays open
// until the program ends: reopening it for every short sound of a page would cost each sound
// the device's start-up time. When no audio device opens, SDL's silent dummy driver takes over
// and pulls in real time, so every stream still drains at its playing speed.

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace platform::media {

// The device format every stream is converted to, once, before it is queued.
constexpr int kMixRate = 44100;
constexpr int kMixChannels = 2;  // interleaved 16-bit stereo frames
constexpr std::size_t kMixFrameBytes = 4;

// One source of the mix. Its owner pushes frames; the device's pull takes them in order.
class MixStream {
public:
    // `count` interleaved stereo frames.
    void push(const std::int16_t* frames, std::size_t count);
    // Drops what has not played yet; it counts as played.
    void clear();
    // A paused stream keeps its frames and is skipped by the pull.
    void set_paused(bool paused);
    bool paused() const;
    // Frames pushed since the stream was made, and of those the frames played (or dropped).
    std::uint64_t pushed() const;
    std::uint64_t played() const;

private:
    friend class Mixer;
    // Adds up to `frames` frames into `sum` (two ints a frame); the number taken.
    std::size_t take(std::int32_t* sum, std::size_t frames);

    mutable std::mutex mutex_;
    std::vector<std::int16_t> samples_;
    std::size_t read_ = 0;  // in samples
    std::uint64_t pushed_ = 0, played_ = 0;
    bool paused_ = false;
};

class Mixer {
public:
    // A mixer with no device behind it: its owner pulls it through mix(). For tests.
    Mixer() = default;
    ~Mixer();
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;

    // A new stream in the mix; null when this mixer drives a device and not even the silent
    // driver opens.
    std::shared_ptr<MixStream> add();
    void remove(const std::shared_ptr<MixStream>& stream);
    std::size_t stream_count() const;

    // Sums every stream into `frames` interleaved stereo frames of `out`, with the gains.
    void mix(std::int16_t* out, std::size_t frames);

    // Low word the left gain, high word the right one, 0xFFFF full (waveOutSetVolume's word).
    void set_volume(std::uint32_t volume);
    std::uint32_t volume() const;

    // The driver of the device ("dummy" on the silent fallback); empty while none is open.
    std::string driver() const;

private:
    friend Mixer& audio_mixer();
    explicit Mixer(bool drives_device) : drives_device_(drives_device) {}
    bool open_device();

    const bool drives_device_ = false;
    std::atomic<std::uint32_t> device_{0};
    bool sdl_started_ = false;
    mutable std::mutex mutex_;  // the streams and the gains; the pull holds it while it mixes
    std::vector<std::shared_ptr<MixStream>> streams_;
    std::vector<std::int32_t> sum_;
    std::uint32_t volume_ = 0xFFFFFFFFu;
    std::mutex device_mutex_;  // opening the device
};

// The program's one mixer, on the SDL audio device.
Mixer& audio_mixer();

}  // namespace platform::media
