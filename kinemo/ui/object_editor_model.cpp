/*
 * Edits one simulation object, the one at scene.sel_index, through a working copy and a set of
 * text boxes and switches. activate copies the record into edit_obj and fills the fields from it;
 * the conversion, radius and picture methods then change the copy and the fields, not the record.
 * ok parses and checks the fields, and when they pass, write_back moves the result into the
 * record, derives its pixel position and rebuilds its image. rebuild_from_record takes the same
 * path without the text boxes, which lets build_ball_images run it over a whole scene. Deleting
 * and cancelling free the slot by setting its rest_mass to zero and then packing the tables.
 */
#include "kinemo/ui/object_editor_model.h"

#include <cmath>

#include "kinemo/render/object_images.h"
#include "kinemo/render/scene_bitmaps.h"
#include "kinemo/render/scene_draw.h"
#include "kinemo/world/number_text.h"

using namespace platform::vcl;
using scene::px;

namespace {

constexpr TColor kWhite = 0xFFFFFF;
// Multiplies degrees into radians: the records and boxes hold angles in degrees, the standard
// trigonometric functions take radians.
constexpr double kDeg = scene::kPi / 180;

// The option bytes between the gravity switch and the spring switch are reserved.
bool reserved_show(int i) { return i > kShowGravity && i < kShowSpring; }
// write_back skips the indices these two tests match, so the record keeps whatever bytes it holds
// there through an edit.
bool reserved_flash(int i) { return i > kFlashGravity && i < kFlashSpring; }

}  // namespace

// atan covers just the right half-plane, so x < 0 adds half a turn and a negative result a whole
// one: (-1, -1) gives 45, then 225; (1, -1) gives -45, then 315. x == 0 is handled apart because y
// / x would divide by zero, and the zero vector gets angle 0.
void polar_of(double x, double y, double& magnitude, double& angle_deg) {
    magnitude = std::sqrt(x * x + y * y);
    if (x != 0) {
        angle_deg = std::atan(y / x) * 180 / scene::kPi;
        if (x < 0) angle_deg += 180;
        if (angle_deg < 0) angle_deg += 360;
    } else {
        angle_deg = y > 0 ? 90 : (y < 0 ? 270 : 0);
    }
}

// Inside the members, scene alone is the SceneCore being edited, while scene:: still names the
// namespace, because lookup before :: ignores objects.
ObjectEditorModel::ObjectEditorModel(SceneCore& s) : scene(s) {}

// With no report callback the message is dropped, but the caller still returns its failure, so a
// refusal doesn't depend on anyone listening.
void ObjectEditorModel::tell(EditorReport::Style style, std::string text, int focus) {
    if (report) report(EditorReport{style, std::move(text), focus});
}

// An empty result means the user has already been told, with the text quoted and the box's number
// passed as focus, so callers just return.
std::optional<double> ObjectEditorModel::real_of(int edit) {
    const std::string& t = fields.edit[edit];
    const std::optional<double> v = read_number(t);
    if (!v) tell(EditorReport::kHint, t + "  不是一个有效的实数!", edit);
    return v;
}

// Copies the whole record, so later changes to edit_obj stay private until write_back. An index
// outside the table leaves the previous copy in place.
void ObjectEditorModel::load_edit_obj() {
    const int i = scene.sel_index;
    if (i >= 0 && i < kMaxObj) edit_obj = scene.s_obj[i];
}

