/*
 * Plays wave, video and MIDI files by position in time: a play notes a start on the media clock,
 * and the current position is always worked out from that clock, not from what the sound device or
 * decoder has reached. Polling, by a pacer thread per device or by the host, draws the video frame
 * for that position and ends the play when its end is reached. Sound runs beside it on a thread
 * that reads the file through its own demuxer and is joined before the next play starts. A play's
 * notify is called at most once, whichever way the play ends.
 */
#include "platform/media/mci_device.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/imgutils.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

#include <sys/stat.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/base/whole_file.h"
#include "platform/media/midi_synth.h"
#include "platform/media/mixer.h"
#include "platform/media/sample_converter.h"
#include "platform/media/wave_out.h"

namespace platform::media {
namespace {

std::mutex g_clock_mutex;
// An empty function here means the steady clock is used.
std::function<std::uint64_t()> g_clock;
// Read only when a device is constructed, so a change leaves devices that are already open as they
// are.
std::atomic<bool> g_self_paced{true};
std::atomic<std::uint32_t> g_next_id{1};
std::mutex g_devices_mutex;
// Devices that are open now; the constructor adds each one and the destructor removes it.
std::vector<MciDevice*> g_devices;

// A decoder keeps this much sound queued ahead of the device, no more, so a long file is
// neither decoded whole before it plays nor kept in memory.
constexpr std::uint64_t kAheadBytes = std::uint64_t{kMixRate} * kMixFrameBytes / 2;

struct FormatCloser {
    // The call nulls the pointer it is given, which here is only the local copy.
    void operator()(AVFormatContext* f) const { avformat_close_input(&f); }
};
using FormatPtr = std::unique_ptr<AVFormatContext, FormatCloser>;
struct CodecCloser {
    void operator()(AVCodecContext* c) const { avcodec_free_context(&c); }
};
using CodecPtr = std::unique_ptr<AVCodecContext, CodecCloser>;

// Without `probe` the streams are as the container's header gives them: a play starts at
// once instead of after the seconds of samples the probe reads.
FormatPtr open_format(const std::string& path, bool probe = true) {
    // A static initializer runs once even with several threads opening files; the log level it
    // sets holds for the whole process.
    static const bool quiet = [] {
        av_log_set_level(AV_LOG_ERROR);
        return true;
    }();
    (void)quiet;
    AVFormatContext* f = nullptr;
    // On failure libavformat has freed the context and nulled f, so ownership is taken only after
    // this succeeds.
    if (avformat_open_input(&f, path.c_str(), nullptr, nullptr) < 0) return nullptr;
    FormatPtr owned(f);
    // Only the first stream is looked at: with no stream yet, or no codec named for it, the header
    // is not enough and the probe runs even when the caller asked to skip it.
    const bool known = f->nb_streams > 0 && f->streams[0]->codecpar->codec_id != AV_CODEC_ID_NONE;
    if ((probe || !known) && avformat_find_stream_info(f, nullptr) < 0) return nullptr;
    // A play decodes with the codec its open found: the demuxer's own look at the samples (a
    // WAV's for MP3 or S/PDIF frames, megabytes of them) would only delay the first sound.
    if (!probe && known) f->probesize = 32;
    return owned;
}

// The decoder gets its own copy of the parameters, so it does not depend on the container they
// came from staying open. Null means no parameters, no decoder for the codec, or a failed open.
CodecPtr open_codec(const AVCodecParameters* params) {
    if (!params) return nullptr;
    const AVCodec* codec = avcodec_find_decoder(params->codec_id);
    if (!codec) return nullptr;
    CodecPtr c(avcodec_alloc_context3(codec));
    if (!c || avcodec_parameters_to_context(c.get(), params) < 0 ||
        avcodec_open2(c.get(), codec, nullptr) < 0) {
        return nullptr;
    }
    return c;
}

// A negative index means the file has no such stream and gives null; otherwise the index must be
// below nb_streams, which is not checked here.
CodecPtr open_codec(AVFormatContext* f, int stream) {
    if (stream < 0) return nullptr;
    return open_codec(f->streams[stream]->codecpar);
}

}  // namespace

std::string mci_error_text(std::uint32_t error, std::size_t max_chars) {
    const char* text = "Unknown error.";
    switch (error) {
        case 0:
            text = "The specified command was carried out.";
            break;
        case MCIERR_INVALID_DEVICE_NAME:
            text = "The specified device is not open or is not recognized by MCI.";
            break;
        case MCIERR_CANNOT_LOAD_DRIVER:
            text = "The specified device driver cannot be loaded.";
            break;
        case MCIERR_FILE_NOT_FOUND:
            text = "The specified file cannot be found.";
            break;
        case MCIERR_OUTOFRANGE:
            text = "The specified parameter is out of range for the specified command.";
            break;
        case MCIERR_INVALID_FILE:
            text = "The specified file cannot be played on the specified MCI device.";
            break;
        case MCIERR_DEVICE_NOT_READY:
            text = "The device is not ready.";
            break;
        default:
            break;
    }
    std::string s = text;
    // max_chars counts the terminator as well, so 8 turns "Unknown error." into "Unknown". Zero
    // has to return first, since max_chars - 1 would wrap to a huge value.
    if (max_chars == 0) return {};
    if (s.size() > max_chars - 1) s.resize(max_chars - 1);
    return s;
}

void set_media_clock(std::function<std::uint64_t()> clock) {
    std::lock_guard lock(g_clock_mutex);
    g_clock = std::move(clock);
}

std::uint64_t media_clock_ms() {
    {
        // The clock is called with the mutex held, so it must not itself call media_clock_ms() or
        // set_media_clock().
        std::lock_guard lock(g_clock_mutex);
        if (g_clock) return g_clock();
    }
    return static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                          std::chrono::steady_clock::now().time_since_epoch())
                                          .count());
}

