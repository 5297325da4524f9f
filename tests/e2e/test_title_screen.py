"""The title screen of portalix in a real terminal: its cells and colours,
the walk of blinking phrases, and the refusal on a terminal without colour."""

import os
import time
import unittest

import harness
from harness import Terminal, product, product_copy

PROMPT = "<press ENTER to continue, ESC to exit>"
SORRY = "Sorry, a VGA or 256K EGA card is required."
BLUE, RED, GREY, YELLOW, BLACK = 1, 4, 7, 14, 0


class TitleScreen(unittest.TestCase):
    def test_finished_title_screen_and_a_blinking_phrase(self):
        with Terminal(cwd=product_copy()) as t:
            t.start([product("portalix")])
            t.wait_for_text(PROMPT, row=24, col=29)
            # The walk starts after a second: "Molecular Masses" blinks green.
            t.wait_for(lambda s: s.cell(13, 23).blink, what="the first phrase blinking")
            s = t.screen()

            phrase = s.cell(13, 23)
            self.assertEqual(s.row_text(13)[22:38], "Molecular Masses")
            self.assertEqual((phrase.pc_fg, phrase.pc_bg), (2, RED))
            self.assertFalse(s.cell(13, 12).blink)

            for row, col in ((10, 1), (11, 40), (18, 5), (25, 1), (25, 80), (20, 75)):
                self.assertEqual(s.cell(row, col).char, " ", (row, col))

            # The red title window: frame on rows 12 and 24, columns 9 and 71.
            corners = {(12, 9): "╓", (12, 71): "╖", (24, 9): "╙", (24, 71): "╜"}
            for (row, col), char in corners.items():
                self.assertEqual(s.cell(row, col).char, char, (row, col))
                self.assertEqual(s.cell(row, col).pc_bg, RED, (row, col))
            self.assertEqual(s.cell(18, 9).char, "║")
            self.assertEqual(s.cell(12, 40).pc_fg, BLACK)
            self.assertEqual(s.row_text(12)[31:46], "[Z Y N T H A R]")

            # The two bands on rows 1 to 9.
            self.assertEqual(s.row_text(1), "▄" * 80)
            self.assertEqual(s.row_text(3).strip(), "Q U A N T I V O R E X")
            self.assertEqual(s.row_text(3).index("Q"), 30)
            self.assertEqual(s.row_text(4), "▄" * 80)
            self.assertTrue(s.row_text(6).strip().startswith("Release"))
            self.assertEqual(s.row_text(8), "▀" * 80)
            self.assertEqual(s.row_text(9), "═" * 80)
            self.assertEqual(s.cell(1, 40).pc_bg, GREY)
            self.assertEqual(s.cell(9, 40).pc_fg, BLUE)

            # Feature lines yellow on red, the prompt black on red.
            self.assertTrue(s.row_text(14)[11:].startswith("all the chemical items"))
            self.assertEqual((s.cell(14, 12).pc_fg, s.cell(14, 12).pc_bg), (YELLOW, RED))
            self.assertTrue(s.row_text(22)[11:].startswith("(works with VGA"))
            self.assertEqual((s.cell(24, 29).pc_fg, s.cell(24, 29).pc_bg), (BLACK, RED))

            # The walk moves on: the first phrase stops blinking, the next starts.
            t.wait_for(lambda s: s.cell(16, 23).blink and not s.cell(13, 23).blink,
                       what="the second phrase blinking", timeout=6)
            self.assertEqual(t.screen().cell(13, 23).pc_fg, YELLOW)


    # tmux's capture carries the colours of one line on into the next until
    # they change, but the screen parser starts every line in the default
    # colours, so cells whose colours were set on an earlier line read as
    # default ones.  These checks wait for the parser to keep them.
    def test_background_and_band_colours(self):
        with Terminal(cwd=product_copy()) as t:
            t.start([product("portalix")])
            t.wait_for_text(PROMPT, row=24, col=29)
            s = t.screen()
            for row, col in ((10, 1), (11, 40), (18, 5), (18, 8), (18, 72), (25, 1), (25, 80)):
                self.assertEqual(s.cell(row, col).pc_bg, BLUE, (row, col))
            for row in range(1, 9):
                self.assertEqual(s.cell(row, 40).pc_bg, GREY, row)


class Refusal(unittest.TestCase):
    def test_terminal_without_colour_is_refused_and_a_key_ends_the_wait(self):
        directory = product_copy()
        with Terminal(cwd=directory, term="vt100") as t:
            t.start([product("portalix")])
            t.wait_for_text(SORRY, row=1, col=1)
            shown = time.monotonic()
            time.sleep(0.5)
            self.assertIsNone(t.exit_status())
            t.send_keys("x")
            self.assertEqual(t.wait_exit(timeout=5), 0)
            # Well inside the nine seconds the refusal waits without a key.
            self.assertLess(time.monotonic() - shown, 6)
            self.assertEqual(t.screen().row_text(1).rstrip(), SORRY)
        for name in ("VXOVXOVX.SCR", "VXOVXOVX.CUR"):
            self.assertTrue(os.path.exists(os.path.join(directory, name)), name)


if __name__ == "__main__":
    harness.main()