// The layout outlives a selection, so the switches are first set back to what a ball needs, and
// each other kind then turns off what it doesn't use. Without the reset, a plate's hidden boxes
// would stay hidden for the next ball.
void ObjectEditorModel::set_by_obj_type() {
    ObjectEditorLayout& l = layout;
    l.edit2 = l.edit3 = l.edit7 = l.radio2 = l.edit11 = l.edit12 = true;
    l.label59 = false;
    l.force_panels = true;
    const S_OBJ& o = edit_obj;
    switch (o.kind) {
        case obj_kind::kBall:
            l.caption = "运动对象设置";
            l.area = ObjectEditorLayout::kBallPages;
            break;
        case obj_kind::kBlock: {
            l.caption = "木块对象设置";
            l.area = ObjectEditorLayout::kBlockPanel;
            l.edit2 = false;
            fields.edit[16] = long_number_text(o.length);
            fields.edit[17] = long_number_text(o.height);
            // The hidden resistance box shows and stores resist; the block's mu_ground stays.
            fields.edit[18] = long_number_text(o.resist);
            fields.fixed = o.fixed == 1;
            const bool on_incline = o.support >= 0 && o.support < kMaxObj &&
                                    scene.s_obj[o.support].kind == obj_kind::kIncline;
            l.checkbox3 = !on_incline;
            // On an incline the y velocity box and the polar pair are switched off, leaving box 6
            // as the block's velocity entry. Its height is not free either: write_back computes
            // y_init from the slope.
            if (on_incline) {
                l.edit7 = l.edit11 = l.edit12 = l.radio2 = false;
                l.label59 = true;
            }
            break;
        }
        case obj_kind::kPlate:
            l.caption = "平板对象设置";
            l.area = ObjectEditorLayout::kPlatePanel;
            l.edit2 = l.edit3 = l.force_panels = false;
            fields.edit[19] = long_number_text(o.length);
            fields.edit[20] = long_number_text(o.height);
            fields.edit[21] = long_number_text(o.mu_ground);
            fields.edit[22] = long_number_text(o.mu_surface);
            break;
        case obj_kind::kIncline:
            l.caption = "斜面对象设置";
            l.area = ObjectEditorLayout::kInclinePanel;
            l.edit2 = l.edit3 = l.force_panels = false;
            fields.edit[23] = long_number_text(o.height);
            // The side selects which of the two stored angles box 24 shows; check_kind writes the
            // box back to the same one, going by incline_left.
            if (o.side == 0) {
                fields.incline_left = true;
                fields.edit[24] = long_number_text(o.angle_left);
            } else if (o.side == 1) {
                fields.incline_left = false;
                fields.edit[24] = long_number_text(o.angle_right);
            } else {
                tell(EditorReport::kPlain, "error", 0);
            }
            fields.edit[25] = long_number_text(o.mu_ground);
            fields.edit[26] = long_number_text(o.mu_surface);
            break;
        default:
            break;
    }
}

// scene.sel_index must name a valid slot, since the record is read directly here. The fields are
// filled from the copy, so anything typed earlier and not accepted by ok is lost.
void ObjectEditorModel::activate() {
    load_edit_obj();
    set_by_obj_type();
    image1.PixelFormat = pf16bit;
    const int sel = scene.sel_index;
    const S_OBJ& rec = scene.s_obj[sel];
    // Edit10Change follows the name box.
    fields.edit[10] = rec.name;
    edit_obj.name = rec.name;
    fields.edit[1] = long_number_text(edit_obj.rest_mass);
    fields.edit[2] = long_number_text(edit_obj.radius);
    // Reads the box just filled back into edit_obj.radius. A stored radius above 30 pixels
    // therefore becomes 0 in the copy and in the box, while the record keeps its value until
    // write_back.
    radius_changed();
    fields.edit[3] = long_number_text(edit_obj.charge);
    fields.edit[4] = long_number_text(edit_obj.x_init);
    fields.edit[5] = long_number_text(edit_obj.y_init);
    double m = 0, a = 0;
    // The copy holds velocity and force as x and y whatever the display mode. One pair of boxes is
    // filled and the other emptied, so that stale numbers can't be taken for current ones.
    if (fields.velocity_rect) {
        fields.edit[6] = long_number_text(edit_obj.vx_init);
        fields.edit[7] = long_number_text(edit_obj.vy_init);
        fields.edit[11].clear();
        fields.edit[12].clear();
    } else {
        polar_of(edit_obj.vx_init, edit_obj.vy_init, m, a);
        fields.edit[11] = long_number_text(m);
        fields.edit[12] = long_number_text(a);
        fields.edit[6].clear();
        fields.edit[7].clear();
    }
    if (fields.force_rect) {
        fields.edit[8] = long_number_text(edit_obj.push_x);
        fields.edit[9] = long_number_text(edit_obj.push_y);
        fields.edit[13].clear();
        fields.edit[14].clear();
    } else {
        polar_of(edit_obj.push_x, edit_obj.push_y, m, a);
        fields.edit[13] = long_number_text(m);
        fields.edit[14] = long_number_text(a);
        fields.edit[8].clear();
        fields.edit[9].clear();
    }
    fields.edit[15] = long_number_text(edit_obj.flash_period);
    fill_switches();
    image1.SetSize(117, 90);
    // radius_changed has drawn the ball already, but before fill_switches set the colours and
    // before the bitmap had this size, so it is drawn again.
    draw_ball(0);
}

