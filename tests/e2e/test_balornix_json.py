"""balornix --json against its reference, schema/balornix.schema.json: the
real program run over a table of inputs for each subcommand, answers and
bad inputs alike, and every object it writes must hold exactly the keys the
reference documents for that subcommand, no other and none missing.

A new subcommand needs its entry under $defs in the schema, named as the
subcommand, and its row in CASES below: the tests say so when either is
missing.  Plain programs with pipes: no terminal needed."""

import json
import os
import re
import subprocess
import unittest

import jsonschema

import harness
from harness import product

SCHEMA_FILE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "schema",
                           "balornix.schema.json")

# Arguments (before --json), and standard input for "-", for each subcommand:
# each kind of answer it gives and each kind of fault.
CASES = {
    "mass": [
        ["H2O"], ["--steps", "CuSO4.5H2O"], ["Fe2+"], ["e-"], ["TcO4-"], ["glucose"],
        ["--part", "H2O", "CuSO4.5H2O"], ["--part", "H2O", "--steps", "CuSO4.5H2O"],
        ["2H2 + O2 -> 2H2O"], ["Xx"], ["H2O)"], ["co"], ["-", "H2O\nXx\n\nNaCl\n"],
        ["-", "H" * 70000 + "\nH2O\n"],
    ],
    "balance": [
        ["H2 + O2 -> H2O"], ["--steps", "Fe^3+ + Fe -> Fe^2+"], ["H2 -> O2"],
        ["H2 + O2 + H2O2 -> H2O"], ["2H2 + O2 -> 2H2O"], ["H2 + O2 -> 2H2O"],
        ["H2(g) + O2(g) -> H2O(l)"], ["H2 + O2"], ["Xx + O2 -> H2O + Yy"],
        ["-", "H2 + O2 -> H2O\nH2 ->\n"],
    ],
    "react": [
        ["2H2 + O2 -> 2H2O", "H2=4.0g"], ["2H2 + O2 -> 2H2O", "H2=4.0g", "O2=16g"],
        ["--steps", "--actual", "H2O=30g", "--economy", "H2O", "2H2 + O2 -> 2H2O", "H2=4.0g"],
        ["--gas", "RTP", "2H2 + O2 -> 2H2O", "H2=4.0g"],
        ["Zn + 2HCl -> ZnCl2 + H2", "HCl=25.0cm3@0.100M"],
        ["H2SO4 + 2NaOH -> Na2SO4 + 2H2O", "H2SO4=21.35cm3@0.100M", "NaOH=25.0cm3@?"],
        ["CaCO3 -> CaO + CO2", "CO2=1.98g", "--sample", "CaCO3=5.00g"],
        ["2NaHCO3(s) -> Na2CO3(s) + H2O(g) + CO2(g)", "--sample", "NaHCO3=2.00g", "--lost", "0.31g"],
        ["H2 + O2 -> H2O"], ["H2 -> O2", "H2=1g"], ["H2 + O2 + H2O2 -> H2O", "H2=1g"],
        ["2H2 + O2 -> 2H2O", "H2=4.0q"], ["Xx -> H2", "Xx=1g"],
    ],
    "titrate": [
        ["H2SO4 + 2NaOH -> Na2SO4 + 2H2O", "H2SO4=21.35cm3@0.100M", "NaOH=25.0cm3@?"],
        ["--steps", "HCl + NaOH -> NaCl + H2O", "HCl=?@0.100M", "NaOH=25.0cm3@0.120M"],
        ["Na2CO3 + 2HCl -> 2NaCl + H2O + CO2", "HCl=22.40cm3@0.100M", "--sample", "Na2CO3=0.125g"],
        ["--back", "--steps", "CaCO3 + 2HCl -> CaCl2 + H2O + CO2", "HCl + NaOH -> NaCl + H2O",
         "--sample", "CaCO3=1.00g", "HCl=50.0cm3@0.500M", "NaOH=31.0cm3@0.200M"],
        ["HCl + NaOH -> NaCl + H2O", "HCl=?@0.100M", "NaOH=25.0cm3@?"], ["--back", "HCl + NaOH -> NaCl + H2O"],
        ["--curve", "--steps", "CH3COOH + NaOH -> CH3COONa + H2O", "CH3COOH=25.0cm3@0.100M", "NaOH=@0.100M"],
        ["--curve", "NH3 + HCl -> NH4Cl", "NH3=25.0cm3@0.100M", "HCl=@0.100M"],
        ["--curve", "HCl + NaOH -> NaCl + H2O", "HCl=25.0cm3@0.100M", "NaOH=25.0cm3@?"],
        ["--curve", "--ka", "x", "HCl + NaOH -> NaCl + H2O", "HCl=25.0cm3@0.100M", "NaOH=@0.100M"],
        ["--curve", "--svg", "/", "HCl + NaOH -> NaCl + H2O", "HCl=25.0cm3@0.100M", "NaOH=@0.100M"],
    ],
    "empirical": [
        ["C=40.00%", "H=6.71%", "O=53.29%"], ["--molar-mass", "180", "C=40%", "H=6.71%", "O=53.29%"],
        ["--steps", "Mg=0.24g", "O=0.16g"], ["--molar-mass", "100", "C=40%", "H=6.71%", "O=53.29%"],
        ["--burnt", "0.255g", "CO2=0.561g", "H2O=0.306g"], ["C=50%", "H=50.5%"],
        ["Xx=1g"], ["C=1g", "C=2g"],
        ["CuSO4=1.60g", "H2O=0.90g"], ["--hydrated", "2.50g", "--anhydrous", "1.60g", "CuSO4"],
        ["--hydrated", "2.50g", "--anhydrous", "2.60g", "CuSO4"],
        ["--burnt", "0.2252g", "CO2=0.2641g", "H2O=0.1351g", "NH3=0.0511g"],
    ],
    "solution": [
        ["NaCl=5.85g", "250cm3"], ["--steps", "NaCl=0.100mol", "0.500dm3"], ["NaCl=5.85g"],
        ["Xx=1g", "1dm3"],
        ["Na2CO3", "250cm3@0.100M"], ["--steps", "NaCl", "100cm3@0.9%w/v"], ["NaCl", "100cm3"],
        ["--ions", "--steps", "CaCl2", "250cm3@0.100M"], ["--ions", "C6H12O6", "1dm3@0.1M"],
    ],
    "dilute": [
        ["25.0cm3@2.00M", "0.100M"], ["--steps", "25.0cm3@2.00M", "0.100M"],
        ["25.0cm3@2.00M", "2.00M"], ["25.0cm3@2.00M", "3.00M"], ["25.0cm3", "0.1M"],
        ["?@2.00M", "250cm3@0.100M"], ["--steps", "25.0cm3@2.00M", "250cm3"], ["?@2.00M", "0.1M"],
    ],
    "gas": [
        ["1.00mol"], ["--at", "STP", "CO2=2.40dm3"], ["--steps", "--at", "25,100000", "O2=3.2g"],
        ["CO2=1.00mol"], ["Xx=1mol"], ["1.00q"],
        ["--at", "20C,98kPa", "0.641g", "0.250dm3"], ["--steps", "--at", "STP100kPa", "0.641g", "250cm3"],
        ["CO2=0.641g", "0.250dm3"], ["0.641g", "0.250q"],
    ],
    "heat": [
        ["50.0g", "+6.5K"], ["--steps", "--moles", "0.0250", "50.0g", "+6.5K"],
        ["--of", "NaOH=1.00g", "50.0g", "+6.5K"], ["50.0g", "6.5q"], ["50.0g", "0K"],
        ["--of", "Xx=1g", "50.0g", "+6.5K"],
    ],
    "ph": [
        ["HCl=0.0100M"], ["--steps", "NaOH=0.0100M"], ["--ka", "1.8e-5", "CH3COOH=0.100M"],
        ["CH3COOH=0.100M", "CH3COONa=0.100M"], ["--steps", "NH3=0.100M"], ["HCl=-0.1M"],
        ["Xx=0.1M"], ["C2H5OH=0.1M"], ["--ka", "1", "--pka", "1", "HF=0.1M"],
    ],
    "enthalpy": [
        ["CH4(g) + 2O2(g) -> CO2(g) + 2H2O(l)"], ["--steps", "CH4(g) + 2O2(g) -> CO2(g) + 2H2O(g)"],
        ["--dfh", "C8H18(l)=-250.1", "C8H18(l) + O2 -> CO2 + H2O(l)"],
        ["C8H18(l) + O2 -> CO2 + H2O(l)"], ["H2 + O2 -> H2O"], ["H2 + O2 ->"],
        ["--dfh", "H2O=abc", "H2 + O2 -> H2O(l)"],
    ],
    "equilibrium": [
        ["N2 + 3H2 <=> 2NH3", "N2=0.50M", "H2=1.5M", "NH3=0.20M"],
        ["--steps", "2SO2 + O2 <=> 2SO3", "SO2=0.10atm", "O2=0.20atm", "SO3=0.50atm"],
        ["--at-equilibrium", "HI=1.56mol", "--volume", "1.00dm3", "H2 + I2 <=> 2HI", "H2=1.00mol",
         "I2=1.00mol"],
        ["N2 + 3H2 <=> 2NH3", "N2=0.50M", "H2=1.5M"], ["N2 + 3H2 <=> 2NH3", "N2=-0.50M"],
        ["N2 + 3H2 <=>", "N2=0.5M"], ["N2 + 3H2 <=> 2NH3", "N2=0.50M", "H2=1.5atm", "NH3=0.2M"],
    ],
    "oxidation": [
        ["H2SO4"], ["--steps", "KMnO4"], ["Fe3O4"], ["Zn + Cu^2+ -> Zn^2+ + Cu"],
        ["--steps", "2H2 + O2 -> 2H2O"], ["H2 + Xq -> H2"], ["Xx"], ["C6H12O6"],
    ],
    "cell": [
        ["Zn", "Cu"], ["--steps", "Mg2+/Mg", "Ag+/Ag"], ["--e0", "Co3+/Co2+=+1.82", "Zn", "Co3+/Co2+"],
        ["Zn", "Zn2+/Zn"], ["Xx", "Cu"], ["Zn", "Co3+/Co2+"],
        ["--conc", "Zn2+=0.10M", "--steps", "Zn", "Cu"], ["--conc", "Fe2+=0.1M", "Zn", "Cu"],
    ],
    "electrolysis": [
        ["Cu2+", "2.00A", "30min"], ["--steps", "Cu2+", "1.19g", "2.00A"], ["Cl-", "0.500A", "1.00h"],
        ["Cu2+", "2.00A", "--", "-30min"], ["Cu", "2A", "1s"], ["Cu2+", "2A", "3A"],
    ],
}

