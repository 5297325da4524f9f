"""A snapshot file appears whole or not at all: portalix killed outright
(SIGKILL, which nothing can catch) at many moments around its start-up
leaves the screen file absent or exactly 4007 bytes with its header, and the
cursor file absent or one whole line.

Hundreds of runs want a cheap terminal: each run gets a bare pseudo-terminal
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
# The files are written within a few milliseconds of the answer; the kills
# spread over that time, scheduling adds the rest.
KILL_DELAYS_MS = [k * 0.04 for k in range(80)]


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


def answer_cursor_question(master, timeout=5.0):
    """Reads until the program asks where the cursor is, answers row 1,
    column 1; returns when the answer is sent."""
    seen = b""
    deadline = time.monotonic() + timeout
    while ANSWER_AFTER not in seen:
        if time.monotonic() > deadline:
            raise AssertionError("portalix never asked for the cursor position")
        ready, _, _ = select.select([master], [], [], 0.1)
        if ready:
            seen += os.read(master, 4096)
    os.write(master, b"\x1b[1;1R")


class KilledAtStartUp(unittest.TestCase):
    def test_snapshot_files_are_whole_or_absent(self):
        outcomes = set()
        for delay in KILL_DELAYS_MS:
            directory = harness.product_copy()
            process, master = start_on_pty(directory)
            try:
                answer_cursor_question(master)
                time.sleep(delay / 1000)
                process.send_signal(signal.SIGKILL)
                process.wait(timeout=10)
            finally:
                os.close(master)
            screen = os.path.join(directory, "VXOVXOVX.SCR")
            cursor = os.path.join(directory, "VXOVXOVX.CUR")
            with self.subTest(delay_ms=delay):
                if os.path.exists(screen):
                    with open(screen, "rb") as f:
                        data = f.read()
                    self.assertEqual(len(data), 4007)
                    self.assertEqual(data[:7], HEADER)
                if os.path.exists(cursor):
                    with open(cursor, "rb") as f:
                        self.assertEqual(f.read(), CURSOR_LINE)
            outcomes.add((os.path.exists(screen), os.path.exists(cursor)))
        # The kills fell before, and after, the files were written.
        self.assertIn((False, False), outcomes)
        self.assertIn((True, True), outcomes)


if __name__ == "__main__":
    harness.main()
