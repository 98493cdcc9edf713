// picconv: a picture of any format the picture object reads, drawn by it and written as PNG.
#include <QGuiApplication>
#include <QImage>
#include <QString>
#include <algorithm>
#include <cstdio>
#include <string>

#include "imaging/boards.h"
#include "imaging/multi_picture.h"
#include "imaging/picture_board.h"
#include "tools/common/cli.h"

namespace {

namespace gdi = platform::gdi;
using platform::mfc::CBitmap;
using platform::mfc::CDC;
using platform::mfc::CRect;

// The text repeats numbers held in code: the 12 pixels are kMargin and "two and a half times" is
// the 5 / 2 in main, so change them together.
const tools::ToolHelp kHelp{
    "picconv", "usage: picconv [--transparent] [--board | --callout | --tiled] IN OUT.png\n",
    "Reads IN through the picture object (BMP/DIB, GIF, ICO, CUR, WMF, EMF by their names;\n"
    "PCX, JPEG, TIFF, TGA, PSD and any other name by their content) and writes it to OUT.png\n"
    "at its natural size; the later steps of an animation go to OUT-1.png, OUT-2.png, ...\n"
    "\n"
    "Options:\n"
    "  --transparent  leaves the key colour out, over a grey checkerboard\n"
    "  --board        draws the picture on a framed board 12 pixels wider each side\n"
    "  --callout      draws the picture in a callout with a pointer on every side\n"
    "  --tiled        tiles a framed board two and a half times the picture's size with it\n"
    "  -h, --help     prints this help\n"
    "\n"
    "Exit status: 0 written, 1 the picture cannot be read or written, 2 bad arguments.\n"};

// Room on each side of the picture when something is drawn around it: a 100 x 50 picture then gets
// a 124 x 74 page. decorate insets the callout's body by the same value, so body and picture line
// up.
constexpr int kMargin = 12;

struct Page {
    CDC dc;
    CBitmap bitmap;
    int width, height;
    Page(int w, int h, bool checkered) : width(w), height(h) {
        dc.CreateCompatibleDC(nullptr);
        bitmap.CreateBitmap(w, h, 1, 32, nullptr);
        // The bitmap is selected before the first fill because a memory DC draws on whatever
        // bitmap it holds.
        dc.SelectObject(&bitmap);
        dc.FillSolidRect(0, 0, w, h, gdi::RGB(255, 255, 255));
        // Grey squares of 8 pixels over the white fill. Odd rows start 8 pixels in: y = 8 gives x
        // = 8, 24, 40, and y = 16 starts at 0 again.
        if (checkered)
            for (int y = 0; y < h; y += 8)
                for (int x = (y / 8 % 2) * 8; x < w; x += 16)
                    dc.FillSolidRect(x, y, 8, 8, gdi::RGB(204, 204, 204));
    }
    // Copies the surface row by row, as QImage has its own line layout. Format_RGB32 ignores the
    // top byte, so alpha left by the drawing calls does not reach the file. QImage picks the file
    // format from the path's suffix and returns false when it cannot write.
    bool save(const std::string& path) {
        gdi::DibPixels px;
        gdi::pixels_of_surface(dc.dc()->surface(), px);
        QImage image(px.width, px.height, QImage::Format_RGB32);
        for (int y = 0; y < px.height; ++y)
            std::copy(px.row(y), px.row(y) + px.width,
                      reinterpret_cast<std::uint32_t*>(image.scanLine(y)));
        return image.save(QString::fromUtf8(path.c_str()));
    }
};

// Where the picture goes on the page, and what is drawn around it.
enum class Frame { kNone, kBoard, kCallout, kTiled };

// Runs before the picture is drawn, so the picture lands on top. kNone and kTiled add nothing
// here; main handles the tiled board by itself.
void decorate(Page& page, Frame frame) {
    if (frame == Frame::kBoard)
        imaging::DrawNormalBoard(&page.dc, 0, 0, page.width, page.height, gdi::RGB(255, 255, 255));
    // The four arrays run in parallel, one entry per pointer, and the 4 passed below is their
    // length. On a 124 x 74 page the body is (12, 12)-(112, 62) and the tips are (16, 0), (123,
    // 16), (108, 73) and (0, 58), one on each page edge.
    if (frame == Frame::kCallout) {
        const int l = kMargin, t = kMargin, r = page.width - kMargin, b = page.height - kMargin;
        const gdi::POINT tips[] = {
            {l + 4, 0}, {page.width - 1, t + 4}, {r - 4, page.height - 1}, {0, b - 4}};
        const int sides[] = {1, 2, 3, 4}, offsets[] = {6, 6, 6, 6}, widths[] = {8, 8, 8, 8};
        imaging::DrawCallout(&page.dc, l, t, r, b, 4, tips, sides, offsets, widths,
                             gdi::RGB(0, 0, 0), gdi::RGB(255, 255, 224));
    }
}

// Puts the step before the suffix: "a.png" with step 2 gives "a-2.png".
std::string step_name(const std::string& out, int step) {
    const auto dot = out.rfind('.');
    const std::string stem = dot == std::string::npos ? out : out.substr(0, dot);
    return stem + "-" + std::to_string(step) + ".png";
}

}  // namespace

