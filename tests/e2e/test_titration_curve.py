"""balornix titrate --curve: the pH against the volume added, checked
against values worked by hand (Kw 1.00e-14; Ka of CH3COOH 1.8e-5):
25.0 cm3 of 0.100 M HCl by 0.100 M NaOH is pH 1.00 at 0, 1.48 at 12.5 cm3
(0.00125 mol H+ in 0.0375 dm3), 7.00 at 25.0 cm3 and 12.52 at 50.0 cm3
(0.00250 mol OH- in 0.0750 dm3); CH3COOH 0.100 M is 2.88, 4.74 (pKa),
8.72 (0.0500 M acetate, Kb 5.56e-10) and 12.52."""

import json
import os
import subprocess
import tempfile
import unittest
import xml.etree.ElementTree as ElementTree

import harness
from harness import product

STRONG = ("HCl + NaOH -> NaCl + H2O", "HCl=25.0cm3@0.100M", "NaOH=@0.100M")
WEAK = ("CH3COOH + NaOH -> CH3COONa + H2O", "CH3COOH=25.0cm3@0.100M", "NaOH=@0.100M")
SVG = "{http://www.w3.org/2000/svg}"


def run(*args, lang="C.UTF-8", cwd=None):
    env = {k: v for k, v in os.environ.items() if not k.startswith("LC_") and k != "LANG"}
    env["LANG"] = lang
    p = subprocess.run([product("balornix"), "titrate", "--curve", *args], capture_output=True,
                       env=env, timeout=30, start_new_session=True, cwd=cwd)
    return p.returncode, p.stdout.decode("utf-8", "replace"), p.stderr.decode("utf-8", "replace")


