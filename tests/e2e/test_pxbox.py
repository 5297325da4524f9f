"""pxbox in a real terminal: the answer on standard output, the exit status,
keys and mouse, and the terminal left as it was."""

import os
import re
import shlex
import subprocess
import time
from dataclasses import dataclass, field

import harness
from harness import TerminalTest, product

ITEMS = ["Item %02d" % k for k in range(1, 21)]
HOSTS = ["web", "The web server", "db", "The database", "mail", "The mail relay"]


def pxbox(*args):
    return shlex.join([product("pxbox"), *args])


@dataclass
class Row:
    """One run: in a terminal of `size` with `term`, `command` (a shell
    line) shows `ready`; `keys` are typed; the program prints `stdout` and
    ends with `status`.  `selected`, when given, is the text of the item that
    must stand out from `plain`, another item, before the keys are typed."""
    name: str
    command: str
    ready: str
    keys: list
    stdout: str
    status: int
    selected: str = None
    plain: str = None
    size: tuple = (80, 25)
    term: str = None
    frame_whole: bool = False  # the scroll marks inside the frame
    backdrop: bool = False  # the backdrop reaches every corner of the terminal
    env: dict = field(default_factory=dict)
    absent: str = None  # a text never sent to the terminal


ROWS = [
    Row("choice left", pxbox("choice", "Save the changes?"), "Save the changes?",
        ["Enter"], "0\n", 0),
    Row("choice right", pxbox("choice", "Save the changes?"), "Save the changes?",
        ["Right", "Enter"], "1\n", 1),
    Row("choice Tab and Space", pxbox("choice", "Save the changes?"), "Save the changes?",
        ["Tab", "Space"], "1\n", 1),
    Row("choice Esc", pxbox("choice", "Save the changes?"), "Save the changes?",
        ["Esc"], "-1\n", 255),
    Row("choice long line wrapped", pxbox("choice", "word " * 30), "word word",
        ["Enter"], "0\n", 0),
    Row("list Down and Enter", pxbox("list", "--page", "5", *ITEMS), "Item 05",
        ["Down", "Enter"], "2\n", 0, selected="Item 01", plain="Item 02"),
    Row("list Esc", pxbox("list", "one", "two"), "two", ["Esc"], "-1\n", 255),
    Row("list --print text", pxbox("list", "--print", "text", "Hydrogen", "Hélium"), "Hydrogen",
        ["Down", "Enter"], "Hélium\n", 0),
    Row("list --file - and --default",
        "printf 'Hydrogen\\nHelium\\nLithium\\n' | " + pxbox("list", "--file", "-", "--default",
                                                              "Helium", "--print", "text"),
        "Lithium", ["Enter"], "Helium\n", 0, selected="Helium", plain="Lithium"),
    # A remembered choice no longer there: the first item, status 0.
    Row("list --default no item reads",
        pxbox("list", "--print", "text", "--default", "Neon", "Hydrogen", "Helium") +
        " 2>/dev/null", "Helium", ["Enter"], "Hydrogen\n", 0, selected="Hydrogen",
        plain="Helium"),
    # Items from streams with no size: a process substitution, /dev/stdin
    # from a pipe, a FIFO; a file over 64 MiB with --max-input raised.
    Row("list --file <(...)",
        "bash -c %s" % shlex.quote(pxbox("list", "--print", "text", "--file") +
                                   " <(printf 'Hydrogen\\nHelium\\n')"),
        "Helium", ["Down", "Enter"], "Helium\n", 0),
    Row("list --file /dev/stdin from a pipe",
        "printf 'Hydrogen\\nHelium\\n' | " + pxbox("list", "--print", "text", "--file",
                                                   "/dev/stdin"),
        "Helium", ["Down", "Enter"], "Helium\n", 0),
    Row("list --file FIFO",
        "mkfifo items && (printf 'Hydrogen\\nHelium\\n' > items &) && " +
        pxbox("list", "--print", "text", "--file", "items"),
        "Helium", ["Down", "Enter"], "Helium\n", 0),
    Row("list --file over 64 MiB with --max-input 65M",
        "(head -c 67109000 /dev/zero | tr '\\0' x; printf '\\nlast\\n') > big && " +
        pxbox("list", "--page", "2", "--max-input", "65M", "--file", "big"),
        "last", ["End", "Enter"], "2\n", 0),
    Row("narrow paged list, its frame whole", pxbox("list", "--page", "2", "a", "b", "c"), "a",
        ["End", "Enter"], "3\n", 0, frame_whole=True),
    Row("list --timeout", pxbox("list", "--timeout", "0.3", "one", "two"), "two", [], "-1\n", 124),
    Row("message", pxbox("message", "--title", "Done", "All files copied."), "All files copied.",
        ["Enter"], "", 0),
    Row("message Esc", pxbox("message", "All files copied."), "All files copied.",
        ["Esc"], "", 255),
    # The line of 100 characters would read as 70.
    Row("gauge passes over a line longer than the screen's",
        "(echo 30; printf '%0100d\\n' 70; echo 40; sleep 30) | " + pxbox("gauge", "Copying"),
        "40%", [], None, None, absent="70%"),
    Row("gauge fed 0..100",
        "(for p in 0 25 50 75 100; do echo $p; sleep 0.1; done; sleep 30) | " +
        pxbox("gauge", "--title", "Copying", "Copying the files"), "100%", [], None, None),
    Row("input", pxbox("input", "--title", "Name", "Who are you?"), "Who are you?",
        ["A", "n", "n", "Enter"], "Ann\n", 0),
    Row("input Esc", pxbox("input", "--text", "Ann"), "Ann", ["Esc"], "", 255),
    # Scripts as people write them: the status decides, the answer is read.
    Row("menu in a script",
        "if host=$(" + pxbox("menu", "--title", "Host", *HOSTS) + "); then echo \"go $host\"; fi",
        "The mail relay", ["Down", "Enter"], "go db\n", 0, selected="web", plain="db"),
    Row("checklist in a script",
        "if " + pxbox("checklist", "--on", "mail", *HOSTS) + " > picked; then tr '\\n' , < picked; fi",
        "The mail relay", ["Space", "Down", "Down", "Space", "Space", "Enter"], "web,mail,", 0),
    Row("radiolist in a script",
        "if r=$(" + pxbox("radiolist", "--on", "web", *HOSTS) + "); then echo \"[$r]\"; fi",
        "The mail relay", ["End", "Space", "Enter"], "[mail]\n", 0),
    Row("checklist Esc",
        "if " + pxbox("checklist", *HOSTS) + "; then echo chosen; else echo \"no $?\"; fi",
        "The mail relay", ["Space", "Esc"], "no 255\n", 0),
    Row("password in a script, never on the terminal",
        "if pw=$(" + pxbox("password", "--title", "Log in", "Password?") + "); then "
        "echo \"${#pw} ${pw}\" > answer; cat answer; fi",
        "Password?", list("Zq8v$Kx3") + ["Enter"], "8 Zq8v$Kx3\n", 0, absent="Zq8v"),
    Row("--backtitle", pxbox("message", "--backtitle", "PORTALIX set-up", "Ready."),
        "PORTALIX set-up", ["Enter"], "", 0),
    Row("text with Enter",
        "seq 1 200 > lines && if " + pxbox("text", "--title", "Lines", "lines") +
        "; then echo read; fi", "21", ["End", "Enter"], "read\n", 0),
    Row("menu at 200x50", pxbox("menu", "--page", "5", *HOSTS), "The mail relay",
        ["Up", "Enter"], "mail\n", 0, size=(200, 50), backdrop=True),
    Row("gauge fed from a pipe at full speed",
        "seq 0 100 | " + pxbox("gauge", "Copying") + " && echo ended", None, [], "ended\n", 0),
    Row("choice at 80x24", pxbox("choice", "Go on?"), "Go on?", ["Enter"], "0\n", 0,
        size=(80, 24)),
    Row("backdrop at 160x50", pxbox("list", "--page", "5", *ITEMS), "Item 01", ["Esc"], "-1\n",
        255, size=(160, 50), backdrop=True),
    Row("vt100 list Down and Enter", pxbox("list", "--page", "5", *ITEMS), "Item 05",
        ["Down", "Enter"], "2\n", 0, selected="Item 01", plain="Item 02", term="vt100"),
    Row("dumb terminal refused", pxbox("list", "one", "two") + " 2>/dev/null", None, [], "", 3,
        term="dumb"),
    Row("bad arguments", pxbox("list", "--placement", "bogus", "a") + " 2>/dev/null", None, [],
        "", 2),
]


