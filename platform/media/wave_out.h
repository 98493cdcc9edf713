#pragma once
// The wave-out device of the old multimedia API over our own sinks. One device exists, the
// silent one included; its events go to a callback the caller binds to its window (this
// layer knows no windows). Buffers play in order; a sink tells how many bytes it has played,
// and poll() turns that into MM_WOM_DONE events, so tests drive time through a sink of their
// own and never sleep.

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

namespace platform::media {

using MMRESULT = std::uint32_t;
constexpr MMRESULT MMSYSERR_NOERROR = 0;
constexpr MMRESULT MMSYSERR_ERROR = 1;
constexpr MMRESULT MMSYSERR_BADDEVICEID = 2;
constexpr MMRESULT MMSYSERR_INVALHANDLE = 5;
constexpr MMRESULT MMSYSERR_NODRIVER = 6;
constexpr MMRESULT MMSYSERR_INVALPARAM = 11;
constexpr MMRESULT WAVERR_BADFORMAT = 32;
constexpr MMRESULT WAVERR_STILLPLAYING = 33;
constexpr MMRESULT WAVERR_UNPREPARED = 34;

constexpr std::uint32_t WAVE_MAPPER = 0xFFFFFFFFu;
constexpr std::uint32_t WAVE_FORMAT_QUERY = 0x0001;
constexpr std::uint32_t CALLBACK_WINDOW = 0x00010000;
constexpr std::uint16_t WAVE_FORMAT_PCM = 1;

constexpr std::uint32_t MM_WOM_OPEN = 0x3BB;
constexpr std::uint32_t MM_WOM_CLOSE = 0x3BC;
constexpr std::uint32_t MM_WOM_DONE = 0x3BD;

constexpr std::uint32_t WHDR_DONE = 0x01;
constexpr std::uint32_t WHDR_PREPARED = 0x02;
constexpr std::uint32_t WHDR_BEGINLOOP = 0x04;
constexpr std::uint32_t WHDR_ENDLOOP = 0x08;
constexpr std::uint32_t WHDR_INQUEUE = 0x10;

struct WAVEFORMATEX {
    std::uint16_t wFormatTag = 0;
    std::uint16_t nChannels = 0;
    std::uint32_t nSamplesPerSec = 0;
    std::uint32_t nAvgBytesPerSec = 0;
    std::uint16_t nBlockAlign = 0;
    std::uint16_t wBitsPerSample = 0;
    std::uint16_t cbSize = 0;
};

struct WAVEHDR {
    char* lpData = nullptr;
    std::uint32_t dwBufferLength = 0;
    std::uint32_t dwBytesRecorded = 0;
    std::uintptr_t dwUser = 0;
    std::uint32_t dwFlags = 0;
    std::uint32_t dwLoops = 0;
    WAVEHDR* lpNext = nullptr;
    std::uintptr_t reserved = 0;
};

// Where written bytes go. played() only grows, up to what was queued; clear() drops what
// has not played and counts it as played.
class WaveSink {
public:
    virtual ~WaveSink() = default;
    virtual bool start(const WAVEFORMATEX& format) = 0;
    virtual void queue(const std::uint8_t* data, std::size_t size) = 0;
    virtual std::uint64_t played() = 0;
    virtual void clear() = 0;
    virtual void pause(bool paused) = 0;
};

// The mixer's sink: a stream of the one audio device (the silent dummy driver when no other
// opens), its bytes converted to the device format as they are queued.
std::unique_ptr<WaveSink> make_mixer_wave_sink();

// Makes the sink of every device opened after it (null: the mixer's). For tests.
using WaveSinkFactory = std::function<std::unique_ptr<WaveSink>()>;
void set_wave_sink_factory(WaveSinkFactory factory);
// A sink from the factory, or the mixer's.
std::unique_ptr<WaveSink> make_wave_sink();

// The device's events: MM_WOM_OPEN and MM_WOM_CLOSE with no header, MM_WOM_DONE with it.
// Called from poll(), which runs on the device's pacing thread unless the caller polls.
using WaveOutCallback = std::function<void(std::uint32_t message, WAVEHDR* header)>;

class WaveOutDevice;
using HWAVEOUT = WaveOutDevice*;

std::uint32_t waveOutGetNumDevs();
// A PCM format of 8 or 16 bits, 1 or 2 channels, a rate from 1 to 192,000 and consistent
// block align and byte rate plays; WAVE_FORMAT_QUERY only checks.
MMRESULT waveOutOpen(HWAVEOUT* out, std::uint32_t device, const WAVEFORMATEX* format,
                     WaveOutCallback callback, std::uint32_t flags);
MMRESULT waveOutPrepareHeader(HWAVEOUT out, WAVEHDR* header, std::uint32_t size);
MMRESULT waveOutUnprepareHeader(HWAVEOUT out, WAVEHDR* header, std::uint32_t size);
MMRESULT waveOutWrite(HWAVEOUT out, WAVEHDR* header, std::uint32_t size);
MMRESULT waveOutReset(HWAVEOUT out);
MMRESULT waveOutPause(HWAVEOUT out);
MMRESULT waveOutRestart(HWAVEOUT out);
MMRESULT waveOutClose(HWAVEOUT out);
// Application-wide gains of our mixer: low word left, high word right, 0xFFFF full.
MMRESULT waveOutGetVolume(HWAVEOUT out, std::uint32_t* volume);
MMRESULT waveOutSetVolume(HWAVEOUT out, std::uint32_t volume);

// Delivers the done events of the buffers the sink has played. Any thread.
void waveOutPoll(HWAVEOUT out);
// waveOutPoll of every open device; for tests that pace the devices themselves.
void poll_wave_out_devices();
// Whether the device paces itself from a thread (the mixer's sink) or waits for waveOutPoll.
void set_wave_out_self_paced(bool on);

}  // namespace platform::media
