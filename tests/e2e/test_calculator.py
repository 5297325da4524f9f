"""The calculator in a real terminal: started by the hand-over from the
title screen, in the same process, a molar mass and a balance worked through
the keyboard with subscripts shown as such, and the terminal as it was
after Leave."""

import os

import harness
from harness import TerminalTest

TITLE = "[Z Y N T H A R]"
BAND = "BALORNIX  \u2500  Chemistry calculator"


class Calculator(TerminalTest):
    def test_from_the_title_to_a_mass_and_a_balance_and_out(self):
        directory = harness.product_copy()
        t = self.terminal(cwd=directory)
        t.start(["sh", "-c", "echo $$ > pid; exec ./portalix"])
        t.wait_for_text(TITLE, row=12)
        with open(os.path.join(directory, "pid")) as f:
            pid = f.read().strip()
        t.send_keys("Enter")
        t.wait_for_text(BAND, row=1)
        # The calculator took the launcher's place: same process, new program.
        self.assertEqual(os.path.realpath("/proc/%s/exe" % pid),
                         os.path.realpath(os.path.join(directory, "BALORNIX.EXE")))

        t.send_keys("Enter")  # Molecular mass, the first task
        t.wait_for_text("[Formula or equation]")
        t.send_keys("CuSO4.5H2O", "Enter")
        # Cu 63.546 + S 32.06 + 9 O 15.999 + 10 H 1.008, to the decimals of S.
        t.wait_for_text("Molar mass    249.68 g/mol")
        t.wait_for_text("CuSO\u2084\u00b75H\u2082O")

        t.send_keys("Esc", "Down", "Enter")  # back to the menu, Balance
        t.wait_for_text("[Equation]")
        t.send_keys("Fe + O2 -> Fe2O3", "Enter")
        t.wait_for_text("4Fe + 3O\u2082 \u2192 2Fe\u2082O\u2083")

        t.send_keys("Esc", "Esc")  # the menu, then Leave
        t.wait_for_text("Leave the calculator?")
        t.send_keys("y", "Enter")
        self.assertEqual(t.wait_exit(), 0)
        before, after = t.modes_before_after()
        self.assertEqual(before, after)
        self.assertFalse(t.alternate_on())
        self.assertFalse(t.mouse_on())
        self.assertTrue(t.cursor_visible())
        # The user's screen went back from the snapshot files, which went.
        for name in ("VXOVXOVX.SCR", "VXOVXOVX.CUR"):
            self.assertFalse(os.path.exists(os.path.join(directory, name)), name)

    def test_an_empirical_formula_and_a_reacting_mass_with_their_working(self):
        directory = harness.product_copy()
        t = self.terminal(cwd=directory)
        t.start(["./portalix"])
        t.wait_for_text(TITLE, row=12)
        t.send_keys("Enter")
        t.wait_for_text(BAND, row=1)

        t.send_keys("E", "Enter")  # the first letter finds the task
        t.wait_for_text("[Amounts: C=40.00% H=6.71% O=53.29%")
        t.send_keys("C=40.00% H=6.71% O=53.29%", "Tab", "180.16", "Enter")
        # C 40.00 / 12.011, H 6.71 / 1.008, O 53.29 / 15.999 are 1 : 2 : 1;
        # CH2O is 30.03 g/mol, a sixth of 180.16.
        t.wait_for_text("Empirical formula   CH\u2082O   (30.03 g/mol)")
        t.wait_for_text("Molecular formula   C\u2086H\u2081\u2082O\u2086")
        t.wait_for_text("n(C) = 40.00 g \u00f7 12.011 g/mol = 3.330 mol")
        t.send_keys("PgDn")
        t.wait_for_text("6.00; molecular formula (CH2O) x 6 = C6H12O6")

        t.send_keys("Esc", "R", "Enter")  # back to the menu, Reacting masses
        t.wait_for_text("[Equation]")
        t.send_keys("CaCO3 -> CaO + CO2", "Enter", "CaCO3=10.0g", "Enter")
        # 10.0 g / 100.09 g/mol = 0.09991 mol of CaO, x 56.08 g/mol = 5.60 g.
        t.wait_for_text("given g  reacts g   left g")
        t.wait_for_text("n = m / M = 10.0 g \u00f7 100.09 g/mol = 0.09991 mol")
        t.send_keys("PgDn")
        t.wait_for_text("m(CaO) = 0.09991 mol x 56.08 g/mol = 5.60 g")

        t.send_keys("Esc", "Esc")  # the menu, then Leave
        t.wait_for_text("Leave the calculator?")
        t.send_keys("y", "Enter")
        self.assertEqual(t.wait_exit(), 0)
        for name in ("VXOVXOVX.SCR", "VXOVXOVX.CUR"):
            self.assertFalse(os.path.exists(os.path.join(directory, name)), name)
        before, after = t.modes_before_after()
        self.assertEqual(before, after)
        self.assertFalse(t.alternate_on())
        self.assertTrue(t.cursor_visible())

    def test_at_80x24_a_paste_too_long_is_refused_and_the_fields_move_with_tab(self):
        t = self.terminal(cwd=harness.product_dir(), height=24)
        t.start(["./balornix"])
        t.wait_for_text("Molecular mass")
        self.assertIsNone(t.screen().find("too small"))
        t.send_keys("P", "Enter")  # Percentage composition: a formula of 4096 at most
        t.wait_for_text("[Formula]")
        t.send_bytes("H" * 5000 + "\r")
        t.wait_for_text("too long: this field holds at most 4096 characters")
        self.assertIsNone(t.screen().find("HHHH"))  # the field as before: empty
        # Tab to the sample, Shift+Tab back to the formula; Enter works it out
        # with the part left empty: 18.015 g/mol, 11.19 % hydrogen.
        t.send_keys("Tab", "2mol", "BTab", "H2O", "Enter")
        t.wait_for_text("Sample: 36.0 g")
        # The Empirical formula screen's frames stand whole on 80 columns:
        # the caption's frame closes in the last column but one, and the
        # row below begins with its side, nothing run on into it.
        t.send_keys("Esc", "E", "Enter")
        row = t.wait_for(lambda s: next((r for r in range(1, 25)
                                         if "[Amounts: C=40.00%" in s.row_text(r)), None),
                         what="the empirical screen")
        self.assertEqual(t.row_text(row)[78:], "\u2510 ")
        self.assertEqual(t.row_text(row + 1)[:2], " \u2502")
        self.assertEqual(t.row_text(row + 2)[78:], "\u2518 ")
        t.send_keys("Esc", "Esc")
        t.wait_for_text("Leave the calculator?")
        t.send_keys("y", "Enter")
        self.assertEqual(t.wait_exit(), 0)
        before, after = t.modes_before_after()
        self.assertEqual(before, after)

    def test_started_by_hand_it_leaves_the_terminal_as_it_was(self):
        t = self.terminal(cwd=harness.product_dir())
        t.start(["./balornix"])
        t.wait_for_text(BAND, row=1)
        t.send_keys("Esc")
        t.wait_for_text("Leave the calculator?")
        t.send_keys("n", "Enter")  # No: the menu is back
        t.wait_for_text("Percentage composition")
        t.send_keys("Esc", "y", "Enter")
        self.assertEqual(t.wait_exit(), 0)
        before, after = t.modes_before_after()
        self.assertEqual(before, after)
        self.assertFalse(t.alternate_on())
        self.assertTrue(t.cursor_visible())

    def test_on_the_linux_console_leave_clears_the_page_and_the_prompt_is_at_the_top(self):
        # TERM=linux has no second screen: what the calculator drew would
        # stay, with the shell's prompt in the middle of it.
        t = self.terminal(cwd=harness.product_dir(), term="linux")
        t.start("./balornix; printf 'PROMPT>'")
        t.wait_for_text(BAND, row=1)
        t.send_keys("Esc")
        t.wait_for_text("Leave the calculator?")
        t.send_keys("y", "Enter")
        self.assertEqual(t.wait_exit(), 0)
        t.wait_for_text("PROMPT>", row=1)
        rows = t.screen().text().split("\n")
        self.assertTrue(rows[0].startswith("PROMPT>"), rows[0])
        self.assertEqual([r for r in rows[1:] if r.strip()], [])
        self.assertEqual(t.cursor_position(), (1, len("PROMPT>") + 1))

    def test_where_the_locale_is_not_utf8_the_hill_formula_keeps_its_counts_apart(self):
        # LANG=C: the loaded subscripts show as plain digits, where CuH10O9S
        # would read as H1009.
        t = self.terminal(cwd=harness.product_dir(), env={"LANG": "C"})
        t.start(["./balornix"])
        t.send_keys("Enter")  # Molecular mass, the first task
        t.wait_for_text("[Formula or equation]")
        t.send_keys("CuSO4.5H2O", "Enter")
        t.wait_for_text("Molar mass    249.68 g/mol")
        t.wait_for_text("Hill formula  Cu H10 O9 S ")
        self.assertNotIn("CuH10O9S", t.screen().text())
        t.send_keys("Esc", "Esc")
        t.wait_for_text("Leave the calculator?")
        t.send_keys("y", "Enter")
        self.assertEqual(t.wait_exit(), 0)


if __name__ == "__main__":
    harness.main()
