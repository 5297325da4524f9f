"""The end-to-end harness itself, on small shell and Python programs: what it
reads back from the terminal is what the program did."""

import os
import sys
import textwrap

import harness
from harness import NOBODY, TerminalTest

# Echoes every byte it reads (as hex, one read per line) into the file named
# by its first argument, with mouse reporting on, until it reads "q".
INPUT_LOGGER = textwrap.dedent("""\
    import os, sys, termios, tty
    fd = os.open("/dev/tty", os.O_RDWR)
    saved = termios.tcgetattr(fd)
    tty.setraw(fd)
    os.write(fd, sys.argv[2].encode())
    with open(sys.argv[1], "w") as log:
        while True:
            data = os.read(fd, 100)
            log.write(data.hex() + "\\n")
            log.flush()
            if b"q" in data:
                break
    termios.tcsetattr(fd, termios.TCSAFLUSH, saved)
""")


class ScreenReading(TerminalTest):
    def test_text_positions_and_attributes(self):
        t = self.terminal()
        t.start(["printf", "\\033[5;15Hplain\\033[1;33;44mYB\\033[0m"
                 "\\033[7;15H\\033[5;31;47mblink\\033[0m \\033[7mrev\\033[0m"
                 "\\033[9;15H\\033[38;2;170;85;0;48;2;0;0;170mbrown\\033[0m \\342\\226\\221"])
        t.wait_exit()
        s = t.screen()
        self.assertEqual(s.row_text(5)[14:21], "plainYB")
        self.assertEqual(t.wait_for_text("blink", row=7, col=15), (7, 15))
        yellow = s.cell(5, 20)
        self.assertEqual((yellow.char, yellow.bold, yellow.pc_fg, yellow.pc_bg), ("Y", True, 14, 1))
        self.assertEqual((s.cell(5, 15).fg, s.cell(5, 15).bg), (None, None))
        blink = s.cell(7, 15)
        self.assertTrue(blink.blink)
        self.assertEqual((blink.pc_fg, blink.pc_bg), (4, 7))
        self.assertTrue(not s.cell(7, 20).reverse and s.cell(7, 21).reverse)
        brown = s.cell(9, 15)
        self.assertEqual((brown.fg, brown.bg, brown.pc_fg, brown.pc_bg),
                         ((170, 85, 0), (0, 0, 170), 6, 1))
        self.assertEqual(s.cell(9, 21).char, "\u2591")
        self.assertEqual(s.find("rev"), (7, 21))

    def test_window_sizes(self):
        for width, height in [(80, 25), (132, 43), (40, 12)]:
            t = self.terminal(width=width, height=height)
            t.start("stty size")
            t.wait_exit()
            self.assertEqual(t.row_text(1).strip(), "%d %d" % (height, width))
            self.assertEqual(len(t.screen().rows), height)

        t = self.terminal()
        t.start("sleep 0.5; stty size")
        t.resize(100, 30)
        t.wait_exit()
        self.assertEqual(t.row_text(1).strip(), "30 100")

    def test_timeout_reports_the_screen(self):
        t = self.terminal()
        t.start("echo something else")
        with self.assertRaises(AssertionError) as caught:
            t.wait_for_text("never", timeout=0.3)
        self.assertIn("something else", str(caught.exception))


