// tools/mediaplay plays each kind of file to its end on the silent driver and says how it
// ended.

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "platform/shell/program_start.h"
#include "tests/support/flic_writer.h"
#include "tests/support/media_encoder.h"
#include "tests/support/midi_writer.h"
#include "tests/support/picture_files.h"
#include "tests/support/wave_writer.h"

namespace {

// Runs the tool to its end; what it printed.
std::string run(const std::string& file) {
    platform::shell::ProgramOutput output;
    // A tool that cannot be started yields the empty string, in which none of the looked-for texts
    // is found, so each row of the table then fails instead of passing unseen.
    if (platform::shell::start_program({MEDIAPLAY_PROGRAM, file}, &output) != 0) return "";
    // The tool plays in real time, so its output is polled with 20 ms of sleep between reads until
    // read_available returns false.
    std::string out;
    while (output.read_available(out)) std::this_thread::sleep_for(std::chrono::milliseconds(20));
    return out;
}

TEST(MediaPlay, PlaysEachKindToItsEnd) {
    test_support::PictureFolder folder;
    const std::string wav = folder.write(
        "tone.wav", test_support::write_wave(test_support::wave_tone(2, 22050, 16, 600)));
    const std::string mp3 = folder.path() + "/tone.mp3";
    ASSERT_TRUE(test_support::write_mp3_tone(mp3, 600));
    const std::string mid = folder.write("tune.mid", test_support::write_midi({60, 67}, 250));
    // The clip's arguments come back in the tool's words: 16 by 8 pixels, 6 frames, 40 ms a frame.
    const std::string flc = folder.write(
        "clip.flc", test_support::write_flic(test_support::flic_every_chunk(16, 8, 6, 40)));
    // Each text is searched for as a substring of the output. The wave pins its exact length, 600
    // ms as written above; for mp3 and MIDI the bare "length: " accepts whatever number follows.
    const struct {
        std::string file;
        const char* kind;
        const char* length;
        const char* end;
    } cases[] = {
        {wav, "kind: 0 (waveaudio)", "length: 600 ms", "end: successful"},
        {mp3, "kind: 4 (mpegvideo)", "length: ", "end: successful"},
        {mid, "kind: 1 (sequencer)", "length: ", "end: successful"},
        {flc, "kind: animation FLC 16x8", "6 frames, 40 ms a frame", "end: frame 6 reached"},
    };
    for (const auto& c : cases) {
        const std::string out = run(c.file);
        EXPECT_NE(out.find(c.kind), std::string::npos) << c.file << "\n" << out;
        EXPECT_NE(out.find(c.length), std::string::npos) << out;
        EXPECT_NE(out.find(c.end), std::string::npos) << out;
    }
    // A file of no media kind is refused before anything plays.
    const std::string txt = folder.write("notes.txt", {'a'});
    // A played file reports an "end:" line, so its absence shows that nothing was played.
    EXPECT_EQ(run(txt).find("end:"), std::string::npos);
}

}  // namespace
