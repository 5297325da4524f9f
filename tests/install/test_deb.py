"""The Debian package (`make deb`): built from a copy of the tree in a
scratch directory, lintian clean of errors and warnings, and holding the
programs, their links, manual pages and bash completion.  Skipped (77)
where the packaging tools are not installed."""

import os
import re
import shutil
import subprocess
import sys
import tempfile
import unittest

SOURCE = sys.argv.pop(1)
TOOLS = ("dpkg-buildpackage", "dh", "lintian", "dpkg-deb", "readelf")
BINARIES = ("portalix", "pxbox", "balornix", "BALORNIX.EXE")
PROGRAMS = BINARIES + ("RESTFONT.COM",)  # the last a shell script
SKIPPED = 77
PRODUCT = "./usr/lib/portalix/"
RELEASE_NOTE = ("1.0 is the version of this package; \"Release 3.1\" on portalix's title screen"
                " is the release text of the program it re-creates.\n")


def new_files():
    """The files the tree holds that git does not track, with those it
    ignores under debian/ (where a build in the tree would write), and the
    package files a build in the tree would put beside it.  None: no git."""
    result = subprocess.run(["git", "-C", SOURCE, "status", "--porcelain", "--ignored",
                             "--untracked-files=all"], capture_output=True, text=True)
    if result.returncode != 0:
        return None
    lines = [l for l in result.stdout.splitlines() if l.startswith("??") or l.startswith("!! debian/")]
    beside = [n for n in os.listdir(os.path.dirname(os.path.abspath(SOURCE))) if n.startswith("portalix_")]
    return lines + beside


class Package(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.before = new_files()
        cls.out = tempfile.mkdtemp(prefix="portalix-deb-")
        cls.built = subprocess.run(["sh", os.path.join(SOURCE, "tools", "build-deb.sh"), cls.out, "4"],
                                   capture_output=True, text=True)
        debs = [n for n in os.listdir(cls.out) if n.startswith("portalix_") and n.endswith(".deb")]
        cls.deb = os.path.join(cls.out, debs[0]) if len(debs) == 1 else None

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.out)

    def built_deb(self):
        self.assertIsNotNone(self.deb, self.built.stdout[-3000:] + self.built.stderr[-3000:])
        return self.deb

    def deb_query(self, option, *fields):
        return subprocess.run(["dpkg-deb", option, self.built_deb(), *fields], capture_output=True,
                              text=True, check=True).stdout

    def test_built_lintian_clean_and_the_tree_left_as_it_was(self):
        # The build script fails on any lintian error or warning.
        self.assertEqual(self.built.returncode, 0, self.built.stdout[-3000:] + self.built.stderr[-3000:])
        tags = [line for line in self.built.stdout.splitlines() if line[:2] in ("E:", "W:")]
        self.assertEqual(tags, [])
        self.assertEqual(new_files(), self.before)

    def test_holds_the_programs_links_manual_pages_and_completion(self):
        entries = {}
        for line in self.deb_query("--contents").splitlines():
            fields = line.split(None, 5)
            entries[fields[5].split(" -> ")[0].split(" link to ")[0]] = fields
        for name in PROGRAMS:
            self.assertEqual(entries[PRODUCT + name][0][1:], "rwxr-xr-x", name)
        # The calculator is balornix once: one of the names a hard link to the other.
        links = {entries[PRODUCT + n][5] for n in ("balornix", "BALORNIX.EXE")}
        self.assertTrue(links & {f"{PRODUCT}BALORNIX.EXE link to {PRODUCT}balornix",
                                 f"{PRODUCT}balornix link to {PRODUCT}BALORNIX.EXE"}, links)
        self.assertEqual(entries[PRODUCT + "COMMENT.DOC"][0], "-rw-r--r--")
        for name in ("pxbox", "balornix"):
            self.assertEqual(entries["./usr/bin/" + name][5],
                             f"./usr/bin/{name} -> ../lib/portalix/{name}")
        # portalix on PATH is the script that runs it in a private copy.
        self.assertEqual(entries["./usr/bin/portalix"][0], "-rwxr-xr-x")
        for page in ("portalix", "pxbox", "balornix"):
            self.assertIn(f"./usr/share/man/man1/{page}.1.gz", entries)
        completions = "./usr/share/bash-completion/completions/"
        self.assertEqual(entries[completions + "pxbox"][0][0], "-")
        self.assertEqual(entries[completions + "balornix"][5], completions + "balornix -> pxbox")
        self.assertIn("./usr/share/doc/portalix/copyright", entries)
        self.assertIn("./usr/share/doc/portalix/balornix.schema.json", entries)

    def test_depends_on_the_libraries_the_programs_load(self):
        depends = self.deb_query("--field", "Depends")
        self.assertIn("libc6", depends)
        self.assertNotIn("tmux", depends)  # a run-time wish of the tests, not of the programs

    def test_programs_are_hardened_and_warnings_do_not_stop_the_build(self):
        # debian/rules asks for hardening=+all: each program a position
        # independent executable, bound at load time, its relocations then
        # read-only.
        root = tempfile.mkdtemp(prefix="portalix-deb-elf-")
        try:
            subprocess.run(["dpkg-deb", "--extract", self.built_deb(), root], check=True)
            for name in BINARIES:
                path = os.path.join(root, PRODUCT, name)
                header = subprocess.run(["readelf", "--file-header", "--dynamic", "--program-headers",
                                         "--wide", path], capture_output=True, text=True, check=True).stdout
                self.assertRegex(header, r"Type:\s+DYN ", name)  # PIE
                self.assertRegex(header, r"\(FLAGS_1\).*\bNOW\b.*\bPIE\b", name)
                self.assertRegex(header, r"\(FLAGS\).*\bBIND_NOW\b", name)
                self.assertIn("GNU_RELRO", header, name)
        finally:
            shutil.rmtree(root)
        # A packager's compiler may warn where ours does not: -Werror is for
        # our own builds.  The build shows each compile command.
        compiles = [l for l in self.built.stdout.splitlines() if " -c " in l and "-Wall" in l]
        self.assertNotEqual(compiles, [], self.built.stdout[-3000:])
        # (-Werror=format-security, which the hardening asks for, is one warning.)
        stopping = [l for l in compiles if re.search(r"-Werror(\s|$)", l)]
        self.assertEqual(stopping[:1], [])

    def test_its_programs_run(self):
        root = tempfile.mkdtemp(prefix="portalix-deb-root-")
        try:
            subprocess.run(["dpkg-deb", "--extract", self.built_deb(), root], check=True)
            version = subprocess.run([os.path.join(root, "usr/bin/pxbox"), "--version"],
                                     capture_output=True, text=True)
            self.assertEqual((version.returncode, version.stdout), (0, "pxbox (PORTALIX) 1.0\n" + RELEASE_NOTE))
            mass = subprocess.run([os.path.join(root, "usr/bin/balornix"), "mass", "--ascii", "H2O"],
                                  capture_output=True, text=True)
            self.assertEqual(mass.returncode, 0, mass.stderr)
            self.assertTrue(mass.stdout.startswith("H2O  18.015 g/mol"), mass.stdout)
        finally:
            shutil.rmtree(root)


if __name__ == "__main__":
    missing = [tool for tool in TOOLS if shutil.which(tool) is None]
    if missing:
        print("not installed: " + " ".join(missing))
        sys.exit(SKIPPED)
    unittest.main()
