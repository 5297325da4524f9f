"""The bash completion of pxbox and balornix: what it offers for a table of
command lines, run through bash-completion itself, and its word lists held
against the programs' own --help."""

import os
import re
import subprocess
import sys
import tempfile
import unittest

SOURCE, PRODUCT = sys.argv.pop(1), sys.argv.pop(1)
SCRIPT = os.path.abspath(os.path.join(SOURCE, "completion", "portalix.bash"))
BASH_COMPLETION = "/usr/share/bash-completion/bash_completion"
SKIPPED = 77
PROGRAMS = ("pxbox", "balornix")

# A command line each subcommand accepts, to try the values offered on.
SAMPLES = {
    "pxbox choice": ["Sure?"],
    "pxbox list": ["Hydrogen", "Helium"],
    "pxbox message": ["Done."],
    "pxbox gauge": ["Copying"],
    "pxbox input": ["Name?"],
    "pxbox menu": ["web", "The web server"],
    "pxbox radiolist": ["web", "The web server"],
    "pxbox checklist": ["web", "The web server"],
    "pxbox password": ["Password?"],
    "pxbox info": ["Please wait"],
    "pxbox text": [SCRIPT],
    "balornix mass": ["H2O"],
    "balornix balance": ["H2 + O2 -> H2O"],
    "balornix react": ["H2 + O2 -> H2O", "H2=4.0g"],
    "balornix empirical": ["Mg=2.40g", "O=1.60g"],
    "balornix solution": ["NaCl=5.85g", "250cm3"],
    "balornix dilute": ["25.0cm3@2.00M", "0.100M"],
    "balornix gas": ["CO2=2.40dm3"],
    "balornix oxidation": ["KMnO4"],
    "balornix cell": ["Zn", "Cu"],
    "balornix electrolysis": ["Cu2+", "2.00A", "30min"],
}


def bash(script, cwd=None):
    result = subprocess.run(["bash", "-c", script], capture_output=True, text=True, cwd=cwd)
    if result.returncode != 0:
        raise AssertionError(result.stderr)
    return result.stdout


def tables():
    """The completion's tables: {name: {key: [word, ...]}}."""
    out = bash(f"""source {SCRIPT} || exit
        for table in _portalix_options _portalix_flags _portalix_values; do
            declare -n t=$table
            for key in "${{!t[@]}}"; do printf '%s\\t%s\\t%s\\n' $table "$key" "$(echo ${{t[$key]}})"; done
        done""")
    found = {}
    for line in out.splitlines():
        table, key, words = line.split("\t")
        found.setdefault(table, {})[key] = words.split()
    return found


def offered(lines, cwd):
    """What the completion offers at the end of each command line."""
    script = [f"source {BASH_COMPLETION} && source {SCRIPT} || exit", """
        offer() {
            COMP_LINE=$1 COMP_POINT=${#1}
            read -ra COMP_WORDS <<<"$1"
            [[ $1 == *" " ]] && COMP_WORDS+=("")
            COMP_CWORD=$((${#COMP_WORDS[@]} - 1)) COMPREPLY=()
            _portalix
            printf '%s\\x1f' "${COMPREPLY[@]}"; echo
        }"""]
    script += ["offer " + "'" + line.replace("'", "'\\''") + "'" for line in lines]
    out = bash("\n".join(script), cwd=cwd).splitlines()
    return [sorted(w for w in row.split("\x1f") if w) for row in out]


def run(program, *args):
    # A session of its own: no controlling terminal, so pxbox stops with
    # status 3 once its arguments have been read (2 when they are bad).
    return subprocess.run([os.path.join(PRODUCT, program), *args], capture_output=True,
                          text=True, stdin=subprocess.DEVNULL, start_new_session=True)


VALUE = r"(?:[ =]([A-Z][A-Z,|]*\b|[a-z]+(?:\|[a-z]+)+))?"


def options_in(lines):
    """{option: its value's placeholder or None} for the options named in `lines`."""
    found = {}
    for line in lines:
        for name, value in re.findall(r"(?<![\w-])(--[a-z][a-z0-9-]*)" + VALUE, line):
            if found.get(name) is None:
                found[name] = value or None
    return found


def usage_block(text):
    return text.split("\n\n")[0].splitlines()


def option_lines(text):
    return [line for line in text.splitlines() if re.match(r"\s+--[a-z]", line)]


def pxbox_help():
    """{subcommand: {option: placeholder}} from `pxbox --help`: an option is
    listed under its subcommand's paragraph or under "Every box", which
    says of an option "(not gauge)" or "(not gauge or info)" where a box
    lacks it."""
    text = run("pxbox", "--help").stdout
    subcommands = set(re.findall(r"^(?:Usage:)?\s+pxbox ([a-z]+)", text, re.M))
    options = {s: {} for s in subcommands}
    sections = set()
    for line in text.splitlines():
        heading = re.match(r"(\w[\w ,]*):", line)
        if heading:
            sections = set(heading.group(1).split(", "))
        if not re.match(r"\s+--[a-z]", line):
            continue
        named = options_in([line])
        if sections <= subcommands:
            for s in sections:
                options[s].update(named)
        elif sections == {"Every box"}:
            lacking = re.findall(r"\(not (\w+)(?: or (\w+))?\)", line)
            for s in subcommands - {w for pair in lacking for w in pair}:
                options[s].update(named)
    return options


