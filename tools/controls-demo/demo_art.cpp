/*
 * Draws the demo's pictures pixel by pixel in ARGB, so no image files are needed.
 * register_demo_pictures() puts both pencils and the strip in one resource table and registers it
 * as a module.
 */
#include "tools/controls-demo/demo_art.h"

#include <cstdint>
#include <memory>

namespace controls_demo {

platform::user::ArgbImage pencil(bool hot) {
    platform::user::ArgbImage image;
    image.width = image.height = 16;
    image.pixels.assign(256, 0);
    // A diagonal three pixels wide: i = 2 colours x 1 to 3 on row 13, and i = 13 colours x 12 to
    // 14 on row 2. The other pixels stay fully transparent.
    for (int i = 2; i < 14; ++i) {
        for (int w = -1; w <= 1; ++w) {
            const int x = i + w, y = 15 - i;
            if (x < 0 || x > 15) continue;
            std::uint32_t c = hot ? 0xFFFFA000u : 0xFFE0C000u;
            if (i < 4) c = 0xFF303030u;
            if (i > 11) c = 0xFFE07080u;
            image.pixels[static_cast<std::size_t>(y * 16 + x)] = c;
        }
    }
    return image;
}

platform::user::ArgbImage palette_strip() {
    platform::user::ArgbImage image;
    image.width = 16 * kPaletteButtons;
    image.height = 15;
    image.pixels.assign(static_cast<std::size_t>(image.width * image.height), 0xFFC0C0C0u);
    const std::uint32_t colours[] = {0xFF000080u, 0xFF800000u, 0xFF008000u};
    for (int b = 0; b < kPaletteButtons; ++b) {
        // b % 3 picks the colour and b / 3 the symbol, so button 5 is a cross in the third colour.
        const std::uint32_t c = colours[b % 3];
        for (int y = 0; y < 15; ++y) {
            for (int x = 0; x < 16; ++x) {
                const int dx = x - 8, dy = y - 7;
                bool on = false;
                if (b / 3 == 0) on = y >= 3 && y <= 11 && (x == 7 || x == 8);
                if (b / 3 == 1) on = (dx == dy || dx == -dy) && dx >= -4 && dx <= 4;
                // Offset (4, 0) gives 16 and is drawn; (2, 2) gives 8 and (5, 0) gives 25, so both
                // are left out.
                if (b / 3 == 2) on = dx * dx + dy * dy >= 12 && dx * dx + dy * dy <= 22;
                if (on) image.pixels[static_cast<std::size_t>(y * image.width + b * 16 + x)] = c;
            }
        }
    }
    return image;
}

platform::user::HINSTANCE register_demo_pictures(const char* module_name) {
    auto table = std::make_shared<platform::user::ResourceTable>();
    table->add_icon(kIconPen, platform::user::IconData{{pencil(false)}});
    table->add_icon(kIconPenHot, platform::user::IconData{{pencil(true)}});
    table->add_bitmap(kPaletteBitmap, platform::user::bmp_of(palette_strip()));
    return platform::user::register_module(module_name, table);
}

}  // namespace controls_demo
