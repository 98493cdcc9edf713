// tools/mediaplay plays each kind of file to its end on the silent driver and says how it
// ended.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tests/support/flic_writer.h"
#include "tests/support/media_encoder.h"
#include "tests/support/midi_writer.h"
#include "tests/support/picture_files.h"
#include "tests/support/wave_writer.h"

extern char** environ;

namespace {

// Runs the tool with its output in `log`; its exit status, -1 when it did not run or end.
int run(std::vector<std::string> args, const std::string& log) {
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    pid_t pid = 0;
    const int started = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (started != 0) return -1;
    int status = 0;
    if (waitpid(pid, &status, 0) != pid) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string read_text(const std::string& path) {
    std::ifstream in(path);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

TEST(MediaPlay, PlaysEachKindToItsEnd) {
    test_support::PictureFolder folder;
    const std::string wav = folder.write(
        "tone.wav", test_support::write_wave(test_support::wave_tone(2, 22050, 16, 600)));
    const std::string mp3 = folder.path() + "/tone.mp3";
    ASSERT_TRUE(test_support::write_mp3_tone(mp3, 600));
    const std::string mid = folder.write("tune.mid", test_support::write_midi({60, 67}, 250));
    const std::string flc = folder.write(
        "clip.flc", test_support::write_flic(test_support::flic_every_chunk(16, 8, 6, 40)));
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
    const std::string log = folder.path() + "/out.txt";
    for (const auto& c : cases) {
        ASSERT_EQ(run({MEDIAPLAY_PROGRAM, c.file}, log), 0) << c.file << "\n" << read_text(log);
        const std::string out = read_text(log);
        EXPECT_NE(out.find(c.kind), std::string::npos) << out;
        EXPECT_NE(out.find(c.length), std::string::npos) << out;
        EXPECT_NE(out.find(c.end), std::string::npos) << out;
    }
    // A file of no media kind is refused.
    const std::string txt = folder.write("notes.txt", {'a'});
    EXPECT_NE(run({MEDIAPLAY_PROGRAM, txt}, log), 0);
}

}  // namespace