class CurveTest(unittest.TestCase):
    def answer(self, *args):
        status, out, err = run("--json", *args)
        self.assertEqual(status, 0, err)
        return json.loads(out)

    def test_the_key_points_are_the_hand_worked_ones(self):
        for args, (initial, half, end, twice) in ((STRONG, (1.00, 1.48, 7.00, 12.52)),
                                                  (WEAK, (2.88, 4.745, 8.72, 12.52))):
            with self.subTest(args=args):
                a = self.answer(*args)
                self.assertAlmostEqual(a["end_point_dm3"], 0.0250, places=12)
                key = a["key_points"]
                for name, ph, cm3 in (("initial", initial, 0), ("half", half, 12.5),
                                      ("end_point", end, 25.0), ("twice", twice, 50.0)):
                    self.assertAlmostEqual(key[name]["ph"], ph, delta=0.006, msg=name)
                    self.assertAlmostEqual(key[name]["volume_dm3"] * 1000, cm3, places=9)
                volumes = [p["volume_dm3"] for p in a["points"]]
                self.assertEqual(volumes, sorted(volumes))
                self.assertIn(0.0125, [round(v, 12) for v in volumes])

    def test_the_text_says_each_point_and_draws_the_plot(self):
        status, out, err = run(*STRONG)
        self.assertEqual(status, 0, err)
        rows = {tuple(line.split()) for line in out.splitlines()}
        for row in (("0.00", "1.00"), ("12.50", "1.48"), ("25.00", "7.00"), ("50.00", "12.52")):
            self.assertIn(row, rows)
        self.assertIn("End point, 25.0 cm\u00b3: pH 7.00", out)
        self.assertTrue(any(0x2800 < ord(c) <= 0x28FF for c in out), "braille cells")
        self.assertIn("\u25cf end point: 25.0 cm\u00b3, pH 7.00", out)
        status, weak, _ = run(*WEAK)
        self.assertIn("Half the end point, 12.5 cm\u00b3: pH 4.75 (pKa 4.74)", weak)

    def test_the_c_locale_and_ascii_draw_in_ascii(self):
        for lang, extra in (("C", ()), ("C.UTF-8", ("--ascii",))):
            with self.subTest(lang=lang):
                status, out, err = run(*extra, *STRONG, lang=lang)
                self.assertEqual(status, 0, err)
                self.assertTrue(all(ord(c) < 128 for c in out))
                plot = out[out.index("\npH\n"):]
                self.assertIn("14 +", plot)
                self.assertIn(" 0 +", plot)
                self.assertIn("E end point: 25.0 cm3, pH 7.00", plot)
                self.assertIn("volume of NaOH added / cm3", plot)

    def test_the_svg_is_well_formed_and_holds_the_points(self):
        with tempfile.TemporaryDirectory() as d:
            path = os.path.join(d, "curve.svg")
            status, out, err = run("--json", "--svg", path, *WEAK)
            self.assertEqual(status, 0, err)
            answer = json.loads(out)
            self.assertEqual(answer["svg"], path)
            root = ElementTree.parse(path).getroot()
            self.assertEqual(root.tag, SVG + "svg")
            dots = root.find(SVG + "g[@id='points']").findall(SVG + "circle")
            self.assertEqual(len(dots), len(answer["points"]))
            seen = {(c.get("data-volume-cm3"), c.get("data-ph")) for c in dots}
            for point in (("0.00", "2.88"), ("25.00", "8.72"), ("50.00", "12.52")):
                self.assertIn(point, seen)
            curve = root.find(SVG + "polyline[@id='curve']").get("points").split()
            self.assertGreater(len(curve), 100)
            self.assertIsNotNone(root.find(SVG + "line[@id='end-point']"))

    def test_a_name_taken_is_refused_and_left_as_it_is(self):
        with tempfile.TemporaryDirectory() as d:
            path = os.path.join(d, "taken.svg")
            with open(path, "w") as f:
                f.write("mine")
            target = os.path.join(d, "target")
            with open(target, "w") as f:
                f.write("theirs")
            link = os.path.join(d, "link.svg")
            os.symlink(target, link)
            dangling = os.path.join(d, "dangling.svg")
            os.symlink(os.path.join(d, "nowhere"), dangling)
            for name in (path, link, dangling):
                with self.subTest(name=name):
                    status, out, err = run("--svg", name, *STRONG)
                    self.assertEqual(status, 2)
                    self.assertEqual(out, "")
                    self.assertIn("exists", err)
            self.assertEqual(open(path).read(), "mine")
            self.assertEqual(open(target).read(), "theirs")
            self.assertFalse(os.path.exists(os.path.join(d, "nowhere")))

    def test_bad_curves_are_refused(self):
        cases = [
            ("HCl=25.0cm3@0.100M", "NaOH=25.0cm3@?"),  # no titrant's concentration
            ("HCl=25.0cm3@?", "NaOH=@0.100M"),         # no analyte's
            ("HCl=25.0cm3@0.100M", "NaOH=@0.100M", "--ka", "1.8e-5"),  # both strong
            ("HCl=25.0cm3@0.100M", "NaOH=@0.100M", "--ka", "-1"),
            ("HCl=25.0cm3@0.100M", "NaOH=@0.100M", "--ka", "1e-5", "--pka", "5"),
        ]
        for amounts in cases:
            with self.subTest(amounts=amounts):
                status, out, err = run("HCl + NaOH -> NaCl + H2O", *amounts)
                self.assertEqual(status, 2)
                self.assertEqual(out, "")
                self.assertTrue(err.startswith("balornix: "), err)
        status, _, err = run("H2SO4 + NaOH -> NaHSO4 + H2O", "H2SO4=25.0cm3@0.1M", "NaOH=@0.1M")
        self.assertEqual(status, 2, err)
        status, _, err = run(*STRONG, "--sample", "HCl=1.00g")
        self.assertEqual(status, 2, err)
        self.assertIn("no --sample", err)
        # The curve's own options ask for the curve.
        p = subprocess.run([product("balornix"), "titrate", "--ka", "1e-5",
                            "HCl + NaOH -> NaCl + H2O", "HCl=?@0.100M", "NaOH=25.0cm3@0.120M"],
                           capture_output=True, timeout=30)
        self.assertEqual(p.returncode, 2)
        self.assertIn(b"give --curve too", p.stderr)


if __name__ == "__main__":
    harness.main()
