"""balornix as a command: its text and JSON answers, exit statuses and
messages for bad input.  Plain programs with pipes: no terminal needed.

The numbers are checked against hand-worked values with the 2021 IUPAC
conventional atomic weights (H 1.008, C 12.011, N 14.007, O 15.999,
Na 22.990, S 32.06, Cl 35.45, K 39.098, Ca 40.078, Mn 54.938, Fe 55.845,
Cu 63.546) and, for element counts, against python3-periodictable."""

import json
import os
import select
import signal
import subprocess
import tempfile
import unittest

import harness
from harness import product

PERIODICTABLE_PYTHON = "/usr/bin/python3"


def run(*args, stdin=None, lang="C.UTF-8"):
    env = {k: v for k, v in os.environ.items() if not k.startswith("LC_") and k != "LANG"}
    if lang:
        env["LANG"] = lang
    # A session of its own: no controlling terminal, whoever runs the tests.
    p = subprocess.run([product("balornix"), *args], input=stdin, capture_output=True,
                       env=env, timeout=30, start_new_session=True)
    return p.returncode, p.stdout.decode("utf-8", "replace"), p.stderr.decode("utf-8", "replace")


def json_lines(text):
    return [json.loads(line) for line in text.splitlines()]


def periodictable_atoms(formulas):
    """Element counts as python3-periodictable reads each formula."""
    script = (
        "import json, sys, periodictable\n"
        "out = []\n"
        "for f in json.load(sys.stdin):\n"
        "    out.append({str(e): n for e, n in periodictable.formula(f).atoms.items()})\n"
        "print(json.dumps(out))\n")
    p = subprocess.run([PERIODICTABLE_PYTHON, "-c", script], input=json.dumps(formulas),
                       capture_output=True, text=True, check=True, timeout=60)
    return json.loads(p.stdout)


class MassTest(unittest.TestCase):
    # (ours, the same in periodictable's grammar, molar mass by hand)
    FORMULAS = [
        ("H2O", "H2O", 18.015),
        ("2H2O", "2H2O", 36.030),
        ("CuSO4.5H2O", "CuSO4(H2O)5", 249.677),
        ("CuSO4\u00b75H2O", "CuSO4(H2O)5", 249.677),
        ("Na2CO3*10H2O", "Na2CO3(H2O)10", 286.138),
        ("K4Fe(CN)6", "K4Fe(CN)6", 368.345),
        ("[Cu(NH3)4]SO4", "Cu(NH3)4SO4", 227.726),
        ("Ca3(PO4)2", "Ca3(PO4)2", 310.174),
        ("SO4^2-", "SO4", 96.056),
        ("CH3COOH", "CH3COOH", 60.052),
        ("C6H12O6", "C6H12O6", 180.156),
    ]

    def test_masses_and_counts_against_references(self):
        ours = [f for f, _, _ in self.FORMULAS]
        status, out, err = run("mass", "--json", *ours)
        self.assertEqual((status, err), (0, ""))
        answers = json_lines(out)
        references = periodictable_atoms([p for _, p, _ in self.FORMULAS])
        self.assertEqual(len(answers), len(ours))
        for (formula, _, mass), answer, atoms in zip(self.FORMULAS, answers, references):
            with self.subTest(formula=formula):
                self.assertAlmostEqual(answer["mass"], mass, places=3)
                self.assertEqual(answer["atoms"], atoms)
                composition = answer["composition"]
                self.assertEqual({c["element"]: c["count"] for c in composition}, atoms)
                self.assertAlmostEqual(sum(c["percent"] for c in composition), 100, places=6)
                self.assertAlmostEqual(sum(c["mass"] for c in composition), mass, places=3)
                self.assertEqual(answer["estimated"], [])

    def test_json_fields_of_one_formula(self):
        status, out, _ = run("mass", "--json", "SO4^2-")
        self.assertEqual(status, 0)
        [answer] = json_lines(out)
        self.assertEqual(list(answer), ["formula", "hill", "mass", "charge", "atoms", "composition",
                                        "estimated", "notes", "warnings"])
        self.assertEqual((answer["notes"], answer["warnings"]), ([], []))
        self.assertEqual((answer["formula"], answer["hill"], answer["charge"]),
                         ("SO4^2-", "O4S^2-", -2))
        self.assertEqual(answer["atoms"], {"O": 4, "S": 1})
        # Technetium has no standard atomic weight: its mass number, marked.
        [tc] = json_lines(run("mass", "--json", "TcO4^-")[1])
        self.assertEqual(tc["estimated"], ["Tc"])
        self.assertAlmostEqual(tc["mass"], 98 + 4 * 15.999, places=6)

    def test_json_masses_are_the_exact_sums_and_percentages_to_8_decimals(self):
        status, out, _ = run("mass", "--json", "CuSO4.5H2O")
        self.assertEqual(status, 0)
        # By hand: 63.546 + 10 x 1.008 + 9 x 15.999 + 32.06, not a floating sum's tail.
        self.assertIn('"mass":249.677,', out)
        self.assertIn('{"element":"H","count":10,"mass":10.08,"percent":4.03721608}', out)
        [answer] = json_lines(out)
        for part in answer["composition"]:
            self.assertAlmostEqual(part["percent"], 100 * part["mass"] / 249.677, places=7)

    def test_one_formula_shows_its_composition(self):
        status, out, err = run("mass", "CuSO4.5H2O")
        self.assertEqual((status, err), (0, ""))
        lines = out.splitlines()
        self.assertEqual(lines[0], "CuSO\u2084\u00b75H\u2082O  249.68 g/mol")
        self.assertIn("Hill formula  CuH\u2081\u2080O\u2089S", lines[1])
        rows = {line.split()[0]: line.split() for line in lines[3:]}
        # percent by hand: 63.546 / 249.677 and so on
        self.assertEqual(rows["Cu"][-2:], ["63.546", "25.45"])
        self.assertEqual(rows["H"][-3:], ["10", "10.080", "4.04"])
        self.assertEqual(rows["S"][-2:], ["32.06", "12.84"])
        # The masses stand on one decimal point.
        points = {line.index(".") for line in lines[4:] if "." in line}
        self.assertEqual(len(points), 1, out)

    def test_several_formulas_one_line_each_in_columns(self):
        status, out, _ = run("mass", "H2O", "NaCl", "CuSO4.5H2O", "Na+")
        self.assertEqual(status, 0)
        lines = out.splitlines()
        self.assertEqual([line.split()[:3] for line in lines],
                         [["H\u2082O", "18.015", "g/mol"], ["NaCl", "58.44", "g/mol"],
                          ["CuSO\u2084\u00b75H\u2082O", "249.68", "g/mol"],
                          ["Na\u207a", "22.990", "g/mol"]])
        self.assertEqual(len({line.index(".") for line in lines}), 1, out)
        self.assertEqual(len({line.index("g/mol") for line in lines}), 1, out)
        # A charge written without ^ says how it was read.
        self.assertIn("(Na+ read as Na\u207a)", lines[3])

    def test_plain_formulas_without_a_utf8_locale_or_with_ascii(self):
        for args, lang in ((["mass", "SO4^2-", "H2O"], "C"), (["mass", "SO4^2-", "H2O"], None),
                           (["mass", "--ascii", "SO4^2-", "H2O"], "C.UTF-8")):
            with self.subTest(args=args, lang=lang):
                out = run(*args, lang=lang)[1]
                self.assertEqual([line.split()[0] for line in out.splitlines()], ["SO4^2-", "H2O"])
                out.encode("ascii")
        # One formula's table: its Hill formula with each count by its element.
        out = run("mass", "--ascii", "CuSO4.5H2O")[1]
        self.assertIn("  Hill formula  Cu H10 O9 S\n", out)

    def test_bad_formulas_are_named_with_their_column(self):
        cases = [
            ("Ch3OH", 1, "Ch"),
            ("h2o", 1, "h"),
            ("H2O)", 4, ")"),
            ("Xx", 1, "Xx"),
            ("SO40-", 4, None),
            ("", None, None),
        ]
        for formula, column, named in cases:
            with self.subTest(formula=formula):
                status, out, err = run("mass", formula)
                self.assertEqual(status, 2)
                self.assertEqual(out, "")
                self.assertTrue(err.startswith("balornix: "), err)
                self.assertEqual(err.count("\n"), 1, err)
                if column:
                    self.assertIn("column %d:" % column, err)
                if named:
                    self.assertIn('"%s"' % named, err)
                status, out, _ = run("mass", "--json", formula)
                [answer] = json_lines(out)
                self.assertEqual(status, 2)
                self.assertEqual(answer["formula"], formula)
                self.assertTrue(answer["error"])
                if column:
                    self.assertEqual(answer["column"], column)

    def test_ions_names_and_typos_as_students_write_them(self):
        status, out, err = run("mass", "SO42-", "glucose")
        self.assertEqual((status, err), (0, ""))
        lines = out.splitlines()
        self.assertIn("(SO42- read as SO\u2084\u00b2\u207b)", lines[0])
        self.assertIn("(glucose read as C\u2086H\u2081\u2082O\u2086)", lines[1])
        [ion] = json_lines(run("mass", "--json", "Fe2+")[1])
        self.assertEqual((ion["formula"], ion["charge"]), ("Fe^2+", 2))
        self.assertEqual(ion["notes"], ["Fe2+ read as Fe^2+"])
        # An equation: each species answered.
        status, out, _ = run("mass", "--json", "Fe + O2 -> Fe2O3")
        self.assertEqual(status, 0)
        self.assertEqual([a["formula"] for a in json_lines(out)], ["Fe", "O2", "Fe2O3"])
        # A case typo says what was meant; several faults, each with its column.
        status, _, err = run("mass", "NaCL")
        self.assertEqual(status, 2)
        self.assertIn('column 4: unknown element symbol "L": did you mean NaCl?', err)
        status, out, err = run("mass", "XxNaQq")
        self.assertEqual(err.count("\n"), 2, err)
        self.assertIn("column 1:", err.splitlines()[0])
        self.assertIn("column 5:", err.splitlines()[1])
        status, out, _ = run("mass", "--json", "XxNaQq")
        [answer] = json_lines(out)
        self.assertEqual([e["column"] for e in answer["errors"]], [1, 5])

    def test_input_echoed_in_a_message_cannot_drive_the_terminal(self):
        status, _, err = run("mass", "\x1b]0;title\x07Xx\x1b[2J", "H\u009b2J")
        self.assertEqual(status, 2)
        self.assertNotIn("\x1b", err)
        self.assertNotIn("\x07", err)
        self.assertNotIn("\u009b", err)

    def test_standard_input_reports_bad_lines_and_answers_the_others(self):
        stdin = "H2O\nCh3OH\r\nNaCl\n\nCuSO4.5H2O".encode()
        status, out, err = run("mass", "-", stdin=stdin)
        self.assertEqual(status, 2)
        self.assertEqual([line.split()[1] for line in out.splitlines()],
                         ["18.015", "58.44", "249.68"])
        messages = err.splitlines()
        self.assertEqual(len(messages), 2, err)
        self.assertTrue(messages[0].startswith("balornix: line 2: Ch3OH: column 1:"), err)
        self.assertTrue(messages[1].startswith("balornix: line 4: "), err)

        status, out, _ = run("mass", "--json", "-", stdin=stdin)
        answers = json_lines(out)
        self.assertEqual(status, 2)
        self.assertEqual(["error" in a for a in answers], [False, True, False, True, False])
        self.assertEqual(answers[1]["column"], 1)
        self.assertEqual([a.get("line") for a in answers], [None, 2, None, 4, None])

        status, out, err = run("mass", "-", stdin=b"H2O\nNaCl\n")
        self.assertEqual((status, err, len(out.splitlines())), (0, "", 2))

    def test_each_line_is_answered_as_it_comes(self):
        # As a filter between programs (or typed at a terminal): an answer
        # must not wait for the end of the input.
        p = subprocess.Popen([product("balornix"), "mass", "--ascii", "-"], stdin=subprocess.PIPE,
                             stdout=subprocess.PIPE, stderr=subprocess.PIPE)
        try:
            for formula, mass in (("H2O", "18.015"), ("NaCl", "58.44")):
                p.stdin.write(formula.encode() + b"\n")
                p.stdin.flush()
                ready, _, _ = select.select([p.stdout], [], [], 10)
                self.assertTrue(ready, "no answer to %s before the input ended" % formula)
                self.assertEqual(p.stdout.readline().split()[:2], [formula.encode(), mass.encode()])
            p.stdin.close()
            self.assertEqual(p.wait(timeout=10), 0)
        finally:
            p.kill()
            p.wait()
            p.stdout.close()
            p.stderr.close()

    def test_a_long_stream_in_and_out(self):
        lines = ["H2O", "K4Fe(CN)6", "Xx", "CuSO4.5H2O"] * 25000
        status, out, err = run("mass", "--ascii", "-", stdin="\n".join(lines).encode())
        self.assertEqual(status, 2)
        answered = out.splitlines()
        self.assertEqual(len(answered), 75000)
        self.assertEqual(answered[-1].split()[:2], ["CuSO4.5H2O", "249.68"])
        self.assertEqual(len(err.splitlines()), 25000)
        self.assertIn("line 99999: Xx: column 1:", err)
        # A line too long to be a formula is one bad line, not a stop, and
        # said to be too long by its number.
        long_line = b"H2O\n" + b"C" * 200000 + b"\nNaCl\n"
        status, out, err = run("mass", "-", stdin=long_line)
        self.assertEqual((status, len(out.splitlines())), (2, 2))
        self.assertEqual(err, "balornix: line 2 is too long: more than 65536 bytes\n")
        status, out, err = run("mass", "--json", "-", stdin=long_line)
        self.assertEqual(status, 2)
        self.assertEqual(json_lines(out)[1],
                         {"line": 2, "error": "line 2 is too long: more than 65536 bytes"})
        status, out, err = run("balance", "--json", "-", stdin=b"H2 = H\n" + b"H" * 200000)
        self.assertEqual(status, 2)
        self.assertEqual(json_lines(out)[1]["line"], 2)
        self.assertIn("too long", json_lines(out)[1]["error"])