void set_mci_self_paced(bool on) { g_self_paced = on; }

void poll_mci_devices() {
    // The list is copied so that poll() runs without g_devices_mutex; a notify called from it may
    // open another device, which takes that mutex.
    std::vector<MciDevice*> devices;
    {
        std::lock_guard lock(g_devices_mutex);
        devices = g_devices;
    }
    for (MciDevice* d : devices) d->poll();
}

// The playback state is guarded by `mutex`. The audio thread never takes that mutex: it uses the
// path, audio_params, synth, timing and sink, which stay unchanged while it runs, and is told to
// end through audio_quit.
struct MciDevice::Impl {
    std::string path;
    // Used for pictures only. The sound thread opens the file again, so seeking in one does not
    // move the other.
    FormatPtr video_format;
    CodecPtr video_codec;
    int audio_stream = -1;
    int video_stream = -1;
    SwsContext* sws = nullptr;
    AVFrame* frame = nullptr;
    AVPacket* packet = nullptr;
    // Time of the last decoded frame, or -1 when the next present() must seek first.
    std::int64_t last_video_ms = -1;
    int width = 0, height = 0;
    AVRational fps{0, 1};
    std::uint64_t duration_ms = 0;

    // Recursive because the notify and frame sinks are called with it held and may call back into
    // the device on the same thread.
    std::recursive_mutex mutex;
    MciTimeFormat format = MciTimeFormat::kMilliseconds;
    MciFrameSink frame_sink;
    MciNotifySink notify;
    bool playing = false;
    bool paused = false;
    // In milliseconds whatever the time format. from_ms and started_at belong together: the
    // position is from_ms plus the clock time since started_at. pos_ms counts only while nothing
    // plays.
    std::uint64_t from_ms = 0, to_ms = 0, started_at = 0, pos_ms = 0;

    // Audio: a decoding thread feeds the sink from the play's start.
    std::unique_ptr<WaveSink> sink;
    std::unique_ptr<MidiSynth> synth;  // a MIDI file, rendered as it plays
    MidiTiming timing;
    std::thread audio;
    std::atomic<bool> audio_quit{false};

    std::thread pacer;
    std::mutex pacer_mutex;
    std::condition_variable pacer_wake;
    bool pacer_quit = false;

    AVCodecParameters* audio_params = nullptr;  // as the open's probe found them

    // The audio thread is joined first, because it still reads audio_params and the sink. A failed
    // open also ends here with some of the pointers null, which the free calls accept.
    ~Impl() {
        stop_audio();
        avcodec_parameters_free(&audio_params);
        if (sws) sws_freeContext(sws);
        av_frame_free(&frame);
        av_packet_free(&packet);
    }

