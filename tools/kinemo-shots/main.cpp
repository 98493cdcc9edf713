// kinemo-shots: pictures of every simulator window over an experiment, to look at layouts.

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "kinemo/ui/Bleform.h"
#include "kinemo/ui/Cxeform.h"
#include "kinemo/ui/Unit1.h"
#include "kinemo/ui/Unit19.h"
#include "kinemo/ui/Unit20.h"
#include "kinemo/ui/Unit22.h"
#include "kinemo/ui/Unit25.h"
#include "kinemo/ui/Unit26.h"
#include "kinemo/ui/Unit27.h"
#include "kinemo/ui/Unit29.h"
#include "kinemo/ui/Unit30.h"
#include "kinemo/ui/Unit35.h"
#include "kinemo/ui/Unit4.h"
#include "kinemo/ui/Unit5.h"
#include "kinemo/ui/Unit6.h"
#include "kinemo/ui/forms_setup.h"
#include "kinemo/ui/object_editor_model.h"
#include "platform/text/qtext.h"
#include "platform/user/message_box.h"
#include "platform/vcl/application.h"
#include "tools/common/cli.h"
#include "tools/common/terminal.h"

namespace {

const tools::ToolHelp kHelp{
    "kinemo-shots", "usage: kinemo-shots EXPERIMENT OUTDIR [--sel N] [--only NAME]\n",
    "Reads EXPERIMENT into the main window (unshown), then shows every dialog in turn, as its\n"
    "command would, and saves OUTDIR/<form>.png, making OUTDIR when missing. The object\n"
    "editor is shown once per kind of object the experiment holds. Needs no display: without\n"
    "QT_QPA_PLATFORM it draws off-screen.\n"
    "\n"
    "Options:\n"
    "  --sel N      the object the other dialogs see selected, 0 to 49 (default 0)\n"
    "  --only NAME  keeps only the pictures whose name starts with NAME\n"
    "  -h, --help   prints this help\n"
    "\n"
    "Exit status: 0 done, 1 the experiment cannot be read, 2 bad arguments.\n"};

// Set once in main, before the first shoot call, and only read after that.
QString out_dir;
// An empty prefix lets every picture through, since a comparison over zero characters reports
// equality.
std::string only;

// before runs ahead of the showing (and its activation), shown after it.
void shoot(platform::vcl::TForm* form, const std::string& name,
           const std::function<void()>& before = {}, const std::function<void()>& shown = {}) {
    // Compares only as many characters as the prefix has: "Form4" keeps Form4_dt and Form4-ball,
    // while "Form4-" keeps just the object editor's pictures. The return comes ahead of before(),
    // so a skipped picture leaves the selection as it was.
    if (name.compare(0, only.size(), only) != 0) return;
    if (before) before();
    form->Show();
    if (shown) shown();
    // Handling one event can post others, such as a layout that asks for a repaint, so the queue
    // is run several times. The fixed count keeps this from waiting for events that never come.
    for (int i = 0; i < 5; ++i) QApplication::processEvents();
    // grab() renders the widget into a pixmap itself and reads nothing from a screen, which is why
    // this also works off-screen.
    const QImage shot = form->client_widget()->grab().toImage();
    const QString path =
        out_dir + QStringLiteral("/") + platform::text::to_qstring(name) + QStringLiteral(".png");
    if (!shot.save(path)) std::fprintf(stderr, "kinemo-shots: cannot write %s\n", name.c_str());
    std::printf("%s %dx%d\n", name.c_str(), shot.width(), shot.height());
    // Form4 is photographed several times, so it has to be hidden for the next Show to be a real
    // showing again.
    form->Hide();
    QApplication::processEvents();
}

}  // namespace

