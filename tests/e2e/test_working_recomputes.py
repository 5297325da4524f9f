"""Every line of working recomputes: redone by hand from the numbers it
shows, each line gives the result it states, at the figures it states.

Each worked example below runs with --json --steps; every step is split into
its clauses (at "; ", ", " and ": "), and a clause of the form
"... = EXPRESSION = RESULT" is recomputed exactly (fractions, x ÷ / + - and
brackets, the usual precedence) and rounded half up to the result's shown
decimals (or, in the e form, its mantissa's).  Units and labels between the
numbers are skipped.  A volume shown with its cm3 beside it,
"0.0125 dm3 (12.5 cm3)", must say the same volume.

A new subcommand's examples are one line each in EXAMPLES."""

import json
import re
import subprocess
import unittest
from decimal import ROUND_HALF_UP, Decimal, localcontext
from fractions import Fraction

import harness
from harness import product

# (subcommand and its words): the worked examples of every subcommand, the
# help texts' and the ones a first-year course works.
EXAMPLES = [
    ("mass", "CaCO3"),
    ("mass", "CuSO4.5H2O", "--part", "H2O"),
    ("mass", "(NH4)2SO4", "--part", "NH4"),
    ("mass", "Mg3(PO4)2"),
    ("react", "CaCO3 -> CaO + CO2", "CaCO3=10.0g"),
    ("react", "CaCO3 -> CaO + CO2", "CaCO3=10.0g", "--gas", "RTP", "--actual", "CaO=5.00g",
     "--economy", "CaO"),
    ("react", "CaCO3 -> CaO + CO2", "CaCO3=2.50g", "--gas", "RTP"),
    ("react", "CaCO3 -> CaO + CO2", "CO2=99.9mol"),
    ("react", "H2 + O2 -> H2O", "H2=10.0g", "O2=8.0g"),
    ("react", "H2 + O2 -> H2O", "H2=4.0g", "O2=32g"),
    ("react", "Mg + O2 -> MgO", "Mg=2.40g"),
    ("react", "Mg + O2 -> MgO", "Mg=12.48g", "O2=8.0g"),
    ("react", "Mg + HCl -> MgCl2 + H2", "Mg=0.120g", "HCl=@0.500M", "--gas", "RTP"),
    ("react", "NaOH + HCl -> NaCl + H2O", "NaOH=25.0cm3@0.100M", "HCl=@0.125M"),
    ("react", "Fe2O3 + CO -> Fe + CO2", "Fe2O3=1.00kg", "--gas", "STP"),
    ("react", "N2 + H2 -> NH3", "N2=2.80g", "H2=1.00g", "--gas", "25C,100kPa"),
    ("react", "C3H8 + O2 -> CO2 + H2O", "C3H8=4.40g", "--gas", "RTP", "--economy", "CO2"),
    ("react", "Zn + CuSO4 -> ZnSO4 + Cu", "Zn=6.54g", "--actual", "Cu=5.80g"),
    ("react", "Al + Fe2O3 -> Al2O3 + Fe", "Al=5.4g", "Fe2O3=16.0g"),
    ("react", "CH4 + O2 -> CO2 + H2O", "CH4=1.2dm3@RTP", "--gas", "RTP"),
    ("react", "H2SO4 + NaOH -> Na2SO4 + H2O", "NaOH=20.0cm3@0.150M", "H2SO4=@0.0500M"),
    ("react", "CaCO3 + HCl -> CaCl2 + H2O + CO2", "CaCO3=5.00g", "HCl=50.0cm3@1.00M",
     "--gas", "RTP"),
    ("react", "KClO3 -> KCl + O2", "O2=0.960g"),
    ("react", "CaCO3 -> CaO + CO2", "CO2=1.98g", "--sample", "CaCO3=5.00g"),
    ("react", "2NaHCO3(s) -> Na2CO3(s) + H2O(g) + CO2(g)", "--sample", "NaHCO3=2.00g", "--lost",
     "0.31g"),
    ("react", "CaCO3(s) -> CaO(s) + CO2(g)", "--lost", "2.20g"),
    ("titrate", "H2SO4 + 2NaOH -> Na2SO4 + 2H2O", "H2SO4=21.35cm3@0.100M", "NaOH=25.0cm3@?"),
    ("titrate", "HCl + NaOH -> NaCl + H2O", "HCl=?@0.100M", "NaOH=25.0cm3@0.120M"),
    ("titrate", "Na2CO3 + 2HCl -> 2NaCl + H2O + CO2", "HCl=24.50cm3@?", "Na2CO3=0.265g"),
    ("titrate", "Na2CO3 + 2HCl -> 2NaCl + H2O + CO2", "HCl=22.40cm3@0.100M", "--sample",
     "Na2CO3=0.125g"),
    ("titrate", "--back", "CaCO3 + 2HCl -> CaCl2 + H2O + CO2", "HCl + NaOH -> NaCl + H2O",
     "--sample", "CaCO3=1.00g", "HCl=50.0cm3@0.500M", "NaOH=31.0cm3@0.200M"),
    ("titrate", "--curve", "HCl + NaOH -> NaCl + H2O", "HCl=25.0cm3@0.100M", "NaOH=@0.100M"),
    ("titrate", "--curve", "CH3COOH + NaOH -> CH3COONa + H2O", "CH3COOH=25.0cm3@0.100M",
     "NaOH=@0.100M"),
    ("titrate", "--curve", "NH3 + HCl -> NH4Cl", "NH3=20.0cm3@0.150M", "HCl=@0.100M"),
    ("titrate", "--curve", "HCl + NH3 -> NH4Cl", "HCl=25.0cm3@0.100M", "NH3=@0.200M"),
    ("titrate", "--curve", "Ba(OH)2 + 2HCl -> BaCl2 + 2H2O", "Ba(OH)2=25.0cm3@0.0500M",
     "HCl=@0.100M"),
    ("titrate", "--curve", "--pka", "4.20", "C6H5COOH + KOH -> C6H5COOK + H2O",
     "C6H5COOH=20.0cm3@0.0500M", "KOH=@0.0800M"),
    ("react", "Cu + AgNO3 -> Cu(NO3)2 + Ag", "Cu=1.27g", "AgNO3=3.40g"),
    ("react", "Cu^2+ + 2e^- -> Cu", "Cu=6.35g"),
    ("react", "Mg + O2 -> MgO", "Mg=1.0e-6g"),
    ("react", "Fe2O3 + CO -> Fe + CO2", "Fe2O3=1000kg"),
    ("solution", "NaCl=5.85g", "250cm3"),
    ("solution", "Na2CO3", "250cm3@0.100M"),
    ("solution", "NaCl", "1.00dm3@20.0g/dm3"),
    ("solution", "NaCl", "100cm3@0.9%w/v"),
    ("solution", "Pb", "500cm3@25ppm"),
    ("solution", "--ions", "CaCl2", "250cm3@0.100M"),
    ("solution", "--ions", "Fe2(SO4)3=4.00g", "500cm3"),
    ("solution", "H2SO4=0.050mol", "0.500dm3"),
    ("solution", "NaCl=0.245mol", "2.00dm3"),
    ("solution", "CuSO4.5H2O=12.48g", "500cm3"),
    ("solution", "NaOH=4.00g", "1000cm3"),
    ("dilute", "25.0cm3@2.00M", "0.100M"),
    ("dilute", "?@2.00M", "250cm3@0.100M"),
    ("dilute", "25.0cm3@2.00M", "250cm3"),
    ("dilute", "25cm3@0.1M", "0.1M"),
    ("dilute", "10.0cm3@1.00M", "0.250M"),
    ("dilute", "50.0cm3@0.200M", "0.199M"),
    ("gas", "1.00mol", "--at", "298K,100kPa"),
    ("gas", "CO2=2.40dm3", "--at", "RTP"),
    ("gas", "O2=8.00g", "--at", "STP"),
    ("gas", "CO2=4.40g", "--at", "273K,1atm"),
    ("gas", "N2=500cm3@25C,100kPa", "--at", "STP"),
    ("gas", "H2=0.500g", "--at", "20C,1.01bar"),
    ("gas", "CO2=1.00e-3g", "--at", "STP"),
    ("gas", "--at", "20C,98kPa", "0.641g", "0.250dm3"),
    ("gas", "--at", "273K,1atm", "0.641g", "250cm3"),
    ("gas", "--at", "300K,0.95atm", "0.641g", "250cm3"),
    ("gas", "--at", "25C,1.01bar", "1.00g", "1.00dm3"),
    ("gas", "--at", "STP100kPa", "0.641g", "0.250dm3"),
    ("gas", "--at", "STP100kPa", "1.00mol"),
    ("gas", "--at", "25C,100kPa", "500cm3"),
    ("empirical", "C=40.00%", "H=6.71%", "O=53.29%", "--molar-mass", "180.16"),
    ("empirical", "Mg=2.40g", "O=1.60g"),
    ("empirical", "--burnt", "0.255g", "CO2=0.561g", "H2O=0.306g"),
    ("empirical", "Fe=1.12g", "O=0.45g"),
    ("empirical", "--table", "school", "--burnt", "0.2252g", "CO2=0.2641g", "H2O=0.1351g",
     "NH3=0.0510g"),
    ("empirical", "--table", "school", "CuSO4=1.60g", "H2O=0.90g"),
    ("empirical", "--table", "school", "C=40.00%", "H=6.71%", "O=53.29%", "--molar-mass", "180.16"),
    ("empirical", "Fe=1.12g", "O=0.48g"),
    ("empirical", "C=83.9%", "H=16.1%"),
    ("empirical", "C=40.00%", "H=6.71%", "O=53.29%", "--molar-mass", "176"),
    ("empirical", "Na=32.4%", "S=22.6%", "O=45.0%"),
    ("empirical", "CuSO4=1.60g", "H2O=0.90g"),
    ("empirical", "--hydrated", "2.50g", "--anhydrous", "1.60g", "CuSO4"),
    ("empirical", "--hydrated", "1.000g", "--anhydrous", "0.6390g", "CuSO4"),
    ("empirical", "BaCl2", "hydrated=2.44g", "anhydrous=2.08g"),
    ("empirical", "--burnt", "0.2252g", "CO2=0.2641g", "H2O=0.1351g", "N=0.0420g"),
    ("empirical", "--burnt", "0.2252g", "CO2=0.2641g", "H2O=0.1351g", "NH3=0.0511g"),
    ("balance", "Fe + O2 -> Fe2O3"),
    ("balance", "Cu + Ag^+ -> Cu^2+ + Ag"),
("heat", "50.0g", "+6.5K"),
    ("heat", "50.0g", "+6.5K", "--moles", "0.0250"),
    ("heat", "50.0g", "+6.5K", "--of", "NaOH=1.00g"),
    ("heat", "--c", "2.44", "--moles", "0.0100", "--", "100g", "-2.1K"),
("ph", "HCl=0.0100M"),
    ("ph", "NaOH=0.0100M"),
    ("ph", "Ca(OH)2=0.0100M"),
    ("ph", "CH3COOH=0.100M", "--ka", "1.8e-5"),
    ("ph", "CH3COOH=0.100M", "CH3COONa=0.100M"),
    ("ph", "CH3COOH=0.200M", "CH3COONa=0.100M", "--pka", "4.76"),
    ("ph", "NH3=0.100M"),
("enthalpy", "CH4(g) + 2O2(g) -> CO2(g) + 2H2O(l)"),
    ("enthalpy", "CH4(g) + 2O2(g) -> CO2(g) + 2H2O(g)"),
    ("enthalpy", "CaCO3(s) -> CaO(s) + CO2(g)"),
    ("enthalpy", "C8H18(l) + O2 -> CO2 + H2O(l)", "--dfh", "C8H18(l)=-250.1"),
    ("enthalpy", "C2H5OH(l) + 3O2(g) -> 2CO2(g) + 3H2O(l)"),
("equilibrium", "N2 + 3H2 <=> 2NH3", "N2=0.50M", "H2=1.5M", "NH3=0.20M"),
    ("equilibrium", "2SO2 + O2 <=> 2SO3", "SO2=0.10atm", "O2=0.20atm", "SO3=0.50atm"),
    ("equilibrium", "H2 + I2 <=> 2HI", "H2=1.00mol", "I2=1.00mol", "--at-equilibrium",
     "HI=1.56mol", "--volume", "1.00dm3"),
    ("equilibrium", "N2 + 3H2 <=> 2NH3", "N2=1.00M", "H2=3.00M", "--at-equilibrium", "NH3=0.40M"),
    ("equilibrium", "CaCO3(s) <=> CaO(s) + CO2(g)", "CO2=0.020M"),
    ("oxidation", "KMnO4"),
    ("oxidation", "K2Cr2O7"),
    ("oxidation", "Zn + CuSO4 -> ZnSO4 + Cu"),
    ("cell", "Zn", "Cu"),
    ("cell", "Mg", "Ag"),
    ("cell", "Cu2+/Cu", "Ag+/Ag"),
    ("cell", "Fe3+/Fe2+", "MnO4-/Mn2+"),
    ("cell", "H2", "O2"),
    ("cell", "Zn", "Cu", "--conc", "Zn2+=0.10M"),
    ("cell", "Zn", "Cu", "--conc", "Cu2+=1e-40M"),
    ("cell", "Cu", "Ag", "--conc", "Ag+=0.010M"),
    ("cell", "Fe3+/Fe2+", "MnO4-", "--conc", "H+=0.10M,Fe2+=0.50M"),
    ("electrolysis", "Cu2+", "2.00A", "30min"),
    ("electrolysis", "Cu2+", "1.19g", "2.00A"),
    ("electrolysis", "Cu2+", "1.19g", "30min"),
    ("electrolysis", "Cl-", "0.500A", "1.00h"),
    ("electrolysis", "OH-", "500mA", "10min"),
    ("electrolysis", "Ag+", "0.500A", "5.00h"),
    ("electrolysis", "O2", "448cm3", "2.00A"),
    ("electrolysis", "Al3+", "0.0500g", "0.200A"),
]

