// Brings a terminal from what it shows to a new picture of the text page:
// only cells that differ are sent, with as few cursor moves and colour
// changes as the changed runs allow.  Pure: it returns the bytes and keeps
// its own record of what the terminal shows.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "platform/machine.h"
#include "platform/terminal_caps.h"

namespace portalix {

using PageBytes = std::array<uint8_t, pc::kPageBytes>;

struct CellPosition {
    int row = 1, column = 1;  // 1-based
    bool operator==(const CellPosition&) const = default;
};

// The control sequence that selects how an attribute is shown.
std::string AttributeSgr(uint8_t attribute, ColourDepth depth);

// The notice shown while the terminal is smaller than the page.
std::string TooSmallNotice(int columns, int rows);

// What the page holds as UTF-8 lines, for the terminal the program ends
// on: the rows from the first to the last that are not blank, each without
// its trailing blanks; a blank page gives nothing.
std::string PageText(const PageBytes& page);

// The attribute of the cell under the mouse pointer.
inline uint8_t PointerAttribute(uint8_t attribute) {
    return attribute ^ 0x77;
}

class FrameRenderer {
  public:
    explicit FrameRenderer(ColourDepth depth) : depth_(depth) {}

    // The bytes that make the terminal (of the given size) show the page,
    // the cursor and the pointer; empty when it already does.
    std::string render(const PageBytes& page, const CursorState& cursor,
                       std::optional<CellPosition> pointer, int terminalRows, int terminalColumns);

    // The terminal's contents became unknown (resized, handed to another
    // program): the next render repaints everything.
    void invalidate();

  private:
    struct Cell {
        uint8_t ch = 0, attr = 0;
        bool operator==(const Cell&) const = default;
    };
    void renderNotice(std::string& out, int rows, int columns);
    void moveTo(std::string& out, int row, int column);
    void setAttribute(std::string& out, uint8_t attr);
    void setCursorShown(std::string& out, bool shown);

    ColourDepth depth_;
    std::array<Cell, pc::kRows * pc::kColumns> shown_{};
    bool valid_ = false;
    int noticeRows_ = 0, noticeColumns_ = 0;  // size named by the notice on screen
    int row_ = 0, column_ = 0;                // terminal cursor; 0 when unknown
    int attr_ = -1;                           // attribute selected; -1 when unknown
    int cursorShown_ = -1;                    // -1 unknown, 0 hidden, 1 shown
};

}  // namespace portalix
