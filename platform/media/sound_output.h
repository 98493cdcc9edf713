// The sounds of event programs (sndPlaySound's SND_ASYNC): one stream of our mixer. When no
// device opens, SDL's silent dummy driver takes over, paced in real time, so playing never
// fails for want of hardware.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/media/wave_file.h"

namespace platform::media {

class MixStream;

class SoundOutput {
public:
    SoundOutput();
    ~SoundOutput();
    SoundOutput(const SoundOutput&) = delete;
    SoundOutput& operator=(const SoundOutput&) = delete;

    // Opens the device on first use; false only when even the dummy driver fails.
    bool open();
    // Cuts any sound still playing and starts `wave` without waiting. False when the wave
    // cannot be converted or no device opens.
    bool play(const WaveData& wave);
    // The file at `path` (POSIX, UTF-8).
    bool play_file(const std::string& path);
    void stop();

    bool is_open() const { return stream_ != nullptr; }
    // The driver in use ("dummy" on the silent fallback); empty while closed.
    std::string driver() const;
    // Bytes in the device format queued and not yet played.
    std::uint32_t queued_bytes() const;

private:
    std::shared_ptr<MixStream> stream_;
};

// The program's one output.
SoundOutput& sound_output();

}  // namespace platform::media
