"""tools/catalogue check on a small tree of its own: an id counts as used when the code names it
whole, as a literal (also in a table of ids) or as a TEXT_ID symbol, and not when only a comment
or a longer literal holds it; remove takes an id out of both files.

usage: CatalogueTest.py PATH/TO/tools/catalogue
"""

import os
import subprocess
import sys
import tempfile
import unittest

CATALOGUE = None

SOURCES = {
    "document/Uses.cpp": 'QString A() { return Tr("used.literal"); }\n'
                         'const char* const TABLE[] = {"used.table"};\n'
                         '// Tr("only.comment") was the old text.\n'
                         'QString B() { return Tr("only.prefix.longer"); }\n',
    "platform/resources/Table.cpp": "TEXT_ID(ID_USED_SYMBOL),\n",
}
IDS = ["used.literal", "used.table", "ID_USED_SYMBOL", "only.comment", "only.prefix"]


class CatalogueTest(unittest.TestCase):
    def setUp(self):
        self.tmp = tempfile.TemporaryDirectory()
        self.root = self.tmp.name
        os.mkdir(os.path.join(self.root, "translations"))
        for path, code in SOURCES.items():
            os.makedirs(os.path.dirname(os.path.join(self.root, path)), exist_ok=True)
            with open(os.path.join(self.root, path), "w", encoding="utf-8") as f:
                f.write(code)
        for ident in IDS:
            self.run_tool("add", ident, "テキスト", "Text")

    def tearDown(self):
        self.tmp.cleanup()

    def run_tool(self, *args, ok=True):
        done = subprocess.run([sys.executable, CATALOGUE, "--root", self.root, *args],
                              capture_output=True, text=True)
        if ok:
            self.assertEqual(done.returncode, 0, done.stdout + done.stderr)
        return done

    def test_unused_ids_are_named_and_removed_from_both_files(self):
        done = self.run_tool("check", ok=False)
        self.assertEqual(done.returncode, 1)
        unused = sorted(line.split(": ")[1] for line in done.stdout.splitlines()
                        if "no code uses it" in line)
        self.assertEqual(unused, ["only.comment", "only.prefix"], done.stdout)
        self.assertEqual(len(done.stdout.splitlines()), 2, done.stdout)

        self.run_tool("remove", "only.comment", "only.prefix")
        self.run_tool("check")
        for code in ("ja", "en"):
            with open(os.path.join(self.root, "translations", "tessera_%s.ts" % code),
                      encoding="utf-8") as f:
                text = f.read()
            self.assertNotIn("only.", text)
            self.assertIn('id="used.table"', text)
        self.assertNotEqual(self.run_tool("remove", "only.comment", ok=False).returncode, 0)


if __name__ == "__main__":
    CATALOGUE = sys.argv.pop(1)
    unittest.main()
