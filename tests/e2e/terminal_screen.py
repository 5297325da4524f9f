"""The terminal screen as the end-to-end tests read it: a grid of cells
with character and attributes, parsed from ``tmux capture-pane -p -e -N``,
and the bells in a terminal output stream."""

import re
from dataclasses import dataclass, field

# PC colour numbers 0-15 as 24-bit colours (the VGA text palette).
PC_PALETTE = [
    (0x00, 0x00, 0x00), (0x00, 0x00, 0xAA), (0x00, 0xAA, 0x00), (0x00, 0xAA, 0xAA),
    (0xAA, 0x00, 0x00), (0xAA, 0x00, 0xAA), (0xAA, 0x55, 0x00), (0xAA, 0xAA, 0xAA),
    (0x55, 0x55, 0x55), (0x55, 0x55, 0xFF), (0x55, 0xFF, 0x55), (0x55, 0xFF, 0xFF),
    (0xFF, 0x55, 0x55), (0xFF, 0x55, 0xFF), (0xFF, 0xFF, 0x55), (0xFF, 0xFF, 0xFF),
]

@dataclass
class Cell:
    char: str = " "
    fg: object = None
    bg: object = None
    bold: bool = False
    dim: bool = False
    italic: bool = False
    underline: bool = False
    blink: bool = False
    reverse: bool = False
    hidden: bool = False

    @property
    def pc_fg(self):
        """The PC colour number of the foreground (bold lifting 0-7 to 8-15,
        as terminals without bright colours show them)."""
        colour = _pc_colour(self.fg)
        if colour is not None and colour < 8 and self.bold and isinstance(self.fg, int):
            colour += 8
        return colour

    @property
    def pc_bg(self):
        return _pc_colour(self.bg)


_ANSI_TO_PC = [0, 4, 2, 6, 1, 5, 3, 7]  # ANSI numbers red 1, the PC blue 1