void ObjectEditorModel::fill_switches() {
    const int sel = scene.sel_index;
    const S_OBJ& rec = scene.s_obj[sel];
    // A ball that is still being created starts light green with its trail on, whatever its record
    // holds; other objects show their own colours.
    if (scene.new_obj == 1 && edit_obj.kind == obj_kind::kBall) {
        fields.red = 100;
        fields.green = 255;
        fields.blue = 100;
        fields.trail = true;
    } else {
        fields.red = edit_obj.red;
        fields.green = edit_obj.green;
        fields.blue = edit_obj.blue;
        fields.trail = edit_obj.trail == 1;
    }
    for (int i = 0; i < kShowOptions; ++i) fields.show_opt[i] = rec.show_opt[i];
    fields.picture_page = rec.pic_mode == 1;
    fields.flash_show_t = edit_obj.flash_show_t == 1;
    for (int i = 0; i < kFlashOptions; ++i) fields.flash_opt[i] = rec.flash_opt[i];
    fields.flash = edit_obj.flash == 1;
    // A picture object hands its present bitmap to pic_bmp, which build_image passes on. Otherwise
    // pic_bmp would still hold the picture of an earlier selection.
    if (edit_obj.pic_mode == 1) {
        fields.picture_page = true;
        if (obj_bitmap[sel] != nullptr) pic_bmp.Assign(obj_bitmap[sel]);
        fields.shape1_color = edit_obj.pic_bg_color;
    } else {
        fields.picture_page = false;
    }
}

// Goes from record to copy to record without parsing the common boxes or applying the checks of
// ok. The radius is not cut down either; the result just tells whether it fits. At 0.1 m per pixel
// a radius of 3.5 m is 35 pixels: the image is built and false is returned.
bool ObjectEditorModel::rebuild_from_record() {
    load_edit_obj();
    set_by_obj_type();
    image1.PixelFormat = pf16bit;
    fill_switches();
    image1.SetSize(117, 90);
    const double pixels = edit_obj.radius / scene.m_per_px;
    write_back();
    return pixels <= 30;
}

// An empty box counts as radius 0, while text that is not a number leaves the last radius
// standing. A negative value is reported but stays in the copy, and ok refuses it later.
void ObjectEditorModel::radius_changed() {
    const std::string& t = fields.edit[2];
    if (t.empty()) {
        edit_obj.radius = 0;
    } else {
        const std::optional<double> v = read_number(t);
        if (!v) {
            tell(EditorReport::kHint, "这是一个无效的数据! 运动对象的半径不能小于零!", 2);
            return;
        }
        edit_obj.radius = *v;
    }
    const double r = edit_obj.radius, k = scene.m_per_px;
    // The limit is in pixels, so it moves with the scale: at 0.02 m per pixel the largest radius
    // is 0.6 m.
    if (r / k > 30) {
        tell(EditorReport::kHint,
             "在当前坐标设置中,运动对象的半径必需小于" + long_number_text(30 * k) + "米", 2);
        edit_obj.radius = 0;
        fields.edit[2] = "0";
        // Runs once more with the box at "0", which passes the limit and redraws the preview, so
        // the recursion is one level deep.
        radius_changed();
    } else if (r >= 0) {
        draw_ball(0);
    } else {
        tell(EditorReport::kHint, "运动对象的半径不能小于零!", 2);
    }
}

// Takes the colours from the fields and the radius from the copy, so unsaved changes show. image1
// is more than a preview: build_image passes it on as one of its sources.
void ObjectEditorModel::draw_ball(int full) {
    const int x = edit_obj.px, y = edit_obj.py;
    draw_editor_ball(image1,
                     ball_image(edit_obj.radius, scene.m_per_px, object_image_limit(scene), x, y),
                     fields.red, fields.green, fields.blue, full == 1);
}

