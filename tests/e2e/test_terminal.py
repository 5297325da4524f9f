"""The terminal machine under portalix in a real terminal: the terminal comes
back as it was on every way out (orderly, by signal, around Ctrl+Z), a small
window gets a notice until it is resized, 24-bit colour where announced, and
no terminal at all is a one-line error."""

import os
import signal
import subprocess
import time
import unittest

import harness
from harness import Terminal, product, product_copy

PROMPT = "<press ENTER to continue, ESC to exit>"


def program_pid(t, path):
    """The process id of the program `path` running in t's window."""
    pane = int(t.query("#{pane_pid}"))
    target = os.path.realpath(path)
    deadline = time.monotonic() + 5
    while time.monotonic() < deadline:
        for entry in os.listdir("/proc"):
            if not entry.isdigit():
                continue
            try:
                if os.path.realpath("/proc/%s/exe" % entry) != target:
                    continue
                pid = int(entry)
                parent = pid
                while parent > 1:
                    with open("/proc/%d/stat" % parent) as f:
                        parent = int(f.read().rsplit(")", 1)[1].split()[1])
                    if parent == pane:
                        return pid
            except (OSError, ValueError):
                continue
        time.sleep(0.05)
    raise AssertionError("program not found under the window")


class TerminalMachine(unittest.TestCase):
    def assert_handed_back(self, t):
        before, after = t.modes_before_after()
        self.assertEqual(before, after)
        self.assertFalse(t.alternate_on())
        self.assertTrue(t.cursor_visible())
        self.assertFalse(t.mouse_on())

    def test_ending_signals_give_the_terminal_back(self):
        for how, status in ((signal.SIGTERM, 128 + signal.SIGTERM),
                            (signal.SIGHUP, 128 + signal.SIGHUP),
                            (signal.SIGSEGV, 128 + signal.SIGSEGV)):
            with self.subTest(how=how), Terminal(cwd=product_copy()) as t:
                t.start([product("portalix")])
                t.wait_for_text(PROMPT, row=24)
                self.assertTrue(t.alternate_on())
                self.assertFalse(t.cursor_visible())
                os.kill(program_pid(t, product("portalix")), how)
                self.assertEqual(t.wait_exit(), status)
                self.assert_handed_back(t)

    def test_ctrl_z_and_ctrl_c_in_a_shell_give_the_terminal_back(self):
        # A shell with job control, so that the program can be stopped, and
        # that outlives the Ctrl+C.
        with Terminal(cwd=product_copy()) as t:
            t.start("PS1='$ ' bash --norc --noprofile -i")
            t.wait_for_text("$")
            t.send_keys("%s" % product("portalix"), "Enter")
            t.wait_for_text(PROMPT, row=24)
            self.assertFalse(t.cursor_visible())
            t.send_keys("C-z")
            t.wait_for_text("Stopped")
            self.assertFalse(t.alternate_on())
            self.assertTrue(t.cursor_visible())
            t.send_keys("fg", "Enter")
            t.wait_for_text(PROMPT, row=24)
            self.assertTrue(t.alternate_on())
            self.assertFalse(t.cursor_visible())
            t.send_keys("C-c")
            t.wait_for(lambda s: not t.alternate_on(), what="the program ending")
            t.send_keys("echo status=$?", "Enter")
            t.wait_for_text("status=130")
            t.send_keys("exit", "Enter")
            self.assert_handed_back(t)

    def test_keys_still_work_after_a_stop_from_outside(self):
        with Terminal(cwd=product_copy()) as t:
            t.start("PS1='$ ' bash --norc --noprofile -i")
            t.wait_for_text("$")
            t.send_keys("%s" % product("portalix"), "Enter")
            t.wait_for_text(PROMPT, row=24)
            os.kill(program_pid(t, product("portalix")), signal.SIGSTOP)
            t.wait_for_text("Stopped")
            t.send_keys("fg", "Enter")
            t.wait_for_text(PROMPT, row=24)
            # Keys are read at once: the input modes are the program's again.
            t.send_keys("Esc")
            t.wait_for_text(".. press any key ..", row=25)
            t.send_keys("x")
            t.wait_for(lambda s: not t.alternate_on(), what="the program ending")
            t.send_keys("exit", "Enter")
            self.assert_handed_back(t)

    def test_small_window_shows_a_notice_until_resized(self):
        with Terminal(width=70, height=20, cwd=product_copy()) as t:
            t.start([product("portalix")])
            at = t.wait_for_text("Terminal too small: needs 80x25, has 70x20")
            self.assertEqual(at[0], 10)
            t.resize(100, 30)
            # Centred: two rows and ten columns in.
            t.wait_for_text(PROMPT, row=26, col=39)
            self.assertEqual(t.cell(1, 1).char, " ")
            t.resize(60, 24)
            t.wait_for_text("needs 80x25, has 60x24")
            t.resize(80, 25)
            t.wait_for_text(PROMPT, row=24, col=29)

    def test_announced_true_colour_shows_the_pc_palette(self):
        with Terminal(cwd=product_copy(), colorterm="truecolor") as t:
            t.start([product("portalix")])
            t.wait_for_text(PROMPT, row=24)
            cell = t.cell(14, 12)  # a feature line: yellow on red
            self.assertEqual((cell.fg, cell.bg), ((0xFF, 0xFF, 0x55), (0xAA, 0, 0)))

    def test_colour_tier_follows_the_terminal_description(self):
        # xterm sets no COLORTERM: its terminfo entry's 256 colours are used,
        # the palette's fixed entries rather than the theme's sixteen.
        cases = [
            ("xterm-256color", None, (227, 124)),
            ("xterm-256color", "truecolor", ((0xFF, 0xFF, 0x55), (0xAA, 0, 0))),
            ("xterm", None, (11, 1)),
        ]
        for term, colorterm, colours in cases:
            with self.subTest(term=term, colorterm=colorterm):
                with Terminal(cwd=product_copy(), term=term, colorterm=colorterm) as t:
                    t.start([product("portalix")])
                    t.wait_for_text(PROMPT, row=24)
                    cell = t.cell(14, 12)  # a feature line: yellow on red
                    self.assertEqual((cell.fg, cell.bg), colours)
                    self.assertEqual((cell.pc_fg, cell.pc_bg), (14, 4))

    def test_refusals_say_on_stderr_what_the_terminal_lacks(self):
        # Monochrome: the refusal on the screen, then one line saying why.
        cases = [
            ("vt100", ["Sorry, a VGA or 256K EGA card is required."], 0,
             "portalix: TERM=vt100 shows no colours\n"),
            ("dumb", [], 1, "portalix: no terminal: TERM=dumb cannot place the cursor\n"),
        ]
        for term, shown, status, stderr in cases:
            with self.subTest(term=term):
                directory = product_copy()
                with Terminal(cwd=directory, term=term) as t:
                    t.start("%s 2> %s/stderr" % (product("portalix"), directory))
                    for text in shown:
                        t.wait_for_text(text)
                        t.send_keys("x")
                    self.assertEqual(t.wait_exit(), status)
                    with open(os.path.join(directory, "stderr")) as f:
                        self.assertEqual(f.read(), stderr)

    def test_a_terminal_name_with_control_characters_is_reported_harmlessly(self):
        directory = product_copy()
        with Terminal(cwd=directory) as t:
            # An unknown name: refused as a terminal without colours.
            t.start("TERM=\"$(printf 'vt\\033]2;INJECTED\\a')\" %s 2> %s/stderr" % (product("portalix"), directory))
            t.wait_for_text("Sorry, a VGA or 256K EGA card is required.")
            t.send_keys("x")
            self.assertEqual(t.wait_exit(), 0)
            with open(os.path.join(directory, "stderr"), "rb") as f:
                report = f.read()
        self.assertEqual(report, b"portalix: TERM=vt?]2;INJECTED? shows no colours\n")
        self.assertNotIn(b"\x1b", report)
        self.assertNotIn(b"\x07", report)

    def test_without_a_terminal_it_says_so(self):
        result = subprocess.run([product("portalix")], cwd=product_copy(),
                                stdin=subprocess.DEVNULL, capture_output=True, text=True,
                                start_new_session=True, timeout=10)
        self.assertEqual(result.returncode, 1)
        self.assertTrue(result.stderr.startswith("portalix: no terminal: "), result.stderr)
        self.assertEqual(result.stderr.count("\n"), 1)


if __name__ == "__main__":
    harness.main()
