// The editor's box bitmaps, drawn here and registered as the library's resources: a true box
// with a tick, a false box with a cross, an option's round button and the choice mark.
#include <mutex>

#include "hypertext/htedit.h"
#include "platform/user/resources.h"

namespace user = platform::user;

namespace {

constexpr std::uint32_t kFace = 0xFFFFFFFF;
constexpr std::uint32_t kInk = 0xFF000000;
constexpr std::uint32_t kShade = 0xFF808080;
constexpr std::uint32_t kTick = 0xFF008000;
constexpr std::uint32_t kCross = 0xFFC00000;
constexpr std::uint32_t kBlue = 0xFF000080;

struct Picture {
    user::ArgbImage image;
    Picture(int w, int h) {
        image.width = w;
        image.height = h;
        image.pixels.assign(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), kFace);
    }
    void set(int x, int y, std::uint32_t c) {
        if (x < 0 || y < 0 || x >= image.width || y >= image.height) return;
        image.pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(image.width) +
                     static_cast<std::size_t>(x)] = c;
    }
    // A sunken box one pixel in from the edges, ink on its top and left.
    void box(int l, int t, int r, int b) {
        for (int x = l; x <= r; ++x) {
            set(x, t, kShade);
            set(x, b, kInk);
        }
        for (int y = t; y <= b; ++y) {
            set(l, y, kShade);
            set(r, y, kInk);
        }
    }
};

user::ArgbImage true_box() {
    Picture p(hypertext::kBoxWidth, hypertext::kBoxHeight);
    p.box(2, 1, 15, 14);
    // A tick two pixels thick.
    const int xs[] = {5, 6, 7, 8, 9, 10, 11, 12};
    const int ys[] = {7, 8, 9, 8, 7, 6, 5, 4};
    for (int i = 0; i < 8; ++i) {
        p.set(xs[i], ys[i], kTick);
        p.set(xs[i], ys[i] + 1, kTick);
    }
    return p.image;
}

user::ArgbImage false_box() {
    Picture p(hypertext::kBoxWidth, hypertext::kBoxHeight);
    p.box(2, 1, 15, 14);
    for (int i = 0; i < 8; ++i) {
        p.set(5 + i, 4 + i, kCross);
        p.set(12 - i, 4 + i, kCross);
    }
    return p.image;
}

user::ArgbImage option_button() {
    Picture p(hypertext::kOptionSize, hypertext::kOptionSize);
    // A ring of radius 7 about the centre.
    for (int y = 0; y < hypertext::kOptionSize; ++y) {
        for (int x = 0; x < hypertext::kOptionSize; ++x) {
            const int dx = x - 9, dy = y - 9, d = dx * dx + dy * dy;
            if (d >= 42 && d <= 56) p.set(x, y, dy < 0 || (dy == 0 && dx < 0) ? kShade : kInk);
        }
    }
    return p.image;
}

user::ArgbImage choice_mark() {
    Picture p(hypertext::kBoxWidth, hypertext::kBoxHeight);
    p.box(1, 1, 16, 15);
    // Three lines of a list, each with its bullet.
    for (int row = 0; row < 3; ++row) {
        const int y = 4 + row * 4;
        p.set(4, y, kBlue);
        p.set(5, y, kBlue);
        p.set(4, y + 1, kBlue);
        p.set(5, y + 1, kBlue);
        for (int x = 7; x <= 13; ++x) p.set(x, y, kInk);
    }
    return p.image;
}

}  // namespace

namespace hypertext {

user::HINSTANCE edit_resource_module() {
    static user::HINSTANCE module = [] {
        auto table = std::make_shared<user::ResourceTable>();
        table->add_bitmap(kBitmapTrue, user::bmp_of(true_box()));
        table->add_bitmap(kBitmapFalse, user::bmp_of(false_box()));
        table->add_bitmap(kBitmapOption, user::bmp_of(option_button()));
        table->add_bitmap(kBitmapChoice, user::bmp_of(choice_mark()));
        return user::register_module("hypertext", std::move(table));
    }();
    return module;
}

}  // namespace hypertext