class PxboxTable(TerminalTest):
    def test_rows(self):
        for row in ROWS:
            with self.subTest(row.name):
                self.run_row(row)

    def run_row(self, row):
        width, height = row.size
        t = self.terminal(width=width, height=height, term=row.term, env=row.env)
        t.start(row.command, capture_stdout=True)
        if row.ready is not None:
            t.wait_for_text(row.ready)
        if row.selected:
            self.assertTrue(stands_out(t.screen(), row.selected, row.plain),
                            "%s does not stand out:\n%s" % (row.selected, t.screen().text()))
        if row.frame_whole:
            # The rule under the title holds the marks between the frame's sides.
            s = t.screen()
            r, c = s.find(row.ready)
            rule = s.row_text(r - 1)
            left, right = rule.rfind("│", 0, c - 1), rule.find("│", c)
            self.assertTrue(0 <= left < rule.find("▲") < rule.find("▼") < right, rule)
        if row.backdrop:
            s = t.screen()
            for r, c in [(1, 1), (1, width), (height, 1), (height, width)]:
                self.assertEqual(s.cell(r, c).pc_bg, 1, (r, c))
        if row.absent:
            self.assertNotIn(row.absent.encode(), t.raw_output())
        if row.keys:
            t.send_keys(*row.keys, delay=0.05)
        if row.status is None:
            return  # seen on the screen; the terminal closes with the test
        self.assertEqual(t.wait_exit(), row.status)
        self.assertEqual(t.stdout(), row.stdout)
        before, after = t.modes_before_after()
        self.assertEqual(before, after)
        self.assertFalse(t.alternate_on())