// The boxes change just when both numbers parse, so a failed conversion leaves the user's text in
// place. x already takes the first number when the second one is bad. With 3 and 4 in the boxes,
// the result is magnitude 5 and an angle of about 53.13 degrees.
bool ObjectEditorModel::convert_to_polar(int x_edit, int y_edit, int m_edit, int a_edit, double& x,
                                         double& y) {
    const std::optional<double> vx = read_number(fields.edit[x_edit]);
    const std::optional<double> vy = vx ? read_number(fields.edit[y_edit]) : std::nullopt;
    if (vx) x = *vx;
    if (!vx || !vy) {
        tell(EditorReport::kHintOk, "您输入的不是数字。", 0);
        return false;
    }
    y = *vy;
    double m = 0, a = 0;
    polar_of(x, y, m, a);
    fields.edit[x_edit].clear();
    fields.edit[y_edit].clear();
    fields.edit[m_edit] = long_number_text(m);
    fields.edit[a_edit] = long_number_text(a);
    return true;
}

// The reverse of convert_to_polar, except that neither x nor y is touched unless both boxes hold
// numbers.
bool ObjectEditorModel::convert_to_rect(int m_edit, int a_edit, int x_edit, int y_edit, double& x,
                                        double& y) {
    const std::optional<double> m = read_number(fields.edit[m_edit]);
    const std::optional<double> a = m ? read_number(fields.edit[a_edit]) : std::nullopt;
    if (!m || !a) {
        tell(EditorReport::kHintOk, "您输入的不是数字。", 0);
        return false;
    }
    double vx = *m * std::cos(*a * kDeg), vy = *m * std::sin(*a * kDeg);
    // The axes come out exact, not as cos(90 degrees) rounding.
    if (*a == 0 || *a == 180 || *a == 360 || *a == -180) vy = 0;
    // The comparisons are exact, which works because the angle is compared as typed in degrees,
    // before any conversion: 90 matches here, and vx becomes 0 rather than about 6e-17 times the
    // magnitude.
    if (*a == 90 || *a == 270 || *a == -90 || *a == -270) vx = 0;
    x = vx;
    y = vy;
    fields.edit[x_edit] = long_number_text(vx);
    fields.edit[y_edit] = long_number_text(vy);
    fields.edit[m_edit].clear();
    fields.edit[a_edit].clear();
    return true;
}

// Boxes 6 and 7 hold x and y, 11 and 12 magnitude and angle. The mode flag flips after a
// successful conversion, so it keeps matching the pair that is filled.
bool ObjectEditorModel::velocity_to_polar() {
    if (!convert_to_polar(6, 7, 11, 12, edit_obj.vx_init, edit_obj.vy_init)) return false;
    fields.velocity_rect = false;
    return true;
}
bool ObjectEditorModel::velocity_to_rect() {
    if (!convert_to_rect(11, 12, 6, 7, edit_obj.vx_init, edit_obj.vy_init)) return false;
    fields.velocity_rect = true;
    return true;
}
// The force uses the same scheme with boxes 8 and 9 for x and y, 13 and 14 for magnitude and
// angle.
bool ObjectEditorModel::force_to_polar() {
    if (!convert_to_polar(8, 9, 13, 14, edit_obj.push_x, edit_obj.push_y)) return false;
    fields.force_rect = false;
    return true;
}
bool ObjectEditorModel::force_to_rect() {
    if (!convert_to_rect(13, 14, 8, 9, edit_obj.push_x, edit_obj.push_y)) return false;
    fields.force_rect = true;
    return true;
}

