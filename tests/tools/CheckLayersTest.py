"""tools/check-layers on a small tree of its own: the clean tree passes, and each planted
dependency up the layer order fails it at its file and line.

usage: CheckLayersTest.py PATH/TO/tools/check-layers
"""

import os
import shutil
import subprocess
import sys
import tempfile
import unittest

CHECK = None

# Each layer's folder, its CMake dependencies and a header it includes, all allowed.
CLEAN_TREE = {
    "platform/core": ("core", "Qt6::Core", ["<QString>"]),
    "platform/surface": ("surface", "tessera_core Qt6::Gui", ['"core/CValue.h"', "<QImage>"]),
    "platform/framework": ("framework", "tessera_surface Qt6::Widgets",
                           ['"surface/CValue.h"', "<QWidget>", "<QtWidgets/QDialog>"]),
    "platform/resources": ("resources", "tessera_framework", ['"framework/CValue.h"']),
    "elements": ("elements", "tessera_surface", ['"surface/CValue.h"']),
    "links": ("links", "tessera_elements", ['"elements/CValue.h"']),
    # QAction lives in Qt Gui since Qt 6.
    "document": ("document", "tessera_links", ['"links/CValue.h"', '"core/CValue.h"',
                                               "<QAction>", '"TesseraVersion.h"']),
    "layout": ("layout", "tessera_core", ['"core/CValue.h"']),
    "readers": ("readers", "tessera_document tessera_layout",
                ['"document/CValue.h"', '"layout/CValue.h"']),
    "headless": ("headless", "tessera_readers", ['"document/CValue.h"', '"readers/CValue.h"']),
    "dialogs": ("dialogs", "tessera_links tessera_framework tessera_resources",
                ['"framework/CValue.h"', '"links/CValue.h"']),
    "view": ("view", "tessera_document tessera_dialogs", ['"dialogs/CValue.h"']),
    "shell": ("shell", "tessera_view", ['"view/CValue.h"', '"document/CValue.h"']),
}
QT_HEADERS = {"QtCore": ["QString"], "QtGui": ["QImage", "QAction"],
              "QtWidgets": ["QWidget", "QDialog", "qwidget.h"]}

# What is planted, in which file (appended, or a new file), and the file:line the check must
# report.
PLANTED = [
    ("include of a higher layer", "elements/CValue.h", '#include "document/CValue.h"\n',
     "elements/CValue.h:3"),
    ("include of a higher platform layer", "platform/surface/CValue.cpp",
     '#include "framework/CValue.h"\n', "platform/surface/CValue.cpp:1"),
    ("include by a relative path", "document/CValue.cpp",
     '#include "../platform/framework/CValue.h"\n', "document/CValue.cpp:1"),
    ("include of a name only a higher layer has", "links/CValue.cpp",
     '#include "CDialogsOnly.h"\n', "links/CValue.cpp:1"),
    ("Qt Widgets class header", "document/CValue.h", "#include <QWidget>\n",
     "document/CValue.h:6"),
    ("Qt Widgets module header", "elements/CValue.h", "#  include <QtWidgets>\n",
     "elements/CValue.h:3"),
    ("Qt Widgets lower-case header", "links/CValue.h", "#include <qwidget.h>\n",
     "links/CValue.h:3"),
    ("Qt Gui header in the core", "platform/core/CValue.h", "#include <QImage>\n",
     "platform/core/CValue.h:3"),
    ("link to a higher layer", "elements/CMakeLists.txt",
     "target_link_libraries(tessera_elements PRIVATE tessera_document)\n",
     "elements/CMakeLists.txt:2"),
    ("link to a higher layer, on a later line", "links/CMakeLists.txt",
     "target_link_libraries(tessera_links PRIVATE\n  tessera_core\n  tessera_view)\n",
     "links/CMakeLists.txt:5"),
    ("link to Qt Widgets", "document/CMakeLists.txt",
     "target_link_libraries(tessera_document PUBLIC Qt::Widgets)\n",
     "document/CMakeLists.txt:2"),
    ("link from another folder", "tests/CMakeLists.txt",
     "target_link_libraries(tessera_surface PUBLIC tessera_framework)\n",
     "tests/CMakeLists.txt:1"),
]


class CheckLayersTest(unittest.TestCase):
    def setUp(self):
        self.tmp = tempfile.mkdtemp(prefix="check-layers-")
        self.root = os.path.join(self.tmp, "src")
        self.qt = os.path.join(self.tmp, "qt")
        for module, headers in QT_HEADERS.items():
            os.makedirs(os.path.join(self.qt, module))
            for header in headers:
                self.write(os.path.join(self.qt, module, header), "")
        self.write(os.path.join(self.root, "CMakeLists.txt"), "project(Fixture)\n")
        for folder, (name, deps, includes) in CLEAN_TREE.items():
            self.write(os.path.join(self.root, folder, "CMakeLists.txt"),
                       f"tessera_layer({name} DEPS {deps})\n")
            self.write(os.path.join(self.root, folder, "CValue.h"),
                       "#pragma once\n" + "".join(f"#include {i}\n" for i in includes))
            self.write(os.path.join(self.root, folder, "CValue.cpp"), "")
        self.write(os.path.join(self.root, "dialogs", "CDialogsOnly.h"), "#pragma once\n")
        # Neither a commented-out include nor a commented-out link is a dependency, and a
        # build tree is no source.
        self.append("elements/CValue.cpp", '// #include "view/CValue.h"\n')
        self.append("links/CMakeLists.txt", "# target_link_libraries(tessera_links tessera_view)\n")
        self.write(os.path.join(self.root, "build", "CMakeCache.txt"), "")
        self.write(os.path.join(self.root, "build", "CMakeLists.txt"),
                   "tessera_layer(core DEPS tessera_shell)\n")

    def tearDown(self):
        shutil.rmtree(self.tmp)

    @staticmethod
    def write(path, text):
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w", encoding="utf-8") as f:
            f.write(text)

    def append(self, rel_path, text):
        path = os.path.join(self.root, rel_path)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "a", encoding="utf-8") as f:
            f.write(text)

    def check(self):
        result = subprocess.run(
            [sys.executable, CHECK, "--root", self.root, "--qt-headers", self.qt],
            capture_output=True, text=True)
        return result.returncode, result.stdout.splitlines()

    def test_clean_tree_passes(self):
        self.assertEqual(self.check(), (0, []))

    def test_each_planted_fault_fails_at_its_line(self):
        clean = os.path.join(self.tmp, "clean")
        shutil.copytree(self.root, clean)
        for what, rel_path, text, where in PLANTED:
            with self.subTest(what):
                shutil.rmtree(self.root)
                shutil.copytree(clean, self.root)
                self.append(rel_path, text)
                code, lines = self.check()
                self.assertEqual(code, 1, lines)
                self.assertEqual(len(lines), 1, lines)
                self.assertTrue(lines[0].startswith(where + ": "), lines)

    def test_a_layer_missing_from_the_table_fails(self):
        self.write(os.path.join(self.root, "export", "CMakeLists.txt"),
                   "tessera_layer(export DEPS tessera_core)\n")
        code, lines = self.check()
        self.assertEqual(code, 1)
        self.assertEqual(lines, ["export/CMakeLists.txt:1: "
                                 "layer export is not in the table of tools/check-layers"])


if __name__ == "__main__":
    CHECK = os.path.abspath(sys.argv.pop(1))
    unittest.main(verbosity=2)
