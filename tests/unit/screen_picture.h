// A part of the simulated screen as a short picture, so that a test can
// compare what it drew with what a reader expects to see: one line per
// row, the characters as the PC shows them, then the colours as letters
// of a legend the test chooses.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform/cp437.h"
#include "platform/sim_machine.h"
#include "unicode/utf8.h"

namespace portalix::test {

// Rows and columns, 1-based, edges included.
struct Area {
    int top = 1, left = 1, bottom = 25, right = 80;
};

// Which letter stands for which attribute byte; any other byte shows as "?".
using Legend = std::vector<std::pair<char, uint8_t>>;

inline char LegendLetter(const Legend& legend, uint8_t attribute) {
    for (const auto& [letter, byte] : legend)
        if (byte == attribute) return letter;
    return '?';
}

// The characters of `area`, each row on a line of its own after a line
// break (so that a raw string can start on the line after its quote).
inline std::string Glyphs(const SimMachine& m, Area area) {
    std::string picture;
    for (int row = area.top; row <= area.bottom; ++row) {
        picture += '\n';
        for (int column = area.left; column <= area.right; ++column)
            AppendUtf8(picture, Cp437ToUnicode(m.charAt(row, column)));
    }
    return picture;
}

// The colours of `area` in legend letters, each row after a line break.
inline std::string Colours(const SimMachine& m, Area area, const Legend& legend) {
    std::string picture;
    for (int row = area.top; row <= area.bottom; ++row) {
        picture += '\n';
        for (int column = area.left; column <= area.right; ++column)
            picture += LegendLetter(legend, m.attrAt(row, column));
    }
    return picture;
}

// The characters of each row, a blank, then its colours in legend letters.
inline std::string Picture(const SimMachine& m, Area area, const Legend& legend) {
    std::string picture;
    for (int row = area.top; row <= area.bottom; ++row) {
        const Area line{row, area.left, row, area.right};
        picture += Glyphs(m, line) + ' ' + Colours(m, line, legend).substr(1);
    }
    return picture;
}

}  // namespace portalix::test