class BalanceTest(unittest.TestCase):
    def balance(self, equation):
        status, out, err = run("balance", "--json", equation)
        [answer] = json_lines(out)
        return status, answer

    def coefficients(self, answer):
        return [s["coefficient"] for s in answer["species"]]

    def test_coefficients_beyond_64_bits_are_exact_numbers(self):
        status, answer = self.balance("H999999999989 + O999999999971 -> H2O")
        self.assertEqual(status, 0)
        hydrogen, oxygen, water = self.coefficients(answer)
        for c in (hydrogen, oxygen, water):
            self.assertIsInstance(c, int)
        self.assertGreater(water, 2 ** 64)
        # Atoms conserved, worked in Python's exact integers.
        self.assertEqual(hydrogen * 999999999989, 2 * water)
        self.assertEqual(oxygen * 999999999971, water)

    def test_balances_against_worked_answers(self):
        cases = [
            ("H2 + O2 -> H2O", [2, 1, 2]),
            ("C3H8 + O2 = CO2 + H2O", [1, 5, 3, 4]),
            ("Fe^2+ + MnO4^- + H^+ -> Fe^3+ + Mn^2+ + H2O", [5, 1, 8, 5, 1, 4]),
            ("MnO4- + Fe2+ + H+ -> Mn2+ + Fe3+ + H2O", [1, 5, 8, 1, 5, 4]),
            ("H2 + O2 --> H2O", [2, 1, 2]),
            ("Fe(3+) + Cu => Fe(2+) + Cu(2+)", [2, 1, 2, 1]),
            ("Zn^2+ + e^- -> Zn", [1, 2, 1]),
            ("K4Fe(CN)6 + KMnO4 + H2SO4 -> KHSO4 + Fe2(SO4)3 + MnSO4 + HNO3 + CO2 + H2O",
             [10, 122, 299, 162, 5, 122, 60, 60, 188]),
        ]
        for equation, coefficients in cases:
            with self.subTest(equation=equation):
                status, answer = self.balance(equation)
                self.assertEqual(status, 0)
                self.assertEqual(answer["status"], "balanced")
                self.assertEqual(self.coefficients(answer), coefficients)
                self.assertNotIn("given_balanced", answer)

    def test_json_fields(self):
        status, answer = self.balance("H2 + O2 -> H2O")
        self.assertEqual(answer["equation"], "2H2 + O2 -> 2H2O")
        self.assertEqual(answer["species"][0], {"formula": "H2", "state": None,
                                                "side": "reactant", "coefficient": 2,
                                                "mass": 2.016})
        self.assertEqual([s["side"] for s in answer["species"]],
                         ["reactant", "reactant", "product"])

    def test_given_coefficients_are_checked(self):
        status, answer = self.balance("2H2 + O2 -> 2H2O")
        self.assertEqual((status, answer["given_balanced"]), (0, True))
        status, answer = self.balance("H2 + O2 -> H2O")
        status, answer = self.balance("2H2 + 2O2 -> 2H2O")
        self.assertFalse(answer["given_balanced"])
        self.assertEqual(self.coefficients(answer), [2, 1, 2])
        status, out, _ = run("balance", "2H2 + 2O2 -> 2H2O")
        self.assertIn("do not balance", out)
        self.assertIn("O 4 -> 2", out)

    def test_no_answer_exits_one(self):
        status, answer = self.balance("H2 + O2 -> NaCl")
        self.assertEqual((status, answer["status"]), (1, "impossible"))
        self.assertTrue(answer["reason"])
        status, answer = self.balance("H2 + O2 -> H2O + H2O2")
        self.assertEqual((status, answer["status"]), (1, "not-unique"))
        self.assertEqual(len(answer["basis"]), 2)
        status, out, _ = run("balance", "H2 + O2 -> H2O + H2O2")
        self.assertEqual(status, 1)
        self.assertIn("No unique balance", out)

    def test_text_and_words_of_one_equation(self):
        status, out, err = run("balance", "H2", "+", "O2", "=", "H2O")
        self.assertEqual((status, err), (0, ""))
        self.assertEqual(out.splitlines()[0], "2H\u2082 + O\u2082 = 2H\u2082O")
        status, out, _ = run("balance", "--ascii", "H2 + O2 -> H2O", "Na + Cl2 = NaCl")
        self.assertEqual(out.splitlines(), ["2H2 + O2 -> 2H2O", "2Na + Cl2 = 2NaCl"])

    def test_bad_equations(self):
        for equation in ("H2 + O2", "H2 + Xx -> H2O", "-> H2O"):
            with self.subTest(equation=equation):
                status, out, err = run("balance", equation)
                self.assertEqual((status, out), (2, ""))
                self.assertTrue(err.startswith("balornix: "), err)
        status, out, err = run("balance", "--json", "-",
                               stdin=b"H2 + O2 -> H2O\nH2 + Xx -> H2O\nNa + Cl2 = NaCl\n")
        self.assertEqual(status, 2)
        self.assertEqual(["error" in a for a in json_lines(out)], [False, True, False])
        self.assertIn("line 2: H2 + Xx -> H2O: column 6:", err)


    def test_ions_read_without_caret_are_said(self):
        status, answer = self.balance("MnO4- + Fe2+ + H+ -> Mn2+ + Fe3+ + H2O")
        self.assertEqual(status, 0)
        self.assertEqual(answer["notes"][:2], ["MnO4- read as MnO4^-", "Fe2+ read as Fe^2+"])
        self.assertEqual(answer["warnings"], [])
        status, out, _ = run("balance", "--ascii", "Fe2+ + Cu -> Fe + Cu2+")
        self.assertEqual(status, 0)
        self.assertIn("Fe2+ read as Fe^2+\n", out)
        self.assertIn("Cu2+ read as Cu^2+\n", out)


