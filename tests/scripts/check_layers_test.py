#!/usr/bin/env python3
"""scripts/check-layers on small made-up trees: what it lets pass and what it reports."""

import os
import subprocess
import sys
import tempfile
import unittest

SCRIPT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts",
                      "check-layers")

# A clean tree: each layer including itself and what lies below it, Qt only where allowed.
CLEAN = {
    "platform/text/gbk.h": "#include <string>\n",
    "platform/text/qtext.h": '#include <QString>\n#include "platform/text/gbk.h"\n',
    "platform/fs/file_names.h": '#include "platform/text/gbk.h"\n',
    "platform/gdi/pen.h": '#include "platform/text/gbk.h"\n',
    "platform/gdi/pen.cpp": '#include "platform/gdi/pen.h"\n#include <QPainter>\n'
                            '#include "platform/text/qtext.h"\n',
    "platform/vcl/forms.h": '#include <QWidget>\n#include "platform/gdi/pen.h"\n',
    "kinemo/world/world.h": '#include <vector>\n#include "platform/text/gbk.h"\n',
    "kinemo/world/world.cpp": '#include "world.h"\n',
    "kinemo/programs/core.h": '#include "kinemo/world/world.h"\n',
    "kinemo/render/scene.cpp": '#include "kinemo/programs/core.h"\n'
                               '#include "platform/vcl/forms.h"\n#include <QImage>\n',
    "kinemo/ui/main.cpp": '#include "kinemo/render/scene.cpp"\n#include <QtWidgets/QMenu>\n',
    # Not checked: tests may include anything.
    "tests/kinemo/world_test.cpp": '#include "platform/vcl/forms.h"\n#include <QTest>\n',
    # A comment that shows an include is no include.
    "glyph/glyph.h": '// use: #include "platform/vcl/forms.h"\n#include <cstdint>\n',
}

# (what the case shows, files added to the clean tree, what the report must hold or None
# when the tree must pass)
CASES = [
    ("an upward include", {
        "kinemo/world/step.cpp": '#include "kinemo/world/world.h"\n'
                                 '#include "platform/vcl/forms.h"\n',
    }, "kinemo/world/step.cpp:2: platform/vcl/forms.h"),
    ("an upward include written relative to the file", {
        "platform/fs/copy.cpp": '#include "../gdi/pen.h"\n',
    }, "platform/fs/copy.cpp:1: ../gdi/pen.h: platform/fs may not include platform/gdi"),
    ("a sibling that is no layer below", {
        "platform/mfc/wnd.cpp": '#include "platform/vcl/forms.h"\n',
    }, "platform/mfc may not include platform/vcl"),
    ("programs reaching up to render", {
        "kinemo/programs/edit.cpp": '#include "kinemo/render/scene.cpp"\n',
    }, "kinemo/programs may not include kinemo/render"),
    ("a folder the table does not know", {
        "kinemo/world/a.cpp": '#include "platform/newkit/x.h"\n',
    }, "kinemo/world/a.cpp:1: platform/newkit/x.h: names a folder the layer table does not know"),
    ("a source in a folder the table does not know", {
        "platform/newkit/x.cpp": '#include <vector>\n',
    }, "platform/newkit/x.cpp: stands in a folder the layer table does not know"),
    ("Qt in a Qt-free core", {
        "kinemo/programs/eval.cpp": '#include <string>\n#include <QString>\n',
    }, "kinemo/programs/eval.cpp:2: QString: Qt header in code that must stay Qt-free"),
    ("a Qt module path in a Qt-free core", {
        "player/engine/lexer.cpp": '#include <QtCore/QString>\n',
    }, "player/engine/lexer.cpp:1: QtCore/QString: Qt header"),
    ("Qt through an allowed header of ours", {
        "kinemo/world/names.cpp": '#include "platform/text/qtext.h"\n',
    }, "kinemo/world/names.cpp:1: platform/text/qtext.h: carries Qt through <QString>"),
    ("Qt in platform/text outside its bridge", {
        "platform/text/number.cpp": '#include <QLocale>\n',
    }, "platform/text/number.cpp:1: QLocale"),
    ("Qt in a gdi header", {
        "platform/gdi/brush.h": '#include <QBrush>\n',
    }, "platform/gdi/brush.h:1: QBrush"),
    ("Qt in a gdi header through another one", {
        "platform/gdi/brush.h": '#include "platform/gdi/pen.h"\n',
        "platform/gdi/pen.h": '#include "platform/text/qtext.h"\n',
    }, "platform/gdi/brush.h:1: platform/gdi/pen.h: carries Qt through platform/text/qtext.h"),
    ("a known Qt header hides no other way to Qt", {
        "platform/gdi/surface.h": '#include <QImage>\n',
        "platform/mfc/wnd.h": '#include "platform/gdi/surface.h"\n#include <QWidget>\n',
        "hypertext/draw.cpp": '#include "platform/mfc/wnd.h"\n',
    }, "hypertext/draw.cpp:1: platform/mfc/wnd.h: carries Qt through <QWidget>"),
    ("Qt in any hypertext file", {
        "hypertext/page_editor.cpp": '#include "platform/mfc/wnd.h"\n#include <QWidget>\n',
        "platform/mfc/wnd.h": "\n",
    }, "hypertext/page_editor.cpp:2: QWidget"),
    ("a bridge header outside platform", {
        "platform/gdi/font_qt.h": '#include <QFont>\n#include "platform/gdi/pen.h"\n',
        "kinemo/ui/a.cpp": '#include "platform/gdi/font_qt.h"\n',
    }, "kinemo/ui/a.cpp:1: platform/gdi/font_qt.h: a bridge only platform may include"),
    ("a bridge header inside platform", {
        "platform/gdi/font_qt.h": '#include <QFont>\n#include "platform/gdi/pen.h"\n',
        "platform/user/text.cpp": '#include "platform/gdi/font_qt.h"\n',
    }, None),
    ("each layer on what lies below it", {
        "platform/mfc/wnd.h": '#include "platform/user/window.h"\n',
        "platform/user/window.h": '#include "platform/gdi/pen.h"\n',
        "platform/user/window.cpp": '#include "platform/user/window.h"\n#include <QWidget>\n',
        "hypertext/control.cpp": '#include "platform/mfc/wnd.h"\n',
        "player/engine/score.cpp": '#include "platform/fs/file_names.h"\n',
        "platform/gdi/surface.h": '#include <QImage>\n',
    }, None),
    ("folders that do not exist yet are simply absent", {}, None),
]