def palette_rgb(n):
    """The colour of the 256-colour palette's fixed entry n (16-255)."""
    if n >= 232:
        return (8 + 10 * (n - 232),) * 3
    levels = (0, 95, 135, 175, 215, 255)
    i = n - 16
    return (levels[i // 36], levels[i // 6 % 6], levels[i % 6])


def nearest_palette_entry(rgb):
    return min(range(16, 256),
               key=lambda n: sum((a - b) ** 2 for a, b in zip(palette_rgb(n), rgb)))


# The palette entries nearest to the PC colours, back to their numbers.
_PALETTE_TO_PC = {nearest_palette_entry(rgb): pc for pc, rgb in enumerate(PC_PALETTE)}


def _pc_colour(colour):
    if colour is None:
        return None
    if isinstance(colour, tuple):
        return PC_PALETTE.index(colour) if colour in PC_PALETTE else None
    if colour < 8:
        return _ANSI_TO_PC[colour]
    if colour < 16:
        return _ANSI_TO_PC[colour - 8] + 8
    return _PALETTE_TO_PC.get(colour)


@dataclass
class Screen:
    rows: list = field(default_factory=list)  # rows of Cell, 0-based inside

    def cell(self, row, col):
        return self.rows[row - 1][col - 1]

    def row_text(self, row):
        return "".join(c.char for c in self.rows[row - 1])

    def text(self):
        return "\n".join(self.row_text(r) for r in range(1, len(self.rows) + 1))

    def find(self, text):
        """(row, col) of the first occurrence of text, or None."""
        for r in range(1, len(self.rows) + 1):
            col = self.row_text(r).find(text)
            if col >= 0:
                return r, col + 1
        return None


_SGR = re.compile(r"\x1b\[([0-9;:]*)m")
_OTHER_ESCAPE = re.compile(r"\x1b(\[[0-?]*[ -/]*[@-~]|\][^\x07\x1b]*(\x07|\x1b\\)|.)")


_SGR_FLAGS = {
    1: ("bold", True), 2: ("dim", True), 3: ("italic", True), 4: ("underline", True),
    5: ("blink", True), 6: ("blink", True), 7: ("reverse", True), 8: ("hidden", True),
    23: ("italic", False), 24: ("underline", False), 25: ("blink", False),
    27: ("reverse", False), 28: ("hidden", False),
}


def _apply_sgr(cell, params):
    values = [p.split(":")[0] for p in params.split(";")] if params else ["0"]
    numbers = [int(v) if v else 0 for v in values]
    i = 0
    while i < len(numbers):
        n = numbers[i]
        if n == 0:
            cell.__init__(char=cell.char)
        elif n in _SGR_FLAGS:
            setattr(cell, *_SGR_FLAGS[n])
        elif n == 22:
            cell.bold = cell.dim = False
        elif 30 <= n <= 37:
            cell.fg = n - 30
        elif n == 39:
            cell.fg = None
        elif 40 <= n <= 47:
            cell.bg = n - 40
        elif n == 49:
            cell.bg = None
        elif 90 <= n <= 97:
            cell.fg = n - 90 + 8
        elif 100 <= n <= 107:
            cell.bg = n - 100 + 8
        elif n in (38, 48, 58) and i + 1 < len(numbers):
            if numbers[i + 1] == 5 and i + 2 < len(numbers):
                colour, i = numbers[i + 2], i + 2
            elif numbers[i + 1] == 2 and i + 4 < len(numbers):
                colour, i = tuple(numbers[i + 2:i + 5]), i + 4
            else:
                colour, i = None, i + 1
            if n == 38:
                cell.fg = colour
            elif n == 48:
                cell.bg = colour
        i += 1


# The VT100 line-drawing set as the characters it draws; tmux marks such
# cells with SO and SI in what it captures.
LINE_DRAWING = dict(zip("jklmnqtuvwxa`f0g~", "┘┐┌└┼─├┤┴┬│▒◆°█±·"))


def parse_capture(text, width, height):
    """Turns `capture-pane -p -e -N` output into a Screen of width x height."""
    rows = []
    pen = Cell()  # tmux carries the pen over from one line to the next
    lines = False  # in the line-drawing set
    for line in text.split("\n")[:height]:
        cells = []
        pos = 0
        while pos < len(line):
            if line[pos] in "\x0e\x0f":
                lines = line[pos] == "\x0e"
                pos += 1
                continue
            if line[pos] == "\x1b":
                m = _SGR.match(line, pos)
                if m:
                    _apply_sgr(pen, m.group(1))
                    pos = m.end()
                    continue
                m = _OTHER_ESCAPE.match(line, pos)
                pos = m.end() if m else pos + 1
                continue
            char = LINE_DRAWING.get(line[pos], line[pos]) if lines else line[pos]
            cells.append(Cell(**{**pen.__dict__, "char": char}))
            pos += 1
        cells = cells[:width]
        cells += [Cell() for _ in range(width - len(cells))]
        rows.append(cells)
    while len(rows) < height:
        rows.append([Cell() for _ in range(width)])
    return Screen(rows)


def count_bells(data):
    """BEL bytes in a terminal output stream that ring (not those that end an
    OSC string)."""
    bells = 0
    state = "ground"
    for b in data:
        if state == "ground":
            if b == 0x07:
                bells += 1
            elif b == 0x1B:
                state = "escape"
        elif state == "escape":
            if b in b"]P_^X":
                state = "string"
            elif b == ord("["):
                state = "csi"
            elif b != 0x1B:
                state = "ground"
        elif state == "csi":
            if 0x40 <= b <= 0x7E:
                state = "ground"
            elif b == 0x07:
                bells += 1
        elif state == "string":
            if b == 0x07 or b == 0x18 or b == 0x1A:
                state = "ground"
            elif b == 0x1B:
                state = "string-escape"
        elif state == "string-escape":
            state = "ground" if b == ord("\\") else ("escape" if b == 0x1B else "string")
    return bells
