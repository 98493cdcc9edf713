/*
 * Encodes two small synthetic clips, a sine tone and flat grey pictures, straight to disk through
 * FFmpeg. Both writers drive the same helper in a fixed order: open picks container and encoder,
 * the caller sets the codec fields, start opens the encoder and writes the file header, send
 * passes frames on, and finish drains the encoder and writes the trailer. Frame buffers are
 * allocated after start, and the first failing step turns the result false.
 */
#include "media_encoder.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/opt.h>
}

#include <cmath>

namespace test_support {
namespace {

// Owns the contexts, the packet and the open file for one output with one stream. The stream
// belongs to fmt, so it has no release of its own.
struct Muxer {
    AVFormatContext* fmt = nullptr;
    AVCodecContext* codec = nullptr;
    AVStream* stream = nullptr;
    AVPacket* packet = av_packet_alloc();
    // Also runs after a half-finished open, where some pointers are still null. The file handle
    // lives inside fmt, so it must be closed before fmt is freed.
    ~Muxer() {
        av_packet_free(&packet);
        avcodec_free_context(&codec);
        if (fmt) {
            if (fmt->pb) avio_closep(&fmt->pb);
            avformat_free_context(fmt);
        }
    }
    bool open(const std::string& path, AVCodecID id) {
        // With no format given, FFmpeg chooses the container from the extension of the path.
        if (avformat_alloc_output_context2(&fmt, nullptr, nullptr, path.c_str()) < 0) return false;
        const AVCodec* enc = avcodec_find_encoder(id);
        if (!enc) return false;
        codec = avcodec_alloc_context3(enc);
        stream = avformat_new_stream(fmt, nullptr);
        return codec && stream;
    }
    bool start(const std::string& path) {
        // Some containers want the codec's headers once in the file header instead of in the
        // stream; the encoder must know this before it is opened.
        if (fmt->oformat->flags & AVFMT_GLOBALHEADER) codec->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
        if (avcodec_open2(codec, codec->codec, nullptr) < 0) return false;
        // Copied after opening, when the encoder has filled in its final parameters.
        if (avcodec_parameters_from_context(stream->codecpar, codec) < 0) return false;
        stream->time_base = codec->time_base;
        if (avio_open(&fmt->pb, path.c_str(), AVIO_FLAG_WRITE) < 0) return false;
        return avformat_write_header(fmt, nullptr) >= 0;
    }
    // One frame may yield no packet or several, so everything ready is written before returning. A
    // null frame tells the encoder to give up what it still holds back.
    bool send(AVFrame* frame) {
        if (avcodec_send_frame(codec, frame) < 0) return false;
        while (avcodec_receive_packet(codec, packet) >= 0) {
            // Writing the header may replace the stream's time base, so the timestamps are
            // converted from the codec's units.
            av_packet_rescale_ts(packet, codec->time_base, stream->time_base);
            packet->stream_index = stream->index;
            if (av_interleaved_write_frame(fmt, packet) < 0) return false;
        }
        return true;
    }
    bool finish() { return send(nullptr) && av_write_trailer(fmt) >= 0; }
};

}  // namespace

bool write_mp3_tone(const std::string& path, int ms) {
    Muxer m;
    if (!m.open(path, AV_CODEC_ID_MP3)) return false;
    m.codec->sample_rate = 22050;
    m.codec->sample_fmt =
        m.codec->codec->sample_fmts ? m.codec->codec->sample_fmts[0] : AV_SAMPLE_FMT_S16P;
    AVChannelLayout mono = AV_CHANNEL_LAYOUT_MONO;
    av_channel_layout_copy(&m.codec->ch_layout, &mono);
    m.codec->bit_rate = 32000;
    m.codec->time_base = {1, 22050};
    if (!m.start(path)) return false;
    AVFrame* frame = av_frame_alloc();
    // The encoder sets frame_size when it is opened, so this has to come after start.
    frame->nb_samples = m.codec->frame_size;
    frame->format = m.codec->sample_fmt;
    av_channel_layout_copy(&frame->ch_layout, &m.codec->ch_layout);
    bool ok = av_frame_get_buffer(frame, 0) >= 0;
    // Widened to 64 bits before multiplying. 100 ms gives 2205 samples; the loop sends whole
    // frames, so at 576 samples a frame that makes four, 2304 samples in all.
    const std::int64_t total = std::int64_t{22050} * ms / 1000;
    for (std::int64_t at = 0; ok && at < total; at += frame->nb_samples) {
        // The encoder may still refer to the last buffer; this gives the frame its own copy if so.
        ok = av_frame_make_writable(frame) >= 0;
        for (int i = 0; ok && i < frame->nb_samples; ++i) {
            // The phase comes from the absolute sample number, so the wave runs on without a jump
            // between frames.
            const double s =
                std::sin(2 * 3.14159265358979 * 440.0 * static_cast<double>(at + i) / 22050);
            if (frame->format == AV_SAMPLE_FMT_FLTP) {
                reinterpret_cast<float*>(frame->data[0])[i] = static_cast<float>(s * 0.5);
            } else if (frame->format == AV_SAMPLE_FMT_S32P) {
                reinterpret_cast<std::int32_t*>(frame->data[0])[i] =
                    static_cast<std::int32_t>(s * 1e9);
            } else {
                reinterpret_cast<std::int16_t*>(frame->data[0])[i] =
                    static_cast<std::int16_t>(s * 16000);
            }
        }
        // The time base is one sample, so the timestamp is the number of the frame's first sample.
        frame->pts = at;
        ok = ok && m.send(frame);
    }
    av_frame_free(&frame);
    return ok && m.finish();
}

bool write_avi(const std::string& path, int width, int height, int frames, int fps) {
    Muxer m;
    if (!m.open(path, AV_CODEC_ID_MJPEG)) return false;
    m.codec->width = width;
    m.codec->height = height;
    m.codec->pix_fmt = AV_PIX_FMT_YUVJ420P;
    // One tick per picture, which lets the frame number serve as the timestamp.
    m.codec->time_base = {1, fps};
    m.codec->framerate = {fps, 1};
    if (!m.start(path)) return false;
    AVFrame* frame = av_frame_alloc();
    frame->format = m.codec->pix_fmt;
    frame->width = width;
    frame->height = height;
    bool ok = av_frame_get_buffer(frame, 0) >= 0;
    for (int n = 0; ok && n < frames; ++n) {
        ok = av_frame_make_writable(frame) >= 0;
        for (int y = 0; ok && y < height; ++y) {
            // Rows are linesize bytes apart, which may exceed the width. The grey wraps at 256:
            // frame 12 is 240, frame 13 is 4.
            for (int x = 0; x < width; ++x)
                frame->data[0][y * frame->linesize[0] + x] = static_cast<std::uint8_t>(n * 20);
        }
        // Both chroma planes are half size each way, and 128 is their neutral value, so the
        // picture has no colour.
        for (int p = 1; ok && p < 3; ++p) {
            for (int y = 0; y < height / 2; ++y) {
                for (int x = 0; x < width / 2; ++x)
                    frame->data[p][y * frame->linesize[p] + x] = 128;
            }
        }
        frame->pts = n;
        ok = ok && m.send(frame);
    }
    av_frame_free(&frame);
    return ok && m.finish();
}

}  // namespace test_support
