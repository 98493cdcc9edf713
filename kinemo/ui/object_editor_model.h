#pragma once
// The object editor without its window: the boxes' state, the working copy edit_obj, the
// checks and the write-back of OK, and deletion; the images it asks for are built by the
// scene (kinemo/render/object_images.h). The form TForm4 only mirrors its controls into
// ObjectEditorFields and shows what it reports; the main window's first activation drives it
// alone (build_ball_images).

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "kinemo/render/scene_core.h"
#include "kinemo/world/world.h"
#include "platform/vcl/bitmap.h"

// What the editor's boxes hold. edit[n] is the text of Editn (1 to 26; 0 is unused).
struct ObjectEditorFields {
    std::string edit[27];
    bool velocity_rect = true;               // RadioButton1 (else RadioButton2, polar)
    bool force_rect = true;                  // RadioButton3 (else RadioButton4)
    bool incline_left = true;                // RadioButton5 (else RadioButton6)
    bool trail = false;                      // CheckBox1
    bool flash = false;                      // CheckBox2
    bool fixed = false;                      // CheckBox3
    bool flash_show_t = false;               // CheckBox5
    bool pic_transparent = false;            // CheckBox11
    int red = 100, green = 255, blue = 100;  // ScrollBar1..3
    bool picture_page = false;               // TabSheet2 "使用贴图" active
    std::int32_t shape1_color = 0;           // Shape1's brush
    // The check boxes of the display and flash-photo option dialogs, in record order.
    std::uint8_t show_opt[kShowOptions]{};
    std::uint8_t flash_opt[kFlashOptions]{};
};

// Caption and visibility by kind (Form_set_by_obj_type).
struct ObjectEditorLayout {
    enum Area { kBallPages, kBlockPanel, kPlatePanel, kInclinePanel };
    std::string caption = "运动对象设置";
    Area area = kBallPages;
    bool edit2 = true, edit3 = true, edit7 = true, radio2 = true, edit11 = true, edit12 = true;
    bool label59 = false;
    bool checkbox3 = true;
    bool force_panels = true;  // the force-vector panels of both option dialogs
};

// One report box. kHint: "提示" with OK and Cancel; kHintOk: "提示" with OK only; kPlain: a
// box with the application title. focus is the Edit number that takes the focus, 0 none.
struct EditorReport {
    enum Style { kHint, kHintOk, kPlain };
    Style style = kHint;
    std::string text;
    int focus = 0;
    bool operator==(const EditorReport&) const = default;
};

class ObjectEditorModel {
public:
    explicit ObjectEditorModel(SceneCore& scene);

    SceneCore& scene;
    S_OBJ edit_obj;
    ObjectEditorFields fields;
    ObjectEditorLayout layout;
    int pic_w = 0, pic_h = 0;
    platform::vcl::TBitmap pic_bmp;  // texture or picture that OK turns into the image
    platform::vcl::TBitmap image1;   // the ball preview (Image1's bitmap), 16 bits per pixel

    // Where boxes go; without it they are dropped (nothing is shown at start-up by default).
    std::function<void(const EditorReport&)> report;
    // Answers "确定删除选定的运动对象？"; without it the deletion is not confirmed.
    std::function<bool()> confirm_delete;

    void load_edit_obj();
    // FormActivate without the picture preview: loads sel_index and fills the fields.
    void activate();
    void set_by_obj_type();
    // The first activation's path for the ball at sel_index: its own numbers written back
    // without the boxes' checks, and its image built. False when its radius is over the
    // editor's limit (the image is built all the same).
    bool rebuild_from_record();
    // Edit2Change: radius check and preview.
    void radius_changed();
    // Draw_ball into image1: full 1 sizes it to the ball, 0 draws the 117 x 90 preview.
    void draw_ball(int full);
    // RadioButton2Click / RadioButton1Click and the force pair; false when refused.
    bool velocity_to_polar();
    bool velocity_to_rect();
    bool force_to_polar();
    bool force_to_rect();
    // BitBtn2Click: true when every check passed and the record was written back.
    bool ok();

    // "加载贴图" after the file was read into `picture`; "清除贴图"; a click on the preview.
    void picture_loaded(const std::string& file, const platform::vcl::TBitmap& picture);
    void picture_cleared() { edit_obj.pic_file.clear(); }
    void picture_clicked(int X, int Y);

    // BitBtn1Click: true when the object was deleted.
    bool delete_object();
    // BitBtn3Click: true when the just-placed object was removed (modal result OK).
    bool cancel();

private:
    void tell(EditorReport::Style style, std::string text, int focus);
    std::optional<double> real_of(int edit);
    bool convert_to_rect(int m_edit, int a_edit, int x_edit, int y_edit, double& x, double& y);
    bool convert_to_polar(int x_edit, int y_edit, int m_edit, int a_edit, double& x, double& y);
    bool check_kind();
    // Colours, trail, option switches, flash and the picture page from the record.
    void fill_switches();
    void write_back();
    void build_image();
};

// Rule P: magnitude and direction in degrees, [0, 360).
void polar_of(double x, double y, double& magnitude, double& angle_deg);

// What the first activation does for every ball: its image from its own numbers, unshown, and
// one report naming the balls over the radius limit; blocks and inclines get a white
// transparent colour. sel_index keeps the last object's index.
void build_ball_images(SceneCore& scene, ObjectEditorModel& editor);
