// A scene drawn into a small off-screen picture, with the bitmaps the main window keeps.
#pragma once

#include <gtest/gtest.h>

#include <QImage>
#include <QString>
#include <filesystem>
#include <memory>
#include <string>

#include "kinemo/render/scene_bitmaps.h"
#include "kinemo/render/scene_core.h"
#include "platform/base/program_path.h"
#include "platform/gdi/qt_bridge.h"

// Gives each test a fresh SceneCore drawing into its own 400 x 300 picture, which starts black.
// Tests set fields on the scene, call its drawing methods, then read the result back through
// pixel, count_near or image. The object bitmaps are globals that outlive a test, so SetUp has to
// reset them each time.
class SceneTest : public ::testing::Test {
public:
    static constexpr int kW = 400;
    static constexpr int kH = 300;

    void SetUp() override {
        create_scene_bitmaps();
        // Emptied to 0 x 0 so that an object image drawn by an earlier test can't pass for one
        // drawn by this test.
        for (platform::vcl::TBitmap*& b : obj_bitmap) {
            if (!b) b = new platform::vcl::TBitmap;
            b->PixelFormat = platform::vcl::pf32bit;
            b->SetSize(0, 0);
            b->Transparent = false;
        }
        scene = std::make_unique<SceneCore>();
        scene->reset_experiment();
        scene->use_own_picture(kW, kH);
        scene->form_width = kW;
        scene->form_height = kH;
        // A fixed seed makes random drawing repeat from run to run; tests that compare two
        // drawings seed again before each.
        scene->seed_scene_random(7);
        // Needs the picture from use_own_picture, and comes before the Assign so that scene_bitmap
        // starts as the same black.
        clear(0x000000);
        scene_bitmap->Assign(scene->picture());
    }

    void clear(std::int32_t color) {
        platform::vcl::TCanvas* c = scene->scene_canvas();
        c->Brush->Style = platform::vcl::bsSolid;
        c->Brush->Color = color;
        c->FillRect(platform::vcl::Rect(0, 0, kW, kH));
    }

    // A picture with something under the drawings: XOR has to restore more than black.
    void busy_background() {
        platform::vcl::TCanvas* c = scene->scene_canvas();
        // Only every third row is painted; x = 10, y = 3 gives 370 + 33 = 403.
        for (int x = 0; x < kW; ++x)
            for (int y = 0; y < kH; y += 3) c->Pixels[x][y] = (x * 37 + y * 11) & 0xFFFFFF;
    }

    QImage image() const { return platform::gdi::qimage_copy(scene->picture()->surface()); }
    // Whether anything but black is in the picture.
    bool anything_drawn() const {
        // The mask below drops alpha, so opaque black counts as undrawn.
        const QImage p = platform::gdi::qimage_copy(scene->picture()->surface());
        for (int y = 0; y < p.height(); ++y)
            for (int x = 0; x < p.width(); ++x)
                if ((p.pixel(x, y) & 0xFFFFFFu) != 0) return true;
        return false;
    }
    // Red is in the low byte, unlike in QImage: 0x0096FF is red 255, green 150.
    std::uint32_t pixel(int x, int y) const { return scene->picture()->surface().pixel(x, y); }

    // Pixels of `color` within 3 px of (x, y).
    int count_near(std::uint32_t color, int x, int y) const {
        // Covers a 7 x 7 square, corners included, so the count runs from 0 to 49.
        int n = 0;
        for (int dx = -3; dx <= 3; ++dx)
            for (int dy = -3; dy <= 3; ++dy) n += pixel(x + dx, y + dy) == color;
        return n;
    }

    // Next to the test binary, for a person to look at.
    static QString output_path(const std::string& name) {
        const platform::base::ProgramPath self = platform::base::program_path();
        const std::filesystem::path dir =
            self.ok ? std::filesystem::path(self.path).parent_path() : ".";
        return QString::fromStdString(dir / name);
    }
    void save(const std::string& name) const {
        platform::gdi::qimage_copy(scene->picture()->surface()).save(output_path(name), "PNG");
    }

    S_OBJ& add_ball(double x, double y) {
        const int i = scene->object_count_in_use();
        S_OBJ& o = scene->s_obj[i];
        o.kind = 1;
        o.rest_mass = o.mass = 1.0;
        o.radius = 1.0;
        o.x = o.x_init = x;
        o.y = o.y_init = y;
        // Uses the scale of this moment, so set m_per_px first. With origin 200 and scale 1, x =
        // 2.6 gives 203.
        o.px = static_cast<int>(scene->origin_x + x / scene->m_per_px + 0.5);
        // World y points up and pixel rows run down, hence the minus.
        o.py = static_cast<int>(scene->origin_y - y / scene->m_per_px + 0.5);
        o.name = "b" + std::to_string(i);
        return o;
    }

    std::unique_ptr<SceneCore> scene;
};