NUMBER = re.compile(r"^[+-]?\d+(\.\d+)?([eE][+-]?\d+)?$")
OPERATORS = {"x": "*", "\u00d7": "*", "*": "*", "\u00f7": "/", "/": "/", "+": "+", "-": "-"}
ASIDE = re.compile(r"(\S+) dm3 \((\S+) cm3\)")


def tokens(segment):
    """The numbers, operators and brackets of a segment; None where words
    stand where a number must (a formula multiplied: "(CH2O) x 6")."""
    out = []
    for word in segment.split():
        opened = len(word) - len(word.lstrip("("))
        closed = len(word) - len(word.rstrip(")"))
        core = word[opened:len(word) - closed]
        if NUMBER.match(core):
            out += ["("] * opened + [Fraction(core)] + [")"] * closed
        elif word in OPERATORS:
            out.append(OPERATORS[word])
        # anything else is a unit or a label
    return out


def evaluate(items):
    """The value of numbers, operators and brackets, or None if they do not
    make an expression with at least one operator."""
    position = 0

    def primary():
        nonlocal position
        if position < len(items) and items[position] == "(":
            position += 1
            value = expression()
            if position >= len(items) or items[position] != ")":
                raise ValueError
            position += 1
            return value
        if position < len(items) and isinstance(items[position], Fraction):
            position += 1
            return items[position - 1]
        raise ValueError

    def chain(operand, operators):
        """operand (op operand)*, left to right, for one level of precedence."""
        nonlocal position
        value = operand()
        while position < len(items) and items[position] in operators:
            op = items[position]
            position += 1
            value = operators[op](value, operand())
        return value

    def term():
        return chain(primary, {"*": lambda a, b: a * b, "/": lambda a, b: a / b})

    def expression():
        return chain(term, {"+": lambda a, b: a + b, "-": lambda a, b: a - b})

    if not any(isinstance(i, str) and i not in "()" for i in items):
        return None
    try:
        value = expression()
    except (ValueError, ZeroDivisionError):
        return None
    return value if position == len(items) else None


