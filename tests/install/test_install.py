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
RELEASE_NOTE = ("1.0 is the version of this package; \"Release 3.1\" on portalix's title screen"
                " is the release text of the program it re-creates.\n")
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

    def test_the_calculator_is_balornix_once_and_stripped(self):
        balornix = os.path.join(self.product, "balornix")
        calculator = os.path.join(self.product, "BALORNIX.EXE")
        self.assertFalse(os.path.islink(calculator))  # the launcher takes only a plain file
        self.assertTrue(os.path.samefile(calculator, balornix))
        sections = subprocess.run(["readelf", "-S", "-W", balornix], capture_output=True,
                                  text=True, check=True).stdout
        self.assertNotIn(".debug_info", sections)
        self.assertNotIn(".symtab", sections)

    def test_programs_that_run_anywhere_are_linked_from_bin(self):
        bin_dir = os.path.join(self.root, "bin")
        # portalix on PATH is the script that runs it in a private copy.
        launcher = os.path.join(bin_dir, "portalix")
        self.assertFalse(os.path.islink(launcher))
        with open(launcher) as script:
            self.assertIn(f"installed='{PREFIX}/lib/portalix'", script.read())
        for name in set(os.listdir(bin_dir)) - {"portalix"}:
            link = os.path.join(bin_dir, name)
            self.assertTrue(os.path.islink(link), name)
            self.assertFalse(os.path.isabs(os.readlink(link)), name)  # DESTDIR stays out
            self.assertEqual(os.path.realpath(link),
                             os.path.realpath(os.path.join(self.product, name)))
        version = subprocess.run([os.path.join(bin_dir, "pxbox"), "--version"],
                                 capture_output=True, text=True)
        self.assertEqual((version.returncode, version.stdout), (0, "pxbox (PORTALIX) 1.0\n" + RELEASE_NOTE))

    def test_programs_that_run_anywhere_have_their_completion(self):
        completions = os.path.join(self.root, "share", "bash-completion", "completions")
        self.assertEqual(sorted(os.listdir(completions)),
                         sorted(set(os.listdir(os.path.join(self.root, "bin"))) - {"portalix"}))
        with open(os.path.join(SOURCE, "completion", "portalix.bash")) as script:
            expected = script.read()
        for name in os.listdir(completions):  # one script, found under each name
            with open(os.path.join(completions, name)) as installed:
                self.assertEqual(installed.read(), expected, name)

    def launcher(self, home):
        """The installed portalix script, made to run the staged product, and
        a runner of it with `home` as HOME and no XDG_DATA_HOME."""
        with open(os.path.join(self.root, "bin", "portalix")) as script:
            text = script.read().replace(f"installed='{PREFIX}/lib/portalix'",
                                         f"installed='{self.product}'")
        path = os.path.join(home, "portalix-launcher")
        with open(path, "w") as f:
            f.write(text)
        env = {k: v for k, v in os.environ.items() if k != "XDG_DATA_HOME"}
        env.update(HOME=home, TERM="dumb")  # the program itself then stops at once
        return lambda: subprocess.run(["sh", path], capture_output=True, text=True, env=env,
                                      stdin=subprocess.DEVNULL, timeout=60)

    def test_version_names_the_package_and_the_title_release(self):
        version = subprocess.run([os.path.join(self.product, "portalix"), "--version"],
                                 capture_output=True, text=True)
        self.assertEqual((version.returncode, version.stdout), (0, "portalix (PORTALIX) 1.0\n" + RELEASE_NOTE))

    def test_launcher_keeps_a_private_copy_up_to_date_and_the_users_files(self):
        home = tempfile.mkdtemp(prefix="portalix-home-")
        try:
            run = self.launcher(home)
            copy = os.path.join(home, ".local", "share", "portalix")
            first = run()
            self.assertNotIn("portalix: " + copy, first.stderr)
            self.assertEqual(os.stat(copy).st_mode & 0o777, 0o700)
            for name in ("BALORNIX.EXE", "RESTFONT.COM", "COMMENT.DOC"):
                with open(os.path.join(copy, name), "rb") as a, \
                        open(os.path.join(self.product, name), "rb") as b:
                    self.assertEqual(a.read(), b.read(), name)
                self.assertFalse(os.path.islink(os.path.join(copy, name)))
            # The user's own notes and files stay; a newly installed file replaces
            # the untouched copy of the old one.
            with open(os.path.join(copy, "COMMENT.DOC"), "ab") as notes:
                notes.write(b"mine\r\n")
            self.assertNotIn("COMMENT.DOC", run().stderr)  # nothing new installed
            with open(os.path.join(copy, "VXOVXOVX.SCR"), "wb") as snapshot:
                snapshot.write(b"snapshot")
            for name in ("RESTFONT.COM", "COMMENT.DOC"):  # a new installation
                os.utime(os.path.join(self.product, name), (1, 1))
            second = run()
            self.assertIn("COMMENT.DOC is your own changed copy; kept", second.stderr)
            with open(os.path.join(copy, "COMMENT.DOC"), "rb") as notes:
                self.assertTrue(notes.read().endswith(b"mine\r\n"))
            with open(os.path.join(copy, "VXOVXOVX.SCR"), "rb") as snapshot:
                self.assertEqual(snapshot.read(), b"snapshot")
            self.assertEqual(os.stat(os.path.join(copy, "RESTFONT.COM")).st_mtime, 1)
            # Said once, and the user's copy stays theirs at the next installation too.
            self.assertNotIn("COMMENT.DOC", run().stderr)
            os.utime(os.path.join(self.product, "COMMENT.DOC"), (2, 2))
            self.assertIn("COMMENT.DOC is your own changed copy; kept", run().stderr)
            with open(os.path.join(copy, "COMMENT.DOC"), "rb") as notes:
                self.assertTrue(notes.read().endswith(b"mine\r\n"))
        finally:
            subprocess.run(["rm", "-rf", home])

    def test_launcher_follows_nothing_planted_and_refuses_a_shared_copy(self):
        home = tempfile.mkdtemp(prefix="portalix-home-")
        try:
            run = self.launcher(home)
            share = os.path.join(home, ".local", "share")
            copy = os.path.join(share, "portalix")
            victim = os.path.join(home, "victim")
            with open(victim, "w") as f:
                f.write("precious\n")
            os.makedirs(copy, mode=0o700)
            os.symlink(victim, os.path.join(copy, "COMMENT.DOC"))
            planted = run()
            self.assertEqual(planted.returncode, 1)
            self.assertIn("COMMENT.DOC is not a plain file", planted.stderr)
            os.remove(os.path.join(copy, "COMMENT.DOC"))
            os.chmod(copy, 0o777)
            shared = run()
            self.assertEqual(shared.returncode, 1)
            self.assertIn("may be written by other users", shared.stderr)
            os.rmdir(copy)
            os.symlink(home, copy)
            linked = run()
            self.assertEqual(linked.returncode, 1)
            self.assertIn("is a symbolic link", linked.stderr)
            with open(victim) as f:
                self.assertEqual(f.read(), "precious\n")
            self.assertFalse(os.path.exists(os.path.join(home, "BALORNIX.EXE")))
        finally:
            subprocess.run(["rm", "-rf", home])

    def test_uninstall_removes_what_install_put_there(self):
        stage = tempfile.mkdtemp(prefix="portalix-uninstall-")
        try:
            make = ["make", "-C", SOURCE, "BUILD=" + BUILD, "PREFIX=" + PREFIX, "DESTDIR=" + stage]
            subprocess.run(make + ["install", "JOBS=1"], capture_output=True, check=True)
            other = os.path.join(stage + PREFIX, "bin", "other")
            with open(other, "w") as f:
                f.write("not ours\n")
            removed = subprocess.run(make + ["uninstall"], capture_output=True, text=True)
            self.assertEqual(removed.returncode, 0, removed.stderr)
            left = [os.path.relpath(os.path.join(d, f), stage + PREFIX)
                    for d, _, files in os.walk(stage) for f in files]
            self.assertEqual(left, ["bin/other"])
        finally:
            subprocess.run(["rm", "-rf", stage])

    def test_the_json_reference_is_installed_as_it_is_in_the_tree(self):
        with open(os.path.join(SOURCE, "schema", "balornix.schema.json"), "rb") as source, \
                open(os.path.join(self.root, "share", "doc", "portalix", "balornix.schema.json"),
                     "rb") as installed:
            self.assertEqual(installed.read(), source.read())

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
