"""The terminal is never left broken: every way the programs end, at several
moments of a run, leaves the terminal's modes (stty -g), the alternate
screen, mouse reporting and the cursor as they were before the start.

Each case runs in a tmux server of its own under an interactive shell with
job control (dash, which never touches the terminal's modes itself), so that
Ctrl+C and Ctrl+Z reach the program as they reach it from a user, and `fg`
resumes it.  The cases run side by side; failures are reported per case."""

import concurrent.futures
import os
import signal
import textwrap
import time
import traceback
import unittest

import harness
from harness import Terminal, product_copy

TITLE_PROMPT = "<press ENTER to continue, ESC to exit>"
CLOSING_PROMPT = ".. press any key .."
ITEMS = ["Item%02d" % k for k in range(1, 21)]
# A font restorer that takes its time, and says when it has started.
SLOW_RESTFONT = textwrap.dedent("""\
    #!/bin/sh
    touch restfont.running
    sleep 3
""")
GREY = 7  # the bands drawn once the window has grown
CALCULATOR_BAND = "BALORNIX  \u2500  Chemistry calculator"


class MissedMoment(AssertionError):
    """The signal came too late for the moment (on a busy machine)."""


def growing(screen):
    """The title screen is being built: the background is there, the bands
    that follow the window's growth are not."""
    colours = {screen.cell(r, c).pc_bg for r in range(1, 26) for c in range(1, 81)}
    return 1 in colours and GREY not in colours


def closing_prompt(t):
    t.wait_for_text(CLOSING_PROMPT, row=25, col=31)


def to_closing_prompt(t):
    closing_prompt(t)
    t.send_keys("x")


def esc_then_closing(t):
    t.send_keys("Esc")
    to_closing_prompt(t)


def remove(d, name):
    os.remove(os.path.join(d, name))


class Moment:
    """Where in a run a case ends the program.  reach(t, d) runs it up to
    there; finish(t, d) ends it in the orderly way from there (status
    `orderly`); error(t, d), where there is one, makes it stop on an error;
    an interrupt (Ctrl+C) ends the program unless `interrupt_goes_on`, in
    which case finish() ends it as usual afterwards."""

    def __init__(self, name, program, reach, finish, orderly=0, error=None,
                 args=(), interrupt_goes_on=False, slow_restfont=False):
        self.name, self.program, self.args = name, program, args
        self.reach, self.finish, self.error = reach, finish, error
        self.orderly, self.interrupt_goes_on = orderly, interrupt_goes_on
        self.slow_restfont = slow_restfont


def reach_growth(t, d):
    try:
        t.wait_for(growing, timeout=5, what="the window growing")
    except harness.WaitTimeout:
        raise MissedMoment("the growth was over before it was seen")


def reach_wait(t, d):
    t.wait_for_text(TITLE_PROMPT, row=24)


def reach_closing(t, d):
    reach_wait(t, d)
    t.send_keys("Esc")
    closing_prompt(t)


def reach_restfont(t, d):
    reach_wait(t, d)
    t.send_keys("Esc")
    marker = os.path.join(d, "restfont.running")
    t.wait_for(lambda s: os.path.exists(marker), what="RESTFONT.COM running")


def reach_box(t, d):
    t.wait_for_text("Item05")
    t.wait_for(lambda s: t.mouse_on(), what="mouse reporting")


def reach_calculator(t, d):
    t.wait_for_text(CALCULATOR_BAND, row=1)
    t.wait_for(lambda s: t.mouse_on(), what="mouse reporting")


def leave_calculator(t):
    t.send_keys("Esc")
    t.wait_for_text("Leave the calculator?")
    t.send_keys("y", "Enter")


MOMENTS = [
    Moment("growth", "portalix",
           reach=reach_growth,
           finish=lambda t, d: esc_then_closing(t)),
    Moment("wait", "portalix", reach=reach_wait, finish=lambda t, d: esc_then_closing(t),
           error=lambda t, d: (remove(d, "BALORNIX.EXE"), t.send_keys("Enter"))),
    Moment("closing", "portalix", reach=reach_closing, finish=lambda t, d: t.send_keys("x"),
           error=lambda t, d: (remove(d, "VXOVXOVX.CUR"), t.send_keys("x"))),
    Moment("restfont", "portalix", reach=reach_restfont,
           finish=lambda t, d: to_closing_prompt(t),
           error=lambda t, d: remove(d, "COMMENT.DOC"),
           interrupt_goes_on=True, slow_restfont=True),
    Moment("box", "pxbox", args=("list", "--page", "5", *ITEMS), reach=reach_box,
           finish=lambda t, d: t.send_keys("Esc"), orderly=255),
    Moment("calculator", "balornix", reach=reach_calculator,
           finish=lambda t, d: leave_calculator(t)),
]
# One moment of each program, where it holds the terminal in full, meets
# every other signal that ends it.
HELD = ["wait", "box", "calculator"]

# The signals sent at every moment (Ctrl+C's SIGINT comes from the keyboard).
KILLS = {"SIGTERM": signal.SIGTERM, "SIGHUP": signal.SIGHUP, "SIGQUIT": signal.SIGQUIT,
         "SIGSEGV": signal.SIGSEGV, "SIGBUS": signal.SIGBUS, "SIGFPE": signal.SIGFPE,
         "SIGABRT": signal.SIGABRT}
