// Brings a terminal from what it shows to a new picture of the text page:
// only cells that differ are sent, blanks by erasing where that is shorter,
// with the shortest cursor moves and colour changes.  Pure: it returns the
// bytes and keeps its own record of what the terminal shows.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "platform/machine.h"
#include "platform/page_geometry.h"
#include "platform/terminal_caps.h"
#include "platform/terminal_glyphs.h"
#include "platform/terminal_moves.h"
#include "platform/terminal_sgr.h"

namespace portalix {

// The bytes of an 80x25 page; the functions below take a page of any
// size as its bytes and its size.
using PageBytes = std::array<uint8_t, pc::kPageBytes>;
using PageMemory = std::span<const uint8_t>;

struct CellPosition {
    int row = 1, column = 1;  // 1-based
    bool operator==(const CellPosition&) const = default;
};

// The notice shown while the terminal is too small for what the program
// needs of the page.
std::string TooSmallNotice(int neededColumns, int neededRows, int columns, int rows);

// The cells of the page that are not blanks in the `backdrop` attribute,
// and the smallest rectangle around them; a page of backdrop only gives
// its middle cell.
PageArea DrawnArea(PageMemory page, uint8_t backdrop, PageSize size = {});

// What the page holds as UTF-8 lines, for the terminal the program ends
// on: the rows from the first to the last that are not blank, each without
// its trailing blanks; a blank page gives nothing.
std::string PageText(PageMemory page, const GlyphSet& glyphs = GlyphSet(), PageSize size = {});

// The attribute of the cell under the mouse pointer.
inline uint8_t PointerAttribute(uint8_t attribute) {
    return attribute ^ 0x77;
}

class FrameRenderer {
  public:
    // `backColourErase`: the terminal erases in the selected background
    // colour, so a blank of any colour can be erased rather than written.
    // `surround`: the attribute of the terminal's cells around the page.
    FrameRenderer(ColourDepth depth, bool backColourErase, uint8_t surround = 0x07,
                  GlyphSet glyphs = GlyphSet())
        : depth_(depth),
          backColourErase_(backColourErase),
          glyphs_(std::move(glyphs)),
          surround_(surround) {}

    // The bytes that make the terminal show the page (of geometry.page's
    // size) where `geometry` puts it, the cursor and the pointer (page
    // cells); empty when it already does.
    std::string render(PageMemory page, const CursorState& cursor,
                       std::optional<CellPosition> pointer, const PageGeometry& geometry);

    // The terminal's contents became unknown (resized, handed to another
    // program): the next render repaints everything.
    void invalidate();
    // The terminal was just taken (alternate screen entered, cursor hidden).
    void tookTerminal();
    // A terminal whose cursor cannot be hidden is not told to hide it.
    void setCursorSwitchable(bool switchable) { cursorSwitchable_ = switchable; }
    // What the terminal repeats (REP): runs of one such character are sent
    // as the character and a count where that is shorter.
    void setRepeats(Repeats repeats) { repeats_ = repeats; }
    // The character generator changed the glyph of `code` (none: the
    // standard one again): the cells that hold it are drawn anew.
    void redefine(uint8_t code, const std::optional<UserGlyph>& glyph);
    const GlyphSet& glyphs() const { return glyphs_; }

  private:
    struct Cell {
        uint8_t ch = 0, attr = 0;
        bool known = false;  // false: the terminal may show anything there
        bool operator==(const Cell&) const = default;
    };
    using Cells = std::vector<Cell>;  // the page's, row by row

    // What the terminal shows of the page and where its cursor and colours stand; a
    // copy tries out another way of drawing the same frame.
    struct Terminal {
        Cells shown = Cells(static_cast<size_t>(PageSize{}.cells()));
        CursorPlace place;
        int attr = -1;  // -1 when unknown
    };

    void renderNotice(std::string& out);
    void clearSurround(std::string& out);
    void setCursorShown(std::string& out, bool shown);
    bool erasable(const Cell& cell) const;
    int mostCommonBlank(const Cells& target) const;
    void clearTo(std::string& out, Terminal& t, uint8_t attr) const;
    void paint(std::string& out, Terminal& t, const Cells& target, bool wholeLines) const;
    // `colour` >= 0: only the cells of that attribute.
    void paintRow(std::string& out, Terminal& t, const Cells& target, int row, bool wholeLines,
                  int colour = -1) const;
    void moveTo(std::string& out, Terminal& t, int row, int column) const;
    int cellIndex(int row, int column) const {
        return (row - 1) * geometry_.page.columns + (column - 1);
    }
    CursorPlace onTerminal(int row, int column) const {
        return {row + geometry_.rowOffset, column + geometry_.columnOffset};
    }
    void select(std::string& out, Terminal& t, uint8_t attr) const;
    const std::string& glyph(const Cell& cell) const;

    ColourDepth depth_;
    bool backColourErase_;
    GlyphSet glyphs_;
    uint8_t surround_;
    Terminal terminal_;  // its place in terminal cells
    PageGeometry geometry_;
    bool valid_ = false;
    bool noticeShown_ = false;
    int cursorShown_ = -1;  // -1 unknown, 0 hidden, 1 shown
    bool cursorSwitchable_ = true;
    Repeats repeats_ = Repeats::None;
};

}  // namespace portalix