def rounded_as_shown(value, shown):
    """`value` rounded half up to the places `shown` has, as its text."""
    mantissa, _, exponent = shown.lower().partition("e")
    places = len(mantissa.partition(".")[2])
    with localcontext() as context:
        context.prec = 60
        exact = Decimal(value.numerator) / Decimal(value.denominator)
        if exponent:
            scale = Decimal(10) ** int(exponent)
            return str((exact / scale).quantize(Decimal(1).scaleb(-places), ROUND_HALF_UP))
        return str(exact.quantize(Decimal(1).scaleb(-places), ROUND_HALF_UP))


def shown_mantissa(shown):
    return shown.lower().partition("e")[0]


def faults(step):
    """What in one step does not recompute (empty when all of it does)."""
    found = []
    for dm3, cm3 in ASIDE.findall(step):
        if NUMBER.match(dm3) and NUMBER.match(cm3):
            if rounded_as_shown(Fraction(dm3) * 1000, cm3) != shown_mantissa(cm3):
                found.append("%s dm3 is not %s cm3" % (dm3, cm3))
    step = ASIDE.sub(r"\1 dm3", step)
    for clause in re.split(r"; |, |: ", step):
        segments = clause.split(" = ")
        if len(segments) < 2:
            continue
        result = [t for t in tokens(segments[-1])]
        if len(result) != 1 or not isinstance(result[0], Fraction):
            continue
        items = tokens(segments[-2])
        value = evaluate(items)
        if value is None:
            continue
        shown = next(w for w in segments[-1].split() if NUMBER.match(w))
        by_hand = rounded_as_shown(value, shown)
        if by_hand != shown_mantissa(shown):
            found.append("%s gives %s by hand" % (clause, by_hand))
    return found