def stands_out(screen, text, other):
    def look(t):
        r, c = screen.find(t)
        cell = screen.cell(r, c)
        return (cell.pc_fg, cell.pc_bg, cell.reverse)
    return look(text) != look(other)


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

    def test_on_a_200_column_terminal_a_long_path_is_shown_whole_and_centred(self):
        path = "/srv/projects/" + "p" * 135 + "z"  # 150 characters
        t = self.terminal(width=200, height=50)
        t.start([product("pxbox"), "list", "--print", "text", "short", path], capture_stdout=True)
        t.wait_for_text(path)
        row, col = t.screen().find(path)
        line = t.screen().row_text(row)
        # The frame as far from either edge: columns 25 and 176 of 200.
        self.assertEqual((col, line[24], line[175]), (26, "│", "│"))
        # Made narrower than the list, the terminal shows the notice; the
        # page it started with comes back whole when it is wide again.
        t.resize(120, 40)
        t.wait_for_text("Terminal too small")
        t.resize(200, 50)
        t.wait_for_text(path)
        t.send_keys("Down", "Enter")
        self.assertEqual(self.finish(t), (0, path + "\n"))
        # A message line of 150 characters stays one line.
        t = self.terminal(width=200, height=50)
        t.start([product("pxbox"), "message", "m" * 150], capture_stdout=True)
        t.wait_for_text("m" * 150)
        t.send_keys("Enter")
        self.assertEqual(self.finish(t), (0, ""))

    def test_list_click_on_an_item_then_again_chooses_it(self):
        t = self.run_box(["list", "--page", "5", *ITEMS])
        t.wait_for_text("Item 05")
        t.wait_for(lambda s: t.mouse_on(), what="mouse reporting")
        row, col = t.screen().find("Item 03")
        t.click(row, col + 2)
        t.wait_for(lambda s: self.highlighted(t, "Item 03"), what="item 3 highlighted")
        t.click(row, col + 2)
        self.assertEqual(self.finish(t), (0, "3\n"))

    def test_without_a_utf8_locale_only_ascii_and_the_line_drawing_set_are_sent(self):
        for term in ("xterm-256color", "vt100"):
            with self.subTest(term=term):
                t = self.terminal(term=term, env={"LC_ALL": "C"})
                t.start([product("pxbox"), "list", "--title", "Él", "Hydrogen", "Hélium"],
                        capture_stdout=True)
                t.wait_for_text("Hydrogen")
                r, c = t.screen().find("Hydrogen")
                self.assertEqual(t.screen().row_text(r)[c - 2:c + 8], "│Hydrogen│")
                self.assertEqual(t.screen().row_text(r + 1)[c - 2:c + 8], "│Helium  │")
                self.assertEqual(t.screen().row_text(r + 2)[c - 2:c + 8], "└────────┘")
                t.send_keys("Down", "Enter")
                self.assertEqual(self.finish(t), (0, "2\n"))
                self.assertEqual([b for b in t.raw_output() if b >= 0x80], [])

    def test_repeated_runs_show_as_written_out(self):
        # tmux repeats ASCII characters (REP), GNU screen's description has
        # no repeat: the same box and Tab drawn both ways in tmux show the
        # same cells, the blanks of the first sent as one and a count.
        looks, sent = {}, {}
        for term in ("tmux-256color", "screen-256color"):
            t = self.terminal(term=term)
            t.start([product("pxbox"), "choice", "Save the changes?"], capture_stdout=True)
            t.wait_for_text("Save the changes?")
            t.send_keys("Tab")
            t.wait_for(lambda s: s.cell(*s.find("No")).pc_bg == 7, what="No highlighted")
            s = t.screen()
            looks[term] = [[(c.char, c.pc_bg, c.pc_fg if c.char != " " else None)
                            for c in s.rows[r]] for r in range(25)]
            sent[term] = t.raw_output()
            t.send_keys("Enter")
            self.assertEqual(self.finish(t), (1, "1\n"))
        self.assertEqual(looks["tmux-256color"], looks["screen-256color"])
        self.assertIn(b" \x1b[25b", sent["tmux-256color"])
        self.assertIsNone(re.search(rb"\x1b\[[0-9]*b", sent["screen-256color"]))

    def test_message_click_outside_cancels(self):
        t = self.run_box(["message", "All files copied."])
        t.wait_for_text("All files copied.")
        t.wait_for(lambda s: t.mouse_on(), what="mouse reporting")
        t.click(1, 1)
        self.assertEqual(self.finish(t), (255, ""))

    def test_on_the_linux_console_the_answer_comes_below_a_cleared_screen(self):
        # No alternate screen there: the box's rows are cleared and what is
        # printed next starts on the last row, not inside the box.
        t = self.terminal(term="linux")
        t.start(pxbox("choice", "Save the changes?") + '; echo "answer $?"; sleep 30')
        t.wait_for_text("Save the changes?")
        t.send_keys("Enter")
        r, _ = t.wait_for_text("answer 0")
        s = t.screen()
        self.assertIsNone(s.find("Save the changes?"), s.text())
        self.assertEqual(r, t.height - 1)  # the echo's line end scrolled once more
        self.assertEqual(s.row_text(r - 1).strip(), "0")

    def test_a_note_comes_after_the_box_on_the_linux_console(self):
        t = self.terminal(term="linux")
        t.start(pxbox("list", "--default", "gone", "one", "two") + "; sleep 30")
        t.wait_for_text("two")
        t.send_keys("Enter")
        r, _ = t.wait_for_text("pxbox: --default: no item is 'gone', the first is highlighted")
        self.assertEqual(t.screen().row_text(r + 1).strip(), "1")
        self.assertIsNone(t.screen().find("two"))

    def test_an_info_box_stays_when_pxbox_has_ended(self):
        t = self.terminal()
        t.start(pxbox("info", "--title", "Wait", "Installing the files") +
                " && touch ended && sleep 30")
        t.wait_for(lambda s: os.path.exists(os.path.join(t.cwd, "ended")), what="pxbox to end")
        self.assertIsNotNone(t.screen().find("Installing the files"))
        self.assertFalse(t.alternate_on())
        self.assertTrue(t.cursor_visible())

    def test_a_followed_text_shows_lines_as_they_come(self):
        t = self.terminal()
        t.start("printf 'first\\n' > log && " + pxbox("text", "--follow", "log"),
                capture_stdout=True)
        t.wait_for_text("first")
        with open(os.path.join(t.cwd, "log"), "a") as f:
            f.write("second line\n")
        t.wait_for_text("second line")
        t.send_keys("Enter")
        self.assertEqual(self.finish(t), (0, ""))

    def test_a_followed_text_goes_on_with_a_log_turned_over(self):
        t = self.terminal()
        t.start("printf 'old line\\n' > log && " + pxbox("text", "--follow", "log"),
                capture_stdout=True)
        t.wait_for_text("old line")
        os.rename(os.path.join(t.cwd, "log"), os.path.join(t.cwd, "log.1"))
        with open(os.path.join(t.cwd, "log"), "w") as f:
            f.write("new line\n")
        t.wait_for_text("new line")
        self.assertIsNotNone(t.screen().find("old line"))
        t.send_keys("Enter")
        self.assertEqual(self.finish(t), (0, ""))

    def test_gauge_ends_at_the_end_of_its_input(self):
        t = self.terminal()
        t.start("printf '0\\n50\\n100\\n' | " + pxbox("gauge", "Copying"), capture_stdout=True)
        self.assertEqual(self.finish(t), (0, ""))
        self.assertIn(b"100%", t.raw_output())

    def test_bad_arguments_leave_the_terminal_alone(self):
        t = self.terminal()
        t.start("%s list --page x a 2>&1" % product("pxbox"), capture_stdout=True)
        self.assertEqual(t.wait_exit(), 2)
        self.assertIn("--page: 'x' is not a whole number", t.stdout())
        self.assertNotIn(b"\x1b[?1049h", t.raw_output())

    def test_an_answer_that_cannot_be_written_is_no_answer(self):
        # A closed standard output is not the terminal's: the answer is not
        # shown there, and no answer was given.
        for redirect in (">/dev/full", ">&-"):
            with self.subTest(redirect=redirect):
                t = self.terminal()
                errors = t.results + "/errors"
                t.start("%s list --print text Untold one %s 2>%s" % (product("pxbox"), redirect,
                                                                   errors))
                t.wait_for_text("Untold")
                t.send_keys("Enter")
                self.assertEqual(t.wait_exit(), 3)
                with open(errors) as f:
                    self.assertTrue(f.read().startswith("pxbox: the answer could not be written: "))
                self.assertFalse(t.alternate_on())
                self.assertNotIn("Untold", t.screen().text())