    // At 25 fps frame 50 becomes 50 * 1000 * 1 / 25 = 2000 ms. Without a known frame rate the
    // value is taken as milliseconds even in the frames format.
    std::uint64_t to_time(std::uint32_t v) const {
        if (format == MciTimeFormat::kFrames && fps.num > 0) {
            return static_cast<std::uint64_t>(v) * 1000 * fps.den / fps.num;
        }
        return v;
    }
    std::uint32_t from_time(std::uint64_t ms) const {
        if (format == MciTimeFormat::kFrames && fps.num > 0) {
            return static_cast<std::uint32_t>(ms * fps.num / (1000ull * fps.den));
        }
        return static_cast<std::uint32_t>(std::min<std::uint64_t>(ms, UINT32_MAX));
    }
    std::uint64_t now_ms() const {
        if (!playing) return pos_ms;
        // With from_ms 1000, started_at 5000 and the clock at 5250 the position is 1250. The cap
        // keeps a late poll from reporting a place past the end of the play.
        return std::min(to_ms, from_ms + (media_clock_ms() - started_at));
    }

    std::uint32_t device_id = 0;

    // Ends whatever is running and reports `code` to its notify. With nothing playing it still
    // joins a finished audio thread, which must happen before start_audio() can assign a new one.
    void cut(std::uint32_t code) {
        // Taken before `playing` is cleared, since now_ms() returns the old pos_ms once it is
        // false.
        if (playing) pos_ms = now_ms();
        playing = false;
        stop_audio();
        if (notify) {
            // Moved out and cleared before the call, so it cannot be called twice and the callback
            // finds no notify pending.
            auto n = std::move(notify);
            notify = nullptr;
            n(code, device_id);
        }
    }

    void stop_audio() {
        audio_quit = true;
        // Callers hold the device mutex here; the join can finish because the audio thread never
        // waits for that mutex. wait_for_room() looks at the flag every 5 ms.
        if (audio.joinable()) audio.join();
        audio_quit = false;
        // Cleared only after the join, or the thread could queue another block behind it.
        if (sink) sink->clear();
    }

    // The previous thread must already be joined, as assigning over a joinable std::thread ends
    // the process. If no sink can be started the play goes on silently, still timed by the clock.
    void start_audio(std::uint64_t from, std::uint64_t to) {
        if (audio_stream < 0) return;
        // The sink is made at the first play and kept for later ones. Its format, 16-bit stereo,
        // makes 4 bytes per frame, the factor used wherever the audio threads count bytes.
        if (!sink) {
            WAVEFORMATEX f;
            f.wFormatTag = WAVE_FORMAT_PCM;
            f.nChannels = 2;
            f.nSamplesPerSec = kMixRate;
            f.wBitsPerSample = 16;
            f.nBlockAlign = 4;
            f.nAvgBytesPerSec = kMixRate * 4;
            sink = make_wave_sink();
            if (!sink || !sink->start(f)) {
                sink.reset();
                return;
            }
        }
        if (synth) {
            audio = std::thread([this, from, to] { render_midi(from, to); });
            return;
        }
        audio = std::thread([this, from, to] { decode_audio(from, to); });
    }

    // Waits while the sink holds enough of this play's sound; false once the play is cut.
    bool wait_for_room(std::uint64_t first_played, std::uint64_t queued) {
        // Both sides count bytes since this play began: if the device has played 1000, the thread
        // waits until no more than 1000 + kAheadBytes, half a second more, have been queued. The
        // test comes before queueing, so the last block may go over.
        while (!audio_quit && queued > sink->played() - first_played + kAheadBytes) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return !audio_quit;
    }

    // The song from `from` to `to` ms, rendered a block at a time as the device takes it.
    void render_midi(std::uint64_t from, std::uint64_t to) {
        // The synthesizer is positioned in ticks, so the start time goes through the song's own
        // timing.
        if (!synth->start(timing.tick_at(from))) return;
        const std::uint64_t first_played = sink->played();
        // A span of 500 ms gives kMixRate / 2 frames.
        const std::uint64_t frames = (to - from) * kMixRate / 1000;
        std::vector<std::int16_t> block(1024 * kMixChannels);
        for (std::uint64_t done = 0; done < frames && wait_for_room(first_played, done * 4);) {
            const std::size_t want =
                static_cast<std::size_t>(std::min<std::uint64_t>(1024, frames - done));
            // May give fewer frames than asked; only what came is queued and counted, and none at
            // all ends the song.
            const std::size_t got = synth->render(block.data(), want);
            if (got == 0) break;
            sink->queue(reinterpret_cast<const std::uint8_t*>(block.data()), got * kMixFrameBytes);
            done += got;
        }
    }