def run(*args):
    p = subprocess.run([product("balornix"), *args], capture_output=True, timeout=30,
                       start_new_session=True)
    return p.returncode, p.stdout.decode("utf-8", "replace"), p.stderr.decode("utf-8", "replace")


class RecomputeCheckTest(unittest.TestCase):
    """The check itself, on lines worked by hand."""

    def test_it_finds_the_faults_a_student_would(self):
        wrong = ["V(CO2) = n x Vm = 0.0250 mol x 24.0 dm3/mol = 0.599 dm3",
                 "percentage yield = 5.00 g \u00f7 5.60 g x 100 = 89.2 %",
                 "m(CaCO3) = 99.9 mol x 100.09 g/mol = 9990 g",
                 "c = n / V = 0.245 mol \u00f7 2.00 dm3 = 0.122 mol/dm3",
                 "Vm = RT / p = 8.314 J/(mol K) x 273 K \u00f7 101000 Pa = 22.4 dm3/mol",
                 "V2 = 2.00 mol/dm3 x 0.0250 dm3 (25.0 cm3) \u00f7 0.100 mol/dm3 = 0.500 dm3 "
                 "(50.0 cm3)",
                 "n \u00f7 coefficient: H2 4.960 \u00f7 2 = 2.470, O2 0.2500 \u00f7 1 = 0.2500",
                 "check: (+1) + (+6) + 4 x (-2) = 0"]
        for step in wrong:
            with self.subTest(step=step):
                self.assertTrue(faults(step))
        right = ["M(CaCO3) = 40.078 + 12.011 + 3 x 15.999 = 100.09 g/mol",
                 "m(CaCO3) = 99.9 mol x 100.09 g/mol = 1.00e+04 g",
                 "c = n / V = 0.245 mol \u00f7 2.00 dm3 = 0.123 mol/dm3",
                 "atom economy = 1 x 56.08 \u00f7 (1 x 100.09) x 100 = 56.0 %",
                 "check: (+1) + (+7) + 4 x (-2) = 0",
                 "M(CH2O) = 30.03 g/mol; 180.16 \u00f7 30.03 = 6.00; molecular formula (CH2O) "
                 "x 6 = C6H12O6",
                 "water to add = V2 - V1 = 0.500 dm3 - 0.0250 dm3 (25.0 cm3) = 0.475 dm3 "
                 "(475 cm3)"]
        for step in right:
            with self.subTest(step=step):
                self.assertEqual(faults(step), [])