int main(int argc, char** argv) {
    if (tools::wants_help(argc, argv)) return tools::print_help(kHelp);
    bool transparent = false;
    Frame frame = Frame::kNone;
    std::string in, out;
    // Options may stand before, between or after the two names, and the last frame option given
    // wins.
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--transparent")
            transparent = true;
        else if (a == "--board")
            frame = Frame::kBoard;
        else if (a == "--callout")
            frame = Frame::kCallout;
        else if (a == "--tiled")
            frame = Frame::kTiled;
        else if (!a.empty() && a[0] == '-')
            return tools::usage_error(kHelp, "unknown option " + a);
        else if (in.empty())
            in = a;
        else if (out.empty())
            out = a;
        else
            return tools::usage_error(kHelp, "too many arguments");
    }
    // OUT is filled only after IN, so this one test covers both.
    if (out.empty()) return tools::usage_error(kHelp, "IN and OUT.png are needed");
    // Has to come before the QGuiApplication, which chooses its platform plugin while it is
    // constructed.
    tools::prefer_offscreen_qt();
    QGuiApplication app(argc, argv);
    const int margin = frame == Frame::kNone ? 0 : kMargin;
    imaging::CMultiPicture picture;
    if (!picture.Load(in.c_str(), nullptr)) {
        std::fprintf(stderr, "picconv: cannot read %s as a picture\n", in.c_str());
        return tools::kExitFailed;
    }
    const bool is_gif = picture.GetType() == 7;
    imaging::CGifAnimation& gif = *picture.GetGif();
    const int w = picture.GetWidth();
    const int h = picture.GetHeight();
    // The upper limit bounds the page's memory and keeps the size sums below far from integer
    // overflow; a tiled page reaches 20480 a side at most.
    if (w <= 0 || h <= 0 || w > 8192 || h > 8192) {
        std::fprintf(stderr, "picconv: %s has no size to draw\n", in.c_str());
        return tools::kExitFailed;
    }
    // This branch returns by itself: one file is written, even for an animation, and --transparent
    // plays no part.
    if (frame == Frame::kTiled) {
        // The board reads the file again itself, as a page's background does.
        Page page(w * 5 / 2, h * 5 / 2, false);
        imaging::DrawPictureBoard(&page.dc, 0, 0, page.width, page.height, in.c_str(), nullptr, 1);
        if (page.save(out)) return tools::kExitOk;
        std::fprintf(stderr, "picconv: cannot write %s\n", out.c_str());
        return tools::kExitFailed;
    }
    const CRect at(margin, margin, margin + w, margin + h);
    // At least one step, so that OUT itself is written even when the frame count is 0.
    const int steps = is_gif ? std::max(1, gif.GetFrameCount()) : 1;
    // Gives the animation the checkerboard once, before any step is drawn. The page has the size
    // of the output pages and uses the same rectangle, so the squares line up.
    if (is_gif && transparent) {
        Page under(w + 2 * margin, h + 2 * margin, true);
        gif.SaveBackground(&under.dc, at);
    }
    // Each step starts from a fresh page, so nothing of the step before remains on it.
    for (int step = 0; step < steps; ++step) {
        Page page(w + 2 * margin, h + 2 * margin, transparent);
        decorate(page, frame);
        if (is_gif) {
            // A later step shows over the first frame, as the animation shows it.
            gif.Draw(&page.dc, at, CRect(), transparent);
            if (step > 0) gif.DrawFrame(&page.dc, step, at, CRect(), transparent);
        } else if (transparent) {
            picture.DrawMasked(&page.dc, at, nullptr, CRect());
        } else {
            picture.Draw(&page.dc, at, nullptr, CRect(), 0);
        }
        const std::string path = step == 0 ? out : step_name(out, step);
        // The first failure ends the run; steps already written stay on disk.
        if (!page.save(path)) {
            std::fprintf(stderr, "picconv: cannot write %s\n", path.c_str());
            return tools::kExitFailed;
        }
    }
    return tools::kExitOk;
}