int main(int argc, char** argv) {
    if (tools::wants_help(argc, argv)) return tools::print_help(kHelp);
    int sel = 0;
    std::vector<std::string> paths;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--sel") {
            // The loop never steps over the value itself; it relies on option_value to move i past
            // it, or the 3 of "--sel 3" would be taken for a path. The range 0 to 49 matches the
            // 50 slots of s_obj scanned below.
            const std::optional<long long> n =
                tools::option_number(kHelp, a, tools::option_value(argc, argv, i), 0, 49);
            if (!n) return tools::kExitUsage;
            sel = static_cast<int>(*n);
        } else if (a == "--only") {
            const char* name = tools::option_value(argc, argv, i);
            if (name == nullptr) return tools::usage_error(kHelp, "--only needs a name");
            // Assigning a null pointer to a std::string is undefined, hence the test above.
            only = name;
        } else if (a.size() > 1 && a[0] == '-') {
            return tools::usage_error(kHelp, "unknown option " + a);
        } else {
            paths.push_back(a);
        }
    }
    if (paths.size() != 2) return tools::usage_error(kHelp, "wants EXPERIMENT and OUTDIR");
    std::string experiment;
    // The forms get the experiment's name in GBK, while paths[0] keeps the typed form for
    // messages. OUTDIR goes to Qt instead and needs no GBK form.
    if (!tools::from_terminal(paths[0], experiment)) {
        return tools::usage_error(kHelp, "EXPERIMENT must be a name that GBK can hold");
    }
    // Has to run before QApplication is constructed, because Qt picks its platform plugin there.
    tools::prefer_offscreen_qt();
    // Only the program's name reaches Qt: the arguments are ours.
    int qt_argc = 1;
    // QApplication keeps referring to the argc and argv it was given, so both are locals of main
    // that outlive it. The array ends in a null pointer, as argv does.
    char* qt_argv[] = {argv[0], nullptr};
    QApplication qt(qt_argc, qt_argv);
    out_dir = QString::fromLocal8Bit(paths[1].c_str());
    // Makes missing parent folders too, and an existing folder counts as success.
    QDir().mkpath(out_dir);
    platform::vcl::Application->Initialize();
    platform::vcl::Application->Title = "Kinemo";
    // Nobody sees an off-screen box, and its modal loop would wait for ever: its text goes to
    // the error output, answered as OK (a file that cannot be opened then stops the tool).
    platform::user::set_message_box_answer(
        [](const std::string& text, const std::string&, platform::user::UINT) {
            std::fputs("kinemo-shots: ", stderr);
            tools::write_text(stderr, text);
            std::fputc('\n', stderr);
            return static_cast<int>(platform::user::IDOK);
        });
    // The forms are made after the message box answer is installed, so a box raised while they are
    // built or while the experiment is read cannot block the run.
    create_kinemo_forms();
    // Read_file_320 takes no argument, so the name has to be in place before the call.
    Form1->file_name = experiment;
    if (Form1->Read_file_320() != ExperimentStatus::kOk) {
        std::fprintf(stderr, "kinemo-shots: cannot read %s\n", paths[0].c_str());
        return tools::kExitFailed;
    }
    build_ball_images(*Form1, *Form4->model());

    // Indexed directly by an object's kind, 1 to 4; the empty entry fills the place of kind 0.
    static const char* const kKinds[] = {"", "ball", "block", "plate", "incline"};
    bool shown[5] = {};
    // A rest mass of 0 marks the end of the objects, so the scan stops at the first such slot.
    // Objects of kinds 1, 3 and 1 give the three ball pictures and Form4-plate; the third object
    // adds nothing because its kind was already shown.
    for (int i = 0; i < 50 && Form1->s_obj[i].rest_mass != 0; ++i) {
        const int kind = Form1->s_obj[i].kind;
        // The range tests come first, which keeps shown[kind] and kKinds[kind] within their five
        // entries.
        if (kind < 1 || kind > 4 || shown[kind]) continue;
        shown[kind] = true;
        // The selection is set in the before step, so the editor already finds object i selected
        // when it is shown and activated.
        shoot(Form4, std::string("Form4-") + kKinds[kind], [i] { Form1->sel_index = i; });
        if (kind != 1) continue;
        // The ball's other page and the polar boxes.
        shoot(
            Form4, "Form4-ball-picture", [i] { Form1->sel_index = i; },
            [] { Form4->PageControl1->ActivePage = Form4->TabSheet2; });
        shoot(
            Form4, "Form4-ball-polar", [i] { Form1->sel_index = i; },
            [] {
                // Set after Show, so these are the last changes made to the form before the
                // picture is taken.
                Form4->RadioButton2->Checked = true;
                Form4->RadioButton4->Checked = true;
            });
    }
    // The editor pictures moved the selection from object to object; the remaining dialogs see the
    // one chosen with --sel.
    Form1->sel_index = sel;
    shoot(Form4_dt, "Form4_dt");
    shoot(Form4_sz, "Form4_sz");
    shoot(Form4_bl, "Form4_bl");
    shoot(Form6, "Form6");
    shoot(Form6_sl_set, "Form6_sl_set");
    shoot(Form19, "Form19");
    shoot(Form25, "Form25");
    shoot(Form26, "Form26");
    shoot(Form27, "Form27");
    shoot(Form29, "Form29");
    shoot(Form30, "Form30");
    shoot(BlForm, "BlForm");
    shoot(GcForm, "GcForm");
    return 0;
}