class ReactTest(unittest.TestCase):
    def react(self, *args):
        status, out, err = run("react", "--json", *args)
        self.assertEqual(status, 0, err)
        [answer] = json_lines(out)
        return answer

    def test_mass_gas_volume_yield_and_atom_economy(self):
        # 10.0 g of CaCO3 (100.086 g/mol) gives 0.09991 mol CO2: 4.397 g,
        # 2.398 dm3 at RTP; 4.00 g obtained is a 90.97 % yield.  The atom
        # economy for CaO is 56.077 / 100.086.
        answer = self.react("CaCO3 -> CaO + CO2(g)", "CaCO3=10.0g", "--gas", "RTP",
                            "--actual", "CO2=4.00g", "--economy", "CaO")
        caco3, cao, co2 = answer["species"]
        self.assertAlmostEqual(co2["moles"], 10.0 / 100.086, places=6)
        self.assertAlmostEqual(co2["grams"], 10.0 / 100.086 * 44.009, places=5)
        self.assertAlmostEqual(co2["volume_dm3"], 10.0 / 100.086 * 24.0, places=5)
        self.assertAlmostEqual(answer["percentage_yield"], 4.00 / (10.0 / 100.086 * 44.009) * 100,
                               places=4)
        self.assertAlmostEqual(answer["theoretical_grams"], 10.0 / 100.086 * 44.009, places=5)
        self.assertAlmostEqual(answer["atom_economy"], 56.077 / 100.086 * 100, places=4)
        self.assertEqual(answer["limiting"], "CaCO3")

        status, out, _ = run("react", "--ascii", "CaCO3 -> CaO + CO2(g)", "CaCO3=10.0g",
                             "--gas", "RTP", "--actual", "CO2=4.00g", "--economy", "CaO")
        self.assertEqual(status, 0)
        self.assertIn("Percentage yield: 91.0 %", out)
        self.assertIn("Atom economy: 56.0 %", out)
        co2_row = [line for line in out.splitlines() if line.strip().startswith("CO2")][0]
        self.assertEqual(co2_row.split()[3:6], ["0.0999", "4.40", "2.40"])

    def test_limiting_reactant_and_what_is_left(self):
        # 2H2 + O2 -> 2H2O with 4.0 g H2 (1.984 mol) and 2 mol O2: H2
        # limits, 0.992 mol O2 reacts and 1.008 mol is left.
        answer = self.react("H2 + O2 -> H2O", "H2=4.0g", "O2=2mol")
        h2, o2, water = answer["species"]
        self.assertEqual(answer["limiting"], "H2")
        self.assertEqual([h2["coefficient"], o2["coefficient"], water["coefficient"]], [2, 1, 2])
        self.assertAlmostEqual(o2["moles"], 4.0 / 2.016 / 2, places=6)
        self.assertAlmostEqual(o2["left_moles"], 2 - 4.0 / 2.016 / 2, places=6)
        self.assertAlmostEqual(o2["left_grams"], (2 - 4.0 / 2.016 / 2) * 31.998, places=4)
        self.assertAlmostEqual(h2["left_moles"], 0, places=9)
        self.assertAlmostEqual(water["grams"], 4.0 / 2.016 * 18.015, places=4)
        self.assertNotIn("left_moles", water)

    def test_a_solution_titration(self):
        # 25.0 cm3 of 0.100 M NaOH needs 0.00250 mol HCl: 20.0 cm3 of 0.125 M.
        answer = self.react("NaOH + HCl -> NaCl + H2O", "NaOH=25.0cm3@0.100M", "HCl=@0.125M")
        naoh, hcl, _, _ = answer["species"]
        self.assertAlmostEqual(hcl["moles"], 0.00250, places=9)
        self.assertAlmostEqual(hcl["volume_dm3"], 0.0200, places=9)
        # Below 1 dm3 the volume is given in cm3 as well.
        status, out, _ = run("react", "--ascii", "NaOH + HCl -> NaCl + H2O",
                             "NaOH=25.0cm3@0.100M", "HCl=@0.125M")
        self.assertIn("Volume/dm3  Volume/cm3", out)
        hcl_row = [line for line in out.splitlines() if line.strip().startswith("HCl")][0]
        self.assertEqual(hcl_row.split()[5:7], ["0.0200", "20.0"])

    def test_amounts_as_students_type_them(self):
        # The same 4.0 g of H2 and 2 mol of O2, written five ways.
        compact = self.react("H2 + O2 -> H2O", "H2=4.0g", "O2=2mol")
        for args in (["H2 = 4.0 g", "O2 = 2 mol"], ["H2=4.0 g, O2=2mol"],
                     ["H2", "=", "4.0", "g", "O2=2", "mol"], ["hydrogen=4.0g oxygen=2mol"]):
            with self.subTest(args=args):
                answer = self.react("H2 + O2 --> H2O", *args)
                self.assertEqual(answer["species"], compact["species"])
        # Gas conditions and the yield with blanks inside; the comma belongs
        # to the conditions.
        spaced = self.react("CaCO3 -> CaO + CO2(g)", "CaCO3 = 10.0 g", "--gas", "298 K, 100 kPa",
                            "--actual", "CO2 = 4.00 g")
        plain = self.react("CaCO3 -> CaO + CO2(g)", "CaCO3=10.0g", "--gas", "298K,100kPa",
                           "--actual", "CO2=4.00g")
        self.assertEqual(spaced["species"], plain["species"])
        self.assertEqual(spaced["percentage_yield"], plain["percentage_yield"])
        # pV = nRT: 2.40 dm3 at 298.15 K and 100 kPa.
        gas = self.react("CaCO3 -> CaO + CO2(g)", "CO2=2.40 dm3 @ 25 C, 100 kPa")
        self.assertAlmostEqual(gas["species"][0]["moles"],
                               2.40e-3 * 100e3 / (8.314462618 * 298.15), places=9)
        # Escapes typed into a unit never reach the terminal.
        status, _, err = run("react", "H2 + O2 -> H2O", "H2=4.0\x1b]2;INJECTED\x07")
        self.assertEqual(status, 2)
        self.assertNotIn("\x1b", err)
        self.assertNotIn("\x07", err)
        self.assertIn('unknown unit "U+001B]2;INJECTEDU+0007"', err)

    def test_no_amount_and_bad_amounts(self):
        status, out, err = run("react", "H2 + O2 -> H2O")
        self.assertEqual((status, out), (1, ""))
        self.assertIn("no amount given", err)
        cases = [("H2=4.0x", '"x"'), ("N2=4g", "column 1: "), ("H2", "column 1: "),
                 ("O2=1mol@RTP", "RTP")]
        for amount, said in cases:
            with self.subTest(amount=amount):
                status, out, err = run("react", "H2 + O2 -> H2O", amount)
                self.assertEqual((status, out), (2, ""))
                self.assertTrue(err.startswith("balornix: %s: " % amount), err)
                self.assertIn(said, err)
                self.assertEqual(err.count("\n"), 1, err)
        status, _, err = run("react", "H2 + O2 -> H2O + H2O2", "H2=1g")
        self.assertEqual(status, 1)
        self.assertIn("no unique balance", err)
        status, _, err = run("react", "H2 + O2 -> 2H2O", "H2=1g")
        self.assertEqual(status, 2, err)


