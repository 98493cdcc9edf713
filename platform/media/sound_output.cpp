#include "platform/media/sound_output.h"

#include <SDL.h>

#include <vector>

namespace platform::media {
namespace {

SDL_AudioFormat sdl_format(const WaveData& w) {
    if (w.format == WaveData::kFloat) return AUDIO_F32LSB;
    switch (w.bits) {
        case 8:
            return AUDIO_U8;
        case 16:
            return AUDIO_S16LSB;
        case 32:
            return AUDIO_S32LSB;
        default:
            return 0;  // 24 bits: widened to 32 first
    }
}

// 24-bit samples as 32-bit ones, which SDL converts.
std::vector<std::uint8_t> widen_24(const std::vector<std::uint8_t>& in) {
    std::vector<std::uint8_t> out;
    out.reserve(in.size() / 3 * 4);
    for (std::size_t i = 0; i + 3 <= in.size(); i += 3) {
        out.insert(out.end(), {0, in[i], in[i + 1], in[i + 2]});
    }
    return out;
}

bool try_open(std::uint32_t& device, SDL_AudioSpec& have) {
    SDL_AudioSpec want{};
    want.freq = 44100;
    want.format = AUDIO_S16SYS;
    want.channels = 2;
    want.samples = 1024;
    device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    return device != 0;
}

}  // namespace

SoundOutput::~SoundOutput() {
    if (device_ != 0) SDL_CloseAudioDevice(device_);
    if (sdl_started_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SoundOutput::open() {
    if (device_ != 0) return true;
    if (!sdl_started_) sdl_started_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    SDL_AudioSpec have{};
    if (!sdl_started_ || !try_open(device_, have)) {
        // No sound hardware or server: the silent driver keeps the program's timing.
        if (sdl_started_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
        SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
        sdl_started_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
        if (!sdl_started_ || !try_open(device_, have)) {
            device_ = 0;
            return false;
        }
    }
    rate_ = have.freq;
    channels_ = have.channels;
    SDL_PauseAudioDevice(device_, 0);
    return true;
}

bool SoundOutput::play(const WaveData& wave) {
    if (!open()) return false;
    std::vector<std::uint8_t> widened;
    const std::vector<std::uint8_t>* data = &wave.samples;
    SDL_AudioFormat from = sdl_format(wave);
    if (wave.format == WaveData::kPcm && wave.bits == 24) {
        widened = widen_24(wave.samples);
        data = &widened;
        from = AUDIO_S32LSB;
    }
    if (from == 0) return false;
    SDL_AudioStream* stream = SDL_NewAudioStream(from, static_cast<Uint8>(wave.channels),
                                                 static_cast<int>(wave.sample_rate), AUDIO_S16SYS,
                                                 static_cast<Uint8>(channels_), rate_);
    if (!stream) return false;
    std::vector<std::uint8_t> out;
    bool ok = SDL_AudioStreamPut(stream, data->data(), static_cast<int>(data->size())) == 0 &&
              SDL_AudioStreamFlush(stream) == 0;
    if (ok) {
        out.resize(static_cast<std::size_t>(SDL_AudioStreamAvailable(stream)));
        int got = SDL_AudioStreamGet(stream, out.data(), static_cast<int>(out.size()));
        ok = got >= 0;
        if (ok) out.resize(static_cast<std::size_t>(got));
    }
    SDL_FreeAudioStream(stream);
    if (!ok) return false;
    SDL_ClearQueuedAudio(device_);
    return out.empty() || SDL_QueueAudio(device_, out.data(), static_cast<Uint32>(out.size())) == 0;
}

bool SoundOutput::play_file(const std::string& path) {
    auto wave = read_wave_file(path);
    return wave && play(*wave);
}

void SoundOutput::stop() {
    if (device_ != 0) SDL_ClearQueuedAudio(device_);
}

std::string SoundOutput::driver() const {
    const char* name = device_ != 0 ? SDL_GetCurrentAudioDriver() : nullptr;
    return name ? name : "";
}

std::uint32_t SoundOutput::queued_bytes() const {
    return device_ != 0 ? SDL_GetQueuedAudioSize(device_) : 0;
}

SoundOutput& sound_output() {
    static SoundOutput output;
    return output;
}

}  // namespace platform::media
