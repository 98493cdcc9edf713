// kinemo-shots EXPERIMENT OUTDIR [--sel N] [--only NAME]: reads the experiment into the main
// window (unshown), then shows every dialog in turn, as its command would, and saves
// OUTDIR/<form>.png. The object editor is shown once per kind of object the experiment holds;
// the other dialogs see sel_index N (default 0). --only keeps the pictures whose name starts
// with NAME.

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>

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
#include "platform/vcl/application.h"

namespace {

QString out_dir;
std::string only;

// before runs ahead of the showing (and its activation), shown after it.
void shoot(platform::vcl::TForm* form, const std::string& name,
           const std::function<void()>& before = {}, const std::function<void()>& shown = {}) {
    if (name.compare(0, only.size(), only) != 0) return;
    if (before) before();
    form->Show();
    if (shown) shown();
    for (int i = 0; i < 5; ++i) QApplication::processEvents();
    const QImage shot = form->client_widget()->grab().toImage();
    const QString path =
        out_dir + QStringLiteral("/") + platform::text::to_qstring(name) + QStringLiteral(".png");
    if (!shot.save(path)) std::fprintf(stderr, "kinemo-shots: cannot write %s\n", name.c_str());
    std::printf("%s %dx%d\n", name.c_str(), shot.width(), shot.height());
    form->Hide();
    QApplication::processEvents();
}

}  // namespace

int main(int argc, char** argv) {
    int sel = 0;
    for (int i = 3; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--sel" && i + 1 < argc)
            sel = std::atoi(argv[++i]);
        else if (a == "--only" && i + 1 < argc)
            only = argv[++i];
        else
            argc = 0;
    }
    if (argc < 3) {
        std::fprintf(stderr, "usage: kinemo-shots EXPERIMENT OUTDIR [--sel N] [--only NAME]\n");
        return 2;
    }
    QApplication qt(argc, argv);
    out_dir = QString::fromLocal8Bit(argv[2]);
    QDir().mkpath(out_dir);
    platform::vcl::Application->Initialize();
    platform::vcl::Application->Title = "Kinemo";
    create_kinemo_forms();
    Form1->file_name = argv[1];
    if (Form1->Read_file_320() != ExperimentStatus::kOk) {
        std::fprintf(stderr, "kinemo-shots: cannot read %s\n", argv[1]);
        return 1;
    }
    build_ball_images(*Form1, *Form4->model());

    static const char* const kKinds[] = {"", "ball", "block", "plate", "incline"};
    bool shown[5] = {};
    for (int i = 0; i < 50 && Form1->s_obj[i].rest_mass != 0; ++i) {
        const int kind = Form1->s_obj[i].kind;
        if (kind < 1 || kind > 4 || shown[kind]) continue;
        shown[kind] = true;
        shoot(Form4, std::string("Form4-") + kKinds[kind], [i] { Form1->sel_index = i; });
        if (kind != 1) continue;
        // The ball's other page and the polar boxes.
        shoot(
            Form4, "Form4-ball-picture", [i] { Form1->sel_index = i; },
            [] { Form4->PageControl1->ActivePage = Form4->TabSheet2; });
        shoot(
            Form4, "Form4-ball-polar", [i] { Form1->sel_index = i; },
            [] {
                Form4->RadioButton2->Checked = true;
                Form4->RadioButton4->Checked = true;
            });
    }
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