class TitrateTest(unittest.TestCase):
    """Titrations as a worksheet sets them, worked by hand from the 2021
    weights (Na2CO3 105.988, CaCO3 100.086, CO2 44.009)."""

    def titrate(self, *args):
        status, out, err = run("titrate", "--json", *args)
        self.assertEqual(status, 0, err)
        [answer] = json_lines(out)
        return answer

    def test_an_unknown_concentration_and_an_unknown_volume(self):
        # 0.002135 mol H2SO4 takes 0.004270 mol NaOH: 0.1708 M in 25.0 cm3.
        args = ("H2SO4 + 2NaOH -> Na2SO4 + 2H2O", "H2SO4=21.35cm3@0.100M", "NaOH=25.0cm3@?")
        answer = self.titrate(*args)
        self.assertEqual(answer["titrant"]["formula"], "H2SO4")
        self.assertEqual(answer["analyte"]["formula"], "NaOH")
        self.assertAlmostEqual(answer["analyte"]["concentration_mol_dm3"], 0.1708, places=9)
        status, out, _ = run("titrate", "--ascii", "--steps", *args)
        self.assertEqual(status, 0)
        self.assertIn("Titrant: H2SO4, 21.35 cm3 of 0.100 mol/dm3", out)
        self.assertIn("Concentration of NaOH: 0.171 mol/dm3", out)
        self.assertIn("n(H2SO4) = c x V = 0.100 mol/dm3 x 0.02135 dm3 (21.35 cm3)", out)
        # react answers the same question, and keeps the burette's figures.
        status, out, _ = run("react", "--ascii", *args)
        self.assertEqual(status, 0)
        self.assertIn("Concentration of NaOH: 0.171 mol/dm3", out)
        row = [line for line in out.splitlines() if line.startswith("  H2SO4 ")][0]
        self.assertIn("21.35", row.split())
        # 25.0 cm3 of 0.120 M NaOH is 0.00300 mol: 30.0 cm3 of 0.100 M HCl.
        answer = self.titrate("HCl + NaOH -> NaCl + H2O", "HCl=?@0.100M", "NaOH=25.0cm3@0.120M")
        self.assertEqual(answer["titrant"]["formula"], "HCl")
        self.assertAlmostEqual(answer["titrant"]["volume_dm3"], 0.0300, places=12)

    def test_purity_direct_and_by_back_titration(self):
        status, out, err = run("react", "--ascii", "CaCO3 -> CaO + CO2", "CO2=1.98g",
                               "--sample", "CaCO3=5.00g")
        self.assertEqual(status, 0, err)
        self.assertIn("CaCO3 in the 5.00 g sample: 4.50 g, 90.1 % pure", out)
        # 0.31 g of H2O and CO2 (62.024 g a mole of reaction) from 0.0099961
        # mol NaHCO3: 0.840 g of the 2.00 g, 42.0 %.
        status, out, err = run("react", "--ascii", "2NaHCO3(s) -> Na2CO3(s) + H2O(g) + CO2(g)",
                               "--sample", "NaHCO3=2.00g", "--lost", "0.31g")
        self.assertEqual(status, 0, err)
        self.assertIn("NaHCO3(s) in the 2.00 g sample: 0.840 g, 42.0 % pure", out)
        # 0.0250 mol HCl added, 0.00620 mol left for the NaOH, 0.0188 mol
        # reacted with 0.00940 mol CaCO3: 0.941 g of 1.00 g.
        args = ("--back", "CaCO3 + 2HCl -> CaCl2 + H2O + CO2", "HCl + NaOH -> NaCl + H2O",
                "--sample", "CaCO3=1.00g", "HCl=50.0cm3@0.500M", "NaOH=31.0cm3@0.200M")
        answer = self.titrate(*args)
        self.assertAlmostEqual(answer["excess_moles"], 0.00620, places=12)
        self.assertAlmostEqual(answer["reacted_moles"], 0.0188, places=12)
        self.assertAlmostEqual(answer["pure_grams"], 0.0094 * 100.086, places=4)
        status, out, _ = run("titrate", "--ascii", *args)
        self.assertIn("HCl in excess, titrated by NaOH: 0.00620 mol", out)
        self.assertIn("HCl that reacted with CaCO3: 0.0188 mol", out)
        self.assertIn("CaCO3 in the 1.00 g sample: 0.00940 mol, 0.941 g, 94.1 % pure", out)

    def test_what_cannot_be_worked_is_bad_input(self):
        hcl = "HCl + NaOH -> NaCl + H2O"
        for args, says in [
                (("H2SO4 + 2NaOH -> Na2SO4 + 2H2O", "H2SO4=21.35cm3@?", "NaOH=25.0cm3@?"),
                 "a titre without a concentration on either side"),
                ((hcl, "HCl=?@0.100M", "NaOH=25.0cm3@?"), "two unknowns"),
                ((hcl, "HCl=?@0.100M", "NaOH=25.0cm3"), "a volume needs @"),
                (("Na2CO3 + 2HCl -> 2NaCl + H2O + CO2", "HCl=22.40cm3@0.100M", "--sample",
                  "Na2CO3=0.100g"), "is less than the 0.119 g of Na2CO3"),
                (("--back", hcl), "--back needs two equations")]:
            with self.subTest(args=args):
                status, out, err = run("titrate", *args)
                self.assertEqual(status, 2)
                self.assertEqual(out, "")
                self.assertIn(says, err)