// Reads the boxes belonging to the object's kind into the copy and stops at the first one refused.
// Earlier values may then already be in edit_obj, but the record is untouched, because ok calls
// write_back after a true result. A ball has nothing to check here and passes.
bool ObjectEditorModel::check_kind() {
    S_OBJ& o = edit_obj;
    const double k = scene.m_per_px;
    auto in = [&](int edit, double& into) {
        const std::optional<double> v = real_of(edit);
        if (v) into = *v;
        return v.has_value();
    };
    // Returns false so that a failed check can report and leave in a single statement; limit
    // builds on it.
    auto plain = [&](std::string text, int focus) {
        tell(EditorReport::kPlain, std::move(text), focus);
        return false;
    };
    auto limit = [&](const char* what, double bound, int focus) {
        return plain(std::string(what) + long_number_text(bound) + ".", focus);
    };
    if (o.kind == obj_kind::kBlock) {
        if (!in(16, o.length)) return false;
        // Written as a negated range so that a NaN, which fails every comparison, is refused too.
        // The bound is 400 pixels in metres: at 0.01 m per pixel, 4 m.
        if (!(o.length > 0 && o.length <= 400 * k))
            return limit("在当前的比例下,木块的长度必须大于0且小于", 400 * k, 16);
        if (!in(17, o.height)) return false;
        if (!(o.height > 0 && o.height <= 300 * k))
            return limit("在当前的比例下,木块的高度必须大于0且小于", 300 * k, 17);
        if (!in(18, o.resist)) return false;
        if (o.resist < 0) return plain("运动对象在其中受到的阻力不能是负数。", 18);
        o.fixed = fields.fixed ? 1 : 0;
        // The block takes over the slope of the incline it stands on, since write_back computes
        // its height from the block's own side and angles.
        if (o.support >= 0 && o.support < kMaxObj &&
            scene.s_obj[o.support].kind == obj_kind::kIncline) {
            const S_OBJ& s = scene.s_obj[o.support];
            o.side = s.side;
            o.angle_left = s.angle_left;
            o.angle_right = s.angle_right;
        }
    } else if (o.kind == obj_kind::kPlate) {
        if (!in(19, o.length)) return false;
        if (!(o.length > 0 && o.length <= 800 * k))
            return limit("在当前的比例下,平板的长度必须大于0且小于", 800 * k, 19);
        if (!in(20, o.height)) return false;
        if (!(o.height > 0 && o.height <= 600 * k))
            return limit("在当前的比例下,平板的高度必须大于0且小于", 600 * k, 20);
        if (!in(21, o.mu_ground)) return false;
        if (o.mu_ground < 0) return plain("平板与地面间的摩擦力不能是负数。", 21);
        if (!in(22, o.mu_surface)) return false;
        if (o.mu_surface < 0) return plain("平板与木块间的摩擦系数不能是负数。", 22);
    } else if (o.kind == obj_kind::kIncline) {
        if (!in(23, o.height)) return false;
        if (!(o.height > 0 && o.height <= 600 * k))
            return limit("在当前的比例下,斜面的高度必须大于0且小于", 600 * k, 23);
        // A reference to the angle of the chosen side, so the box is parsed straight into it and
        // the other side's angle keeps its value.
        double& angle = fields.incline_left ? o.angle_left : o.angle_right;
        if (!in(24, angle)) return false;
        if (!(angle > 0 && angle < 90)) return plain("斜面的倾斜角度必须大于0且小于90度。", 24);
        // The base follows from height and angle: 3 m at 30 degrees gives about 5.2 m. The angle
        // test has to come first, as it keeps the tangent positive. A flat angle makes even a low
        // incline long, hence the separate limit on length.
        o.length = o.height / std::tan(angle * kDeg);
        if (o.length > 800 * k) return plain("这个斜面太大了。", 23);
        if (!in(25, o.mu_ground)) return false;
        if (o.mu_ground < 0) return plain("平板与地面间的摩擦力不能是负数。", 25);
        if (!in(26, o.mu_surface)) return false;
        if (o.mu_surface < 0) return plain("平板与木块间的摩擦系数不能是负数。", 26);
        o.side = fields.incline_left ? 0 : 1;
    }
    return true;
}

