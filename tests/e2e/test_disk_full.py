"""portalix where it cannot write: the three-line disk message, one bell,
exit status 0, the terminal handed back as it was and the message left
readable on the user's screen.

The program runs as an unprivileged user (root would write anyway)."""

import os
import shlex

import harness
from harness import NOBODY, TerminalTest

MESSAGE = [
    "Disk is full or write-ptotected.",
    "Please restart after correcting the problem.",
    "Thank you.",
]
SCRATCH = "ZSXAQ852.VXO"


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


class DiskFull(TerminalTest):
    def run_portalix(self, directory):
        t = self.terminal(cwd=directory)
        before = sorted(os.listdir(directory))
        # Something of the user's on the screen, which must stay.
        t.start("echo user screen; exec %s" % shlex.quote(harness.product("portalix")),
                user=NOBODY)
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

    def check_disk_message(self, directory):
        t, before = self.run_portalix(directory)
        self.check_message_left_below(t)
        self.assertEqual(t.bell_count(), 1)
        self.check_terminal_handed_back(t)
        # No snapshot file written, nothing removed.
        self.assertEqual(sorted(os.listdir(directory)), before)

    def test_read_only_directory(self):
        self.check_disk_message(read_only_directory())

    def test_read_only_scratch_file(self):
        directory = read_only_scratch_file()
        self.check_disk_message(directory)
        with open(os.path.join(directory, SCRATCH), "rb") as f:
            self.assertEqual(f.read(), b"old\r\n")


if __name__ == "__main__":
    harness.main()