MISSING_SCHEMA = ("balornix {0} has no entry in schema/balornix.schema.json: add $defs/{0} "
                  "(anyOf its answers' objects and input_error), documenting each key it writes")
MISSING_CASES = ("balornix {0} has no row in CASES of tests/e2e/test_balornix_json.py: add its "
                 "answers and bad inputs, each kind")
WRONG_KEYS = ("balornix {0} {1} --json wrote an object that schema/balornix.schema.json does not "
              "document ({2}):\n{3}\nIf the output is meant to change, change $defs/{0} there "
              "(and balornix(1) if it names the key) in the same commit: scripts rely on these names.")


def run(args, stdin=None):
    env = {k: v for k, v in os.environ.items() if not k.startswith("LC_") and k != "LANG"}
    env["LANG"] = "C.UTF-8"
    p = subprocess.run([product("balornix"), *args], input=stdin, capture_output=True, env=env,
                       timeout=30, start_new_session=True, text=True)
    return p.returncode, p.stdout


def subcommands():
    """The subcommands balornix --help names in its usage lines."""
    _, out = run(["--help"])
    return sorted(set(re.findall(r"^(?:Usage:)?\s+balornix ([a-z]+) ", out, re.M)))


class JsonReference(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        with open(SCHEMA_FILE, encoding="utf-8") as f:
            cls.schema = json.load(f)
        jsonschema.Draft202012Validator.check_schema(cls.schema)

    def validator(self, name):
        return jsonschema.Draft202012Validator({"$ref": "#/$defs/" + name, "$defs": self.schema["$defs"]})

    def test_every_subcommand_is_documented_and_tested(self):
        names = subcommands()
        self.assertIn("mass", names)  # the usage lines were found
        for name in names:
            self.assertIn(name, self.schema["$defs"], MISSING_SCHEMA.format(name))
            self.assertIn(name, CASES, MISSING_CASES.format(name))

    def test_every_object_written_holds_exactly_the_documented_keys(self):
        for name, cases in CASES.items():
            self.assertIn(name, self.schema["$defs"], MISSING_SCHEMA.format(name))
            validator = self.validator(name)
            for args in cases:
                stdin = args[-1] if args[0] == "-" else None
                argv = [name, "--json", *(args[:1] if stdin is not None else args)]
                status, out = run(argv, stdin)
                shown = " ".join(argv[2:])[:60]
                with self.subTest(subcommand=name, args=shown):
                    self.assertIn(status, (0, 1, 2), out)
                    lines = out.splitlines()
                    self.assertNotEqual(lines, [], "no JSON written")
                    for line in lines:
                        obj = json.loads(line)
                        errors = sorted(validator.iter_errors(obj), key=lambda e: e.path)
                        # The innermost reasons, where anyOf tried each object.
                        reasons = [c.message for e in errors for c in (e.context or [e])]
                        if errors:
                            self.fail(WRONG_KEYS.format(name, shown, "; ".join(reasons[:6]),
                                                        line[:400]))


if __name__ == "__main__":
    harness.main()
