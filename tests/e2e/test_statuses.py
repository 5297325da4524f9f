"""portalix's exit status at each of its ends, as its manual page and the
README list them: 0 for every orderly end (the closing, the disk message,
the refusal of the display), the calculator's own after the hand-over, 1
for every error stop, and a signal's as the shell reports it."""

import fcntl
import os
import shlex
import signal
import subprocess

import harness
from harness import TerminalTest

TITLE_PROMPT = "<press ENTER to continue, ESC to exit>"
CLOSING_PROMPT = ".. press any key .."
DISK_MESSAGE = "Disk is full or write-ptotected."


def run_through_closing(t):
    t.wait_for_text(TITLE_PROMPT, row=24)
    t.send_keys("Esc")
    t.wait_for_text(CLOSING_PROMPT, row=25, col=31)
    t.send_keys("x")


def escape_at_title(t):
    t.wait_for_text(TITLE_PROMPT, row=24)
    t.send_keys("Esc")


def enter_at_title(t):
    t.wait_for_text(TITLE_PROMPT, row=24)
    t.send_keys("Enter")


def calculator_exiting(status):
    def prepare(directory):
        path = os.path.join(directory, "BALORNIX.EXE")
        with open(path, "w") as f:
            f.write("#!/bin/sh\nexit %d\n" % status)
        os.chmod(path, 0o755)
    return prepare


def read_only(directory):
    os.chmod(directory, 0o555)


def without_notes(directory):
    os.remove(os.path.join(directory, "COMMENT.DOC"))


class Statuses(TerminalTest):
    def run_end(self, prepare=None, keys=None, term=None, limit="", args=(), hold=None):
        directory = harness.product_copy()
        if prepare:
            prepare(directory)
        if hold:
            hold(directory)
        t = self.terminal(cwd=directory, term=term)
        t.start("%s exec %s" % ("ulimit %s;" % limit if limit else "",
                                shlex.join([harness.product("portalix"), *args])))
        if keys:
            keys(t)
        return t.wait_exit()

    def hold_directory(self, directory):
        """Another run's lock on the directory, for the length of the test."""
        fd = os.open(directory, os.O_RDONLY)
        self.addCleanup(os.close, fd)
        fcntl.flock(fd, fcntl.LOCK_EX)

    @harness.takes(20)
    def test_every_end_gives_its_documented_status(self):
        cases = [
            # Orderly ends: 0.
            ("the closing sequence", dict(keys=run_through_closing), 0),
            ("the disk message", dict(prepare=read_only), 0),
            ("the disk message of a full disk", dict(limit="-f 0"), 0),
            ("the refusal of a terminal without colours",
             dict(term="vt100", keys=lambda t: (t.wait_for_text("Sorry"), t.send_keys("x"))), 0),
            ("the version", dict(args=["--version"]), 0),
            # The hand-over: the calculator's own.
            ("the calculator's status", dict(prepare=calculator_exiting(7), keys=enter_at_title),
             7),
            # Error stops: 1.
            ("another run in the directory", dict(hold=self.hold_directory), 1),
            ("too few descriptors", dict(limit="-n 5"), 1),
            ("COMMENT.DOC missing", dict(prepare=without_notes, keys=escape_at_title), 1),
            ("BALORNIX.EXE missing",
             dict(prepare=lambda d: os.remove(os.path.join(d, "BALORNIX.EXE")),
                  keys=enter_at_title), 1),
        ]
        for what, arrange, status in cases:
            with self.subTest(what):
                self.assertEqual(self.run_end(**arrange), status)

    def test_without_a_terminal_it_is_an_error_stop(self):
        result = subprocess.run([harness.product("portalix")], cwd=harness.product_copy(),
                                stdin=subprocess.DEVNULL, capture_output=True,
                                start_new_session=True, timeout=10)
        self.assertEqual(result.returncode, 1)

    def test_a_signal_that_ends_it_is_its_status(self):
        directory = harness.product_copy()
        t = self.terminal(cwd=directory)
        t.start(["sh", "-c", "echo $$ > pid; exec %s" % shlex.quote(harness.product("portalix"))])
        t.wait_for_text(TITLE_PROMPT, row=24)
        with open(os.path.join(directory, "pid")) as f:
            os.kill(int(f.read()), signal.SIGTERM)
        self.assertEqual(t.wait_exit(), 128 + signal.SIGTERM)


if __name__ == "__main__":
    harness.main()