class CommandTest(unittest.TestCase):
    def test_help_usage_and_bad_arguments(self):
        for sub in ("mass", "balance", "react"):
            with self.subTest(sub=sub):
                status, out, err = run(sub, "--help")
                self.assertEqual((status, err), (0, ""))
                self.assertTrue(out.startswith("Usage: balornix " + sub), out)
                self.assertIn("Exit status", out)
        status, out, _ = run("--help")
        self.assertEqual(status, 0)
        self.assertIn("balornix react", out)
        # No subcommand is the full-screen calculator, which needs a terminal.
        status, out, err = run()
        self.assertEqual((status, out), (3, ""))
        self.assertIn("balornix: no terminal", err)
        status, out, err = run("mass", "--gas", "RTP", "H2O")
        self.assertEqual((status, out), (2, ""))
        self.assertEqual(err, "balornix: unknown option --gas\nTry 'balornix mass --help'.\n")

    def test_the_school_table_weighs_where_molar_masses_enter(self):
        # NaCl 23.0 + 35.5 = 58.5 g/mol.
        status, out, _ = run("--table", "school", "solution", "--ascii", "NaCl", "1.00dm3@1.00M")
        self.assertEqual(status, 0)
        self.assertIn("Weigh out 58.5 g of NaCl", out)
        # MgO 24.3 + 16.0 = 40.3 g/mol.
        status, out, err = run("--table", "school", "empirical", "--ascii", "Mg=2.40g", "O=1.60g")
        self.assertEqual((status, err), (0, ""))
        self.assertIn("Empirical formula: MgO  (40.3 g/mol)\n", out)
        self.assertIn("school table of atomic masses", out)
        status, out, _ = run("empirical", "--table", "standard", "--ascii", "Mg=2.40g", "O=1.60g")
        self.assertEqual(status, 0)
        self.assertIn("MgO  (40.30 g/mol)", out)
        self.assertNotIn("school", out)

    def test_version(self):
        for args in (["--version"], ["mass", "H2O", "--version"]):
            with self.subTest(args=args):
                status, out, err = run(*args)
                self.assertEqual((status, out.splitlines()[0], err), (0, "balornix (PORTALIX) 1.0", ""))
                # The title's release number is explained beside the package's.
                self.assertIn('"Release 3.1" on portalix\'s title screen is the release text', out)

    def test_unknown_options_and_subcommands_cannot_drive_the_terminal(self):
        for args, shown in ((["\x1b]2;INJECTED\x07"], "unknown subcommand '?]2;INJECTED?'"),
                            (["--\x1b]2;X\x07"], "unknown option --?]2;X?"),
                            (["mass", "--\x1b[2J", "H2O"], "unknown option --?[2J"),
                            (["mass", "-\x1b[2J", "H2O"], "unknown option -?[2J"),
                            (["react", "H2=H", "--gas\u009b=1"], "unknown option --gas?")):
            with self.subTest(args=args):
                status, out, err = run(*args)
                self.assertEqual((status, out), (2, ""))
                self.assertTrue(err.startswith("balornix: " + shown + "\n"), err)

    def test_an_answer_that_cannot_be_written_is_no_answer(self):
        with open("/dev/full", "wb") as full:
            for args in (["mass", "H2O"], ["--help"], ["react", "--help"], ["--version"]):
                with self.subTest(args=args):
                    p = subprocess.run([product("balornix"), *args], stdout=full,
                                       stderr=subprocess.PIPE, timeout=30)
                    self.assertEqual(p.returncode, 3)
                    self.assertEqual(p.stderr, b"balornix: the answer could not be written: "
                                               b"No space left on device\n")
        for sub in ([], ["mass"], ["balance"], ["react"]):
            with self.subTest(usage=sub):
                self.assertIn("3 the answer could", run(*sub, "--help")[1].replace("\n", " "))

    def endless(self, *args, stdout):
        """balornix mass reading `yes H2O` until it stops: its status and messages."""
        source = subprocess.Popen(["yes", "H2O"], stdout=subprocess.PIPE)
        try:
            p = subprocess.run([product("balornix"), "mass", *args, "-"], stdin=source.stdout,
                               stdout=stdout, stderr=subprocess.PIPE, timeout=20)
            return p.returncode, p.stderr.decode()
        finally:
            source.kill()
            source.wait()
            source.stdout.close()

    def test_an_endless_input_stops_at_the_first_failed_write(self):
        for args in ([], ["--json"]):
            with self.subTest(args=args), open("/dev/full", "wb") as full:
                self.assertEqual(self.endless(*args, stdout=full),
                                 (3, "balornix: the answer could not be written: "
                                     "No space left on device\n"))
        # Standard output closed: no descriptor to write to.
        source = subprocess.Popen(["yes", "H2O"], stdout=subprocess.PIPE)
        try:
            p = subprocess.run(["sh", "-c", 'exec "$0" mass - >&-', product("balornix")],
                               stdin=source.stdout, stderr=subprocess.PIPE, timeout=20)
        finally:
            source.kill()
            source.wait()
            source.stdout.close()
        self.assertEqual((p.returncode, p.stderr.count(b"\n")), (3, 1), p.stderr)
        self.assertIn(b"could not be written", p.stderr)

    def test_a_large_input_is_not_read_after_a_failed_write(self):
        with tempfile.TemporaryFile() as data, open("/dev/full", "wb") as full:
            data.write(b"H2O\n" * (25 * 1024 * 1024))  # 100 MB
            data.seek(0)
            p = subprocess.run([product("balornix"), "mass", "-"], stdin=data, stdout=full,
                               stderr=subprocess.PIPE, timeout=60)
            # The child read through the same open file: where it stopped.
            read = os.lseek(data.fileno(), 0, os.SEEK_CUR)
        self.assertEqual(p.returncode, 3)
        self.assertLess(read, 4 * 1024 * 1024)

    def test_a_closed_pipe_ends_it_quietly_as_a_filter(self):
        # The reader of a pipeline gone (`balornix mass - | head -1`):
        # ended by SIGPIPE, as filters are, without a message.
        source = subprocess.Popen(["yes", "H2O"], stdout=subprocess.PIPE)
        p = subprocess.Popen([product("balornix"), "mass", "-"], stdin=source.stdout,
                             stdout=subprocess.PIPE, stderr=subprocess.PIPE)
        try:
            self.assertTrue(p.stdout.readline().startswith(b"H"))
            p.stdout.close()
            self.assertEqual(p.wait(timeout=20), -signal.SIGPIPE)
            self.assertEqual(p.stderr.read(), b"")
        finally:
            for q in (p, source):
                q.kill()
                q.wait()
            source.stdout.close()
            p.stderr.close()