def run_on(files):
    with tempfile.TemporaryDirectory() as root:
        for path, text in files.items():
            full = os.path.join(root, path)
            os.makedirs(os.path.dirname(full), exist_ok=True)
            with open(full, "w", encoding="utf-8") as f:
                f.write(text)
        # The fake trees keep one Qt header as known debt, to show how such debt is told.
        env = dict(os.environ, CHECK_LAYERS_KNOWN_QT="platform/gdi/surface.h")
        done = subprocess.run([sys.executable, SCRIPT, root], capture_output=True, text=True,
                              env=env)
        return done.returncode, done.stdout + done.stderr


class CheckLayers(unittest.TestCase):

    def test_cases(self):
        for name, files, report in CASES:
            with self.subTest(name):
                code, output = run_on({**CLEAN, **files})
                if report is None:
                    self.assertEqual(code, 0, output)
                else:
                    self.assertEqual(code, 1, output)
                    self.assertIn(report, output)

    def test_every_fault_is_listed(self):
        code, output = run_on({
            **CLEAN, "kinemo/world/a.cpp": '#include "platform/vcl/forms.h"\n#include <QRect>\n'
                                           '#include "kinemo/ui/main.cpp"\n'
        })
        self.assertEqual(code, 1)
        for line in ("kinemo/world/a.cpp:1:", "kinemo/world/a.cpp:2:", "kinemo/world/a.cpp:3:"):
            self.assertIn(line, output)

    def test_known_qt_header_is_a_warning(self):
        code, output = run_on({
            **CLEAN, "platform/gdi/surface.h": '#include <QImage>\n',
            "platform/mfc/dc.h": '#include "platform/gdi/surface.h"\n',
            "hypertext/draw.cpp": '#include "platform/mfc/dc.h"\n'
        })
        self.assertEqual(code, 0, output)
        self.assertIn("warning: platform/gdi/surface.h:1: QImage", output)
        self.assertIn("warning: hypertext/draw.cpp:1: platform/mfc/dc.h: carries Qt", output)

if __name__ == "__main__":
    unittest.main()
