"""Nothing typed with the page in view is lost: keys typed ahead, two at
once (tmux sends the bytes of one send-keys in one write, as a terminal
sends a quick pair), reach the program that asks next: the calculator
started in portalix's place, or the shell after the closing.  Keys typed
while the page is not in view reach nobody.  Esc and a key at once are Esc
and the key, never Alt with the key."""

import os
import textwrap
import time

import harness
from harness import TerminalTest

TITLE_PROMPT = "<press ENTER to continue, ESC to exit>"
CLOSING_PROMPT = ".. press any key .."
SNAPSHOTS = ("VXOVXOVX.SCR", "VXOVXOVX.CUR")
# A calculator that notes the keys it gets: those portalix hands on, then
# the first one it reads from the terminal itself (in hexadecimal).
CALCULATOR = textwrap.dedent("""\
    #!/bin/sh
    printf '%s' "$PORTALIX_TYPED_AHEAD" > handed.part && mv handed.part handed
    saved=$(stty -g)
    stty -icanon -echo min 1 time 0
    dd bs=1 count=1 2>/dev/null | od -An -tx1 | tr -d ' \\n' > read.part && mv read.part read
    stty "$saved"
""")


def injection_allowed():
    """Whether a program may put bytes back into its terminal's input."""
    try:
        with open("/proc/sys/dev/tty/legacy_tiocsti") as f:
            return f.read().strip() != "0" or os.geteuid() == 0
    except OSError:
        return True


class TypeAhead(TerminalTest):
    def product(self):
        directory = harness.product_copy()
        path = os.path.join(directory, "BALORNIX.EXE")
        with open(path, "w") as f:
            f.write(CALCULATOR)
        os.chmod(path, 0o755)
        return directory

    def noted(self, t, directory, name):
        path = os.path.join(directory, name)
        t.wait_for(lambda s: os.path.exists(path), what="the calculator noting " + name)
        with open(path) as f:
            return f.read()

    def test_keys_typed_while_the_title_is_not_in_view_neither_end_it_nor_go_on(self):
        directory = self.product()
        t = self.terminal(cwd=directory, width=60, height=20)
        t.start(["./portalix"])
        t.wait_for_text("Terminal too small")
        t.send_bytes(b"\rx")
        t.resize(80, 25)
        t.wait_for_text(TITLE_PROMPT, row=24)
        time.sleep(0.5)
        self.assertFalse(os.path.exists(os.path.join(directory, "handed")))
        t.send_bytes(b"\rz")
        self.assertEqual(self.noted(t, directory, "read"), "7a")
        self.assertEqual(self.noted(t, directory, "handed"), "")

    def test_a_key_typed_with_the_one_that_ends_the_title_is_the_calculators_first(self):
        directory = self.product()
        t = self.terminal(cwd=directory)
        t.start(["./portalix"])
        t.wait_for_text(TITLE_PROMPT, row=24)
        t.send_bytes(b"\rx")
        # Left in the terminal, it reaches any program started there.
        self.assertEqual(self.noted(t, directory, "read"), "78")
        self.assertEqual(self.noted(t, directory, "handed"), "")
        self.assertEqual(t.wait_exit(), 0)

    def test_keys_read_and_not_used_are_handed_to_the_calculator(self):
        directory = self.product()
        t = self.terminal(cwd=directory)
        # Typed before portalix starts: it reads them with the answer to
        # its question about the cursor.
        t.start("sleep 1; exec ./portalix")
        t.send_bytes(b"\rx")
        self.assertEqual(self.noted(t, directory, "handed"), "78")
        t.send_keys("q")
        self.assertEqual(self.noted(t, directory, "read"), "71")
        self.assertEqual(t.wait_exit(), 0)

    def test_esc_and_a_key_at_once_is_esc_then_the_key(self):
        directory = self.product()
        t = self.terminal(cwd=directory)
        t.start(["./portalix"])
        t.wait_for_text(TITLE_PROMPT, row=24)
        t.send_bytes(b"\x1bx")
        # The closing sequence, whose prompt the x, already typed, ends.
        self.assertEqual(t.wait_exit(), 0)
        self.assertFalse(os.path.exists(os.path.join(directory, "handed")))
        for name in SNAPSHOTS:
            self.assertFalse(os.path.exists(os.path.join(directory, name)), name)

    def closing_in_a_shell(self):
        t = self.terminal(cwd=self.product())
        t.start("PS1='$ ' exec dash -i")
        t.wait_for_text("$")
        t.send_keys("./portalix", "Enter")
        t.wait_for_text(TITLE_PROMPT, row=24)
        t.send_keys("Esc")
        t.wait_for_text(CLOSING_PROMPT, row=25, col=31)
        return t

    # The line ends in a line feed: typed while the terminal was raw, a CR
    # stays a CR, which ends no line for a shell that reads whole lines.
    def test_keys_typed_with_the_closings_last_key_reach_the_shell(self):
        t = self.closing_in_a_shell()
        t.send_bytes(b"xecho typed-$((6*7))\n")
        t.wait_for_text("typed-42")

    def test_keys_typed_with_an_esc_that_ends_the_closing_reach_the_shell(self):
        # The key after the Esc is read to tell the Esc from a sequence: it
        # goes back into the terminal, which the system may forbid.
        if not injection_allowed():
            self.skipTest("no program may put input back into its terminal here")
        t = self.closing_in_a_shell()
        t.send_bytes(b"\x1becho typed-$((6*7))\n")
        t.wait_for_text("typed-42")


if __name__ == "__main__":
    harness.main()
