// mediaplay FILE: plays a sound, music, video or FLI/FLC file through the media devices on
// this machine's audio output (the silent driver when there is none) and prints its kind,
// length, the position twice a second and the end notify.
#include <chrono>
#include <cstdio>
#include <string>
#include <thread>

#include "imaging/flic_file.h"
#include "imaging/media_window.h"
#include "platform/base/whole_file.h"
#include "platform/media/mci_device.h"
#include "tools/common/cli.h"

namespace {

const tools::ToolHelp kHelp = {
    "mediaplay", "usage: mediaplay FILE\n",
    "Plays FILE (.wav .mid .avi .mpg .dat .mpeg .mp3 through the media devices, .fli .flc\n"
    "through the animation reader) to its end and prints its kind, its length, the position\n"
    "every 500 ms and how it ended.\n"
    "  -h, --help  this text\n"};

// Only s is folded to lower case, so tail has to be given in lower case: "A.FLC" matches ".flc",
// but nothing would match ".FLC".
bool ends_with(const std::string& s, const char* tail) {
    const std::string t = tail;
    // Also keeps the unsigned subtraction of sizes below from wrapping round.
    if (s.size() < t.size()) return false;
    for (std::size_t i = 0; i < t.size(); ++i) {
        // tolower is undefined for negative values other than EOF, and a plain char above 0x7F may
        // be negative, hence the cast.
        if (std::tolower(static_cast<unsigned char>(s[s.size() - t.size() + i])) != t[i])
            return false;
    }
    return true;
}

int play_flic(const std::string& path) {
    auto bytes = platform::base::read_whole_file(path);
    if (!bytes.ok()) {
        std::fprintf(stderr, "mediaplay: %s\n", bytes.error.c_str());
        return tools::kExitFailed;
    }
    imaging::FlicFile flic;
    // The bytes are moved into the reader, so bytes must not be used for the data after this
    // point.
    if (flic.load(std::move(bytes.bytes)) != imaging::FlicStatus::kOk) {
        std::fprintf(stderr, "mediaplay: %s is no FLI/FLC animation this reader takes\n",
                     path.c_str());
        return tools::kExitFailed;
    }
    const auto& h = flic.header();
    std::printf("kind: animation %s %ux%u, %u frames, %u ms a frame\n",
                h.type == imaging::kFliType ? "FLI" : "FLC", h.width, h.height, flic.frame_count(),
                flic.frame_delay());
    // A steady clock, so setting the system time during playback neither stalls nor rushes the
    // frames.
    const auto start = std::chrono::steady_clock::now();
    auto next_report = start;
    for (std::size_t i = 0; i < flic.frame_count(); ++i) {
        const auto result = flic.decode(i);
        // A frame that does not decode whole is named and still takes up its time; playback goes
        // on with the next one.
        if (result != imaging::FlicFrameResult::kDecoded) std::printf("frame %zu: not whole\n", i);
        // The first report is due at the start, so frame 0 is always printed. Later ones are due
        // 500 ms after the previous due time, not after the moment of printing, so delays do not
        // add up.
        if (std::chrono::steady_clock::now() >= next_report) {
            std::printf("position: frame %zu\n", i);
            next_report += std::chrono::milliseconds(500);
        }
        // Each deadline is counted from the start, so decoding time does not pile up: at 70 ms a
        // frame, frame 9 ends 700 ms in. A deadline already past returns at once, which lets a
        // slow run catch up.
        std::this_thread::sleep_until(start +
                                      std::chrono::milliseconds(flic.frame_delay() * (i + 1)));
    }
    std::printf("end: frame %u reached\n", flic.frame_count());
    return tools::kExitOk;
}

}  // namespace

int main(int argc, char** argv) {
    if (tools::wants_help(argc, argv)) return tools::print_help(kHelp);
    if (argc != 2) return tools::usage_error(kHelp, "give one FILE");
    const std::string path = argv[1];
    // Anything starting with a dash is refused; a file named that way can be given as "./-name".
    if (!path.empty() && path[0] == '-') return tools::usage_error(kHelp, "unknown option " + path);
    // Animations are played by this tool's own loop and never reach the media devices, so they are
    // sorted out before the kind is looked up.
    if (ends_with(path, ".fli") || ends_with(path, ".flc")) return play_flic(path);
    const int kind = imaging::CMCIWnd::GetMediaKind(path.c_str());
    // Has to come before kind is used as an index into kDeviceTypes.
    if (kind < 0) {
        std::fprintf(stderr, "mediaplay: %s has no media kind\n", path.c_str());
        return tools::kExitFailed;
    }
    std::uint32_t error = 0;
    auto device =
        platform::media::MciDevice::open(imaging::CMCIWnd::kDeviceTypes[kind], path, &error);
    if (!device) {
        std::fprintf(stderr, "mediaplay: %s: error %u, %s\n", path.c_str(), error,
                     platform::media::mci_error_text(error).c_str());
        return tools::kExitFailed;
    }
    // Kinds 2 and 3 are counted in frames, the others in milliseconds. The format is set before
    // length, play and position are used, because all three work in that unit.
    const bool video = kind == 2 || kind == 3;
    device->set_time_format(video ? platform::media::MciTimeFormat::kFrames
                                  : platform::media::MciTimeFormat::kMilliseconds);
    const char* unit = video ? "frames" : "ms";
    std::printf("kind: %d (%s)%s\n", kind, imaging::CMCIWnd::kDeviceTypes[kind],
                device->has_video() ? ", with video" : "");
    if (device->has_video())
        std::printf("source: %dx%d\n", device->source_width(), device->source_height());
    std::printf("length: %u %s\n", device->length(), unit);
    // 0 means still playing. The callback stores the end code here while the loop below polls it,
    // and it holds a reference, so main must not leave this scope before the code has come.
    std::atomic<std::uint32_t> ended{0};
    device->play(0, device->length(), [&](std::uint32_t code, std::uint32_t) { ended = code; });
    while (ended == 0) {
        // Sleeping first gives at least one position line, and the end is noticed up to 500 ms
        // late: a sound of 1.2 s prints three positions before the loop sees the code.
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        std::printf("position: %u %s\n", device->position(), unit);
    }
    std::printf("end: %s\n",
                ended == platform::media::MCI_NOTIFY_SUCCESSFUL ? "successful" : "cut");
    return ended == platform::media::MCI_NOTIFY_SUCCESSFUL ? tools::kExitOk : tools::kExitFailed;
}
