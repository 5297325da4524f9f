// A terminal screen as its cells look, for the terminal model that the
// unit tests and the benchmarks share.
#pragma once

#include <cstdint>
#include <vector>

namespace portalix::vt {

// Colour of a cell: -1 the terminal's default, 0-255 an indexed colour,
// kDirect | 0xRRGGBB a 24-bit colour.
inline constexpr int32_t kDefaultColour = -1;
inline constexpr int32_t kDirect = 0x1000000;

enum CellFlags : uint8_t { kBold = 1, kBlink = 2, kReverse = 4, kUnderline = 8 };

struct Cell {
    uint32_t glyph = ' ';
    int32_t foreground = kDefaultColour, background = kDefaultColour;
    uint8_t flags = 0;
    bool operator==(const Cell&) const = default;
};

struct Page {
    int rows = 25, columns = 80;
    std::vector<Cell> cells = std::vector<Cell>(25 * 80);
    Cell& at(int row, int column) { return cells[static_cast<size_t>(row * columns + column)]; }
    const Cell& at(int row, int column) const {
        return cells[static_cast<size_t>(row * columns + column)];
    }
    bool operator==(const Page&) const = default;
};

}  // namespace portalix::vt