def balornix_help():
    """{subcommand: {option: placeholder}} from `balornix SUBCOMMAND --help`."""
    text = run("balornix", "--help").stdout
    subcommands = set(re.findall(r"^(?:Usage:)?\s+balornix ([a-z]+)", text, re.M))
    options = {}
    for s in subcommands:
        own = run("balornix", s, "--help").stdout
        options[s] = options_in(usage_block(own) + option_lines(own))
    return options


@unittest.skipUnless(os.path.exists(BASH_COMPLETION), "bash-completion is not installed")
class Offers(unittest.TestCase):
    CASES = [
        ("pxbox ", "checklist choice gauge info input list menu message password radiolist text"
         " --help --version"),
        ("pxbox checklist --o", "--on"),
        ("pxbox text --f", "--follow"),
        ("pxbox li", "list"),
        ("pxbox --", "--help --version"),
        ("pxbox gauge --", "--backtitle --help --percent --placement --scheme --title"),
        ("pxbox list --s", "--select --shadow"),
        ("pxbox list --shadow --title T --s", "--select"),  # each option once
        ("pxbox list --placement ", "0 1 2 3 4"),
        ("pxbox message --placement=", "0 1 2 3 4"),
        ("pxbox list --print ", "index text"),
        ("pxbox list --file ", "- items.txt notes"),
        ("pxbox list --file it", "items.txt"),
        ("pxbox list --file=it", "items.txt"),
        ("pxbox list --title ", ""),  # a free text
        ("pxbox list --title --", ""),  # the title's value, whatever it looks like
        ("pxbox list -- --", ""),  # after -- only texts
        ("pxbox choice Sure ", ""),
        ("pxbox box --", ""),
        ("balornix ", "balance cell dilute electrolysis empirical enthalpy equilibrium gas heat mass oxidation ph"
         " react solution titrate"
         " --help"),
        ("balornix react --", "--actual --ascii --economy --gas --help --json --lost --sample --steps"
         " --table"),
        ("balornix react 'H2 + O2 -> H2O' H2=4.0g --gas ", "RTP STP"),
        ("balornix react --gas=S", "STP"),
        ("balornix mass --json --", "--ascii --bar --help --part --steps --table"),
        ("balornix gas CO2=2.40dm3 --at ", "RTP STP"),
        ("balornix mass H", ""),
        ("/usr/bin/balornix ma", "mass"),
    ]

    def test_offers(self):
        with tempfile.TemporaryDirectory() as cwd:
            open(os.path.join(cwd, "items.txt"), "w").close()
            os.mkdir(os.path.join(cwd, "notes"))
            got = offered([line for line, _ in self.CASES], cwd)
        for (line, expected), words in zip(self.CASES, got):
            self.assertEqual(words, sorted(expected.split()), line)


class InStepWithHelp(unittest.TestCase):
    """A subcommand or option added to a program goes into the tables of
    completion/portalix.bash too; these tests say which."""

    @classmethod
    def setUpClass(cls):
        cls.tables = tables()
        cls.help = {"pxbox": pxbox_help(), "balornix": balornix_help()}

    def test_subcommands_and_their_options(self):
        options = self.tables["_portalix_options"]
        for program in PROGRAMS:
            helped = self.help[program]
            self.assertTrue(helped, program + " --help names no subcommand")
            completed = {k.split()[1] for k in options if k.startswith(program + " ")}
            self.assertEqual(completed, set(helped), program + ": subcommands")
            for s, named in helped.items():
                self.assertEqual(sorted(options[f"{program} {s}"]), sorted({*named, "--help"}),
                                 f"{program} {s}: options")

    def test_options_without_a_value_are_the_flags(self):
        flags = self.tables["_portalix_flags"]
        for program in PROGRAMS:
            helped = {o: v for named in self.help[program].values() for o, v in named.items()}
            expected = {o for o, v in helped.items() if v is None} | set(
                self.tables["_portalix_options"][program]) | {"--help"}
            self.assertEqual(set(flags[program]), expected, program)

    def test_the_programs_own_options(self):
        for program in PROGRAMS:
            for option in self.tables["_portalix_options"][program]:
                result = run(program, option)
                self.assertEqual(result.returncode, 0, f"{program} {option}")
                self.assertTrue(result.stdout, f"{program} {option}")

    def test_values_offered_are_the_choices_shown_and_accepted(self):
        options = self.tables["_portalix_options"]
        for key, values in self.tables["_portalix_values"].items():
            program, option = key.split()
            if "FILE" in values:
                continue  # a file's name, or - for standard input
            shown = {o: v for named in self.help[program].values() for o, v in named.items()}
            self.assertIn(option, shown, key)
            if shown[option] and "|" in shown[option]:
                words = [w for w in shown[option].split("|") if w.isalpha()]
                self.assertEqual(sorted(values), sorted(words), key)
            tried = [c for c in SAMPLES if c.startswith(program) and option in options.get(c, [])]
            self.assertTrue(tried, key + ": no sample command line in this test to try it on")
            for command in tried:
                sub = command.split()[1]
                for value in values:
                    result = run(program, sub, option, value, *SAMPLES[command])
                    self.assertNotEqual(result.returncode, 2,
                                        f"{command} {option} {value}: {result.stderr}")


if __name__ == "__main__":
    if not os.path.exists(BASH_COMPLETION) and len(sys.argv) == 1:
        print("bash-completion is not installed")
        sys.exit(SKIPPED)
    unittest.main()
