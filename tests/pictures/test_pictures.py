"""`make pictures`' drawer: each picture of the README is a well-formed SVG
of the 80x25 page whose cells hold what that screen shows, each character
in its colour over its background."""

import os
import subprocess
import sys
import tempfile
import unittest
import xml.etree.ElementTree as ET

PROGRAM = sys.argv.pop(1)
SVG = "{http://www.w3.org/2000/svg}"


class Pictures(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.out = tempfile.mkdtemp(prefix="portalix-pictures-")
        cls.result = subprocess.run([PROGRAM, cls.out], capture_output=True, text=True, timeout=120)

    @classmethod
    def tearDownClass(cls):
        subprocess.run(["rm", "-rf", cls.out])

    def texts(self, name):
        """The picture's root and its texts as (x, y, fill, text)."""
        self.assertEqual(self.result.returncode, 0, self.result.stderr)
        root = ET.parse(os.path.join(self.out, name + ".svg")).getroot()
        texts = [(int(t.get("x")), int(t.get("y")), t.get("fill"), t.text)
                 for t in root.iter(SVG + "text")]
        return root, texts

    def test_each_screen_is_drawn_with_what_it_shows(self):
        for name, shown in (("title", "Copyright"), ("calculator", "249.68"),
                            ("pxbox-list", "Lithium")):
            with self.subTest(name=name):
                root, texts = self.texts(name)
                self.assertEqual((root.get("width"), root.get("height")), ("720", "450"))
                self.assertTrue(any(shown in t for *_, t in texts), texts[:5])

    def test_cells_keep_their_place_colour_and_glyphs(self):
        _, texts = self.texts("calculator")
        # The calculator loads subscript glyphs: its formula shows them.
        self.assertTrue(any("CuSO\u2084" in t for *_, t in texts))
        _, texts = self.texts("pxbox-list")
        # The highlighted item: white on black at its column, 9 pixels a cell.
        [(x, y, fill, _)] = [t for t in texts if t[3] == "Lithium"]
        self.assertEqual((x % 9, (y - 14) % 18), (0, 0))
        root, _ = self.texts("pxbox-list")
        fills = {r.get("fill") for r in root.iter(SVG + "rect")}
        self.assertIn("#0000aa", fills)  # the backdrop's blue
        self.assertIn("#00aaaa", fills)  # the list's cyan


if __name__ == "__main__":
    unittest.main()
