// A plain model of the text screen's writing rules, kept apart from the
// code under test: taken from the machine before a write, told the same
// text, then compared cell by cell with the machine afterwards.  The
// cursor's column runs to 81, the state past the end of a row.  The cursor
// movement codes 28-31 are left out of it.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "platform/sim_machine.h"
#include "text/text_screen.h"

namespace portalix::fuzz {

class TextScreenModel {
  public:
    // The machine's page and cursor, and the text screen's colours.
    explicit TextScreenModel(SimMachine& m) : bells_(m.bells) {
        for (int r = 1; r <= pc::kRows; ++r)
            for (int c = 1; c <= pc::kColumns; ++c)
                cells_[Index(r, c)] = {m.charAt(r, c), m.attrAt(r, c)};
        row_ = m.cursor().row;
        column_ = PastEnd(m) ? pc::kColumns + 1 : m.cursor().column;
        attribute_ = CurrentAttributeByte();
    }

    // Whether the machine's cursor stands past the end of its row: the
    // hardware cursor waits in column 80 while the next write goes to
    // column 1.
    static bool PastEnd(SimMachine& m) {
        return m.cursor().column == pc::kColumns && CursorColumn(m) == 1;
    }

    void write(const std::string& text) {
        for (char ch : text) {
            switch (static_cast<uint8_t>(ch)) {
                case 7:
                    ++bells_;
                    break;
                case 9:
                    do put(' ');
                    while ((column_ - 1) % 8 != 0);
                    break;
                case 10:
                case 13:
                    lineEnd();
                    break;
                case 11:
                    row_ = column_ = 1;
                    break;
                case 12:
                    for (int r = 1; r < pc::kRows; ++r) blankRow(r);
                    row_ = column_ = 1;
                    break;
                default:
                    put(static_cast<uint8_t>(ch));
            }
        }
    }
    void lineEnd() {
        if (row_ >= pc::kRows - 1) {
            for (int r = 1; r < pc::kRows - 1; ++r)
                for (int c = 1; c <= pc::kColumns; ++c)
                    cells_[Index(r, c)] = cells_[Index(r + 1, c)];
            blankRow(pc::kRows - 1);
            row_ = pc::kRows - 1;
        } else {
            ++row_;
        }
        column_ = 1;
    }

    // Differences from the machine, "" when there are none.
    std::string compare(SimMachine& m) const {
        for (int r = 1; r <= pc::kRows; ++r)
            for (int c = 1; c <= pc::kColumns; ++c) {
                const Cell& cell = cells_[Index(r, c)];
                if (cell.code != m.charAt(r, c) || cell.attribute != m.attrAt(r, c))
                    return "cell " + std::to_string(r) + "," + std::to_string(c);
            }
        const int column = PastEnd(m) ? pc::kColumns + 1 : m.cursor().column;
        if (m.cursor().row != row_ || column != column_)
            return "cursor at " + std::to_string(m.cursor().row) + "," + std::to_string(column) +
                   ", expected " + std::to_string(row_) + "," + std::to_string(column_);
        if (m.bells != bells_) return "bells";
        return "";
    }

  private:
    struct Cell {
        uint8_t code = 0, attribute = 0;
    };
    static size_t Index(int row, int column) {
        return static_cast<size_t>((row - 1) * pc::kColumns + column - 1);
    }
    void put(uint8_t code) {
        if (column_ > pc::kColumns) lineEnd();
        cells_[Index(row_, column_)] = {code, attribute_};
        ++column_;
    }
    void blankRow(int row) {
        for (int c = 1; c <= pc::kColumns; ++c) cells_[Index(row, c)] = {' ', attribute_};
    }

    std::array<Cell, pc::kRows * pc::kColumns> cells_{};
    int row_ = 1, column_ = 1;
    uint8_t attribute_ = 0;
    int bells_ = 0;
};

}  // namespace portalix::fuzz