def run_pxbox(command, timeout=20):
    """A shell line that runs pxbox with no terminal to draw on, as a bad
    command line needs none: its status and standard error."""
    result = subprocess.run(["bash", "-c", command], stdin=subprocess.DEVNULL,
                            capture_output=True, start_new_session=True, timeout=timeout,
                            cwd=harness.scratch_dir())
    return result.returncode, result.stderr.decode(errors="replace")


class PxboxInputLimits(TerminalTest):
    """Items that cannot be taken are refused with a message and status 2,
    in bounded memory, before the terminal is touched."""

    def test_directories_endless_and_huge_streams_are_refused(self):
        limit = "more than 64 MiB of items (--max-input raises the limit)"
        # {pxbox} is the program with its peak memory (kB) written to "peak".
        cases = [
            ("{pxbox} list --file /tmp", "--file: /tmp: Is a directory"),
            ("{pxbox} list --file - < /tmp", "--file: -: Is a directory"),
            ("{pxbox} list --file /dev/zero", "--file: /dev/zero: " + limit),
            ("yes | {pxbox} list --file -", "--file: -: " + limit),
            ("truncate -s 1T sparse && {pxbox} list --file sparse", "--file: sparse: " + limit),
            ("printf 'one\\ntwo\\n' > small && {pxbox} list --max-input 7 --file small",
             "--file: small: more than 7 bytes of items (--max-input raises the limit)"),
        ]
        measured = "/usr/bin/time -f %%M -o peak %s" % shlex.quote(product("pxbox"))
        for command, message in cases:
            with self.subTest(command):
                status, errors = run_pxbox(command.format(pxbox=measured) +
                                           "; echo status $? >&2; tail -1 peak >&2")
                lines = errors.splitlines()
                self.assertEqual(lines, ["pxbox: " + message, "Try 'pxbox --help'.", "status 2",
                                         lines[-1]])
                # Bounded by the limit, whatever the stream's length: the
                # bytes, their items' offsets and the growth of both.
                self.assertLess(int(lines[-1]), 320 * 1024)

    def test_a_gauge_on_an_endless_line_stays_small(self):
        t = self.terminal()
        t.start("%s gauge --percent 20 Copying < /dev/zero & echo $! > pid; wait" %
                shlex.quote(product("pxbox")))
        t.wait_for_text("20%")
        time.sleep(2)
        with open(os.path.join(t.cwd, "pid")) as f:
            pid = int(f.read())
        with open("/proc/%d/status" % pid) as f:
            peak = [line for line in f if line.startswith("VmHWM:")][0]
        self.assertLess(int(peak.split()[1]), 20 * 1024, peak)



