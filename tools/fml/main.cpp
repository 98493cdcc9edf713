// fml: prints the tree of a formula file, or draws it scaled into a PNG.
#include <QGuiApplication>
#include <QImage>
#include <algorithm>
#include <cstdio>
#include <string>

#include "formula/formula.h"
#include "platform/gdi/dc.h"
#include "platform/gdi/qt_bridge.h"
#include "platform/gdi/surface.h"
#include "tools/common/cli.h"
#include "tools/common/terminal.h"

namespace {

using namespace formula;  // NOLINT

const tools::ToolHelp kHelp{
    "fml",
    "usage: fml dump [--raw] FILE\n"
    "       fml render FILE OUT.png [--width N]\n",
    "Reads FILE as a formula file.\n"
    "  dump    prints every line's nodes: position, class, kind, ID, parent, slot, the runs\n"
    "          they follow and lead to, the rectangle, size, the children, and each run with\n"
    "          its text, rectangle, box, frame and font, and each slot box\n"
    "  render  draws the formula on white into OUT.png, scaled as a page draws it into a\n"
    "          rectangle N pixels wide (default: the formula's own width, at file scale)\n"
    "\n"
    "Options:\n"
    "  --width N   the width of the rectangle drawn into, 1 to 20000\n"
    "  --raw       prints the texts as their GBK bytes, not in the terminal's encoding\n"
    "  -h, --help  prints this help\n"
    "\n"
    "Exit status: 0 done, 1 the file cannot be read or the picture not written, 2 bad\n"
    "arguments.\n"};

std::string rect_text(const CRect& r) {
    return "(" + std::to_string(r.left) + "," + std::to_string(r.top) + "," +
           std::to_string(r.right) + "," + std::to_string(r.bottom) + ")";
}

void dump(CFormula& f, bool raw) {
    std::string out;
    for (int l = 0; l < f.GetLineCount(); ++l) {
        CEquations* line = f.GetLine(l);
        out += "line " + std::to_string(l) + ": " + std::to_string(line->GetSize()) + " nodes\n";
        for (int i = 0; i < line->GetSize(); ++i) {
            CEquation* n = line->GetAt(i);
            out += "  node " + std::to_string(i) + " " + n->GetRuntimeClass()->m_lpszClassName +
                   " kind " + std::to_string(n->m_nKind) + " id " + std::to_string(n->m_nID) +
                   " parent " + std::to_string(n->m_nParentID) + " slot " +
                   std::to_string(n->m_nSlot) + " prev " + std::to_string(n->m_nPrevText) +
                   " next " + std::to_string(n->m_nNextText) + " rect " +
                   rect_text(n->m_Rect.m_rect) + " size " + std::to_string(n->m_nSize) +
                   " children";
            for (int k : n->m_nChildID) {
                if (k == -1) break;
                out += " " + std::to_string(k);
            }
            out += "\n";
            for (int r = 0; r < n->RunCount(); ++r) {
                const CEquText* run = n->Run(r);
                const LOGFONT& lf = run->m_pFont->m_lf;
                out += "    run " + std::to_string(r) + " '" + run->m_strText.str() + "' " +
                       rect_text(run->m_rect) + " box " + std::to_string(run->m_nBox) +
                       (run->m_bFrame ? " framed" : "") + " font " + lf.lfFaceName + " " +
                       std::to_string(lf.lfHeight) + (lf.lfItalic ? " italic" : "") + "\n";
            }
            for (int b = 0; b < n->BoxCount(); ++b) {
                out += "    box " + std::to_string(b) + " " + rect_text(n->Box(b)->m_rect) + "\n";
            }
        }
    }
    tools::write_text(stdout, out, raw);
}

// The union of every node's rectangle and runs.
CRect all_nodes(CFormula& f) {
    CRect u = f.GetRect();
    for (int l = 0; l < f.GetLineCount(); ++l) {
        CEquations* line = f.GetLine(l);
        for (int i = 0; i < line->GetSize(); ++i) {
            const CEquation* n = line->GetAt(i);
            u |= n->m_Rect.m_rect;
            for (int r = 0; r < n->RunCount(); ++r) {
                if (!n->Run(r)->m_strText.IsEmpty()) u |= n->Run(r)->m_rect;
            }
        }
    }
    return u;
}

int render(CFormula& f, const char* out_path, int width) {
    const CRect r = f.GetRect();
    if (width <= 0) width = std::max(r.Width(), 1);
    const double scale = r.Width() > 0 ? static_cast<double>(width) / r.Width() : 1.0;
    const CRect target(0, 0, width, static_cast<int>(r.Height() * scale));
    // The real fonts may make the scaled formula larger than its file-scale rectangle says:
    // a first draw lays it out, and the picture takes the size it then has.
    CRect drawn;
    {
        platform::gdi::Surface scratch(1, 1);
        platform::gdi::DC gdc(scratch);
        CDC dc;
        dc.Attach(platform::gdi::hdc_of(&gdc));
        f.Draw(&dc, target, 1.0);
        dc.Detach();
        drawn = all_nodes(f);
    }
    // The formula rectangle follows the roots' boxes, which take in only the first template
    // of each slot: a later one may reach above or below it, so the picture makes room.
    const int shift = std::max(0, 2 - drawn.top);
    const CRect placed(target.left, target.top + shift, target.right, target.bottom + shift);
    platform::gdi::Surface surface(std::clamp<int>(std::max<int>(drawn.right, width) + 4, 1, 20000),
                                   std::clamp<int>(drawn.bottom + shift + 4, 1, 20000));
    surface.fill(RGB(255, 255, 255));
    platform::gdi::DC gdc(surface);
    CDC dc;
    dc.Attach(platform::gdi::hdc_of(&gdc));
    f.Draw(&dc, placed, 1.0);
    dc.Detach();
    if (!platform::gdi::qimage_copy(surface).save(QString::fromLocal8Bit(out_path))) {
        std::fprintf(stderr, "fml: %s cannot be written\n", out_path);
        return tools::kExitFailed;
    }
    return tools::kExitOk;
}

}  // namespace

int main(int argc, char** argv) {
    if (tools::wants_help(argc, argv)) return tools::print_help(kHelp);
    if (argc < 2) return tools::usage_error(kHelp, "no command");
    const std::string command = argv[1];
    if (command != "dump" && command != "render") {
        return tools::usage_error(kHelp, "unknown command " + command);
    }
    bool raw = false;
    int width = 0;
    std::vector<const char*> files;
    for (int i = 2; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--raw" && command == "dump") {
            raw = true;
        } else if (arg == "--width" && command == "render") {
            const auto n = tools::option_number(kHelp, "--width",
                                                tools::option_value(argc, argv, i), 1, 20000);
            if (!n) return tools::kExitUsage;
            width = static_cast<int>(*n);
        } else if (arg.size() > 1 && arg[0] == '-') {
            return tools::usage_error(kHelp, "unknown option " + arg);
        } else {
            files.push_back(argv[i]);
        }
    }
    const std::size_t wanted = command == "dump" ? 1 : 2;
    if (files.size() != wanted) {
        return tools::usage_error(
            kHelp, command == "dump" ? "dump takes one FILE" : "render takes FILE and OUT.png");
    }
    tools::prefer_offscreen_qt();
    QGuiApplication app(argc, argv);
    CFormula f;
    if (!f.Open(files[0])) {
        std::fprintf(stderr, "fml: %s cannot be read as a formula file\n",
                     tools::path_for_terminal(files[0]).c_str());
        return tools::kExitFailed;
    }
    if (command == "dump") {
        dump(f, raw);
        return tools::kExitOk;
    }
    return render(f, files[1], width);
}
