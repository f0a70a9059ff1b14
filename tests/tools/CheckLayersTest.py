"""tools/check-layers on a small tree of its own: the clean tree passes, each planted
dependency up the layer order fails it at its file and line, and so does a CMake target or a
README diagram that says less or other than the table.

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
    "dialogs": ("dialogs", "tessera_elements tessera_framework",
                ['"framework/CValue.h"', '"elements/CValue.h"']),
    "view": ("view", "tessera_headless tessera_dialogs tessera_resources", ['"dialogs/CValue.h"']),
    "shell": ("shell", "tessera_view tessera_resources", ['"view/CValue.h"', '"document/CValue.h"']),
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
    ("include of links in dialogs", "dialogs/CValue.cpp", '#include "links/CValue.h"\n',
     "dialogs/CValue.cpp:1"),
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


# The architecture diagram of a README: each layer's folder and what it points at.
DIAGRAM = [
    ("platform/core", ""), ("platform/surface", "core"), ("platform/framework", "surface"),
    ("platform/resources", "framework"), ("elements", "surface"), ("links", "elements"),
    ("layout", "core"), ("document", "links"), ("readers", "document, layout"),
    ("headless", "readers"), ("dialogs", "elements, framework"),
    ("view", "headless, dialogs, resources"), ("shell", "view, resources"),
]


def readme(rows):
    lines = [f"{folder:20}{'-> ' + uses if uses else '':32}what it owns" for folder, uses in rows]
    return "# Fixture\n\n## Architecture\n\n```\n" + "\n".join(lines) + "\n```\n"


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

    # The build and the README say what the table says.

    def test_a_target_that_links_less_than_the_table_fails(self):
        self.write(os.path.join(self.root, "dialogs", "CMakeLists.txt"),
                   "tessera_layer(dialogs DEPS tessera_elements)\n")
        self.assertEqual(self.check(), (1, [
            "dialogs/CMakeLists.txt:1: dialogs may use framework by the table, "
            "but its target does not link them"]))

    def test_readme_diagram_matches_the_table(self):
        self.write(os.path.join(self.root, "README.md"), readme(DIAGRAM))
        self.assertEqual(self.check(), (0, []))

    def test_readme_diagram_that_differs_fails_at_its_line(self):
        wrong_arrow = list(DIAGRAM)
        wrong_arrow[10] = ("dialogs", "links, framework")
        swapped = list(DIAGRAM)
        swapped[4], swapped[5] = swapped[5], swapped[4]
        cases = [
            ("an arrow the table does not have", wrong_arrow, "README.md:16: dialogs's arrows"),
            ("a layer left out", DIAGRAM[:-1], "README.md:5: the diagram's lines are"),
            ("two layers swapped", swapped, "README.md:5: the diagram's lines are"),
        ]
        for what, rows, where in cases:
            with self.subTest(what):
                self.write(os.path.join(self.root, "README.md"), readme(rows))
                code, lines = self.check()
                self.assertEqual(code, 1, lines)
                self.assertTrue(lines and lines[0].startswith(where), lines)

    def test_readme_without_the_section_fails(self):
        self.write(os.path.join(self.root, "README.md"), "# Fixture\n")
        self.assertEqual(self.check(), (1, [
            'README.md: no "## Architecture" section with the layer diagram']))


if __name__ == "__main__":
    CHECK = os.path.abspath(sys.argv.pop(1))
    unittest.main(verbosity=2)