    // Runs on the audio thread from a fresh demuxer and decoder, so nothing is left over from an
    // earlier play. Any failure before the loop just ends the thread without sound.
    void decode_audio(std::uint64_t from, std::uint64_t to) {
        FormatPtr f = open_format(path, false);
        // audio_stream was found in the probed open; this unprobed one may list fewer streams.
        if (!f || audio_stream >= static_cast<int>(f->nb_streams)) return;
        CodecPtr c = open_codec(audio_params);
        if (!c) return;
        if (from > 0) {
            // Stream -1 makes the target microseconds, so 1500 ms is 1500000. The seek lands at or
            // before it, and the frames in between are dropped further down.
            av_seek_frame(f.get(), -1, static_cast<std::int64_t>(from) * 1000,
                          AVSEEK_FLAG_BACKWARD);
        }
        SwrContext* swr = nullptr;
        AVChannelLayout out_layout = AV_CHANNEL_LAYOUT_STEREO;
        if (swr_alloc_set_opts2(&swr, &out_layout, AV_SAMPLE_FMT_S16, kMixRate, &c->ch_layout,
                                c->sample_fmt, c->sample_rate, 0, nullptr) < 0 ||
            !full_level_mono(swr, c->ch_layout.nb_channels) || swr_init(swr) < 0) {
            swr_free(&swr);
            return;
        }
        AVPacket* pkt = av_packet_alloc();
        AVFrame* fr = av_frame_alloc();
        const AVRational tb = f->streams[audio_stream]->time_base;
        std::vector<std::uint8_t> out;
        const std::uint64_t first_played = sink->played();
        std::uint64_t queued = 0;
        bool done = false;
        while (!done && !audio_quit && av_read_frame(f.get(), pkt) >= 0) {
            if (pkt->stream_index == audio_stream && avcodec_send_packet(c.get(), pkt) >= 0) {
                while (avcodec_receive_frame(c.get(), fr) >= 0) {
                    const std::int64_t pts = fr->pts == AV_NOPTS_VALUE ? 0 : fr->pts;
                    const auto ms = static_cast<std::uint64_t>(av_rescale_q(pts, tb, {1, 1000}));
                    // The play ends on a frame boundary: the first frame starting at or after `to`
                    // is not heard. The break leaves the inner loop and `done` the outer one,
                    // after the packet is released.
                    if (ms >= to) {
                        done = true;
                        break;
                    }
                    // An upper bound that includes samples the resampler still holds;
                    // swr_convert() then tells how many were really written.
                    const int max = swr_get_out_samples(swr, fr->nb_samples);
                    out.resize(static_cast<std::size_t>(std::max(max, 0)) * 4);
                    std::uint8_t* dst = out.data();
                    const int got = swr_convert(swr, &dst, max,
                                                const_cast<const std::uint8_t**>(fr->extended_data),
                                                fr->nb_samples);
                    // Frames from before the start are converted but not queued. The 1 ms of slack
                    // covers rounding: with `from` at 1001, a frame stamped 1000 is still played.
                    if (got > 0 && ms + 1 >= from) {
                        // False means audio_quit is set, and it stays set until this thread is
                        // joined, so the outer loop ends as well.
                        if (!wait_for_room(first_played, queued)) break;
                        sink->queue(out.data(), static_cast<std::size_t>(got) * 4);
                        queued += static_cast<std::uint64_t>(got) * 4;
                    }
                }
            }
            av_packet_unref(pkt);
        }
        av_frame_free(&fr);
        av_packet_free(&pkt);
        swr_free(&swr);
    }

    static std::unique_ptr<WaveSink> make_wave_sink();

