// What event programs ask of the main window: sounds, the desktop, another experiment, run
// control and messages.

#include "kinemo/programs/open_policy.h"
#include "kinemo/ui/Unit1.h"
#include "platform/fs/file_names.h"
#include "platform/media/sound_output.h"
#include "platform/shell/desktop_open.h"
#include "platform/vcl/dialogs.h"

using namespace platform::vcl;

void TForm1::play_sound(const std::string& path) {
    platform::media::sound_output().play_file(platform::fs::resolve_windows_path(path));
}

// The layer has no beep sound yet; the program goes on silently.
void TForm1::beep() {}

void TForm1::open_target(const std::string& target) {
    const OpenDecision d = decide_open(file_name, target);
    switch (d.kind) {
        case OpenKind::kAddress:
            platform::shell::open_with_desktop(d.target);
            break;
        case OpenKind::kDocument:
            platform::shell::open_with_desktop(platform::fs::resolve_windows_path(d.target));
            break;
        case OpenKind::kExperiment:
            OpenFile_By_Name(d.target);
            break;
        case OpenKind::kRefused:
            break;
    }
}

void TForm1::open_experiment(const std::string& name) { OpenFile_By_Name(name); }
void TForm1::run() { SpeedButton1Click(this); }
void TForm1::stop() { SpeedButton2Click(this); }
void TForm1::exit_program() { N6Click(this); }
void TForm1::message(const std::string& text) { ShowMessage(text); }