class WorksheetTest(unittest.TestCase):
    """The rest of the worksheet, against textbook worked examples."""

    def answer(self, *args):
        status, out, err = run(*args[:1], "--json", *args[1:])
        self.assertEqual(status, 0, err)
        [answer] = json_lines(out)
        self.assertIsInstance(answer["notes"], list)
        self.assertIsInstance(answer["warnings"], list)
        return answer

    def test_mass_of_a_part(self):
        # 5 x 18.015 / 249.68 = 36.08 % water of crystallisation.
        status, out, err = run("mass", "CuSO4.5H2O", "--part", "H2O")
        self.assertEqual((status, err), (0, ""))
        self.assertIn("H\u2082O: 36.08 %", out)
        answer = self.answer("mass", "CuSO4.5H2O", "--part", "H2O", "--steps")
        self.assertAlmostEqual(answer["part_percent"], 5 * 18.015 / 249.677 * 100, places=2)
        self.assertIn("% H2O = 90.075 \u00f7 249.68 x 100 = 36.08 %", answer["steps"])
        status, _, err = run("mass", "NaCl", "--part", "H2O")
        self.assertEqual(status, 2)
        self.assertIn("holds no H2O", err)

    def test_empirical_formulas(self):
        # C 40.00/12.011 : H 6.71/1.008 : O 53.29/15.999 = 3.330 : 6.657 : 3.331
        glucose = self.answer("empirical", "C=40.00%", "H=6.71%", "O=53.29%",
                              "--molar-mass", "180.16")
        self.assertEqual((glucose["empirical"], glucose["molecular"]), ("CH2O", "C6H12O6"))
        self.assertAlmostEqual(glucose["ratios"]["H"], (6.71 / 1.008) / (40.00 / 12.011), places=6)
        self.assertEqual(self.answer("empirical", "Mg=2.40g", "O=1.60g")["empirical"], "MgO")
        iron = self.answer("empirical", "Fe=69.94%", "O=30.06%")
        self.assertEqual((iron["empirical"], iron["multiplier"]), ("Fe2O3", 2))
        status, out, err = run("empirical", "C=40.00%", "H=6.71%", "O=53.29%",
                               "--molar-mass", "180.16", "--ascii")
        self.assertEqual((status, err), (0, ""))
        self.assertIn("Empirical formula: CH2O", out)
        self.assertIn("Molecular formula: C6H12O6  (6 x CH2O)", out)

    def test_combustion_analysis(self):
        # C 0.561 x 12.011/44.009, H 0.306 x 2.016/18.015, O the rest: C3H8O.
        answer = self.answer("empirical", "--burnt", "0.255g", "CO2=0.561g", "H2O=0.306g",
                             "--steps")
        self.assertEqual(answer["empirical"], "C3H8O")
        self.assertTrue(answer["steps"][0].startswith("m(C) = 0.561 g CO2 x 12.011"))

    def test_water_of_crystallisation(self):
        # n(CuSO4) = 1.60/159.602 = 0.010025, n(H2O) = 0.90/18.015 = 0.049958:
        # x = 4.983, CuSO4.5H2O, from the masses or from the heating.
        x = (0.90 / 18.015) / (1.60 / 159.602)
        for words in (("CuSO4=1.60g", "H2O=0.90g"),
                      ("--hydrated", "2.50g", "--anhydrous", "1.60g", "CuSO4"),
                      ("CuSO4", "hydrated=2.50g", "anhydrous=1.60g")):
            with self.subTest(words=words):
                answer = self.answer("empirical", *words)
                self.assertEqual(answer["empirical"], "CuSO4.5H2O")
                self.assertAlmostEqual(answer["water_x"], x, places=6)
                self.assertEqual(answer["water_whole"], 5)
                status, out, err = run("empirical", *words)
                self.assertEqual((status, err), (0, ""))
                self.assertIn("Water of crystallisation: x = 4.98, nearest 5 (0.33 % off)", out)
                self.assertIn("Empirical formula: CuSO\u2084\u00b75H\u2082O", out)
        steps = self.answer("empirical", "--hydrated", "2.50g", "--anhydrous", "1.60g", "CuSO4",
                            "--steps")["steps"]
        self.assertEqual(steps[0], "m(H2O) = 2.50 g - 1.60 g = 0.90 g")
        # No water lost, or less than none, is refused at the anhydrous mass;
        # no water typed, at its value.
        for words, text, column in (
                (("--hydrated", "2.50g", "--anhydrous", "2.50g", "CuSO4"), "2.50g", 1),
                (("--hydrated", "2.50g", "--anhydrous", "2.60g", "CuSO4"), "2.60g", 1),
                (("CuSO4=1.60g", "H2O=0g"), "CuSO4=1.60g H2O=0g", 17)):
            with self.subTest(words=words):
                status, out, err = run("empirical", *words)
                self.assertEqual((status, out), (2, ""))
                self.assertTrue(err.startswith("balornix: %s: column %d: " % (text, column)), err)

    def test_combustion_with_nitrogen(self):
        # Glycine: C 0.07208 g, H 0.01512 g, N 0.0420 g (or 0.05107 g NH3 x
        # 14.007/17.031), O 0.2252 - the rest = 0.09600 g: C2H5NO2.
        for nitrogen in ("N=0.0420g", "N2=0.0420g", "NH3=0.05107g"):
            with self.subTest(nitrogen=nitrogen):
                answer = self.answer("empirical", "--burnt", "0.2252g", "CO2=0.2641g",
                                     "H2O=0.1351g", nitrogen, "--steps")
                self.assertEqual(answer["empirical"], "C2H5NO2")
                self.assertAlmostEqual(answer["ratios"]["N"], 1.0)
                self.assertTrue(any(s.startswith("m(O) = 0.2252 g - ") for s in answer["steps"]))
        status, out, err = run("empirical", "--burnt", "0.2252g", "CO2=0.2641g", "H2O=0.1351g",
                               "N=0.0420g", "N2=0.0420g")
        self.assertEqual((status, out), (2, ""))
        self.assertIn("column 35: the nitrogen is given twice", err)

    def test_no_simple_ratio_and_bad_parts(self):
        # 1 : 1.447, no multiplier up to x8 within 0.1 (x2 2.89, x7 10.13, x8 11.57)
        status, out, err = run("empirical", "C=1.000g", "H=0.1214g")
        self.assertEqual(status, 1)
        self.assertIn("Mole ratio: C 1.000 : H 1.447", out)
        self.assertIn("fit no simple ratio", err)
        # The parts as typed, one blank between, as the calculator's field.
        for part, column in (("C=4x", 4), ("Q=4g", 1), ("C=4", 4)):
            with self.subTest(part=part):
                status, out, err = run("empirical", part, "H=1g")
                self.assertEqual((status, out), (2, ""))
                self.assertTrue(err.startswith("balornix: %s H=1g: column %d: " % (part, column)),
                                err)

    def test_faults_between_empirical_parts_name_their_column(self):
        # The parts as typed, one blank between: the second C is at 14, the
        # mass among percentages at 15 (its value).
        status, out, err = run("empirical", "C=40%", "H=6.7%", "C=53.3%")
        self.assertEqual((status, out), (2, ""))
        self.assertEqual(err, "balornix: C=40% H=6.7% C=53.3%: column 14: C is given twice\n")
        status, out, err = run("empirical", "--json", "C=40%", "C=50%", "H=2g")
        self.assertEqual(status, 2)
        answer = json.loads(out)
        self.assertEqual([(e["error"], e["column"]) for e in answer["errors"]],
                         [("C is given twice", 7),
                          ("give every element as a percentage, or every one as a mass", 15)])
        self.assertEqual(len(err.splitlines()), 2)

    def test_the_analysis_worksheets_solutions(self):
        # 0.0250 mol of Na2CO3 (105.988) to weigh: 2.65 g; 0.9 % w/v is 9 g/dm3.
        for args, line in [
                (("Na2CO3", "250cm3@0.100M"),
                 "Weigh out 2.65 g of Na2CO3 (0.0250 mol) and make up to 0.250 dm3 (250 cm3)"),
                (("NaCl", "1.00dm3@20.0g/dm3"),
                 "Weigh out 20.0 g of NaCl (0.342 mol) and make up to 1.00 dm3"),
                (("NaCl", "100cm3@0.9%w/v"),
                 "Weigh out 0.900 g of NaCl (0.0154 mol) and make up to 0.100 dm3 (100 cm3)"),
                (("NaCl=5.00g", "250cm3"),
                 "Concentration: 0.342 mol/dm3 (342 mmol/dm3), 20.0 g/dm3, 2.00 % w/v")]:
            with self.subTest(args=args):
                status, out, err = run("solution", "--ascii", *args)
                self.assertEqual((status, err), (0, ""))
                self.assertIn(line, out.splitlines())
        # CaCl2 at 0.100 M: one Ca2+ and two Cl- a formula unit.
        status, out, err = run("solution", "--ascii", "--ions", "CaCl2", "250cm3@0.100M")
        self.assertEqual((status, err), (0, ""))
        self.assertIn("Ions: Ca^2+ 0.100 mol/dm3, Cl^- 0.200 mol/dm3", out.splitlines())
        status, _, err = run("solution", "--ions", "C6H12O6", "1dm3@0.1M")
        self.assertEqual(status, 2)
        self.assertIn("does not split", err)
        # 12.5 cm3 of 2.00 M made up to 250 cm3 is 0.100 M; 25.0 cm3 to 250 cm3 0.200 M.
        status, out, _ = run("dilute", "?@2.00M", "250cm3@0.100M")
        self.assertEqual(out.splitlines()[0], "Take 0.0125 dm3 (12.5 cm3) of the stock and make it "
                         "up to 0.250 dm3 (250 cm3)")
        answer = self.answer("dilute", "25.0cm3@2.00M", "250cm3")
        self.assertAlmostEqual(answer["mol_per_dm3"], 0.200, places=12)
        status, _, err = run("dilute", "25.0cm3@2.00M", "20cm3")
        self.assertEqual(status, 2)
        self.assertIn("dilution makes the volume larger", err)

    def test_solution_and_dilution(self):
        # 5.85 g / 58.44 = 0.100 mol in 0.250 dm3: 0.400 mol/dm3, 23.4 g/dm3.
        status, out, err = run("solution", "NaCl=5.85g", "250cm3")
        self.assertEqual((status, err), (0, ""))
        self.assertIn("Concentration: 0.400 mol/dm3 (400 mmol/dm3), 23.4 g/dm3, 2.34 % w/v", out)
        self.assertIn("0.250 dm3 (250 cm3)", out)
        answer = self.answer("solution", "NaCl=5.85g", "250cm3")
        self.assertAlmostEqual(answer["moles"], 5.85 / 58.44, places=9)
        self.assertAlmostEqual(answer["mol_per_dm3"], 5.85 / 58.44 / 0.250, places=9)
        self.assertAlmostEqual(answer["g_per_dm3"], 23.4, places=9)
        # c1 V1 = c2 V2: 2.00 x 25.0 / 0.100 = 500 cm3, 475 of them water.
        status, out, err = run("dilute", "25.0cm3@2.00M", "0.100M")
        self.assertEqual((status, err), (0, ""))
        self.assertEqual(out.splitlines()[0],
                         "Make up to 0.500 dm3 (500 cm3) in all: add 0.475 dm3 (475 cm3) of water")
        answer = self.answer("dilute", "25.0cm3@2.00M", "0.100M")
        self.assertAlmostEqual(answer["final_dm3"], 0.500, places=12)
        self.assertAlmostEqual(answer["water_dm3"], 0.475, places=12)
        # The stock's own concentration, as written either way, adds no water;
        # 0.0999 M a little (25 x 0.1 / 0.0999 - 25 = 0.0250 cm3); 0.1001 M
        # is more than the stock's, refused with both to the figures typed.
        for wanted in ("0.1M", "0.100M"):
            with self.subTest(wanted=wanted):
                status, out, err = run("dilute", "25cm3@0.1M", wanted)
                self.assertEqual((status, err), (0, ""))
                self.assertEqual(out.splitlines()[0],
                                 "Make up to 0.0250 dm3 (25.0 cm3) in all: add no water")
                self.assertEqual(self.answer("dilute", "25cm3@0.1M", wanted)["water_dm3"], 0)
        status, out, err = run("dilute", "25cm3@0.1M", "0.0999M")
        self.assertEqual(out.splitlines()[0], "Make up to 0.0250 dm3 (25.0 cm3) in all: add "
                         "2.50e-05 dm3 (0.0250 cm3) of water")
        status, out, err = run("dilute", "25cm3@0.1M", "0.1001M")
        self.assertEqual((status, out), (2, ""))
        self.assertIn("0.1001 mol/dm3 is more than the 0.1000 mol/dm3 of the stock", err)
        # The cm3 beside a volume below 1 dm3, not at it or above.
        for stock, shown in (("99.9cm3@1.00M", "0.999 dm3 (999 cm3) in all"),
                             ("100cm3@1.00M", "1.00 dm3 in all"),
                             ("100.1cm3@1.000M", "1.001 dm3 in all")):
            with self.subTest(stock=stock):
                _, out, _ = run("dilute", stock, "0.1000M")
                self.assertTrue(out.startswith("Make up to " + shown + ": "), out)
        for args, shown in ((("dilute", "25.0cm3@0.100M", "2.00M"), "2.00M: "),
                            (("solution", "NaCl=5.85g", "250"), "250: column 4: ")):
            with self.subTest(args=args):
                status, out, err = run(*args)
                self.assertEqual((status, out), (2, ""))
                self.assertTrue(err.startswith("balornix: " + shown), err)

    def test_gas_volumes(self):
        # 1.00 mol x 8.314 x 298 / 100 kPa = 24.8 dm3; 2.40 dm3 / 24.0 = 0.100 mol CO2.
        status, out, err = run("gas", "1.00mol", "--at", "298K,100kPa")
        self.assertEqual((status, err), (0, ""))
        self.assertEqual(out, "1.00 mol, 24.8 dm3 at 298 K and 100 kPa\n")
        answer = self.answer("gas", "CO2=2.40dm3", "--at", "RTP")
        self.assertAlmostEqual(answer["moles"], 0.100, places=12)
        self.assertAlmostEqual(answer["grams"], 4.4009, places=9)
        self.assertAlmostEqual(answer["volume_dm3"], 2.40, places=12)
        status, out, _ = run("gas", "H2=0.0100mol", "--ascii")
        self.assertIn("0.240 dm3 (240 cm3) at RTP", out)
        for args, said in ((("gas", "CO2(s)=1.0g"), "has no gas volume"),
                           (("gas", "1.00mol", "--at", "1e308K,1Pa"),
                            '"1e308" is larger than any measurement')):
            with self.subTest(args=args):
                status, out, err = run(*args)
                self.assertEqual((status, out), (2, ""))
                self.assertIn(said, err)

    def test_molar_mass_of_a_gas_and_the_two_stps(self):
        # pV = nRT: n = 98000 Pa x 0.000250 m3 / (8.314 x 293.15 K) = 0.01005
        # mol, M = 0.641 / 0.01005 = 63.8 g/mol.
        status, out, err = run("gas", "--at", "20C,98kPa", "0.641g", "0.250dm3")
        self.assertEqual((status, err), (0, ""))
        self.assertTrue(out.startswith("Molar mass: 63.8 g/mol; "), out)
        answer = self.answer("gas", "--at", "20C,98kPa", "0.641g", "0.250dm3", "--steps")
        self.assertAlmostEqual(answer["molar_mass"],
                               0.641 * 8.314462618 * 293.15 / (98000 * 0.000250), places=9)
        self.assertIn("p = 98 kPa x 1000 = 98000 Pa", answer["steps"])
        self.assertIn("T = 20 + 273.15 = 293.15 K", answer["steps"])
        # 1 atm is 101325 Pa: 0.641 x 8.314 x 273 / (101325 x 0.000250) = 57.4.
        answer = self.answer("gas", "--at", "273K,1atm", "0.641g", "250cm3", "--steps")
        self.assertIn("p = 1 atm x 101325 = 101325 Pa", answer["steps"])
        self.assertEqual(round(answer["molar_mass"], 1), 57.4)
        # An unnamed gas's moles: 0.500 dm3 / (8.314 x 298.15 / 100) = 0.0202 mol.
        status, out, _ = run("gas", "--at", "25C,100kPa", "500cm3")
        self.assertTrue(out.startswith("0.0202 mol, "), out)
        # Each STP named in the answer: 22.4 at 1 atm, 22.7 at 100 kPa.
        for at, said in (("STP", "22.4 dm3 at STP (273.15 K, 1 atm: 22.4 dm3/mol)"),
                         ("STP1atm", "22.4 dm3 at STP (273.15 K, 1 atm: 22.4 dm3/mol)"),
                         ("STP100kPa", "22.7 dm3 at STP (273.15 K, 100 kPa: 22.7 dm3/mol)")):
            with self.subTest(at=at):
                status, out, _ = run("gas", "1.00mol", "--at", at)
                self.assertEqual(out, "1.00 mol, %s\n" % said)
        for args, text, said in (
                (("CO2=0.641g", "0.250dm3"), "CO2=0.641g", "a gas not named"),
                (("1.00mol", "0.250dm3"), "1.00mol", "give the gas's mass"),
                (("0.641g", "0.250q"), "0.250q", "column 6: a volume needs its unit"),
                (("0.641g", "1dm3", "2dm3"), "2dm3", "or a mass and its volume")):
            with self.subTest(args=args):
                status, out, err = run("gas", *args)
                self.assertEqual((status, out), (2, ""))
                self.assertTrue(err.startswith("balornix: %s: " % text), err)
                self.assertIn(said, err)

    def test_oxidation_states(self):
        status, out, err = run("oxidation", "KMnO4", "--ascii")
        self.assertEqual((status, err), (0, ""))
        self.assertEqual(out, "KMnO4: K +1, Mn +7, O -2\n")
        answer = self.answer("oxidation", "Fe3O4")
        self.assertAlmostEqual(answer["states"]["Fe"], 8 / 3, places=12)
        self.assertEqual(answer["states"]["O"], -2)
        self.assertEqual(len(answer["notes"]), 1)
        equation = "Fe^2+ + MnO4^- + H^+ -> Fe^3+ + Mn^2+ + H2O"
        status, out, _ = run("oxidation", equation, "--ascii")
        self.assertEqual(status, 0)
        self.assertIn("Oxidised: Fe, +2 in Fe^2+ to +3 in Fe^3+", out)
        self.assertIn("Reduced: Mn, +7 in MnO4^- to +2 in Mn^2+", out)
        answer = self.answer("oxidation", equation)
        self.assertEqual([c["element"] for c in answer["oxidised"]], ["Fe"])
        self.assertEqual([(c["element"], c["from"], c["to"]) for c in answer["reduced"]],
                         [("Mn", 7, 2)])
        # Read as the school books write ions, and said so.
        status, out, _ = run("oxidation", "[Fe(CN)6]3-", "--ascii")
        self.assertEqual((status, out), (0, "[Fe(CN)6]^3-: Fe +3, C +2, N -3\n"
                                            "[Fe(CN)6]3- read as [Fe(CN)6]^3-\n"))
        status, out, err = run("oxidation", "CuFeS2")
        self.assertEqual((status, out), (1, ""))
        self.assertIn("cannot be assigned by the rules", err)
        # Each place keeps its state: N -3 in NH4+ and +5 in NO3-, both change.
        status, out, _ = run("oxidation", "NH4NO3 -> N2O + H2O", "--ascii")
        self.assertEqual(status, 0)
        self.assertIn("NH4NO3: N -3 (NH4^+) and +5 (NO3^-), H +1, O -2\n", out)
        self.assertIn("Oxidised: N, -3 in NH4NO3 (NH4^+) to +1 in N2O\n", out)
        self.assertIn("Reduced: N, +5 in NH4NO3 (NO3^-) to +1 in N2O\n", out)
        answer = self.answer("oxidation", "NH4NO3")
        self.assertEqual(answer["states"]["N"], 1)
        self.assertEqual([(s["element"], s["state"], s["atoms"], s["place"])
                          for s in answer["sites"] if s["element"] == "N"],
                         [("N", -3, 1, "NH4^+"), ("N", 5, 1, "NO3^-")])
        self.assertIs(self.answer("oxidation", "Zn + CuSO4 -> ZnSO4 + Cu")["redox"], True)
        self.assertIs(self.answer("oxidation", "NaOH + HCl -> NaCl + H2O")["redox"], False)
        # A species the rules cannot assign: redox is not judged, and the status says so.
        status, out, _ = run("oxidation", "--json", "Fe4[Fe(CN)6]3 + KOH -> K4[Fe(CN)6] + Fe(OH)3")
        self.assertEqual(status, 1)
        self.assertIsNone(json.loads(out)["redox"])

    def test_enthalpy_draws_its_energy_levels(self):
        # -393.51 + 2(-285.83) - (-74.81) = -890.36: the products below, the
        # arrow down; 2 x 90.25 (NO(g)) = +180.50: the products above, up.
        status, out, err = run("enthalpy", "CH4(g) + 2O2(g) -> CO2(g) + 2H2O(l)")
        self.assertEqual((status, err), (0, ""))
        self.assertIn("\n  \u2500\u2500\u2500\u2500\u2500\u2500\u2500\u2500  CH\u2084(g) + 2O\u2082(g)\n"
                      "     \u2502\n"
                      "     \u2502     dH = -890.36 kJ/mol (exothermic)\n"
                      "     \u25bc\n"
                      "  \u2500\u2500\u2500\u2500\u2500\u2500\u2500\u2500  CO\u2082(g) + 2H\u2082O(l)\n", out)
        status, out, err = run("enthalpy", "N2(g) + O2(g) -> 2NO(g)", lang="C")
        self.assertEqual((status, err), (0, ""))
        self.assertIn("\n  --------  2NO(g)\n"
                      "     ^\n"
                      "     |     dH = 180.50 kJ/mol (endothermic)\n"
                      "     |\n"
                      "  --------  N2(g) + O2(g)\n", out)

    def test_every_subcommand_says_its_usage_and_shows_its_working(self):
        for sub in ("mass", "balance", "react", "empirical", "solution", "dilute", "gas",
                    "oxidation"):
            with self.subTest(sub=sub):
                status, out, err = run(sub, "--help")
                self.assertEqual((status, err), (0, ""))
                self.assertTrue(out.startswith("Usage: balornix " + sub), out)
                self.assertIn("--steps", out)
        status, out, _ = run("solution", "NaCl=5.85g", "250cm3", "--steps")
        self.assertIn("Working:\n  M(NaCl) = 22.990 + 35.45 = 58.44 g/mol\n", out)


