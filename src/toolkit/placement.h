// Where a box goes: centred on a SETQUAD quadrant's cell, or with the top
// frame line on a row and the first interior column at a column, or on a
// row and centred across the screen.  A placement is whole by
// construction: a value off the page it is made for (80x25 unless a larger
// one is named) is refused.
#pragma once

#include <cstdint>
#include <string>

#include "platform/machine.h"

namespace portalix {

class Placement {
  public:
    enum class Form : uint8_t { Quadrant, Cell, RowCentred };

    Placement() = default;  // the centre, quadrant 0
    // Each throws std::out_of_range for a quadrant outside 0-4, a row
    // outside 1-24 or a column outside 1-80 (on a larger page, its last
    // row but one and its last column).
    static Placement Quadrant(int quadrant, PageSize page = {});
    static Placement At(int row, int column, PageSize page = {});
    static Placement RowCentred(int row, PageSize page = {});

    Form form() const { return form_; }
    int16_t quadrant() const { return quadrant_; }  // Quadrant
    int16_t row() const { return row_; }            // Cell, RowCentred
    int16_t column() const { return column_; }      // Cell
    PageSize page() const { return page_; }
    // The first column of a box `interior` columns wide at this placement,
    // which is centred across when the form is RowCentred.
    int16_t columnFor(double interior) const;

    bool operator==(const Placement&) const = default;

  private:
    Form form_ = Form::Quadrant;
    int16_t quadrant_ = 0, row_ = 0, column_ = 0;
    PageSize page_;
};

// The placement texts of the documented routines and of pxbox's boxes: a
// quadrant number, or ROW:COLUMN.  The text is read as those callers have
// always had it read, mending what does not fit: a quadrant rounds, and
// one outside 0-4 is the centre; the row and column form is trimmed of
// blanks, an empty row part reads as `emptyRow`, an empty column part as
// 0; a row outside 1-24 becomes 2, a column below 1 becomes 2 and one
// above 80 centres the box across (the last row but one and the last
// column of a larger `page`).
Placement ReadPlacement(const std::string& text, int16_t emptyRow, PageSize page = {});

// The placement text those routines hand back for `text` once its box is
// laid out with the top frame line on `row` and the first interior column
// at `column`: a quadrant's text as it came, the row and column form as
// "0" row ":0" column.
std::string LaidOutPlacementText(const std::string& text, int row, int column);

}  // namespace portalix