    // The video frame at the position, drawn through the frame sink.
    void present(std::uint64_t at_ms) {
        if (video_stream < 0 || !frame_sink || !video_codec) return;
        AVFormatContext* f = video_format.get();
        const AVRational tb = f->streams[video_stream]->time_base;
        // The frame on show still covers the position: nothing new to draw.
        const std::int64_t frame_ms = fps.num > 0 ? 1000ll * fps.den / fps.num : 0;
        const auto at = static_cast<std::int64_t>(at_ms);
        // At 25 fps a frame lasts 40 ms, so after the frame at 80 a position of 100 draws nothing
        // and 120 reads on.
        if (last_video_ms >= 0 && at >= last_video_ms && at < last_video_ms + frame_ms) return;
        // Only the first picture and a step backwards seek; going forward just decodes on. The
        // flush drops frames the decoder holds from the old place.
        if (last_video_ms < 0 || static_cast<std::int64_t>(at_ms) < last_video_ms) {
            av_seek_frame(f, video_stream,
                          av_rescale_q(static_cast<std::int64_t>(at_ms), {1, 1000}, tb),
                          AVSEEK_FLAG_BACKWARD);
            avcodec_flush_buffers(video_codec.get());
            last_video_ms = -1;
        }
        bool shown = false;
        while (!shown && av_read_frame(f, packet) >= 0) {
            if (packet->stream_index == video_stream &&
                avcodec_send_packet(video_codec.get(), packet) >= 0) {
                while (avcodec_receive_frame(video_codec.get(), frame) >= 0) {
                    const std::int64_t pts = frame->best_effort_timestamp == AV_NOPTS_VALUE
                                                 ? 0
                                                 : frame->best_effort_timestamp;
                    last_video_ms = av_rescale_q(pts, tb, {1, 1000});
                    // Earlier frames are decoded without being drawn, because later ones may be
                    // built from them. The extra 1 ms allows for rounding of the timestamp.
                    if (last_video_ms + 1 >= static_cast<std::int64_t>(at_ms)) {
                        draw(frame);
                        shown = true;
                        break;
                    }
                }
            }
            av_packet_unref(packet);
        }
    }

    void draw(AVFrame* fr) {
        // Keeps the scaler while size and pixel format stay the same, and replaces it when a frame
        // differs.
        sws = sws_getCachedContext(sws, fr->width, fr->height,
                                   static_cast<AVPixelFormat>(fr->format), fr->width, fr->height,
                                   AV_PIX_FMT_BGRA, SWS_BILINEAR, nullptr, nullptr, nullptr);
        if (!sws) return;
        std::vector<std::uint8_t> rgb(static_cast<std::size_t>(fr->width) * fr->height * 4);
        std::uint8_t* dst[1] = {rgb.data()};
        int stride[1] = {fr->width * 4};
        sws_scale(sws, fr->data, fr->linesize, 0, fr->height, dst, stride);
        // The pixels are BGRA, top row first, and live only for this call; a sink that needs them
        // later must copy them.
        frame_sink(rgb.data(), fr->width, fr->height, stride[0]);
    }
};

std::unique_ptr<WaveSink> MciDevice::Impl::make_wave_sink() {
    // Fully qualified, since the plain name would find this member and call itself without end.
    return ::platform::media::make_wave_sink();
}

