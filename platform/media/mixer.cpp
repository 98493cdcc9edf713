/*
 * Sums the queued frames of several streams into one 16-bit stereo output, pulled by SDL's audio
 * callback or by the owner through mix. Owners push into a MixStream while the pull takes from it,
 * so each stream has its own lock. The pull takes the mixer's lock first and then a stream's; code
 * that needs both must keep that order. Streams are shared, so a removed one stays valid for its
 * holder but is no longer pulled.
 */
#include "platform/media/mixer.h"

#include <SDL.h>

#include <algorithm>

namespace platform::media {

void MixStream::push(const std::int16_t* frames, std::size_t count) {
    if (count == 0) return;
    std::lock_guard lock(mutex_);
    samples_.insert(samples_.end(), frames, frames + count * kMixChannels);
    pushed_ += count;
}

// Moving played_ up to pushed_ keeps their difference equal to the frames still waiting, here 0.
void MixStream::clear() {
    std::lock_guard lock(mutex_);
    samples_.clear();
    read_ = 0;
    played_ = pushed_;
}

void MixStream::set_paused(bool paused) {
    std::lock_guard lock(mutex_);
    paused_ = paused;
}

bool MixStream::paused() const {
    std::lock_guard lock(mutex_);
    return paused_;
}

std::uint64_t MixStream::pushed() const {
    std::lock_guard lock(mutex_);
    return pushed_;
}

std::uint64_t MixStream::played() const {
    std::lock_guard lock(mutex_);
    return played_;
}

// Adds to sum instead of storing, so streams pile up in it. A stream that runs short leaves the
// rest of sum as it is, which is silence on its part; a paused one keeps its place.
std::size_t MixStream::take(std::int32_t* sum, std::size_t frames) {
    std::lock_guard lock(mutex_);
    if (paused_) return 0;
    const std::size_t n = std::min(frames, (samples_.size() - read_) / kMixChannels);
    const std::int16_t* from = samples_.data() + read_;
    for (std::size_t i = 0; i < n * kMixChannels; ++i) sum[i] += from[i];
    read_ += n * kMixChannels;
    played_ += n;
    // Played samples go once they are the larger part, so a long sound is not copied per pull.
    if (read_ == samples_.size()) {
        samples_.clear();
        read_ = 0;
    } else if (read_ > 65536 && read_ * 2 > samples_.size()) {
        samples_.erase(samples_.begin(), samples_.begin() + static_cast<std::ptrdiff_t>(read_));
        read_ = 0;
    }
    return n;
}

Mixer::~Mixer() {
    // Closing waits for the device's thread, which takes mutex_ in its pull.
    if (device_ != 0) SDL_CloseAudioDevice(device_);
    if (sdl_started_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::shared_ptr<MixStream> Mixer::add() {
    // Opened before mutex_ is taken, so the opening and the pull's lock are not held together.
    if (drives_device_ && !open_device()) return nullptr;
    auto stream = std::make_shared<MixStream>();
    std::lock_guard lock(mutex_);
    streams_.push_back(stream);
    return stream;
}

void Mixer::remove(const std::shared_ptr<MixStream>& stream) {
    std::lock_guard lock(mutex_);
    std::erase(streams_, stream);
}

std::size_t Mixer::stream_count() const {
    std::lock_guard lock(mutex_);
    return streams_.size();
}

void Mixer::mix(std::int16_t* out, std::size_t frames) {
    std::lock_guard lock(mutex_);
    // Starts from zero, so a mixer without streams puts out silence.
    sum_.assign(frames * kMixChannels, 0);
    for (const auto& s : streams_) s->take(sum_.data(), frames);
    const std::int64_t gain[kMixChannels] = {volume_ & 0xFFFF, volume_ >> 16};
    // Gains apply to the wide sum and clamping comes last: two samples of 30000 at a gain of
    // 0x8000 give 30000, not a clipped half. The product needs 64 bits.
    for (std::size_t i = 0; i < sum_.size(); ++i) {
        std::int64_t v = sum_[i];
        if (gain[i % kMixChannels] != 0xFFFF) v = v * gain[i % kMixChannels] / 0xFFFF;
        out[i] = static_cast<std::int16_t>(std::clamp<std::int64_t>(v, -32768, 32767));
    }
}

void Mixer::set_volume(std::uint32_t volume) {
    std::lock_guard lock(mutex_);
    volume_ = volume;
}

std::uint32_t Mixer::volume() const {
    std::lock_guard lock(mutex_);
    return volume_;
}

std::string Mixer::driver() const {
    const char* name = device_ != 0 ? SDL_GetCurrentAudioDriver() : nullptr;
    return name ? name : "";
}

bool Mixer::open_device() {
    std::lock_guard lock(device_mutex_);
    if (device_ != 0) return true;
    // SDL takes a plain function pointer, so the mixer travels through userdata. len is in bytes:
    // 4096 are 1024 frames.
    const auto callback = [](void* self, Uint8* bytes, int len) {
        static_cast<Mixer*>(self)->mix(reinterpret_cast<std::int16_t*>(bytes),
                                       static_cast<std::size_t>(len) / kMixFrameBytes);
    };
    const auto try_open = [&] {
        SDL_AudioSpec want{};
        want.freq = kMixRate;
        want.format = AUDIO_S16SYS;
        want.channels = kMixChannels;
        want.samples = 1024;
        want.callback = callback;
        want.userdata = this;
        SDL_AudioSpec have{};
        // SDL converts to whatever the hardware takes; our streams all stay in one format.
        device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
        return device_ != 0;
    };
    if (!sdl_started_) sdl_started_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (!sdl_started_ || !try_open()) {
        // No sound hardware or server: the silent driver keeps the program's timing.
        if (sdl_started_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
        // SDL picks its driver when the audio subsystem starts, so the hint counts only after the
        // shutdown above and this new start.
        SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
        sdl_started_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
        if (!sdl_started_ || !try_open()) {
            device_ = 0;
            return false;
        }
    }
    // SDL opens a device paused; the pulls begin here.
    SDL_PauseAudioDevice(device_, 0);
    return true;
}

Mixer& audio_mixer() {
    static Mixer mixer(true);
    return mixer;
}

}  // namespace platform::media
