// Loading experiments into the main window: the experiment appended to the program file at
// the first activation, and experiment files.

#include <algorithm>
#include <cstdio>

#include "kinemo/render/scene_bitmaps.h"
#include "kinemo/ui/Unit1.h"
#include "kinemo/ui/Unit4.h"
#include "kinemo/ui/object_editor_model.h"
#include "kinemo/world/appended.h"
#include "kinemo/world/experiment_file.h"
#include "platform/base/gbk_chars.h"
#include "platform/base/whole_file.h"
#include "platform/fs/file_names.h"
#include "platform/gdi/bmp.h"
#include "platform/gdi/jpeg.h"
#include "platform/text/gbk.h"
#include "platform/vcl/application.h"
#include "platform/vcl/dialogs.h"

using namespace platform::vcl;

namespace {

// Decodes into a bitmap; a picture that does not decode leaves the bitmap as it was.
bool load_into(TBitmap* bitmap, const std::vector<std::uint8_t>& bytes, bool jpeg) {
    // Decoding goes into a scratch surface, so the bitmap is first touched after the ok test, and
    // a broken picture costs only a line on stderr.
    platform::gdi::Surface decoded;
    std::string error;
    const bool ok = jpeg ? platform::gdi::decode_jpeg(bytes.data(), bytes.size(), decoded, &error)
                         : platform::gdi::read_bmp(bytes.data(), bytes.size(), decoded, &error);
    if (!ok) {
        std::fprintf(stderr, "Kinemo: an embedded picture does not decode: %s\n", error.c_str());
        return false;
    }
    bitmap->PixelFormat = pf32bit;
    bitmap->SetSize(decoded.width(), decoded.height());
    bitmap->surface().assign(decoded);
    // A loaded picture draws opaque until a caller sets Transparent again, as OpenFile_By_Name
    // does for objects whose pic_transparent is 1.
    bitmap->Transparent = false;
    return true;
}

}  // namespace

// The result of load_into is ignored on purpose of the loop: one picture that fails does not keep
// the others from loading. If two entries carry the same object_index, the later one that decodes
// stays.
void TForm1::load_pictures(const ExperimentPictures& pictures) {
    for (const ObjectPicture& p : pictures.objects) {
        // object_index comes from the experiment data, so it is checked against the array bounds
        // before it is used; an empty bitmap slot is skipped.
        if (p.object_index < 0 || p.object_index >= kMaxObj || !obj_bitmap[p.object_index])
            continue;
        load_into(obj_bitmap[p.object_index], p.bmp, false);
    }
    if (pictures.has_background && bg_bitmap) load_into(bg_bitmap, pictures.background_jpeg, true);
}

// Reads the experiment named by file_name into this form and returns the status. It reports each
// failure itself but leaves file_name alone; OpenFile_By_Name uses the returned status to put the
// old name back.
ExperimentStatus TForm1::Read_file_320() {
    const platform::base::FileBytes file =
        platform::base::read_whole_file(platform::fs::resolve_windows_path(file_name));
    if (!file.ok()) {
        Application->MessageBox(kMsgCannotOpenFile, kCaptionCannotOpenFile, MB_OKCANCEL);
        return ExperimentStatus::kCannotOpen;
    }
    N34->Enabled = true;
    SpeedButton8->Enabled = true;
    SpeedButton10->Enabled = true;
    SpeedButton11->Enabled = true;
    SpeedButton1->Enabled = true;

    // The reader fills the world through *this and hands the pictures back separately, so they
    // reach the bitmaps only for kOk.
    const ExperimentRead read = read_experiment_bytes(file.bytes, *this);
    switch (read.status) {
        case ExperimentStatus::kOk:
            load_pictures(read.pictures);
            break;
        case ExperimentStatus::kNoMemory:
            ShowMessage(kMsgNoMemory);
            break;
        default:
            Application->MessageBox(kMsgInvalidFile, kCaptionInvalidFile, MB_OK);
            break;
    }
    return read.status;
}

void TForm1::FormActivate(TObject*) {
    // The caption is set on each activation; everything after the next test runs once.
    Caption = program_file;
    if (activated_) return;
    file_name = program_file;
    N34->Enabled = false;
    // Set before anything is read, so that a further activation, for instance after one of the
    // message boxes below, returns at the test above instead of loading again.
    activated_ = true;
    // Stays 0 until world and pictures are in place. Image1MouseMove and SpeedButton8Click test
    // it, so dragging and the settings dialog are off until then, and after a failed load.
    ready_flag = 0;

    const AppendedRead read =
        read_appended_program(platform::fs::resolve_windows_path(program_file), *this);
    if (read.status != ExperimentStatus::kOk) {
        if (read.status == ExperimentStatus::kCannotOpen)
            Application->MessageBox(kMsgCannotOpenProgram, kCaptionProgram, MB_OKCANCEL);
        else if (read.status == ExperimentStatus::kNoMemory)
            ShowMessage(kMsgNoMemory);
        else
            Application->MessageBox(kMsgInvalidProgram, kCaptionProgram, MB_OK);
        Close();
        return;
    }
    load_pictures(read.pictures);
    ready_flag = 1;
    pick_mode = 0;

    // Balls get their images from the object editor, driven unshown; blocks and inclines
    // show white as transparent.
    if (Form4 != nullptr && Form4->model() != nullptr) {
        build_ball_images(*this, *Form4->model());
    } else {
        // Without the form's model, a temporary editor on this window does the same work and ends
        // with the block.
        ObjectEditorModel editor(*this);
        build_ball_images(*this, editor);
    }
    apply_toolbar_options(read.toolbar_options);
    redraw_scene();
}