// Polar entries are converted first, because the loop below reads velocity and force from the x
// and y boxes alone. Each refusal returns before write_back, so the record changes completely or
// not at all.
bool ObjectEditorModel::ok() {
    if (!fields.velocity_rect) velocity_to_rect();
    if (!fields.force_rect) force_to_rect();
    S_OBJ& o = edit_obj;
    const std::string& name = fields.edit[10];
    o.name = name;
    if (name.empty()) {
        tell(EditorReport::kPlain, "请输入运动对象的名称。", 10);
        return false;
    }
    // Finding the edited object itself is no clash; without that test an object could not be saved
    // under its unchanged name.
    const int found = scene.find_obj(1, name);
    if (found != -1 && found != scene.sel_index) {
        tell(EditorReport::kPlain, "已经有同名的运动对象，请输入其它的名称。", 10);
        return false;
    }
    if (fields.edit[2].empty()) {
        o.radius = 0;
    } else {
        const std::optional<double> r = read_number(fields.edit[2]);
        if (!r) {
            tell(EditorReport::kHint, "这是一个无效的数据! 运动对象的半径不能小于零!", 2);
            return false;
        }
        o.radius = *r;
    }
    // The same limit as in radius_changed. The box is reset to 0, yet the dialog is refused, so
    // the user sees the new value before confirming again.
    if (o.radius / scene.m_per_px > 30) {
        tell(EditorReport::kHint,
             "在当前坐标设置中,运动对象的半径必需小于" + long_number_text(30 * scene.m_per_px) +
                 "米",
             2);
        o.radius = 0;
        fields.edit[2] = "0";
        radius_changed();
        return false;
    }
    if (o.radius < 0) {
        tell(EditorReport::kHint, "运动对象的半径不能小于零!", 2);
        return false;
    }
    draw_ball(0);
    double* const into[] = {&o.rest_mass, &o.charge,  &o.x_init, &o.y_init,
                            &o.vx_init,   &o.vy_init, &o.push_x, &o.push_y};
    // Runs in step with the pointer array above: the box at position n feeds the target at
    // position n, so both lists must be changed together.
    const int edits[] = {1, 3, 4, 5, 6, 7, 8, 9};
    for (int n = 0; n < 8; ++n) {
        const std::optional<double> v = real_of(edits[n]);
        if (!v) return false;
        *into[n] = *v;
    }
    const std::optional<double> period = read_number(fields.edit[15]);
    if (!period) {
        tell(EditorReport::kHintOk, "请输入一个实数。", 15);
        return false;
    }
    o.flash_period = *period;
    // Zero mass marks an empty slot, and the loops over s_obj stop at the first one. Accepting 0
    // would hide this object and those after it.
    if (o.rest_mass <= 0) {
        tell(EditorReport::kHint, "运动对象的质量必须大于零！", 1);
        return false;
    }
    // The period must be a number in any case, but its size matters just when flashing is on; 0
    // passes while it is off.
    if (fields.flash && o.flash_period < scene.scan_dt) {
        tell(EditorReport::kHint, "闪照周期必须大于最小扫描时间。", 15);
        return false;
    }
    if (!check_kind()) return false;
    write_back();
    return true;
}

