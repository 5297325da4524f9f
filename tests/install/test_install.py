"""`make install` into a DESTDIR: the product directory with every program
built and the files supplied with them, links to the programs that run from
any directory, their bash completion, and manual pages that man(1) renders
without a warning."""

import os
import subprocess
import sys
import tempfile
import unittest

SOURCE, BUILD = sys.argv.pop(1), sys.argv.pop(1)
PREFIX = "/opt/px"
MAN_ENV = {**os.environ, "LC_ALL": "C.UTF-8", "MANWIDTH": "80"}


def render(page):
    """man's text of `page` and what it said on standard error."""
    result = subprocess.run(["man", "--warnings", "-E", "UTF-8", "-l", page],
                            capture_output=True, text=True, env=MAN_ENV)
    return result.stdout, result.stderr


class Install(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.stage = tempfile.mkdtemp(prefix="portalix-install-")
        cls.result = subprocess.run(
            ["make", "-C", SOURCE, "install", "BUILD=" + BUILD, "PREFIX=" + PREFIX,
             "DESTDIR=" + cls.stage, "JOBS=1"], capture_output=True, text=True)
        cls.root = cls.stage + PREFIX
        cls.product = os.path.join(cls.root, "lib", "portalix")

    @classmethod
    def tearDownClass(cls):
        subprocess.run(["rm", "-rf", cls.stage])

    def test_the_product_directory_holds_what_the_build_made(self):
        self.assertEqual(self.result.returncode, 0, self.result.stdout + self.result.stderr)
        built = sorted(os.listdir(os.path.join(BUILD, "product")))
        self.assertEqual(sorted(os.listdir(self.product)), built)
        for name in built:
            path = os.path.join(self.product, name)
            executable = name != "COMMENT.DOC"
            self.assertEqual(os.access(path, os.X_OK), executable, name)

    def test_programs_that_run_anywhere_are_linked_from_bin(self):
        bin_dir = os.path.join(self.root, "bin")
        self.assertNotIn("portalix", os.listdir(bin_dir))  # it runs in the product directory
        for name in os.listdir(bin_dir):
            link = os.path.join(bin_dir, name)
            self.assertTrue(os.path.islink(link), name)
            self.assertFalse(os.path.isabs(os.readlink(link)), name)  # DESTDIR stays out
            self.assertEqual(os.path.realpath(link),
                             os.path.realpath(os.path.join(self.product, name)))
        version = subprocess.run([os.path.join(bin_dir, "pxbox"), "--version"],
                                 capture_output=True, text=True)
        self.assertEqual((version.returncode, version.stdout), (0, "pxbox (PORTALIX) 1.0\n"))

    def test_programs_that_run_anywhere_have_their_completion(self):
        completions = os.path.join(self.root, "share", "bash-completion", "completions")
        self.assertEqual(sorted(os.listdir(completions)),
                         sorted(os.listdir(os.path.join(self.root, "bin"))))
        with open(os.path.join(SOURCE, "completion", "portalix.bash")) as script:
            expected = script.read()
        for name in os.listdir(completions):  # one script, found under each name
            with open(os.path.join(completions, name)) as installed:
                self.assertEqual(installed.read(), expected, name)

    def test_every_program_has_its_manual_page(self):
        man1 = os.path.join(self.root, "share", "man", "man1")
        programs = [n for n in os.listdir(self.product) if n.islower()]
        self.assertEqual(sorted(os.listdir(man1)), sorted(p + ".1" for p in programs))
        for page in os.listdir(man1):
            text, warnings = render(os.path.join(man1, page))
            self.assertEqual(warnings, "", page)
            self.assertIn("EXAMPLES", text, page)
            self.assertIn("EXIT STATUS", text, page)

    def test_every_page_renders_without_warnings(self):
        man = os.path.join(SOURCE, "man")
        for page in sorted(os.listdir(man)):
            text, warnings = render(os.path.join(man, page))
            self.assertEqual(warnings, "", page)
            self.assertTrue(text.startswith(page.split(".")[0].upper() + "(1)"), page)


if __name__ == "__main__":
    unittest.main()
