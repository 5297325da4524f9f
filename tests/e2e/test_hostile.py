"""Hostile files and surroundings that only the real programs show: notes
files of 100 MB, a window resized over and over while the title window
grows, pxbox without a terminal, links, pipes and devices planted at the
product's file names, two runs in one directory."""

import os
import random
import subprocess

import harness
from harness import TerminalTest, product

TITLE_PROMPT = "<press ENTER to continue, ESC to exit>"
CALCULATOR = "BALORNIX  \u2500  Chemistry calculator"
SNAPSHOTS = ("VXOVXOVX.SCR", "VXOVXOVX.CUR")
IN_USE = "portalix: Another portalix or its calculator is running in this directory"
CLOSING_PROMPT = ".. press any key .."
HUGE = 100 * 1000 * 1000
# Far above the moment it takes, to tell a hang from a slow machine.
PROMPTLY = 20


def huge_lines():
    line = b"A note line of the product, one of very many, all of them alike." + b"\r\n"
    return line * (HUGE // len(line)) + b"The last line.\r\n\x1a", "The last line."


def huge_without_line_ends():
    return b"0123456789" * (HUGE // 10), "0123456789" * 8


def binary():
    # Every code but the end-of-text mark, which would end it at once.
    data = random.Random(6).randbytes(1000 * 1000).replace(b"\x1a", b"\x00")
    return data, None


class Hostile(TerminalTest):
    def test_huge_or_binary_notes_reach_the_prompt_promptly(self):
        for make in (huge_lines, huge_without_line_ends, binary):
            with self.subTest(make.__name__):
                directory = harness.product_copy()
                notes, last_row = make()
                with open(os.path.join(directory, "COMMENT.DOC"), "wb") as f:
                    f.write(notes)
                t = self.terminal(cwd=directory)
                t.start([product("portalix")])
                t.wait_for_text(TITLE_PROMPT, row=24)
                t.send_keys("Esc")
                t.wait_for_text(CLOSING_PROMPT, row=25, col=31, timeout=PROMPTLY)
                if last_row is not None:
                    self.assertEqual(t.row_text(23).rstrip(), last_row)
                t.send_keys("x")
                self.assertEqual(t.wait_exit(), 0)
                before, after = t.modes_before_after()
                self.assertEqual(before, after)
                t.close()

    def test_window_resized_over_and_over_while_the_title_grows(self):
        def title_screen(resizes):
            t = self.terminal(cwd=harness.product_copy())
            t.start([product("portalix")])
            sizes = random.Random(3)
            for _ in range(resizes):
                t.resize(sizes.randint(20, 120), sizes.randint(5, 40))
            t.resize(80, 25)
            t.wait_for_text(TITLE_PROMPT, row=24)
            return t
        calm = title_screen(0).screen()
        t = title_screen(60)
        screen = t.screen()
        for row in range(1, 26):
            self.assertEqual(screen.row_text(row), calm.row_text(row), row)
        t.send_keys("Esc")
        t.wait_for_text(CLOSING_PROMPT, row=25, col=31)
        t.send_keys("x")
        self.assertEqual(t.wait_exit(), 0)
        before, after = t.modes_before_after()
        self.assertEqual(before, after)

    def test_pxbox_without_a_terminal_says_so(self):
        result = subprocess.run([product("pxbox"), "list", "one", "two"],
                                stdin=subprocess.DEVNULL, capture_output=True, text=True,
                                start_new_session=True, timeout=10)
        self.assertEqual(result.returncode, 3)
        self.assertEqual(result.stdout, "")
        self.assertTrue(result.stderr.startswith("pxbox: no terminal: "), result.stderr)
        self.assertEqual(result.stderr.count("\n"), 1)


class Planted(TerminalTest):
    def start(self, directory):
        t = self.terminal(cwd=directory)
        t.start([product("portalix")])
        return t

    def close_from_title(self, t):
        t.wait_for_text(TITLE_PROMPT, row=24)
        t.send_keys("Esc")
        t.wait_for_text(CLOSING_PROMPT, row=25, col=31, timeout=PROMPTLY)
        t.send_keys("x")
        self.assertEqual(t.wait_exit(), 0)
        before, after = t.modes_before_after()
        self.assertEqual(before, after)

    def snapshots(self, directory):
        result = {}
        for name in SNAPSHOTS:
            with open(os.path.join(directory, name), "rb") as f:
                result[name] = f.read()
        return result

    def test_a_hard_link_at_the_scratch_name_leaves_the_linked_file_alone(self):
        directory = harness.product_copy()
        theirs = os.path.join(harness.scratch_dir(), "THEIRS.TXT")
        with open(theirs, "w") as f:
            f.write("their own text\n")
        os.link(theirs, os.path.join(directory, "ZSXAQ852.VXO"))
        self.close_from_title(self.start(directory))
        with open(theirs) as f:
            self.assertEqual(f.read(), "their own text\n")
        self.assertFalse(os.path.exists(os.path.join(directory, "ZSXAQ852.VXO")))

    def test_pipes_and_devices_at_the_names_stop_promptly_with_the_name(self):
        def pipe(path):
            os.mkfifo(path)

        def endless(path):
            os.symlink("/dev/zero", path)

        cases = [
            ("VXOVXOVX.SCR", pipe, None),
            ("VXOVXOVX.CUR", pipe, None),
            ("COMMENT.DOC", pipe, "Esc"),
            ("COMMENT.DOC", endless, "Esc"),
            ("BALORNIX.EXE", pipe, "Enter"),
        ]
        for name, plant, key in cases:
            with self.subTest(name=name, plant=plant.__name__):
                directory = harness.product_copy()
                path = os.path.join(directory, name)
                if os.path.exists(path):
                    os.remove(path)
                plant(path)
                t = self.start(directory)
                if key:
                    t.wait_for_text(TITLE_PROMPT, row=24)
                    t.send_keys(key)
                self.assertEqual(t.wait_exit(timeout=PROMPTLY), 1)
                t.wait_for_text("portalix: Path/File access error (%s)" % name)
                before, after = t.modes_before_after()
                self.assertEqual(before, after)
                self.assertFalse(t.alternate_on())
                self.assertTrue(os.path.lexists(path) and not os.path.isfile(path))
                t.close()

    def test_a_link_planted_at_the_screen_snapshot_is_not_read(self):
        directory = harness.product_copy()
        t = self.start(directory)
        t.wait_for_text(TITLE_PROMPT, row=24)
        outside = os.path.join(harness.scratch_dir(), "OUTSIDE.SCR")
        path = os.path.join(directory, "VXOVXOVX.SCR")
        os.rename(path, outside)
        os.symlink(outside, path)
        t.send_keys("Esc")
        self.assertEqual(t.wait_exit(timeout=PROMPTLY), 1)
        t.wait_for_text("portalix: Path/File access error (VXOVXOVX.SCR)")
        self.assertTrue(os.path.islink(path))
        self.assertTrue(os.path.exists(os.path.join(directory, "VXOVXOVX.CUR")))

    def test_a_second_portalix_in_the_directory_is_refused(self):
        directory = harness.product_copy()
        first = self.start(directory)
        first.wait_for_text(TITLE_PROMPT, row=24)
        kept = self.snapshots(directory)

        def refused():
            second = self.start(directory)
            self.assertEqual(second.wait_exit(), 1)
            second.wait_for_text(IN_USE)
            before, after = second.modes_before_after()
            self.assertEqual(before, after)
            second.close()
            self.assertEqual(self.snapshots(directory), kept)
            self.assertFalse(os.path.exists(os.path.join(directory, "ZSXAQ852.VXO")))

        refused()
        # The first closes as ever: the snapshots restore its screen and go.
        first.send_keys("Esc")
        first.wait_for_text(CLOSING_PROMPT, row=25, col=31, timeout=PROMPTLY)
        first.send_keys("x")
        self.assertEqual(first.wait_exit(), 0)
        for name in SNAPSHOTS:
            self.assertFalse(os.path.exists(os.path.join(directory, name)), name)

        # The calculator started in a run's place keeps the directory.
        third = self.start(directory)
        third.wait_for_text(TITLE_PROMPT, row=24)
        kept = self.snapshots(directory)
        third.send_keys("Enter")
        third.wait_for_text(CALCULATOR, row=1)
        refused()
        third.send_keys("Esc", "y", "Enter")  # the menu's Esc, then Yes to leave
        self.assertEqual(third.wait_exit(), 0)
        # Free again once the calculator has ended.
        self.close_from_title(self.start(directory))


if __name__ == "__main__":
    harness.main()
