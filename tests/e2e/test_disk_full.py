"""portalix where it cannot write: the three-line disk message, one bell,
exit status 0, the terminal handed back as it was and the message left
readable on the user's screen.

Full disks are real: a small filesystem of its own (tmpfs), filled up.
The read-only cases run both as an unprivileged user and as root: the
mode bits refuse root as they refuse everyone."""

import os
import shlex
import subprocess

import harness
from harness import NOBODY, TerminalTest

MESSAGE = [
    "Disk is full or write-ptotected.",
    "Please restart after correcting the problem.",
    "Thank you.",
]
SCRATCH = "ZSXAQ852.VXO"
ROOT = 0
# Said on standard error where the directory itself may not be written.
COPY_ADVICE = "copy the product directory to a place you can write (see README)"


def read_only_directory():
    return harness.product_copy(read_only=True)


def read_only_scratch_file():
    # The directory is writable by everyone, the scratch file by nobody.
    directory = harness.product_copy()
    os.chmod(directory, 0o777)
    path = os.path.join(directory, SCRATCH)
    with open(path, "wb") as f:
        f.write(b"old\r\n")
    os.chmod(path, 0o444)
    return directory


def users_copy():
    """A copy the unprivileged user owns, as one copied for oneself."""
    directory = harness.product_copy()
    if os.geteuid() == 0:
        os.chown(directory, NOBODY, NOBODY)
    return directory


PAGE = 4096


