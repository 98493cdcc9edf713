#include "platform/gdi/jpeg.h"

#include <algorithm>
#include <bit>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <new>
#include <utility>
#include <vector>

// jpeglib.h needs FILE and size_t declared first.
#include <jerror.h>
#include <jpeglib.h>

namespace platform::gdi {
namespace {

constexpr JDIMENSION kMaxSide = 16384;
constexpr std::uint64_t kMaxPixels = std::uint64_t{1} << 26;
// For libjpeg's own buffers, such as a progressive picture's coefficients.
constexpr long kMaxWorkMemory = 512L << 20;
// Each scan of a progressive picture is a pass over all its coefficients; a forged file with
// thousands of tiny scans would take minutes.
constexpr int kMaxScans = 1000;

// libjpeg reports fatal errors through error_exit, which must not return; we jump back to
// run_decoder. Nothing with a destructor lives in the frames the jump leaves.
struct Decoder {
    jpeg_decompress_struct cinfo;
    jpeg_error_mgr err;  // libjpeg hands us cinfo.err; we find Decoder from cinfo
    jpeg_progress_mgr progress;
    std::jmp_buf jump;
    bool image_complete;
    char message[JMSG_LENGTH_MAX];
};

Decoder* decoder_of(j_common_ptr cinfo) {
    return reinterpret_cast<Decoder*>(reinterpret_cast<char*>(cinfo) - offsetof(Decoder, cinfo));
}

[[noreturn]] void fail_with(Decoder* d, const char* message) {
    std::snprintf(d->message, sizeof d->message, "%s", message);
    std::longjmp(d->jump, 1);
}

[[noreturn]] void on_error_exit(j_common_ptr cinfo) {
    Decoder* d = decoder_of(cinfo);
    (*cinfo->err->format_message)(cinfo, d->message);
    std::longjmp(d->jump, 1);
}

void on_emit_message(j_common_ptr cinfo, int level) {
    // Warnings about corrupt data are common in pictures that show fine; running out of
    // data before the last row is not: libjpeg would fill the rest with grey.
    if (level < 0 && cinfo->err->msg_code == JWRN_JPEG_EOF && !decoder_of(cinfo)->image_complete)
        fail_with(decoder_of(cinfo), "truncated JPEG data");
}

void on_output_message(j_common_ptr) {}  // no messages on stderr

void on_progress(j_common_ptr cinfo) {
    if (reinterpret_cast<j_decompress_ptr>(cinfo)->input_scan_number > kMaxScans)
        fail_with(decoder_of(cinfo), "too many JPEG scans");
}

// Decoded pixels, 0xFFRRGGBB rows top first, until they go into the surface.
struct Pixels final : JpegRows {
    int width = 0;
    std::vector<std::uint32_t> words;

