#include "platform/terminal_frame.h"

#include <algorithm>
#include <vector>

#include "platform/terminal_glyphs.h"

namespace portalix {
namespace {

constexpr int kColumns = pc::kColumns;
// Changed cells from which clearing the whole screen first may pay.
constexpr int kClearTrialCells = 400;

int CellIndex(int row, int column) {
    return (row - 1) * kColumns + (column - 1);
}

bool BlankCode(uint8_t ch) {
    return ch == 0 || ch == ' ';
}

// A monochrome display shows attributes 00h, 08h, 80h and 88h as nothing.
bool MonoInvisible(uint8_t attr) {
    return (attr & 0x77) == 0;
}

}  // namespace

std::string TooSmallNotice(int columns, int rows) {
    return "Terminal too small: needs " + std::to_string(pc::kColumns) + "x" +
           std::to_string(pc::kRows) + ", has " + std::to_string(columns) + "x" +
           std::to_string(rows);
}

std::string PageText(const PageBytes& page, const GlyphSet& glyphs) {
    auto blank = [](uint8_t ch) { return ch == 0 || ch == ' ' || ch == 0xFF; };
    std::vector<std::string> rows;
    for (int r = 0; r < pc::kRows; ++r) {
        int end = pc::kColumns;
        while (end > 0 && blank(page[2 * (r * pc::kColumns + end - 1)])) --end;
        std::string line;
        for (int c = 0; c < end; ++c) line += glyphs.text(page[2 * (r * pc::kColumns + c)]);
        rows.push_back(line);
    }
    size_t first = 0, last = rows.size();
    while (first < last && rows[first].empty()) ++first;
    while (last > first && rows[last - 1].empty()) --last;
    std::string text;
    for (size_t i = first; i < last; ++i) text += rows[i] + "\n";
    return text;
}

void FrameRenderer::invalidate() {
    valid_ = false;
    noticeRows_ = noticeColumns_ = 0;
    terminal_.place = CursorPlace{};
    terminal_.attr = -1;
    cursorShown_ = -1;
}

void FrameRenderer::tookTerminal() {
    invalidate();
    cursorShown_ = 0;  // taking the terminal hides its cursor
}

const std::string& FrameRenderer::glyph(const Cell& cell) const {
    static const std::string space = " ";
    if (depth_ == ColourDepth::None && MonoInvisible(cell.attr)) return space;
    return glyphs_.text(cell.ch);
}

void FrameRenderer::redefine(uint8_t code, const std::optional<UserGlyph>& glyph) {
    if (!glyphs_.redefine(code, glyph)) return;
    for (Cell& cell : terminal_.shown)
        if (cell.ch == code) cell.known = false;
}

bool FrameRenderer::erasable(const Cell& cell) const {
    if (depth_ != ColourDepth::None) return backColourErase_ && BlankCode(cell.ch);
    // Monochrome: an erased cell is a plain blank, neither reversed nor
    // underlined.
    if (!BlankCode(cell.ch) && !MonoInvisible(cell.attr)) return false;
    const bool reverse = (cell.attr & 0x77) == 0x70;
    const bool underline = !reverse && (cell.attr & 0x07) == 1;
    return !reverse && !underline;
}

int FrameRenderer::mostCommonBlank(const Cells& target) const {
    std::array<int, 256> counts{};
    for (const Cell& cell : target)
        if (erasable(cell)) ++counts[cell.attr];
    auto most = std::max_element(counts.begin(), counts.end());
    return *most > 0 ? static_cast<int>(most - counts.begin()) : -1;
}

void FrameRenderer::select(std::string& out, Terminal& t, uint8_t attr) const {
    out += AttributeChange(t.attr, attr, depth_);
    t.attr = attr;
}

void FrameRenderer::moveTo(std::string& out, Terminal& t, int row, int column) const {
    out += CursorMove(t.place, CursorPlace{row, column});
    t.place = CursorPlace{row, column};
}

void FrameRenderer::clearTo(std::string& out, Terminal& t, uint8_t attr) const {
    select(out, t, attr);
    out += "\x1b[2J";
    t.shown.fill(Cell{' ', attr, true});
}

void FrameRenderer::paintRow(std::string& out, Terminal& t, const Cells& target, int row,
                             bool wholeLines) const {
    auto cell = [&](int column) -> const Cell& { return target[CellIndex(row, column)]; };
    auto shown = [&](int column) -> Cell& { return t.shown[CellIndex(row, column)]; };
    // To a cell of this row: writing the unchanged cells on the way again
    // when that is shorter than a move.
    auto goTo = [&](int column) {
        const CursorPlace to{row, column};
        if (t.place.row == row && t.place.column > 0 && t.place.column < column) {
            size_t through = 0;
            int c = t.place.column;
            while (c < column && cell(c).attr == t.attr) through += glyph(cell(c++)).size();
            if (c == column && through <= CursorMove(t.place, to).size()) {
                for (c = t.place.column; c < column; ++c) out += glyph(cell(c));
                t.place = to;
                return;
            }
        }
        moveTo(out, t, row, column);
    };
    for (int column = 1; column <= kColumns;) {
        const Cell& want = cell(column);
        if (shown(column) == want) {
            ++column;
            continue;
        }
        if (erasable(want)) {
            // The blanks alike from here, and the last of them to change.
            int end = column, last = column;
            for (; end <= kColumns && cell(end) == want; ++end)
                if (shown(end) != want) last = end;
            const int span = last - column + 1;
            const bool toEnd = wholeLines && end > kColumns;
            const std::string erase =
                toEnd ? std::string("\x1b[K") : "\x1b[" + std::to_string(span) + "X";
            // Erasing leaves the cursor where it was: a cell to draw right
            // behind the blanks then costs a move that spaces would not.
            const bool drawnBehind = !toEnd && last < kColumns && shown(last + 1) != cell(last + 1);
            const size_t moveBehind =
                drawnBehind ? CursorMove({row, column}, {row, last + 1}).size() : 0;
            if (erase.size() + moveBehind < static_cast<size_t>(span)) {
                goTo(column);
                select(out, t, want.attr);
                out += erase;
                const int erased = erase.back() == 'K' ? kColumns : last;
                for (int c = column; c <= erased; ++c) shown(c) = want;
                column = erased + 1;
                continue;
            }
        }
        goTo(column);
        select(out, t, want.attr);
        out += glyph(want);
        shown(column) = want;
        ++t.place.column;  // past the last column: the terminal may wait to wrap
        ++column;
    }
}

void FrameRenderer::paint(std::string& out, Terminal& t, const Cells& target,
                          bool wholeLines) const {
    for (int row = 1; row <= pc::kRows; ++row) paintRow(out, t, target, row, wholeLines);
}

void FrameRenderer::setCursorShown(std::string& out, bool shown) {
    if (cursorShown_ == static_cast<int>(shown)) return;
    out += shown ? "\x1b[?25h" : "\x1b[?25l";
    cursorShown_ = shown;
}

void FrameRenderer::renderNotice(std::string& out, int rows, int columns) {
    if (!valid_ && noticeRows_ == rows && noticeColumns_ == columns) return;
    valid_ = false;
    noticeRows_ = noticeColumns_ = 0;
    terminal_.place = CursorPlace{};
    terminal_.attr = -1;
    noticeRows_ = rows;
    noticeColumns_ = columns;
    setCursorShown(out, false);
    out += "\x1b[0m\x1b[2J";
    std::string text = TooSmallNotice(columns, rows);
    if (columns > 0 && static_cast<int>(text.size()) > columns) text.resize(columns);
    int row = std::max(1, (rows + 1) / 2);
    int column = std::max(1, (columns - static_cast<int>(text.size())) / 2 + 1);
    out += CursorMove(CursorPlace{}, CursorPlace{row, column}) + text;
}

std::string FrameRenderer::render(const PageBytes& page, const CursorState& cursor,
                                  std::optional<CellPosition> pointer, int terminalRows,
                                  int terminalColumns) {
    std::string out;
    if (terminalRows < pc::kRows || terminalColumns < kColumns) {
        renderNotice(out, terminalRows, terminalColumns);
        return out;
    }
    const int pointerIndex = pointer ? CellIndex(pointer->row, pointer->column) : -1;
    Cells target;
    int changed = 0;
    for (int i = 0; i < kCells; ++i) {
        target[i] = Cell{page[2 * i], page[2 * i + 1], true};
        if (i == pointerIndex) target[i].attr = PointerAttribute(target[i].attr);
        // Blanks that look the same are the same, so that runs of them
        // can be erased as one.
        if (target[i].ch == 0 || (depth_ == ColourDepth::None && MonoInvisible(target[i].attr)))
            target[i].ch = ' ';
        if (terminal_.shown[i] != target[i]) ++changed;
    }
    // Erasing to the end of a line or of the screen would reach beyond the
    // page on a larger terminal.
    const bool exact = terminalRows == pc::kRows && terminalColumns == kColumns;
    const int blank = exact ? mostCommonBlank(target) : -1;
    if (!valid_) {
        noticeRows_ = noticeColumns_ = 0;
        if (blank >= 0) {
            clearTo(out, terminal_, static_cast<uint8_t>(blank));
        } else {
            out += "\x1b[0m\x1b[2J";
            terminal_.attr = -1;
            terminal_.shown.fill(Cell{});
        }
        paint(out, terminal_, target, exact);
    } else if (changed >= kClearTrialCells && blank >= 0) {
        // Most of the screen changes: clearing it in its commonest blank
        // first may be shorter.
        Terminal cleared = terminal_;
        std::string viaClear;
        clearTo(viaClear, cleared, static_cast<uint8_t>(blank));
        paint(viaClear, cleared, target, exact);
        paint(out, terminal_, target, exact);
        if (viaClear.size() < out.size()) {
            out = std::move(viaClear);
            terminal_ = cleared;
        }
    } else if (changed > 0) {
        paint(out, terminal_, target, exact);
    }
    valid_ = true;
    if (cursor.visible) {
        moveTo(out, terminal_, std::clamp(cursor.row, 1, pc::kRows),
               std::clamp(cursor.column, 1, kColumns));
        setCursorShown(out, true);
    } else {
        setCursorShown(out, false);
    }
    return out;
}

}  // namespace portalix
