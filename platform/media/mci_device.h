#pragma once
// The MCI devices the media window drives: open by device type and file with an error code
// and its text, the source size, a video drawn through a frame callback, frames or
// milliseconds as the time format, length and position, play from/to with an end notify that
// is "successful" only when the play reaches its end point (a stop, pause, seek, close or new
// play aborts or supersedes it), pause, resume, stop without rewind, and seek (which stops a
// playing device). Files are decoded through FFmpeg. Time comes from the media clock, which
// tests set, and notifies are delivered by poll(), from the device's pacing thread unless the
// caller polls.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace platform::media {

constexpr std::uint32_t MM_MCINOTIFY = 0x3B9;
constexpr std::uint32_t MCI_NOTIFY_SUCCESSFUL = 1;
constexpr std::uint32_t MCI_NOTIFY_SUPERSEDED = 2;
constexpr std::uint32_t MCI_NOTIFY_ABORTED = 4;
constexpr std::uint32_t MCI_NOTIFY_FAILURE = 8;

constexpr std::uint32_t MCIERR_BASE = 256;
constexpr std::uint32_t MCIERR_INVALID_DEVICE_NAME = MCIERR_BASE + 7;
constexpr std::uint32_t MCIERR_CANNOT_LOAD_DRIVER = MCIERR_BASE + 10;
constexpr std::uint32_t MCIERR_FILE_NOT_FOUND = MCIERR_BASE + 19;
constexpr std::uint32_t MCIERR_OUTOFRANGE = MCIERR_BASE + 26;
constexpr std::uint32_t MCIERR_INVALID_FILE = MCIERR_BASE + 40;
constexpr std::uint32_t MCIERR_DEVICE_NOT_READY = MCIERR_BASE + 20;

enum class MciTimeFormat { kMilliseconds, kFrames };

// The text of an MCI error code (mciGetErrorString), at most max_chars - 1 characters.
std::string mci_error_text(std::uint32_t error, std::size_t max_chars = 100);

// Milliseconds of the media clock. Null: the steady clock.
void set_media_clock(std::function<std::uint64_t()> clock);
std::uint64_t media_clock_ms();
// Whether open devices pace themselves from a thread (default) or wait for poll_mci_devices.
void set_mci_self_paced(bool on);
void poll_mci_devices();

// A video frame: RGB32 rows top-down, stride bytes apart.
using MciFrameSink =
    std::function<void(const std::uint8_t* pixels, int width, int height, int stride)>;
// The end of a play: code and device id. Called from poll().
using MciNotifySink = std::function<void(std::uint32_t code, std::uint32_t device_id)>;

class MciDevice {
public:
    // The device of that type ("waveaudio", "sequencer", "avivideo", "mpegvideo") with the file
    // at `path` (POSIX) as its element; null with the error code when it cannot open.
    static std::unique_ptr<MciDevice> open(const std::string& type, const std::string& path,
                                           std::uint32_t* error);
    virtual ~MciDevice();

    std::uint32_t id() const { return id_; }
    bool has_video() const;
    int source_width() const;
    int source_height() const;
    void set_frame_sink(MciFrameSink sink);
    void set_time_format(MciTimeFormat format);
    MciTimeFormat time_format() const;
    std::uint32_t length() const;    // in the time format
    std::uint32_t position() const;  // in the time format

    // From and to in the time format; to beyond the length is the end. An earlier play still
    // running is superseded.
    std::uint32_t play(std::uint32_t from, std::uint32_t to, MciNotifySink notify);
    std::uint32_t pause();
    std::uint32_t resume();
    std::uint32_t stop();
    std::uint32_t seek(std::uint32_t to);

    // Delivers a notify that is due and the video frame of the position.
    void poll();

    struct Impl;

private:
    explicit MciDevice(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
    std::uint32_t id_ = 0;
};

}  // namespace platform::media