# Every other signal whose default action ends the program, with or without
# a core, the real-time ones included.
OTHER_KILLS = {name: getattr(signal, name) for name in [
    "SIGUSR1", "SIGUSR2", "SIGPIPE", "SIGALRM", "SIGVTALRM", "SIGPROF", "SIGXCPU", "SIGXFSZ",
    "SIGIO", "SIGSYS", "SIGSTKFLT", "SIGPWR", "SIGILL", "SIGTRAP"]}
OTHER_KILLS.update({"SIGRTMIN+%d" % k: signal.SIGRTMIN + k
                    for k in range(signal.SIGRTMAX - signal.SIGRTMIN + 1)})
ALL_KILLS = {**KILLS, **OTHER_KILLS}
ENDINGS = ["orderly", "error", "Ctrl+C", "Ctrl+Z fg", *KILLS]


def cases():
    for moment in MOMENTS:
        for ending in ENDINGS + (list(OTHER_KILLS) if moment.name in HELD else []):
            if ending == "error" and moment.error is None:
                continue
            yield moment, ending


class Case:
    def __init__(self, moment, ending):
        self.moment, self.ending = moment, ending

    def fail(self, message):
        raise AssertionError(message)

    def check(self, condition, message):
        if not condition:
            self.fail(message)

    def handed_back(self, t, before, when):
        self.check(t.tty_modes() == before, "terminal modes changed %s" % when)
        self.check(not t.alternate_on(), "alternate screen still on %s" % when)
        self.check(t.cursor_visible(), "cursor hidden %s" % when)
        self.check(not t.mouse_on(), "mouse reporting on %s" % when)

    def wait_gone(self, pid):
        deadline = time.monotonic() + harness.DEFAULT_TIMEOUT
        while os.path.exists("/proc/%d" % pid):
            self.check(time.monotonic() < deadline, "the program did not end")
            time.sleep(harness.POLL_INTERVAL)

    def pid(self, t, d):
        path = os.path.join(d, "pid")
        t.wait_for(lambda s: os.path.exists(path), what="the program starting")
        with open(path) as f:
            return int(f.read())

    def act(self, t, d, pid):
        """Ends the program the case's way; returns the expected status."""
        m, ending = self.moment, self.ending
        if ending == "orderly":
            m.finish(t, d)
            return m.orderly
        if ending == "error":
            m.error(t, d)
            return 1
        if ending == "Ctrl+C":
            t.send_keys("C-c")
            if not m.interrupt_goes_on:
                return 128 + signal.SIGINT
            m.finish(t, d)
            return m.orderly
        if ending == "Ctrl+Z fg":
            t.send_keys("C-z")
            t.wait_for_text("Stopped")
            self.handed_back(t, self.before, "while stopped")
            t.send_keys("fg", "Enter")
            if not m.slow_restfont:
                t.wait_for(lambda s: t.alternate_on() and not t.cursor_visible(),
                           what="the terminal taken again")
            if m.program in ("pxbox", "balornix"):
                t.wait_for(lambda s: t.mouse_on(), what="mouse reporting again")
            m.finish(t, d)
            return m.orderly
        os.kill(pid, ALL_KILLS[ending])
        if ending == "SIGQUIT" and m.interrupt_goes_on:
            # Ctrl+\ is the foreground program's, like Ctrl+C: ignored meanwhile.
            m.finish(t, d)
            return m.orderly
        return 128 + ALL_KILLS[ending]

    def run(self):
        m = self.moment
        d = product_copy()
        if m.slow_restfont:
            with open(os.path.join(d, "RESTFONT.COM"), "w") as f:
                f.write(SLOW_RESTFONT)
        with Terminal(cwd=d) as t:
            t.start("PS1='$ ' exec dash -i")
            t.wait_for_text("$")
            self.before = t.tty_modes()
            # The shell that notes the process id becomes the program.
            t.send_keys(" ".join(["sh -c 'echo $$ > pid.part; mv pid.part pid; exec \"$0\" \"$@\"'",
                                  "./" + m.program, *m.args]), "Enter")
            pid = self.pid(t, d)
            m.reach(t, d)
            expected = self.act(t, d, pid)
            self.wait_gone(pid)
            self.handed_back(t, self.before, "after the end")
            if m.name == "growth" and self.ending not in ("orderly", "Ctrl+Z fg"):
                # The last frame before the terminal was given back.
                if not growing(t.replay_screen()):
                    raise MissedMoment("ended after the growth, not during it")
            t.send_keys("exit", "Enter")
            self.check(t.wait_exit() == expected,
                       "exit status %s, expected %s" % (t.exit_status(), expected))
            first, last = t.modes_before_after()
            self.check(first == self.before and last == first, "modes differ after the shell")


def run_case(moment, ending, attempts=3):
    for attempt in range(attempts):
        try:
            Case(moment, ending).run()
            return None
        except MissedMoment:
            if attempt + 1 == attempts:
                return traceback.format_exc()
        except Exception:
            return traceback.format_exc()


class TerminalNeverLeftBroken(unittest.TestCase):
    def test_every_way_out_at_every_moment(self):
        matrix = list(cases())
        workers = min(len(matrix), max(4, os.cpu_count() or 4))
        with concurrent.futures.ThreadPoolExecutor(workers) as pool:
            results = list(pool.map(lambda c: run_case(*c), matrix))
        for (moment, ending), failure in zip(matrix, results):
            with self.subTest(moment=moment.name, ending=ending):
                if failure:
                    self.fail(failure)


if __name__ == "__main__":
    harness.main()
