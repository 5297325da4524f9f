/*
 * Turns a page of PC text memory into the bytes that make a terminal show it, given what it shows
 * already. terminal_ models the terminal's cells, selected attribute and cursor place; whatever
 * goes into the output must be matched there, since later choices rest on it. render builds the
 * wanted cells, clears first when valid_ is false, and calls paint, which lets paintRow work on
 * copies of the model and keeps the shorter result. A page that does not fit gets a notice
 * instead. After anything else writes to the terminal, invalidate must come before the next
 * render.
 */
#include "platform/terminal_frame.h"

#include <algorithm>
#include <vector>

#include "platform/terminal_glyphs.h"
#include "platform/terminal_runs.h"
#include "platform/terminal_sequences.h"

namespace portalix {
namespace {

// Changed cells from which clearing the whole screen first may pay.
constexpr int kClearTrialCells = 400;

// Code FFh, which PageText trims as a blank too, does not count here and is drawn like any other
// character.
bool BlankCode(uint8_t ch) {
    return ch == 0 || ch == ' ';
}

// A monochrome display shows attributes 00h, 08h, 80h and 88h as nothing.
bool MonoInvisible(uint8_t attr) {
    // The mask drops the intensity and blink bits, so 88h & 77h = 0 while 07h keeps its 7.
    return (attr & 0x77) == 0;
}

}  // namespace

std::string TooSmallNotice(int neededColumns, int neededRows, int columns, int rows) {
    return "Terminal too small: needs " + std::to_string(neededColumns) + "x" +
           std::to_string(neededRows) + ", has " + std::to_string(columns) + "x" +
           std::to_string(rows);
}

PageArea DrawnArea(PageMemory page, uint8_t backdrop, PageSize size) {
    // Starts inside out, top and left past the page and bottom and right at 0, so the first drawn
    // cell sets all four sides; a bottom still 0 afterwards means nothing was drawn.
    PageArea area{size.rows + 1, size.columns + 1, 0, 0};
    for (int i = 0; i < size.cells(); ++i) {
        // Each cell is a character byte followed by its attribute byte. A blank in another
        // attribute than the backdrop counts as drawn, because its background shows.
        if (BlankCode(page[2 * i]) && page[2 * i + 1] == backdrop) continue;
        const int row = i / size.columns + 1, column = i % size.columns + 1;
        area = {std::min(area.top, row), std::min(area.left, column), std::max(area.bottom, row),
                std::max(area.right, column)};
    }
    // An empty page gives a single cell near the middle: row 13, column 40 at 80x25.
    if (area.bottom == 0)
        return {(size.rows + 1) / 2, size.columns / 2, (size.rows + 1) / 2, size.columns / 2};
    return area;
}

std::string PageText(PageMemory page, const GlyphSet& glyphs, PageSize size) {
    auto blank = [](uint8_t ch) { return ch == 0 || ch == ' ' || ch == 0xFF; };
    std::vector<std::string> rows;
    for (int r = 0; r < size.rows; ++r) {
        // Blanks are cut from the right only, so indentation and gaps within a row stay.
        int end = size.columns;
        while (end > 0 && blank(page[2 * (r * size.columns + end - 1)])) --end;
        std::string line;
        for (int c = 0; c < end; ++c) line += glyphs.text(page[2 * (r * size.columns + c)]);
        rows.push_back(line);
    }
    // Empty rows are dropped at the top and bottom but kept between others as empty lines; a blank
    // page gives an empty string.
    size_t first = 0, last = rows.size();
    while (first < last && rows[first].empty()) ++first;
    while (last > first && rows[last - 1].empty()) --last;
    std::string text;
    for (size_t i = first; i < last; ++i) text += rows[i] + "\n";
    return text;
}

void FrameRenderer::invalidate() {
    // The cells in terminal_.shown are left stale here: with valid_ false, render clears the
    // terminal and refills them before it paints.
    valid_ = false;
    noticeShown_ = false;
    terminal_.place = CursorPlace{};
    terminal_.attr = -1;
    // -1 equals neither shown nor hidden, so the next setCursorShown sends its sequence whichever
    // is asked for.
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
    // Cells holding the code still match by code and attribute though their picture has changed;
    // marking them unknown gets them drawn again.
    if (!glyphs_.redefine(code, glyph)) return;
    for (Cell& cell : terminal_.shown)
        if (cell.ch == code) cell.known = false;
}

bool FrameRenderer::erasable(const Cell& cell) const {
    // With colours, an erased cell has the right background only if the terminal erases in the
    // selected one; otherwise blanks must be written as spaces.
    if (depth_ != ColourDepth::None) return backColourErase_ && BlankCode(cell.ch);
    // Monochrome: an erased cell is a plain blank, neither reversed nor
    // underlined.
    if (!BlankCode(cell.ch) && !MonoInvisible(cell.attr)) return false;
    const bool reverse = MonoReverse(cell.attr);
    // Foreground 1 is underline on a monochrome display, so a blank in 01h shows a line that
    // erasing would lose, while one in 07h can be erased.
    const bool underline = !reverse && (cell.attr & 0x07) == 1;
    return !reverse && !underline;
}

int FrameRenderer::mostCommonBlank(const Cells& target) const {
    std::array<int, 256> counts{};
    for (const Cell& cell : target)
        if (erasable(cell)) ++counts[cell.attr];
    auto most = std::max_element(counts.begin(), counts.end());
    // On a tie the lowest attribute wins, as max_element returns the first maximum; -1 says that
    // no cell can be made by erasing.
    return *most > 0 ? static_cast<int>(most - counts.begin()) : -1;
}

// Like moveTo and clearTo, this works on the Terminal passed in rather than on terminal_, so that
// paint and render can try out a way of drawing on a copy and discard it.
void FrameRenderer::select(std::string& out, Terminal& t, uint8_t attr) const {
    out += AttributeChange(t.attr, attr, depth_);
    t.attr = attr;
}

void FrameRenderer::moveTo(std::string& out, Terminal& t, int row, int column) const {
    out += CursorMove(t.place, onTerminal(row, column));
    t.place = onTerminal(row, column);
}

void FrameRenderer::clearTo(std::string& out, Terminal& t, uint8_t attr) const {
    // The attribute has to be selected before the clear, which fills with the current background.
    // The caller picks one whose blank is erasable, or the cells recorded below would be wrong.
    select(out, t, attr);
    out += seq::kClearScreen;
    std::fill(t.shown.begin(), t.shown.end(), Cell{' ', attr, true});
}

// The whole terminal in the surround's colour, the page's cells unknown
// unless erasing gave them that colour too.
void FrameRenderer::clearSurround(std::string& out) {
    const Cell blank{' ', surround_, true};
    select(out, terminal_, surround_);
    out += seq::kClearScreen;
    if (erasable(blank)) {
        std::fill(terminal_.shown.begin(), terminal_.shown.end(), blank);
        return;
    }
    // Default cells are unknown, so the paint that follows writes the whole visible page, blanks
    // included.
    std::fill(terminal_.shown.begin(), terminal_.shown.end(), Cell{});
    // The terminal erases in its own background: the surround is written.
    const PageGeometry& g = geometry_;
    // Only the cells around the visible page are written. With an 80-column page at column offset
    // 10 on a 100-column terminal, a page row gets spaces in columns 1-10 and 91-100.
    for (int row = 1; row <= g.rows; ++row) {
        const int pageRow = row - g.rowOffset;
        const bool pageRowShown = pageRow >= g.inView.top && pageRow <= g.inView.bottom;
        auto spaces = [&](int from, int to) {
            if (to < from) return;
            out += CursorMove(terminal_.place, {row, from});
            const int count = to - from + 1;
            const auto repeated = RepeatedRun(" ", count, repeats_);
            out += repeated ? *repeated : std::string(static_cast<size_t>(count), ' ');
            terminal_.place =
                CursorPlace{row, to == g.columns ? CursorPlace::kPastLastColumn : to + 1};
        };
        if (!pageRowShown) {
            spaces(1, g.columns);
        } else {
            spaces(1, g.inView.left + g.columnOffset - 1);
            spaces(g.inView.right + g.columnOffset + 1, g.columns);
        }
    }
}

void FrameRenderer::paintRow(std::string& out, Terminal& t, const Cells& target, int row,
                             bool wholeLines, int colour) const {
    auto cell = [&](int column) -> const Cell& { return target[cellIndex(row, column)]; };
    auto shown = [&](int column) -> Cell& { return t.shown[cellIndex(row, column)]; };
    // To a cell of this row: writing the unchanged cells on the way again
    // when that is shorter than a move.
    const int firstColumn = geometry_.inView.left, lastColumn = geometry_.inView.right;
    // Passing over cells by writing them works only from a known place left of the target on the
    // same row, and only while their attribute is the selected one. It writes the wanted cells,
    // not the shown ones, so a cell still to change comes out right as well.
    auto goTo = [&](int column) {
        const CursorPlace to = onTerminal(row, column);
        const int from = t.place.column - geometry_.columnOffset;  // on the page
        if (t.place.row == to.row && t.place.column > 0 && from >= firstColumn && from < column) {
            size_t through = 0;
            int c = from;
            while (c < column && cell(c).attr == t.attr) through += glyph(cell(c++)).size();
            // If the loop above met another attribute, c stopped short of the column and a move is
            // made instead.
            if (c == column && through <= CursorMove(t.place, to).size()) {
                for (c = from; c < column; ++c) {
                    glyphs_.append(out, glyph(cell(c)));
                    shown(c) = cell(c);
                }
                t.place = to;
                return;
            }
        }
        moveTo(out, t, row, column);
    };
    // The loop has no step of its own: each branch must move column on past what it has dealt
    // with.
    for (int column = firstColumn; column <= lastColumn;) {
        const Cell& want = cell(column);
        // A colour of -1 takes every changed cell; otherwise cells of other attributes are left
        // for their own pass.
        if (shown(column) == want || (colour >= 0 && want.attr != colour)) {
            ++column;
            continue;
        }
        // The cells alike from here, and the last of them to change.
        int end = column, last = column;
        // If columns 5-12 want the same blank and 5, 6 and 9 differ, end becomes 13 and last 9, so
        // span is 5 and columns 10-12 are not written.
        for (; end <= lastColumn && cell(end) == want; ++end)
            if (shown(end) != want) last = end;
        const int span = last - column + 1;
        const std::string& text = glyph(want);
        if (erasable(want)) {
            // Allowed only if the alike cells reach the page's last column and the page fills the
            // terminal; else the erase would wipe cells that are to stay.
            const bool toEnd = wholeLines && end > geometry_.page.columns;
            const std::string erase =
                toEnd ? std::string(seq::kEraseToLineEnd) : seq::EraseCells(span);
            // Erasing leaves the cursor where it was: a cell to draw right
            // behind the blanks then costs a move that writing would not.
            const bool drawnBehind =
                !toEnd && last < lastColumn && shown(last + 1) != cell(last + 1);
            const size_t moveBehind =
                drawnBehind ? CursorMove(onTerminal(row, column), onTerminal(row, last + 1)).size()
                            : 0;
            if (erase.size() + moveBehind < RunBytes(text, span, repeats_)) {
                goTo(column);
                select(out, t, want.attr);
                out += erase;
                // An erase to the line's end, known by its final K, also covers the cells after
                // last; they wanted this same blank, so recording them is correct.
                const int erased = erase.back() == 'K' ? geometry_.page.columns : last;
                for (int c = column; c <= erased; ++c) shown(c) = want;
                column = erased + 1;
                continue;
            }
        }
        goTo(column);
        select(out, t, want.attr);
        // The whole run as the character and a repeat, or this one cell.
        const std::optional<std::string> repeated = RepeatedRun(text, span, repeats_);
        // Without a repeat one cell is written and the loop comes round again, so unchanged cells
        // inside the run can still be skipped or passed over by goTo.
        const int written = repeated ? span : 1;
        if (repeated) {
            out += *repeated;
        } else {
            glyphs_.append(out, text);
        }
        for (int c = column; c < column + written; ++c) shown(c) = want;
        // Past the terminal's last column it may be waiting to wrap.
        const int next = t.place.column + written;
        t.place.column = next > geometry_.columns ? CursorPlace::kPastLastColumn : next;
        column += written;
    }
}

void FrameRenderer::paint(std::string& out, Terminal& t, const Cells& target,
                          bool wholeLines) const {
    const int top = geometry_.inView.top, bottom = geometry_.inView.bottom;
    // Both orders start from the same state, each on its own copy; only the winner's copy becomes
    // t, so model and output stay in step.
    Terminal byRows = t;
    std::string rowsOut;
    for (int row = top; row <= bottom; ++row) paintRow(rowsOut, byRows, target, row, wholeLines);
    // Colour by colour, each colour's cells row by row, the selected colour
    // first: one colour change a colour, for more moves, where that is
    // shorter (two highlights trading places, a shadow beside a window).
    std::vector<int> colours;
    // Attributes of changed cells only, in the order they first appear.
    for (int row = top; row <= bottom; ++row)
        for (int column = geometry_.inView.left; column <= geometry_.inView.right; ++column) {
            const int i = cellIndex(row, column);
            if (t.shown[i] != target[i] &&
                std::find(colours.begin(), colours.end(), target[i].attr) == colours.end())
                colours.push_back(target[i].attr);
        }
    auto selected = std::find(colours.begin(), colours.end(), t.attr);
    // Moves the selected attribute to the front and keeps the others in order: with 07h selected,
    // 1Fh 70h 07h becomes 07h 1Fh 70h, which saves a colour change.
    if (selected != colours.end()) std::rotate(colours.begin(), selected, selected + 1);
    // With a single colour the second pass would write the same bytes as the first.
    if (colours.size() > 1) {
        Terminal byColours = t;
        std::string coloursOut;
        for (int colour : colours)
            for (int row = top; row <= bottom; ++row)
                paintRow(coloursOut, byColours, target, row, wholeLines, colour);
        if (coloursOut.size() < rowsOut.size()) {
            out += coloursOut;
            t = std::move(byColours);
            return;
        }
    }
    out += rowsOut;
    t = std::move(byRows);
}

void FrameRenderer::setCursorShown(std::string& out, bool shown) {
    // On a terminal that cannot hide its cursor nothing is sent, and cursorShown_ stays as it was.
    if (!cursorSwitchable_ || cursorShown_ == static_cast<int>(shown)) return;
    out += shown ? seq::kShowCursor : seq::kHideCursor;
    cursorShown_ = shown;
}

void FrameRenderer::renderNotice(std::string& out) {
    if (noticeShown_) return;
    const PageGeometry& g = geometry_;
    // The notice overwrites the page, so the next page that fits must be drawn from a clear. A
    // change of size resets noticeShown_ through invalidate, and the new numbers are then shown.
    valid_ = false;
    noticeShown_ = true;
    terminal_.place = CursorPlace{};
    terminal_.attr = -1;
    setCursorShown(out, false);
    out += std::string(seq::kPlainAttributes) + seq::kClearScreen;
    std::string text = TooSmallNotice(g.needed.columns(), g.needed.rows(), g.columns, g.rows);
    if (g.columns > 0 && static_cast<int>(text.size()) > g.columns) text.resize(g.columns);
    int row = std::max(1, (g.rows + 1) / 2);
    // Centres the text: "Terminal too small: needs 80x25, has 60x20" has 42 characters, so on 60
    // columns it starts at (60 - 42) / 2 + 1 = 10. The lower bound of 1 serves very small sizes.
    int column = std::max(1, (g.columns - static_cast<int>(text.size())) / 2 + 1);
    out += CursorMove(CursorPlace{}, CursorPlace{row, column}) + text;
}

std::string FrameRenderer::render(PageMemory page, const CursorState& cursor,
                                  std::optional<CellPosition> pointer,
                                  const PageGeometry& geometry) {
    std::string out;
    // This comes before the test for fitting, so that the notice too is made for the new size.
    if (geometry != geometry_) {
        // Drawn for another size: nothing on the terminal is known.
        const bool hidden = cursorShown_ == 0;
        // A resize does not bring a hidden cursor back, so that one fact is kept across the
        // invalidation.
        invalidate();
        if (hidden) cursorShown_ = 0;
        geometry_ = geometry;
        if (terminal_.shown.size() != static_cast<size_t>(geometry.page.cells()))
            terminal_.shown.assign(static_cast<size_t>(geometry.page.cells()), Cell{});
    }
    if (!geometry.fits) {
        renderNotice(out);
        return out;
    }
    const PageArea& view = geometry.inView;
    // The index -1 matches no cell, so a pointer that is absent or outside the view is not drawn.
    const int pointerIndex = pointer && view.contains(pointer->row, pointer->column)
                                 ? cellIndex(pointer->row, pointer->column)
                                 : -1;
    const int columns = geometry.page.columns;
    Cells target(static_cast<size_t>(geometry.page.cells()));
    int changed = 0;
    for (int i = 0; i < geometry.page.cells(); ++i) {
        target[i] = Cell{page[2 * i], page[2 * i + 1], true};
        // Done before the test for invisible attributes below, so the attribute with the pointer
        // on it decides whether the character shows.
        if (i == pointerIndex) target[i].attr = PointerAttribute(target[i].attr);
        // Blanks that look the same are the same, so that runs of them
        // can be erased as one.
        if (target[i].ch == 0 || (depth_ == ColourDepth::None && MonoInvisible(target[i].attr)))
            target[i].ch = ' ';
        // Cells outside the view are not counted, since paint never draws them.
        if (terminal_.shown[i] != target[i] && view.contains(i / columns + 1, i % columns + 1))
            ++changed;
    }
    // Erasing to the end of a line or of the screen would reach beyond the
    // page on any other terminal.
    const bool exact = geometry.exact();
    // -1 on a terminal larger or smaller than the page, which rules out both uses of clearTo
    // below.
    const int blank = exact ? mostCommonBlank(target) : -1;
    if (!valid_) {
        noticeShown_ = false;
        out += glyphs_.enable();
        // Clearing in the commonest blank leaves the fewest cells to paint; without one, the
        // surround is laid down and the page drawn over it.
        if (blank >= 0) {
            clearTo(out, terminal_, static_cast<uint8_t>(blank));
        } else {
            clearSurround(out);
        }
        paint(out, terminal_, target, exact);
    } else if (changed >= kClearTrialCells && blank >= 0) {
        // Most of the screen changes: clearing it in its commonest blank
        // first may be shorter.
        Terminal cleared = terminal_;
        // Both ways are rendered in full and compared by length. Here out is still empty, as a
        // change of geometry would have made valid_ false, so the sizes compare fairly and out can
        // be replaced whole.
        std::string viaClear;
        clearTo(viaClear, cleared, static_cast<uint8_t>(blank));
        paint(viaClear, cleared, target, exact);
        paint(out, terminal_, target, exact);
        if (viaClear.size() < out.size()) {
            out = std::move(viaClear);
            // The direct paint has already changed terminal_, so it must be replaced along with
            // the bytes.
            terminal_ = cleared;
        }
    } else if (changed > 0) {
        paint(out, terminal_, target, exact);
    }
    valid_ = true;
    // A cursor placed off the page is drawn at the nearest cell of it.
    const int cursorRow = std::clamp(cursor.row, 1, geometry.page.rows);
    const int cursorColumn = std::clamp(cursor.column, 1, columns);
    if (cursor.visible && view.contains(cursorRow, cursorColumn)) {
        // Moved before it is shown, so that it does not appear for a moment where the painting
        // ended.
        moveTo(out, terminal_, cursorRow, cursorColumn);
        setCursorShown(out, true);
    } else {
        setCursorShown(out, false);
    }
    return out;
}

}  // namespace portalix
