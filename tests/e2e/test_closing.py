"""The two ways out of the title screen, in a real terminal: the closing
sequence after Esc or the credit, and the hand-over to the calculator."""

import os
import textwrap
import time

import harness
from harness import TerminalTest

SNAPSHOTS = ("VXOVXOVX.SCR", "VXOVXOVX.CUR")
TITLE = "[Z Y N T H A R]"
PROMPT = ".. press any key .."
CYAN = 3
LAST_NOTE = "Press any key to return to where you were."
CALCULATOR = "BALORNIX  \u2500  Chemistry calculator"

# A command interpreter that notes how it was called and runs the command
# from the current directory.
INTERPRETER = textwrap.dedent("""\
    #!/bin/sh
    echo "$*" >> "$(dirname "$0")/interpreter.log"
    [ "$1" = /C ] && shift
    exec sh -c "./$1"
""")


class Ways(TerminalTest):
    def product(self):
        """A copy of the product with the logging interpreter beside it."""
        directory = harness.product_copy()
        interpreter = os.path.join(directory, "interp.sh")
        with open(interpreter, "w") as f:
            f.write(INTERPRETER)
        os.chmod(interpreter, 0o755)
        return directory, interpreter

    def start(self, directory, env=None, term=None):
        t = self.terminal(cwd=directory, env=env, term=term)
        # The shell execs the program, so the pid it notes is the program's.
        t.start(["sh", "-c", 'echo $$ > pid; exec ./portalix'])
        t.wait_for_text(TITLE, row=12)
        return t

    def snapshots(self, directory):
        result = {}
        for name in SNAPSHOTS:
            path = os.path.join(directory, name)
            with open(path, "rb") as f:
                result[name] = f.read()
        return result

    def expect_closing(self, t, directory, logged):
        t.wait_for_text(PROMPT, row=25, col=31)
        screen = t.screen()
        self.assertEqual(screen.row_text(23).rstrip(), LAST_NOTE)
        # The notes are read whole: every line still stands above the last.
        with open(os.path.join(directory, "COMMENT.DOC"), "rb") as f:
            notes = f.read().split(b"\x1a")[0].decode("ascii").split("\r\n")[:-1]
        first = 24 - len(notes)
        self.assertGreaterEqual(first, 1)
        self.assertEqual([screen.row_text(first + k).rstrip() for k in range(len(notes))], notes)
        self.assertEqual(screen.cell(25, 1).char, "\u2591")  # the cover beside the prompt
        prompt = screen.cell(25, 31)
        self.assertTrue(prompt.blink)
        self.assertEqual(prompt.pc_fg, 4)
        if logged:
            with open(os.path.join(directory, "interpreter.log")) as f:
                self.assertEqual(f.read(), "/C RESTFONT.COM\n")
        self.assertIn(b"\x1b]104\x07", t.raw_output())  # what RESTFONT.COM sends
        t.send_keys("x")
        self.assertEqual(t.wait_exit(), 0)
        for name in SNAPSHOTS:
            self.assertFalse(os.path.exists(os.path.join(directory, name)), name)
        before, after = t.modes_before_after()
        self.assertEqual(before, after)
        self.assertFalse(t.alternate_on())
        self.assertTrue(t.cursor_visible())

    def test_esc_runs_the_closing_sequence(self):
        directory, interpreter = self.product()
        t = self.start(directory, env={"COMSPEC": interpreter})
        self.snapshots(directory)  # both written at start-up
        t.send_keys("Esc")
        self.expect_closing(t, directory, logged=True)

    def test_without_an_alternate_screen_the_notes_go_with_the_reveal(self):
        # The Linux console has no second screen: what the program drew is
        # the user's screen, so the reveal's last frame must reach it.
        directory, interpreter = self.product()
        t = self.start(directory, env={"COMSPEC": interpreter}, term="linux")
        self.assertNotIn(b"\x1b[?1049h", t.raw_output())
        t.send_keys("Esc")
        t.wait_for_text(PROMPT, row=25, col=31)
        t.wait_for_text(LAST_NOTE, row=23)
        t.send_keys("x")
        self.assertEqual(t.wait_exit(), 0)
        screen = t.screen()
        self.assertEqual(screen.text().strip(), "")  # the user's screen: blank when it started
        self.assertFalse(t.alternate_on())
        self.assertTrue(t.cursor_visible())
        before, after = t.modes_before_after()
        self.assertEqual(before, after)

    def test_enter_starts_the_calculator_in_place_whose_leave_removes_the_snapshots(self):
        directory, _ = self.product()
        for run in range(2):
            t = self.start(directory)
            with open(os.path.join(directory, "pid")) as f:
                pid = f.read().strip()
            t.send_keys("Enter")
            t.wait_for_text(CALCULATOR, row=1)
            self.assertEqual(os.path.realpath("/proc/%s/exe" % pid),
                             os.path.realpath(os.path.join(directory, "BALORNIX.EXE")))
            # Each run keeps its own user's screen: the last one's are gone.
            snapshots = self.snapshots(directory)
            self.assertEqual(len(snapshots["VXOVXOVX.SCR"]), 4007)
            t.send_keys("Esc", "y", "Enter")  # the menu's Esc, then Yes to leave
            self.assertEqual(t.wait_exit(), 0)
            for name in SNAPSHOTS:
                self.assertFalse(os.path.exists(os.path.join(directory, name)), name)
            before, after = t.modes_before_after()
            self.assertEqual(before, after)
            self.assertFalse(t.alternate_on())
            self.assertTrue(t.cursor_visible())
            t.close()

    def test_a_calculator_of_ones_own_gets_the_terminal_modes_as_found(self):
        # A #! script in BALORNIX.EXE's place notes the modes it is given
        # and leaves the title in view while it runs.
        directory, _ = self.product()
        calculator = os.path.join(directory, "BALORNIX.EXE")
        with open(calculator, "w") as f:
            f.write("#!/bin/sh\nstty -g > modes.part && mv modes.part modes\n"
                    "while [ ! -e done ]; do sleep 0.05; done\n")
        os.chmod(calculator, 0o755)
        t = self.start(directory)
        t.send_keys("Enter")
        modes = os.path.join(directory, "modes")
        t.wait_for(lambda s: os.path.exists(modes), what="the calculator's modes")
        t.wait_for_text(TITLE, row=12)  # the page kept
        self.assertFalse(t.mouse_on())
        self.assertTrue(t.cursor_visible())
        open(os.path.join(directory, "done"), "w").close()
        self.assertEqual(t.wait_exit(), 0)
        before, _ = t.modes_before_after()
        with open(modes) as f:
            self.assertEqual(f.read().strip(), before)

    def test_the_wipes_sweep_from_the_middle_outward_where_one_can_see_them(self):
        directory, _ = self.product()
        t = self.start(directory)

        def seen_while(done):
            """The screens seen until `done` (a screen) is true."""
            screens = []
            deadline = time.monotonic() + 10
            while time.monotonic() < deadline:
                screens.append(t.screen())
                if done(screens[-1]):
                    return screens
            self.fail("the wipe did not end")

        shade = "\u2591"
        t.send_keys("Esc")
        covering = seen_while(lambda s: s.cell(25, 31).char == "." and s.cell(25, 31).blink)
        # The middle covered while the edges still show the title screen.
        self.assertTrue(any(s.cell(12, 40).char == shade and s.cell(12, 3).char != shade
                            for s in covering))
        t.send_keys("x")
        revealing = seen_while(lambda s: s.cell(12, 1).pc_bg != CYAN)
        # The saved screen (not cyan) back in the middle, the notes' cyan
        # rows still at the edges.
        self.assertTrue(any(s.cell(12, 40).pc_bg != CYAN and s.cell(12, 1).pc_bg == CYAN
                            for s in revealing))
        self.assertEqual(t.wait_exit(), 0)

    # The title's timing (phrases every three seconds, the last minute, the
    # calculator at 82 s, Ctrl+L only in that minute) is tested on the
    # simulated clock; here the real program walks it at once: any other
    # key cuts a wait short, so eight keys pass the first second's and the
    # seven phrases' waits, and the Ctrl+L after them lands in the last minute.
    @harness.takes(12)
    def test_keys_walk_the_phrases_to_the_last_minute_where_ctrl_l_is_the_credit(self):
        # Without COMSPEC the system's shell runs RESTFONT.COM.
        directory, _ = self.product()
        t = self.start(directory)
        t.wait_for_text("<press ENTER to continue, ESC to exit>", row=24)
        started = time.monotonic()
        t.send_keys(*["x"] * 8)
        time.sleep(0.5)
        t.send_keys("C-l")
        t.wait_for_text("Thursday 17 March 1994", timeout=5)
        self.assertLess(time.monotonic() - started, 10)
        self.expect_closing(t, directory, logged=False)

    def expect_error_stop(self, t, directory, message, page_text):
        """The report below what the page showed when the program stopped,
        both left on the user's screen."""
        self.assertNotEqual(t.wait_exit(), 0)
        t.wait_for_text(message)
        screen = t.screen()
        shown = screen.find(page_text)
        self.assertIsNotNone(shown, screen.text())
        self.assertLess(shown[0], screen.find(message)[0], screen.text())
        self.snapshots(directory)  # left on disk
        before, after = t.modes_before_after()
        self.assertEqual(before, after)
        self.assertFalse(t.alternate_on())

    def test_a_calculator_that_cannot_start_stops_with_its_name(self):
        def directory_instead(path):
            os.remove(path)
            os.mkdir(path)
        cases = [
            (directory_instead, "Path/File access error (BALORNIX.EXE)"),
            (lambda path: open(path, "w").close(), "Not an executable program (BALORNIX.EXE)"),
            (lambda path: os.chmod(path, 0o644), "Permission denied"),
        ]
        for spoil, message in cases:
            with self.subTest(message):
                directory, _ = self.product()
                spoil(os.path.join(directory, "BALORNIX.EXE"))
                t = self.start(directory)
                t.send_keys("Enter")
                self.expect_error_stop(t, directory, message, TITLE)
                t.close()

    def test_an_interpreter_that_cannot_start_stops_the_closing(self):
        directory, _ = self.product()
        t = self.start(directory, env={"COMSPEC": directory})
        t.send_keys("Esc")
        self.expect_error_stop(t, directory, directory, TITLE)

    def test_missing_notes_stop_the_closing_with_the_cover_left(self):
        directory, _ = self.product()
        os.remove(os.path.join(directory, "COMMENT.DOC"))
        t = self.start(directory)
        t.send_keys("Esc")
        self.expect_error_stop(t, directory, "portalix: File not found (COMMENT.DOC)",
                               "\u2591" * 80)

    def test_an_empty_comspec_counts_as_none(self):
        directory, _ = self.product()
        t = self.start(directory, env={"COMSPEC": ""})
        t.send_keys("Esc")
        self.expect_closing(t, directory, logged=False)


if __name__ == "__main__":
    harness.main()