// Null means failure, with the reason in *error if the caller gave one; success writes 0 there.
// The type is checked before the file, so an unknown type is reported even when the path is
// missing too.
std::unique_ptr<MciDevice> MciDevice::open(const std::string& type, const std::string& path,
                                           std::uint32_t* error) {
    auto fail = [error](std::uint32_t code) {
        if (error) *error = code;
        return std::unique_ptr<MciDevice>();
    };
    const bool wave = type == "waveaudio", video = type == "avivideo" || type == "mpegvideo";
    const bool sequencer = type == "sequencer";
    if (!wave && !video && !sequencer) return fail(MCIERR_INVALID_DEVICE_NAME);
    struct stat st {};
    // A directory or other non-regular file counts as not found.
    if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return fail(MCIERR_FILE_NOT_FOUND);
    auto impl = std::make_unique<Impl>();
    impl->path = path;
    if (sequencer) {
        impl->synth = std::make_unique<MidiSynth>();
        if (const std::uint32_t code = impl->synth->load(path)) return fail(code);
        impl->audio_stream = 0;  // the synthesizer's samples play as the sound
        // The song ends at its last event; the synthesizer's tail after it is cut.
        const auto bytes = platform::base::read_file_start(path, 16u << 20);
        if (!bytes.ok() || !read_midi_timing(bytes.bytes, impl->timing))
            return fail(MCIERR_INVALID_FILE);
        impl->duration_ms = impl->timing.length_ms();
        if (error) *error = 0;
        return std::unique_ptr<MciDevice>(new MciDevice(std::move(impl)));
    }
    FormatPtr f = open_format(path);
    if (!f) return fail(MCIERR_INVALID_FILE);
    impl->audio_stream = av_find_best_stream(f.get(), AVMEDIA_TYPE_AUDIO, -1, -1, nullptr, 0);
    // For waveaudio a video stream is ignored, so a file with no sound is refused below as
    // invalid.
    impl->video_stream =
        wave ? -1 : av_find_best_stream(f.get(), AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
    if (impl->audio_stream < 0 && impl->video_stream < 0) return fail(MCIERR_INVALID_FILE);
    if (impl->audio_stream >= 0) {
        impl->audio_params = avcodec_parameters_alloc();
        // Copied because a file without video has its container closed when this function returns,
        // while each play still needs the parameters.
        avcodec_parameters_copy(impl->audio_params, f->streams[impl->audio_stream]->codecpar);
    }
    // The container's duration is in microseconds.
    if (f->duration > 0) impl->duration_ms = static_cast<std::uint64_t>(f->duration / 1000);
    if (impl->video_stream >= 0) {
        AVStream* vs = f->streams[impl->video_stream];
        impl->width = vs->codecpar->width;
        impl->height = vs->codecpar->height;
        // Falls back to the stream's base rate when no average is known; this rate drives both the
        // frames time format and the frame length in present().
        impl->fps = vs->avg_frame_rate.num > 0 ? vs->avg_frame_rate : vs->r_frame_rate;
        impl->video_codec = open_codec(f.get(), impl->video_stream);
        impl->frame = av_frame_alloc();
        impl->packet = av_packet_alloc();
        // Last in this branch, since `f` is empty afterwards and open_codec() above still needs
        // it.
        impl->video_format = std::move(f);
    } else if (impl->audio_stream >= 0 && impl->duration_ms == 0) {
        AVStream* as = f->streams[impl->audio_stream];
        if (as->duration > 0) {
            // Some containers give a length for the stream only, counted in its own time base.
            impl->duration_ms =
                static_cast<std::uint64_t>(av_rescale_q(as->duration, as->time_base, {1, 1000}));
        }
    }
    if (error) *error = 0;
    std::unique_ptr<MciDevice> device(new MciDevice(std::move(impl)));
    return device;
}

MciDevice::MciDevice(std::unique_ptr<Impl> impl) : impl_(std::move(impl)), id_(g_next_id++) {
    impl_->device_id = id_;
    {
        std::lock_guard lock(g_devices_mutex);
        g_devices.push_back(this);
    }
    if (g_self_paced) {
        Impl* p = impl_.get();
        // Polls about every 10 ms. The lock is let go around poll() so the destructor can set
        // pacer_quit meanwhile, and the flag is checked right after the wait so that no poll
        // follows a request to quit.
        p->pacer = std::thread([this, p] {
            std::unique_lock lock(p->pacer_mutex);
            while (!p->pacer_quit) {
                p->pacer_wake.wait_for(lock, std::chrono::milliseconds(10));
                if (p->pacer_quit) break;
                lock.unlock();
                poll();
                lock.lock();
            }
        });
    }
}

// The order matters: out of the list first, then the pacer is joined, and only then is the device
// mutex taken. poll() needs that mutex, so joining while holding it would deadlock.
MciDevice::~MciDevice() {
    {
        std::lock_guard lock(g_devices_mutex);
        std::erase(g_devices, this);
    }
    if (impl_->pacer.joinable()) {
        {
            std::lock_guard lock(impl_->pacer_mutex);
            impl_->pacer_quit = true;
        }
        impl_->pacer_wake.notify_all();
        impl_->pacer.join();
    }
    std::lock_guard lock(impl_->mutex);
    // Closing cuts a play that is still running.
    impl_->cut(MCI_NOTIFY_ABORTED);
}

bool MciDevice::has_video() const { return impl_->video_stream >= 0; }
int MciDevice::source_width() const { return impl_->width; }
int MciDevice::source_height() const { return impl_->height; }

void MciDevice::set_frame_sink(MciFrameSink sink) {
    std::lock_guard lock(impl_->mutex);
    impl_->frame_sink = std::move(sink);
}

void MciDevice::set_time_format(MciTimeFormat format) {
    std::lock_guard lock(impl_->mutex);
    impl_->format = format;
}

MciTimeFormat MciDevice::time_format() const { return impl_->format; }

std::uint32_t MciDevice::length() const {
    std::lock_guard lock(impl_->mutex);
    return impl_->from_time(impl_->duration_ms);
}

std::uint32_t MciDevice::position() const {
    std::lock_guard lock(impl_->mutex);
    return impl_->from_time(impl_->now_ms());
}

std::uint32_t MciDevice::play(std::uint32_t from, std::uint32_t to, MciNotifySink notify) {
    std::lock_guard lock(impl_->mutex);
    Impl& d = *impl_;
    const std::uint64_t from_ms = d.to_time(from);
    // An end beyond the file is cut to its length: with a duration of 5000, playing 2000 to 9000
    // ends at 5000.
    const std::uint64_t to_ms = std::min(d.to_time(to), d.duration_ms);
    // Refused before cut(), so a bad start leaves the running play and its notify alone.
    if (from_ms > d.duration_ms) return MCIERR_OUTOFRANGE;
    d.cut(MCI_NOTIFY_SUPERSEDED);
    d.from_ms = from_ms;
    // An end before the start makes an empty play: no sound is started, and the next poll()
    // reports it as successful.
    d.to_ms = std::max(from_ms, to_ms);
    d.started_at = media_clock_ms();
    d.playing = true;
    d.paused = false;
    // Stored after cut(), which has just given the old notify its superseded code; stored earlier,
    // the new one would get that code.
    d.notify = std::move(notify);
    if (d.to_ms > d.from_ms) d.start_audio(d.from_ms, d.to_ms);
    // Shows the first picture at once instead of at the next poll.
    d.present(from_ms);
    return 0;
}

std::uint32_t MciDevice::pause() {
    std::lock_guard lock(impl_->mutex);
    // A second pause changes nothing, so the device can still be resumed.
    if (!impl_->playing) return 0;
    // Saves the position resume() starts from. The notify is used up here, so the resumed play
    // ends without calling one.
    impl_->cut(MCI_NOTIFY_ABORTED);
    impl_->paused = true;
    return 0;
}

std::uint32_t MciDevice::resume() {
    std::lock_guard lock(impl_->mutex);
    Impl& d = *impl_;
    if (!d.paused) return 0;
    d.paused = false;
    // The old to_ms still holds, so the play goes on to the end it was first given. The clock
    // start is renewed, which keeps the paused time out of the position.
    d.from_ms = d.pos_ms;
    d.started_at = media_clock_ms();
    d.playing = true;
    if (d.to_ms > d.from_ms) d.start_audio(d.from_ms, d.to_ms);
    return 0;
}

// The position stays where the play was cut; with `paused` cleared, resume() does nothing
// afterwards.
std::uint32_t MciDevice::stop() {
    std::lock_guard lock(impl_->mutex);
    impl_->cut(MCI_NOTIFY_ABORTED);
    impl_->paused = false;
    return 0;
}

std::uint32_t MciDevice::seek(std::uint32_t to) {
    std::lock_guard lock(impl_->mutex);
    Impl& d = *impl_;
    d.cut(MCI_NOTIFY_ABORTED);
    d.paused = false;
    // Set after cut(), which would otherwise overwrite it with the place where the play stopped. A
    // target past the end becomes the end.
    d.pos_ms = std::min(d.to_time(to), d.duration_ms);
    d.present(d.pos_ms);
    return 0;
}

void MciDevice::poll() {
    std::lock_guard lock(impl_->mutex);
    Impl& d = *impl_;
    if (!d.playing) return;
    const std::uint64_t now = d.now_ms();
    // Comes before the end check so that the picture for the final position is drawn too.
    if (d.video_stream >= 0) d.present(now);
    if (now >= d.to_ms) {
        // State is settled before the notify runs, so a callback asking for the position gets the
        // end and one calling play() starts from a stopped device. The audio thread is left to
        // finish and is joined by the next cut().
        d.pos_ms = d.to_ms;
        d.playing = false;
        if (d.notify) {
            auto n = std::move(d.notify);
            d.notify = nullptr;
            n(MCI_NOTIFY_SUCCESSFUL, id_);
        }
    }
}

}  // namespace platform::media
