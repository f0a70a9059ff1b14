"""The SVG and PDF exports, drawn by other programs, against the bitmap export of the same
diagram: the showcase and a generated diagram of 100 classes. Both sides are blurred by one
pixel and the pixels that differ by more than 30 % are counted; a shifted element or a lost
text gives far more of them than the vector exports' own antialiasing does. The PDF must also
carry every text of the showcase as text, Japanese included, and embed every font it uses.

usage: VectorExportTest.py TESSERA GENERATOR SHOWCASE.cdg

Exits 77 (skipped) when a tool it needs is missing: tools/setup installs them.
"""

import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
import unittest

TESSERA = GENERATOR = SHOWCASE = None
SKIPPED = 77

# The programs and the Debian packages they come from.
TOOLS = {
    "rsvg-convert": "librsvg2-bin",
    "pdftoppm": "poppler-utils",
    "pdftotext": "poppler-utils",
    "pdffonts": "poppler-utils",
    "convert": "imagemagick",
    "compare": "imagemagick",
    "qpdf": "qpdf",
}

# Differing pixels allowed, per thousand of the canvas. The showcase's exports differ by about
# 0.2; one icon moved by 3 px gives 1.4 and more, the texts dropped 15. The generated diagram is
# mostly text, whose antialiased glyphs give about 4 (SVG) and 2.6 (PDF); its texts dropped
# give 120.
MAX_DIFFERING_PER_MILLE = {"showcase": 0.8, "generated": 6.0}

ENV = dict(os.environ, QT_QPA_PLATFORM="offscreen")


def run(*args, env=ENV, **kwargs):
    return subprocess.run(args, check=True, capture_output=True, env=env, **kwargs)


def export(src, out):
    run(TESSERA, "--export", src, out)


def picture_size(path):
    return tuple(int(n) for n in run("identify", "-format", "%w %h", path, text=True).stdout.split())


def differing_pixels(ref_png, other_png, tmp):
    """Pixels of other_png, flattened on white, off by more than 30 % from ref_png's, both
    blurred by one pixel; and the pixel count."""
    blurred = os.path.join(tmp, "other-blur.png")
    run("convert", other_png, "-background", "white", "-flatten", "-blur", "0x1", blurred)
    # compare exits 1 when the pictures differ and prints the count on stderr either way.
    result = subprocess.run(["compare", "-metric", "AE", "-fuzz", "30%", ref_png, blurred,
                             "null:"], capture_output=True, text=True, env=ENV)
    if result.returncode not in (0, 1):
        raise AssertionError("compare failed: " + result.stderr)
    return int(float(result.stderr.split()[0]))


class CVectorPictures:
    """The three exports of one diagram and their pictures at the canvas's pixel size."""

    def __init__(self, name, src, tmp):
        self.name = name
        self.tmp = tmp
        self.bmp = os.path.join(tmp, "out.bmp")
        self.svg = os.path.join(tmp, "out.svg")
        self.pdf = os.path.join(tmp, "out.pdf")
        for out in (self.bmp, self.svg, self.pdf):
            export(src, out)
        self.ref = os.path.join(tmp, "ref.png")
        run("convert", self.bmp, "-blur", "0x1", self.ref)
        self.size = picture_size(self.bmp)
        self.pixels = self.size[0] * self.size[1]

    def svg_differing(self, svg=None):
        png = os.path.join(self.tmp, "svg.png")
        run("rsvg-convert", "-b", "white", svg or self.svg, "-o", png)
        # The SVG states its size in millimetres, rounded: the picture may come out one pixel
        # larger than the canvas, never more.
        width, height = picture_size(png)
        if not (0 <= width - self.size[0] <= 1 and 0 <= height - self.size[1] <= 1):
            raise AssertionError("the SVG draws %d x %d, the canvas is %d x %d"
                                 % (width, height, *self.size))
        run("convert", png, "-crop", "%dx%d+0+0" % self.size, "+repage", png)
        return differing_pixels(self.ref, png, self.tmp)

    def pdf_differing(self):
        # The page is the canvas at 96 dpi.
        run("pdftoppm", "-r", "96", "-png", "-singlefile", self.pdf,
            os.path.join(self.tmp, "pdf"))
        return differing_pixels(self.ref, os.path.join(self.tmp, "pdf.png"), self.tmp)

    def limit(self):
        return int(self.pixels * MAX_DIFFERING_PER_MILLE[self.name] / 1000)


def shifted_svg(svg, out, dx, dy):
    """The SVG with everything drawn moved by (dx, dy)."""
    with open(svg, encoding="utf-8") as f:
        text = f.read()
    open_tag = re.search(r"<svg\b[^>]*>", text)
    close_at = text.rindex("</svg>")
    text = (text[:open_tag.end()] + '<g transform="translate(%d,%d)">' % (dx, dy)
            + text[open_tag.end():close_at] + "</g>" + text[close_at:])
    with open(out, "w", encoding="utf-8") as f:
        f.write(text)
    return out


class VectorExportTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.tmp = tempfile.mkdtemp(prefix="tessera-vector-")
        os.mkdir(os.path.join(cls.tmp, "showcase"))
        os.mkdir(os.path.join(cls.tmp, "generated"))
        cls.showcase = CVectorPictures("showcase", SHOWCASE, os.path.join(cls.tmp, "showcase"))
        generated = os.path.join(cls.tmp, "generated", "classes100.cdg")
        run(GENERATOR, "100", generated)
        cls.generated = CVectorPictures("generated", generated,
                                        os.path.join(cls.tmp, "generated"))

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.tmp)

    def test_pictures_match_the_bitmap_export(self):
        for pictures in (self.showcase, self.generated):
            for fmt, count in (("svg", pictures.svg_differing), ("pdf", pictures.pdf_differing)):
                with self.subTest(diagram=pictures.name, format=fmt):
                    n = count()
                    self.assertLessEqual(
                        n, pictures.limit(),
                        "%s.%s: %d of %d pixels differ from the bitmap export"
                        % (pictures.name, fmt, n, pictures.pixels))

    def test_a_drawing_moved_by_three_pixels_fails_the_comparison(self):
        # The comparison itself: a fault this small must not pass it.
        pictures = self.showcase
        for dx, dy in ((3, 0), (0, 3)):
            with self.subTest(dx=dx, dy=dy):
                moved = shifted_svg(pictures.svg, os.path.join(pictures.tmp, "moved.svg"), dx, dy)
                self.assertGreater(pictures.svg_differing(moved), pictures.limit())

    def test_pdf_holds_every_text_of_the_showcase(self):
        dump = json.loads(run(TESSERA, "--dump", SHOWCASE, text=True).stdout)
        text = run("pdftotext", self.showcase.pdf, "-", text=True).stdout
        found = comparable(text)
        missing = [line for line in drawn_texts(dump) if comparable(line) not in found]
        self.assertEqual(missing, [], "texts not in the PDF's text")
        self.assertRegex(text, "[\u3040-\u30ff\u4e00-\u9fff]")

    def test_pdf_embeds_every_font(self):
        rows = run("pdffonts", self.showcase.pdf, text=True).stdout.splitlines()[2:]
        self.assertTrue(rows, "the PDF names no font")
        for row in rows:
            # name type encoding emb sub uni object ID: emb is the fourth field from the end.
            with self.subTest(font=row.split()[0]):
                self.assertEqual(row.split()[-5], "yes", row)

    def test_pdf_gives_back_the_characters_typed(self):
        # The face draws U+2014 and U+2015 with one glyph, and U+301C and U+FF5E with another;
        # the text must come back as the code page holds it, not as the other character.
        tmp = os.path.join(self.tmp, "typed")
        os.mkdir(tmp)
        lines = ["\u6ce8\u6587\u2015\u660e\u7d30", "-\u540d\u524d\uff5e: String",
                 "-\u2015\uff5e\u2015", "+plain(): int"]
        src = os.path.join(tmp, "typed.puml")
        with open(src, "w", encoding="utf-8") as f:
            f.write('@startuml\nclass "%s" {\n  %s\n}\n@enduml\n' % (lines[0], "\n  ".join(lines[1:])))
        cdg, pdf = os.path.join(tmp, "typed.cdg"), os.path.join(tmp, "typed.pdf")
        run(TESSERA, "--import", src, cdg)
        export(cdg, pdf)
        text = run("pdftotext", pdf, "-", text=True).stdout.splitlines()
        for line in lines:
            with self.subTest(line=line):
                self.assertIn(line, text)
        run("qpdf", "--check", pdf)


def comparable(text):
    return re.sub(r"\s+", "", text)


def drawn_texts(dump):
    """Every line of text the showcase's elements draw."""
    lines = []
    for icon in dump["icons"]:
        fields = [icon["stereotype"], icon["name"]]
        if icon["kind"] == 0:
            if icon["showAttributes"]:
                fields.append(icon["attributes"])
            if icon["showOperations"]:
                fields.append(icon["operations"])
        lines += [line for field in fields for line in field.split("\r\n")]
    for link in dump["links"]:
        for end in (link["endA"], link["endB"]):
            lines += end["text"].split("\r\n")
    for comment in dump["comments"]:
        lines += comment["text"].split("\r\n")
    return [line for line in lines if line.strip()]


if __name__ == "__main__":
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    TESSERA, GENERATOR, SHOWCASE = sys.argv[1:4]
    del sys.argv[1:4]
    missing = sorted({package for tool, package in TOOLS.items() if not shutil.which(tool)})
    if missing:
        print("skipped: needs %s (tools/setup installs it)" % ", ".join(missing))
        sys.exit(SKIPPED)
    unittest.main()
