"""pxbox in a real terminal: the answer on standard output, the exit status,
keys and mouse, and the terminal left as it was."""

import harness
from harness import TerminalTest, product

ITEMS = ["Item %02d" % k for k in range(1, 21)]


class PxboxTest(TerminalTest):
    def run_box(self, args):
        t = self.terminal()
        t.start([product("pxbox"), *args], capture_stdout=True)
        return t

    def finish(self, t):
        status = t.wait_exit()
        before, after = t.modes_before_after()
        self.assertEqual(before, after)
        self.assertFalse(t.alternate_on())
        self.assertFalse(t.mouse_on())
        return status, t.stdout()

    def highlighted(self, t, text):
        row, col = t.screen().find(text)
        cell = t.screen().cell(row, col)
        return (cell.pc_fg, cell.pc_bg) == (3, 0)  # the default list colours swapped

    def test_list_five_downs_scroll_and_enter_chooses_the_sixth(self):
        t = self.run_box(["list", "--title", "Pick", "--page", "5", *ITEMS])
        t.wait_for_text("Item 05")
        t.send_keys(*["Down"] * 5, delay=0.05)
        t.wait_for_text("Item 06")
        t.send_keys("Enter")
        self.assertEqual(self.finish(t), (0, "6\n"))

    def test_list_click_on_an_item_then_again_chooses_it(self):
        t = self.run_box(["list", "--page", "5", *ITEMS])
        t.wait_for_text("Item 05")
        t.wait_for(lambda s: t.mouse_on(), what="mouse reporting")
        row, col = t.screen().find("Item 03")
        t.click(row, col + 2)
        t.wait_for(lambda s: self.highlighted(t, "Item 03"), what="item 3 highlighted")
        t.click(row, col + 2)
        self.assertEqual(self.finish(t), (0, "3\n"))

    def test_list_esc_cancels(self):
        t = self.run_box(["list", "one", "two"])
        t.wait_for_text("two")
        t.send_keys("Esc")
        self.assertEqual(self.finish(t), (1, "-1\n"))

    def test_choice_right_and_enter_prints_one(self):
        t = self.run_box(["choice", "--title", "Quit", "Save the changes?"])
        t.wait_for_text("Save the changes?")
        t.send_keys("Right", delay=0.05)
        t.send_keys("Enter")
        self.assertEqual(self.finish(t), (0, "1\n"))

    def test_choice_esc_prints_minus_one(self):
        t = self.run_box(["choice", "Save the changes?"])
        t.wait_for_text("Save the changes?")
        t.send_keys("Esc")
        self.assertEqual(self.finish(t), (1, "-1\n"))

    def test_bad_arguments_leave_the_terminal_alone(self):
        t = self.terminal()
        t.start("%s list --page x a 2>&1" % product("pxbox"), capture_stdout=True)
        self.assertEqual(t.wait_exit(), 2)
        self.assertIn("--page: 'x' is not a whole number", t.stdout())
        self.assertNotIn(b"\x1b[?1049h", t.raw_output())

    def test_an_answer_that_cannot_be_written_is_no_answer(self):
        t = self.terminal()
        errors = t.results + "/errors"
        t.start("%s list one two >/dev/full 2>%s" % (product("pxbox"), errors))
        t.wait_for_text("two")
        t.send_keys("Enter")
        self.assertEqual(t.wait_exit(), 3)
        with open(errors) as f:
            self.assertTrue(f.read().startswith("pxbox: the answer could not be written: "))


if __name__ == "__main__":
    harness.main()
