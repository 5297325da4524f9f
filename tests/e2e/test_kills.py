"""A snapshot file appears whole or not at all: portalix killed outright
(SIGKILL, which nothing can catch) at moments taken from what its start-up
has written so far leaves the screen file absent or exactly 4007 bytes with
its header, and the cursor file absent or one whole line.  (The moment
between a whole temporary file and its rename is held still by the unit
tests at the file services' fault point.)

Many runs want a cheap terminal: each run gets a bare pseudo-terminal
of its own, and this test answers the program's cursor position question
itself, as a terminal would."""

import fcntl
import os
import pty
import select
import signal
import subprocess
import termios
import time
import unittest

import harness

HEADER = b"\xfd\x00\xb8\x00\x00\xa0\x0f"
CURSOR_LINE = b" 1 , 1 \r\n"
ANSWER_AFTER = b"\x1b[6n"
SCREEN = "VXOVXOVX.SCR"
CURSOR = "VXOVXOVX.CUR"
# The names the start-up writes, in the order it writes them: each file is
# prepared under its temporary name and then renamed.
WRITTEN = ["." + SCREEN + ".tmp", SCREEN, "." + CURSOR + ".tmp", CURSOR]
# Kill moments: when a name is first seen, and a little after.
DELAYS_MS = [0, 0.05, 0.2, 1]


def take_terminal():
    """In the child: a session of its own, with its standard input as the
    controlling terminal."""
    os.setsid()
    fcntl.ioctl(0, termios.TIOCSCTTY, 0)


def start_on_pty(directory):
    """portalix in `directory` with a fresh pseudo-terminal as its
    controlling terminal; returns the process and the master side."""
    master, slave = pty.openpty()
    process = subprocess.Popen([harness.product("portalix")], cwd=directory, stdin=slave,
                               stdout=slave, stderr=slave, preexec_fn=take_terminal,
                               env={"TERM": "xterm-256color", "PATH": "/usr/bin:/bin"})
    os.close(slave)
    return process, master


def wait_for_cursor_question(master, timeout=5.0):
    """Reads until the program asks where the cursor is."""
    seen = b""
    deadline = time.monotonic() + timeout
    while ANSWER_AFTER not in seen:
        if time.monotonic() > deadline:
            raise AssertionError("portalix never asked for the cursor position")
        ready, _, _ = select.select([master], [], [], 0.1)
        if ready:
            seen += os.read(master, 4096)


def answer_cursor_question(master):
    """Answers the cursor question with row 1, column 1."""
    wait_for_cursor_question(master)
    os.write(master, b"\x1b[1;1R")


def wait_until_seen(directory, name, timeout=5.0):
    """Returns as soon as `name`, or a name written after it, is in
    `directory`: a temporary name may come and go between two looks."""
    later = set(WRITTEN[WRITTEN.index(name):])
    deadline = time.monotonic() + timeout
    while not later.intersection(os.listdir(directory)):
        if time.monotonic() > deadline:
            raise AssertionError("%s was never written" % name)


class KilledAtStartUp(unittest.TestCase):
    def kill_run(self, when_seen=None, delay_ms=0):
        """One start-up killed outright: before the answer to the cursor
        question when `when_seen` is None, else `delay_ms` after that name
        was seen.  Returns (screen file present, cursor file present)."""
        directory = harness.product_copy()
        process, master = start_on_pty(directory)
        try:
            if when_seen is None:
                wait_for_cursor_question(master)
            else:
                answer_cursor_question(master)
                wait_until_seen(directory, when_seen)
                time.sleep(delay_ms / 1000)
            process.send_signal(signal.SIGKILL)
            process.wait(timeout=10)
        finally:
            os.close(master)
        screen = os.path.join(directory, SCREEN)
        cursor = os.path.join(directory, CURSOR)
        if os.path.exists(screen):
            with open(screen, "rb") as f:
                data = f.read()
            self.assertEqual(len(data), 4007)
            self.assertEqual(data[:7], HEADER)
        if os.path.exists(cursor):
            with open(cursor, "rb") as f:
                self.assertEqual(f.read(), CURSOR_LINE)
        return os.path.exists(screen), os.path.exists(cursor)

    def test_snapshot_files_are_whole_or_absent(self):
        # Nothing is written before the terminal has answered.
        self.assertEqual(self.kill_run(), (False, False))
        for name in WRITTEN:
            for delay in DELAYS_MS:
                with self.subTest(seen=name, delay_ms=delay):
                    present = self.kill_run(name, delay)
                    if name == SCREEN:
                        self.assertTrue(present[0])
                    if name == CURSOR:
                        self.assertEqual(present, (True, True))


if __name__ == "__main__":
    harness.main()
