/*
 * Plays one sound at a time through a single mixer stream, added on first use and kept until
 * destruction. A wave is converted whole before the stream is touched, then replaces whatever was
 * queued. Stopping empties the stream but leaves it open.
 */
#include "platform/media/sound_output.h"

#include <vector>

#include "platform/media/mixer.h"
#include "platform/media/sample_converter.h"

namespace platform::media {

// The mixer is made first, so the program's output goes before it at exit.
SoundOutput::SoundOutput() { (void)audio_mixer(); }

SoundOutput::~SoundOutput() {
    if (stream_) audio_mixer().remove(stream_);
}

bool SoundOutput::open() {
    if (!stream_) stream_ = audio_mixer().add();
    return stream_ != nullptr;
}

bool SoundOutput::play(const WaveData& wave) {
    if (!open()) return false;
    SampleLayout layout;
    layout.is_float = wave.format == WaveData::kFloat;
    layout.bits = wave.bits;
    layout.channels = wave.channels;
    layout.rate = static_cast<int>(wave.sample_rate);
    SampleConverter converter;
    if (!converter.open(layout)) return false;
    std::vector<std::int16_t> frames;
    const std::size_t count = converter.convert(wave.samples.data(), wave.samples.size(), frames);
    std::vector<std::int16_t> tail;
    // The resampler may still hold the last frames of the wave; without this the sound would lose
    // its end.
    const std::size_t tail_count = converter.flush(tail);
    // Cleared only after the layout was accepted, so a wave that cannot be converted leaves the
    // current sound playing.
    stream_->clear();
    stream_->push(frames.data(), count);
    stream_->push(tail.data(), tail_count);
    return true;
}

bool SoundOutput::play_file(const std::string& path) {
    auto wave = read_wave_file(path);
    return wave && play(*wave);
}

void SoundOutput::stop() {
    if (stream_) stream_->clear();
}

std::string SoundOutput::driver() const { return stream_ ? audio_mixer().driver() : ""; }

std::uint32_t SoundOutput::queued_bytes() const {
    if (!stream_) return 0;
    return static_cast<std::uint32_t>((stream_->pushed() - stream_->played()) * kMixFrameBytes);
}

SoundOutput& sound_output() {
    static SoundOutput output;
    return output;
}

}  // namespace platform::media
