"""The page on terminals of other sizes: pxbox on any terminal its box fits,
the backdrop and a centred page on a larger one, nothing typed while the box
or the calculator is not in view taken as an answer, a click beyond the page
outside every window; portalix centred in black."""

import time

import harness
from harness import TerminalTest, product

ITEMS = ["Item %02d" % k for k in range(1, 21)]
CALCULATOR_BAND = "BALORNIX  \u2500  Chemistry calculator"


class PageGeometryTest(TerminalTest):
    def box(self, width, height, args):
        t = self.terminal(width=width, height=height)
        t.start([product("pxbox"), *args], capture_stdout=True)
        return t

    def answer(self, t):
        return t.wait_exit(), t.stdout()

    def test_a_choice_on_an_80x24_terminal(self):
        t = self.box(80, 24, ["choice", "Go on?"])
        t.wait_for_text("Go on?")
        t.send_keys("Enter")
        self.assertEqual(self.answer(t), (0, "0\n"))

    def test_a_larger_terminal_gets_the_backdrop_and_the_page_centred(self):
        small = self.box(80, 25, ["list", "--page", "5", *ITEMS])
        at = small.wait_for_text("Item 01")
        large = self.box(160, 50, ["list", "--page", "5", *ITEMS])
        large.wait_for_text("Item 01")
        self.assertEqual(large.screen().find("Item 01"), (at[0] + 12, at[1] + 40))
        screen = large.screen()
        for row, col in [(1, 1), (1, 160), (50, 1), (50, 160), (25, 20), (25, 140)]:
            self.assertEqual(screen.cell(row, col).pc_bg, 1, (row, col))

    def test_nothing_typed_while_the_box_is_not_in_view_answers_it(self):
        # The box comes into view unanswered, even when the terminal grows in
        # the very instant after the key; the key was refused with a bell.
        for size, args in [((20, 6), ["choice", "Delete everything?"]),
                           ((60, 20), ["choice", "x" * 70])]:
            with self.subTest(size=size):
                t = self.box(*size, args)
                t.wait_for_text("Terminal too small")
                bells = t.bell_count()
                t.send_keys("Enter")
                t.resize(80, 25)
                t.wait_for_text(args[1][:20])
                time.sleep(0.5)
                self.assertIsNone(t.exit_status(), "an answer from a box not in view")
                self.assertGreater(t.bell_count(), bells)
                t.send_keys("Right", "Enter")
                self.assertEqual(self.answer(t), (1, "1\n"))

    def test_nothing_typed_while_the_calculator_is_not_in_view_reaches_it(self):
        t = self.terminal(width=60, height=20, cwd=harness.product_dir())
        t.start(["./balornix"])
        t.wait_for_text("Terminal too small")
        t.send_keys("Enter")  # on the menu: the first task
        time.sleep(0.3)
        t.resize(80, 25)
        t.wait_for_text(CALCULATOR_BAND, row=1)
        time.sleep(0.5)
        self.assertNotIn("[Formula or equation]", t.screen().text())
        t.send_keys("Enter")
        t.wait_for_text("[Formula or equation]")

    def test_a_click_beyond_the_page_cancels_a_list(self):
        # The list's lower frame on the page's last row, where a click
        # pages through it.
        t = self.box(100, 30, ["list", "--page", "5", "--placement", "17:30", *ITEMS])
        row, col = t.wait_for_text("Item 01")
        t.wait_for(lambda s: t.mouse_on(), what="mouse reporting")
        t.click(30, col + 2)  # two rows below the page
        self.assertEqual(self.answer(t), (255, "-1\n"))  # cancelled

    def test_portalix_is_centred_in_black_on_a_larger_terminal(self):
        t = self.terminal(width=100, height=31, cwd=harness.product_copy())
        t.start([product("portalix")])
        # The prompt of row 24, column 29, three rows and ten columns in.
        t.wait_for_text("<press ENTER to continue, ESC to exit>", row=27, col=39)
        screen = t.screen()
        for row in range(1, 32):
            for col in [1, 10, 91, 100]:
                cell = screen.cell(row, col)
                self.assertEqual((cell.char, cell.pc_bg), (" ", 0), (row, col))
        self.assertEqual(screen.row_text(1).strip(), "")
        self.assertEqual(screen.row_text(31).strip(), "")


if __name__ == "__main__":
    harness.main()