    bool start(int w, int h) override {
        try {
            words.resize(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
        } catch (const std::bad_alloc&) {
            return false;
        }
        width = w;
        return true;
    }
    std::uint8_t* row(int y) override {
        return reinterpret_cast<std::uint8_t*>(words.data() + static_cast<std::size_t>(y) *
                                                                  static_cast<std::size_t>(width));
    }
};

// Rows handed to libjpeg per call: enough for any output group, so that it writes straight
// into the caller's rows instead of through a spare row of its own.
constexpr int kRowBatch = 16;

std::uint8_t mul255(unsigned a, unsigned b) {
    return static_cast<std::uint8_t>((a * b + 127) / 255);
}

// Adobe writes CMYK inverted (0 is full ink); others write it plain.
void cmyk_row_to_rgb(const JSAMPLE* in, std::uint8_t* out, JDIMENSION w, bool inverted,
                     bool bgr24) {
    for (JDIMENSION x = 0; x < w; ++x, in += 4) {
        unsigned c = in[0], m = in[1], y = in[2], k = in[3];
        if (!inverted) c = 255 - c, m = 255 - m, y = 255 - y, k = 255 - k;
        const std::uint8_t r = mul255(c, k), g = mul255(m, k), b = mul255(y, k);
        if (bgr24) {
            out[0] = b, out[1] = g, out[2] = r;
            out += 3;
        } else {
            const std::uint32_t word =
                0xFF000000u | (std::uint32_t{r} << 16) | (std::uint32_t{g} << 8) | b;
            std::memcpy(out, &word, 4);
            out += 4;
        }
    }
}

// The frame that setjmp marks: only pointers and plain C structs live here.
bool run_decoder(Decoder* d, const std::uint8_t* data, std::size_t size, JpegRows* out) {
    j_decompress_ptr cinfo = &d->cinfo;
    cinfo->err = jpeg_std_error(&d->err);
    d->err.error_exit = on_error_exit;
    d->err.emit_message = on_emit_message;
    d->err.output_message = on_output_message;
    if (setjmp(d->jump)) {
        jpeg_destroy_decompress(cinfo);
        return false;
    }
    jpeg_create_decompress(cinfo);
    d->progress.progress_monitor = on_progress;
    cinfo->progress = &d->progress;
    cinfo->mem->max_memory_to_use = kMaxWorkMemory;
    jpeg_mem_src(cinfo, data, static_cast<unsigned long>(size));
    jpeg_read_header(cinfo, TRUE);

    if (cinfo->image_width > kMaxSide || cinfo->image_height > kMaxSide ||
        std::uint64_t{cinfo->image_width} * cinfo->image_height > kMaxPixels)
        fail_with(d, "JPEG picture too large");
    const bool cmyk = cinfo->jpeg_color_space == JCS_CMYK || cinfo->jpeg_color_space == JCS_YCCK;
    const bool bgr24 = out->layout() == JpegRows::Layout::kBgr24;
    // The alpha variants make libjpeg write 0xFF into the top byte of each pixel.
    cinfo->out_color_space =
        cmyk    ? JCS_CMYK
        : bgr24 ? JCS_EXT_BGR
                : (std::endian::native == std::endian::little ? JCS_EXT_BGRA : JCS_EXT_ARGB);
    jpeg_start_decompress(cinfo);
    if (cinfo->output_width != cinfo->image_width || cinfo->output_height != cinfo->image_height)
        fail_with(d, "unexpected JPEG output size");
    const int width = static_cast<int>(cinfo->output_width);
    const int height = static_cast<int>(cinfo->output_height);
    if (!out->start(width, height)) fail_with(d, "not enough memory for the JPEG picture");

    JSAMPARRAY cmyk_row = nullptr;
    if (cmyk) {
        cmyk_row = (*cinfo->mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(cinfo), JPOOL_IMAGE,
                                               cinfo->output_width * 4, 1);
    }
    const bool inverted = cinfo->saw_Adobe_marker;
    JSAMPROW rows[kRowBatch];
    while (cinfo->output_scanline < cinfo->output_height) {
        const int first = static_cast<int>(cinfo->output_scanline);
        if (cmyk) {
            if (jpeg_read_scanlines(cinfo, cmyk_row, 1) != 1) fail_with(d, "JPEG decoding stalled");
            cmyk_row_to_rgb(cmyk_row[0], out->row(first), cinfo->output_width, inverted, bgr24);
            out->rows_done(first, 1);
            continue;
        }
        const int batch = std::min(kRowBatch, height - first);
        for (int i = 0; i < batch; ++i) rows[i] = out->row(first + i);
        const JDIMENSION got = jpeg_read_scanlines(cinfo, rows, static_cast<JDIMENSION>(batch));
        if (got == 0) fail_with(d, "JPEG decoding stalled");
        out->rows_done(first, static_cast<int>(got));
    }
    // A missing end marker after the last row is harmless.
    d->image_complete = true;
    jpeg_finish_decompress(cinfo);
    jpeg_destroy_decompress(cinfo);
    return true;
}

bool decode(const std::uint8_t* data, std::size_t size, JpegRows& out, std::string* error) {
    if (!data || size < 4) {
        if (error) *error = "not a JPEG file";
        return false;
    }
    Decoder d;
    std::memset(&d, 0, sizeof d);
    if (!run_decoder(&d, data, size, &out)) {
        if (error) *error = d.message;
        return false;
    }
    return true;
}

}  // namespace

bool decode_jpeg(const std::uint8_t* data, std::size_t size, JpegRows& out, std::string* error) {
    return decode(data, size, out, error);
}

// Decoded aside first, so that a failure leaves the surface as it was.
bool decode_jpeg(const std::uint8_t* data, std::size_t size, Surface& out, std::string* error) {
    Pixels img;
    if (!decode(data, size, img, error)) return false;
    std::lock_guard lock(out.mutex());
    const int w = img.width;
    const int h = w > 0 ? static_cast<int>(img.words.size() / static_cast<std::size_t>(w)) : 0;
    if (!out.reset(w, h, PixelFormat::Rgb32)) {
        if (error) *error = "not enough memory for the JPEG picture";
        return false;
    }
    for (int y = 0; y < h; ++y) std::memcpy(out.row32(y), img.row(y), std::size_t(w) * 4);
    return true;
}

}  // namespace platform::gdi
