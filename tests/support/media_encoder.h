#pragma once
// Media fixtures encoded through FFmpeg: an MP3 tone and an AVI of solid-colour frames, both
// made by code and small.

#include <cstdint>
#include <string>

namespace test_support {

// `ms` of a 440 Hz mono tone at 22,050 Hz as MP3 at `path`; false when it cannot be written.
bool write_mp3_tone(const std::string& path, int ms);

// `frames` frames of width x height at `fps` as an MJPEG AVI at `path`; frame n is grey n * 20.
bool write_avi(const std::string& path, int width, int height, int frames, int fps);

}  // namespace test_support
