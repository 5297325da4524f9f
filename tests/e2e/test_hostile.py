"""Hostile files and surroundings that only the real programs show: notes
files of 100 MB, a window resized over and over while the title window
grows, pxbox without a terminal."""

import os
import random
import subprocess

import harness
from harness import TerminalTest, product

TITLE_PROMPT = "<press ENTER to continue, ESC to exit>"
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


if __name__ == "__main__":
    harness.main()
