"""Drive the real programs in a real terminal emulator (tmux) and read the
screen back.

Every Terminal runs its own tmux server (``tmux -L <unique> -f /dev/null``)
with one window of the chosen size.  The program runs inside a small shell
wrapper in that window which records what the tests compare:

- ``stty -g`` just before the program starts and just after it ends,
- the program's exit status,
- optionally its standard output (for programs that draw on /dev/tty and
  print a result, like ``n=$(pxbox list ...)``).

After the program ends the wrapper sleeps without printing, so the screen
stays exactly as the program left it.  The wrapper waits for a go signal
before it starts, so that the raw output stream (``pipe-pane``) is recorded
from the first byte.  Bells are counted in that stream (BEL outside escape
sequences): tmux's own bell alerts (``#{window_bell_flag}``, the
``alert-bell`` hook) merge bells that come close together.

Keys: ``send_keys("Enter", "Down", "x")`` takes key names (see ``KEYS``) or
literal text; ``send_bytes(b"...")`` sends raw bytes (``send-keys -H``).

Mouse: tmux passes bytes given to ``send-keys -H`` to the program
unchanged, so the mouse helpers build the report the program asked for
(SGR 1006 when ``#{mouse_sgr_flag}`` is set, else the X10/normal encoding)
and send it as hex bytes.  tmux's own mouse handling (``mouse on``) is not
involved: it would only see events from an attached client.

Screen: ``screen()`` parses ``capture-pane -p -e -N`` into a grid of Cell
(char, fg, bg, bold, blink, reverse, ...); ``cell(row, col)`` and
``row_text(row)`` are 1-based like the program's own positions.  Colours
are as tmux reports them: None for the default, 0-255 for a palette index,
(r, g, b) for 24-bit colour; ``Cell.pc_fg`` and ``Cell.pc_bg`` turn either
form back into the PC colour numbers 0-15.

Typical use::

    with Terminal(cwd=product_copy()) as t:
        t.start([product("portalix")])
        t.wait_for_text("Thank you.", row=9)
        t.send_keys("Esc")
        assert t.wait_exit() == 0
        before, after = t.modes_before_after()
"""

import atexit
import os
import shlex
import shutil
import subprocess
import sys
import tempfile
import time
import unittest

from terminal_screen import Cell, Screen, count_bells, parse_capture  # noqa: F401

TMUX = shutil.which("tmux") or "tmux"
DEFAULT_TIMEOUT = 15.0
POLL_INTERVAL = 0.03
ESC_GAP = 0.1  # well above the Esc timeout of the key decoder
NOBODY = 65534

# Key names for send_keys, as the bytes an xterm-family terminal sends.
KEYS = {
    "Enter": b"\r", "Esc": b"\x1b", "Tab": b"\t", "BTab": b"\x1b[Z", "BSpace": b"\x7f",
    "Space": b" ",
    "Up": b"\x1b[A", "Down": b"\x1b[B", "Right": b"\x1b[C", "Left": b"\x1b[D",
    "Home": b"\x1b[H", "End": b"\x1b[F", "PgUp": b"\x1b[5~", "PgDn": b"\x1b[6~",
    "Insert": b"\x1b[2~", "Delete": b"\x1b[3~",
    "F1": b"\x1bOP", "F2": b"\x1bOQ", "F3": b"\x1bOR", "F4": b"\x1bOS",
    "F5": b"\x1b[15~", "F6": b"\x1b[17~", "F7": b"\x1b[18~", "F8": b"\x1b[19~",
    "F9": b"\x1b[20~", "F10": b"\x1b[21~", "F11": b"\x1b[23~", "F12": b"\x1b[24~",
}
for _letter in "abcdefghijklmnopqrstuvwxyz":
    KEYS["C-" + _letter] = bytes([ord(_letter) - ord("a") + 1])


def product(name):
    """Path of program `name` in the product directory under test."""
    directory = os.environ.get("PORTALIX_PRODUCT")
    if not directory:
        here = os.path.dirname(os.path.abspath(__file__))
        directory = os.path.join(here, "..", "..", "build", "product")
    return os.path.abspath(os.path.join(directory, name))


def product_dir():
    return os.path.dirname(product("portalix"))


_cleanup = []


def scratch_dir(prefix="portalix-e2e-"):
    """A fresh directory that everyone may read and enter (the programs may run
    as an unprivileged user); removed at exit of the test process."""
    path = tempfile.mkdtemp(prefix=prefix)
    os.chmod(path, 0o755)
    _cleanup.append(path)
    return path