class WorkingRecomputesTest(unittest.TestCase):
    def test_every_line_of_every_worked_example_recomputes(self):
        failed = {}
        lines = 0
        for example in EXAMPLES:
            status, out, err = run(example[0], "--json", "--steps", *example[1:])
            self.assertIn(status, (0, 1), (example, err))
            steps = [s for line in out.splitlines() for s in json.loads(line)["steps"]]
            self.assertTrue(steps, example)
            lines += len(steps)
            for step in steps:
                for fault in faults(step):
                    failed.setdefault(" ".join(example), []).append(fault)
        if failed:
            report = "\n".join("%s:\n  %s" % (e, "\n  ".join(f)) for e, f in failed.items())
            self.fail("%d of %d lines in %d of %d examples do not recompute:\n%s" %
                      (sum(len(f) for f in failed.values()), lines, len(failed), len(EXAMPLES),
                       report))

    def test_every_subcommand_has_worked_examples(self):
        _, usage, _ = run("--help")
        names = set(re.findall(r"balornix ([a-z]+) ", usage))
        missing = sorted(names - {e[0] for e in EXAMPLES})
        self.assertFalse(missing, "add worked examples of %s to EXAMPLES in %s" %
                         (", ".join(missing), __file__))

    def test_the_text_shows_the_same_working(self):
        for example in EXAMPLES[::6]:
            with self.subTest(example=example):
                _, out, _ = run(example[0], "--json", "--steps", *example[1:])
                steps = [s for line in out.splitlines() for s in json.loads(line)["steps"]]
                _, text, _ = run(example[0], "--ascii", "--steps", *example[1:])
                working = text.split("Working:\n", 1)[1].splitlines()
                self.assertEqual([w.strip() for w in working if w.startswith("  ")][:len(steps)],
                                 steps)


if __name__ == "__main__":
    harness.main()