// The shifts are relative to the present Left of each button, so a second call with the same
// options would move them again. FormActivate reaches this call once.
void TForm1::apply_toolbar_options(const std::array<std::int32_t, 8>& option) {
    // option[k] is option k + 1; option 2 means nothing here.
    if (option[0] == 1) {
        // With the whole panel hidden, the options for single buttons no longer matter.
        Panel1->Visible = false;
        return;
    }
    // Closes the gap of a hidden button by moving those to its right by 25. Gaps add up: with
    // option[2] and option[3] both 0, SpeedButton11 moves 50 to the left.
    auto shift = [](std::initializer_list<TSpeedButton*> buttons) {
        for (TSpeedButton* b : buttons) b->Left = b->Left - 25;
    };
    if (option[2] == 0) {
        SpeedButton8->Visible = false;
        shift(
            {SpeedButton10, SpeedButton11, SpeedButton1, SpeedButton2, SpeedButton3, SpeedButton5});
    }
    if (option[3] == 0) {
        SpeedButton10->Visible = false;
        shift({SpeedButton11, SpeedButton1, SpeedButton2, SpeedButton3, SpeedButton5});
    }
    if (option[4] == 0) {
        SpeedButton11->Visible = false;
        shift({SpeedButton1, SpeedButton2, SpeedButton3, SpeedButton5});
    }
    if (option[5] == 0) {
        SpeedButton1->Visible = false;
        SpeedButton2->Visible = false;
        SpeedButton3->Visible = false;
        shift({SpeedButton5});
    }
    // The label stays visible but takes the panel's colour, so its text blends in and no other
    // control has to move.
    if (option[6] == 0) Label4->Font->Color = Panel1->Color;
    if (option[7] == 0) SpeedButton5->Visible = false;
}

namespace {

// The folder of a file name up to and including its last separator; the whole name when it
// has none after its first character. Either separator: the program's own name is POSIX.
// GBK-aware, since a trail byte may be a backslash.
std::string folder_of(const std::string& name) {
    // Only the first 2000 bytes are scanned; a separator beyond them is not seen.
    const std::size_t n = std::min<std::size_t>(name.size(), 2000);
    std::size_t end = 0;
    const std::string_view scanned(name.data(), n);
    for (std::size_t i = 0; i < n; i = platform::base::gbk_next(scanned, i)) {
        const char c = name[i];
        // For "/a/b.exe" the slash at 0 is skipped by i > 0, the one at 2 sets end to 3, and the
        // result is "/a/".
        if (platform::base::gbk_char_len(scanned, i) == 1 && (c == '\\' || c == '/') && i > 0) {
            end = i + 1;
        }
    }
    return end == 0 ? name : name.substr(0, end);
}

}  // namespace

void TForm1::OpenFile_By_Name(const std::string& name) {
    // The new name is taken relative to the folder of the current file, so there must be one.
    if (file_name.empty()) {
        ShowMessage("请先保存当前的实验。");
        return;
    }
    const std::string previous = file_name;
    file_name = folder_of(file_name) + name;
    // The same command as the menu's stop entry. It comes before the read, so it still acts on the
    // old experiment.
    SpeedButton2Click(this);
    // A name that does not read leaves the current file as the base of later names.
    if (Read_file_320() != ExperimentStatus::kOk) file_name = previous;
    // The objects in use end at the first rest_mass of 0. The loop also runs after a failed read,
    // on whatever the world then holds.
    for (int i = 0; i < kMaxObj && s_obj[i].rest_mass != 0; ++i) {
        S_OBJ& o = s_obj[i];
        // A pic_mode of 0 means a drawn ball with black as the transparent colour; other objects
        // keep their loaded picture and use their own background colour if they ask for
        // transparency.
        if (o.pic_mode == 0) {
            draw_ball_bitmap(i);
            o.pic_bg_color = 0;
            o.pic_transparent = 1;
            obj_bitmap[i]->TransparentColor = clBlack;
            obj_bitmap[i]->Transparent = true;
        } else if (o.pic_transparent == 1) {
            obj_bitmap[i]->TransparentColor = static_cast<TColor>(o.pic_bg_color);
            obj_bitmap[i]->Transparent = true;
        }
    }
    prepar_obj();
    Image1->Invalidate();
}