def product_copy(read_only=False):
    """A scratch copy of the product directory, so that files a run writes
    (snapshots, scratch files) never land in the build.  With read_only the
    directory is made unwritable (mode 555): the program may not create files
    there, whoever runs it, root included."""
    path = scratch_dir()
    source = product_dir()
    for name in os.listdir(source):
        src = os.path.join(source, name)
        if os.path.isfile(src):
            shutil.copy2(src, os.path.join(path, name))
    if read_only:
        os.chmod(path, 0o555)
    return path



def _remove_scratch():
    for path in _cleanup:
        subprocess.run(["chmod", "-R", "u+rwX", path], check=False)
        shutil.rmtree(path, ignore_errors=True)


atexit.register(_remove_scratch)


def _choose_term():
    for name in ("tmux-256color", "screen-256color", "screen"):
        if subprocess.run(["infocmp", name], capture_output=True).returncode == 0:
            return name
    return "screen"


class WaitTimeout(AssertionError):
    pass


class Terminal:
    """One tmux server with one window running one program (see the module
    documentation).  Use as a context manager, or call close()."""

    def __init__(self, width=80, height=25, cwd=None, env=None, colorterm=None, term=None):
        """width, height: window size.  cwd: the program's directory (default:
        a fresh scratch directory).  env: extra environment variables.
        colorterm: the value of COLORTERM ("truecolor" announces 24-bit
        colour), None to leave it unset.  term: TERM inside tmux (default
        tmux-256color, or screen-256color where that has no terminfo entry)."""
        self.width, self.height = width, height
        self.cwd = cwd or scratch_dir()
        self.term = term or _choose_term()
        self.env = {
            "PATH": os.environ.get("PATH", "/usr/bin:/bin"),
            "HOME": "/tmp",
            "LANG": "C.UTF-8",
            "TERM": self.term,
        }
        if colorterm is not None:
            self.env["COLORTERM"] = colorterm
        self.env.update(env or {})
        self.results = tempfile.mkdtemp(prefix="portalix-tmux-")
        # The server's socket lives in the results directory: tmux does not
        # remove it at kill-server, and removing the directory takes it along.
        self.socket = os.path.join(self.results, "tmux")
        self.started = False

    # --- lifecycle -----------------------------------------------------------

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()

    def start(self, command, user=None, capture_stdout=False):
        """Runs `command` (a list of arguments, or a shell command line as a
        string) in the window.  user: a numeric uid to run it as (with the same
        gid and no supplementary groups), e.g. harness.NOBODY; only the program
        runs as that user, the recording wrapper does not.  capture_stdout:
        send the program's standard output to a file (see stdout()) instead
        of the terminal."""
        if isinstance(command, (list, tuple)):
            command = shlex.join(command)
        if user is not None and os.geteuid() == 0:
            command = "setpriv --reuid=%d --regid=%d --clear-groups -- sh -c %s" % (
                user, user, shlex.quote(command))
        r = shlex.quote(self.results)
        if capture_stdout:
            command = "(%s) > %s/stdout" % (command, r)
        script = "\n".join([
            "while [ ! -e %s/go ]; do sleep 0.01; done" % r,
            "stty -g > %s/before" % r,
            "(%s)" % command,
            "echo $? > %s/status.part && mv %s/status.part %s/status" % (r, r, r),
            "stty -g > %s/after.part && mv %s/after.part %s/after" % (r, r, r),
            "exec sleep 86400",
        ])
        env_args = ["%s=%s" % kv for kv in sorted(self.env.items())]
        wrapper = shlex.join(["env", "-i", *env_args, "sh", "-c", script])
        self._tmux("new-session", "-d", "-s", "e2e", "-x", str(self.width), "-y",
                   str(self.height), "-c", self.cwd, wrapper)
        self.started = True
        self._tmux("set-option", "-g", "window-size", "manual")
        self._tmux("set-option", "-g", "default-terminal", self.term)
        raw = shlex.quote(os.path.join(self.results, "raw"))
        self._tmux("pipe-pane", "-t", "e2e", "-o", "cat >> %s" % raw)
        open(os.path.join(self.results, "go"), "w").close()
        return self

    def close(self):
        if self.started:
            subprocess.run([TMUX, "-S", self.socket, "kill-server"], capture_output=True)
            self.started = False
        shutil.rmtree(self.results, ignore_errors=True)

    # --- input ----------------------------------------------------------------

    def send_bytes(self, data):
        """Sends raw bytes to the program, exactly as given."""
        if isinstance(data, str):
            data = data.encode()
        for start in range(0, len(data), 256):
            chunk = data[start:start + 256]
            self._tmux("send-keys", "-t", "e2e", "-H", *("%02x" % b for b in chunk))

    def send_keys(self, *keys, delay=0.0):
        """Sends each argument as a key: a name from KEYS ("Enter", "Esc",
        "Up", "F1", "C-l", ...) or else literal text.  delay: seconds between
        keys.  An "Esc" followed by more keys is always followed by a pause
        longer than the programs' Esc timeout, so that the program has taken
        the Esc alone before the next key comes (send_bytes sends keys at
        once)."""
        for i, key in enumerate(keys):
            pause = max(delay, ESC_GAP if i and keys[i - 1] == "Esc" else 0)
            if i and pause:
                time.sleep(pause)
            self.send_bytes(KEYS.get(key, key.encode() if isinstance(key, str) else key))

    def mouse(self, kind, row, col, button=None):
        """Sends one mouse report at (row, col): kind "press", "release" or
        "move"; button 0 left, 1 right, 2 middle (for a move: the button held,
        None for none).  The encoding follows what the program asked for (SGR
        1006 if it switched that on, else X10/normal)."""
        code = 3 if button is None else {0: 0, 1: 2, 2: 1}[button]
        if kind == "move":
            code += 32
        if self._flag("mouse_sgr_flag"):
            final = "m" if kind == "release" else "M"
            self.send_bytes("\x1b[<%d;%d;%d%s" % (code, col, row, final))
        else:
            if kind == "release":
                code = 3  # X10 does not say which button went up
            self.send_bytes(b"\x1b[M" + bytes([32 + code, 32 + col, 32 + row]))

    def click(self, row, col, button=0):
        """A press and a release of `button` at (row, col)."""
        self.mouse("press", row, col, button)
        self.mouse("release", row, col, button)

    def move_mouse(self, row, col, button=None):
        self.mouse("move", row, col, button)

    def resize(self, width, height):
        self.width, self.height = width, height
        self._tmux("resize-window", "-t", "e2e", "-x", str(width), "-y", str(height))

    # --- screen ---------------------------------------------------------------

    def screen(self):
        """The window's screen now, as a Screen."""
        out = self._tmux("capture-pane", "-p", "-e", "-N", "-t", "e2e")
        return parse_capture(out, self.width, self.height)

    def cell(self, row, col):
        return self.screen().cell(row, col)

    def row_text(self, row):
        return self.screen().row_text(row)

    def wait_for(self, condition, timeout=DEFAULT_TIMEOUT, what="condition"):
        """Polls condition(screen) until it is true; returns its value.  On
        timeout fails the test with the screen as it was."""
        deadline = time.monotonic() + timeout
        while True:
            screen = self.screen()
            value = condition(screen)
            if value:
                return value
            if time.monotonic() > deadline:
                raise WaitTimeout("timed out waiting for %s; screen:\n%s" % (
                    what, screen.text()))
            time.sleep(POLL_INTERVAL)

    def wait_for_text(self, text, row=None, col=None, timeout=DEFAULT_TIMEOUT):
        """Waits until text shows (at row, and col when given; anywhere when
        not); returns its (row, col)."""
        def found(screen):
            if row is None:
                return screen.find(text)
            line = screen.row_text(row)
            if col is None:
                at = line.find(text)
                return (row, at + 1) if at >= 0 else None
            return (row, col) if line[col - 1:col - 1 + len(text)] == text else None
        where = "%r at row %s col %s" % (text, row, col)
        return self.wait_for(found, timeout, where)

    # --- tmux state -----------------------------------------------------------

    def query(self, fmt):
        """A tmux format, e.g. "#{cursor_x}", for the pane."""
        return self._tmux("display-message", "-p", "-t", "e2e", fmt).rstrip("\n")

    def _flag(self, name):
        return self.query("#{%s}" % name) == "1"

    def alternate_on(self):
        return self._flag("alternate_on")

    def tty_modes(self):
        """`stty -g` of the window's terminal now, read from outside, so
        that it can be taken while the program runs or is stopped."""
        tty = self.query("#{pane_tty}")
        return subprocess.run(["stty", "-g", "-F", tty], capture_output=True, text=True,
                              check=True).stdout.strip()

    def cursor_visible(self):
        return self._flag("cursor_flag")

    def cursor_position(self):
        """The cursor's (row, col), 1-based."""
        x, y = self.query("#{cursor_x} #{cursor_y}").split()
        return int(y) + 1, int(x) + 1

    def mouse_modes(self):
        """Which mouse reporting the program has switched on."""
        names = ["mouse_any_flag", "mouse_button_flag", "mouse_standard_flag",
                 "mouse_sgr_flag", "mouse_utf8_flag", "mouse_all_flag"]
        values = self.query(" ".join("#{%s}" % n for n in names)).split()
        return {n: v == "1" for n, v in zip(names, values)}

    def mouse_on(self):
        return any(v for k, v in self.mouse_modes().items() if k not in ("mouse_sgr_flag",
                                                                          "mouse_utf8_flag"))

    def bell_count(self):
        """Bells the program has rung so far: BEL bytes in its output stream
        outside escape sequences (the BEL that ends an OSC string is none)."""
        return count_bells(self.raw_output())

    def raw_output(self):
        """Every byte the program has written to the terminal so far."""
        try:
            with open(os.path.join(self.results, "raw"), "rb") as f:
                return f.read()
        except FileNotFoundError:
            return b""

    def replay_screen(self, upto=b"\x1b[?1049l"):
        """The screen as it was just before the last `upto` in the output
        stream (by default: the alternate screen just before the program left
        it), rebuilt by replaying the recorded stream in a fresh terminal of
        the same size.  This shows what a program drew even when it ends at
        once."""
        data = self.raw_output()
        end = data.rfind(upto)
        if end >= 0:
            data = data[:end]
        path = os.path.join(self.results, "replay")
        with open(path, "wb") as f:
            f.write(data)
        with Terminal(self.width, self.height, term=self.term) as replay:
            # The stream is recorded after the terminal's output processing:
            # replay it without any.
            replay.start("stty raw -echo; cat %s; touch %s.done" % (
                shlex.quote(path), shlex.quote(path)))
            deadline = time.monotonic() + DEFAULT_TIMEOUT
            while not os.path.exists(path + ".done"):
                if time.monotonic() > deadline:
                    raise WaitTimeout("replay did not finish")
                time.sleep(POLL_INTERVAL)
            return replay.screen()

    # --- the end of the run -----------------------------------------------------

    def exit_status(self):
        """The program's exit status, or None while it runs."""
        try:
            with open(os.path.join(self.results, "status")) as f:
                return int(f.read())
        except FileNotFoundError:
            return None

    def wait_exit(self, timeout=DEFAULT_TIMEOUT):
        """Waits for the program to end; returns its exit status."""
        deadline = time.monotonic() + timeout
        while self.exit_status() is None or not self._exists("after"):
            if time.monotonic() > deadline:
                raise WaitTimeout("program still running after %ss; screen:\n%s" % (
                    timeout, self.screen().text()))
            time.sleep(POLL_INTERVAL)
        return self.exit_status()

    def modes_before_after(self, timeout=DEFAULT_TIMEOUT):
        """`stty -g` of the terminal before the program started and after it
        ended (waits for the end)."""
        self.wait_exit(timeout)
        return self._read("before").strip(), self._read("after").strip()

    def stdout(self):
        """What the program printed (start(..., capture_stdout=True))."""
        return self._read("stdout") if self._exists("stdout") else ""

    # --- plumbing -------------------------------------------------------------

    def _exists(self, name):
        return os.path.exists(os.path.join(self.results, name))

    def _read(self, name):
        with open(os.path.join(self.results, name)) as f:
            return f.read()

    def _tmux(self, *args):
        result = subprocess.run([TMUX, "-u", "-S", self.socket, "-f", "/dev/null", *args],
                                capture_output=True, text=True, errors="surrogateescape",
                                env={**os.environ, "LC_ALL": "C.UTF-8"})
        if result.returncode != 0:
            raise RuntimeError("tmux %s failed: %s" % (" ".join(args), result.stderr.strip()))
        return result.stdout