class RunRecording(TerminalTest):
    def test_exit_status_and_terminal_modes(self):
        t = self.terminal()
        t.start("stty -echo -icanon; exit 3")
        self.assertEqual(t.wait_exit(), 3)
        before, after = t.modes_before_after()
        self.assertNotEqual(before, after)

        t = self.terminal()
        t.start("saved=$(stty -g); stty raw; stty \"$saved\"")
        self.assertEqual(t.wait_exit(), 0)
        before, after = t.modes_before_after()
        self.assertEqual(before, after)

    def test_bells_screens_cursor_and_replay(self):
        t = self.terminal()
        t.start("printf 'normal\\a\\a'; sleep 0.2; printf '\\033]0;title\\007'"
                "; printf '\\033[?1049h\\033[?25l\\033[?1000h\\033[?1006h\\033[3;4Hdrawn\\a'"
                "; sleep 1; printf '\\033[?1000l\\033[?1006l\\033[?25h\\033[?1049l'")
        t.wait_for_text("drawn", row=3, col=4)
        self.assertTrue(t.alternate_on())
        self.assertFalse(t.cursor_visible())
        self.assertTrue(t.mouse_on())
        self.assertTrue(t.mouse_modes()["mouse_sgr_flag"])
        t.wait_exit()
        self.assertFalse(t.alternate_on())
        self.assertTrue(t.cursor_visible())
        self.assertFalse(t.mouse_on())
        self.assertEqual(t.bell_count(), 3)
        self.assertEqual(t.row_text(1).rstrip(), "normal")
        self.assertEqual(t.replay_screen().row_text(3).rstrip(), "   drawn")

    def test_bell_counting_skips_string_terminators(self):
        stream = b"\x07\x1b]0;t\x07\x1bP1\x07x\x1b\\\x1b[?1h\x07\x1b\x1b]2;\x1b\\\x07"
        self.assertEqual(harness.count_bells(stream), 3)

    def test_standard_output_captured(self):
        t = self.terminal()
        t.start("echo result; echo drawn > /dev/tty", capture_stdout=True)
        t.wait_exit()
        self.assertEqual(t.stdout(), "result\n")
        self.assertEqual(t.row_text(1).rstrip(), "drawn")

    def test_environment_and_unprivileged_read_only_directory(self):
        directory = harness.scratch_dir()
        os.chmod(directory, 0o555)
        t = self.terminal(cwd=directory, colorterm="truecolor", env={"EXTRA": "yes"})
        t.start("pwd; echo $TERM $COLORTERM $EXTRA; id -u; touch x 2>/dev/null || echo refused",
                user=NOBODY)
        t.wait_exit()
        self.assertEqual(t.row_text(1).rstrip(), directory)
        self.assertEqual(t.row_text(2).split(), [t.term, "truecolor", "yes"])
        if os.geteuid() == 0:
            self.assertEqual(t.row_text(3).strip(), str(NOBODY))
        self.assertEqual(t.row_text(4).strip(), "refused")
        self.assertFalse(os.path.exists(os.path.join(directory, "x")))

        t = self.terminal()
        t.start("echo ${COLORTERM:-unset}")
        t.wait_exit()
        self.assertEqual(t.row_text(1).strip(), "unset")


class InputReachesTheProgram(TerminalTest):
    def run_logger(self, modes):
        t = self.terminal()
        log = os.path.join(harness.scratch_dir(), "log")
        script = os.path.join(os.path.dirname(log), "logger.py")
        with open(script, "w") as f:
            f.write(INPUT_LOGGER)
        t.start([sys.executable, script, log, modes])
        t.wait_for(lambda s: os.path.exists(log) and t.mouse_on() == ("?100" in modes),
                   what="the logger to start")
        return t, log

    def reads(self, t, log):
        """What the logger read, one item per read."""
        t.send_keys("q")
        t.wait_exit()
        with open(log) as f:
            return [bytes.fromhex(line) for line in f.read().split()]

    def logged(self, t, log):
        return b"".join(self.reads(t, log))

    def test_keys_and_sgr_mouse(self):
        t, log = self.run_logger("\x1b[?1003h\x1b[?1006h")
        t.send_keys("Up", "x", "C-l", "F1", "Esc", "y")
        t.send_keys("é")
        t.click(5, 10)
        t.click(2, 3, button=1)
        t.move_mouse(7, 8)
        self.assertEqual(self.logged(t, log),
                         b"\x1b[Ax\x0c\x1bOP\x1by\xc3\xa9"
                         b"\x1b[<0;10;5M\x1b[<0;10;5m\x1b[<2;3;2M\x1b[<2;3;2m\x1b[<35;8;7Mq")

    def test_esc_comes_alone(self):
        t, log = self.run_logger("")
        t.send_keys("Esc", "x")
        self.assertEqual(self.reads(t, log)[:2], [b"\x1b", b"x"])

    def test_x10_mouse(self):
        t, log = self.run_logger("\x1b[?1000h")
        t.click(5, 10)
        self.assertEqual(self.logged(t, log), b"\x1b[M *%\x1b[M#*%q")

    def test_raw_bytes(self):
        t, log = self.run_logger("")
        t.send_bytes(b"\x1b[<0;1;1M\x00\xff")
        self.assertEqual(self.logged(t, log), b"\x1b[<0;1;1M\x00\xffq")


if __name__ == "__main__":
    harness.main()
