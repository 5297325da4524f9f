#include "platform/terminal_frame.h"

#include <algorithm>
#include <vector>

#include "platform/terminal_glyphs.h"

namespace portalix {
namespace {

constexpr const char* kEsc = "\x1b[";

// PC colour numbers 0-7 (black, blue, green, cyan, red, magenta, brown,
// light grey) as ANSI colour numbers, which put red before blue.
constexpr int kAnsiOfPc[8] = {0, 4, 2, 6, 1, 5, 3, 7};

constexpr uint32_t kPcPalette[16] = {
    0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
    0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF,
};

std::string rgb(int selector, uint32_t colour) {
    return ";" + std::to_string(selector) + ";2;" + std::to_string(colour >> 16) + ";" +
           std::to_string((colour >> 8) & 0xFF) + ";" + std::to_string(colour & 0xFF);
}

// A monochrome display shows attributes 00h, 08h, 80h and 88h as nothing.
bool monoInvisible(uint8_t attr) {
    return (attr & 0x77) == 0;
}

}  // namespace

std::string AttributeSgr(uint8_t attribute, ColourDepth depth) {
    const int fg = attribute & 0x0F;
    const int bg = (attribute >> 4) & 0x07;
    std::string s = std::string(kEsc) + "0";
    switch (depth) {
        case ColourDepth::TrueColour:
            s += rgb(38, kPcPalette[fg]) + rgb(48, kPcPalette[bg]);
            break;
        case ColourDepth::Ansi16:
            s += ";" + std::to_string((fg & 8 ? 90 : 30) + kAnsiOfPc[fg & 7]);
            s += ";" + std::to_string(40 + kAnsiOfPc[bg]);
            break;
        case ColourDepth::None: {
            bool reverse = (attribute & 0x77) == 0x70;
            if (fg & 8) s += ";1";
            if (!reverse && (fg & 7) == 1) s += ";4";
            if (reverse) s += ";7";
            break;
        }
    }
    if (attribute & 0x80) s += ";5";
    return s + "m";
}

std::string TooSmallNotice(int columns, int rows) {
    return "Terminal too small: needs " + std::to_string(pc::kColumns) + "x" +
           std::to_string(pc::kRows) + ", has " + std::to_string(columns) + "x" +
           std::to_string(rows);
}

std::string PageText(const PageBytes& page) {
    auto blank = [](uint8_t ch) { return ch == 0 || ch == ' ' || ch == 0xFF; };
    std::vector<std::string> rows;
    for (int r = 0; r < pc::kRows; ++r) {
        int end = pc::kColumns;
        while (end > 0 && blank(page[2 * (r * pc::kColumns + end - 1)])) --end;
        std::string line;
        for (int c = 0; c < end; ++c) line += GlyphUtf8(page[2 * (r * pc::kColumns + c)]);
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
    row_ = column_ = 0;
    attr_ = -1;
    cursorShown_ = -1;
}

void FrameRenderer::moveTo(std::string& out, int row, int column) {
    if (row == row_ && column == column_) return;
    if (row == row_ && column > column_ && column_ > 0) {
        int gap = column - column_;
        out += kEsc;
        if (gap > 1) out += std::to_string(gap);
        out += "C";
    } else {
        out += kEsc + std::to_string(row) + ";" + std::to_string(column) + "H";
    }
    row_ = row;
    column_ = column;
}

void FrameRenderer::setAttribute(std::string& out, uint8_t attr) {
    if (attr_ == attr) return;
    out += AttributeSgr(attr, depth_);
    attr_ = attr;
}

void FrameRenderer::setCursorShown(std::string& out, bool shown) {
    if (cursorShown_ == static_cast<int>(shown)) return;
    out += shown ? "\x1b[?25h" : "\x1b[?25l";
    cursorShown_ = shown;
}

void FrameRenderer::renderNotice(std::string& out, int rows, int columns) {
    if (!valid_ && noticeRows_ == rows && noticeColumns_ == columns) return;
    valid_ = false;
    noticeRows_ = rows;
    noticeColumns_ = columns;
    setCursorShown(out, false);
    out += "\x1b[0m\x1b[2J";
    attr_ = -1;
    std::string text = TooSmallNotice(columns, rows);
    if (columns > 0 && static_cast<int>(text.size()) > columns) text.resize(columns);
    int row = std::max(1, (rows + 1) / 2);
    int column = std::max(1, (columns - static_cast<int>(text.size())) / 2 + 1);
    row_ = 0;
    moveTo(out, row, column);
    out += text;
    row_ = column_ = 0;
}

std::string FrameRenderer::render(const PageBytes& page, const CursorState& cursor,
                                  std::optional<CellPosition> pointer, int terminalRows,
                                  int terminalColumns) {
    std::string out;
    if (terminalRows < pc::kRows || terminalColumns < pc::kColumns) {
        renderNotice(out, terminalRows, terminalColumns);
        return out;
    }
    if (!valid_) {
        // Clear what lies beside the page on a larger terminal too.
        out += "\x1b[0m\x1b[2J";
        attr_ = -1;
        row_ = column_ = 0;
        noticeRows_ = noticeColumns_ = 0;
    }
    const int pointerIndex =
        pointer ? (pointer->row - 1) * pc::kColumns + (pointer->column - 1) : -1;
    // Keep the cursor out of sight while cells are written under it.
    const bool cursorWanted = cursor.visible;
    bool hid = false;
    for (int i = 0; i < pc::kRows * pc::kColumns; ++i) {
        Cell cell{page[2 * i], page[2 * i + 1]};
        if (i == pointerIndex) cell.attr = PointerAttribute(cell.attr);
        if (valid_ && shown_[i] == cell) continue;
        if (!hid && cursorShown_ != 0) {
            setCursorShown(out, false);
            hid = true;
        }
        moveTo(out, i / pc::kColumns + 1, i % pc::kColumns + 1);
        setAttribute(out, cell.attr);
        out += (depth_ == ColourDepth::None && monoInvisible(cell.attr)) ? std::string(" ")
                                                                         : GlyphUtf8(cell.ch);
        shown_[i] = cell;
        // After the last column the terminal's cursor waits to wrap: its
        // place is uncertain until the next explicit move.
        if (++column_ > pc::kColumns) row_ = column_ = 0;
    }
    valid_ = true;
    if (cursorWanted) {
        moveTo(out, std::clamp(cursor.row, 1, pc::kRows),
               std::clamp(cursor.column, 1, pc::kColumns));
        setCursorShown(out, true);
    } else {
        setCursorShown(out, false);
    }
    return out;
}

}  // namespace portalix