class TerminalTest(unittest.TestCase):
    """A TestCase with self.terminal(...) that closes what it opens."""

    def terminal(self, **options):
        t = Terminal(**options)
        self.addCleanup(t.close)
        return t


# Exit status of a run in which every test was skipped (CTest's
# SKIP_RETURN_CODE), so that a skip does not count as a pass.
SKIPPED = 77


def takes(seconds):
    """Marks a test that runs for about `seconds`, so that the test run
    starts it early, beside the others, instead of last."""
    def mark(test):
        test.seconds = seconds
        return test
    return mark


def main():
    """Runs the script's tests (or those named on the command line, as
    Class.test_name).  --list prints each name and the seconds it takes, one
    test a line, for the build to make one CTest test of each."""
    module = sys.modules["__main__"]
    if sys.argv[1:] == ["--list"]:
        suite = unittest.defaultTestLoader.loadTestsFromModule(module)
        for test in _flattened(suite):
            seconds = getattr(getattr(test, test._testMethodName), "seconds", 1)
            print(test.id().split(".", 1)[1], seconds)
        return
    if shutil.which(TMUX) is None:
        raise SystemExit("tmux is needed for the end-to-end tests")
    result = unittest.main(exit=False).result
    if not result.wasSuccessful():
        sys.exit(1)
    if result.testsRun and len(result.skipped) == result.testsRun:
        sys.exit(SKIPPED)


def _flattened(suite):
    for item in suite:
        if isinstance(item, unittest.TestSuite):
            yield from _flattened(item)
        else:
            yield item