class PxboxMessagesShowTextsHarmlessly(TerminalTest):
    """An escape sequence given on the command line is echoed in a message
    with its control characters made visible: none reaches the terminal."""

    ESCAPE = "\x1b]2;INJECTED\x07"
    SHOWN = "?]2;INJECTED?"
    # DEL and C1 controls (CSI, U+009B) too: some terminals obey them.
    OTHERS = "\x7f\u009b2J"
    OTHERS_SHOWN = "??2J"

    def test_no_message_sends_an_escape(self):
        for e, shown in ((self.ESCAPE, self.SHOWN), (self.OTHERS, self.OTHERS_SHOWN)):
            self.expect_no_message_sends(e, shown)

    def expect_no_message_sends(self, e, shown):
        commands = [
            ["list", "--page", e, "a"],
            ["list", "--select", e, "a"], ["choice", "--scheme", e, "a"],
            ["gauge", "--percent", e, "a"], ["choice", "--timeout", e, "a"],
            ["list", "--max-input", e, "a"], ["list", "--colours", e, "a"],
            ["list", "--print", e, "a"], ["list", "--placement", e, "a"],
            ["list", "--file", e], ["list", "--" + e, "a"], [e, "a"],
        ]
        for args in commands:
            with self.subTest(args[:2]):
                status, errors = run_pxbox(pxbox(*args))
                self.assertEqual(status, 2)
                self.assertIn(shown, errors)
                controls = [c for c in errors if c != "\n" and (ord(c) < 0x20 or 0x7f <= ord(c) < 0xa0)]
                self.assertEqual(controls, [], repr(errors))

    def test_the_default_fallback_note_shows_it_harmlessly(self):
        status, errors = run_pxbox(pxbox("list", "--default", self.ESCAPE, "a"))
        self.assertEqual(status, 3)  # the note, then no terminal to draw on
        self.assertIn("--default: no item is '%s', the first is highlighted" % self.SHOWN, errors)
        self.assertFalse({"\x1b", "\x07"} & set(errors), repr(errors))

    def test_the_window_title_stays(self):
        t = self.terminal()
        t.start(pxbox("list", "--page", self.ESCAPE, "a"))
        self.assertEqual(t.wait_exit(), 2)
        t.wait_for_text(self.SHOWN)
        self.assertNotIn(b"INJECTED\x07", t.raw_output())
        self.assertNotEqual(t.query("#{pane_title}").strip(), "INJECTED")


if __name__ == "__main__":
    harness.main()