// Colours and switches come from the fields, numbers from the copy, while kind and support are the
// record's own. The order matters: a supported block's position is settled before the pixel
// position is derived, and the image is built last.
void ObjectEditorModel::write_back() {
    const int sel = scene.sel_index;
    S_OBJ& r = scene.s_obj[sel];
    const S_OBJ& e = edit_obj;
    r.red = fields.red;
    r.green = fields.green;
    r.blue = fields.blue;
    // Packs the colour with red in the lowest byte, as a TColor expects, and masks each part to
    // 0..255. The new ball's 100, 255, 100 gives 100 + 65280 + 6553600 = 6618980.
    r.color = (r.red & 0xFF) + (r.green & 0xFF) * 256 + (r.blue & 0xFF) * 65536;
    r.flash_period = e.flash_period;
    r.trail = fields.trail ? 1 : 0;
    r.flash = fields.flash ? 1 : 0;
    for (int i = 0; i < kShowOptions; ++i)
        if (!reserved_show(i)) r.show_opt[i] = fields.show_opt[i] == 1 ? 1 : 0;
    r.flash_show_t = fields.flash_show_t ? 1 : 0;
    for (int i = 0; i < kFlashOptions; ++i)
        if (!reserved_flash(i)) r.flash_opt[i] = fields.flash_opt[i] == 1 ? 1 : 0;
    r.rest_mass = e.rest_mass;
    r.radius = e.radius;
    r.charge = e.charge;
    r.x_init = e.x_init;
    r.y_init = e.y_init;
    r.vx_init = e.vx_init;
    r.vy_init = e.vy_init;
    r.push_x = e.push_x;
    r.push_y = e.push_y;
    r.length = e.length;
    r.height = e.height;
    r.mu_ground = e.mu_ground;
    r.mu_surface = e.mu_surface;
    r.fixed = e.fixed;
    r.side = e.side;
    r.angle_left = e.angle_left;
    r.angle_right = e.angle_right;
    if (r.kind == obj_kind::kBlock) r.resist = e.resist;
    if (r.kind == obj_kind::kBlock && r.support >= 0 && r.support < kMaxObj) {
        const S_OBJ& s = scene.s_obj[r.support];
        // On a plate the block keeps the height that was entered, and its horizontal offset from
        // the plate is stored.
        if (s.kind == obj_kind::kPlate) {
            r.support_dx = r.x_init - s.x_init;
        } else if (s.kind == obj_kind::kIncline) {
            // The incline's reference point is the centroid of its triangle.
            r.support_dx = r.x_init - s.x_init;
            // A triangle's centroid lies a third of the height above its base and two thirds of
            // the length from the low corner. So yb is the base line, and xa, on either side, is
            // the corner where the slope starts.
            const double yb = s.y_init - s.height / 3;
            double th = 0, ys = 0;
            // Side 0 rises to the right. For an incline 3 high and 3 long at 45 degrees with its
            // centroid at (0, 0), xa is -2 and yb is -1, so under a block at x = 0 the surface is
            // at ys = 2 - 1 = 1.
            if (r.side == 0) {
                th = r.angle_left * kDeg;
                const double xa = s.x_init - 2 * s.length / 3;
                ys = std::tan(th) * (r.x_init - xa) + yb;
            } else if (r.side == 1) {
                th = r.angle_right * kDeg;
                const double xa = s.x_init + 2 * s.length / 3;
                ys = std::tan(th) * (xa - r.x_init) + yb;
            }
            // The centre lies half the block's height from the surface, measured at right angles
            // to it, which is that half divided by cos(th) when measured straight up. A block 1
            // high in the example above gets 0.707 + 1 = 1.707. This replaces the y typed in box
            // 5.
            r.y_init = r.height * 0.5 / std::cos(th) + ys;
            r.support_dy = r.y_init - s.y_init;
        }
    }
    // Must run before the record's name is overwritten, as the old name is needed to find what
    // refers to it.
    if (r.name != e.name) scene.rename_obj_in_du_liang(r.name, e.name);
    r.name = e.name;
    const double k = scene.m_per_px;
    // y grows upward in the world and downward on the screen, so it is subtracted from the origin
    // where x is added.
    r.px = px(scene.origin_x + r.x_init / k + 0.5);
    r.py = px(scene.origin_y - r.y_init / k + 0.5);
    r.pr = px(r.radius / k + 0.5);
    // Keeps a very small ball, or one of radius 0, visible; the radius in metres stays as entered.
    if (r.pr < 3) r.pr = 3;
    build_image();
    if (r.kind == obj_kind::kIncline) scene.draw_block_bitmap();
}

void ObjectEditorModel::build_image() {
    build_editor_image(scene, scene.sel_index,
                       {edit_obj, fields.picture_page, fields.shape1_color, pic_bmp, image1,
                        fields.red, fields.green, fields.blue});
}

// Centres the picture on the object: 64 by 48 pixels gives -32..32 across and -24..24 down. The
// record is not changed yet. pic_w and pic_h are kept for picture_clicked.
void ObjectEditorModel::picture_loaded(const std::string& file, const TBitmap& picture) {
    const int w = picture.Width, h = picture.Height;
    edit_obj.pic_file = file;
    edit_obj.pic_mode = 1;
    edit_obj.img_left = -(w / 2);
    edit_obj.img_right = w / 2;
    edit_obj.img_top = -(h / 2);
    edit_obj.img_bottom = h / 2;
    pic_w = w;
    pic_h = h;
    edit_obj.pic_transparent = fields.pic_transparent ? 1 : 0;
    edit_obj.pic_bg_color = fields.shape1_color;
    pic_bmp.Assign(&picture);
}

// Makes the clicked spot the object's point, taking the picture as centred on (80, 80). With a
// width of 64 and X = 60, the left edge is 80 - 32 - 60 = -12 and the right edge 52.
void ObjectEditorModel::picture_clicked(int X, int Y) {
    edit_obj.img_left = 80 - pic_w / 2 - X;
    edit_obj.img_right = edit_obj.img_left + pic_w;
    edit_obj.img_top = 80 - pic_h / 2 - Y;
    edit_obj.img_bottom = edit_obj.img_top + pic_h;
}