class DiskFull(TerminalTest):
    def small_filesystem(self, free_pages):
        """A directory on a filesystem of its own, 12 KB in all, filled up
        to `free_pages` free pages (the filesystem's unit of room)."""
        directory = harness.scratch_dir()
        mounted = subprocess.run(["mount", "-t", "tmpfs", "-o", "size=12k,mode=0777", "tmpfs",
                                  directory], capture_output=True, text=True)
        if mounted.returncode != 0:
            self.skipTest("no small filesystem can be mounted here (%s): the full disk is "
                          "shown at the machine seam by the unit tests" % mounted.stderr.strip())
        self.addCleanup(subprocess.run, ["umount", "-l", directory], capture_output=True)
        filler = os.path.join(directory, "filler")
        fd = os.open(filler, os.O_WRONLY | os.O_CREAT, 0o644)
        try:
            while os.write(fd, b"f" * PAGE) == PAGE:
                pass
        except OSError:
            pass
        os.ftruncate(fd, os.fstat(fd).st_size // PAGE * PAGE - free_pages * PAGE)
        os.close(fd)
        return directory


    def run_portalix(self, directory, user=NOBODY, limit=""):
        """`limit`: a ulimit set for the program alone."""
        t = self.terminal(cwd=directory)
        before = sorted(os.listdir(directory))
        # Something of the user's on the screen, which must stay.
        t.start("echo user screen; %s exec %s" % (
            "ulimit %s;" % limit if limit else "", shlex.quote(harness.product("portalix"))),
            user=user)
        self.assertEqual(t.wait_exit(), 0)
        return t, before

    def check_message_left_below(self, t):
        screen = t.screen()
        self.assertEqual(screen.row_text(1).rstrip(), "user screen")
        first = screen.find(MESSAGE[0])
        self.assertIsNotNone(first, screen.text())
        row, col = first
        self.assertGreater(row, 1)
        self.assertEqual(col, 15)
        for i, line in enumerate(MESSAGE):
            self.assertEqual(screen.row_text(row + 2 * i), " " * 14 + line.ljust(66),
                             screen.text())
        for between in (row + 1, row + 3):
            self.assertEqual(screen.row_text(between).strip(), "")

    def check_terminal_handed_back(self, t):
        before, after = t.modes_before_after()
        self.assertEqual(before, after)
        self.assertFalse(t.alternate_on())
        self.assertTrue(t.cursor_visible())
        self.assertFalse(t.mouse_on())

    def check_disk_message(self, directory, user=NOBODY, advised=False, limit=""):
        t, before = self.run_portalix(directory, user, limit)
        self.check_message_left_below(t)
        self.assertEqual(t.bell_count(), 1)
        self.check_terminal_handed_back(t)
        # No snapshot file written, nothing removed, nothing left.
        self.assertEqual(sorted(os.listdir(directory)), before)
        # The advice follows the message, below the page, where it applies.
        self.assertEqual(t.screen().find(COPY_ADVICE) is not None, advised, t.screen().text())
        return t

    def test_read_only_directory(self):
        for user in (NOBODY, ROOT):
            with self.subTest(user=user):
                t = self.check_disk_message(read_only_directory(), user, advised=True)
                message, advice = t.screen().find(MESSAGE[-1]), t.screen().find(COPY_ADVICE)
                self.assertGreater(advice[0], message[0])

    def test_full_disk(self):
        directory = self.small_filesystem(free_pages=0)
        t, _ = self.run_portalix(directory)
        self.check_message_left_below(t)
        self.assertEqual(t.bell_count(), 1)
        self.check_terminal_handed_back(t)
        # The scratch file was made before the write failed: it goes again,
        # and no snapshot file is written.
        self.assertEqual(sorted(os.listdir(directory)), ["filler"])
        self.assertIsNone(t.screen().find(COPY_ADVICE))

    def test_a_file_size_limit_is_a_full_disk_and_leaves_nothing(self):
        # No byte may be written: the scratch file's line fails.
        directory = users_copy()
        self.check_disk_message(directory, limit="-f 0")
        # Room for the scratch file, not for the screen file: an error stop
        # that names it, and neither snapshot stays, nor a part of one.
        t = self.terminal(cwd=directory)
        before = sorted(os.listdir(directory))
        t.start("ulimit -f 2; exec %s" % shlex.quote(harness.product("portalix")), user=NOBODY)
        self.assertEqual(t.wait_exit(), 1)
        t.wait_for_text("portalix: Disk full (VXOVXOVX.SCR)")
        self.assertEqual(sorted(os.listdir(directory)), before)
        self.check_terminal_handed_back(t)

    def test_too_few_descriptors_is_an_error_stop_of_its_own(self):
        directory = users_copy()
        before = sorted(os.listdir(directory))
        for limit in (4, 5, 6, 7):
            with self.subTest(descriptors=limit):
                t = self.terminal(cwd=directory)
                t.start("ulimit -n %d; exec %s" % (limit, shlex.quote(harness.product("portalix"))),
                        user=NOBODY)
                self.assertEqual(t.wait_exit(), 1)
                t.wait_for_text("portalix: Too many open files")
                self.assertIsNone(t.screen().find(MESSAGE[0]), t.screen().text())
                self.assertEqual(sorted(os.listdir(directory)), before)
                self.check_terminal_handed_back(t)
                t.close()

    def test_room_for_the_disk_test_but_not_for_both_snapshots(self):
        # One page: the scratch file and then the screen file fit, the
        # cursor file does not.
        directory = self.small_filesystem(free_pages=1)
        t = self.terminal(cwd=directory)
        t.start([harness.product("portalix")], user=NOBODY)
        self.assertEqual(t.wait_exit(), 1)
        t.wait_for_text("portalix: Disk full (VXOVXOVX.CUR)")
        # The screen file this run wrote goes with its pair's failure.
        self.assertEqual(sorted(os.listdir(directory)), ["filler"])
        self.check_terminal_handed_back(t)

    def test_read_only_scratch_file(self):
        for user in (NOBODY, ROOT):
            with self.subTest(user=user):
                directory = read_only_scratch_file()
                self.check_disk_message(directory, user, advised=False)
                with open(os.path.join(directory, SCRATCH), "rb") as f:
                    self.assertEqual(f.read(), b"old\r\n")


if __name__ == "__main__":
    harness.main()
