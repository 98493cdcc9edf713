// The scene half of the main window: every drawing of the experiment's picture, the object
// images, the passive-force solver and the scene composition. TForm1 derives from it; it
// draws without a window into the picture bitmap it is given (Image1's bitmap) or owns.
//
// The picture is kept in two layers: the static layer, copied into scene_bitmap by the full
// rebuild, and what moves over it. While running, the picture holds exactly one XOR copy of
// every connector, vector and measurement line, so that drawing them again removes them.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "kinemo/programs/program_core.h"
#include "kinemo/world/world.h"
#include "kinemo/world/world_sinks.h"
#include "platform/vcl/bitmap.h"
#include "platform/vcl/graphics.h"

class SceneCore : public ProgramCore {
public:
    SceneCore();
    virtual ~SceneCore();

    // ---- Where the scene goes ----

    // Draws into `picture` from now on (not owned; the main window's Image1 bitmap).
    void set_picture(platform::vcl::TBitmap* picture);
    // Draws into an off-screen bitmap of its own, of the given size.
    void use_own_picture(int width, int height);
    platform::vcl::TBitmap* picture() const { return picture_; }
    platform::vcl::TCanvas* scene_canvas() const { return picture_->Canvas; }

    // The main window's size; it bounds the grid and axis-label loops.
    int form_width = 1024;
    int form_height = 768;

    // Fonts of the main window's hidden labels and of SpeedButton1, with their designed
    // values; the main window copies its own in.
    platform::vcl::TFont label1_font;  // axis labels: Arial 13 px aqua italic
    platform::vcl::TFont label2_font;  // measurement and flash-photo texts: Arial 13 px white
    platform::vcl::TFont label3_font;  // default of labels, points, text blocks: Arial 16 px white
    platform::vcl::TFont speedbutton1_font;  // base of the gravity sign: Arial
    // The height of Label2 (the measurement text height).
    int label2_height = 16;

    // The resistance regions' dots come from this generator; tests seed it.
    void seed_scene_random(std::uint32_t seed) { random_state_ = seed; }
    // 0 ... n - 1; 0 when n is 0 or less.
    int scene_random(int n);

    // ---- Object images ----
    void draw_ball_bitmap(int i);
    void draw_block_bitmap();
    // The wood texture "res/木纹2.bmp" beside the program, else under the installed data
    // directory (exe_dir is POSIX, GBK); the first place when it is in neither.
    std::string wood_texture_path() const;

    // ---- Composition ----
    // The static drawings in their order: axes and grid, text blocks, the gravity sign,
    // resistance regions, fixed masses and charges, electric and magnetic regions, tracks.
    // The full rebuild, the redraw while dragging and the press's redraw share it.
    void draw_static_layer();
    void prepar_obj();
    void deal_going_pic();
    void sub_obj();
    void justing_draw();
    // The outline of the item being edited (mouse_state, sel_index).
    void draw_edit_highlight();
    void draw_front_layer();
    // The world half of prepar_obj: the presence switches, every object at its set-up state,
    // the measurement pass, program 0 and the write-back; a stopped scene also steps once,
    // for the forces its vectors show.
    void compose_world();
    // prepar_obj; without a picture (a run that draws nothing) its world half only.
    void compose();

    // ---- Run ----
    // What Run makes of the world, the main window's Run and the runs without a window
    // alike: t = 0, the first pause instant, the carried blocks, the snapshot (taken at the
    // first Run, restored at a later one), the variables' initial values, the ropes' and
    // rods' lengths, the scene composed twice with the programs, running.
    void start_run();

    // ---- Objects ----
    void Draw_obj();
    void _Draw_obj();
    void Draw_obj_d();

    // ---- Axes, grid and field regions ----
    void Draw_Cross(int mode);
    void Draw_G();
    void Draw_Z();
    void Draw_M();
    void Draw_E();
    void Draw_EA();
    void Draw_BA();
    void _z_line(int left, int top, int right, int bottom, double angle_deg);
    void d_line(int x, int y, double phi1, double phi2);

    // ---- Connectors and tracks ----
    void Draw_TH(int flag);
    void Draw_E_TH(int flag);
    void Draw_SH(int flag);
    void Draw_E_SH(int flag);
    void Draw_GAN(int flag);
    void Draw_E_GAN(int flag);
    void Draw_TB();
    void Draw_CT();
    // The zigzag of a spring from F to O.
    void draw_spring(double fx, double fy, double ox, double oy);
    // The X marker at a fixed point.
    void draw_x_marker(double fx, double fy);

    // ---- Points, measurements, labels, text blocks ----
    void Draw_gu_ding_dian();
    void Draw_gdd_v(int flag);
    void Draw_du_liang(int flag);
    void Draw_du_lianxian(int flag);
    void Draw_zhu_shi(int flag);
    void Draw_zhu_shi_s();

    // ---- The drawing halves of a timer tick ----

    // Before the step: the XOR outlines drawn once more, and the rectangles under objects
    // and points restored from the scene copy.
    void tick_erase();
    // After the step, the measurements and the programs: flash marks, object images, points,
    // then the outlines in XOR at the new positions, measurement texts and labels.
    void tick_draw();
    // Trail lines of the tick, on the picture and the scene copy; plugged as trail_sink.
    class Trails : public TrailSink {
    public:
        explicit Trails(SceneCore& scene) : scene_(scene) {}
        void trail_line(int x0, int y0, int x1, int y1, std::int32_t color, int width) override;

    private:
        SceneCore& scene_;
    };
    Trails trails{*this};

    // ---- Vectors, flash photo, passive forces ----
    void Draw_obj_v(int flag);
    void draw_flash();
    // Splits the force the step does not explain along the ropes, rods and static friction
    // of object i. Works on `fv`, the caller's copy of the object's force record.
    void solve_passive_forces(int i, ForceVector& fv) const;

    // A drawing that ran out of memory ends there; the compositions, the timer tick's halves
    // and the image builders catch it and call this, which tells it once.
    void report_no_memory();

protected:
    // The window part of the rebuild's first step: caption and window colours.
    virtual void prepar_window() {}
    // A drawing failure worth telling the user (a missing wood texture); once per kind.
    virtual void report_scene_error(const std::string& text);

private:
    void place_at_init(int i);
    void put_object(int i);
    // Every object at its initial position in drawing order; draw also puts its image.
    void place_objects(bool draw);
    // The part of the static layer that the reduced repaint draws over the objects: the
    // gravity sign, resistance regions, fixed masses and charges, electric and magnetic
    // regions, straight tracks.
    void draw_fields_and_tracks();
    bool reseat_block(int i);
    void reset_objects();
    void clear_black();
    // Copies the rectangle of `from` onto the same place of the picture.
    void restore_from(platform::vcl::TBitmap* from, int l, int t, int r, int b);
    // The six link drawings in their order: springs, ropes, rods.
    void draw_links(int flag);

    platform::vcl::TBitmap* picture_ = nullptr;
    std::unique_ptr<platform::vcl::TBitmap> own_picture_;
    std::uint32_t random_state_ = 1;
    bool wood_reported_ = false;
    bool memory_reported_ = false;
};