class ReactRulesTest(unittest.TestCase):
    """Gases, yields and absurd amounts: no rule hidden, no wrong result passed."""

    def test_gases_without_a_state_label_and_with_one(self):
        status, out, err = run("react", "CaCO3 -> CaO + CO2", "CaCO3=10.0g", "--gas",
                               "298K,100kPa", "--ascii")
        self.assertEqual((status, err), (0, ""))
        self.assertIn("Gas volumes at 298 K and 100 kPa", out)
        self.assertIn("\nCO2 taken as a gas (no state label given)\n", out)
        status, out, _ = run("react", "CaCO3 -> CaO + CO2", "CaCO3=10.0g", "--gas", "25C,1atm")
        self.assertIn("Gas volumes at 25 \u00b0C and 1 atm", out)
        [answer] = json_lines(run("react", "--json", "Mg + HCl(aq) -> MgCl2(aq) + H2(aq)",
                                  "Mg=1.0g", "--gas", "RTP")[1])
        self.assertTrue(all("volume_dm3" not in s for s in answer["species"]), answer)
        self.assertEqual([s["state"] for s in answer["species"]], [None, "aq", "aq", "aq"])
        self.assertEqual(answer["species"][1]["formula"], "HCl(aq)")

    def test_a_yield_above_a_hundred_percent_is_warned(self):
        warning = ("more than the theoretical yield: the product may be wet or impure, "
                   "or a mass is wrong")
        args = ("CaCO3 -> CaO + CO2", "CaCO3=10.0g", "--actual", "CaO=6.00g")
        status, out, _ = run("react", *args)
        self.assertEqual(status, 0)
        self.assertIn("Warning: " + warning + "\n", out)
        [answer] = json_lines(run("react", "--json", *args)[1])
        self.assertEqual(answer["warnings"], [warning])

    def test_the_working_of_a_reacting_mass(self):
        steps = ["M(CaCO3) = 40.078 + 12.011 + 3 x 15.999 = 100.09 g/mol",
                 "n = m / M = 10.0 g \u00f7 100.09 g/mol = 0.09991 mol",
                 "ratio CaCO3 : CaO = 1 : 1",
                 "m(CaO) = 0.09991 mol x 56.08 g/mol = 5.60 g"]
        [answer] = json_lines(run("react", "--json", "--steps", "CaCO3 -> CaO + CO2",
                                  "CaCO3=10.0g")[1])
        self.assertEqual(answer["steps"][:4], steps)
        status, out, _ = run("react", "--steps", "CaCO3 -> CaO + CO2", "CaCO3=10.0g")
        self.assertIn("Working:\n" + "".join("  %s\n" % s for s in steps), out)

    def test_what_students_type_is_read_and_the_reading_said(self):
        # Each answer against its textbook form, with the note that says how it was read.
        cases = ((("balance", "--ascii", "Fe^3+ + Fe -> Fe^2+ + Fe^3+"),
                  "2Fe^3+ + Fe -> 3Fe^2+\n",
                  "Fe^3+ is on both sides: it cancels, and only its net change is balanced"),
                 (("balance", "--ascii", "NO2 + H2O -> HNO3 + NO + H2O"),
                  "3NO2 + H2O -> 2HNO3 + NO\n", "H2O is on both sides"),
                 (("balance", "--ascii", "H2O + H2O -> H3O^+ + OH^-"),
                  "2H2O -> H3O^+ + OH^-\n",
                  "H2O is written twice among the reactants: read as one species"),
                 (("balance", "--ascii", "CaSO4.2H2O -> 2CaSO4.H2O + H2O"),
                  "2CaSO4.2H2O -> 2CaSO4.H2O + 3H2O\n",
                  "2CaSO4.H2O read as one unit of (CaSO4)2.H2O"),
                 (("balance", "--ascii", "I2 + I- -> I3-"), "I2 + I^- -> I3^-\n",
                  "I3- read as I3^-"),
                 (("balance", "--ascii", "Fe+3 + e- -> Fe 2+"), "Fe^3+ + e^- -> Fe^2+\n",
                  "Fe 2+ read as Fe^2+"),
                 # 2(14.007) + 8(1.008) + 12.011 + 3(15.999) = 96.086
                 (("mass", "--ascii", "ammonium carbonate"), "(NH4)2CO3  96.086 g/mol",
                  "ammonium carbonate read as (NH4)2CO3"),
                 (("mass", "--ascii", "iron(III) sulphate"), "Fe2(SO4)3  399.86 g/mol",
                  "iron(III) sulphate read as Fe2(SO4)3"),
                 (("mass", "--ascii", "SO4-2"), "SO4^2-  96.06 g/mol", "SO4-2 read as SO4^2-"))
        for args, answer, note in cases:
            with self.subTest(args=args):
                status, out, err = run(*args)
                self.assertEqual((status, err), (0, ""))
                self.assertTrue(out.startswith(answer), out)
                self.assertIn(note, out)
        for args, said in ((("mass", "brine"), 'column 1: unknown substance name "brine"'),
                           (("mass", "N3-"), "N3- can be two ions: write N^3- for one atom"),
                           (("react", "2H2 + O2 -> 2H2O", "H2=0,250g"),
                            "column 5: write 0.250: a comma separates amounts")):
            with self.subTest(args=args):
                status, out, err = run(*args)
                self.assertEqual((status, out), (2, ""))
                self.assertIn(said, err)
                self.assertNotIn("did you mean", err)

    def test_numbers_that_cannot_be_computed_with_say_why_at_their_column(self):
        cases = ((("react", "H2 + O2 -> H2O", "H2O=1e308mol"),
                  'H2O=1e308mol: column 5: "1e308" is larger than any measurement'),
                 (("react", "CaCO3 -> CaO + CO2", "CaCO3=1e-300g", "--actual", "CaO=1e300g"),
                  'CaCO3=1e-300g: column 7: "1e-300" is smaller than any measurement'),
                 (("react", "2H2 + O2 -> 2H2O", "H2=0x10g"),
                  'H2=0x10g: column 4: "0x10" is a hexadecimal number'),
                 (("react", "2H2 + O2 -> 2H2O", "H2=1e400g"),
                  'H2=1e400g: column 4: "1e400" is larger than any measurement (at most 1e100)'),
                 (("react", "2H2 + O2 -> 2H2O", "H2=4.9e-324g"),
                  'column 4: "4.9e-324" is smaller than any measurement (at least 1e-100)'),
                 (("react", "2H2 + O2 -> 2H2O", "H2=0,250g"),
                  "H2=0,250g: column 5: write 0.250: a comma separates amounts"),
                 (("gas", "--at", "1e-320K,1e308atm", "1mol"),
                  '1e-320K,1e308atm: column 1: "1e-320" is smaller than any measurement'),
                 (("dilute", "25cm3@0.1M", "0.1000000000000001M"),
                  "column 1: \"0.1000000000000001\" has more significant figures than can be "
                  "computed with (at most 15)"),
                 (("dilute", "1e-320cm3@0.1M", "0.05M"),
                  '"1e-320" is smaller than any measurement'))
        for args, said in cases:
            with self.subTest(args=args):
                status, out, err = run(*args)
                self.assertEqual((status, out), (2, ""))
                self.assertIn(said, err)
                self.assertNotIn("more than 0", err)
                self.assertNotIn("finite", err)

    def test_a_species_on_both_sides_gets_advice_that_can_be_followed(self):
        status, _, err = run("react", "N2(g) -> N2(g)", "N2=1mol")
        self.assertEqual(status, 2)
        self.assertIn("give the amount of another species", err)
        self.assertNotIn("name it with its state label", err)
        status, _, err = run("react", "H2O(l) -> H2O(g)", "H2O=1mol")
        self.assertIn("H2O(l) or H2O(g)", err)


if __name__ == "__main__":
    harness.main()