namespace {

// Tells whether a list entry refers to the object in column first or second; a negative second
// means there is one column to test. The scan ends at the first free slot, so it relies on used
// slots having no gaps. The index is passed as a double to be compared with the list's values.
template <class List>
bool names_object(const List& list, int first, int second, double sel) {
    for (int i = 0; i < kListSlots && list.in_use(i); ++i) {
        if (list.rec[i][first] == sel || (second >= 0 && list.rec[i][second] == sel)) return true;
    }
    return false;
}

}  // namespace

// Refuses while a link or a resting block still refers to the object, and asks for confirmation
// after those checks. True means the object is gone.
bool ObjectEditorModel::delete_object() {
    const int sel = scene.sel_index;
    const double s = sel;
    if (names_object(scene.list_TH, 5, -1, s) || names_object(scene.list_E_TH, 0, 1, s) ||
        names_object(scene.list_SH, 5, -1, s) || names_object(scene.list_E_SH, 0, 1, s) ||
        names_object(scene.list_GAN, 5, -1, s) || names_object(scene.list_E_GAN, 0, 1, s)) {
        tell(EditorReport::kHintOk, "您必须先删除与此运动对象相连的弹簧，绳子和连杆。", 0);
        return false;
    }
    for (int i = 0; i < kMaxObj && scene.s_obj[i].rest_mass != 0; ++i) {
        if (scene.s_obj[i].kind != obj_kind::kBlock || scene.s_obj[i].support != sel) continue;
        if (scene.s_obj[sel].kind == obj_kind::kPlate)
            tell(EditorReport::kHintOk, "您必须先删除放在这个平板上的木块。", 0);
        else if (scene.s_obj[sel].kind == obj_kind::kIncline)
            tell(EditorReport::kHintOk, "您必须先删除放在这个斜面上的木块。", 0);
        return false;
    }
    // Without a confirm_delete callback nothing is deleted.
    if (!confirm_delete || !confirm_delete()) return false;
    scene.mouse_state = 0;
    // The slot has to be marked empty before the tables are packed.
    scene.s_obj[sel].rest_mass = 0;
    scene.pack_TH();
    scene.pack_E_TH();
    scene.pack_SH();
    scene.pack_E_SH();
    scene.pack_GAN();
    scene.pack_E_GAN();
    scene.pack_obj();
    scene.clean_du_liang();
    return true;
}

// Removes an object that was just being created. For an existing one it returns false with nothing
// to undo, because the edits never left the working copy.
bool ObjectEditorModel::cancel() {
    if (scene.new_obj != 1) return false;
    scene.mouse_state = 0;
    scene.s_obj[scene.sel_index].rest_mass = 0;
    scene.pack_obj();
    scene.clean_du_liang();
    scene.obj_count = scene.obj_count - 1;
    return true;
}

// The editor must work on this same scene, as each object is handed to it through scene.sel_index.
// The selection is not restored: it ends on the last object visited.
void build_ball_images(SceneCore& scene, ObjectEditorModel& editor) {
    std::string too_large;
    for (int i = 0; i < kMaxObj && scene.s_obj[i].rest_mass != 0; ++i) {
        scene.sel_index = i;
        S_OBJ& o = scene.s_obj[i];
        if (o.kind == obj_kind::kBall) {
            // A ball the editor would refuse still gets its image; it is named below.
            if (!editor.rebuild_from_record())
                too_large += (too_large.empty() ? "" : "、") + o.name;
        } else if (o.kind == obj_kind::kBlock || o.kind == obj_kind::kIncline) {
            // Blocks and inclines keep the bitmap they have; white is made transparent in both the
            // record and the bitmap. Plates are left as they are.
            o.pic_bg_color = kWhite;
            o.pic_transparent = 1;
            if (obj_bitmap[i] != nullptr) {
                obj_bitmap[i]->TransparentColor = kWhite;
                obj_bitmap[i]->Transparent = true;
            }
        }
    }
    // One message names all the oversized balls, so a scene with many of them doesn't raise a box
    // for each.
    if (!too_large.empty() && editor.report)
        editor.report({EditorReport::kHintOk,
                       "下列运动对象的半径大于当前坐标设置允许的" +
                           long_number_text(30 * scene.m_per_px) + "米：" + too_large,
                       0});
}
